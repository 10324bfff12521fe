#include "befehle/Ablauf.h"

#include "befehle/Befehlstabelle.h"
#include "befehle/Zeichensatz.h"
#include "graph/Umwandlung.h"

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

std::string eulerWegText(const TAblaufSchritt &schritt)
{
    std::string text;
    for (const TWegKante &kante : schritt.Weg) {
        if (!text.empty())
            text += ' ';
        text += name(kante.Von) + name(kante.Nach);
    }
    return text;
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
            + ": Kreis wird gedreht. Weg: " + eulerWegText(schritt) + ", jetzt bei " + name(schritt.Name)
            + ". " + unbenutztText(graph, schritt);
    case TSchrittArt::EulerKeinKreis:
        if (schritt.Ja)
            return "Es gibt keine Kante, der Weg bleibt leer.";
        return "Es gibt keinen Eulerkreis, es wird kein Weg gesucht. Grund: " + grundText(schritt) + ".";

    case TSchrittArt::HamiltonKreis:
        return "Hamiltonkreis gefunden: " + kreisText(graph, schritt) + ".";
    case TSchrittArt::RundreiseBesser:
        return "Bessere Rundreise gefunden: " + kreisText(graph, schritt) + " (bisher beste: "
            + (schritt.BesteKosten == TAblaufSchritt::KeinWert ? "keine" : zahl(schritt.BesteKosten)) + ").";
    case TSchrittArt::KreisSucheEnde:
        return "Suche beendet: " + anzahl(schritt.Anzahl, "Weg", "Wege") + " untersucht, "
            + anzahl(schritt.Uebersprungen, "aussichtsloser Zweig", "aussichtslose Zweige")
            + " übersprungen. Ergebnis: " + (schritt.Ja ? kreisText(graph, schritt) : "kein Kreis") + ".";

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
    return AblaufText(graph, FuehreAus(BefehlVon(befehl), graph, starttext).schritte);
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
