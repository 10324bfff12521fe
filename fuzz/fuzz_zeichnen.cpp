// Arbitrary bytes as a graph, drawn for files: the text of the node list, a 0 byte, the text of the
// edge list, a 0 byte, one byte choosing a command of the table (or none) whose result is marked,
// and the start text. Both text formats of the drawing are checked as the programs that read them
// would read them: UTF-8 without raw control bytes, braces that balance, every special character
// of TeX escaped and every Graphviz string closed on its line, and one node line per node and one
// edge per arc of the drawing.

#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Zeichnen.h"
#include "fuzz/Eingabe.h"
#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Fehlerpruefung.h"
#include "graph/Fehler.h"
#include "zeichnung/Anordnung.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace fuzzpruefung;

namespace {

std::vector<std::string_view> Zeilen(std::string_view text)
{
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        zeilen.push_back(text.substr(0, ende));
        text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
    }
    return zeilen;
}

/// Valid UTF-8 with no control byte but the line break.
void PruefeZeichen(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        PRUEFE(c >= 0x20 || c == '\n');
        PRUEFE(c != 0x7F);
        std::size_t laenge = c < 0x80 ? 1
            : (c & 0xE0) == 0xC0      ? 2
            : (c & 0xF0) == 0xE0      ? 3
            : (c & 0xF8) == 0xF0      ? 4
                                      : 0;
        PRUEFE(laenge > 0 && c != 0xC0 && c != 0xC1 && i + laenge <= text.size());
        for (std::size_t k = 1; k < laenge; ++k)
            PRUEFE((static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80);
        i += laenge;
    }
}

std::size_t ZeilenMit(const std::vector<std::string_view> &zeilen, std::string_view anfang)
{
    std::size_t anzahl = 0;
    for (std::string_view zeile : zeilen)
        anzahl += zeile.starts_with(anfang) ? 1U : 0U;
    return anzahl;
}

void PruefeTikz(std::string_view text, const zeichnung::Bild &bild)
{
    PruefeZeichen(text);
    // Comment lines naming the edge lines not drawn may come first (in both formats).
    std::string_view umgebung = text;
    while (umgebung.starts_with("%")) {
        const std::size_t ende = umgebung.find('\n');
        umgebung = ende == std::string_view::npos ? std::string_view() : umgebung.substr(ende + 1);
    }
    PRUEFE(umgebung.starts_with("\\begin{tikzpicture}"));
    PRUEFE(text.ends_with("\\end{tikzpicture}\n"));
    const auto zeilen = Zeilen(text);
    long tiefe = 0;
    bool kommentar = false;
    for (std::string_view zeile : zeilen) {
        const std::size_t anfang = zeile.find_first_not_of(' ');
        kommentar = anfang != std::string_view::npos && zeile[anfang] == '%';
        if (kommentar)
            continue;
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            const char c = zeile[i];
            if (c == '\\') {
                // A control word or an escaped character: the character after it is never special.
                PRUEFE(i + 1 < zeile.size());
                ++i;
                continue;
            }
            PRUEFE(std::string_view("%#$&_^~").find(c) == std::string_view::npos);
            tiefe += c == '{' ? 1 : c == '}' ? -1 : 0;
            PRUEFE(tiefe >= 0);
        }
    }
    PRUEFE(tiefe == 0);
    PRUEFE(ZeilenMit(zeilen, "  \\node[knoten] (k") == bild.Knoten.size());
    for (std::size_t k = 1; k <= bild.Knoten.size(); ++k)
        PRUEFE(text.find("\\node[knoten] (k" + std::to_string(k) + ") at (") != std::string_view::npos);
    PRUEFE(ZeilenMit(zeilen, "  \\draw[") == bild.Boegen.size());
    PRUEFE(bild.NichtGezeichnet.empty() || text.find("% Nicht gezeichnet") != std::string_view::npos);
}

void PruefeDot(std::string_view text, const zeichnung::Bild &bild)
{
    PruefeZeichen(text);
    std::string_view umgebung = text;
    while (umgebung.starts_with("//")) {
        const std::size_t ende = umgebung.find('\n');
        umgebung = ende == std::string_view::npos ? std::string_view() : umgebung.substr(ende + 1);
    }
    PRUEFE(umgebung.starts_with("graph Graphen {\n"));
    PRUEFE(text.ends_with("}\n"));
    const auto zeilen = Zeilen(text);
    long tiefe = 0;
    for (std::string_view zeile : zeilen) {
        if (zeile.starts_with("//"))
            continue;
        bool inText = false;
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            const char c = zeile[i];
            if (inText) {
                if (c == '\\') {
                    PRUEFE(i + 1 < zeile.size());
                    ++i;
                } else if (c == '"') {
                    inText = false;
                }
                continue;
            }
            if (c == '"')
                inText = true;
            tiefe += c == '{' ? 1 : c == '}' ? -1 : 0;
            PRUEFE(tiefe >= 0);
        }
        PRUEFE(!inText);
    }
    PRUEFE(tiefe == 0);
    std::size_t knoten = 0;
    std::size_t kanten = 0;
    for (std::string_view zeile : zeilen) {
        knoten += zeile.starts_with("  k") && zeile.find(" [label=\"") != std::string_view::npos
                && zeile.find(" -- ") == std::string_view::npos
            ? 1U
            : 0U;
        kanten += zeile.starts_with("  k") && zeile.find(" -- k") != std::string_view::npos ? 1U : 0U;
    }
    PRUEFE(knoten == bild.Knoten.size());
    PRUEFE(kanten == bild.Boegen.size());
    for (std::size_t k = 1; k <= bild.Knoten.size(); ++k)
        PRUEFE(text.find("\n  k" + std::to_string(k) + " [label=\"") != std::string_view::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    std::string_view rest(reinterpret_cast<const char *>(daten), groesse);
    const std::string_view knotenText = NaechsterTeil(rest);
    const std::string_view kantenText = NaechsterTeil(rest);
    const std::string_view wahl = NaechsterTeil(rest);
    const std::string startText(rest);

    const std::unique_ptr<TGraph> graph = GraphAusTexten(knotenText, kantenText);
    if (!graph)
        return 0;

    const zeichnung::Bild bild = zeichnung::BaueBild(*graph, befehle::Dateibreite, befehle::Dateihoehe);
    std::vector<zeichnung::Bogenmarke> marken;
    const auto befehle = befehle::Befehle();
    if (!wahl.empty()) {
        const befehle::Befehl &befehl = befehle[static_cast<unsigned char>(wahl[0]) % befehle.size()];
        try {
            const befehle::Befehlslauf lauf = befehle::FuehreAus(befehl, *graph, startText);
            marken = befehle::MarkenDesLaufs(bild, lauf);
            PRUEFE(marken.empty() || marken.size() == bild.Boegen.size());
        } catch (const Fehler &fehler) {
            PruefeFehler(fehler);
        }
    }
    PruefeTikz(befehle::Zeichnungstext(befehle::Zeichenformat::Tikz, bild, marken), bild);
    PruefeDot(befehle::Zeichnungstext(befehle::Zeichenformat::Dot, bild, marken), bild);
    return 0;
}
