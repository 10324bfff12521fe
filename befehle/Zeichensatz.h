#pragma once

#include "graph/Umwandlung.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// The graph stores names as Latin-1 bytes; the lists, the boxes and the command-line tool speak
/// UTF-8. These conversions join the two.

/// UTF-8 text of Latin-1 bytes (every byte is one character).
using ::Latin1NachUtf8;

/// The characters of a UTF-8 text, each as its own UTF-8 sequence. A byte that starts no valid
/// sequence stands alone as one character.
std::vector<std::string> Utf8Zeichen(std::string_view utf8);

/// The Latin-1 byte of one UTF-8 character, or nothing when it lies outside Latin-1.
std::optional<char> Utf8ZeichenNachLatin1(std::string_view zeichen);

} // namespace befehle
