#pragma once

// Small fixtures for the graph tests: a graph from node names and edge lines, and the entries of
// an edge sequence as text.

#include "graph/U_Graph.h"
#include "graph/Umwandlung.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// A graph with one node per character of `knoten` and one edge per line "VN,w" (weight text from
/// the fourth character on, read by StrToInt); the lines in any container of strings, for tables of
/// cases.
template <typename Zeilen> TGraph BaueGraph(std::string_view knoten, const Zeilen &kanten)
{
    TGraph g;
    for (char c : knoten)
        g.Knoten[++g.KnotenAnzahl] = c;
    for (std::string_view zeile : kanten) {
        TKante &k = g.Kanten[++g.KantenAnzahl];
        k.Von = zeile[0];
        k.Nach = zeile[1];
        k.Gewicht = StrToInt(std::string(zeile.substr(3)));
    }
    return g;
}

inline TGraph BaueGraph(std::string_view knoten, std::initializer_list<std::string_view> kanten)
{
    return BaueGraph<std::initializer_list<std::string_view>>(knoten, kanten);
}

/// The entries as "AB BC CA" (Von and Nach of each entry, separated by one blank).
inline std::string Eintraege(const TKantenfolge &weg)
{
    std::string text;
    for (int k = 1; k <= weg.Anzahl; ++k) {
        if (k > 1)
            text += ' ';
        text += weg.Kanten[k].Von;
        text += weg.Kanten[k].Nach;
    }
    return text;
}
