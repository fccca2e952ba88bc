/*
 * Cleans, cuts, compares and sorts text with ICU. Apart from the sort comparison, which reads
 * UTF-8 directly, the work is done on UTF-16 copies, so positions and lengths here count UTF-16
 * units, not bytes or characters. Equality and searching rest on composed forms, with case folding
 * added where letter case is ignored.
 */
#include "core/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace kestrun::Unicode {
namespace {

using icu::UnicodeString;

/// ICU's services fail only without memory or without their data, and nothing can go on then.
void check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
}

UnicodeString fromUtf8(std::string_view text) {
    return UnicodeString::fromUTF8(text);
}

std::string toUtf8(const UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

/// The C locale sorts by code point, which nobody wants in a list of names.
icu::Locale userLocale() {
    const auto& locale = icu::Locale::getDefault();
    // ICU names the C locale "en_US_POSIX", so its variant gives it away; the root locale then
    // supplies the general Unicode order.
    const bool isC = std::string_view(locale.getVariant()) == "POSIX";
    return isC ? icu::Locale::getRoot() : locale;
}

UnicodeString composed(const UnicodeString& text) {
    auto status = U_ZERO_ERROR;
    const auto* normalizer = icu::Normalizer2::getNFCInstance(status);
    check(status);
    // Composition (NFC) brings canonically equivalent spellings to the same units, so that a plain
    // `==` can compare them.
    return normalizer->normalize(text, status);
}

UnicodeString folded(std::string_view text) {
    const std::string_view language = icu::Locale::getDefault().getLanguage();
    // Turkish and Azerbaijani treat dotted and dotless i as different letters. Their folding takes
    // "I" to "ı", where the default one takes it to "i".
    const bool hasDotlessI = language == "tr" || language == "az";
    auto letters = composed(fromUtf8(text));
    // Folding can leave letters and accents uncomposed, hence the second composition.
    return composed(letters.foldCase(hasDotlessI ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT));
}

/// Finds the boundaries between the characters of `text`, which must outlive it.
std::unique_ptr<icu::BreakIterator> characterBreaks(const UnicodeString& text) {
    auto status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    check(status);
    breaks->setText(text);
    return breaks;
}

std::unique_ptr<icu::Collator> makeNaturalCollator() {
    auto status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(userLocale(), status));
    check(status);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    // The secondary level compares base letters and accents and leaves out the third, where letter
    // case counts: "a" and "A" tie, "a" and "á" do not.
    collator->setAttribute(UCOL_STRENGTH, UCOL_SECONDARY, status);
    return collator;
}

template <typename Predicate>
std::string trimmedOf(std::string_view bytes, Predicate isBlank) {
    // Every blank character is a single UTF-16 unit.
    const auto text = fromUtf8(bytes);
    // The two ends move towards each other and stop when they meet, so a text of blanks alone
    // gives an empty string.
    std::int32_t start = 0;
    std::int32_t end = text.length();
    while (start < end && isBlank(text[start])) ++start;
    while (start < end && isBlank(text[end - 1])) --end;
    return toUtf8(text.tempSubStringBetween(start, end));
}

} // namespace

std::string repaired(std::string_view text) {
    // The round trip is the repair: decoding puts U+FFFD in place of malformed bytes, and encoding
    // writes it out as ordinary UTF-8.
    return toUtf8(fromUtf8(text));
}

std::string trimmed(std::string_view text) {
    return trimmedOf(text, u_isUWhiteSpace);
}

std::string trimmedOfSpaces(std::string_view text) {
    return trimmedOf(text, u_isblank);
}

std::string prefix(std::string_view text, std::size_t count) {
    const auto letters = fromUtf8(text);
    const auto breaks = characterBreaks(letters);
    std::int32_t end = 0;
    // `end` is a position in UTF-16 units: a flag takes four, so a `count` of 1 moves it from 0 to
    // 4. The length check stops the loop before `next` can run past the last boundary and return
    // -1, so a large `count` gives the whole text.
    for (; count > 0 && end < letters.length(); --count) end = breaks->next();
    return toUtf8(letters.tempSubStringBetween(0, end));
}

std::string uppercased(std::string_view text) {
    // The root locale keeps the result independent of the user's: "i" becomes "I" under a Turkish
    // locale too.
    return toUtf8(fromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string lowercased(std::string_view text) {
    return toUtf8(fromUtf8(text).toLower(icu::Locale::getRoot()));
}

bool equal(std::string_view a, std::string_view b) {
    // Identical bytes need no conversion; only texts that differ are composed and compared again.
    return a == b || composed(fromUtf8(a)) == composed(fromUtf8(b));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return folded(a) == folded(b);
}

bool containsIgnoringCase(std::string_view text, std::string_view fragment) {
    const auto haystack = folded(text);
    const auto needle = folded(fragment);
    auto start = haystack.indexOf(needle);
    // An empty fragment leaves here as well, since ICU's `indexOf` returns -1 for it.
    if (start < 0) return false;
    // A match must not cut a character in two, or a bare letter would be found in an accented one.
    const auto breaks = characterBreaks(haystack);
    // Goes on one unit after a refused match. Looking for "x" in "x", a combining circumflex and
    // "x", the match at 0 ends inside a character, and the one at 2 is accepted.
    for (; start >= 0; start = haystack.indexOf(needle, start + 1))
        if (breaks->isBoundary(start) && breaks->isBoundary(start + needle.length())) return true;
    return false;
}

bool naturalLess(std::string_view a, std::string_view b) {
    // Built at the first call and then kept, so a later change of the default locale does not
    // alter the order.
    static const auto collator = makeNaturalCollator();
    auto status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status) == UCOL_LESS;
}

} // namespace kestrun::Unicode
