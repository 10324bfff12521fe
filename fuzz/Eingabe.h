#pragma once

// How the fuzz targets take their input apart: parts separated by 0 bytes, and the graph that the
// texts of the two lists build.

#include "graph/U_Graph.h"

#include <memory>
#include <string_view>

namespace fuzzpruefung {

/// The part of `rest` before the next 0 byte, all of `rest` when there is none; `rest` keeps what
/// follows that byte. `gefunden`: whether there was one.
std::string_view NaechsterTeil(std::string_view &rest, bool &gefunden);
std::string_view NaechsterTeil(std::string_view &rest);

/// The graph that the lists with these texts build, or null after checking the error that
/// building it raised (a Fehler; anything else ends the run).
std::unique_ptr<TGraph> GraphAusTexten(std::string_view knotenText, std::string_view kantenText);

} // namespace fuzzpruefung
