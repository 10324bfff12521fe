// Measures the fresh placement against Graphviz's neato, fdp and sfdp on random graphs of five
// kinds (planar, general, multigraphs with loops and parallel lines, trees, cycles; 4 to 10
// nodes) and prints a Markdown table. The places of this program are those that
// `graphen-cli zeichne dot` writes (the drawing of the file size); Graphviz gets the same nodes and
// lines as a DOT file and places them with `-Tplain`. Every graph is written as a file, and each
// program runs on it as a whole process, so that the timings compare like with like.
//
// Aufruf: vergleich_graphviz [GRAPHEN_CLI [ANZAHL_JE_ART]]

#include "befehle/Zeichnen.h"
#include "graph/U_Graph.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Export.h"
#include "zeichnung/Knotenplatz.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Draws random graphs of five kinds and compares four programs on each: this project's own drawing
// and three Graphviz engines. Each graph is generated from one shared random stream, written as a
// graph file and as a DOT file, and passed to the four programs one after another as child
// processes that are timed. The engines' node places are read back from their output, while the
// own places come from a drawing built inside this process; the same measuring function then
// judges all four. The figures are collected per graph, with index 0 for this program and 1 to 3
// for the engines, and the table is printed once all graphs are done. A child process that fails
// ends the run with exit code 1 before any table is written.
extern char **environ;

namespace {

using zeichnung::Punkt;

/// A small random source whose numbers are the same with every standard library.
class Zufall
{
public:
    // The seed alone fixes the sequence. The C++ standard prescribes the output of mt19937_64 but
    // not that of its distributions or of std::shuffle, which is why the helpers below do their
    // own arithmetic.
    explicit Zufall(std::uint64_t saat)
        : m_gen(saat)
    { }
    /// A number from a to b, both included.
    int Zahl(int a, int b) { return a + static_cast<int>(m_gen() % static_cast<std::uint64_t>(b - a + 1)); }
    // Keeps the top 53 of the 64 bits and divides by 2^53, so the result lies in [0, 1): 0 is
    // possible, 1 is not, and each value is exact in a double.
    double Anteil() { return static_cast<double>(m_gen() >> 11) / 9007199254740992.0; }
    template <class T> void Mische(std::vector<T> &v)
    {
        // Fisher-Yates from the back: the last of the first i elements changes places with one of
        // index 0 to i - 1. Three elements draw from 0..2 and then from 0..1; an empty or
        // single-element vector draws nothing.
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(Zahl(0, static_cast<int>(i) - 1))]);
    }

private:
    std::mt19937_64 m_gen;
};

// How a graph was generated, not what it turned out to be: trees and cycles are planar too, and a
// general graph or multigraph can be. Ergebnis::Planar holds the tested property.
enum class Art { Planar, Allgemein, Multi, Baum, Kreis };
// The order here is also the order in which the graphs are generated from the one random stream,
// so moving an entry changes the graphs as well as the order of the table rows.
constexpr std::array Arten = { Art::Planar, Art::Allgemein, Art::Multi, Art::Baum, Art::Kreis };

const char *Name(Art art)
{
    switch (art) {
    case Art::Planar:
        return "planar";
    case Art::Allgemein:
        return "general";
    case Art::Multi:
        return "multigraphs";
    case Art::Baum:
        return "trees";
    case Art::Kreis:
        return "cycles";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// One line between two nodes numbered from 1; equal ends make a loop. Vectors of places are
// indexed from 0, hence the many - 1 further down.
struct Linie
{
    int A = 0;
    int B = 0;
};

// Asks Boost's Boyer-Myrvold test. Loops and repeated lines are left out first, since they have no
// influence on whether a graph is planar.
bool Planar(int n, const std::vector<Linie> &linien)
{
    using G = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
    G g(static_cast<std::size_t>(n));
    // Pairs are stored with the smaller number first, so that 2-5 and 5-2 count as the same pair.
    std::set<std::pair<int, int>> gesehen;
    for (const Linie &l : linien)
        if (l.A != l.B && gesehen.insert({ std::min(l.A, l.B), std::max(l.A, l.B) }).second)
            boost::add_edge(static_cast<std::size_t>(l.A - 1), static_cast<std::size_t>(l.B - 1), g);
    return boost::boyer_myrvold_planarity_test(g);
}

/// The lines of a random graph of the kind, on nodes 1..n.
std::vector<Linie> Erzeuge(Art art, int n, Zufall &z)
{
    std::vector<Linie> linien;
    // Every unordered pair once, from 6 pairs for n = 4 to 45 for n = 10.
    std::vector<Linie> alle;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            alle.push_back({ a, b });
    switch (art) {
    case Art::Planar: {
        z.Mische(alle);
        // 3n - 6 is the most lines a simple planar graph of n >= 3 nodes can have: 4 to 6 lines
        // for n = 4, 10 to 24 for n = 10.
        const int ziel = z.Zahl(n, 3 * n - 6);
        // Each pair needs only one try, because a pair that breaks planarity now would still break
        // it after more lines are added. Trying all pairs ends in a maximal planar graph with 3n -
        // 6 lines, so the target is always reached.
        for (const Linie &l : alle) {
            if (static_cast<int>(linien.size()) >= ziel)
                break;
            linien.push_back(l);
            if (!Planar(n, linien))
                linien.pop_back();
        }
        break;
    }
    case Art::Allgemein: {
        z.Mische(alle);
        // Needs n >= 3, as a smaller n has fewer than n pairs and the range would be empty.
        const int ziel = z.Zahl(n, static_cast<int>(alle.size()));
        // The front of the shuffled list is a random choice without repeats.
        linien.assign(alle.begin(), alle.begin() + ziel);
        break;
    }
    case Art::Multi: {
        // Up to 50 lines for n = 10, more than the 45 distinct pairs.
        const int ziel = z.Zahl(n, 5 * n);
        while (static_cast<int>(linien.size()) < ziel) {
            // One draw picks the case: a tenth are loops, a quarter repeat an earlier line (which
            // may itself be a loop), the rest join two different nodes. While the list is empty
            // there is nothing to repeat and Zahl would get an empty range, so that case falls
            // through to a new pair.
            const double w = z.Anteil();
            if (w < 0.1) {
                const int a = z.Zahl(1, n);
                linien.push_back({ a, a });
            } else if (w < 0.35 && !linien.empty()) {
                linien.push_back(
                    linien[static_cast<std::size_t>(z.Zahl(0, static_cast<int>(linien.size()) - 1))]);
            } else {
                const int a = z.Zahl(1, n);
                // Draws from n - 1 numbers and steps over a, so b differs from a without a retry.
                // With n = 5 and a = 3, the draws 1, 2, 3, 4 become 1, 2, 4, 5.
                int b = z.Zahl(1, n - 1);
                if (b >= a)
                    ++b;
                linien.push_back({ a, b });
            }
        }
        break;
    }
    case Art::Baum: {
        // A random Prüfer sequence.
        std::vector<int> folge;
        for (int i = 0; i < n - 2; ++i)
            folge.push_back(z.Zahl(1, n));
        // In a Prüfer sequence a node occurs once less often than its degree, so each count starts
        // at 1. Index 0 is unused.
        std::vector<int> grad(static_cast<std::size_t>(n + 1), 1);
        for (int v : folge)
            ++grad[static_cast<std::size_t>(v)];
        // For each entry the lowest-numbered leaf is joined to it and both degrees drop by one;
        // the leaf reaches 0 and is not picked again. With n = 4 and the sequence 2, 2 the degrees
        // are 1, 3, 1, 1: this gives 1-2, then 3-2, and leaves nodes 2 and 4 for the last line.
        for (int v : folge) {
            for (int blatt = 1; blatt <= n; ++blatt)
                if (grad[static_cast<std::size_t>(blatt)] == 1) {
                    linien.push_back({ blatt, v });
                    --grad[static_cast<std::size_t>(blatt)];
                    --grad[static_cast<std::size_t>(v)];
                    break;
                }
        }
        // The degrees add up to 2n - 2 and each of the n - 2 rounds takes away 2, so two nodes of
        // degree 1 remain. Joining them gives the n - 1 lines of a tree.
        std::vector<int> rest;
        for (int v = 1; v <= n; ++v)
            if (grad[static_cast<std::size_t>(v)] == 1)
                rest.push_back(v);
        linien.push_back({ rest[0], rest[1] });
        break;
    }
    case Art::Kreis: {
        std::vector<int> ordnung;
        for (int v = 1; v <= n; ++v)
            ordnung.push_back(v);
        // Without the shuffle every cycle would run through the nodes in the order of their names.
        z.Mische(ordnung);
        // The remainder closes the ring: the last node is joined to the first, giving n lines.
        for (int i = 0; i < n; ++i)
            linien.push_back(
                { ordnung[static_cast<std::size_t>(i)], ordnung[static_cast<std::size_t>((i + 1) % n)] });
        break;
    }
    }
    // The order and the direction of the lines would otherwise show how they were made, such as
    // leaves first in a tree or the ring order of a cycle. Both files list the lines in this
    // order.
    z.Mische(linien);
    for (Linie &l : linien)
        if (z.Anteil() < 0.5)
            std::swap(l.A, l.B);
    return linien;
}

// Names the nodes 'A', 'B' and so on by number, which PlainPlaetze relies on to turn a name back
// into an index. The weights are drawn here, so a graph takes its random numbers in the order node
// count, lines, weights.
TGraph AlsGraph(int n, const std::vector<Linie> &linien, Zufall &z)
{
    TGraph g;
    g.KnotenAnzahl = n;
    for (int i = 1; i <= n; ++i)
        g.Knoten[i] = static_cast<char>('A' + i - 1);
    for (const Linie &l : linien) {
        // Counted up first because the lines are stored from index 1.
        ++g.KantenAnzahl;
        g.Kanten[g.KantenAnzahl] = TKante { g.Knoten[l.A], g.Knoten[l.B], z.Zahl(1, 20) };
    }
    return g;
}

// The text for graphen-cli: node count, one name per row, a dashed rule, line count, then the
// lines with their weights.
std::string Graphdatei(const TGraph &g)
{
    std::string t = std::to_string(g.KnotenAnzahl) + "\r\n";
    for (int i = 1; i <= g.KnotenAnzahl; ++i)
        t += std::string(1, g.Knoten[i]) + "\r\n";
    t += "---------------------\r\n" + std::to_string(g.KantenAnzahl) + "\r\n";
    for (int k = 1; k <= g.KantenAnzahl; ++k)
        t += g.Kanten[k].Zeile() + "\r\n";
    return t;
}

// Every node gets a statement of its own, so a node without lines is placed too. Weights are left
// out; loops and parallel lines are kept.
std::string Dotdatei(const TGraph &g)
{
    std::string t = "graph G {\n";
    for (int i = 1; i <= g.KnotenAnzahl; ++i)
        t += std::string("  ") + g.Knoten[i] + ";\n";
    for (int k = 1; k <= g.KantenAnzahl; ++k)
        t += std::string("  ") + g.Kanten[k].Von + " -- " + g.Kanten[k].Nach + ";\n";
    return t + "}\n";
}

// The stream is a temporary, closed at the end of the statement, so the data has left this process
// before a child opens the file. Binary mode leaves the written line ends as they are.
void Schreibe(const std::filesystem::path &pfad, const std::string &inhalt)
{
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

std::string Lies(const std::filesystem::path &pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

/// Runs the program with its standard output into `ausgabe` and gives the time of the whole process
/// in milliseconds, or a negative value when it failed.
double Laufe(const std::vector<std::string> &aufruf, const std::filesystem::path &ausgabe)
{
    // Holds pointers into the strings of `aufruf`, which outlive the call. The cast is needed
    // because the spawn interface takes char pointers without const.
    std::vector<char *> argv;
    for (const std::string &a : aufruf)
        argv.push_back(const_cast<char *>(a.c_str()));
    // The argument list must end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // Opens the file as descriptor 1 in the child. Truncating matters because the programs share
    // one output file: a shorter output would otherwise end in remains of a longer one.
    posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The clock starts after the preparation, so the time covers starting the process, running it
    // and waiting for its end.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Looks the program up on PATH when the name has no slash, and returns the error number
    // instead of setting errno.
    const int fehler = posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto ende = std::chrono::steady_clock::now();
    // A child ended by a signal counts as failed, just like one with an exit code other than 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(ende - start).count();
}

/// The node places of a `-Tplain` output, by node name 'A'...
std::vector<Punkt> PlainPlaetze(const std::string &text, int n)
{
    std::vector<Punkt> p(static_cast<std::size_t>(n));
    std::istringstream ein(text);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        std::istringstream z(zeile);
        std::string wort, name;
        double x = 0, y = 0;
        // The first word gives the kind of row; rows for the graph, its edges and the end mark are
        // skipped.
        z >> wort;
        if (wort != "node")
            continue;
        z >> name >> x >> y;
        // Undoes the naming of AlsGraph: "node C 1.5 2" goes to index 2 as (1.5, -2). Graphviz
        // lets y grow upwards, hence the changed sign; the mirror image leaves all figures of Miss
        // as they are.
        const int i = name[0] - 'A';
        if (i >= 0 && i < n)
            p[static_cast<std::size_t>(i)] = { x, -y };
    }
    return p;
}

/// The figures of one drawing that only need the node places.
struct Lagemass
{
    // Counted over distinct joined pairs, so parallel lines and loops add nothing.
    int Kreuzungen = 0;
    double Streuung = 0; ///< std / mean of the lengths of the joined pairs
    double Naechstes = 0; ///< closest node pair / diagonal of the places' box
    bool NahVorbei = false; ///< a line within 3 % of the diagonal of a node it does not end at
    bool SeitenGut = true; ///< box of the places between 1:2 and 2:1
};

// Serves all four programs. The lengths enter as ratios, so the different units of the drawings
// cancel out. `p` holds node i at index i - 1; `paare` names nodes from 1 and must hold each pair
// once and no loops, or the spread would be weighted by repeats.
Lagemass Miss(const std::vector<Punkt> &p, const std::vector<zeichnung::Knotenpaar> &paare)
{
    Lagemass m;
    m.Kreuzungen = zeichnung::Kreuzungen(p, paare);
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (Punkt q : p) {
        minX = std::min(minX, q.X);
        maxX = std::max(maxX, q.X);
        minY = std::min(minY, q.Y);
        maxY = std::max(maxY, q.Y);
    }
    const double w = maxX - minX, h = maxY - minY;
    const double diagonale = std::hypot(w, h);
    // The small tolerance lets a box of exactly 1:2 pass despite rounding. Places all on one
    // horizontal or vertical line do not pass.
    m.SeitenGut = w <= 2 * h + 1e-9 && h <= 2 * w + 1e-9;
    double naechstes = 1e300;
    for (std::size_t a = 0; a < p.size(); ++a)
        for (std::size_t b = a + 1; b < p.size(); ++b)
            naechstes = std::min(naechstes, zeichnung::Laenge(p[a] - p[b]));
    // When all places coincide the diagonal is 0 and the ratio is set to 0, the worst value.
    m.Naechstes = diagonale > 0 ? naechstes / diagonale : 0;
    double summe = 0, quadrate = 0;
    for (const auto &[i, j] : paare) {
        const double l
            = zeichnung::Laenge(p[static_cast<std::size_t>(i - 1)] - p[static_cast<std::size_t>(j - 1)]);
        summe += l;
        quadrate += l * l;
        // c counts from 0 and the pair from 1, hence c + 1 when the line's own ends are left out.
        for (std::size_t c = 0; c < p.size(); ++c)
            if (static_cast<int>(c) + 1 != i && static_cast<int>(c) + 1 != j
                && zeichnung::StreckenAbstand(
                       p[c], p[static_cast<std::size_t>(i - 1)], p[static_cast<std::size_t>(j - 1)])
                    < 0.03 * diagonale)
                m.NahVorbei = true;
    }
    // A single pair has no spread and keeps 0; a sum of 0 would mean dividing by a mean of 0.
    if (paare.size() >= 2 && summe > 0) {
        const double k = static_cast<double>(paare.size());
        const double mittel = summe / k;
        // Root of the mean square minus the squared mean, over the mean. Lengths 1 and 3 have mean
        // 2 and mean square 5, so the spread is 1 / 2 = 0.5. Rounding can push the difference just
        // below 0 for equal lengths, and max keeps the root from giving NaN.
        m.Streuung = std::sqrt(std::max(0.0, quadrate / k - mittel * mittel)) / mittel;
    }
    return m;
}

/// The figures of this program's drawing that need its curves and boxes.
struct Bildmass
{
    int LinienDurchKnoten = 0; ///< arcs that pass within a foreign node's circle plus the gap
    // One box per arc; the total over all graphs is the denominator of the shares in the table.
    int Boxen = 0;
    int GekreuzteBoxen = 0; ///< weight boxes that a line of another node pair runs through
    int GekreuzteBoxenDuenn = 0; ///< of those, in graphs with at most 3n - 6 pairs
    int BeruehrteBoxen = 0; ///< weight boxes that any line runs through, their own included
    int BeruehrteBoxenDuenn = 0; ///< of those, in graphs with at most 3n - 6 pairs
    double BreiteCm = 0;
    double HoeheCm = 0;
};

// Replaces each curve by a chain of short segments and tests these against the node circles and
// the weight boxes. `paare` is the number of distinct joined pairs, not of lines.
Bildmass MissBild(const zeichnung::Bild &bild, int paare)
{
    Bildmass m;
    const int n = static_cast<int>(bild.Knoten.size());
    // Sparse means no more pairs than a planar graph can have, such as 24 for ten nodes. The lower
    // limit of 3 matters only below three nodes.
    const bool duenn = paare <= std::max(3, 3 * n - 6);
    constexpr int Stuecke = 64;
    // zuege[b] belongs to Boegen[b]; the loops below use one index for both. A chain has 65 points
    // for its 64 segments.
    std::vector<std::vector<Punkt>> zuege;
    for (const zeichnung::BogenBild &b : bild.Boegen) {
        std::vector<Punkt> zug;
        for (int s = 0; s <= Stuecke; ++s)
            zug.push_back(zeichnung::PunktAuf(b.Bezierkurve, static_cast<double>(s) / Stuecke));
        zuege.push_back(std::move(zug));
    }
    const double grenze = bild.Abmessungen.KnotenRadius + bild.Abmessungen.Abstand;
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const zeichnung::BogenBild &bogen = bild.Boegen[b];
        // Set at the first hit and then stops further tests, so an arc counts once however many
        // circles it runs through.
        bool durch = false;
        for (const zeichnung::KnotenBild &k : bild.Knoten) {
            if (k.Nummer == bogen.I || k.Nummer == bogen.J)
                continue;
            for (int s = 0; s < Stuecke && !durch; ++s)
                durch = zeichnung::StreckenAbstand(k.Mitte, zuege[b][static_cast<std::size_t>(s)],
                            zuege[b][static_cast<std::size_t>(s + 1)])
                    < grenze;
        }
        m.LinienDurchKnoten += durch ? 1 : 0;
        ++m.Boxen;
        bool gekreuzt = false; // by a line of another pair
        bool beruehrt = false; // by any line
        // c also takes the value b, so a box touched by its own line counts as touched but not as
        // crossed. Every crossed box is touched as well, so the second count is never below the
        // first.
        for (std::size_t c = 0; c < bild.Boegen.size() && !gekreuzt; ++c) {
            const zeichnung::BogenBild &andere = bild.Boegen[c];
            const bool fremd = andere.I != bogen.I || andere.J != bogen.J;
            bool trifft = false;
            for (int s = 0; s < Stuecke && !trifft; ++s)
                trifft = zeichnung::StreckeTrifft(zuege[c][static_cast<std::size_t>(s)],
                    zuege[c][static_cast<std::size_t>(s + 1)], bogen.GewichtFeld);
            beruehrt = beruehrt || trifft;
            gekreuzt = fremd && trifft; // ends the loop: both are known then
        }
        m.GekreuzteBoxen += gekreuzt ? 1 : 0;
        m.GekreuzteBoxenDuenn += gekreuzt && duenn ? 1 : 0;
        m.BeruehrteBoxen += beruehrt ? 1 : 0;
        m.BeruehrteBoxenDuenn += beruehrt && duenn ? 1 : 0;
    }
    // Converts the outline from pixels to centimetres, the unit of the 16 cm limit in the table.
    m.BreiteCm = bild.Umriss.Breite / zeichnung::PixelJeZentimeter;
    m.HoeheCm = bild.Umriss.Hoehe / zeichnung::PixelJeZentimeter;
    return m;
}

// Used as command names. The table head spells out the same names in the same order, and `leer`
// has one cell for each, so all three must change together.
constexpr std::array<const char *, 3> Motoren = { "neato", "fdp", "sfdp" };
constexpr std::size_t Programme = 1 + Motoren.size(); ///< this program first

// All figures of one graph. Lage has an entry per program, while Bild exists for this program
// alone, because only node places are read from Graphviz.
struct Ergebnis
{
    Art Graphart = Art::Planar;
    bool Planar = false;
    std::array<Lagemass, Programme> Lage;
    Bildmass Bild;
};

double Mittel(const std::vector<double> &v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// Takes the vector by value because it sorts it. The position is rounded down without
// interpolation: of 200 values, q = 0.05 gives index 9, the tenth smallest, and q = 1 gives the
// largest.
double Quantil(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(std::floor(q * static_cast<double>(v.size() - 1)))];
}

std::string Zahl(double x, int stellen = 2)
{
    std::ostringstream s;
    s << std::fixed << std::setprecision(stellen) << x;
    return s.str();
}

// Takes a share from 0 to 1: 0.125 becomes "12.5 %".
std::string Prozent(double anteil)
{
    return Zahl(100 * anteil, 1) + " %";
}

} // namespace

int main(int argc, char **argv)
{
    const std::string cli = argc > 1 ? argv[1] : "graphen-cli";
    // The default makes 1000 graphs in all, with four child processes each.
    const int jeArt = argc > 2 ? std::atoi(argv[2]) : 200;
    // The process id keeps runs going on at the same time out of each other's files.
    const std::filesystem::path ordner
        = std::filesystem::temp_directory_path() / ("vergleich_graphviz." + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);

    std::vector<Ergebnis> ergebnisse;
    std::array<std::vector<double>, Programme> zeiten;
    std::vector<double> innen; ///< the drawing within this process, placement included
    // The fixed seed repeats the same graphs on each run with the same count per kind. Another
    // count shifts the stream and so changes the graphs of all kinds after the first.
    Zufall z(20261225);
    for (Art art : Arten) {
        for (int g = 0; g < jeArt; ++g) {
            const int n = z.Zahl(4, 10);
            const std::vector<Linie> linien = Erzeuge(art, n, z);
            const TGraph graph = AlsGraph(n, linien, z);
            // Reduces the lines to distinct pairs without loops, as Miss expects them.
            std::set<std::pair<int, int>> menge;
            for (const Linie &l : linien)
                if (l.A != l.B)
                    menge.insert({ std::min(l.A, l.B), std::max(l.A, l.B) });
            const std::vector<zeichnung::Knotenpaar> paare(menge.begin(), menge.end());

            Ergebnis e;
            e.Graphart = art;
            e.Planar = Planar(n, linien);
            const std::filesystem::path datei = ordner / "graph.txt";
            const std::filesystem::path dot = ordner / "graph.dot";
            const std::filesystem::path aus = ordner / "aus.txt";
            Schreibe(datei, Graphdatei(graph));
            Schreibe(dot, Dotdatei(graph));

            // Only the time of this run is used; its output is not read back.
            const double eigene = Laufe({ cli, "zeichne", "dot", datei.string() }, aus);
            if (eigene < 0) {
                std::cerr << "graphen-cli lief nicht: " << cli << "\n";
                return 1;
            }
            zeiten[0].push_back(eigene);
            // The places that the DOT file carries are those of this drawing.
            const auto vorher = std::chrono::steady_clock::now();
            const zeichnung::Bild bild
                = zeichnung::BaueBild(graph, befehle::Dateibreite, befehle::Dateihoehe);
            // Covers the drawing alone, without the process start and file reading that the
            // timings in zeiten include.
            innen.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - vorher).count());
            // Miss expects node i at index i - 1, so this relies on bild.Knoten being in the order
            // of the node numbers.
            std::vector<Punkt> plaetze;
            for (const zeichnung::KnotenBild &k : bild.Knoten)
                plaetze.push_back(k.Mitte);
            e.Lage[0] = Miss(plaetze, paare);
            e.Bild = MissBild(bild, static_cast<int>(paare.size()));

            for (std::size_t m = 0; m < Motoren.size(); ++m) {
                const double zeit = Laufe({ Motoren[m], "-Tplain", dot.string() }, aus);
                if (zeit < 0) {
                    std::cerr << Motoren[m] << " lief nicht\n";
                    return 1;
                }
                zeiten[m + 1].push_back(zeit);
                // The output must be read here, before the next engine overwrites the same file.
                e.Lage[m + 1] = Miss(PlainPlaetze(Lies(aus), n), paare);
            }
            // With this variable set, to whatever value, graphs with a conspicuous figure are
            // listed: slow, crossed although planar, a line through a node, nodes close together,
            // too large, or touched boxes in a sparse graph. The list goes to standard error and
            // leaves the table on standard output intact.
            if (std::getenv("VERGLEICH_ZEIGE") != nullptr
                && (innen.back() > 10 || (e.Planar && e.Lage[0].Kreuzungen > 0)
                    || e.Bild.LinienDurchKnoten > 0 || e.Lage[0].Naechstes < 0.1
                    || std::max(e.Bild.BreiteCm, e.Bild.HoeheCm) > 16 || e.Bild.BeruehrteBoxenDuenn > 0)) {
                std::cerr << Name(art) << " kreuzungen=" << e.Lage[0].Kreuzungen
                          << " durch=" << e.Bild.LinienDurchKnoten << " naechstes=" << e.Lage[0].Naechstes
                          << " zeit=" << innen.back() << " cm=" << std::max(e.Bild.BreiteCm, e.Bild.HoeheCm)
                          << " boxen=" << e.Bild.BeruehrteBoxen << ": " << n << " ";
                // Writes the lines in short form, such as "AB BC", or "AB,7 BC,12" when the
                // weights are asked for.
                for (int k = 1; k <= graph.KantenAnzahl; ++k)
                    std::cerr << graph.Kanten[k].Von << graph.Kanten[k].Nach
                              << (std::getenv("VERGLEICH_GEWICHTE")
                                         ? "," + std::to_string(graph.Kanten[k].Gewicht)
                                         : "")
                              << ' ';
                std::cerr << "\n";
            }
            ergebnisse.push_back(e);
        }
    }
    std::filesystem::remove_all(ordner);

    std::cout << "| set | measure | this program | neato | fdp | sfdp |\n|---|---|---|---|---|---|\n";
    // Calls `wert` with 0 to 3, so the cells follow the order of the programs in the table head.
    auto zeile = [&](const std::string &satz, const std::string &mass, auto wert) {
        std::cout << "| " << satz << " | " << mass;
        for (std::size_t p = 0; p < Programme; ++p)
            std::cout << " | " << wert(p);
        std::cout << " |\n";
    };
    // Collects pointers into `ergebnisse`, which stay valid because nothing is added to it from
    // here on.
    auto von = [&](auto bedingung) {
        std::vector<const Ergebnis *> v;
        for (const Ergebnis &e : ergebnisse)
            if (bedingung(e))
                v.push_back(&e);
        return v;
    };
    // An empty selection gives 0, which then stands in the table as 0.0 %.
    auto anteil = [](const std::vector<const Ergebnis *> &v, std::size_t p, auto eigenschaft) {
        int ja = 0;
        for (const Ergebnis *e : v)
            ja += eigenschaft(e->Lage[p]) ? 1 : 0;
        return v.empty() ? 0.0 : static_cast<double>(ja) / static_cast<double>(v.size());
    };
    auto werte = [](const std::vector<const Ergebnis *> &v, std::size_t p, auto wert) {
        std::vector<double> w;
        for (const Ergebnis *e : v)
            w.push_back(wert(e->Lage[p]));
        return w;
    };

    const auto planare = von([](const Ergebnis &e) { return e.Graphart == Art::Planar; });
    zeile("planar", "graphs without a crossing", [&](std::size_t p) {
        return Prozent(anteil(planare, p, [](const Lagemass &m) { return m.Kreuzungen == 0; }));
    });
    // Chosen by the planarity test, not by kind: this takes in trees, cycles and the general
    // graphs and multigraphs that happen to be planar.
    const auto planarAlle = von([](const Ergebnis &e) { return e.Planar; });
    zeile("every planar graph (" + std::to_string(planarAlle.size()) + ")", "graphs without a crossing",
        [&](std::size_t p) {
            return Prozent(anteil(planarAlle, p, [](const Lagemass &m) { return m.Kreuzungen == 0; }));
        });
    // The other three kinds are planar by construction, so only these two can supply non-planar
    // graphs. Those cannot be drawn without a crossing, hence the mean count instead of a share.
    for (Art art : { Art::Allgemein, Art::Multi }) {
        const auto nichtPlanar = von([art](const Ergebnis &e) { return e.Graphart == art && !e.Planar; });
        zeile(std::string("non-planar, ") + Name(art) + " (" + std::to_string(nichtPlanar.size()) + ")",
            "crossings, mean", [&](std::size_t p) {
                return Zahl(Mittel(werte(nichtPlanar, p, [](const Lagemass &m) { return m.Kreuzungen; })), 1);
            });
    }
    for (Art art : Arten) {
        const auto satz = von([art](const Ergebnis &e) { return e.Graphart == art; });
        zeile(Name(art), "edge length spread (std / mean), mean", [&](std::size_t p) {
            return Zahl(Mittel(werte(satz, p, [](const Lagemass &m) { return m.Streuung; })));
        });
    }
    // Crossing-free drawings of dense planar graphs need long outer lines; the fair comparison of the
    // spread is therefore also made on the planar graphs that every program draws without a crossing.
    const auto ohneKreuzung = von([](const Ergebnis &e) {
        return e.Graphart == Art::Planar
            && std::all_of(e.Lage.begin(), e.Lage.end(), [](const Lagemass &m) { return m.Kreuzungen == 0; });
    });
    zeile("planar, drawn without a crossing by all four (" + std::to_string(ohneKreuzung.size()) + ")",
        "edge length spread (std / mean), mean", [&](std::size_t p) {
            return Zahl(Mittel(werte(ohneKreuzung, p, [](const Lagemass &m) { return m.Streuung; })));
        });
    for (Art art : Arten) {
        const auto satz = von([art](const Ergebnis &e) { return e.Graphart == art; });
        // Looks at the low end, as small values mean nodes almost on top of each other; a mean
        // would hide such graphs.
        zeile(Name(art), "closest node pair / diagonal, 5th percentile", [&](std::size_t p) {
            return Zahl(Quantil(werte(satz, p, [](const Lagemass &m) { return m.Naechstes; }), 0.05), 3);
        });
    }
    for (Art art : Arten) {
        const auto satz = von([art](const Ergebnis &e) { return e.Graphart == art; });
        zeile(Name(art), "graphs with a line within 3 % of the diagonal of a node it does not end at",
            [&](std::size_t p) {
                return Prozent(anteil(satz, p, [](const Lagemass &m) { return m.NahVorbei; }));
            });
    }
    const auto alle = von([](const Ergebnis &) { return true; });
    zeile("all", "node box outside 1:2 .. 2:1", [&](std::size_t p) {
        return Prozent(anteil(alle, p, [](const Lagemass &m) { return !m.SeitenGut; }));
    });

    int durch = 0, graphenDurch = 0, zuGross = 0, boxen = 0, gekreuzt = 0, gekreuztDuenn = 0;
    int beruehrt = 0, beruehrtDuenn = 0;
    double groesste = 0;
    for (const Ergebnis &e : ergebnisse) {
        durch += e.Bild.LinienDurchKnoten;
        graphenDurch += e.Bild.LinienDurchKnoten > 0 ? 1 : 0;
        // A drawing too wide and too tall still counts once.
        zuGross += (e.Bild.BreiteCm > 16 || e.Bild.HoeheCm > 16) ? 1 : 0;
        groesste = std::max({ groesste, e.Bild.BreiteCm, e.Bild.HoeheCm });
        boxen += e.Bild.Boxen;
        gekreuzt += e.Bild.GekreuzteBoxen;
        gekreuztDuenn += e.Bild.GekreuzteBoxenDuenn;
        beruehrt += e.Bild.BeruehrteBoxen;
        beruehrtDuenn += e.Bild.BeruehrteBoxenDuenn;
    }
    // Fills the three Graphviz columns in rows whose figures exist for this program only.
    const std::string leer = " | — | — | — |\n";
    std::cout << "| all | lines drawn through a node circle plus gap they do not end at (curves included) | "
              << durch << " lines in " << graphenDurch << " graphs" << leer;
    std::cout << "| all | drawings wider or taller than 16 cm in TikZ | " << zuGross << " of "
              << ergebnisse.size() << ", largest " << Zahl(groesste, 1) << " cm" << leer;
    // The share is taken over boxes, not graphs; the test for 0 avoids a division by zero when
    // there are none.
    std::cout << "| all | weight boxes crossed by a line of another node pair | "
              << Prozent(boxen ? static_cast<double>(gekreuzt) / boxen : 0) << " (" << gekreuzt << " of "
              << boxen << "; " << gekreuztDuenn << " in graphs with at most 3n-6 pairs)" << leer;
    std::cout << "| all | weight boxes crossed by any line, their own and its parallel lines included | "
              << Prozent(boxen ? static_cast<double>(beruehrt) / boxen : 0) << " (" << beruehrt << " of "
              << boxen << "; " << beruehrtDuenn << " in graphs with at most 3n-6 pairs)" << leer;
    // The median keeps a few slow process starts from shaping the figure.
    zeile("all", "whole process, median",
        [&](std::size_t p) { return Zahl(Quantil(zeiten[p], 0.5), 1) + " ms"; });
    std::cout << "| all | the drawing alone (placement, curves, labels), in this process: median, largest | "
              << Zahl(Quantil(innen, 0.5), 2) << " ms, " << Zahl(Quantil(innen, 1.0), 2) << " ms" << leer;
    std::cout << "\n" << ergebnisse.size() << " graphs, " << jeArt << " per set, 4 to 10 nodes.\n";
    // The table rounds the spreads to two places; close races are decided by the third.
    std::cout << "\nEdge length spread, mean, to three places (this program / neato / fdp / sfdp):\n";
    // The same means as in the spread rows of the table, recomputed with one more decimal.
    for (Art art : Arten) {
        const auto satz = von([art](const Ergebnis &e) { return e.Graphart == art; });
        std::cout << "  " << Name(art) << ":";
        for (std::size_t p = 0; p < Programme; ++p)
            std::cout << (p ? " / " : " ")
                      << Zahl(Mittel(werte(satz, p, [](const Lagemass &m) { return m.Streuung; })), 3);
        std::cout << "\n";
    }
    return 0;
}
