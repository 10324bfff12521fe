#include "zeichnung/Dezimal.h"
#include "zeichnung/Export.h"

#include <cassert>

namespace zeichnung {

namespace {

using text::Dezimal;

/// A text in double quotes, with the quote and the backslash escaped and control characters
/// written as their code.
std::string InAnfuehrung(const std::string &inhalt)
{
    std::string t = "\"";
    for (char c : text::OhneSteuerzeichen(inhalt)) {
        if (c == '"' || c == '\\')
            t += '\\';
        t += c;
    }
    return t + "\"";
}

std::string Knotenname(int nummer)
{
    return "k" + std::to_string(nummer);
}

} // namespace

std::string AlsDot(const Bild &bild, const std::vector<Bogenmarke> &marken)
{
    assert(marken.empty() || marken.size() == bild.boegen.size());
    const double breite = bild.knoten.empty() ? 0 : 2 * bild.knoten.front().radius * PunkteJePixel / 72;
    const double unten = bild.umriss.unten();
    std::string t;
    if (!bild.nichtGezeichnetZeile.empty())
        t += "// " + text::OhneSteuerzeichen(bild.nichtGezeichnetZeile) + "\n";
    // pos is read in points with inputscale=72; the "!" pins each node to its place (the layout may
    // still move the whole drawing to put its corner at the origin).
    t += "graph Graphen {\n"
         "  graph [layout=neato, inputscale=72, splines=true, outputorder=edgesfirst];\n"
         "  node [shape=circle, fixedsize=true, width="
        + Dezimal(breite)
        + ", style=filled, fillcolor=white, fontname=\"Helvetica-Bold\"];\n"
          "  edge [fontsize=11];\n";
    for (const KnotenBild &k : bild.knoten) {
        const std::string name = text::IstSteuerzeichen(k.name) ? text::Code(k.name) : k.nameText;
        t += "  " + Knotenname(k.nummer) + " [label=" + InAnfuehrung(name) + ", pos=\""
            + Dezimal(k.mitte.x * PunkteJePixel) + "," + Dezimal((unten - k.mitte.y) * PunkteJePixel)
            + "!\"];\n";
    }
    for (std::size_t b = 0; b < bild.boegen.size(); ++b) {
        const BogenBild &bogen = bild.boegen[b];
        const Bogenmarke marke = marken.empty() ? Bogenmarke {} : marken[b];
        t += "  " + Knotenname(bogen.i) + " -- " + Knotenname(bogen.j)
            + " [label=" + InAnfuehrung(bogen.gewichtText);
        if (marke.markiert) {
            // In brackets and in the colour of the marks, so that "(9)" over "5" cannot be read as
            // a second weight. The text holds digits and commas only.
            t += ", xlabel=<<font color=\"#a50f15\"><b>(" + marke.text
                + ")</b></font>>, style=bold, penwidth=2.5";
            if (marke.pfeilZuJ || marke.pfeilZuI)
                t += std::string(", dir=")
                    + (marke.pfeilZuJ && marke.pfeilZuI ? "both"
                            : marke.pfeilZuJ            ? "forward"
                                                        : "back");
        }
        // A covered line counts for no algorithm: dashed and grey, its weight too.
        if (GezeigtAlsUeberdeckt(bogen, marke))
            t += ", style=dashed, color=gray, fontcolor=gray";
        t += "];\n";
    }
    t += "}\n";
    return t;
}

} // namespace zeichnung
