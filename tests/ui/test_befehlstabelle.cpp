// Every row of the command table gives the same result through the command layer, the window (its
// menu item, found by objectName) and graphen-cli: a row that one of them ignores fails here.

#include "Fensterhilfen.h"

#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

/// The grid as graphen-cli prints it: one line per row, cells joined by tabs.
QString AlsZeilen(const befehle::Gitter &gitter)
{
    QString text;
    for (int zeile = 0; zeile < gitter.Zeilen(); ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte)
            zellen << Text(gitter.Zelle(spalte, zeile));
        text += zellen.join(u'\t') + u'\n';
    }
    return text;
}

QString AlsZeilen(const Raster &raster)
{
    QString text;
    for (const QStringList &zeile : raster)
        text += zeile.join(u'\t') + u'\n';
    return text;
}

} // namespace

class TestBefehlstabelle : public QObject
{
    Q_OBJECT

private slots:
    void jederBefehlUeberall_data();
    void jederBefehlUeberall();
};

void TestBefehlstabelle::jederBefehlUeberall_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    const auto befehle = befehle::Befehle();
    for (std::size_t k = 0; k < befehle.size(); ++k) {
        const QByteArray name(befehle[k].CliName.data(), static_cast<qsizetype>(befehle[k].CliName.size()));
        QTest::newRow(name + " Standardgraph") << int(k) << StandardKnoten << StandardKanten;
        // Two pieces, a loop and a parallel line: no Euler circuit, no circuit through all nodes.
        QTest::newRow(name + " zerfallen")
            << int(k) << QStringList { "A", "B", "C", "D" } << QStringList { "AB,2", "AB,3", "CC,1", "CD,4" };
    }
}

void TestBefehlstabelle::jederBefehlUeberall()
{
    QFETCH(int, zeile);
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    const befehle::Befehl &befehl = befehle::Befehle()[static_cast<std::size_t>(zeile)];

    // The command layer.
    befehle::Editierpuffer puffer;
    for (const QString &k : knoten)
        puffer.Knoten.push_back(k.toStdString());
    for (const QString &k : kanten)
        puffer.Kanten.push_back(k.toStdString());
    const auto graph = befehle::GraphAusMemos(puffer);
    const befehle::Befehlslauf lauf = befehle::FuehreAus(befehl, *graph, "1");
    const bool alsText = befehl.Ergebnis == befehle::Ergebnisart::Text;
    const QString erwartet = alsText ? Text(lauf.Text) : AlsZeilen(lauf.Ausgabegitter);

    // The window: the item sits in its menu with its caption, and shows the same.
    TForm1 fenster;
    auto *menue = fenster.findChild<QMenu *>(Text(befehl.Menue));
    QVERIFY(menue && fenster.menuBar()->actions().contains(menue->menuAction()));
    QVERIFY(menue);
    auto *punkt = fenster.findChild<QAction *>(Text(befehl.Objektname));
    QVERIFY(punkt);
    QVERIFY(menue->actions().contains(punkt));
    QCOMPARE(punkt->text(), Text(befehl.Titel));
    SetzeZeilen(fenster.M_Knoten, knoten);
    SetzeZeilen(fenster.M_Kanten, kanten);
    QList<Antwort> antworten;
    if (befehl.MitStart)
        antworten << GibEin(QStringLiteral("1"));
    if (alsText)
        antworten << KlickeOk();
    const QList<GesehenesFenster> gesehen
        = Waehle(&fenster, std::string(befehl.Objektname).c_str(), antworten);
    if (alsText) {
        QVERIFY(!gesehen.isEmpty());
        QCOMPARE(gesehen.last().Text, erwartet);
    } else {
        QVERIFY(gesehen.isEmpty());
        QCOMPARE(AlsZeilen(GitterInhalt(fenster.SG_Matrix)), erwartet);
    }

    // graphen-cli on the same graph as a file.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("graph.txt"));
    graph->SpeichereInDatei(datei.toStdString());
    QProcess cli;
    QStringList argumente { Text(befehl.CliName), datei };
    if (befehl.MitStart)
        argumente << QStringLiteral("1");
    cli.start(QStringLiteral(GRAPHEN_CLI), argumente);
    QVERIFY(cli.waitForFinished(10000));
    QCOMPARE(cli.exitCode(), 0);
    const QString ausgabe = QString::fromUtf8(cli.readAllStandardOutput());
    QCOMPARE(ausgabe, alsText ? erwartet + u'\n' : erwartet);
}

QTEST_MAIN(TestBefehlstabelle)
#include "test_befehlstabelle.moc"
