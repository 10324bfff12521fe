// The drawing window, opened through the real menu of the main window: it draws the lists and
// follows them, marks the edge sequence of each command step by step, lets nodes be dragged, and
// saves and prints the drawing with its marks.

#include "Fensterhilfen.h"
#include "Fenstertest.h"

#include "graph/Fehler.h"
#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Freistellung.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QColor Knotenfuellung(0xff, 0xf7, 0xdc);
const QColor Marke(0xe6, 0x55, 0x0d);
const QColor AktuelleMarke(0xa5, 0x0f, 0x15);

/// The entries of an edge-sequence text ("AB-BC-" or "AB, BC, ") as two-character names.
QStringList Eintraege(const QString &text)
{
    QStringList eintraege;
    for (int i = 0; i + 1 < text.size(); i += 2) {
        eintraege << text.mid(i, 2);
        i += text.mid(i + 2, 2) == QLatin1String(", ") ? 2 : 1; // skip the separator
    }
    return eintraege;
}

/// The texts of the <text> elements of an SVG file; empty with `fehler` set when it does not parse.
QStringList SvgTexte(const QString &name, QString &fehler)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = f.errorString();
        return {};
    }
    QXmlStreamReader xml(&f);
    QStringList texte;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texte << xml.readElementText().trimmed();
    }
    if (xml.hasError()) {
        fehler = xml.errorString();
        return {};
    }
    return texte;
}

QStringList Nummern(int von, int bis)
{
    QStringList nummern;
    for (int k = von; k <= bis; ++k)
        nummern << QString::number(k);
    return nummern;
}

/// A hundred times the same edge line.
QStringList Hundertmal(const QString &zeile)
{
    return QStringList(100, zeile);
}

/// Every pair of ten nodes joined twice (90 edges) and a loop at every node, the widest weights.
QStringList Vollstaendig()
{
    const QString namen = QStringLiteral("ABCDEFGHIJ");
    QStringList kanten;
    for (int runde = 0; runde < 2; ++runde)
        for (int i = 0; i < 10; ++i)
            for (int j = i + 1; j < 10; ++j)
                kanten << QString(namen[i]) + namen[j] + QStringLiteral(",-2147483648");
    for (int i = 0; i < 10; ++i)
        kanten << QString(namen[i]) + namen[i] + QStringLiteral(",-2147483648");
    return kanten;
}

/// Ten nodes and a hundred edges: bundles of parallel edges, loops, and the widest weights.
void SchlimmsterGraph(QStringList &knoten, QStringList &kanten)
{
    knoten = { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J" };
    kanten.clear();
    const QString namen = QStringLiteral("ABCDEFGHIJ");
    for (int k = 0; k < 100; ++k) {
        const QChar von = namen[k % 10];
        const QChar nach = k % 7 == 0 ? von : namen[(k * 3 + 1) % 10];
        const int gewicht = k % 2 == 0 ? -2147483647 + k : 100000 * k;
        kanten << QString(von) + nach + u',' + QString::number(gewicht);
    }
}

/// The drawing of these lists, placed afresh, in the size and with the sizes of `wie`.
zeichnung::Bild FrischGezeichnet(const char *namen, std::initializer_list<TKante> kanten,
    const zeichnung::Bild &wie, const zeichnung::FestePositionen &fest = {})
{
    TGraph g;
    for (const char *c = namen; *c != 0; ++c)
        g.Knoten[++g.KnotenAnzahl] = *c;
    for (const TKante &k : kanten)
        g.Kanten[++g.KantenAnzahl] = k;
    return zeichnung::BaueBild(g, wie.Breite, wie.Hoehe, fest, wie.Abmessungen);
}

} // namespace

class TestZeichnungsfenster : public TFenstertest
{
    Q_OBJECT

    QTemporaryDir ordner;

    TZeichnungsfenster *Zeichnung() const
    {
        return fenster->findChild<TZeichnungsfenster *>(QStringLiteral("Zeichnung"));
    }
    template <class T> T *Teil(const char *name) const
    {
        return Zeichnung()->findChild<T *>(QLatin1String(name));
    }
    QPlainTextEdit *Liste(const char *name) const
    {
        return fenster->findChild<QPlainTextEdit *>(QLatin1String(name));
    }
    void SetzeListen(const QStringList &knoten, const QStringList &kanten)
    {
        SetzeZeilen(Liste("M_Knoten"), knoten);
        SetzeZeilen(Liste("M_Kanten"), kanten);
    }
    /// Opens the drawing through the menu and waits until it is shown.
    TZeichnungsfenster *Oeffne();
    /// Runs a command of the menu, answering its boxes; returns the text of its last box.
    QString Befehl(const char *punkt, QList<Antwort> antworten = { KlickeOk() });
    void Klicke(const char *knopf) { QTest::mouseClick(Teil<QPushButton>(knopf), Qt::LeftButton); }
    /// The texts of the scene's items of one role, sorted by number where they are numbers.
    QStringList Texte(const QString &rolle) const;
    QList<QGraphicsItem *> Elemente(const QString &rolle) const;
    QPoint AufAnsicht(zeichnung::Punkt p) const;

private slots:
    void initTestCase();
    void oeffnenUndHeben();
    void schliessenVergisst();
    void standardgraph();
    void beschriftungPasst_data();
    void beschriftungPasst();
    void nichtGezeichnet_data();
    void nichtGezeichnet();
    void folgtDenListen();
    void fehlerBeimOeffnen();
    void markenDerBefehle_data();
    void markenDerBefehle();
    void markenWieDerAlgorithmus_data();
    void markenWieDerAlgorithmus();
    void keineFolgeKeineMarken();
    void schritteDurchgehen();
    void aenderungLoeschtMarken_data();
    void aenderungLoeschtMarken();
    void knotenZiehen();
    void plaetzeBleiben();
    void bildSpeichern_data();
    void bildSpeichern();
    void svgNenntJedenKnoten();
    void speicherFehlerOhneBox();
    void endungVorDerFrage();
    void endungNachMausklick();
    void bildZiele();
    void druckenInPdf();
    void druckDialog();
    void schlimmsterGraphLesbar_data();
    void schlimmsterGraphLesbar();
};

void TestZeichnungsfenster::initTestCase()
{
    // The file dialogs keep their history in the user's Qt settings: not the real ones here.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ordner.isValid());
}

TZeichnungsfenster *TestZeichnungsfenster::Oeffne()
{
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Zeichnung", {});
    if (!gesehen.isEmpty())
        qWarning("opening the drawing opened a modal window");
    TZeichnungsfenster *zeichnung = Zeichnung();
    if (zeichnung && !QTest::qWaitForWindowExposed(zeichnung))
        qWarning("the drawing is not shown");
    return zeichnung;
}

QString TestZeichnungsfenster::Befehl(const char *punkt, QList<Antwort> antworten)
{
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), punkt, std::move(antworten));
    return gesehen.isEmpty() ? QStringLiteral("<keine Box>") : gesehen.last().Text;
}

QList<QGraphicsItem *> TestZeichnungsfenster::Elemente(const QString &rolle) const
{
    QList<QGraphicsItem *> elemente;
    for (QGraphicsItem *element : Zeichnung()->Szene->items())
        if (element->data(TZeichnungsfenster::Rolle).toString() == rolle)
            elemente << element;
    return elemente;
}

QStringList TestZeichnungsfenster::Texte(const QString &rolle) const
{
    QStringList texte;
    for (QGraphicsItem *element : Elemente(rolle))
        texte << static_cast<QGraphicsSimpleTextItem *>(element)->text();
    std::sort(texte.begin(), texte.end(), [](const QString &a, const QString &b) {
        bool zahlA = false, zahlB = false;
        const int x = a.toInt(&zahlA), y = b.toInt(&zahlB);
        return zahlA && zahlB ? x < y : a < b;
    });
    return texte;
}

QPoint TestZeichnungsfenster::AufAnsicht(zeichnung::Punkt p) const
{
    return Zeichnung()->Ansicht->mapFromScene(QPointF(p.X, p.Y));
}

// "Zeichnung" opens a second window that is no modal box and leaves the main window as it was;
// choosing it again raises the same window.
void TestZeichnungsfenster::oeffnenUndHeben()
{
    QVERIFY(!Zeichnung());
    TZeichnungsfenster *zeichnung = Oeffne();
    QVERIFY(zeichnung);
    QVERIFY(zeichnung->isVisible());
    QVERIFY(zeichnung->isWindow());
    QVERIFY(!zeichnung->isModal());
    QCOMPARE(zeichnung->windowTitle(), QStringLiteral("Graphen – Zeichnung"));
    QCOMPARE(Zeilen(Liste("M_Knoten")), StandardKnoten);
    QCOMPARE(Zeilen(Liste("M_Kanten")), StandardKanten);
    const QString unterschied
        = GitterUnterschied(fenster->findChild<QTableWidget *>(QStringLiteral("SG_Matrix")), LeeresRaster());
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));

    zeichnung->showMinimized();
    QCOMPARE(Oeffne(), zeichnung);
    QCOMPARE(fenster->findChildren<TZeichnungsfenster *>().size(), 1);
    QVERIFY(!zeichnung->isMinimized());
}

// Closing the window forgets it: the next "Zeichnung" opens a new one.
void TestZeichnungsfenster::schliessenVergisst()
{
    QPointer<TZeichnungsfenster> erste = Oeffne();
    erste->close();
    QTRY_VERIFY(!erste);
    TZeichnungsfenster *zweite = Oeffne();
    QVERIFY(zweite);
    QVERIFY(zweite->isVisible());
}

// The default graph: node i on a circle in node order, node 1 at the top and clockwise, its name
// in a round mark, one arc with its weight per edge line, and no label over another.
void TestZeichnungsfenster::standardgraph()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    const zeichnung::Bild &bild = zeichnung->Bild();
    QCOMPARE(Texte("Name"), StandardKnoten);
    QCOMPARE(Texte("Gewicht"), Nummern(1, 10));
    QCOMPARE(Elemente("Bogen").size(), 10);
    QVERIFY(bild.Ueberlappungsfrei);
    QCOMPARE(Teil<QLabel>("NichtGezeichnet")->text(), QString());
    QCOMPARE(Teil<QLabel>("Meldung")->text(), QString());

    // The default graph is drawn without crossings: no two straight arcs between four different
    // nodes meet.
    auto seite = [](QPointF a, QPointF b, QPointF c) {
        return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
    };
    for (const auto &e : bild.Boegen)
        for (const auto &f : bild.Boegen) {
            if (e.I == f.I || e.I == f.J || e.J == f.I || e.J == f.J)
                continue;
            const QPointF a(e.Bezierkurve[0].X, e.Bezierkurve[0].Y),
                b(e.Bezierkurve[3].X, e.Bezierkurve[3].Y);
            const QPointF c(f.Bezierkurve[0].X, f.Bezierkurve[0].Y),
                d(f.Bezierkurve[3].X, f.Bezierkurve[3].Y);
            QVERIFY(!(seite(a, b, c) * seite(a, b, d) < 0 && seite(c, d, a) * seite(c, d, b) < 0));
        }

    // The drawing fills the view, once the view has the room a drawing needs: on the small screen
    // of the tests the window opens in the room below the main window.
    zeichnung->resize(780, 700);
    QTRY_VERIFY(zeichnung->Ansicht->maximumViewportSize().height() >= 200);
    QTRY_COMPARE(zeichnung->Bild().Hoehe, double(zeichnung->Ansicht->maximumViewportSize().height()));
    const QSize platz = zeichnung->Ansicht->maximumViewportSize();
    QCOMPARE(bild.Breite, double(platz.width()));
    QCOMPARE(bild.Hoehe, double(platz.height()));
}

void TestZeichnungsfenster::beschriftungPasst_data()
{
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QStringList knoten, kanten;
    SchlimmsterGraph(knoten, kanten);
    QTest::newRow("Standardgraph") << StandardKnoten << StandardKanten;
    QTest::newRow("breite Namen und Gewichte") << QStringList { "W", "M", "@",
        "Æ" } << QStringList { "WM,-2147483648", "M@,2147483647", "@Æ,-1", "ÆW,0", "WW,-2000000000" };
    QTest::newRow("10 Knoten, 100 Kanten") << knoten << kanten;
}

// Every name fits its node mark and every weight its label box with the font the drawing paints
// in, and no label overlaps another, up to 10 nodes and 100 edges.
void TestZeichnungsfenster::beschriftungPasst()
{
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    SetzeListen(knoten, kanten);
    TZeichnungsfenster *zeichnung = Oeffne();
    QCOMPARE(zeichnung->Bild().Boegen.size(), std::size_t(kanten.size()));
    QVERIFY(zeichnung->Bild().Ueberlappungsfrei);
    QList<QRectF> felder;
    for (QGraphicsItem *grund : Elemente("Grund"))
        felder << grund->sceneBoundingRect();
    for (QGraphicsItem *gewicht : Elemente("Gewicht")) {
        const QRectF text = gewicht->sceneBoundingRect();
        const bool drin = std::any_of(felder.begin(), felder.end(),
            [&](const QRectF &f) { return f.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text); });
        QVERIFY2(drin, qPrintable(static_cast<QGraphicsSimpleTextItem *>(gewicht)->text()));
    }
    for (const zeichnung::KnotenBild &k : zeichnung->Bild().Knoten) {
        const QFontMetricsF masse(zeichnung->Schrift());
        const QRectF name = masse.boundingRect(QString::fromStdString(k.NameText));
        QVERIFY(std::hypot(name.width(), name.height()) / 2 < k.Radius);
    }
}

void TestZeichnungsfenster::nichtGezeichnet_data()
{
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("alle gezeichnet") << StandardKnoten << StandardKanten << QString();
    QTest::newRow("zwei Zeilen") << QStringList { "A", "B" } << QStringList { "AX,2", "AB,1", "YZ,-3" }
                                 << "Nicht gezeichnet: AX,2; YZ,-3";
    QTest::newRow("keine Knoten") << QStringList() << QStringList { "AB,1" } << "Nicht gezeichnet: AB,1";
}

// The edge lines that name no listed node are listed under the drawing.
void TestZeichnungsfenster::nichtGezeichnet()
{
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(QString, zeile);
    SetzeListen(knoten, kanten);
    Oeffne();
    QCOMPARE(Teil<QLabel>("NichtGezeichnet")->text(), zeile);
}

// Typing in a list redraws after a short pause; while the lists hold an error the last good graph
// stays and the line "Meldung" shows the error box's text without any box.
void TestZeichnungsfenster::folgtDenListen()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    QPlainTextEdit *kanten = Liste("M_Kanten");
    kanten->moveCursor(QTextCursor::End);
    QTest::keyClick(kanten, Qt::Key_Return);
    QTest::keyClicks(kanten, "AF,11");
    QTRY_COMPARE_WITH_TIMEOUT(zeichnung->Bild().Boegen.size(), std::size_t(11), 1000);
    QCOMPARE(Texte("Gewicht"), Nummern(1, 11));
    const std::string gut = zeichnung->Bild().GraphSchluessel;

    const QList<GesehenesFenster> gesehen = Beantworte(
        [&] {
            QTest::keyClicks(kanten, "x");
            QTRY_COMPARE(Teil<QLabel>("Meldung")->text(),
                QStringLiteral("Kantenliste, Zeile 11: '11x' is not a valid integer value."));
        },
        {});
    QVERIFY(gesehen.isEmpty());
    QCOMPARE(zeichnung->Bild().GraphSchluessel, gut);
    QCOMPARE(Texte("Gewicht"), Nummern(1, 11));

    QTest::keyClick(kanten, Qt::Key_Backspace);
    QTest::keyClick(kanten, Qt::Key_Backspace);
    QTRY_COMPARE(Teil<QLabel>("Meldung")->text(), QString());
    QCOMPARE(zeichnung->Bild().Boegen[10].GewichtText, std::string("1"));
}

// Opened while the lists hold an error, the window draws nothing and says what is wrong.
void TestZeichnungsfenster::fehlerBeimOeffnen()
{
    SetzeListen(StandardKnoten, { "AB,1", "AC," });
    TZeichnungsfenster *zeichnung = Oeffne();
    QCOMPARE(Teil<QLabel>("Meldung")->text(),
        QStringLiteral("Kantenliste, Zeile 2: '' is not a valid integer value."));
    QVERIFY(zeichnung->Bild().Knoten.empty());
    QVERIFY(Elemente("Bogen").isEmpty());
}

void TestZeichnungsfenster::markenDerBefehle_data()
{
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QList<Antwort>>("antworten");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vorgaenger"); // entries are (node, predecessor)
    QTest::newRow("Eulerkreis") << "MI_FindeEulerkreis" << QList<Antwort> { KlickeOk() }
                                << "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-" << false;
    QTest::newRow("Tiefensuche") << "MI_Tiefensuche" << QList<Antwort> { KlickeOk() }
                                 << "AB, BC, CE, EF, FD, " << false;
    QTest::newRow("Tiefensuche mit Stack")
        << "MI_Tiefensuche_mit_Stack" << QList<Antwort> { KlickeOk() } << "AB, BC, CE, EF, FD, " << false;
    QTest::newRow("Breitensuche mit Queue")
        << "MI_Breitensuche_mit_Queue" << QList<Antwort> { KlickeOk() } << "AB, AC, AD, AE, DF, " << false;
    QTest::newRow("Hamilton") << "MI_Hamilton" << QList<Antwort> { KlickeOk() } << "AD-DF-FE-EC-CB-BA-"
                              << false;
    QTest::newRow("TSP") << "MI_TSP" << QList<Antwort> { KlickeOk() } << "AB-BC-CE-EF-FD-DA-" << false;
    QTest::newRow("Dijkstra von 1") << "MI_Dijkstra" << QList<Antwort> { GibEin("1"), KlickeOk() }
                                    << "BA-CA-DA-EA-FD-" << true;
    QTest::newRow("Dijkstra von 2") << "MI_Dijkstra" << QList<Antwort> { GibEin("2"), KlickeOk() }
                                    << "AB-CA-DA-EA-FD-" << true;
}

// Each command that ends with an edge sequence shows its box as before and marks its edges on the
// drawing in their order: one numbered step per entry, on an arc between the entry's nodes, in the
// direction taken; of the two arcs between B and C the Euler walk takes each once, the others the
// one whose weight the matrix holds.
void TestZeichnungsfenster::markenDerBefehle()
{
    QFETCH(QString, punkt);
    QFETCH(QList<Antwort>, antworten);
    QFETCH(QString, text);
    QFETCH(bool, vorgaenger);
    TZeichnungsfenster *zeichnung = Oeffne();
    QCOMPARE(Befehl(qPrintable(punkt), antworten), text);

    const zeichnung::Bild &bild = zeichnung->Bild();
    const std::vector<zeichnung::Eintragsmarke> &schritte = zeichnung->Anzeige().Marken();
    const QStringList eintraege = Eintraege(text);
    QCOMPARE(int(schritte.size()), eintraege.size());
    QCOMPARE(zeichnung->Anzeige().Anzahl(), eintraege.size());
    QList<int> kanten;
    for (int k = 0; k < eintraege.size(); ++k) {
        const zeichnung::Eintragsmarke &s = schritte[std::size_t(k)];
        QCOMPARE(s.Nummer, k + 1);
        QVERIFY(s.Bogen >= 0);
        const zeichnung::BogenBild &bogen = bild.Boegen[std::size_t(s.Bogen)];
        const QString gegangen = QString::fromStdString(
            bild.Knoten[std::size_t(s.Von - 1)].NameText + bild.Knoten[std::size_t(s.Nach - 1)].NameText);
        QString erwartet = eintraege[k];
        if (vorgaenger)
            std::reverse(erwartet.begin(), erwartet.end());
        QCOMPARE(gegangen, erwartet);
        QCOMPARE(std::minmax(s.Von, s.Nach), std::minmax(bogen.I, bogen.J));
        QCOMPARE(s.ZuJ, s.Von == bogen.I);
        if (erwartet == QLatin1String("BC") || erwartet == QLatin1String("CB"))
            QVERIFY(punkt == QLatin1String("MI_FindeEulerkreis") || bogen.Kante == 6);
        kanten << bogen.Kante;
    }
    std::sort(kanten.begin(), kanten.end());
    QVERIFY(std::adjacent_find(kanten.begin(), kanten.end()) == kanten.end());

    // Painted: every step's number beside its arc, one arrowhead per step, the arcs coloured.
    QCOMPARE(Texte("Schritt"), Nummern(1, static_cast<int>(eintraege.size())));
    QCOMPARE(Elemente("Pfeil").size(), eintraege.size());
    int farbig = 0;
    for (QGraphicsItem *b : Elemente("Bogen")) {
        const QColor farbe = static_cast<QGraphicsPathItem *>(b)->pen().color();
        farbig += farbe == Marke || farbe == AktuelleMarke;
    }
    QCOMPARE(farbig, eintraege.size());
}

void TestZeichnungsfenster::markenWieDerAlgorithmus_data()
{
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QList<Antwort>>("antworten");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("zeilen"); // the edge line of each step's arc
    QTest::addColumn<QList<int>>("wege"); // each step as 10 * von + nach (node numbers)
    // The walk gets stuck at A after BA (line 5) and AB (line 4) and is rotated, so that line 4
    // comes first: read by names, the first entry would take line 5.
    QTest::newRow("Eulerkreis gedreht")
        << QStringList { "A", "B", "C", "D" } << QStringList { "BC,1", "CD,2", "DB,3", "AB,4", "BA,5" }
        << "MI_FindeEulerkreis" << QList<Antwort> { KlickeOk() } << "BA-AB-BD-DC-CB-"
        << QList<int> { 4, 5, 3, 2, 1 } << QList<int> { 21, 12, 24, 43, 32 };
    // Two nodes named A: node 2 is reached over B. Read by names, the first entry would run from B
    // to the first A.
    QTest::newRow("Dijkstra mit gleichen Namen")
        << QStringList { "A", "A", "B" } << QStringList { "AB,1" } << "MI_Dijkstra"
        << QList<Antwort> { GibEin("1"), KlickeOk() } << "AB-BA-" << QList<int> { 1, 1 }
        << QList<int> { 32, 13 };
}

// The marks follow what the algorithm did where its trace tells it: the edge line of each entry of
// the Euler walk, the node numbers of the entries of the others. Read in the order of the entries:
// the drawing holds them in the order its trace found them.
void TestZeichnungsfenster::markenWieDerAlgorithmus()
{
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(QString, punkt);
    QFETCH(QList<Antwort>, antworten);
    QFETCH(QString, text);
    QFETCH(QList<int>, zeilen);
    QFETCH(QList<int>, wege);
    SetzeListen(knoten, kanten);
    TZeichnungsfenster *zeichnung = Oeffne();
    QCOMPARE(Befehl(qPrintable(punkt), antworten), text);
    std::vector<zeichnung::Eintragsmarke> schritte = zeichnung->Anzeige().Marken();
    std::sort(
        schritte.begin(), schritte.end(), [](const auto &a, const auto &b) { return a.Nummer < b.Nummer; });
    QList<int> istZeilen, istWege;
    for (const zeichnung::Eintragsmarke &s : schritte) {
        istZeilen << (s.Bogen >= 0 ? zeichnung->Bild().Boegen[std::size_t(s.Bogen)].Kante : 0);
        istWege << 10 * s.Von + s.Nach;
    }
    QCOMPARE(istZeilen, zeilen);
    QCOMPARE(istWege, wege);
}

// A command that finds no sequence leaves no marks of an earlier one: the drawing shows the last
// command's trace, and the Euler test and the views have no edges to mark.
void TestZeichnungsfenster::keineFolgeKeineMarken()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    for (const char *punkt : { "MI_ExistenzEulerkreis", "MI_Adjazenzmatrix", "MI_Adjanzenzliste" }) {
        Befehl("MI_TSP");
        QCOMPARE(zeichnung->Anzeige().Anzahl(), 6);
        Waehle(fenster.get(), punkt); // the views open no box
        QCOMPARE(zeichnung->Anzeige().Anzahl(), 0);
        QVERIFY(Texte("Schritt").isEmpty());
    }
    // Without edge line 1 the Euler test fails: no walk.
    SetzeListen(StandardKnoten, StandardKanten.mid(1));
    QCOMPARE(Befehl("MI_FindeEulerkreis"), QStringLiteral("Nein, es gibt keinen Eulerkreis!"));
    QCOMPARE(zeichnung->Anzeige().Anzahl(), 0);
    QVERIFY(Texte("Schritt").isEmpty());
}

// "Zurück", "Weiter" and "Alle" walk through the steps of the trace one at a time, down to the
// state before the first step; the drawing marks the entries found so far, the last one in its own
// colour. The search with the stack finds its five edges in steps 2 to 6 of 12.
void TestZeichnungsfenster::schritteDurchgehen()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    QVERIFY(!Teil<QPushButton>("Zurueck")->isEnabled());
    QVERIFY(!Teil<QPushButton>("Weiter")->isEnabled());
    Befehl("MI_Tiefensuche_mit_Stack");
    auto pruefe = [&](int schritt) {
        const int marken = std::clamp(schritt - 1, 0, 5);
        QCOMPARE(zeichnung->AblaufSchritt(), schritt);
        QCOMPARE(zeichnung->Anzeige().Anzahl(), marken);
        QCOMPARE(Texte("Schritt"), Nummern(1, marken));
        QCOMPARE(Teil<QPushButton>("Zurueck")->isEnabled(), schritt > 0);
        QCOMPARE(Teil<QPushButton>("Weiter")->isEnabled(), schritt < 12);
        QCOMPARE(Teil<QPushButton>("Alle")->isEnabled(), schritt < 12);
        QCOMPARE(Teil<QLabel>("Schrittstand")->text(), QStringLiteral("Schritt %1 von 12").arg(schritt));
        int aktuell = 0;
        for (QGraphicsItem *b : Elemente("Bogen"))
            aktuell += static_cast<QGraphicsPathItem *>(b)->pen().color() == AktuelleMarke;
        QCOMPARE(aktuell, marken > 0 ? 1 : 0);
    };
    pruefe(12);
    Klicke("Zurueck");
    pruefe(11);
    for (int k = 11; k > 0; --k)
        Klicke("Zurueck");
    pruefe(0);
    Klicke("Zurueck");
    pruefe(0);
    Klicke("Weiter");
    pruefe(1);
    Klicke("Weiter");
    pruefe(2);
    Klicke("Alle");
    pruefe(12);
    Klicke("Weiter");
    pruefe(12);
}

void TestZeichnungsfenster::aenderungLoeschtMarken_data()
{
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Gewicht") << "1" << QString();
    QTest::newRow("Fehler") << "x"
                            << "Kantenliste, Zeile 10: '10x' is not a valid integer value.";
}

// A change in the lists clears the marks, also a change to an error.
void TestZeichnungsfenster::aenderungLoeschtMarken()
{
    QFETCH(QString, tasten);
    QFETCH(QString, meldung);
    TZeichnungsfenster *zeichnung = Oeffne();
    Befehl("MI_TSP");
    QVERIFY(!Texte("Schritt").isEmpty());
    QPlainTextEdit *kanten = Liste("M_Kanten");
    kanten->moveCursor(QTextCursor::End);
    QTest::keyClicks(kanten, tasten);
    QTRY_COMPARE(zeichnung->Anzeige().Anzahl(), 0);
    QVERIFY(Texte("Schritt").isEmpty());
    QVERIFY(Elemente("Pfeil").isEmpty());
    QVERIFY(!Teil<QPushButton>("Zurueck")->isEnabled());
    QCOMPARE(Teil<QLabel>("Meldung")->text(), meldung);
}

// A node dragged with the mouse stays where it was dropped, with its marks, also when the lists
// change, as long as its name stays and the window stays open.
void TestZeichnungsfenster::knotenZiehen()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    Befehl("MI_TSP");
    const zeichnung::Punkt vorher = zeichnung->Bild().Knoten[0].Mitte;
    // Towards the middle of the drawing, so that the place stays inside it.
    const double dx = vorher.X < zeichnung->Bild().Breite / 2 ? 60 : -60;
    const double dy = vorher.Y < zeichnung->Bild().Hoehe / 2 ? 50 : -50;
    const zeichnung::Punkt ziel { vorher.X + dx, vorher.Y + dy };
    QWidget *flaeche = zeichnung->Ansicht->viewport();
    // Grabbed off its centre: the node keeps the offset to the mouse.
    const QPoint griff = AufAnsicht({ vorher.X + 5, vorher.Y - 4 });
    QTest::mousePress(flaeche, Qt::LeftButton, {}, griff);
    QTest::mouseMove(flaeche, AufAnsicht({ vorher.X + dx / 2, vorher.Y + dy / 2 }));
    QTest::mouseMove(flaeche, AufAnsicht({ ziel.X + 5, ziel.Y - 4 }));
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, AufAnsicht({ ziel.X + 5, ziel.Y - 4 }));
    // The mouse moves by whole pixels of the view: on a fitted, smaller drawing one pixel is more
    // than one unit of the scene.
    const double pixel = 1 / std::min(1.0, zeichnung->Ansicht->transform().m11());
    auto beiZiel = [&] {
        const zeichnung::Punkt p = zeichnung->Bild().Knoten[0].Mitte;
        return std::hypot(p.X - ziel.X, p.Y - ziel.Y) < 1.5 * pixel;
    };
    QVERIFY(beiZiel());
    QCOMPARE(zeichnung->Anzeige().Anzahl(), 6);
    QCOMPARE(Texte("Schritt"), Nummern(1, 6));

    // Another graph, node A still first: A stays.
    SetzeListen({ "A", "B", "C" }, { "AB,1", "BC,2" });
    QTRY_COMPARE(zeichnung->Bild().Knoten.size(), std::size_t(3));
    QVERIFY(beiZiel());
    // A press beside every node moves nothing.
    QTest::mousePress(flaeche, Qt::LeftButton, {}, AufAnsicht({ 5, 5 }));
    QTest::mouseMove(flaeche, AufAnsicht({ 100, 100 }));
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, AufAnsicht({ 100, 100 }));
    QVERIFY(beiZiel());
    // Renamed, the first node gets a fresh place: where a fresh placement of these lists puts it,
    // B and C kept where they stood; moved to the nearest free place, with B and C, should that be
    // on one of them or on a line.
    const zeichnung::Punkt b = zeichnung->Bild().Knoten[1].Mitte, c = zeichnung->Bild().Knoten[2].Mitte;
    SetzeListen({ "Z", "B", "C" }, { "ZB,1", "BC,2" });
    QTRY_COMPARE(zeichnung->Bild().Knoten[0].Name, 'Z');
    const zeichnung::Bild &bild = zeichnung->Bild();
    const zeichnung::Bild frisch = FrischGezeichnet(
        "ZBC", { { 'Z', 'B', 1 }, { 'B', 'C', 2 } }, bild, { { { 'B', 1 }, b }, { { 'C', 1 }, c } });
    const std::vector<zeichnung::Punkt> frei = zeichnung::FreigestellteKnoten(frisch);
    const zeichnung::Punkt erwartet = frei.empty() ? frisch.Knoten[0].Mitte : frei[0];
    QCOMPARE(bild.Knoten[0].Mitte.X, erwartet.X);
    QCOMPARE(bild.Knoten[0].Mitte.Y, erwartet.Y);
    QVERIFY(!beiZiel());

    // The name back: A stands where it was dropped, also in a window opened again.
    SetzeListen({ "A", "B", "C" }, { "AB,1", "BC,2" });
    QTRY_COMPARE(zeichnung->Bild().Knoten[0].Name, 'A');
    QVERIFY(beiZiel());
    zeichnung->close();
    QTRY_VERIFY(!Zeichnung());
    const zeichnung::Bild &neu = Oeffne()->Bild();
    QVERIFY(std::hypot(neu.Knoten[0].Mitte.X - ziel.X, neu.Knoten[0].Mitte.Y - ziel.Y) < 1.5 * pixel);
}

// An edit that keeps the names moves no node, also one never dragged; a graph with other names
// and "Anordnung neu berechnen" place the nodes afresh.
void TestZeichnungsfenster::plaetzeBleiben()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    SetzeListen({ "A", "B", "C", "D" }, { "AB,1", "BC,2", "CD,3" });
    QTRY_COMPARE(zeichnung->Bild().Knoten.size(), std::size_t(4));
    auto plaetze = [&] {
        std::vector<std::pair<double, double>> p;
        for (const auto &k : zeichnung->Bild().Knoten)
            p.emplace_back(k.Mitte.X, k.Mitte.Y);
        return p;
    };
    const auto vorher = plaetze();
    // Edges that a fresh placement would draw otherwise (a triangle and more).
    SetzeListen({ "A", "B", "C", "D" }, { "AB,1", "BC,2", "CD,3", "AC,4", "BD,5", "AD,6" });
    QTRY_COMPARE(zeichnung->Bild().Boegen.size(), std::size_t(6));
    QCOMPARE(plaetze(), vorher);
    // A node more: the others stay.
    SetzeListen({ "A", "B", "C", "D", "E" }, { "AB,1", "BC,2", "CD,3", "DE,4" });
    QTRY_COMPARE(zeichnung->Bild().Knoten.size(), std::size_t(5));
    auto jetzt = plaetze();
    jetzt.pop_back();
    QCOMPARE(jetzt, vorher);
    // Other names: a fresh placement.
    SetzeListen({ "P", "Q", "R", "S" }, { "PQ,1" });
    QTRY_COMPARE(zeichnung->Bild().Knoten[0].Name, 'P');
    const zeichnung::Bild &frisch = zeichnung->Bild();
    const zeichnung::Bild neu = FrischGezeichnet("PQRS", { { 'P', 'Q', 1 } }, frisch);
    for (std::size_t k = 0; k < 4; ++k) {
        QCOMPARE(frisch.Knoten[k].Mitte.X, neu.Knoten[k].Mitte.X);
        QCOMPARE(frisch.Knoten[k].Mitte.Y, neu.Knoten[k].Mitte.Y);
    }
}

void TestZeichnungsfenster::bildSpeichern_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("datei");
    const QString png = QStringLiteral("PNG-Bild (*.png)");
    const QString svg = QStringLiteral("SVG-Bild (*.svg)");
    QTest::newRow("PNG") << png << "bild"
                         << "bild.png";
    QTest::newRow("SVG") << svg << "bild"
                         << "bild.svg";
    QTest::newRow("PNG mit Endung") << png << "mit.png"
                                    << "mit.png";
    QTest::newRow("SVG gross geschrieben") << svg << "GROSS.SVG"
                                           << "GROSS.SVG";
    QTest::newRow("Endung des anderen Typs") << png << "anders.svg"
                                             << "anders.svg.png";
    QTest::newRow("TikZ") << QStringLiteral("TikZ-Bild für LaTeX (*.tex)") << "bild"
                          << "bild.tex";
    QTest::newRow("Graphviz") << QStringLiteral("Graphviz-Graph (*.dot)") << "bild"
                              << "bild.dot";
}

// "Bild speichern..." writes the drawing with its marks in the format of the filter chosen: a PNG
// of twice the drawing's size that shows it under the title lines, an SVG that parses and names
// every node and step and the title, or the TikZ and Graphviz text of the places as they stand.
void TestZeichnungsfenster::bildSpeichern()
{
    QFETCH(QString, filter);
    QFETCH(QString, eingabe);
    QFETCH(QString, datei);
    TZeichnungsfenster *zeichnung = Oeffne();
    Befehl("MI_TSP");
    const QString name = ordner.filePath(datei);
    QFile::remove(name);
    const Antwort antwort = [&](QWidget *dialog) {
        qobject_cast<QFileDialog *>(dialog)->selectNameFilter(filter);
        WaehleDatei(ordner.filePath(eingabe))(dialog);
    };
    const QList<GesehenesFenster> gesehen = Beantworte([&] { Klicke("BildSpeichern"); }, { antwort });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Name, QStringLiteral("BildDialog"));
    QVERIFY(gesehen[0].Modal);
    QVERIFY2(QFile::exists(name), qPrintable(name));
    QCOMPARE(Teil<QLabel>("Meldung")->text(), QString());

    const zeichnung::Bild &bild = zeichnung->Bild();
    const QSize groesse(int(std::ceil(bild.Umriss.Breite)), int(std::ceil(bild.Umriss.Hoehe)));
    if (filter.startsWith(QLatin1String("PNG"))) {
        QCOMPARE(QImageReader(name).format(), QByteArray("png"));
        const QImage png(name);
        // Cropped to what is drawn: narrower than the scene, with a margin of a few pixels on
        // every side of the drawing below the title lines.
        QVERIFY2(png.width() < 2 * groesse.width(), qPrintable(QString::number(png.width())));
        int links = png.width(), rechts = -1, unten = -1;
        int marke = 0;
        int knoten = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                const QColor farbe = png.pixelColor(x, y);
                marke += farbe == AktuelleMarke;
                knoten += farbe == Knotenfuellung;
                if (farbe.lightness() < 0xf0) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    unten = std::max(unten, y);
                }
            }
        for (const int rand : { links, png.width() - 1 - rechts, png.height() - 1 - unten })
            QVERIFY2(rand >= 2 && rand <= 2 * 12, qPrintable(QString::number(rand)));
        QVERIFY(marke > 50);
        QVERIFY(knoten > 50);
        int schrift = 0; // the title lines above the drawing
        for (int y = 0; y < 2 * 14; ++y)
            for (int x = 0; x < png.width(); ++x)
                schrift += png.pixelColor(x, y).lightness() < 100;
        QVERIFY(schrift > 50);
    } else if (filter.startsWith(QLatin1String("SVG"))) {
        QSvgRenderer svg(name);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize().width(), groesse.width());
        QVERIFY(svg.defaultSize().height() > groesse.height());
        QString fehler;
        const QStringList texte = SvgTexte(name, fehler);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        for (const QString &knoten : StandardKnoten)
            QVERIFY2(texte.contains(knoten), qPrintable(knoten));
        for (const QString &schritt : Nummern(1, 6))
            QVERIFY2(texte.count(schritt) >= 1, qPrintable(schritt));
        QVERIFY2(texte.join(u' ').contains(QStringLiteral("TSP")), qPrintable(texte.join(u' ')));
        QVERIFY2(texte.join(u' ').contains(QStringLiteral("Schritt")), qPrintable(texte.join(u' ')));
    } else {
        QFile text(name);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QByteArray inhalt = text.readAll();
        // The round trip's six edges marked, each node at its place.
        if (filter.startsWith(QLatin1String("TikZ"))) {
            QVERIFY(inhalt.startsWith("\\begin{tikzpicture}"));
            QCOMPARE(inhalt.count("\\node[knoten]"), 6);
            QCOMPARE(inhalt.count("\\draw[ergebnis"), 6);
        } else {
            QVERIFY(inhalt.startsWith("graph Graphen {"));
            QCOMPARE(inhalt.count(" -- "), 10);
            QCOMPARE(inhalt.count("style=bold"), 6);
        }
        const zeichnung::Punkt a = bild.Knoten[0].Mitte;
        const QByteArray ort = filter.startsWith(QLatin1String("TikZ"))
            ? "(k1) at (" + QByteArray::number(a.X / 40, 'f', 2) + "," + QByteArray::number(-a.Y / 40, 'f', 2)
                + ")"
            : "pos=\"" + QByteArray::number(a.X * 0.75, 'f', 2) + ",";
        QVERIFY2(inhalt.contains(ort), inhalt.constData());
    }
}

// The SVG names every node, also with names that XML must escape and names beyond ASCII.
void TestZeichnungsfenster::svgNenntJedenKnoten()
{
    const QStringList knoten { "<", "&", "Ä", "\"", "B" };
    SetzeListen(knoten, { "<&,1", "&Ä,2", "Ä\",3", "\"B,4", "B<,5" });
    TZeichnungsfenster *zeichnung = Oeffne();
    const QString name = ordner.filePath(QStringLiteral("zeichen.svg"));
    zeichnung->SpeichereBild(name, TZeichnungsfenster::Bildformat::Svg);
    QVERIFY(QSvgRenderer(name).isValid());
    QString fehler;
    const QStringList texte = SvgTexte(name, fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    for (const QString &k : knoten)
        QVERIFY2(texte.contains(k), qPrintable(k));
}

// A file that cannot be written is reported in the window's line, not in a box.
void TestZeichnungsfenster::speicherFehlerOhneBox()
{
    Oeffne();
    const QList<GesehenesFenster> gesehen = Beantworte(
        [&] { Klicke("BildSpeichern"); }, { WaehleDatei(ordner.filePath(QStringLiteral("fehlt/bild.png"))) });
    QCOMPARE(gesehen.size(), 1);
    QVERIFY(!Teil<QLabel>("Meldung")->text().isEmpty());
    QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("fehlt/bild.png"))));
}

// The name asked about is the name written: with the PNG type chosen, "wichtig.txt" becomes
// "wichtig.txt.png" before the dialog asks whether to replace a file; refused, nothing is written,
// and a file "wichtig.txt" is never touched.
void TestZeichnungsfenster::endungVorDerFrage()
{
    Oeffne();
    const QString text = ordner.filePath(QStringLiteral("wichtig.txt"));
    const QString png = text + QStringLiteral(".png");
    const auto lege = [](const QString &name, const QByteArray &inhalt) {
        QFile datei(name);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    };
    const auto inhalt = [](const QString &name) {
        QFile datei(name);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
    };
    lege(text, "wichtig");
    lege(png, "alt");
    // Typed, then accepted once the answer has returned: the question is a window of its own.
    const Antwort tippe = [text](QWidget *dialog) {
        qobject_cast<QFileDialog *>(dialog)->selectNameFilter(QStringLiteral("PNG-Bild (*.png)"));
        QVERIFY(TippeDateiname(dialog, text));
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
    const Antwort nein = [](QWidget *frage) {
        auto *box = qobject_cast<QMessageBox *>(frage);
        QVERIFY(box);
        box->button(QMessageBox::No)->click();
        // The save dialog stays open for another name: this test gives up there.
        QMetaObject::invokeMethod(box->parentWidget(), "reject", Qt::QueuedConnection);
    };
    QList<GesehenesFenster> gesehen = Beantworte([&] { Klicke("BildSpeichern"); }, { tippe, nein });
    QVERIFY(gesehen.size() >= 2);
    QCOMPARE(gesehen[1].Klasse, QStringLiteral("QMessageBox"));
    QVERIFY2(gesehen[1].Text.contains(QStringLiteral("wichtig.txt.png")), qPrintable(gesehen[1].Text));
    QCOMPARE(inhalt(png), QByteArray("alt"));
    QCOMPARE(inhalt(text), QByteArray("wichtig"));

    QFile::remove(png);
    gesehen = Beantworte([&] { Klicke("BildSpeichern"); }, { tippe });
    QCOMPARE(gesehen.size(), 1);
    QVERIFY(inhalt(png).startsWith("\x89PNG"));
    QCOMPARE(inhalt(text), QByteArray("wichtig"));
}

// A whole path typed, then "Speichern" clicked with the mouse: while the name was typed, the
// dialog's list picked the file of that name in a folder it had not shown before; the name with
// its extension added is still the one asked about and written, and the file picked is left alone.
void TestZeichnungsfenster::endungNachMausklick()
{
    Oeffne();
    QTemporaryDir anderer;
    QVERIFY(anderer.isValid());
    const QString text = anderer.filePath(QStringLiteral("wichtig.txt"));
    {
        QFile datei(text);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("wichtig");
    }
    const Antwort tippeUndKlicke = [text](QWidget *dialog) {
        qobject_cast<QFileDialog *>(dialog)->selectNameFilter(QStringLiteral("PNG-Bild (*.png)"));
        QVERIFY(TippeDateiname(dialog, text));
        QPushButton *speichern = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
        QVERIFY(speichern);
        // Clicked once this answer has returned, so that a question it brings is answered too.
        QTimer::singleShot(0, speichern, [speichern] { QTest::mouseClick(speichern, Qt::LeftButton); });
    };
    const Antwort ja = [](QWidget *frage) {
        auto *box = qobject_cast<QMessageBox *>(frage);
        QVERIFY(box);
        box->button(QMessageBox::Yes)->click();
    };
    const QList<GesehenesFenster> gesehen
        = Beantworte([&] { Klicke("BildSpeichern"); }, { tippeUndKlicke, ja });
    QFile datei(text);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), QByteArray("wichtig"));
    QFile bild(text + QStringLiteral(".png"));
    QVERIFY(bild.open(QIODevice::ReadOnly));
    QVERIFY(bild.readAll().startsWith("\x89PNG"));
    QCOMPARE(gesehen.size(), 1);
}

// "Bild speichern..." writes as "Speichern..." does: anything but a regular file or a link to one
// is refused in the window's line with nothing changed; links and hard links stay.
void TestZeichnungsfenster::bildZiele()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    const std::string ort = QFile::encodeName(ordner.path()).toStdString();
    const auto name = [&](const char *datei) { return ort + "/" + datei; };
    const auto art = [](const std::string &pfad, bool folgen) {
        struct stat info
        {
        };
        const int ergebnis = folgen ? ::stat(pfad.c_str(), &info) : ::lstat(pfad.c_str(), &info);
        return ergebnis == 0 ? info.st_mode & S_IFMT : 0;
    };
    QVERIFY(::mkfifo(name("fifo.png").c_str(), 0644) == 0);
    QVERIFY(::symlink("schleife-b.png", name("schleife-a.png").c_str()) == 0);
    QVERIFY(::symlink("schleife-a.png", name("schleife-b.png").c_str()) == 0);
    QVERIFY(::symlink("neu.png", name("haengt.png").c_str()) == 0);
    {
        QFile hart(QString::fromStdString(name("hart.png")));
        QVERIFY(hart.open(QIODevice::WriteOnly));
        hart.write("alt");
    }
    QVERIFY(::link(name("hart.png").c_str(), name("zweit.png").c_str()) == 0);
    struct Fall
    {
        const char *Datei;
        const char *Meldung;
        mode_t LArt; ///< what lstat sees afterwards
        mode_t Art; ///< what the name leads to afterwards, 0 for nothing
    };
    const Fall faelle[] = {
        { "fifo.png", "File access denied", S_IFIFO, S_IFIFO },
        { "schleife-a.png", "File access denied", S_IFLNK, 0 },
        { "haengt.png", "(kein Fehler)", S_IFLNK, S_IFREG },
        { "hart.png", "(kein Fehler)", S_IFREG, S_IFREG },
        { ".", "File access denied", S_IFDIR, S_IFDIR },
    };
    for (const Fall &fall : faelle) {
        const std::string pfad = name(fall.Datei);
        std::string meldung = "(kein Fehler)";
        try {
            zeichnung->SpeichereBild(
                QFile::decodeName(QByteArray::fromStdString(pfad)), TZeichnungsfenster::Bildformat::Png);
        } catch (const Fehler &f) {
            meldung = f.what();
        }
        QCOMPARE(QString::fromStdString(meldung), QString::fromUtf8(fall.Meldung));
        QCOMPARE(art(pfad, false), fall.LArt);
        QCOMPARE(art(pfad, true), fall.Art);
    }
    struct stat eins
    {
    }, zwei {};
    QVERIFY(::stat(name("hart.png").c_str(), &eins) == 0 && ::stat(name("zweit.png").c_str(), &zwei) == 0);
    QCOMPARE(eins.st_ino, zwei.st_ino);
    QCOMPARE(QImageReader(QString::fromStdString(name("zweit.png"))).format(), QByteArray("png"));
    QCOMPARE(QImageReader(QString::fromStdString(name("neu.png"))).format(), QByteArray("png"));
}

// Printing renders the title lines and the drawing onto the page; here into a PDF file.
void TestZeichnungsfenster::druckenInPdf()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    Befehl("MI_TSP");
    const QString name = ordner.filePath(QStringLiteral("druck.pdf"));
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(name);
    zeichnung->Drucke(drucker);
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    QVERIFY(inhalt.startsWith("%PDF-"));
    QVERIFY(inhalt.size() > 2000);
    // The title line and the step's text stand on the page above the drawing.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { name, QStringLiteral("-") });
    QVERIFY(text.waitForFinished());
    const QString seite = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(seite.startsWith(QStringLiteral("TSP\nSchritt ")), qPrintable(seite));

    // An empty drawing prints a page too.
    SetzeListen({}, {});
    QTRY_VERIFY(zeichnung->Bild().Knoten.empty());
    zeichnung->Drucke(drucker);
}

// "Drucken..." asks in the print dialog first; cancelled, nothing happens.
void TestZeichnungsfenster::druckDialog()
{
    Oeffne();
    const QList<GesehenesFenster> gesehen = Beantworte([&] { Klicke("Drucken"); }, { KlickeAbbrechen() });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Name, QStringLiteral("DruckDialog"));
    QVERIFY(gesehen[0].Modal);
    QCOMPARE(Teil<QLabel>("Meldung")->text(), QString());
}

void TestZeichnungsfenster::schlimmsterGraphLesbar_data()
{
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QStringList knoten, kanten;
    SchlimmsterGraph(knoten, kanten);
    QTest::newRow("gemischt") << knoten << kanten;
    QTest::newRow("vollständig") << knoten << Vollstaendig();
    QTest::newRow("100 parallele Kanten") << knoten << Hundertmal(QStringLiteral("CH,-2147483648"));
    QTest::newRow("100 Schleifen") << knoten << Hundertmal(QStringLiteral("CC,-2147483648"));
}

// A graph of 10 nodes and 100 edges is drawn with the marks of a search and no label overlapping.
void TestZeichnungsfenster::schlimmsterGraphLesbar()
{
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    SetzeListen(knoten, kanten);
    TZeichnungsfenster *zeichnung = Oeffne();
    Befehl("MI_Tiefensuche");
    QCOMPARE(zeichnung->Bild().Boegen.size(), std::size_t(100));
    QVERIFY(zeichnung->Bild().Ueberlappungsfrei);
    // The time of a redraw is measured in bench/bench_zeichnungsfenster.cpp, not here.
}

QTEST_MAIN(TestZeichnungsfenster)
#include "test_zeichnungsfenster.moc"
