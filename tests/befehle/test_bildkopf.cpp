// The lines over a saved or printed drawing: what it shows, and the step shown.

#include "befehle/Befehlstabelle.h"
#include "befehle/Bildkopf.h"
#include "befehle/Editierpuffer.h"

#include <gtest/gtest.h>

namespace {

struct Fall
{
    const char *Name;
    const char *Kommando; ///< cli name; null for a drawing without a run
    const char *Start;
    int Schritt;
    std::vector<std::string> Kopf;
};

class Bildkopf : public ::testing::TestWithParam<Fall>
{
};

// Each case on the lists A, B, C with edges AB,2 and BC,3.
TEST_P(Bildkopf, NenntBefehlStartUndSchritt)
{
    const Fall &f = GetParam();
    const auto graph = befehle::GraphAusMemos({ { "A", "B", "C" }, { "AB,2", "BC,3" } });
    befehle::Befehlslauf lauf;
    if (f.Kommando)
        lauf = befehle::FuehreAus(*befehle::BefehlMitName(f.Kommando), *graph, f.Start);
    EXPECT_EQ(befehle::Bildkopf(*graph, lauf, f.Kommando != nullptr, f.Schritt), f.Kopf);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Bildkopf,
    ::testing::Values(Fall { "OhneLauf", nullptr, "1", 0, { "Graph mit 3 Knoten und 2 Kanten" } },
        Fall { "AnsichtOhneSchritte", "matrix", "1", 0, { "Adjazenzmatrix" } },
        Fall { "StartNachName", "dijkstra", "2", 1,
            { "Dijkstra ab B",
                "Schritt 1 von 3: Durchgang 1: B ist fertig (Distanz 0). Tabelle (Distanz, Vorgänger, "
                "Fertig): "
                "A (2, B, nein), B (0, –, ja), C (3, B, nein)." } },
        Fall { "VorDemErstenSchritt", "tiefensuche", "1", 0,
            { "Tiefensuche", "Schritt 0 von 5: Vor dem ersten Schritt." } }),
    [](const auto &fall) { return std::string(fall.param.Name); });

} // namespace
