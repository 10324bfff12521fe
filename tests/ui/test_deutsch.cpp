// Qt's standard texts in German: the translation is loaded as at program start, and the window's
// dialogs and context menus show it. Also the window's own icon.

#include "Fensterhilfen.h"
#include "ui/Uebersetzung.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QToolButton>

#include <memory>

class TestDeutsch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(LadeQtUebersetzung(*qApp));
    }

    // The input box of "Dijkstra" offers "OK" and "Abbrechen".
    void eingabefeldDeutsch()
    {
        TForm1 fenster;
        const QList<GesehenesFenster> gesehen
            = Waehle(&fenster, "MI_Dijkstra", { KlickeAbbrechen(), KlickeOk() });
        QCOMPARE(gesehen.size(), 2);
        QCOMPARE(gesehen[0].Klasse, QStringLiteral("QInputDialog"));
        QCOMPARE(gesehen[0].Knoepfe, (QStringList { "OK", "Abbrechen" }));
    }

    // The open dialog's buttons and tool tips are German.
    void oeffnenDialogDeutsch()
    {
        TForm1 fenster;
        const QList<GesehenesFenster> gesehen = Waehle(&fenster, "MI_Oeffnen", { KlickeAbbrechen() });
        QCOMPARE(gesehen.size(), 1);
        QVERIFY2(
            gesehen[0].Knoepfe.contains(QStringLiteral("Öffnen")), qPrintable(gesehen[0].Knoepfe.join(u'|')));
        QVERIFY(gesehen[0].Knoepfe.contains(QStringLiteral("Abbrechen")));
        QStringList tipps;
        for (auto *knopf : fenster.OD()->findChildren<QToolButton *>())
            tipps << knopf->toolTip();
        QVERIFY2(tipps.contains(QStringLiteral("Neuen Ordner erstellen")), qPrintable(tipps.join(u'|')));
    }

    // The context menu of a list speaks German.
    void kontextmenueDeutsch()
    {
        TForm1 fenster;
        std::unique_ptr<QMenu> menue(fenster.M_Knoten->createStandardContextMenu());
        QStringList texte;
        for (QAction *punkt : menue->actions())
            texte << punkt->text().section(u'\t', 0, 0);
        QVERIFY2(texte.contains(QStringLiteral("Alles auswählen")), qPrintable(texte.join(u'|')));
        QVERIFY(!texte.contains(QStringLiteral("Select All")));
    }

    // The window shows the program's own icon.
    void fensterSymbol()
    {
        TForm1 fenster;
        QVERIFY(!fenster.windowIcon().isNull());
        QVERIFY(!fenster.windowIcon().pixmap(32, 32).isNull());
    }
};

QTEST_MAIN(TestDeutsch)
#include "test_deutsch.moc"
