#include "platform/DataFile.h"

#include "core/files/Files.h"
#include "core/text/Concat.h"
#include "core/text/Localization.h"

namespace kestrun {
namespace {

/// The first of "<name>.unreadable", "<name>.unreadable.2", … that is free or already holds these bytes.
std::filesystem::path placeForCopy(const std::filesystem::path& original, std::string_view contents) {
    const auto first = concat(original.native(), ".unreadable");
    for (int number = 1;; ++number) {
        const std::filesystem::path place = number == 1 ? first : concat(first, ".", number);
        std::error_code ignored;
        const bool isTaken = std::filesystem::exists(std::filesystem::symlink_status(place, ignored));
        if (!isTaken || Files::read(place) == contents) return place;
    }
}

} // namespace

bool DataFile::exists() const {
    return Files::exists(path_);
}

DataFile::SaveResult DataFile::save(std::string_view contents) {
    if (needsCopy_ && exists())
        if (auto failure = keepCopy()) return {std::move(failure)};
    needsCopy_ = false;
    const auto error = Files::write(path_, contents);
    if (!error) return {};
    logFailure(error.message());
    return {error.message()};
}

std::optional<std::string> DataFile::read() const {
    return Files::read(path_);
}

std::optional<std::string> DataFile::keepCopy() const {
    const auto name = path_.filename().native();
    if (const auto contents = read()) {
        const auto copy = placeForCopy(path_, *contents);
        if (!Files::write(copy, *contents)) {
            logging_.log.error(concat("kept the unreadable ", name, " as ", copy.filename().native()));
            return std::nullopt;
        }
    }
    logFailure(concat("the unreadable ", name, " could not be copied, so it is left as it is"));
    return L(concat("読み取れない ", name, " の写しを取れないため、そのままにしてあります"),
             concat("the unreadable ", name, " could not be copied, so it is left as it is"));
}

void DataFile::logFailure(std::string_view reason) const {
    logging_.log.error(concat("failed to save ", logging_.subject, ": ",
                              logging_.reasonIsPrivate ? Log::privateValue : reason));
}

} // namespace kestrun
