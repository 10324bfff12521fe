// The windows on a screen of 1024 x 768 pixels (kleiner-bildschirm.json), with window frames.

#include "Fensterhilfen.h"

#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"

#include <QMenuBar>
#include <QScreen>

class TestKleinerBildschirm : public QObject
{
    Q_OBJECT

private slots:
    void zeichnungImBildschirm();
};

// The drawing window, which would open beside the main window and so reach beyond the right and
// the bottom edge, opens inside the screen's available area, frame and all, and where it covers
// neither the main window's menu bar nor its lists.
void TestKleinerBildschirm::zeichnungImBildschirm()
{
    TForm1 fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QRect bereich = fenster.screen()->availableGeometry();
    QCOMPARE(bereich.size(), QSize(1024, 768));
    QVERIFY(fenster.frameGeometry() != fenster.geometry());

    Waehle(&fenster, "MI_Zeichnung", {});
    auto *zeichnung = fenster.findChild<TZeichnungsfenster *>(QStringLiteral("Zeichnung"));
    QVERIFY(zeichnung);
    QVERIFY(QTest::qWaitForWindowExposed(zeichnung));
    const QRect rahmen = zeichnung->frameGeometry();
    QVERIFY2(bereich.contains(rahmen),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(rahmen.x())
                       .arg(rahmen.y())
                       .arg(rahmen.width())
                       .arg(rahmen.height())));
    // Moved only as far as needed: it still ends at the right edge of the screen.
    QCOMPARE(rahmen.right(), bereich.right());
    auto aufBildschirm
        = [](const QWidget *teil) { return QRect(teil->mapToGlobal(QPoint(0, 0)), teil->size()); };
    QVERIFY(!rahmen.intersects(aufBildschirm(fenster.menuBar())));
    for (const char *liste : { "Label1", "Label2", "M_Knoten", "M_Kanten" })
        QVERIFY2(
            !rahmen.intersects(aufBildschirm(fenster.findChild<QWidget *>(QLatin1String(liste)))), liste);
    // Its own menu bar holds every menu of the main window.
    QCOMPARE(zeichnung->Menueleiste->actions().size(), fenster.menuBar()->actions().size());
}

QTEST_MAIN(TestKleinerBildschirm)
#include "test_kleinerbildschirm.moc"
