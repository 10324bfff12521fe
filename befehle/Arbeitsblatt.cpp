/*
 * Builds printable exercise sheets from a command and a graph. ArbeitsblattVon runs the command
 * once and derives everything else from that run or the graph: task text, blank form, marked
 * drawing, result, weight and tables. Klassensatz repeats this for consecutive seeds and refuses
 * the whole set if two of them give the same edge list. LiesVarianten reads the number of sheets
 * from text, within the limits that Klassensatz also enforces.
 */
#include "befehle/Arbeitsblatt.h"

#include "befehle/Ablauf.h"
#include "befehle/Aufgabe.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Schrittwerte.h"
#include "befehle/Texte.h"
#include "befehle/Zeichnen.h"
#include "graph/Fehler.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Markierung.h"

#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace befehle {

namespace {

/// The row's task with the start node's name in the place of "{start}".
std::string Aufgabe(const Befehl &befehl, const std::string &start)
{
    std::string aufgabe(befehl.Aufgabe);
    const std::string_view platz = "{start}";
    // Replaces the first placeholder only; a task without one stays as it is.
    if (const std::size_t stelle = aufgabe.find(platz); stelle != std::string::npos)
        aufgabe.replace(stelle, platz.size(), start);
    return aufgabe;
}

// The empty form to be filled in by hand: the first row is the header, and cells left for the
// student are empty strings. Without a form the result has no rows at all.
std::vector<std::vector<std::string>> Vordruck(
    const Befehl &befehl, const TGraph &graph, const Befehlslauf &lauf)
{
    std::vector<std::vector<std::string>> zeilen;
    switch (befehl.Vordruck) {
    case Blattvordruck::Tabelle: {
        std::vector<std::string> kopf { "Knoten" };
        for (std::string_view spalte : DijkstraSpalten)
            kopf.emplace_back(spalte);
        zeilen.push_back(kopf);
        // The three empty cells must line up with the columns of DijkstraSpalten, as must the
        // three values per row in ArbeitsblattVon.
        for (int k = 1; k <= graph.KnotenAnzahl; ++k)
            zeilen.push_back({ Knotenname(graph, k), "", "", "" });
        break;
    }
    case Blattvordruck::Matrix: {
        std::vector<std::string> kopf { "" };
        for (int k = 1; k <= graph.KnotenAnzahl; ++k)
            kopf.push_back(Knotenname(graph, k));
        zeilen.push_back(kopf);
        for (int k = 1; k <= graph.KnotenAnzahl; ++k) {
            // One cell more than there are nodes, for the row's name: three nodes give a header
            // and three rows of four cells each.
            std::vector<std::string> zeile(static_cast<std::size_t>(graph.KnotenAnzahl) + 1);
            zeile[0] = Knotenname(graph, k);
            zeilen.push_back(zeile);
        }
        break;
    }
    case Blattvordruck::Zustaende:
        zeilen.push_back({ "Schritt", std::string(befehl.Notiert), "Besucht" });
        // One row per recorded step, so the form is exactly as long as the run.
        for (std::size_t s = 1; s <= lauf.Schritte.size(); ++s)
            zeilen.push_back({ std::to_string(s), "", "" });
        break;
    case Blattvordruck::Keiner:
        break;
    }
    return zeilen;
}

/// A sentence for each edge line that the marked drawing shows as covered, once per line.
std::vector<std::string> Ueberdeckt(
    const TGraph &graph, const zeichnung::Bild &bild, const std::vector<zeichnung::Bogenmarke> &marken)
{
    const std::vector<std::string> zeilen = GraphInMemos(graph).Kanten;
    std::map<int, int> gedeckt; // line -> the later line that covers it
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const zeichnung::BogenBild &bogen = bild.Boegen[b];
        // Marks run parallel to the arcs, by the same index; an empty list means an unmarked
        // drawing, where each arc gets a default mark.
        const zeichnung::Bogenmarke marke = marken.empty() ? zeichnung::Bogenmarke {} : marken[b];
        // Several arcs may belong to one edge line; emplace keeps the first, and the map puts the
        // sentences in the order of the lines.
        if (zeichnung::GezeigtAlsUeberdeckt(bogen, marke))
            gedeckt.emplace(bogen.Kante, bogen.UeberdecktDurch);
    }
    std::vector<std::string> saetze;
    for (const auto &[kante, durch] : gedeckt)
        saetze.push_back(zeilen[static_cast<std::size_t>(kante) - 1]
            + " zählt nicht: " + zeilen[static_cast<std::size_t>(durch) - 1] + " steht später in der Liste.");
    return saetze;
}

} // namespace

Arbeitsblatt ArbeitsblattVon(const Befehl &befehl, const TGraph &graph, const std::string &starttext)
{
    Arbeitsblatt blatt;
    // The run has to come first: the start's name, the rows of the form and the marks are all read
    // from it.
    blatt.Lauf = FuehreAus(befehl, graph, starttext);
    const Befehlslauf &lauf = blatt.Lauf;
    blatt.Aufgabe = Aufgabe(befehl, graph.KnotenAnzahl > 0 ? Knotenname(graph, lauf.Start) : "?");
    blatt.Kanten = GraphInMemos(graph).Kanten;
    blatt.Vordruck = Vordruck(befehl, graph, lauf);
    blatt.Bild = zeichnung::BaueBild(graph, Dateibreite, Dateihoehe);
    blatt.Marken = MarkenDesLaufs(blatt.Bild, lauf);
    blatt.Ueberdeckt = Ueberdeckt(graph, blatt.Bild, blatt.Marken);
    if (befehl.Ergebnis == Ergebnisart::Gitter)
        blatt.Ausgabegitter = lauf.Ausgabegitter;
    else
        blatt.Ergebnis = lauf.Text;

    // The weight of the circuit found, as the last step tells it; the spanning trees' result
    // states its weight itself ("Gewicht: 19").
    for (const TAblaufSchritt &s : lauf.Schritte) {
        // The pointer alone does not settle it, since other steps of the family pass too: the step
        // must be the end of the search and report a circuit.
        const auto *kreis = AlsFamilie(s, TKreissucheart::KreisSucheEnde);
        if (kreis && kreis->Art == TKreissucheart::KreisSucheEnde && kreis->Ja)
            blatt.Gesamtgewicht = "Gesamtgewicht: " + KostenText(kreis->Kosten);
    }
    if ((befehl.Familie == Familie::Eulerkreis || befehl.Familie == Familie::Eulerweg)
        && lauf.Weg.Anzahl > 0) {
        // Summed over the edge list rather than the matrix, so parallel lines count separately:
        // two lines A–B of weights 2 and 3 add 5.
        std::int64_t summe = 0; // the walk takes every edge line once
        for (int k = 1; k <= graph.KantenAnzahl; ++k)
            summe += graph.Kanten[k].Gewicht;
        blatt.Gesamtgewicht = "Gesamtgewicht: " + std::to_string(summe);
    }

    if (befehl.Familie == Familie::Dijkstra && !lauf.Schritte.empty()) {
        // The last step holds the final table; the check for an empty run above is what makes
        // back() valid.
        const auto &ende = std::get<TDijkstraschritt>(lauf.Schritte.back());
        std::vector<std::string> kopf { "Knoten" };
        for (std::string_view spalte : DijkstraSpalten)
            kopf.emplace_back(spalte);
        blatt.Tabelle.push_back(kopf);
        for (int k = 1; k <= graph.KnotenAnzahl; ++k)
            blatt.Tabelle.push_back({ Knotenname(graph, k), DistanzText(ende.Distanz[k]),
                VorgaengerText(graph, ende.Vorgaenger[k]), std::string(FertigText(ende.Fertig[k])) });
        for (int k = 1; k <= graph.KnotenAnzahl; ++k)
            blatt.Knotentexte.push_back(DistanzText(ende.Distanz[k]));
    }
    if (befehl.Familie == Familie::Traversierung)
        blatt.Zustaende = AblaufText(graph, lauf.Schritte);
    return blatt;
}

std::vector<Arbeitsblatt> Klassensatz(const Befehl &befehl, const TAufgabenwunsch &wunsch, std::uint64_t seed,
    int anzahl, const std::string &starttext)
{
    if (anzahl < 1 || anzahl > MaxVarianten)
        throw EingabeFehler("Ein Klassensatz hat 1 bis " + std::to_string(MaxVarianten) + " Blätter");
    // Subtracting from the maximum avoids a sum that would wrap round. For three sheets the
    // largest seed allowed is the maximum minus 2. The check above must come first, because a
    // count of 0 would turn into a huge unsigned number here.
    if (seed > std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(anzahl - 1))
        throw EingabeFehler("Die Seeds ab " + std::to_string(seed) + " reichen nicht für "
            + std::to_string(anzahl) + " Blätter");
    std::vector<Arbeitsblatt> blaetter;
    std::map<std::vector<std::string>, std::uint64_t> gesehen; // edge list -> its seed
    for (int i = 0; i < anzahl; ++i) {
        const std::uint64_t s = seed + static_cast<std::uint64_t>(i);
        const Editierpuffer listen = Aufgabenpuffer(wunsch, s);
        // Only the edge list is compared. On a repeat, emplace leaves the map alone and stelle
        // points to the earlier seed, which the message names. Stopping instead of skipping keeps
        // sheet i tied to seed + i.
        if (const auto [stelle, neu] = gesehen.emplace(listen.Kanten, s); !neu)
            throw EingabeFehler("Seed " + std::to_string(s) + " ergibt denselben Graphen wie Seed "
                + std::to_string(stelle->second) + ": Die Wünsche lassen nicht " + std::to_string(anzahl)
                + " verschiedene Graphen zu");
        const auto graph = GraphAusMemos(listen);
        blaetter.push_back(ArbeitsblattVon(befehl, *graph, starttext));
        blaetter.back().Seedzeile = "Seed " + std::to_string(s);
    }
    return blaetter;
}

int LiesVarianten(std::string_view text)
{
    int anzahl = 0;
    for (char c : text) {
        // Testing the limit before each further digit stops a long number before it can overflow.
        // A bad character resets the count to 0, so the range test below rejects "1x" as it
        // rejects "0"; leading zeros pass, and "07" gives 7.
        if (c < '0' || c > '9' || anzahl > MaxVarianten) {
            anzahl = 0;
            break;
        }
        anzahl = anzahl * 10 + (c - '0');
    }
    if (text.empty() || anzahl < 1 || anzahl > MaxVarianten)
        throw EingabeFehler("Die Zahl der Blätter „" + Zitat(text) + "“ ist keine Zahl von 1 bis "
            + std::to_string(MaxVarianten));
    return anzahl;
}

} // namespace befehle
