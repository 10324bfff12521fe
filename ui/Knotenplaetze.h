#pragma once

// The places of the nodes as the main window keeps them between two drawing windows and writes them into
// the file.

#include "zeichnung/Knotenschluessel.h"

/// The places of the drawn nodes, kept by the main window while the drawing window is closed, so
/// that a drawing opened again shows them where they stood, and saved with the lists.
struct Knotenplaetze
{
    /// The place of every node drawn, by key.
    zeichnung::FestePositionen Orte;
    /// The user has placed a node (dragged one, or made one where he clicked) since the last
    /// fresh placement.
    bool VonHand = false;

    /// No places: the next drawing is a fresh placement.
    void Leere()
    {
        Orte.clear();
        VonHand = false;
    }
};
