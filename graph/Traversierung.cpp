#include "graph/U_Graph.h"

#include "graph/Ablauf.h"

#include <cassert>
#include <memory>
#include <vector>

// The three traversals share one frame: the weight matrix is built once, every node is marked
// visited the moment it is reached (so a loop never enters a result), and each node not yet
// reached starts a new tree, in ascending node number. Each tree edge is recorded as
// (name of the node it was reached from, name of the newly reached node) with the weight of the
// matrix cell between them.

namespace {

bool IstNachbar(const TAdjazenzmatrix &M, int k, int j)
{
    return IstNachbargewicht(M[k][j]);
}

/// The lowest-numbered unvisited neighbour of k among 1..n, or 0 when there is none.
int ErsterOffenerNachbar(const TAdjazenzmatrix &M, const TFeld<bool, MaxKnoten> &besucht, int n, int k)
{
    for (int j = 1; j <= n; ++j)
        if (!besucht[j] && IstNachbar(M, k, j))
            return j;
    return 0;
}

void HaengeAn(TKantenfolge &Weg, const TGraph &g, const TAdjazenzmatrix &M, int von, int nach)
{
    TKante &kante = Weg.Kanten[++Weg.Anzahl];
    kante.Von = g.Knoten[von];
    kante.Nach = g.Knoten[nach];
    kante.Gewicht = M[von][nach];
}

/// The node number of the element that a container lends; only TKnotenElement entries are stored.
std::int32_t KnotenNrVon(TElement *element)
{
    auto *knoten = dynamic_cast<TKnotenElement *>(element);
    assert(knoten != nullptr);
    return knoten->KnotenNr;
}

/// A traversal step for the observer: the node concerned, the edge just found (0 when none), the
/// node sequence and the visited flags as they are now.
void Melde(TAblaufBeobachter &beobachter, TTraversierungsart art, std::int32_t knoten, std::int32_t von,
    std::int32_t nach, std::vector<std::int32_t> folge, const TFeld<bool, MaxKnoten> &besucht)
{
    TTraversierungsschritt schritt;
    schritt.Art = art;
    schritt.Knoten = knoten;
    schritt.Von = von;
    schritt.Nach = nach;
    schritt.Folge = std::move(folge);
    schritt.Besucht = besucht;
    beobachter.Schritt(schritt);
}

/// The node numbers in a container, walked from its first element (the top of a stack, the front
/// of a queue) along the chain.
std::vector<std::int32_t> Inhalt(TElement *erstes)
{
    std::vector<std::int32_t> folge;
    for (TElement *e = erstes; e != nullptr; e = e->Next)
        folge.push_back(KnotenNrVon(e));
    return folge;
}

} // namespace

void TGraph::Tiefensuche(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const
{
    const int n = KnotenAnzahl;
    TAdjazenzmatrix M;
    Adjazenzmatrix(M);
    TFeld<bool, MaxKnoten> besucht;
    besucht.fill(false);
    TKantenfolge ergebnis;
    ergebnis.Anzahl = 0;
    // The nodes whose scan is open, outermost first; kept only for an observer.
    std::vector<std::int32_t> pfad;

    // Each j is tested when the scan reaches it, so nodes reached by deeper calls meanwhile are
    // skipped. The recursion nests at most n deep.
    auto besuche = [&](auto &selbst, int k) -> void {
        for (int j = 1; j <= n; ++j) {
            if (!besucht[j] && IstNachbar(M, k, j)) {
                HaengeAn(ergebnis, *this, M, k, j);
                besucht[j] = true;
                if (Beobachter != nullptr) {
                    pfad.push_back(j);
                    Melde(*Beobachter, TTraversierungsart::TiefensucheKante, j, k, j, pfad, besucht);
                }
                selbst(selbst, j);
                if (Beobachter != nullptr) {
                    pfad.pop_back();
                    Melde(*Beobachter, TTraversierungsart::TiefensucheZurueck, k, j, k, pfad, besucht);
                }
            }
        }
    };

    for (int i = 1; i <= n; ++i) {
        if (!besucht[i]) {
            besucht[i] = true;
            if (Beobachter != nullptr) {
                pfad.assign(1, i);
                Melde(*Beobachter, TTraversierungsart::TiefensucheStart, i, 0, 0, pfad, besucht);
            }
            besuche(besuche, i);
        }
    }
    Weg = ergebnis;
}

namespace {

/// The open nodes of the depth-first search: a TStack. The top stays on the stack until it has no
/// unvisited neighbour left, and each iteration takes exactly one neighbour: the same order as the
/// recursive search.
struct TStapelOffen
{
    TStack Behaelter;
    void Hinein(std::int32_t k) { Behaelter.Push(std::make_unique<TKnotenElement>(k)); }
    TElement *Erstes() const { return Behaelter.Top(); }
    void Heraus() { Behaelter.Pop(); }
    bool Leer() const { return Behaelter.IsEmpty(); }
    static constexpr TTraversierungsart Start = TTraversierungsart::StapelStart;
    static constexpr TTraversierungsart Kante = TTraversierungsart::StapelKante;
    static constexpr TTraversierungsart Entnommen = TTraversierungsart::StapelEntnommen;
};

/// The open nodes of the breadth-first search: a TQueue. The front stays in the queue until all
/// its unvisited neighbours have been appended, so the tree edges out of one node come together
/// and nodes are expanded in the order in which they were reached.
struct TSchlangeOffen
{
    TQueue Behaelter;
    void Hinein(std::int32_t k) { Behaelter.Enqueue(std::make_unique<TKnotenElement>(k)); }
    TElement *Erstes() const { return Behaelter.Front(); }
    void Heraus() { Behaelter.Dequeue(); }
    bool Leer() const { return Behaelter.IsEmpty(); }
    static constexpr TTraversierungsart Start = TTraversierungsart::SchlangeStart;
    static constexpr TTraversierungsart Kante = TTraversierungsart::SchlangeKante;
    static constexpr TTraversierungsart Entnommen = TTraversierungsart::SchlangeEntnommen;
};

/// The traversal driven by a container of open nodes: the element that the container offers
/// (the top of a stack, the front of a queue) gains one unvisited neighbour per iteration, the
/// lowest-numbered first, and leaves the container when it has none left.
template <typename Offen>
void SucheMitBehaelter(const TGraph &g, TKantenfolge &Weg, TAblaufBeobachter *Beobachter)
{
    const int n = g.KnotenAnzahl;
    TAdjazenzmatrix M;
    g.Adjazenzmatrix(M);
    TFeld<bool, MaxKnoten> besucht;
    besucht.fill(false);
    Weg.Anzahl = 0;
    Offen offen;

    for (int i = 1; i <= n; ++i) {
        if (besucht[i])
            continue;
        besucht[i] = true;
        offen.Hinein(i);
        if (Beobachter != nullptr)
            Melde(*Beobachter, Offen::Start, i, 0, 0, Inhalt(offen.Erstes()), besucht);
        while (!offen.Leer()) {
            const int k = KnotenNrVon(offen.Erstes());
            const int j = ErsterOffenerNachbar(M, besucht, n, k);
            if (j != 0) {
                offen.Hinein(j);
                HaengeAn(Weg, g, M, k, j);
                besucht[j] = true;
                if (Beobachter != nullptr)
                    Melde(*Beobachter, Offen::Kante, j, k, j, Inhalt(offen.Erstes()), besucht);
            } else {
                offen.Heraus();
                if (Beobachter != nullptr)
                    Melde(*Beobachter, Offen::Entnommen, k, 0, 0, Inhalt(offen.Erstes()), besucht);
            }
        }
    }
}

} // namespace

void TGraph::TiefensucheMitStack(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const
{
    SucheMitBehaelter<TStapelOffen>(*this, Weg, Beobachter);
}

void TGraph::BreitensucheMitQueue(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const
{
    SucheMitBehaelter<TSchlangeOffen>(*this, Weg, Beobachter);
}
