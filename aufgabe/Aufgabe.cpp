#include "aufgabe/Aufgabe.h"

#include "aufgabe/Zufall.h"
#include "graph/Fehler.h"
#include "graph/Zerlegung.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

// A graph is built in two parts. Loops change none of the properties: they add two to the degree
// of their node, join nothing, and the circuit searches never take them. So the lines between two
// nodes carry the property, and the loops come on top. For each property there is an exact rule for
// which numbers of lines a graph can have, and a construction that reaches every such number, drawn
// at random; the program's own operations then confirm the property.

namespace {

/// A line between node numbers i <= j; a loop when i == j.
struct Linie
{
    int I = 0;
    int J = 0;

    friend auto operator<=>(const Linie &, const Linie &) = default;
};

/// What the lines between two nodes must show.
struct Struktur
{
    bool Zusammen = false;
    std::optional<bool> Euler;
    std::optional<bool> Hamilton;
};

Struktur StrukturVon(const TAufgabenwunsch &w)
{
    Struktur s;
    switch (w.Art) {
    case TEigenschaft::Keine:
        break;
    case TEigenschaft::Zusammenhaengend:
        s.Zusammen = true;
        break;
    case TEigenschaft::Eulersch:
    case TEigenschaft::NichtEulersch:
        s.Zusammen = true;
        s.Euler = w.Art == TEigenschaft::Eulersch;
        break;
    case TEigenschaft::Hamiltonsch:
    case TEigenschaft::NichtHamiltonsch:
        s.Zusammen = true;
        s.Hamilton = w.Art == TEigenschaft::Hamiltonsch;
        break;
    }
    if (w.Eindeutig) {
        s.Zusammen = true;
        s.Hamilton = true;
    }
    return s;
}

int Paarzahl(int n)
{
    return n * (n - 1) / 2;
}

/// The parity of the degrees as a bit per node (node k is bit k - 1).
unsigned Bits(const Linie &l)
{
    return (1u << (l.I - 1)) ^ (1u << (l.J - 1));
}

/// Per set of node parities, which numbers of the lines from a position on give it: bit s of
/// erreichbar[p][maske] tells that s of the lines p, p + 1, ... leave the parities `maske`.
class TParitaeten
{
public:
    explicit TParitaeten(std::vector<Linie> linien)
        : m_linien(std::move(linien))
        , m_erreichbar(m_linien.size() + 1)
    {
        m_erreichbar.back()[0] = 1;
        for (std::size_t p = m_linien.size(); p-- > 0;) {
            const unsigned e = Bits(m_linien[p]);
            for (unsigned maske = 0; maske < Masken; ++maske)
                m_erreichbar[p][maske] = m_erreichbar[p + 1][maske] | (m_erreichbar[p + 1][maske ^ e] << 1);
        }
    }

    /// Whether `anzahl` of the lines meet every node an even number of times.
    bool Moeglich(int anzahl) const
    {
        return anzahl >= 0 && anzahl < 64 && ((m_erreichbar[0][0] >> anzahl) & 1u);
    }

    /// Such a choice, each line taken or left at random where both ways go on.
    std::vector<Linie> Waehle(int anzahl, TZufall &zufall) const
    {
        assert(Moeglich(anzahl));
        std::vector<Linie> wahl;
        unsigned noetig = 0;
        for (std::size_t p = 0; p < m_linien.size(); ++p) {
            const unsigned e = Bits(m_linien[p]);
            const bool lassen = (m_erreichbar[p + 1][noetig] >> anzahl) & 1u;
            const bool nehmen = anzahl > 0 && ((m_erreichbar[p + 1][noetig ^ e] >> (anzahl - 1)) & 1u);
            if (nehmen && (!lassen || zufall.Zahl(0, 1) == 1)) {
                wahl.push_back(m_linien[p]);
                noetig ^= e;
                --anzahl;
            }
        }
        return wahl;
    }

private:
    static constexpr unsigned Masken = 1u << MaxKnoten;
    std::vector<Linie> m_linien;
    std::vector<std::array<std::uint64_t, Masken>> m_erreichbar;
};

/// The lines of the circuit 1, 2, ..., n, 1 (the one line 1-2 for two nodes).
std::vector<Linie> Kreis(const std::vector<int> &folge)
{
    std::vector<Linie> kreis;
    const std::size_t n = folge.size();
    for (std::size_t k = 0; k < (n == 2 ? 1 : n); ++k) {
        const int a = folge[k];
        const int b = folge[(k + 1) % n];
        kreis.push_back({ std::min(a, b), std::max(a, b) });
    }
    return kreis;
}

/// The pairs of distinct nodes that are not in `ausser`.
std::vector<Linie> PaareAusser(int n, const std::vector<Linie> &ausser)
{
    std::vector<Linie> paare;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (std::find(ausser.begin(), ausser.end(), Linie { i, j }) == ausser.end())
                paare.push_back({ i, j });
    return paare;
}

std::vector<int> Nummern(int n)
{
    std::vector<int> nummern;
    for (int k = 1; k <= n; ++k)
        nummern.push_back(k);
    return nummern;
}

/// Erdős–Gallai: whether a simple graph has these degrees (sorted, largest first).
bool Graphisch(const std::vector<int> &grad)
{
    const int n = static_cast<int>(grad.size());
    int summe = 0;
    for (int g : grad)
        summe += g;
    if (summe % 2 != 0)
        return false;
    int links = 0;
    for (int k = 1; k <= n; ++k) {
        links += grad[static_cast<std::size_t>(k - 1)];
        int rechts = k * (k - 1);
        for (int i = k; i < n; ++i)
            rechts += std::min(grad[static_cast<std::size_t>(i)], k);
        if (links > rechts)
            return false;
    }
    return true;
}

/// Every degree sequence of a simple graph on n nodes with even degrees of at least 2, largest
/// first. Each has a connected realization: a graph whose degrees are all positive can be made
/// connected when it has at least n - 1 lines, and degrees of 2 give n.
std::vector<std::vector<int>> GeradeGradfolgen(int n)
{
    std::vector<std::vector<int>> folgen;
    std::vector<int> folge;
    auto weiter = [&](auto &&selbst, int hoechstens) -> void {
        if (static_cast<int>(folge.size()) == n) {
            if (Graphisch(folge))
                folgen.push_back(folge);
            return;
        }
        for (int g = hoechstens; g >= 2; g -= 2) {
            folge.push_back(g);
            selbst(selbst, g);
            folge.pop_back();
        }
    };
    weiter(weiter, (n - 1) % 2 == 0 ? n - 1 : n - 2);
    return folgen;
}

int Summe(const std::vector<int> &folge)
{
    int summe = 0;
    for (int g : folge)
        summe += g;
    return summe;
}

/// The numbers of lines between distinct nodes, 0..MaxKanten, that a graph of this structure can have.
std::vector<bool> Linienzahlen(const Struktur &s, int n, bool parallel)
{
    std::vector<bool> moeglich(MaxKanten + 1, false);
    auto bereich = [&](int von, int bis, int schritt = 1) {
        for (int m = std::max(von, 0); m <= std::min(bis, MaxKanten); m += schritt)
            moeglich[static_cast<std::size_t>(m)] = true;
    };
    const int p = Paarzahl(n);
    const int obergrenze = parallel ? MaxKanten : p;
    if (s.Hamilton == true) {
        if (s.Euler == true) {
            // A Hamilton circuit C with further lines X: the degrees are even when those of X are.
            if (n == 2) {
                if (parallel)
                    bereich(2, MaxKanten, 2);
            } else if (parallel) {
                bereich(n, n);
                bereich(n + 2, MaxKanten); // X a closed walk of two or more lines
            } else {
                const TParitaeten x(PaareAusser(n, Kreis(Nummern(n))));
                for (int k = 0; k <= p - n; ++k)
                    if (x.Moeglich(k))
                        bereich(n + k, n + k);
            }
        } else if (s.Euler == false) {
            if (n == 2)
                bereich(1, obergrenze, 2); // the lines between A and B, an odd number of them
            else if (parallel)
                bereich(n + 1, MaxKanten);
            else // X of odd degree somewhere; all the other pairs at once are even when n is odd
                bereich(n + 1, n % 2 == 0 ? p : p - 1);
        } else {
            bereich(n == 2 ? 1 : n, obergrenze);
        }
    } else if (s.Hamilton == false) {
        // Connected without a circuit through all: a node hanging on one neighbour does it, and a
        // simple graph without a Hamilton circuit has at most the pairs of n - 1 nodes and one line more.
        if (n >= 3)
            bereich(n - 1, parallel ? MaxKanten : Paarzahl(n - 1) + 1);
    } else if (s.Euler == true) {
        if (parallel)
            bereich(n, MaxKanten, n == 2 ? 2 : 1);
        else
            for (const auto &folge : GeradeGradfolgen(n))
                bereich(Summe(folge) / 2, Summe(folge) / 2);
    } else if (s.Euler == false) {
        // A tree has nodes of odd degree, and an even graph with a pair left free can be changed
        // into an odd one; the complete graph is even when n is odd.
        if (parallel && n == 2)
            bereich(1, MaxKanten, 2);
        else
            bereich(n - 1, parallel || n % 2 == 0 ? obergrenze : p - 1);
    } else {
        bereich(s.Zusammen ? n - 1 : 0, obergrenze);
    }
    return moeglich;
}

int Schleifengrenze(const TAufgabenwunsch &w)
{
    return !w.Schleifen ? 0 : w.Parallel ? MaxKanten : w.Knoten;
}

/// The numbers of all lines, loops included, as Linienzahlen and up to the loops allowed.
std::vector<bool> Kantenzahlen(const TAufgabenwunsch &w)
{
    const std::vector<bool> linien = Linienzahlen(StrukturVon(w), w.Knoten, w.Parallel);
    std::vector<bool> moeglich(MaxKanten + 1, false);
    for (int m0 = 0; m0 <= MaxKanten; ++m0)
        if (linien[static_cast<std::size_t>(m0)])
            for (int l = 0; l <= Schleifengrenze(w) && m0 + l <= MaxKanten; ++l)
                moeglich[static_cast<std::size_t>(m0 + l)] = true;
    return moeglich;
}

/// The lines between distinct nodes, built at random with a count of lines per pair.
class TLinienbau
{
public:
    TLinienbau(int n, bool parallel, TZufall &zufall)
        : m_n(n)
        , m_parallel(parallel)
        , m_zufall(zufall)
    { }

    const std::vector<Linie> &Linien() const { return m_linien; }
    int Anzahl() const { return static_cast<int>(m_linien.size()); }

    void Leere()
    {
        m_linien.clear();
        m_zahl = {};
    }

    void Dazu(int a, int b)
    {
        const Linie l { std::min(a, b), std::max(a, b) };
        assert(l.I != l.J && (m_parallel || Zahl(l.I, l.J) == 0));
        m_linien.push_back(l);
        ++m_zahl[Platz(l.I, l.J)];
    }
    void Dazu(const std::vector<Linie> &linien)
    {
        for (const Linie &l : linien)
            Dazu(l.I, l.J);
    }

    void Weg(std::size_t stelle)
    {
        --m_zahl[Platz(m_linien[stelle].I, m_linien[stelle].J)];
        m_linien.erase(m_linien.begin() + static_cast<std::ptrdiff_t>(stelle));
    }

    int Zahl(int a, int b) const { return m_zahl[Platz(a, b)]; }
    bool Frei(int a, int b) const { return a != b && (m_parallel || Zahl(a, b) == 0); }

    /// The nodes in random order.
    std::vector<int> Reihenfolge()
    {
        std::vector<int> folge = Nummern(m_n);
        m_zufall.Mische(folge);
        return folge;
    }

    /// A tree through the nodes of `knoten`: each node after the first hangs on an earlier one.
    void Baum(std::vector<int> knoten)
    {
        m_zufall.Mische(knoten);
        for (std::size_t k = 1; k < knoten.size(); ++k)
            Dazu(knoten[k], knoten[m_zufall.Stelle(k)]);
    }

    /// A circuit through all nodes in random order; the one line for two nodes.
    std::vector<Linie> Rundgang()
    {
        const std::vector<Linie> kreis = Kreis(Reihenfolge());
        Dazu(kreis);
        return kreis;
    }

    /// `anzahl` more lines between nodes of `knoten`, at random; without parallel lines only between
    /// pairs still free, of which there must be enough.
    void Weitere(int anzahl, const std::vector<int> &knoten)
    {
        if (anzahl <= 0)
            return;
        std::vector<Linie> paare;
        for (std::size_t a = 0; a < knoten.size(); ++a)
            for (std::size_t b = a + 1; b < knoten.size(); ++b)
                if (Frei(knoten[a], knoten[b]))
                    paare.push_back({ std::min(knoten[a], knoten[b]), std::max(knoten[a], knoten[b]) });
        assert(!paare.empty());
        if (m_parallel) {
            for (int k = 0; k < anzahl; ++k) {
                const Linie &l = paare[m_zufall.Stelle(paare.size())];
                Dazu(l.I, l.J);
            }
        } else {
            assert(static_cast<int>(paare.size()) >= anzahl);
            m_zufall.Mische(paare);
            paare.resize(static_cast<std::size_t>(anzahl));
            Dazu(paare);
        }
    }
    void Weitere(int anzahl) { Weitere(anzahl, Nummern(m_n)); }

    /// A closed walk of `laenge` lines that never stays at a node, as a sequence of nodes; with
    /// `alle` it passes every node (laenge >= n). Expects n >= 3.
    void GeschlossenerWeg(int laenge, bool alle)
    {
        assert(m_n >= 3);
        std::vector<int> folge;
        if (alle) {
            folge = Reihenfolge();
            // A node put between two others keeps every step a step to another node.
            while (static_cast<int>(folge.size()) < laenge) {
                const std::size_t stelle = m_zufall.Stelle(folge.size());
                const int links = folge[stelle];
                const int rechts = folge[(stelle + 1) % folge.size()];
                folge.insert(
                    folge.begin() + static_cast<std::ptrdiff_t>(stelle + 1), Anderer({ links, rechts }));
            }
        } else {
            folge.push_back(m_zufall.Zahl(1, m_n));
            for (int k = 1; k < laenge; ++k)
                folge.push_back(
                    k + 1 < laenge ? Anderer({ folge.back() }) : Anderer({ folge.back(), folge.front() }));
        }
        for (std::size_t k = 0; k < folge.size(); ++k)
            Dazu(folge[k], folge[(k + 1) % folge.size()]);
    }

    /// The number of pieces the lines leave the nodes in.
    int Stuecke() const
    {
        TZerlegung zerlegung(m_n);
        int stuecke = m_n;
        for (const Linie &l : m_linien) {
            if (zerlegung.Vereinige(l.I, l.J))
                --stuecke;
        }
        return stuecke;
    }

    /// Whether every node meets an even number of lines.
    bool Gerade() const
    {
        unsigned paritaet = 0;
        for (const Linie &l : m_linien)
            paritaet ^= Bits(l);
        return paritaet == 0;
    }

    /// Makes an even, connected graph odd with as many lines: a line ab from position `fest` on
    /// is moved to another pair cd that is free, which changes the parity at the ends that the two
    /// pairs do not share. An even graph has no bridge, so it stays connected. Expects such a pair.
    void MacheUngerade(std::size_t fest = 0)
    {
        const std::size_t stelle = fest + m_zufall.Stelle(m_linien.size() - fest);
        const Linie ab = m_linien[stelle];
        Weg(stelle);
        std::vector<Linie> paare;
        for (int c = 1; c <= m_n; ++c)
            for (int d = c + 1; d <= m_n; ++d)
                if (Frei(c, d) && Linie { c, d } != ab)
                    paare.push_back({ c, d });
        assert(!paare.empty());
        const Linie cd = paare[m_zufall.Stelle(paare.size())];
        Dazu(cd.I, cd.J);
    }

    /// A simple connected graph with these degrees (node k has grad[k - 1]), all even and at least
    /// 2, in a random one of its forms.
    void MitGraden(const std::vector<int> &grad)
    {
        // Havel–Hakimi: the node with the most ends left is joined to those with the most after it.
        std::vector<int> rest = grad;
        for (;;) {
            std::vector<int> knoten = Reihenfolge();
            std::stable_sort(
                knoten.begin(), knoten.end(), [&](int a, int b) { return Rest(rest, a) > Rest(rest, b); });
            const int v = knoten.front();
            if (Rest(rest, v) == 0)
                break;
            for (int k = 1; k <= Rest(rest, v); ++k) {
                const int u = knoten[static_cast<std::size_t>(k)];
                assert(Rest(rest, u) > 0);
                Dazu(v, u);
                --rest[static_cast<std::size_t>(u - 1)];
            }
            rest[static_cast<std::size_t>(v - 1)] = 0;
        }
        // Two pieces are joined by exchanging the ends of a line on a circuit of one piece with
        // those of any line of the other: ab and cd become ac and bd, and every degree stays.
        while (Stuecke() > 1) {
            const int vorher = Stuecke();
            std::size_t kreislinie = m_linien.size();
            for (std::size_t s = 0; s < m_linien.size() && kreislinie == m_linien.size(); ++s) {
                const Linie l = m_linien[s];
                Weg(s);
                if (Stuecke() == vorher)
                    kreislinie = s;
                m_linien.insert(m_linien.begin() + static_cast<std::ptrdiff_t>(s), l);
                ++m_zahl[Platz(l.I, l.J)];
            }
            assert(kreislinie < m_linien.size());
            const Linie ab = m_linien[kreislinie];
            std::size_t andere = 0;
            while (Verbunden(m_linien[andere].I, ab.I))
                ++andere;
            const Linie cd = m_linien[andere];
            Tausche(kreislinie, andere, { ab.I, cd.I }, { ab.J, cd.J });
        }
        // The same exchange at random, as long as the graph stays simple and connected.
        for (int runde = 0; runde < 10 * Anzahl(); ++runde) {
            const std::size_t s = m_zufall.Stelle(m_linien.size());
            const std::size_t t = m_zufall.Stelle(m_linien.size());
            int a = m_linien[s].I, b = m_linien[s].J, c = m_linien[t].I, d = m_linien[t].J;
            if (m_zufall.Zahl(0, 1) == 1)
                std::swap(c, d);
            if (s == t || a == c || a == d || b == c || b == d || !Frei(a, c) || !Frei(b, d))
                continue;
            Tausche(s, t, { a, c }, { b, d });
            if (Stuecke() > 1)
                Tausche(m_linien.size() - 2, m_linien.size() - 1, { a, b }, { c, d });
        }
    }

private:
    static std::size_t Platz(int a, int b)
    {
        return static_cast<std::size_t>(std::min(a, b) * (MaxKnoten + 1) + std::max(a, b));
    }
    static int Rest(const std::vector<int> &rest, int k) { return rest[static_cast<std::size_t>(k - 1)]; }

    /// Whether a and b lie in one piece.
    bool Verbunden(int a, int b) const
    {
        std::vector<bool> erreicht(static_cast<std::size_t>(m_n + 1), false);
        std::vector<int> offen { a };
        erreicht[static_cast<std::size_t>(a)] = true;
        while (!offen.empty()) {
            const int k = offen.back();
            offen.pop_back();
            for (const Linie &l : m_linien) {
                const int anderer = l.I == k ? l.J : l.J == k ? l.I : 0;
                if (anderer != 0 && !erreicht[static_cast<std::size_t>(anderer)]) {
                    erreicht[static_cast<std::size_t>(anderer)] = true;
                    offen.push_back(anderer);
                }
            }
        }
        return erreicht[static_cast<std::size_t>(b)];
    }

    /// Replaces the lines at s and t by two new ones, appended at the end.
    void Tausche(std::size_t s, std::size_t t, std::pair<int, int> neu1, std::pair<int, int> neu2)
    {
        Weg(std::max(s, t));
        Weg(std::min(s, t));
        Dazu(neu1.first, neu1.second);
        Dazu(neu2.first, neu2.second);
    }

    /// A node that is none of `ausser`, at random.
    int Anderer(std::initializer_list<int> ausser)
    {
        std::vector<int> kandidaten;
        for (int k = 1; k <= m_n; ++k)
            if (std::find(ausser.begin(), ausser.end(), k) == ausser.end())
                kandidaten.push_back(k);
        return kandidaten[m_zufall.Stelle(kandidaten.size())];
    }

    const int m_n;
    const bool m_parallel;
    TZufall &m_zufall;
    std::vector<Linie> m_linien;
    std::array<int, (MaxKnoten + 1) * (MaxKnoten + 1)> m_zahl {};
};

/// The graph with nodes A, B, ... and these lines and weights.
TGraph AlsGraph(int n, const std::vector<Linie> &linien, const std::vector<std::int32_t> &gewichte)
{
    TGraph g;
    g.KnotenAnzahl = n;
    for (int k = 1; k <= n; ++k)
        g.Knoten[k] = static_cast<char>('A' + k - 1);
    for (std::size_t k = 0; k < linien.size(); ++k)
        g.Kanten[++g.KantenAnzahl]
            = TKante { g.Knoten[linien[k].I], g.Knoten[linien[k].J], gewichte.empty() ? 1 : gewichte[k] };
    return g;
}

/// Whether the graph has the structure, as the program's operations tell it.
bool Erfuellt(const TGraph &g, const Struktur &s)
{
    TKantenfolge weg;
    if (s.Zusammen) {
        g.Tiefensuche(weg); // one tree edge per node reached from another
        if (weg.Anzahl != g.KnotenAnzahl - 1)
            return false;
    }
    if (s.Euler && g.ExistiertEulerkreis() != *s.Euler)
        return false;
    if (s.Hamilton) {
        g.Hamiltonkreis(weg);
        if ((weg.Anzahl > 0) != *s.Hamilton)
            return false;
    }
    return true;
}

/// The lines between distinct nodes: `anzahl` of them, with the structure.
std::vector<Linie> BaueLinien(const Struktur &s, int n, bool parallel, int anzahl, TZufall &zufall)
{
    TLinienbau bau(n, parallel, zufall);
    if (s.Hamilton == true) {
        if (n == 2) {
            for (int k = 0; k < anzahl; ++k)
                bau.Dazu(1, 2);
            return bau.Linien();
        }
        const std::vector<Linie> kreis = bau.Rundgang();
        const int weitere = anzahl - n;
        if (s.Euler == true) {
            if (parallel) {
                if (weitere > 0)
                    bau.GeschlossenerWeg(weitere, false);
            } else {
                std::vector<Linie> frei = PaareAusser(n, kreis);
                zufall.Mische(frei);
                bau.Dazu(TParitaeten(frei).Waehle(weitere, zufall));
            }
        } else {
            bau.Weitere(weitere);
            if (s.Euler == false && bau.Gerade())
                bau.MacheUngerade(kreis.size());
        }
    } else if (s.Hamilton == false) {
        // Random connected graphs first, for their variety; then the node that hangs on one other.
        for (int versuch = 0; versuch < 8; ++versuch) {
            bau.Leere();
            bau.Baum(Nummern(n));
            bau.Weitere(anzahl - (n - 1));
            if (Erfuellt(AlsGraph(n, bau.Linien(), {}), s))
                return bau.Linien();
        }
        bau.Leere();
        std::vector<int> rest = bau.Reihenfolge();
        const int haengend = rest.back();
        rest.pop_back();
        bau.Dazu(haengend, rest[zufall.Stelle(rest.size())]);
        bau.Baum(rest);
        bau.Weitere(anzahl - 1 - (n - 2), rest);
    } else if (s.Euler == true) {
        if (n == 2) {
            for (int k = 0; k < anzahl; ++k)
                bau.Dazu(1, 2);
        } else if (parallel) {
            bau.GeschlossenerWeg(anzahl, true);
        } else {
            std::vector<std::vector<int>> folgen;
            for (auto &folge : GeradeGradfolgen(n))
                if (Summe(folge) == 2 * anzahl)
                    folgen.push_back(folge);
            std::vector<int> grad = folgen[zufall.Stelle(folgen.size())];
            zufall.Mische(grad);
            bau.MitGraden(grad);
        }
    } else if (s.Euler == false && n == 2) {
        for (int k = 0; k < anzahl; ++k)
            bau.Dazu(1, 2);
    } else if (s.Zusammen) {
        bau.Baum(Nummern(n));
        bau.Weitere(anzahl - (n - 1));
        if (s.Euler == false && bau.Gerade())
            bau.MacheUngerade();
    } else {
        bau.Weitere(anzahl);
    }
    return bau.Linien();
}

/// The last line of each pair decides the weight that the matrix holds.
bool Entscheidet(const std::vector<Linie> &linien, std::size_t k)
{
    return k + 1 == linien.size() || linien[k + 1] != linien[k];
}

std::string Kantenwort(int anzahl)
{
    return anzahl == 1 ? " Kante" : " Kanten";
}

/// "5 bis 7 oder 10" for the numbers that are set.
std::string Aufzaehlung(const std::vector<bool> &menge)
{
    std::vector<std::string> teile;
    for (int m = 0; m <= MaxKanten; ++m) {
        if (!menge[static_cast<std::size_t>(m)] || (m > 0 && menge[static_cast<std::size_t>(m - 1)]))
            continue;
        int bis = m;
        while (bis < MaxKanten && menge[static_cast<std::size_t>(bis + 1)])
            ++bis;
        teile.push_back(bis == m ? std::to_string(m) : std::to_string(m) + " bis " + std::to_string(bis));
    }
    std::string text;
    for (std::size_t k = 0; k < teile.size(); ++k)
        text += (k == 0 ? "" : k + 1 == teile.size() ? " oder " : ", ") + teile[k];
    return text;
}

/// "Einen eulerschen Graphen mit 5 Knoten und 8 bis 9 Kanten gibt es ohne Schleifen und ohne
/// parallele Kanten nicht; möglich sind 5 bis 7 oder 10 Kanten"
std::string Unmoeglich(const TAufgabenwunsch &w, const std::vector<bool> &moeglich)
{
    std::string was;
    switch (w.Art) {
    case TEigenschaft::Keine:
    case TEigenschaft::Zusammenhaengend:
    case TEigenschaft::Hamiltonsch:
        was = w.Eindeutig                             ? "Einen Graphen mit eindeutiger Rundreise"
            : w.Art == TEigenschaft::Keine            ? "Einen Graphen"
            : w.Art == TEigenschaft::Zusammenhaengend ? "Einen zusammenhängenden Graphen"
                                                      : "Einen hamiltonschen Graphen";
        break;
    case TEigenschaft::Eulersch:
        was = w.Eindeutig ? "Einen eulerschen Graphen mit eindeutiger Rundreise" : "Einen eulerschen Graphen";
        break;
    case TEigenschaft::NichtEulersch:
        was = w.Eindeutig ? "Einen zusammenhängenden Graphen ohne Eulerkreis mit eindeutiger Rundreise"
                          : "Einen zusammenhängenden Graphen ohne Eulerkreis";
        break;
    case TEigenschaft::NichtHamiltonsch:
        was = "Einen zusammenhängenden Graphen ohne Hamiltonkreis";
        break;
    }
    const bool irgendeine = std::find(moeglich.begin(), moeglich.end(), true) != moeglich.end();
    std::string text = was + " mit " + std::to_string(w.Knoten) + " Knoten";
    if (irgendeine)
        text += " und " + std::to_string(w.KantenVon)
            + (w.KantenVon == w.KantenBis ? Kantenwort(w.KantenVon)
                                          : " bis " + std::to_string(w.KantenBis) + " Kanten");
    text += " gibt es ";
    if (!w.Schleifen && !w.Parallel)
        text += "ohne Schleifen und ohne parallele Kanten ";
    else if (!w.Schleifen)
        text += "ohne Schleifen ";
    else if (!w.Parallel)
        text += "ohne parallele Kanten ";
    text += "nicht";
    if (irgendeine) {
        const bool nurEine = std::count(moeglich.begin(), moeglich.end(), true) == 1 && moeglich[1];
        text += nurEine ? "; möglich ist 1 Kante" : "; möglich sind " + Aufzaehlung(moeglich) + " Kanten";
    }
    return text;
}

void Pruefe(const TAufgabenwunsch &w)
{
    if (w.Knoten < 2 || w.Knoten > MaxKnoten)
        throw EingabeFehler("Die Knotenzahl muss eine Zahl von 2 bis " + std::to_string(MaxKnoten) + " sein");
    if (w.KantenVon < 0 || w.KantenBis > MaxKanten)
        throw EingabeFehler("Die Kantenzahl muss eine Zahl von 0 bis " + std::to_string(MaxKanten) + " sein");
    if (w.KantenVon > w.KantenBis)
        throw EingabeFehler("Die kleinste Kantenzahl (" + std::to_string(w.KantenVon)
            + ") ist größer als die größte (" + std::to_string(w.KantenBis) + ")");
    if (w.GewichtVon < MinGewicht || w.GewichtBis > MaxGewicht)
        throw EingabeFehler("Die Gewichte müssen Zahlen von " + std::to_string(MinGewicht) + " bis "
            + std::to_string(MaxGewicht) + " sein");
    if (w.GewichtVon > w.GewichtBis)
        throw EingabeFehler("Das kleinste Gewicht (" + std::to_string(w.GewichtVon)
            + ") ist größer als das größte (" + std::to_string(w.GewichtBis) + ")");
    if (w.Eindeutig && w.Art == TEigenschaft::NichtHamiltonsch)
        throw EingabeFehler(
            "Eine eindeutige Rundreise gibt es nur in einem Graphen mit Hamiltonkreis, nicht in "
            "einem ohne");
    if (w.Eindeutig && w.Knoten > 3 && w.GewichtVon == w.GewichtBis)
        throw EingabeFehler("Mit nur einem Gewicht sind alle Rundreisen gleich schwer: Für eine eindeutige "
                            "Rundreise braucht der Gewichtsbereich mindestens zwei Werte");
}

} // namespace

void SetzeStandardKanten(TAufgabenwunsch &w)
{
    const int n = std::clamp(w.Knoten, 2, MaxKnoten);
    const int paare = w.Parallel ? MaxKanten : Paarzahl(n) + (w.Schleifen ? n : 0);
    w.KantenBis = std::min(2 * n, paare);
    w.KantenVon = std::min(n - 1, w.KantenBis);
}

std::vector<int> MoeglicheKantenzahlen(const TAufgabenwunsch &wunsch)
{
    assert(wunsch.Knoten >= 2 && wunsch.Knoten <= MaxKnoten);
    std::vector<int> zahlen;
    const std::vector<bool> moeglich = Kantenzahlen(wunsch);
    for (int m = 0; m <= MaxKanten; ++m)
        if (moeglich[static_cast<std::size_t>(m)])
            zahlen.push_back(m);
    return zahlen;
}

std::int64_t AnzahlLeichtesterRundreisen(const TGraph &graph)
{
    const int n = graph.KnotenAnzahl;
    if (n <= 0)
        return 0;
    TAdjazenzmatrix m;
    graph.Adjazenzmatrix(m);
    auto nachbar = [&m](int a, int b) { return m[a][b] > 0 && m[a][b] < Unendlich; };
    if (n == 1)
        return nachbar(1, 1) ? 1 : 0;

    // The lightest paths from node 1 through each set of nodes to each end, and how many there are.
    constexpr std::int64_t Keine = std::numeric_limits<std::int64_t>::max();
    const std::size_t mengen = std::size_t { 1 } << n;
    std::vector<std::array<std::int64_t, MaxKnoten + 1>> kosten(mengen);
    std::vector<std::array<std::int64_t, MaxKnoten + 1>> zahl(mengen);
    for (auto &k : kosten)
        k.fill(Keine);
    kosten[1][1] = 0;
    zahl[1][1] = 1;
    for (std::size_t menge = 1; menge < mengen; menge += 2) {
        for (int k = 1; k <= n; ++k) {
            const std::int64_t bisher = kosten[menge][static_cast<std::size_t>(k)];
            if (bisher == Keine)
                continue;
            for (int j = 2; j <= n; ++j) {
                const std::size_t bit = std::size_t { 1 } << (j - 1);
                if ((menge & bit) != 0 || !nachbar(k, j))
                    continue;
                std::int64_t &ziel = kosten[menge | bit][static_cast<std::size_t>(j)];
                std::int64_t &anzahl = zahl[menge | bit][static_cast<std::size_t>(j)];
                const std::int64_t neu = bisher + m[k][j];
                if (neu < ziel) {
                    ziel = neu;
                    anzahl = 0;
                }
                if (neu == ziel)
                    anzahl += zahl[menge][static_cast<std::size_t>(k)];
            }
        }
    }
    std::int64_t beste = Keine;
    std::int64_t anzahl = 0;
    for (int k = 2; k <= n; ++k) {
        const std::int64_t weg = kosten[mengen - 1][static_cast<std::size_t>(k)];
        if (weg == Keine || !nachbar(k, 1))
            continue;
        const std::int64_t rund = weg + m[k][1];
        if (rund < beste) {
            beste = rund;
            anzahl = 0;
        }
        if (rund == beste)
            anzahl += zahl[mengen - 1][static_cast<std::size_t>(k)];
    }
    // Each circuit was found in both directions, except the one of two nodes, which is its own reverse.
    return n == 2 ? anzahl : anzahl / 2;
}

TGraph ErzeugeAufgabe(const TAufgabenwunsch &wunsch, std::uint64_t seed)
{
    Pruefe(wunsch);
    const int n = wunsch.Knoten;
    const Struktur struktur = StrukturVon(wunsch);
    const std::vector<bool> moeglich = Kantenzahlen(wunsch);
    std::vector<int> zahlen;
    for (int m = wunsch.KantenVon; m <= wunsch.KantenBis; ++m)
        if (moeglich[static_cast<std::size_t>(m)])
            zahlen.push_back(m);
    if (zahlen.empty())
        throw EingabeFehler(Unmoeglich(wunsch, moeglich));

    TZufall zufall(seed);
    const int anzahl = zahlen[zufall.Stelle(zahlen.size())];
    const std::vector<bool> linienzahlen = Linienzahlen(struktur, n, wunsch.Parallel);
    std::vector<int> schleifenzahlen;
    for (int l = 0; l <= std::min(Schleifengrenze(wunsch), anzahl); ++l)
        if (linienzahlen[static_cast<std::size_t>(anzahl - l)])
            schleifenzahlen.push_back(l);
    const int schleifen = schleifenzahlen[zufall.Stelle(schleifenzahlen.size())];

    std::vector<Linie> linien = BaueLinien(struktur, n, wunsch.Parallel, anzahl - schleifen, zufall);
    std::vector<int> orte = Nummern(n);
    zufall.Mische(orte);
    for (int l = 0; l < schleifen; ++l) {
        const int k = wunsch.Parallel ? zufall.Zahl(1, n) : orte[static_cast<std::size_t>(l)];
        linien.push_back({ k, k });
    }
    std::stable_sort(linien.begin(), linien.end());

    std::vector<std::int32_t> gewichte(linien.size());
    auto wuerfle = [&](std::int32_t von) {
        for (auto &g : gewichte)
            g = zufall.Zahl(von, wunsch.GewichtBis);
    };
    wuerfle(wunsch.GewichtVon);
    TGraph graph = AlsGraph(n, linien, gewichte);
    if (wunsch.Eindeutig) {
        for (int versuch = 0; versuch < 20 && AnzahlLeichtesterRundreisen(graph) != 1; ++versuch) {
            wuerfle(wunsch.GewichtVon);
            graph = AlsGraph(n, linien, gewichte);
        }
        if (AnzahlLeichtesterRundreisen(graph) != 1) {
            // A Hamilton circuit at the least weight and every other pair heavier: any other tour
            // takes at least one of those pairs.
            TKantenfolge kreis;
            graph.Hamiltonkreis(kreis);
            std::vector<Linie> imKreis;
            for (int k = 1; k <= kreis.Anzahl; ++k) {
                const int a = kreis.Kanten[k].Von - 'A' + 1;
                const int b = kreis.Kanten[k].Nach - 'A' + 1;
                imKreis.push_back({ std::min(a, b), std::max(a, b) });
            }
            for (std::size_t k = 0; k < linien.size(); ++k) {
                if (linien[k].I == linien[k].J || !Entscheidet(linien, k))
                    continue;
                const bool drin = std::find(imKreis.begin(), imKreis.end(), linien[k]) != imKreis.end();
                gewichte[k]
                    = drin ? wunsch.GewichtVon : zufall.Zahl(wunsch.GewichtVon + 1, wunsch.GewichtBis);
            }
            graph = AlsGraph(n, linien, gewichte);
        }
    }

    assert(Erfuellt(graph, struktur));
    assert(!wunsch.Eindeutig || AnzahlLeichtesterRundreisen(graph) == 1);
    return graph;
}
