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

namespace {

ReadFailure failureOf(std::error_code error) {
    if (error == std::errc::file_too_large) {
        const auto limit = concat(Files::largestFile >> 20, " MiB");
        return {concat(limit, " を超えています"), concat("it is larger than ", limit)};
    }
    return {concat("開けません（", error.message(), "）"),
            concat("it can't be opened (", error.message(), ")")};
}

ReadFailure failureOf(const Files::NotOwnFile& stranger) {
    const auto ja = [&] {
        switch (stranger.reason) {
        case std::errc::permission_denied: return "別のアカウントのものです";
        case std::errc::is_a_directory: return "フォルダです";
        case std::errc::too_many_symbolic_link_levels: return "リンクが輪になっています";
        default: return "普通のファイルではありません";
        }
    }();
    return {ja, concat("it is ", stranger.what)};
}

} // namespace

std::optional<std::string> DataFile::read(ReadFailure& failure) {
    const auto entry = Files::examine(path_);
    const auto* stranger = std::get_if<Files::NotOwnFile>(&entry);
    if (!stranger) {
        std::error_code error;
        auto contents = Files::readOwn(path_, &error);
        if (!contents) failure = failureOf(error);
        return contents;
    }

    // Somebody may have put it there while the folder was open to them. Reading it would let them choose our
    // data, and writing through it would overwrite what it leads to.
    const auto name = path_.filename().native();
    failure = failureOf(*stranger);
    setAsideAtOnce_ = true;
    keptAs_ = Files::setAside(path_);
    if (keptAs_)
        logging_.log.error(
            concat("set aside ", name, ", ", stranger->what, ", as ", keptAs_->filename().native()));
    else
        logging_.log.error(
            concat("cannot set aside ", name, ", ", stranger->what, ": ", std::strerror(errno)));
    return std::nullopt;
}

std::optional<UnreadableFile> DataFile::unreadable() const {
    if (!failure_) return std::nullopt;
    UnreadableFile file{.name = path_.filename().native(),
                        .why = *failure_,
                        .partly = partly_,
                        .whatJa = words_.fileJa,
                        .whatEn = words_.fileEn,
                        .log = logging_.log};
    std::optional<std::filesystem::path> place = keptAs_;
    if (needsSettingAside_ && !setAsideAtOnce_) {
        // Where the next save will put it, which is where the user is told to look.
        const auto entry = Files::examine(path_);
        const auto* own = std::get_if<Files::OwnFile>(&entry);
        place = Files::asideName(own ? own->end : path_);
        file.kept = UnreadableFile::Kept::atNextSave;
    } else {
        file.kept = UnreadableFile::Kept::already;
    }
    if (!place) file.kept = UnreadableFile::Kept::inPlace;
    if (place) file.keptAs = place->filename().native();
    return file;
}

std::optional<std::string> DataFile::setAside() {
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
    keptAs_ = place;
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
