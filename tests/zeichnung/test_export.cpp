// The drawing as TikZ and as Graphviz text: its places, curves and marks, and that pdflatex and
// Graphviz accept what is written, names of every kind included.

#include "graph/GraphBau.h"

#include "zeichnung/Anordnung.h"
#include "zeichnung/Export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace zeichnung;

namespace fs = std::filesystem;

namespace {

TGraph Standardgraph()
{
    return BaueGraph(
        "ABCDEF", { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" });
}

/// Dijkstra's sequence from A on the default graph: (node, predecessor) per node reached.
TKantenfolge DijkstraFolge(const TGraph &g)
{
    TKantenfolge weg;
    g.Dijkstra(1, weg);
    return weg;
}

/// The marks of all entries of `weg`, of Dijkstra's (node, predecessor) entries with `vorgaenger`.
std::vector<Bogenmarke> AlleMarken(const Bild &bild, const TKantenfolge &weg, bool vorgaenger = false)
{
    Markenanzeige anzeige;
    anzeige.Setze(bild, Markiere(bild, weg, Lesart { vorgaenger, false }));
    return Marken(bild, anzeige);
}

int Anzahl(const std::string &text, const std::string &teil)
{
    int anzahl = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++anzahl;
    return anzahl;
}

std::string Zahl(double wert)
{
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    s << (std::fabs(wert) < 0.005 ? 0.0 : wert);
    return s.str();
}

double MitteX(const Rechteck &r)
{
    return r.Links + r.Breite / 2;
}

double MitteY(const Rechteck &r)
{
    return r.Oben + r.Hoehe / 2;
}

/// Graphs whose names LaTeX and Graphviz read as commands or escapes, that have no glyph, or that
/// lie beyond ASCII; with loops, parallel lines and bent arcs.
std::vector<TGraph> SchwierigeGraphen()
{
    std::vector<TGraph> graphen;
    graphen.push_back(BaueGraph("#$%&_{}\\^~",
        { "#$,1", "##,2", "##,3", "%&,4", "%&,5", "%&,6", "_{,7", "}\\,8", "^~,9", "\\^,10" }));
    graphen.push_back(BaueGraph(
        "\"<>| \x01\x1f\x7f\x80\x9f", { "\"<,1", "> ,2", "\x01\x1f,3", "\x7f\x80,4", "\x9f\x9f,5" }));
    std::string latin1;
    for (int c = 0xA0; c <= 0xFF; ++c) {
        latin1 += static_cast<char>(c);
        if (latin1.size() == MaxKnoten || c == 0xFF) {
            TGraph g = BaueGraph(latin1, {});
            for (std::size_t k = 0; k + 1 < latin1.size(); ++k)
                g.Kanten[++g.KantenAnzahl]
                    = TKante { latin1[k], latin1[k + 1], static_cast<std::int32_t>(k) - 3 };
            graphen.push_back(g);
            latin1.clear();
        }
    }
    return graphen;
}

/// A folder of its own for the files of one test, removed afterwards.
class Ordner
{
public:
    Ordner()
    {
        std::string muster = (fs::temp_directory_path() / "graphen-export-XXXXXX").string();
        if (::mkdtemp(muster.data()) != nullptr)
            m_pfad = muster;
    }
    ~Ordner() { fs::remove_all(m_pfad); }

    fs::path operator/(const std::string &name) const { return m_pfad / name; }

    void Schreibe(const std::string &name, const std::string &inhalt) const
    {
        std::ofstream(m_pfad / name, std::ios::binary) << inhalt;
    }
    std::string Lies(const std::string &name) const
    {
        std::ifstream datei(m_pfad / name, std::ios::binary);
        return { std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>() };
    }
    /// Runs a shell command in the folder; its exit status.
    int Fuehre(const std::string &befehl) const
    {
        const int status = std::system(("cd '" + m_pfad.string() + "' && " + befehl).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    fs::path m_pfad;
};

// ---------------------------------------------------------------------------------------------

// One node per node at its place in cm (y upwards), one draw per arc, the marked ones thick with
// their step numbers and arrowheads.
TEST(Tikz, KnotenBoegenUndMarken)
{
    const TGraph g = Standardgraph();
    const Bild bild = BaueBild(g, 480, 480);
    const std::vector<Bogenmarke> marken = AlleMarken(bild, DijkstraFolge(g), true);
    const std::string tikz = AlsTikz(bild, marken);

    EXPECT_EQ(tikz.rfind("\\begin{tikzpicture}", 0), 0u);
    EXPECT_EQ(Anzahl(tikz, "\\node[knoten]"), 6);
    EXPECT_EQ(Anzahl(tikz, "\\draw["), 10);
    for (const KnotenBild &k : bild.Knoten)
        EXPECT_NE(tikz.find("\\node[knoten] (k" + std::to_string(k.Nummer) + ") at (" + Zahl(k.Mitte.X / 40)
                      + "," + Zahl(-k.Mitte.Y / 40) + ") {" + k.NameText + "};"),
            std::string::npos)
            << k.NameText;
    // The five entries of Dijkstra's tree: AB, AC, AD, AE, DF, each found in its own pass.
    EXPECT_EQ(Anzahl(tikz, "\\draw[ergebnis, ->]") + Anzahl(tikz, "\\draw[ergebnis, <-]"), 5);
    EXPECT_EQ(Anzahl(tikz, "\\draw[kante]"), 4);
    EXPECT_EQ(Anzahl(tikz, "\\draw[kante, dashed, gray]"), 1);
    // The step numbers as badges of their own after the last line, so that no line is drawn
    // across one.
    EXPECT_EQ(Anzahl(tikz, "\\node[schritt] at ("), 5);
    EXPECT_GT(tikz.find("\\node[schritt]"), tikz.rfind("\\draw["));
    // The parallel lines BC bend: one of them is drawn as a curve through its control points.
    EXPECT_EQ(Anzahl(tikz, ".. controls"), 1);
    // Each weight at the middle of its box, which stands beside its line; the covered BC,5 in grey.
    for (const BogenBild &b : bild.Boegen)
        EXPECT_NE(tikz.find("node[gewicht" + std::string(b.UeberdecktDurch > 0 ? ", text=gray" : "")
                      + ", at={(" + Zahl(MitteX(b.GewichtFeld) / 40) + "," + Zahl(-MitteY(b.GewichtFeld) / 40)
                      + ")}] {" + b.GewichtText + "}"),
            std::string::npos);
    // Without marks every arc is plain, the covered BC,5 dashed.
    EXPECT_EQ(Anzahl(AlsTikz(bild), "\\draw[kante]"), 9);
}

// A title, where given, comes first as a commented node above the drawing, its text as LaTeX
// reads it; the badges have a white ring.
TEST(Tikz, TitelAlsKommentar)
{
    const Bild bild = BaueBild(Standardgraph(), 480, 480);
    const std::string tikz = AlsTikz(bild, {}, "TSP ab A: 100 % & {mehr}");
    const std::size_t titel = tikz.find("\n  % \\node[font=\\bfseries, anchor=south] at (");
    ASSERT_NE(titel, std::string::npos) << tikz;
    EXPECT_LT(titel, tikz.find("\\node[knoten]"));
    // Just above the topmost node, not at the top of the room the placement centred it in.
    const std::size_t komma = tikz.find(',', titel + 40);
    const double hoehe = std::stod(tikz.substr(komma + 1));
    double oben = -1e9;
    for (const KnotenBild &k : bild.Knoten)
        oben = std::max(oben, (-k.Mitte.Y + k.Radius) / 40);
    EXPECT_GE(hoehe, oben - 0.01);
    EXPECT_LE(hoehe, oben + 1.0);
    EXPECT_NE(tikz.find("{TSP ab A: 100 \\% \\& \\{mehr\\}};\n"), std::string::npos) << tikz;
    EXPECT_EQ(AlsTikz(bild).find("% \\node"), std::string::npos);
    EXPECT_NE(tikz.find("schritt/.style={fill=black, text=white, draw=white"), std::string::npos);
}

// A node's name and the title as LaTeX reads them: the characters it reads as commands escaped, a
// control character in a name as its code, every other Latin-1 character as UTF-8.
TEST(Tikz, NamenUndTitelAlsLatex)
{
    const struct
    {
        char Name;
        std::string Tex;
    } faelle[] = {
        { '#', "\\#" },
        { '$', "\\$" },
        { '%', "\\%" },
        { '&', "\\&" },
        { '_', "\\_" },
        { '{', "\\{" },
        { '}', "\\}" },
        { '\\', "\\textbackslash{}" },
        { '^', "\\textasciicircum{}" },
        { '~', "\\textasciitilde{}" },
        { '\x01', "{\\ttfamily 0x01}" },
        { '\xE4', "\xC3\xA4" },
        { 'A', "A" },
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Tex);
        const std::string tikz = AlsTikz(BaueBild(BaueGraph(std::string(1, f.Name), {}), 300, 300));
        EXPECT_NE(tikz.find(") {" + f.Tex + "};\n"), std::string::npos) << tikz;
    }
    const std::string tikz
        = AlsTikz(BaueBild(Standardgraph(), 300, 300), {}, "# $ % & _ { } \\ ^ ~ \xC3\xA4");
    EXPECT_NE(tikz.find("{\\# \\$ \\% \\& \\_ \\{ \\} \\textbackslash{} \\textasciicircum{} "
                        "\\textasciitilde{} \xC3\xA4};\n"),
        std::string::npos)
        << tikz;
}

// A loop is drawn from its node back to it through the loop's control points.
TEST(Tikz, SchleifeAlsKurve)
{
    const Bild bild = BaueBild(BaueGraph("AB", { "AA,3", "AB,1" }), 300, 300);
    const std::string tikz = AlsTikz(bild);
    const BogenBild &schleife = bild.Boegen[0];
    ASSERT_EQ(schleife.Linienform, Form::Schleife);
    EXPECT_NE(tikz.find("(k1) .. controls (" + Zahl(schleife.Bezierkurve[1].X / 40) + ","
                  + Zahl(-schleife.Bezierkurve[1].Y / 40) + ") and (" + Zahl(schleife.Bezierkurve[2].X / 40)
                  + "," + Zahl(-schleife.Bezierkurve[2].Y / 40) + ") .. (k1)"),
        std::string::npos);
    EXPECT_NE(tikz.find("(k1) -- (k2)"), std::string::npos);
}

// Edge lines that name no node are not drawn and are named in a comment.
TEST(Tikz, NichtGezeichnetAlsKommentar)
{
    const Bild bild = BaueBild(BaueGraph("AB", { "AX,2", "AB,1" }), 300, 300);
    EXPECT_EQ(AlsTikz(bild).rfind("% Nicht gezeichnet: AX,2\n\\begin{tikzpicture}", 0), 0u);
    EXPECT_EQ(AlsDot(bild).rfind("// Nicht gezeichnet: AX,2\ngraph Graphen {", 0), 0u);
}

// A control character in such a line or in a name is written as its code, so that the comment and
// the quoted label stay plain text on their line.
TEST(Export, SteuerzeichenAlsCode)
{
    const Bild bild
        = BaueBild(BaueGraph(std::string("A\x01", 2), { "\x1cX,2", "A\x85,1", "A\x01,1" }), 300, 300);
    const std::string tikz = AlsTikz(bild);
    const std::string dot = AlsDot(bild);
    EXPECT_EQ(tikz.rfind("% Nicht gezeichnet: 0x1CX,2; A0x85,1\n\\begin{tikzpicture}", 0), 0u) << tikz;
    EXPECT_EQ(dot.rfind("// Nicht gezeichnet: 0x1CX,2; A0x85,1\ngraph Graphen {", 0), 0u) << dot;
    EXPECT_NE(dot.find("k2 [label=\"0x01\""), std::string::npos) << dot;
    for (const std::string &text : { tikz, dot })
        EXPECT_EQ(std::count_if(text.begin(), text.end(),
                      [](char c) { return c != '\n' && static_cast<unsigned char>(c) < 0x20; }),
            0);
}

// A covered edge line counts for no algorithm: unless a mark of the result runs along it, it is
// drawn dashed and grey with its weight grey, in TikZ and in Graphviz alike. Everything else is as
// if no line covered another. In the Euler walk, which takes every line once, BC,5 carries a mark
// and keeps the mark's style.
TEST(Export, UeberdeckteLinieGestricheltUndGrau)
{
    struct Fall
    {
        const char *Name;
        TGraph Graph;
        std::function<void(const TGraph &, TKantenfolge &)> Lauf; ///< none: no marks
        Lesart Deutung;
        std::set<int> Gestrichelt; ///< the edge lines drawn dashed
        std::set<int> MarkiertUeberdeckt; ///< covered edge lines that a mark runs along
    };
    const TGraph standard = Standardgraph();
    const Fall faelle[] = {
        { "ohne Ergebnis", standard, nullptr, {}, { 5 }, {} },
        { "Dijkstra ab A", standard, [](const TGraph &g, TKantenfolge &w) { g.Dijkstra(1, w); },
            { .Vorgaenger = true }, { 5 }, {} },
        { "Tiefensuche über BC,6", standard, [](const TGraph &g, TKantenfolge &w) { g.Tiefensuche(w); }, {},
            { 5 }, {} },
        { "Eulerkreis über beide BC", standard,
            [](const TGraph &g, TKantenfolge &w) { g.FindeEulerkreis(w); }, { .KanteEinmal = true }, {},
            { 5 } },
        // A covered loop and a line covered by one written the other way round, beside a mark.
        { "Schleife und Gegenrichtung", BaueGraph("AB", { "AA,1", "AA,2", "AB,3", "BA,4" }),
            [](const TGraph &g, TKantenfolge &w) { g.Tiefensuche(w); }, {}, { 1, 3 }, {} },
        { "Eulerkreis über beide Schleifen", BaueGraph("A", { "AA,1", "AA,2" }),
            [](const TGraph &g, TKantenfolge &w) { g.FindeEulerkreis(w); }, { .KanteEinmal = true }, {},
            { 1 } },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        const Bild bild = BaueBild(f.Graph, 480, 480);
        std::vector<Bogenmarke> marken;
        if (f.Lauf) {
            TKantenfolge weg;
            f.Lauf(f.Graph, weg);
            Markenanzeige anzeige;
            anzeige.Setze(bild, Markiere(bild, weg, f.Deutung));
            marken = Marken(bild, anzeige);
        }
        // The same drawing as if no line covered another, and from it the expected texts: on each
        // dashed arc's line the draw and the weight grey and dashed, every other byte the same.
        Bild ungedeckt = bild;
        for (BogenBild &b : ungedeckt.Boegen)
            b.UeberdecktDurch = 0;
        std::string tikz = AlsTikz(ungedeckt, marken);
        std::string dot = AlsDot(ungedeckt, marken);
        std::size_t tikzZeile = tikz.find("  \\draw[");
        std::size_t dotZeile = dot.find(" -- ");
        for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
            const BogenBild &bogen = bild.Boegen[b];
            SCOPED_TRACE("Kante " + std::to_string(bogen.Kante));
            ASSERT_NE(tikzZeile, std::string::npos);
            ASSERT_NE(dotZeile, std::string::npos);
            const bool markiert = !marken.empty() && marken[b].Markiert;
            EXPECT_EQ(bogen.UeberdecktDurch > 0 && markiert, f.MarkiertUeberdeckt.contains(bogen.Kante));
            if (f.Gestrichelt.contains(bogen.Kante)) {
                EXPECT_GT(bogen.UeberdecktDurch, 0);
                tikz.insert(tikz.find("] (k", tikzZeile), ", dashed, gray");
                tikz.insert(tikz.find("node[gewicht", tikzZeile) + 12, ", text=gray");
                dot.insert(dot.find("];\n", dotZeile), ", style=dashed, color=gray, fontcolor=gray");
            }
            tikzZeile = tikz.find("  \\draw[", tikzZeile + 1);
            dotZeile = dot.find(" -- ", dot.find('\n', dotZeile));
        }
        EXPECT_EQ(AlsTikz(bild, marken), tikz);
        EXPECT_EQ(AlsDot(bild, marken), dot);
    }
}

// The lines of the default graph as they are written, plain and with Dijkstra's tree marked.
TEST(Export, UeberdeckteLinieImStandardgraphen)
{
    const TGraph g = Standardgraph();
    const Bild bild = BaueBild(g, 480, 480);
    const auto bc5 = std::find_if(
        bild.Boegen.begin(), bild.Boegen.end(), [](const BogenBild &b) { return b.Kante == 5; });
    ASSERT_NE(bc5, bild.Boegen.end());
    const std::string anker = "at={(" + Zahl(MitteX(bc5->GewichtFeld) / 40) + ","
        + Zahl(-MitteY(bc5->GewichtFeld) / 40) + ")}] {5}";
    for (const std::vector<Bogenmarke> &marken :
        { std::vector<Bogenmarke> {}, AlleMarken(bild, DijkstraFolge(g), true) }) {
        const std::string tikz = AlsTikz(bild, marken);
        EXPECT_NE(tikz.find("  \\draw[kante, dashed, gray] (k2) "), std::string::npos) << tikz;
        // Only the weight's text is grey: a plain colour would fill its white box grey too and hide it.
        EXPECT_NE(tikz.find(" (k3) node[gewicht, text=gray, " + anker + ";\n"), std::string::npos) << tikz;
        EXPECT_EQ(Anzahl(tikz, "gray"), 2);
        const std::string dot = AlsDot(bild, marken);
        EXPECT_NE(dot.find("  k2 -- k3 [label=\"5\", style=dashed, color=gray, fontcolor=gray];\n"),
            std::string::npos)
            << dot;
        EXPECT_NE(dot.find("  k2 -- k3 [label=\"6\"];\n"), std::string::npos) << dot;
        EXPECT_EQ(Anzahl(dot, "dashed"), 1);
    }
}

// pdflatex compiles every picture, marked and plain, in a German document.
TEST(Tikz, PdflatexUebersetzt)
{
    std::string dokument = "\\documentclass{article}\n\\usepackage[T1]{fontenc}\n\\usepackage{tikz}\n"
                           "\\begin{document}\n";
    const TGraph standard = Standardgraph();
    const Bild standardBild = BaueBild(standard, 480, 480);
    dokument += AlsTikz(standardBild, AlleMarken(standardBild, DijkstraFolge(standard), true)) + "\n\n";
    for (const TGraph &g : SchwierigeGraphen()) {
        const Bild bild = BaueBild(g, 480, 480);
        TKantenfolge weg;
        g.Tiefensuche(weg);
        dokument += AlsTikz(bild, AlleMarken(bild, weg)) + "\n\n" + AlsTikz(bild) + "\n\n";
    }
    dokument += "\\end{document}\n";

    const Ordner ordner;
    ordner.Schreibe("bild.tex", dokument);
    const int status
        = ordner.Fuehre("pdflatex -halt-on-error -interaction=nonstopmode bild.tex >ausgabe.txt 2>&1");
    EXPECT_EQ(status, 0) << ordner.Lies("ausgabe.txt");
    EXPECT_TRUE(fs::exists(ordner / "bild.pdf"));
}

// ---------------------------------------------------------------------------------------------

// Each node pinned at its place in points, y upwards from the drawing's lower edge; each arc an
// edge with its weight, the marked ones bold with their step numbers and direction.
TEST(Dot, KnotenKantenUndMarken)
{
    const TGraph g = Standardgraph();
    const Bild bild = BaueBild(g, 480, 480);
    const std::string dot = AlsDot(bild, AlleMarken(bild, DijkstraFolge(g), true));
    for (const KnotenBild &k : bild.Knoten)
        EXPECT_NE(
            dot.find("k" + std::to_string(k.Nummer) + " [label=\"" + k.NameText + "\", pos=\""
                + Zahl(k.Mitte.X * 0.75) + "," + Zahl((bild.Umriss.Unten() - k.Mitte.Y) * 0.75) + "!\"];"),
            std::string::npos);
    EXPECT_EQ(Anzahl(dot, " -- "), 10);
    EXPECT_EQ(Anzahl(dot, "style=bold"), 5);
    EXPECT_EQ(Anzahl(dot, "xlabel="), 5);
    EXPECT_EQ(Anzahl(dot, "dir=forward") + Anzahl(dot, "dir=back"), 5);
    // The step number in brackets and in red, so that it cannot be read as a second weight.
    EXPECT_NE(
        dot.find("k1 -- k2 [label=\"1\", xlabel=<<font color=\"#a50f15\"><b>(1)</b></font>>, style=bold"),
        std::string::npos)
        << dot;
    EXPECT_NE(dot.find("k5 -- k6 [label=\"10\"];"), std::string::npos);
}

// Graphviz reads every graph, and its layout keeps the nodes where the drawing has them.
TEST(Dot, GraphvizLiestUndBehaeltDieOrte)
{
    std::vector<TGraph> graphen = SchwierigeGraphen();
    graphen.insert(graphen.begin(), Standardgraph());
    const Ordner ordner;
    for (std::size_t n = 0; n < graphen.size(); ++n) {
        SCOPED_TRACE("Graph " + std::to_string(n));
        const Bild bild = BaueBild(graphen[n], 480, 480);
        TKantenfolge weg;
        graphen[n].BreitensucheMitQueue(weg);
        ordner.Schreibe("graph.dot", AlsDot(bild, AlleMarken(bild, weg)));
        ASSERT_EQ(ordner.Fuehre("dot -Tsvg graph.dot -o graph.svg 2>fehler.txt"), 0)
            << ordner.Lies("fehler.txt");
        EXPECT_NE(ordner.Lies("graph.svg").find("<svg"), std::string::npos);

        // The plain output states each node's centre in inches: "node k1 3.33 5.60 ...". The layout
        // may move the whole drawing, so the places are compared as seen from node 1.
        ASSERT_EQ(ordner.Fuehre("dot -Tplain graph.dot -o graph.txt"), 0);
        std::istringstream zeilen(ordner.Lies("graph.txt"));
        std::vector<Punkt> orte(bild.Knoten.size());
        int gefunden = 0;
        for (std::string zeile; std::getline(zeilen, zeile);) {
            std::istringstream woerter(zeile);
            std::string art, name;
            double x = 0, y = 0;
            if (!(woerter >> art >> name >> x >> y) || art != "node")
                continue;
            orte.at(std::stoul(name.substr(1)) - 1) = { x * 72, y * 72 };
            ++gefunden;
        }
        for (const KnotenBild &k : bild.Knoten) {
            const Punkt &erster = bild.Knoten.front().Mitte;
            const Punkt &ort = orte[static_cast<std::size_t>(k.Nummer - 1)];
            EXPECT_NEAR(ort.X - orte.front().X, (k.Mitte.X - erster.X) * 0.75, 1.0) << k.Nummer;
            EXPECT_NEAR(ort.Y - orte.front().Y, (erster.Y - k.Mitte.Y) * 0.75, 1.0) << k.Nummer;
        }
        EXPECT_EQ(gefunden, graphen[n].KnotenAnzahl);
    }
}

} // namespace

namespace {

/// The size in cm of the picture read from its coordinates, as a reader of the TikZ text sees it:
/// the node marks with their radius, and every point of every path, a curve's control points
/// included. With `rahmen`, the box that \useasboundingbox sets counts instead, as in LaTeX.
/// Weight labels, which are no wider than their boxes in the drawing, are left out.
std::pair<double, double> TikzGroesse(const std::string &tikz, double radius, bool rahmen)
{
    const std::regex gesetzt(
        R"(\\useasboundingbox \(([-\d.]+),([-\d.]+)\) rectangle \(([-\d.]+),([-\d.]+)\))");
    std::smatch m;
    if (rahmen && std::regex_search(tikz, m, gesetzt))
        return { std::stod(m[3]) - std::stod(m[1]), std::stod(m[4]) - std::stod(m[2]) };
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    auto nimm = [&](double x, double y, double r) {
        x0 = std::min(x0, x - r);
        x1 = std::max(x1, x + r);
        y0 = std::min(y0, y - r);
        y1 = std::max(y1, y + r);
    };
    const std::regex knoten(R"(\\node\[knoten\] \(k\d+\) at \(([-\d.]+),([-\d.]+)\))");
    for (auto i = std::sregex_iterator(tikz.begin(), tikz.end(), knoten); i != std::sregex_iterator(); ++i)
        nimm(std::stod((*i)[1]), std::stod((*i)[2]), radius);
    const std::regex zeile(R"(\\draw\[[^\]]*\] ([^\n]*))");
    const std::regex punkt(R"(\(([-\d.]+),([-\d.]+)\))");
    for (auto i = std::sregex_iterator(tikz.begin(), tikz.end(), zeile); i != std::sregex_iterator(); ++i) {
        const std::string weg = (*i)[1].str().substr(0, (*i)[1].str().find(" node["));
        for (auto j = std::sregex_iterator(weg.begin(), weg.end(), punkt); j != std::sregex_iterator(); ++j)
            nimm(std::stod((*j)[1]), std::stod((*j)[2]), 0);
    }
    return { x1 - x0, y1 - y0 };
}

/// The size in cm of what the drawing shows: its node marks, its curves as they run and its
/// weight boxes.
std::pair<double, double> GezeichneteGroesse(const Bild &bild)
{
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    auto nimm = [&](double xa, double ya, double xb, double yb) {
        x0 = std::min(x0, xa);
        x1 = std::max(x1, xb);
        y0 = std::min(y0, ya);
        y1 = std::max(y1, yb);
    };
    for (const KnotenBild &k : bild.Knoten)
        nimm(k.Mitte.X - k.Radius, k.Mitte.Y - k.Radius, k.Mitte.X + k.Radius, k.Mitte.Y + k.Radius);
    for (const BogenBild &b : bild.Boegen) {
        const Rechteck &g = b.GewichtFeld;
        nimm(g.Links, g.Oben, g.Links + g.Breite, g.Oben + g.Hoehe);
        for (int s = 0; s <= 400; ++s) {
            const double t = s / 400.0, u = 1 - t;
            const auto &k = b.Bezierkurve;
            const double x
                = u * u * u * k[0].X + 3 * u * u * t * k[1].X + 3 * u * t * t * k[2].X + t * t * t * k[3].X;
            const double y
                = u * u * u * k[0].Y + 3 * u * u * t * k[1].Y + 3 * u * t * t * k[2].Y + t * t * t * k[3].Y;
            nimm(x, y, x, y);
        }
    }
    return { (x1 - x0) / PixelJeZentimeter, (y1 - y0) / PixelJeZentimeter };
}

} // namespace

// The control points of a loop or of the outer lines of a bundle reach well beyond the curve, and
// TikZ sizes a picture by them: a drawing of a file that fits 16 cm x 16 cm fits in LaTeX too, its
// picture no larger than what it shows. Fourteen loops at one node beside lone nodes, and a
// multigraph drawn at the greatest size, whose control points carried the pictures beyond 16 cm.
TEST(Tikz, BildNichtGroesserAlsGezeichnet)
{
    const std::vector<std::string> multigraph = { "BG,7", "AG,7", "FG,545", "CG,8", "FD,1", "HH,366", "FF,19",
        "GE,10", "GA,969", "AG,349", "GA,3", "EE,8", "EE,366", "AD,9", "AC,417", "BH,8", "DA,611", "AG,13",
        "BF,602", "ED,9", "HH,230", "GA,18", "BD,15", "FC,19", "BA,19", "FH,9", "GB,137", "GA,109", "FA,10",
        "FD,19", "FA,15", "FF,11", "AB,647", "GF,12", "CA,7", "CD,3" };
    const std::vector<std::pair<std::string, std::vector<std::string>>> faelle = {
        { "ABCDEFGHI",
            { "II,2", "II,3", "II,511", "II,17", "II,6", "II,13", "II,20", "II,13", "II,420", "II,17", "II,4",
                "II,17", "II,7", "II,15" } },
        { "ABCDEFGH", multigraph },
    };
    for (const auto &[knoten, linien] : faelle) {
        SCOPED_TRACE(knoten);
        const TGraph g = BaueGraph(knoten, linien);
        const Bild bild = BaueBild(g, 480, 480);
        const auto [gezeichnetBreit, gezeichnetHoch] = GezeichneteGroesse(bild);
        ASSERT_LE(std::max(gezeichnetBreit, gezeichnetHoch), 16);
        for (const bool rahmen : { true, false }) {
            SCOPED_TRACE(rahmen ? "as LaTeX sizes it" : "by its coordinates");
            const auto [breite, hoehe]
                = TikzGroesse(AlsTikz(bild), bild.Knoten.front().Radius / PixelJeZentimeter, rahmen);
            EXPECT_LE(breite, gezeichnetBreit + 0.02);
            EXPECT_LE(hoehe, gezeichnetHoch + 0.02);
            EXPECT_LE(std::max(breite, hoehe), 16.0);
        }
    }
}
