#pragma once

// Random graphs for the tests that try many of them: one source of the numbers and of the parts a
// graph is made of (its node list, the ends and weights of its lines, walks). Each test puts the
// parts together as its property needs; the same seed gives the same graphs on every machine.

#include "graph/U_Graph.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

class Zufallsgraph
{
public:
    /// How the node list takes its names from a list of names.
    enum class Namen {
        DerReihe, ///< the first names in order
        Gemischt, ///< the first names of the list shuffled
        Gezogen, ///< each drawn from the whole list, so that names repeat
    };

    /// A line by the names of its ends.
    using Linie = std::pair<char, char>;

    /// The name that no node of these graphs carries.
    static constexpr char Fremd = 'X';

    explicit Zufallsgraph(unsigned saat)
        : m_zufall(saat)
    { }

    /// A number from `von` to `bis`, both included.
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_zufall); }

    /// True once in `n` times (never for n of 0 or less).
    bool Je(int n) { return n > 0 && Zahl(0, n - 1) == 0; }

    /// One of the values, each as likely.
    template <class T> T Eines(std::initializer_list<T> werte)
    {
        return werte.begin()[Zahl(0, static_cast<int>(werte.size()) - 1)];
    }

    /// The source itself, for std::shuffle and the distributions of the standard library.
    std::mt19937 &Quelle() { return m_zufall; }

    /// A graph whose node list has `anzahl` nodes named from `namen` (at most its length unless
    /// drawn) and no lines.
    TGraph Knotenliste(const std::string &namen, int anzahl, Namen wahl)
    {
        std::string liste = namen;
        if (wahl == Namen::Gemischt)
            std::shuffle(liste.begin(), liste.end(), m_zufall);
        TGraph g;
        for (int i = 0; i < anzahl && i < MaxKnoten; ++i)
            g.Knoten[++g.KnotenAnzahl] = wahl == Namen::Gezogen
                ? namen[static_cast<std::size_t>(Zahl(0, static_cast<int>(namen.size()) - 1))]
                : liste[static_cast<std::size_t>(i)];
        return g;
    }

    /// The name of one of the graph's nodes or, once in `fremdJe` times and always without nodes,
    /// Fremd.
    char Ende(const TGraph &g, int fremdJe)
    {
        if (g.KnotenAnzahl == 0 || Je(fremdJe))
            return Fremd;
        return g.Knoten[Zahl(1, g.KnotenAnzahl)];
    }

    /// A character of `namen`.
    char Name(const std::string &namen)
    {
        return namen[static_cast<std::size_t>(Zahl(0, static_cast<int>(namen.size()) - 1))];
    }

    /// A weight from `von` to `bis`, or once in `sonderJe` times one of `sonder` (weights that are
    /// no edge for some operation, the bounds of the 32 bits).
    std::int32_t Gewicht(int von, int bis, std::initializer_list<std::int32_t> sonder = {}, int sonderJe = 0)
    {
        if (sonder.size() > 0 && Je(sonderJe))
            return Eines(sonder);
        return Zahl(von, bis);
    }

    /// A walk of `laenge` lines over the names of `namen`, closed (back to its first name) or open.
    std::vector<Linie> Zug(const std::string &namen, int laenge, bool geschlossen)
    {
        std::vector<char> halt;
        for (int i = 0; i < laenge + (geschlossen ? 0 : 1); ++i)
            halt.push_back(Name(namen));
        std::vector<Linie> linien;
        for (int i = 0; i < laenge; ++i)
            linien.emplace_back(halt[static_cast<std::size_t>(i)],
                halt[static_cast<std::size_t>(geschlossen ? (i + 1) % laenge : i + 1)]);
        return linien;
    }

    /// The lines in random order, each in a random direction.
    void Mische(std::vector<Linie> &linien)
    {
        for (Linie &l : linien)
            if (Je(2))
                std::swap(l.first, l.second);
        std::shuffle(linien.begin(), linien.end(), m_zufall);
    }

    /// Adds a line to the graph (while it has room).
    static void Dazu(TGraph &g, char von, char nach, std::int32_t gewicht)
    {
        if (g.KantenAnzahl < MaxKanten)
            g.Kanten[++g.KantenAnzahl] = TKante { von, nach, gewicht };
    }

private:
    std::mt19937 m_zufall;
};
