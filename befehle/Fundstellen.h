#pragma once

// What the trace of a command tells the drawing about its result, computed without any widget
// toolkit: per entry of the edge sequence its edge line and nodes, and the trace step that finds
// it. The operation ran once, with a recording observer (befehle::FuehreAus); the marks, the panel
// "Ablauf" and the copied trace all come from that one run.
//
// Which step finds an entry: the tree edge steps of the traversals, one per entry in order; the
// step of the Euler walk that takes the entry's edge line (a rotation reorders the walk, not its
// edge lines); the Dijkstra pass that settles the entry's node, whose predecessor stays from then
// on; the step that reports the circuit of the result for Hamilton (the circuit found) and TSP
// (the last better tour). An entry that no step can be told for shows from the last step on.

#include "befehle/Befehl.h"
#include "graph/Ablauf.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace befehle {

/// The readings of the commands whose result is an edge sequence.
extern const Spurlesung EulerLesung;
extern const Spurlesung TiefensucheLesung;
extern const Spurlesung StapelLesung;
extern const Spurlesung SchlangeLesung;
extern const Spurlesung HamiltonLesung;
extern const Spurlesung RundreiseLesung;
extern const Spurlesung DijkstraLesung;
extern const Spurlesung EulerwegLesung;
extern const Spurlesung KruskalLesung;
extern const Spurlesung PrimLesung;

/// The entries (1..weg.Anzahl) that trace steps 1..`schritt` have found, in the order found,
/// entries of one step in their own order. Step 0 is the state before the first step.
std::vector<int> GefundeneEintraege(const Befehlslauf &lauf, int schritt);

/// The path of a circuit search at one of its steps, as the drawing marks it then.
struct Suchpfad
{
    /// The path's edges from node 1 on (the circuit's at a circuit step).
    TKantenfolge Weg;
    /// Per entry its node numbers.
    std::vector<zeichnung::Angabe> Angaben;
};

/// The path that a step of a circuit search stands on (its start, an extension, a step back, a
/// skipped branch, a circuit found); none for every other step, the last one of the search
/// included, where the drawing shows the entries found instead.
std::optional<Suchpfad> SuchpfadVon(const TGraph &graph, const TAblaufSchritt &schritt);

/// The node number that a step is at (the node visited, pushed, removed, settled or walked to;
/// the node whose degree is told; the end of a circuit search's path; the node that joins Prim's
/// tree), 0 when the step is at no node of the node list: the circuits found, which are whole,
/// Kruskal's steps, the answers and ends.
std::int32_t AktuellerKnoten(const TAblaufSchritt &schritt);

} // namespace befehle
