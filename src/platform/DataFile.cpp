#include "platform/DataFile.h"

#include "core/files/Files.h"
#include "core/text/Concat.h"
#include "core/text/Localization.h"

#include <cerrno>
#include <cstring>

namespace kestrun {

bool DataFile::exists() const {
    return Files::exists(path_);
}

DataFile::SaveResult DataFile::save(std::string_view contents) {
    // Checked first, so that an unreadable file is not set aside for a save that can't happen.
    if (contents.size() > Files::largestFile) return refuseAsTooLarge();
    if (needsSettingAside_)
        if (auto failure = setAside()) return {std::move(failure)};
    needsSettingAside_ = false;
    const auto error = Files::write(path_, contents);
    if (!error) return {};
    logFailure(error.message());
    return {error.message()};
}

std::optional<std::string> DataFile::read() const {
    const auto entry = Files::examine(path_);
    const auto* stranger = std::get_if<Files::NotOwnFile>(&entry);
    if (!stranger) return Files::readOwn(path_);

    // Somebody may have put it there while the folder was open to them. Reading it would let them choose our
    // data, and writing through it would overwrite what it leads to.
    const auto name = path_.filename().native();
    if (const auto place = Files::setAside(path_))
        logging_.log.error(
            concat("set aside ", name, ", ", stranger->what, ", as ", place->filename().native()));
    else
        logging_.log.error(
            concat("cannot set aside ", name, ", ", stranger->what, ": ", std::strerror(errno)));
    return std::nullopt;
}

std::optional<std::string> DataFile::setAside() const {
    const auto entry = Files::examine(path_);
    if (std::holds_alternative<Files::Missing>(entry)) return std::nullopt;
    // Renamed where it is, so that the user's links to it go on leading to the new file.
    const auto* own = std::get_if<Files::OwnFile>(&entry);
    const auto name = path_.filename().native();
    const auto place = std::holds_alternative<Files::Unexaminable>(entry)
                           ? std::nullopt
                           : Files::setAside(own ? own->end : path_);
    if (!place) {
        logFailure(concat("the unreadable ", name, " could not be set aside, so it is left as it is"));
        return L(concat("読み取れない ", name, " を退避できないため、そのままにしてあります"),
                 concat("the unreadable ", name, " could not be set aside, so it is left as it is"));
    }
    logging_.log.error(concat("kept the unreadable ", name, " as ", place->filename().native()));
    return std::nullopt;
}

DataFile::SaveResult DataFile::refuseAsTooLarge() const {
    const auto limit = concat(Files::largestFile >> 20, " MiB");
    auto ja = concat(words_.fileJa, "のファイルが ", limit, " を超えてしまいます");
    auto en = concat("the ", words_.fileEn, " file would pass ", limit);
    if (!words_.itemsEn.empty()) {
        ja += concat("。", words_.itemsJa, "をいくつか削除してください");
        en += concat("; remove some ", words_.itemsEn);
    }
    logFailure(en);
    return {L(ja, en)};
}

void DataFile::logFailure(std::string_view reason) const {
    logging_.log.error(concat("failed to save ", logging_.subject, ": ",
                              logging_.reasonIsPrivate ? Log::privateValue : reason));
}

} // namespace kestrun
