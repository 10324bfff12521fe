/*
 * Turns the words of a command line into a wish for an exercise graph and an optional seed, and
 * turns a wish with its seed into file text or list lines. Zahl underlies each number read here,
 * seeds and ranges included, and reports failure as nothing; its callers turn that into an
 * EingabeFehler with their own wording. Bad usage comes back as an empty optional instead, so a
 * caller can tell the two apart.
 */
#include "befehle/Aufgabe.h"

#include "graph/Fehler.h"

#include <charconv>
#include <limits>
#include <random>
#include <set>

namespace befehle {

namespace {

/// A whole number 0..grenze, or nothing.
std::optional<std::uint64_t> Zahl(std::string_view text, std::uint64_t grenze)
{
    std::uint64_t wert = 0;
    // For an unsigned type from_chars takes digits alone, with no sign and no leading blank, and
    // stops at the first other character. "12a" therefore yields 12 with ende on the "a", which
    // the comparison with the text's end refuses.
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The error must be tested as well as the value: a number beyond 64 bits leaves wert at 0,
    // which would pass the limit.
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || wert > grenze)
        return std::nullopt;
    return wert;
}

/// "MIN-MAX" or a single number, each 0..grenze.
std::pair<int, int> Bereich(std::string_view text, std::string_view was, int grenze)
{
    const std::size_t strich = text.find('-');
    // Without a dash strich is npos and substr takes the whole text, so "7" gives 7 and 7, while
    // "5-9" gives 5 and 9. "3-" leaves an empty second half and "1-2-3" leaves "2-3"; Zahl refuses
    // both.
    const auto von = Zahl(text.substr(0, strich), static_cast<std::uint64_t>(grenze));
    const auto bis = strich == std::string_view::npos
        ? von
        : Zahl(text.substr(strich + 1), static_cast<std::uint64_t>(grenze));
    if (!von || !bis)
        throw EingabeFehler(std::string(was) + " „" + std::string(text) + "“ ist kein Bereich von 0 bis "
            + std::to_string(grenze) + " der Form MIN-MAX");
    // The casts lose nothing, since both values are at most grenze, itself an int.
    return { static_cast<int>(*von), static_cast<int>(*bis) };
}

} // namespace

const std::vector<Eigenschaftsname> &Eigenschaften()
{
    static const std::vector<Eigenschaftsname> namen {
        { TEigenschaft::Keine, "keine", "keine" },
        { TEigenschaft::Zusammenhaengend, "zusammenhaengend", "zusammenhängend" },
        { TEigenschaft::Eulersch, "eulersch", "eulersch" },
        { TEigenschaft::NichtEulersch, "nicht-eulersch", "nicht eulersch" },
        { TEigenschaft::Hamiltonsch, "hamiltonsch", "hamiltonsch" },
        { TEigenschaft::NichtHamiltonsch, "nicht-hamiltonsch", "nicht hamiltonsch" },
    };
    return namen;
}

std::uint64_t LiesSeed(std::string_view text)
{
    const auto seed = Zahl(text, std::numeric_limits<std::uint64_t>::max());
    if (!seed)
        throw EingabeFehler("Der Seed „" + std::string(text) + "“ ist keine ganze Zahl von 0 bis "
            + std::to_string(std::numeric_limits<std::uint64_t>::max()));
    return *seed;
}

std::optional<Aufgabenaufruf> LiesAufgabenaufruf(const std::vector<std::string> &argumente)
{
    Aufgabenaufruf aufruf;
    TAufgabenwunsch &w = aufruf.Wunsch;
    bool mitKanten = false;
    std::set<std::string> gesehen;
    for (std::size_t k = 0; k < argumente.size(); ++k) {
        const std::string &option = argumente[k];
        // Values are stepped over further down, so the set holds option words alone and two
        // options may carry the same value.
        if (!gesehen.insert(option).second)
            return std::nullopt;
        if (option == "--schleifen") {
            w.Schleifen = true;
            continue;
        }
        if (option == "--parallel") {
            w.Parallel = true;
            continue;
        }
        if (option == "--eindeutig") {
            w.Eindeutig = true;
            continue;
        }
        // The three switches without a value have been dealt with above. Whatever is left needs a
        // following word, and this test keeps the ++k below inside the list.
        if (k + 1 == argumente.size())
            return std::nullopt;
        const std::string &wert = argumente[++k];
        if (option == "--knoten") {
            const auto n = Zahl(wert, MaxKnoten);
            if (!n)
                throw EingabeFehler(
                    "Die Knotenzahl muss eine Zahl von 2 bis " + std::to_string(MaxKnoten) + " sein");
            w.Knoten = static_cast<int>(*n);
        } else if (option == "--kanten") {
            std::tie(w.KantenVon, w.KantenBis) = Bereich(wert, "Der Kantenbereich", MaxKanten);
            mitKanten = true;
        } else if (option == "--gewichte") {
            std::tie(w.GewichtVon, w.GewichtBis) = Bereich(wert, "Der Gewichtsbereich", MaxGewicht);
        } else if (option == "--art") {
            bool bekannt = false;
            for (const Eigenschaftsname &e : Eigenschaften())
                if (e.CliName == wert) {
                    w.Art = e.Art;
                    bekannt = true;
                }
            if (!bekannt)
                throw EingabeFehler("Die Art „" + wert
                    + "“ gibt es nicht; möglich sind keine, zusammenhaengend, eulersch, nicht-eulersch, "
                      "hamiltonsch und nicht-hamiltonsch");
        } else if (option == "--seed") {
            aufruf.Seed = LiesSeed(wert);
        } else {
            return std::nullopt;
        }
    }
    // Runs after the loop so that it sees the complete wish, whatever the order of the options.
    if (!mitKanten)
        SetzeStandardKanten(w);
    return aufruf;
}

std::uint64_t NeuerSeed()
{
    std::random_device quelle;
    // The first draw is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined; it fills the upper half and the second draw the lower.
    return (static_cast<std::uint64_t>(quelle()) << 32) ^ quelle();
}

std::string Aufgabentext(const TAufgabenwunsch &wunsch, std::uint64_t seed)
{
    return ErzeugeAufgabe(wunsch, seed).AlsText();
}

Editierpuffer Aufgabenpuffer(const TAufgabenwunsch &wunsch, std::uint64_t seed)
{
    TGraph graph;
    // Goes through the file text rather than straight from the generated graph, so the lists pass
    // the same reader as a saved file.
    graph.LadeAusText(Aufgabentext(wunsch, seed));
    return GraphInMemos(graph);
}

} // namespace befehle
