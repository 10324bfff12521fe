#include "graph/Fehler.h"
#include "graph/Umwandlung.h"
#include "graph/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Fall
{
    std::string Text;
    std::optional<std::int32_t> Wert; // nothing: a conversion error
};

const Fall faelle[] = {
    { "0", 0 },
    { "1", 1 },
    { "10", 10 },
    { "+7", 7 },
    { "-7", -7 },
    { "-0", 0 },
    { "007", 7 },
    { "0000000000001", 1 },
    { "   42", 42 },
    { " -3", -3 },
    { "2147483647", 2147483647 },
    { "-2147483648", -2147483647 - 1 },
    { "2147483648", std::nullopt },
    { "-2147483649", std::nullopt },
    { "99999999999999999999", std::nullopt },
    { "1073741823", 1073741823 },
    { "", std::nullopt },
    { " ", std::nullopt },
    { "+", std::nullopt },
    { "-", std::nullopt },
    { "+-1", std::nullopt },
    { "- 1", std::nullopt },
    { "1 ", std::nullopt },
    { "1a", std::nullopt },
    { "abc", std::nullopt },
    { "\t1", std::nullopt },
    { "1.5", std::nullopt },
    { "\xd9\xa3", std::nullopt }, // ARABIC-INDIC DIGIT THREE: only ASCII digits count
    { "$A", 10 },
    { "$a", 10 },
    { " $A", 10 },
    { "x1F", 31 },
    { "X1F", 31 },
    { "0x1F", 31 },
    { "0X1f", 31 },
    { "$FFFFFFFF", -1 },
    { "$80000000", -2147483647 - 1 },
    { "$7FFFFFFF", 2147483647 },
    { "$00000001", 1 },
    { "$000000001", std::nullopt },
    { "$100000000", std::nullopt },
    { "$", std::nullopt },
    { "0x", std::nullopt },
    { "x", std::nullopt },
    { "-$10", std::nullopt },
    { "+$10", std::nullopt },
    { "$-1", std::nullopt },
    { "$G", std::nullopt },
    { "$1 ", std::nullopt },
    { "00x1", std::nullopt },
};

// Every accepted form gives its value, every other text is refused.
TEST(Umwandlung, TabelleDerFormen)
{
    for (const Fall &fall : faelle) {
        SCOPED_TRACE("Text: '" + fall.Text + "'");
        EXPECT_EQ(LiesGanzzahl(fall.Text), fall.Wert);
    }
}

// The conversion error names the whole text between apostrophes.
TEST(Umwandlung, FehlermeldungNenntDenText)
{
    for (const std::string text : { "abc", "", " 1 ", "12345678901" }) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const KonvertierungsFehler &f) {
            EXPECT_EQ(std::string(f.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

// The message quotes at most 40 characters of the text, then "…": multi-byte characters, a stray
// byte and a 0 byte (shown as the symbol for null) each count as one.
TEST(Umwandlung, FehlermeldungZitiertHoechstensVierzigZeichen)
{
    auto vielmal = [](int anzahl, const std::string &zeichen) {
        std::string text;
        for (int i = 0; i < anzahl; ++i)
            text += zeichen;
        return text;
    };
    const std::string x40 = std::string(40, 'x');
    const std::pair<std::string, std::string> zitate[] = {
        { x40, x40 },
        { x40 + "y", x40 + "\u2026" },
        { vielmal(40, "\u00e4"), vielmal(40, "\u00e4") },
        { vielmal(41, "\u00e4"), vielmal(40, "\u00e4") + "\u2026" },
        { vielmal(39, "\u00e4") + "\U0001F600" + "z", vielmal(39, "\u00e4") + "\U0001F600" + "\u2026" },
        { std::string(39, '1') + '\0' + "2", std::string(39, '1') + "\u2400\u2026" },
        { std::string(45, '\xff'), std::string(40, '\xff') + "\u2026" },
    };
    for (const auto &[text, zitat] : zitate)
        EXPECT_EQ(KonvertierungsFehler(text).what(), "'" + zitat + "' is not a valid integer value");
}

// A weight text of 50 MB gives a message of at most 100 bytes.
TEST(Umwandlung, RiesigerTextKurzeMeldung)
{
    const std::string meldung = KonvertierungsFehler(std::string(50'000'000, 'x')).what();
    EXPECT_LE(meldung.size(), 100u);
    EXPECT_EQ(meldung, "'" + std::string(40, 'x') + "\u2026' is not a valid integer value");
}

// UTF-8 sequences: their length and the start of a text by characters.
TEST(Umwandlung, Utf8Folgen)
{
    const std::pair<std::string, std::size_t> laengen[] = {
        { "", 0 },
        { "a", 1 },
        { "\xc3\xa4x", 2 },
        { "\xe2\x82\xac", 3 },
        { "\xf0\x9f\x98\x80", 4 },
        { "\xc3", 0 },
        { "\xa4", 0 },
        { "\xc0\x80", 0 },
        { "\xed\xa0\x80", 0 },
        { "\xf4\x90\x80\x80", 0 },
        { "\xff", 0 },
        { "\xc3\x41", 0 },
    };
    for (const auto &[text, laenge] : laengen)
        EXPECT_EQ(Utf8Laenge(text), laenge) << text;
    EXPECT_EQ(Utf8Anfang("a\xc3\xa4\xff"
                         "b",
                  3),
        "a\xc3\xa4\xff");
    EXPECT_EQ(Utf8Anfang("ab", 5), "ab");
}

// Decimal text is written without blanks or leading zeros, with a minus for negative values.
TEST(Umwandlung, Dezimaltext)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(IntToStr(1073741823), "1073741823");
}

// The separator stands only between parts, empty parts included; no parts give an empty text.
TEST(Umwandlung, VerbindeSetztTrennerZwischenTeile)
{
    EXPECT_EQ(Verbinde({}, ", "), "");
    EXPECT_EQ(Verbinde({ "A" }, ", "), "A");
    EXPECT_EQ(Verbinde({ "A", "B", "C" }, ", "), "A, B, C");
    EXPECT_EQ(Verbinde({ "", "B", "" }, ";"), ";B;");
    EXPECT_EQ(Verbinde({ "A", "B" }, ""), "AB");
}

} // namespace
