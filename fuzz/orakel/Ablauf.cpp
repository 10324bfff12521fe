// The oracle of the traces: an observer changes no result, and every command's trace reads as text.

#include "fuzz/orakel/Orakel.h"

#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Fehlerpruefung.h"

#include "befehle/Ablauf.h"
#include "befehle/Befehlstabelle.h"
#include "graph/Ablauf.h"
#include "graph/Fehler.h"

namespace fuzzpruefung {

namespace {

/// Whether the text is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool IstUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::size_t laenge = 0;
        std::uint32_t wert = 0;
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong forms of ASCII, and F5 upward would lie beyond
        // U+10FFFF, so these leads end in the last branch together with stray continuation bytes.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            laenge = 2;
            wert = b0 & 0x1Fu;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            laenge = 3;
            wert = b0 & 0x0Fu;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            laenge = 4;
            wert = b0 & 0x07u;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is malformed; testing this first keeps the
        // loop below inside the text.
        if (i + laenge > text.size())
            return false;
        for (std::size_t f = 1; f < laenge; ++f) {
            const auto b = static_cast<unsigned char>(text[i + f]);
            if ((b & 0xC0) != 0x80)
                return false;
            wert = (wert << 6) | (b & 0x3Fu);
        }
        // Two-byte forms need no test, because a lead of C2 or more already gives at least 0x80.
        // E0 80 80 decodes to 0 and fails as overlong; ED A0 80 decodes to 0xD800 and fails as a
        // surrogate.
        if ((laenge == 3 && (wert < 0x800 || (wert >= 0xD800 && wert <= 0xDFFF)))
            || (laenge == 4 && (wert < 0x10000 || wert > 0x10FFFF)))
            return false;
        i += laenge;
    }
    return true;
}

/// The trace lines of a command: numbered from 1, each with a text in UTF-8.
void PruefeAblaufText(const std::vector<std::string> &zeilen)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string anfang = "Schritt " + std::to_string(i + 1) + ": ";
        // The size comparison demands at least one byte after the prefix. An empty trace passes.
        PRUEFE(zeilen[i].starts_with(anfang) && zeilen[i].size() > anfang.size());
        PRUEFE(IstUtf8(zeilen[i]));
    }
}

} // namespace

/// An operation gives the same result with an observer as without one, and the trace of every
/// command reads as text.
void PruefeAblaeufe(const Bild &b, const std::vector<std::string> &starttexte)
{
    // Runs one operation twice, without and with an observer, each time from a fresh Ungesetzt(),
    // so that a difference between the results can only come from the observer.
    const auto gleich = [](auto operation) {
        TKantenfolge ohne = Ungesetzt();
        TKantenfolge mit = Ungesetzt();
        TAblaufAufzeichnung aufzeichnung;
        operation(ohne, nullptr);
        operation(mit, &aufzeichnung);
        PRUEFE(GleicheEintraege(ohne, mit));
    };
    {
        // This operation returns its answer instead of filling a TKantenfolge, so it cannot go
        // through gleich.
        TAblaufAufzeichnung aufzeichnung;
        PRUEFE(b.G.ExistiertEulerkreis(&aufzeichnung) == b.G.ExistiertEulerkreis());
    }
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.G.FindeEulerkreis(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.G.Tiefensuche(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.G.TiefensucheMitStack(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.G.BreitensucheMitQueue(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.G.Hamiltonkreis(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.G.Rundreise(weg, x); });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) { b.G.FindeEulerweg(weg, x); });
    // The tree operations work on a TSpannbaum. Copying weg in first keeps the starting value that
    // gleich chose, and copying it back hands the result to the comparison.
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) {
        TSpannbaum baum;
        baum.Weg = weg;
        b.G.KruskalSpannbaum(baum, x);
        weg = baum.Weg;
    });
    gleich([&b](TKantenfolge &weg, TAblaufBeobachter *x) {
        TSpannbaum baum;
        baum.Weg = weg;
        b.G.PrimSpannbaum(baum, x);
        weg = baum.Weg;
    });
    // Each node number serves as start once; a graph without nodes skips the loop.
    for (int start = 1; start <= b.N; ++start)
        gleich([&b, start](TKantenfolge &weg, TAblaufBeobachter *x) { b.G.Dijkstra(start, weg, x); });

    using befehle::Befehlsart;
    for (const befehle::Befehl &befehl : befehle::Befehle()) {
        // Commands that need a start text are left out here, because this call passes none.
        if (befehl.MitStart)
            continue;
        const std::vector<std::string> zeilen = befehle::AblaufText(befehl.Art, b.G);
        // Holds in one direction only: a command with another kind of result must have no trace,
        // while a text command may have an empty one.
        PRUEFE(befehl.Ergebnis == befehle::Ergebnisart::Text || zeilen.empty());
        PruefeAblaufText(zeilen);
    }
    // Dijkstra's trace fails exactly where its message box does.
    for (const std::string &starttext : starttexte) {
        bool textGeht = true;
        try {
            (void)Ergebnistext("dijkstra", b.G, starttext);
        } catch (const Fehler &) {
            textGeht = false;
        }
        // The PRUEFE after the trace is reached only when AblaufText did not throw, and the one in
        // the handler only when it did, so together they demand the same outcome as Ergebnistext.
        // A failed PRUEFE traps instead of throwing and cannot land in the handler.
        try {
            PruefeAblaufText(befehle::AblaufText(befehle::BefehlMitName("dijkstra")->Art, b.G, starttext));
            PRUEFE(textGeht);
        } catch (const Fehler &fehler) {
            PruefeFehler(fehler);
            PRUEFE(!textGeht);
        }
    }
}

} // namespace fuzzpruefung
