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
