#include "zeichnung/Dezimal.h"
#include "zeichnung/Export.h"

#include <algorithm>
#include <cassert>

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
            t += " .. controls " + Koordinate(bogen.Bezierkurve[1]) + " and "
                + Koordinate(bogen.Bezierkurve[2]) + " .. ";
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
