// The main window itself: its components, menu and start state, and the two views in the grid.

#include "Fensterhilfen.h"
#include "Fenstertest.h"

#include "ui/Unit1.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <memory>

class TestFenster : public TFenstertest
{
    Q_OBJECT

    template <class T> T *Teil(const char *name) const
    {
        return fenster->findChild<T *>(QLatin1String(name));
    }
    QTableWidget *Gitter() const { return Teil<QTableWidget>("SG_Matrix"); }
    void SetzeListen(const QStringList &knoten, const QStringList &kanten)
    {
        SetzeZeilen(Teil<QPlainTextEdit>("M_Knoten"), knoten);
        SetzeZeilen(Teil<QPlainTextEdit>("M_Kanten"), kanten);
    }
    static Raster StandardMatrix();

private slots:
    void initTestCase();
    void fensterAmStart();
    void komponenten_data();
    void komponenten();
    void platzBeimVergroessern();
    void beschriftungenLesbar();
    void listenAmStart();
    void gitterAmStart();
    void kopfzellenHeben();
    void menue_data();
    void menue();
    void keineKurzwahl();
    void tabReihenfolge();
    void beendenSchliesst();

    void matrixansicht_data();
    void matrixansicht();
    void matrixFehlerLaesstGitter();
    void listenansicht();
    void listeNachMatrix();
    void listenFehlerLeertGitter();
    void paralleleKantenVerlaengernGitter();
};

void TestFenster::initTestCase()
{
    // The file dialogs keep their history in the user's Qt settings: not the real ones here.
    QStandardPaths::setTestModeEnabled(true);
}

// The window's name, caption, font and place: its frame is 536 x 393 at 192, 114.
void TestFenster::fensterAmStart()
{
    QCOMPARE(fenster->objectName(), QStringLiteral("Form1"));
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Graphen"));
    QCOMPARE(fenster->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(fenster->font().pixelSize(), 11);
    QTRY_COMPARE(fenster->frameGeometry(), QRect(192, 114, 536, 393));
    QCOMPARE(fenster->findChild<QMenuBar *>(QStringLiteral("MainMenu1")), fenster->menuBar());
}

void TestFenster::komponenten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QRect>("platz");
    QTest::newRow("Label1") << "Label1"
                            << "QLabel" << QRect(24, 16, 80, 13);
    QTest::newRow("Label2") << "Label2"
                            << "QLabel" << QRect(136, 16, 80, 13);
    QTest::newRow("M_Knoten") << "M_Knoten"
                              << "QPlainTextEdit" << QRect(24, 32, 81, 185);
    QTest::newRow("M_Kanten") << "M_Kanten"
                              << "QPlainTextEdit" << QRect(136, 32, 81, 185);
    QTest::newRow("SG_Matrix") << "SG_Matrix"
                               << "QTableWidget" << QRect(240, 16, 235, 235);
}

// Each component is a child of the central widget of its class at its place. A label may be
// wider than designed when its text needs it, never narrower.
void TestFenster::komponenten()
{
    QFETCH(QString, name);
    QFETCH(QString, klasse);
    QFETCH(QRect, platz);
    auto *teil = fenster->findChild<QWidget *>(name);
    QVERIFY(teil);
    QCOMPARE(QString::fromLatin1(teil->metaObject()->className()), klasse);
    QCOMPARE(teil->parentWidget(), fenster->centralWidget());
    QCOMPARE(teil->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(teil->font().pixelSize(), 11);
    QCOMPARE(teil->geometry(), platz);
}

// The components keep their places when the window is resized.
void TestFenster::platzBeimVergroessern()
{
    const QStringList namen { "Label1", "Label2", "M_Knoten", "M_Kanten", "SG_Matrix" };
    QList<QRect> vorher;
    for (const QString &name : namen)
        vorher << fenster->findChild<QWidget *>(name)->geometry();
    fenster->resize(900, 700);
    QTRY_COMPARE(fenster->size(), QSize(900, 700));
    for (int i = 0; i < namen.size(); ++i)
        QCOMPARE(fenster->findChild<QWidget *>(namen[i])->geometry(), vorher[i]);
}

// The captions of the labels, each wholly inside its label and not overlapping the next one.
void TestFenster::beschriftungenLesbar()
{
    auto *label1 = Teil<QLabel>("Label1");
    auto *label2 = Teil<QLabel>("Label2");
    QVERIFY(label1 && label2);
    QCOMPARE(label1->text(), QStringLiteral("Liste der Knoten:"));
    QCOMPARE(label2->text(), QStringLiteral("Liste der Kanten:"));
    for (QLabel *label : { label1, label2 }) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
            qPrintable(label->objectName()));
        QVERIFY(label->fontMetrics().height() <= label->height());
        QCOMPARE(label->textFormat() == Qt::RichText, false);
    }
    QVERIFY(label1->geometry().right() < label2->x());
    QVERIFY(label2->geometry().right() < Gitter()->x());
}

// Both lists start with the default graph and are plain editors without scroll bars.
void TestFenster::listenAmStart()
{
    auto *knoten = Teil<QPlainTextEdit>("M_Knoten");
    auto *kanten = Teil<QPlainTextEdit>("M_Kanten");
    QVERIFY(knoten && kanten);
    QCOMPARE(Zeilen(knoten), StandardKnoten);
    QCOMPARE(Zeilen(kanten), StandardKanten);
    for (QPlainTextEdit *liste : { knoten, kanten }) {
        QCOMPARE(liste->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(liste->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(liste->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(liste->tabChangesFocus());
        QVERIFY(!liste->isReadOnly());
    }
}

// The grid starts with 11 x 11 empty cells of 20 pixels that nobody can edit; only the cells
// outside the header row and column can be selected.
void TestFenster::gitterAmStart()
{
    QTableWidget *gitter = Gitter();
    QVERIFY(gitter);
    QCOMPARE(gitter->rowCount(), 11);
    QCOMPARE(gitter->columnCount(), 11);
    const QString unterschied = GitterUnterschied(gitter, LeeresRaster());
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
    for (int zeile = 0; zeile < 11; ++zeile) {
        for (int spalte = 0; spalte < 11; ++spalte) {
            const Qt::ItemFlags erwartet
                = zeile == 0 || spalte == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            QCOMPARE(gitter->item(zeile, spalte)->flags(), erwartet);
        }
        QCOMPARE(gitter->rowHeight(zeile), 20);
        QCOMPARE(gitter->columnWidth(zeile), 20);
    }
    QVERIFY(gitter->horizontalHeader()->isHidden());
    QVERIFY(gitter->verticalHeader()->isHidden());
    QCOMPARE(gitter->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(gitter->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(gitter->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(gitter->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The header row and column are drawn on the button colour, the other cells on the base colour.
void TestFenster::kopfzellenHeben()
{
    QTableWidget *gitter = Gitter();
    const QImage bild = gitter->grab().toImage();
    auto farbeIn = [&](int zeile, int spalte) {
        const QRect zelle = gitter->visualItemRect(gitter->item(zeile, spalte));
        return bild.pixelColor(gitter->viewport()->mapTo(gitter, zelle.center()));
    };
    const QColor knopf = gitter->palette().color(QPalette::Button);
    const QColor grund = gitter->palette().color(QPalette::Base);
    QVERIFY(knopf != grund);
    QCOMPARE(farbeIn(0, 0), knopf);
    QCOMPARE(farbeIn(0, 5), knopf);
    QCOMPARE(farbeIn(7, 0), knopf);
    QCOMPARE(farbeIn(1, 1), grund);
    QCOMPARE(farbeIn(10, 10), grund);
}

void TestFenster::menue_data()
{
    QTest::addColumn<int>("stelle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("punkte"); // "objectName=text", a separator as "N1=-"
    QTest::newRow("Datei") << 0 << "MI_Datei"
                           << "Datei"
                           << QStringList { "MI_Oeffnen=Öffnen...", "MI_Speichern=Speichern...", "N1=-",
                                  "MI_Beenden=Beenden" };
    QTest::newRow("Eulerkreis") << 1 << "MI_Eulerkreis"
                                << "Eulerkreis"
                                << QStringList { "MI_ExistenzEulerkreis=Prüfe Existenz",
                                       "MI_FindeEulerkreis=Finde Eulerkreis" };
    QTest::newRow("Darstellung") << 2 << "MI_Darstellung"
                                 << "Darstellung als..."
                                 << QStringList { "MI_Adjazenzmatrix=Adjazenzmatrix",
                                        "MI_Adjanzenzliste=Adjazenzliste", "MI_Zeichnung=Zeichnung" };
    QTest::newRow("Traversierung") << 3 << "MI_Traversierung"
                                   << "Traversierung"
                                   << QStringList { "MI_Tiefensuche=Tiefensuche",
                                          "MI_Tiefensuche_mit_Stack=Tiefensuche mit Stack",
                                          "MI_Breitensuche_mit_Queue=Breitensuche mit Queue" };
    QTest::newRow("Rundreise") << 4 << "MI_Rundreise"
                               << "Rundreiseproblem" << QStringList { "MI_Hamilton=Hamilton", "MI_TSP=TSP" };
    QTest::newRow("KurzeWege") << 5 << "MI_KurzeWege"
                               << "Kürzeste Wege" << QStringList { "MI_Dijkstra=Dijkstra" };
    QTest::newRow("Weitere") << 6 << "MI_Weitere"
                             << "Weitere Algorithmen"
                             << QStringList { "MI_Eulerweg=Finde Eulerweg",
                                    "MI_Kruskal=Minimaler Spannbaum (Kruskal)",
                                    "MI_Prim=Minimaler Spannbaum (Prim)" };
    QTest::newRow("Uebung") << 7 << "MI_Uebung"
                            << "Übung"
                            << QStringList { "MI_NeueAufgabe=Neue Aufgabe...",
                                   "MI_Arbeitsblatt=Arbeitsblatt drucken...",
                                   "MI_AntwortPruefen=Antwort prüfen..." };
}

// Each menu stands at its place in the menu bar with its items in order.
void TestFenster::menue()
{
    QFETCH(int, stelle);
    QFETCH(QString, name);
    QFETCH(QString, titel);
    QFETCH(QStringList, punkte);
    const QList<QAction *> leiste = fenster->menuBar()->actions();
    QCOMPARE(leiste.size(), 8);
    auto *menue = fenster->findChild<QMenu *>(name);
    QVERIFY(menue);
    QCOMPARE(leiste[stelle], menue->menuAction());
    QCOMPARE(menue->title(), titel);
    QStringList ist;
    for (const QAction *punkt : menue->actions())
        ist << punkt->objectName() + u'=' + (punkt->isSeparator() ? QStringLiteral("-") : punkt->text());
    QCOMPARE(ist, punkte);
}

// No menu or item has a shortcut key or a mnemonic.
void TestFenster::keineKurzwahl()
{
    QList<QAction *> punkte = fenster->menuBar()->actions();
    for (const QAction *menue : fenster->menuBar()->actions())
        punkte << menue->menu()->actions();
    QCOMPARE(punkte.size(), 8 + 21);
    for (const QAction *punkt : punkte) {
        QVERIFY2(punkt->shortcuts().isEmpty(), qPrintable(punkt->objectName()));
        QVERIFY2(!punkt->text().contains(u'&'), qPrintable(punkt->objectName()));
    }
    // Nor any other action of the window, those of the file dialogs included.
    for (const QAction *aktion : fenster->findChildren<QAction *>())
        QVERIFY2(aktion->shortcuts().isEmpty(), qPrintable(aktion->objectName() + u' ' + aktion->text()));
}

// The node list has the focus first; Tab leads to the edge list, then to the grid and on to the
// buttons under them.
void TestFenster::tabReihenfolge()
{
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    QTRY_COMPARE(QApplication::focusWidget(), Teil<QWidget>("M_Knoten"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Teil<QWidget>("M_Kanten"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Teil<QWidget>("SG_Matrix"));
    // Tab does not wander through the cells of the grid.
    for (const char *name : { "TB_Zeichnung", "TB_Weitere", "TB_Uebung", "M_Knoten" }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Teil<QWidget>(name));
    }
}

// "Beenden" closes the window without asking anything.
void TestFenster::beendenSchliesst()
{
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Beenden", {});
    QVERIFY(gesehen.isEmpty());
    QVERIFY(!fenster->isVisible());
}

// The matrix view of the default graph: names in row 0 and column 0, blanks beyond them.
Raster TestFenster::StandardMatrix()
{
    const QString U = QStringLiteral("---");
    const QList<QStringList> matrix { { "0", "1", "2", "3", "4", U }, { "1", "0", "6", U, "7", U },
        { "2", "6", "0", U, "8", U }, { "3", U, U, "0", U, "9" }, { "4", "7", "8", U, "0", "10" },
        { U, U, U, "9", "10", "0" } };
    Raster raster = LeeresRaster();
    for (int i = 1; i <= 10; ++i) {
        const QString name = i <= 6 ? StandardKnoten[i - 1] : QStringLiteral(" ");
        raster[0][i] = name;
        raster[i][0] = name;
    }
    for (int zeile = 1; zeile <= 6; ++zeile)
        for (int spalte = 1; spalte <= 6; ++spalte)
            raster[zeile][spalte] = matrix[zeile - 1][spalte - 1];
    return raster;
}

void TestFenster::matrixansicht_data()
{
    QTest::addColumn<QString>("knoten"); // the text of the node list
    QTest::addColumn<QString>("kanten");
    QTest::addColumn<Raster>("erwartet");

    QTest::newRow("Standardgraph") << StandardKnoten.join(u'\n') << StandardKanten.join(u'\n')
                                   << StandardMatrix();
    // A final line break adds no line: the graph stays the same.
    QTest::newRow("Zeilenumbruch am Ende")
        << StandardKnoten.join(u'\n') + u'\n' << StandardKanten.join(u'\n') + u'\n' << StandardMatrix();

    Raster zwei = LeeresRaster();
    for (int i = 1; i <= 10; ++i)
        zwei[0][i] = zwei[i][0] = QStringLiteral(" ");
    zwei[0][1] = zwei[1][0] = QStringLiteral("X");
    zwei[0][2] = zwei[2][0] = QStringLiteral("Y");
    zwei[1][1] = QStringLiteral("0");
    zwei[2][2] = QStringLiteral("0");
    zwei[1][2] = zwei[2][1] = QStringLiteral("-5");
    QTest::newRow("geaenderte Listen") << "Xaver\nY"
                                       << "XY;-5" << zwei;

    // A no-break space is a name of its own and must not become a blank on the way.
    Raster nbsp = zwei;
    nbsp[0][1] = nbsp[1][0] = QString(QChar::Nbsp);
    nbsp[1][2] = nbsp[2][1] = QStringLiteral("3");
    QTest::newRow("geschuetztes Leerzeichen") << QString(QChar::Nbsp) + QStringLiteral("\nY")
                                              << QString(QChar::Nbsp) + QStringLiteral("Y,3") << nbsp;

    Raster leer = LeeresRaster();
    for (int i = 1; i <= 10; ++i)
        leer[0][i] = leer[i][0] = QStringLiteral(" ");
    QTest::newRow("leere Knotenliste") << ""
                                       << "AB,1" << leer;
}

// "Adjazenzmatrix" fills the grid from the lists as they stand, and shows no box.
void TestFenster::matrixansicht()
{
    QFETCH(QString, knoten);
    QFETCH(QString, kanten);
    QFETCH(Raster, erwartet);
    Teil<QPlainTextEdit>("M_Knoten")->setPlainText(knoten);
    Teil<QPlainTextEdit>("M_Kanten")->setPlainText(kanten);
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Adjazenzmatrix", {});
    QCOMPARE(gesehen.size(), 0);
    const QString unterschied = GitterUnterschied(Gitter(), erwartet);
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
    QCOMPARE(Teil<QPlainTextEdit>("M_Knoten")->toPlainText(), QString(knoten).replace(QChar::Nbsp, u' '));
}

// A weight that is no number shows the error box; lists and grid stay as they were.
void TestFenster::matrixFehlerLaesstGitter()
{
    Waehle(fenster.get(), "MI_Adjazenzmatrix", {});
    const QStringList kanten { "AB,1", "AB,abc", "AC,xyz" };
    SetzeListen(StandardKnoten, kanten);
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Adjazenzmatrix");
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Klasse, QStringLiteral("QMessageBox"));
    QCOMPARE(gesehen[0].Titel, QStringLiteral("Graphen"));
    QCOMPARE(gesehen[0].Text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(gesehen[0].Symbol, int(QMessageBox::Critical));
    QCOMPARE(gesehen[0].Knoepfe, QStringList { "OK" });
    QVERIFY(gesehen[0].Modal);
    QCOMPARE(gesehen[0].Eltern, fenster.get());
    const QString unterschied = GitterUnterschied(Gitter(), StandardMatrix());
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
    QCOMPARE(Zeilen(Teil<QPlainTextEdit>("M_Kanten")), kanten);
}

// "Adjazenzliste" of the default graph: one column per node, its neighbours with the weights.
void TestFenster::listenansicht()
{
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Adjanzenzliste", {});
    QCOMPARE(gesehen.size(), 0);
    Raster erwartet = LeeresRaster();
    const QList<QStringList> spalten { { "A", "B1", "C2", "D3", "E4" }, { "B", "A1", "C5", "C6", "E7" },
        { "C", "A2", "B5", "B6", "E8" }, { "D", "A3", "F9" }, { "E", "A4", "B7", "C8", "F10" },
        { "F", "D9", "E10" } };
    for (int spalte = 1; spalte <= spalten.size(); ++spalte)
        for (int zeile = 0; zeile < spalten[spalte - 1].size(); ++zeile)
            erwartet[zeile][spalte] = spalten[spalte - 1][zeile];
    const QString unterschied = GitterUnterschied(Gitter(), erwartet);
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
}

// The list view after the matrix view leaves nothing of the matrix, its names in column 0 included.
void TestFenster::listeNachMatrix()
{
    Waehle(fenster.get(), "MI_Adjazenzmatrix", {});
    SetzeListen({ "A", "B" }, { "AB,7" });
    Waehle(fenster.get(), "MI_Adjanzenzliste", {});
    Raster erwartet = LeeresRaster();
    erwartet[0][1] = QStringLiteral("A");
    erwartet[0][2] = QStringLiteral("B");
    erwartet[1][1] = QStringLiteral("B7");
    erwartet[1][2] = QStringLiteral("A7");
    const QString unterschied = GitterUnterschied(Gitter(), erwartet);
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
}

// An error in the lists leaves the list view's grid cleared, and the box says why.
void TestFenster::listenFehlerLeertGitter()
{
    Waehle(fenster.get(), "MI_Adjazenzmatrix", {});
    SetzeListen(StandardKnoten, { "AB,abc" });
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Adjanzenzliste");
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(gesehen[0].Symbol, int(QMessageBox::Critical));
    const QString unterschied = GitterUnterschied(Gitter(), LeeresRaster());
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
}

// More parallel edges than rows: the grid grows and can scroll; the matrix view and an error
// afterwards bring it back to 11 rows that do not scroll.
void TestFenster::paralleleKantenVerlaengernGitter()
{
    QStringList kanten;
    for (int k = 1; k <= 15; ++k)
        kanten << QStringLiteral("AB,%1").arg(k);
    SetzeListen({ "A", "B" }, kanten);
    Waehle(fenster.get(), "MI_Adjanzenzliste", {});

    QTableWidget *gitter = Gitter();
    Raster erwartet = LeeresRaster(16);
    erwartet[0][1] = QStringLiteral("A");
    erwartet[0][2] = QStringLiteral("B");
    for (int k = 1; k <= 15; ++k) {
        erwartet[k][1] = QStringLiteral("B%1").arg(k);
        erwartet[k][2] = QStringLiteral("A%1").arg(k);
    }
    QString unterschied = GitterUnterschied(gitter, erwartet);
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
    QCOMPARE(gitter->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(gitter->item(15, 0)->flags(), Qt::ItemIsEnabled);
    QCOMPARE(gitter->item(15, 1)->flags(), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QCOMPARE(gitter->rowHeight(15), 20);

    Waehle(fenster.get(), "MI_Adjazenzmatrix", {});
    QCOMPARE(gitter->rowCount(), 11);
    QCOMPARE(gitter->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(gitter->item(1, 2)->text(), QStringLiteral("15"));

    Waehle(fenster.get(), "MI_Adjanzenzliste", {});
    QCOMPARE(gitter->rowCount(), 16);
    SetzeListen({ "A" }, { "AB,x" });
    Waehle(fenster.get(), "MI_Adjanzenzliste");
    unterschied = GitterUnterschied(gitter, LeeresRaster());
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
    QCOMPARE(gitter->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

QTEST_MAIN(TestFenster)
#include "test_fenster.moc"
