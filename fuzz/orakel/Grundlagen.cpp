/*
 * Works out the facts about a graph that the oracles compare against, and holds the helpers they
 * share. An oracle starts from a record of Ungesetzt, lets a graph operation overwrite it,
 * compares it through GleicheEintraege with entries built by Eintrag, and hands the text of
 * Ergebnistext to PruefeFolgentext. Bild keeps a reference to the graph and derives its tables
 * once, so the graph must outlive it and stay unchanged meanwhile.
 */
#include "fuzz/orakel/Orakel.h"

#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Latin1.h"

#include "befehle/Befehlstabelle.h"

namespace fuzzpruefung {

namespace {

// The separator also follows the last entry: A to B, then B to C with "-" gives "AB-BC-". No
// entries give an empty text.
std::string Folgentext(const TKantenfolge &weg, std::string_view trenner)
{
    std::string text;
    for (int k = 1; k <= weg.Anzahl; ++k)
        text += Name(weg.Kanten[k].Von) + Name(weg.Kanten[k].Nach) + std::string(trenner);
    return text;
}

} // namespace

// The table lookup is dereferenced directly, so cliName must name an existing row.
std::string Ergebnistext(std::string_view cliName, const TGraph &graph, const std::string &starttext)
{
    return befehle::FuehreAus(*befehle::BefehlMitName(cliName), graph, starttext).Text;
}

Bild::Bild(const TGraph &graph)
    : G(graph)
    , N(graph.KnotenAnzahl)
    , KantenAnzahl(graph.KantenAnzahl)
{
    // The weight matrix as the record defines it: every slot, the last matching edge wins.
    for (int i = 1; i <= MaxKnoten; ++i) {
        for (int j = 1; j <= MaxKnoten; ++j) {
            std::int32_t wert = (i == j) ? 0 : Unendlich;
            for (int k = 1; k <= KantenAnzahl; ++k)
                if (G.Kanten[k].Verbindet(G.Knoten[i], G.Knoten[j]))
                    wert = G.Kanten[k].Gewicht;
            M[i][j] = wert;
        }
    }
    for (int i = 1; i <= MaxKnoten; ++i)
        for (int j = 1; j <= MaxKnoten; ++j)
            Nachbarschaft[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
                = IstNachbargewicht(M[i][j]);
    // Vorkommen has no initialiser, so it is zeroed before the counting, which covers only the
    // nodes 1..N.
    Vorkommen.fill(0);
    for (int i = 1; i <= N; ++i)
        ++Vorkommen[Platz(G.Knoten[i])];
    NamenVerschieden = std::all_of(Vorkommen.begin(), Vorkommen.end(), [](int v) { return v <= 1; });
}

TKantenfolge Ungesetzt()
{
    TKantenfolge weg;
    // A negative count matches no valid result, so an operation that leaves Anzahl unset is
    // noticed.
    weg.Anzahl = -12345;
    weg.Kanten.fill(TKante { '?', '?', -1 });
    return weg;
}

TKante Eintrag(const Bild &b, int von, int nach)
{
    return TKante { b.G.Knoten[von], b.G.Knoten[nach], 0 };
}

bool GleicheEintraege(const TKantenfolge &a, const TKantenfolge &b)
{
    if (a.Anzahl != b.Anzahl)
        return false;
    for (int k = 1; k <= a.Anzahl; ++k)
        if (a.Kanten[k].Von != b.Kanten[k].Von || a.Kanten[k].Nach != b.Kanten[k].Nach)
            return false;
    return true;
}

bool GleicheEintraege(const TKantenfolge &a, const std::vector<TKante> &b)
{
    if (a.Anzahl != static_cast<int>(b.size()))
        return false;
    for (int k = 1; k <= a.Anzahl; ++k) {
        // The record counts from 1, the vector from 0: entry 1 is compared with b[0].
        const TKante &e = b[static_cast<std::size_t>(k - 1)];
        if (a.Kanten[k].Von != e.Von || a.Kanten[k].Nach != e.Nach)
            return false;
    }
    return true;
}

void PruefeFolgentext(const std::string &text, std::string_view trenner, const TKantenfolge &weg)
{
    PRUEFE(AnzahlEintraege(text, trenner) == weg.Anzahl);
    PRUEFE(text == Folgentext(weg, trenner));
}

} // namespace fuzzpruefung
