#pragma once

// Random graphs for the tests that try many of them: one source of the numbers and of the parts a
// graph is made of (its node list, the ends and weights of its lines, walks, pairs of node
// numbers). Each test puts the parts together as its property needs. The numbers are made from the
// generator's raw output alone, never through the distributions of the standard library, which
// differ from one library to the next: the same seed gives the same graphs with every compiler and
// standard library, so that a figure a test counts over its graphs means the same everywhere.

#include "graph/U_Graph.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <set>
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

    /// A number from `von` to `bis`, both included (any two values of int).
    int Zahl(int von, int bis)
    {
        const auto spanne = static_cast<std::uint64_t>(static_cast<std::int64_t>(bis) - von + 1);
        return static_cast<int>(von + static_cast<std::int64_t>(m_zufall() % spanne));
    }

    /// True once in `n` times (never for n of 0 or less).
    bool Je(int n) { return n > 0 && Zahl(0, n - 1) == 0; }

    /// A number from `von` up to, but not including, `bis`.
    double Wert(double von, double bis)
    {
        return von
            + (bis - von) * (static_cast<double>(static_cast<std::uint32_t>(m_zufall())) / 4294967296.0);
    }

    /// True with the chance `anteil` (0 to 1).
    bool Mit(double anteil) { return Wert(0, 1) < anteil; }

    /// One of the values, each as likely.
    template <class T> T Eines(std::initializer_list<T> werte)
    {
        return werte.begin()[Zahl(0, static_cast<int>(werte.size()) - 1)];
    }

    /// A position of the non-empty sequence, each as likely.
    template <class Folge> std::size_t Stelle(const Folge &folge)
    {
        return static_cast<std::size_t>(Zahl(0, static_cast<int>(folge.size()) - 1));
    }

    /// The elements in random order (Fisher and Yates: every order as likely).
    template <class Folge> void Mische(Folge &folge)
    {
        for (std::size_t i = folge.size(); i > 1; --i)
            std::swap(folge[i - 1], folge[static_cast<std::size_t>(Zahl(0, static_cast<int>(i) - 1))]);
    }

    /// A graph whose node list has `anzahl` nodes named from `namen` (at most its length unless
    /// drawn) and no lines.
    TGraph Knotenliste(const std::string &namen, int anzahl, Namen wahl)
    {
        std::string liste = namen;
        if (wahl == Namen::Gemischt)
            Mische(liste);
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
    void MischeUndWende(std::vector<Linie> &linien)
    {
        for (Linie &l : linien)
            if (Je(2))
                std::swap(l.first, l.second);
        Mische(linien);
    }

    /// A random planar graph on n >= 3 nodes as pairs (a, b) of node numbers 1..n with a < b,
    /// ascending: a stacked triangulation (every new node in a random face, joined to its three
    /// corners) on shuffled node numbers, with a random share of its pairs (from `wenigstens` percent
    /// to all) kept.
    std::vector<std::pair<int, int>> PlanarePaare(int n, int wenigstens = 50)
    {
        std::vector<int> nummer;
        for (int v = 1; v <= n; ++v)
            nummer.push_back(v);
        Mische(nummer);
        std::set<std::pair<int, int>> paare;
        auto verbinde = [&](int a, int b) {
            const int x = nummer[static_cast<std::size_t>(a)];
            const int y = nummer[static_cast<std::size_t>(b)];
            paare.insert({ std::min(x, y), std::max(x, y) });
        };
        verbinde(0, 1);
        verbinde(1, 2);
        verbinde(0, 2);
        std::vector<std::array<int, 3>> flaechen = { { 0, 1, 2 }, { 0, 1, 2 } };
        for (int v = 3; v < n; ++v) {
            const auto f = static_cast<std::size_t>(Zahl(0, static_cast<int>(flaechen.size()) - 1));
            const auto [a, b, c] = flaechen[f];
            verbinde(v, a);
            verbinde(v, b);
            verbinde(v, c);
            flaechen[f] = { a, b, v };
            flaechen.push_back({ b, c, v });
            flaechen.push_back({ a, c, v });
        }
        const int behalten = Zahl(wenigstens, 100);
        std::vector<std::pair<int, int>> teil;
        for (const auto &p : paare)
            if (Zahl(1, 100) <= behalten)
                teil.push_back(p);
        return teil;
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
