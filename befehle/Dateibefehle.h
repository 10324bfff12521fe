#pragma once

// "Öffnen..." and "Speichern...": a graph file into the two lists and back, with or without the
// places at which the nodes were drawn.

#include "befehle/Editierpuffer.h"
#include "zeichnung/Geometrie.h"

#include <string>
#include <vector>

namespace befehle {

/// "Öffnen...": reads the file into a fresh graph and returns the lines that show it.
Editierpuffer Oeffnen(const std::string &dateiname);
/// "Speichern...": builds the graph from the lists, then writes it (nothing is written when the
/// lists hold an error).
void Speichern(const Editierpuffer &puffer, const std::string &dateiname);

/// A graph file opened with the places at which its nodes were drawn when it was saved.
struct GeoeffneteDatei
{
    Editierpuffer Puffer;
    /// One place per node line, in pixels of the drawing; empty when the file carries none.
    std::vector<zeichnung::Punkt> Orte;
};
/// "Öffnen..." with the places of the nodes that the file carries after its last edge line
/// (datei/Knotenorte.h).
GeoeffneteDatei OeffnenMitOrten(const std::string &dateiname);
/// "Speichern..." with one place per node line after the last edge line; without places, or
/// without one for each node, exactly what Speichern writes.
void Speichern(
    const Editierpuffer &puffer, const std::string &dateiname, const std::vector<zeichnung::Punkt> &orte);

} // namespace befehle
