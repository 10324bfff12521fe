#pragma once

// A part of the drawing window: the items of its scene, made from what the command layer says the drawing
// shows (befehle/Bildinhalt.h).

#include "befehle/Bildinhalt.h"
#include "ui/Zeichnungsstand.h"

#include <QFont>

#include <vector>

class QGraphicsScene;

/// Fills the scene of the drawing window with items: the arcs with their arrowheads, weights and
/// step badges, the node marks with their names, rings and the texts beside them, the selection.
/// The items are kept from one filling to the next where they can be (Szenenvorrat.h), since the
/// scene is filled again for every step and every move of a node.
class Szenenbauer
{
public:
    /// Fills `szene` (not owned) with texts in `schrift`.
    Szenenbauer(QGraphicsScene *szene, const QFont &schrift);

    /// Makes the scene show `inhalt` with the selection `auswahl`, and its rectangle the outline of
    /// the drawing.
    void Baue(const befehle::Bildinhalt &inhalt, const Zeichnungsauswahl &auswahl);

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
