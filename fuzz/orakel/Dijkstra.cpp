// The oracle of Dijkstra's shortest-path tree and its text for the typed start.

#include "fuzz/orakel/Orakel.h"

#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Fehlerpruefung.h"

#include "befehle/Texte.h"
#include "datei/Zeichensatz.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"

namespace fuzzpruefung {

namespace {

void PruefeBaum(const Bild &b, int start, const TKantenfolge &weg)
{
    PRUEFE(weg.Anzahl >= 0 && weg.Anzahl <= std::max(b.N - 1, 0));
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const TKante &e = weg.Kanten[k];
        PRUEFE(b.Gelistet(e.Von) && b.Gelistet(e.Nach));
        // Every entry is an edge: no path runs over a missing one.
        const auto gewicht = b.Namensgewicht(e.Von, e.Nach);
        PRUEFE(gewicht && *gewicht < Unendlich);
    }

    // With different names and no negative weight the tree is a true shortest-path tree, in
    // node order, with one entry for each node that the start reaches.
    if (!b.NamenVerschieden)
        return;
    auto kante = [&b](int i, int j) { return i != j && b.M[i][j] < Unendlich; };
    for (int i = 1; i <= b.N; ++i)
        for (int j = 1; j <= b.N; ++j)
            if (kante(i, j) && b.M[i][j] < 0)
                return;

    std::array<std::int64_t, MaxKnoten + 1> distanz;
    distanz.fill(KeinWeg);
    distanz[static_cast<std::size_t>(start)] = 0;
    for (int runde = 1; runde < b.N; ++runde)
        for (int i = 1; i <= b.N; ++i)
            for (int j = 1; j <= b.N; ++j)
                if (kante(i, j) && distanz[static_cast<std::size_t>(i)] != KeinWeg)
                    distanz[static_cast<std::size_t>(j)] = std::min(distanz[static_cast<std::size_t>(j)],
                        distanz[static_cast<std::size_t>(i)] + b.M[i][j]);

    std::array<int, MaxKnoten + 1> vorgaenger {};
    int zuletzt = 0;
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const int i = b.Nummer(weg.Kanten[k].Von);
        const int p = b.Nummer(weg.Kanten[k].Nach);
        PRUEFE(i > zuletzt && i != start && p != i);
        zuletzt = i;
        vorgaenger[static_cast<std::size_t>(i)] = p;
    }
    for (int i = 1; i <= b.N; ++i) {
        if (i == start)
            continue;
        const int p = vorgaenger[static_cast<std::size_t>(i)];
        // A distance is never raised above its start value Unendlich, so only nodes nearer than
        // that are reached.
        PRUEFE((p != 0) == (distanz[static_cast<std::size_t>(i)] < Unendlich));
        if (p == 0)
            continue;
        PRUEFE(distanz[static_cast<std::size_t>(p)] + b.M[p][i] == distanz[static_cast<std::size_t>(i)]);
        int schritte = 0;
        for (int v = i; v != start; v = vorgaenger[static_cast<std::size_t>(v)]) {
            PRUEFE(v != 0);
            PRUEFE(++schritte <= b.N);
        }
    }
}

} // namespace

void PruefeDijkstra(const Bild &b, const std::vector<std::string> &starttexte)
{
    for (int start = 1; start <= b.N; ++start) {
        TKantenfolge weg = Ungesetzt();
        b.G.Dijkstra(start, weg);
        PruefeBaum(b, start, weg);
    }

    for (const std::string &starttext : starttexte) {
        std::optional<std::int32_t> start = LiesGanzzahl(starttext);
        // A text that is no number may name a node: the first whose name, as UTF-8, is the text.
        for (int i = 1; !start && i <= b.N; ++i)
            if (Latin1NachUtf8(b.G.Knoten[i]) == starttext)
                start = i;
        std::string text;
        try {
            text = Ergebnistext("dijkstra", b.G, starttext);
        } catch (const Fehler &fehler) {
            PruefeFehler(fehler);
            if (!start)
                PRUEFE(MeldungIst(fehler, KonvertierungsMeldung(starttext)));
            else
                PRUEFE(b.N > 0 && (*start < 1 || *start > b.N));
            continue;
        }
        PRUEFE(start.has_value());
        if (b.N == 0) {
            PRUEFE(text.empty());
            continue;
        }
        PRUEFE(*start >= 1 && *start <= b.N);
        TKantenfolge weg = Ungesetzt();
        b.G.Dijkstra(*start, weg);
        PruefeFolgentext(text, "-", weg);
    }
}

} // namespace fuzzpruefung
