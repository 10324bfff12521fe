// The two windows as a workspace, through the real window: every menu in sight at the default size,
// the drawing window with the main window's menus, beside it and fitted whenever it is shown, the
// answer dialog in front of it, and a tool tip on every button.

#include "Fensterhilfen.h"
#include "Fenstertest.h"

#include "befehle/Antwort.h"
#include "befehle/Befehlstabelle.h"
#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTextCursor>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

class TestArbeitsplatz : public TFenstertest
{
    Q_OBJECT

    template <class T> T *Teil(const char *name) const
    {
        return fenster->findChild<T *>(QLatin1String(name));
    }
    TZeichnungsfenster *Zeichnung() const
    {
        return fenster->findChild<TZeichnungsfenster *>(QStringLiteral("Zeichnung"));
    }
    TZeichnungsfenster *OeffneZeichnung()
    {
        if (!Waehle(fenster.get(), "MI_Zeichnung", {}).isEmpty())
            qWarning("opening the drawing opened a modal window");
        if (Zeichnung() && !QTest::qWaitForWindowExposed(Zeichnung()))
            qWarning("the drawing is not shown");
        return Zeichnung();
    }
    /// The menu of the drawing's menu bar with this objectName.
    QMenu *MenueDerZeichnung(const char *name) const
    {
        for (QAction *a : Zeichnung()->Menueleiste->actions())
            if (a->menu() && a->menu()->objectName() == QLatin1String(name))
                return a->menu();
        return nullptr;
    }

private slots:
    // Nothing the tests do writes into the user's own standard folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void jedesMenueInSicht();
    void knoepfeImFreienBand();
    void knoepfeOeffnenDieMenues_data();
    void knoepfeOeffnenDieMenues();
    void zeichnungOeffnetMitKnopf();
    void zeichnungTraegtDieMenues();
    void menueDerZeichnungFuehrtAus();
    void eingepasstBeimZeigen();
    void dialogVorDerZeichnung();
    void jederKnopfMitTipp();
    void abzeichenInWegfolge_data();
    void abzeichenInWegfolge();
    void spannbaumOhnePfeile();
    void leereZeichnungMitHinweis();
    void gummibandBeimVerbinden();
    void abgelehnteBearbeitungSagtWarum();
    void klickNaheDerLinie();
    void platzhalterJeBefehl();
    void antwortHoechstensEinMiB();
    void urteilBrichtUm();
    void startNachNamen();
};

// At the default size every menu of the menu bar is either shown in the bar, left of its overflow
// arrow, or opened by a button of the window.
void TestArbeitsplatz::jedesMenueInSicht()
{
    QMenuBar *leiste = fenster->menuBar();
    QTRY_COMPARE(fenster->frameGeometry().size(), QSize(536, 393));
    const auto *pfeil = leiste->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    const int grenze = pfeil && pfeil->isVisible() ? pfeil->x() : leiste->width();
    QStringList verborgen;
    for (QAction *menue : leiste->actions()) {
        if (leiste->actionGeometry(menue).right() < grenze)
            continue;
        bool mitKnopf = false;
        for (const QToolButton *knopf : fenster->centralWidget()->findChildren<QToolButton *>())
            mitKnopf = mitKnopf || (knopf->isVisible() && knopf->menu() == menue->menu());
        if (!mitKnopf)
            verborgen << menue->text();
    }
    QVERIFY2(verborgen.isEmpty(), qPrintable(verborgen.join(u", ")));
}

// The three buttons stand in the band under the lists and the grid, apart from each other, wholly
// inside the window at its default size, and leave the designed components where they were.
void TestArbeitsplatz::knoepfeImFreienBand()
{
    QTRY_COMPARE(fenster->frameGeometry().size(), QSize(536, 393));
    const QRect flaeche = fenster->centralWidget()->rect();
    QList<QRect> belegt;
    for (const char *name : { "Label1", "Label2", "M_Knoten", "M_Kanten", "SG_Matrix" })
        belegt << Teil<QWidget>(name)->geometry();
    QCOMPARE(Teil<QWidget>("SG_Matrix")->geometry(), QRect(240, 16, 235, 235));
    for (const char *name : { "TB_Zeichnung", "TB_Weitere", "TB_Uebung" }) {
        auto *knopf = Teil<QToolButton>(name);
        QVERIFY2(knopf, name);
        QCOMPARE(knopf->parentWidget(), fenster->centralWidget());
        QVERIFY(knopf->isVisible());
        QVERIFY2(flaeche.contains(knopf->geometry()), name);
        for (const QRect &r : belegt)
            QVERIFY2(!r.intersects(knopf->geometry()), name);
        belegt << knopf->geometry();
    }
}

void TestArbeitsplatz::knoepfeOeffnenDieMenues_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("menue");
    QTest::newRow("Weitere Algorithmen") << "TB_Weitere"
                                         << "MI_Weitere";
    QTest::newRow("Übung") << "TB_Uebung"
                           << "MI_Uebung";
}

// A click on the button opens the very menu of the menu bar, with its title on the button.
void TestArbeitsplatz::knoepfeOeffnenDieMenues()
{
    QFETCH(QString, knopf);
    QFETCH(QString, menue);
    auto *k = fenster->findChild<QToolButton *>(knopf);
    auto *m = fenster->findChild<QMenu *>(menue);
    QVERIFY(k && m);
    QVERIFY(fenster->menuBar()->actions().contains(m->menuAction()));
    QCOMPARE(k->text(), m->title());
    // The menu runs modally from the click; it is closed as soon as it is seen.
    QPointer<QWidget> gesehen;
    QTimer::singleShot(0, this, [&gesehen] {
        gesehen = QApplication::activePopupWidget();
        if (gesehen)
            gesehen->close();
    });
    QTest::mouseClick(k, Qt::LeftButton);
    QTRY_VERIFY(gesehen);
    QCOMPARE(gesehen.data(), static_cast<QWidget *>(m));
}

// "Zeichnung" opens the drawing window, as the menu item does.
void TestArbeitsplatz::zeichnungOeffnetMitKnopf()
{
    QVERIFY(!Zeichnung());
    QTest::mouseClick(Teil<QToolButton>("TB_Zeichnung"), Qt::LeftButton);
    QVERIFY(Zeichnung());
    QVERIFY(QTest::qWaitForWindowExposed(Zeichnung()));
    QCOMPARE(Teil<QToolButton>("TB_Zeichnung")->text(), QStringLiteral("Zeichnung"));
}

// The drawing window's menu bar holds the main window's menus in their order, each with the very
// actions of the main window's.
void TestArbeitsplatz::zeichnungTraegtDieMenues()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    QVERIFY(zeichnung);
    const QList<QAction *> haupt = fenster->menuBar()->actions();
    const QList<QAction *> hier = zeichnung->Menueleiste->actions();
    QCOMPARE(hier.size(), haupt.size());
    for (int i = 0; i < haupt.size(); ++i) {
        QVERIFY(hier[i]->menu());
        QCOMPARE(hier[i]->menu()->title(), haupt[i]->menu()->title());
        QCOMPARE(hier[i]->menu()->actions(), haupt[i]->menu()->actions());
    }
}

// A command chosen in the drawing's menu runs as from the main window: its box, and its marks in
// the drawing.
void TestArbeitsplatz::menueDerZeichnungFuehrtAus()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    QMenu *menue = MenueDerZeichnung("MI_Traversierung");
    QVERIFY(menue);
    QAction *punkt = nullptr;
    for (QAction *a : menue->actions())
        if (a->objectName() == QLatin1String("MI_Tiefensuche_mit_Stack"))
            punkt = a;
    QVERIFY(punkt);
    const QList<GesehenesFenster> gesehen = Beantworte([punkt] { punkt->trigger(); }, { KlickeOk() });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Text, QStringLiteral("AB, BC, CE, EF, FD, "));
    QCOMPARE(zeichnung->Anzeige().Anzahl(), 5);
}

// Whenever the window is shown, also when it opens again after being closed, the whole drawing
// fills the view in one direction.
void TestArbeitsplatz::eingepasstBeimZeigen()
{
    for (int mal = 0; mal < 2; ++mal) {
        QPointer<TZeichnungsfenster> zeichnung = OeffneZeichnung();
        QVERIFY(zeichnung);
        const QRect platz = zeichnung->Ansicht->viewport()->rect();
        QTRY_VERIFY2(
            [&] {
                const QRectF gezeigt
                    = zeichnung->Ansicht->mapFromScene(zeichnung->Szene->sceneRect()).boundingRect();
                return gezeigt.width() >= 0.95 * platz.width() || gezeigt.height() >= 0.95 * platz.height();
            }(),
            qPrintable(QStringLiteral("Durchgang %1").arg(mal)));
        const QRectF gezeigt = zeichnung->Ansicht->mapFromScene(zeichnung->Szene->sceneRect()).boundingRect();
        QVERIFY(gezeigt.width() <= platz.width() + 2 && gezeigt.height() <= platz.height() + 2);
        zeichnung->close();
        QTRY_VERIFY(!zeichnung);
    }
}

// While both are open the dialog "Antwort prüfen" is transient for the drawing, which keeps it in
// front of the drawing, whichever of the two was opened first.
void TestArbeitsplatz::dialogVorDerZeichnung()
{
    for (bool dialogZuerst : { false, true }) {
        if (dialogZuerst)
            Waehle(fenster.get(), "MI_AntwortPruefen", {});
        TZeichnungsfenster *zeichnung = OeffneZeichnung();
        if (!dialogZuerst)
            Waehle(fenster.get(), "MI_AntwortPruefen", {});
        auto *dialog = Teil<QDialog>("AntwortPruefen");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->windowHandle());
        QCOMPARE(dialog->windowHandle()->transientParent(), zeichnung->windowHandle());
        dialog->close();
        zeichnung->close();
        QTRY_VERIFY(!Zeichnung());
    }
}

// Every button of the main window, the drawing window and the dialog "Antwort prüfen" says what it
// does in a tool tip.
void TestArbeitsplatz::jederKnopfMitTipp()
{
    OeffneZeichnung();
    Waehle(fenster.get(), "MI_AntwortPruefen", {});
    QStringList ohne;
    for (QWidget *fensterTeil : { static_cast<QWidget *>(fenster.get()), static_cast<QWidget *>(Zeichnung()),
             Teil<QWidget>("AntwortPruefen") })
        for (QAbstractButton *knopf : fensterTeil->findChildren<QAbstractButton *>()) {
            // The buttons of the file dialogs and the overflow arrow of a menu bar are Qt's own.
            if (knopf->window() != fensterTeil || qobject_cast<QMenuBar *>(knopf->parentWidget())
                || !knopf->isVisible())
                continue;
            if (knopf->toolTip().isEmpty())
                ohne << knopf->objectName() + u'/' + knopf->text();
        }
    QVERIFY2(ohne.isEmpty(), qPrintable(ohne.join(u", ")));
}

void TestArbeitsplatz::abzeichenInWegfolge_data()
{
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QStringList>("kanten");
    // Whether every step shows entries of the result; the circuit searches show the path they
    // stand on until they find the circuit.
    QTest::addColumn<bool>("jederSchritt");
    QStringList ohneEF = StandardKanten;
    ohneEF.removeAll(QStringLiteral("EF,10"));
    // The Euler path of the default graph without EF is found as EC CB BE EA AD DF CB BA AC and
    // walked as EC CB BA AC CB BE EA AD DF.
    QTest::newRow("Eulerweg") << "MI_Eulerweg" << ohneEF << true;
    QTest::newRow("Eulerkreis") << "MI_FindeEulerkreis"
                                << QStringList { "AB,1", "BC,2", "CA,3", "CD,4", "DE,5", "EC,6" } << true;
    QTest::newRow("Hamilton") << "MI_Hamilton" << StandardKanten << false;
    QTest::newRow("TSP") << "MI_TSP" << StandardKanten << false;
}

// At every step of the trace that shows entries of the result, and at the end, badge k stands on an
// arc between the two nodes of the walk's k-th entry; at the end the badges are 1..n, one for each
// entry.
void TestArbeitsplatz::abzeichenInWegfolge()
{
    QFETCH(QString, punkt);
    QFETCH(QStringList, kanten);
    QFETCH(bool, jederSchritt);
    SetzeZeilen(Teil<QPlainTextEdit>("M_Kanten"), kanten);
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), qPrintable(punkt));
    QCOMPARE(gesehen.size(), 1);
    const QStringList eintraege = gesehen[0].Text.split(u'-', Qt::SkipEmptyParts);
    QVERIFY(eintraege.size() >= 3);
    const zeichnung::Bild &bild = zeichnung->Bild();
    const int schritte = zeichnung->AblaufSchritt();
    QVERIFY(schritte > 0);
    while (zeichnung->AblaufSchritt() > 0)
        QTest::mouseClick(zeichnung->findChild<QPushButton *>(QStringLiteral("Zurueck")), Qt::LeftButton);
    for (int schritt = 0; schritt <= schritte; ++schritt) {
        if (schritt > 0)
            QTest::mouseClick(zeichnung->findChild<QPushButton *>(QStringLiteral("Weiter")), Qt::LeftButton);
        QCOMPARE(zeichnung->AblaufSchritt(), schritt);
        if (!jederSchritt && schritt < schritte)
            continue;
        QList<int> gezeigt;
        for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
            const zeichnung::BogenBild &bogen = bild.Boegen[b];
            const QString text
                = QString::fromStdString(zeichnung->Anzeige().MarkeVon(static_cast<int>(b)).Text);
            const QString enden
                = QString(QChar::fromLatin1(bild.Knoten[static_cast<std::size_t>(bogen.I - 1)].Name))
                + QChar::fromLatin1(bild.Knoten[static_cast<std::size_t>(bogen.J - 1)].Name);
            for (const QString &nummer : text.split(u',', Qt::SkipEmptyParts)) {
                const int k = nummer.toInt();
                QVERIFY2(k >= 1 && k <= eintraege.size(), qPrintable(nummer));
                const QString eintrag = eintraege[k - 1];
                QVERIFY2(eintrag == enden || eintrag == QString(enden.back()) + enden.front(),
                    qPrintable(QStringLiteral("Schritt %1: Abzeichen %2 auf %3, Eintrag %4")
                                   .arg(schritt)
                                   .arg(k)
                                   .arg(enden, eintrag)));
                gezeigt << k;
            }
        }
        if (schritt == schritte) {
            std::sort(gezeigt.begin(), gezeigt.end());
            QList<int> alle;
            for (int k = 1; k <= eintraege.size(); ++k)
                alle << k;
            QCOMPARE(gezeigt, alle);
        }
    }
}

// The edges of a spanning tree are marked without arrowheads; Dijkstra's tree keeps them.
void TestArbeitsplatz::spannbaumOhnePfeile()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    auto pfeile = [zeichnung] {
        int anzahl = 0;
        for (QGraphicsItem *element : zeichnung->Szene->items())
            anzahl += element->data(TZeichnungsfenster::Rolle).toString() == QLatin1String("Pfeil");
        return anzahl;
    };
    for (const char *punkt : { "MI_Kruskal", "MI_Prim" }) {
        Waehle(fenster.get(), punkt);
        QCOMPARE(zeichnung->Anzeige().Anzahl(), 5);
        QCOMPARE(pfeile(), 0);
    }
    Waehle(fenster.get(), "MI_Dijkstra", { GibEin(QStringLiteral("1")), KlickeOk() });
    QCOMPARE(pfeile(), 5);
}

// An empty drawing shows how to draw: a light hint in its middle, gone once there is a node.
void TestArbeitsplatz::leereZeichnungMitHinweis()
{
    SetzeZeilen(Teil<QPlainTextEdit>("M_Knoten"), {});
    SetzeZeilen(Teil<QPlainTextEdit>("M_Kanten"), {});
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    auto hinweise = [zeichnung] {
        QStringList texte;
        for (QGraphicsItem *element : zeichnung->Szene->items())
            if (element->data(TZeichnungsfenster::Rolle).toString() == QLatin1String("Leerhinweis"))
                texte << static_cast<QGraphicsSimpleTextItem *>(element)->text();
        return texte;
    };
    QCOMPARE(hinweise(),
        QStringList { QStringLiteral("Doppelklick: Knoten · Umschalt+Ziehen: Kante · Entf: löschen") });
    SetzeZeilen(Teil<QPlainTextEdit>("M_Knoten"), { "A" });
    QTRY_COMPARE(zeichnung->Bild().Knoten.size(), std::size_t(1));
    QVERIFY(hinweise().isEmpty());
}

// While an edge is dragged with Shift, a line runs from where the drag began to the mouse; it goes
// when the button is released.
void TestArbeitsplatz::gummibandBeimVerbinden()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    QWidget *flaeche = zeichnung->Ansicht->viewport();
    const zeichnung::Punkt a = zeichnung->Bild().Knoten[0].Mitte;
    const QPoint start = zeichnung->Ansicht->mapFromScene(QPointF(a.X, a.Y));
    QVERIFY(zeichnung->Ansicht->Gummiband().isNull());
    QTest::mousePress(flaeche, Qt::LeftButton, Qt::ShiftModifier, start);
    const QPoint hier = start + QPoint(40, 30);
    QMouseEvent bewegt(QEvent::MouseMove, QPointF(hier), flaeche->mapToGlobal(QPointF(hier)), Qt::NoButton,
        Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(flaeche, &bewegt);
    const QLineF band = zeichnung->Ansicht->Gummiband();
    QCOMPARE(band.p1(), zeichnung->Ansicht->mapToScene(start));
    QCOMPARE(band.p2(), zeichnung->Ansicht->mapToScene(hier));
    // Released over no node: no edge, no question, and the line is gone.
    QVERIFY(Beantworte([&] { QTest::mouseRelease(flaeche, Qt::LeftButton, Qt::ShiftModifier, hier); }, {})
                .isEmpty());
    QVERIFY(zeichnung->Ansicht->Gummiband().isNull());
}

// An edit that the lists or the input refuse says which edit and why in the message line, the
// place of a bad line included; the next edit that succeeds clears it.
void TestArbeitsplatz::abgelehnteBearbeitungSagtWarum()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    auto *meldung = zeichnung->findChild<QLabel *>(QStringLiteral("Meldung"));
    QWidget *flaeche = zeichnung->Ansicht->viewport();
    // A weight that is no number.
    const zeichnung::Rechteck feld = zeichnung->Bild().Boegen[0].GewichtFeld;
    const QPoint gewicht
        = zeichnung->Ansicht->mapFromScene(QPointF(feld.Links + feld.Breite / 2, feld.Oben + feld.Hoehe / 2));
    Beantworte(
        [&] { QTest::mouseDClick(flaeche, Qt::LeftButton, {}, gewicht); }, { GibEin(QStringLiteral("abc")) });
    QCOMPARE(
        meldung->text(), QStringLiteral("Gewicht ändern nicht möglich: 'abc' is not a valid integer value."));
    // The next edit that succeeds, a node moved, clears it.
    const zeichnung::Punkt a = zeichnung->Bild().Knoten[0].Mitte;
    QTest::mousePress(flaeche, Qt::LeftButton, {}, zeichnung->Ansicht->mapFromScene(QPointF(a.X, a.Y)));
    QTest::mouseMove(flaeche, zeichnung->Ansicht->mapFromScene(QPointF(a.X + 20, a.Y + 30)));
    QTest::mouseRelease(
        flaeche, Qt::LeftButton, {}, zeichnung->Ansicht->mapFromScene(QPointF(a.X + 20, a.Y + 30)));
    QCOMPARE(meldung->text(), QString());
    // A bad line in the lists: named where it stands, and a new node is refused for it.
    QStringList kanten = StandardKanten;
    kanten[2] = QStringLiteral("AD,3x");
    SetzeZeilen(Teil<QPlainTextEdit>("M_Kanten"), kanten);
    QTRY_COMPARE(meldung->text(), QStringLiteral("Kantenliste, Zeile 3: '3x' is not a valid integer value."));
    QTest::mouseDClick(flaeche, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(meldung->text(),
        QStringLiteral(
            "Knoten einfügen nicht möglich: Kantenliste, Zeile 3: '3x' is not a valid integer value."));
    QCOMPARE(Zeilen(Teil<QPlainTextEdit>("M_Knoten")), StandardKnoten);
}

// A click within six pixels of a line on the screen selects its edge, however the drawing is
// scaled; one farther off does not. Tried where no other line and no weight box is near.
void TestArbeitsplatz::klickNaheDerLinie()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    QWidget *flaeche = zeichnung->Ansicht->viewport();
    for (double massstab : { 1.0, 0.5 }) {
        int geprueft = 0;
        zeichnung->Ansicht->setTransform(QTransform::fromScale(massstab, massstab));
        const zeichnung::Bild &bild = zeichnung->Bild();
        const double frei = 16; // scene units around the point with nothing else
        for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
            const zeichnung::BogenBild &bogen = bild.Boegen[b];
            if (bogen.Linienform != zeichnung::Form::Gerade)
                continue;
            for (double t : { 0.3, 0.7 }) {
                const zeichnung::Punkt p = zeichnung::PunktAuf(bogen.Bezierkurve, t);
                bool allein = true;
                for (std::size_t c = 0; c < bild.Boegen.size(); ++c) {
                    const zeichnung::Rechteck &r = bild.Boegen[c].GewichtFeld;
                    allein = allein
                        && (p.X < r.Links - frei || p.X > r.Rechts() + frei || p.Y < r.Oben - frei
                            || p.Y > r.Unten() + frei);
                    for (int k = 0; c != b && k <= 200; ++k) {
                        const zeichnung::Punkt q = zeichnung::PunktAuf(bild.Boegen[c].Bezierkurve, k / 200.0);
                        allein = allein && std::hypot(q.X - p.X, q.Y - p.Y) > frei;
                    }
                }
                for (const zeichnung::KnotenBild &k : bild.Knoten)
                    allein = allein && std::hypot(k.Mitte.X - p.X, k.Mitte.Y - p.Y) > k.Radius + frei;
                if (!allein)
                    continue;
                const QPointF auf = zeichnung->Ansicht->mapFromScene(QPointF(p.X, p.Y));
                const zeichnung::Punkt richtung
                    = zeichnung::Einheit(bogen.Bezierkurve[3] - bogen.Bezierkurve[0], { 1, 0 });
                const QPointF quer(-richtung.Y, richtung.X);
                auto klicke = [&](double pixel) {
                    QTest::mouseClick(flaeche, Qt::LeftButton, {}, (auf + pixel * quer).toPoint());
                    return zeichnung->Gewaehlt().Kante;
                };
                const QString wo = QStringLiteral("Kante %1 bei %2").arg(bogen.Kante).arg(massstab);
                // Four pixels and the rounding to whole pixels: within six.
                QVERIFY2(klicke(4) == bogen.Kante, qPrintable(wo));
                QVERIFY2(klicke(-4) == bogen.Kante, qPrintable(wo));
                // Ten pixels off: nothing, where no other line is that near.
                if (massstab == 1.0)
                    QVERIFY2(klicke(10) == 0, qPrintable(wo));
                ++geprueft;
            }
        }
        QVERIFY(geprueft >= 2);
    }
}

// Each command of the dialog suggests an answer of its own kind in the empty field, taken from its
// row of the command table.
void TestArbeitsplatz::platzhalterJeBefehl()
{
    Waehle(fenster.get(), "MI_AntwortPruefen", {});
    auto *dialog = Teil<QDialog>("AntwortPruefen");
    auto *befehl = dialog->findChild<QComboBox *>(QStringLiteral("Befehl"));
    auto *antwort = dialog->findChild<QPlainTextEdit *>(QStringLiteral("Antwort"));
    QSet<QString> verschieden;
    for (int i = 0; i < befehl->count(); ++i) {
        befehl->setCurrentIndex(i);
        const befehle::Befehl &zeile
            = befehle::BefehlVon(static_cast<befehle::Befehlsart>(befehl->itemData(i).toInt()));
        QCOMPARE(antwort->placeholderText(),
            QString::fromUtf8(
                zeile.AntwortBeispiel.data(), static_cast<qsizetype>(zeile.AntwortBeispiel.size())));
        QVERIFY(!antwort->placeholderText().isEmpty());
        verschieden << antwort->placeholderText();
    }
    befehl->setCurrentIndex(befehl->findText(QStringLiteral("Prüfe Existenz")));
    QCOMPARE(antwort->placeholderText(), QStringLiteral("Ja oder Nein"));
    QVERIFY(verschieden.size() >= 6);
}

// A text pasted into the answer field is cut to 1 MiB before the field takes it, and the dialog
// says so; a paste into a full field adds nothing.
void TestArbeitsplatz::antwortHoechstensEinMiB()
{
    Waehle(fenster.get(), "MI_AntwortPruefen", {});
    auto *dialog = Teil<QDialog>("AntwortPruefen");
    auto *antwort = dialog->findChild<QPlainTextEdit *>(QStringLiteral("Antwort"));
    auto *urteil = dialog->findChild<QLabel *>(QStringLiteral("Urteil"));
    antwort->setPlainText(QStringLiteral("AB, "));
    antwort->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QString(3 * 512 * 1024, u'C'));
    antwort->paste();
    QCOMPARE(antwort->toPlainText().toUtf8().size(), qsizetype(befehle::MaxAntwortLaenge));
    QVERIFY(antwort->toPlainText().startsWith(QStringLiteral("AB, CCC")));
    QCOMPARE(
        urteil->text(), QStringLiteral("Die Antwort ist länger als 1 MiB: eingefügt ist nur ihr Anfang."));
    antwort->paste();
    QCOMPARE(antwort->toPlainText().toUtf8().size(), qsizetype(befehle::MaxAntwortLaenge));
    // A paste over a selection takes the room the selection leaves.
    antwort->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("AB, BC"));
    antwort->paste();
    QCOMPARE(antwort->toPlainText(), QStringLiteral("AB, BC"));
}

// The verdict breaks its lines inside the dialog, also where a word is longer than the dialog is
// wide: the dialog keeps its width.
void TestArbeitsplatz::urteilBrichtUm()
{
    Waehle(fenster.get(), "MI_AntwortPruefen", {});
    auto *dialog = Teil<QDialog>("AntwortPruefen");
    auto *urteil = dialog->findChild<QLabel *>(QStringLiteral("Urteil"));
    const int breite = dialog->width();
    urteil->setText(QStringLiteral("Falsch: ") + QString(2000, u'A'));
    dialog->adjustSize();
    QApplication::processEvents();
    QVERIFY2(dialog->width() <= breite, qPrintable(QString::number(dialog->width())));
    QVERIFY(urteil->width() <= dialog->width());
    QVERIFY(urteil->heightForWidth(urteil->width()) > 5 * urteil->fontMetrics().lineSpacing());
    QVERIFY(urteil->heightForWidth(urteil->width() / 2) > urteil->heightForWidth(urteil->width()));
}

// The start node can be given by its name: in the prompt of "Dijkstra" and in the field Start of
// "Antwort prüfen", as by its number.
void TestArbeitsplatz::startNachNamen()
{
    const QList<GesehenesFenster> nachName
        = Waehle(fenster.get(), "MI_Dijkstra", { GibEin(QStringLiteral("F")), KlickeOk() });
    const QList<GesehenesFenster> nachNummer
        = Waehle(fenster.get(), "MI_Dijkstra", { GibEin(QStringLiteral("6")), KlickeOk() });
    QCOMPARE(nachName.size(), 2);
    QCOMPARE(nachName[0].Text, nachNummer[0].Text); // the prompt's texts stay
    QCOMPARE(nachName[1].Text, QStringLiteral("AD-BA-CA-DF-EF-"));
    QCOMPARE(nachNummer[1].Text, nachName[1].Text);
    // A name that no node has is still the conversion error.
    const QList<GesehenesFenster> falsch
        = Waehle(fenster.get(), "MI_Dijkstra", { GibEin(QStringLiteral("G")), KlickeOk() });
    QCOMPARE(falsch.last().Text, QStringLiteral("'G' is not a valid integer value."));

    Waehle(fenster.get(), "MI_AntwortPruefen", {});
    auto *dialog = Teil<QDialog>("AntwortPruefen");
    auto *befehl = dialog->findChild<QComboBox *>(QStringLiteral("Befehl"));
    befehl->setCurrentIndex(befehl->findText(QStringLiteral("Dijkstra")));
    dialog->findChild<QLineEdit *>(QStringLiteral("Start"))->setText(QStringLiteral("F"));
    dialog->findChild<QPlainTextEdit *>(QStringLiteral("Antwort"))
        ->setPlainText(QStringLiteral("AD-BA-CA-DF-EF-"));
    QVERIFY(Beantworte([dialog] { dialog->findChild<QPushButton *>(QStringLiteral("Pruefen"))->click(); }, {})
                .isEmpty());
    QVERIFY2(
        dialog->findChild<QLabel *>(QStringLiteral("Urteil"))->text().startsWith(QStringLiteral("Richtig")),
        qPrintable(dialog->findChild<QLabel *>(QStringLiteral("Urteil"))->text()));
}

QTEST_MAIN(TestArbeitsplatz)
#include "test_arbeitsplatz.moc"
