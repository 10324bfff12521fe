// The panel "Ablauf" of the drawing window: the text of the trace step shown, its data structures
// as boxes and tables, and the trace copied to the clipboard. The texts of the steps come from
// befehle/Ablauf.h; this file only lays out the values that a step carries.

#include "ui/Zeichnungsfenster.h"

#include "befehle/Ablauf.h"
#include "befehle/Schrittwerte.h"
#include "datei/Zeichensatz.h"
#include "graph/Umwandlung.h"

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
const QString AktuellerKasten = QStringLiteral(
    "QLabel { border: 2px solid #a50f15; background: #fff7dc; padding: 1px 6px; font-weight: bold; }");
const QString BesuchtKasten
    = QStringLiteral("QLabel { border: 1px solid #999999; background: #f2f2f2; padding: 2px 7px; }");

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Name(char latin1)
{
    return Text(Latin1NachUtf8(latin1));
}

/// One box of a row.
struct Eintrag
{
    QString text;
    bool aktuell = false;
    QString hinweis; ///< the tooltip
};

/// A row of boxes: `reihe` holds nothing but its boxes; the label "leer" beside it is shown when
/// there are none.
QWidget *NeueReihe(QWidget *eltern, const char *name)
{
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
    zeile->addStretch(1);
    return reihe;
}

void FuelleReihe(QWidget *reihe, const QList<Eintrag> &eintraege, const QString &stil, const QString &leer)
{
    // The old boxes go at once, so that the row's children are always its boxes in order.
    for (QLabel *alt : reihe->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        delete alt;
    for (const Eintrag &e : eintraege) {
        auto *kasten = new QLabel(e.text, reihe);
        kasten->setTextFormat(Qt::PlainText);
        kasten->setAlignment(Qt::AlignCenter);
        kasten->setMinimumWidth(26);
        kasten->setStyleSheet(e.aktuell ? AktuellerKasten : stil);
        kasten->setToolTip(e.hinweis);
        reihe->layout()->addWidget(kasten);
    }
    auto *platzhalter
        = reihe->parentWidget()->findChild<QLabel *>(QStringLiteral("leer"), Qt::FindDirectChildrenOnly);
    platzhalter->setText(leer);
    platzhalter->setVisible(eintraege.isEmpty());
}

/// A row and its caption, shown or hidden together.
void ZeigeReihe(QLabel *titel, QWidget *reihe, bool zeigen)
{
    titel->setVisible(zeigen);
    reihe->parentWidget()->setVisible(zeigen);
}

/// The parts of the panel that show the data of one step, with the step and its graph. Every
/// part starts hidden; the display of a kind of step fills and shows the ones it needs.
struct Tafel
{
    QLabel *behaelterTitel;
    QWidget *behaelter;
    QLabel *besuchtTitel;
    QWidget *besucht;
    QLabel *kantenTitel;
    QWidget *kanten;
    QLabel *werte;
    QTableWidget *tabelle;
    const TGraph &graph;
    const TAblaufSchritt &schritt;
    int aktuell; ///< the node the step is at, 0 for none

    Eintrag Knoten(std::int32_t nummer) const
    {
        return Eintrag { Text(befehle::Knotenname(graph, nummer)), nummer == aktuell, {} };
    }

    /// The step's sequence of nodes.
    QList<Eintrag> Folge() const
    {
        QList<Eintrag> eintraege;
        for (std::int32_t nummer : schritt.Folge)
            eintraege << Knoten(nummer);
        return eintraege;
    }

    void Behaelter(const QString &titel, const QList<Eintrag> &eintraege, const QString &leer) const
    {
        behaelterTitel->setText(titel);
        FuelleReihe(behaelter, eintraege, Kasten, leer);
        ZeigeReihe(behaelterTitel, behaelter, true);
    }

    /// The node named in the step, ringed when it is in the node list.
    void Namenskasten(const QString &titel) const
    {
        Behaelter(titel, { Eintrag { Name(schritt.Name), schritt.Knoten != 0, {} } }, {});
    }

    void Besucht() const
    {
        QList<Eintrag> eintraege;
        for (int i = 1; i <= graph.KnotenAnzahl; ++i)
            if (schritt.Besucht[i])
                eintraege << Eintrag { Text(befehle::Knotenname(graph, i)), false, {} };
        MittlereReihe(Text(befehle::BesuchtTitel), eintraege, Text(befehle::Keine));
    }

    /// The second row of boxes, grey, under its caption.
    void MittlereReihe(const QString &titel, const QList<Eintrag> &eintraege, const QString &leer) const
    {
        besuchtTitel->setText(titel);
        FuelleReihe(besucht, eintraege, BesuchtKasten, leer);
        ZeigeReihe(besuchtTitel, besucht, true);
    }

    /// The third row of boxes, grey, under its caption: edges, the one that the step concerns
    /// ringed.
    void UntereReihe(const QString &titel, const QList<Eintrag> &eintraege, const QString &leer) const
    {
        kantenTitel->setText(titel);
        FuelleReihe(kanten, eintraege, BesuchtKasten, leer);
        ZeigeReihe(kantenTitel, kanten, true);
    }

    /// The edge lines of the step not yet used, as the third row.
    void Unbenutzt() const
    {
        QList<Eintrag> unbenutzt;
        for (std::int32_t zeile : schritt.Kantenzeilen) {
            const TKante &kante = graph.Kanten[zeile];
            unbenutzt << Eintrag { Name(kante.Von) + Name(kante.Nach), false,
                QStringLiteral("Zeile %1").arg(zeile) };
        }
        UntereReihe(Text(befehle::UnbenutztTitel), unbenutzt, Text(befehle::Keine));
    }

    /// Edges by node numbers with their weights ("AB 1"), the first one ringed when `ersteAktuell`.
    QList<Eintrag> Matrixkanten(const std::vector<TMatrixKante> &liste, bool ersteAktuell) const
    {
        QList<Eintrag> eintraege;
        for (const TMatrixKante &k : liste)
            eintraege << Eintrag { Text(befehle::MatrixkanteText(graph, k)),
                ersteAktuell && eintraege.isEmpty(), {} };
        return eintraege;
    }

    void Werte(const QString &text) const
    {
        werte->setText(text);
        werte->show();
    }
};

/// A step of a traversal: its path, stack or queue, and the nodes visited.
void ZeigeTraversierung(const Tafel &tafel)
{
    tafel.Behaelter(Text(befehle::Behaeltertitel(tafel.schritt.Art)), tafel.Folge(), Text(befehle::Leer));
    tafel.Besucht();
}

/// The degree of one node or edge end.
void ZeigeGrad(const Tafel &tafel)
{
    tafel.Namenskasten(QStringLiteral("Knoten"));
    tafel.Werte(QStringLiteral("Grad: %1").arg(tafel.schritt.Grad));
}

/// The answer whether an Euler circuit exists: the names of odd degree.
void ZeigeEulerAntwort(const Tafel &tafel)
{
    QList<Eintrag> ungerade;
    for (char name : tafel.schritt.Namen)
        ungerade << Eintrag { Name(name), false, {} };
    tafel.Behaelter(QStringLiteral("Ungerader Grad"), ungerade, QStringLiteral("bei keinem Knoten"));
}

/// A step of the Euler walk: where it is, and the edge lines not yet used.
void ZeigeEulerweg(const Tafel &tafel)
{
    tafel.Namenskasten(QStringLiteral("Jetzt bei"));
    tafel.Unbenutzt();
}

/// The entries of a walk as boxes "AB", each with its edge line as tooltip.
QList<Eintrag> Wegkaesten(const std::vector<TWegKante> &weg)
{
    QList<Eintrag> eintraege;
    for (const TWegKante &w : weg)
        eintraege << Eintrag { Name(w.Von) + Name(w.Nach), false, QStringLiteral("Zeile %1").arg(w.Zeile) };
    return eintraege;
}

/// A step of the Euler path: where it is, the subtour being walked, the edge lines not yet used
/// and the path merged so far.
void ZeigeHierholzer(const Tafel &tafel)
{
    tafel.Namenskasten(QStringLiteral("Jetzt bei"));
    tafel.MittlereReihe(QStringLiteral("Teiltour"), Wegkaesten(tafel.schritt.Teiltour), Text(befehle::Leer));
    tafel.Unbenutzt();
    QStringList weg;
    for (const Eintrag &e : Wegkaesten(tafel.schritt.Weg))
        weg << e.text;
    tafel.Werte(
        QStringLiteral("Weg: %1").arg(weg.isEmpty() ? Text(befehle::Leer) : weg.join(QLatin1Char(' '))));
}

/// A step of Kruskal's algorithm: the components, and the edges of the sorted list still to come.
void ZeigeKruskal(const Tafel &tafel)
{
    const TAblaufSchritt &schritt = tafel.schritt;
    QList<Eintrag> komponenten;
    for (const std::string &teil : befehle::TeilTexte(tafel.graph, schritt.Komponente))
        komponenten << Eintrag { Text(teil), false, {} };
    tafel.Behaelter(QStringLiteral("Komponenten"), komponenten, Text(befehle::Keine));
    tafel.UntereReihe(QStringLiteral("Noch in der Liste"), tafel.Matrixkanten(schritt.Kandidaten, false),
        Text(befehle::Keine));
    tafel.Werte(QStringLiteral("Gewicht bisher: %1").arg(schritt.Kosten));
}

/// A step of Prim's algorithm: the tree's nodes, and the edges out of it, the next choice ringed.
void ZeigePrim(const Tafel &tafel)
{
    tafel.Behaelter(QStringLiteral("Baum"), tafel.Folge(), Text(befehle::Leer));
    tafel.UntereReihe(QStringLiteral("Kandidaten"), tafel.Matrixkanten(tafel.schritt.Kandidaten, true),
        Text(befehle::Keine));
    tafel.Werte(QStringLiteral("Gewicht bisher: %1").arg(tafel.schritt.Kosten));
}

QString Kosten(std::int64_t wert)
{
    return Text(befehle::KostenText(wert));
}

/// A step of a circuit search at its path: the path, its end ringed, and its weight.
void ZeigeSuchweg(const Tafel &tafel)
{
    tafel.Behaelter(QStringLiteral("Weg"), tafel.Folge(), Text(befehle::Leer));
    tafel.Werte(QStringLiteral("Kosten: %1").arg(Kosten(tafel.schritt.Kosten)));
}

/// A branch that the round trip skips: the path, and the weights that rule the branch out.
void ZeigeAusgelassen(const Tafel &tafel)
{
    const TAblaufSchritt &schritt = tafel.schritt;
    tafel.Behaelter(QStringLiteral("Weg"), tafel.Folge(), Text(befehle::Leer));
    tafel.Werte(QStringLiteral("Kosten: %1, leichtester Rest über %2: %3, beste Rundreise: %4")
                    .arg(Kosten(schritt.Kosten), Text(befehle::Knotenname(tafel.graph, schritt.Nach)),
                        Kosten(schritt.Rest), Kosten(schritt.BesteKosten)));
}

/// A Hamilton circuit found.
void ZeigeHamiltonkreis(const Tafel &tafel)
{
    tafel.Behaelter(QStringLiteral("Kreis"), tafel.Folge(), {});
    tafel.Werte(QStringLiteral("Kosten: %1").arg(Kosten(tafel.schritt.Kosten)));
}

/// A round trip lighter than the best so far.
void ZeigeRundreise(const Tafel &tafel)
{
    tafel.Behaelter(QStringLiteral("Rundreise"), tafel.Folge(), {});
    tafel.Werte(QStringLiteral("Kosten: %1, bisher beste: %2")
                    .arg(Kosten(tafel.schritt.Kosten), Kosten(tafel.schritt.BesteKosten)));
}

/// The end of a circuit search: its result.
void ZeigeKreissucheEnde(const Tafel &tafel)
{
    const bool gefunden = tafel.schritt.Ja;
    tafel.Behaelter(
        QStringLiteral("Ergebnis"), gefunden ? tafel.Folge() : QList<Eintrag> {}, Text(befehle::KeinKreis));
    if (gefunden)
        tafel.Werte(QStringLiteral("Kosten: %1").arg(Kosten(tafel.schritt.Kosten)));
}

/// A pass of Dijkstra's algorithm: the table, the node the pass settled standing out.
void ZeigeDijkstra(const Tafel &tafel)
{
    const TGraph &graph = tafel.graph;
    const TAblaufSchritt &schritt = tafel.schritt;
    QTableWidget *tabelle = tafel.tabelle;
    const int n = graph.KnotenAnzahl;
    tabelle->clearContents();
    tabelle->setColumnCount(n);
    QStringList namen;
    for (int i = 1; i <= n; ++i)
        namen << Text(befehle::Knotenname(graph, i));
    tabelle->setHorizontalHeaderLabels(namen);
    for (int i = 1; i <= n; ++i) {
        const QString zellen[3] = {
            Text(befehle::DistanzText(schritt.Distanz[i])),
            Text(befehle::VorgaengerText(graph, schritt.Vorgaenger[i])),
            Text(befehle::FertigText(schritt.Fertig[i])),
        };
        for (int zeile = 0; zeile < 3; ++zeile) {
            auto *zelle = new QTableWidgetItem(zellen[zeile]);
            zelle->setTextAlignment(Qt::AlignCenter);
            if (i == schritt.Knoten) {
                QFont fett = zelle->font();
                fett.setBold(true);
                zelle->setFont(fett);
                zelle->setBackground(QColor(0xff, 0xf7, 0xdc));
            }
            tabelle->setItem(zeile, i - 1, zelle);
        }
    }
    tabelle->show();
}

} // namespace

QGroupBox *TZeichnungsfenster::BaueAblauf()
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
    AblaufKopieren->setAutoDefault(false);
    AblaufKopieren->setToolTip(QStringLiteral("Legt alle Schritte als Text in die Zwischenablage."));
    connect(
        AblaufKopieren, &QPushButton::clicked, this, [this] { Sicher([this] { AblaufKopierenClick(); }); });

    auto *rolle = new QScrollArea(Ablauf);
    rolle->setObjectName(QStringLiteral("AblaufRolle"));
    rolle->setWidgetResizable(true);
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setFixedHeight(HoeheDesInhalts);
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
    AblaufBesuchtTitel->setText(Text(befehle::BesuchtTitel));
    AblaufBesucht = NeueReihe(AblaufDaten, "AblaufBesucht");
    AblaufKantenTitel = neuerTitel("AblaufKantenTitel");
    AblaufKantenTitel->setText(Text(befehle::UnbenutztTitel));
    AblaufKanten = NeueReihe(AblaufDaten, "AblaufKanten");
    AblaufWerte = neuerTitel("AblaufWerte");

    DijkstraTabelle = new QTableWidget(3, 0, AblaufDaten);
    DijkstraTabelle->setObjectName(QStringLiteral("DijkstraTabelle"));
    QStringList spalten;
    for (std::string_view spalte : befehle::DijkstraSpalten)
        spalten << Text(spalte);
    DijkstraTabelle->setVerticalHeaderLabels(spalten);
    DijkstraTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DijkstraTabelle->setSelectionMode(QAbstractItemView::NoSelection);
    DijkstraTabelle->setFocusPolicy(Qt::NoFocus);
    DijkstraTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DijkstraTabelle->horizontalHeader()->setDefaultSectionSize(44);
    DijkstraTabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DijkstraTabelle->verticalHeader()->setDefaultSectionSize(24);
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

    ZeigeAblauf();
    return Ablauf;
}

void TZeichnungsfenster::ZeigeAblauf()
{
    const TGraph &graph = *m_graph;
    const int anzahl = static_cast<int>(m_lauf.schritte.size());
    const bool mitAblauf
        = m_mitLauf && m_lauf.befehl && m_lauf.befehl->ergebnis == befehle::Ergebnisart::Text;
    AblaufBefehl->setText(m_mitLauf ? Text(befehle::Ablaufueberschrift(m_lauf)) : QString());
    AblaufKopieren->setEnabled(anzahl > 0);

    ZeigeReihe(AblaufBehaelterTitel, AblaufBehaelter, false);
    ZeigeReihe(AblaufBesuchtTitel, AblaufBesucht, false);
    ZeigeReihe(AblaufKantenTitel, AblaufKanten, false);
    AblaufWerte->hide();
    DijkstraTabelle->hide();

    if (!mitAblauf) {
        AblaufSchritt->setText(Text(befehle::KeinAblauf));
        return;
    }
    AblaufSchritt->setText(Text(befehle::Schrittzeile(graph, m_lauf, m_schritt)));
    if (m_schritt < 1 || m_schritt > anzahl)
        return;
    const TAblaufSchritt &schritt = m_lauf.schritte[static_cast<std::size_t>(m_schritt - 1)];

    const Tafel tafel { AblaufBehaelterTitel, AblaufBehaelter, AblaufBesuchtTitel, AblaufBesucht,
        AblaufKantenTitel, AblaufKanten, AblaufWerte, DijkstraTabelle, graph, schritt, m_aktuell };
    switch (schritt.Art) {
    case TSchrittArt::TiefensucheStart:
    case TSchrittArt::TiefensucheKante:
    case TSchrittArt::TiefensucheZurueck:
    case TSchrittArt::StapelStart:
    case TSchrittArt::StapelKante:
    case TSchrittArt::StapelEntnommen:
    case TSchrittArt::SchlangeStart:
    case TSchrittArt::SchlangeKante:
    case TSchrittArt::SchlangeEntnommen:
        ZeigeTraversierung(tafel);
        break;
    case TSchrittArt::EulerGrad:
        ZeigeGrad(tafel);
        break;
    case TSchrittArt::EulerAntwort:
        ZeigeEulerAntwort(tafel);
        break;
    case TSchrittArt::EulerStart:
    case TSchrittArt::EulerKante:
    case TSchrittArt::EulerDrehung:
        ZeigeEulerweg(tafel);
        break;
    case TSchrittArt::EulerwegStart:
    case TSchrittArt::EulerwegKante:
    case TSchrittArt::EulerwegTeiltour:
    case TSchrittArt::EulerwegWeiter:
    case TSchrittArt::EulerwegEinfuegen:
        ZeigeHierholzer(tafel);
        break;
    case TSchrittArt::KruskalSortiert:
    case TSchrittArt::KruskalKante:
    case TSchrittArt::KruskalEnde:
        ZeigeKruskal(tafel);
        break;
    case TSchrittArt::PrimStart:
    case TSchrittArt::PrimKante:
    case TSchrittArt::PrimEnde:
        ZeigePrim(tafel);
        break;
    case TSchrittArt::KreisSucheStart:
    case TSchrittArt::KreisSucheVor:
    case TSchrittArt::KreisSucheZurueck:
        ZeigeSuchweg(tafel);
        break;
    case TSchrittArt::KreisSucheAusgelassen:
        ZeigeAusgelassen(tafel);
        break;
    case TSchrittArt::HamiltonKreis:
        ZeigeHamiltonkreis(tafel);
        break;
    case TSchrittArt::RundreiseBesser:
        ZeigeRundreise(tafel);
        break;
    case TSchrittArt::KreisSucheEnde:
        ZeigeKreissucheEnde(tafel);
        break;
    case TSchrittArt::DijkstraDurchgang:
    case TSchrittArt::DijkstraEnde:
        ZeigeDijkstra(tafel);
        break;
    case TSchrittArt::EulerZusammenhang:
    case TSchrittArt::EulerKeinKreis:
    case TSchrittArt::EulerwegKeiner:
        // The step's text says all there is.
        break;
    }
}

void TZeichnungsfenster::AblaufKopierenClick()
{
    QGuiApplication::clipboard()->setText(
        Text(::Verbinde(befehle::AblaufText(*m_graph, m_lauf.schritte), "\n")));
}
