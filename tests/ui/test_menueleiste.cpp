// The window's menu bar is the one that the command layer describes for every front end: the same
// menus and items, objectNames, captions and separators, in the same order.

#include "befehle/Menueleiste.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class TestMenueleiste : public QObject
{
    Q_OBJECT

private slots:
    // Menu by menu and item by item, the bar of TForm1 against befehle::Menueleiste().
    void fensterFolgtDerBeschreibung();
};

namespace {

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

void TestMenueleiste::fensterFolgtDerBeschreibung()
{
    TForm1 fenster;
    QStringList imFenster;
    for (QAction *oben : fenster.menuBar()->actions()) {
        QMenu *menue = oben->menu();
        QVERIFY(menue);
        imFenster << menue->objectName() + u'=' + menue->title();
        for (QAction *punkt : menue->actions())
            imFenster << QStringLiteral("  ") + punkt->objectName() + u'='
                    + (punkt->isSeparator() ? QString() : punkt->text());
    }
    QStringList beschrieben;
    for (const befehle::Menueleistenmenue &m : befehle::Menueleiste()) {
        beschrieben << Text(m.Objektname) + u'=' + Text(m.Titel);
        for (const befehle::Menuepunkt &p : m.Punkte)
            beschrieben << QStringLiteral("  ") + Text(p.Objektname) + u'=' + Text(p.Titel);
    }
    QCOMPARE(imFenster.join(u'\n'), beschrieben.join(u'\n'));
}

QTEST_MAIN(TestMenueleiste)
#include "test_menueleiste.moc"
