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
struct Bau
{
    const TGraph &graph;
    const TAblaufSchritt &schritt;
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
void Traversierung(const Bau &bau)
{
    bau.Behaelter(Behaeltertitel(bau.schritt.Art), bau.Folge(), Leer);
    bau.Besucht();
}

/// The degree of one node or edge end.
void Grad(const Bau &bau)
{
    bau.Namenskasten("Knoten");
    bau.Werte("Grad: " + std::to_string(bau.schritt.Grad));
}

/// The answer whether an Euler circuit exists: the names of odd degree.
void EulerAntwort(const Bau &bau)
{
    std::vector<Tafelkasten> ungerade;
    for (char name : bau.schritt.Namen)
        ungerade.push_back({ Latin1NachUtf8(name), false, {} });
    bau.Behaelter("Ungerader Grad", std::move(ungerade), "bei keinem Knoten");
}

/// A step of the Euler walk: where it is, and the edge lines not yet used.
void Eulerkreis(const Bau &bau)
{
    bau.Namenskasten("Jetzt bei");
    bau.Unbenutzt();
}

/// A step of the Euler path: where it is, the subtour being walked, the edge lines not yet used
/// and the path merged so far.
void Eulerweg(const Bau &bau)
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
void Kruskal(const Bau &bau)
{
    std::vector<Tafelkasten> komponenten;
    for (std::string &teil : TeilTexte(bau.graph, bau.schritt.Komponente))
        komponenten.push_back({ std::move(teil), false, {} });
    bau.Behaelter("Komponenten", std::move(komponenten), Keine);
    bau.Unten("Noch in der Liste", bau.Matrixkanten(bau.schritt.Kandidaten, false), Keine);
    bau.Werte("Gewicht bisher: " + std::to_string(bau.schritt.Kosten));
}

/// A step of Prim's algorithm: the tree's nodes, and the edges out of it, the next choice ringed.
void Prim(const Bau &bau)
{
    bau.Behaelter("Baum", bau.Folge(), Leer);
    bau.Unten("Kandidaten", bau.Matrixkanten(bau.schritt.Kandidaten, true), Keine);
    bau.Werte("Gewicht bisher: " + std::to_string(bau.schritt.Kosten));
}

/// A step of a circuit search at its path: the path, its end ringed, and its weight.
void Suchweg(const Bau &bau)
{
    bau.Behaelter("Weg", bau.Folge(), Leer);
    bau.Werte("Kosten: " + KostenText(bau.schritt.Kosten));
}

/// A branch that the round trip skips: the path, and the weights that rule the branch out.
void Ausgelassen(const Bau &bau)
{
    const TAblaufSchritt &s = bau.schritt;
    bau.Behaelter("Weg", bau.Folge(), Leer);
    bau.Werte("Kosten: " + KostenText(s.Kosten) + ", leichtester Rest über " + Knotenname(bau.graph, s.Nach)
        + ": " + KostenText(s.Rest) + ", beste Rundreise: " + KostenText(s.BesteKosten));
}

/// A Hamilton circuit found.
void Hamiltonkreis(const Bau &bau)
{
    bau.Behaelter("Kreis", bau.Folge(), {});
    bau.Werte("Kosten: " + KostenText(bau.schritt.Kosten));
}

/// A round trip lighter than the best so far.
void Rundreise(const Bau &bau)
{
    bau.Behaelter("Rundreise", bau.Folge(), {});
    bau.Werte("Kosten: " + KostenText(bau.schritt.Kosten)
        + ", bisher beste: " + KostenText(bau.schritt.BesteKosten));
}

/// The end of a circuit search: its result.
void KreissucheEnde(const Bau &bau)
{
    const bool gefunden = bau.schritt.Ja;
    bau.Behaelter("Ergebnis", gefunden ? bau.Folge() : std::vector<Tafelkasten> {}, KeinKreis);
    if (gefunden)
        bau.Werte("Kosten: " + KostenText(bau.schritt.Kosten));
}

/// A pass of Dijkstra's algorithm: the table, the node the pass settled standing out.
void Dijkstra(const Bau &bau)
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

void Fuelle(const Bau &bau)
{
    switch (bau.schritt.Art) {
    case TSchrittArt::TiefensucheStart:
    case TSchrittArt::TiefensucheKante:
    case TSchrittArt::TiefensucheZurueck:
    case TSchrittArt::StapelStart:
    case TSchrittArt::StapelKante:
    case TSchrittArt::StapelEntnommen:
    case TSchrittArt::SchlangeStart:
    case TSchrittArt::SchlangeKante:
    case TSchrittArt::SchlangeEntnommen:
        Traversierung(bau);
        break;
    case TSchrittArt::EulerGrad:
        Grad(bau);
        break;
    case TSchrittArt::EulerAntwort:
        EulerAntwort(bau);
        break;
    case TSchrittArt::EulerStart:
    case TSchrittArt::EulerKante:
    case TSchrittArt::EulerDrehung:
        Eulerkreis(bau);
        break;
    case TSchrittArt::EulerwegStart:
    case TSchrittArt::EulerwegKante:
    case TSchrittArt::EulerwegTeiltour:
    case TSchrittArt::EulerwegWeiter:
    case TSchrittArt::EulerwegEinfuegen:
        Eulerweg(bau);
        break;
    case TSchrittArt::KruskalSortiert:
    case TSchrittArt::KruskalKante:
    case TSchrittArt::KruskalEnde:
        Kruskal(bau);
        break;
    case TSchrittArt::PrimStart:
    case TSchrittArt::PrimKante:
    case TSchrittArt::PrimEnde:
        Prim(bau);
        break;
    case TSchrittArt::KreisSucheStart:
    case TSchrittArt::KreisSucheVor:
    case TSchrittArt::KreisSucheZurueck:
        Suchweg(bau);
        break;
    case TSchrittArt::KreisSucheAusgelassen:
        Ausgelassen(bau);
        break;
    case TSchrittArt::HamiltonKreis:
        Hamiltonkreis(bau);
        break;
    case TSchrittArt::RundreiseBesser:
        Rundreise(bau);
        break;
    case TSchrittArt::KreisSucheEnde:
        KreissucheEnde(bau);
        break;
    case TSchrittArt::DijkstraDurchgang:
    case TSchrittArt::DijkstraEnde:
        Dijkstra(bau);
        break;
    case TSchrittArt::EulerZusammenhang:
    case TSchrittArt::EulerKeinKreis:
    case TSchrittArt::EulerwegKeiner:
        // The step's text says all there is.
        break;
    }
}

} // namespace

Ablauftafel Tafel(const TGraph &graph, const Befehlslauf &lauf, bool mitLauf, int schritt)
{
    Ablauftafel tafel;
    const int anzahl = static_cast<int>(lauf.schritte.size());
    tafel.ueberschrift = mitLauf ? Ablaufueberschrift(lauf) : std::string();
    tafel.kopierbar = anzahl > 0;
    if (!mitLauf || lauf.befehl == nullptr || lauf.befehl->ergebnis != Ergebnisart::Text) {
        tafel.schrittzeile = std::string(KeinAblauf);
        return tafel;
    }
    tafel.schrittzeile = Schrittzeile(graph, lauf, schritt);
    if (schritt < 1 || schritt > anzahl)
        return tafel;
    tafel.ablaufzeile = Ablaufzeile(graph, lauf.schritte, schritt);
    const TAblaufSchritt &gezeigt = lauf.schritte[static_cast<std::size_t>(schritt - 1)];
    Fuelle(Bau { graph, gezeigt, AktuellerKnoten(gezeigt), tafel });
    return tafel;
}

} // namespace befehle
