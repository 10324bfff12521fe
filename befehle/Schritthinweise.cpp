#include "befehle/Schritthinweise.h"

#include "befehle/Ablauf.h"

#include <cstddef>
#include <string>

namespace befehle {

Schritthinweis Schritthinweise(const TGraph &graph, const Befehlslauf &lauf, int schritt)
{
    Schritthinweis hinweis;
    if (schritt < 1 || schritt > static_cast<int>(lauf.schritte.size()))
        return hinweis;
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    const auto spannbaum = [&](const TSpannbaumschritt &s) {
        switch (s.Art) {
        case TSpannbaumart::KruskalKante:
            if (!s.Ja) {
                hinweis.abgelehntVon = s.Von;
                hinweis.abgelehntNach = s.Nach;
                hinweis.abgelehntKurz = "übersprungen";
                hinweis.abgelehntText = "übersprungen: " + knoten(s.Von) + " und " + knoten(s.Nach)
                    + " liegen schon in derselben Komponente";
            }
            break;
        case TSpannbaumart::KruskalSortiert:
        case TSpannbaumart::KruskalEnde:
        case TSpannbaumart::PrimStart:
        case TSpannbaumart::PrimKante:
        case TSpannbaumart::PrimEnde:
            break;
        }
    };
    const auto kreissuche = [&](const TKreissucheschritt &s) {
        switch (s.Art) {
        case TKreissucheart::KreisSucheAusgelassen:
            hinweis.abgelehntVon = s.Von;
            hinweis.abgelehntNach = s.Nach;
            hinweis.abgelehntKurz = "ausgelassen";
            hinweis.abgelehntText = "ausgelassen: selbst der leichteste Rest wiegt " + std::to_string(s.Rest)
                + ", die beste Rundreise " + std::to_string(s.BesteKosten);
            break;
        case TKreissucheart::KreisSucheZurueck:
            if (s.Ja) {
                hinweis.sackgasse = s.Von;
                hinweis.sackgasseText = "Sackgasse";
            }
            break;
        case TKreissucheart::KreisSucheStart:
        case TKreissucheart::KreisSucheVor:
        case TKreissucheart::HamiltonKreis:
        case TKreissucheart::RundreiseBesser:
        case TKreissucheart::KreisSucheEnde:
            break;
        }
    };
    // The other families refuse no edge and meet no dead end.
    std::visit(TJeFamilie { spannbaum, kreissuche, [](const TTraversierungsschritt &) {},
                   [](const TEulerkreisschritt &) {}, [](const TEulerwegschritt &) {},
                   [](const TDijkstraschritt &) {} },
        lauf.schritte[static_cast<std::size_t>(schritt - 1)]);
    return hinweis;
}

std::optional<Suchpfad> AbgelehnteKante(const TGraph &graph, const Schritthinweis &hinweis)
{
    const auto gueltig
        = [&graph](std::int32_t nummer) { return nummer >= 1 && nummer <= graph.KnotenAnzahl; };
    if (!gueltig(hinweis.abgelehntVon) || !gueltig(hinweis.abgelehntNach))
        return std::nullopt;
    Suchpfad kante;
    kante.weg.Anzahl = 1;
    kante.weg.Kanten[1]
        = TKante { graph.Knoten[hinweis.abgelehntVon], graph.Knoten[hinweis.abgelehntNach], 0 };
    kante.angaben.push_back(
        { .kante = 0, .vonKnoten = hinweis.abgelehntVon, .nachKnoten = hinweis.abgelehntNach });
    return kante;
}

} // namespace befehle
