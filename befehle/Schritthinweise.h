#pragma once

// What the drawing marks for the trace step shown alone, besides the entries found so far and the
// hints at the nodes: the edge the step refuses (Kruskal's skipped edge, the extension a round
// trip leaves out) and the node a circuit search found to be a dead end. Read from the step alone,
// so that the marks go as soon as another step is shown.

#include "befehle/Befehl.h"
#include "befehle/Fundstellen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace befehle {

/// What the step shown marks of its own.
struct Schritthinweis
{
    /// The edge refused, as the node numbers of its ends (Von, Nach of the step); 0 for none.
    std::int32_t AbgelehntVon = 0;
    std::int32_t AbgelehntNach = 0;
    /// Written beside the refused edge (UTF-8): "übersprungen", "ausgelassen".
    std::string AbgelehntKurz;
    /// Why it was refused, the edge's tool tip: "übersprungen: B und C liegen schon in derselben
    /// Komponente".
    std::string AbgelehntText;
    /// The dead end: the node a circuit search left because it had no way on; 0 for none.
    std::int32_t Sackgasse = 0;
    /// Written beside the dead end: "Sackgasse", empty for none.
    std::string SackgasseText;

    friend bool operator==(const Schritthinweis &, const Schritthinweis &) = default;
};

/// What trace step `schritt` (1..number of steps) of `lauf` on `graph` marks of its own: Kruskal's
/// edge that is skipped because its ends lie in one piece already; the extension that the round
/// trip leaves out because it cannot beat the best; the node at which a circuit search met a dead
/// end. Nothing for every other step and for step 0 or one past the end.
Schritthinweis Schritthinweise(const TGraph &graph, const Befehlslauf &lauf, int schritt);

/// The refused edge of `hinweis` as the one entry of an edge sequence, read as the entries of the
/// drawing are (zeichnung::Markiere): it takes the last edge line between its two nodes, the one
/// whose weight the matrix holds. None when the step refuses no edge.
std::optional<Suchpfad> AbgelehnteKante(const TGraph &graph, const Schritthinweis &hinweis);

} // namespace befehle
