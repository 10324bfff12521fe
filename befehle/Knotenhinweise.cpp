#include "befehle/Knotenhinweise.h"

#include "befehle/Ablauf.h"
#include "befehle/Schrittwerte.h"

#include <algorithm>
#include <cstddef>

namespace befehle {

namespace {

bool IstTraversierung(TSchrittArt art)
{
    switch (art) {
    case TSchrittArt::TiefensucheStart:
    case TSchrittArt::TiefensucheKante:
    case TSchrittArt::TiefensucheZurueck:
    case TSchrittArt::StapelStart:
    case TSchrittArt::StapelKante:
    case TSchrittArt::StapelEntnommen:
    case TSchrittArt::SchlangeStart:
    case TSchrittArt::SchlangeKante:
    case TSchrittArt::SchlangeEntnommen:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<Knotenhinweis> Knotenhinweise(const Befehlslauf &lauf, int knotenAnzahl, int schritt)
{
    const int n = std::clamp(knotenAnzahl, 0, MaxKnoten);
    std::vector<Knotenhinweis> hinweise(static_cast<std::size_t>(n));
    const int bis = std::clamp(schritt, 0, static_cast<int>(lauf.schritte.size()));
    auto hinweis = [&hinweise, n](int knoten) -> Knotenhinweis * {
        return knoten >= 1 && knoten <= n ? &hinweise[static_cast<std::size_t>(knoten - 1)] : nullptr;
    };
    // The state of the last pass or traversal step shown; every such step carries the whole state.
    const TAblaufSchritt *stand = nullptr;
    for (int s = 0; s < bis; ++s) {
        const TAblaufSchritt &schrittDaten = lauf.schritte[static_cast<std::size_t>(s)];
        if (schrittDaten.Art == TSchrittArt::DijkstraDurchgang || IstTraversierung(schrittDaten.Art))
            stand = &schrittDaten;
        if (schrittDaten.Art == TSchrittArt::EulerGrad && schrittDaten.Grad % 2 != 0)
            if (Knotenhinweis *h = hinweis(schrittDaten.Knoten))
                *h = { true, "Grad " + std::to_string(schrittDaten.Grad) };
    }
    if (stand == nullptr)
        return hinweise;
    for (int k = 1; k <= n; ++k) {
        Knotenhinweis &h = *hinweis(k);
        if (stand->Art == TSchrittArt::DijkstraDurchgang) {
            if (stand->Fertig[k])
                h.text = DistanzText(stand->Distanz[k]);
        } else {
            h.markiert = stand->Besucht[k];
        }
    }
    return hinweise;
}

std::string Ablaufueberschrift(const Befehlslauf &lauf)
{
    if (lauf.befehl == nullptr)
        return {};
    std::string titel(lauf.befehl->titel);
    const bool kreis = lauf.befehl->familie == Familie::Kreissuche;
    if (kreis && !lauf.schritte.empty()) {
        const TAblaufSchritt &ende = lauf.schritte.back();
        if (ende.Art == TSchrittArt::KreisSucheEnde && ende.Ja && ende.Kosten != TAblaufSchritt::KeinWert)
            titel += " – Gesamtgewicht " + std::to_string(ende.Kosten);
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
    const int anzahl = static_cast<int>(lauf.schritte.size());
    if (anzahl == 0)
        return "Der Ablauf hat keine Schritte.";
    const int k = std::clamp(schritt, 0, anzahl);
    const std::string stand = Schrittstand(k, anzahl) + ": ";
    if (k == 0)
        return stand + "Vor dem ersten Schritt.";
    return stand + SchrittText(graph, lauf.schritte[static_cast<std::size_t>(k - 1)]);
}

} // namespace befehle
