// The trace texts of the commands: for the default graph every command, and the graphs that show
// a rotation of the Euler walk, an odd degree, edges apart, an improved round trip and nodes that
// Dijkstra cannot reach.

#include "befehle/Ablauf.h"
#include "befehle/Befehle.h"
#include "befehle/Befehlstabelle.h"
#include "graph/Fehler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace befehle;

namespace {

const Editierpuffer standardPuffer { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };

struct AblaufFall
{
    const char *name;
    Editierpuffer puffer;
    Befehlsart befehl;
    std::string start;
    std::vector<std::string> zeilen;
};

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
            "Schritt 1: Hamiltonkreis gefunden: A D F E C B A, Kosten 37.",
            "Schritt 2: Suche beendet: 6 Wege untersucht, 1 aussichtsloser Zweig übersprungen. Ergebnis: A D "
            "F E C B A, Kosten 37.",
        } },
    { "StandardTSP", standardPuffer, Befehlsart::TSP, "1",
        {
            "Schritt 1: Bessere Rundreise gefunden: A B C E F D A, Kosten 37 (bisher beste: keine).",
            "Schritt 2: Suche beendet: 6 Wege untersucht, 4 aussichtslose Zweige übersprungen. Ergebnis: A B "
            "C E F D A, Kosten 37.",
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
            "Schritt 1: Bessere Rundreise gefunden: A B C D A, Kosten 20 (bisher beste: keine).",
            "Schritt 2: Bessere Rundreise gefunden: A B D C A, Kosten 12 (bisher beste: 20).",
            "Schritt 3: Suche beendet: 6 Wege untersucht, 2 aussichtslose Zweige übersprungen. Ergebnis: A B "
            "D C A, Kosten 12.",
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
    for (const AblaufFall &fall : AblaufFaelle) {
        SCOPED_TRACE(fall.name);
        const auto graph = GraphAusMemos(fall.puffer);
        EXPECT_EQ(AblaufText(fall.befehl, *graph, fall.start), fall.zeilen);
        EXPECT_EQ(BefehlVon(fall.befehl).ergebnis == Ergebnisart::Text, !fall.zeilen.empty());
    }
}

// Dijkstra's start text is read as DijkstraText reads it and fails the same way, before any step.
TEST(Ablauf, DijkstraStarttext)
{
    const auto graph = GraphAusMemos(standardPuffer);
    EXPECT_THROW(AblaufText(Befehlsart::Dijkstra, *graph, "abc"), KonvertierungsFehler);
    EXPECT_THROW(AblaufText(Befehlsart::Dijkstra, *graph, "7"), EingabeFehler);
    EXPECT_EQ(AblaufText(Befehlsart::Dijkstra, *graph, "$6").front().substr(0, 36),
        "Schritt 1: Durchgang 1: F ist fertig");
}

} // namespace
