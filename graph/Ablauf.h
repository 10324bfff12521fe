#pragma once

// The trace of an algorithm: the graph operations report each of their steps to an observer that
// the caller may pass. The steps are built inside the code that computes the result, from the very
// state it works on, and only when an observer is present; without one nothing is recorded.
//
// A step speaks in graph terms: node numbers (1-based positions in Knoten, 0 for none), edge line
// numbers (1-based positions in Kanten), container contents as node numbers. Turning a step into
// text is the command layer's task (befehle/Ablauf.h).

#include "graph/Feld.h"
#include "graph/U_Graph.h"

#include <cstdint>
#include <limits>
#include <vector>

/// What a step reports. Each operation uses its own kinds; the fields that a kind fills are
/// listed with it (the others keep their defaults).
enum class TSchrittArt {
    // Tiefensuche (recursive). Folge: the nodes whose scan is still open, outermost first.
    // Besucht: the visited flags.
    TiefensucheStart, ///< a new tree begins at Knoten
    TiefensucheKante, ///< tree edge Von -> Nach found; the scan goes on at Nach (= Knoten)
    TiefensucheZurueck, ///< the scan of Von ended; back to Nach (= Knoten), the edge retraced

    // TiefensucheMitStack. Folge: the stack, top first. Besucht: the visited flags.
    StapelStart, ///< Knoten, the start of a new tree, pushed
    StapelKante, ///< tree edge Von -> Nach found, Nach (= Knoten) pushed
    StapelEntnommen, ///< Knoten popped: it has no unvisited neighbour left

    // BreitensucheMitQueue. Folge: the queue, front first. Besucht: the visited flags.
    SchlangeStart, ///< Knoten, the start of a new tree, enqueued
    SchlangeKante, ///< tree edge Von -> Nach found, Nach (= Knoten) enqueued
    SchlangeEntnommen, ///< Knoten dequeued: it has no unvisited neighbour left

    // ExistiertEulerkreis: first one EulerGrad per node in node order, then one per edge end
    // outside the node list (in the order the edges name them), then EulerZusammenhang, then
    // EulerAntwort.
    EulerGrad, ///< Name (node number Knoten, 0 outside the node list) has the degree Grad
    EulerZusammenhang, ///< Zusammen (= Ja): all edges hang together; Kantenzeilen: the edge
    ///< lines apart from the piece of edge line 1
    EulerAntwort, ///< Ja: the answer; Namen: the names of odd degree; Zusammen and Kantenzeilen
    ///< as in EulerZusammenhang

    // FindeEulerkreis. Name: the current node (Knoten: its number, 0 outside the node list).
    // Kantenzeilen: the edge lines not yet used. Weg: the walk so far.
    EulerStart, ///< the walk begins at Name
    EulerKante, ///< edge line Zeile walked from VonName (number Von) to NachName (Nach) = Name
    EulerDrehung, ///< stuck at StelleName; the walk is rotated, Name is the new current node
    EulerKeinKreis, ///< the only step when there is no walk: Ja when there is no edge; else the
    ///< reasons of the test in Namen, Zusammen and Kantenzeilen

    // Hamiltonkreis and Rundreise. Folge: the circuit as node numbers, from node 1 back to node 1;
    // Von -> Nach (= Knoten -> 1) is its closing edge. Kosten: its total weight.
    HamiltonKreis, ///< a Hamilton circuit found, which is the result
    RundreiseBesser, ///< a tour lighter than the best so far; BesteKosten: the best before
    ///< (KeinWert for none)
    KreisSucheEnde, ///< the last step: Anzahl paths examined, Uebersprungen branches skipped;
    ///< Ja: a circuit was found, then Folge and Kosten are the result's

    // Dijkstra. Anzahl: the pass number. Distanz, Vorgaenger, Fertig: the table after the pass.
    DijkstraDurchgang, ///< the pass settled Knoten
    DijkstraEnde, ///< the pass found no node below Unendlich and ended the search (the last step)
};

/// One edge of a walk: its edge line and its ends in the direction walked.
struct TWegKante
{
    std::int32_t Zeile = 0;
    char Von = ' ';
    char Nach = ' ';

    friend bool operator==(const TWegKante &, const TWegKante &) = default;
};

/// One reported step. A plain value; see TSchrittArt for which fields each kind fills.
struct TAblaufSchritt
{
    /// The value of Kosten/BesteKosten when there is none.
    static constexpr std::int64_t KeinWert = std::numeric_limits<std::int64_t>::max();

    TSchrittArt Art = TSchrittArt::TiefensucheStart;

    /// The node concerned (current node, settled node, node pushed or removed); 0 for none.
    std::int32_t Knoten = 0;
    /// The edge just taken, as node numbers; 0 for none (or, in the Euler steps, for an end
    /// outside the node list).
    std::int32_t Von = 0;
    std::int32_t Nach = 0;

    /// Euler steps work by name: the current node, the ends of the edge taken, the stuck node.
    char Name = ' ';
    char VonName = ' ';
    char NachName = ' ';
    char StelleName = ' ';
    /// Euler: the edge line taken (0 for none).
    std::int32_t Zeile = 0;
    /// Euler: edge lines in ascending order (not yet used, or apart from the rest).
    std::vector<std::int32_t> Kantenzeilen;
    /// Euler walk: the entries so far.
    std::vector<TWegKante> Weg;
    /// ExistiertEulerkreis: the degree, with a loop counting two.
    std::int32_t Grad = 0;
    /// ExistiertEulerkreis: the names of odd degree, in the order of the degree steps.
    std::vector<char> Namen;
    /// ExistiertEulerkreis: whether the edges hang together.
    bool Zusammen = true;

    /// Yes/no of the step (the answer, a circuit found, ...).
    bool Ja = false;

    /// Node sequence: recursion path, stack, queue or circuit (see TSchrittArt).
    std::vector<std::int32_t> Folge;
    /// Visited flags of the traversals, by node number.
    TFeld<bool, MaxKnoten> Besucht {};

    /// Hamiltonkreis, Rundreise: the weights; KeinWert for none.
    std::int64_t Kosten = KeinWert;
    std::int64_t BesteKosten = KeinWert;
    /// A count: paths examined (KreisSucheEnde), the pass number (Dijkstra).
    std::int64_t Anzahl = 0;
    /// KreisSucheEnde: the branches that the search skipped because they cannot change the result.
    std::int64_t Uebersprungen = 0;

    /// Dijkstra's table after the pass, entries 1..KnotenAnzahl (Distanz Unendlich, Vorgaenger -1
    /// while a node is not reached).
    TFeld<std::int64_t, MaxKnoten> Distanz {};
    TFeld<std::int32_t, MaxKnoten> Vorgaenger {};
    TFeld<bool, MaxKnoten> Fertig {};
};

/// Receives the steps of one operation, in the order they happen. The operation calls Schritt
/// synchronously; the step lives only for the call, so keep a copy.
class TAblaufBeobachter
{
public:
    virtual ~TAblaufBeobachter() = default;
    virtual void Schritt(const TAblaufSchritt &schritt) = 0;
};

/// The observer that keeps every step.
class TAblaufAufzeichnung : public TAblaufBeobachter
{
public:
    void Schritt(const TAblaufSchritt &schritt) override { Schritte.push_back(schritt); }

    std::vector<TAblaufSchritt> Schritte;
};
