#include "befehle/Ablauf.h"

#include "befehle/Texte.h"
#include "befehle/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace befehle {

namespace {

std::string name(char c)
{
    return Latin1NachUtf8(std::string_view(&c, 1));
}

std::string zahl(std::int64_t wert)
{
    return std::to_string(wert);
}

/// "1 Weg", "9 Wege".
std::string anzahl(std::int64_t wert, const char *einzahl, const char *mehrzahl)
{
    return zahl(wert) + " " + (wert == 1 ? einzahl : mehrzahl);
}

/// "A B C", or `leer` for an empty sequence.
std::string folgeText(const TGraph &graph, const std::vector<std::int32_t> &folge, const char *leer)
{
    if (folge.empty())
        return leer;
    std::string text;
    for (std::int32_t k : folge) {
        if (!text.empty())
            text += ' ';
        text += Knotenname(graph, k);
    }
    return text;
}

std::string besuchtText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    std::vector<std::int32_t> besucht;
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (schritt.Besucht[i])
            besucht.push_back(i);
    return "Besucht: " + folgeText(graph, besucht, "keine") + ".";
}

/// An edge line as written, with its number: "BE (Zeile 7)".
std::string kanteText(const TGraph &graph, std::int32_t zeile)
{
    const TKante &kante = graph.Kanten[zeile];
    return name(kante.Von) + name(kante.Nach) + " (Zeile " + zahl(zeile) + ")";
}

std::string kantenlisteText(const TGraph &graph, const std::vector<std::int32_t> &zeilen)
{
    if (zeilen.empty())
        return "keine";
    std::string text;
    for (std::int32_t zeile : zeilen) {
        if (!text.empty())
            text += ", ";
        text += kanteText(graph, zeile);
    }
    return text;
}

std::string unbenutztText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    return "Noch unbenutzt: " + kantenlisteText(graph, schritt.Kantenzeilen) + ".";
}

/// Why there is no Euler circuit: "ungerader Grad bei A, B; nicht alle Kanten hängen zusammen".
std::string grundText(const TAblaufSchritt &schritt)
{
    std::string text;
    if (!schritt.Namen.empty()) {
        text = "ungerader Grad bei ";
        for (std::size_t i = 0; i < schritt.Namen.size(); ++i)
            text += (i > 0 ? ", " : "") + name(schritt.Namen[i]);
    }
    if (!schritt.Zusammen)
        text += std::string(text.empty() ? "" : "; ") + "nicht alle Kanten hängen zusammen";
    return text;
}

std::string gradText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    int schlingen = 0;
    for (int k = 1; k <= graph.KantenAnzahl; ++k)
        schlingen += graph.Kanten[k].Von == schritt.Name && graph.Kanten[k].Nach == schritt.Name;
    std::string text = schritt.Knoten != 0
        ? "Knoten " + name(schritt.Name)
        : "Kantenende " + name(schritt.Name) + " (nicht in der Knotenliste)";
    text += " hat Grad " + zahl(schritt.Grad) + (schritt.Grad % 2 == 0 ? " (gerade" : " (ungerade");
    if (schlingen == 1)
        text += ", die Schlinge zählt doppelt";
    else if (schlingen > 1)
        text += ", jede Schlinge zählt doppelt";
    return text + ").";
}

std::string wegkantenText(const std::vector<TWegKante> &kanten)
{
    std::string text;
    for (const TWegKante &kante : kanten) {
        if (!text.empty())
            text += ' ';
        text += name(kante.Von) + name(kante.Nach);
    }
    return text;
}

/// Why there is no Euler path: "ungerader Grad bei A, B, C, D (mehr als zwei); nicht alle
/// Kanten hängen zusammen".
std::string eulerwegGrundText(const TAblaufSchritt &schritt)
{
    std::string text = grundText(schritt);
    if (!schritt.Namen.empty())
        text.insert(text.find(';') == std::string::npos ? text.size() : text.find(';'), " (mehr als zwei)");
    return text;
}

/// Matrix edges as "AB 1, AC 2", or "keine".
std::string matrixkantenText(const TGraph &graph, const std::vector<TMatrixKante> &kanten)
{
    if (kanten.empty())
        return "keine";
    std::string text;
    for (const TMatrixKante &kante : kanten) {
        if (!text.empty())
            text += ", ";
        text += Knotenname(graph, kante.Von) + Knotenname(graph, kante.Nach) + " " + zahl(kante.Gewicht);
    }
    return text;
}

/// The tail of a circuit search step at a path: "Weg: A B C, Kosten 8."
std::string pfadText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    return "Weg: " + folgeText(graph, schritt.Folge, "leer") + ", Kosten " + zahl(schritt.Kosten) + ".";
}

/// "A D F E C B A, Kosten 37".
std::string kreisText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    return folgeText(graph, schritt.Folge, "") + ", Kosten " + zahl(schritt.Kosten);
}

std::string tabelleText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    std::string text = "Tabelle (Distanz, Vorgänger, Fertig): ";
    for (int i = 1; i <= graph.KnotenAnzahl; ++i) {
        if (i > 1)
            text += ", ";
        const std::int64_t distanz = schritt.Distanz[i];
        const std::int32_t vorgaenger = schritt.Vorgaenger[i];
        text += Knotenname(graph, i) + " (" + (distanz == Unendlich ? "∞" : zahl(distanz)) + ", "
            + (vorgaenger == -1 ? "–" : Knotenname(graph, vorgaenger)) + ", "
            + (schritt.Fertig[i] ? "ja" : "nein") + ")";
    }
    return text + ".";
}

} // namespace

std::string Knotenname(const TGraph &graph, int nummer)
{
    assert(nummer >= 1 && nummer <= MaxKnoten);
    return name(graph.Knoten[nummer]);
}

std::string Befehlsname(Befehlsart befehl)
{
    switch (befehl) {
    case Befehlsart::ExistenzEulerkreis:
        return "Prüfe Existenz";
    case Befehlsart::FindeEulerkreis:
        return "Finde Eulerkreis";
    case Befehlsart::Adjazenzmatrix:
        return "Adjazenzmatrix";
    case Befehlsart::Adjazenzliste:
        return "Adjazenzliste";
    case Befehlsart::Tiefensuche:
        return "Tiefensuche";
    case Befehlsart::TiefensucheMitStack:
        return "Tiefensuche mit Stack";
    case Befehlsart::BreitensucheMitQueue:
        return "Breitensuche mit Queue";
    case Befehlsart::Hamilton:
        return "Hamilton";
    case Befehlsart::TSP:
        return "TSP";
    case Befehlsart::Dijkstra:
        return "Dijkstra";
    case Befehlsart::FindeEulerweg:
        return "Finde Eulerweg";
    case Befehlsart::Kruskal:
        return "Minimaler Spannbaum (Kruskal)";
    case Befehlsart::Prim:
        return "Minimaler Spannbaum (Prim)";
    }
    assert(!"unknown command");
    return {};
}

bool HatAblauf(Befehlsart befehl)
{
    return befehl != Befehlsart::Adjazenzmatrix && befehl != Befehlsart::Adjazenzliste;
}

AblaufLauf MitAblauf(Befehlsart befehl, const TGraph &graph, std::int32_t start)
{
    TAblaufAufzeichnung aufzeichnung;
    AblaufLauf lauf;
    lauf.Weg.Anzahl = 0;
    switch (befehl) {
    case Befehlsart::ExistenzEulerkreis:
        graph.ExistiertEulerkreis(&aufzeichnung);
        break;
    case Befehlsart::FindeEulerkreis:
        graph.FindeEulerkreis(lauf.Weg, &aufzeichnung);
        break;
    case Befehlsart::Adjazenzmatrix:
    case Befehlsart::Adjazenzliste:
        break;
    case Befehlsart::Tiefensuche:
        graph.Tiefensuche(lauf.Weg, &aufzeichnung);
        break;
    case Befehlsart::TiefensucheMitStack:
        graph.TiefensucheMitStack(lauf.Weg, &aufzeichnung);
        break;
    case Befehlsart::BreitensucheMitQueue:
        graph.BreitensucheMitQueue(lauf.Weg, &aufzeichnung);
        break;
    case Befehlsart::Hamilton:
        graph.Hamiltonkreis(lauf.Weg, &aufzeichnung);
        break;
    case Befehlsart::TSP:
        graph.Rundreise(lauf.Weg, &aufzeichnung);
        break;
    case Befehlsart::Dijkstra:
        graph.Dijkstra(start, lauf.Weg, &aufzeichnung);
        break;
    case Befehlsart::FindeEulerweg:
        graph.FindeEulerweg(lauf.Weg, &aufzeichnung);
        break;
    case Befehlsart::Kruskal:
    case Befehlsart::Prim: {
        TSpannbaum baum;
        if (befehl == Befehlsart::Kruskal)
            graph.KruskalSpannbaum(baum, &aufzeichnung);
        else
            graph.PrimSpannbaum(baum, &aufzeichnung);
        lauf.Weg = baum.Weg;
        break;
    }
    }
    lauf.Schritte = std::move(aufzeichnung.Schritte);
    return lauf;
}

std::vector<TAblaufSchritt> AblaufSchritte(
    Befehlsart befehl, const TGraph &graph, const std::string &starttext)
{
    const std::int32_t start = befehl == Befehlsart::Dijkstra ? StrToInt(starttext) : 1;
    return MitAblauf(befehl, graph, start).Schritte;
}

std::string SchrittText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    const auto kante = [&](std::int32_t von, std::int32_t nach) { return knoten(von) + knoten(nach); };

    switch (schritt.Art) {
    case TSchrittArt::TiefensucheStart:
        return "Start bei " + knoten(schritt.Knoten) + ". Pfad: " + folgeText(graph, schritt.Folge, "leer")
            + ". " + besuchtText(graph, schritt);
    case TSchrittArt::TiefensucheKante:
        return "Kante " + kante(schritt.Von, schritt.Nach) + " gefunden. Pfad: "
            + folgeText(graph, schritt.Folge, "leer") + ". " + besuchtText(graph, schritt);
    case TSchrittArt::TiefensucheZurueck:
        return knoten(schritt.Von) + " ist abgesucht, zurück zu " + knoten(schritt.Nach)
            + ". Pfad: " + folgeText(graph, schritt.Folge, "leer") + ". " + besuchtText(graph, schritt);

    case TSchrittArt::StapelStart:
        return "Start bei " + knoten(schritt.Knoten) + ": " + knoten(schritt.Knoten)
            + " auf den Stapel. Stapel (oben zuerst): " + folgeText(graph, schritt.Folge, "leer") + ". "
            + besuchtText(graph, schritt);
    case TSchrittArt::StapelKante:
        return "Kante " + kante(schritt.Von, schritt.Nach) + " gefunden: " + knoten(schritt.Nach)
            + " auf den Stapel. Stapel (oben zuerst): " + folgeText(graph, schritt.Folge, "leer") + ". "
            + besuchtText(graph, schritt);
    case TSchrittArt::StapelEntnommen:
        return knoten(schritt.Knoten) + " hat keinen unbesuchten Nachbarn mehr: " + knoten(schritt.Knoten)
            + " vom Stapel. Stapel (oben zuerst): " + folgeText(graph, schritt.Folge, "leer") + ". "
            + besuchtText(graph, schritt);

    case TSchrittArt::SchlangeStart:
        return "Start bei " + knoten(schritt.Knoten) + ": " + knoten(schritt.Knoten)
            + " in die Schlange. Schlange (vorne zuerst): " + folgeText(graph, schritt.Folge, "leer") + ". "
            + besuchtText(graph, schritt);
    case TSchrittArt::SchlangeKante:
        return "Kante " + kante(schritt.Von, schritt.Nach) + " gefunden: " + knoten(schritt.Nach)
            + " hinten in die Schlange. Schlange (vorne zuerst): " + folgeText(graph, schritt.Folge, "leer")
            + ". " + besuchtText(graph, schritt);
    case TSchrittArt::SchlangeEntnommen:
        return knoten(schritt.Knoten) + " hat keinen unbesuchten Nachbarn mehr: " + knoten(schritt.Knoten)
            + " vorne aus der Schlange. Schlange (vorne zuerst): " + folgeText(graph, schritt.Folge, "leer")
            + ". " + besuchtText(graph, schritt);

    case TSchrittArt::EulerGrad:
        return gradText(graph, schritt);
    case TSchrittArt::EulerZusammenhang:
        if (graph.KantenAnzahl == 0)
            return "Es gibt keine Kanten, also nichts zu verbinden.";
        if (schritt.Zusammen)
            return "Alle Kanten hängen zusammen.";
        return "Die Kanten hängen nicht zusammen: " + kantenlisteText(graph, schritt.Kantenzeilen)
            + " liegen getrennt von " + kanteText(graph, 1) + ".";
    case TSchrittArt::EulerAntwort:
        if (schritt.Ja)
            return "Ja, es gibt einen Eulerkreis!";
        return "Nein, es gibt keinen Eulerkreis! Grund: " + grundText(schritt) + ".";

    case TSchrittArt::EulerStart: {
        std::string text = "Start bei " + name(schritt.Name);
        if (graph.KnotenAnzahl == 0)
            text += " (die Knotenliste ist leer, also beim ersten Ende von Zeile 1)";
        else if (schritt.Name != graph.Knoten[1])
            text
                += " (der erste Knoten " + knoten(1) + " hat keine Kante, also beim ersten Ende von Zeile 1)";
        return text + ". " + unbenutztText(graph, schritt);
    }
    case TSchrittArt::EulerKante:
        return "Kante " + kanteText(graph, schritt.Zeile) + " von " + name(schritt.VonName) + " nach "
            + name(schritt.NachName) + ", jetzt bei " + name(schritt.Name) + ". "
            + unbenutztText(graph, schritt);
    case TSchrittArt::EulerDrehung:
        return "Sackgasse bei " + name(schritt.StelleName)
            + ": Kreis wird gedreht. Weg: " + wegkantenText(schritt.Weg) + ", jetzt bei " + name(schritt.Name)
            + ". " + unbenutztText(graph, schritt);
    case TSchrittArt::EulerKeinKreis:
        if (schritt.Ja)
            return "Es gibt keine Kante, der Weg bleibt leer.";
        return "Es gibt keinen Eulerkreis, es wird kein Weg gesucht. Grund: " + grundText(schritt) + ".";

    case TSchrittArt::EulerwegStart: {
        std::string text;
        if (schritt.Namen.size() == 2) {
            text = "Ungerader Grad bei " + name(schritt.Namen[0]) + " und " + name(schritt.Namen[1])
                + ": der Weg führt von " + name(schritt.Namen[0]) + " nach " + name(schritt.Namen[1]);
        } else {
            text = "Alle Grade sind gerade: der Weg wird ein Kreis, Start bei " + name(schritt.Name);
            if (graph.KnotenAnzahl == 0)
                text += " (die Knotenliste ist leer, also beim ersten Ende von Zeile 1)";
            else if (schritt.Name != graph.Knoten[1])
                text += " (der erste Knoten " + knoten(1)
                    + " hat keine Kante, also beim ersten Ende von Zeile 1)";
        }
        return text + ". " + unbenutztText(graph, schritt);
    }
    case TSchrittArt::EulerwegKante:
        return "Kante " + kanteText(graph, schritt.Zeile) + " von " + name(schritt.VonName) + " nach "
            + name(schritt.NachName) + ", jetzt bei " + name(schritt.Name)
            + ". Teiltour: " + wegkantenText(schritt.Teiltour) + ". " + unbenutztText(graph, schritt);
    case TSchrittArt::EulerwegTeiltour:
        return "Bei " + name(schritt.Name) + " geht es nicht weiter: Teiltour " + zahl(schritt.Anzahl) + " "
            + wegkantenText(schritt.Teiltour) + " ist fertig"
            + (schritt.Anzahl == 1 ? " und wird der Weg" : "") + ". " + unbenutztText(graph, schritt);
    case TSchrittArt::EulerwegWeiter:
        return name(schritt.Name) + " ist der erste Knoten des Wegs mit unbenutzten Kanten: neue Teiltour ab "
            + name(schritt.Name) + ". " + unbenutztText(graph, schritt);
    case TSchrittArt::EulerwegEinfuegen:
        return "Teiltour " + wegkantenText(schritt.Teiltour) + " bei " + name(schritt.Name)
            + " eingefügt. Weg: " + wegkantenText(schritt.Weg) + ". " + unbenutztText(graph, schritt);
    case TSchrittArt::EulerwegKeiner:
        if (schritt.Ja)
            return "Es gibt keine Kante, der Weg bleibt leer.";
        return "Nein, es gibt keinen Eulerweg! Grund: " + eulerwegGrundText(schritt) + ".";

    case TSchrittArt::KruskalSortiert:
        return "Kanten nach Gewicht sortiert: " + matrixkantenText(graph, schritt.Kandidaten)
            + ". Komponenten: " + TeileText(graph, schritt.Komponente) + ".";
    case TSchrittArt::KruskalKante: {
        std::string text = "Kante " + zahl(schritt.Anzahl) + " der Liste, " + kante(schritt.Von, schritt.Nach)
            + " (Gewicht " + zahl(schritt.Gewicht) + "): ";
        if (schritt.Ja)
            text += "genommen, " + knoten(schritt.Von) + " und " + knoten(schritt.Nach)
                + " lagen in verschiedenen Komponenten.";
        else
            text += "übersprungen, " + knoten(schritt.Von) + " und " + knoten(schritt.Nach)
                + " liegen schon in derselben Komponente.";
        return text + " Komponenten: " + TeileText(graph, schritt.Komponente)
            + ". Gewicht bisher: " + zahl(schritt.Kosten) + ".";
    }
    case TSchrittArt::KruskalEnde: {
        const std::int64_t kanten = graph.KnotenAnzahl - schritt.Anzahl;
        std::string text = schritt.Ja ? "Der Spannbaum ist fertig: " + anzahl(kanten, "Kante", "Kanten")
                                      : "Fertig: ein minimaler Spannwald aus "
                + anzahl(kanten, "Kante", "Kanten") + " für " + zahl(schritt.Anzahl) + " Teile";
        text += ", Gewicht " + zahl(schritt.Kosten) + ".";
        if (schritt.Uebersprungen > 0)
            text += " " + anzahl(schritt.Uebersprungen, "Kante", "Kanten") + " der Liste "
                + (schritt.Uebersprungen == 1 ? "wird" : "werden") + " nicht mehr gebraucht.";
        return text;
    }

    case TSchrittArt::PrimStart:
        return "Start bei " + knoten(schritt.Knoten) + ". Baum: " + folgeText(graph, schritt.Folge, "leer")
            + ". Kandidaten: " + matrixkantenText(graph, schritt.Kandidaten) + ".";
    case TSchrittArt::PrimKante:
        return "Kante " + kante(schritt.Von, schritt.Nach) + " (Gewicht " + zahl(schritt.Gewicht)
            + ") genommen, " + knoten(schritt.Nach)
            + " kommt in den Baum. Baum: " + folgeText(graph, schritt.Folge, "leer") + ". Kandidaten: "
            + matrixkantenText(graph, schritt.Kandidaten) + ". Gewicht bisher: " + zahl(schritt.Kosten) + ".";
    case TSchrittArt::PrimEnde: {
        if (schritt.Ja)
            return "Keine Kante führt mehr aus dem Baum hinaus: der Spannbaum ist fertig, Gewicht "
                + zahl(schritt.Kosten) + ".";
        std::vector<std::int32_t> draussen;
        for (int i = 1; i <= graph.KnotenAnzahl; ++i)
            if (std::find(schritt.Folge.begin(), schritt.Folge.end(), i) == schritt.Folge.end())
                draussen.push_back(i);
        return "Keine Kante führt mehr aus dem Baum hinaus: " + folgeText(graph, draussen, "keine")
            + (draussen.size() == 1 ? " bleibt" : " bleiben") + " draußen, der Graph hat "
            + zahl(schritt.Anzahl) + " Teile. Gewicht " + zahl(schritt.Kosten) + ".";
    }

    case TSchrittArt::KreisSucheStart:
        return "Start bei " + knoten(schritt.Knoten) + ". " + pfadText(graph, schritt);
    case TSchrittArt::KreisSucheVor:
        return knoten(schritt.Von) + " → " + knoten(schritt.Nach) + ". " + pfadText(graph, schritt);
    case TSchrittArt::KreisSucheAusgelassen:
        return knoten(schritt.Von) + " → " + knoten(schritt.Nach)
            + " ausgelassen: selbst der leichteste Rest wiegt " + zahl(schritt.Rest)
            + ", die beste Rundreise " + zahl(schritt.BesteKosten) + ". " + pfadText(graph, schritt);
    case TSchrittArt::KreisSucheZurueck: {
        if (!schritt.Ja)
            return "Alle Wege ab " + knoten(schritt.Von) + " sind versucht: zurück zu " + knoten(schritt.Nach)
                + ". " + pfadText(graph, schritt);
        std::string text = "Sackgasse bei " + knoten(schritt.Von) + ": zurück zu " + knoten(schritt.Nach);
        // The node left was the last one missing: the path went through every node.
        if (static_cast<int>(schritt.Folge.size()) + 1 == graph.KnotenAnzahl)
            text += ", denn keine Kante führt von " + knoten(schritt.Von) + " zurück nach " + knoten(1);
        return text + ". " + pfadText(graph, schritt);
    }
    case TSchrittArt::HamiltonKreis:
        return "Hamiltonkreis gefunden: " + kreisText(graph, schritt) + ".";
    case TSchrittArt::RundreiseBesser:
        return "Bessere Rundreise gefunden: " + kreisText(graph, schritt) + " (bisher beste: "
            + (schritt.BesteKosten == TAblaufSchritt::KeinWert ? "keine" : zahl(schritt.BesteKosten)) + ").";
    case TSchrittArt::KreisSucheEnde: {
        std::string text = "Suche beendet: " + anzahl(schritt.Anzahl, "Weg", "Wege") + " untersucht, "
            + anzahl(schritt.Sackgassen, "Sackgasse", "Sackgassen");
        if (schritt.Uebersprungen > 0)
            text += ", " + anzahl(schritt.Uebersprungen, "aussichtsloser Zweig", "aussichtslose Zweige")
                + " übersprungen";
        text += ". Ergebnis: " + (schritt.Ja ? kreisText(graph, schritt) : "kein Kreis") + ".";
        if (schritt.NichtGezeigt > 0)
            text += " Nach den ersten " + zahl(KreisSucheVolleSchritte)
                + " Schritten sind nur noch die gefundenen Kreise gezeigt, "
                + anzahl(schritt.NichtGezeigt, "Schritt", "Schritte") + " nicht.";
        return text;
    }

    case TSchrittArt::DijkstraDurchgang:
        return "Durchgang " + zahl(schritt.Anzahl) + ": " + knoten(schritt.Knoten) + " ist fertig (Distanz "
            + zahl(schritt.Distanz[schritt.Knoten]) + "). " + tabelleText(graph, schritt);
    case TSchrittArt::DijkstraEnde: {
        std::vector<std::int32_t> offen;
        for (int i = 1; i <= graph.KnotenAnzahl; ++i)
            if (!schritt.Fertig[i])
                offen.push_back(i);
        return "Durchgang " + zahl(schritt.Anzahl)
            + ": Kein offener Knoten hat eine Distanz unter ∞, unerreichbar bleiben: "
            + folgeText(graph, offen, "keine") + ". " + tabelleText(graph, schritt);
    }
    }
    assert(!"unknown step");
    return {};
}

std::vector<std::string> AblaufText(Befehlsart befehl, const TGraph &graph, const std::string &starttext)
{
    return AblaufText(graph, AblaufSchritte(befehl, graph, starttext));
}

std::vector<std::string> AblaufText(const TGraph &graph, const std::vector<TAblaufSchritt> &schritte)
{
    std::vector<std::string> zeilen;
    int nummer = 0;
    for (const TAblaufSchritt &schritt : schritte)
        zeilen.push_back("Schritt " + std::to_string(++nummer) + ": " + SchrittText(graph, schritt));
    return zeilen;
}

} // namespace befehle
