#pragma once

// The measure of UTF-8 text: where its characters end, so that a message can quote the start of a
// text without cutting a character in two.

#include <cstddef>
#include <string_view>

/// Length in bytes (1 to 4) of the valid UTF-8 sequence at the start of `text`, or 0 when none
/// starts there: an empty text, a continuation byte, a sequence cut short, an overlong form, a
/// surrogate or a value beyond U+10FFFF.
std::size_t Utf8Laenge(std::string_view text);

/// The first `zeichen` characters of a UTF-8 text, where a valid sequence is one character and so
/// is every byte that starts none.
std::string_view Utf8Anfang(std::string_view text, std::size_t zeichen);
