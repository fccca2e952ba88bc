/*
 * Words the results of placements for the user, giving each text to `L` in Japanese and English.
 * Misfits are gathered by reason in the order of the `complaints` table, with the applications'
 * names put in front of the matching phrase. Nothing here reads a window or changes the arranger.
 */
#include "engine/arranger/Arranger.h"

#include "core/text/Concat.h"
#include "core/text/Excerpt.h"
#include "core/text/Localization.h"

#include <algorithm>

namespace kestrun {

namespace {

/// What follows the applications' names in the sentence about one reason.
struct Complaint {
    PlacementCheck::Misfit reason;
    std::string_view ja;
    std::string_view en;
};

// The order here is the order in the message. The phrases start with a space because they are
// appended straight to the names; a reason without an entry would go unmentioned.
constexpr Complaint complaints[] = {
    {PlacementCheck::Misfit::minimumSize, " は最小サイズの制限で、指定した大きさまで小さくできませんでした",
     " couldn't be made that small (minimum window size)"},
    {PlacementCheck::Misfit::maximumSize, " は指定した大きさまで広げられませんでした",
     " couldn't be made that large"},
    {PlacementCheck::Misfit::notMoved, " は指定した位置に動かせませんでした", " couldn't be moved there"},
};

/// "A", "A, B" or "A, B and others"; none when no misfit has this reason.
std::optional<std::string> culprits(const std::vector<Arranger::Misfit>& misfits,
                                    PlacementCheck::Misfit reason) {
    std::vector<std::string> names;
    for (const auto& misfit : misfits) {
        // A program chooses its own name, as long as it likes.
        auto name = excerpt(misfit.appName);
        // Names are compared once shortened, so several windows of one application name it once,
        // as do long names that shorten to the same text.
        if (misfit.reason == reason && std::ranges::count(names, name) == 0) names.push_back(std::move(name));
    }
    if (names.empty()) return std::nullopt;

    std::string text = names[0];
    if (names.size() > 1) text += L("・", ", ") + names[1];
    if (names.size() > 2) text += L(" など", " and others");
    return text;
}

} // namespace

// For 5 windows of which A and B couldn't be moved, the English text is "Placed 3 of 5 windows as
// requested. A, B couldn't be moved there".
std::optional<std::string> Arranger::Misfit::message(const std::vector<Misfit>& misfits, int total) {
    if (misfits.empty()) return std::nullopt;
    std::string text;
    for (const auto& [reason, ja, en] : complaints) {
        const auto names = culprits(misfits, reason);
        if (!names) continue;
        if (!text.empty()) text += L("。", ". ");
        text += *names + L(ja, en);
    }
    // A count adds nothing for a single window, so the complaint stands alone.
    if (total < 2) return text;

    // Kept at zero or above should there be more misfits than `total`.
    const int placed = std::max(0, total - static_cast<int>(misfits.size()));
    return L(concat(total, " 枚中 ", placed, " 枚を指定どおりに配置しました。", text),
             concat("Placed ", placed, " of ", total, " windows as requested. ", text));
}

std::string Arranger::Unverified::message() {
    return L("配置結果を確認できませんでした", "Could not verify window placement");
}

std::string Arranger::overlapNote(int count, int overlapped) {
    // With 4 of 4 overlapped the area as a whole is blamed; with 1 of 4 the note counts the one
    // that didn't fit. Zero overlapped windows would still yield a note, so the caller decides
    // whether one is due.
    if (overlapped >= count)
        return L("範囲が狭いため、ずらしながら少しずつ重ねています",
                 "The area is too small, so they partly overlap");
    return L(concat("うち ", overlapped, " 枚は収まらないため、ほかと重ねています"),
             concat(overlapped, " didn't fit and overlap others"));
}

std::string Arranger::overlapMessage(int count, int overlapped) {
    return L(concat(count, " 枚を配置しました。"), concat("Arranged ", count, " window(s). ")) +
           overlapNote(count, overlapped);
}

} // namespace kestrun
