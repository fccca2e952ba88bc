#include "platform/UnreadableFile.h"

#include "core/text/Concat.h"
#include "core/text/Localization.h"

namespace kestrun {
namespace {

std::string english(const UnreadableFile& file, std::string_view between) {
    const auto problem = concat(
        file.name, file.partly ? " couldn't be read in full: " : " couldn't be read: ", file.why.en, ".");
    const auto without =
        file.partly ? "Kestrun starts without what it couldn't read" : "Kestrun starts without it";
    switch (file.kept) {
    case UnreadableFile::Kept::already:
        return concat(problem, between, without, ", and has kept the file as ", file.keptAs, ".");
    case UnreadableFile::Kept::atNextSave:
        return concat(problem, between, without, ", and keeps the file as ", file.keptAs,
                      " the next time it saves ", file.whatEn, ".");
    case UnreadableFile::Kept::inPlace:
        return concat(problem, between, without,
                      ". The file can't be set aside, so it stays as it is, and no ", file.whatEn,
                      " are saved over it.");
    }
    return problem;
}

std::string japanese(const UnreadableFile& file) {
    const auto problem =
        concat(file.name, file.partly ? " の一部を読み取れませんでした：" : " を読み取れませんでした：",
               file.why.ja, "。\n");
    const auto without = file.partly ? "読み取れなかった部分なしで起動し、" : "このファイルなしで起動し、";
    switch (file.kept) {
    case UnreadableFile::Kept::already:
        return concat(problem, without, "ファイルは ", file.keptAs, " として残しました。");
    case UnreadableFile::Kept::atNextSave:
        return concat(problem, without, "ファイルは次に", file.whatJa, "を保存するときに ", file.keptAs,
                      " として残します。");
    case UnreadableFile::Kept::inPlace:
        return concat(problem, without, "ファイルは退避できないため、そのままにして", file.whatJa,
                      "を上書きしません。");
    }
    return problem;
}

} // namespace

std::string UnreadableFile::notice() const {
    return L(japanese(*this), english(*this, "\n"));
}

std::string UnreadableFile::logLine() const {
    return english(*this, " ");
}

} // namespace kestrun
