#pragma once

// Names and entries as the views and boxes show them: each name one Latin-1 character, written as
// UTF-8 independently of the command layer.

#include <string>
#include <string_view>

namespace fuzzpruefung {

/// UTF-8 of Latin-1 bytes, written independently of the command layer.
std::string AlsUtf8(std::string_view latin1);

/// A name as the views and boxes show it: AlsUtf8 of its one character.
std::string Name(char c);

/// Whether `text` consists of entries of two characters (each the UTF-8 of one Latin-1 byte)
/// followed by `trenner`, and how many there are; -1 when it does not.
int AnzahlEintraege(std::string_view text, std::string_view trenner);

} // namespace fuzzpruefung
