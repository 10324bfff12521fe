#include "datei/Dateizugriff.h"
#include "datei/Knotenorte.h"
#include "datei/Zeichensatz.h"
#include "datei/Zeilenleser.h"
#include "graph/Fehler.h"
#include "graph/U_Graph.h"
#include "graph/Umwandlung.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace {

std::int32_t begrenzt(std::int32_t anzahl, std::int32_t hoechstens, const char *was)
{
    if (anzahl > hoechstens)
        throw DateiFehler(std::string("Zu viele ") + was + ": Die Datei nennt " + std::to_string(anzahl)
            + ", erlaubt sind höchstens " + std::to_string(hoechstens));
    // A negative count reads no lines for its section, as a count of 0 does.
    return anzahl < 0 ? 0 : anzahl;
}

/// A count: the next word, converted; 0 when the file ends before any word.
std::int32_t zahl(Zeilenleser &leser)
{
    const std::optional<std::string> wort = leser.Wort();
    if (!wort)
        return 0;
    const std::optional<std::int32_t> wert = LiesGanzzahl(*wort);
    if (!wert)
        throw DateiFehler("Invalid numeric input");
    return *wert;
}

/// The graph that the lines give when their bytes are read one way, and the first weight text
/// that is not an integer (UTF-8, for the message).
struct Lesart
{
    TGraph Graph;
    std::optional<std::string> FalschesGewicht;
};

/// An edge line as Latin-1 bytes: Von, Nach, an unread character and the weight text from the
/// fourth character to the end of the line.
void leseKante(Lesart &lesart, int k, const std::string &zeile)
{
    TKante &kante = lesart.Graph.Kanten[k];
    if (zeile.size() >= 1)
        kante.Von = zeile[0];
    if (zeile.size() >= 2)
        kante.Nach = zeile[1];
    const std::string gewicht = zeile.size() > 3 ? zeile.substr(3) : std::string();
    if (const std::optional<std::int32_t> wert = LiesGanzzahl(gewicht))
        kante.Gewicht = *wert;
    else if (!lesart.FalschesGewicht)
        lesart.FalschesGewicht = Latin1NachUtf8(gewicht);
}

/// A line as UTF-8, decoded to Latin-1, while the bytes read so far allow that reading.
std::optional<std::string> alsUtf8(const Zeilenleser &leser, const std::string &zeile)
{
    if (!leser.Kodierung().Moeglich())
        return std::nullopt;
    return Utf8NachLatin1(zeile);
}

/// Reads the graph text file from `quelle`, only as far as its counts reach. Whether its bytes are
/// UTF-8 is known only from all of them, so every line is taken both ways while UTF-8 is still
/// possible, and the bytes read decide at the end. An error of the file's structure ends the
/// reading at once; a bad weight only once that decision is made, unless a later structural error
/// comes first, in which case the bytes read up to it decide whether the weight came first.
void lade(TGraph &graph, dateizugriff::Quelle quelle, std::vector<std::string> *danach = nullptr)
{
    Zeilenleser leser(std::move(quelle));
    Lesart latin1;
    Lesart utf8;
    auto gewaehlt = [&]() -> const Lesart & { return leser.Kodierung().IstUtf8() ? utf8 : latin1; };
    auto pruefeGewichte = [&] {
        if (const std::optional<std::string> &text = gewaehlt().FalschesGewicht)
            throw KonvertierungsFehler(*text);
    };
    leser.VorEigenenFehlern(pruefeGewichte);

    const std::int32_t knoten = begrenzt(zahl(leser), MaxKnoten, "Knoten");
    latin1.Graph.KnotenAnzahl = knoten;
    utf8.Graph.KnotenAnzahl = knoten;
    for (int i = 1; i <= knoten; ++i) {
        const int nummer = leser.ZeilenNummer();
        const std::optional<std::string> zeile = leser.Zeile();
        if (!zeile)
            throw DateiFehler("Die Datei endet vorzeitig: Es fehlen Knotenzeilen, erwartet waren "
                + std::to_string(knoten));
        if (zeile->empty())
            throw DateiFehler("Zeile " + std::to_string(nummer)
                + " der Datei ist leer, dort wird der Name eines Knotens erwartet");
        latin1.Graph.Knoten[i] = (*zeile)[0];
        if (const std::optional<std::string> decodiert = alsUtf8(leser, *zeile))
            utf8.Graph.Knoten[i] = (*decodiert)[0];
    }

    leser.UeberspringeZeile(); // the separator line, whatever it holds

    const std::int32_t kanten = begrenzt(zahl(leser), MaxKanten, "Kanten");
    latin1.Graph.KantenAnzahl = kanten;
    utf8.Graph.KantenAnzahl = kanten;
    for (int k = 1; k <= kanten; ++k) {
        const std::optional<std::string> zeile = leser.Zeile();
        if (!zeile) {
            pruefeGewichte();
            throw DateiFehler("Die Datei endet vorzeitig: Es fehlen Kantenzeilen, erwartet waren "
                + std::to_string(kanten));
        }
        leseKante(latin1, k, *zeile);
        if (const std::optional<std::string> decodiert = alsUtf8(leser, *zeile))
            leseKante(utf8, k, *decodiert);
    }
    pruefeGewichte();
    graph = gewaehlt().Graph;
    if (!danach)
        return;
    // The lines after the last edge line, as far as a block of places can reach; what cannot be
    // read there leaves the graph as it is, with no lines after it.
    try {
        for (int z = 0; z <= graph.KnotenAnzahl; ++z) {
            std::optional<std::string> zeile = leser.Zeile();
            if (!zeile)
                break;
            danach->push_back(std::move(*zeile));
        }
    } catch (const Fehler &) {
        danach->clear();
    }
}

constexpr std::string_view Ortskopf = "Knotenorte";

/// A number of the block: an optional "-" and decimal digits, nothing else.
std::optional<double> ortszahl(std::string_view text)
{
    const std::optional<std::int32_t> wert = LiesGanzzahl(std::string(text));
    const bool dezimal = !text.empty()
        && std::all_of(text.begin() + (text.front() == '-' ? 1 : 0), text.end(),
            [](char c) { return c >= '0' && c <= '9'; });
    if (!wert || !dezimal || text == "-")
        return std::nullopt;
    return static_cast<double>(*wert);
}

/// The places that the lines after the last edge line carry for `graph`: the head line, then for
/// each node its name (as Latin-1 or UTF-8), x and y, separated by blanks.
Knotenorte orteAus(const std::vector<std::string> &zeilen, const TGraph &graph)
{
    const auto n = static_cast<std::size_t>(graph.KnotenAnzahl);
    if (n == 0 || zeilen.size() < n + 1 || zeilen[0] != Ortskopf)
        return {};
    Knotenorte orte;
    for (std::size_t i = 1; i <= n; ++i) {
        std::vector<std::string_view> teile;
        std::string_view zeile = zeilen[i];
        while (!zeile.empty()) {
            const std::size_t blank = zeile.find(' ');
            if (blank != 0)
                teile.push_back(zeile.substr(0, blank));
            zeile.remove_prefix(blank == std::string_view::npos ? zeile.size() : blank + 1);
        }
        const char name = graph.Knoten[static_cast<int>(i)];
        if (teile.size() != 3 || (teile[0] != std::string_view(&name, 1) && teile[0] != Latin1NachUtf8(name)))
            return {};
        const std::optional<double> x = ortszahl(teile[1]);
        const std::optional<double> y = ortszahl(teile[2]);
        if (!x || !y)
            return {};
        orte.push_back({ *x, *y });
    }
    return orte;
}

} // namespace

void TGraph::LadeAusDatei(const std::string &dateiname)
{
    dateizugriff::Lesedatei datei(dateiname);
    lade(*this, [&datei](char *daten, std::size_t laenge) { return datei.Lies(daten, laenge); });
    datei.Schliesse();
}

void TGraph::LadeAusText(std::string_view inhalt)
{
    lade(*this, [inhalt](char *daten, std::size_t laenge) mutable {
        const std::size_t n = std::min(laenge, inhalt.size());
        std::copy_n(inhalt.data(), n, daten);
        inhalt.remove_prefix(n);
        return n;
    });
}

void TGraph::LadeAusStrom(std::istream &ein)
{
    lade(*this,
        [&ein](char *daten, std::size_t laenge) { return dateizugriff::LiesStrom(ein, daten, laenge); });
}

std::string TGraph::AlsText() const
{
    std::string text;
    auto zeile = [&text](const std::string &inhalt) { text += inhalt + "\r\n"; };
    zeile(IntToStr(KnotenAnzahl));
    for (int i = 1; i <= KnotenAnzahl; ++i)
        zeile(std::string(1, Knoten[i]));
    zeile(std::string(21, '-'));
    zeile(IntToStr(KantenAnzahl));
    for (int k = 1; k <= KantenAnzahl; ++k)
        zeile(Kanten[k].Zeile());
    return text;
}

void TGraph::SpeichereInDatei(const std::string &dateiname) const
{
    dateizugriff::SchreibeDateiSicher(dateiname, AlsText());
}

Knotenorte LadeMitOrten(TGraph &graph, const std::string &dateiname)
{
    dateizugriff::Lesedatei datei(dateiname);
    std::vector<std::string> danach;
    lade(
        graph, [&datei](char *daten, std::size_t laenge) { return datei.Lies(daten, laenge); }, &danach);
    datei.Schliesse();
    return orteAus(danach, graph);
}

std::string AlsTextMitOrten(const TGraph &graph, const Knotenorte &orte)
{
    std::string text = graph.AlsText();
    if (orte.empty() || orte.size() != static_cast<std::size_t>(graph.KnotenAnzahl))
        return text;
    text += std::string(Ortskopf) + "\r\n";
    for (int i = 1; i <= graph.KnotenAnzahl; ++i) {
        const Knotenort &ort = orte[static_cast<std::size_t>(i - 1)];
        auto zahl = [](double wert) {
            return IntToStr(static_cast<std::int32_t>(std::clamp(std::round(wert), -1e9, 1e9)));
        };
        text += std::string(1, graph.Knoten[i]) + ' ' + zahl(ort.X) + ' ' + zahl(ort.Y) + "\r\n";
    }
    return text;
}

void SpeichereMitOrten(const TGraph &graph, const Knotenorte &orte, const std::string &dateiname)
{
    dateizugriff::SchreibeDateiSicher(dateiname, AlsTextMitOrten(graph, orte));
}
