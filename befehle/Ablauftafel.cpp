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
template <class TSchritt> struct Bau
{
    const TGraph &Graph;
    const TSchritt &Schritt;
    std::int32_t Aktuell;
    Ablauftafel &Tafel;

    Tafelkasten Knoten(std::int32_t nummer) const
    {
        return { Knotenname(Graph, nummer), nummer == Aktuell, {} };
    }

    /// The step's sequence of nodes.
    std::vector<Tafelkasten> Folge() const
    {
        std::vector<Tafelkasten> kaesten;
        for (std::int32_t nummer : Schritt.Folge)
            kaesten.push_back(Knoten(nummer));
        return kaesten;
    }

    void Behaelter(std::string titel, std::vector<Tafelkasten> kaesten, std::string_view leer) const
    {
        Tafel.Behaelter = Tafelreihe { std::move(titel), std::move(kaesten), std::string(leer) };
    }

    /// The node named in the step, ringed when it is in the node list.
    void Namenskasten(std::string titel) const
    {
        Behaelter(
            std::move(titel), { Tafelkasten { Latin1NachUtf8(Schritt.Name), Schritt.Knoten != 0, {} } }, {});
    }

    void Besucht() const
    {
        std::vector<Tafelkasten> kaesten;
        for (int i = 1; i <= Graph.KnotenAnzahl; ++i)
            if (Schritt.Besucht[i])
                kaesten.push_back({ Knotenname(Graph, i), false, {} });
        Mitte(std::string(BesuchtTitel), std::move(kaesten), Keine);
    }

    void Mitte(std::string titel, std::vector<Tafelkasten> kaesten, std::string_view leer) const
    {
        Tafel.Mitte = Tafelreihe { std::move(titel), std::move(kaesten), std::string(leer) };
    }

    void Unten(std::string titel, std::vector<Tafelkasten> kaesten, std::string_view leer) const
    {
        Tafel.Unten = Tafelreihe { std::move(titel), std::move(kaesten), std::string(leer) };
    }

    /// The edge lines of the step not yet used, as the third row.
    void Unbenutzt() const
    {
        std::vector<Tafelkasten> kaesten;
        for (std::int32_t zeile : Schritt.Kantenzeilen) {
            const TKante &kante = Graph.Kanten[zeile];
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
            kaesten.push_back({ MatrixkanteText(Graph, k), ersteAktuell && kaesten.empty(), {} });
        return kaesten;
    }

    void Werte(std::string text) const { Tafel.Werte = std::move(text); }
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
    bau.Behaelter(Behaeltertitel(bau.Schritt.Art), bau.Folge(), Leer);
    bau.Besucht();
}

/// The degree of one node or edge end.
void Grad(const Bau<TEulerkreisschritt> &bau)
{
    bau.Namenskasten("Knoten");
    bau.Werte("Grad: " + std::to_string(bau.Schritt.Grad));
}

/// The answer whether an Euler circuit exists: the names of odd degree.
void EulerAntwort(const Bau<TEulerkreisschritt> &bau)
{
    std::vector<Tafelkasten> ungerade;
    for (char name : bau.Schritt.Namen)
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
    bau.Mitte("Teiltour", Wegkaesten(bau.Schritt.Teiltour), Leer);
    bau.Unbenutzt();
    std::vector<std::string> weg;
    for (const Tafelkasten &k : Wegkaesten(bau.Schritt.Weg))
        weg.push_back(k.Text);
    bau.Werte("Weg: " + (weg.empty() ? std::string(Leer) : Verbinde(weg, " ")));
}

/// A step of Kruskal's algorithm: the components, and the edges of the sorted list still to come.
void Kruskal(const Bau<TSpannbaumschritt> &bau)
{
    std::vector<Tafelkasten> komponenten;
    for (std::string &teil : TeilTexte(bau.Graph, bau.Schritt.Komponente))
        komponenten.push_back({ std::move(teil), false, {} });
    bau.Behaelter("Komponenten", std::move(komponenten), Keine);
    bau.Unten("Noch in der Liste", bau.Matrixkanten(bau.Schritt.Kandidaten, false), Keine);
    bau.Werte("Gewicht bisher: " + std::to_string(bau.Schritt.Kosten));
}

/// A step of Prim's algorithm: the tree's nodes, and the edges out of it, the next choice ringed.
void Prim(const Bau<TSpannbaumschritt> &bau)
{
    bau.Behaelter("Baum", bau.Folge(), Leer);
    bau.Unten("Kandidaten", bau.Matrixkanten(bau.Schritt.Kandidaten, true), Keine);
    bau.Werte("Gewicht bisher: " + std::to_string(bau.Schritt.Kosten));
}

/// A step of a circuit search at its path: the path, its end ringed, and its weight.
void Suchweg(const Bau<TKreissucheschritt> &bau)
{
    bau.Behaelter("Weg", bau.Folge(), Leer);
    bau.Werte("Kosten: " + KostenText(bau.Schritt.Kosten));
}

/// A branch that the round trip skips: the path, and the weights that rule the branch out.
void Ausgelassen(const Bau<TKreissucheschritt> &bau)
{
    const TKreissucheschritt &s = bau.Schritt;
    bau.Behaelter("Weg", bau.Folge(), Leer);
    bau.Werte("Kosten: " + KostenText(s.Kosten) + ", leichtester Rest über " + Knotenname(bau.Graph, s.Nach)
        + ": " + KostenText(s.Rest) + ", beste Rundreise: " + KostenText(s.BesteKosten));
}

/// A Hamilton circuit found.
void Hamiltonkreis(const Bau<TKreissucheschritt> &bau)
{
    bau.Behaelter("Kreis", bau.Folge(), {});
    bau.Werte("Kosten: " + KostenText(bau.Schritt.Kosten));
}

/// A round trip lighter than the best so far.
void Rundreise(const Bau<TKreissucheschritt> &bau)
{
    bau.Behaelter("Rundreise", bau.Folge(), {});
    bau.Werte("Kosten: " + KostenText(bau.Schritt.Kosten)
        + ", bisher beste: " + KostenText(bau.Schritt.BesteKosten));
}

/// The end of a circuit search: its result.
void KreissucheEnde(const Bau<TKreissucheschritt> &bau)
{
    const bool gefunden = bau.Schritt.Ja;
    bau.Behaelter("Ergebnis", gefunden ? bau.Folge() : std::vector<Tafelkasten> {}, KeinKreis);
    if (gefunden)
        bau.Werte("Kosten: " + KostenText(bau.Schritt.Kosten));
}

/// A pass of Dijkstra's algorithm: the table, the node the pass settled standing out.
void Dijkstra(const Bau<TDijkstraschritt> &bau)
{
    Tafeltabelle tabelle;
    for (int i = 1; i <= bau.Graph.KnotenAnzahl; ++i) {
        tabelle.Knoten.push_back(Knotenname(bau.Graph, i));
        tabelle.Spalten.push_back(
            { DistanzText(bau.Schritt.Distanz[i]), VorgaengerText(bau.Graph, bau.Schritt.Vorgaenger[i]),
                std::string(FertigText(bau.Schritt.Fertig[i])) });
    }
    tabelle.Markiert = bau.Schritt.Knoten;
    bau.Tafel.Tabelle = std::move(tabelle);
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
    const int anzahl = static_cast<int>(lauf.Schritte.size());
    tafel.Ueberschrift = mitLauf ? Ablaufueberschrift(lauf) : std::string();
    tafel.Kopierbar = anzahl > 0;
    if (!mitLauf || lauf.Kommando == nullptr || lauf.Kommando->Ergebnis != Ergebnisart::Text) {
        tafel.Schrittzeile = std::string(KeinAblauf);
        return tafel;
    }
    tafel.Schrittzeile = Schrittzeile(graph, lauf, schritt);
    if (schritt < 1 || schritt > anzahl)
        return tafel;
    tafel.Ablaufzeile = Ablaufzeile(graph, lauf.Schritte, schritt);
    const TAblaufSchritt &gezeigt = lauf.Schritte[static_cast<std::size_t>(schritt - 1)];
    Fuelle(graph, gezeigt, AktuellerKnoten(gezeigt), tafel);
    return tafel;
}

} // namespace befehle
