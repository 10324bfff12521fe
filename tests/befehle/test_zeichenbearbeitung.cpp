#include "befehle/Zeichenbearbeitung.h"
#include "graph/Fehler.h"

#include "Meldung.h"

#include <gtest/gtest.h>

using befehle::Editierpuffer;
using befehle::Zeilen;

namespace {

Editierpuffer puffer(Zeilen knoten, Zeilen kanten)
{
    return { std::move(knoten), std::move(kanten) };
}

// A new node takes the first free name of A-Z, also past gaps, line rests and foreign names.
TEST(Zeichenbearbeitung, FreierName)
{
    const std::pair<Zeilen, char> faelle[] = {
        { {}, 'A' },
        { { "A", "B" }, 'C' },
        { { "B", "1" }, 'A' },
        { { "A Anfang", "C" }, 'B' },
    };
    for (const auto &[knoten, erwartet] : faelle)
        EXPECT_EQ(befehle::FreierKnotenname(puffer(knoten, {})), erwartet);
    EXPECT_EQ(
        befehle::KnotenEinfuegen(puffer({ "A", "C" }, { "AC,1" })), puffer({ "A", "C", "B" }, { "AC,1" }));
}

// Renaming changes the node line's first character and both ends of every edge line naming it.
TEST(Zeichenbearbeitung, Umbenennen)
{
    const Editierpuffer vorher = puffer({ "A", "B", "C" }, { "AB,1", "BA;2", "CC,3", "BB,-4" });
    EXPECT_EQ(befehle::KnotenUmbenennen(vorher, 2, "Ä"),
        puffer({ "A", "Ä", "C" }, { "AÄ,1", "ÄA;2", "CC,3", "ÄÄ,-4" }));
    EXPECT_EQ(befehle::KnotenUmbenennen(vorher, 2, "B"), vorher);
    // With two nodes of the old name the edge lines keep naming the other one.
    EXPECT_EQ(befehle::KnotenUmbenennen(puffer({ "A", "A" }, { "AA,1" }), 2, "B"),
        puffer({ "A", "B" }, { "AA,1" }));
}

// A name text that is not one new Latin-1 character is refused with its reason.
TEST(Zeichenbearbeitung, UmbenennenAbgelehnt)
{
    const Editierpuffer vorher = puffer({ "A", "B" }, { "AB,1" });
    const std::pair<std::string, std::string> faelle[] = {
        { "A", "Den Namen „A“ hat schon ein anderer Knoten" },
        { "", "„“ kann kein Knotenname sein: Ein Name ist genau ein Zeichen aus Latin-1" },
        { "XY", "„XY“ kann kein Knotenname sein: Ein Name ist genau ein Zeichen aus Latin-1" },
        { "€", "„€“ kann kein Knotenname sein: Ein Name ist genau ein Zeichen aus Latin-1" },
    };
    for (const auto &[name, meldung] : faelle)
        EXPECT_EQ(meldungVon([&] { befehle::KnotenUmbenennen(vorher, 2, name); }), meldung) << name;
}

// Edges are appended as "VN,w" with the weight converted as the lists convert it.
TEST(Zeichenbearbeitung, KanteUndGewicht)
{
    const Editierpuffer vorher = puffer({ "A", "B" }, { "AB,1", "AB 02" });
    EXPECT_EQ(befehle::KanteEinfuegen(vorher, 2, 1, "+7"), puffer({ "A", "B" }, { "AB,1", "AB 02", "BA,7" }));
    EXPECT_EQ(befehle::KanteEinfuegen(vorher, 1, 1, "0"), puffer({ "A", "B" }, { "AB,1", "AB 02", "AA,0" }));
    EXPECT_EQ(befehle::GewichtSetzen(vorher, 1, "-3"), puffer({ "A", "B" }, { "AB,-3", "AB 02" }));
    EXPECT_EQ(befehle::GewichtSetzen(vorher, 2, "5"), puffer({ "A", "B" }, { "AB,1", "AB 5" }));
    EXPECT_EQ(befehle::GewichtSetzen(puffer({ "Ä" }, { "ÄÄ;9" }), 1, "8"), puffer({ "Ä" }, { "ÄÄ;8" }));
    EXPECT_THROW(befehle::KanteEinfuegen(vorher, 1, 2, "x"), KonvertierungsFehler);
    EXPECT_THROW(befehle::GewichtSetzen(vorher, 1, "1,5"), KonvertierungsFehler);
}

// Deleting a node takes the edge lines naming it, unless another node has the same name.
TEST(Zeichenbearbeitung, Loeschen)
{
    const Editierpuffer vorher = puffer({ "A", "B", "C" }, { "AB,1", "BC,2", "CA,3", "BB,4" });
    EXPECT_EQ(befehle::KnotenLoeschen(vorher, 2), puffer({ "A", "C" }, { "CA,3" }));
    EXPECT_EQ(befehle::KnotenLoeschen(puffer({ "A", "A" }, { "AA,1" }), 1), puffer({ "A" }, { "AA,1" }));
    EXPECT_EQ(befehle::KanteLoeschen(vorher, 2), puffer({ "A", "B", "C" }, { "AB,1", "CA,3", "BB,4" }));
}

// The limits of the lists refuse an edit; lists holding an error refuse every edit.
TEST(Zeichenbearbeitung, Grenzen)
{
    const Editierpuffer zehn = puffer(Zeilen { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J" }, {});
    EXPECT_EQ(meldungVon([&] { befehle::KnotenEinfuegen(zehn); }),
        "Kein Knoten mehr: Die Knotenliste hat schon 10 Zeilen, erlaubt sind höchstens 10");
    const Editierpuffer hundert = puffer({ "A" }, Zeilen(100, "AA,1"));
    EXPECT_EQ(meldungVon([&] { befehle::KanteEinfuegen(hundert, 1, 1, "1"); }),
        "Keine Kante mehr: Die Kantenliste hat schon 100 Zeilen, erlaubt sind höchstens 100");
    EXPECT_THROW(befehle::KnotenEinfuegen(puffer({ "A", "" }, {})), EingabeFehler);
    EXPECT_THROW(befehle::KanteLoeschen(puffer({ "A" }, { "AA,x" }), 1), KonvertierungsFehler);
}

} // namespace
