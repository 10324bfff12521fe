// The panel "Ablauf" of the drawing window: the text of the trace step shown, its data structures
// as boxes and tables, and the trace copied to the clipboard. The texts of the steps come from
// befehle/Ablauf.h; this file only lays out the values that a step carries.

#include "ui/Zeichnung.h"

#include "befehle/Ablauf.h"
#include "befehle/Zeichensatz.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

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
// The thicker border is paid for by less padding: 2 + 1 px vertically and 2 + 6 px sideways equal
// the 1 + 2 and 1 + 7 of Kasten. A box therefore keeps its size when the ring moves to it. Change
// both styles together.
const QString AktuellerKasten = QStringLiteral(
    "QLabel { border: 2px solid #a50f15; background: #fff7dc; padding: 1px 6px; font-weight: bold; }");
// The quiet grey style serves both the row of visited nodes and the row of unused edges. It is not
// bold, so that the boxes of the main row stand out against it.
const QString BesuchtKasten
    = QStringLiteral("QLabel { border: 1px solid #999999; background: #f2f2f2; padding: 2px 7px; }");

QString Text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// Graph names are single Latin-1 bytes, while Text() expects UTF-8, so a name beyond ASCII has to
// be converted first: the one byte 0xC4 ("Ä") becomes two UTF-8 bytes and then one QChar. The view
// has length 1 and needs no terminating zero.
QString Name(char latin1)
{
    return Text(befehle::Latin1NachUtf8(std::string_view(&latin1, 1)));
}

/// One box of a row.
struct Eintrag
{
    QString text;
    // Overrides the style passed for the whole row: FuelleReihe gives this box AktuellerKasten
    // instead.
    bool aktuell = false;
    QString hinweis; ///< the tooltip
};

/// A row of boxes: `reihe` holds nothing but its boxes; the label "leer" beside it is shown when
/// there are none.
QWidget *NeueReihe(QWidget *eltern, const char *name)
{
    // The outer cell holds the row and its placeholder side by side. Only the inner row is
    // returned, so callers reach the cell through parentWidget(), both to place it in the grid and
    // to hide it.
    auto *zelle = new QWidget(eltern);
    auto *zeile = new QHBoxLayout(zelle);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto *reihe = new QWidget(zelle);
    reihe->setObjectName(QLatin1String(name));
    auto *kaesten = new QHBoxLayout(reihe);
    kaesten->setContentsMargins(0, 0, 0, 0);
    kaesten->setSpacing(4);
    auto *leer = new QLabel(zelle);
    leer->setObjectName(QStringLiteral("leer"));
    QFont kursiv = leer->font();
    kursiv.setItalic(true);
    leer->setFont(kursiv);
    zeile->addWidget(reihe);
    zeile->addWidget(leer);
    // Takes up the spare width, so that the boxes stay at the left instead of being spread across
    // the panel.
    zeile->addStretch(1);
    return reihe;
}

// Replaces the whole content of a row. `reihe` must come from NeueReihe, because its layout and
// the label "leer" beside it are used without a null check. `stil` applies to the boxes that are
// not current, and `leer` is the text shown for an empty list.
void FuelleReihe(QWidget *reihe, const QList<Eintrag> &eintraege, const QString &stil, const QString &leer)
{
    // The old boxes go at once, so that the row's children are always its boxes in order.
    for (QLabel *alt : reihe->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        delete alt;
    for (const Eintrag &e : eintraege) {
        auto *kasten = new QLabel(e.text, reihe);
        // Without this, QLabel would guess the format, and a text that looks like markup would be
        // rendered as rich text.
        kasten->setTextFormat(Qt::PlainText);
        kasten->setAlignment(Qt::AlignCenter);
        kasten->setMinimumWidth(26);
        kasten->setStyleSheet(e.aktuell ? AktuellerKasten : stil);
        kasten->setToolTip(e.hinweis);
        reihe->layout()->addWidget(kasten);
    }
    // The placeholder is a sibling of the row, not a child, so the search starts at the cell. This
    // is also why deleting the old boxes above leaves it alone.
    auto *platzhalter
        = reihe->parentWidget()->findChild<QLabel *>(QStringLiteral("leer"), Qt::FindDirectChildrenOnly);
    platzhalter->setText(leer);
    platzhalter->setVisible(eintraege.isEmpty());
}

/// A row and its caption, shown or hidden together.
void ZeigeReihe(QLabel *titel, QWidget *reihe, bool zeigen)
{
    titel->setVisible(zeigen);
    // Hides the cell, not just the row; otherwise the placeholder "leer" could remain visible
    // without its caption.
    reihe->parentWidget()->setVisible(zeigen);
}

} // namespace

// Builds the widgets once; later steps only change their texts, boxes and visibility. The closing
// call of ZeigeAblauf reads m_graph, m_folge, m_mitFolge and m_schritt, so these must be valid
// before the panel is built. The group box belongs to the window, and everything inside is owned
// through it.
QGroupBox *TZeichnung::BaueAblauf()
{
    Ablauf = new QGroupBox(QStringLiteral("Ablauf"), this);
    Ablauf->setObjectName(QStringLiteral("Ablauf"));

    AblaufBefehl = new QLabel(Ablauf);
    AblaufBefehl->setObjectName(QStringLiteral("AblaufBefehl"));
    AblaufBefehl->setTextFormat(Qt::PlainText);
    QFont fett = AblaufBefehl->font();
    fett.setBold(true);
    AblaufBefehl->setFont(fett);

    AblaufKopieren = new QPushButton(QStringLiteral("Ablauf kopieren"), Ablauf);
    AblaufKopieren->setObjectName(QStringLiteral("AblaufKopieren"));
    // In a dialog, a push button is an auto-default button, and Enter could then copy the trace
    // unasked.
    AblaufKopieren->setAutoDefault(false);
    AblaufKopieren->setToolTip(QStringLiteral("Legt alle Schritte als Text in die Zwischenablage."));
    connect(
        AblaufKopieren, &QPushButton::clicked, this, [this] { Sicher([this] { AblaufKopierenClick(); }); });

    auto *rolle = new QScrollArea(Ablauf);
    rolle->setObjectName(QStringLiteral("AblaufRolle"));
    // The content follows the width of the visible area, so a long step text wraps and grows
    // downwards instead of keeping a width of its own.
    rolle->setWidgetResizable(true);
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setFixedHeight(HoeheDesInhalts);
    // Has no parent yet: setWidget below hands it to the scroll area, after its layout has been
    // installed as QScrollArea requires.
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
    // Creates its labels in AblaufDaten, so it can be used only once that widget exists.
    // AblaufWerte is made with it too, although it holds a line of values rather than a caption.
    auto neuerTitel = [this](const char *name) {
        auto *titel = new QLabel(AblaufDaten);
        titel->setObjectName(QLatin1String(name));
        titel->setTextFormat(Qt::PlainText);
        return titel;
    };
    // This caption gets no text here because it changes with the kind of step (path, stack, queue,
    // circuit); ZeigeAblauf sets it. The other two captions are fixed.
    AblaufBehaelterTitel = neuerTitel("AblaufBehaelterTitel");
    AblaufBehaelter = NeueReihe(AblaufDaten, "AblaufBehaelter");
    AblaufBesuchtTitel = neuerTitel("AblaufBesuchtTitel");
    AblaufBesuchtTitel->setText(QStringLiteral("Besucht"));
    AblaufBesucht = NeueReihe(AblaufDaten, "AblaufBesucht");
    AblaufKantenTitel = neuerTitel("AblaufKantenTitel");
    AblaufKantenTitel->setText(QStringLiteral("Noch unbenutzt"));
    AblaufKanten = NeueReihe(AblaufDaten, "AblaufKanten");
    AblaufWerte = neuerTitel("AblaufWerte");

    // The three rows are fixed, one per value; the columns stay at zero until a Dijkstra step sets
    // one per node.
    DijkstraTabelle = new QTableWidget(3, 0, AblaufDaten);
    DijkstraTabelle->setObjectName(QStringLiteral("DijkstraTabelle"));
    DijkstraTabelle->setVerticalHeaderLabels(
        { QStringLiteral("Distanz"), QStringLiteral("Vorgänger"), QStringLiteral("Fertig") });
    DijkstraTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DijkstraTabelle->setSelectionMode(QAbstractItemView::NoSelection);
    DijkstraTabelle->setFocusPolicy(Qt::NoFocus);
    DijkstraTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DijkstraTabelle->horizontalHeader()->setDefaultSectionSize(44);
    DijkstraTabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DijkstraTabelle->verticalHeader()->setDefaultSectionSize(24);
    // The table never scrolls by itself: with both bars off, its size adjusted to the contents and
    // a fixed size policy, it is as large as its cells, and the surrounding scroll area moves it
    // as a whole.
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
    raster->setColumnStretch(1, 1);

    untereinander->addWidget(AblaufSchritt);
    untereinander->addWidget(AblaufDaten);
    // Absorbs the height left over by short steps, so that text and data stay at the top.
    untereinander->addStretch(1);
    rolle->setWidget(inhalt);

    auto *kopf = new QHBoxLayout;
    kopf->addWidget(AblaufBefehl, 1);
    kopf->addWidget(AblaufKopieren);
    auto *spalte = new QVBoxLayout(Ablauf);
    spalte->addLayout(kopf);
    spalte->addWidget(rolle);

    ZeigeAblauf();
    return Ablauf;
}

// Redraws the panel from m_folge for the step number m_schritt, where 0 is the state before the
// first step and k is the entry k - 1 of the trace. It only reads this state, so m_schritt and
// m_aktuell must already match when it is called.
void TZeichnung::ZeigeAblauf()
{
    const TGraph &graph = *m_graph;
    const int anzahl = static_cast<int>(m_folge.schritte.size());
    const bool mitAblauf = m_mitFolge && befehle::HatAblauf(m_folge.befehl);
    AblaufBefehl->setText(m_mitFolge ? Text(befehle::Befehlsname(m_folge.befehl)) : QString());
    // Depends on the trace alone, not on the step shown: copying works at step 0 as well.
    AblaufKopieren->setEnabled(anzahl > 0);

    // Everything is hidden first, and each kind of step shows again only what it uses. The early
    // returns below rely on this, and so do the kinds that have nothing but a text; otherwise data
    // of the previous step would remain.
    ZeigeReihe(AblaufBehaelterTitel, AblaufBehaelter, false);
    ZeigeReihe(AblaufBesuchtTitel, AblaufBesucht, false);
    ZeigeReihe(AblaufKantenTitel, AblaufKanten, false);
    AblaufWerte->hide();
    DijkstraTabelle->hide();

    if (!mitAblauf) {
        AblaufSchritt->setText(QStringLiteral("Kein Ablauf."));
        return;
    }
    // Must come before the test for step 0, or an empty trace would read "Schritt 0 von 0".
    if (anzahl == 0) {
        AblaufSchritt->setText(QStringLiteral("Der Ablauf hat keine Schritte."));
        return;
    }
    const QString stand = QStringLiteral("Schritt %1 von %2: ").arg(m_schritt).arg(anzahl);
    if (m_schritt == 0) {
        AblaufSchritt->setText(stand + QStringLiteral("Vor dem ersten Schritt."));
        return;
    }
    // Needs 1 <= m_schritt <= anzahl. With 12 steps, step 12 reads index 11.
    const TAblaufSchritt &schritt = m_folge.schritte[static_cast<std::size_t>(m_schritt - 1)];
    AblaufSchritt->setText(stand + Text(befehle::SchrittText(graph, schritt)));

    // Compares node numbers, not names, so of two nodes with the same name only the right one is
    // ringed. A node that occurs several times in a sequence is ringed at each place.
    const auto knoten = [&](std::int32_t nummer) {
        return Eintrag { Text(befehle::Knotenname(graph, nummer)), nummer == m_aktuell, {} };
    };
    // Keeps the order in which the step stores its nodes; the captions "oben zuerst", "vorne
    // zuerst" and "außen zuerst" depend on it.
    const auto folge = [&] {
        QList<Eintrag> eintraege;
        for (std::int32_t nummer : schritt.Folge)
            eintraege << knoten(nummer);
        return eintraege;
    };
    const auto behaelter = [&](const QString &titel, const QList<Eintrag> &eintraege, const QString &leer) {
        AblaufBehaelterTitel->setText(titel);
        FuelleReihe(AblaufBehaelter, eintraege, Kasten, leer);
        ZeigeReihe(AblaufBehaelterTitel, AblaufBehaelter, true);
    };
    // `Besucht` is indexed by node number from 1, so the boxes appear in the order of the node
    // list, not in the order of the visits.
    const auto besucht = [&] {
        QList<Eintrag> eintraege;
        for (int i = 1; i <= graph.KnotenAnzahl; ++i)
            if (schritt.Besucht[i])
                eintraege << Eintrag { Text(befehle::Knotenname(graph, i)), false, {} };
        FuelleReihe(AblaufBesucht, eintraege, BesuchtKasten, QStringLiteral("keine"));
        ZeigeReihe(AblaufBesuchtTitel, AblaufBesucht, true);
    };
    const auto werte = [&](const QString &text) {
        AblaufWerte->setText(text);
        AblaufWerte->show();
    };
    // KeinWert is a marker, not an amount, and must not be printed as a number.
    const auto kosten = [](std::int64_t wert) {
        return wert == TAblaufSchritt::KeinWert ? QStringLiteral("keine") : QString::number(wert);
    };

    // There is no default branch, so that compilers which check enum switches can report a new
    // kind of step here. A kind without data still needs its case; its text has been set above.
    switch (schritt.Art) {
    case TSchrittArt::TiefensucheStart:
    case TSchrittArt::TiefensucheKante:
    case TSchrittArt::TiefensucheZurueck:
        behaelter(QStringLiteral("Pfad (außen zuerst)"), folge(), QStringLiteral("leer"));
        besucht();
        break;
    case TSchrittArt::StapelStart:
    case TSchrittArt::StapelKante:
    case TSchrittArt::StapelEntnommen:
        behaelter(QStringLiteral("Stapel (oben zuerst)"), folge(), QStringLiteral("leer"));
        besucht();
        break;
    case TSchrittArt::SchlangeStart:
    case TSchrittArt::SchlangeKante:
    case TSchrittArt::SchlangeEntnommen:
        behaelter(QStringLiteral("Schlange (vorne zuerst)"), folge(), QStringLiteral("leer"));
        besucht();
        break;

    case TSchrittArt::EulerGrad:
        // The Euler steps work by name, so the box is made from the character and not from a node
        // number. It is ringed only if Knoten is not 0, that is, if the step names a node of the
        // list. The placeholder is empty because the row always has one box.
        behaelter(QStringLiteral("Knoten"), { Eintrag { Name(schritt.Name), schritt.Knoten != 0, {} } }, {});
        werte(QStringLiteral("Grad: %1").arg(schritt.Grad));
        break;
    case TSchrittArt::EulerZusammenhang:
        break;
    case TSchrittArt::EulerAntwort: {
        QList<Eintrag> ungerade;
        for (char name : schritt.Namen)
            ungerade << Eintrag { Name(name), false, {} };
        behaelter(QStringLiteral("Ungerader Grad"), ungerade, QStringLiteral("bei keinem Knoten"));
        break;
    }
    case TSchrittArt::EulerStart:
    case TSchrittArt::EulerKante:
    case TSchrittArt::EulerDrehung: {
        behaelter(
            QStringLiteral("Jetzt bei"), { Eintrag { Name(schritt.Name), schritt.Knoten != 0, {} } }, {});
        QList<Eintrag> unbenutzt;
        // The stored numbers are edge lines and index graph.Kanten directly. Parallel edges give
        // boxes with equal text, for instance two "AB"; the tooltip with the line number tells
        // them apart.
        for (std::int32_t zeile : schritt.Kantenzeilen) {
            const TKante &kante = graph.Kanten[zeile];
            unbenutzt << Eintrag { Name(kante.Von) + Name(kante.Nach), false,
                QStringLiteral("Zeile %1").arg(zeile) };
        }
        FuelleReihe(AblaufKanten, unbenutzt, BesuchtKasten, QStringLiteral("keine"));
        ZeigeReihe(AblaufKantenTitel, AblaufKanten, true);
        break;
    }
    case TSchrittArt::EulerKeinKreis:
        break;

    // For these kinds the sentence of the step is all that the panel shows.
    case TSchrittArt::EulerwegStart:
    case TSchrittArt::EulerwegKante:
    case TSchrittArt::EulerwegTeiltour:
    case TSchrittArt::EulerwegWeiter:
    case TSchrittArt::EulerwegEinfuegen:
    case TSchrittArt::EulerwegKeiner:
    case TSchrittArt::KruskalSortiert:
    case TSchrittArt::KruskalKante:
    case TSchrittArt::KruskalEnde:
    case TSchrittArt::PrimStart:
    case TSchrittArt::PrimKante:
    case TSchrittArt::PrimEnde:
        break;

    case TSchrittArt::KreisSucheStart:
    case TSchrittArt::KreisSucheVor:
    case TSchrittArt::KreisSucheAusgelassen:
    case TSchrittArt::KreisSucheZurueck:
        behaelter(QStringLiteral("Weg"), folge(), {});
        werte(QStringLiteral("Kosten: %1").arg(kosten(schritt.Kosten)));
        break;
    case TSchrittArt::HamiltonKreis:
        behaelter(QStringLiteral("Kreis"), folge(), {});
        werte(QStringLiteral("Kosten: %1").arg(kosten(schritt.Kosten)));
        break;
    case TSchrittArt::RundreiseBesser:
        behaelter(QStringLiteral("Rundreise"), folge(), {});
        // If BesteKosten is KeinWert, a tour of cost 12 reads "Kosten: 12, bisher beste: keine".
        werte(QStringLiteral("Kosten: %1, bisher beste: %2")
                  .arg(kosten(schritt.Kosten), kosten(schritt.BesteKosten)));
        break;
    case TSchrittArt::KreisSucheEnde:
        // Without a circuit the list is left empty on purpose, so that the placeholder "kein
        // Kreis" takes its place; the line of costs then stays hidden.
        behaelter(QStringLiteral("Ergebnis"), schritt.Ja ? folge() : QList<Eintrag> {},
            QStringLiteral("kein Kreis"));
        if (schritt.Ja)
            werte(QStringLiteral("Kosten: %1").arg(kosten(schritt.Kosten)));
        break;

    case TSchrittArt::DijkstraDurchgang:
    case TSchrittArt::DijkstraEnde: {
        const int n = graph.KnotenAnzahl;
        DijkstraTabelle->clearContents();
        // The columns must exist before the headers and cells are set, since QTableWidget accepts
        // items only within its current size.
        DijkstraTabelle->setColumnCount(n);
        QStringList namen;
        for (int i = 1; i <= n; ++i)
            namen << Text(befehle::Knotenname(graph, i));
        DijkstraTabelle->setHorizontalHeaderLabels(namen);
        for (int i = 1; i <= n; ++i) {
            // The arrays of the step are indexed by node number from 1, the table columns from 0:
            // node 3 goes to column 2. An unreached node shows "∞" for Unendlich, and a
            // predecessor of -1 shows as a dash.
            const std::int64_t distanz = schritt.Distanz[i];
            const std::int32_t vorgaenger = schritt.Vorgaenger[i];
            const QString zellen[3] = {
                distanz == Unendlich ? QStringLiteral("∞") : QString::number(distanz),
                vorgaenger == -1 ? QStringLiteral("–") : Text(befehle::Knotenname(graph, vorgaenger)),
                schritt.Fertig[i] ? QStringLiteral("ja") : QStringLiteral("nein"),
            };
            // The order of `zellen` must match the row headers set in BaueAblauf: distance,
            // predecessor, finished.
            for (int zeile = 0; zeile < 3; ++zeile) {
                auto *zelle = new QTableWidgetItem(zellen[zeile]);
                zelle->setTextAlignment(Qt::AlignCenter);
                // The node this pass settled stands out.
                if (i == schritt.Knoten) {
                    QFont fett = zelle->font();
                    fett.setBold(true);
                    zelle->setFont(fett);
                    // The same colour as the background #fff7dc of the node boxes.
                    zelle->setBackground(QColor(0xff, 0xf7, 0xdc));
                }
                // The table takes ownership of the item.
                DijkstraTabelle->setItem(zeile, i - 1, zelle);
            }
        }
        DijkstraTabelle->show();
        break;
    }
    }
}

// Copies the complete trace, whichever step is shown. Line breaks go between the lines only: "a"
// and "b" become "a\nb", with none at the end.
void TZeichnung::AblaufKopierenClick()
{
    std::string text;
    for (const std::string &zeile : befehle::AblaufText(*m_graph, m_folge.schritte)) {
        if (!text.empty())
            text += '\n';
        text += zeile;
    }
    QGuiApplication::clipboard()->setText(Text(text));
}
