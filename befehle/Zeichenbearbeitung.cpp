/*
 * Carries out the edits on a copy of the two text lists. The graph read from the lists supplies
 * names, counts and errors, while the change itself is made on the text lines, so lines that an
 * edit does not touch keep their spelling. Since entry k of the graph comes from line k, a number
 * from the graph indexes the lines at k - 1. The asserts on these numbers vanish with NDEBUG, so
 * callers must pass numbers that belong to the very lists they pass.
 */
#include "befehle/Zeichenbearbeitung.h"

#include "datei/Zeichensatz.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace befehle {

namespace {

std::string AlsText(char name)
{
    return Latin1NachUtf8(std::string_view(&name, 1));
}

/// The graph of the lists; throws what reading them throws.
std::unique_ptr<TGraph> Gelesen(const Editierpuffer &puffer)
{
    return GraphAusMemos(puffer);
}

// Edge lines name their ends by character only, so when this is true they cannot be tied to one
// node, and renaming or deleting must leave them alone.
bool NameMehrfach(const TGraph &graph, int knoten)
{
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (i != knoten && graph.Knoten[i] == graph.Knoten[knoten])
            return true;
    return false;
}

/// Line `zeile` (1-based) with its first `anzahl` characters replaced by what `neu` gives for each.
template <typename F> std::string ErsetzeZeichen(const std::string &zeile, std::size_t anzahl, F neu)
{
    // Splits by character, not by byte, since a name such as Ä takes two bytes in UTF-8. The min
    // below keeps a line shorter than `anzahl` from being overrun.
    std::vector<std::string> zeichen = Utf8Zeichen(zeile);
    for (std::size_t z = 0; z < std::min(anzahl, zeichen.size()); ++z)
        zeichen[z] = neu(zeichen[z]);
    std::string text;
    for (const std::string &z : zeichen)
        text += z;
    return text;
}

} // namespace

char FreierKnotenname(const Editierpuffer &puffer)
{
    const auto graph = Gelesen(puffer);
    auto frei = [&graph](char c) {
        for (int i = 1; i <= graph->KnotenAnzahl; ++i)
            if (graph->Knoten[i] == c)
                return false;
        return true;
    };
    for (const auto &[von, bis] : { std::pair { 'A', 'Z' }, std::pair { 'a', 'z' } })
        for (char c = von; c <= bis; ++c)
            if (frei(c))
                return c;
    // Unreachable while a node list holds at most MaxKnoten lines; kept for a larger limit.
    throw EingabeFehler("Kein Name mehr frei: Alle Buchstaben von A bis Z und von a bis z sind vergeben");
}

Editierpuffer KnotenEinfuegen(const Editierpuffer &puffer)
{
    if (puffer.Knoten.size() >= static_cast<std::size_t>(MaxKnoten))
        throw EingabeFehler("Kein Knoten mehr: Die Knotenliste hat schon " + std::to_string(MaxKnoten)
            + " Zeilen, erlaubt sind höchstens " + std::to_string(MaxKnoten));
    Editierpuffer neu = puffer;
    neu.Knoten.push_back(AlsText(FreierKnotenname(puffer)));
    return neu;
}

Editierpuffer KnotenUmbenennen(const Editierpuffer &puffer, int knoten, const std::string &neuerName)
{
    const auto graph = Gelesen(puffer);
    assert(knoten >= 1 && knoten <= graph->KnotenAnzahl);
    const std::vector<std::string> zeichen = Utf8Zeichen(neuerName);
    const auto name = zeichen.size() == 1 ? Utf8ZeichenNachLatin1(zeichen[0]) : std::nullopt;
    if (!name)
        throw EingabeFehler(
            "„" + neuerName + "“ kann kein Knotenname sein: Ein Name ist genau ein Zeichen aus Latin-1");
    const char alt = graph->Knoten[knoten];
    // Must come before the search below: a node that shares its name with another could otherwise
    // not keep it without an error. It also means the search need not skip the node itself, since
    // the new name now differs from its own.
    if (*name == alt)
        return puffer;
    for (int i = 1; i <= graph->KnotenAnzahl; ++i)
        if (graph->Knoten[i] == *name)
            throw EingabeFehler("Den Namen „" + AlsText(*name) + "“ hat schon ein anderer Knoten");

    Editierpuffer neu = puffer;
    const std::string altText = AlsText(alt);
    const std::string neuText = AlsText(*name);
    auto tausche = [&](const std::string &z) { return z == altText ? neuText : z; };
    std::string &zeile = neu.Knoten[static_cast<std::size_t>(knoten - 1)];
    zeile = ErsetzeZeichen(zeile, 1, [&](const std::string &) { return neuText; });
    // Only the first two characters are names; limiting the swap to them protects a weight digit
    // when a node is called 5. Renaming A to C turns "AB,5" into "CB,5" and the loop "AA,1" into
    // "CC,1".
    if (!NameMehrfach(*graph, knoten))
        for (std::string &kante : neu.Kanten)
            kante = ErsetzeZeichen(kante, 2, tausche);
    return neu;
}

Editierpuffer KnotenLoeschen(const Editierpuffer &puffer, int knoten)
{
    const auto graph = Gelesen(puffer);
    assert(knoten >= 1 && knoten <= graph->KnotenAnzahl);
    Editierpuffer neu = puffer;
    neu.Knoten.erase(neu.Knoten.begin() + (knoten - 1));
    if (NameMehrfach(*graph, knoten))
        return neu;
    const char name = graph->Knoten[knoten];
    // Refilled from the lines of the input, so kept edges retain their exact text. Deleting B from
    // "AB,5", "AC,1", "BC,2" leaves "AC,1".
    neu.Kanten.clear();
    for (int k = 1; k <= graph->KantenAnzahl; ++k)
        if (graph->Kanten[k].Von != name && graph->Kanten[k].Nach != name)
            neu.Kanten.push_back(puffer.Kanten[static_cast<std::size_t>(k - 1)]);
    return neu;
}

Editierpuffer KanteEinfuegen(const Editierpuffer &puffer, int von, int nach, const std::string &gewichtText)
{
    const auto graph = Gelesen(puffer);
    assert(von >= 1 && von <= graph->KnotenAnzahl && nach >= 1 && nach <= graph->KnotenAnzahl);
    // Converted before the limit is checked, so a bad weight is what gets reported even when the
    // list is full.
    const std::int32_t gewicht = StrToInt(gewichtText);
    if (puffer.Kanten.size() >= static_cast<std::size_t>(MaxKanten))
        throw EingabeFehler("Keine Kante mehr: Die Kantenliste hat schon " + std::to_string(MaxKanten)
            + " Zeilen, erlaubt sind höchstens " + std::to_string(MaxKanten));
    Editierpuffer neu = puffer;
    neu.Kanten.push_back(
        AlsText(graph->Knoten[von]) + AlsText(graph->Knoten[nach]) + "," + IntToStr(gewicht));
    return neu;
}

Editierpuffer GewichtSetzen(const Editierpuffer &puffer, int kante, const std::string &gewichtText)
{
    const auto graph = Gelesen(puffer);
    assert(kante >= 1 && kante <= graph->KantenAnzahl);
    const std::int32_t gewicht = StrToInt(gewichtText);
    Editierpuffer neu = puffer;
    std::string &zeile = neu.Kanten[static_cast<std::size_t>(kante - 1)];
    // A readable line has its two names, its third character and a weight text.
    const std::vector<std::string> zeichen = Utf8Zeichen(zeile);
    assert(zeichen.size() >= 4);
    zeile = zeichen[0] + zeichen[1] + zeichen[2] + IntToStr(gewicht);
    return neu;
}

Editierpuffer KanteLoeschen(const Editierpuffer &puffer, int kante)
{
    // Without asserts nothing uses this graph, yet the read must stay: it is what throws for lists
    // that hold an error.
    const auto graph = Gelesen(puffer);
    assert(kante >= 1 && kante <= graph->KantenAnzahl);
    Editierpuffer neu = puffer;
    // Later edges move up a line, so edge numbers above `kante` that a caller still holds are one
    // too high afterwards.
    neu.Kanten.erase(neu.Kanten.begin() + (kante - 1));
    return neu;
}

} // namespace befehle
