/*
 * Turns a single trace step into the marks a drawing shows for it, then turns a refused edge into
 * a drawable path. The step is a variant, so one handler per step family is visited, and the
 * handlers write into one shared result that starts out empty. Steps that mark nothing leave it at
 * its defaults, whose zero node numbers AbgelehnteKante later reads as "no edge".
 */
#include "befehle/Schritthinweise.h"

#include "befehle/Ablauf.h"

#include <cstddef>
#include <string>

namespace befehle {

Schritthinweis Schritthinweise(const TGraph &graph, const Befehlslauf &lauf, int schritt)
{
    Schritthinweis hinweis;
    // Steps count from 1 while the vector counts from 0. With 5 steps, 0 and 6 both return the
    // empty hint, and 5 reads index 4. The size is cast to int so that a negative step is compared
    // as a signed number.
    if (schritt < 1 || schritt > static_cast<int>(lauf.Schritte.size()))
        return hinweis;
    const auto knoten = [&graph](std::int32_t nummer) { return Knotenname(graph, nummer); };
    const auto spannbaum = [&](const TSpannbaumschritt &s) {
        switch (s.Art) {
        case TSpannbaumart::KruskalKante:
            // A Kruskal step with Ja set leaves the hint empty; only the refusal is marked.
            if (!s.Ja) {
                hinweis.AbgelehntVon = s.Von;
                hinweis.AbgelehntNach = s.Nach;
                hinweis.AbgelehntKurz = "übersprungen";
                hinweis.AbgelehntText = "übersprungen: " + knoten(s.Von) + " und " + knoten(s.Nach)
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
            hinweis.AbgelehntVon = s.Von;
            hinweis.AbgelehntNach = s.Nach;
            hinweis.AbgelehntKurz = "ausgelassen";
            hinweis.AbgelehntText = "ausgelassen: selbst der leichteste Rest wiegt " + std::to_string(s.Rest)
                + ", die beste Rundreise " + std::to_string(s.BesteKosten);
            break;
        case TKreissucheart::KreisSucheZurueck:
            // Stepping back is a dead end only when the step says so through Ja; other steps back
            // leave no mark.
            if (s.Ja) {
                hinweis.Sackgasse = s.Von;
                hinweis.SackgasseText = "Sackgasse";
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
        lauf.Schritte[static_cast<std::size_t>(schritt - 1)]);
    return hinweis;
}

std::optional<Suchpfad> AbgelehnteKante(const TGraph &graph, const Schritthinweis &hinweis)
{
    // Rejects the default 0 and also keeps both numbers within the used part of graph.Knoten,
    // which is indexed below.
    const auto gueltig
        = [&graph](std::int32_t nummer) { return nummer >= 1 && nummer <= graph.KnotenAnzahl; };
    if (!gueltig(hinweis.AbgelehntVon) || !gueltig(hinweis.AbgelehntNach))
        return std::nullopt;
    Suchpfad kante;
    kante.Weg.Anzahl = 1;
    // The edge sequence is filled from slot 1, so its single edge sits there and Anzahl is 1.
    kante.Weg.Kanten[1]
        = TKante { graph.Knoten[hinweis.AbgelehntVon], graph.Knoten[hinweis.AbgelehntNach], 0 };
    // The node numbers travel along with the names because several nodes may share a name, and the
    // names alone would not tell which ends are meant.
    kante.Angaben.push_back(
        { .Kante = 0, .VonKnoten = hinweis.AbgelehntVon, .NachKnoten = hinweis.AbgelehntNach });
    return kante;
}

} // namespace befehle
