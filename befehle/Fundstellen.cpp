// The readings of the commands' traces for the drawing: per entry of the result its edge line and
// nodes, and which trace step finds it.

#include "befehle/Fundstellen.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace befehle {

namespace {

using zeichnung::Angabe;

/// One Angabe per entry of `weg`, each naming nodes and an edge line that carry the entry's names.
bool PasstZu(const TGraph &graph, const TKantenfolge &weg, const std::vector<Angabe> &angaben)
{
    if (static_cast<int>(angaben.size()) != weg.Anzahl)
        return false;
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const Angabe &a = angaben[static_cast<std::size_t>(k - 1)];
        const TKante &eintrag = weg.Kanten[k];
        auto knoten = [&](int nummer, char name) {
            return nummer == 0
                || (nummer >= 1 && nummer <= graph.KnotenAnzahl && graph.Knoten[nummer] == name);
        };
        if (!knoten(a.VonKnoten, eintrag.Von) || !knoten(a.NachKnoten, eintrag.Nach))
            return false;
        if (a.Kante != 0) {
            if (a.Kante < 1 || a.Kante > graph.KantenAnzahl)
                return false;
            if (!graph.Kanten[a.Kante].Verbindet(eintrag.Von, eintrag.Nach))
                return false;
        }
    }
    return true;
}

/// The trace is built from the state that computes the result: a mismatch is a fault there.
std::vector<Angabe> Geprueft(const TGraph &graph, const TKantenfolge &weg, std::vector<Angabe> angaben)
{
    const bool passt = PasstZu(graph, weg, angaben);
    assert(passt);
    if (!passt)
        angaben.clear();
    return angaben;
}

/// Nothing to read without a result or without steps.
bool OhneErgebnis(const Befehlslauf &lauf)
{
    return lauf.Weg.Anzahl == 0 || lauf.Schritte.empty();
}

/// The Euler walk and the Euler path work by name; their last step carries the result with the
/// edge line of each entry (the walk's rotations included).
std::vector<Angabe> WegAngaben(const TGraph &graph, const Befehlslauf &lauf)
{
    std::vector<Angabe> angaben;
    if (OhneErgebnis(lauf))
        return angaben;
    const TAblaufSchritt &ende = lauf.Schritte.back();
    const auto *kreis = std::get_if<TEulerkreisschritt>(&ende);
    for (const TWegKante &w : kreis ? kreis->Weg : std::get<TEulerwegschritt>(ende).Weg)
        angaben.push_back({ .Kante = w.Zeile, .VonKnoten = 0, .NachKnoten = 0 });
    return Geprueft(graph, lauf.Weg, std::move(angaben));
}

/// Whether a step is one of kind `Art`.
template <auto Art> bool IstArtVon(const TAblaufSchritt &s)
{
    return IstArt(s, Art);
}

/// The spanning trees report each edge they take, in the order of the entries: Kruskal's steps
/// that take an edge, every step of kind Prim's.
bool NimmtKante(const TAblaufSchritt &s)
{
    return (IstArt(s, TSpannbaumart::KruskalKante) && std::get<TSpannbaumschritt>(s).Ja)
        || IstArt(s, TSpannbaumart::PrimKante);
}

/// The tree edge of a step of a traversal or of a spanning tree, as node numbers.
std::pair<std::int32_t, std::int32_t> KanteDes(const TAblaufSchritt &s)
{
    if (const auto *t = std::get_if<TTraversierungsschritt>(&s))
        return { t->Von, t->Nach };
    const auto &b = std::get<TSpannbaumschritt>(s);
    return { b.Von, b.Nach };
}

/// One entry per step that satisfies `Nimmt`, in the order of the steps, with the step's nodes:
/// the tree edges of the traversals and of the spanning trees.
template <bool (*Nimmt)(const TAblaufSchritt &)>
std::vector<Angabe> KantenschrittAngaben(const TGraph &graph, const Befehlslauf &lauf)
{
    std::vector<Angabe> angaben;
    if (OhneErgebnis(lauf))
        return angaben;
    for (const TAblaufSchritt &s : lauf.Schritte)
        if (Nimmt(s)) {
            const auto [von, nach] = KanteDes(s);
            angaben.push_back({ .Kante = 0, .VonKnoten = von, .NachKnoten = nach });
        }
    return Geprueft(graph, lauf.Weg, std::move(angaben));
}

/// The last step of a circuit search holds the circuit found as node numbers, from node 1 back to
/// node 1.
std::vector<Angabe> KreisAngaben(const TGraph &graph, const Befehlslauf &lauf)
{
    std::vector<Angabe> angaben;
    if (OhneErgebnis(lauf))
        return angaben;
    const std::vector<std::int32_t> &kreis = std::get<TKreissucheschritt>(lauf.Schritte.back()).Folge;
    for (std::size_t k = 1; k < kreis.size(); ++k)
        angaben.push_back({ .Kante = 0, .VonKnoten = kreis[k - 1], .NachKnoten = kreis[k] });
    return Geprueft(graph, lauf.Weg, std::move(angaben));
}

/// One entry (node, predecessor) per node reached, in node order, from the final table.
std::vector<Angabe> DijkstraAngaben(const TGraph &graph, const Befehlslauf &lauf)
{
    std::vector<Angabe> angaben;
    if (OhneErgebnis(lauf))
        return angaben;
    const auto &ende = std::get<TDijkstraschritt>(lauf.Schritte.back());
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (i != lauf.Start && ende.Vorgaenger[i] >= 1)
            angaben.push_back({ .Kante = 0, .VonKnoten = i, .NachKnoten = ende.Vorgaenger[i] });
    return Geprueft(graph, lauf.Weg, std::move(angaben));
}

/// The number of the first step from `ab` on (0-based) that satisfies `passt`, 0 for none.
template <typename F> int ersterSchritt(const std::vector<TAblaufSchritt> &schritte, std::size_t ab, F passt)
{
    for (std::size_t s = ab; s < schritte.size(); ++s)
        if (passt(schritte[s]))
            return static_cast<int>(s) + 1;
    return 0;
}

/// Every entry found at the last step: the start value of each reading, and what stays where the
/// angaben are missing.
std::vector<int> AmEnde(const Befehlslauf &lauf)
{
    return std::vector<int>(
        static_cast<std::size_t>(lauf.Weg.Anzahl), static_cast<int>(lauf.Schritte.size()));
}

/// `nummer`, or the last step when no step was found.
int OderLetzter(const Befehlslauf &lauf, int nummer)
{
    return nummer > 0 ? nummer : static_cast<int>(lauf.Schritte.size());
}

/// Each entry is found by the first step that satisfies `Findet` for it, wherever the step stands.
template <bool (*Findet)(const TAblaufSchritt &, const Angabe &)>
std::vector<int> EinzelFunde(const Befehlslauf &lauf)
{
    std::vector<int> fund = AmEnde(lauf);
    if (lauf.Angaben.size() != fund.size())
        return fund;
    for (std::size_t k = 0; k < fund.size(); ++k)
        fund[k] = OderLetzter(lauf, ersterSchritt(lauf.Schritte, 0, [&](const TAblaufSchritt &s) {
            return Findet(s, lauf.Angaben[k]);
        }));
    return fund;
}

/// The step of the walk that takes the entry's edge line.
template <auto Art> bool NimmtZeile(const TAblaufSchritt &s, const Angabe &a)
{
    const auto *schritt = AlsFamilie(s, Art);
    return schritt && schritt->Art == Art && schritt->Zeile == a.Kante;
}

/// The Dijkstra pass that settles the entry's node.
bool LegtKnotenFest(const TAblaufSchritt &s, const Angabe &a)
{
    return IstArt(s, TDijkstraart::DijkstraDurchgang) && std::get<TDijkstraschritt>(s).Knoten == a.VonKnoten;
}

/// The entries are found one after the other, each by the next step that satisfies `Nimmt`.
template <bool (*Nimmt)(const TAblaufSchritt &)> std::vector<int> FolgeFunde(const Befehlslauf &lauf)
{
    std::vector<int> fund = AmEnde(lauf);
    if (lauf.Angaben.size() != fund.size())
        return fund;
    std::size_t ab = 0;
    for (int &f : fund) {
        f = OderLetzter(lauf, ersterSchritt(lauf.Schritte, ab, Nimmt));
        ab = static_cast<std::size_t>(f);
    }
    return fund;
}

/// The result is the last circuit of kind `Kreis` reported before the end.
template <TKreissucheart Kreis> std::vector<int> KreisFunde(const Befehlslauf &lauf)
{
    std::vector<int> fund = AmEnde(lauf);
    if (lauf.Angaben.size() != fund.size())
        return fund;
    int gefunden = 0;
    for (std::size_t s = 0; s < lauf.Schritte.size(); ++s)
        if (IstArt(lauf.Schritte[s], Kreis))
            gefunden = static_cast<int>(s) + 1;
    std::fill(fund.begin(), fund.end(), OderLetzter(lauf, gefunden));
    return fund;
}

/// The reading of a traversal whose tree edges are the steps of kind `Kante`.
template <TTraversierungsart Kante> constexpr Spurlesung TraversierungsLesung()
{
    return { {}, KantenschrittAngaben<IstArtVon<Kante>>, FolgeFunde<IstArtVon<Kante>> };
}

} // namespace

// The Euler walk takes every edge line once: an entry between two names is the last unused line
// between them. Dijkstra's entries are (node, predecessor): taken from Nach towards Von.
const Spurlesung EulerLesung { { .Vorgaenger = false, .KanteEinmal = true, .Folge = true }, WegAngaben,
    EinzelFunde<NimmtZeile<TEulerkreisart::EulerKante>> };
const Spurlesung TiefensucheLesung = TraversierungsLesung<TTraversierungsart::TiefensucheKante>();
const Spurlesung StapelLesung = TraversierungsLesung<TTraversierungsart::StapelKante>();
const Spurlesung SchlangeLesung = TraversierungsLesung<TTraversierungsart::SchlangeKante>();
const Spurlesung HamiltonLesung { { .Folge = true }, KreisAngaben,
    KreisFunde<TKreissucheart::HamiltonKreis> };
const Spurlesung RundreiseLesung { { .Folge = true }, KreisAngaben,
    KreisFunde<TKreissucheart::RundreiseBesser> };
const Spurlesung DijkstraLesung { { .Vorgaenger = true, .KanteEinmal = false }, DijkstraAngaben,
    EinzelFunde<LegtKnotenFest> };
const Spurlesung EulerwegLesung { { .Vorgaenger = false, .KanteEinmal = true, .Folge = true }, WegAngaben,
    EinzelFunde<NimmtZeile<TEulerwegart::EulerwegKante>> };
// A spanning tree has no direction: its edges carry no arrowheads.
const Spurlesung KruskalLesung { { .Ungerichtet = true }, KantenschrittAngaben<NimmtKante>,
    FolgeFunde<NimmtKante> };
const Spurlesung PrimLesung { { .Ungerichtet = true }, KantenschrittAngaben<NimmtKante>,
    FolgeFunde<NimmtKante> };

std::vector<int> GefundeneEintraege(const Befehlslauf &lauf, int schritt)
{
    std::vector<int> eintraege;
    for (std::size_t k = 0; k < lauf.Fund.size(); ++k)
        if (lauf.Fund[k] <= schritt)
            eintraege.push_back(static_cast<int>(k) + 1);
    std::stable_sort(eintraege.begin(), eintraege.end(), [&lauf](int a, int b) {
        return lauf.Fund[static_cast<std::size_t>(a - 1)] < lauf.Fund[static_cast<std::size_t>(b - 1)];
    });
    return eintraege;
}

std::optional<Suchpfad> SuchpfadVon(const TGraph &graph, const TAblaufSchritt &schritt)
{
    const auto *suche = std::get_if<TKreissucheschritt>(&schritt);
    if (suche == nullptr)
        return std::nullopt;
    switch (suche->Art) {
    case TKreissucheart::KreisSucheStart:
    case TKreissucheart::KreisSucheVor:
    case TKreissucheart::KreisSucheAusgelassen:
    case TKreissucheart::KreisSucheZurueck:
    case TKreissucheart::HamiltonKreis:
    case TKreissucheart::RundreiseBesser:
        break;
    case TKreissucheart::KreisSucheEnde:
        return std::nullopt;
    }
    Suchpfad pfad;
    pfad.Weg.Anzahl = 0;
    for (std::size_t k = 1; k < suche->Folge.size(); ++k) {
        const std::int32_t von = suche->Folge[k - 1];
        const std::int32_t nach = suche->Folge[k];
        pfad.Weg.Kanten[++pfad.Weg.Anzahl] = TKante { graph.Knoten[von], graph.Knoten[nach], 0 };
        pfad.Angaben.push_back({ .Kante = 0, .VonKnoten = von, .NachKnoten = nach });
    }
    return pfad;
}

std::int32_t AktuellerKnoten(const TAblaufSchritt &schritt)
{
    return std::visit(TJeFamilie {
                          [](const TKreissucheschritt &s) -> std::int32_t {
                              switch (s.Art) {
                              case TKreissucheart::HamiltonKreis:
                              case TKreissucheart::RundreiseBesser:
                              case TKreissucheart::KreisSucheEnde:
                                  // Knoten is the last node of the circuit reported, no place the
                                  // search stands at.
                                  return 0;
                              case TKreissucheart::KreisSucheStart:
                              case TKreissucheart::KreisSucheVor:
                              case TKreissucheart::KreisSucheAusgelassen:
                              case TKreissucheart::KreisSucheZurueck:
                                  break;
                              }
                              return s.Knoten;
                          },
                          // Every other step names its node in Knoten, or leaves it 0.
                          [](const auto &s) -> std::int32_t { return s.Knoten; },
                      },
        schritt);
}

} // namespace befehle
