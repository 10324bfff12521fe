#include "zeichnung/Dezimal.h"
#include "zeichnung/Export.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace zeichnung {

namespace {

using text::Dezimal;

/// A scene point as TikZ coordinates in cm, y upwards.
std::string Koordinate(Punkt p)
{
    return "(" + Dezimal(p.X / PixelJeZentimeter) + "," + Dezimal(-p.Y / PixelJeZentimeter) + ")";
}

std::string Knotenname(int nummer)
{
    return "(k" + std::to_string(nummer) + ")";
}

/// What LaTeX needs for a character that it reads as a command; empty for every other character.
std::string TexZeichen(char c)
{
    switch (c) {
    case '#':
    case '$':
    case '%':
    case '&':
    case '_':
    case '{':
    case '}':
        return std::string("\\") + c;
    case '\\':
        return "\\textbackslash{}";
    case '^':
        return "\\textasciicircum{}";
    case '~':
        return "\\textasciitilde{}";
    default:
        return {};
    }
}

/// The name as LaTeX text: the characters that LaTeX reads as commands are escaped; the others of
/// Latin-1 stand as they are (UTF-8).
std::string TexName(const KnotenBild &k)
{
    if (std::string befehl = TexZeichen(k.Name); !befehl.empty())
        return befehl;
    if (text::IstSteuerzeichen(k.Name))
        return "{\\ttfamily " + text::Code(k.Name) + "}";
    return k.NameText;
}

/// The arrowheads of a marked arc, which runs from node i to node j.
std::string Pfeile(const Bogenmarke &marke)
{
    if (marke.PfeilZuJ && marke.PfeilZuI)
        return ", <->";
    if (marke.PfeilZuJ)
        return ", ->";
    if (marke.PfeilZuI)
        return ", <-";
    return "";
}

Punkt Mitte(const Rechteck &r)
{
    return { r.Links + r.Breite / 2, r.Oben + r.Hoehe / 2 };
}

/// A text as LaTeX reads it: the characters it reads as commands escaped, control characters as
/// their codes.
std::string TexText(const std::string &utf8)
{
    std::string t;
    for (char c : text::OhneSteuerzeichen(utf8)) {
        const std::string befehl = TexZeichen(c);
        t += befehl.empty() ? std::string(1, c) : befehl;
    }
    return t;
}

/// The middle of the top edge of what is drawn: the node marks, the curves (within their control
/// points) and the weight boxes; the scene's when nothing is drawn.
Punkt UeberDemBild(const Bild &bild)
{
    double links = 0, rechts = 0, oben = 0;
    bool leer = true;
    const auto nimm = [&](double x1, double x2, double y) {
        links = leer ? x1 : std::min(links, x1);
        rechts = leer ? x2 : std::max(rechts, x2);
        oben = leer ? y : std::min(oben, y);
        leer = false;
    };
    for (const KnotenBild &k : bild.Knoten)
        nimm(k.Mitte.X - k.Radius, k.Mitte.X + k.Radius, k.Mitte.Y - k.Radius);
    for (const BogenBild &b : bild.Boegen) {
        for (const Punkt &p : b.Bezierkurve)
            nimm(p.X, p.X, p.Y);
        nimm(b.GewichtFeld.Links, b.GewichtFeld.Links + b.GewichtFeld.Breite, b.GewichtFeld.Oben);
    }
    if (leer)
        return { bild.Umriss.Links + bild.Umriss.Breite / 2, bild.Umriss.Oben };
    return { (links + rechts) / 2, oben - 4 };
}

/// A box grown by what it takes in, empty at first.
struct Kasten
{
    double Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    bool Leer = true;

    void Nimm(double x0, double y0, double x1, double y1)
    {
        Links = Leer ? x0 : std::min(Links, x0);
        Oben = Leer ? y0 : std::min(Oben, y0);
        Rechts = Leer ? x1 : std::max(Rechts, x1);
        Unten = Leer ? y1 : std::max(Unten, y1);
        Leer = false;
    }
    void Nimm(const Rechteck &r) { Nimm(r.Links, r.Oben, r.Rechts(), r.Unten()); }
};

/// The box of what is drawn: the node marks, the curves as they run, the weight boxes and the step
/// boxes of marked arcs.
Kasten GezeichneterKasten(const Bild &bild, const std::vector<Bogenmarke> &marken)
{
    Kasten gezeichnet;
    for (const KnotenBild &k : bild.Knoten)
        gezeichnet.Nimm(
            k.Mitte.X - k.Radius, k.Mitte.Y - k.Radius, k.Mitte.X + k.Radius, k.Mitte.Y + k.Radius);
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        gezeichnet.Nimm(bild.Boegen[b].GewichtFeld);
        if (!marken.empty() && marken[b].Markiert)
            gezeichnet.Nimm(bild.Boegen[b].SchrittFeld);
        const Kurve &k = bild.Boegen[b].Bezierkurve;
        const auto [x0, x1] = Spanne(k[0].X, k[1].X, k[2].X, k[3].X);
        const auto [y0, y1] = Spanne(k[0].Y, k[1].Y, k[2].Y, k[3].Y);
        gezeichnet.Nimm(x0, y0, x1, y1);
    }
    return gezeichnet;
}

bool PasstAufDieSeite(const Kasten &k)
{
    const double seite = 16 * PixelJeZentimeter;
    return k.Rechts - k.Links <= seite && k.Unten - k.Oben <= seite;
}

/// The two halves of a curve, cut at its middle: together they run exactly as the whole, and their
/// control points lie nearer to it.
std::pair<Kurve, Kurve> Halbiert(const Kurve &k)
{
    const auto mitte = [](Punkt a, Punkt b) { return Punkt { (a.X + b.X) / 2, (a.Y + b.Y) / 2 }; };
    const Punkt a = mitte(k[0], k[1]), b = mitte(k[1], k[2]), c = mitte(k[2], k[3]);
    const Punkt ab = mitte(a, b), bc = mitte(b, c), m = mitte(ab, bc);
    return { Kurve { k[0], a, ab, m }, Kurve { m, bc, c, k[3] } };
}

/// The pieces in which a curve is handed to TikZ. TikZ sizes a picture by the control points of its
/// curves, which reach well beyond a loop or the outer line of a wide bundle; where they would carry
/// a picture that fits a page beyond 16 cm, every curve whose control points leave what is drawn is
/// cut in halves, and these again, until they keep within it (at most 16 pieces, 4 cuts deep).
std::vector<Kurve> Kurvenstuecke(const Kurve &k, const Kasten &gezeichnet, bool schneiden)
{
    constexpr double Spiel = 0.5; // px: a control point on the edge of what is drawn
    const auto drinnen = [&](const Kurve &s) {
        return std::all_of(s.begin(), s.end(), [&](Punkt p) {
            return p.X >= gezeichnet.Links - Spiel && p.X <= gezeichnet.Rechts + Spiel
                && p.Y >= gezeichnet.Oben - Spiel && p.Y <= gezeichnet.Unten + Spiel;
        });
    };
    std::vector<Kurve> stuecke { k };
    for (int tiefe = 0; schneiden && tiefe < 4 && !std::all_of(stuecke.begin(), stuecke.end(), drinnen);
         ++tiefe) {
        std::vector<Kurve> feiner;
        for (const Kurve &s : stuecke) {
            if (drinnen(s)) {
                feiner.push_back(s);
                continue;
            }
            const auto [links, rechts] = Halbiert(s);
            feiner.push_back(links);
            feiner.push_back(rechts);
        }
        stuecke = std::move(feiner);
    }
    return stuecke;
}

} // namespace

std::string AlsTikz(const Bild &bild, const std::vector<Bogenmarke> &marken, const std::string &titel)
{
    assert(marken.empty() || marken.size() == bild.Boegen.size());
    const double durchmesser = bild.Knoten.empty() ? 0 : 2 * bild.Knoten.front().Radius / PixelJeZentimeter;
    std::string t;
    if (!bild.NichtGezeichnetZeile.empty())
        t += "% " + text::OhneSteuerzeichen(bild.NichtGezeichnetZeile) + "\n";
    t += "\\begin{tikzpicture}[\n"
         "    knoten/.style={circle, draw, thick, fill=white, minimum size="
        + Dezimal(durchmesser)
        + "cm, inner sep=0pt, font=\\bfseries},\n"
          "    kante/.style={line width=0.6pt},\n"
          "    ergebnis/.style={line width=2pt},\n"
          "    gewicht/.style={fill=white, inner sep=1pt, font=\\small},\n"
          "    schritt/.style={fill=black, text=white, draw=white, line width=1.2pt, inner sep=1pt, "
          "font=\\small\\bfseries},\n"
          "    >=stealth]\n";
    // The title just above what is drawn, for whoever wants it: remove the "%".
    if (!titel.empty())
        t += "  % \\node[font=\\bfseries, anchor=south] at " + Koordinate(UeberDemBild(bild)) + " {"
            + TexText(titel) + "};\n";
    // The curves' pieces first, then the box that TikZ will give the picture: what is drawn plus every
    // piece's control points. Where that still leaves the page while what is drawn fits it, the box
    // of what is drawn is set as the picture's.
    const Kasten gezeichnet = GezeichneterKasten(bild, marken);
    Kasten mitStuetzpunkten = gezeichnet;
    for (const BogenBild &b : bild.Boegen)
        if (b.Linienform != Form::Gerade)
            for (const Punkt &p : b.Bezierkurve)
                mitStuetzpunkten.Nimm(p.X, p.Y, p.X, p.Y);
    const bool schneiden = PasstAufDieSeite(gezeichnet) && !PasstAufDieSeite(mitStuetzpunkten);
    std::vector<std::vector<Kurve>> stuecke;
    mitStuetzpunkten = gezeichnet;
    for (const BogenBild &b : bild.Boegen) {
        stuecke.push_back(b.Linienform == Form::Gerade ? std::vector<Kurve> {}
                                                       : Kurvenstuecke(b.Bezierkurve, gezeichnet, schneiden));
        for (const Kurve &s : stuecke.back())
            for (const Punkt &p : s)
                mitStuetzpunkten.Nimm(p.X, p.Y, p.X, p.Y);
    }
    if (!gezeichnet.Leer && PasstAufDieSeite(gezeichnet) && !PasstAufDieSeite(mitStuetzpunkten))
        t += "  \\useasboundingbox " + Koordinate({ gezeichnet.Links, gezeichnet.Unten }) + " rectangle "
            + Koordinate({ gezeichnet.Rechts, gezeichnet.Oben }) + ";\n";
    for (const KnotenBild &k : bild.Knoten)
        t += "  \\node[knoten] " + Knotenname(k.Nummer) + " at " + Koordinate(k.Mitte) + " {" + TexName(k)
            + "};\n";
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const BogenBild &bogen = bild.Boegen[b];
        const Bogenmarke marke = marken.empty() ? Bogenmarke {} : marken[b];
        // A covered line counts for no algorithm: dashed and grey, its weight too.
        const bool ueberdeckt = GezeigtAlsUeberdeckt(bogen, marke);
        t += "  \\draw[" + std::string(marke.Markiert ? "ergebnis" : "kante") + Pfeile(marke)
            + (ueberdeckt ? ", dashed, gray" : "") + "] " + Knotenname(bogen.I);
        if (bogen.Linienform == Form::Gerade)
            t += " -- ";
        else
            for (std::size_t s = 0; s < stuecke[b].size(); ++s) {
                const Kurve &stueck = stuecke[b][s];
                t += " .. controls " + Koordinate(stueck[1]) + " and " + Koordinate(stueck[2]) + " .. ";
                if (s + 1 < stuecke[b].size())
                    t += Koordinate(stueck[3]);
            }
        t += Knotenname(bogen.J);
        t += " node[gewicht" + std::string(ueberdeckt ? ", text=gray" : "") + ", at={"
            + Koordinate(Mitte(bogen.GewichtFeld)) + "}] {" + bogen.GewichtText + "}";
        t += ";\n";
    }
    // The step numbers after every line, so that none runs across one; the white ring keeps a
    // thick line that passes close by apart from the badge.
    for (std::size_t b = 0; b < bild.Boegen.size() && !marken.empty(); ++b)
        if (marken[b].Markiert)
            t += "  \\node[schritt] at " + Koordinate(Mitte(bild.Boegen[b].SchrittFeld)) + " {"
                + marken[b].Text + "};\n";
    t += "\\end{tikzpicture}\n";
    return t;
}

} // namespace zeichnung
