// "Antwort prüfen..." in the menu "Übung" through the real window: its dialog next to the main window,
// its verdicts and errors, the answer's marks in the drawing with the first wrong entry in red, and
// answers written by clicking arcs in the drawing.

#include "Fensterhilfen.h"
#include "Fenstertest.h"

#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPen>
#include <QPushButton>

#include <memory>

namespace {

const QColor AntwortMarke(0x76, 0x2a, 0x83);
const QColor FalscheMarke(0xe0, 0x10, 0x10);
const QColor Marke(0xe6, 0x55, 0x0d);

} // namespace

class TestAntwortPruefen : public TFenstertest
{
    Q_OBJECT

    QDialog *Dialog() const { return fenster->findChild<QDialog *>(QStringLiteral("AntwortPruefen")); }
    template <class T> T *Teil(const char *name) const
    {
        return Dialog()->findChild<T *>(QLatin1String(name));
    }
    TZeichnungsfenster *Zeichnung() const
    {
        return fenster->findChild<TZeichnungsfenster *>(QStringLiteral("Zeichnung"));
    }
    QDialog *OeffneDialog()
    {
        if (!Waehle(fenster.get(), "MI_AntwortPruefen", {}).isEmpty())
            qWarning("the dialog opened a modal window");
        if (Dialog() && !QTest::qWaitForWindowExposed(Dialog()))
            qWarning("the dialog is not shown");
        return Dialog();
    }
    TZeichnungsfenster *OeffneZeichnung()
    {
        Waehle(fenster.get(), "MI_Zeichnung", {});
        if (Zeichnung() && !QTest::qWaitForWindowExposed(Zeichnung()))
            qWarning("the drawing is not shown");
        return Zeichnung();
    }
    /// Chooses the command, types the answer and clicks "Prüfen"; returns the boxes it opened.
    QList<GesehenesFenster> Pruefe(
        const QString &befehl, const QString &antwort, QList<Antwort> antworten = {})
    {
        auto *auswahl = Teil<QComboBox>("Befehl");
        auswahl->setCurrentIndex(auswahl->findText(befehl));
        Teil<QPlainTextEdit>("Antwort")->setPlainText(antwort);
        return Beantworte([this] { QTest::mouseClick(Teil<QPushButton>("Pruefen"), Qt::LeftButton); },
            std::move(antworten));
    }
    QString Urteil() const { return Teil<QLabel>("Urteil")->text(); }
    /// The pen colour of the scene item of this role and index (arc index or node number).
    QColor Farbe(const QString &rolle, int index) const
    {
        for (QGraphicsItem *element : Zeichnung()->Szene->items())
            if (element->data(TZeichnungsfenster::Rolle).toString() == rolle
                && element->data(TZeichnungsfenster::Index).toInt() == index)
                return static_cast<QAbstractGraphicsShapeItem *>(element)->pen().color();
        return {};
    }
    /// The index of the arc of edge line `kante`.
    int Bogen(int kante) const
    {
        const auto &boegen = Zeichnung()->Bild().Boegen;
        for (std::size_t b = 0; b < boegen.size(); ++b)
            if (boegen[b].Kante == kante)
                return static_cast<int>(b);
        return -1;
    }
    /// Clicks the arc of edge line `kante` a third of the way along, away from where arcs cross.
    void KlickeBogen(int kante)
    {
        const zeichnung::Punkt p = zeichnung::PunktAuf(
            Zeichnung()->Bild().Boegen[static_cast<std::size_t>(Bogen(kante))].Bezierkurve, 0.3);
        QTest::mouseClick(Zeichnung()->Ansicht->viewport(), Qt::LeftButton, {},
            Zeichnung()->Ansicht->mapFromScene(QPointF(p.X, p.Y)));
    }

private slots:
    void menueUndDialog();
    void urteile_data();
    void urteile();
    void fehlerWieDerBefehl();
    void markenInDerZeichnung();
    void antwortDurchKlicks();
};

// "Übung", the last menu, after "Kürzeste Wege", holds "Antwort prüfen..."; the dialog is not modal,
// offers the commands with a box result and enables the options where they apply.
void TestAntwortPruefen::menueUndDialog()
{
    QStringList menues;
    for (QAction *a : fenster->menuBar()->actions())
        menues << a->menu()->objectName();
    QVERIFY(menues.size() >= 2);
    QCOMPARE(menues.last(), QStringLiteral("MI_Uebung"));
    QVERIFY(menues.indexOf(QStringLiteral("MI_KurzeWege")) < menues.indexOf(QStringLiteral("MI_Uebung")));
    auto *uebung = fenster->findChild<QMenu *>(QStringLiteral("MI_Uebung"));
    QCOMPARE(uebung->title(), QStringLiteral("Übung"));
    auto *punkt = uebung->findChild<QAction *>(QStringLiteral("MI_AntwortPruefen"));
    QVERIFY(punkt);
    QVERIFY(uebung->actions().contains(punkt));
    QCOMPARE(punkt->text(), QStringLiteral("Antwort prüfen..."));

    QDialog *dialog = OeffneDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Antwort prüfen"));
    auto *befehl = Teil<QComboBox>("Befehl");
    QStringList befehle;
    for (int i = 0; i < befehl->count(); ++i)
        befehle << befehl->itemText(i);
    QCOMPARE(befehle,
        QStringList({ "Prüfe Existenz", "Finde Eulerkreis", "Tiefensuche", "Tiefensuche mit Stack",
            "Breitensuche mit Queue", "Hamilton", "TSP", "Dijkstra", "Finde Eulerweg",
            "Minimaler Spannbaum (Kruskal)", "Minimaler Spannbaum (Prim)" }));
    QVERIFY(Teil<QPlainTextEdit>("Antwort"));
    QCOMPARE(
        Teil<QCheckBox>("JedeReihenfolge")->text(), QStringLiteral("Jede Reihenfolge der Nachbarn zulassen"));
    QCOMPARE(Teil<QPushButton>("Pruefen")->text(), QStringLiteral("Prüfen"));
    QCOMPARE(Teil<QLineEdit>("Start")->text(), QStringLiteral("1"));
    for (const QString &b : befehle) {
        befehl->setCurrentIndex(befehl->findText(b));
        QCOMPARE(Teil<QCheckBox>("JedeReihenfolge")->isEnabled(), b.contains(QStringLiteral("suche")));
        QCOMPARE(Teil<QLineEdit>("Start")->isEnabled(), b == QStringLiteral("Dijkstra"));
    }

    // The main window goes on working beside it; the menu raises the same dialog again.
    Waehle(fenster.get(), "MI_Adjazenzmatrix", {});
    QCOMPARE(fenster->findChild<QTableWidget *>(QStringLiteral("SG_Matrix"))->item(1, 2)->text(),
        QStringLiteral("1"));
    QCOMPARE(OeffneDialog(), dialog);
    QCOMPARE(fenster->findChildren<QDialog *>(QStringLiteral("AntwortPruefen")).size(), 1);
}

void TestAntwortPruefen::urteile_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("jede");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("urteil");
    QTest::newRow("falsche Tiefensuche") << "Tiefensuche"
                                         << "AB, BC, CA" << false << "1"
                                         << "Falsch: Eintrag 3 (CA): A ist schon besucht.";
    QTest::newRow("Tiefensuche des Programms") << "Tiefensuche"
                                               << "AB, BC, CE, EF, FD, " << false << "1"
                                               << "Richtig.";
    QTest::newRow("andere Reihenfolge streng")
        << "Tiefensuche mit Stack"
        << "AE EF FD EC CB" << false << "1"
        << "Falsch: Eintrag 1 (AE): Bei der Tiefensuche ist von A aus zuerst B dran.";
    QTest::newRow("andere Reihenfolge frei")
        << "Tiefensuche mit Stack"
        << "AE EF FD EC CB" << true << "1"
        << "Richtig. In der Reihenfolge der Knotenliste findet das Programm andere Kanten.";
    QTest::newRow("frei nur bei den Suchen") << "Hamilton"
                                             << "AD-DF-FE-EC-CB-BA-" << true << "1"
                                             << "Richtig.";
    QTest::newRow("Dijkstra von 6") << "Dijkstra"
                                    << "AD-BA-CA-DF-EF-" << false << "6"
                                    << "Richtig.";
    QTest::newRow("Distanzen") << "Dijkstra"
                               << "B=1\nC=2\nD=3\nE=4\nF=13" << false << "1"
                               << "Falsch: Eintrag 5 (F=13): Die Distanz von F ist falsch.";
    // Control characters in the answer are shown as their codes.
    QTest::newRow("Steuerzeichen") << "Tiefensuche" << QStringLiteral("AB, B\u0001C\u0085") << false << "1"
                                   << "Falsch: Eintrag 2 (B0x01C0x85): Ein Eintrag braucht zwei Knotennamen.";
    QTest::newRow("Existenz") << "Prüfe Existenz"
                              << "ja" << false << "1"
                              << "Richtig.";
}

// The verdict shows in the dialog; the option counts for the searches only, the start for Dijkstra.
void TestAntwortPruefen::urteile()
{
    QFETCH(QString, befehl);
    QFETCH(QString, antwort);
    QFETCH(bool, jede);
    QFETCH(QString, start);
    QFETCH(QString, urteil);
    OeffneDialog();
    Teil<QCheckBox>("JedeReihenfolge")->setChecked(jede);
    Teil<QLineEdit>("Start")->setText(start);
    QVERIFY(Pruefe(befehl, antwort).isEmpty());
    QCOMPARE(Urteil(), urteil);
    // A change of the answer clears the verdict.
    Teil<QPlainTextEdit>("Antwort")->appendPlainText(QStringLiteral(" "));
    QCOMPARE(Urteil(), QString());
}

// A graph that cannot be built, or a start that is no number, gives the command's error box, and
// the dialog keeps no verdict.
void TestAntwortPruefen::fehlerWieDerBefehl()
{
    OeffneDialog();
    QVERIFY(Pruefe("Tiefensuche", "AB").isEmpty());
    QCOMPARE(Urteil(), QStringLiteral("Falsch: Knoten C, D, E, F kommen nicht vor."));
    SetzeZeilen(fenster->findChild<QPlainTextEdit *>(QStringLiteral("M_Kanten")), { "AB,x" });
    QList<GesehenesFenster> boxen = Pruefe("Tiefensuche", "AB", { KlickeOk() });
    QCOMPARE(boxen.size(), 1);
    QCOMPARE(boxen.first().Text, QStringLiteral("'x' is not a valid integer value."));
    QCOMPARE(Urteil(), QString());

    SetzeZeilen(fenster->findChild<QPlainTextEdit *>(QStringLiteral("M_Kanten")), StandardKanten);
    Teil<QLineEdit>("Start")->setText(QStringLiteral("7"));
    boxen = Pruefe("Dijkstra", "BA", { KlickeOk() });
    QCOMPARE(boxen.size(), 1);
    QCOMPARE(boxen.first().Text, QStringLiteral("Der Startknoten muss eine Zahl von 1 bis 6 sein."));
    QCOMPARE(Urteil(), QString());
}

// With the drawing open the answer's entries are marked with their numbers and the first wrong one
// in red, its nodes too; a distance marks its node; a command's run replaces the marks.
void TestAntwortPruefen::markenInDerZeichnung()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    OeffneDialog();
    QVERIFY(Pruefe("Tiefensuche", "AB, BC, CA").isEmpty());
    QCOMPARE(zeichnung->FalscherEintrag(), 3);
    QCOMPARE(zeichnung->Anzeige().Anzahl(), 3);
    QCOMPARE(Farbe("Bogen", Bogen(1)), AntwortMarke); // AB
    QCOMPARE(Farbe("Bogen", Bogen(6)), AntwortMarke); // BC, the line whose weight the matrix holds
    QCOMPARE(Farbe("Bogen", Bogen(2)), FalscheMarke); // CA
    QCOMPARE(Farbe("Knoten", 1), FalscheMarke);
    QCOMPARE(Farbe("Knoten", 3), FalscheMarke);
    QCOMPARE(Farbe("Knoten", 2), AntwortMarke);

    // An entry whose names no arc joins: its nodes in red.
    QVERIFY(Pruefe("Hamilton", "AD DC").isEmpty());
    QCOMPARE(zeichnung->FalscherEintrag(), 2);
    QCOMPARE(Farbe("Knoten", 3), FalscheMarke);
    QCOMPARE(Farbe("Knoten", 4), FalscheMarke);
    QCOMPARE(Farbe("Knoten", 1), AntwortMarke);

    // Wrong as a whole: no entry in red.
    QVERIFY(Pruefe("Finde Eulerkreis", "AB BC CA").isEmpty());
    QCOMPARE(zeichnung->FalscherEintrag(), 0);
    QCOMPARE(Farbe("Bogen", Bogen(2)), AntwortMarke);

    // Distances mark their nodes.
    QVERIFY(Pruefe("Dijkstra", "B=1 F=13").isEmpty());
    QCOMPARE(zeichnung->FalscherEintrag(), 2);
    QCOMPARE(Farbe("Knoten", 6), FalscheMarke);
    QCOMPARE(Farbe("Knoten", 2), AntwortMarke);

    // A command shows its own marks again.
    Waehle(fenster.get(), "MI_Tiefensuche");
    QCOMPARE(zeichnung->FalscherEintrag(), 0);
    QCOMPARE(Farbe("Bogen", Bogen(1)), Marke);
}

// While the dialog is open, clicking arcs in the drawing writes the answer, one entry a click, in
// the walking direction; a press on a node still drags it; closed, the dialog takes no clicks.
void TestAntwortPruefen::antwortDurchKlicks()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    OeffneDialog();
    auto *befehl = Teil<QComboBox>("Befehl");
    befehl->setCurrentIndex(befehl->findText(QStringLiteral("Tiefensuche")));
    auto *antwort = Teil<QPlainTextEdit>("Antwort");
    for (int kante : { 1, 5, 8, 10, 9 }) // AB BC CE EF DF
        KlickeBogen(kante);
    QCOMPARE(antwort->toPlainText(), QStringLiteral("AB, BC, CE, EF, FD, "));
    QVERIFY(Pruefe("Tiefensuche", antwort->toPlainText()).isEmpty());
    QCOMPARE(Urteil(), QStringLiteral("Richtig."));

    // Dijkstra: node, then predecessor.
    befehl->setCurrentIndex(befehl->findText(QStringLiteral("Dijkstra")));
    antwort->clear();
    KlickeBogen(3); // AD
    KlickeBogen(9); // DF
    QCOMPARE(antwort->toPlainText(), QStringLiteral("DA-FD-"));

    // A press on a node drags it and writes nothing.
    const zeichnung::Punkt a = zeichnung->Bild().Knoten[0].Mitte;
    QWidget *flaeche = zeichnung->Ansicht->viewport();
    QTest::mousePress(flaeche, Qt::LeftButton, {}, zeichnung->Ansicht->mapFromScene(QPointF(a.X, a.Y)));
    QTest::mouseMove(flaeche, zeichnung->Ansicht->mapFromScene(QPointF(a.X + 30, a.Y + 30)));
    QTest::mouseRelease(
        flaeche, Qt::LeftButton, {}, zeichnung->Ansicht->mapFromScene(QPointF(a.X + 30, a.Y + 30)));
    QVERIFY(std::abs(zeichnung->Bild().Knoten[0].Mitte.X - a.X - 30) < 1.5);
    QCOMPARE(antwort->toPlainText(), QStringLiteral("DA-FD-"));

    Dialog()->close();
    KlickeBogen(1);
    QCOMPARE(antwort->toPlainText(), QStringLiteral("DA-FD-"));
}

QTEST_MAIN(TestAntwortPruefen)
#include "test_antwortpruefen.moc"
