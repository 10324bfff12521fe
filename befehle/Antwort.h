#pragma once

// A student's answer to a command, read into entries. The answer is written as the boxes write a
// result: entries of two node names each ("AB, BC, CE" or "AB-BC-CE-"), or, for Dijkstra's
// distances, entries "X=d". Entries are separated by ",", "-", ";", blanks, tabs or line breaks;
// separators may also lead or trail. A "-" right after "=" is the sign of the distance, and blanks
// around "=" belong to the entry ("C = -3" is one entry). Names are single characters, compared
// exactly (case matters); a name is a Latin-1 character, as in the lists. A name that is itself a
// separator cannot be written.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace befehle {

/// One entry of an answer as it was written, before any check against a graph.
struct Antworteintrag
{
    enum class Form {
        Kante, ///< two names: Von, Nach
        Distanz, ///< "X=d" or "X=∞": the node in Von (and Nach), the value in Distanz
        Unlesbar, ///< neither; Fehler says why
    };

    Form Art = Form::Unlesbar;
    /// The entry as written (UTF-8), blanks around "=" left out.
    std::string Text;
    char Von = ' ';
    char Nach = ' ';
    /// The distance of a Distanz entry; nothing for "∞".
    std::optional<std::int64_t> Distanz;
    /// Why an Unlesbar entry cannot be read: a sentence ending with a full stop.
    std::string Fehler;
};

/// The entries of an answer in the order written, numbered from 1 by their position. An empty
/// answer, or one of separators only, has no entries.
std::vector<Antworteintrag> LiesAntwort(std::string_view antwort);

/// Whether the answer says that there is no result: it is empty (blanks and separators only),
/// "Nein" or "keiner" (in any case), or the program's own message `eigeneMeldung`; a full stop or
/// "!" at the end and blanks around it do not count. An empty `eigeneMeldung` matches only the
/// empty answer.
bool SagtKeinErgebnis(std::string_view antwort, std::string_view eigeneMeldung);

/// The trailing weight of a spanning tree's answer, as the box writes it: "AB, AC, Gewicht: 3".
struct Gewichtsangabe
{
    /// The answer before the word "Gewicht" (all of it when the word does not occur).
    std::string_view Eintraege;
    /// Whether the answer names a weight at all.
    bool Angegeben = false;
    /// The weight after "Gewicht" and an optional ":", an optional sign and at most 18 decimal
    /// digits; nothing when no such number follows.
    std::optional<std::int64_t> Wert;
};

/// Splits `antwort` at the first "Gewicht" (in any case). What follows the number is not read: it
/// is the box's sentence on the pieces of the graph, or the student's own words.
Gewichtsangabe TrenneGewicht(std::string_view antwort);

/// Longest answer read from a stream, in bytes.
inline constexpr std::size_t MaxAntwortLaenge = std::size_t { 1 } << 20;

/// The start of `eingefuegt` (UTF-8) that an answer of `bisher` bytes can take without growing past
/// MaxAntwortLaenge: all of it when it fits, else as many whole characters as fit.
std::string_view PasstInAntwort(std::size_t bisher, std::string_view eingefuegt);

/// The answer given on a stream (standard input): all of it, up to its end. Throws EingabeFehler
/// "Die Antwort ist länger als 1 MiB" as soon as more than MaxAntwortLaenge bytes arrive, so an
/// endless stream ends the reading too; an error of the stream's buffer passes through.
std::string AntwortAusStrom(std::istream &ein);

/// The answer without leading and trailing blanks and line breaks and without one final "." or
/// "!", with ASCII letters in lower case: the form in which yes/no answers are compared.
std::string Antwortkern(std::string_view antwort);

} // namespace befehle
