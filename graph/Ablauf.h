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
#include <variant>
#include <vector>

/// One edge of a walk: its edge line and its ends in the direction walked.
struct TWegKante
{
    std::int32_t Zeile = 0;
    char Von = ' ';
    char Nach = ' ';

    friend bool operator==(const TWegKante &, const TWegKante &) = default;
};

/// An edge between two nodes by number, with its weight in the matrix.
struct TMatrixKante
{
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    std::int32_t Gewicht = 0;

    friend bool operator==(const TMatrixKante &, const TMatrixKante &) = default;
};

/// The number of steps that the circuit searches report in full; after them only the circuits.
inline constexpr std::int64_t KreisSucheVolleSchritte = 500;

/// The kinds of step of the traversals.
enum class TTraversierungsart {
    // Tiefensuche (recursive). Folge: the nodes whose scan is still open, outermost first.
    TiefensucheStart, ///< a new tree begins at Knoten
    TiefensucheKante, ///< tree edge Von -> Nach found; the scan goes on at Nach (= Knoten)
    TiefensucheZurueck, ///< the scan of Von ended; back to Nach (= Knoten), the edge retraced

    // TiefensucheMitStack. Folge: the stack, top first.
    StapelStart, ///< Knoten, the start of a new tree, pushed
    StapelKante, ///< tree edge Von -> Nach found, Nach (= Knoten) pushed
    StapelEntnommen, ///< Knoten popped: it has no unvisited neighbour left

    // BreitensucheMitQueue. Folge: the queue, front first.
    SchlangeStart, ///< Knoten, the start of a new tree, enqueued
    SchlangeKante, ///< tree edge Von -> Nach found, Nach (= Knoten) enqueued
    SchlangeEntnommen, ///< Knoten dequeued: it has no unvisited neighbour left
};

/// A step of Tiefensuche, TiefensucheMitStack or BreitensucheMitQueue.
struct TTraversierungsschritt
{
    TTraversierungsart Art = TTraversierungsart::TiefensucheStart;
    /// The node concerned (current node, node pushed or removed).
    std::int32_t Knoten = 0;
    /// The tree edge, as node numbers; 0 for none.
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    /// The recursion path, the stack or the queue (see TTraversierungsart).
    std::vector<std::int32_t> Folge;
    /// The visited flags, by node number.
    TFeld<bool, MaxKnoten> Besucht {};

    friend bool operator==(const TTraversierungsschritt &, const TTraversierungsschritt &) = default;
};

/// The kinds of step of ExistiertEulerkreis and FindeEulerkreis.
enum class TEulerkreisart {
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
};

/// A step of the Euler test or of the search for an Euler circuit.
struct TEulerkreisschritt
{
    TEulerkreisart Art = TEulerkreisart::EulerGrad;
    /// The node's number, 0 outside the node list.
    std::int32_t Knoten = 0;
    /// The ends of the edge walked by number (0 outside the node list).
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    /// The current node, the ends of the edge walked, the stuck node, by name.
    char Name = ' ';
    char VonName = ' ';
    char NachName = ' ';
    char StelleName = ' ';
    /// The edge line walked (0 for none).
    std::int32_t Zeile = 0;
    /// Edge lines in ascending order (not yet used, or apart from the rest).
    std::vector<std::int32_t> Kantenzeilen;
    /// The walk so far.
    std::vector<TWegKante> Weg;
    /// The degree, with a loop counting two.
    std::int32_t Grad = 0;
    /// The names of odd degree, in the order of the degree steps.
    std::vector<char> Namen;
    /// Whether the edges hang together.
    bool Zusammen = true;
    bool Ja = false;

    friend bool operator==(const TEulerkreisschritt &, const TEulerkreisschritt &) = default;
};

/// The kinds of step of FindeEulerweg. Name: the current node (Knoten: its number, 0 outside the
/// node list). Kantenzeilen: the edge lines not yet used. Weg: the path as merged so far (empty
/// until the first subtour is complete). Teiltour: the subtour being walked.
enum class TEulerwegart {
    EulerwegStart, ///< Namen: the names of odd degree, none or two; the path begins at Name (the
    ///< first of Namen when there are two)
    EulerwegKante, ///< edge line Zeile walked from VonName (number Von) to NachName (Nach) = Name,
    ///< appended to Teiltour
    EulerwegTeiltour, ///< the subtour is stuck at Name and complete; Anzahl: its number. The first
    ///< one is the path at once (Weg = Teiltour)
    EulerwegWeiter, ///< a new subtour begins at Name, the first node of the path with an unused
    ///< edge line; Anzahl: the entries of Weg before it; Teiltour is empty
    EulerwegEinfuegen, ///< Teiltour merged into Weg after its first Anzahl entries, at Name
    EulerwegKeiner, ///< the only step when there is no path: Ja when there is no edge; else the
    ///< reasons: Namen (names of odd degree, more than two), Zusammen and Kantenzeilen (the edge
    ///< lines apart from the piece of edge line 1)
};

/// A step of the search for an Euler path.
struct TEulerwegschritt
{
    TEulerwegart Art = TEulerwegart::EulerwegStart;
    std::int32_t Knoten = 0;
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    char Name = ' ';
    char VonName = ' ';
    char NachName = ' ';
    std::int32_t Zeile = 0;
    std::vector<std::int32_t> Kantenzeilen;
    std::vector<TWegKante> Weg;
    std::vector<TWegKante> Teiltour;
    std::vector<char> Namen;
    bool Zusammen = true;
    bool Ja = false;
    /// The subtour's number, or the entries of Weg before the new subtour (see TEulerwegart).
    std::int64_t Anzahl = 0;

    friend bool operator==(const TEulerwegschritt &, const TEulerwegschritt &) = default;
};

/// The value of a weight (Kosten, BesteKosten, Rest) when there is none.
inline constexpr std::int64_t KeinWert = std::numeric_limits<std::int64_t>::max();

/// The kinds of step of Hamiltonkreis and Rundreise. Folge: the current path as node numbers from
/// node 1; Kosten: its weight. The first KreisSucheVolleSchritte steps are reported in full; after
/// them only the circuit steps (HamiltonKreis, RundreiseBesser) and the last step, and the search
/// skips the branches without a completion unreported (counted in Uebersprungen and NichtGezeigt).
enum class TKreissucheart {
    KreisSucheStart, ///< the search begins at node 1 (= Knoten)
    KreisSucheVor, ///< the path extended from Von to Nach (= Knoten)
    KreisSucheAusgelassen, ///< Rundreise: the extension Von -> Nach skipped because no tour
    ///< through it can be lighter than the best: Kosten (the path up to Von) + Rest (the lightest
    ///< way from Von over Nach through the unvisited nodes back to node 1) >= BesteKosten
    KreisSucheZurueck, ///< the search at Von is over, back to Nach (= Knoten); Ja: a dead end,
    ///< Von had no way on (no extension, no skipped one, no circuit closed there)
    // The circuit steps: Folge is the circuit, from node 1 back to node 1; Von -> Nach (= Knoten
    // -> 1) is its closing edge.
    HamiltonKreis, ///< a Hamilton circuit found, which is the result
    RundreiseBesser, ///< a tour lighter than the best so far; BesteKosten: the best before
    ///< (KeinWert for none)
    KreisSucheEnde, ///< the last step: Anzahl paths examined, Uebersprungen branches skipped,
    ///< Sackgassen dead ends, NichtGezeigt steps not reported; Ja: a circuit was found, then
    ///< Folge and Kosten are the result's
};

/// A step of the circuit searches.
struct TKreissucheschritt
{
    TKreissucheart Art = TKreissucheart::KreisSucheStart;
    std::int32_t Knoten = 0;
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    bool Ja = false;
    std::vector<std::int32_t> Folge;
    std::int64_t Kosten = KeinWert;
    std::int64_t BesteKosten = KeinWert;
    /// KreisSucheAusgelassen: the lightest rest of the skipped branch.
    std::int64_t Rest = KeinWert;
    /// KreisSucheEnde: the paths examined, the branches skipped because they cannot change the
    /// result, the dead ends met, and the steps not reported after the first
    /// KreisSucheVolleSchritte.
    std::int64_t Anzahl = 0;
    std::int64_t Uebersprungen = 0;
    std::int64_t Sackgassen = 0;
    std::int64_t NichtGezeigt = 0;

    friend bool operator==(const TKreissucheschritt &, const TKreissucheschritt &) = default;
};

/// The kinds of step of Dijkstra. Anzahl: the pass number. Distanz, Vorgaenger, Fertig: the table
/// after the pass.
enum class TDijkstraart {
    DijkstraDurchgang, ///< the pass settled Knoten
    DijkstraEnde, ///< the pass found no node below Unendlich and ended the search (the last step)
};

/// A pass of Dijkstra's algorithm.
struct TDijkstraschritt
{
    TDijkstraart Art = TDijkstraart::DijkstraDurchgang;
    std::int32_t Knoten = 0;
    std::int64_t Anzahl = 0;
    /// The table after the pass, entries 1..KnotenAnzahl (Distanz Unendlich, Vorgaenger -1 while a
    /// node is not reached).
    TFeld<std::int64_t, MaxKnoten> Distanz {};
    TFeld<std::int32_t, MaxKnoten> Vorgaenger {};
    TFeld<bool, MaxKnoten> Fertig {};

    friend bool operator==(const TDijkstraschritt &, const TDijkstraschritt &) = default;
};

/// The kinds of step of the spanning trees (no steps without nodes).
enum class TSpannbaumart {
    // KruskalSpannbaum. Komponente: per node number the smallest node number of its piece so far
    // (the union-find). Kosten: the weight of the edges taken so far. Kandidaten: the edges of the
    // sorted list not yet examined.
    KruskalSortiert, ///< the first step: Kandidaten is the whole list, every edge between two
    ///< nodes in the order examined (ascending weight, ties by node numbers); each node a piece
    ///< of its own
    KruskalKante, ///< entry Anzahl of the sorted list, Von-Nach (Von < Nach) of weight Gewicht:
    ///< Ja: taken, joining two pieces; else skipped, its ends already in one piece
    KruskalEnde, ///< the last step: Anzahl: the number of pieces (Ja when one); Uebersprungen:
    ///< the edges of the list left unexamined because the tree was complete (= Kandidaten)

    // PrimSpannbaum. Folge: the tree's nodes in the order they joined it. Kandidaten: the edges
    // from the tree to the nodes outside after the step, in the order of choice (ascending
    // weight, ties by node numbers), each with Von in the tree. Kosten: the weight of the tree.
    PrimStart, ///< the tree begins with node 1 (= Knoten)
    PrimKante, ///< edge Von-Nach (Von in the tree) of weight Gewicht taken; Nach (= Knoten)
    ///< joins the tree
    PrimEnde, ///< the last step: no edge leaves the tree. Ja when it holds every node; Anzahl: the
    ///< number of pieces of the graph
};

/// A step of Kruskal's or Prim's algorithm.
struct TSpannbaumschritt
{
    TSpannbaumart Art = TSpannbaumart::KruskalSortiert;
    std::int32_t Knoten = 0;
    std::int32_t Von = 0;
    std::int32_t Nach = 0;
    bool Ja = false;
    std::vector<std::int32_t> Folge;
    std::int64_t Kosten = KeinWert;
    std::int64_t Anzahl = 0;
    std::int64_t Uebersprungen = 0;
    /// The weight of the edge Von-Nach.
    std::int32_t Gewicht = 0;
    std::vector<TMatrixKante> Kandidaten;
    /// Kruskal: per node number the smallest node number of its piece.
    TFeld<std::int32_t, MaxKnoten> Komponente {};

    friend bool operator==(const TSpannbaumschritt &, const TSpannbaumschritt &) = default;
};

/// One reported step: a plain value of its algorithm's family. A reader visits it with one
/// function per family (TJeFamilie), so that a new family does not compile until every reader
/// handles it, and switches on the family's Art without default, so that a new kind does not
/// either.
using TAblaufSchritt = std::variant<TTraversierungsschritt, TEulerkreisschritt, TEulerwegschritt,
    TKreissucheschritt, TDijkstraschritt, TSpannbaumschritt>;

/// The functions of a visit of a step, one per family.
template <class... F> struct TJeFamilie : F...
{
    using F::operator()...;
};
template <class... F> TJeFamilie(F...) -> TJeFamilie<F...>;

/// The family of a kind of step.
template <class Art> struct TFamilieDerArt;
template <> struct TFamilieDerArt<TTraversierungsart>
{
    using Schritt = TTraversierungsschritt;
};
template <> struct TFamilieDerArt<TEulerkreisart>
{
    using Schritt = TEulerkreisschritt;
};
template <> struct TFamilieDerArt<TEulerwegart>
{
    using Schritt = TEulerwegschritt;
};
template <> struct TFamilieDerArt<TKreissucheart>
{
    using Schritt = TKreissucheschritt;
};
template <> struct TFamilieDerArt<TDijkstraart>
{
    using Schritt = TDijkstraschritt;
};
template <> struct TFamilieDerArt<TSpannbaumart>
{
    using Schritt = TSpannbaumschritt;
};

/// The step as one of kind `art`'s family, or null when it is of another family.
template <class Art>
const typename TFamilieDerArt<Art>::Schritt *AlsFamilie(const TAblaufSchritt &schritt, Art)
{
    return std::get_if<typename TFamilieDerArt<Art>::Schritt>(&schritt);
}

/// Whether the step is one of kind `art`.
template <class Art> bool IstArt(const TAblaufSchritt &schritt, Art art)
{
    const auto *s = AlsFamilie(schritt, art);
    return s != nullptr && s->Art == art;
}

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
