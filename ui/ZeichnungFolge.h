#pragma once

// What a command hands to the drawing window, computed without any widget toolkit: the edge
// sequence to mark, what the algorithm's trace tells of each entry, the trace itself, and which
// step of the trace finds which entry. The operation runs once, with a recording observer; the
// marks, the panel "Ablauf" and the copied trace all come from that one run.

#include "befehle/Ablauf.h"
#include "graph/Ablauf.h"
#include "graph/U_Graph.h"
#include "zeichnung/Zeichnung.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The result of one command for the drawing.
struct TZeichnungsfolge
{
    /// The command; a view (no trace, no edges) until a command has run.
    befehle::Befehlsart befehl = befehle::Befehlsart::Adjazenzmatrix;
    /// The edge sequence (Anzahl 0 for the commands without one).
    TKantenfolge weg;
    /// Per entry, what the trace tells of its edge line and nodes (see zeichnung::Markiere); empty
    /// when it tells nothing.
    std::vector<zeichnung::Angabe> angaben;
    /// The trace, in the order the operation reported it.
    std::vector<TAblaufSchritt> schritte;
    /// Per entry of `weg` (entry k at k - 1): the number of the trace step that finds it,
    /// 1..schritte.size(), or 0 when there are no steps.
    std::vector<int> fund;
};

/// How the drawing reads the sequence of a command that ends with one; none for the Euler test
/// and the two views.
std::optional<zeichnung::Befehl> ZeichenbefehlVon(befehle::Befehlsart befehl);

/// Runs the operation of `befehl` on `graph` with a recording observer: the same sequence as the
/// command's text shows, and the same trace as befehle::AblaufSchritte yields. Dijkstra starts
/// from node number `start`, which the command has checked (1..KnotenAnzahl when there are nodes).
///
/// Which step finds an entry: the tree edge steps of the traversals, one per entry in order; the
/// step of the Euler walk that takes the entry's edge line (a rotation reorders the walk, not its
/// edge lines); the Dijkstra pass that settles the entry's node, whose predecessor stays from then
/// on; the step that reports the circuit of the result for Hamilton (the circuit found) and TSP
/// (the last better tour). An entry that no step can be told for shows from the last step on.
TZeichnungsfolge FolgeVon(befehle::Befehlsart befehl, const TGraph &graph, std::int32_t start = 1);

/// The entries (1..weg.Anzahl) that trace steps 1..`schritt` have found, in the order found,
/// entries of one step in their own order. Step 0 is the state before the first step.
std::vector<int> GefundeneEintraege(const TZeichnungsfolge &folge, int schritt);

/// The node number that a step is at (the node visited, pushed, removed, settled or walked to;
/// the node whose degree is told), 0 when the step is at no node of the node list: the circuit
/// searches, which report whole circuits, the answers and ends.
std::int32_t AktuellerKnoten(const TAblaufSchritt &schritt);
