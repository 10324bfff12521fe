/*
 * Converts between three forms of a graph: raw list text, vectors of lines, and a TGraph. Building
 * checks both list sizes first, then reads the nodes and after them the edges, so the first fault
 * in that order is the one thrown. Graph entries count from 1 and line vectors from 0, hence the
 * shift by one in each access. Names go from UTF-8 to Latin-1 on the way in and back on the way
 * out.
 */
#include "befehle/Editierpuffer.h"

#include "datei/Zeichensatz.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"
#include "graph/Utf8.h"

#include <algorithm>

namespace befehle {

Zeilen ZeilenAusText(std::string_view text)
{
    Zeilen zeilen;
    std::string zeile;
    bool offen = false; // a line has begun that no line break has ended yet
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            // Skips the second half of "\r\n", which would otherwise end another, empty line:
            // "A\r\nB" gives two lines, not three.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            zeilen.push_back(std::move(zeile));
            // The string was just moved from and its content is unspecified, so it must be cleared
            // before the next line is collected.
            zeile.clear();
            offen = false;
        } else {
            zeile += c;
            offen = true;
        }
    }
    if (offen)
        zeilen.push_back(std::move(zeile));
    return zeilen;
}

std::string TextAusZeilen(const Zeilen &zeilen)
{
    return Verbinde(zeilen, "\n");
}

namespace {

std::string listenName(bool knotenliste)
{
    return knotenliste ? "der Knotenliste" : "der Kantenliste";
}

char alsName(std::string_view zeichen, int zeile, bool knotenliste)
{
    if (auto c = Utf8ZeichenNachLatin1(zeichen))
        return *c;
    throw EingabeFehler("Zeile " + std::to_string(zeile) + " " + listenName(knotenliste) + ": „"
        + std::string(zeichen) + "“ kann kein Knotenname sein, erlaubt sind nur Zeichen aus Latin-1");
}

/// Takes the first character (as Utf8Zeichen counts them) off the front of `text`; empty when the
/// text is. Only the characters that are read are split off, so a line of any length costs
/// no more than its bytes.
std::string_view naechstesZeichen(std::string_view &text)
{
    // A non-empty text gives up at least one byte even if Utf8Laenge returns 0, since callers take
    // an empty result as a missing character.
    const std::size_t laenge = text.empty() ? 0 : std::max<std::size_t>(Utf8Laenge(text), 1);
    const std::string_view zeichen = text.substr(0, laenge);
    text.remove_prefix(laenge);
    return zeichen;
}

} // namespace

std::unique_ptr<TGraph> GraphAusMemos(const Editierpuffer &puffer)
{
    // Has to precede the narrowing casts below, whose results bound the loops that index the
    // graph.
    if (puffer.Knoten.size() > static_cast<std::size_t>(MaxKnoten))
        throw EingabeFehler("Zu viele Knoten: Die Knotenliste hat " + std::to_string(puffer.Knoten.size())
            + " Zeilen, erlaubt sind höchstens " + std::to_string(MaxKnoten));
    if (puffer.Kanten.size() > static_cast<std::size_t>(MaxKanten))
        throw EingabeFehler("Zu viele Kanten: Die Kantenliste hat " + std::to_string(puffer.Kanten.size())
            + " Zeilen, erlaubt sind höchstens " + std::to_string(MaxKanten));

    auto graph = std::make_unique<TGraph>();
    graph->KnotenAnzahl = static_cast<std::int32_t>(puffer.Knoten.size());
    graph->KantenAnzahl = static_cast<std::int32_t>(puffer.Kanten.size());

    for (int i = 1; i <= graph->KnotenAnzahl; ++i) {
        // A local view that shrinks as characters are taken, leaving the buffer untouched.
        // Whatever follows the first character of a node line is ignored.
        std::string_view zeile = puffer.Knoten[static_cast<std::size_t>(i - 1)];
        const std::string_view name = naechstesZeichen(zeile);
        if (name.empty())
            throw EingabeFehler("Zeile " + std::to_string(i)
                + " der Knotenliste ist leer, dort fehlt der Name eines Knotens");
        graph->Knoten[i] = alsName(name, i, true);
    }

    for (int k = 1; k <= graph->KantenAnzahl; ++k) {
        std::string_view zeile = puffer.Kanten[static_cast<std::size_t>(k - 1)];
        const std::string_view von = naechstesZeichen(zeile);
        const std::string_view nach = naechstesZeichen(zeile);
        // Drops the separator, whatever it is: "AB,12" has given A and B by now and leaves "12" as
        // the weight text.
        naechstesZeichen(zeile); // not read
        TKante &kante = graph->Kanten[k];
        // Unlike an empty node line, a missing name is no error here: the field keeps the value it
        // got when the graph was created. The weight text, empty for such a short line, still goes
        // to StrToInt.
        if (!von.empty())
            kante.Von = alsName(von, k, false);
        if (!nach.empty())
            kante.Nach = alsName(nach, k, false);
        try {
            kante.Gewicht = StrToInt(std::string(zeile));
        } catch (Fehler &fehler) {
            // StrToInt sees only the text, so the place is added here. Catching by reference and
            // rethrowing with a bare throw keeps the exception's own type.
            fehler.SetzeOrt("Kantenliste, Zeile " + std::to_string(k));
            throw;
        }
    }
    return graph;
}

Editierpuffer GraphInMemos(const TGraph &graph)
{
    Editierpuffer puffer;
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        puffer.Knoten.push_back(Latin1NachUtf8(graph.Knoten[i]));
    for (int k = 1; k <= graph.KantenAnzahl; ++k)
        puffer.Kanten.push_back(Latin1NachUtf8(graph.Kanten[k].Zeile()));
    return puffer;
}

} // namespace befehle
