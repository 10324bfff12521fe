#include "fuzz/Pruefungen.h"

#include "fuzz/orakel/Orakel.h"

#include "befehle/Texte.h"
#include "datei/Zeichensatz.h"

#include <cstdio>

namespace fuzzpruefung {

void Verletzt(const char *bedingung, const char *datei, int zeile)
{
    std::fprintf(stderr, "Eigenschaft verletzt: %s (%s:%d)\n", bedingung, datei, zeile);
    std::fflush(stderr);
    __builtin_trap();
}

void PruefeFehler(const Fehler &fehler)
{
    PRUEFE(dynamic_cast<const KonvertierungsFehler *>(&fehler) != nullptr
        || dynamic_cast<const DateiFehler *>(&fehler) != nullptr
        || dynamic_cast<const EingabeFehler *>(&fehler) != nullptr);
    PRUEFE(fehler.what()[0] != '\0');
    PRUEFE(!befehle::Fehlertext(fehler).empty());
}

bool MeldungIst(const Fehler &fehler, const std::string &meldung)
{
    // A 0 byte in the text is shown as the symbol for null, so that nothing cuts the message short.
    std::string gezeigt;
    for (char c : meldung)
        gezeigt += c == '\0' ? std::string("\u2400") : std::string(1, c);
    return fehler.what() == gezeigt;
}

std::string KonvertierungsMeldung(const std::string &text)
{
    const std::vector<std::string> zeichen = Utf8Zeichen(text);
    std::string zitat;
    for (std::size_t i = 0; i < zeichen.size() && i < 40; ++i)
        zitat += zeichen[i];
    if (zeichen.size() > 40)
        zitat += "\u2026";
    return "'" + zitat + "' is not a valid integer value";
}

void PruefeGraph(const TGraph &graph)
{
    PRUEFE(graph.KnotenAnzahl >= 0 && graph.KnotenAnzahl <= MaxKnoten);
    PRUEFE(graph.KantenAnzahl >= 0 && graph.KantenAnzahl <= MaxKanten);
    for (int i = graph.KnotenAnzahl + 1; i <= MaxKnoten; ++i)
        PRUEFE(graph.Knoten[i] == ' ');
    for (int k = graph.KantenAnzahl + 1; k <= MaxKanten; ++k)
        PRUEFE(graph.Kanten[k] == TKante {});
}

bool GleicheGraphen(const TGraph &a, const TGraph &b)
{
    return a.KnotenAnzahl == b.KnotenAnzahl && a.KantenAnzahl == b.KantenAnzahl && a.Knoten == b.Knoten
        && a.Kanten == b.Kanten;
}

std::string AlsUtf8(std::string_view latin1)
{
    std::string utf8;
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8.push_back(c);
            continue;
        }
        // U+0080..U+00FF take two bytes: the lead C2 for 80..BF and C3 for C0..FF, then 80 plus
        // the low six bits.
        const char paar[2] = { static_cast<char>(b < 0xC0 ? 0xC2 : 0xC3), static_cast<char>(0x80 + b % 64) };
        utf8.append(paar, 2);
    }
    return utf8;
}

namespace {

/// Length of the UTF-8 of one Latin-1 character at `pos`, or 0 when none stands there.
std::size_t Latin1Laenge(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return 0;
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80)
        return 1;
    if ((b == 0xC2 || b == 0xC3) && pos + 1 < text.size()
        && (static_cast<unsigned char>(text[pos + 1]) & 0xC0) == 0x80)
        return 2;
    return 0;
}

} // namespace

int AnzahlEintraege(std::string_view text, std::string_view trenner)
{
    int anzahl = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        for (int zeichen = 0; zeichen < 2; ++zeichen) {
            const std::size_t laenge = Latin1Laenge(text, pos);
            if (laenge == 0)
                return -1;
            pos += laenge;
        }
        if (text.substr(pos, trenner.size()) != trenner)
            return -1;
        pos += trenner.size();
        ++anzahl;
    }
    return anzahl;
}

void PruefeZeilen(std::string_view text, const befehle::Zeilen &zeilen)
{
    std::string normal;
    std::size_t umbrueche = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            normal += '\n';
            ++umbrueche;
        } else {
            normal += text[i];
        }
    }
    const bool endetOffen = !normal.empty() && normal.back() != '\n';
    if (!endetOffen && !normal.empty())
        normal.pop_back();

    PRUEFE(zeilen.size() == umbrueche + (endetOffen ? 1 : 0));
    for (const std::string &zeile : zeilen)
        PRUEFE(zeile.find_first_of("\r\n") == std::string::npos);
    PRUEFE(befehle::TextAusZeilen(zeilen) == normal);
}

void PruefeAlleBefehle(const TGraph &graph, const std::vector<std::string> &starttexte)
{
    PruefeGraph(graph);
    const TGraph vorher = graph;
    const Bild b(graph);

    PruefeMatrixAnsicht(b);
    PruefeListenAnsicht(b);
    PruefeEuler(b);
    PruefeTraversierungen(b);
    PruefeKreise(b);
    PruefeDijkstra(b, starttexte);
    PruefeAblaeufe(b, starttexte);

    PRUEFE(GleicheGraphen(graph, vorher));
}

} // namespace fuzzpruefung
