#pragma once

// The unit U_Graph: the graph record TGraph, the value types its operations share (TKante, TKantenfolge,
// TAdjazenzmatrix) and the operations the menus run on it, defined by topic in the files of graph/ (the
// file operations in datei/Datei.cpp).

#include "adt/U_adt.h"
#include "graph/Feld.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

inline constexpr int MaxKnoten = 10;
inline constexpr int MaxKanten = 100;
/// The weight of a missing edge and the initial distance; twice it still fits 32 bits.
inline constexpr std::int32_t Unendlich = 0x3FFFFFFF;

/// One undirected edge between two node names (single Latin-1 characters), in the order written.
struct TKante
{
    char Von = ' ';
    char Nach = ' ';
    std::int32_t Gewicht = Unendlich;

    /// Whether the edge joins these two names, in either direction.
    bool Verbindet(char a, char b) const { return (Von == a && Nach == b) || (Von == b && Nach == a); }

    /// The edge line as the file and the edge list write it: Von, Nach, "," and the weight in
    /// decimal ("AB,7"), in Latin-1 like the names.
    std::string Zeile() const;

    friend bool operator==(const TKante &, const TKante &) = default;
};

/// The neighbour test of the searches: a weight strictly between 0 and Unendlich makes the two
/// nodes of a matrix cell neighbours (a missing edge, weight 0 and negative weights do not).
constexpr bool IstNachbargewicht(std::int32_t gewicht)
{
    return 0 < gewicht && gewicht < Unendlich;
}

/// The result of every operation that outputs edges: entries 1..Anzahl are meaningful.
struct TKantenfolge
{
    std::int32_t Anzahl = 0;
    TFeld<TKante, MaxKanten> Kanten;
};

/// Weights by node numbers: M[i][j] is row i (node i), column j (node j).
using TAdjazenzmatrix = TFeld<TFeld<std::int32_t, MaxKnoten>, MaxKnoten>;

/// One entry of an adjacency list: the node at the other end of an edge and the edge's weight.
class TListenElement : public TElement
{
public:
    TListenElement(std::int32_t knotenNr, std::int32_t gewicht)
        : KnotenNr(knotenNr)
        , Gewicht(gewicht)
    { }
    std::int32_t KnotenNr;
    std::int32_t Gewicht;
};

/// The entry that the stack and queue traversals keep for an open node.
class TKnotenElement : public TElement
{
public:
    explicit TKnotenElement(std::int32_t knotenNr)
        : KnotenNr(knotenNr)
    { }
    std::int32_t KnotenNr;
};

/// The result of the spanning tree operations.
struct TSpannbaum
{
    /// The tree edges in the order taken: Von and Nach are node names, Gewicht the matrix weight.
    TKantenfolge Weg;
    /// The sum of their weights.
    std::int64_t Gewicht = 0;
    /// The pieces of the graph (the nodes that the edges of the neighbour test join): how many,
    /// and per node number 1..KnotenAnzahl the piece it lies in, numbered from 1 in the order of
    /// each piece's first node.
    std::int32_t Teile = 0;
    TFeld<std::int32_t, MaxKnoten> Teil {};
};

/// One adjacency list per node number; Adjazenzlisten fills entries 1..KnotenAnzahl with new
/// lists that then belong to the holder of the array and are freed with it.
using TAdjazenzlisten = TFeld<std::unique_ptr<TLinList>, MaxKnoten>;

/// Receives the steps of an operation (graph/Ablauf.h).
class TAblaufBeobachter;

/// An undirected weighted graph of fixed capacity. Edges name their ends by character; an edge
/// meets a node when one of its end names is the node's name (exact character value).
/// Every operation expects 0 <= KnotenAnzahl <= MaxKnoten and 0 <= KantenAnzahl <= MaxKanten;
/// the slots beyond the counts hold the constructor's defaults.
/// The algorithms also take an optional observer (null for none) to which they report each of
/// their steps (graph/Ablauf.h) while they compute; the result is the same with and without one.
class TGraph
{
public:
    /// Zero counts, blank names, blank-ended edges of weight Unendlich in every slot.
    TGraph();

    std::int32_t KnotenAnzahl;
    std::int32_t KantenAnzahl;
    TFeld<char, MaxKnoten> Knoten;
    TFeld<TKante, MaxKanten> Kanten;

    /// Fills this freshly constructed graph from a graph text file, read as a stream and only as
    /// far as its counts reach; on an error the graph stays as it was. Only a regular file is
    /// opened, without waiting on anything else. A line of more than 1 MiB is an error. The file's
    /// bytes are read as UTF-8 when they are valid UTF-8, hold a multi-byte sequence and all their
    /// characters lie in Latin-1, else as Latin-1; a UTF-8 byte-order mark at the start is skipped.
    /// Throws DateiFehler (file system errors, a file that is not a regular one, bad counts or
    /// counts above the capacity, a file that ends early, an empty node line, a line too long) or
    /// KonvertierungsFehler (a weight).
    void LadeAusDatei(const std::string &dateiname);
    /// As LadeAusDatei, from the bytes of a graph text file.
    void LadeAusText(std::string_view inhalt);
    /// As LadeAusDatei, from a stream (standard input). It is read no further than the counts
    /// reach, in the pieces its buffer delivers, so an endless or open stream ends the reading as
    /// well; an error of the stream's buffer passes through.
    void LadeAusStrom(std::istream &ein);
    /// Writes the graph as a graph text file (Latin-1), as dateizugriff::SchreibeDateiSicher does:
    /// nothing but a regular file, or a link to one, is written; an old file keeps its links,
    /// owner, group and rights; a failure (DateiFehler) leaves the old content in the file or,
    /// for a file written in place, in a copy that the message names.
    void SpeichereInDatei(const std::string &dateiname) const;
    /// The bytes that SpeichereInDatei writes.
    std::string AlsText() const;

    /// Euler circuit test: the edges form one closed trail (even degrees with a loop counting two,
    /// all edges joined). True for a graph without edges.
    bool ExistiertEulerkreis() const { return ExistiertEulerkreis(nullptr); }
    bool ExistiertEulerkreis(TAblaufBeobachter *Beobachter) const;
    /// The walk of the Euler circuit, or Anzahl 0 when there is none (or no edge).
    void FindeEulerkreis(TKantenfolge &Weg) const { FindeEulerkreis(Weg, nullptr); }
    void FindeEulerkreis(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const;

    /// The Euler path (Hierholzer): a greedy walk from the start until it is stuck gives the
    /// first subtour and the path; then, while edge lines are unused, a closed subtour walked
    /// from the first node of the path with an unused line is merged into the path there. At
    /// each node the walk takes the unused edge line with the highest number, as FindeEulerkreis.
    /// When the edges hang together and exactly two names have an odd degree (a loop counting
    /// two), the result is an open trail between them from the odd node first in the node list,
    /// or from the first odd name in edge-line order when neither is listed; when every degree is
    /// even, a closed trail from the start of FindeEulerkreis (the first node, or the first end
    /// of edge line 1 when no edge meets it). Entries name their edges in the direction walked
    /// (Gewicht: the edge line's). Anzahl 0 when there is no such trail or no edge.
    void FindeEulerweg(TKantenfolge &Weg) const { FindeEulerweg(Weg, nullptr); }
    void FindeEulerweg(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const;

    /// The 10 x 10 weight matrix over all slots (the last matching edge decides a cell).
    void Adjazenzmatrix(TAdjazenzmatrix &M) const;
    /// Sets entries 1..KnotenAnzahl to new lists, one entry per edge at the node.
    void Adjazenzlisten(TAdjazenzlisten &Listen) const;

    /// The tree edges of the recursive depth-first search, a new tree from each node not reached.
    void Tiefensuche(TKantenfolge &Weg) const { Tiefensuche(Weg, nullptr); }
    void Tiefensuche(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const;
    /// The same edges as Tiefensuche, found with a TStack.
    void TiefensucheMitStack(TKantenfolge &Weg) const { TiefensucheMitStack(Weg, nullptr); }
    void TiefensucheMitStack(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const;
    /// The tree edges of the breadth-first search with a TQueue.
    void BreitensucheMitQueue(TKantenfolge &Weg) const { BreitensucheMitQueue(Weg, nullptr); }
    void BreitensucheMitQueue(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const;

    /// The Hamilton circuit from node 1 with the greatest node sequence, or Anzahl 0.
    void Hamiltonkreis(TKantenfolge &Weg) const { Hamiltonkreis(Weg, nullptr); }
    void Hamiltonkreis(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const;
    /// The lightest round trip from node 1, the smallest node sequence among equals, or Anzahl 0.
    void Rundreise(TKantenfolge &Weg) const { Rundreise(Weg, nullptr); }
    void Rundreise(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const;

    /// The spanning trees work on the matrix: nodes i and j are joined when 0 < M[i][j] <
    /// Unendlich (loops play no part). Both order the edges by weight, ties by node numbers (i, j),
    /// i < j, ascending; under that order the minimal spanning forest is unique, so both take the
    /// same edges, in their own order. No nodes give an empty result.
    /// Kruskal: the edges in that order, each taken unless its ends already lie in one piece,
    /// until the tree has KnotenAnzahl - 1 edges; a graph in pieces gives a spanning forest.
    /// Entries from the lower node number to the higher.
    void KruskalSpannbaum(TSpannbaum &Baum) const { KruskalSpannbaum(Baum, nullptr); }
    void KruskalSpannbaum(TSpannbaum &Baum, TAblaufBeobachter *Beobachter) const;
    /// Prim: the tree grows from node 1, each time by the first edge in that order from a tree
    /// node to a node outside; in pieces it spans node 1's piece only. Entries from the tree node
    /// to the node that joins.
    void PrimSpannbaum(TSpannbaum &Baum) const { PrimSpannbaum(Baum, nullptr); }
    void PrimSpannbaum(TSpannbaum &Baum, TAblaufBeobachter *Beobachter) const;

    /// The shortest-path tree from node number Start: one entry (node, predecessor) per node that
    /// the start reaches, in node order. When there are nodes, a Start outside 1..KnotenAnzahl
    /// throws EingabeFehler before any step is reported.
    void Dijkstra(std::int32_t Start, TKantenfolge &Weg) const { Dijkstra(Start, Weg, nullptr); }
    void Dijkstra(std::int32_t Start, TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const;
};
