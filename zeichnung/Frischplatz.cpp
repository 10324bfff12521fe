// The choice among candidates (Berechne): which candidates a graph gets, how the fewest crossings
// and then the rating pick the few that are evened, and the most even of those. The constants that
// tune it stand together below; the parts it calls are listed in FrischplatzIntern.h. FrischePlaetze
// keeps the last graph's places, since a drawing is redrawn far more often than its graph changes.

#include "zeichnung/Frischplatz.h"

#include "zeichnung/Ebnung.h"
#include "zeichnung/Entwirrung.h"
#include "zeichnung/FrischplatzIntern.h"
#include "zeichnung/Kandidatenwertung.h"
#include "zeichnung/Kreisordnung.h"
#include "zeichnung/Kreuzungen.h"
#include "zeichnung/Majorisierung.h"
#include "zeichnung/Planarzeichnung.h"
#include "zeichnung/Platzform.h"
#include "zeichnung/Radialbaum.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace zeichnung::frisch {

namespace {

/// Of n crossings, n / Spielraum more count as the same.
constexpr int Spielraum = 12;
/// Planar graphs get this many drawings with their largest faces outside, and that many of them
/// are also taken with less stress.
constexpr std::size_t Flaechen = 6;
constexpr std::size_t FlaechenMitStress = 3;
/// How many pairs a graph may have beyond its planar part for that part's drawings to be tried.
constexpr std::size_t FastPlanar = 1;
/// Rounds of evening for every candidate, and for the one taken.
constexpr int VorRunden = 5;
constexpr int EbenRunden = 40;
/// Of the candidates, this many of the most even are evened.
constexpr std::size_t Vorauswahl = 3;
/// A planar graph has at most 3n - 6 pairs, and its evening is slowed by the crossings it must
/// not add: more of its candidates are evened, each for longer. So are those of a graph with bundles.
constexpr int PlanarVorRunden = 10;
constexpr std::size_t PlanarVorauswahl = 6;
/// The most lines of one pair for which a graph with bundles is evened like a planar graph.
constexpr int BreitGebuendelt = 12;
/// How many stress drawings of a planar graph are untangled, and for how many rounds their stress
/// is then made less: the longer evening does the rest.
constexpr std::size_t Entwirrte = 5;
constexpr int EntwirrtRunden = 20;

} // namespace

Plaetze ZuEndeGeebnet(const Weitere &weitere, std::size_t k)
{
    return ImQuadrat(Geebnet(weitere.Vorgeebnet[k], weitere.Linien, EbenRunden, weitere.Seitwaerts));
}

Plaetze Berechne(int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien, bool stueck,
    Weitere *weitere)
{
    const Netz netz = BaueNetz(n, paare, linien);
    std::vector<int> knotenordnung(Z(n));
    for (int v = 0; v < n; ++v)
        knotenordnung[Z(v)] = v;
    const int allePaare = n * (n - 1) / 2;
    // Two joined nodes stand on a diagonal, the first at the top left: one above the other, as on
    // the circle, the drawing would be many times as tall as it is wide.
    if (n == 2 && !paare.empty() && !stueck) {
        const double s = std::sqrt(0.5);
        return { Punkt { -s, -s }, Punkt { s, s } };
    }
    // K4 is the one complete graph whose polygon has a crossing though it is planar.
    if (paare.empty() || n < 3 || (static_cast<int>(paare.size()) == allePaare && n != 4))
        return Kreis(knotenordnung);
    if (IstKreis(netz))
        return Kreis(Kreisfolge(netz));
    if (!netz.Zusammenhaengend)
        return Stuecke(netz, paare, linien);
    const bool planar = IstPlanar(netz);
    // A planar graph other than a tree, of single lines, gets more candidates without crossings and
    // more evening, which may slide its nodes along lines. Not so a piece of a graph in pieces, whose
    // nodes and lines are kept apart at the piece's diagonal, less than that of the whole; nor
    // bundles of parallel lines, which bend and take room beside their straight line.
    const bool buendel = std::any_of(linien.begin(), linien.end(), [](int l) { return l > 1; });
    const bool mehrEbnung = planar && !IstBaum(netz) && !stueck && !buendel;
    // Bundles keep their nodes farther from each other's lines, which stops many a move down the
    // slope: a graph with bundles gets as many evened candidates, and as long, as a planar one,
    // and its nodes may slide along the lines that stop them. Not so a graph with a bundle so wide
    // that it needs the length stress gives it for its weights: evened to the others' length, its
    // own lines would run through its weights.
    const bool breitEbnen = mehrEbnung
        || (buendel && std::all_of(linien.begin(), linien.end(), [](int l) { return l <= BreitGebuendelt; }));
    // A triangulation is drawn without crossings in one way but for its outer face, a triangle that
    // decides how long the outer lines must be: every face is tried outside, and its stress drawings,
    // which would take far longer to untangle, are not.
    const bool triangulation = planar && static_cast<int>(paare.size()) == 3 * n - 6;
    const Matrix w = Gewichte(netz.Abstand);
    std::vector<Plaetze> kandidaten;
    // The circle in node order bounds the crossings.
    kandidaten.push_back(Kreis(knotenordnung));
    const std::vector<int> tiefe = Tiefenordnung(netz);
    if (planar) {
        // An outerplanar graph has a circle order without crossings.
        kandidaten.push_back(Kreis(Kreisordnung(netz, tiefe)));
    }

    constexpr int Runden = 100;
    std::vector<Plaetze> starts = { Kreis(knotenordnung), Kreis(tiefe) };
    for (std::uint64_t saat = 1; saat <= 3; ++saat)
        starts.push_back(Zufallsstart(n, saat));
    for (const Plaetze &start : starts)
        kandidaten.push_back(Majorisiert(start, netz.Abstand, w, Runden));
    // Long thin graphs (paths, caterpillars) curl up when far nodes ask for no more than a few
    // lines' distance.
    if (netz.Durchmesser >= 4) {
        Matrix gekappt = netz.Abstand;
        const double kappe = std::max(2.0, std::ceil(netz.Durchmesser / 2.0));
        for (auto &zeile : gekappt)
            for (double &x : zeile)
                x = std::min(x, kappe);
        const Matrix wk = Gewichte(gekappt);
        for (std::size_t s = 0; s < 3; ++s)
            kandidaten.push_back(Majorisiert(starts[s], gekappt, wk, Runden));
    }
    if (IstBaum(netz))
        kandidaten.push_back(Majorisiert(Radial(netz), netz.Abstand, w, Runden));

    std::vector<Wertung> wertungen;
    for (const Plaetze &p : kandidaten)
        wertungen.push_back(Werte(netz, p, w));
    // The fewest crossings decide, but among many a few more count as the same: a dense drawing
    // with one crossing more reads better than one with a node squeezed against a line.
    auto besterIndex = [&]() {
        int wenigste = wertungen[0].Kreuzungen;
        for (const Wertung &wert : wertungen)
            wenigste = std::min(wenigste, wert.Kreuzungen);
        const int erlaubt = wenigste + wenigste / Spielraum;
        std::optional<std::size_t> b;
        for (std::size_t k = 0; k < kandidaten.size(); ++k)
            if (wertungen[k].Kreuzungen <= erlaubt && (!b || wertungen[k].SonstBesserAls(wertungen[*b])))
                b = k;
        return *b;
    };
    auto nimm = [&](Plaetze p) {
        kandidaten.push_back(std::move(p));
        wertungen.push_back(Werte(netz, kandidaten.back(), w));
    };
    // A tree has but one face, and its radial drawing already. The face drawings crowd nodes
    // towards the middle: the first few are also taken with their stress made less without a new
    // crossing.
    if (planar && !IstBaum(netz)) {
        std::size_t geebnet = 0;
        for (Plaetze &flaeche : FlaechenZeichnungen(netz, triangulation ? Z(2 * n - 4) : Flaechen))
            if (AlleKreuzungen(netz, flaeche) == 0) {
                if (mehrEbnung && !triangulation && geebnet++ < FlaechenMitStress)
                    nimm(MajorisiertOhneNeueKreuzung(netz, flaeche, netz.Abstand, w, 30));
                nimm(std::move(flaeche));
            }
    }
    // A sparse non-planar graph that is planar but for one pair (K3,3 and its like) is drawn as its
    // planar part without crossings, with the last line added straight, and evened without a new
    // crossing: K3,3 then crosses once, where a stress drawing crosses three times. With more pairs
    // left over such drawings come out less even than the stress drawings, and are not tried.
    if (!planar && static_cast<int>(paare.size()) <= 3 * n - 6) {
        const Netz teil = PlanarerTeil(netz);
        if (teil.Linien.size() + FastPlanar >= netz.Linien.size())
            for (Plaetze &flaeche : FlaechenZeichnungen(teil, Flaechen))
                nimm(MajorisiertOhneNeueKreuzung(netz, std::move(flaeche), netz.Abstand, w, 60));
    }
    std::size_t bester = besterIndex();
    // The stress drawings are the evenest in their lengths: those of least stress untangled, then
    // evened without adding a crossing, often beat every face drawing, and are tried even when
    // those have no crossing.
    if (planar && (wertungen[bester].Kreuzungen > 0 || (mehrEbnung && !triangulation))) {
        std::vector<std::size_t> reihe;
        for (std::size_t k = 0; k < kandidaten.size(); ++k)
            reihe.push_back(k);
        std::stable_sort(reihe.begin(), reihe.end(),
            [&](std::size_t a, std::size_t b) { return wertungen[a].Stress < wertungen[b].Stress; });
        for (std::size_t k = 0; k < std::min(mehrEbnung ? Entwirrte : 2, reihe.size()); ++k) {
            Plaetze entwirrt = Entwirrt(netz, kandidaten[reihe[k]], netz.Abstand, w);
            if (AlleKreuzungen(netz, entwirrt) == 0)
                nimm(MajorisiertOhneNeueKreuzung(
                    netz, std::move(entwirrt), netz.Abstand, w, mehrEbnung ? EntwirrtRunden : 60));
        }
        bester = besterIndex();
        // Else straight-line drawings without crossings, with different outer faces, evened
        // likewise.
        if (wertungen[bester].Kreuzungen > 0)
            for (int k = 0; k < 4; ++k)
                if (auto gitter = PlanareZeichnung(netz, k / 2 * n / 2, k % 2 == 1))
                    nimm(MajorisiertOhneNeueKreuzung(netz, *gitter, netz.Abstand, w, 100));
        bester = besterIndex();
    }
    // Lines close by foreign nodes move off them where that adds no crossing.
    if (wertungen[bester].Fremd < FremdGenug && static_cast<int>(paare.size()) <= 3 * n - 6)
        nimm(MajorisiertOhneNeueKreuzung(netz, kandidaten[bester], netz.Abstand, w, 20));
    // Evened, a pair of several lines is as long as any other: a longer one only makes the drawing
    // larger.
    Geraden geraden;
    for (std::size_t k = 0; k < netz.Linien.size(); ++k)
        geraden.push_back({ netz.Linien[k].first, netz.Linien[k].second, k < linien.size() ? linien[k] : 1 });
    // Of the candidates with few enough crossings the most even few are evened a little, and the
    // most even of them then to the end.
    int wenigste = wertungen[0].Kreuzungen;
    for (const Wertung &wert : wertungen)
        wenigste = std::min(wenigste, wert.Kreuzungen);
    const int erlaubt = wenigste + wenigste / Spielraum;
    struct Lauf
    {
        Plaetze Punkte;
        int Kreuzungen = 0;
        double Unebenheit = 0;
        double Stress = 0;
        /// Fewer crossings, then more even; as even (a path straight or bent), less stress.
        bool VorAls(const Lauf &l) const
        {
            if (Kreuzungen != l.Kreuzungen)
                return Kreuzungen < l.Kreuzungen;
            if (std::abs(Unebenheit - l.Unebenheit) > 1e-4)
                return Unebenheit < l.Unebenheit;
            return Stress < l.Stress - 1e-9;
        }
    };
    // Every candidate with few enough crossings, seen once, upright and pressed to 2:1.
    std::vector<Lauf> laeufe;
    for (std::size_t k = 0; k < kandidaten.size(); ++k) {
        if (wertungen[k].Kreuzungen > erlaubt)
            continue;
        // Stress from different starts often ends in the same drawing, turned or mirrored.
        bool gesehen = false;
        for (std::size_t j = 0; j < k && !gesehen; ++j)
            gesehen = wertungen[j].Kreuzungen <= erlaubt && wertungen[j].Kreuzungen == wertungen[k].Kreuzungen
                && std::abs(wertungen[j].Stress - wertungen[k].Stress) <= 1e-6 * (1 + wertungen[k].Stress);
        if (gesehen)
            continue;
        Lauf lauf;
        lauf.Punkte = Gerastert(Gestaucht(Aufgerichtet(kandidaten[k])));
        lauf.Kreuzungen = wertungen[k].Kreuzungen;
        lauf.Unebenheit = Unebenheit(lauf.Punkte, geraden);
        lauf.Stress = wertungen[k].Stress;
        laeufe.push_back(std::move(lauf));
    }
    std::stable_sort(laeufe.begin(), laeufe.end(), [](const Lauf &a, const Lauf &b) {
        return a.Kreuzungen < b.Kreuzungen || (a.Kreuzungen == b.Kreuzungen && a.Unebenheit < b.Unebenheit);
    });
    laeufe.resize(std::min(laeufe.size(), breitEbnen ? PlanarVorauswahl : Vorauswahl));
    std::size_t bestLauf = 0;
    for (std::size_t k = 0; k < laeufe.size(); ++k) {
        Lauf &lauf = laeufe[k];
        lauf.Punkte
            = Geebnet(std::move(lauf.Punkte), geraden, breitEbnen ? PlanarVorRunden : VorRunden, breitEbnen);
        lauf.Kreuzungen = AlleKreuzungen(netz, lauf.Punkte);
        lauf.Unebenheit = Unebenheit(lauf.Punkte, geraden);
        lauf.Stress = Stress(lauf.Punkte, netz.Abstand, w);
        if (k > 0 && lauf.VorAls(laeufe[bestLauf]))
            bestLauf = k;
    }
    // The others, in the same order: each taken in turn as the best of those left.
    if (weitere != nullptr) {
        std::vector<bool> genommen(laeufe.size(), false);
        genommen[bestLauf] = true;
        for (std::size_t r = 1; r < laeufe.size(); ++r) {
            std::size_t naechster = 0;
            while (genommen[naechster])
                ++naechster;
            for (std::size_t k = naechster + 1; k < laeufe.size(); ++k)
                if (!genommen[k] && laeufe[k].VorAls(laeufe[naechster]))
                    naechster = k;
            genommen[naechster] = true;
            weitere->Vorgeebnet.push_back(laeufe[naechster].Punkte);
        }
        weitere->Linien = geraden;
        weitere->Seitwaerts = breitEbnen;
    }
    Plaetze ergebnis = Geebnet(std::move(laeufe[bestLauf].Punkte), geraden, EbenRunden, breitEbnen);
    return ImQuadrat(ergebnis);
}

} // namespace zeichnung::frisch

namespace zeichnung {

namespace {

/// The last graph's fresh places, the candidates left over and those of them evened to the end so far.
struct Zuletzt
{
    std::pair<int, std::vector<std::pair<Knotenpaar, int>>> Graph { -1, {} };
    std::vector<Punkt> Plaetze;
    frisch::Weitere Weitere;
    std::vector<std::vector<Punkt>> Geebnete;
};

Zuletzt &Berechnet(int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien)
{
    // A drawing is redrawn far more often than its graph changes (a node dragged, a label moved):
    // the places of the last graph are kept.
    thread_local Zuletzt zuletzt;
    // The drawing depends on the graph alone, not on the order of its lines.
    std::pair<int, std::vector<std::pair<Knotenpaar, int>>> graph { n, {} };
    for (std::size_t k = 0; k < paare.size(); ++k)
        graph.second.emplace_back(paare[k], k < linien.size() ? linien[k] : 1);
    std::sort(graph.second.begin(), graph.second.end());
    if (graph == zuletzt.Graph)
        return zuletzt;
    std::vector<Knotenpaar> geordnet;
    std::vector<int> anzahl;
    for (const auto &[paar, l] : graph.second) {
        geordnet.push_back(paar);
        anzahl.push_back(l);
    }
    zuletzt.Weitere = {};
    zuletzt.Geebnete.clear();
    zuletzt.Plaetze = frisch::Berechne(n, geordnet, anzahl, false, &zuletzt.Weitere);
    zuletzt.Graph = std::move(graph);
    return zuletzt;
}

} // namespace

std::vector<Punkt> FrischePlaetze(int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien)
{
    return Berechnet(n, paare, linien).Plaetze;
}

std::vector<std::vector<Punkt>> WeitereFrischePlaetze(
    int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien, std::size_t wieViele)
{
    Zuletzt &zuletzt = Berechnet(n, paare, linien);
    const std::size_t k = std::min(wieViele, zuletzt.Weitere.Vorgeebnet.size());
    while (zuletzt.Geebnete.size() < k)
        zuletzt.Geebnete.push_back(frisch::ZuEndeGeebnet(zuletzt.Weitere, zuletzt.Geebnete.size()));
    return { zuletzt.Geebnete.begin(), zuletzt.Geebnete.begin() + static_cast<std::ptrdiff_t>(k) };
}

} // namespace zeichnung
