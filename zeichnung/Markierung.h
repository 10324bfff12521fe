#pragma once

// The marks of a command's edge sequence on a drawing: which arc each entry runs along, and what an
// arc shows for the entries visible.

#include "graph/U_Graph.h"
#include "zeichnung/Bild.h"

#include <string>
#include <vector>

namespace zeichnung {

/// How the entries of a sequence are to be read.
struct Lesart
{
    /// The entries are (node, predecessor), as Dijkstra gives them: the edge was taken from Nach
    /// towards Von. Otherwise it was taken from Von towards Nach.
    bool Vorgaenger = false;
    /// The sequence walks every edge line at most once (the Euler walk): an entry between two names
    /// takes the last edge line between them that no earlier entry took. Otherwise an entry takes
    /// the last edge line between its nodes, the one whose weight the matrix holds.
    bool KanteEinmal = false;
    /// The sequence is a walk (Euler circuit and path, Hamilton circuit, round trip): badge k marks
    /// its k-th entry, whatever order the trace found the entries in. Otherwise the badges count
    /// the entries in the order they are shown.
    bool Folge = false;
    /// The entries have no direction (the edges of a spanning tree): no arrowheads.
    bool Ungerichtet = false;
};

/// What the algorithm itself tells about one entry, where it knows it; 0 stands for unknown.
struct Angabe
{
    int Kante = 0; ///< the edge line taken
    int VonKnoten = 0; ///< node number of the entry's Von
    int NachKnoten = 0; ///< node number of the entry's Nach
};

/// The mark of one entry of the sequence on the drawing.
struct Eintragsmarke
{
    int Nummer = 0; ///< 1..k, the position in the sequence
    int Bogen = -1; ///< index into Bild::Boegen, or -1 when no drawn arc joins the two nodes
    int Von = 0; ///< node number where the step began (direction of travel), 0 when no node has the name
    int Nach = 0; ///< node number where the step ended, 0 when no node has the name
    bool ZuJ = true; ///< the step runs along its arc from node i to node j (always true on a loop)
    /// The badge shows `nummer`; otherwise the rank of the mark among the marks shown.
    bool NummerImAbzeichen = false;
    bool MitPfeil = true; ///< an arrowhead shows the direction of travel
};

/// The marks of the entries of `weg` (1..Anzahl) on `bild`. `angaben[k - 1]`, where present, tells the
/// edge line and node numbers of entry k. Without them, a name that several nodes carry is read as
/// the node that best continues the sequence; the wishes, in this order: the two nodes are joined
/// by a drawn arc; they are two nodes, not one node and its loop; no earlier step took that arc;
/// no earlier step ended at the end node; the step starts where the previous one ended; it starts
/// at a node reached before; it ends at a node not reached before; the lowest numbers. With names
/// that one node each carries this is simply the entry. An entry whose names no drawn arc joins
/// still gets its step, with bogen -1; the view marks its nodes.
std::vector<Eintragsmarke> Markiere(
    const Bild &bild, const TKantenfolge &weg, Lesart lesart, const std::vector<Angabe> &angaben = {});

/// What an arc shows for the steps now visible.
struct Bogenmarke
{
    bool Markiert = false; ///< a visible step runs along the arc
    bool Aktuell = false; ///< the last visible step runs along it
    /// The numbers of the visible marks on the arc, "3" or "1,2"; only the last when too long. Mark
    /// k of those handed to Markenanzeige::Setze has the number k, whatever its entry's position,
    /// unless it carries nummerImAbzeichen: then its entry's position.
    std::string Text;
    bool PfeilZuJ = false;
    bool PfeilZuI = false;
};

/// Whether `bogen` is drawn as covered, dashed and grey with its weight in grey: a later edge line
/// between the same names covers it and no shown step runs along it (`marke` is its mark).
bool GezeigtAlsUeberdeckt(const BogenBild &bogen, const Bogenmarke &marke);

/// The marks shown on one drawing: the entries found up to the trace step shown, in the order found.
/// The trace step itself is the window's; this only holds the marks that step makes visible.
class Markenanzeige
{
public:
    /// Shows these marks on `bild`, the last one as the current entry.
    void Setze(const Bild &bild, std::vector<Eintragsmarke> marken);
    /// No marks.
    void Loesche();
    /// Keeps the marks for a new drawing of the same graph (a node was moved); clears them when
    /// `bild` shows another graph.
    void Passe(const Bild &bild);

    int Anzahl() const { return static_cast<int>(m_marken.size()); }
    const std::vector<Eintragsmarke> &Marken() const { return m_marken; }

    /// The marks of arc `bogen` (an index into the Bild's arcs).
    Bogenmarke MarkeVon(int bogen) const;
    /// Whether a mark begins or ends at node `nummer`.
    bool KnotenMarkiert(int nummer) const;

private:
    std::vector<Eintragsmarke> m_marken;
    int m_schrittZeichen = 3;
    std::string m_graphSchluessel;
};

} // namespace zeichnung
