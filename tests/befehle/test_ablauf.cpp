// The trace texts of the commands: for the default graph every command, and the graphs that show
// a rotation of the Euler walk, an odd degree, edges apart, an improved round trip, nodes that
// Dijkstra cannot reach, the dead ends and skipped branches of the circuit searches, the subtours
// of the Euler path and the spanning trees of a graph in pieces.

#include "befehle/Ablauf.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "graph/Fehler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace befehle;

namespace {

// Shared graph of the Standard cases and of the start text test. All degrees are even (A, B, C and
// E have 4, D and F have 2) and the edges hang together, so both Euler commands find a closed walk
// over all ten edges. BC is entered twice on purpose of the expected texts: the Euler traces walk
// both entries as Zeile 5 and Zeile 6, while Hamilton, TSP, Kruskal and Prim show a single BC of
// weight 6. It has to stand above the table, because the table copies it during initialisation and
// objects of one source file are initialised from top to bottom.
const Editierpuffer standardPuffer { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };

// One row of the table below. It is filled by braces without member names, so the values are
// matched by position: a new or moved member shifts the meaning of each row. The first test reads
// all members; the second takes only the name, the graph and the start text, because it runs the
// whole command table on each graph.
struct AblaufFall
{
    // Label for failure messages only, it takes no part in a comparison. A string literal lives as
    // long as the program, so the bare pointer stays valid. Two rows with the same label would
    // still run but could not be told apart in a report.
    const char *Name;
    // Held by value, so each row owns its graph and the Standard rows carry copies of the shared
    // one. The first list holds the node names, the second the edges as two names, a comma and the
    // weight. The place in the second list, counted from 1, is the Zeile of the traces: in the
    // default graph DF,9 stands ninth and appears as DF (Zeile 9). Reordering the edges therefore
    // changes the expected texts, and also the walk, since the Euler traces leave a node by its
    // unused edge with the highest Zeile.
    Editierpuffer Puffer;
    // The command whose trace is listed. The search order differs between commands, so texts can't
    // be carried over from one to another: from A in the default graph Hamilton tries E first and
    // works down through the nodes, while TSP and both depth-first searches begin with B and work
    // up. Hamilton also stops at its first circuit, whereas TSP goes on looking for a lighter one.
    Befehlsart Kommando;
    // The start node as typed text, not as an index. Dijkstra reads it as a node number counted
    // from 1, so 1 means the first name of the graph. All rows use 1, which exists in each graph
    // here; that matters because the second test runs Dijkstra on all of them with this text, and
    // a number beyond the last node throws.
    std::string Start;
    // The expected trace, one string for each step, with the running number as part of the text:
    // inserting a step means renumbering the ones after it. Neighbouring literals without a comma
    // between them are joined by the compiler, which is how long steps are wrapped. A forgotten
    // comma thus melts two steps into one, and a stray one cuts a step in half. An empty list
    // marks a command whose result is not a text, as for the matrix and the adjacency list.
    std::vector<std::string> Zeilen;
};

// The totals can be checked by hand when a row is changed. Hamilton's A D F E C B A costs
// 3+9+10+8+6+1 = 37. The path count includes the start alone, so the 13 paths are step 1 plus the
// 12 steps that lengthen the path. TSP skips a branch whose bound merely equals the best tour, as
// with 12 against 12 for A B D C A (5+1+5+1). Kruskal and Prim both reach 1+2+3+4+9 = 19. In the
// forest case 5 nodes less 3 edges leave 2 pieces, and edges of equal weight come in node order,
// CE before DE.
const AblaufFall AblaufFaelle[] = {
    { "StandardExistenz", standardPuffer, Befehlsart::ExistenzEulerkreis, "1",
        {
            "Schritt 1: Knoten A hat Grad 4 (gerade).",
            "Schritt 2: Knoten B hat Grad 4 (gerade).",
            "Schritt 3: Knoten C hat Grad 4 (gerade).",
            "Schritt 4: Knoten D hat Grad 2 (gerade).",
            "Schritt 5: Knoten E hat Grad 4 (gerade).",
            "Schritt 6: Knoten F hat Grad 2 (gerade).",
            "Schritt 7: Alle Kanten hängen zusammen.",
            "Schritt 8: Ja, es gibt einen Eulerkreis!",
        } },
    { "StandardEulerkreis", standardPuffer, Befehlsart::FindeEulerkreis, "1",
        {
            "Schritt 1: Start bei A. Noch unbenutzt: AB (Zeile 1), AC (Zeile 2), AD (Zeile 3), AE (Zeile 4), "
            "BC (Zeile 5), BC (Zeile 6), BE (Zeile 7), CE (Zeile 8), DF (Zeile 9), EF (Zeile 10).",
            "Schritt 2: Kante AE (Zeile 4) von A nach E, jetzt bei E. Noch unbenutzt: AB (Zeile 1), AC "
            "(Zeile 2), AD (Zeile 3), BC (Zeile 5), BC (Zeile 6), BE (Zeile 7), CE (Zeile 8), DF (Zeile 9), "
            "EF (Zeile 10).",
            "Schritt 3: Kante EF (Zeile 10) von E nach F, jetzt bei F. Noch unbenutzt: AB (Zeile 1), AC "
            "(Zeile 2), AD (Zeile 3), BC (Zeile 5), BC (Zeile 6), BE (Zeile 7), CE (Zeile 8), DF (Zeile 9).",
            "Schritt 4: Kante DF (Zeile 9) von F nach D, jetzt bei D. Noch unbenutzt: AB (Zeile 1), AC "
            "(Zeile 2), AD (Zeile 3), BC (Zeile 5), BC (Zeile 6), BE (Zeile 7), CE (Zeile 8).",
            "Schritt 5: Kante AD (Zeile 3) von D nach A, jetzt bei A. Noch unbenutzt: AB (Zeile 1), AC "
            "(Zeile 2), BC (Zeile 5), BC (Zeile 6), BE (Zeile 7), CE (Zeile 8).",
            "Schritt 6: Kante AC (Zeile 2) von A nach C, jetzt bei C. Noch unbenutzt: AB (Zeile 1), BC "
            "(Zeile 5), BC (Zeile 6), BE (Zeile 7), CE (Zeile 8).",
            "Schritt 7: Kante CE (Zeile 8) von C nach E, jetzt bei E. Noch unbenutzt: AB (Zeile 1), BC "
            "(Zeile 5), BC (Zeile 6), BE (Zeile 7).",
            "Schritt 8: Kante BE (Zeile 7) von E nach B, jetzt bei B. Noch unbenutzt: AB (Zeile 1), BC "
            "(Zeile 5), BC (Zeile 6).",
            "Schritt 9: Kante BC (Zeile 6) von B nach C, jetzt bei C. Noch unbenutzt: AB (Zeile 1), BC "
            "(Zeile 5).",
            "Schritt 10: Kante BC (Zeile 5) von C nach B, jetzt bei B. Noch unbenutzt: AB (Zeile 1).",
            "Schritt 11: Kante AB (Zeile 1) von B nach A, jetzt bei A. Noch unbenutzt: keine.",
        } },
    { "StandardTiefensuche", standardPuffer, Befehlsart::Tiefensuche, "1",
        {
            "Schritt 1: Start bei A. Pfad: A. Besucht: A.",
            "Schritt 2: Kante AB gefunden. Pfad: A B. Besucht: A B.",
            "Schritt 3: Kante BC gefunden. Pfad: A B C. Besucht: A B C.",
            "Schritt 4: Kante CE gefunden. Pfad: A B C E. Besucht: A B C E.",
            "Schritt 5: Kante EF gefunden. Pfad: A B C E F. Besucht: A B C E F.",
            "Schritt 6: Kante FD gefunden. Pfad: A B C E F D. Besucht: A B C D E F.",
            "Schritt 7: D ist abgesucht, zurück zu F. Pfad: A B C E F. Besucht: A B C D E F.",
            "Schritt 8: F ist abgesucht, zurück zu E. Pfad: A B C E. Besucht: A B C D E F.",
            "Schritt 9: E ist abgesucht, zurück zu C. Pfad: A B C. Besucht: A B C D E F.",
            "Schritt 10: C ist abgesucht, zurück zu B. Pfad: A B. Besucht: A B C D E F.",
            "Schritt 11: B ist abgesucht, zurück zu A. Pfad: A. Besucht: A B C D E F.",
        } },
    { "StandardTiefensucheMitStack", standardPuffer, Befehlsart::TiefensucheMitStack, "1",
        {
            "Schritt 1: Start bei A: A auf den Stapel. Stapel (oben zuerst): A. Besucht: A.",
            "Schritt 2: Kante AB gefunden: B auf den Stapel. Stapel (oben zuerst): B A. Besucht: A B.",
            "Schritt 3: Kante BC gefunden: C auf den Stapel. Stapel (oben zuerst): C B A. Besucht: A B C.",
            "Schritt 4: Kante CE gefunden: E auf den Stapel. Stapel (oben zuerst): E C B A. Besucht: A B C "
            "E.",
            "Schritt 5: Kante EF gefunden: F auf den Stapel. Stapel (oben zuerst): F E C B A. Besucht: A B C "
            "E F.",
            "Schritt 6: Kante FD gefunden: D auf den Stapel. Stapel (oben zuerst): D F E C B A. Besucht: A B "
            "C D E F.",
            "Schritt 7: D hat keinen unbesuchten Nachbarn mehr: D vom Stapel. Stapel (oben zuerst): F E C B "
            "A. Besucht: A B C D E F.",
            "Schritt 8: F hat keinen unbesuchten Nachbarn mehr: F vom Stapel. Stapel (oben zuerst): E C B A. "
            "Besucht: A B C D E F.",
            "Schritt 9: E hat keinen unbesuchten Nachbarn mehr: E vom Stapel. Stapel (oben zuerst): C B A. "
            "Besucht: A B C D E F.",
            "Schritt 10: C hat keinen unbesuchten Nachbarn mehr: C vom Stapel. Stapel (oben zuerst): B A. "
            "Besucht: A B C D E F.",
            "Schritt 11: B hat keinen unbesuchten Nachbarn mehr: B vom Stapel. Stapel (oben zuerst): A. "
            "Besucht: A B C D E F.",
            "Schritt 12: A hat keinen unbesuchten Nachbarn mehr: A vom Stapel. Stapel (oben zuerst): leer. "
            "Besucht: A B C D E F.",
        } },
    { "StandardBreitensucheMitQueue", standardPuffer, Befehlsart::BreitensucheMitQueue, "1",
        {
            "Schritt 1: Start bei A: A in die Schlange. Schlange (vorne zuerst): A. Besucht: A.",
            "Schritt 2: Kante AB gefunden: B hinten in die Schlange. Schlange (vorne zuerst): A B. Besucht: "
            "A B.",
            "Schritt 3: Kante AC gefunden: C hinten in die Schlange. Schlange (vorne zuerst): A B C. "
            "Besucht: A B C.",
            "Schritt 4: Kante AD gefunden: D hinten in die Schlange. Schlange (vorne zuerst): A B C D. "
            "Besucht: A B C D.",
            "Schritt 5: Kante AE gefunden: E hinten in die Schlange. Schlange (vorne zuerst): A B C D E. "
            "Besucht: A B C D E.",
            "Schritt 6: A hat keinen unbesuchten Nachbarn mehr: A vorne aus der Schlange. Schlange (vorne "
            "zuerst): B C D E. Besucht: A B C D E.",
            "Schritt 7: B hat keinen unbesuchten Nachbarn mehr: B vorne aus der Schlange. Schlange (vorne "
            "zuerst): C D E. Besucht: A B C D E.",
            "Schritt 8: C hat keinen unbesuchten Nachbarn mehr: C vorne aus der Schlange. Schlange (vorne "
            "zuerst): D E. Besucht: A B C D E.",
            "Schritt 9: Kante DF gefunden: F hinten in die Schlange. Schlange (vorne zuerst): D E F. "
            "Besucht: A B C D E F.",
            "Schritt 10: D hat keinen unbesuchten Nachbarn mehr: D vorne aus der Schlange. Schlange (vorne "
            "zuerst): E F. Besucht: A B C D E F.",
            "Schritt 11: E hat keinen unbesuchten Nachbarn mehr: E vorne aus der Schlange. Schlange (vorne "
            "zuerst): F. Besucht: A B C D E F.",
            "Schritt 12: F hat keinen unbesuchten Nachbarn mehr: F vorne aus der Schlange. Schlange (vorne "
            "zuerst): leer. Besucht: A B C D E F.",
        } },
    { "StandardHamilton", standardPuffer, Befehlsart::Hamilton, "1",
        {
            "Schritt 1: Start bei A. Weg: A, Kosten 0.",
            "Schritt 2: A → E. Weg: A E, Kosten 4.",
            "Schritt 3: E → F. Weg: A E F, Kosten 14.",
            "Schritt 4: F → D. Weg: A E F D, Kosten 23.",
            "Schritt 5: Sackgasse bei D: zurück zu F. Weg: A E F, Kosten 14.",
            "Schritt 6: Alle Wege ab F sind versucht: zurück zu E. Weg: A E, Kosten 4.",
            "Schritt 7: E → C. Weg: A E C, Kosten 12.",
            "Schritt 8: C → B. Weg: A E C B, Kosten 18.",
            "Schritt 9: Sackgasse bei B: zurück zu C. Weg: A E C, Kosten 12.",
            "Schritt 10: Alle Wege ab C sind versucht: zurück zu E. Weg: A E, Kosten 4.",
            "Schritt 11: E → B. Weg: A E B, Kosten 11.",
            "Schritt 12: B → C. Weg: A E B C, Kosten 17.",
            "Schritt 13: Sackgasse bei C: zurück zu B. Weg: A E B, Kosten 11.",
            "Schritt 14: Alle Wege ab B sind versucht: zurück zu E. Weg: A E, Kosten 4.",
            "Schritt 15: Alle Wege ab E sind versucht: zurück zu A. Weg: A, Kosten 0.",
            "Schritt 16: A → D. Weg: A D, Kosten 3.",
            "Schritt 17: D → F. Weg: A D F, Kosten 12.",
            "Schritt 18: F → E. Weg: A D F E, Kosten 22.",
            "Schritt 19: E → C. Weg: A D F E C, Kosten 30.",
            "Schritt 20: C → B. Weg: A D F E C B, Kosten 36.",
            "Schritt 21: Hamiltonkreis gefunden: A D F E C B A, Kosten 37.",
            "Schritt 22: Suche beendet: 13 Wege untersucht, 3 Sackgassen. Ergebnis: A D F E C B A, "
            "Kosten 37.",
        } },
    { "StandardTSP", standardPuffer, Befehlsart::TSP, "1",
        {
            "Schritt 1: Start bei A. Weg: A, Kosten 0.",
            "Schritt 2: A → B. Weg: A B, Kosten 1.",
            "Schritt 3: B → C. Weg: A B C, Kosten 7.",
            "Schritt 4: C → E. Weg: A B C E, Kosten 15.",
            "Schritt 5: E → F. Weg: A B C E F, Kosten 25.",
            "Schritt 6: F → D. Weg: A B C E F D, Kosten 34.",
            "Schritt 7: Bessere Rundreise gefunden: A B C E F D A, Kosten 37 (bisher beste: keine).",
            "Schritt 8: Alle Wege ab D sind versucht: zurück zu F. Weg: A B C E F, Kosten 25.",
            "Schritt 9: Alle Wege ab F sind versucht: zurück zu E. Weg: A B C E, Kosten 15.",
            "Schritt 10: Alle Wege ab E sind versucht: zurück zu C. Weg: A B C, Kosten 7.",
            "Schritt 11: Alle Wege ab C sind versucht: zurück zu B. Weg: A B, Kosten 1.",
            "Schritt 12: B → E. Weg: A B E, Kosten 8.",
            "Schritt 13: E → C. Weg: A B E C, Kosten 16.",
            "Schritt 14: Sackgasse bei C: zurück zu E. Weg: A B E, Kosten 8.",
            "Schritt 15: E → F. Weg: A B E F, Kosten 18.",
            "Schritt 16: F → D. Weg: A B E F D, Kosten 27.",
            "Schritt 17: Sackgasse bei D: zurück zu F. Weg: A B E F, Kosten 18.",
            "Schritt 18: Alle Wege ab F sind versucht: zurück zu E. Weg: A B E, Kosten 8.",
            "Schritt 19: Alle Wege ab E sind versucht: zurück zu B. Weg: A B, Kosten 1.",
            "Schritt 20: Alle Wege ab B sind versucht: zurück zu A. Weg: A, Kosten 0.",
            "Schritt 21: A → C ausgelassen: selbst der leichteste Rest wiegt 37, die beste Rundreise 37. "
            "Weg: A, Kosten 0.",
            "Schritt 22: A → D ausgelassen: selbst der leichteste Rest wiegt 37, die beste Rundreise 37. "
            "Weg: A, Kosten 0.",
            "Schritt 23: A → E. Weg: A E, Kosten 4.",
            "Schritt 24: E → B. Weg: A E B, Kosten 11.",
            "Schritt 25: B → C. Weg: A E B C, Kosten 17.",
            "Schritt 26: Sackgasse bei C: zurück zu B. Weg: A E B, Kosten 11.",
            "Schritt 27: Alle Wege ab B sind versucht: zurück zu E. Weg: A E, Kosten 4.",
            "Schritt 28: E → C. Weg: A E C, Kosten 12.",
            "Schritt 29: C → B. Weg: A E C B, Kosten 18.",
            "Schritt 30: Sackgasse bei B: zurück zu C. Weg: A E C, Kosten 12.",
            "Schritt 31: Alle Wege ab C sind versucht: zurück zu E. Weg: A E, Kosten 4.",
            "Schritt 32: E → F. Weg: A E F, Kosten 14.",
            "Schritt 33: F → D. Weg: A E F D, Kosten 23.",
            "Schritt 34: Sackgasse bei D: zurück zu F. Weg: A E F, Kosten 14.",
            "Schritt 35: Alle Wege ab F sind versucht: zurück zu E. Weg: A E, Kosten 4.",
            "Schritt 36: Alle Wege ab E sind versucht: zurück zu A. Weg: A, Kosten 0.",
            "Schritt 37: Suche beendet: 17 Wege untersucht, 5 Sackgassen, 2 aussichtslose Zweige "
            "übersprungen. Ergebnis: A B C E F D A, Kosten 37.",
        } },
    { "StandardDijkstra", standardPuffer, Befehlsart::Dijkstra, "1",
        {
            "Schritt 1: Durchgang 1: A ist fertig (Distanz 0). Tabelle (Distanz, Vorgänger, Fertig): A (0, "
            "–, ja), B (1, A, nein), C (2, A, nein), D (3, A, nein), E (4, A, nein), F (∞, –, nein).",
            "Schritt 2: Durchgang 2: B ist fertig (Distanz 1). Tabelle (Distanz, Vorgänger, Fertig): A (0, "
            "–, ja), B (1, A, ja), C (2, A, nein), D (3, A, nein), E (4, A, nein), F (∞, –, nein).",
            "Schritt 3: Durchgang 3: C ist fertig (Distanz 2). Tabelle (Distanz, Vorgänger, Fertig): A (0, "
            "–, ja), B (1, A, ja), C (2, A, ja), D (3, A, nein), E (4, A, nein), F (∞, –, nein).",
            "Schritt 4: Durchgang 4: D ist fertig (Distanz 3). Tabelle (Distanz, Vorgänger, Fertig): A (0, "
            "–, ja), B (1, A, ja), C (2, A, ja), D (3, A, ja), E (4, A, nein), F (12, D, nein).",
            "Schritt 5: Durchgang 5: E ist fertig (Distanz 4). Tabelle (Distanz, Vorgänger, Fertig): A (0, "
            "–, ja), B (1, A, ja), C (2, A, ja), D (3, A, ja), E (4, A, ja), F (12, D, nein).",
            "Schritt 6: Durchgang 6: F ist fertig (Distanz 12). Tabelle (Distanz, Vorgänger, Fertig): A (0, "
            "–, ja), B (1, A, ja), C (2, A, ja), D (3, A, ja), E (4, A, ja), F (12, D, ja).",
        } },
    { "StandardMatrix", standardPuffer, Befehlsart::Adjazenzmatrix, "1", {} },
    { "StandardListe", standardPuffer, Befehlsart::Adjazenzliste, "1", {} },
    // Stuck at A, then at C, before the walk goes on from B.
    { "EulerkreisMitDrehungen",
        { { "A", "B", "C", "D", "E" }, { "BD,1", "DE,2", "EB,3", "AB,4", "BC,5", "CA,6" } },
        Befehlsart::FindeEulerkreis, "1",
        {
            "Schritt 1: Start bei A. Noch unbenutzt: BD (Zeile 1), DE (Zeile 2), EB (Zeile 3), AB (Zeile 4), "
            "BC (Zeile 5), CA (Zeile 6).",
            "Schritt 2: Kante CA (Zeile 6) von A nach C, jetzt bei C. Noch unbenutzt: BD (Zeile 1), DE "
            "(Zeile 2), EB (Zeile 3), AB (Zeile 4), BC (Zeile 5).",
            "Schritt 3: Kante BC (Zeile 5) von C nach B, jetzt bei B. Noch unbenutzt: BD (Zeile 1), DE "
            "(Zeile 2), EB (Zeile 3), AB (Zeile 4).",
            "Schritt 4: Kante AB (Zeile 4) von B nach A, jetzt bei A. Noch unbenutzt: BD (Zeile 1), DE "
            "(Zeile 2), EB (Zeile 3).",
            "Schritt 5: Sackgasse bei A: Kreis wird gedreht. Weg: CB BA AC, jetzt bei C. Noch unbenutzt: BD "
            "(Zeile 1), DE (Zeile 2), EB (Zeile 3).",
            "Schritt 6: Sackgasse bei C: Kreis wird gedreht. Weg: BA AC CB, jetzt bei B. Noch unbenutzt: BD "
            "(Zeile 1), DE (Zeile 2), EB (Zeile 3).",
            "Schritt 7: Kante EB (Zeile 3) von B nach E, jetzt bei E. Noch unbenutzt: BD (Zeile 1), DE "
            "(Zeile 2).",
            "Schritt 8: Kante DE (Zeile 2) von E nach D, jetzt bei D. Noch unbenutzt: BD (Zeile 1).",
            "Schritt 9: Kante BD (Zeile 1) von D nach B, jetzt bei B. Noch unbenutzt: keine.",
        } },
    { "StandardEulerweg", standardPuffer, Befehlsart::FindeEulerweg, "1",
        {
            "Schritt 1: Alle Grade sind gerade: der Weg wird ein Kreis, Start bei A. Noch unbenutzt: AB "
            "(Zeile 1), AC (Zeile 2), AD (Zeile 3), AE (Zeile 4), BC (Zeile 5), BC (Zeile 6), BE (Zeile "
            "7), CE (Zeile 8), DF (Zeile 9), EF (Zeile 10).",
            "Schritt 2: Kante AE (Zeile 4) von A nach E, jetzt bei E. Teiltour: AE. Noch unbenutzt: AB "
            "(Zeile 1), AC (Zeile 2), AD (Zeile 3), BC (Zeile 5), BC (Zeile 6), BE (Zeile 7), CE (Zeile "
            "8), DF (Zeile 9), EF (Zeile 10).",
            "Schritt 3: Kante EF (Zeile 10) von E nach F, jetzt bei F. Teiltour: AE EF. Noch unbenutzt: "
            "AB (Zeile 1), AC (Zeile 2), AD (Zeile 3), BC (Zeile 5), BC (Zeile 6), BE (Zeile 7), CE "
            "(Zeile 8), DF (Zeile 9).",
            "Schritt 4: Kante DF (Zeile 9) von F nach D, jetzt bei D. Teiltour: AE EF FD. Noch "
            "unbenutzt: AB (Zeile 1), AC (Zeile 2), AD (Zeile 3), BC (Zeile 5), BC (Zeile 6), BE (Zeile "
            "7), CE (Zeile 8).",
            "Schritt 5: Kante AD (Zeile 3) von D nach A, jetzt bei A. Teiltour: AE EF FD DA. Noch "
            "unbenutzt: AB (Zeile 1), AC (Zeile 2), BC (Zeile 5), BC (Zeile 6), BE (Zeile 7), CE (Zeile "
            "8).",
            "Schritt 6: Kante AC (Zeile 2) von A nach C, jetzt bei C. Teiltour: AE EF FD DA AC. Noch "
            "unbenutzt: AB (Zeile 1), BC (Zeile 5), BC (Zeile 6), BE (Zeile 7), CE (Zeile 8).",
            "Schritt 7: Kante CE (Zeile 8) von C nach E, jetzt bei E. Teiltour: AE EF FD DA AC CE. Noch "
            "unbenutzt: AB (Zeile 1), BC (Zeile 5), BC (Zeile 6), BE (Zeile 7).",
            "Schritt 8: Kante BE (Zeile 7) von E nach B, jetzt bei B. Teiltour: AE EF FD DA AC CE EB. "
            "Noch unbenutzt: AB (Zeile 1), BC (Zeile 5), BC (Zeile 6).",
            "Schritt 9: Kante BC (Zeile 6) von B nach C, jetzt bei C. Teiltour: AE EF FD DA AC CE EB BC. "
            "Noch unbenutzt: AB (Zeile 1), BC (Zeile 5).",
            "Schritt 10: Kante BC (Zeile 5) von C nach B, jetzt bei B. Teiltour: AE EF FD DA AC CE EB BC "
            "CB. Noch unbenutzt: AB (Zeile 1).",
            "Schritt 11: Kante AB (Zeile 1) von B nach A, jetzt bei A. Teiltour: AE EF FD DA AC CE EB BC "
            "CB BA. Noch unbenutzt: keine.",
            "Schritt 12: Bei A geht es nicht weiter: Teiltour 1 AE EF FD DA AC CE EB BC CB BA ist fertig "
            "und wird der Weg. Noch unbenutzt: keine.",
        } },
    { "StandardKruskal", standardPuffer, Befehlsart::Kruskal, "1",
        {
            "Schritt 1: Kanten nach Gewicht sortiert: AB 1, AC 2, AD 3, AE 4, BC 6, BE 7, CE 8, DF 9, EF "
            "10. Komponenten: {A}, {B}, {C}, {D}, {E}, {F}.",
            "Schritt 2: Kante 1 der Liste, AB (Gewicht 1): genommen, A und B lagen in verschiedenen "
            "Komponenten. Komponenten: {A, B}, {C}, {D}, {E}, {F}. Gewicht bisher: 1.",
            "Schritt 3: Kante 2 der Liste, AC (Gewicht 2): genommen, A und C lagen in verschiedenen "
            "Komponenten. Komponenten: {A, B, C}, {D}, {E}, {F}. Gewicht bisher: 3.",
            "Schritt 4: Kante 3 der Liste, AD (Gewicht 3): genommen, A und D lagen in verschiedenen "
            "Komponenten. Komponenten: {A, B, C, D}, {E}, {F}. Gewicht bisher: 6.",
            "Schritt 5: Kante 4 der Liste, AE (Gewicht 4): genommen, A und E lagen in verschiedenen "
            "Komponenten. Komponenten: {A, B, C, D, E}, {F}. Gewicht bisher: 10.",
            "Schritt 6: Kante 5 der Liste, BC (Gewicht 6): übersprungen, B und C liegen schon in "
            "derselben Komponente. Komponenten: {A, B, C, D, E}, {F}. Gewicht bisher: 10.",
            "Schritt 7: Kante 6 der Liste, BE (Gewicht 7): übersprungen, B und E liegen schon in "
            "derselben Komponente. Komponenten: {A, B, C, D, E}, {F}. Gewicht bisher: 10.",
            "Schritt 8: Kante 7 der Liste, CE (Gewicht 8): übersprungen, C und E liegen schon in "
            "derselben Komponente. Komponenten: {A, B, C, D, E}, {F}. Gewicht bisher: 10.",
            "Schritt 9: Kante 8 der Liste, DF (Gewicht 9): genommen, D und F lagen in verschiedenen "
            "Komponenten. Komponenten: {A, B, C, D, E, F}. Gewicht bisher: 19.",
            "Schritt 10: Der Spannbaum ist fertig: 5 Kanten, Gewicht 19. 1 Kante der Liste wird nicht "
            "mehr gebraucht.",
        } },
    { "StandardPrim", standardPuffer, Befehlsart::Prim, "1",
        {
            "Schritt 1: Start bei A. Baum: A. Kandidaten: AB 1, AC 2, AD 3, AE 4.",
            "Schritt 2: Kante AB (Gewicht 1) genommen, B kommt in den Baum. Baum: A B. Kandidaten: AC 2, "
            "AD 3, AE 4, BC 6, BE 7. Gewicht bisher: 1.",
            "Schritt 3: Kante AC (Gewicht 2) genommen, C kommt in den Baum. Baum: A B C. Kandidaten: AD "
            "3, AE 4, BE 7, CE 8. Gewicht bisher: 3.",
            "Schritt 4: Kante AD (Gewicht 3) genommen, D kommt in den Baum. Baum: A B C D. Kandidaten: "
            "AE 4, BE 7, CE 8, DF 9. Gewicht bisher: 6.",
            "Schritt 5: Kante AE (Gewicht 4) genommen, E kommt in den Baum. Baum: A B C D E. Kandidaten: "
            "DF 9, EF 10. Gewicht bisher: 10.",
            "Schritt 6: Kante DF (Gewicht 9) genommen, F kommt in den Baum. Baum: A B C D E F. "
            "Kandidaten: keine. Gewicht bisher: 19.",
            "Schritt 7: Keine Kante führt mehr aus dem Baum hinaus: der Spannbaum ist fertig, Gewicht 19.",
        } },
    // A loop counts two, so both nodes have an odd degree.
    { "UngeraderGrad", { { "A", "B" }, { "AA,1", "AB,1" } }, Befehlsart::ExistenzEulerkreis, "1",
        {
            "Schritt 1: Knoten A hat Grad 3 (ungerade, die Schlinge zählt doppelt).",
            "Schritt 2: Knoten B hat Grad 1 (ungerade).",
            "Schritt 3: Alle Kanten hängen zusammen.",
            "Schritt 4: Nein, es gibt keinen Eulerkreis! Grund: ungerader Grad bei A, B.",
        } },
    { "UngeraderGradKeinWeg", { { "A", "B" }, { "AA,1", "AB,1" } }, Befehlsart::FindeEulerkreis, "1",
        {
            "Schritt 1: Es gibt keinen Eulerkreis, es wird kein Weg gesucht. Grund: ungerader Grad bei A, B.",
        } },
    { "GetrennteKanten",
        { { "A", "B", "C", "D", "E", "F" }, { "AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1" } },
        Befehlsart::ExistenzEulerkreis, "1",
        {
            "Schritt 1: Knoten A hat Grad 2 (gerade).",
            "Schritt 2: Knoten B hat Grad 2 (gerade).",
            "Schritt 3: Knoten C hat Grad 2 (gerade).",
            "Schritt 4: Knoten D hat Grad 2 (gerade).",
            "Schritt 5: Knoten E hat Grad 2 (gerade).",
            "Schritt 6: Knoten F hat Grad 2 (gerade).",
            "Schritt 7: Die Kanten hängen nicht zusammen: DE (Zeile 4), EF (Zeile 5), FD (Zeile 6) liegen "
            "getrennt von AB (Zeile 1).",
            "Schritt 8: Nein, es gibt keinen Eulerkreis! Grund: nicht alle Kanten hängen zusammen.",
        } },
    // The tour of weight 20 is found first and then improved.
    { "RundreiseVerbessert", { { "A", "B", "C", "D" }, { "AB,5", "BC,5", "CD,5", "DA,5", "AC,1", "BD,1" } },
        Befehlsart::TSP, "1",
        {
            "Schritt 1: Start bei A. Weg: A, Kosten 0.",
            "Schritt 2: A → B. Weg: A B, Kosten 5.",
            "Schritt 3: B → C. Weg: A B C, Kosten 10.",
            "Schritt 4: C → D. Weg: A B C D, Kosten 15.",
            "Schritt 5: Bessere Rundreise gefunden: A B C D A, Kosten 20 (bisher beste: keine).",
            "Schritt 6: Alle Wege ab D sind versucht: zurück zu C. Weg: A B C, Kosten 10.",
            "Schritt 7: Alle Wege ab C sind versucht: zurück zu B. Weg: A B, Kosten 5.",
            "Schritt 8: B → D. Weg: A B D, Kosten 6.",
            "Schritt 9: D → C. Weg: A B D C, Kosten 11.",
            "Schritt 10: Bessere Rundreise gefunden: A B D C A, Kosten 12 (bisher beste: 20).",
            "Schritt 11: Alle Wege ab C sind versucht: zurück zu D. Weg: A B D, Kosten 6.",
            "Schritt 12: Alle Wege ab D sind versucht: zurück zu B. Weg: A B, Kosten 5.",
            "Schritt 13: Alle Wege ab B sind versucht: zurück zu A. Weg: A, Kosten 0.",
            "Schritt 14: A → C ausgelassen: selbst der leichteste Rest wiegt 12, die beste Rundreise 12. "
            "Weg: A, Kosten 0.",
            "Schritt 15: A → D ausgelassen: selbst der leichteste Rest wiegt 12, die beste Rundreise 12. "
            "Weg: A, Kosten 0.",
            "Schritt 16: Suche beendet: 6 Wege untersucht, 0 Sackgassen, 2 aussichtslose Zweige "
            "übersprungen. Ergebnis: A B D C A, Kosten 12.",
        } },
    // D and E lie apart from the start.
    { "DijkstraUnerreichbar", { { "A", "B", "C", "D", "E" }, { "AB,2", "BC,1", "DE,1" } },
        Befehlsart::Dijkstra, "1",
        {
            "Schritt 1: Durchgang 1: A ist fertig (Distanz 0). Tabelle (Distanz, Vorgänger, Fertig): A (0, "
            "–, ja), B (2, A, nein), C (∞, –, nein), D (∞, –, nein), E (∞, –, nein).",
            "Schritt 2: Durchgang 2: B ist fertig (Distanz 2). Tabelle (Distanz, Vorgänger, Fertig): A (0, "
            "–, ja), B (2, A, ja), C (3, B, nein), D (∞, –, nein), E (∞, –, nein).",
            "Schritt 3: Durchgang 3: C ist fertig (Distanz 3). Tabelle (Distanz, Vorgänger, Fertig): A (0, "
            "–, ja), B (2, A, ja), C (3, B, ja), D (∞, –, nein), E (∞, –, nein).",
            "Schritt 4: Durchgang 4: Kein offener Knoten hat eine Distanz unter ∞, unerreichbar bleiben: D "
            "E. Tabelle (Distanz, Vorgänger, Fertig): A (0, –, ja), B (2, A, ja), C (3, B, ja), D (∞, –, "
            "nein), E (∞, –, nein).",
        } },
    // Descending from A the path A E D C B has no closing edge; the search steps back to D.
    { "HamiltonSackgasse",
        { { "A", "B", "C", "D", "E" }, { "AE,1", "ED,1", "DC,1", "DB,1", "BC,1", "CA,1" } },
        Befehlsart::Hamilton, "1",
        {
            "Schritt 1: Start bei A. Weg: A, Kosten 0.",
            "Schritt 2: A → E. Weg: A E, Kosten 1.",
            "Schritt 3: E → D. Weg: A E D, Kosten 2.",
            "Schritt 4: D → C. Weg: A E D C, Kosten 3.",
            "Schritt 5: C → B. Weg: A E D C B, Kosten 4.",
            "Schritt 6: Sackgasse bei B: zurück zu C, denn keine Kante führt von B zurück nach A. Weg: A "
            "E D C, Kosten 3.",
            "Schritt 7: Alle Wege ab C sind versucht: zurück zu D. Weg: A E D, Kosten 2.",
            "Schritt 8: D → B. Weg: A E D B, Kosten 3.",
            "Schritt 9: B → C. Weg: A E D B C, Kosten 4.",
            "Schritt 10: Hamiltonkreis gefunden: A E D B C A, Kosten 5.",
            "Schritt 11: Suche beendet: 7 Wege untersucht, 1 Sackgasse. Ergebnis: A E D B C A, Kosten 5.",
        } },
    // Dead ends at D and E, one tour, and a branch skipped for its weight.
    { "RundreiseSackgassen",
        { { "A", "B", "C", "D", "E" }, { "AB,1", "BC,1", "CD,1", "DA,1", "BE,1", "CE,1" } }, Befehlsart::TSP,
        "1",
        {
            "Schritt 1: Start bei A. Weg: A, Kosten 0.",
            "Schritt 2: A → B. Weg: A B, Kosten 1.",
            "Schritt 3: B → C. Weg: A B C, Kosten 2.",
            "Schritt 4: C → D. Weg: A B C D, Kosten 3.",
            "Schritt 5: Sackgasse bei D: zurück zu C. Weg: A B C, Kosten 2.",
            "Schritt 6: C → E. Weg: A B C E, Kosten 3.",
            "Schritt 7: Sackgasse bei E: zurück zu C. Weg: A B C, Kosten 2.",
            "Schritt 8: Alle Wege ab C sind versucht: zurück zu B. Weg: A B, Kosten 1.",
            "Schritt 9: B → E. Weg: A B E, Kosten 2.",
            "Schritt 10: E → C. Weg: A B E C, Kosten 3.",
            "Schritt 11: C → D. Weg: A B E C D, Kosten 4.",
            "Schritt 12: Bessere Rundreise gefunden: A B E C D A, Kosten 5 (bisher beste: keine).",
            "Schritt 13: Alle Wege ab D sind versucht: zurück zu C. Weg: A B E C, Kosten 3.",
            "Schritt 14: Alle Wege ab C sind versucht: zurück zu E. Weg: A B E, Kosten 2.",
            "Schritt 15: Alle Wege ab E sind versucht: zurück zu B. Weg: A B, Kosten 1.",
            "Schritt 16: Alle Wege ab B sind versucht: zurück zu A. Weg: A, Kosten 0.",
            "Schritt 17: A → D ausgelassen: selbst der leichteste Rest wiegt 5, die beste Rundreise 5. "
            "Weg: A, Kosten 0.",
            "Schritt 18: Suche beendet: 8 Wege untersucht, 2 Sackgassen, 1 aussichtsloser Zweig "
            "übersprungen. Ergebnis: A B E C D A, Kosten 5.",
        } },
    // A path without a circuit: the search goes back to A and finds nothing.
    { "HamiltonOhneKreis", { { "A", "B", "C" }, { "AB,1", "BC,1" } }, Befehlsart::Hamilton, "1",
        {
            "Schritt 1: Start bei A. Weg: A, Kosten 0.",
            "Schritt 2: A → B. Weg: A B, Kosten 1.",
            "Schritt 3: B → C. Weg: A B C, Kosten 2.",
            "Schritt 4: Sackgasse bei C: zurück zu B, denn keine Kante führt von C zurück nach A. Weg: A "
            "B, Kosten 1.",
            "Schritt 5: Alle Wege ab B sind versucht: zurück zu A. Weg: A, Kosten 0.",
            "Schritt 6: Suche beendet: 3 Wege untersucht, 1 Sackgasse. Ergebnis: kein Kreis.",
        } },
    // The house of five nodes and eight lines, drawn in one go from A to B.
    { "HausVomNikolaus",
        { { "A", "B", "C", "D", "E" }, { "AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1" } },
        Befehlsart::FindeEulerweg, "1",
        {
            "Schritt 1: Ungerader Grad bei A und B: der Weg führt von A nach B. Noch unbenutzt: AB "
            "(Zeile 1), AC (Zeile 2), AD (Zeile 3), BC (Zeile 4), BD (Zeile 5), CD (Zeile 6), CE (Zeile "
            "7), DE (Zeile 8).",
            "Schritt 2: Kante AD (Zeile 3) von A nach D, jetzt bei D. Teiltour: AD. Noch unbenutzt: AB "
            "(Zeile 1), AC (Zeile 2), BC (Zeile 4), BD (Zeile 5), CD (Zeile 6), CE (Zeile 7), DE (Zeile "
            "8).",
            "Schritt 3: Kante DE (Zeile 8) von D nach E, jetzt bei E. Teiltour: AD DE. Noch unbenutzt: "
            "AB (Zeile 1), AC (Zeile 2), BC (Zeile 4), BD (Zeile 5), CD (Zeile 6), CE (Zeile 7).",
            "Schritt 4: Kante CE (Zeile 7) von E nach C, jetzt bei C. Teiltour: AD DE EC. Noch "
            "unbenutzt: AB (Zeile 1), AC (Zeile 2), BC (Zeile 4), BD (Zeile 5), CD (Zeile 6).",
            "Schritt 5: Kante CD (Zeile 6) von C nach D, jetzt bei D. Teiltour: AD DE EC CD. Noch "
            "unbenutzt: AB (Zeile 1), AC (Zeile 2), BC (Zeile 4), BD (Zeile 5).",
            "Schritt 6: Kante BD (Zeile 5) von D nach B, jetzt bei B. Teiltour: AD DE EC CD DB. Noch "
            "unbenutzt: AB (Zeile 1), AC (Zeile 2), BC (Zeile 4).",
            "Schritt 7: Kante BC (Zeile 4) von B nach C, jetzt bei C. Teiltour: AD DE EC CD DB BC. Noch "
            "unbenutzt: AB (Zeile 1), AC (Zeile 2).",
            "Schritt 8: Kante AC (Zeile 2) von C nach A, jetzt bei A. Teiltour: AD DE EC CD DB BC CA. "
            "Noch unbenutzt: AB (Zeile 1).",
            "Schritt 9: Kante AB (Zeile 1) von A nach B, jetzt bei B. Teiltour: AD DE EC CD DB BC CA AB. "
            "Noch unbenutzt: keine.",
            "Schritt 10: Bei B geht es nicht weiter: Teiltour 1 AD DE EC CD DB BC CA AB ist fertig und "
            "wird der Weg. Noch unbenutzt: keine.",
        } },
    // Stuck at D at once; the triangle from A is merged in front of AD.
    { "EulerwegMitEinfuegen", { { "A", "B", "C", "D" }, { "AB,1", "AC,1", "AD,1", "BC,1" } },
        Befehlsart::FindeEulerweg, "1",
        {
            "Schritt 1: Ungerader Grad bei A und D: der Weg führt von A nach D. Noch unbenutzt: AB "
            "(Zeile 1), AC (Zeile 2), AD (Zeile 3), BC (Zeile 4).",
            "Schritt 2: Kante AD (Zeile 3) von A nach D, jetzt bei D. Teiltour: AD. Noch unbenutzt: AB "
            "(Zeile 1), AC (Zeile 2), BC (Zeile 4).",
            "Schritt 3: Bei D geht es nicht weiter: Teiltour 1 AD ist fertig und wird der Weg. Noch "
            "unbenutzt: AB (Zeile 1), AC (Zeile 2), BC (Zeile 4).",
            "Schritt 4: A ist der erste Knoten des Wegs mit unbenutzten Kanten: neue Teiltour ab A. Noch "
            "unbenutzt: AB (Zeile 1), AC (Zeile 2), BC (Zeile 4).",
            "Schritt 5: Kante AC (Zeile 2) von A nach C, jetzt bei C. Teiltour: AC. Noch unbenutzt: AB "
            "(Zeile 1), BC (Zeile 4).",
            "Schritt 6: Kante BC (Zeile 4) von C nach B, jetzt bei B. Teiltour: AC CB. Noch unbenutzt: "
            "AB (Zeile 1).",
            "Schritt 7: Kante AB (Zeile 1) von B nach A, jetzt bei A. Teiltour: AC CB BA. Noch "
            "unbenutzt: keine.",
            "Schritt 8: Bei A geht es nicht weiter: Teiltour 2 AC CB BA ist fertig. Noch unbenutzt: "
            "keine.",
            "Schritt 9: Teiltour AC CB BA bei A eingefügt. Weg: AC CB BA AD. Noch unbenutzt: keine.",
        } },
    { "EulerwegZuVieleUngerade", { { "A", "B", "C", "D" }, { "AB,1", "CD,1" } }, Befehlsart::FindeEulerweg,
        "1",
        {
            "Schritt 1: Nein, es gibt keinen Eulerweg! Grund: ungerader Grad bei A, B, C, D (mehr als "
            "zwei); nicht alle Kanten hängen zusammen.",
        } },
    { "EulerwegGetrennt",
        { { "A", "B", "C", "D", "E", "F" }, { "AB,1", "BC,1", "CA,1", "DE,1", "EF,1", "FD,1" } },
        Befehlsart::FindeEulerweg, "1",
        {
            "Schritt 1: Nein, es gibt keinen Eulerweg! Grund: nicht alle Kanten hängen zusammen.",
        } },
    { "EulerwegOhneKanten", { { "A", "B" }, {} }, Befehlsart::FindeEulerweg, "1",
        {
            "Schritt 1: Es gibt keine Kante, der Weg bleibt leer.",
        } },
    // Two pieces: a forest for Kruskal, the tree of A for Prim.
    { "KruskalZweiTeile", { { "A", "B", "C", "D", "E" }, { "AB,1", "CD,3", "DE,1", "CE,1" } },
        Befehlsart::Kruskal, "1",
        {
            "Schritt 1: Kanten nach Gewicht sortiert: AB 1, CE 1, DE 1, CD 3. Komponenten: {A}, {B}, "
            "{C}, {D}, {E}.",
            "Schritt 2: Kante 1 der Liste, AB (Gewicht 1): genommen, A und B lagen in verschiedenen "
            "Komponenten. Komponenten: {A, B}, {C}, {D}, {E}. Gewicht bisher: 1.",
            "Schritt 3: Kante 2 der Liste, CE (Gewicht 1): genommen, C und E lagen in verschiedenen "
            "Komponenten. Komponenten: {A, B}, {C, E}, {D}. Gewicht bisher: 2.",
            "Schritt 4: Kante 3 der Liste, DE (Gewicht 1): genommen, D und E lagen in verschiedenen "
            "Komponenten. Komponenten: {A, B}, {C, D, E}. Gewicht bisher: 3.",
            "Schritt 5: Kante 4 der Liste, CD (Gewicht 3): übersprungen, C und D liegen schon in "
            "derselben Komponente. Komponenten: {A, B}, {C, D, E}. Gewicht bisher: 3.",
            "Schritt 6: Fertig: ein minimaler Spannwald aus 3 Kanten für 2 Teile, Gewicht 3.",
        } },
    { "PrimZweiTeile", { { "A", "B", "C", "D", "E" }, { "AB,1", "CD,3", "DE,1", "CE,1" } }, Befehlsart::Prim,
        "1",
        {
            "Schritt 1: Start bei A. Baum: A. Kandidaten: AB 1.",
            "Schritt 2: Kante AB (Gewicht 1) genommen, B kommt in den Baum. Baum: A B. Kandidaten: "
            "keine. Gewicht bisher: 1.",
            "Schritt 3: Keine Kante führt mehr aus dem Baum hinaus: C D E bleiben draußen, der Graph hat "
            "2 Teile. Gewicht 1.",
        } },
    // Latin-1 names come out as UTF-8.
    { "Latin1Namen", { { "ä", "ö" }, { "äö,3" } }, Befehlsart::Tiefensuche, "1",
        {
            "Schritt 1: Start bei ä. Pfad: ä. Besucht: ä.",
            "Schritt 2: Kante äö gefunden. Pfad: ä ö. Besucht: ä ö.",
            "Schritt 3: ö ist abgesucht, zurück zu ä. Pfad: ä. Besucht: ä ö.",
        } },
};

// Each command's trace on each graph reads as listed, one line per step.
TEST(Ablauf, ErwarteteTexte)
{
    // Rows are taken by reference, which spares copying the graph and all texts. The checks inside
    // are EXPECT, so a wrong trace is reported and the remaining rows still run; a change of
    // wording shows all the rows it touches in one run.
    for (const AblaufFall &fall : AblaufFaelle) {
        // Adds the row's name to each failure until the end of this pass of the loop. Without it
        // all rows would fail at the same source line and the report would not say which graph and
        // command were meant.
        SCOPED_TRACE(fall.Name);
        // Built anew for each row, so no row can depend on what an earlier command did to its
        // graph.
        const auto graph = GraphAusMemos(fall.Puffer);
        // Compares the number of steps, their order and each byte, including the characters
        // outside ASCII: the arrow, the infinity sign and the long dash for a missing predecessor.
        // Worked example from Dijkstra: F stays at infinity until D is done, which offers 3+9 =
        // 12; when E is done later its offer of 4+10 = 14 is worse, so the table keeps 12 and D.
        // Edge names also matter: an Euler step names the edge as entered (DF), but the partial
        // tour names it as walked (FD).
        EXPECT_EQ(AblaufText(fall.Kommando, *graph, fall.Start), fall.Zeilen);
        // Both sides are truth values, so this holds in both directions: a command with a text
        // result must have lines listed, and one with another kind of result must have none.
        // StandardMatrix and StandardListe test the second direction. Even a run without any work
        // needs a line, as in EulerwegOhneKanten, where the one step says that there is no edge.
        EXPECT_EQ(BefehlVon(fall.Kommando).Ergebnis == Ergebnisart::Text, !fall.Zeilen.empty());
    }
}

// A run that records no trace has the same result as one that does, on every graph above and for
// every command: graphen-cli prints it so unless the trace is asked for.
TEST(Ablauf, ErgebnisOhneAufzeichnungWieMit)
{
    // Turns a grid into a flat list of its cells, so that two grids can be compared with one
    // EXPECT_EQ and a failure prints their contents. It captures nothing and only reads the grid.
    auto zellen = [](const Gitter &gitter) {
        // Rows follow one another without a separator. Nothing is lost by that, since the number
        // of columns is a constant of the type: entry i belongs to row i / Spalten and column i %
        // Spalten, and grids with different numbers of rows give lists of different length.
        std::vector<std::string> alle;
        // Rows and columns count from 0, unlike the edges of a walk further down, which count from
        // 1. The number of rows is asked of the grid, the number of columns is fixed. Zelle takes
        // the column first and the row second, the reverse of the loop order. A grid without rows
        // gives an empty list.
        for (int zeile = 0; zeile < gitter.Zeilen(); ++zeile)
            for (int spalte = 0; spalte < Gitter::Spalten; ++spalte)
                alle.push_back(gitter.Zelle(spalte, zeile));
        // Two grids without rows yield two empty lists and compare as equal, so commands that
        // leave the grid empty need no special case.
        return alle;
    };
    // The table serves here only as a supply of graphs. The command and the texts of a row are not
    // used, so rows that share a graph, such as the Standard ones, repeat the same runs under
    // another name.
    for (const AblaufFall &fall : AblaufFaelle) {
        // One graph serves all commands of this row and both runs of each. A command that altered
        // its graph would therefore be felt by the runs after it, and could show up here as a
        // difference between the two results.
        const auto graph = GraphAusMemos(fall.Puffer);
        // Walks the command table itself instead of a list kept here, so a command added there is
        // tested without a change to this file. Commands also meet graphs that have no solution
        // for them, such as the Euler commands on a graph with four odd nodes; they have to report
        // this in their result, because an exception would end the test at that point.
        for (const Befehl &befehl : Befehle()) {
            // Names the graph and the command, since either alone would not identify a failing
            // pair. Both parts are turned into std::string first so that + can join them.
            SCOPED_TRACE(std::string(fall.Name) + " " + std::string(befehl.CliName));
            // The fourth argument is left at its default, which is the run that records. Its
            // result is the yardstick for the comparisons below.
            const Befehlslauf mit = FuehreAus(befehl, *graph, fall.Start);
            // Same command, graph and start text as the run before, so the recording is the only
            // thing that differs. Any other change between the two calls would make the comparison
            // meaningless.
            const Befehlslauf ohne = FuehreAus(befehl, *graph, fall.Start, Aufzeichnung::OhneAblauf);
            // Covers the commands that answer in words. The trace is not part of this text but is
            // kept in Schritte, which is why the two can be equal although only one run recorded.
            EXPECT_EQ(ohne.Text, mit.Text);
            // Covers results shown as a grid. All grids are compared, whatever kind of result the
            // command has, so a command that filled the grid in only one of the runs would also be
            // noticed.
            EXPECT_EQ(zellen(ohne.Ausgabegitter), zellen(mit.Ausgabegitter));
            // An ASSERT, because the loop below uses this one count to index both walks; with
            // different counts it would compare entries beyond the end of the shorter walk. A
            // failure leaves the whole test, so the remaining commands and graphs are not run any
            // more.
            ASSERT_EQ(ohne.Weg.Anzahl, mit.Weg.Anzahl);
            // Edges are stored from index 1, and the last one has the index Anzahl itself, hence
            // <= in the condition; index 0 is not compared. With an Anzahl of 3 the entries 1, 2
            // and 3 are checked, with 0 the loop does not run at all. The position is added to the
            // message, since the surrounding trace names only graph and command.
            for (int k = 1; k <= mit.Weg.Anzahl; ++k)
                EXPECT_EQ(ohne.Weg.Kanten[k], mit.Weg.Kanten[k]) << k;
            // The one field in which the runs are meant to differ. Without this check the test
            // would also pass if the fourth argument were ignored and the steps recorded
            // regardless.
            EXPECT_TRUE(ohne.Schritte.empty());
        }
    }
}

// Dijkstra's start text is read as the command reads it and fails the same way, before any step.
TEST(Ablauf, DijkstraStarttext)
{
    // The six nodes of this graph set the limits for the start texts below: 6 is the last valid
    // number and 7 the first one too high. The graph is used for all three calls, so the last one
    // also shows that it is still usable after the two failures.
    const auto graph = GraphAusMemos(standardPuffer);
    // Text that is not a number fails in the conversion, before there is a number to check against
    // the graph. EXPECT_THROW demands this error type or one derived from it; no exception, or an
    // unrelated one, fails the check.
    EXPECT_THROW(AblaufText(Befehlsart::Dijkstra, *graph, "abc"), KonvertierungsFehler);
    // A readable number that names no node, one more than the graph has. It must raise a different
    // error from the one above, so a caller can tell unreadable text from a number out of range.
    EXPECT_THROW(AblaufText(Befehlsart::Dijkstra, *graph, "7"), EingabeFehler);
    // A dollar sign before the number is accepted: $6 selects the sixth node, F. Only the first 36
    // bytes of the first step are compared, which is exactly the length of the expected text: 10
    // for the step number with its colon, 12 for the pass, 12 for the rest and 2 spaces between.
    // The distance table after them is cut off, as it is checked elsewhere. The part compared is
    // plain ASCII, so the cut can't split a character. front() needs at least one step, which a
    // Dijkstra run on this graph supplies.
    EXPECT_EQ(AblaufText(Befehlsart::Dijkstra, *graph, "$6").front().substr(0, 36),
        "Schritt 1: Durchgang 1: F ist fertig");
}

} // namespace
