/*
 * Resolves typed text to a start node, trying it as a number before trying it as a name.
 */
#include "befehle/Startknoten.h"

#include "datei/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <vector>

namespace befehle {

std::optional<std::int32_t> StartAusText(const TGraph &graph, const std::string &starttext)
{
    // The number is returned without a range check, and a node named by a digit is hidden by the
    // number.
    if (const std::optional<std::int32_t> nummer = LiesGanzzahl(starttext))
        return nummer;
    const std::vector<std::string> zeichen = Utf8Zeichen(starttext);
    if (zeichen.size() != 1)
        return std::nullopt;
    const std::optional<char> name = Utf8ZeichenNachLatin1(zeichen[0]);
    // A character without a Latin-1 form leaves `name` empty, which ends the loop before its first
    // comparison.
    for (int i = 1; name && i <= graph.KnotenAnzahl; ++i)
        if (graph.Knoten[i] == *name)
            return i;
    return std::nullopt;
}

std::int32_t LiesStart(const TGraph &graph, const std::string &starttext)
{
    if (const std::optional<std::int32_t> start = StartAusText(graph, starttext))
        return *start;
    return StrToInt(starttext);
}

} // namespace befehle
