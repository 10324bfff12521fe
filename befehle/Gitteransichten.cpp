/*
 * Turns a graph into text grids. Each view of a graph first has it fill a matrix or a set of
 * lists, then writes names and weights into a new Gitter, so no state is shared between calls.
 * Names pass through Latin1NachUtf8 because the cells hold UTF-8.
 */
#include "befehle/Gitteransichten.h"

#include "datei/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

namespace befehle {

Gitter LeeresGitter()
{
    return Gitter();
}

Gitter MatrixAnsicht(const TGraph &graph)
{
    TAdjazenzmatrix m;
    graph.Adjazenzmatrix(m);
    Gitter gitter;
    // Runs to MaxKnoten, not to the node count, so MaxKnoten has to stay below both 11 columns and
    // 11 rows.
    for (int i = 1; i <= MaxKnoten; ++i) {
        gitter.Zelle(i, 0) = Latin1NachUtf8(graph.Knoten[i]);
        gitter.Zelle(0, i) = Latin1NachUtf8(graph.Knoten[i]);
        for (int j = 1; j <= MaxKnoten; ++j) {
            std::string &zelle = gitter.Zelle(i, j);
            // Tested before the weight, so that matrix values beyond the node count never reach a
            // cell.
            if (i > graph.KnotenAnzahl || j > graph.KnotenAnzahl)
                zelle.clear();
            else if (m[i][j] == Unendlich)
                zelle = "---";
            else
                zelle = IntToStr(m[i][j]);
        }
    }
    return gitter;
}

Gitter ListenAnsicht(const TGraph &graph)
{
    TAdjazenzlisten listen;
    graph.Adjazenzlisten(listen);

    // Walk every list once with the list's own walking pattern, collecting the cell texts; the
    // grid is then made as tall as the longest list needs.
    std::vector<std::vector<std::string>> spalten;
    for (int i = 1; i <= graph.KnotenAnzahl; ++i) {
        std::vector<std::string> eintraege;
        TLinList &liste = *listen[i];
        if (!liste.IsEmpty()) {
            auto nimm = [&] {
                auto *e = dynamic_cast<TListenElement *>(liste.Current());
                assert(e != nullptr);
                eintraege.push_back(Latin1NachUtf8(graph.Knoten[e->KnotenNr]) + IntToStr(e->Gewicht));
            };
            liste.GoFirst();
            // The loop stops at the last element without taking it, so the call after it is
            // needed; a list of one element is taken only there.
            while (!liste.IsLast()) {
                nimm();
                liste.GoNext();
            }
            nimm();
        }
        spalten.push_back(std::move(eintraege));
    }

    std::size_t laengste = 0;
    for (const auto &s : spalten)
        laengste = std::max(laengste, s.size());
    // One extra row holds the names: 12 entries give 13 rows, while 3 entries give 4, which the
    // constructor raises to 11.
    Gitter gitter(static_cast<int>(laengste) + 1);
    for (int i = 1; i <= graph.KnotenAnzahl; ++i) {
        gitter.Zelle(i, 0) = Latin1NachUtf8(graph.Knoten[i]);
        const auto &eintraege = spalten[static_cast<std::size_t>(i - 1)];
        for (std::size_t r = 0; r < eintraege.size(); ++r)
            gitter.Zelle(i, static_cast<int>(r) + 1) = eintraege[r];
    }
    return gitter;
}

} // namespace befehle
