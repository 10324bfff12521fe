#include "befehle/Antwort.h"

#include <gtest/gtest.h>

#include <string>

using namespace befehle;

namespace {

/// The entries as "AB|C=5|?ABC", an unreadable entry marked with "?", a distance of ∞ as "∞".
std::string gelesen(std::string_view antwort)
{
    std::string text;
    for (const Antworteintrag &e : LiesAntwort(antwort)) {
        if (!text.empty())
            text += '|';
        switch (e.Art) {
        case Antworteintrag::Form::Kante:
            text += std::string { e.Von, e.Nach };
            break;
        case Antworteintrag::Form::Distanz:
            text += std::string(1, e.Von) + "=" + (e.Distanz ? std::to_string(*e.Distanz) : "∞");
            break;
        case Antworteintrag::Form::Unlesbar:
            text += "?" + e.Text;
            break;
        }
    }
    return text;
}

struct Lesefall
{
    const char *Antwort;
    const char *Eintraege;
};

class Lesen : public testing::TestWithParam<Lesefall>
{
};

// Every separator, leading and trailing separators, distances with signs and blanks, and pieces that
// are no entry.
TEST_P(Lesen, Eintraege)
{
    EXPECT_EQ(gelesen(GetParam().Antwort), GetParam().Eintraege) << GetParam().Antwort;
}

INSTANTIATE_TEST_SUITE_P(Antwort, Lesen,
    testing::Values(Lesefall { "", "" }, Lesefall { " ,-; \n", "" }, Lesefall { "AB, BC, CE, ", "AB|BC|CE" },
        Lesefall { "AB-BC-CE-", "AB|BC|CE" }, Lesefall { "AB;BC\r\nCE\tEF", "AB|BC|CE|EF" },
        Lesefall { "--AB--", "AB" }, Lesefall { "ab Ab", "ab|Ab" }, Lesefall { "A B", "?A|?B" },
        Lesefall { "ABC", "?ABC" }, Lesefall { "B=1, C=-3 D=+4", "B=1|C=-3|D=4" },
        Lesefall { "B = 1, C = -3; D= 2", "B=1|C=-3|D=2" }, Lesefall { "F=∞", "F=∞" },
        Lesefall { "B=x", "?B=x" }, Lesefall { "BC=1", "?BC=1" }, Lesefall { "=1", "?=1" },
        Lesefall { "B=", "?B=" }, Lesefall { "B=1234567890123456789", "?B=1234567890123456789" },
        Lesefall { "ÄÖ", "\xC4\xD6" }, Lesefall { "A€", "?A€" }));

// A Latin-1 name reads as its Latin-1 byte; the unreadable entry says why, naming the character.
TEST(Antwort, NamenUndGruende)
{
    const auto eintraege = LiesAntwort("ÄB A€ ABC B=x");
    ASSERT_EQ(eintraege.size(), 4u);
    EXPECT_EQ(eintraege[0].Von, '\xC4');
    EXPECT_EQ(eintraege[0].Text, "ÄB");
    EXPECT_EQ(eintraege[1].Fehler, "€ ist kein Knoten des Graphen.");
    EXPECT_EQ(eintraege[2].Fehler, "Ein Eintrag braucht zwei Knotennamen.");
    EXPECT_EQ(eintraege[3].Fehler, "Eine Distanz wird als Knoten=Zahl geschrieben.");
}

// "There is none": empty, "Nein", "keiner" in any case, or the program's own message; nothing else.
TEST(Antwort, KeinErgebnis)
{
    const std::string meldung = "Es gibt keinen Hamiltonkreis";
    for (const char *ja : { "", " , ", "Nein", "nein.", " KEINER! ", "Es gibt keinen Hamiltonkreis",
             "es gibt keinen hamiltonkreis.\n" })
        EXPECT_TRUE(SagtKeinErgebnis(ja, meldung)) << ja;
    for (const char *nein : { "Nein Nein", "keine", "AB", "Es gibt keinen Kreis", "Ja" })
        EXPECT_FALSE(SagtKeinErgebnis(nein, meldung)) << nein;
    EXPECT_FALSE(SagtKeinErgebnis(".", ""));
}

} // namespace
