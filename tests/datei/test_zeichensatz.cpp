#include "datei/Zeichensatz.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The Latin-1 reading of a text whose characters all lie in Latin-1.
TEST(Zeichensatz, Utf8NachLatin1)
{
    EXPECT_EQ(Utf8NachLatin1("A\xc3\xa4\xc2\x80\xc3\xbf"), std::string("A\xe4\x80\xff"));
    EXPECT_EQ(Utf8NachLatin1(""), std::string());
    EXPECT_EQ(Utf8NachLatin1("\xe2\x82\xac"), std::nullopt); // the euro sign is no Latin-1 character
    EXPECT_EQ(Utf8NachLatin1("\xe4"), std::nullopt); // Latin-1 itself is no UTF-8
}

// A text reads as UTF-8 only when it is valid, has a multi-byte sequence and stays in Latin-1.
TEST(Zeichensatz, Utf8OderLatin1)
{
    const std::pair<std::string, bool> texte[] = {
        { "", false },
        { "nur ASCII", false },
        { "\xc3\x84rger", true },
        { "\xc3\x84rger \xe4", false },
        { "\xe2\x82\xac", false },
        { "abc\xc3", false },
        { "\xc3\r\xa4", false },
    };
    for (const auto &[text, utf8] : texte)
        EXPECT_EQ(IstUtf8MitLatin1Zeichen(text), utf8) << text;
}

// One Latin-1 character becomes one or two UTF-8 bytes; the 0 byte and the highest byte are
// characters like any other.
TEST(Zeichensatz, EinZeichenNachUtf8)
{
    EXPECT_EQ(Latin1NachUtf8('A'), "A");
    EXPECT_EQ(Latin1NachUtf8('\xE4'), "\xC3\xA4");
    EXPECT_EQ(Latin1NachUtf8('\x80'), "\xC2\x80");
    EXPECT_EQ(Latin1NachUtf8('\xFF'), "\xC3\xBF");
    EXPECT_EQ(Latin1NachUtf8('\0'), std::string(1, '\0'));
}

} // namespace
