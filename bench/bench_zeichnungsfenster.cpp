// The drawing window's redraw as after a keystroke in the lists: the layout and the scene rebuilt,
// then the view painted, on 10 nodes and 100 edge lines with the marks of a search. Runs offscreen.

#include "befehle/Befehle.h"
#include "befehle/Befehlstabelle.h"
#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

/// Ten nodes, every pair joined, and 55 more lines between the first two nodes.
QString VollerGraph()
{
    QString kanten;
    const QString namen = QStringLiteral("ABCDEFGHIJ");
    int zeilen = 0;
    for (int i = 0; i < namen.size(); ++i)
        for (int j = i + 1; j < namen.size(); ++j, ++zeilen)
            kanten += QString(namen[i]) + namen[j] + QLatin1Char(',') + QString::number(zeilen + 1) + QLatin1Char('\n');
    for (; zeilen < 100; ++zeilen)
        kanten += QStringLiteral("AB,") + QString::number(zeilen) + QLatin1Char('\n');
    return kanten;
}

void BM_NeuzeichnenUndMalen(benchmark::State &state)
{
    TForm1 fenster;
    fenster.M_Knoten->setPlainText(QStringLiteral("A\nB\nC\nD\nE\nF\nG\nH\nI\nJ"));
    fenster.M_Kanten->setPlainText(VollerGraph());
    fenster.MI_ZeichnungClick();
    auto *zeichnung = fenster.findChild<TZeichnungsfenster *>();
    // The marks of a search, as a command hands them over (without its box).
    const auto graph = befehle::GraphAusMemos(fenster.puffer());
    zeichnung->ZeigeLauf(*graph, befehle::FuehreAus(befehle::BefehlVon(befehle::Befehlsart::Tiefensuche), *graph));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        zeichnung->Zeichne();
        zeichnung->Ansicht->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_NeuzeichnenUndMalen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
