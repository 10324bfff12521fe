#include "graph/Fehler.h"
#include "graph/Umwandlung.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Fall
{
    std::string text;
    std::optional<std::int32_t> wert; // nothing: a conversion error
};

const Fall faelle[] = {
    {"0", 0},
    {"1", 1},
    {"10", 10},
    {"+7", 7},
    {"-7", -7},
    {"-0", 0},
    {"007", 7},
    {"0000000000001", 1},
    {"   42", 42},
    {" -3", -3},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"1073741823", 1073741823},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"+-1", std::nullopt},
    {"- 1", std::nullopt},
    {"1 ", std::nullopt},
    {"1a", std::nullopt},
    {"abc", std::nullopt},
    {"\t1", std::nullopt},
    {"1.5", std::nullopt},
    {"\xd9\xa3", std::nullopt}, // ARABIC-INDIC DIGIT THREE: only ASCII digits count
    {"$A", 10},
    {"$a", 10},
    {" $A", 10},
    {"x1F", 31},
    {"X1F", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"$7FFFFFFF", 2147483647},
    {"$00000001", 1},
    {"$000000001", std::nullopt},
    {"$100000000", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"x", std::nullopt},
    {"-$10", std::nullopt},
    {"+$10", std::nullopt},
    {"$-1", std::nullopt},
    {"$G", std::nullopt},
    {"$1 ", std::nullopt},
    {"00x1", std::nullopt},
};

// Every accepted form gives its value, every other text is refused.
TEST(Umwandlung, TabelleDerFormen)
{
    for (const Fall &fall : faelle) {
        SCOPED_TRACE("Text: '" + fall.text + "'");
        EXPECT_EQ(LiesGanzzahl(fall.text), fall.wert);
    }
}

// The conversion error names the whole text between apostrophes.
TEST(Umwandlung, FehlermeldungNenntDenText)
{
    for (const std::string text : {"abc", "", " 1 ", "12345678901"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const KonvertierungsFehler &f) {
            EXPECT_EQ(std::string(f.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

// Decimal text is written without blanks or leading zeros, with a minus for negative values.
TEST(Umwandlung, Dezimaltext)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(IntToStr(1073741823), "1073741823");
}

// One Latin-1 character becomes one or two UTF-8 bytes; the 0 byte and the highest byte are
// characters like any other.
TEST(Umwandlung, EinZeichenNachUtf8)
{
    EXPECT_EQ(Latin1NachUtf8('A'), "A");
    EXPECT_EQ(Latin1NachUtf8('\xE4'), "\xC3\xA4");
    EXPECT_EQ(Latin1NachUtf8('\x80'), "\xC2\x80");
    EXPECT_EQ(Latin1NachUtf8('\xFF'), "\xC3\xBF");
    EXPECT_EQ(Latin1NachUtf8('\0'), std::string(1, '\0'));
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
