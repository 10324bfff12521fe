// The windows on a screen of 1024 x 768 pixels (kleiner-bildschirm.json), with window frames.

#include "Fensterhilfen.h"

#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"

#include <QScreen>

class TestKleinerBildschirm : public QObject
{
    Q_OBJECT

private slots:
    void zeichnungImBildschirm();
};

// The drawing window, which would open beside the main window and so reach beyond the right and
// the bottom edge, opens inside the screen's available area, frame and all.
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
}

QTEST_MAIN(TestKleinerBildschirm)
#include "test_kleinerbildschirm.moc"
