// The commands of the menu run through the real window: their boxes, the start node input of
// "Dijkstra", and the file dialogs with a round trip through a file.

#include "Fensterhilfen.h"
#include "Fenstertest.h"

#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

class TestFensterbefehle : public TFenstertest
{
    Q_OBJECT

    QPlainTextEdit *Knoten() const
    {
        return fenster->findChild<QPlainTextEdit *>(QStringLiteral("M_Knoten"));
    }
    QPlainTextEdit *Kanten() const
    {
        return fenster->findChild<QPlainTextEdit *>(QStringLiteral("M_Kanten"));
    }
    QTableWidget *Gitter() const { return fenster->findChild<QTableWidget *>(QStringLiteral("SG_Matrix")); }
    QFileDialog *Dialog(const char *name) const
    {
        // Made when first used; the object name finds the same dialog afterwards.
        QFileDialog *dialog = qstrcmp(name, "OD") == 0 ? fenster->OD() : fenster->SD();
        Q_ASSERT(fenster->findChild<QFileDialog *>(QLatin1String(name)) == dialog);
        return dialog;
    }
    void SetzeListen(const QStringList &knoten, const QStringList &kanten)
    {
        SetzeZeilen(Knoten(), knoten);
        SetzeZeilen(Kanten(), kanten);
    }
    /// Checks that `gesehen` is exactly one box of the window with this icon and text.
    void PruefeBox(const QList<GesehenesFenster> &gesehen, QMessageBox::Icon symbol, const QString &text);

private slots:
    void initTestCase();
    void meldungen_data();
    void meldungen();
    void fehlerBeendetBefehl_data();
    void fehlerBeendetBefehl();
    void dijkstraStart_data();
    void dijkstraStart();

    void dateidialoge_data();
    void dateidialoge();
    void musterStattDatei();
    void speichernUndOeffnen();
    void abbrechenAendertNichts();
    void oeffnenOhneDatei();
    void speichernMitFehler();
    void oeffnenSonderdateien_data();
    void oeffnenSonderdateien();
    void oeffnenOhneEndung_data();
    void oeffnenOhneEndung();
    void riesigesGewicht();
    void ergebnisboxZeigtTitel();
};

void TestFensterbefehle::initTestCase()
{
    // The file dialogs keep their history in the user's Qt settings: not the real ones here.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFensterbefehle::PruefeBox(
    const QList<GesehenesFenster> &gesehen, QMessageBox::Icon symbol, const QString &text)
{
    QCOMPARE(gesehen.size(), 1);
    const GesehenesFenster &box = gesehen[0];
    QCOMPARE(box.Klasse, QStringLiteral("QMessageBox"));
    QCOMPARE(box.Titel, QStringLiteral("Graphen"));
    QCOMPARE(box.Text, text);
    QCOMPARE(box.Symbol, int(symbol));
    QCOMPARE(box.Format, int(Qt::PlainText));
    QCOMPARE(box.Knoepfe, QStringList { "OK" });
    QVERIFY(box.Modal);
    QCOMPARE(box.Eltern, fenster.get());
}

void TestFensterbefehle::meldungen_data()
{
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<QString>("text");

    const QStringList K = StandardKnoten;
    const QStringList E = StandardKanten;
    QTest::newRow("Existenz") << "MI_ExistenzEulerkreis" << K << E << "Ja, es gibt einen Eulerkreis!";
    QTest::newRow("Eulerkreis") << "MI_FindeEulerkreis" << K << E << "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-";
    QTest::newRow("Tiefensuche") << "MI_Tiefensuche" << K << E << "AB, BC, CE, EF, FD, ";
    QTest::newRow("Tiefensuche mit Stack") << "MI_Tiefensuche_mit_Stack" << K << E << "AB, BC, CE, EF, FD, ";
    QTest::newRow("Breitensuche mit Queue")
        << "MI_Breitensuche_mit_Queue" << K << E << "AB, AC, AD, AE, DF, ";
    QTest::newRow("Hamilton") << "MI_Hamilton" << K << E << "AD-DF-FE-EC-CB-BA-";
    QTest::newRow("TSP") << "MI_TSP" << K << E << "AB-BC-CE-EF-FD-DA-";
    // An empty result still shows its box.
    QTest::newRow("Tiefensuche ohne Knoten") << "MI_Tiefensuche" << QStringList() << QStringList() << "";
    // Names that would be markup are shown as they are.
    QTest::newRow("Zeichen wie Auszeichnung")
        << "MI_Tiefensuche" << QStringList { "<", "&" } << QStringList { "<&,1" } << "<&, ";
}

// Each command that shows a text does so in a plain box of the window with one "OK" button.
void TestFensterbefehle::meldungen()
{
    QFETCH(QString, punkt);
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(QString, text);
    SetzeListen(knoten, kanten);
    PruefeBox(Waehle(fenster.get(), qPrintable(punkt)), QMessageBox::NoIcon, text);
    QCOMPARE(Zeilen(Knoten()), knoten);
    QCOMPARE(Zeilen(Kanten()), kanten);
}

void TestFensterbefehle::fehlerBeendetBefehl_data()
{
    QTest::addColumn<QString>("punkt");
    for (const char *punkt :
        { "MI_ExistenzEulerkreis", "MI_FindeEulerkreis", "MI_Adjazenzmatrix", "MI_Tiefensuche",
            "MI_Tiefensuche_mit_Stack", "MI_Breitensuche_mit_Queue", "MI_Hamilton", "MI_TSP", "MI_Dijkstra" })
        QTest::newRow(punkt) << QString::fromLatin1(punkt);
}

// A weight that is no number ends any command with the error box before anything else is asked
// or shown; the window goes on as before, and the next command works.
void TestFensterbefehle::fehlerBeendetBefehl()
{
    QFETCH(QString, punkt);
    const QStringList kanten { "AB,1", "AC,abc" };
    SetzeListen(StandardKnoten, kanten);
    PruefeBox(Waehle(fenster.get(), qPrintable(punkt)), QMessageBox::Critical,
        QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(Zeilen(Knoten()), StandardKnoten);
    QCOMPARE(Zeilen(Kanten()), kanten);
    const QString unterschied = GitterUnterschied(Gitter(), LeeresRaster());
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));

    SetzeListen({ "A", "B" }, { "AB,1" });
    const QList<GesehenesFenster> danach = Waehle(fenster.get(), "MI_ExistenzEulerkreis");
    QCOMPARE(danach.size(), 1);
    QCOMPARE(danach[0].Symbol, int(QMessageBox::NoIcon));
}

void TestFensterbefehle::dijkstraStart_data()
{
    QTest::addColumn<Antwort>("antwort");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("text");
    const QString vonEins = QStringLiteral("BA-CA-DA-EA-FD-");
    QTest::newRow("1") << GibEin("1") << int(QMessageBox::NoIcon) << vonEins;
    QTest::newRow("2") << GibEin("2") << int(QMessageBox::NoIcon) << "AB-CA-DA-EA-FD-";
    QTest::newRow("Abbrechen") << KlickeAbbrechen() << int(QMessageBox::NoIcon) << vonEins;
    QTest::newRow("geschlossen") << SchliesseFenster() << int(QMessageBox::NoIcon) << vonEins;
    QTest::newRow("abc") << GibEin("abc") << int(QMessageBox::Critical)
                         << "'abc' is not a valid integer value.";
}

// "Dijkstra" asks for its start node in an input box of the window, then shows the result; a box
// left without OK starts from node 1.
void TestFensterbefehle::dijkstraStart()
{
    QFETCH(Antwort, antwort);
    QFETCH(int, symbol);
    QFETCH(QString, text);
    QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Dijkstra", { antwort, KlickeOk() });
    QCOMPARE(gesehen.size(), 2);
    const GesehenesFenster eingabe = gesehen.takeFirst();
    QCOMPARE(eingabe.Klasse, QStringLiteral("QInputDialog"));
    QCOMPARE(eingabe.Titel, QStringLiteral("Startknoten"));
    QCOMPARE(eingabe.Text, QStringLiteral("Von wo starten?"));
    QCOMPARE(eingabe.Wert, QStringLiteral("1"));
    QCOMPARE(eingabe.Eingabeart, int(QInputDialog::TextInput));
    QCOMPARE(eingabe.Knoepfe.size(), 2);
    QVERIFY(eingabe.Knoepfe.contains(QStringLiteral("OK")));
    QVERIFY(eingabe.Knoepfe.contains(QStringLiteral("Abbrechen")));
    QVERIFY(eingabe.Modal);
    QCOMPARE(eingabe.Eltern, fenster.get());
    PruefeBox(gesehen, QMessageBox::Icon(symbol), text);
}

void TestFensterbefehle::dateidialoge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("ohneRueckfrage");
    QTest::addColumn<QString>("knopf");
    QTest::newRow("OD") << "OD"
                        << "Öffnen" << int(QFileDialog::AcceptOpen) << false << "Öffnen";
    QTest::newRow("SD") << "SD"
                        << "Speichern unter" << int(QFileDialog::AcceptSave) << true << "Speichern";
}

// The settings of both file dialogs, and the name "*.txt" that each shows when it first opens.
void TestFensterbefehle::dateidialoge()
{
    QFETCH(QString, name);
    QFETCH(QString, titel);
    QFETCH(int, modus);
    QFETCH(bool, ohneRueckfrage);
    QFETCH(QString, knopf);
    QFileDialog *dialog = Dialog(qPrintable(name));
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), fenster.get());
    QCOMPARE(dialog->windowTitle(), titel);
    QCOMPARE(int(dialog->acceptMode()), modus);
    QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), ohneRueckfrage);
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
    const QStringList filter { "Textdateien (*.txt)", "(Alle Dateien) (*)" };
    QCOMPARE(dialog->nameFilters(), filter);
    QCOMPARE(dialog->selectedNameFilter(), filter[0]);

    const char *punkt = name == QLatin1String("OD") ? "MI_Oeffnen" : "MI_Speichern";
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), punkt, { KlickeAbbrechen() });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Name, name);
    QCOMPARE(gesehen[0].Titel, titel);
    QCOMPARE(gesehen[0].Text, QStringLiteral("*.txt"));
    QCOMPARE(gesehen[0].Knoepfe.size(), 2);
    QVERIFY(gesehen[0].Knoepfe.contains(knopf));
    QVERIFY(gesehen[0].Knoepfe.contains(QStringLiteral("Abbrechen")));
    QVERIFY(gesehen[0].Modal);
}

// A name with a wildcard, the "*.txt" shown at first included, is a pattern: confirming it picks
// the file type of that pattern and keeps the dialog open; no file of that name is written.
void TestFensterbefehle::musterStattDatei()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    for (const char *name : { "OD", "SD" })
        Dialog(name)->setDirectory(ordner.path());
    QStringList filter;
    auto bestaetige = [&](const QString &muster) {
        return [&filter, muster](QWidget *offen) {
            auto *dialog = qobject_cast<QFileDialog *>(offen);
            if (!muster.isEmpty())
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(muster);
            KlickeOk()(dialog);
            filter << (dialog->isVisible() ? dialog->selectedNameFilter() : QStringLiteral("zu"));
            KlickeAbbrechen()(dialog);
        };
    };
    const QString alle = QStringLiteral("(Alle Dateien) (*)");
    const QString text = QStringLiteral("Textdateien (*.txt)");
    QCOMPARE(Waehle(fenster.get(), "MI_Speichern", { bestaetige({}) }).size(), 1);
    QCOMPARE(Waehle(fenster.get(), "MI_Speichern", { bestaetige("*.*") }).size(), 1);
    QCOMPARE(Waehle(fenster.get(), "MI_Oeffnen", { bestaetige("*.txt") }).size(), 1);
    QCOMPARE(Waehle(fenster.get(), "MI_Oeffnen", { bestaetige("?raph.t*") }).size(), 1);
    QCOMPARE(filter, (QStringList { text, alle, text, text }));
    QVERIFY(QDir(ordner.path()).isEmpty());
    QCOMPARE(Zeilen(Knoten()), StandardKnoten);
}

// Saving writes the default graph as 19 lines; a name without extension gets ".txt"; each dialog
// offers its last name again; opening the file brings the lists back and leaves the grid alone.
void TestFensterbefehle::speichernUndOeffnen()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("graph.txt"));

    QList<GesehenesFenster> gesehen
        = Waehle(fenster.get(), "MI_Speichern", { WaehleDatei(ordner.filePath(QStringLiteral("graph"))) });
    QCOMPARE(gesehen.size(), 1);
    QFile gespeichert(datei);
    QVERIFY(gespeichert.open(QIODevice::ReadOnly));
    const QByteArray inhalt = gespeichert.readAll();
    gespeichert.close();
    const QByteArray erwartet = "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
                                "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\n"
                                "DF,9\r\nEF,10\r\n";
    QCOMPARE(inhalt, erwartet);

    // Saved again under the name it offers: replaced without a question.
    SetzeListen({ "X", "Y" }, { "XY,+3" });
    gesehen = Waehle(fenster.get(), "MI_Speichern", { KlickeOk() });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Text, QStringLiteral("graph.txt"));
    QVERIFY(gespeichert.open(QIODevice::ReadOnly));
    QCOMPARE(gespeichert.readAll(), QByteArray("2\r\nX\r\nY\r\n---------------------\r\n1\r\nXY,3\r\n"));
    gespeichert.close();
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList { "graph.txt" });

    Waehle(fenster.get(), "MI_Adjazenzmatrix", {});
    const Raster gitter = GitterInhalt(Gitter());
    SetzeListen({ "Q" }, {});
    gesehen = Waehle(fenster.get(), "MI_Oeffnen", { WaehleDatei(datei) });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Name, QStringLiteral("OD"));
    QCOMPARE(Zeilen(Knoten()), (QStringList { "X", "Y" }));
    QCOMPARE(Zeilen(Kanten()), QStringList { "XY,3" });
    QCOMPARE(GitterInhalt(Gitter()), gitter);

    gesehen = Waehle(fenster.get(), "MI_Oeffnen", { KlickeAbbrechen() });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Text, QStringLiteral("graph.txt"));
}

// Cancelling either dialog changes nothing and writes nothing.
void TestFensterbefehle::abbrechenAendertNichts()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    SetzeListen({ "A" }, { "AB,1" });
    QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Oeffnen", { [&](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(ordner.filePath(QStringLiteral("gibtsnicht.txt")));
        KlickeAbbrechen()(dialog);
    } });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(Zeilen(Knoten()), QStringList { "A" });
    gesehen = Waehle(fenster.get(), "MI_Speichern", { SchliesseFenster() });
    QCOMPARE(gesehen.size(), 1);
    QVERIFY(QDir(ordner.path()).isEmpty());
}

// Opening a name that does not exist shows "File not found." and leaves the lists alone.
void TestFensterbefehle::oeffnenOhneDatei()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Oeffnen",
        { WaehleDatei(ordner.filePath(QStringLiteral("fehlt.txt"))), KlickeOk() });
    QCOMPARE(gesehen.size(), 2);
    QCOMPARE(gesehen[0].Name, QStringLiteral("OD"));
    gesehen.removeFirst();
    PruefeBox(gesehen, QMessageBox::Critical, QStringLiteral("File not found."));
    QCOMPARE(Zeilen(Knoten()), StandardKnoten);
    QCOMPARE(Zeilen(Kanten()), StandardKanten);
}

// Saving lists with an error shows the error box and creates no file.
void TestFensterbefehle::speichernMitFehler()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    SetzeListen(StandardKnoten, { "AB,1", "AB," });
    QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Speichern",
        { WaehleDatei(ordner.filePath(QStringLiteral("kaputt.txt"))), KlickeOk() });
    QCOMPARE(gesehen.size(), 2);
    QCOMPARE(gesehen[0].Name, QStringLiteral("SD"));
    gesehen.removeFirst();
    PruefeBox(gesehen, QMessageBox::Critical, QStringLiteral("'' is not a valid integer value."));
    QVERIFY(QDir(ordner.path()).isEmpty());
}

void TestFensterbefehle::oeffnenSonderdateien_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("/dev/zero") << "/dev/zero";
    QTest::newRow("Link auf /dev/zero") << "link";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("Link auf ein FIFO") << "link-fifo";
}

// Opening a device or a FIFO, also behind a link, shows "File access denied." at once, and the
// window goes on with its lists as they were.
void TestFensterbefehle::oeffnenSonderdateien()
{
    QFETCH(QString, name);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QVERIFY(mkfifo(QFile::encodeName(ordner.filePath(QStringLiteral("fifo"))).constData(), 0644) == 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), ordner.filePath(QStringLiteral("link"))));
    QVERIFY(
        QFile::link(ordner.filePath(QStringLiteral("fifo")), ordner.filePath(QStringLiteral("link-fifo"))));
    const QStringList knoten { "X", "Y" };
    const QStringList kanten { "XY,1", "YX,abc" };
    SetzeListen(knoten, kanten);

    QElapsedTimer uhr;
    uhr.start();
    QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Oeffnen",
        { WaehleDatei(name.startsWith(u'/') ? name : ordner.filePath(name)), KlickeOk() });
    QVERIFY2(uhr.elapsed() < 2000, qPrintable(QString::number(uhr.elapsed())));
    QCOMPARE(gesehen.size(), 2);
    gesehen.removeFirst();
    PruefeBox(gesehen, QMessageBox::Critical, QStringLiteral("File access denied."));
    QCOMPARE(Zeilen(Knoten()), knoten);
    QCOMPARE(Zeilen(Kanten()), kanten);
    // The window still works.
    PruefeBox(Waehle(fenster.get(), "MI_Tiefensuche"), QMessageBox::Critical,
        QStringLiteral("'abc' is not a valid integer value."));
}

void TestFensterbefehle::oeffnenOhneEndung_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("geoeffnet");
    QTest::newRow("Name ohne Endung vorhanden") << "ohne"
                                                << "ohne";
    QTest::newRow("nur mit Endung vorhanden") << "nur"
                                              << "nur.txt";
    QTest::newRow("beide vorhanden") << "beide"
                                     << "beide";
    QTest::newRow("mit Endung getippt") << "beide.txt"
                                        << "beide.txt";
}

// The open dialog adds ".txt" only to a name that does not exist as typed, and offers the name
// it opened next time.
void TestFensterbefehle::oeffnenOhneEndung()
{
    QFETCH(QString, getippt);
    QFETCH(QString, geoeffnet);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    for (const char *name : { "ohne", "nur.txt", "beide", "beide.txt" }) {
        QFile datei(ordner.filePath(QLatin1String(name)));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // One node, named by the file's first letter and the length of its name.
        datei.write(QByteArray("2\n") + name[0] + "\n" + QByteArray::number(int(qstrlen(name))) + "\n-\n0\n");
    }
    Dialog("OD")->setDirectory(ordner.path());
    QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Oeffnen", { WaehleDatei(getippt) });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(Zeilen(Knoten()), (QStringList { geoeffnet.left(1), QString::number(geoeffnet.size()) }));
    gesehen = Waehle(fenster.get(), "MI_Oeffnen", { KlickeAbbrechen() });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Text, geoeffnet);

    // Saving still adds ".txt" to a name without extension, even when that name exists.
    if (getippt == QLatin1String("ohne")) {
        Dialog("SD")->setDirectory(ordner.path());
        QCOMPARE(Waehle(fenster.get(), "MI_Speichern", { WaehleDatei(getippt) }).size(), 1);
        QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("ohne.txt"))));
    }
}

// A weight text of megabytes in the edge list is reported at once, quoting its first 40
// characters. (The core's tests take 50 MB; the list itself needs long to lay out that much.)
void TestFensterbefehle::riesigesGewicht()
{
    SetzeListen({ "A" }, { QStringLiteral("AB,") + QString(2'000'000, u'x') });
    QElapsedTimer uhr;
    uhr.start();
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Tiefensuche");
    QVERIFY2(uhr.elapsed() < 2000, qPrintable(QString::number(uhr.elapsed())));
    PruefeBox(gesehen, QMessageBox::Critical,
        QLatin1Char('\'') + QString(40, u'x') + QStringLiteral("\u2026' is not a valid integer value."));
}

// A box with a short text, or none, is wide enough for a window manager to show its caption whole:
// the caption in a large bold title font and beside it room for the icon and the buttons.
void TestFensterbefehle::ergebnisboxZeigtTitel()
{
    SetzeListen({ "A" }, {});
    int breite = 0;
    const QList<GesehenesFenster> gesehen = Waehle(fenster.get(), "MI_Tiefensuche", { [&](QWidget *box) {
        breite = box->frameGeometry().width();
        KlickeOk()(box);
    } });
    QCOMPARE(gesehen.size(), 1);
    QCOMPARE(gesehen[0].Text, QString());
    QFont titel = QApplication::font("QMdiSubWindowTitleBar");
    titel.setBold(true);
    titel.setPointSizeF(titel.pointSizeF() * 1.25);
    QVERIFY2(breite >= QFontMetrics(titel).horizontalAdvance(QStringLiteral("Graphen")) + 120,
        qPrintable(QString::number(breite)));
}

QTEST_MAIN(TestFensterbefehle)
#include "test_fensterbefehle.moc"
