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
    return "(" + Dezimal(p.x / PixelJeZentimeter) + "," + Dezimal(-p.y / PixelJeZentimeter) + ")";
}

std::string Knotenname(int nummer)
{
    return "(k" + std::to_string(nummer) + ")";
}

/// The name as LaTeX text: the characters that LaTeX reads as commands are escaped; the others of
/// Latin-1 stand as they are (UTF-8).
std::string TexName(const KnotenBild &k)
{
    switch (k.name) {
    case '#':
    case '$':
    case '%':
    case '&':
    case '_':
    case '{':
    case '}':
        return std::string("\\") + k.name;
    case '\\':
        return "\\textbackslash{}";
    case '^':
        return "\\textasciicircum{}";
    case '~':
        return "\\textasciitilde{}";
    default:
        break;
    }
    if (text::IstSteuerzeichen(k.name))
        return "{\\ttfamily " + text::Code(k.name) + "}";
    return k.nameText;
}

/// The arrowheads of a marked arc, which runs from node i to node j.
std::string Pfeile(const Bogenmarke &marke)
{
    if (marke.pfeilZuJ && marke.pfeilZuI)
        return ", <->";
    if (marke.pfeilZuJ)
        return ", ->";
    if (marke.pfeilZuI)
        return ", <-";
    return "";
}

Punkt Mitte(const Rechteck &r)
{
    return { r.links + r.breite / 2, r.oben + r.hoehe / 2 };
}

/// A text as LaTeX reads it: the characters it reads as commands escaped, control characters as
/// their codes.
std::string TexText(const std::string &utf8)
{
    std::string t;
    for (char c : text::OhneSteuerzeichen(utf8)) {
        switch (c) {
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            t += std::string("\\") + c;
            break;
        case '\\':
            t += "\\textbackslash{}";
            break;
        case '^':
            t += "\\textasciicircum{}";
            break;
        case '~':
            t += "\\textasciitilde{}";
            break;
        default:
            t += c;
        }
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
    for (const KnotenBild &k : bild.knoten)
        nimm(k.mitte.x - k.radius, k.mitte.x + k.radius, k.mitte.y - k.radius);
    for (const BogenBild &b : bild.boegen) {
        for (const Punkt &p : b.kurve)
            nimm(p.x, p.x, p.y);
        nimm(b.gewichtFeld.links, b.gewichtFeld.links + b.gewichtFeld.breite, b.gewichtFeld.oben);
    }
    if (leer)
        return { bild.umriss.links + bild.umriss.breite / 2, bild.umriss.oben };
    return { (links + rechts) / 2, oben - 4 };
}

} // namespace

std::string AlsTikz(const Bild &bild, const std::vector<Bogenmarke> &marken, const std::string &titel)
{
    assert(marken.empty() || marken.size() == bild.boegen.size());
    const double durchmesser = bild.knoten.empty() ? 0 : 2 * bild.knoten.front().radius / PixelJeZentimeter;
    std::string t;
    if (!bild.nichtGezeichnetZeile.empty())
        t += "% " + text::OhneSteuerzeichen(bild.nichtGezeichnetZeile) + "\n";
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
    for (const KnotenBild &k : bild.knoten)
        t += "  \\node[knoten] " + Knotenname(k.nummer) + " at " + Koordinate(k.mitte) + " {" + TexName(k)
            + "};\n";
    for (std::size_t b = 0; b < bild.boegen.size(); ++b) {
        const BogenBild &bogen = bild.boegen[b];
        const Bogenmarke marke = marken.empty() ? Bogenmarke {} : marken[b];
        // A covered line counts for no algorithm: dashed and grey, its weight too.
        const bool ueberdeckt = GezeigtAlsUeberdeckt(bogen, marke);
        t += "  \\draw[" + std::string(marke.markiert ? "ergebnis" : "kante") + Pfeile(marke)
            + (ueberdeckt ? ", dashed, gray" : "") + "] " + Knotenname(bogen.i);
        if (bogen.form == Form::Gerade)
            t += " -- ";
        else
            t += " .. controls " + Koordinate(bogen.kurve[1]) + " and " + Koordinate(bogen.kurve[2]) + " .. ";
        t += Knotenname(bogen.j);
        t += " node[gewicht" + std::string(ueberdeckt ? ", text=gray" : "") + ", at={"
            + Koordinate(Mitte(bogen.gewichtFeld)) + "}] {" + bogen.gewichtText + "}";
        t += ";\n";
    }
    // The step numbers after every line, so that none runs across one; the white ring keeps a
    // thick line that passes close by apart from the badge.
    for (std::size_t b = 0; b < bild.boegen.size() && !marken.empty(); ++b)
        if (marken[b].markiert)
            t += "  \\node[schritt] at " + Koordinate(Mitte(bild.boegen[b].schrittFeld)) + " {"
                + marken[b].text + "};\n";
    t += "\\end{tikzpicture}\n";
    return t;
}

} // namespace zeichnung
