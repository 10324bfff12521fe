#include "zeichnung/Markierung.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <tuple>
#include <utility>

namespace zeichnung {

namespace {

/// The node numbers that carry `name`, or just `angegeben` when the algorithm told the number.
std::vector<int> KnotenMitNamen(const Bild &bild, char name, int angegeben)
{
    const int n = static_cast<int>(bild.Knoten.size());
    if (angegeben >= 1 && angegeben <= n)
        return { angegeben };
    std::vector<int> nummern;
    for (const KnotenBild &k : bild.Knoten)
        if (k.Name == name)
            nummern.push_back(k.Nummer);
    return nummern;
}

/// The arcs of each pair of node numbers (smaller first), by ascending edge line.
class Bogenpaare
{
public:
    explicit Bogenpaare(const Bild &bild)
        : m_n(static_cast<int>(bild.Knoten.size()))
        , m_paare(static_cast<std::size_t>((m_n + 1) * (m_n + 1)))
    {
        for (std::size_t b = 0; b < bild.Boegen.size(); ++b)
            m_paare[Stelle(bild.Boegen[b].I, bild.Boegen[b].J)].push_back(static_cast<int>(b));
    }
    const std::vector<int> &Zwischen(int u, int v) const { return m_paare[Stelle(u, v)]; }

private:
    std::size_t Stelle(int u, int v) const
    {
        const auto [a, b] = std::minmax(u, v);
        return static_cast<std::size_t>(a * (m_n + 1) + b);
    }

    int m_n;
    std::vector<std::vector<int>> m_paare;
};

/// What the earlier entries of the sequence did, which the next one continues.
struct Spur
{
    explicit Spur(int knoten)
        : Erreicht(static_cast<std::size_t>(knoten + 1), false)
    { }

    /// Takes in the mark of the entry just read.
    void Merke(const Bild &bild, const Eintragsmarke &schritt)
    {
        if (schritt.Bogen >= 0) {
            GenommeneKanten.insert(bild.Boegen[static_cast<std::size_t>(schritt.Bogen)].Kante);
            MarkierteBoegen.insert(schritt.Bogen);
        }
        for (int knoten : { schritt.Von, schritt.Nach })
            if (knoten > 0)
                Erreicht[static_cast<std::size_t>(knoten)] = true;
        if (schritt.Nach > 0)
            Enden.insert(schritt.Nach);
        NochNichts = false;
        LetztesZiel = schritt.Nach;
    }

    std::vector<bool> Erreicht; ///< per node number: an earlier step began or ended there
    bool NochNichts = true;
    int LetztesZiel = 0;
    std::set<int> GenommeneKanten; ///< edge lines of earlier steps
    std::set<int> MarkierteBoegen; ///< arcs of earlier steps
    std::set<int> Enden; ///< node numbers at which earlier steps ended
};

/// The arc between nodes u and v that an entry with `angabe` takes, -1 when none joins them: the
/// one of the edge line told, else the last, or with KanteEinmal the last not taken before.
int GenommenerBogen(const Bild &bild, const Bogenpaare &paare, const Angabe &angabe, const Lesart &lesart,
    const Spur &spur, int u, int v)
{
    std::vector<int> boegen = paare.Zwischen(u, v);
    if (angabe.Kante > 0)
        std::erase_if(
            boegen, [&](int b) { return bild.Boegen[static_cast<std::size_t>(b)].Kante != angabe.Kante; });
    if (boegen.empty())
        return -1;
    if (lesart.KanteEinmal)
        for (auto b = boegen.rbegin(); b != boegen.rend(); ++b)
            if (!spur.GenommeneKanten.contains(bild.Boegen[static_cast<std::size_t>(*b)].Kante))
                return *b;
    return boegen.back();
}

/// The mark of entry k, `eintrag`, after the entries that `spur` took in.
Eintragsmarke MarkeVon(const Bild &bild, const Bogenpaare &paare, const Lesart &lesart, const Spur &spur,
    int k, const TKante &eintrag, const Angabe &angabe)
{
    // Direction of travel.
    const char vonName = lesart.Vorgaenger ? eintrag.Nach : eintrag.Von;
    const char nachName = lesart.Vorgaenger ? eintrag.Von : eintrag.Nach;
    const int vonAngabe = lesart.Vorgaenger ? angabe.NachKnoten : angabe.VonKnoten;
    const int nachAngabe = lesart.Vorgaenger ? angabe.VonKnoten : angabe.NachKnoten;

    Eintragsmarke schritt;
    schritt.Nummer = k;
    schritt.NummerImAbzeichen = lesart.Folge;
    schritt.MitPfeil = !lesart.Ungerichtet;
    const std::vector<int> von = KnotenMitNamen(bild, vonName, vonAngabe);
    const std::vector<int> nach = KnotenMitNamen(bild, nachName, nachAngabe);
    // The pair of nodes that best continues the sequence (see the header for the order of
    // wishes); with names that one node each carries there is just one pair.
    using Wertung = std::tuple<bool, bool, bool, bool, bool, bool, bool, int, int>;
    Wertung beste {};
    bool gewaehlt = false;
    for (int u : von) {
        for (int v : nach) {
            const int bogen = GenommenerBogen(bild, paare, angabe, lesart, spur, u, v);
            const Wertung w { bogen >= 0, u != v, bogen < 0 || !spur.MarkierteBoegen.contains(bogen),
                !spur.Enden.contains(v), u == spur.LetztesZiel,
                spur.NochNichts || spur.Erreicht[static_cast<std::size_t>(u)],
                !spur.Erreicht[static_cast<std::size_t>(v)], -u, -v };
            if (!gewaehlt || w > beste) {
                beste = w;
                schritt.Von = u;
                schritt.Nach = v;
                schritt.Bogen = bogen;
                gewaehlt = true;
            }
        }
    }
    if (!gewaehlt) { // a name that no node carries
        schritt.Von = von.empty() ? 0 : von.front();
        schritt.Nach = nach.empty() ? 0 : nach.front();
    }
    if (schritt.Bogen >= 0) {
        const BogenBild &bogen = bild.Boegen[static_cast<std::size_t>(schritt.Bogen)];
        schritt.ZuJ = bogen.I == bogen.J || schritt.Von == bogen.I;
    }
    return schritt;
}

} // namespace

std::vector<Eintragsmarke> Markiere(
    const Bild &bild, const TKantenfolge &weg, Lesart lesart, const std::vector<Angabe> &angaben)
{
    assert(weg.Anzahl >= 0 && weg.Anzahl <= MaxKanten);
    const Bogenpaare paare(bild);
    Spur spur(static_cast<int>(bild.Knoten.size()));
    std::vector<Eintragsmarke> schritte;
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const Angabe angabe = static_cast<std::size_t>(k) <= angaben.size()
            ? angaben[static_cast<std::size_t>(k - 1)]
            : Angabe {};
        const Eintragsmarke schritt = MarkeVon(bild, paare, lesart, spur, k, weg.Kanten[k], angabe);
        spur.Merke(bild, schritt);
        schritte.push_back(schritt);
    }
    return schritte;
}

void Markenanzeige::Setze(const Bild &bild, std::vector<Eintragsmarke> marken)
{
    m_marken = std::move(marken);
    m_schrittZeichen = bild.Abmessungen.SchrittZeichen;
    m_graphSchluessel = bild.GraphSchluessel;
}

void Markenanzeige::Loesche()
{
    m_marken.clear();
    m_graphSchluessel.clear();
}

void Markenanzeige::Passe(const Bild &bild)
{
    if (bild.GraphSchluessel != m_graphSchluessel)
        Loesche();
}

bool GezeigtAlsUeberdeckt(const BogenBild &bogen, const Bogenmarke &marke)
{
    return bogen.UeberdecktDurch > 0 && !marke.Markiert;
}

Bogenmarke Markenanzeige::MarkeVon(int bogen) const
{
    Bogenmarke marke;
    std::string letzte;
    for (std::size_t s = 0; s < m_marken.size(); ++s) {
        const Eintragsmarke &m = m_marken[s];
        if (m.Bogen != bogen || bogen < 0)
            continue;
        // Badge k is the k-th mark shown, the k-th entry that the trace found; on a walk the k-th
        // entry of the walk.
        const std::string nummer = std::to_string(m.NummerImAbzeichen ? m.Nummer : static_cast<int>(s) + 1);
        marke.Text += (marke.Markiert ? "," : "") + nummer;
        letzte = nummer;
        marke.Markiert = true;
        marke.Aktuell = s + 1 == m_marken.size();
        if (m.MitPfeil)
            (m.ZuJ ? marke.PfeilZuJ : marke.PfeilZuI) = true;
    }
    // The box beside the weight holds schrittZeichen characters.
    if (marke.Text.size() > static_cast<std::size_t>(m_schrittZeichen))
        marke.Text = letzte;
    return marke;
}

bool Markenanzeige::KnotenMarkiert(int nummer) const
{
    for (const Eintragsmarke &m : m_marken)
        if (nummer > 0 && (m.Von == nummer || m.Nach == nummer))
            return true;
    return false;
}

} // namespace zeichnung
