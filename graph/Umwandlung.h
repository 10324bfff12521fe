#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads a text as a signed 32-bit integer: leading blanks (code 32 only), then either an optional
/// sign and ASCII decimal digits up to the end of the text, or, without a sign, "$", "x", "X",
/// "0x" or "0X" followed by one to eight hexadecimal digits whose 32 bits give the signed value.
/// Returns nothing for any other text, an empty one included, and for decimal values outside
/// the 32-bit range.
std::optional<std::int32_t> LiesGanzzahl(std::string_view text);

/// As LiesGanzzahl, but throws KonvertierungsFehler naming the text when it is not an integer.
std::int32_t StrToInt(const std::string &text);

/// UTF-8 text of Latin-1 bytes (every byte is one character). Names are Latin-1 in the graph;
/// every message and text the program shows is UTF-8.
std::string Latin1NachUtf8(std::string_view latin1);

/// UTF-8 text of one Latin-1 character: a node name as the views, boxes and traces show it.
std::string Latin1NachUtf8(char latin1);

/// The parts in order with `trenner` between each two of them; empty without parts.
std::string Verbinde(const std::vector<std::string> &teile, std::string_view trenner);

/// The decimal text of a value, with "-" before a negative one.
std::string IntToStr(std::int64_t wert);

/// Length in bytes (1 to 4) of the valid UTF-8 sequence at the start of `text`, or 0 when none
/// starts there: an empty text, a continuation byte, a sequence cut short, an overlong form, a
/// surrogate or a value beyond U+10FFFF.
std::size_t Utf8Laenge(std::string_view text);

/// The first `zeichen` characters of a UTF-8 text, where a valid sequence is one character and so
/// is every byte that starts none.
std::string_view Utf8Anfang(std::string_view text, std::size_t zeichen);

/// The Latin-1 bytes of a valid UTF-8 text whose characters all lie in Latin-1 (U+0000 to
/// U+00FF); nothing for any other text.
std::optional<std::string> Utf8NachLatin1(std::string_view utf8);

/// Judges bytes, fed one by one in order, as the program reads a graph file: as UTF-8 when they
/// are valid UTF-8, hold at least one multi-byte sequence and all their characters lie in
/// Latin-1; else as Latin-1 (one byte, one character).
class Utf8Pruefung
{
public:
    void Weiter(unsigned char byte);
    /// The bytes so far can still begin a text that IstUtf8 accepts.
    bool Moeglich() const { return m_moeglich; }
    /// The bytes so far are such a text, complete.
    bool IstUtf8() const { return m_moeglich && !m_folgebyteFehlt && m_mehrbyte; }

private:
    bool m_moeglich = true;
    bool m_mehrbyte = false;
    bool m_folgebyteFehlt = false; ///< a lead byte has come, its continuation byte not yet
};

/// Utf8Pruefung of a whole text.
bool IstUtf8MitLatin1Zeichen(std::string_view text);
