/*
 * Words the report on an unreadable data file as three sentences: the problem, what the start goes
 * without, and what becomes of the file. `notice` puts each on its own line and offers both
 * languages to `L`, while `logLine` runs the English ones together.
 */
#include "platform/UnreadableFile.h"

#include "core/text/Concat.h"
#include "core/text/Localization.h"

namespace kestrun {
namespace {

// `between` separates the sentences, so that one wording serves both the notice, with line breaks,
// and the log, with spaces.
std::string english(const UnreadableFile& file, std::string_view between) {
    const auto problem = concat(
        file.name, file.partly ? " couldn't be read in full: " : " couldn't be read: ", file.why.en, ".");
    const auto without =
        file.partly ? "Kestrun starts without what it couldn't read." : "Kestrun starts without it.";
    const auto kept = [&] {
        switch (file.kept) {
        case UnreadableFile::Kept::already: return concat("It has kept the file as ", file.keptAs, ".");
        case UnreadableFile::Kept::atNextSave:
            return concat("It keeps the file as ", file.keptAs, " the next time it saves ", file.whatEn, ".");
        // Leaves the switch for the return below it, so that the lambda gives a string on every
        // path.
        case UnreadableFile::Kept::inPlace: break;
        }
        return concat("The file can't be set aside, so it stays as it is, and no ", file.whatEn,
                      " are saved over it.");
    }();
    return concat(problem, between, without, between, kept);
}

// Needs no separator passed in: the log is in English, so this text appears only in the notice.
std::string japanese(const UnreadableFile& file) {
    const auto problem =
        concat(file.name, file.partly ? " の一部を読み取れませんでした：" : " を読み取れませんでした：",
               file.why.ja, "。");
    const auto without =
        file.partly ? "読み取れなかった部分なしで起動します。" : "このファイルなしで起動します。";
    const auto kept = [&] {
        switch (file.kept) {
        case UnreadableFile::Kept::already: return concat("ファイルは ", file.keptAs, " として残しました。");
        case UnreadableFile::Kept::atNextSave:
            return concat("次に", file.whatJa, "を保存するときに、ファイルを ", file.keptAs,
                          " として残します。");
        case UnreadableFile::Kept::inPlace: break;
        }
        return concat("ファイルは退避できないため、そのままにして", file.whatJa, "を上書きしません。");
    }();
    return concat(problem, "\n", without, "\n", kept);
}

} // namespace

std::string UnreadableFile::notice() const {
    return L(japanese(*this), english(*this, "\n"));
}

std::string UnreadableFile::logLine() const {
    return english(*this, " ");
}

} // namespace kestrun
