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
//   Hamilton, TSP          "Start bei A. Weg: A, Kosten 0."
//                          "A → E. Weg: A E, Kosten 4."
//                          "Sackgasse bei D: zurück zu F. Weg: A E F, Kosten 14." (on a path
//                          through every node: "Sackgasse bei D: zurück zu F, denn keine Kante
//                          führt von D zurück nach A. Weg: ...")
//                          "Alle Wege ab D sind versucht: zurück zu F. Weg: ..."
//                          "C → D ausgelassen: selbst der leichteste Rest wiegt 6, die beste
//                          Rundreise 12. Weg: A B C, Kosten 8." (TSP only)
//                          "Hamiltonkreis gefunden: A D F E C B A, Kosten 37."
//                          "Bessere Rundreise gefunden: A B D C A, Kosten 12 (bisher beste: 20)."
//                          ("bisher beste: keine" for the first)
//   both, at the end       "Suche beendet: 17 Wege untersucht, 3 Sackgassen, 1 aussichtsloser
//                          Zweig übersprungen. Ergebnis: A D F E C B A, Kosten 37." (the skipped
//                          branches only when there are some; "Ergebnis: kein Kreis."); after
//                          more steps than are shown in full, " Nach den ersten 500 Schritten
//                          sind nur noch die gefundenen Kreise gezeigt, 1234 Schritte nicht, und
//                          Zweige ohne Rückweg werden gleich übersprungen."
//   Dijkstra               "Durchgang 1: A ist fertig (Distanz 0). Tabelle (Distanz, Vorgänger,
//                          Fertig): A (0, –, ja), B (1, A, nein), ..., F (∞, –, nein)."
//                          and for the pass that finds no node: "Durchgang 4: Kein offener Knoten
//                          hat eine Distanz unter ∞, unerreichbar bleiben: D E. Tabelle ..."
//   Finde Eulerweg         "Ungerader Grad bei A und B: der Weg führt von A nach B. Noch
//                          unbenutzt: ..." or "Alle Grade sind gerade: der Weg wird ein Kreis,
//                          Start bei A. Noch unbenutzt: ..."
//                          "Kante AB (Zeile 1) von A nach B, jetzt bei B. Teiltour: AB. Noch
//                          unbenutzt: ..."
//                          "Bei B geht es nicht weiter: Teiltour 1 AC CB ist fertig und wird
//                          der Weg. Noch unbenutzt: ..." ("Teiltour 2 CD DC ist fertig." later)
//                          "C ist der erste Knoten des Wegs mit unbenutzten Kanten: neue
//                          Teiltour ab C. Noch unbenutzt: ..."
//                          "Teiltour CD DC bei C eingefügt. Weg: AC CD DC CB. Noch unbenutzt: ..."
//                          without a path the one step "Nein, es gibt keinen Eulerweg! Grund:
//                          ungerader Grad bei A, B, C, D (mehr als zwei); nicht alle Kanten
//                          hängen zusammen." (either reason alone when only one holds), without
//                          edges "Es gibt keine Kante, der Weg bleibt leer."
//   Kruskal                "Kanten nach Gewicht sortiert: AB 1, AC 2, ... Komponenten: {A}, {B},
//                          ..." (an edge as its two names and its weight)
//                          "Kante 1 der Liste, AB (Gewicht 1): genommen, A und B lagen in
//                          verschiedenen Komponenten. Komponenten: {A, B}, {C}, ... Gewicht
//                          bisher: 1."
//                          "Kante 5 der Liste, BC (Gewicht 6): übersprungen, B und C liegen
//                          schon in derselben Komponente. Komponenten: ..."
//                          "Der Spannbaum ist fertig: 5 Kanten, Gewicht 19. 1 Kante der Liste
//                          wird nicht mehr gebraucht." or "Fertig: ein minimaler Spannwald aus
//                          3 Kanten für 2 Teile, Gewicht 5."
//   Prim                   "Start bei A. Baum: A. Kandidaten: AB 1, AC 2, AD 3, AE 4."
//                          "Kante AB (Gewicht 1) genommen, B kommt in den Baum. Baum: A B.
//                          Kandidaten: AC 2, ... Gewicht bisher: 1." (candidates: the edges out
//                          of the tree, the next choice first; "Kandidaten: keine")
//                          "Keine Kante führt mehr aus dem Baum hinaus: der Spannbaum ist
//                          fertig, Gewicht 19." or "... hinaus: C D E bleiben draußen, der Graph
//                          hat 3 Teile. Gewicht 2."
//   Kruskal, Prim          no steps without nodes.
//   Adjazenzmatrix, Adjazenzliste: no steps (the view is the result).

#include "befehle/Befehl.h"
#include "befehle/Schrittwerte.h"
#include "graph/Ablauf.h"
#include "graph/U_Graph.h"

#include <string>
#include <vector>

namespace befehle {

/// The text of one step of an operation on this graph, without the "Schritt N: " prefix.
std::string SchrittText(const TGraph &graph, const TAblaufSchritt &schritt);

/// The lines "Schritt N: ..." of steps that an operation on this graph reported, for a caller
/// that recorded them itself.
std::vector<std::string> AblaufText(const TGraph &graph, const std::vector<TAblaufSchritt> &schritte);

/// The line of trace step `schritt` (1..schritte.size()) as AblaufText writes it: "Schritt 3: ...".
std::string Ablaufzeile(const TGraph &graph, const std::vector<TAblaufSchritt> &schritte, int schritt);

} // namespace befehle
