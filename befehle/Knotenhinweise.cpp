/*
 * Derives from a run's trace what the nodes, the heading and the step line say. Knotenhinweise
 * replays the steps from the start up to the one shown, and Schrittzeile builds on Schrittstand.
 * Nothing is kept between calls, so stepping backwards simply computes the hints again from fewer
 * steps.
 */
#include "befehle/Knotenhinweise.h"

#include "befehle/Ablauf.h"
#include "befehle/Schrittwerte.h"

#include <algorithm>
#include <cstddef>

namespace befehle {

std::vector<Knotenhinweis> Knotenhinweise(const Befehlslauf &lauf, int knotenAnzahl, int schritt)
{
    const int n = std::clamp(knotenAnzahl, 0, MaxKnoten);
    std::vector<Knotenhinweis> hinweise(static_cast<std::size_t>(n));
    // With 10 steps, 14 is held to 10 and -1 to 0; at 0 the loop does not run and every hint stays
    // empty.
    const int bis = std::clamp(schritt, 0, static_cast<int>(lauf.Schritte.size()));
    // Gives null for a node number outside 1..n, so a degree step for such a node leaves no hint
    // instead of writing past the vector.
    auto hinweis = [&hinweise, n](int knoten) -> Knotenhinweis * {
        return knoten >= 1 && knoten <= n ? &hinweise[static_cast<std::size_t>(knoten - 1)] : nullptr;
    };
    // The state of the last pass or traversal step shown; every such step carries the whole state.
    const TAblaufSchritt *stand = nullptr;
    // Degree hints add up from step to step, while for Dijkstra and the traversals only the latest
    // state is remembered and evaluated after the loop.
    for (int s = 0; s < bis; ++s) {
        const TAblaufSchritt &daten = lauf.Schritte[static_cast<std::size_t>(s)];
        std::visit(TJeFamilie {
                       [&](const TTraversierungsschritt &) { stand = &daten; },
                       [&](const TDijkstraschritt &d) {
                           switch (d.Art) {
                           case TDijkstraart::DijkstraDurchgang:
                               stand = &daten;
                               break;
                           case TDijkstraart::DijkstraEnde:
                               // The last pass settles nothing: the hints stay those of the one
                               // before.
                               break;
                           }
                       },
                       [&](const TEulerkreisschritt &e) {
                           // Only a degree step tells of a node.
                           if (e.Art == TEulerkreisart::EulerGrad && e.Grad % 2 != 0)
                               if (Knotenhinweis *h = hinweis(e.Knoten))
                                   *h = { true, "Grad " + std::to_string(e.Grad) };
                       },
                       [](const TEulerwegschritt &) {},
                       [](const TKreissucheschritt &) {},
                       [](const TSpannbaumschritt &) {},
                   },
            daten);
    }
    // Euler test runs end here with their hints already filled in; so do runs that have no state
    // to show yet.
    if (stand == nullptr)
        return hinweise;
    for (int k = 1; k <= n; ++k) {
        // The pointer is never null here, since k stays within 1..n.
        Knotenhinweis &h = *hinweis(k);
        if (const auto *d = std::get_if<TDijkstraschritt>(stand)) {
            if (d->Fertig[k])
                h.Text = DistanzText(d->Distanz[k]);
        } else if (const auto *t = std::get_if<TTraversierungsschritt>(stand)) {
            h.Markiert = t->Besucht[k];
        }
    }
    return hinweise;
}

std::string Ablaufueberschrift(const Befehlslauf &lauf)
{
    if (lauf.Kommando == nullptr)
        return {};
    std::string titel(lauf.Kommando->Titel);
    const bool kreis = lauf.Kommando->Familie == Familie::Kreissuche;
    // back() needs a non-empty trace. The weight is added only if the last step ends a successful
    // search and carries a cost; otherwise the plain title stands.
    if (kreis && !lauf.Schritte.empty()) {
        const auto *ende = AlsFamilie(lauf.Schritte.back(), TKreissucheart::KreisSucheEnde);
        if (ende && ende->Art == TKreissucheart::KreisSucheEnde && ende->Ja && ende->Kosten != KeinWert)
            titel += " – Gesamtgewicht " + std::to_string(ende->Kosten);
    }
    return titel;
}

std::string Schrittstand(int schritt, int anzahl)
{
    if (anzahl == 0)
        return {};
    return "Schritt " + std::to_string(schritt) + " von " + std::to_string(anzahl);
}

std::string Schrittzeile(const TGraph &graph, const Befehlslauf &lauf, int schritt)
{
    const int anzahl = static_cast<int>(lauf.Schritte.size());
    if (anzahl == 0)
        return "Der Ablauf hat keine Schritte.";
    const int k = std::clamp(schritt, 0, anzahl);
    const std::string stand = Schrittstand(k, anzahl) + ": ";
    if (k == 0)
        return stand + "Vor dem ersten Schritt.";
    // Steps count from 1 and the vector from 0, so step 3 reads element 2; k is at least 1 here.
    return stand + SchrittText(graph, lauf.Schritte[static_cast<std::size_t>(k - 1)]);
}

} // namespace befehle
