// The oracle of the two views: the weight matrix and the adjacency lists.

#include "fuzz/orakel/Orakel.h"

#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Latin1.h"

#include "befehle/Gitteransichten.h"

namespace fuzzpruefung {

// Holds both the matrix computed by the graph and the grid made from it against b.M.
void PruefeMatrixAnsicht(const Bild &b)
{
    TAdjazenzmatrix direkt;
    b.G.Adjazenzmatrix(direkt);
    PRUEFE(direkt == b.M);

    const befehle::Gitter gitter = befehle::MatrixAnsicht(b.G);
    static_assert(befehle::Gitter::Spalten == 11);
    PRUEFE(gitter.Zeilen() >= befehle::Gitter::MindestZeilen);
    PRUEFE(gitter.Zelle(0, 0).empty());
    for (int i = 1; i <= MaxKnoten; ++i) {
        // The headers are compared up to MaxKnoten, not b.N, so columns and rows past the last
        // node must show whatever Knoten holds there.
        PRUEFE(gitter.Zelle(i, 0) == Name(b.G.Knoten[i]));
        PRUEFE(gitter.Zelle(0, i) == Name(b.G.Knoten[i]));
        for (int j = 1; j <= MaxKnoten; ++j) {
            // Stays empty when either index lies past b.N. Zelle takes the column first, so
            // M[i][j] is expected in column i, row j.
            std::string erwartet;
            if (i <= b.N && j <= b.N)
                erwartet = b.M[i][j] == Unendlich ? "---" : std::to_string(b.M[i][j]);
            PRUEFE(gitter.Zelle(i, j) == erwartet);
        }
    }
    for (int zeile = MaxKnoten + 1; zeile < gitter.Zeilen(); ++zeile)
        for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte)
            PRUEFE(gitter.Zelle(spalte, zeile).empty());
}

// Derives the expected columns straight from the edges, then holds both the linked lists and the
// grid against them.
void PruefeListenAnsicht(const Bild &b)
{
    // The entries of each list as the list rule gives them: by neighbour number, then edge number.
    std::vector<std::vector<std::string>> spalten(static_cast<std::size_t>(b.N));
    std::size_t laengste = 0;
    for (int i = 1; i <= b.N; ++i) {
        auto &spalte = spalten[static_cast<std::size_t>(i - 1)];
        // The loop nesting produces the order, and parallel edges each give an entry. With nodes
        // A, B, C and edges A-C 4, A-B 7, A-B 2, the column of A becomes B7, B2, C4.
        for (int j = 1; j <= b.N; ++j)
            for (int k = 1; k <= b.KantenAnzahl; ++k)
                if (b.G.Kanten[k].Verbindet(b.G.Knoten[i], b.G.Knoten[j]))
                    spalte.push_back(Name(b.G.Knoten[j]) + std::to_string(b.G.Kanten[k].Gewicht));
        laengste = std::max(laengste, spalte.size());
    }

    {
        TAdjazenzlisten listen;
        b.G.Adjazenzlisten(listen);
        for (int i = 1; i <= MaxKnoten; ++i) {
            // Slots past b.N must be null, which is why the loop moves on before dereferencing
            // them.
            PRUEFE((listen[i] != nullptr) == (i <= b.N));
            if (i > b.N)
                continue;
            // The cursor rests on the last entry.
            PRUEFE(listen[i]->IsLast());
            PRUEFE(listen[i]->IsEmpty() == spalten[static_cast<std::size_t>(i - 1)].empty());
        }
    }

    const befehle::Gitter gitter = befehle::ListenAnsicht(b.G);
    // One header row plus the longest list, but no fewer than the minimum: a longest list of 20
    // entries asks for at least 21 rows.
    PRUEFE(gitter.Zeilen() == std::max<int>(befehle::Gitter::MindestZeilen, static_cast<int>(laengste) + 1));
    for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte) {
        for (int zeile = 0; zeile < gitter.Zeilen(); ++zeile) {
            std::string erwartet;
            // Column 0 and the columns past b.N stay empty even in the header row, unlike in the
            // matrix view. Row 0 holds the name, so row 1 shows entry 0.
            if (spalte >= 1 && spalte <= b.N) {
                const auto &eintraege = spalten[static_cast<std::size_t>(spalte - 1)];
                if (zeile == 0)
                    erwartet = Name(b.G.Knoten[spalte]);
                else if (static_cast<std::size_t>(zeile) <= eintraege.size())
                    erwartet = eintraege[static_cast<std::size_t>(zeile - 1)];
            }
            PRUEFE(gitter.Zelle(spalte, zeile) == erwartet);
        }
    }
}

} // namespace fuzzpruefung
