// The menu "Übung" through the real window: a new exercise graph from the dialog "Neue Aufgabe",
// and the worksheet written as a PDF file.

#include "Fensterhilfen.h"
#include "Fenstertest.h"

#include "befehle/Aufgabe.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <unistd.h>

class TestUebung : public TFenstertest
{
    Q_OBJECT

    QTemporaryDir ordner;

    QPlainTextEdit *Liste(const char *name) const
    {
        return fenster->findChild<QPlainTextEdit *>(QLatin1String(name));
    }
    void Punkt(const char *name) const { fenster->findChild<QAction *>(QLatin1String(name))->trigger(); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void menueNachDenBefehlen();
    void neueAufgabeWieDieKommandozeile();
    void neueAufgabeSetztDieKantenzahlen();
    void unmoeglicheAufgabeAendertNichts();
    void arbeitsblattAlsPdf();
    void klassensatz();
    void arbeitsblattFehlerVorDemDateidialog();
};

// "Übung" stands last in the menu bar, after the last menu of commands ("Weitere Algorithmen").
void TestUebung::menueNachDenBefehlen()
{
    const QList<QAction *> leiste = fenster->menuBar()->actions();
    auto *uebung = fenster->findChild<QMenu *>(QStringLiteral("MI_Uebung"));
    QVERIFY(uebung);
    QCOMPARE(leiste.last(), uebung->menuAction());
    QCOMPARE(
        leiste[leiste.size() - 2], fenster->findChild<QMenu *>(QStringLiteral("MI_Weitere"))->menuAction());
}

// The dialog's boxes give the graph that graphen-cli gives for the same options and seed, in the
// lists as "Öffnen..." fills them.
void TestUebung::neueAufgabeWieDieKommandozeile()
{
    const Antwort fuelle = [](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("NeueAufgabe"));
        dialog->findChild<QSpinBox *>(QStringLiteral("Knoten"))->setValue(5);
        dialog->findChild<QSpinBox *>(QStringLiteral("KantenVon"))->setValue(5);
        dialog->findChild<QSpinBox *>(QStringLiteral("KantenBis"))->setValue(10);
        dialog->findChild<QSpinBox *>(QStringLiteral("GewichtVon"))->setValue(2);
        dialog->findChild<QSpinBox *>(QStringLiteral("GewichtBis"))->setValue(20);
        dialog->findChild<QComboBox *>(QStringLiteral("Art"))->setCurrentText(QStringLiteral("eulersch"));
        dialog->findChild<QCheckBox *>(QStringLiteral("Schleifen"))->setChecked(true);
        QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("Parallel")));
        QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("Eindeutig")));
        auto *seed = dialog->findChild<QLineEdit *>(QStringLiteral("Seed"));
        QVERIFY(!seed->text().isEmpty());
        // the loops box sets the edge range anew
        dialog->findChild<QSpinBox *>(QStringLiteral("KantenVon"))->setValue(5);
        dialog->findChild<QSpinBox *>(QStringLiteral("KantenBis"))->setValue(10);
        seed->setText(QStringLiteral(" 7 "));
        KlickeOk()(dialog);
    };
    const QList<GesehenesFenster> gesehen = Beantworte([&] { Punkt("MI_NeueAufgabe"); }, { fuelle });
    QCOMPARE(gesehen.size(), 1);
    QVERIFY(gesehen[0].Modal);

    const auto aufruf = befehle::LiesAufgabenaufruf({ "--knoten", "5", "--kanten", "5-10", "--gewichte",
        "2-20", "--art", "eulersch", "--schleifen", "--seed", "7" });
    QVERIFY(aufruf);
    const befehle::Editierpuffer erwartet = befehle::Aufgabenpuffer(aufruf->Wunsch, *aufruf->Seed);
    QCOMPARE(Zeilen(Liste("M_Knoten")).join(u' '), QStringLiteral("A B C D E"));
    QStringList kanten;
    for (const std::string &zeile : erwartet.Kanten)
        kanten << QString::fromStdString(zeile);
    QCOMPARE(Zeilen(Liste("M_Kanten")), kanten);

    // The lists' graph has the Euler circuit asked for.
    const QList<GesehenesFenster> box = Beantworte([&] { Punkt("MI_ExistenzEulerkreis"); }, { KlickeOk() });
    QCOMPARE(box.value(0).Text, QStringLiteral("Ja, es gibt einen Eulerkreis!"));
}

// A new node count sets the edge range to n - 1 .. 2n, as graphen-cli without --kanten.
void TestUebung::neueAufgabeSetztDieKantenzahlen()
{
    const Antwort pruefe = [](QWidget *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("Knoten"))->setValue(8);
        QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("KantenVon"))->value(), 7);
        QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("KantenBis"))->value(), 16);
        dialog->findChild<QSpinBox *>(QStringLiteral("Knoten"))->setValue(3);
        QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("KantenBis"))->value(), 3);
        KlickeAbbrechen()(dialog);
    };
    const QStringList vorher = Zeilen(Liste("M_Kanten"));
    Beantworte([&] { Punkt("MI_NeueAufgabe"); }, { pruefe });
    QCOMPARE(Zeilen(Liste("M_Kanten")), vorher);
}

// A wish that no graph fulfils, or a seed that is no number, ends in the error box and leaves the
// lists as they were.
void TestUebung::unmoeglicheAufgabeAendertNichts()
{
    const QStringList vorher = Zeilen(Liste("M_Kanten"));
    const Antwort zwei = [](QWidget *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("Knoten"))->setValue(2);
        dialog->findChild<QComboBox *>(QStringLiteral("Art"))->setCurrentText(QStringLiteral("eulersch"));
        KlickeOk()(dialog);
    };
    QList<GesehenesFenster> gesehen = Beantworte([&] { Punkt("MI_NeueAufgabe"); }, { zwei, KlickeOk() });
    QCOMPARE(gesehen.size(), 2);
    QCOMPARE(gesehen[1].Klasse, QStringLiteral("QMessageBox"));
    QCOMPARE(gesehen[1].Text,
        QStringLiteral(
            "Einen eulerschen Graphen mit 2 Knoten gibt es ohne Schleifen und ohne parallele Kanten nicht."));
    QCOMPARE(Zeilen(Liste("M_Kanten")), vorher);

    const Antwort seed = [](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("Seed"))->setText(QStringLiteral("sieben"));
        KlickeOk()(dialog);
    };
    gesehen = Beantworte([&] { Punkt("MI_NeueAufgabe"); }, { seed, KlickeOk() });
    QCOMPARE(gesehen.value(1).Text,
        QStringLiteral("Der Seed „sieben“ ist keine ganze Zahl von 0 bis 18446744073709551615."));
    QCOMPARE(Zeilen(Liste("M_Kanten")), vorher);
}

/// The print dialog: prints to the PDF file `name`, typed into its file field.
Antwort DruckeInDatei(const QString &name)
{
    return [name](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("BlattDruckDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Arbeitsblatt drucken"));
        auto *feld = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(feld);
        feld->setText(name);
        // Later: the dialog may ask whether to replace the file, and that question must be seen.
        QTimer::singleShot(0, dialog, [dialog] { KlickeOk()(dialog); });
    };
}

/// Answers a question with its button "Ja" (or "Yes").
Antwort KlickeJa()
{
    return [](QWidget *fenster) {
        auto *frage = qobject_cast<QMessageBox *>(fenster);
        QVERIFY(frage);
        frage->button(QMessageBox::Yes)->click();
    };
}

/// The text of a page of a PDF file, blanks and line ends as one blank.
QString Seitentext(const QString &pdf, int seite)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
            QString::number(seite), pdf, QStringLiteral("-") });
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// "Arbeitsblatt drucken..." asks for the command and its start, then opens the print dialog, which
// writes a PDF of two pages: the task with the pupil's line and the blank table, and the answer
// key. The file is written as "Speichern..." writes: a hard link stays one.
void TestUebung::arbeitsblattAlsPdf()
{
    const QString name = ordner.filePath(QStringLiteral("blatt.pdf"));
    const QString zweiter = ordner.filePath(QStringLiteral("zweiter-name.pdf"));
    QFile::remove(name);
    QFile::remove(zweiter);
    {
        QFile alt(name);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    QVERIFY(::link(QFile::encodeName(name).constData(), QFile::encodeName(zweiter).constData()) == 0);
    const Antwort waehle = [](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("ArbeitsblattDialog"));
        dialog->findChild<QComboBox *>(QStringLiteral("Befehl"))->setCurrentText(QStringLiteral("Dijkstra"));
        dialog->findChild<QLineEdit *>(QStringLiteral("Start"))->setText(QStringLiteral("2"));
        KlickeOk()(dialog);
    };
    const QList<GesehenesFenster> gesehen
        = Beantworte([&] { Punkt("MI_Arbeitsblatt"); }, { waehle, DruckeInDatei(name), KlickeJa() });
    QCOMPARE(gesehen.size(), 3);
    QCOMPARE(gesehen[1].Klasse, QStringLiteral("QPrintDialog"));
    QVERIFY2(gesehen[2].Text.contains(QStringLiteral("blatt.pdf")), qPrintable(gesehen[2].Text));

    QFile zweite(zweiter);
    QVERIFY(zweite.open(QIODevice::ReadOnly));
    QVERIFY(zweite.readAll().startsWith("%PDF-"));
    const QString erste = Seitentext(name, 1);
    QVERIFY2(erste.contains(QStringLiteral("Name: ")) && erste.contains(QStringLiteral("Klasse: "))
            && erste.contains(QStringLiteral("Datum: ")),
        qPrintable(erste));
    QVERIFY2(
        erste.contains(QStringLiteral("Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege ab B.")),
        qPrintable(erste));
    QVERIFY2(
        erste.contains(QStringLiteral("Knoten Distanz Vorgänger Fertig A B C D E F")), qPrintable(erste));
    const QString loesung = Seitentext(name, 2);
    QVERIFY(loesung.startsWith(QStringLiteral("Lösung ")));
    QVERIFY2(loesung.contains(QStringLiteral("BC,5 zählt nicht: BC,6 steht später in der Liste.")),
        qPrintable(loesung));
    QVERIFY(Seitentext(name, 3).isEmpty());
}

// A class set from the dialog: the wish for the exercise graphs, then one task page per seed and
// after them the answer keys, each with its seed.
void TestUebung::klassensatz()
{
    const QString name = ordner.filePath(QStringLiteral("klasse.pdf"));
    const Antwort drei = [](QWidget *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("Befehl"))->setCurrentText(QStringLiteral("TSP"));
        dialog->findChild<QSpinBox *>(QStringLiteral("Varianten"))->setValue(3);
        KlickeOk()(dialog);
    };
    const Antwort wunsch = [](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("NeueAufgabe"));
        dialog->findChild<QLineEdit *>(QStringLiteral("Seed"))->setText(QStringLiteral("70"));
        KlickeOk()(dialog);
    };
    const QList<GesehenesFenster> gesehen
        = Beantworte([&] { Punkt("MI_Arbeitsblatt"); }, { drei, wunsch, DruckeInDatei(name) });
    QCOMPARE(gesehen.size(), 3);
    QCOMPARE(gesehen[1].Titel, QStringLiteral("Klassensatz"));
    for (int seite = 1; seite <= 6; ++seite) {
        const QString text = Seitentext(name, seite);
        QVERIFY2(text.contains(QStringLiteral("Seed %1").arg(70 + (seite - 1) % 3)), qPrintable(text));
        static const QRegularExpression Loesung(QStringLiteral("\\bLösung\\b"));
        QCOMPARE(text.contains(Loesung), seite > 3);
    }
    QVERIFY(Seitentext(name, 7).isEmpty());
}

// An error in the lists is shown before any file is asked for, and nothing is written.
void TestUebung::arbeitsblattFehlerVorDemDateidialog()
{
    SetzeZeilen(Liste("M_Kanten"), { "AB,x" });
    const QList<GesehenesFenster> gesehen
        = Beantworte([&] { Punkt("MI_Arbeitsblatt"); }, { KlickeOk(), KlickeOk() });
    QCOMPARE(gesehen.size(), 2);
    QCOMPARE(gesehen[1].Klasse, QStringLiteral("QMessageBox"));
    QCOMPARE(gesehen[1].Text, QStringLiteral("'x' is not a valid integer value."));
}

QTEST_MAIN(TestUebung)
#include "test_uebung.moc"
