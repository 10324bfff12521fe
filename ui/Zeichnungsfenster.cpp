// The drawing window: its parts, how it follows the lists, the steps of the trace and the dragging
// of nodes. The scene is painted in ZeichnungsfensterSzene.cpp, saved and printed by
// TZeichnungsexport (Zeichnungsexport.h), the panel "Ablauf" laid out by TAblaufpanel (Ablaufpanel.h).

#include "ui/Zeichnungsfenster.h"

#include "befehle/Ablauf.h"
#include "befehle/Bedientexte.h"
#include "befehle/Bildkopf.h"
#include "befehle/Fundstellen.h"
#include "befehle/Texte.h"
#include "blatt/Farbe.h"
#include "blatt/Text.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"
#include "ui/Druckausgabe.h"
#include "ui/Meldezeile.h"
#include "zeichnung/Freistellung.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace {

// The size the window asks for at first, with room for the panel "Ablauf" under the drawing; the
// main window places it where the screen has room.
constexpr int Breite = 900;
constexpr int Hoehe = 820;

// The least room the layout is asked to fill, so that a small window scrolls rather than crowds.
constexpr double MindestBreite = 240;
constexpr double MindestHoehe = 200;

// The sizes of the layout taken from the font that paints the labels: a label box holds the
// widest digit or sign of either weight, a node mark the widest name with room around it.
zeichnung::Masse MasseVon(const QFont &schrift)
{
    QFont fett = schrift;
    fett.setBold(true);
    const QFontMetricsF normal(schrift);
    const QFontMetricsF breit(fett);
    zeichnung::Masse masse;
    double zeichen = 0;
    for (const QChar c : QStringLiteral("0123456789-,"))
        zeichen = std::max({ zeichen, normal.horizontalAdvance(c), breit.horizontalAdvance(c) });
    masse.ZeichenBreite = std::ceil(zeichen * 4) / 4;
    masse.ZeilenHoehe = std::ceil(std::max(normal.height(), breit.height())) + 2;
    const double name = std::hypot(breit.horizontalAdvance(QLatin1Char('W')), breit.height());
    masse.KnotenRadius = std::max(15.0, std::ceil(name / 2) + 3);
    return masse;
}

} // namespace

TZeichnungsfenster::TZeichnungsfenster(Quelle quelle, const QFont &grundschrift, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_quelle(std::move(quelle))
    , m_schrift(SchriftVon(grundschrift))
    , m_graph(std::make_unique<TGraph>())
    , m_masse(MasseVon(m_schrift))
    , m_plaetze(std::make_shared<Knotenplaetze>())
{
    setObjectName(QStringLiteral("Zeichnung"));
    setWindowTitle(QStringLiteral("Graphen – Zeichnung"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        setWindowIcon(parent->windowIcon());

    Menueleiste = new QMenuBar(this);
    Menueleiste->setObjectName(QStringLiteral("Menueleiste"));

    Szene = new QGraphicsScene(this);
    Szene->setObjectName(QStringLiteral("Szene"));
    Szene->setItemIndexMethod(QGraphicsScene::NoIndex); // rebuilt far more often than searched
    Szene->setBackgroundBrush(Qt::white);
    Ansicht = new TZeichnungsansicht(Szene, this);
    Ansicht->setObjectName(QStringLiteral("Ansicht"));
    Ansicht->Greifbar = [this](QPointF punkt) { return KnotenBei(punkt) > 0; };
    Ansicht->setFocusPolicy(Qt::StrongFocus);

    auto neuesLabel = [this](const char *name) {
        auto *label = new TMeldezeile(this);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        return label;
    };
    NichtGezeichnet = neuesLabel("NichtGezeichnet");
    Meldung = neuesLabel("Meldung");
    QPalette rot = Meldung->palette();
    rot.setColor(QPalette::WindowText, AlsQColor(zeichnung::farben::Warnung));
    Meldung->setPalette(rot);
    Schrittstand = neuesLabel("Schrittstand");
    Schrittstand->setWordWrap(false);

    auto neuerKnopf = [this](const char *name, const QString &text, void (TZeichnungsfenster::*handler)()) {
        auto *knopf = new QPushButton(text, this);
        knopf->setObjectName(QLatin1String(name));
        knopf->setAutoDefault(false);
        connect(knopf, &QPushButton::clicked, this,
            [this, handler] { Sicher([this, handler] { (this->*handler)(); }); });
        return knopf;
    };
    Zurueck = neuerKnopf("Zurueck", QStringLiteral("Zurück"), &TZeichnungsfenster::ZurueckClick);
    Weiter = neuerKnopf("Weiter", QStringLiteral("Weiter"), &TZeichnungsfenster::WeiterClick);
    Alle = neuerKnopf("Alle", QStringLiteral("Alle"), &TZeichnungsfenster::AlleClick);
    BildSpeichern = neuerKnopf(
        "BildSpeichern", QStringLiteral("Bild speichern..."), &TZeichnungsfenster::BildSpeichernClick);
    Drucken = neuerKnopf("Drucken", QStringLiteral("Drucken..."), &TZeichnungsfenster::DruckenClick);
    auto knopf = [this](const char *name, const QString &text, const std::function<void()> &was) {
        auto *k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, [this, was] { Sicher(was); });
        return k;
    };
    Rueckgaengig = knopf("Rueckgaengig", QStringLiteral("Rückgängig"), [this] { Schritte->undo(); });
    Wiederholen = knopf("Wiederholen", QStringLiteral("Wiederholen"), [this] { Schritte->redo(); });
    Einpassen = knopf("Einpassen", QStringLiteral("Einpassen"), [this] { EinpassenClick(); });

    // Two rows, so that the window fits a small screen: the steps of the trace, then the drawing's
    // own edits and exports.
    auto *schritte = new QHBoxLayout;
    schritte->addWidget(Zurueck);
    schritte->addWidget(Weiter);
    schritte->addWidget(Alle);
    schritte->addWidget(Schrittstand, 1);
    auto *bearbeiten = new QHBoxLayout;
    bearbeiten->addWidget(Rueckgaengig);
    bearbeiten->addWidget(Wiederholen);
    bearbeiten->addWidget(Einpassen);
    bearbeiten->addStretch(1);
    bearbeiten->addWidget(BildSpeichern);
    bearbeiten->addWidget(Drucken);
    auto *knoepfe = new QVBoxLayout;
    knoepfe->addLayout(schritte);
    knoepfe->addLayout(bearbeiten);
    // The drawing with its lines and buttons above, the panel "Ablauf" below, a splitter between.
    auto *oben = new QWidget(this);
    auto *spalte = new QVBoxLayout(oben);
    spalte->setContentsMargins(0, 0, 0, 0);
    // No spacing between the parts: an empty line takes no room, and a line with text keeps its
    // distance by its own margin.
    spalte->setSpacing(0);
    spalte->addWidget(Ansicht, 1);
    for (QLabel *zeile : { NichtGezeichnet, Meldung })
        zeile->setContentsMargins(0, 3, 0, 0);
    spalte->addWidget(NichtGezeichnet);
    spalte->addWidget(Meldung);
    spalte->addSpacing(6);
    spalte->addLayout(knoepfe);
    auto *teiler = new QSplitter(Qt::Vertical, this);
    teiler->setObjectName(QStringLiteral("Teiler"));
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(oben);
    Ablauf = new TAblaufpanel(this);
    connect(Ablauf, &TAblaufpanel::Kopieren, this, [this] { Sicher([this] { AblaufKopierenClick(); }); });
    teiler->addWidget(Ablauf);
    // The panel keeps the height its contents need; all other room goes to the drawing, so that
    // no blank band opens in the panel. The splitter lets the user share it otherwise.
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 0);
    auto *ganz = new QVBoxLayout(this);
    ganz->setMenuBar(Menueleiste);
    ganz->addWidget(teiler);

    BildDialog = new TBilddialog(this);
    BaueBearbeitung();

    m_warten.setSingleShot(true);
    m_warten.setInterval(Verzoegerung);
    connect(&m_warten, &QTimer::timeout, this, [this] { Sicher([this] { LiesListen(); }); });
    connect(Ansicht, &TZeichnungsansicht::Gedrueckt, this, [this](QPointF p) { Druecke(p); });
    connect(Ansicht, &TZeichnungsansicht::Gezogen, this, [this](QPointF p) { Ziehe(p); });
    connect(Ansicht, &TZeichnungsansicht::Losgelassen, this, [this] { Sicher([this] { LasseLos(); }); });
    connect(Ansicht, &TZeichnungsansicht::GroesseGeaendert, this, [this] {
        if (QSizeF(Ansicht->maximumViewportSize()) == m_groesse)
            return;
        // Places that only a fresh placement made are made afresh for the new room; places that
        // an edit or a drag has kept stay.
        if (m_unberuehrt)
            m_plaetze->Leere();
        Zeichne();
    });

    for (QAbstractButton *mitTipp : findChildren<QAbstractButton *>()) {
        const std::string_view tipp = befehle::Knopftipp(mitTipp->objectName().toStdString());
        if (!tipp.empty())
            mitTipp->setToolTip(AlsQString(tipp));
    }

    resize(Breite, Hoehe);
    // An empty drawing first: it stays when the lists hold an error.
    Zeichne();
    Sicher([this] { LiesListen(); });
}

TZeichnungsfenster::~TZeichnungsfenster() = default;

void TZeichnungsfenster::SetzeMenues(const QList<QMenu *> &menues)
{
    // The menu bar in the font of the main window's, so that as many menus as there fit show.
    if (!menues.isEmpty())
        Menueleiste->setFont(menues.front()->font());
    for (QMenu *menue : menues) {
        QMenu *hier = Menueleiste->addMenu(menue->title());
        hier->setObjectName(menue->objectName());
        hier->setFont(menue->font());
        hier->addActions(menue->actions());
    }
}

void TZeichnungsfenster::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scrolled part of the panel is as high as a fifth of the window, up to the height its
    // contents take. It depends on the window alone, not on the step shown, so that stepping
    // through a trace never moves the drawing.
    constexpr int HoechstensRolle = 160;
    constexpr int MindestensRolle = 48;
    if (auto *rolle = findChild<QWidget *>(QStringLiteral("AblaufRolle")))
        rolle->setFixedHeight(std::clamp(height() / 5, MindestensRolle, HoechstensRolle));
}

void TZeichnungsfenster::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    EinpassenClick();
    // A window manager may still change the size the window was shown with.
    QTimer::singleShot(0, this, [this] { EinpassenClick(); });
}

QFont TZeichnungsfenster::SchriftVon(const QFont &grundschrift)
{
    QFont schrift(grundschrift.family());
    schrift.setPixelSize(13);
    return schrift;
}

void TZeichnungsfenster::Sicher(const std::function<void()> &schritt)
{
    // The one place where an error of the drawing window is caught: it must not reach Qt's event
    // loop, and it is shown in the window's own line rather than in a box.
    // An edit names itself in m_bearbeitung, so that its refusal says which edit it was.
    const QString aussen = std::exchange(m_bearbeitung, QString());
    try {
        schritt();
    } catch (const Fehler &fehler) {
        Meldung->setText(AlsQString(m_bearbeitung.isEmpty()
                ? befehle::FehlertextMitOrt(fehler)
                : befehle::AbgelehnteBearbeitung(m_bearbeitung.toStdString(), fehler)));
    }
    m_bearbeitung = aussen;
}

void TZeichnungsfenster::ListenGeaendert()
{
    // The steps of the undo stack are edits of the lines as the drawing wrote them; typed changes
    // would be overwritten by them.
    if (!m_schreibt)
        Schritte->clear();
    m_warten.start();
}

void TZeichnungsfenster::LiesListen()
{
    m_warten.stop();
    m_gezogen = 0; // node numbers may change with the lists
    m_auswahl = {};
    // A change of the lists clears the trace and its marks, also when the lists now hold an error.
    if (m_mitLauf || m_antwort) {
        LoescheAblauf();
        Male();
    }
    auto graph = befehle::GraphAusMemos(m_quelle());
    const bool ersetzt = NimmErsetztePlaetze();
    // A graph with other names is a new graph: its nodes get a fresh placement, not the places
    // that other nodes had under a name that happens to come back.
    if (!ersetzt && !m_schreibt && !HatPlaetze(*graph, m_plaetze->Orte, false))
        m_plaetze->Leere();
    else if (!ersetzt)
        m_unberuehrt = false; // the places are kept through the change of the lists
    m_graph = std::move(graph);
    Meldung->clear();
    Zeichne();
    if (ersetzt)
        EinpassenClick();
}

void TZeichnungsfenster::ListenErsetzt(Knotenplaetze plaetze)
{
    m_ersetzt = std::move(plaetze);
}

bool TZeichnungsfenster::NimmErsetztePlaetze()
{
    if (!m_ersetzt)
        return false;
    *m_plaetze = std::move(*m_ersetzt);
    m_ersetzt.reset();
    m_unberuehrt = false; // Zeichne finds out whether the places are all fresh
    return true;
}

void TZeichnungsfenster::TeilePlaetze(std::shared_ptr<Knotenplaetze> plaetze)
{
    if (!plaetze || plaetze == m_plaetze)
        return;
    if (HatPlaetze(*m_graph, plaetze->Orte, false)) {
        m_plaetze = std::move(plaetze);
        m_unberuehrt = false;
        Zeichne();
    } else {
        *plaetze = *m_plaetze;
        m_plaetze = std::move(plaetze);
    }
}

void TZeichnungsfenster::ZeigeLauf(const TGraph &graph, const befehle::Befehlslauf &lauf)
{
    // The command built its graph from the lists as they stand, so it is the graph to draw, also
    // when the timer has not yet taken the last change.
    m_warten.stop();
    m_gezogen = 0;
    *m_graph = graph;
    Meldung->clear();
    const bool ersetzt = NimmErsetztePlaetze();
    // Laid out here and painted once, by ZeigeSchritt, with the marks of the run.
    const bool frisch = Lege();
    m_lauf = lauf;
    m_mitLauf = true;
    m_antwort = false;
    const befehle::Spurlesung *lesung = lauf.Kommando ? lauf.Kommando->Lesung : nullptr;
    m_eintraege = lesung ? zeichnung::Markiere(m_bild, lauf.Weg, lesung->Deutung, lauf.Angaben)
                         : std::vector<zeichnung::Eintragsmarke> {};
    assert(m_eintraege.size() == m_lauf.Fund.size()); // one mark and one finding step per entry
    ZeigeSchritt(static_cast<int>(m_lauf.Schritte.size()));
    if (frisch || ersetzt)
        EinpassenClick();
}

void TZeichnungsfenster::LoescheAblauf()
{
    m_lauf = befehle::Befehlslauf();
    m_mitLauf = false;
    m_antwort = false;
    m_eintraege.clear();
    m_anzeige.Loesche();
    m_hinweise.clear();
    m_schrittHinweis = {};
    m_schritt = 0;
    m_aktuell = 0;
    ZeigeStand();
    ZeigeAblauf();
}

void TZeichnungsfenster::ZeigeSchritt(int schritt)
{
    const int anzahl = static_cast<int>(m_lauf.Schritte.size());
    m_schritt = std::clamp(schritt, 0, anzahl);
    std::vector<zeichnung::Eintragsmarke> sichtbar;
    const TAblaufSchritt *gezeigt
        = m_schritt > 0 ? &m_lauf.Schritte[static_cast<std::size_t>(m_schritt - 1)] : nullptr;
    if (const auto pfad = gezeigt ? befehle::SuchpfadVon(*m_graph, *gezeigt) : std::nullopt) {
        // A circuit search shows the path it stands on.
        sichtbar = zeichnung::Markiere(m_bild, pfad->Weg, {}, pfad->Angaben);
    } else {
        for (int eintrag : befehle::GefundeneEintraege(m_lauf, m_schritt))
            sichtbar.push_back(m_eintraege[static_cast<std::size_t>(eintrag - 1)]);
    }
    m_anzeige.Setze(m_bild, std::move(sichtbar));
    m_aktuell = m_schritt > 0
        ? befehle::AktuellerKnoten(m_lauf.Schritte[static_cast<std::size_t>(m_schritt - 1)])
        : 0;
    m_hinweise = befehle::Knotenhinweise(m_lauf, m_graph->KnotenAnzahl, m_schritt);
    m_schrittHinweis = befehle::Schritthinweise(*m_graph, m_lauf, m_schritt);
    Male();
    ZeigeStand();
    ZeigeAblauf();
}

void TZeichnungsfenster::Zeichne()
{
    const bool frisch = Lege();
    Male();
    ZeigeStand();
    if (frisch)
        EinpassenClick();
}

bool TZeichnungsfenster::Lege()
{
    m_groesse = QSizeF(Ansicht->maximumViewportSize());
    const bool frisch = !HatPlaetze(*m_graph, m_plaetze->Orte, true);
    if (m_plaetze->Orte.empty())
        m_unberuehrt = true;
    const double breite = std::max(m_groesse.width(), MindestBreite);
    const double hoehe = std::max(m_groesse.height(), MindestHoehe);
    m_bild = zeichnung::BaueBild(*m_graph, breite, hoehe, m_plaetze->Orte, m_masse);
    // Kept places never leave a line through a node it does not end at: such a node moves to the
    // nearest free place, once the drag that may have caused it is over.
    for (int runde = 0; runde < 3 && !m_unberuehrt && m_gezogen == 0; ++runde) {
        const std::vector<zeichnung::Punkt> frei = zeichnung::FreigestellteKnoten(m_bild);
        if (frei.empty())
            break;
        for (const zeichnung::KnotenBild &k : m_bild.Knoten)
            m_plaetze->Orte[zeichnung::SchluesselVon(*m_graph, k.Nummer)]
                = frei[static_cast<std::size_t>(k.Nummer - 1)];
        m_bild = zeichnung::BaueBild(*m_graph, breite, hoehe, m_plaetze->Orte, m_masse);
    }
    // Every node keeps the place it got, so that an edit that keeps its name does not move it.
    for (const zeichnung::KnotenBild &k : m_bild.Knoten)
        m_plaetze->Orte[zeichnung::SchluesselVon(*m_graph, k.Nummer)] = k.Mitte;
    m_anzeige.Passe(m_bild);
    NichtGezeichnet->setText(AlsQString(m_bild.NichtGezeichnetZeile));
    return frisch;
}

bool TZeichnungsfenster::HatPlaetze(const TGraph &graph, const zeichnung::FestePositionen &plaetze, bool alle)
{
    for (int i = 1; i <= graph.KnotenAnzahl; ++i)
        if (plaetze.contains(zeichnung::SchluesselVon(graph, i)) != alle)
            return !alle;
    return alle;
}

void TZeichnungsfenster::ZeigeStand()
{
    const int anzahl = static_cast<int>(m_lauf.Schritte.size());
    Zurueck->setEnabled(m_schritt > 0);
    Weiter->setEnabled(m_schritt < anzahl);
    Alle->setEnabled(m_schritt < anzahl);
    Schrittstand->setText(AlsQString(befehle::Schrittstand(m_schritt, anzahl)));
}

void TZeichnungsfenster::ZurueckClick()
{
    ZeigeSchritt(m_schritt - 1);
}

void TZeichnungsfenster::WeiterClick()
{
    ZeigeSchritt(m_schritt + 1);
}

void TZeichnungsfenster::AlleClick()
{
    ZeigeSchritt(static_cast<int>(m_lauf.Schritte.size()));
}

int TZeichnungsfenster::KnotenBei(QPointF punkt) const
{
    // The mark painted last lies on top.
    for (auto k = m_bild.Knoten.rbegin(); k != m_bild.Knoten.rend(); ++k)
        if (std::hypot(punkt.x() - k->Mitte.X, punkt.y() - k->Mitte.Y) <= k->Radius)
            return k->Nummer;
    return 0;
}

void TZeichnungsfenster::Druecke(QPointF punkt)
{
    m_gezogen = KnotenBei(punkt);
    const Auswahl vorher = m_auswahl;
    m_auswahl = { m_gezogen, m_gezogen ? 0 : KanteBei(punkt) };
    if (m_gezogen > 0) {
        const zeichnung::Punkt mitte = m_bild.Knoten[static_cast<std::size_t>(m_gezogen - 1)].Mitte;
        m_griff = QPointF(mitte.X, mitte.Y) - punkt;
        m_vorDemZiehen = *m_plaetze;
    }
    // The selection shows at once: a click on an edge selects it, one on empty space clears it.
    if (m_auswahl.Knoten != vorher.Knoten || m_auswahl.Kante != vorher.Kante)
        Male();
}

void TZeichnungsfenster::Ziehe(QPointF punkt)
{
    if (m_gezogen < 1 || m_gezogen > m_graph->KnotenAnzahl)
        return;
    // The node stays inside the room of the drawing, its mark and margin included.
    const double rand = m_masse.KnotenRadius + m_masse.Rand;
    const QPointF ziel = punkt + m_griff;
    const double x = std::clamp(ziel.x(), rand, std::max(rand, m_bild.Breite - rand));
    const double y = std::clamp(ziel.y(), rand, std::max(rand, m_bild.Hoehe - rand));
    m_plaetze->Orte[zeichnung::SchluesselVon(*m_graph, m_gezogen)] = { x, y };
    m_unberuehrt = false;
    Zeichne();
}

void TZeichnungsfenster::ZeigeAblauf()
{
    Ablauf->Zeige(befehle::Tafel(*m_graph, m_lauf, m_mitLauf, m_schritt));
}

void TZeichnungsfenster::AblaufKopierenClick()
{
    QGuiApplication::clipboard()->setText(
        AlsQString(::Verbinde(befehle::AblaufText(*m_graph, m_lauf.Schritte), "\n")));
}

QStringList TZeichnungsfenster::Kopfzeilen() const
{
    QStringList zeilen;
    for (const std::string &zeile : befehle::Bildkopf(*m_graph, m_lauf, m_mitLauf, m_schritt))
        zeilen << AlsQString(zeile);
    return zeilen;
}

TZeichnungsexport TZeichnungsfenster::Export() const
{
    return TZeichnungsexport(*Szene, Kopfzeilen(), Schrift(), m_bild, m_anzeige);
}

QImage TZeichnungsfenster::AlsBild() const
{
    return Export().AlsBild();
}

void TZeichnungsfenster::SpeichereBild(const QString &dateiname, Bildformat format) const
{
    Export().SpeichereBild(dateiname, format);
}

void TZeichnungsfenster::Drucke(QPagedPaintDevice &drucker) const
{
    Export().Drucke(drucker);
}

void TZeichnungsfenster::BildSpeichernClick()
{
    if (BildDialog->exec() != QDialog::Accepted)
        return;
    // The dialog has added the extension before it asked about replacing the file.
    SpeichereBild(BildDialog->selectedFiles().value(0), BildDialog->Format());
}

void TZeichnungsfenster::DruckenClick()
{
    QPrinter drucker(QPrinter::HighResolution);
    QPrintDialog dialog(&drucker, this);
    dialog.setObjectName(QStringLiteral("DruckDialog"));
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() == QDialog::Accepted)
        DruckeSicher(drucker, [this](QPagedPaintDevice &geraet) { Drucke(geraet); });
}
