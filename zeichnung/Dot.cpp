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
    assert(marken.empty() || marken.size() == bild.Boegen.size());
    const double breite = bild.Knoten.empty() ? 0 : 2 * bild.Knoten.front().Radius * PunkteJePixel / 72;
    const double unten = bild.Umriss.Unten();
    std::string t;
    if (!bild.NichtGezeichnetZeile.empty())
        t += "// " + text::OhneSteuerzeichen(bild.NichtGezeichnetZeile) + "\n";
    // pos is read in points with inputscale=72; the "!" pins each node to its place (the layout may
    // still move the whole drawing to put its corner at the origin).
    t += "graph Graphen {\n"
         "  graph [layout=neato, inputscale=72, splines=true, outputorder=edgesfirst];\n"
         "  node [shape=circle, fixedsize=true, width="
        + Dezimal(breite)
        + ", style=filled, fillcolor=white, fontname=\"Helvetica-Bold\"];\n"
          "  edge [fontsize=11];\n";
    for (const KnotenBild &k : bild.Knoten) {
        const std::string name = text::IstSteuerzeichen(k.Name) ? text::Code(k.Name) : k.NameText;
        t += "  " + Knotenname(k.Nummer) + " [label=" + InAnfuehrung(name) + ", pos=\""
            + Dezimal(k.Mitte.X * PunkteJePixel) + "," + Dezimal((unten - k.Mitte.Y) * PunkteJePixel)
            + "!\"];\n";
    }
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const BogenBild &bogen = bild.Boegen[b];
        const Bogenmarke marke = marken.empty() ? Bogenmarke {} : marken[b];
        t += "  " + Knotenname(bogen.I) + " -- " + Knotenname(bogen.J)
            + " [label=" + InAnfuehrung(bogen.GewichtText);
        if (marke.Markiert) {
            // In brackets and in the colour of the marks, so that "(9)" over "5" cannot be read as
            // a second weight. The text holds digits and commas only.
            t += ", xlabel=<<font color=\"#a50f15\"><b>(" + marke.Text
                + ")</b></font>>, style=bold, penwidth=2.5";
            if (marke.PfeilZuJ || marke.PfeilZuI)
                t += std::string(", dir=")
                    + (marke.PfeilZuJ && marke.PfeilZuI ? "both"
                            : marke.PfeilZuJ            ? "forward"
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
