// The drawing window: its parts, how it follows the lists, the steps of the trace and the marks
// of a checked answer. The scene is filled by Szenenbauer, edited through TZeichnungsbearbeitung,
// saved and printed by TZeichnungsexport, the panel "Ablauf" laid out by TAblaufpanel.

#include "ui/Zeichnungsfenster.h"

#include "befehle/Ablauf.h"
#include "befehle/Bedientexte.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Bildkopf.h"
#include "befehle/Texte.h"
#include "blatt/Farbe.h"
#include "blatt/Text.h"
#include "graph/Umwandlung.h"
#include "ui/Druckausgabe.h"
#include "ui/Kantenklick.h"
#include "ui/Meldezeile.h"
#include "ui/Zeichnungsbearbeitung.h"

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
#include <cmath>
#include <utility>

namespace {

// The size the window asks for at first, with room for the panel "Ablauf" under the drawing; the
// main window places it where the screen has room.
constexpr int Breite = 900;
constexpr int Hoehe = 820;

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
    , m_stand(MasseVon(m_schrift))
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
    Ansicht->setFocusPolicy(Qt::StrongFocus);
    m_szenenbauer = std::make_unique<Szenenbauer>(Szene, m_schrift);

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
    m_meldestelle = std::make_unique<Meldestelle>(Meldung);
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
    m_bearbeitung = new TZeichnungsbearbeitung(Ansicht, m_stand, *m_meldestelle, m_quelle,
        { [this] { Male(); }, [this] { Zeichne(); }, [this] { LiesListen(); } }, this);
    Schritte = m_bearbeitung->Schritte();
    connect(Schritte, &QUndoStack::canUndoChanged, Rueckgaengig, &QPushButton::setEnabled);
    connect(Schritte, &QUndoStack::canRedoChanged, Wiederholen, &QPushButton::setEnabled);
    Rueckgaengig->setEnabled(false);
    Wiederholen->setEnabled(false);

    m_warten.setSingleShot(true);
    m_warten.setInterval(Verzoegerung);
    connect(&m_warten, &QTimer::timeout, this, [this] { Sicher([this] { LiesListen(); }); });
    connect(Ansicht, &TZeichnungsansicht::GroesseGeaendert, this, [this] {
        if (QSizeF(Ansicht->maximumViewportSize()) == m_groesse)
            return;
        // Places that only a fresh placement made are made afresh for the new room; places that
        // an edit or a drag has kept stay.
        if (m_stand.Unberuehrt())
            m_stand.LeerePlaetze();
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
    m_meldestelle->Sicher(schritt);
}

void TZeichnungsfenster::SetzeZiel(Ziel ziel)
{
    m_bearbeitung->SetzeZiel(std::move(ziel));
}

const TZeichnungsfenster::Auswahl &TZeichnungsfenster::Gewaehlt() const
{
    return m_bearbeitung->Gewaehlt();
}

void TZeichnungsfenster::WaehleNaechstes(bool vorwaerts)
{
    m_bearbeitung->WaehleNaechstes(vorwaerts);
}

void TZeichnungsfenster::ListenGeaendert()
{
    // The steps of the undo stack are edits of the lines as the drawing wrote them; typed changes
    // would be overwritten by them.
    m_bearbeitung->ListenGeaendert();
    m_warten.start();
}

void TZeichnungsfenster::LiesListen()
{
    m_warten.stop();
    m_bearbeitung->VergissAuswahl(); // node numbers may change with the lists
    // A change of the lists clears the trace and its marks, also when the lists now hold an error.
    if (m_laufanzeige.MitLauf() || m_laufanzeige.Antwort()) {
        LoescheAblauf();
        Male();
    }
    auto graph = befehle::GraphAusMemos(m_quelle());
    const bool ersetzt = m_stand.NimmErsetztePlaetze();
    // A graph with other names is a new graph: its nodes get a fresh placement, not the places
    // that other nodes had under a name that happens to come back.
    if (!ersetzt && !m_bearbeitung->Schreibt()
        && !Zeichnungsstand::HatPlaetze(*graph, m_stand.Plaetze().Orte, false))
        m_stand.LeerePlaetze();
    else if (!ersetzt)
        m_stand.Behalte(); // the places are kept through the change of the lists
    m_stand.SetzeGraph(std::move(graph));
    Meldung->clear();
    Zeichne();
    if (ersetzt)
        EinpassenClick();
}

void TZeichnungsfenster::ListenErsetzt(Knotenplaetze plaetze)
{
    m_stand.ListenErsetzt(std::move(plaetze));
}

void TZeichnungsfenster::TeilePlaetze(std::shared_ptr<Knotenplaetze> plaetze)
{
    if (m_stand.TeilePlaetze(std::move(plaetze)))
        Zeichne();
}

void TZeichnungsfenster::ZeigeLauf(const TGraph &graph, const befehle::Befehlslauf &lauf)
{
    // The command built its graph from the lists as they stand, so it is the graph to draw, also
    // when the timer has not yet taken the last change.
    m_warten.stop();
    m_bearbeitung->LasseZiehenFallen();
    m_stand.SetzeGraph(graph);
    Meldung->clear();
    const bool ersetzt = m_stand.NimmErsetztePlaetze();
    // Laid out here and painted once, by ZeigeSchritt, with the marks of the run.
    const bool frisch = Lege();
    m_laufanzeige.ZeigeLauf(lauf, m_stand.Graph(), m_stand.Bild());
    MaleSchritt();
    if (frisch || ersetzt)
        EinpassenClick();
}

void TZeichnungsfenster::LoescheAblauf()
{
    m_laufanzeige.Loesche();
    ZeigeStand();
    ZeigeAblauf();
}

void TZeichnungsfenster::ZeigeSchritt(int schritt)
{
    m_laufanzeige.ZeigeSchritt(schritt, m_stand.Graph(), m_stand.Bild());
    MaleSchritt();
}

void TZeichnungsfenster::MaleSchritt()
{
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
    const bool frisch = m_stand.Lege(m_groesse, !m_bearbeitung->Zieht());
    m_laufanzeige.Passe(m_stand.Bild());
    NichtGezeichnet->setText(AlsQString(m_stand.Bild().NichtGezeichnetZeile));
    return frisch;
}

void TZeichnungsfenster::Male()
{
    m_szenenbauer->Baue(m_laufanzeige.Inhalt(m_stand.Graph(), m_stand.Bild()), m_bearbeitung->Gewaehlt());
}

void TZeichnungsfenster::ZeigeStand()
{
    const int schritt = m_laufanzeige.Schritt();
    const int anzahl = m_laufanzeige.Schritte();
    Zurueck->setEnabled(schritt > 0);
    Weiter->setEnabled(schritt < anzahl);
    Alle->setEnabled(schritt < anzahl);
    Schrittstand->setText(AlsQString(befehle::Schrittstand(schritt, anzahl)));
}

void TZeichnungsfenster::ZurueckClick()
{
    ZeigeSchritt(m_laufanzeige.Schritt() - 1);
}

void TZeichnungsfenster::WeiterClick()
{
    ZeigeSchritt(m_laufanzeige.Schritt() + 1);
}

void TZeichnungsfenster::AlleClick()
{
    ZeigeSchritt(m_laufanzeige.Schritte());
}

void TZeichnungsfenster::ZeigeAblauf()
{
    Ablauf->Zeige(befehle::Tafel(
        m_stand.Graph(), m_laufanzeige.Lauf(), m_laufanzeige.MitLauf(), m_laufanzeige.Schritt()));
}

void TZeichnungsfenster::AblaufKopierenClick()
{
    QGuiApplication::clipboard()->setText(
        AlsQString(::Verbinde(befehle::AblaufText(m_stand.Graph(), m_laufanzeige.Lauf().Schritte), "\n")));
}

QStringList TZeichnungsfenster::Kopfzeilen() const
{
    QStringList zeilen;
    for (const std::string &zeile : befehle::Bildkopf(
             m_stand.Graph(), m_laufanzeige.Lauf(), m_laufanzeige.MitLauf(), m_laufanzeige.Schritt()))
        zeilen << AlsQString(zeile);
    return zeilen;
}

TZeichnungsexport TZeichnungsfenster::Export() const
{
    return TZeichnungsexport(*Szene, Kopfzeilen(), Schrift(), m_stand.Bild(), m_laufanzeige.Anzeige());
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

void TZeichnungsfenster::EinpassenClick()
{
    Ansicht->Einpassen();
}

void TZeichnungsfenster::ZeigeAntwort(
    const TGraph &graph, befehle::Befehlsart befehl, const befehle::Urteil &urteil)
{
    // As for a command: the answer was checked on the lists as they stand, which is the graph to draw.
    m_warten.stop();
    m_bearbeitung->LasseZiehenFallen();
    m_stand.SetzeGraph(graph);
    Meldung->clear();
    LoescheAblauf();
    const bool ersetzt = m_stand.NimmErsetztePlaetze();
    // Laid out here and painted once, below, with the marks of the answer.
    const bool frisch = Lege();
    m_laufanzeige.ZeigeAntwort(befehle::BefehlVon(befehl), urteil, graph, m_stand.Bild());
    Male();
    if (frisch || ersetzt)
        EinpassenClick();
}

void TZeichnungsfenster::MeldeKanten(bool an)
{
    if (an == (m_kantenklick != nullptr))
        return;
    if (!an) {
        delete m_kantenklick;
        m_kantenklick = nullptr;
        return;
    }
    m_kantenklick = new TKantenklick(Ansicht, m_stand, this);
    connect(m_kantenklick, &TKantenklick::KanteGeklickt, this, &TZeichnungsfenster::KanteGeklickt);
}
