#include "befehle/Ablauftafel.h"

#include "befehle/Ablauf.h"
#include "befehle/Fundstellen.h"
#include "befehle/Knotenhinweise.h"
#include "datei/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <algorithm>

namespace befehle {

namespace {

/// Builds the rows of one step: the step, its graph and the node it is at.
template <class Schritt> struct Bau
{
    const TGraph &graph;
    const Schritt &schritt;
    std::int32_t aktuell;
    Ablauftafel &tafel;

    Tafelkasten Knoten(std::int32_t nummer) const
    {
        return { Knotenname(graph, nummer), nummer == aktuell, {} };
    }

    /// The step's sequence of nodes.
    std::vector<Tafelkasten> Folge() const
    {
        std::vector<Tafelkasten> kaesten;
        for (std::int32_t nummer : schritt.Folge)
            kaesten.push_back(Knoten(nummer));
        return kaesten;
    }

    void Behaelter(std::string titel, std::vector<Tafelkasten> kaesten, std::string_view leer) const
    {
        tafel.behaelter = Tafelreihe { std::move(titel), std::move(kaesten), std::string(leer) };
    }

    /// The node named in the step, ringed when it is in the node list.
    void Namenskasten(std::string titel) const
    {
        Behaelter(
            std::move(titel), { Tafelkasten { Latin1NachUtf8(schritt.Name), schritt.Knoten != 0, {} } }, {});
    }

    void Besucht() const
    {
        std::vector<Tafelkasten> kaesten;
        for (int i = 1; i <= graph.KnotenAnzahl; ++i)
            if (schritt.Besucht[i])
                kaesten.push_back({ Knotenname(graph, i), false, {} });
        Mitte(std::string(BesuchtTitel), std::move(kaesten), Keine);
    }

    void Mitte(std::string titel, std::vector<Tafelkasten> kaesten, std::string_view leer) const
    {
        tafel.mitte = Tafelreihe { std::move(titel), std::move(kaesten), std::string(leer) };
    }

    void Unten(std::string titel, std::vector<Tafelkasten> kaesten, std::string_view leer) const
    {
        tafel.unten = Tafelreihe { std::move(titel), std::move(kaesten), std::string(leer) };
    }

    /// The edge lines of the step not yet used, as the third row.
    void Unbenutzt() const
    {
        std::vector<Tafelkasten> kaesten;
        for (std::int32_t zeile : schritt.Kantenzeilen) {
            const TKante &kante = graph.Kanten[zeile];
            kaesten.push_back({ Latin1NachUtf8(kante.Von) + Latin1NachUtf8(kante.Nach), false,
                "Zeile " + std::to_string(zeile) });
        }
        Unten(std::string(UnbenutztTitel), std::move(kaesten), Keine);
    }

    /// Edges by node numbers with their weights ("AB 1"), the first one ringed when `ersteAktuell`.
    std::vector<Tafelkasten> Matrixkanten(const std::vector<TMatrixKante> &liste, bool ersteAktuell) const
    {
        std::vector<Tafelkasten> kaesten;
        for (const TMatrixKante &k : liste)
            kaesten.push_back({ MatrixkanteText(graph, k), ersteAktuell && kaesten.empty(), {} });
        return kaesten;
    }

    void Werte(std::string text) const { tafel.werte = std::move(text); }
};

/// The entries of a walk as boxes "AB", each with its edge line as tool tip.
std::vector<Tafelkasten> Wegkaesten(const std::vector<TWegKante> &weg)
{
    std::vector<Tafelkasten> kaesten;
    for (const TWegKante &w : weg)
        kaesten.push_back(
            { Latin1NachUtf8(w.Von) + Latin1NachUtf8(w.Nach), false, "Zeile " + std::to_string(w.Zeile) });
    return kaesten;
}

/// A step of a traversal: its path, stack or queue, and the nodes visited.
void Traversierung(const Bau<TTraversierungsschritt> &bau)
{
    bau.Behaelter(Behaeltertitel(bau.schritt.Art), bau.Folge(), Leer);
    bau.Besucht();
}

/// The degree of one node or edge end.
void Grad(const Bau<TEulerkreisschritt> &bau)
{
    bau.Namenskasten("Knoten");
    bau.Werte("Grad: " + std::to_string(bau.schritt.Grad));
}

/// The answer whether an Euler circuit exists: the names of odd degree.
void EulerAntwort(const Bau<TEulerkreisschritt> &bau)
{
    std::vector<Tafelkasten> ungerade;
    for (char name : bau.schritt.Namen)
        ungerade.push_back({ Latin1NachUtf8(name), false, {} });
    bau.Behaelter("Ungerader Grad", std::move(ungerade), "bei keinem Knoten");
}

/// A step of the Euler walk: where it is, and the edge lines not yet used.
void Eulerkreis(const Bau<TEulerkreisschritt> &bau)
{
    bau.Namenskasten("Jetzt bei");
    bau.Unbenutzt();
}

/// A step of the Euler path: where it is, the subtour being walked, the edge lines not yet used
/// and the path merged so far.
void Eulerweg(const Bau<TEulerwegschritt> &bau)
{
    bau.Namenskasten("Jetzt bei");
    bau.Mitte("Teiltour", Wegkaesten(bau.schritt.Teiltour), Leer);
    bau.Unbenutzt();
    std::vector<std::string> weg;
    for (const Tafelkasten &k : Wegkaesten(bau.schritt.Weg))
        weg.push_back(k.text);
    bau.Werte("Weg: " + (weg.empty() ? std::string(Leer) : Verbinde(weg, " ")));
}

/// A step of Kruskal's algorithm: the components, and the edges of the sorted list still to come.
void Kruskal(const Bau<TSpannbaumschritt> &bau)
{
    std::vector<Tafelkasten> komponenten;
    for (std::string &teil : TeilTexte(bau.graph, bau.schritt.Komponente))
        komponenten.push_back({ std::move(teil), false, {} });
    bau.Behaelter("Komponenten", std::move(komponenten), Keine);
    bau.Unten("Noch in der Liste", bau.Matrixkanten(bau.schritt.Kandidaten, false), Keine);
    bau.Werte("Gewicht bisher: " + std::to_string(bau.schritt.Kosten));
}

/// A step of Prim's algorithm: the tree's nodes, and the edges out of it, the next choice ringed.
void Prim(const Bau<TSpannbaumschritt> &bau)
{
    bau.Behaelter("Baum", bau.Folge(), Leer);
    bau.Unten("Kandidaten", bau.Matrixkanten(bau.schritt.Kandidaten, true), Keine);
    bau.Werte("Gewicht bisher: " + std::to_string(bau.schritt.Kosten));
}

/// A step of a circuit search at its path: the path, its end ringed, and its weight.
void Suchweg(const Bau<TKreissucheschritt> &bau)
{
    bau.Behaelter("Weg", bau.Folge(), Leer);
    bau.Werte("Kosten: " + KostenText(bau.schritt.Kosten));
}

/// A branch that the round trip skips: the path, and the weights that rule the branch out.
void Ausgelassen(const Bau<TKreissucheschritt> &bau)
{
    const TKreissucheschritt &s = bau.schritt;
    bau.Behaelter("Weg", bau.Folge(), Leer);
    bau.Werte("Kosten: " + KostenText(s.Kosten) + ", leichtester Rest über " + Knotenname(bau.graph, s.Nach)
        + ": " + KostenText(s.Rest) + ", beste Rundreise: " + KostenText(s.BesteKosten));
}

/// A Hamilton circuit found.
void Hamiltonkreis(const Bau<TKreissucheschritt> &bau)
{
    bau.Behaelter("Kreis", bau.Folge(), {});
    bau.Werte("Kosten: " + KostenText(bau.schritt.Kosten));
}

/// A round trip lighter than the best so far.
void Rundreise(const Bau<TKreissucheschritt> &bau)
{
    bau.Behaelter("Rundreise", bau.Folge(), {});
    bau.Werte("Kosten: " + KostenText(bau.schritt.Kosten)
        + ", bisher beste: " + KostenText(bau.schritt.BesteKosten));
}

/// The end of a circuit search: its result.
void KreissucheEnde(const Bau<TKreissucheschritt> &bau)
{
    const bool gefunden = bau.schritt.Ja;
    bau.Behaelter("Ergebnis", gefunden ? bau.Folge() : std::vector<Tafelkasten> {}, KeinKreis);
    if (gefunden)
        bau.Werte("Kosten: " + KostenText(bau.schritt.Kosten));
}

/// A pass of Dijkstra's algorithm: the table, the node the pass settled standing out.
void Dijkstra(const Bau<TDijkstraschritt> &bau)
{
    Tafeltabelle tabelle;
    for (int i = 1; i <= bau.graph.KnotenAnzahl; ++i) {
        tabelle.knoten.push_back(Knotenname(bau.graph, i));
        tabelle.spalten.push_back(
            { DistanzText(bau.schritt.Distanz[i]), VorgaengerText(bau.graph, bau.schritt.Vorgaenger[i]),
                std::string(FertigText(bau.schritt.Fertig[i])) });
    }
    tabelle.markiert = bau.schritt.Knoten;
    bau.tafel.tabelle = std::move(tabelle);
}

/// Fills the rows that step `schritt` shows; the steps whose text says all there is show none.
void Fuelle(const TGraph &graph, const TAblaufSchritt &schritt, std::int32_t aktuell, Ablauftafel &tafel)
{
    std::visit(TJeFamilie {
                   [&](const TTraversierungsschritt &s) {
                       Traversierung({ graph, s, aktuell, tafel });
                   },
                   [&](const TEulerkreisschritt &s) {
                       const Bau<TEulerkreisschritt> bau { graph, s, aktuell, tafel };
                       switch (s.Art) {
                       case TEulerkreisart::EulerGrad:
                           Grad(bau);
                           break;
                       case TEulerkreisart::EulerAntwort:
                           EulerAntwort(bau);
                           break;
                       case TEulerkreisart::EulerStart:
                       case TEulerkreisart::EulerKante:
                       case TEulerkreisart::EulerDrehung:
                           Eulerkreis(bau);
                           break;
                       case TEulerkreisart::EulerZusammenhang:
                       case TEulerkreisart::EulerKeinKreis:
                           break;
                       }
                   },
                   [&](const TEulerwegschritt &s) {
                       switch (s.Art) {
                       case TEulerwegart::EulerwegStart:
                       case TEulerwegart::EulerwegKante:
                       case TEulerwegart::EulerwegTeiltour:
                       case TEulerwegart::EulerwegWeiter:
                       case TEulerwegart::EulerwegEinfuegen:
                           Eulerweg({ graph, s, aktuell, tafel });
                           break;
                       case TEulerwegart::EulerwegKeiner:
                           break;
                       }
                   },
                   [&](const TSpannbaumschritt &s) {
                       switch (s.Art) {
                       case TSpannbaumart::KruskalSortiert:
                       case TSpannbaumart::KruskalKante:
                       case TSpannbaumart::KruskalEnde:
                           Kruskal({ graph, s, aktuell, tafel });
                           break;
                       case TSpannbaumart::PrimStart:
                       case TSpannbaumart::PrimKante:
                       case TSpannbaumart::PrimEnde:
                           Prim({ graph, s, aktuell, tafel });
                           break;
                       }
                   },
                   [&](const TKreissucheschritt &s) {
                       const Bau<TKreissucheschritt> bau { graph, s, aktuell, tafel };
                       switch (s.Art) {
                       case TKreissucheart::KreisSucheStart:
                       case TKreissucheart::KreisSucheVor:
                       case TKreissucheart::KreisSucheZurueck:
                           Suchweg(bau);
                           break;
                       case TKreissucheart::KreisSucheAusgelassen:
                           Ausgelassen(bau);
                           break;
                       case TKreissucheart::HamiltonKreis:
                           Hamiltonkreis(bau);
                           break;
                       case TKreissucheart::RundreiseBesser:
                           Rundreise(bau);
                           break;
                       case TKreissucheart::KreisSucheEnde:
                           KreissucheEnde(bau);
                           break;
                       }
                   },
                   [&](const TDijkstraschritt &s) {
                       Dijkstra({ graph, s, aktuell, tafel });
                   },
               },
        schritt);
}

} // namespace

Ablauftafel Tafel(const TGraph &graph, const Befehlslauf &lauf, bool mitLauf, int schritt)
{
    Ablauftafel tafel;
    const int anzahl = static_cast<int>(lauf.schritte.size());
    tafel.ueberschrift = mitLauf ? Ablaufueberschrift(lauf) : std::string();
    tafel.kopierbar = anzahl > 0;
    if (!mitLauf || lauf.befehl == nullptr || lauf.befehl->Ergebnis != Ergebnisart::Text) {
        tafel.schrittzeile = std::string(KeinAblauf);
        return tafel;
    }
    tafel.schrittzeile = Schrittzeile(graph, lauf, schritt);
    if (schritt < 1 || schritt > anzahl)
        return tafel;
    tafel.ablaufzeile = Ablaufzeile(graph, lauf.schritte, schritt);
    const TAblaufSchritt &gezeigt = lauf.schritte[static_cast<std::size_t>(schritt - 1)];
    Fuelle(graph, gezeigt, AktuellerKnoten(gezeigt), tafel);
    return tafel;
}

} // namespace befehle
