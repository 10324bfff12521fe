/*
 * Converts names between Latin-1 and UTF-8 and judges whether bytes are UTF-8 confined to Latin-1.
 * The functions that take a whole text apart let Utf8Laenge find the end of each character, while
 * Utf8Pruefung keeps its state in flags between calls and so needs the bytes one by one in their
 * order. The overloads for a single character go through the conversions of whole texts.
 */
#include "datei/Zeichensatz.h"

#include "graph/Umwandlung.h"
#include "graph/Utf8.h"

std::vector<std::string> Utf8Zeichen(std::string_view utf8)
{
    std::vector<std::string> zeichen;
    while (!utf8.empty()) {
        std::size_t laenge = Utf8Laenge(utf8);
        // Without at least one byte taken, remove_prefix would shorten nothing and the loop would
        // not end.
        if (laenge == 0)
            laenge = 1;
        zeichen.emplace_back(utf8.substr(0, laenge));
        utf8.remove_prefix(laenge);
    }
    return zeichen;
}

std::optional<char> Utf8ZeichenNachLatin1(std::string_view zeichen)
{
    const std::optional<std::string> latin1 = Utf8NachLatin1(zeichen);
    // The size test turns away an empty text, which converts to zero bytes, and a text of several
    // characters.
    if (latin1 && latin1->size() == 1)
        return (*latin1)[0];
    return std::nullopt;
}

std::string Latin1NachUtf8(std::string_view latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size());
    for (char c : latin1) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8 += c;
        } else {
            // Byte E4 becomes C3 A4: its top two bits (3) join C0, its low six bits (24 hex) join
            // 80.
            utf8 += static_cast<char>(0xC0 | (b >> 6));
            utf8 += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return utf8;
}

std::string Latin1NachUtf8(char latin1)
{
    return Latin1NachUtf8(std::string_view(&latin1, 1));
}

std::optional<std::string> Utf8NachLatin1(std::string_view utf8)
{
    std::string latin1;
    latin1.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t laenge = Utf8Laenge(utf8);
        if (laenge == 1) {
            latin1 += utf8[0];
        } else if (laenge == 2 && static_cast<unsigned char>(utf8[0]) <= 0xC3) {
            // C2 and C3 lead exactly the two-byte sequences of U+0080 to U+00FF.
            latin1 += static_cast<char>(((static_cast<unsigned char>(utf8[0]) & 0x03u) << 6)
                | (static_cast<unsigned char>(utf8[1]) & 0x3Fu));
        } else {
            // A length of 0 ends here too, so remove_prefix below moves on by 1 or 2 bytes.
            return std::nullopt;
        }
        utf8.remove_prefix(laenge);
    }
    return latin1;
}

void Utf8Pruefung::Weiter(unsigned char byte)
{
    if (!m_moeglich)
        return;
    const bool folgebyte = (byte & 0xC0) == 0x80;
    // This comes before the lead byte test, which would refuse a continuation byte such as A4.
    if (m_folgebyteFehlt) {
        m_moeglich = folgebyte;
        m_folgebyteFehlt = false;
        m_mehrbyte = true;
        return;
    }
    // Every character of Latin-1 beyond ASCII is a two-byte sequence led by C2 or C3; any other
    // byte from 80 on is invalid here or starts a character outside Latin-1.
    if (byte >= 0x80) {
        m_moeglich = byte == 0xC2 || byte == 0xC3;
        m_folgebyteFehlt = true;
    }
}

bool IstUtf8MitLatin1Zeichen(std::string_view text)
{
    Utf8Pruefung pruefung;
    for (char c : text)
        pruefung.Weiter(static_cast<unsigned char>(c));
    return pruefung.IstUtf8();
}
