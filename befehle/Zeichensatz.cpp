/*
 * Splits UTF-8 text into characters and converts a single one to its Latin-1 byte.
 */
#include "befehle/Zeichensatz.h"

namespace befehle {

std::vector<std::string> Utf8Zeichen(std::string_view utf8)
{
    std::vector<std::string> zeichen;
    while (!utf8.empty()) {
        std::size_t laenge = Utf8Laenge(utf8);
        // Taking one byte here guarantees progress; removing 0 bytes would loop forever.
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
    if (latin1 && latin1->size() == 1)
        return (*latin1)[0];
    return std::nullopt;
}

} // namespace befehle
