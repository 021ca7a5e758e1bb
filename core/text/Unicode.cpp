/*
 * Puts ICU behind UTF-8 strings and sequences of whole characters. UTF-8 input passes
 * `RequireUtf8` on its way into ICU's UTF-16 strings, and results come back through `ToUtf8` or
 * `ToCharacters`. ICU reports failure in a status code, which `Check` turns into `TextError`.
 * Decoding, normalising and folding do not depend on the locale, while title case, searching, the
 * decimal point and dates follow the device's.
 */
#include "core/text/Unicode.h"

#include "engine/device/Application.h"

#include <fmt/core.h>
#include <unicode/dcfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/idna.h>
#include <unicode/normalizer2.h>
#include <unicode/smpdtfmt.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <utility>

namespace Zorvik::Core::Runtime::Text {
namespace {

using icu::UnicodeString;

// Warnings are not failures and pass. ICU functions do nothing when handed a status that has
// already failed, so one check can follow several calls.
void Check(UErrorCode status)
{
    if (U_FAILURE(status))
        throw TextError(fmt::format("cannot work on the text: {}", u_errorName(status)));
}

UnicodeString ToIcu(std::string_view text)
{
    RequireUtf8(text);
    return UnicodeString::fromUTF8(text);
}

// A character above U+FFFF is appended as two UTF-16 units, so the result can be longer than the
// input.
UnicodeString ToIcu(std::u32string_view characters)
{
    UnicodeString text;
    for (const char32_t character : characters)
        text.append(static_cast<UChar32>(character));
    return text;
}

std::string ToUtf8(const UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::u32string ToCharacters(const UnicodeString& text)
{
    std::u32string characters;
    // Steps by character, not by UTF-16 unit: for "a😀", of length 3, `at` runs 0, 1, 3 and two
    // characters come out.
    for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1))
        characters += static_cast<char32_t>(text.char32At(at));
    return characters;
}

// The form is a shared instance that ICU owns, so it must not be deleted.
std::u32string Normalize(const UnicodeString& text, const icu::Normalizer2* (*getForm)(UErrorCode&))
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* form = getForm(status);
    Check(status);
    const UnicodeString normal = form->normalize(text, status);
    Check(status);
    return ToCharacters(normal);
}

icu::Locale DeviceLocale()
{
    return {engine::Device().Profile().locale.c_str()};
}

} // namespace

void RequireUtf8(std::string_view text)
{
    // ICU measures lengths in 32-bit signed integers, and a larger size would be cut by the cast
    // below.
    if (!std::in_range<std::int32_t>(text.size()))
        throw TextError("the text is too long");

    // With no room for the result, this only reads the text through.
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(nullptr, 0, nullptr, text.data(), static_cast<std::int32_t>(text.size()), &status);
    // Valid text that is not empty ends in a buffer overflow status, as there is no buffer. That
    // is expected, so `Check` would be wrong here.
    if (status == U_INVALID_CHAR_FOUND)
        throw TextError("the text is not valid UTF-8");
}

std::u32string Decode(std::string_view text)
{
    return ToCharacters(ToIcu(text));
}

std::string Encode(std::u32string_view characters)
{
    return ToUtf8(ToIcu(characters));
}

bool IsUpper(char32_t character)
{
    return u_isupper(static_cast<UChar32>(character));
}

bool IsWhiteSpace(char32_t character)
{
    // Goes by Unicode's White_Space property, which includes the no-break space.
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsMark(char32_t character)
{
    // Takes in all three kinds of mark: non-spacing, spacing and enclosing. `IsNonSpacingMark`
    // accepts the first kind alone.
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

bool IsNonSpacingMark(char32_t character)
{
    return u_charType(static_cast<UChar32>(character)) == U_NON_SPACING_MARK;
}

std::u32string Decompose(std::string_view text)
{
    return Normalize(ToIcu(text), icu::Normalizer2::getNFDInstance);
}

std::u32string Compose(std::u32string_view characters)
{
    return Normalize(ToIcu(characters), icu::Normalizer2::getNFCInstance);
}

// Simple folding maps one character to one, so positions agree with those from `Decode`. The price
// is that `ß` stays as it is and does not equal "ss".
std::u32string FoldCase(std::string_view text)
{
    std::u32string characters = Decode(text);
    for (char32_t& character : characters)
        character = u_foldCase(static_cast<UChar32>(character), U_FOLD_CASE_DEFAULT);
    return characters;
}

// Text that is not UTF-8 still throws; only a name that breaks the rules gives none. The
// nontransitional option keeps `ß` as a letter of its own instead of turning it into "ss".
std::optional<std::string> DomainToAscii(std::string_view domain)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::IDNA> idna(icu::IDNA::createUTS46Instance(
        UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII, status));
    Check(status);

    UnicodeString ascii;
    // Faults in the name are gathered here and leave `status` untouched, so both have to be looked
    // at.
    icu::IDNAInfo outcome;
    idna->nameToASCII(ToIcu(domain), ascii, outcome, status);

    // Names such as "ab--cd" are set aside for future use, and yet some exist.
    if (U_FAILURE(status) || (outcome.getErrors() & ~UIDNA_ERROR_HYPHEN_3_4) != 0)
        return std::nullopt;
    return ToUtf8(ascii);
}

// With no break iterator given, ICU finds the words by itself. The rest of each word is lowered:
// "hello WORLD" becomes "Hello World".
std::string TitleCase(std::string_view text)
{
    return ToUtf8(ToIcu(text).toTitle(nullptr, DeviceLocale()));
}

bool ContainsEquivalent(std::string_view text, std::string_view part, bool ignoresCase)
{
    const UnicodeString whole = ToIcu(text);
    const UnicodeString wanted = ToIcu(part);
    // ICU refuses to search with an empty text or part. An empty part counts as found everywhere,
    // and any other part is not found in an empty text.
    if (whole.isEmpty() || wanted.isEmpty())
        return wanted.isEmpty();

    UErrorCode status = U_ZERO_ERROR;
    icu::StringSearch search(wanted, whole, DeviceLocale(), nullptr, status);
    Check(status);
    // Secondary strength disregards case but not accents: "résumé" finds "RÉSUMÉ" but not
    // "resume". Tertiary strength tells case apart too.
    search.getCollator()->setStrength(ignoresCase ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
    // The search prepared itself with the collator's former strength and takes up the new one only
    // on a reset.
    search.reset();
    const bool isFound = search.first(status) != USEARCH_DONE;
    Check(status);
    return isFound;
}

std::string DecimalPoint()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(DeviceLocale(), status);
    Check(status);
    return ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::string FormatDate(engine::DateTime date, std::string_view pattern)
{
    using namespace std::chrono;

    UErrorCode status = U_ZERO_ERROR;
    // Month and day names stay in the device's language; the keywords fix only the calendar and
    // the digits, which would otherwise vary with the locale.
    icu::Locale locale = DeviceLocale();
    locale.setKeywordValue("calendar", "gregorian", status);
    locale.setKeywordValue("numbers", "latn", status);
    const icu::SimpleDateFormat format(ToIcu(pattern), locale, status);

    // The reading is local already, and its calendar never was the Julian one.
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    calendar.setGregorianChange(-U_DATE_MAX, status);
    // Rounds down, so that a moment before 1970 does not slip forward: half a millisecond before
    // it would give -1, where a plain cast gives 0.
    const auto sinceUnixEpoch = floor<milliseconds>(date - engine::DateTime(1970y / January / 1));
    calendar.setTime(static_cast<UDate>(sinceUnixEpoch.count()), status);
    Check(status);

    UnicodeString text;
    // Passing the calendar makes the fields come out in its zone, GMT. Passing a bare time would
    // apply the formatter's own zone and shift a reading that is already local.
    format.format(calendar, text, nullptr, status);
    Check(status);
    return ToUtf8(text);
}

} // namespace Zorvik::Core::Runtime::Text
