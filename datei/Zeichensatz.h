#pragma once

// The graph stores names as Latin-1 bytes; the lists, the boxes, the messages and the command-line
// tool speak UTF-8, and a graph file may be either. These conversions join the two.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text of Latin-1 bytes (every byte is one character). Names are Latin-1 in the graph;
/// every message and text the program shows is UTF-8.
std::string Latin1NachUtf8(std::string_view latin1);

/// UTF-8 text of one Latin-1 character: a node name as the views, boxes and traces show it.
std::string Latin1NachUtf8(char latin1);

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

/// The characters of a UTF-8 text, each as its own UTF-8 sequence. A byte that starts no valid
/// sequence stands alone as one character.
std::vector<std::string> Utf8Zeichen(std::string_view utf8);

/// The Latin-1 byte of one UTF-8 character, or nothing when it lies outside Latin-1.
std::optional<char> Utf8ZeichenNachLatin1(std::string_view zeichen);
