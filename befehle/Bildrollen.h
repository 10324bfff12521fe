#pragma once

// How each arc and node of a drawing is to be shown for the marks and hints it carries: the role
// of its colour, dashed or not, its tool tip and the text beside a node. The window's scene
// (ui/Szenenbauer.h) and the web page's drawing (web/Sitzung.cpp) both read it, so that the two
// show the same run the same way; each keeps only its own colours, fonts and the sizes of texts.

#include "befehle/Bildinhalt.h"
#include "zeichnung/Markierung.h"

#include <string>
#include <vector>

namespace befehle {

/// The colour of an arc's line, arrowheads and badge, the first of these that holds.
enum class Bogenfarbe {
    Falsch, ///< the arc of the answer's first wrong entry
    Antwort, ///< an arc the answer marks
    Aktuell, ///< the arc of the last step shown
    Markiert, ///< an arc a step shown runs along
    Neben, ///< an unmarked arc beside marked ones
    Linie, ///< an arc of a drawing without marks
};

/// The colour of a node's rim.
enum class Randfarbe {
    Falsch, ///< an end of the answer's first wrong entry
    Linie, ///< not marked
    Antwort, ///< marked by the answer
    Markiert, ///< marked by the run, or by the hint of the step shown
};

/// How one arc is shown.
struct Bogenrolle
{
    zeichnung::Bogenmarke Marke;
    Bogenfarbe Farbe = Bogenfarbe::Linie;
    /// Its edge line is the one selected.
    bool Gewaehlt = false;
    /// It shows the edge the step refuses: dashed in the refusal's colour, unless a mark or the
    /// selection runs along it.
    bool Abgelehnt = false;
    /// A later line between the same names covers it and no step shown runs along it: dashed and
    /// grey, unless it is selected or refused.
    bool Ueberdeckt = false;
    /// Why the edge is refused, or what covers the line; empty for neither.
    std::string Tipp;
};

/// How one node is shown.
struct Knotenrolle
{
    bool Markiert = false;
    Randfarbe Rand = Randfarbe::Linie;
    /// The step shown is at the node.
    bool Aktuell = false;
    /// The step shown found the node a dead end.
    bool Sackgasse = false;
};

/// How a whole drawing is shown.
struct Bildrollen
{
    /// Per arc of the Bild, in its order.
    std::vector<Bogenrolle> Boegen;
    /// Per node of the Bild, in its order.
    std::vector<Knotenrolle> Knoten;
    /// Per node number k at k - 1, for the first Bild::Knoten.size() numbers: the text beside the
    /// node, what the step shown tells there or else that it is the dead end; empty for none.
    std::vector<std::string> Beischriften;
    /// Per entry of Beischriften: the text is the step's hint at the node, not the dead end's.
    std::vector<bool> AlsHinweis;
    /// The arc that shows the edge the step refuses, -1 for none (see AbgelehnterBogen).
    int Abgelehnt = -1;
};

/// How `inhalt` shows each arc and node, with the edge line `gewaehlteKante` selected (0 for none).
Bildrollen Rollen(const Bildinhalt &inhalt, int gewaehlteKante = 0);

} // namespace befehle
