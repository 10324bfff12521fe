#include "befehle/Ablauf.h"

#include "befehle/Befehlstabelle.h"
#include "befehle/Schrittwerte.h"
#include "befehle/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <cassert>
#include <string_view>

namespace befehle {

namespace {

std::string zahl(std::int64_t wert)
{
    return std::to_string(wert);
}

/// "1 Weg", "9 Wege".
std::string anzahl(std::int64_t wert, const char *einzahl, const char *mehrzahl)
{
    return zahl(wert) + " " + (wert == 1 ? einzahl : mehrzahl);
}

/// The text of each item of `folge` joined by `trenner`, or `leer` when there are none.
template <class Folge, class Text>
std::string liste(const Folge &folge, Text text, std::string_view trenner, std::string_view leer = {})
{
    if (folge.empty())
        return std::string(leer);
    std::vector<std::string> teile;
    for (const auto &element : folge)
        teile.push_back(text(element));
    return Verbinde(teile, trenner);
}

/// "A B C", or `leer` for an empty sequence.
std::string folgeText(const TGraph &graph, const std::vector<std::int32_t> &folge, std::string_view leer)
{
    return liste(
        folge, [&graph](std::int32_t k) { return Knotenname(graph, k); }, " ", leer);
}

std::string besuchtText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    std::vector<std::int32_t> besucht;
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (schritt.Besucht[i])
            besucht.push_back(i);
    return std::string(BesuchtTitel) + ": " + folgeText(graph, besucht, Keine) + ".";
}

/// An edge line as written, with its number: "BE (Zeile 7)".
std::string kanteText(const TGraph &graph, std::int32_t zeile)
{
    const TKante &kante = graph.Kanten[zeile];
    return Latin1NachUtf8(kante.Von) + Latin1NachUtf8(kante.Nach) + " (Zeile " + zahl(zeile) + ")";
}

std::string kantenlisteText(const TGraph &graph, const std::vector<std::int32_t> &zeilen)
{
    return liste(
        zeilen, [&graph](std::int32_t zeile) { return kanteText(graph, zeile); }, ", ", Keine);
}

std::string unbenutztText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    return std::string(UnbenutztTitel) + ": " + kantenlisteText(graph, schritt.Kantenzeilen) + ".";
}

/// Why there is no Euler circuit: "ungerader Grad bei A, B; nicht alle Kanten hängen zusammen".
std::string grundText(const TAblaufSchritt &schritt)
{
    std::string text;
    if (!schritt.Namen.empty())
        text = "ungerader Grad bei "
            + liste(
                schritt.Namen, [](char c) { return Latin1NachUtf8(c); }, ", ");
    if (!schritt.Zusammen)
        text += std::string(text.empty() ? "" : "; ") + "nicht alle Kanten hängen zusammen";
    return text;
}

std::string gradText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    int schlingen = 0;
    for (int k = 1; k <= graph.KantenAnzahl; ++k)
        schlingen += graph.Kanten[k].Verbindet(schritt.Name, schritt.Name);
    std::string text = schritt.Knoten != 0
        ? "Knoten " + Latin1NachUtf8(schritt.Name)
        : "Kantenende " + Latin1NachUtf8(schritt.Name) + " (nicht in der Knotenliste)";
    text += " hat Grad " + zahl(schritt.Grad) + (schritt.Grad % 2 == 0 ? " (gerade" : " (ungerade");
    if (schlingen == 1)
        text += ", die Schlinge zählt doppelt";
    else if (schlingen > 1)
        text += ", jede Schlinge zählt doppelt";
    return text + ").";
}

std::string eulerWegText(const TAblaufSchritt &schritt)
{
    return liste(
        schritt.Weg,
        [](const TWegKante &kante) { return Latin1NachUtf8(kante.Von) + Latin1NachUtf8(kante.Nach); }, " ");
}

/// "A D F E C B A, Kosten 37".
std::string kreisText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    return folgeText(graph, schritt.Folge, "") + ", Kosten " + zahl(schritt.Kosten);
}

std::string tabelleText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    const std::vector<std::string> spalten(DijkstraSpalten.begin(), DijkstraSpalten.end());
    std::vector<std::string> eintraege;
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        eintraege.push_back(Knotenname(graph, i) + " (" + DistanzText(schritt.Distanz[i]) + ", "
            + VorgaengerText(graph, schritt.Vorgaenger[i]) + ", " + std::string(FertigText(schritt.Fertig[i]))
            + ")");
    return "Tabelle (" + Verbinde(spalten, ", ") + "): " + Verbinde(eintraege, ", ") + ".";
}

} // namespace

std::string Knotenname(const TGraph &graph, int nummer)
{
    assert(nummer >= 1 && nummer <= MaxKnoten);
    return Latin1NachUtf8(graph.Knoten[nummer]);
}

std::string SchrittText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    const auto kante = [&](std::int32_t von, std::int32_t nach) { return knoten(von) + knoten(nach); };
    // A step of a traversal: what happened, then its container and the nodes visited:
    // "... Stapel (oben zuerst): B A. Besucht: A B."
    const auto mitDaten = [&](const std::string &ereignis, std::string_view titel) {
        return ereignis + ". " + std::string(titel) + ": " + folgeText(graph, schritt.Folge, Leer) + ". "
            + besuchtText(graph, schritt);
    };
    const auto behaelter
        = [&](const std::string &ereignis) { return mitDaten(ereignis, Behaeltertitel(schritt.Art)); };
    // The events of the searches driven by a container; `wohin` says what becomes of the node.
    const auto start = [&](const char *wohin) {
        return behaelter("Start bei " + knoten(schritt.Knoten) + ": " + knoten(schritt.Knoten) + wohin);
    };
    const auto gefunden = [&](const char *wohin) {
        return behaelter(
            "Kante " + kante(schritt.Von, schritt.Nach) + " gefunden: " + knoten(schritt.Nach) + wohin);
    };
    const auto entnommen = [&](const char *wohin) {
        return behaelter(knoten(schritt.Knoten)
            + " hat keinen unbesuchten Nachbarn mehr: " + knoten(schritt.Knoten) + wohin);
    };

    switch (schritt.Art) {
    case TSchrittArt::TiefensucheStart:
        return mitDaten("Start bei " + knoten(schritt.Knoten), PfadTitel);
    case TSchrittArt::TiefensucheKante:
        return mitDaten("Kante " + kante(schritt.Von, schritt.Nach) + " gefunden", PfadTitel);
    case TSchrittArt::TiefensucheZurueck:
        return mitDaten(knoten(schritt.Von) + " ist abgesucht, zurück zu " + knoten(schritt.Nach), PfadTitel);

    case TSchrittArt::StapelStart:
        return start(" auf den Stapel");
    case TSchrittArt::StapelKante:
        return gefunden(" auf den Stapel");
    case TSchrittArt::StapelEntnommen:
        return entnommen(" vom Stapel");

    case TSchrittArt::SchlangeStart:
        return start(" in die Schlange");
    case TSchrittArt::SchlangeKante:
        return gefunden(" hinten in die Schlange");
    case TSchrittArt::SchlangeEntnommen:
        return entnommen(" vorne aus der Schlange");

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
        std::string text = "Start bei " + Latin1NachUtf8(schritt.Name);
        if (graph.KnotenAnzahl == 0)
            text += " (die Knotenliste ist leer, also beim ersten Ende von Zeile 1)";
        else if (schritt.Name != graph.Knoten[1])
            text
                += " (der erste Knoten " + knoten(1) + " hat keine Kante, also beim ersten Ende von Zeile 1)";
        return text + ". " + unbenutztText(graph, schritt);
    }
    case TSchrittArt::EulerKante:
        return "Kante " + kanteText(graph, schritt.Zeile) + " von " + Latin1NachUtf8(schritt.VonName)
            + " nach " + Latin1NachUtf8(schritt.NachName) + ", jetzt bei " + Latin1NachUtf8(schritt.Name)
            + ". " + unbenutztText(graph, schritt);
    case TSchrittArt::EulerDrehung:
        return "Sackgasse bei " + Latin1NachUtf8(schritt.StelleName)
            + ": Kreis wird gedreht. Weg: " + eulerWegText(schritt) + ", jetzt bei "
            + Latin1NachUtf8(schritt.Name) + ". " + unbenutztText(graph, schritt);
    case TSchrittArt::EulerKeinKreis:
        if (schritt.Ja)
            return "Es gibt keine Kante, der Weg bleibt leer.";
        return "Es gibt keinen Eulerkreis, es wird kein Weg gesucht. Grund: " + grundText(schritt) + ".";

    case TSchrittArt::HamiltonKreis:
        return "Hamiltonkreis gefunden: " + kreisText(graph, schritt) + ".";
    case TSchrittArt::RundreiseBesser:
        return "Bessere Rundreise gefunden: " + kreisText(graph, schritt)
            + " (bisher beste: " + KostenText(schritt.BesteKosten) + ").";
    case TSchrittArt::KreisSucheEnde:
        return "Suche beendet: " + anzahl(schritt.Anzahl, "Weg", "Wege") + " untersucht, "
            + anzahl(schritt.Uebersprungen, "aussichtsloser Zweig", "aussichtslose Zweige")
            + " übersprungen. Ergebnis: " + (schritt.Ja ? kreisText(graph, schritt) : std::string(KeinKreis))
            + ".";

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
            + folgeText(graph, offen, Keine) + ". " + tabelleText(graph, schritt);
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
