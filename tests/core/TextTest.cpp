/*
 * Checks the helpers for text, numbers, addresses and encryption. Most tests are tables of inputs
 * and expected results run through one loop, and ExpectSorts does the same for yes-or-no
 * functions. Text is UTF-8, so several cases use letters of more than one byte, to catch code that
 * works byte by byte. Where the result depends on the language, the test first makes an
 * Application with that locale.
 */
#include "core/extensions/StringExtension.h"
#include "core/text/Unicode.h"
#include "core/utils/EmailValidator.h"
#include "core/utils/EncryptionUtils.h"
#include "core/utils/GameHelper.h"
#include "core/utils/IPValidator.h"
#include "core/utils/NumberConverter.h"
#include "engine/device/Application.h"
#include "tests/core/CoreTest.h"

using namespace Zorvik::Core::Runtime;
using namespace Extensions::StringExtension;
using namespace Utils;
using testing::ElementsAre;
using Bytes = EncryptionUtils::Bytes;

namespace {

class Texts : public CoreTest {
protected:
    void UseLocale(const std::string& locale)
    {
        theEngine.Make<engine::Application>(engine::DeviceProfile{.locale = locale});
    }
};

void ExpectSorts(bool (*test)(std::string_view), const std::vector<std::string>& accepted,
                 const std::vector<std::string>& rejected)
{
    for (const std::string& text : accepted)
        EXPECT_TRUE(test(text)) << text;
    for (const std::string& text : rejected)
        EXPECT_FALSE(test(text)) << text;
}

// Reads two digits for a byte, so "6bc1" gives 0x6b and 0xc1. With an odd count the last digit
// makes a byte of its own, and std::stoi throws where a pair does not start with a number.
Bytes FromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST_F(Texts, AreRewritten)
{
    // RemoveWhitespaces takes out spaces and leaves the tab, while its neighbour also removes the
    // no-break and ideographic spaces. UnPascalCase splits a run of capitals before its last one
    // if a small letter follows, so "XMLParser" becomes "XML Parser". RemoveDiacritics must put
    // back together what is no accent, such as the Korean syllable. The regex version of StripTags
    // leaves a tag that is broken over two lines and a stray ">", while the other drops stray
    // brackets and all that follows an unclosed "<".
    const std::tuple<std::string (*)(std::string_view), std::string_view, std::string_view> cases[] = {
        {RemoveWhitespaces, " a\tb c", "a\tbc"},
        {RemoveAllTypesOfWhitespaces, " a\tb\u00a0c\u3000é\n", "abcé"},
        {ToTitleCase, "élan of the ÆSIR's", "Élan Of The Æsir's"},
        {UnPascalCase, "HelloWorld XMLParser playerHP ABC", "Hello World XML Parser player HP ABC"},
        {UnPascalCase, "grünÄpfelX", "grün Äpfel X"},
        {RemoveDiacritics, "Crème brûlée, Việt, 한", "Creme brulee, Viet, 한"},
        {RemoveDiacritics, "a\u20ddक\u0903", "aक"},
        {FixNewLine, "a\r\nb\x03", "a\n\nb\n"},
        {StripTagsRegex, "é<1>b<2>c>d<e\n>", "ébc>d<e\n>"},
        {StripTagsCharArray, "é<1>b<2>c>d<e", "ébcd"},
    };
    for (const auto& [rewrite, before, after] : cases) {
        EXPECT_EQ(rewrite(before), after);
        // The braces make a string_view with a null data pointer, which the functions must bear.
        EXPECT_EQ(rewrite({}), "");
    }
    // The ending is taken off once, not as often as it occurs.
    EXPECT_EQ(GameHelper::TrimEnd("abcabc", "abc"), "abc");
    EXPECT_EQ(GameHelper::TrimEnd("abc", "b"), "abc");
}

TEST_F(Texts, AreSearched)
{
    EXPECT_THAT(Split("::a::::b", "::", SplitOptions::KeepEmpty), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("::a::::b::", "::", SplitOptions::DropEmpty), ElementsAre("a", "b"));
    EXPECT_THAT(Split("ab", "", SplitOptions::KeepEmpty), ElementsAre("ab"));
    // Overlapping matches count here: they start at 0, 1 and 2.
    EXPECT_EQ(OccurenceCount("aaaa", "aa"), 3);
    // The count n starts at one, and -1 means there is no such match. Unlike the count above,
    // matches do not overlap: in "baaaaa" the second "aa" is at 3, not 2, and one letter is too
    // few for a third.
    for (const auto& [n, index] : {std::pair(0, -1), {1, 1}, {2, 3}, {3, -1}}) {
        EXPECT_EQ(NthIndexOf("a,b,c", ",", n), index);
        EXPECT_EQ(NthIndexOf("baaaaa", "aa", n), index);
    }
    // The result is the same whichever argument is the longer one.
    EXPECT_TRUE(EndsWith("c", "abc") && EndsWith("abc", "c") && !EndsWith("abc", "b"));
    EXPECT_TRUE(StartsWith("a", "abc") && StartsWith("abc", "a") && !StartsWith("abc", "b"));
    EXPECT_TRUE(RegexMatch("(?<=é)\\d+", "é42") && !RegexMatch("é42", "\\d+"));
    // The first accent is returned as a combining mark, even where the text holds the composed
    // letter.
    EXPECT_TRUE(GetAccent("xéè") == U'\u0301' && GetAccent("plain") == 0);
    // The letter "ø" has no accent that can be split off, and an enclosing circle does not count
    // as one, though RemoveDiacritics strips it.
    ExpectSorts(IsDiacriticsed, {"é", "e\u0301"}, {"", "ø", "a\u20dd"});
    // Whitespace around the number is accepted, but a dot needs a digit after it, and digits of
    // other scripts are refused.
    ExpectSorts(IsNumeric, {"12", "-0.5", " .5\n"}, {"", "1.", "+1", "1e3", "1 2", "٣"});
    ExpectSorts(ContainsNumeric, {"a1b"}, {"", "ab"});
}

TEST_F(Texts, TheComparisonAndTheLocaleDecideWhatIsTheSameLetter)
{
    using enum Comparison;
    // A row lists the rules under which the part is found in "cafés", and under the others it must
    // not be. An "e" with a separate accent equals "é" under the locale rules alone, since its
    // bytes differ. A bare "e" matches under none.
    const std::pair<std::string_view, std::vector<Comparison>> cases[] = {
        {"fé", {Ordinal, OrdinalIgnoreCase, Locale, LocaleIgnoreCase}},
        {"", {Ordinal, OrdinalIgnoreCase, Locale, LocaleIgnoreCase}},
        {"FÉ", {OrdinalIgnoreCase, LocaleIgnoreCase}},
        {"fe\u0301", {Locale, LocaleIgnoreCase}},
        {"fe", {}},
    };
    for (const auto& [part, findingIt] : cases)
        for (const Comparison rule : {Ordinal, OrdinalIgnoreCase, Locale, LocaleIgnoreCase})
            EXPECT_EQ(Contains("cafés", part, rule), std::ranges::count(findingIt, rule) == 1) << part;

    UseLocale("tr_TR");
    // Turkish has a dotted capital for "i", and writes a comma before decimals.
    EXPECT_EQ(ToTitleCase("izmir"), "İzmir");
    EXPECT_EQ(NumberConverter::ToStringN0(1500, NumberLengthType::Short), "1,5 K");
}

TEST_F(Texts, BrokenBytesAndPatternsThrow)
{
    for (const auto rewrite : {RemoveAllTypesOfWhitespaces, ToTitleCase, UnPascalCase, RemoveDiacritics})
        for (const std::string_view broken : {"a\xc3", "\xc0\xaf", "\xed\xa0\x80"})
            EXPECT_THROW(rewrite(broken), Text::TextError);
    EXPECT_THROW(OccurenceCount("a", ""), Text::TextError);
    EXPECT_THROW(RegexMatch("(", "a"), Text::PatternError);
}

TEST_F(Texts, BigNumbersAreGroupedWhileTheyFitAndThenShortened)
{
    using enum NumberLengthType;
    using MathUtils::PowBigInt;
    // The length type sets how large a number may be before it is shortened: 123'456 is "123.45 K"
    // under Short and "123,456" under Medium. Decimals are cut, not rounded, so 1239 gives 1.23,
    // and zeros at the end are dropped. After T come doubled letters: 10^15 is AA, 10^90 is 25
    // steps of a thousand further and so ZZ, and 10^93 starts again with three letters. A negative
    // exponent gives 1.
    const std::tuple<BigInteger, NumberLengthType, std::string_view> cases[] = {
        {0, Short, "0"},
        {999, Short, "999"},
        {1000, Short, "1 K"},
        {1239, Short, "1.23 K"},
        {123'456, Short, "123.45 K"},
        {123'456, Medium, "123,456"},
        {1'500'000, Medium, "1.5 M"},
        {999'999'999, Medium, "999.99 M"},
        {1'000'000'000, Long, "1 B"},
        {1'234'567'890'123, Long, "1.23 T"},
        {12'345'678'901, VeryLong, "12,345,678,901"},
        {PowBigInt(10, 15), VeryLong, "1 AA"},
        {PowBigInt(10, 90), Short, "1 ZZ"},
        {PowBigInt(10, 93), Short, "1 AAA"},
        {-1239, Short, "-1.23 K"},
        {-123'456, Medium, "-0.12 M"},
        {-123'456, Long, "-123,456"},
        {-123, Long, "-123"},
        {PowBigInt(0, 0), Short, "1"},
        {PowBigInt(7, -2), Short, "1"},
        {PowBigInt(-2, 3), Short, "-8"},
    };
    for (const auto& [number, length, text] : cases)
        EXPECT_EQ(NumberConverter::ToStringN0(number, length), text);
    // The results fit number / 26 + 2 copies of the letter at number % 26. For 52 that is four
    // times "A". For -1 the remainder is -1, which is the character before "A", and from -60 down
    // no letters are left.
    for (const auto& [number, text] : {std::pair(52, "AAAA"), {-1, "@@"}, {-27, "@"}, {-60, ""}, {-99, ""}})
        EXPECT_EQ(NumberConverter::ConvertToString(number), text);
}

TEST_F(Texts, AnAddressOfFourNumbersIsFoundAnywhere)
{
    ExpectSorts(IPValidator::IsValidIPAddress,
                {"192.168.1.1", "abc 10.0.0.1 xyz", "1.2.3.4.5", "001.002.003.004"},
                {"", "256.1.1.1", "1.2.3", "a1.2.3.4", "1.2.3.4a"});
}

TEST_F(Texts, EmailAddressesMayHaveADomainInAnyScript)
{
    // A DNS label may have 63 characters. Sixty fit, while the rejected case adds four and comes
    // to 64. Four such labels with their dots and "example" make 251 characters, still within the
    // limit for a whole name.
    const std::string label(60, 'a');
    ExpectSorts(EmailValidator::IsValidEmail,
                {"ann@example.com", "A.B+c_9@mail.Example.ORG", R"("ann b"@example.com)", "ann@[10.0.0.1]",
                 "ann@bücher.example", "ann@пример.рф", "ann@ab--cd.example",
                 fmt::format("{0}@{0}.{0}.{0}.{0}.example", label)},
                {"", "ann", "ann@", "@example.com", "ann.@example.com", "a..b@example.com", "ann@example",
                 "ann@example.c", "ann@example..com", R"("ann\"@example.com)", "ann@example.com\n",
                 fmt::format("ann@{}aaaa.com", label), fmt::format("ann@{0}.{0}.{0}.{0}.!", label)});

    // Labels are converted one by one, so "example" stays as it is, and capitals are lowered
    // first.
    for (const auto& [name, ascii] : {std::pair("bücher.example", "xn--bcher-kva.example"),
                                      {"München.de", "xn--mnchen-3ya.de"},
                                      {"пример.рф", "xn--e1afmkfd.xn--p1ai"}})
        EXPECT_EQ(Text::DomainToAscii(name), ascii);
}

TEST_F(Texts, EncryptionIsAes256InCbcModeWithBlockPadding)
{
    // The first block of NIST SP 800-38A, F.2.5. It is no text, so the vector makes up the difference.
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes published = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    // These are 15 characters but 16 bytes, as "é" takes two, so the text fills one block exactly.
    const std::string text = "sixteen bytes é";
    for (std::size_t i = 0; i < iv.size(); ++i)
        iv[i] ^= plain[i] ^ text[i];

    const Bytes cipher = EncryptionUtils::EncryptString(text, key, iv);
    // A text that fills its block still gets a whole block of padding.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), published);
    // That padding is sixteen bytes of 0x10, chained to the first cipher block. Encrypting the
    // same bytes as a text, with that block as the vector, must therefore give the same result.
    const Bytes chainedPadding = EncryptionUtils::EncryptString(std::string(16, '\x10'), key, published);
    EXPECT_TRUE(std::equal(cipher.begin() + 16, cipher.end(), chainedPadding.begin()));
    EXPECT_EQ(EncryptionUtils::DecryptBytes(cipher, key, iv), text);

    Bytes damaged = EncryptionUtils::EncryptString(text + text + text, key, iv);
    // In CBC this spoils the first two blocks of text and leaves the padding at the end intact, so
    // the padding cannot give the damage away.
    damaged[0] ^= 1;
    EXPECT_THROW(EncryptionUtils::DecryptBytes(damaged, key, iv), CryptographicError);
    EXPECT_THROW(EncryptionUtils::DecryptBytes(cipher, Bytes(32), iv), CryptographicError);
    EXPECT_THROW(EncryptionUtils::DecryptBytes(Bytes(5), key, iv), CryptographicError);
}

TEST_F(Texts, EncryptionChecksItsInputThenTheKeyThenTheVector)
{
    Bytes key, iv, otherKey, otherIv;
    EncryptionUtils::GenerateAesKeyAndIV(key, iv);
    EncryptionUtils::GenerateAesKeyAndIV(otherKey, otherIv);
    EXPECT_TRUE(key != otherKey && iv != otherIv);
    EXPECT_EQ(EncryptionUtils::DecryptBytes(EncryptionUtils::EncryptString("a", key, iv), key, iv), "a");

    // Key and vector differ in length, so swapping them makes both illegal. The first two calls
    // still complain about the empty input, and the third about the key, which shows the order of
    // the checks.
    EXPECT_THROW(EncryptionUtils::EncryptString("", iv, key), std::invalid_argument);
    EXPECT_THROW(EncryptionUtils::DecryptBytes({}, iv, key), std::invalid_argument);
    EXPECT_THROW(EncryptionUtils::EncryptString("a", iv, key), std::invalid_argument);
    EXPECT_THROW(EncryptionUtils::DecryptBytes(iv, key, key), std::invalid_argument);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("String to encrypt is null or empty!", "Byte[] to decrypt is null or empty!",
                            "Encryption key is null or has illegal length!",
                            "Encryption IV is null or has illegal length!"));
}

} // namespace
