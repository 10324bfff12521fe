#include "befehle/Schrittwerte.h"

#include "befehle/Ablauf.h"

namespace befehle {

std::string Behaeltertitel(TSchrittArt art)
{
    switch (art) {
    case TSchrittArt::TiefensucheStart:
    case TSchrittArt::TiefensucheKante:
    case TSchrittArt::TiefensucheZurueck:
        return std::string(PfadTitel) + " (außen zuerst)";
    case TSchrittArt::StapelStart:
    case TSchrittArt::StapelKante:
    case TSchrittArt::StapelEntnommen:
        return "Stapel (oben zuerst)";
    case TSchrittArt::SchlangeStart:
    case TSchrittArt::SchlangeKante:
    case TSchrittArt::SchlangeEntnommen:
        return "Schlange (vorne zuerst)";
    default:
        return {};
    }
}

std::string DistanzText(std::int64_t distanz)
{
    return distanz == Unendlich ? "∞" : std::to_string(distanz);
}

std::string VorgaengerText(const TGraph &graph, std::int32_t vorgaenger)
{
    return vorgaenger == -1 ? "–" : Knotenname(graph, vorgaenger);
}

std::string_view FertigText(bool fertig)
{
    return fertig ? "ja" : "nein";
}

std::string KostenText(std::int64_t kosten)
{
    return kosten == TAblaufSchritt::KeinWert ? std::string(Keine) : std::to_string(kosten);
}

} // namespace befehle
