/*
 * Turns the description of one step into widgets. The constructor builds the labels, rows and
 * table once; later steps refill, show or hide them through Zeige, which hands the optional parts
 * to the two helpers above it. A part without a value hides its widget, and its caption if it has
 * one. The members for the rows point to the inner widget that holds the boxes, so the cell around
 * it, which goes into the grid, is reached through parentWidget().
 */
#include "ui/Ablaufpanel.h"

#include "blatt/Farbe.h"
#include "blatt/Text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <string_view>

namespace {

// The height of the panel's scrolled part: the text of a step and its data structures. It stays
// the same from step to step, so that the drawing above keeps its size.
constexpr int HoeheDesInhalts = 160;

// The boxes of a row: node names in the colours of the node marks; the box of the node the step is
// at ringed like its mark in the drawing.
const QString Kasten = QStringLiteral(
    "QLabel { border: 1px solid #444444; background: #fff7dc; padding: 2px 7px; font-weight: bold; }");
// One more pixel of border and one less of padding on each side: 2 + 6 equals 1 + 7 across and 2 +
// 1 equals 1 + 2 down. A box therefore takes the same room when it becomes the current one and the
// row does not shift.
const QString AktuellerKasten = QStringLiteral(
    "QLabel { border: 2px solid #a50f15; background: #fff7dc; padding: 1px 6px; font-weight: bold; }");
const QString BesuchtKasten
    = QStringLiteral("QLabel { border: 1px solid #999999; background: #f2f2f2; padding: 2px 7px; }");

/// A row of boxes: `reihe` holds nothing but its boxes; the label "leer" beside it is shown when
/// there are none.
QWidget *NeueReihe(QWidget *eltern, const char *name)
{
    // The cell holds the row, the label for an empty row and the stretch. Only the inner row is
    // returned, so its layout can be filled without touching its neighbours.
    auto *zelle = new QWidget(eltern);
    auto *zeile = new QHBoxLayout(zelle);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto *reihe = new QWidget(zelle);
    reihe->setObjectName(QLatin1String(name));
    auto *kaesten = new QHBoxLayout(reihe);
    kaesten->setContentsMargins(0, 0, 0, 0);
    kaesten->setSpacing(4);
    auto *leer = new QLabel(zelle);
    // The same name occurs in each cell built here. FuelleReihe still finds the right label
    // because it searches the direct children of one cell only.
    leer->setObjectName(QStringLiteral("leer"));
    QFont kursiv = leer->font();
    kursiv.setItalic(true);
    leer->setFont(kursiv);
    zeile->addWidget(reihe);
    zeile->addWidget(leer);
    // Takes the spare width, so that the boxes stay together at the left instead of being spread
    // or widened.
    zeile->addStretch(1);
    return reihe;
}

/// Fills a row and its caption from the description, or hides both when the step has no such row.
void FuelleReihe(
    QLabel *titel, QWidget *reihe, const std::optional<befehle::Tafelreihe> &daten, const QString &stil)
{
    // The old boxes go at once, so that the row's children are always its boxes in order.
    for (QLabel *alt : reihe->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        delete alt;
    // A row that is absent and a row that is empty are different cases: without a value the
    // caption goes too, with a value but no boxes the caption stays and the text of `Leer` stands
    // beside it.
    titel->setVisible(daten.has_value());
    // Hiding the cell hides the boxes and the label "leer" with it. The early return may then
    // leave the old caption text in place, since nobody sees it.
    reihe->parentWidget()->setVisible(daten.has_value());
    if (!daten)
        return;
    titel->setText(AlsQString(daten->Titel));
    for (const befehle::Tafelkasten &k : daten->Kaesten) {
        auto *kasten = new QLabel(AlsQString(k.Text), reihe);
        // QLabel otherwise guesses the format and would read a text with tags in it as markup.
        kasten->setTextFormat(Qt::PlainText);
        kasten->setAlignment(Qt::AlignCenter);
        // A minimum only: names of one letter get boxes of equal width, longer texts widen theirs.
        kasten->setMinimumWidth(26);
        // The ringed style wins over the style of the row, so a current box looks the same in
        // whichever row it stands.
        kasten->setStyleSheet(k.Aktuell ? AktuellerKasten : stil);
        kasten->setToolTip(AlsQString(k.Hinweis));
        reihe->layout()->addWidget(kasten);
    }
    // The label is a sibling of `reihe`, not a child, so the search starts one level up. The boxes
    // lie a level deeper and cannot be found by mistake.
    auto *platzhalter
        = reihe->parentWidget()->findChild<QLabel *>(QStringLiteral("leer"), Qt::FindDirectChildrenOnly);
    platzhalter->setText(AlsQString(daten->Leer));
    platzhalter->setVisible(daten->Kaesten.empty());
}

/// Fills Dijkstra's table, the column of the node settled standing out, or hides it.
void FuelleTabelle(QTableWidget *tabelle, const std::optional<befehle::Tafeltabelle> &daten)
{
    tabelle->setVisible(daten.has_value());
    if (!daten)
        return;
    // Deletes the cells but keeps the headers. The row headings are set only once, in the
    // constructor, and clear() would lose them.
    tabelle->clearContents();
    const int n = static_cast<int>(daten->Knoten.size());
    tabelle->setColumnCount(n);
    QStringList namen;
    for (const std::string &name : daten->Knoten)
        namen << AlsQString(name);
    tabelle->setHorizontalHeaderLabels(namen);
    // `i` counts from 1 like `Markiert`, while `Spalten` and the table's columns count from 0:
    // `Markiert` 2 makes the entry `Spalten[1]` bold in table column 1. A value outside 1 to n
    // marks no column. `Spalten` needs an entry for each node, with three values in it.
    for (int i = 1; i <= n; ++i) {
        const auto &zellen = daten->Spalten[static_cast<std::size_t>(i - 1)];
        for (int zeile = 0; zeile < 3; ++zeile) {
            auto *zelle = new QTableWidgetItem(AlsQString(zellen[static_cast<std::size_t>(zeile)]));
            zelle->setTextAlignment(Qt::AlignCenter);
            if (i == daten->Markiert) {
                QFont fett = zelle->font();
                fett.setBold(true);
                zelle->setFont(fett);
                zelle->setBackground(AlsQColor(zeichnung::farben::Knotenfuellung));
            }
            // The table owns the item from here on and deletes it with the next clearContents.
            tabelle->setItem(zeile, i - 1, zelle);
        }
    }
}

} // namespace

// The members are plain pointers without a delete: Qt's parents own the widgets and remove them
// with the panel.
TAblaufpanel::TAblaufpanel(QWidget *parent)
    : QGroupBox(QStringLiteral("Ablauf"), parent)
{
    setObjectName(QStringLiteral("Ablauf"));
    QGroupBox *Ablauf = this;

    AblaufBefehl = new QLabel(Ablauf);
    AblaufBefehl->setObjectName(QStringLiteral("AblaufBefehl"));
    AblaufBefehl->setTextFormat(Qt::PlainText);
    QFont fett = AblaufBefehl->font();
    fett.setBold(true);
    AblaufBefehl->setFont(fett);

    AblaufKopieren = new QPushButton(QStringLiteral("Ablauf kopieren"), Ablauf);
    AblaufKopieren->setObjectName(QStringLiteral("AblaufKopieren"));
    // In a QDialog a push button is an auto-default button that Enter can press. This rules it out
    // wherever the panel is placed.
    AblaufKopieren->setAutoDefault(false);
    AblaufKopieren->setToolTip(QStringLiteral("Legt alle Schritte als Text in die Zwischenablage."));
    // A signal passed on as a signal: the panel itself puts nothing into the clipboard, whoever is
    // connected to Kopieren does.
    connect(AblaufKopieren, &QPushButton::clicked, this, &TAblaufpanel::Kopieren);

    auto *rolle = new QScrollArea(Ablauf);
    rolle->setObjectName(QStringLiteral("AblaufRolle"));
    // Lets the content follow the width of the scroll area, so that the step's text wraps to it.
    rolle->setWidgetResizable(true);
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setFixedHeight(HoeheDesInhalts);
    // Without a parent until setWidget below hands it to the scroll area. That call comes after
    // the layout is set and filled, as QScrollArea requires the layout to be in place first.
    auto *inhalt = new QWidget;
    auto *untereinander = new QVBoxLayout(inhalt);
    untereinander->setContentsMargins(0, 0, 0, 0);

    AblaufSchritt = new QLabel(inhalt);
    AblaufSchritt->setObjectName(QStringLiteral("AblaufSchritt"));
    AblaufSchritt->setTextFormat(Qt::PlainText);
    AblaufSchritt->setWordWrap(true);
    AblaufSchritt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AblaufSchritt->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    AblaufDaten = new QWidget(inhalt);
    AblaufDaten->setObjectName(QStringLiteral("AblaufDaten"));
    auto *raster = new QGridLayout(AblaufDaten);
    raster->setContentsMargins(0, 4, 0, 0);
    raster->setHorizontalSpacing(8);
    raster->setVerticalSpacing(4);
    auto neuerTitel = [this](const char *name) {
        auto *titel = new QLabel(AblaufDaten);
        titel->setObjectName(QLatin1String(name));
        titel->setTextFormat(Qt::PlainText);
        return titel;
    };
    AblaufBehaelterTitel = neuerTitel("AblaufBehaelterTitel");
    AblaufBehaelter = NeueReihe(AblaufDaten, "AblaufBehaelter");
    AblaufBesuchtTitel = neuerTitel("AblaufBesuchtTitel");
    AblaufBesuchtTitel->setText(AlsQString(befehle::BesuchtTitel));
    AblaufBesucht = NeueReihe(AblaufDaten, "AblaufBesucht");
    AblaufKantenTitel = neuerTitel("AblaufKantenTitel");
    AblaufKantenTitel->setText(AlsQString(befehle::UnbenutztTitel));
    AblaufKanten = NeueReihe(AblaufDaten, "AblaufKanten");
    AblaufWerte = neuerTitel("AblaufWerte");

    // Three rows, matching the loop in FuelleTabelle; the columns come with the step.
    DijkstraTabelle = new QTableWidget(3, 0, AblaufDaten);
    DijkstraTabelle->setObjectName(QStringLiteral("DijkstraTabelle"));
    QStringList spalten;
    // The table lies on its side: the names in `DijkstraSpalten` head the rows, the nodes head the
    // columns.
    for (std::string_view spalte : befehle::DijkstraSpalten)
        spalten << AlsQString(spalte);
    DijkstraTabelle->setVerticalHeaderLabels(spalten);
    DijkstraTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DijkstraTabelle->setSelectionMode(QAbstractItemView::NoSelection);
    DijkstraTabelle->setFocusPolicy(Qt::NoFocus);
    // Fixed sections make the table's size depend on the number of nodes alone, not on the texts:
    // ten nodes give 10 * 44 = 440 pixels of columns, besides the row headings and the frame.
    DijkstraTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DijkstraTabelle->horizontalHeader()->setDefaultSectionSize(44);
    DijkstraTabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DijkstraTabelle->verticalHeader()->setDefaultSectionSize(24);
    // The table grows to the size of its cells, so it needs no scroll bars of its own; the scroll
    // area around the content scrolls it together with the text.
    DijkstraTabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DijkstraTabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DijkstraTabelle->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    DijkstraTabelle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    raster->addWidget(AblaufBehaelterTitel, 0, 0);
    raster->addWidget(AblaufBehaelter->parentWidget(), 0, 1);
    raster->addWidget(AblaufBesuchtTitel, 1, 0);
    raster->addWidget(AblaufBesucht->parentWidget(), 1, 1);
    raster->addWidget(AblaufKantenTitel, 2, 0);
    raster->addWidget(AblaufKanten->parentWidget(), 2, 1);
    raster->addWidget(AblaufWerte, 3, 0, 1, 2);
    raster->addWidget(DijkstraTabelle, 4, 0, 1, 2);
    // Spare width goes to the boxes, and the captions stay as narrow as their texts.
    raster->setColumnStretch(1, 1);

    untereinander->addWidget(AblaufSchritt);
    untereinander->addWidget(AblaufDaten);
    untereinander->addStretch(1);
    rolle->setWidget(inhalt);

    auto *kopf = new QHBoxLayout;
    kopf->addWidget(AblaufBefehl, 1);
    kopf->addWidget(AblaufKopieren);
    auto *spalte = new QVBoxLayout(Ablauf);
    spalte->addLayout(kopf);
    spalte->addWidget(rolle);
    // A panel made taller with the splitter keeps its lines together at the top.
    spalte->addStretch(1);

    // An empty graph and an empty run take the same path as a real step, so the rows that do not
    // apply are hidden from the start. It must stay last, because Zeige uses the widgets made
    // above.
    Zeige(befehle::Tafel(TGraph(), befehle::Befehlslauf(), false, 0));
}

// Replaces the whole content and keeps no reference to `tafel`, so steps may be shown in any order
// and the caller may drop the description afterwards.
void TAblaufpanel::Zeige(const befehle::Ablauftafel &tafel)
{
    AblaufBefehl->setText(AlsQString(tafel.Ueberschrift));
    AblaufKopieren->setEnabled(tafel.Kopierbar);
    AblaufSchritt->setText(AlsQString(tafel.Schrittzeile));
    FuelleReihe(AblaufBehaelterTitel, AblaufBehaelter, tafel.Behaelter, Kasten);
    // The second and third row share the grey style; only the first has the colours of the node
    // marks.
    FuelleReihe(AblaufBesuchtTitel, AblaufBesucht, tafel.Mitte, BesuchtKasten);
    FuelleReihe(AblaufKantenTitel, AblaufKanten, tafel.Unten, BesuchtKasten);
    AblaufWerte->setVisible(tafel.Werte.has_value());
    // Emptied as well as hidden, so that no values of an earlier step remain in the label.
    AblaufWerte->setText(tafel.Werte ? AlsQString(*tafel.Werte) : QString());
    FuelleTabelle(DijkstraTabelle, tafel.Tabelle);
}

// The label is the only place where the line is kept, so this is the text of the last call of
// Zeige.
QString TAblaufpanel::Schrittzeile() const
{
    return AblaufSchritt->text();
}
