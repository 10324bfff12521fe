#pragma once

#include "befehle/Knotenhinweise.h"
#include "befehle/Schritthinweise.h"
#include "graph/U_Graph.h"
#include "ui/Zeichnungsstand.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Markierung.h"

#include <QFont>

#include <vector>

class QGraphicsScene;

/// What the scene of the drawing shows: the drawing of the graph, its marks and selection, and
/// what the trace step shown tells at its nodes and edges.
struct Szeneninhalt
{
    const TGraph &Graph;
    const zeichnung::Bild &Bild;
    const zeichnung::Markenanzeige &Anzeige;
    /// The marks are those of a checked answer, not of a trace.
    bool Antwort = false;
    /// The answer's first wrong entry, 0 for none.
    int FalscherEintrag = 0;
    /// The node the step shown is at, 0 for none.
    int Aktuell = 0;
    const std::vector<befehle::Knotenhinweis> &Hinweise;
    const befehle::Schritthinweis &SchrittHinweis;
    Zeichnungsauswahl Auswahl;
};

/// Fills the scene of the drawing window with items: the arcs with their arrowheads, weights and
/// step badges, the node marks with their names, rings and the texts beside them, the selection.
/// The items are kept from one filling to the next where they can be (Szenenvorrat.h), since the
/// scene is filled again for every step and every move of a node.
class Szenenbauer
{
public:
    /// Fills `szene` (not owned) with texts in `schrift`.
    Szenenbauer(QGraphicsScene *szene, const QFont &schrift);

    /// Makes the scene show `inhalt`, and its rectangle the outline of the drawing.
    void Baue(const Szeneninhalt &inhalt);

    /// The keys of the data that every item of the scene carries: its role ("Bogen", "Pfeil",
    /// "Grund" behind a label, "Gewicht", "Leerhinweis" for the hint on an empty drawing, "Abzeichen" and
    /// "Schritt" for the round step badge and its number, "Beischrift" for a text beside a node, "Abgelehnt"
    /// for the text beside the edge that the step refuses, "Knoten", "Name", "Aktuell" for the ring around
    /// the node the step is at, "Sackgasse" for the ring around its dead end, "Auswahl" for the ring of the
    /// node selected) and, for arcs and arrowheads, the arc's index in the Bild, for node marks and the
    /// rings the node number.
    static constexpr int Rolle = 0;
    static constexpr int Index = 1;

private:
    QGraphicsScene *m_szene;
    QFont m_schrift;
};
