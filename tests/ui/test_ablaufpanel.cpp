// The panel "Ablauf" of the drawing window, driven through the real menu of the main window: the
// step that "Zurück" and "Weiter" choose, its text and data structures, the marks and the ring of
// the drawing at that step, and the trace copied to the clipboard.

#include "Fensterhilfen.h"
#include "Fenstertest.h"

#include "befehle/Ablauf.h"
#include "befehle/Ablauftafel.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "ui/Unit1.h"
#include "ui/Zeichnungsfenster.h"

#include <QClipboard>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPen>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

#include <memory>
#include <optional>
#include <tuple>

using befehle::Befehlsart;

Q_DECLARE_METATYPE(befehle::Befehlsart)

namespace {

/// What a row of boxes reads when it is not shown.
const QStringList Versteckt { QStringLiteral("<versteckt>") };

const QStringList DrehungKnoten { "A", "B", "C", "D", "E" };
// Stuck at A after CA, BC, AB, then at C: the walk is rotated twice before it goes on from B.
const QStringList DrehungKanten { "BD,1", "DE,2", "EB,3", "AB,4", "BC,5", "CA,6" };
const QStringList HausKnoten { "A", "B", "C", "D", "E" };
// The house drawn in one go: A and B have an odd degree.
const QStringList HausKanten { "AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1" };
const QStringList RundreiseKnoten { "A", "B", "C", "D" };
// The tour of weight 20 is found first, then the one of weight 12.
const QStringList RundreiseKanten { "AB,5", "BC,5", "CD,5", "DA,5", "AC,1", "BD,1" };
// The red, dashed, of an edge the trace step shown refuses.
const QColor FalscheMarke(0xe0, 0x10, 0x10);

} // namespace

class TestAblaufpanel : public TFenstertest
{
    Q_OBJECT

    TZeichnungsfenster *Zeichnung() const
    {
        return fenster->findChild<TZeichnungsfenster *>(QStringLiteral("Zeichnung"));
    }
    template <class T> T *Teil(const char *name) const
    {
        return Zeichnung()->findChild<T *>(QLatin1String(name));
    }
    void SetzeListen(const QStringList &knoten, const QStringList &kanten)
    {
        SetzeZeilen(fenster->findChild<QPlainTextEdit *>(QStringLiteral("M_Knoten")), knoten);
        SetzeZeilen(fenster->findChild<QPlainTextEdit *>(QStringLiteral("M_Kanten")), kanten);
    }
    TZeichnungsfenster *Oeffne()
    {
        Waehle(fenster.get(), "MI_Zeichnung", {});
        TZeichnungsfenster *zeichnung = Zeichnung();
        if (zeichnung && !QTest::qWaitForWindowExposed(zeichnung))
            qWarning("the drawing is not shown");
        return zeichnung;
    }
    void Klicke(const char *knopf) { QTest::mouseClick(Teil<QPushButton>(knopf), Qt::LeftButton); }
    /// From the last step, back to step `schritt` with "Zurück".
    void GeheZu(int schritt)
    {
        Klicke("Alle");
        while (Zeichnung()->AblaufSchritt() > schritt && Teil<QPushButton>("Zurueck")->isEnabled())
            Klicke("Zurueck");
    }
    /// The texts of the boxes of a row, in order; Versteckt when the row is not shown.
    QStringList Kaesten(const char *reihe) const
    {
        auto *widget = Teil<QWidget>(reihe);
        if (!widget->isVisibleTo(Zeichnung()))
            return Versteckt;
        QStringList texte;
        for (QLabel *kasten : widget->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            texte << kasten->text();
        return texte;
    }
    /// A row of the panel as its description words it: caption, boxes (ringed, tool tip) and the
    /// text that stands in an empty row; Versteckt when the row is not shown.
    QStringList Reihe(const char *titel, const char *reihe) const
    {
        auto *widget = Teil<QWidget>(reihe);
        if (!widget->parentWidget()->isVisibleTo(Zeichnung()))
            return Versteckt;
        QStringList teile { Teil<QLabel>(titel)->text() };
        for (QLabel *kasten : widget->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            teile << kasten->text() + (kasten->styleSheet().contains(QLatin1String("border: 2px")) ? "*" : "")
                    + "|" + kasten->toolTip();
        auto *leer
            = widget->parentWidget()->findChild<QLabel *>(QStringLiteral("leer"), Qt::FindDirectChildrenOnly);
        if (leer->isVisibleTo(Zeichnung()))
            teile << "leer: " + leer->text();
        return teile;
    }
    static QStringList Reihe(const std::optional<befehle::Tafelreihe> &reihe)
    {
        if (!reihe)
            return Versteckt;
        QStringList teile { QString::fromStdString(reihe->Titel) };
        for (const befehle::Tafelkasten &k : reihe->Kaesten)
            teile << QString::fromStdString(k.Text) + (k.Aktuell ? "*" : "") + "|"
                    + QString::fromStdString(k.Hinweis);
        if (reihe->Kaesten.empty())
            teile << "leer: " + QString::fromStdString(reihe->Leer);
        return teile;
    }
    /// Dijkstra's table as shown: the heads, then per row its cells, a settled cell starred.
    QStringList Tabelle() const
    {
        auto *tabelle = Teil<QTableWidget>("DijkstraTabelle");
        if (!tabelle->isVisibleTo(Zeichnung()))
            return Versteckt;
        QStringList zeilen;
        QStringList koepfe;
        for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
            koepfe << tabelle->horizontalHeaderItem(spalte)->text();
        zeilen << koepfe.join(u' ');
        for (int zeile = 0; zeile < 3; ++zeile) {
            QStringList zellen;
            for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte) {
                const QTableWidgetItem *zelle = tabelle->item(zeile, spalte);
                zellen << zelle->text() + (zelle->font().bold() ? "*" : "");
            }
            zeilen << zellen.join(u' ');
        }
        return zeilen;
    }
    static QStringList Tabelle(const std::optional<befehle::Tafeltabelle> &tabelle)
    {
        if (!tabelle)
            return Versteckt;
        QStringList koepfe;
        for (const std::string &name : tabelle->Knoten)
            koepfe << QString::fromStdString(name);
        QStringList zeilen { koepfe.join(u' ') };
        for (std::size_t zeile = 0; zeile < 3; ++zeile) {
            QStringList zellen;
            for (std::size_t k = 0; k < tabelle->Spalten.size(); ++k)
                zellen << QString::fromStdString(tabelle->Spalten[k][zeile])
                        + (static_cast<int>(k) + 1 == tabelle->Markiert ? "*" : "");
            zeilen << zellen.join(u' ');
        }
        return zeilen;
    }
    /// The marked entries shown, as the names of their nodes in the direction taken.
    QStringList Marken() const
    {
        const zeichnung::Bild &bild = Zeichnung()->Bild();
        QStringList marken;
        for (const zeichnung::Eintragsmarke &s : Zeichnung()->Anzeige().Marken())
            marken << QString::fromStdString(
                bild.Knoten[std::size_t(s.Von - 1)].NameText + bild.Knoten[std::size_t(s.Nach - 1)].NameText);
        return marken;
    }
    /// The name of the node ringed in the drawing, empty for none.
    QString Geringt() const
    {
        QStringList namen;
        for (QGraphicsItem *element : Zeichnung()->Szene->items())
            if (element->data(TZeichnungsfenster::Rolle).toString() == QLatin1String("Aktuell"))
                namen << QString::fromStdString(
                    Zeichnung()
                        ->Bild()
                        .Knoten[std::size_t(element->data(TZeichnungsfenster::Index).toInt() - 1)]
                        .NameText);
        return namen.join(u' ');
    }
    /// The trace as the command layer gives it for the lists as they stand.
    QStringList AblaufText(Befehlsart befehl, const QString &start = QStringLiteral("1")) const
    {
        QStringList zeilen;
        for (const std::string &zeile :
            befehle::AblaufText(befehl, *befehle::GraphAusMemos(fenster->Puffer()), start.toStdString()))
            zeilen << QString::fromStdString(zeile);
        return zeilen;
    }

private slots:
    void initTestCase();
    void panelUnterDerZeichnung();
    void schrittZeigtDaten_data();
    void schrittZeigtDaten();
    void dijkstraTabelle_data();
    void dijkstraTabelle();
    void ablaufKopieren_data();
    void ablaufKopieren();
    void keinAblauf();
    void reihentitel_data();
    void reihentitel();
    void abgelehntUndSackgasse_data();
    void abgelehntUndSackgasse();
    void tafelUeberall_data();
    void tafelUeberall();
};

void TestAblaufpanel::initTestCase()
{
    // The file dialogs of the windows keep their history in the user's Qt settings: not the real
    // ones here.
    QStandardPaths::setTestModeEnabled(true);
}

// The panel "Ablauf" stands under the drawing with the whole width of the window; whatever it
// shows, the drawing keeps its size.
void TestAblaufpanel::panelUnterDerZeichnung()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    auto *panel = Teil<QGroupBox>("Ablauf");
    QVERIFY(panel);
    QCOMPARE(panel->title(), QStringLiteral("Ablauf"));
    QVERIFY(panel->isVisible());
    const QRect ansicht = zeichnung->Ansicht->geometry();
    QVERIFY(panel->geometry().top() > ansicht.bottom());
    QVERIFY(panel->width() >= ansicht.width());
    QCOMPARE(Teil<QPushButton>("AblaufKopieren")->text(), QStringLiteral("Ablauf kopieren"));

    const QSize groesse = zeichnung->Ansicht->size();
    for (const char *punkt : { "MI_FindeEulerkreis", "MI_Dijkstra", "MI_Tiefensuche_mit_Stack", "MI_TSP" }) {
        Waehle(fenster.get(), punkt, { KlickeOk(), KlickeOk() });
        for (GeheZu(0); Teil<QPushButton>("Weiter")->isEnabled(); Klicke("Weiter"))
            QCOMPARE(zeichnung->Ansicht->size(), groesse);
    }
}

void TestAblaufpanel::schrittZeigtDaten_data()
{
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<Befehlsart>("befehl");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QString>("titel"); // the caption of the row AblaufBehaelter
    QTest::addColumn<QStringList>("behaelter");
    QTest::addColumn<QStringList>("besucht");
    QTest::addColumn<QStringList>("unbenutzt"); // the row AblaufKanten
    QTest::addColumn<QString>("werte"); // the line AblaufWerte, empty when not shown
    QTest::addColumn<QStringList>("marken"); // in the order found
    QTest::addColumn<QString>("geringt");

    const QStringList &k = StandardKnoten;
    const QStringList &e = StandardKanten;
    const QStringList alle { "A", "B", "C", "D", "E", "F" };
    QTest::newRow("Stapel, Schritt 4")
        << k << e << "MI_Tiefensuche_mit_Stack" << Befehlsart::TiefensucheMitStack << 4
        << "Stapel (oben zuerst)" << QStringList { "E", "C", "B", "A" } << QStringList { "A", "B", "C", "E" }
        << Versteckt << QString() << QStringList { "AB", "BC", "CE" } << "E";
    QTest::newRow("Stapel, Schritt 8: F vom Stapel")
        << k << e << "MI_Tiefensuche_mit_Stack" << Befehlsart::TiefensucheMitStack << 8
        << "Stapel (oben zuerst)" << QStringList { "E", "C", "B", "A" } << alle << Versteckt << QString()
        << QStringList { "AB", "BC", "CE", "EF", "FD" } << "F";
    QTest::newRow("Stapel, letzter Schritt: leer")
        << k << e << "MI_Tiefensuche_mit_Stack" << Befehlsart::TiefensucheMitStack << 12
        << "Stapel (oben zuerst)" << QStringList() << alle << Versteckt << QString()
        << QStringList { "AB", "BC", "CE", "EF", "FD" } << "A";
    QTest::newRow("Schlange, Schritt 6: A vorne heraus")
        << k << e << "MI_Breitensuche_mit_Queue" << Befehlsart::BreitensucheMitQueue << 6
        << "Schlange (vorne zuerst)" << QStringList { "B", "C", "D", "E" }
        << QStringList { "A", "B", "C", "D", "E" } << Versteckt << QString()
        << QStringList { "AB", "AC", "AD", "AE" } << "A";
    QTest::newRow("Rekursion, Schritt 8: zurück zu E")
        << k << e << "MI_Tiefensuche" << Befehlsart::Tiefensuche << 8 << "Pfad (außen zuerst)"
        << QStringList { "A", "B", "C", "E" } << alle << Versteckt << QString()
        << QStringList { "AB", "BC", "CE", "EF", "FD" } << "E";
    QTest::newRow("Eulerkreis, Schritt 4")
        << k << e << "MI_FindeEulerkreis" << Befehlsart::FindeEulerkreis << 4 << "Jetzt bei"
        << QStringList { "D" } << Versteckt << QStringList { "AB", "AC", "AD", "BC", "BC", "BE", "CE" }
        << QString() << QStringList { "AE", "EF", "FD" } << "D";
    // The rotations reorder the walk: the entries found so far are the result's second, third and
    // first (BA-AC-CB-BE-ED-DB-).
    QTest::newRow("Eulerkreis gedreht, Schritt 6")
        << DrehungKnoten << DrehungKanten << "MI_FindeEulerkreis" << Befehlsart::FindeEulerkreis << 6
        << "Jetzt bei" << QStringList { "B" } << Versteckt << QStringList { "BD", "DE", "EB" } << QString()
        << QStringList { "AC", "CB", "BA" } << "B";
    QTest::newRow("Prüfe Existenz, Schritt 4")
        << k << e << "MI_ExistenzEulerkreis" << Befehlsart::ExistenzEulerkreis << 4 << "Knoten"
        << QStringList { "D" } << Versteckt << Versteckt << "Grad: 2" << QStringList() << "D";
    QTest::newRow("Hamilton, vor dem ersten Schritt")
        << k << e << "MI_Hamilton" << Befehlsart::Hamilton << 0 << QString() << Versteckt << Versteckt
        << Versteckt << QString() << QStringList() << QString();
    // A circuit search marks the path it stands on: after the dead end at D, the path back at F.
    QTest::newRow("Hamilton, Schritt 5: Sackgasse bei D")
        << k << e << "MI_Hamilton" << Befehlsart::Hamilton << 5 << "Weg" << QStringList { "A", "E", "F" }
        << Versteckt << Versteckt << "Kosten: 14" << QStringList { "AE", "EF" } << "F";
    QTest::newRow("Hamilton, Schritt 21: der Kreis")
        << k << e << "MI_Hamilton" << Befehlsart::Hamilton << 21 << "Kreis"
        << QStringList { "A", "D", "F", "E", "C", "B", "A" } << Versteckt << Versteckt << "Kosten: 37"
        << QStringList { "AD", "DF", "FE", "EC", "CB", "BA" } << QString();
    // The tour found first is marked at its step, though a later one beats it.
    QTest::newRow("TSP, erste Rundreise")
        << RundreiseKnoten << RundreiseKanten << "MI_TSP" << Befehlsart::TSP << 5 << "Rundreise"
        << QStringList { "A", "B", "C", "D", "A" } << Versteckt << Versteckt
        << "Kosten: 20, bisher beste: keine" << QStringList { "AB", "BC", "CD", "DA" } << QString();
    QTest::newRow("TSP, bessere Rundreise")
        << RundreiseKnoten << RundreiseKanten << "MI_TSP" << Befehlsart::TSP << 10 << "Rundreise"
        << QStringList { "A", "B", "D", "C", "A" } << Versteckt << Versteckt << "Kosten: 12, bisher beste: 20"
        << QStringList { "AB", "BD", "DC", "CA" } << QString();
    QTest::newRow("TSP, Ende") << RundreiseKnoten << RundreiseKanten << "MI_TSP" << Befehlsart::TSP << 16
                               << "Ergebnis" << QStringList { "A", "B", "D", "C", "A" } << Versteckt
                               << Versteckt << "Kosten: 12" << QStringList { "AB", "BD", "DC", "CA" }
                               << QString();
    // The Euler path: the subtour walked so far in the middle row, its entries marked.
    QTest::newRow("Eulerweg, Schritt 4")
        << HausKnoten << HausKanten << "MI_Eulerweg" << Befehlsart::FindeEulerweg << 4 << "Jetzt bei"
        << QStringList { "C" } << QStringList { "AD", "DE", "EC" }
        << QStringList { "AB", "AC", "BC", "BD", "CD" } << "Weg: leer" << QStringList { "AD", "DE", "EC" }
        << "C";
    QTest::newRow("Eulerweg, Teiltour eingefügt")
        << QStringList { "A", "B", "C", "D" } << QStringList { "AB,1", "AC,1", "AD,1", "BC,1" }
        << "MI_Eulerweg" << Befehlsart::FindeEulerweg << 9 << "Jetzt bei" << QStringList { "A" }
        << QStringList { "AC", "CB", "BA" } << QStringList() << "Weg: AC CB BA AD"
        << QStringList { "AD", "AC", "CB", "BA" } << "A";
    // Kruskal skips BC: the components, the edges of the list still to come, the tree so far marked.
    QTest::newRow("Kruskal, Schritt 6: BC übersprungen")
        << k << e << "MI_Kruskal" << Befehlsart::Kruskal << 6 << "Komponenten"
        << QStringList { "{A, B, C, D, E}", "{F}" } << Versteckt
        << QStringList { "BE 7", "CE 8", "DF 9", "EF 10" } << "Gewicht bisher: 10"
        << QStringList { "AB", "AC", "AD", "AE" } << QString();
    QTest::newRow("Prim, Schritt 3") << k << e << "MI_Prim" << Befehlsart::Prim << 3 << "Baum"
                                     << QStringList { "A", "B", "C" } << Versteckt
                                     << QStringList { "AD 3", "AE 4", "BE 7", "CE 8" } << "Gewicht bisher: 3"
                                     << QStringList { "AB", "AC" } << "C";
    // The branch A → C is skipped: the path is A alone, the weights say why.
    QTest::newRow("TSP, Zweig ausgelassen")
        << k << e << "MI_TSP" << Befehlsart::TSP << 21 << "Weg" << QStringList { "A" } << Versteckt
        << Versteckt << "Kosten: 0, leichtester Rest über C: 37, beste Rundreise: 37" << QStringList() << "A";
    // A node's entry (node, predecessor) is found by the pass that settles it.
    QTest::newRow("Dijkstra, Durchgang 4")
        << k << e << "MI_Dijkstra" << Befehlsart::Dijkstra << 4 << QString() << Versteckt << Versteckt
        << Versteckt << QString() << QStringList { "AB", "AC", "AD" } << "D";
}

// Stepped to a step of the trace, the panel shows that step's text as the command layer words it
// and its data structures, and the drawing marks the entries found so far and rings the step's node.
void TestAblaufpanel::schrittZeigtDaten()
{
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(QString, punkt);
    QFETCH(Befehlsart, befehl);
    QFETCH(int, schritt);
    QFETCH(QString, titel);
    QFETCH(QStringList, behaelter);
    QFETCH(QStringList, besucht);
    QFETCH(QStringList, unbenutzt);
    QFETCH(QString, werte);
    QFETCH(QStringList, marken);
    QFETCH(QString, geringt);
    SetzeListen(knoten, kanten);
    TZeichnungsfenster *zeichnung = Oeffne();
    Waehle(fenster.get(), qPrintable(punkt),
        befehl == Befehlsart::Dijkstra ? QList<Antwort> { GibEin("1"), KlickeOk() }
                                       : QList<Antwort> { KlickeOk() });
    const QStringList ablauf = AblaufText(befehl);
    GeheZu(schritt);
    QCOMPARE(zeichnung->AblaufSchritt(), schritt);

    // The heading names the command (the circuit searches add the total weight, checked apart).
    QVERIFY(Teil<QLabel>("AblaufBefehl")
                ->text()
                .startsWith(QString::fromStdString(std::string(befehle::BefehlVon(befehl).Titel))));
    const QString stand = QStringLiteral("Schritt %1 von %2: ").arg(schritt).arg(ablauf.size());
    const QString zeile = schritt == 0 ? QStringLiteral("Vor dem ersten Schritt.")
                                       : ablauf[schritt - 1].section(QStringLiteral(": "), 1);
    QCOMPARE(Teil<QLabel>("AblaufSchritt")->text(), stand + zeile);
    QCOMPARE(Kaesten("AblaufBehaelter"), behaelter);
    if (!titel.isEmpty())
        QCOMPARE(Teil<QLabel>("AblaufBehaelterTitel")->text(), titel);
    QCOMPARE(Kaesten("AblaufBesucht"), besucht);
    QCOMPARE(Kaesten("AblaufKanten"), unbenutzt);
    auto *werteZeile = Teil<QLabel>("AblaufWerte");
    QCOMPARE(werteZeile->isVisibleTo(zeichnung) ? werteZeile->text() : QString(), werte);
    QCOMPARE(Marken(), marken);
    QCOMPARE(zeichnung->Anzeige().Anzahl(), marken.size());
    QCOMPARE(Geringt(), geringt);
}

void TestAblaufpanel::dijkstraTabelle_data()
{
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QStringList>("distanz");
    QTest::addColumn<QStringList>("vorgaenger");
    QTest::addColumn<QStringList>("fertig");
    QTest::newRow("Durchgang 1") << 1 << QStringList { "0", "1", "2", "3", "4", "∞" }
                                 << QStringList { "–", "A", "A", "A", "A", "–" }
                                 << QStringList { "ja", "nein", "nein", "nein", "nein", "nein" };
    QTest::newRow("Durchgang 4") << 4 << QStringList { "0", "1", "2", "3", "4", "12" }
                                 << QStringList { "–", "A", "A", "A", "A", "D" }
                                 << QStringList { "ja", "ja", "ja", "ja", "nein", "nein" };
}

// Dijkstra's table after a pass: one column per node, rows Distanz, Vorgänger and Fertig.
void TestAblaufpanel::dijkstraTabelle()
{
    QFETCH(int, schritt);
    QFETCH(QStringList, distanz);
    QFETCH(QStringList, vorgaenger);
    QFETCH(QStringList, fertig);
    TZeichnungsfenster *zeichnung = Oeffne();
    Waehle(fenster.get(), "MI_Dijkstra", { GibEin("1"), KlickeOk() });
    GeheZu(schritt);
    auto *tabelle = Teil<QTableWidget>("DijkstraTabelle");
    QVERIFY(tabelle->isVisibleTo(zeichnung));
    QCOMPARE(tabelle->columnCount(), 6);
    QCOMPARE(tabelle->rowCount(), 3);
    for (int spalte = 0; spalte < 6; ++spalte)
        QCOMPARE(tabelle->horizontalHeaderItem(spalte)->text(), StandardKnoten[spalte]);
    QCOMPARE(tabelle->verticalHeaderItem(0)->text(), QStringLiteral("Distanz"));
    QCOMPARE(tabelle->verticalHeaderItem(1)->text(), QStringLiteral("Vorgänger"));
    QCOMPARE(tabelle->verticalHeaderItem(2)->text(), QStringLiteral("Fertig"));
    const Raster erwartet { distanz, vorgaenger, fertig };
    Raster ist;
    for (int zeile = 0; zeile < 3; ++zeile) {
        QStringList texte;
        for (int spalte = 0; spalte < 6; ++spalte)
            texte << tabelle->item(zeile, spalte)->text();
        ist << texte;
    }
    QCOMPARE(ist, erwartet);
    // The table fits the panel without a scroll bar of its own.
    QVERIFY(tabelle->horizontalHeader()->length() <= tabelle->viewport()->width());
}

void TestAblaufpanel::ablaufKopieren_data()
{
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<Befehlsart>("befehl");
    QTest::addColumn<QString>("start");
    QTest::newRow("Tiefensuche mit Stack") << StandardKnoten << StandardKanten << "MI_Tiefensuche_mit_Stack"
                                           << Befehlsart::TiefensucheMitStack << "1";
    QTest::newRow("Dijkstra von 2") << StandardKnoten << StandardKanten << "MI_Dijkstra"
                                    << Befehlsart::Dijkstra << "2";
    QTest::newRow("Eulerkreis gedreht")
        << DrehungKnoten << DrehungKanten << "MI_FindeEulerkreis" << Befehlsart::FindeEulerkreis << "1";
    QTest::newRow("Prüfe Existenz") << StandardKnoten << StandardKanten << "MI_ExistenzEulerkreis"
                                    << Befehlsart::ExistenzEulerkreis << "1";
}

// "Ablauf kopieren" puts the whole trace on the clipboard, the lines of the command-line tool one
// per line, whichever step is shown.
void TestAblaufpanel::ablaufKopieren()
{
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(QString, punkt);
    QFETCH(Befehlsart, befehl);
    QFETCH(QString, start);
    SetzeListen(knoten, kanten);
    Oeffne();
    Waehle(fenster.get(), qPrintable(punkt),
        befehl == Befehlsart::Dijkstra ? QList<Antwort> { GibEin(start), KlickeOk() }
                                       : QList<Antwort> { KlickeOk() });
    GeheZu(1);
    QGuiApplication::clipboard()->clear();
    QVERIFY(Teil<QPushButton>("AblaufKopieren")->isEnabled());
    Klicke("AblaufKopieren");
    const QStringList zeilen = AblaufText(befehl, start);
    QVERIFY(!zeilen.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), zeilen.join(u'\n'));
}

// Before any command, after a view and after a change of the lists there is no trace: the panel
// says so, nothing is marked or ringed and there is nothing to copy.
void TestAblaufpanel::keinAblauf()
{
    TZeichnungsfenster *zeichnung = Oeffne();
    auto pruefeLeer = [&] {
        QCOMPARE(Teil<QLabel>("AblaufSchritt")->text(), QStringLiteral("Kein Ablauf."));
        QVERIFY(!Teil<QPushButton>("AblaufKopieren")->isEnabled());
        QVERIFY(!Teil<QPushButton>("Weiter")->isEnabled());
        QVERIFY(!Teil<QPushButton>("Zurueck")->isEnabled());
        QCOMPARE(Kaesten("AblaufBehaelter"), Versteckt);
        QVERIFY(!Teil<QTableWidget>("DijkstraTabelle")->isVisibleTo(zeichnung));
        QCOMPARE(zeichnung->Anzeige().Anzahl(), 0);
        QCOMPARE(Geringt(), QString());
    };
    pruefeLeer();
    QCOMPARE(Teil<QLabel>("AblaufBefehl")->text(), QString());

    Waehle(fenster.get(), "MI_Tiefensuche_mit_Stack");
    QCOMPARE(Geringt(), QStringLiteral("A"));
    Waehle(fenster.get(), "MI_Adjazenzmatrix", {});
    pruefeLeer();
    QCOMPARE(Teil<QLabel>("AblaufBefehl")->text(), QStringLiteral("Adjazenzmatrix"));

    Waehle(fenster.get(), "MI_Dijkstra", { GibEin("1"), KlickeOk() });
    QVERIFY(Teil<QTableWidget>("DijkstraTabelle")->isVisibleTo(zeichnung));
    SetzeListen(StandardKnoten, StandardKanten.mid(1));
    QTRY_COMPARE(Teil<QLabel>("AblaufSchritt")->text(), QStringLiteral("Kein Ablauf."));
    pruefeLeer();

    // A command on a graph without nodes runs, but has no steps.
    SetzeListen({}, {});
    Waehle(fenster.get(), "MI_Tiefensuche");
    QCOMPARE(Teil<QLabel>("AblaufSchritt")->text(), QStringLiteral("Der Ablauf hat keine Schritte."));
    QVERIFY(!Teil<QPushButton>("AblaufKopieren")->isEnabled());
}

void TestAblaufpanel::reihentitel_data()
{
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QString>("mitte"); // the caption of the middle row, empty when hidden
    QTest::addColumn<QString>("unten"); // the caption of the lowest row, empty when hidden
    QTest::newRow("Eulerweg") << "MI_Eulerweg" << 2 << "Teiltour"
                              << "Noch unbenutzt";
    QTest::newRow("Eulerkreis") << "MI_FindeEulerkreis" << 2 << QString() << "Noch unbenutzt";
    QTest::newRow("Kruskal") << "MI_Kruskal" << 1 << QString() << "Noch in der Liste";
    QTest::newRow("Prim") << "MI_Prim" << 1 << QString() << "Kandidaten";
    QTest::newRow("Tiefensuche") << "MI_Tiefensuche" << 2 << "Besucht" << QString();
}

// The rows under the first one carry the caption of what the step shows in them, also after a
// command that named them otherwise.
void TestAblaufpanel::reihentitel()
{
    QFETCH(QString, punkt);
    QFETCH(int, schritt);
    QFETCH(QString, mitte);
    QFETCH(QString, unten);
    TZeichnungsfenster *zeichnung = Oeffne();
    // Another command first, whose rows are named otherwise.
    Waehle(fenster.get(), punkt == QLatin1String("MI_Eulerweg") ? "MI_Tiefensuche" : "MI_Eulerweg",
        { KlickeOk() });
    GeheZu(2);
    Waehle(fenster.get(), qPrintable(punkt), { KlickeOk() });
    GeheZu(schritt);
    const auto titel = [&](const char *name) {
        auto *label = Teil<QLabel>(name);
        return label->isVisibleTo(zeichnung) ? label->text() : QString();
    };
    QCOMPARE(titel("AblaufBesuchtTitel"), mitte);
    QCOMPARE(titel("AblaufKantenTitel"), unten);
}

void TestAblaufpanel::abgelehntUndSackgasse_data()
{
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QString>("abgelehnt"); // the text beside the refused edge, empty for none
    QTest::addColumn<int>("linie"); // the edge line the refused edge is drawn on, 0 for none
    QTest::addColumn<QString>("sackgasse"); // the node ringed as a dead end, empty for none

    const QStringList &k = StandardKnoten;
    const QStringList &e = StandardKanten;
    QTest::newRow("Kruskal, Schritt 5: AE genommen")
        << k << e << "MI_Kruskal" << 5 << QString() << 0 << QString();
    // B and C hang together over A: BC is skipped, drawn on BC,6, the line the matrix holds.
    QTest::newRow("Kruskal, Schritt 6: BC übersprungen")
        << k << e << "MI_Kruskal" << 6 << "übersprungen" << 6 << QString();
    QTest::newRow("Hamilton, Schritt 4") << k << e << "MI_Hamilton" << 4 << QString() << 0 << QString();
    QTest::newRow("Hamilton, Schritt 5: Sackgasse bei D")
        << k << e << "MI_Hamilton" << 5 << QString() << 0 << "D";
    // Once the tour of weight 12 is found, no tour over A -> C can beat it: left out, on line AC,1.
    QTest::newRow("Rundreise, Schritt 14: AC ausgelassen")
        << RundreiseKnoten << RundreiseKanten << "MI_TSP" << 14 << "ausgelassen" << 5 << QString();
}

// The step shown marks of its own, in red and only while it is shown, the edge it refuses, with a
// short text beside it and the reason as the line's tool tip, and the node where a circuit search
// found no way on, ringed and labelled "Sackgasse".
void TestAblaufpanel::abgelehntUndSackgasse()
{
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(QString, punkt);
    QFETCH(int, schritt);
    QFETCH(QString, abgelehnt);
    QFETCH(int, linie);
    QFETCH(QString, sackgasse);
    TZeichnungsfenster *zeichnung = Oeffne();
    SetzeListen(knoten, kanten);
    Waehle(fenster.get(), qPrintable(punkt), { KlickeOk(), KlickeOk() });
    GeheZu(schritt);
    QCOMPARE(zeichnung->AblaufSchritt(), schritt);

    QStringList texte;
    QStringList rot;
    QStringList geringt;
    QStringList beischriften;
    const zeichnung::Bild &bild = zeichnung->Bild();
    for (QGraphicsItem *element : zeichnung->Szene->items()) {
        const QString rolle = element->data(TZeichnungsfenster::Rolle).toString();
        const int index = element->data(TZeichnungsfenster::Index).toInt();
        if (rolle == QLatin1String("Abgelehnt"))
            texte << static_cast<QGraphicsSimpleTextItem *>(element)->text();
        if (rolle == QLatin1String("Beischrift"))
            beischriften << static_cast<QGraphicsSimpleTextItem *>(element)->text();
        if (rolle == QLatin1String("Sackgasse"))
            geringt << QString::fromStdString(bild.Knoten[std::size_t(index - 1)].NameText);
        if (rolle == QLatin1String("Bogen")) {
            const QPen stift = static_cast<QGraphicsPathItem *>(element)->pen();
            if (stift.color() == FalscheMarke && stift.style() == Qt::DashLine) {
                rot << QString::number(bild.Boegen[std::size_t(index)].Kante);
                QVERIFY(!element->toolTip().isEmpty());
            }
        }
    }
    QCOMPARE(texte, abgelehnt.isEmpty() ? QStringList() : QStringList { abgelehnt });
    QCOMPARE(rot, linie == 0 ? QStringList() : QStringList { QString::number(linie) });
    QCOMPARE(geringt, sackgasse.isEmpty() ? QStringList() : QStringList { sackgasse });
    QCOMPARE(beischriften.contains(QStringLiteral("Sackgasse")), !sackgasse.isEmpty());
}

void TestAblaufpanel::tafelUeberall_data()
{
    QTest::addColumn<QStringList>("knoten");
    QTest::addColumn<QStringList>("kanten");
    QTest::addColumn<int>("zeile"); // the row of the command table
    for (const auto &[name, knoten, kanten] : {
             std::tuple { "Haus", HausKnoten, HausKanten },
             std::tuple { "gedreht", DrehungKnoten, DrehungKanten },
         }) {
        int zeile = 0;
        for (const befehle::Befehl &befehl : befehle::Befehle())
            QTest::addRow("%s, %s", befehl.CliName.data(), name) << knoten << kanten << zeile++;
    }
}

// For every command of the table and at every step, the panel lays out just what the command layer
// describes for it, and "Ablauf kopieren" and `graphen-cli --ablauf` give the described trace lines.
void TestAblaufpanel::tafelUeberall()
{
    QFETCH(QStringList, knoten);
    QFETCH(QStringList, kanten);
    QFETCH(int, zeile);
    const befehle::Befehl &befehl = befehle::Befehle()[static_cast<std::size_t>(zeile)];
    SetzeListen(knoten, kanten);
    TZeichnungsfenster *zeichnung = Oeffne();
    const bool text = befehl.Ergebnis == befehle::Ergebnisart::Text;
    Waehle(fenster.get(), befehl.Objektname.data(),
        !text                 ? QList<Antwort> {}
            : befehl.MitStart ? QList<Antwort> { GibEin("2"), KlickeOk() }
                              : QList<Antwort> { KlickeOk() });
    const auto graph = befehle::GraphAusMemos(fenster->Puffer());
    const befehle::Befehlslauf lauf = befehle::FuehreAus(befehl, *graph, "2");
    const int anzahl = static_cast<int>(lauf.Schritte.size());

    QStringList ablaufzeilen;
    GeheZu(0);
    for (int schritt = 0; schritt <= anzahl; ++schritt) {
        if (schritt > 0)
            Klicke("Weiter");
        QCOMPARE(zeichnung->AblaufSchritt(), text ? schritt : 0);
        const befehle::Ablauftafel tafel = befehle::Tafel(*graph, lauf, true, schritt);
        QCOMPARE(Teil<QLabel>("AblaufBefehl")->text(), QString::fromStdString(tafel.Ueberschrift));
        QCOMPARE(Teil<QLabel>("AblaufSchritt")->text(), QString::fromStdString(tafel.Schrittzeile));
        QCOMPARE(Teil<QPushButton>("AblaufKopieren")->isEnabled(), tafel.Kopierbar);
        QCOMPARE(Reihe("AblaufBehaelterTitel", "AblaufBehaelter"), Reihe(tafel.Behaelter));
        QCOMPARE(Reihe("AblaufBesuchtTitel", "AblaufBesucht"), Reihe(tafel.Mitte));
        QCOMPARE(Reihe("AblaufKantenTitel", "AblaufKanten"), Reihe(tafel.Unten));
        auto *werte = Teil<QLabel>("AblaufWerte");
        QCOMPARE(werte->isVisibleTo(zeichnung) ? werte->text() : QString(),
            tafel.Werte ? QString::fromStdString(*tafel.Werte) : QString());
        QCOMPARE(Tabelle(), Tabelle(tafel.Tabelle));
        if (schritt > 0)
            ablaufzeilen << QString::fromStdString(tafel.Ablaufzeile);
        if (!text)
            break;
    }

    if (anzahl > 0) {
        QGuiApplication::clipboard()->clear();
        Klicke("AblaufKopieren");
        QCOMPARE(QGuiApplication::clipboard()->text(), ablaufzeilen.join(u'\n'));
    }

    QStringList argumente { "--ablauf",
        QString::fromUtf8(befehl.CliName.data(), qsizetype(befehl.CliName.size())), "-" };
    if (befehl.MitStart)
        argumente << "2";
    QProcess programm;
    programm.start(QStringLiteral(GRAPHEN_CLI), argumente);
    QVERIFY(programm.waitForStarted());
    const std::string datei = graph->AlsText();
    programm.write(datei.data(), qint64(datei.size()));
    programm.closeWriteChannel();
    QVERIFY(programm.waitForFinished());
    QCOMPARE(programm.exitCode(), 0);
    const QStringList cli = QString::fromUtf8(programm.readAllStandardOutput()).split(u'\n');
    QCOMPARE(cli.mid(0, static_cast<int>(ablaufzeilen.size())), ablaufzeilen);
    // The result follows the trace at once (a view has no trace).
    QVERIFY(cli.size() > ablaufzeilen.size());
    if (text)
        QCOMPARE(cli[ablaufzeilen.size()], QString::fromStdString(lauf.Text.substr(0, lauf.Text.find('\n'))));
    else
        QVERIFY(ablaufzeilen.isEmpty());
}

QTEST_MAIN(TestAblaufpanel)
#include "test_ablaufpanel.moc"
