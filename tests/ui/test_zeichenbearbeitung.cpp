// Editing the graph in the drawing window by mouse and keys: every edit shows in the lines of the
// two lists of the main window, undo and redo bring back the same lines, limits change nothing.

#include "Dialogantwort.h"
#include "Fensterhilfen.h"
#include "Fenstertest.h"

#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <memory>

class TestZeichenbearbeitung : public TFenstertest
{
    Q_OBJECT

    QPlainTextEdit *Liste(const char *name) const
    {
        return fenster->findChild<QPlainTextEdit *>(QLatin1String(name));
    }
    QStringList Knoten() const { return Zeilen(Liste("M_Knoten")); }
    QStringList Kanten() const { return Zeilen(Liste("M_Kanten")); }
    TZeichnungsfenster *Oeffne()
    {
        Waehle(fenster.get(), "MI_Zeichnung", {});
        auto *z = fenster->findChild<TZeichnungsfenster *>();
        if (z) {
            // The keys of the drawing act in its own window, when that is the active one.
            z->activateWindow();
            (void)QTest::qWaitForWindowActive(z);
        }
        return z;
    }
    QWidget *Flaeche(TZeichnungsfenster *z) const { return z->Ansicht->viewport(); }
    QPoint Knotenpunkt(TZeichnungsfenster *z, int knoten) const
    {
        const zeichnung::Punkt p = z->Bild().Knoten[static_cast<std::size_t>(knoten - 1)].Mitte;
        return z->Ansicht->mapFromScene(QPointF(p.X, p.Y));
    }
    QPoint Gewichtpunkt(TZeichnungsfenster *z, int bogen) const
    {
        const zeichnung::Rechteck &r = z->Bild().Boegen[static_cast<std::size_t>(bogen)].GewichtFeld;
        return z->Ansicht->mapFromScene(QPointF(r.Links + r.Breite / 2, r.Oben + r.Hoehe / 2));
    }
    /// A free point of the view: the top left corner of the scene, inside the margin.
    QPoint Leer(TZeichnungsfenster *z) const { return z->Ansicht->mapFromScene(QPointF(8, 8)); }

private slots:
    // A left click selects what lies under it: a node, an edge by its weight, or nothing on empty
    // space, so that Entf deletes only what the user sees selected.
    void klickenWaehlt()
    {
        TZeichnungsfenster *z = Oeffne();
        QVERIFY(z);
        const int kante = z->Bild().Boegen[0].Kante;
        const QString zeile = Kanten()[kante - 1];
        QTest::mouseClick(Flaeche(z), Qt::LeftButton, {}, Knotenpunkt(z, 1));
        QCOMPARE(z->Gewaehlt().Knoten, 1);
        QTest::mouseClick(Flaeche(z), Qt::LeftButton, {}, Gewichtpunkt(z, 0));
        QCOMPARE(z->Gewaehlt().Knoten, 0);
        QCOMPARE(z->Gewaehlt().Kante, kante);
        QTest::mouseClick(Flaeche(z), Qt::LeftButton, {}, Leer(z));
        QCOMPARE(z->Gewaehlt().Kante, 0);
        const QStringList vorher = Kanten();
        QTest::keyClick(z->Ansicht, Qt::Key_Delete);
        QCOMPARE(Kanten(), vorher);

        QTest::mouseClick(Flaeche(z), Qt::LeftButton, {}, Gewichtpunkt(z, 0));
        QTest::keyClick(z->Ansicht, Qt::Key_Delete);
        QCOMPARE(Kanten().size(), vorher.size() - 1);
        QVERIFY(!Kanten().contains(zeile) || vorher.count(zeile) > 1);
        QCOMPARE(Knoten().size(), 6);
    }

    // Add, rename, connect, reweigh and delete by mouse and keys, then all undone and redone.
    void bearbeitenUndZurueck()
    {
        SetzeZeilen(Liste("M_Knoten"), {});
        SetzeZeilen(Liste("M_Kanten"), {});
        TZeichnungsfenster *z = Oeffne();
        QVERIFY(z);
        QTest::mouseDClick(Flaeche(z), Qt::LeftButton, {}, Leer(z) + QPoint(60, 60));
        QTest::mouseDClick(Flaeche(z), Qt::LeftButton, {}, Leer(z) + QPoint(200, 120));
        QCOMPARE(Knoten(), QStringList({ "A", "B" }));

        Beantworte(
            [&] { QTest::mouseDClick(Flaeche(z), Qt::LeftButton, {}, Knotenpunkt(z, 2)); }, { GibEin("Ö") });
        QCOMPARE(Knoten(), QStringList({ "A", "Ö" }));

        const auto gesehen = Beantworte(
            [&] {
                QTest::mousePress(Flaeche(z), Qt::RightButton, {}, Knotenpunkt(z, 1));
                QTest::mouseRelease(Flaeche(z), Qt::RightButton, {}, Knotenpunkt(z, 2));
            },
            { GibEin("7") });
        QCOMPARE(gesehen.size(), 1);
        QCOMPARE(gesehen[0].Wert, QStringLiteral("1"));
        QCOMPARE(Kanten(), QStringList({ "AÖ,7" }));
        // Abbrechen adds nothing; Shift with the left button connects as well, here a loop.
        Beantworte(
            [&] {
                QTest::mousePress(Flaeche(z), Qt::LeftButton, Qt::ShiftModifier, Knotenpunkt(z, 1));
                QTest::mouseRelease(Flaeche(z), Qt::LeftButton, Qt::ShiftModifier, Knotenpunkt(z, 1));
            },
            { KlickeAbbrechen() });
        QCOMPARE(Kanten(), QStringList({ "AÖ,7" }));

        Beantworte([&] { QTest::mouseDClick(Flaeche(z), Qt::LeftButton, {}, Gewichtpunkt(z, 0)); },
            { GibEin("-3") });
        QCOMPARE(Kanten(), QStringList({ "AÖ,-3" }));
        // A weight that is no number is refused in the message line.
        Beantworte(
            [&] { QTest::mouseDClick(Flaeche(z), Qt::LeftButton, {}, Gewichtpunkt(z, 0)); }, { GibEin("x") });
        QCOMPARE(Kanten(), QStringList({ "AÖ,-3" }));
        QVERIFY(!z->findChild<QLabel *>("Meldung")->text().isEmpty());

        // Deleting the selected node takes its edge line.
        QTest::mouseClick(Flaeche(z), Qt::LeftButton, {}, Knotenpunkt(z, 1));
        QCOMPARE(z->Gewaehlt().Knoten, 1);
        QTest::keyClick(z->Ansicht, Qt::Key_Delete);
        QCOMPARE(Knoten(), QStringList({ "Ö" }));
        QCOMPARE(Kanten(), QStringList());
        // Tab selects the node, F2 renames it.
        QTest::keyClick(z->Ansicht, Qt::Key_Tab);
        QCOMPARE(z->Gewaehlt().Knoten, 1);
        Beantworte([&] { QTest::keyClick(z->Ansicht, Qt::Key_F2); }, { GibEin("Z") });
        QCOMPARE(Knoten(), QStringList({ "Z" }));
        QTest::keyClick(z->Ansicht, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Knoten(), QStringList({ "Ö" }));

        // Undo goes back edit by edit, the deletion of both lists' lines in one step.
        const QList<std::pair<QStringList, QStringList>> zustaende
            = { { { "A", "Ö" }, { "AÖ,-3" } }, { { "A", "Ö" }, { "AÖ,7" } }, { { "A", "Ö" }, {} },
                  { { "A", "B" }, {} }, { { "A" }, {} }, { {}, {} } };
        for (const auto &[knoten, kanten] : zustaende) {
            QTest::keyClick(z->Ansicht, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(Knoten(), knoten);
            QCOMPARE(Kanten(), kanten);
        }
        QVERIFY(!z->Rueckgaengig->isEnabled());
        for (int k = 0; k < 5; ++k)
            QTest::mouseClick(z->Wiederholen, Qt::LeftButton);
        QCOMPARE(Knoten(), QStringList({ "A", "Ö" }));
        QCOMPARE(Kanten(), QStringList({ "AÖ,-3" }));
        QTest::keyClick(z->Ansicht, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Knoten(), QStringList({ "Ö" }));
        QTest::mouseClick(z->Rueckgaengig, Qt::LeftButton);
        QCOMPARE(Knoten(), QStringList({ "A", "Ö" }));
    }

    // The 11th node and the 101st edge line are refused in the message line, which names the edit
    // and says why; nothing changes.
    void grenzen()
    {
        const QStringList zehn { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J" };
        SetzeZeilen(Liste("M_Knoten"), zehn);
        SetzeZeilen(Liste("M_Kanten"), QStringList(100, QStringLiteral("AB,1")));
        TZeichnungsfenster *z = Oeffne();
        QVERIFY(z);
        QTest::mouseDClick(Flaeche(z), Qt::LeftButton, {}, Leer(z));
        QCOMPARE(z->findChild<QLabel *>("Meldung")->text(),
            QStringLiteral(
                "Knoten einfügen nicht möglich: Kein Knoten mehr: Die Knotenliste hat schon 10 Zeilen, "
                "erlaubt sind höchstens 10."));
        const auto gesehen = Beantworte(
            [&] {
                QTest::mousePress(Flaeche(z), Qt::RightButton, {}, Knotenpunkt(z, 3));
                QTest::mouseRelease(Flaeche(z), Qt::RightButton, {}, Knotenpunkt(z, 4));
            },
            {});
        QVERIFY(gesehen.isEmpty()); // refused before the weight is asked for
        QCOMPARE(z->findChild<QLabel *>("Meldung")->text(),
            QStringLiteral(
                "Kante einfügen nicht möglich: Keine Kante mehr: Die Kantenliste hat schon 100 Zeilen, "
                "erlaubt sind höchstens 100."));
        QCOMPARE(Knoten(), zehn);
        QCOMPARE(Kanten(), QStringList(100, QStringLiteral("AB,1")));
        QVERIFY(!z->Rueckgaengig->isEnabled());
    }

    // A drawing window opened after a command shows that command's result and trace.
    void zeigtLetztenLauf()
    {
        Waehle(fenster.get(), "MI_Tiefensuche", { KlickeOk(), KlickeOk() });
        TZeichnungsfenster *z = Oeffne();
        QVERIFY(z);
        QVERIFY(z->Anzeige().Anzahl() > 0);
        QVERIFY(z->AblaufSchritt() > 0);
    }
};

QTEST_MAIN(TestZeichenbearbeitung)
#include "test_zeichenbearbeitung.moc"
