// The drawing window's redraw as after a keystroke in the lists: the layout and the scene rebuilt,
// then the view painted, on 10 nodes and 100 edge lines with the marks of a search. The argument
// chooses the edge lines: 0 every pair and a bundle of 55 with short weights, 1 bundles, loops and
// the widest weights mixed, 2 every pair twice and a loop at every node, 3 a hundred parallel lines,
// 4 a hundred loops at one node. Then the same for the run of a command handed to the drawing.
// Runs offscreen.

#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const QString Namen = QStringLiteral("ABCDEFGHIJ");

/// Ten nodes, every pair joined, and 55 more lines between the first two nodes.
QString VollerGraph()
{
    QString kanten;
    int zeilen = 0;
    for (int i = 0; i < Namen.size(); ++i)
        for (int j = i + 1; j < Namen.size(); ++j, ++zeilen)
            kanten += QString(Namen[i]) + Namen[j] + QLatin1Char(',') + QString::number(zeilen + 1)
                + QLatin1Char('\n');
    for (; zeilen < 100; ++zeilen)
        kanten += QStringLiteral("AB,") + QString::number(zeilen) + QLatin1Char('\n');
    return kanten;
}

/// Bundles of parallel lines, loops, and the widest weights.
QString GemischterGraph()
{
    QString kanten;
    for (int k = 0; k < 100; ++k) {
        const QChar von = Namen[k % 10];
        const QChar nach = k % 7 == 0 ? von : Namen[(k * 3 + 1) % 10];
        const int gewicht = k % 2 == 0 ? -2147483647 + k : 100000 * k;
        kanten += QString(von) + nach + u',' + QString::number(gewicht) + u'\n';
    }
    return kanten;
}

/// Every pair joined twice (90 lines) and a loop at every node, the widest weights.
QString ZweimalVollstaendig()
{
    QString kanten;
    for (int runde = 0; runde < 2; ++runde)
        for (int i = 0; i < 10; ++i)
            for (int j = i + 1; j < 10; ++j)
                kanten += QString(Namen[i]) + Namen[j] + QStringLiteral(",-2147483648\n");
    for (int i = 0; i < 10; ++i)
        kanten += QString(Namen[i]) + Namen[i] + QStringLiteral(",-2147483648\n");
    return kanten;
}

QString Hundertmal(const QString &zeile)
{
    return zeile.repeated(100);
}

QString Kanten(std::int64_t fall)
{
    switch (fall) {
    case 1:
        return GemischterGraph();
    case 2:
        return ZweimalVollstaendig();
    case 3:
        return Hundertmal(QStringLiteral("CH,-2147483648\n"));
    case 4:
        return Hundertmal(QStringLiteral("CC,-2147483648\n"));
    default:
        return VollerGraph();
    }
}

/// The window with ten nodes and the edge lines of `fall`, its drawing open, and the run of a
/// search on that graph with its marks, as a command hands it over (without its box).
struct Aufbau
{
    TForm1 Fenster;
    TZeichnungsfenster *Zeichnung = nullptr;
    std::unique_ptr<TGraph> Graph;
    befehle::Befehlslauf Lauf;

    explicit Aufbau(std::int64_t fall)
    {
        Fenster.M_Knoten->setPlainText(QStringLiteral("A\nB\nC\nD\nE\nF\nG\nH\nI\nJ"));
        Fenster.M_Kanten->setPlainText(Kanten(fall));
        Fenster.MI_ZeichnungClick();
        Zeichnung = Fenster.findChild<TZeichnungsfenster *>();
        Graph = befehle::GraphAusMemos(Fenster.Puffer());
        Lauf = befehle::FuehreAus(*befehle::BefehlMitName("tiefensuche"), *Graph);
    }
};

void BM_NeuzeichnenUndMalen(benchmark::State &state)
{
    Aufbau a(state.range(0));
    a.Zeichnung->ZeigeLauf(*a.Graph, a.Lauf);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        a.Zeichnung->Zeichne();
        a.Zeichnung->Ansicht->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_NeuzeichnenUndMalen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A command's run handed to the drawing, as each command of the menu does: the layout for the graph
// the command read and the scene with the run's marks at its last step.
void BM_LaufZeigen(benchmark::State &state)
{
    Aufbau a(state.range(0));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        a.Zeichnung->ZeigeLauf(*a.Graph, a.Lauf);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LaufZeigen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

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
