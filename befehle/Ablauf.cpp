/*
 * Turns the recorded steps of the graph algorithms into German UTF-8 sentences, one numbered line
 * a step. AblaufText walks the steps and has Ablaufzeile write each one; that goes through
 * SchrittText, which picks the Text overload for the step's type. The overload switches on the
 * step's Art and puts its sentence together from the small helpers at the top. Nothing is computed
 * anew about the algorithms and no state is kept between steps. The graph passed in has to be the
 * one the steps were recorded on, because steps hold node and line numbers that are looked up in
 * it.
 */
#include "befehle/Ablauf.h"

#include "befehle/Schrittwerte.h"
#include "datei/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <algorithm>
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
    // Only exactly 1 takes the singular, so zero reads "0 Wege". The noun is all that changes; a
    // verb that depends on the count has to be chosen by the caller.
    return zahl(wert) + " " + (wert == 1 ? einzahl : mehrzahl);
}

/// The text of each item of `folge` joined by `trenner`, or `leer` when there are none.
template <class Folge, class Text>
std::string liste(const Folge &folge, Text text, std::string_view trenner, std::string_view leer = {})
{
    // The empty case is settled before joining, so that a sentence shows a placeholder word
    // instead of a gap. Callers that leave out `leer` get an empty string.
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
    // Keeps the order of `folge`, which carries meaning for a path, a stack or a queue.
    return liste(
        folge, [&graph](std::int32_t k) { return Knotenname(graph, k); }, " ", leer);
}

// Lists the visited nodes by ascending node number, not in the order in which they were reached.
// `Besucht` is indexed by node number from 1, so it needs KnotenAnzahl + 1 entries.
std::string besuchtText(const TGraph &graph, const TTraversierungsschritt &schritt)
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
    // `zeile` counts from 1 and indexes the edge list directly. The names come from the edge line
    // itself and not from Knotenname, because an edge end need not be in the node list.
    const TKante &kante = graph.Kanten[zeile];
    return Latin1NachUtf8(kante.Von) + Latin1NachUtf8(kante.Nach) + " (Zeile " + zahl(zeile) + ")";
}

std::string kantenlisteText(const TGraph &graph, const std::vector<std::int32_t> &zeilen)
{
    return liste(
        zeilen, [&graph](std::int32_t zeile) { return kanteText(graph, zeile); }, ", ", Keine);
}

template <class Schritt> std::string unbenutztText(const TGraph &graph, const Schritt &schritt)
{
    return std::string(UnbenutztTitel) + ": " + kantenlisteText(graph, schritt.Kantenzeilen) + ".";
}

/// Why there is no Euler circuit: "ungerader Grad bei A, B; nicht alle Kanten hängen zusammen".
template <class Schritt> std::string grundText(const Schritt &schritt)
{
    // Both reasons can hold at once, and the "; " is written only if the odd degrees came first.
    // The result is empty when neither holds, so callers use it only after a negative answer.
    std::string text;
    if (!schritt.Namen.empty())
        text = "ungerader Grad bei "
            + liste(
                schritt.Namen, [](char c) { return Latin1NachUtf8(c); }, ", ");
    if (!schritt.Zusammen)
        text += std::string(text.empty() ? "" : "; ") + "nicht alle Kanten hängen zusammen";
    return text;
}

std::string gradText(const TGraph &graph, const TEulerkreisschritt &schritt)
{
    // The loops are counted only to choose the closing remark; the degree itself comes from the
    // step. A node with one loop and one other line has degree 1 + 2 = 3 and reads "hat Grad 3
    // (ungerade, die Schlinge zählt doppelt)".
    int schlingen = 0;
    for (int k = 1; k <= graph.KantenAnzahl; ++k)
        schlingen += graph.Kanten[k].Verbindet(schritt.Name, schritt.Name);
    // Node number 0 marks a name that occurs as an edge end but is missing from the node list.
    std::string text = schritt.Knoten != 0
        ? "Knoten " + Latin1NachUtf8(schritt.Name)
        : "Kantenende " + Latin1NachUtf8(schritt.Name) + " (nicht in der Knotenliste)";
    // The parenthesis opened here stays open so that the remark about loops can go inside it; the
    // return statement closes it.
    text += " hat Grad " + zahl(schritt.Grad) + (schritt.Grad % 2 == 0 ? " (gerade" : " (ungerade");
    if (schlingen == 1)
        text += ", die Schlinge zählt doppelt";
    else if (schlingen > 1)
        text += ", jede Schlinge zählt doppelt";
    return text + ").";
}

/// The entries of a walk as "AB BC".
std::string wegText(const std::vector<TWegKante> &weg)
{
    return liste(
        weg, [](const TWegKante &kante) { return Latin1NachUtf8(kante.Von) + Latin1NachUtf8(kante.Nach); },
        " ");
}

/// Why there is no Euler path: "ungerader Grad bei A, B, C, D (mehr als zwei); nicht alle
/// Kanten hängen zusammen".
std::string eulerwegGrundText(const TEulerwegschritt &schritt)
{
    // Extends the shared reason text by "(mehr als zwei)", since two odd degrees are still fine
    // for a path. The insertion point is the semicolon before the second reason, or the end of the
    // text when there is none: find then returns npos, which std::min cuts down to the size.
    // Without odd names nothing is inserted, as the words would otherwise attach to the remark
    // about connection.
    std::string text = grundText(schritt);
    if (!schritt.Namen.empty())
        text.insert(std::min(text.find(';'), text.size()), " (mehr als zwei)");
    return text;
}

/// Matrix edges as "AB 1, AC 2", or "keine".
std::string matrixkantenText(const TGraph &graph, const std::vector<TMatrixKante> &kanten)
{
    return liste(
        kanten, [&graph](const TMatrixKante &kante) { return MatrixkanteText(graph, kante); }, ", ", Keine);
}

/// The tail of a step of a circuit search at its path: "Weg: A B C, Kosten 8."
std::string pfadText(const TGraph &graph, const TKreissucheschritt &schritt)
{
    return "Weg: " + folgeText(graph, schritt.Folge, Leer) + ", Kosten " + zahl(schritt.Kosten) + ".";
}

/// "A D F E C B A, Kosten 37".
std::string kreisText(const TGraph &graph, const TKreissucheschritt &schritt)
{
    return folgeText(graph, schritt.Folge, "") + ", Kosten " + zahl(schritt.Kosten);
}

std::string tabelleText(const TGraph &graph, const TDijkstraschritt &schritt)
{
    // Copied into a vector of strings because the same Verbinde call form then serves both the
    // headings and the entries.
    const std::vector<std::string> spalten(DijkstraSpalten.begin(), DijkstraSpalten.end());
    // One entry a node, in node order, with the values in parentheses. Distanz, Vorgaenger and
    // Fertig are parallel arrays indexed by node number from 1.
    std::vector<std::string> eintraege;
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        eintraege.push_back(Knotenname(graph, i) + " (" + DistanzText(schritt.Distanz[i]) + ", "
            + VorgaengerText(graph, schritt.Vorgaenger[i]) + ", " + std::string(FertigText(schritt.Fertig[i]))
            + ")");
    return "Tabelle (" + Verbinde(spalten, ", ") + "): " + Verbinde(eintraege, ", ") + ".";
}

} // namespace

namespace {

/// A step of a traversal.
std::string Text(const TGraph &graph, const TTraversierungsschritt &schritt)
{
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    // An edge is its two node names side by side, so A and B give "AB", in the direction of the
    // step.
    const auto kante = [&](std::int32_t von, std::int32_t nach) { return knoten(von) + knoten(nach); };
    // A step of a traversal: what happened, then its container and the nodes visited:
    // "... Stapel (oben zuerst): B A. Besucht: A B."
    const auto mitDaten = [&](const std::string &ereignis, std::string_view titel) {
        // Adds the full stop after the event, so the event texts passed in must not end with one.
        return ereignis + ". " + std::string(titel) + ": " + folgeText(graph, schritt.Folge, Leer) + ". "
            + besuchtText(graph, schritt);
    };
    // The container's title is derived from the step's Art, which lets the stack and the queue
    // share the three event builders below.
    const auto behaelter
        = [&](const std::string &ereignis) { return mitDaten(ereignis, Behaeltertitel(schritt.Art)); };
    // The events of the searches driven by a container; `wohin` says what becomes of the node.
    const auto start = [&](const char *wohin) {
        // The node is named twice on purpose: with A and " auf den Stapel" the event reads "Start
        // bei A: A auf den Stapel". Each `wohin` text therefore begins with a space.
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

    // The recursive depth-first search shows its path under PfadTitel, while the stack and queue
    // searches show their container. The switch has no default, so a compiler can warn when a new
    // enumerator is not handled.
    switch (schritt.Art) {
    case TTraversierungsart::TiefensucheStart:
        return mitDaten("Start bei " + knoten(schritt.Knoten), PfadTitel);
    case TTraversierungsart::TiefensucheKante:
        return mitDaten("Kante " + kante(schritt.Von, schritt.Nach) + " gefunden", PfadTitel);
    case TTraversierungsart::TiefensucheZurueck:
        // `Von` is the node that is finished and `Nach` the one the search returns to, so this
        // pair is a step back and not a newly found edge.
        return mitDaten(knoten(schritt.Von) + " ist abgesucht, zurück zu " + knoten(schritt.Nach), PfadTitel);
    case TTraversierungsart::StapelStart:
        return start(" auf den Stapel");
    case TTraversierungsart::StapelKante:
        return gefunden(" auf den Stapel");
    case TTraversierungsart::StapelEntnommen:
        return entnommen(" vom Stapel");
    case TTraversierungsart::SchlangeStart:
        return start(" in die Schlange");
    case TTraversierungsart::SchlangeKante:
        return gefunden(" hinten in die Schlange");
    case TTraversierungsart::SchlangeEntnommen:
        return entnommen(" vorne aus der Schlange");
    }
    // Reached only if Art holds a value without a case above. With NDEBUG defined the assert
    // vanishes and the step gets an empty text. The other overloads end the same way.
    assert(false && "unknown step");
    return {};
}

/// A step of the Euler test or of the Euler circuit.
std::string Text(const TGraph &graph, const TEulerkreisschritt &schritt)
{
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    switch (schritt.Art) {
    case TEulerkreisart::EulerGrad:
        return gradText(graph, schritt);
    case TEulerkreisart::EulerZusammenhang:
        if (graph.KantenAnzahl == 0)
            return "Es gibt keine Kanten, also nichts zu verbinden.";
        if (schritt.Zusammen)
            return "Alle Kanten hängen zusammen.";
        return "Die Kanten hängen nicht zusammen: " + kantenlisteText(graph, schritt.Kantenzeilen)
            + " liegen getrennt von " + kanteText(graph, 1) + ".";
    case TEulerkreisart::EulerAntwort:
        if (schritt.Ja)
            return "Ja, es gibt einen Eulerkreis!";
        return "Nein, es gibt keinen Eulerkreis! Grund: " + grundText(schritt) + ".";
    case TEulerkreisart::EulerStart: {
        std::string text = "Start bei " + Latin1NachUtf8(schritt.Name);
        // The empty node list is tested before Knoten[1] is read, as there is no first node then.
        // If the walk starts at the first node, neither remark is added.
        if (graph.KnotenAnzahl == 0)
            text += " (die Knotenliste ist leer, also beim ersten Ende von Zeile 1)";
        else if (schritt.Name != graph.Knoten[1])
            text
                += " (der erste Knoten " + knoten(1) + " hat keine Kante, also beim ersten Ende von Zeile 1)";
        return text + ". " + unbenutztText(graph, schritt);
    }
    case TEulerkreisart::EulerKante:
        return "Kante " + kanteText(graph, schritt.Zeile) + " von " + Latin1NachUtf8(schritt.VonName)
            + " nach " + Latin1NachUtf8(schritt.NachName) + ", jetzt bei " + Latin1NachUtf8(schritt.Name)
            + ". " + unbenutztText(graph, schritt);
    case TEulerkreisart::EulerDrehung:
        // `StelleName` is where the walk got stuck, `Name` the place where it goes on after the
        // turn. The walk is printed in full here because turning changes its order, whereas an
        // ordinary edge step leaves it out.
        return "Sackgasse bei " + Latin1NachUtf8(schritt.StelleName)
            + ": Kreis wird gedreht. Weg: " + wegText(schritt.Weg) + ", jetzt bei "
            + Latin1NachUtf8(schritt.Name) + ". " + unbenutztText(graph, schritt);
    case TEulerkreisart::EulerKeinKreis:
        // `Ja` stands here for the graph without edges, where an empty walk is the valid result.
        // It has to be told apart from the refusal below, for which there would be no reason to
        // print.
        if (schritt.Ja)
            return "Es gibt keine Kante, der Weg bleibt leer.";
        return "Es gibt keinen Eulerkreis, es wird kein Weg gesucht. Grund: " + grundText(schritt) + ".";
    }
    assert(false && "unknown step");
    return {};
}

/// A step of the Euler path.
std::string Text(const TGraph &graph, const TEulerwegschritt &schritt)
{
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    switch (schritt.Art) {
    case TEulerwegart::EulerwegStart: {
        std::string text;
        // Two odd names fix both ends of the path: the first is the start and the second the end.
        // The other branch takes it that no degree is odd, so the path closes into a circuit; its
        // remarks on the start follow the same rule as for EulerStart.
        if (schritt.Namen.size() == 2) {
            const std::string von = Latin1NachUtf8(schritt.Namen[0]);
            const std::string nach = Latin1NachUtf8(schritt.Namen[1]);
            text = "Ungerader Grad bei " + von + " und " + nach + ": der Weg führt von " + von + " nach "
                + nach;
        } else {
            text
                = "Alle Grade sind gerade: der Weg wird ein Kreis, Start bei " + Latin1NachUtf8(schritt.Name);
            if (graph.KnotenAnzahl == 0)
                text += " (die Knotenliste ist leer, also beim ersten Ende von Zeile 1)";
            else if (schritt.Name != graph.Knoten[1])
                text += " (der erste Knoten " + knoten(1)
                    + " hat keine Kante, also beim ersten Ende von Zeile 1)";
        }
        return text + ". " + unbenutztText(graph, schritt);
    }
    case TEulerwegart::EulerwegKante:
        return "Kante " + kanteText(graph, schritt.Zeile) + " von " + Latin1NachUtf8(schritt.VonName)
            + " nach " + Latin1NachUtf8(schritt.NachName) + ", jetzt bei " + Latin1NachUtf8(schritt.Name)
            + ". Teiltour: " + wegText(schritt.Teiltour) + ". " + unbenutztText(graph, schritt);
    case TEulerwegart::EulerwegTeiltour:
        // `Anzahl` is the number of the partial tour, counted from 1. The first one becomes the
        // path itself; later ones are described as inserted by an EulerwegEinfuegen step.
        return "Bei " + Latin1NachUtf8(schritt.Name) + " geht es nicht weiter: Teiltour "
            + zahl(schritt.Anzahl) + " " + wegText(schritt.Teiltour) + " ist fertig"
            + (schritt.Anzahl == 1 ? " und wird der Weg" : "") + ". " + unbenutztText(graph, schritt);
    case TEulerwegart::EulerwegWeiter:
        return Latin1NachUtf8(schritt.Name)
            + " ist der erste Knoten des Wegs mit unbenutzten Kanten: neue Teiltour ab "
            + Latin1NachUtf8(schritt.Name) + ". " + unbenutztText(graph, schritt);
    case TEulerwegart::EulerwegEinfuegen:
        // `Teiltour` is the piece just put in, `Weg` the whole path with it included, and `Name`
        // the node at which the two were joined.
        return "Teiltour " + wegText(schritt.Teiltour) + " bei " + Latin1NachUtf8(schritt.Name)
            + " eingefügt. Weg: " + wegText(schritt.Weg) + ". " + unbenutztText(graph, schritt);
    case TEulerwegart::EulerwegKeiner:
        if (schritt.Ja)
            return "Es gibt keine Kante, der Weg bleibt leer.";
        // Takes eulerwegGrundText and not grundText, so that the reader sees why odd degrees rule
        // out a path here although two of them would not.
        return "Nein, es gibt keinen Eulerweg! Grund: " + eulerwegGrundText(schritt) + ".";
    }
    assert(false && "unknown step");
    return {};
}

/// A step of Kruskal's or Prim's algorithm.
std::string Text(const TGraph &graph, const TSpannbaumschritt &schritt)
{
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    const auto kante = [&](std::int32_t von, std::int32_t nach) { return knoten(von) + knoten(nach); };
    switch (schritt.Art) {
    case TSpannbaumart::KruskalSortiert:
        return "Kanten nach Gewicht sortiert: " + matrixkantenText(graph, schritt.Kandidaten)
            + ". Komponenten: " + TeileText(graph, schritt.Komponente) + ".";
    case TSpannbaumart::KruskalKante: {
        // In this step `Anzahl` is the position of the edge in the sorted list. Components and
        // weight so far are printed for a skipped edge too, so each line can be read without the
        // one before it.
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
    case TSpannbaumart::KruskalEnde: {
        // Here `Anzahl` is the number of components. A forest on n nodes in c components has n - c
        // edges: 6 nodes in 2 parts give 4 edges, and a spanning tree with its single part gives
        // 5.
        const std::int64_t kanten = graph.KnotenAnzahl - schritt.Anzahl;
        std::string text = schritt.Ja ? "Der Spannbaum ist fertig: " + anzahl(kanten, "Kante", "Kanten")
                                      : "Fertig: ein minimaler Spannwald aus "
                + anzahl(kanten, "Kante", "Kanten") + " für " + zahl(schritt.Anzahl) + " Teile";
        text += ", Gewicht " + zahl(schritt.Kosten) + ".";
        // Counts the edges of the list left over when the algorithm stopped. The verb is chosen
        // apart from the noun, since anzahl inflects only the noun.
        if (schritt.Uebersprungen > 0)
            text += " " + anzahl(schritt.Uebersprungen, "Kante", "Kanten") + " der Liste "
                + (schritt.Uebersprungen == 1 ? "wird" : "werden") + " nicht mehr gebraucht.";
        return text;
    }
    case TSpannbaumart::PrimStart:
        return "Start bei " + knoten(schritt.Knoten) + ". Baum: " + folgeText(graph, schritt.Folge, Leer)
            + ". Kandidaten: " + matrixkantenText(graph, schritt.Kandidaten) + ".";
    case TSpannbaumart::PrimKante:
        return "Kante " + kante(schritt.Von, schritt.Nach) + " (Gewicht " + zahl(schritt.Gewicht)
            + ") genommen, " + knoten(schritt.Nach)
            + " kommt in den Baum. Baum: " + folgeText(graph, schritt.Folge, Leer) + ". Kandidaten: "
            + matrixkantenText(graph, schritt.Kandidaten) + ". Gewicht bisher: " + zahl(schritt.Kosten) + ".";
    case TSpannbaumart::PrimEnde: {
        // `Ja` means that the tree spans the graph. Otherwise the algorithm covered only the start
        // node's component and the nodes left outside are named below.
        if (schritt.Ja)
            return "Keine Kante führt mehr aus dem Baum hinaus: der Spannbaum ist fertig, Gewicht "
                + zahl(schritt.Kosten) + ".";
        // The missing nodes are found by looking up each number in `Folge`, the nodes of the tree,
        // so they come out in node order. The search is quadratic in the number of nodes.
        std::vector<std::int32_t> draussen;
        for (int i = 1; i <= graph.KnotenAnzahl; ++i)
            if (std::find(schritt.Folge.begin(), schritt.Folge.end(), i) == schritt.Folge.end())
                draussen.push_back(i);
        return "Keine Kante führt mehr aus dem Baum hinaus: " + folgeText(graph, draussen, Keine)
            + (draussen.size() == 1 ? " bleibt" : " bleiben") + " draußen, der Graph hat "
            + zahl(schritt.Anzahl) + " Teile. Gewicht " + zahl(schritt.Kosten) + ".";
    }
    }
    assert(false && "unknown step");
    return {};
}

/// A step of the circuit searches.
std::string Text(const TGraph &graph, const TKreissucheschritt &schritt)
{
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    switch (schritt.Art) {
    case TKreissucheart::KreisSucheStart:
        return "Start bei " + knoten(schritt.Knoten) + ". " + pfadText(graph, schritt);
    case TKreissucheart::KreisSucheVor:
        return knoten(schritt.Von) + " → " + knoten(schritt.Nach) + ". " + pfadText(graph, schritt);
    case TKreissucheart::KreisSucheAusgelassen:
        // Puts the two figures that led to the pruning side by side: `Rest` for the lightest
        // possible remainder and `BesteKosten` for the best round trip so far.
        return knoten(schritt.Von) + " → " + knoten(schritt.Nach)
            + " ausgelassen: selbst der leichteste Rest wiegt " + zahl(schritt.Rest)
            + ", die beste Rundreise " + zahl(schritt.BesteKosten) + ". " + pfadText(graph, schritt);
    case TKreissucheart::KreisSucheZurueck: {
        // Without `Ja` the node did lead further, but its continuations are used up; with `Ja` it
        // was a dead end from which no step was possible.
        if (!schritt.Ja)
            return "Alle Wege ab " + knoten(schritt.Von) + " sind versucht: zurück zu " + knoten(schritt.Nach)
                + ". " + pfadText(graph, schritt);
        // `Folge` is the path after the step back, so it no longer holds the node just left. With
        // 5 nodes and A B C D remaining after E was left, 4 + 1 = 5: every node had been on the
        // path and only the edge back to node 1, where the circuit starts, was missing.
        std::string text = "Sackgasse bei " + knoten(schritt.Von) + ": zurück zu " + knoten(schritt.Nach);
        // The node left was the last one missing: the path went through every node.
        if (static_cast<int>(schritt.Folge.size()) + 1 == graph.KnotenAnzahl)
            text += ", denn keine Kante führt von " + knoten(schritt.Von) + " zurück nach " + knoten(1);
        return text + ". " + pfadText(graph, schritt);
    }
    case TKreissucheart::HamiltonKreis:
        return "Hamiltonkreis gefunden: " + kreisText(graph, schritt) + ".";
    case TKreissucheart::RundreiseBesser:
        // `BesteKosten` is the best value before this find, printed next to the new cost for
        // comparison. It goes through KostenText, unlike the cost of the circuit itself, which is
        // a plain number.
        return "Bessere Rundreise gefunden: " + kreisText(graph, schritt)
            + " (bisher beste: " + KostenText(schritt.BesteKosten) + ").";
    case TKreissucheart::KreisSucheEnde: {
        std::string text = "Suche beendet: " + anzahl(schritt.Anzahl, "Weg", "Wege") + " untersucht, "
            + anzahl(schritt.Sackgassen, "Sackgasse", "Sackgassen");
        // Adjective and noun are passed as one phrase because both change with the count. The part
        // is left out at zero, so a search that skipped no branch does not mention any.
        if (schritt.Uebersprungen > 0)
            text += ", " + anzahl(schritt.Uebersprungen, "aussichtsloser Zweig", "aussichtslose Zweige")
                + " übersprungen";
        text += ". Ergebnis: " + (schritt.Ja ? kreisText(graph, schritt) : std::string(KeinKreis)) + ".";
        // Explains the gap in a shortened log: beyond KreisSucheVolleSchritte steps only the
        // circuits found are listed, and the reader learns how many steps are absent.
        if (schritt.NichtGezeigt > 0)
            text += " Nach den ersten " + zahl(KreisSucheVolleSchritte)
                + " Schritten sind nur noch die gefundenen Kreise gezeigt, "
                + anzahl(schritt.NichtGezeigt, "Schritt", "Schritte")
                + " nicht, und Zweige ohne Rückweg werden gleich übersprungen.";
        return text;
    }
    }
    assert(false && "unknown step");
    return {};
}

/// A pass of Dijkstra's algorithm.
std::string Text(const TGraph &graph, const TDijkstraschritt &schritt)
{
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    switch (schritt.Art) {
    case TDijkstraart::DijkstraDurchgang:
        // The distance of the node finished in this pass is read from the same table that is
        // printed after it, so the two agree.
        return "Durchgang " + zahl(schritt.Anzahl) + ": " + knoten(schritt.Knoten) + " ist fertig (Distanz "
            + zahl(schritt.Distanz[schritt.Knoten]) + "). " + tabelleText(graph, schritt);
    case TDijkstraart::DijkstraEnde: {
        // The nodes not marked finished are the unreachable ones at this point. The pass is
        // numbered like the others, although no node is finished in it.
        std::vector<std::int32_t> offen;
        for (int i = 1; i <= graph.KnotenAnzahl; ++i)
            if (!schritt.Fertig[i])
                offen.push_back(i);
        return "Durchgang " + zahl(schritt.Anzahl)
            + ": Kein offener Knoten hat eine Distanz unter ∞, unerreichbar bleiben: "
            + folgeText(graph, offen, Keine) + ". " + tabelleText(graph, schritt);
    }
    }
    assert(false && "unknown step");
    return {};
}

} // namespace

std::string SchrittText(const TGraph &graph, const TAblaufSchritt &schritt)
{
    // The generic lambda is instantiated for each alternative of the variant, and overload
    // resolution selects the matching Text. A new step type without its own Text overload
    // therefore fails to compile instead of printing nothing.
    return std::visit([&graph](const auto &s) { return Text(graph, s); }, schritt);
}

// One line a step in recorded order; no steps give an empty list. Each line comes from
// Ablaufzeile, so a single line asked for on its own has the same wording and number as in the
// full log.
std::vector<std::string> AblaufText(const TGraph &graph, const std::vector<TAblaufSchritt> &schritte)
{
    std::vector<std::string> zeilen;
    for (int nummer = 1; nummer <= static_cast<int>(schritte.size()); ++nummer)
        zeilen.push_back(Ablaufzeile(graph, schritte, nummer));
    return zeilen;
}

// `schritt` counts from 1, as printed, and must lie in 1..schritte.size(): it is reduced by one
// for the index, and operator[] does not check the range. Step 1 thus reads schritte[0].
std::string Ablaufzeile(const TGraph &graph, const std::vector<TAblaufSchritt> &schritte, int schritt)
{
    return "Schritt " + std::to_string(schritt) + ": "
        + SchrittText(graph, schritte[static_cast<std::size_t>(schritt - 1)]);
}

} // namespace befehle
