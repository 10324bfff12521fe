#pragma once

// "Neue Aufgabe...": an exercise graph to order (aufgabe/Aufgabe.h) as the window's dialog and
// graphen-cli ask for it, and as the text of a graph file that "Öffnen..." reads.

#include "aufgabe/Aufgabe.h"
#include "befehle/Editierpuffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// The properties in the order the dialog lists them, with the names graphen-cli takes
/// ("keine", "eulersch", "nicht-eulersch", "hamiltonsch", "nicht-hamiltonsch", "zusammenhaengend")
/// and the captions the dialog shows ("zusammenhängend" with its umlaut).
struct Eigenschaftsname
{
    TEigenschaft Art;
    std::string_view CliName;
    std::string_view Titel;
};
const std::vector<Eigenschaftsname> &Eigenschaften();

/// What `graphen-cli aufgabe` was asked for.
struct Aufgabenaufruf
{
    TAufgabenwunsch Wunsch;
    std::optional<std::uint64_t> Seed; ///< none: a new one at random
};

/// Reads the options of `graphen-cli aufgabe` (after the word "aufgabe"): --knoten N, --kanten
/// MIN-MAX, --gewichte MIN-MAX, --art ART, --schleifen, --parallel, --eindeutig, --seed S. A range
/// may be one number. Without --kanten the edge range is that of SetzeStandardKanten. Returns
/// nothing for an unknown option, a missing value or an option given twice (bad usage); throws
/// EingabeFehler for a value that is not a number, a range or a property name.
std::optional<Aufgabenaufruf> LiesAufgabenaufruf(const std::vector<std::string> &argumente);

/// A seed read from its decimal text (0..2^64-1); throws EingabeFehler otherwise.
std::uint64_t LiesSeed(std::string_view text);

/// A seed from the system's source of randomness.
std::uint64_t NeuerSeed();

/// The bytes of the graph file of the exercise graph (TGraph::AlsText); throws EingabeFehler as
/// ErzeugeAufgabe does, before anything is built.
std::string Aufgabentext(const TAufgabenwunsch &wunsch, std::uint64_t seed);

/// The lists as "Öffnen..." fills them from the file of Aufgabentext.
Editierpuffer Aufgabenpuffer(const TAufgabenwunsch &wunsch, std::uint64_t seed);

} // namespace befehle
