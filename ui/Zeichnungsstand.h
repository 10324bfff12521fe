#pragma once

// A part of the drawing window: the state that its other parts read and change, without a widget.

#include "graph/U_Graph.h"
#include "ui/Knotenplaetze.h"
#include "zeichnung/Bild.h"
#include "zeichnung/Knotenschluessel.h"

#include <QPointF>
#include <QSizeF>

#include <memory>
#include <optional>

/// What is selected in the drawing for F2 and Entf: a node (node number) or an edge line, or
/// nothing.
struct Zeichnungsauswahl
{
    int Knoten = 0;
    int Kante = 0;
};

/// The graph that the drawing window draws, the places of its nodes and the drawing the layout
/// makes of them: what the window's parts (its editing, the clicks on arcs, the scene) read, and
/// what the window and its editing change. It knows no widget.
///
/// Every node keeps its place (by name and occurrence) while its name stays. A fresh placement is
/// made for the nodes without a place; places that only a fresh placement made are "untouched" and
/// are made afresh when the room of the view changes.
class Zeichnungsstand
{
public:
    explicit Zeichnungsstand(const zeichnung::Masse &masse);

    const TGraph &Graph() const { return *m_graph; }
    /// The graph drawn from now on; Lege draws it.
    void SetzeGraph(std::unique_ptr<TGraph> graph) { m_graph = std::move(graph); }
    void SetzeGraph(const TGraph &graph) { *m_graph = graph; }
    /// The drawing as laid out last.
    const zeichnung::Bild &Bild() const { return m_bild; }
    const zeichnung::Masse &Masse() const { return m_masse; }

    /// The places of the nodes, shared with the main window so that a window opened again finds
    /// them.
    const Knotenplaetze &Plaetze() const { return *m_plaetze; }
    /// Places node `knoten` of `graph` (the graph drawn, or the one an edit is about to make) at
    /// `ort`; the next Lege keeps it there, unless the places are untouched.
    void SetzePlatz(const TGraph &graph, int knoten, zeichnung::Punkt ort);
    /// Node `knoten` of the graph drawn keeps its place under the name it has in `umbenannt`.
    void BehaltePlatz(int knoten, const TGraph &umbenannt);
    /// The user has placed a node by hand (dragged one, or made one where he clicked).
    void VonHandPlatziert() { m_plaetze->VonHand = true; }
    /// No places: the next Lege is a fresh placement.
    void LeerePlaetze() { m_plaetze->Leere(); }
    /// The places were set or kept by hand or by an edit: they stay when the room changes.
    void Behalte() { m_unberuehrt = false; }
    /// The places come from a fresh placement alone, made for the room of the view at that time.
    bool Unberuehrt() const { return m_unberuehrt; }
    /// Replaces the places by `plaetze` and keeps them.
    void SetzePlaetze(const Knotenplaetze &plaetze);
    /// Keeps the places in `plaetze`: when a node of the graph drawn has a place there they become
    /// the places of the drawing (true: it is to be laid out again), else the places of the drawing
    /// are copied into it.
    bool TeilePlaetze(std::shared_ptr<Knotenplaetze> plaetze);

    /// The places that the next graph drawn takes (the lists were replaced as a whole).
    void ListenErsetzt(Knotenplaetze plaetze) { m_ersetzt = std::move(plaetze); }
    /// Makes the places that ListenErsetzt handed over those of the drawing; false when there are
    /// none waiting.
    bool NimmErsetztePlaetze();

    /// Lays out the graph drawn for a room of `groesse` and keeps the places it gives. Unless
    /// `freistellen` is false (a node is being dragged), kept places that leave a line through a
    /// node it does not end at are moved to the nearest free place. True when every node was placed
    /// afresh.
    bool Lege(QSizeF groesse, bool freistellen);

    /// The node whose mark holds the scene point, 0 for none.
    int KnotenBei(QPointF punkt) const;
    /// The edge line whose weight box holds the scene point, or whose line passes within `naehe`
    /// of it; 0 for none.
    int KanteBei(QPointF punkt, double naehe) const;

    /// Whether every node of `graph` (alle) or at least one (not alle) has a place in `plaetze`;
    /// a graph without nodes has every place and none.
    static bool HatPlaetze(const TGraph &graph, const zeichnung::FestePositionen &plaetze, bool alle);

private:
    std::unique_ptr<TGraph> m_graph;
    zeichnung::Masse m_masse;
    std::shared_ptr<Knotenplaetze> m_plaetze;
    bool m_unberuehrt = false;
    /// The places handed over by ListenErsetzt, taken with the next graph drawn.
    std::optional<Knotenplaetze> m_ersetzt;
    zeichnung::Bild m_bild;
};
