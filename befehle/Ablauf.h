#pragma once

// The trace of a menu command: runs the command's operation with a recording observer and turns
// its steps into German text lines (UTF-8), one per step.
//
// Line format: "Schritt N: " (N counts from 1) followed by the step text. Node names are the
// graph's names; a sequence of nodes is joined by one blank ("A B C"), an empty container reads
// "leer", an empty set "keine". An edge line is named as it is written, with its line number:
// "BE (Zeile 7)"; lists of edge lines are joined by ", ". A missing predecessor reads "–", the
// distance Unendlich "∞". Every step text ends with a full stop (or the answer's "!").
//
//   Tiefensuche            "Start bei A. Pfad: A. Besucht: A."
//                          "Kante AB gefunden. Pfad: A B. Besucht: A B."
//                          "B ist abgesucht, zurück zu A. Pfad: A. Besucht: A B."
//                          Pfad: the nodes whose scan is still open, outermost first.
//   Tiefensuche mit Stack  "Start bei A: A auf den Stapel. Stapel (oben zuerst): A. Besucht: A."
//                          "Kante AB gefunden: B auf den Stapel. Stapel (oben zuerst): B A. ..."
//                          "B hat keinen unbesuchten Nachbarn mehr: B vom Stapel. Stapel ..."
//   Breitensuche mit Queue "Start bei A: A in die Schlange. Schlange (vorne zuerst): A. ..."
//                          "Kante AB gefunden: B hinten in die Schlange. Schlange (vorne ..."
//                          "A hat keinen unbesuchten Nachbarn mehr: A vorne aus der Schlange. ..."
//   Prüfe Existenz         one step per node, then one per edge end outside the node list:
//                          "Knoten A hat Grad 4 (gerade)." "Knoten A hat Grad 3 (ungerade, die
//                          Schlinge zählt doppelt)." "Kantenende X (nicht in der Knotenliste) hat
//                          Grad 1 (ungerade)."; then "Alle Kanten hängen zusammen." or "Die Kanten
//                          hängen nicht zusammen: DE (Zeile 4), ... liegen getrennt von AB
//                          (Zeile 1)."; then "Ja, es gibt einen Eulerkreis!" or "Nein, es gibt
//                          keinen Eulerkreis! Grund: ungerader Grad bei A, B; nicht alle Kanten
//                          hängen zusammen." (either reason alone when only one holds)
//   Finde Eulerkreis       "Start bei A. Noch unbenutzt: AB (Zeile 1), ..."
//                          "Kante BE (Zeile 7) von E nach B, jetzt bei B. Noch unbenutzt: ..."
//                          "Sackgasse bei A: Kreis wird gedreht. Weg: CB BA AC, jetzt bei C. ..."
//                          without an Euler circuit the one step "Es gibt keinen Eulerkreis, es
//                          wird kein Weg gesucht. Grund: ...", without edges "Es gibt keine Kante,
//                          der Weg bleibt leer."
//   Hamilton               "Hamiltonkreis gefunden: A D F E C B A, Kosten 37."
//   TSP                    "Bessere Rundreise gefunden: A B D C A, Kosten 12 (bisher beste: 20)."
//                          ("bisher beste: keine" for the first)
//   both, at the end       "Suche beendet: 6 Wege untersucht, 1 aussichtsloser Zweig
//                          übersprungen. Ergebnis: A D F E C B A, Kosten 37." ("Ergebnis: kein
//                          Kreis.")
//   Dijkstra               "Durchgang 1: A ist fertig (Distanz 0). Tabelle (Distanz, Vorgänger,
//                          Fertig): A (0, –, ja), B (1, A, nein), ..., F (∞, –, nein)."
//                          and for the pass that finds no node: "Durchgang 4: Kein offener Knoten
//                          hat eine Distanz unter ∞, unerreichbar bleiben: D E. Tabelle ..."
//   Adjazenzmatrix, Adjazenzliste: no steps (the view is the result).

#include "befehle/Befehl.h"
#include "graph/Ablauf.h"
#include "graph/U_Graph.h"

#include <string>
#include <vector>

namespace befehle {

/// The text of one step of an operation on this graph, without the "Schritt N: " prefix.
std::string SchrittText(const TGraph &graph, const TAblaufSchritt &schritt);

/// The trace of one run of the command as text lines "Schritt N: ...", one per step; empty for
/// the views. `starttext` is read as FuehreAus reads it, with the same errors before any step.
std::vector<std::string> AblaufText(
    Befehlsart befehl, const TGraph &graph, const std::string &starttext = "1");

/// The lines "Schritt N: ..." of steps that an operation on this graph reported, for a caller
/// that recorded them itself.
std::vector<std::string> AblaufText(const TGraph &graph, const std::vector<TAblaufSchritt> &schritte);

/// The UTF-8 name of node number `nummer` (1..KnotenAnzahl).
std::string Knotenname(const TGraph &graph, int nummer);

} // namespace befehle
