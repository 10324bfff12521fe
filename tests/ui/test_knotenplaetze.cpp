// Where the drawing's nodes stand, through the real window: a new graph (a file opened, a new
// exercise, a list pasted over) is placed afresh; kept places never leave a line through a node it
// does not end at; a node moved by hand is one step of undo and redo, goes with the saved file and
// comes back with it; and the lists are not closed away unsaved without a question.

#include "Fensterhilfen.h"
#include "Fenstertest.h"

#include "befehle/Editierpuffer.h"
#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"
#include "zeichnung/Anordnung.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUndoStack>

#include <cmath>
#include <memory>
#include <random>

namespace {

/// The default graph as a file: 19 lines, each ended by CR LF.
QByteArray Standarddatei()
{
    return "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
           "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\nDF,9\r\nEF,10\r\n";
}

QByteArray Lies(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nicht lesbar>");
}

} // namespace

class TestKnotenplaetze : public TFenstertest
{
    Q_OBJECT

    QTemporaryDir ordner;

    QPlainTextEdit *Liste(const char *name) const
    {
        return fenster->findChild<QPlainTextEdit *>(QLatin1String(name));
    }
    TZeichnungsfenster *Zeichnung() const
    {
        return fenster->findChild<TZeichnungsfenster *>(QStringLiteral("Zeichnung"));
    }
    TZeichnungsfenster *OeffneZeichnung()
    {
        Waehle(fenster.get(), "MI_Zeichnung", {});
        if (Zeichnung() && !QTest::qWaitForWindowExposed(Zeichnung()))
            qWarning("the drawing is not shown");
        return Zeichnung();
    }
    std::unique_ptr<TGraph> GraphDerListen() const
    {
        return befehle::GraphAusMemos(
            { befehle::ZeilenAusText(Liste("M_Knoten")->toPlainText().toStdString()),
                befehle::ZeilenAusText(Liste("M_Kanten")->toPlainText().toStdString()) });
    }
    /// Waits until the drawing shows the graph of the lists.
    bool ZeigtDieListen() const
    {
        const std::string schluessel = zeichnung::BaueBild(*GraphDerListen(), 300, 300).GraphSchluessel;
        return QTest::qWaitFor([&] { return Zeichnung()->Bild().GraphSchluessel == schluessel; }, 3000);
    }
    QPoint AufAnsicht(zeichnung::Punkt p) const
    {
        return Zeichnung()->Ansicht->mapFromScene(QPointF(p.X, p.Y));
    }
    /// Drags node `knoten` (1..n) with the mouse to the scene point `ziel`.
    void Ziehe(int knoten, zeichnung::Punkt ziel)
    {
        QWidget *flaeche = Zeichnung()->Ansicht->viewport();
        const zeichnung::Punkt von = Zeichnung()->Bild().Knoten[static_cast<std::size_t>(knoten - 1)].Mitte;
        QTest::mousePress(flaeche, Qt::LeftButton, {}, AufAnsicht(von));
        QTest::mouseMove(flaeche, AufAnsicht({ (von.X + ziel.X) / 2, (von.Y + ziel.Y) / 2 }));
        QTest::mouseMove(flaeche, AufAnsicht(ziel));
        QTest::mouseRelease(flaeche, Qt::LeftButton, {}, AufAnsicht(ziel));
    }
    /// Empty when every node stands where a fresh placement of the graph drawn puts it.
    QString NichtFrisch() const
    {
        const zeichnung::Bild &bild = Zeichnung()->Bild();
        const zeichnung::Bild frisch
            = zeichnung::BaueBild(*GraphDerListen(), bild.Breite, bild.Hoehe, {}, bild.Abmessungen);
        if (frisch.Knoten.size() != bild.Knoten.size())
            return QStringLiteral("andere Knoten");
        for (std::size_t k = 0; k < bild.Knoten.size(); ++k)
            if (std::hypot(bild.Knoten[k].Mitte.X - frisch.Knoten[k].Mitte.X,
                    bild.Knoten[k].Mitte.Y - frisch.Knoten[k].Mitte.Y)
                > 1e-6)
                return QStringLiteral("Knoten %1 bei %2,%3 statt %4,%5")
                    .arg(k + 1)
                    .arg(bild.Knoten[k].Mitte.X)
                    .arg(bild.Knoten[k].Mitte.Y)
                    .arg(frisch.Knoten[k].Mitte.X)
                    .arg(frisch.Knoten[k].Mitte.Y);
        return {};
    }
    /// Empty when no arc passes through the mark of a node it does not end at.
    QString LinieDurchKnoten() const
    {
        const zeichnung::Bild &bild = Zeichnung()->Bild();
        for (const zeichnung::BogenBild &b : bild.Boegen)
            for (const zeichnung::KnotenBild &k : bild.Knoten) {
                if (k.Nummer == b.I || k.Nummer == b.J)
                    continue;
                for (int s = 0; s <= 64; ++s) {
                    const zeichnung::Punkt p = zeichnung::PunktAuf(b.Bezierkurve, s / 64.0);
                    if (std::hypot(p.X - k.Mitte.X, p.Y - k.Mitte.Y) < k.Radius)
                        return QStringLiteral("Kante %1 (%2-%3) durch %4")
                            .arg(b.Kante)
                            .arg(b.I)
                            .arg(b.J)
                            .arg(QChar::fromLatin1(k.Name));
                }
            }
        return {};
    }
    QList<GesehenesFenster> Schliesse(QList<Antwort> antworten)
    {
        return Beantworte([this] { fenster->close(); }, std::move(antworten));
    }
    static Antwort KlickeKnopf(const QString &text)
    {
        return [text](QWidget *box) {
            for (QPushButton *knopf : box->findChildren<QPushButton *>())
                if (knopf->text() == text)
                    return knopf->click();
            box->close();
        };
    }

private slots:
    void initTestCase();
    void neueAufgabePlatziertNeu();
    void oeffnenPlatziertNeu();
    void eingefuegteListePlatziertNeu();
    void keineLinieDurchFremdeKnoten();
    void verschiebenRueckgaengig();
    void verschiebenLeertWiederholen();
    void standardSpeichernUnveraendert();
    void handplatzUeberlebtSpeichern();
    void schliessenFragt_data();
    void schliessenFragt();
    void schliessenNachSpeichernFragtNicht();
};

void TestKnotenplaetze::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ordner.isValid());
}

// "Neue Aufgabe..." gives a fresh placement, though the new graph has the same names A to F as the
// one whose node was dragged.
void TestKnotenplaetze::neueAufgabePlatziertNeu()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    Ziehe(1, { zeichnung->Bild().Mittelpunkt.X + 10, zeichnung->Bild().Mittelpunkt.Y + 10 });
    QVERIFY(!NichtFrisch().isEmpty());
    Waehle(fenster.get(), "MI_NeueAufgabe", { KlickeOk() });
    QCOMPARE(Zeilen(Liste("M_Knoten")), StandardKnoten);
    QVERIFY(ZeigtDieListen());
    const QString unterschied = NichtFrisch();
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
}

// "Öffnen..." gives a fresh placement too, also when a command runs before the drawing followed.
void TestKnotenplaetze::oeffnenPlatziertNeu()
{
    const QString datei = ordner.filePath(QStringLiteral("neu.txt"));
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---\r\n6\r\nAB,1\r\nBC,2\r\nCD,3\r\nDE,4\r\nEF,5\r\nFA,"
                "6\r\n");
    }
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    Ziehe(2, { zeichnung->Bild().Mittelpunkt.X, zeichnung->Bild().Mittelpunkt.Y + 20 });
    Waehle(fenster.get(), "MI_Oeffnen", { WaehleDatei(datei) });
    Waehle(fenster.get(), "MI_Tiefensuche");
    QVERIFY(ZeigtDieListen());
    const QString unterschied = NichtFrisch();
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
}

// A list pasted over the whole of the old one is a new graph: placed afresh.
void TestKnotenplaetze::eingefuegteListePlatziertNeu()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    Ziehe(3, { zeichnung->Bild().Mittelpunkt.X - 30, zeichnung->Bild().Mittelpunkt.Y });
    QPlainTextEdit *kanten = Liste("M_Kanten");
    kanten->selectAll();
    kanten->insertPlainText(QStringLiteral("AB,1\nBC,1\nCD,1\nDE,1\nEF,1"));
    QVERIFY(ZeigtDieListen());
    const QString unterschied = NichtFrisch();
    QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
}

// Random edits of the lists and random drags: after each one, no arc runs through the mark of a
// node it does not end at, loops and parallel arcs included.
void TestKnotenplaetze::keineLinieDurchFremdeKnoten()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    std::mt19937 zufall(1919);
    QStringList knoten = StandardKnoten;
    QStringList kanten = StandardKanten;
    const QString namen = QStringLiteral("ABCDEFGHIJ");
    int verschoben = 0;
    for (int schritt = 0; schritt < 40; ++schritt) {
        const unsigned art = zufall() % 4;
        const zeichnung::Bild &bild = zeichnung->Bild();
        if (art == 0 && knoten.size() < 10) {
            knoten << QString(namen[knoten.size()]);
            SetzeZeilen(Liste("M_Knoten"), knoten);
        } else if (art <= 1 && kanten.size() < 30) {
            const QString von = knoten[static_cast<int>(zufall() % static_cast<unsigned>(knoten.size()))];
            const QString nach = knoten[static_cast<int>(zufall() % static_cast<unsigned>(knoten.size()))];
            kanten << von + nach + QStringLiteral(",") + QString::number(zufall() % 9 + 1);
            SetzeZeilen(Liste("M_Kanten"), kanten);
        } else if (art == 2 && kanten.size() > 3) {
            kanten.removeAt(static_cast<int>(zufall() % static_cast<unsigned>(kanten.size())));
            SetzeZeilen(Liste("M_Kanten"), kanten);
        } else {
            // Onto the middle of a line, where it would stand on it.
            const zeichnung::BogenBild &b = bild.Boegen[zufall() % bild.Boegen.size()];
            int wer = static_cast<int>(zufall() % bild.Knoten.size()) + 1;
            if (wer == b.I || wer == b.J)
                wer = wer % static_cast<int>(bild.Knoten.size()) + 1;
            Ziehe(wer, zeichnung::PunktAuf(b.Bezierkurve, 0.5));
            ++verschoben;
        }
        QVERIFY(ZeigtDieListen());
        const QString fehler = LinieDurchKnoten();
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("Schritt %1: %2").arg(schritt).arg(fehler)));
    }
    QVERIFY(verschoben >= 5);
}

// Moving a node is one step: Strg+Z puts it back, Strg+Umschalt+Z moves it again.
void TestKnotenplaetze::verschiebenRueckgaengig()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    const zeichnung::Punkt vorher = zeichnung->Bild().Knoten[0].Mitte;
    const zeichnung::Punkt ziel { zeichnung->Bild().Mittelpunkt.X + 15,
        zeichnung->Bild().Mittelpunkt.Y - 15 };
    Ziehe(1, ziel);
    const zeichnung::Punkt nachher = zeichnung->Bild().Knoten[0].Mitte;
    QVERIFY(std::hypot(nachher.X - vorher.X, nachher.Y - vorher.Y) > 20);
    QCOMPARE(zeichnung->Schritte->count(), 1);
    QTest::keyClick(zeichnung->Ansicht, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(zeichnung->Bild().Knoten[0].Mitte, vorher);
    QTest::keyClick(zeichnung->Ansicht, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(zeichnung->Bild().Knoten[0].Mitte, nachher);
    // The lists are untouched by either.
    QCOMPARE(Zeilen(Liste("M_Knoten")), StandardKnoten);
    QCOMPARE(Zeilen(Liste("M_Kanten")), StandardKanten);
}

// A move is a new step: after deleting F and undoing that, dragging F drops the undone deletion, so
// that Strg+Umschalt+Z no longer deletes F.
void TestKnotenplaetze::verschiebenLeertWiederholen()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    QWidget *flaeche = zeichnung->Ansicht->viewport();
    QTest::mouseClick(flaeche, Qt::LeftButton, {}, AufAnsicht(zeichnung->Bild().Knoten[5].Mitte));
    QCOMPARE(zeichnung->Gewaehlt().Knoten, 6);
    QTest::keyClick(zeichnung->Ansicht, Qt::Key_Delete);
    QCOMPARE(Zeilen(Liste("M_Knoten")).size(), 5);
    QTest::keyClick(zeichnung->Ansicht, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Zeilen(Liste("M_Knoten")), StandardKnoten);
    QVERIFY(zeichnung->Schritte->canRedo());
    Ziehe(6, { zeichnung->Bild().Mittelpunkt.X + 25, zeichnung->Bild().Mittelpunkt.Y + 25 });
    QVERIFY(!zeichnung->Schritte->canRedo());
    QTest::keyClick(zeichnung->Ansicht, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Zeilen(Liste("M_Knoten")), StandardKnoten);
    QCOMPARE(Zeilen(Liste("M_Kanten")), StandardKanten);
}

// Without a node placed by hand the file holds exactly the 19 lines of the graph, whether the
// drawing is open or not.
void TestKnotenplaetze::standardSpeichernUnveraendert()
{
    const QString ohne = ordner.filePath(QStringLiteral("ohne.txt"));
    Waehle(fenster.get(), "MI_Speichern", { WaehleDatei(ohne) });
    QCOMPARE(Lies(ohne), Standarddatei());
    OeffneZeichnung();
    const QString mit = ordner.filePath(QStringLiteral("offen.txt"));
    Waehle(fenster.get(), "MI_Speichern", { WaehleDatei(mit) });
    QCOMPARE(Lies(mit), Standarddatei());
}

// A node dragged by hand: the file holds the graph's 19 lines unchanged, then the places of the
// nodes; opened in a new window, the drawing shows every node where it stood.
void TestKnotenplaetze::handplatzUeberlebtSpeichern()
{
    TZeichnungsfenster *zeichnung = OeffneZeichnung();
    Ziehe(3, { zeichnung->Bild().Mittelpunkt.X + 40, zeichnung->Bild().Mittelpunkt.Y + 5 });
    std::vector<zeichnung::Punkt> plaetze;
    for (const zeichnung::KnotenBild &k : zeichnung->Bild().Knoten)
        plaetze.push_back(k.Mitte);
    const QString datei = ordner.filePath(QStringLiteral("hand.txt"));
    Waehle(fenster.get(), "MI_Speichern", { WaehleDatei(datei) });
    const QByteArray inhalt = Lies(datei);
    QVERIFY(inhalt.startsWith(Standarddatei()));
    const QList<QByteArray> block = inhalt.mid(Standarddatei().size()).split('\n');
    QCOMPARE(block.size(), 8); // the head line, six nodes, the empty rest after the last line end
    QCOMPARE(block[0], QByteArray("Knotenorte\r"));
    for (int k = 0; k < 6; ++k) {
        const QList<QByteArray> teile = block[k + 1].trimmed().split(' ');
        QCOMPARE(teile.size(), 3);
        QCOMPARE(teile[0], StandardKnoten[k].toLatin1());
        QVERIFY(std::abs(teile[1].toDouble() - plaetze[static_cast<std::size_t>(k)].X) <= 0.5);
        QVERIFY(std::abs(teile[2].toDouble() - plaetze[static_cast<std::size_t>(k)].Y) <= 0.5);
    }

    fenster = std::make_unique<TForm1>();
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    SetzeZeilen(Liste("M_Kanten"), { "AB,1" });
    Waehle(fenster.get(), "MI_Oeffnen", { WaehleDatei(datei) });
    QCOMPARE(Zeilen(Liste("M_Kanten")), StandardKanten);
    zeichnung = OeffneZeichnung();
    QVERIFY(ZeigtDieListen());
    for (std::size_t k = 0; k < plaetze.size(); ++k) {
        const zeichnung::Punkt p = zeichnung->Bild().Knoten[k].Mitte;
        QVERIFY2(std::hypot(p.X - plaetze[k].X, p.Y - plaetze[k].Y) <= 1,
            qPrintable(StandardKnoten[static_cast<int>(k)]));
    }
    // Opened as it was saved: closing asks nothing.
    QVERIFY(Schliesse({}).isEmpty());
}

void TestKnotenplaetze::schliessenFragt_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("Speichern") << "Speichern" << true << true;
    QTest::newRow("Verwerfen") << "Verwerfen" << true << false;
    QTest::newRow("Abbrechen") << "Abbrechen" << false << false;
}

// Closing the window with changed lists asks once, with the three buttons: "Speichern" saves and
// closes, "Verwerfen" closes, "Abbrechen" keeps the window and its lists.
void TestKnotenplaetze::schliessenFragt()
{
    QFETCH(QString, antwort);
    QFETCH(bool, geschlossen);
    QFETCH(bool, gespeichert);
    SetzeZeilen(Liste("M_Kanten"), { "AB,1", "BC,2" });
    const QString datei = ordner.filePath(QStringLiteral("frage-%1.txt").arg(antwort));
    const QList<GesehenesFenster> gesehen = Schliesse({ KlickeKnopf(antwort), WaehleDatei(datei) });
    QVERIFY(!gesehen.isEmpty());
    QCOMPARE(gesehen[0].Klasse, QStringLiteral("QMessageBox"));
    QCOMPARE(gesehen[0].Text, QStringLiteral("Die Listen wurden geändert. Änderungen speichern?"));
    // In the order the style lays them out.
    QStringList knoepfe = gesehen[0].Knoepfe;
    knoepfe.sort();
    QCOMPARE(knoepfe, (QStringList { "Abbrechen", "Speichern", "Verwerfen" }));
    QCOMPARE(gesehen.size(), gespeichert ? 2 : 1);
    QCOMPARE(fenster->isVisible(), !geschlossen);
    QCOMPARE(QFile::exists(datei), gespeichert);
    if (gespeichert)
        QVERIFY(Lies(datei).endsWith("2\r\nAB,1\r\nBC,2\r\n"));
    QCOMPARE(Zeilen(Liste("M_Kanten")), (QStringList { "AB,1", "BC,2" }));
}

// Saved lists, and lists changed back to what they were, close without a question; a save that is
// cancelled keeps the window open.
void TestKnotenplaetze::schliessenNachSpeichernFragtNicht()
{
    SetzeZeilen(Liste("M_Kanten"), { "AB,1" });
    const QList<GesehenesFenster> abgebrochen
        = Schliesse({ KlickeKnopf(QStringLiteral("Speichern")), KlickeAbbrechen() });
    QCOMPARE(abgebrochen.size(), 2);
    QVERIFY(fenster->isVisible());
    Waehle(
        fenster.get(), "MI_Speichern", { WaehleDatei(ordner.filePath(QStringLiteral("gespeichert.txt"))) });
    QVERIFY(Schliesse({}).isEmpty());
    QVERIFY(!fenster->isVisible());

    fenster = std::make_unique<TForm1>();
    fenster->show();
    SetzeZeilen(Liste("M_Kanten"), { "AB,1" });
    SetzeZeilen(Liste("M_Kanten"), StandardKanten);
    QVERIFY(Schliesse({}).isEmpty());
    QVERIFY(!fenster->isVisible());
}

QTEST_MAIN(TestKnotenplaetze)
#include "test_knotenplaetze.moc"
