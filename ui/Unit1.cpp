// The main window: its lists, its grid, its menu and buttons, the handlers of the menu items and
// the one place where an error of a command is shown.

#include "ui/Unit1.h"

#include "befehle/Aufgabe.h"
#include "befehle/Bedientexte.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Dateibefehle.h"
#include "befehle/Gitteransichten.h"
#include "befehle/Menueleiste.h"
#include "befehle/Texte.h"
#include "befehle/Zeichnen.h"
#include "blatt/Text.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"
#include "ui/Antwortkontrolle.h"
#include "ui/Arbeitsblattdruck.h"
#include "ui/Dateidialog.h"
#include "ui/Fensterplatz.h"
#include "ui/NeueAufgabe.h"
#include "ui/Zeichnungsfenster.h"
#include "ui/Zeichnungshalter.h"
#include "ui/Zellenzeichner.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cassert>
#include <string_view>
#include <utility>

namespace {

// The frame of the window, title bar and border included.
constexpr int FensterLinks = 192;
constexpr int FensterOben = 114;
constexpr int FensterBreite = 536;
constexpr int FensterHoehe = 393;

constexpr int Zellengroesse = 20;

QString Titel()
{
    return QStringLiteral("Graphen");
}

QTableWidgetItem *NeueZelle(int spalte, int zeile)
{
    auto *zelle = new QTableWidgetItem();
    zelle->setFlags(TZellenZeichner::IstFest(spalte, zeile) ? Qt::ItemIsEnabled
                                                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return zelle;
}

// The text of a list exactly as typed: toPlainText() would turn a no-break space into a blank and
// so change a node name.
std::string ListenText(const QPlainTextEdit *liste)
{
    QString text = liste->document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0)
            || c == QChar(0xFDD1))
            c = QLatin1Char('\n');
    }
    return text.toStdString();
}

void SchreibeListe(QPlainTextEdit *liste, const befehle::Zeilen &zeilen)
{
    liste->setPlainText(AlsQString(befehle::TextAusZeilen(zeilen)));
}

void ZeigeBox(QWidget *fenster, QMessageBox::Icon symbol, const std::string &text)
{
    QMessageBox box(symbol, Titel(), AlsQString(text), QMessageBox::Ok, fenster);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    MacheBreitFuerTitel(box);
    box.exec();
}

// The chosen name in the form the file functions of the core take.
std::string Dateiname(const QFileDialog *dialog)
{
    return QFile::encodeName(dialog->selectedFiles().value(0)).toStdString();
}

} // namespace

QFont TForm1::Schrift()
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(11);
    return schrift;
}

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , m_zeichnungen(std::make_unique<Zeichnungshalter>([this] { return Puffer(); },
          [this](const befehle::Editierpuffer &neu) { SchreibePuffer(neu); }, Schrift(), this))
    , m_arbeitsblatt(std::make_unique<Arbeitsblattdruck>([this] { return Puffer(); }, Schrift(), this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Titel());
    setWindowIcon(QIcon(QStringLiteral(":/graphen.svg")));
    setFont(Schrift());
    setCentralWidget(new QWidget(this));

    BaueListen();
    BaueGitter();
    BaueMenue();
    BaueKnoepfe();
    m_antworten = new Antwortkontrolle([this] { return Puffer(); },
        [this](const std::function<void()> &schritt) { Ausfuehren(schritt); }, Schrift(), this);
    m_gespeichert = Puffer();
    BeobachteErsatz(M_Knoten);
    BeobachteErsatz(M_Kanten);

    move(FensterLinks, FensterOben);
    resize(FensterBreite, FensterHoehe);
}

TForm1::~TForm1() = default;

void TForm1::BaueListen()
{
    QWidget *flaeche = centralWidget();

    // The labels keep their designed 80 x 13. Where the font sets the caption a few pixels wider
    // than that, the letters move closer together so that the whole caption stays readable.
    auto neuesLabel = [flaeche](const char *name, const QString &text, int links) {
        auto *label = new QLabel(text, flaeche);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(links, 16, 80, 13);
        const int zuviel = label->fontMetrics().horizontalAdvance(text) - label->contentsRect().width();
        if (zuviel > 0) {
            QFont enger = label->font();
            enger.setLetterSpacing(
                QFont::AbsoluteSpacing, -(zuviel + 1.0) / static_cast<double>(text.size()));
            label->setFont(enger);
        }
        return label;
    };
    Label1 = neuesLabel("Label1", QStringLiteral("Liste der Knoten:"), 24);
    Label2 = neuesLabel("Label2", QStringLiteral("Liste der Kanten:"), 136);

    auto neueListe = [flaeche](const char *name, int links, const befehle::Zeilen &zeilen) {
        auto *liste = new QPlainTextEdit(flaeche);
        liste->setObjectName(QLatin1String(name));
        liste->setGeometry(links, 32, 81, 185);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setLineWrapMode(QPlainTextEdit::NoWrap);
        liste->setTabChangesFocus(true);
        SchreibeListe(liste, zeilen);
        return liste;
    };
    const befehle::Editierpuffer anfang = befehle::Anfangslisten();
    M_Knoten = neueListe("M_Knoten", 24, anfang.Knoten);
    M_Kanten = neueListe("M_Kanten", 136, anfang.Kanten);
}

void TForm1::BaueGitter()
{
    SG_Matrix = new QTableWidget(centralWidget());
    SG_Matrix->setObjectName(QStringLiteral("SG_Matrix"));
    SG_Matrix->setGeometry(240, 16, 235, 235);
    SG_Matrix->horizontalHeader()->hide();
    SG_Matrix->verticalHeader()->hide();
    for (QHeaderView *kopf : { SG_Matrix->horizontalHeader(), SG_Matrix->verticalHeader() }) {
        kopf->setMinimumSectionSize(1);
        kopf->setDefaultSectionSize(Zellengroesse);
        kopf->setSectionResizeMode(QHeaderView::Fixed);
    }
    SG_Matrix->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG_Matrix->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG_Matrix->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG_Matrix->setSelectionMode(QAbstractItemView::SingleSelection);
    SG_Matrix->setTabKeyNavigation(false);
    SG_Matrix->setCornerButtonEnabled(false);
    SG_Matrix->setWordWrap(false);
    SG_Matrix->setTextElideMode(Qt::ElideNone);
    SG_Matrix->setItemDelegate(new TZellenZeichner(SG_Matrix));
    SG_Matrix->setColumnCount(befehle::Gitter::Spalten);
    ZeigeGitter(befehle::LeeresGitter());

    setTabOrder(M_Knoten, M_Kanten);
    setTabOrder(M_Kanten, SG_Matrix);
    M_Knoten->setFocus();
}

QFileDialog *TForm1::OD()
{
    if (!m_od)
        m_od = NeuerDateidialog(this, "OD", QStringLiteral("Öffnen"), QFileDialog::AcceptOpen, Schrift());
    return m_od;
}

QFileDialog *TForm1::SD()
{
    if (!m_sd)
        m_sd = NeuerDateidialog(
            this, "SD", QStringLiteral("Speichern unter"), QFileDialog::AcceptSave, Schrift());
    return m_sd;
}

void TForm1::ZeigeGitter(const befehle::Gitter &gitter)
{
    const int zeilen = gitter.Zeilen();
    const int vorher = SG_Matrix->rowCount();
    if (zeilen != vorher) {
        SG_Matrix->setRowCount(zeilen);
        for (int zeile = vorher; zeile < zeilen; ++zeile)
            for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte)
                SG_Matrix->setItem(zeile, spalte, NeueZelle(spalte, zeile));
    }
    // Parallel edges can give a list view more rows than fit; only then can the grid scroll.
    SG_Matrix->setVerticalScrollBarPolicy(
        zeilen > befehle::Gitter::MindestZeilen ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    for (int zeile = 0; zeile < zeilen; ++zeile)
        for (int spalte = 0; spalte < befehle::Gitter::Spalten; ++spalte)
            SG_Matrix->item(zeile, spalte)->setText(AlsQString(gitter.Zelle(spalte, zeile)));
}

befehle::Editierpuffer TForm1::Puffer() const
{
    return { befehle::ZeilenAusText(ListenText(M_Knoten)), befehle::ZeilenAusText(ListenText(M_Kanten)) };
}

void TForm1::SchreibePuffer(const befehle::Editierpuffer &puffer)
{
    m_schreibtListen = true;
    SchreibeListe(M_Kanten, puffer.Kanten);
    SchreibeListe(M_Knoten, puffer.Knoten);
    m_schreibtListen = false;
}

void TForm1::BeobachteErsatz(QPlainTextEdit *liste)
{
    QTextDocument *text = liste->document();
    connect(text, &QTextDocument::contentsChange, this, [this, text](int stelle, int weg, int dazu) {
        // The text before the edit had this many characters, its final paragraph end included.
        const int vorher = text->characterCount() - dazu + weg;
        if (!m_schreibtListen && stelle == 0 && vorher > 1 && weg >= vorher - 1 && dazu > 0
            && !text->isEmpty())
            ListenErsetzt();
    });
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (Puffer() == m_gespeichert) {
        QMainWindow::closeEvent(event);
        return;
    }
    QMessageBox frage(QMessageBox::Question, Titel(), AlsQString(befehle::SpeichernFrage),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    frage.setObjectName(QStringLiteral("SpeichernFrage"));
    frage.setTextFormat(Qt::PlainText);
    frage.button(QMessageBox::Save)->setText(AlsQString(befehle::SpeichernJa));
    frage.button(QMessageBox::Discard)->setText(AlsQString(befehle::SpeichernNein));
    frage.button(QMessageBox::Cancel)->setText(AlsQString(befehle::SpeichernAbbrechen));
    frage.setDefaultButton(QMessageBox::Save);
    frage.setEscapeButton(QMessageBox::Cancel);
    MacheBreitFuerTitel(frage);
    const int antwort = frage.exec();
    bool schliessen = antwort == QMessageBox::Discard;
    if (antwort == QMessageBox::Save)
        Ausfuehren([this, &schliessen] { schliessen = Speichere(); });
    if (schliessen)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void TForm1::ZeigeText(const std::string &text)
{
    ZeigeBox(this, QMessageBox::NoIcon, text);
}

void TForm1::ZeigeFehler(const std::string &text)
{
    ZeigeBox(this, QMessageBox::Critical, text);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame is known only once the window system has shown the window.
    if (!m_rahmenEingepasst)
        QTimer::singleShot(0, this, &TForm1::RahmenEinpassen);
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // A window manager that adds its frame late moves the window when it does.
    if (!m_rahmenEingepasst && isVisible())
        RahmenEinpassen();
}

void TForm1::RahmenEinpassen()
{
    const int rahmenBreite = frameGeometry().width() - width();
    const int rahmenHoehe = frameGeometry().height() - height();
    if (m_rahmenEingepasst || (rahmenBreite == 0 && rahmenHoehe == 0))
        return;
    m_rahmenEingepasst = true;
    resize(FensterBreite - rahmenBreite, FensterHoehe - rahmenHoehe);
    move(FensterLinks, FensterOben);
}

QMenu *TForm1::NeuesMenue(const char *name, const QString &titel)
{
    auto *menue = new QMenu(titel, this);
    menue->setObjectName(QLatin1String(name));
    menue->setFont(Schrift());
    menuBar()->addMenu(menue);
    return menue;
}

QAction *TForm1::NeuerPunkt(QMenu *menue, const char *name, const QString &text, void (TForm1::*handler)())
{
    auto *punkt = new QAction(text, menue);
    punkt->setObjectName(QLatin1String(name));
    menue->addAction(punkt);
    if (handler)
        connect(punkt, &QAction::triggered, this,
            [this, handler] { Ausfuehren([this, handler] { (this->*handler)(); }); });
    return punkt;
}

void TForm1::BaueMenue()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // The handlers of the window's own items; the items of the commands run their rows.
    static constexpr std::pair<std::string_view, Handler> eigene[] = {
        { "MI_Oeffnen", &TForm1::MI_OeffnenClick },
        { "MI_Speichern", &TForm1::MI_SpeichernClick },
        { "MI_Zeichnung", &TForm1::MI_ZeichnungClick },
        { "MI_NeueAufgabe", &TForm1::MI_NeueAufgabeClick },
        { "MI_Arbeitsblatt", &TForm1::MI_ArbeitsblattClick },
        { "MI_AntwortPruefen", &TForm1::MI_AntwortPruefenClick },
    };
    // The bar as the command layer describes it for every front end.
    for (const befehle::Menueleistenmenue &m : befehle::Menueleiste()) {
        QMenu *menue = NeuesMenue(std::string(m.Objektname).c_str(), AlsQString(m.Titel));
        for (const befehle::Menuepunkt &p : m.Punkte) {
            const std::string name(p.Objektname);
            if (p.Titel.empty()) {
                auto *trenner = new QAction(menue);
                trenner->setObjectName(AlsQString(name));
                trenner->setSeparator(true);
                menue->addAction(trenner);
            } else if (p.Kommando) {
                const befehle::Befehl &befehl = *p.Kommando;
                const Handler handler = Befehlshandler(befehl.Objektname);
                QAction *punkt = NeuerPunkt(menue, name.c_str(), AlsQString(p.Titel), handler);
                if (!handler)
                    connect(punkt, &QAction::triggered, this,
                        [this, &befehl] { Ausfuehren([this, &befehl] { FuehreBefehlAus(befehl); }); });
            } else if (p.Objektname == "MI_Beenden") {
                QAction *beenden = NeuerPunkt(menue, name.c_str(), AlsQString(p.Titel), nullptr);
                connect(beenden, &QAction::triggered, this, &QWidget::close);
            } else {
                Handler handler = nullptr;
                for (const auto &[eigenerName, h] : eigene)
                    if (eigenerName == p.Objektname)
                        handler = h;
                assert(handler && "an item of the window without a handler");
                NeuerPunkt(menue, name.c_str(), AlsQString(p.Titel), handler);
            }
        }
    }
}

void TForm1::BaueKnoepfe()
{
    // One row in the free band under the lists and the grid, from the left edge of the node list
    // to the right edge of the grid.
    constexpr int Oben = 262;
    constexpr int Hoehe = 25;
    constexpr int Breite = 145;
    constexpr int Abstand = 8;
    int links = 24;
    auto neuerKnopf = [this, &links](const char *name) {
        auto *knopf = new QToolButton(centralWidget());
        knopf->setObjectName(QLatin1String(name));
        knopf->setGeometry(links, Oben, Breite, Hoehe);
        knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        knopf->setToolTip(AlsQString(befehle::Knopftipp(name)));
        links += Breite + Abstand;
        return knopf;
    };
    TB_Zeichnung = neuerKnopf("TB_Zeichnung");
    TB_Zeichnung->setText(findChild<QAction *>(QStringLiteral("MI_Zeichnung"))->text());
    connect(
        TB_Zeichnung, &QToolButton::clicked, this, [this] { Ausfuehren([this] { MI_ZeichnungClick(); }); });
    // The same menus as in the menu bar, not copies: an item added there shows here too.
    auto mitMenue = [this, &neuerKnopf](const char *name, const char *menue) {
        QToolButton *knopf = neuerKnopf(name);
        QMenu *m = findChild<QMenu *>(QLatin1String(menue), Qt::FindDirectChildrenOnly);
        knopf->setMenu(m);
        knopf->setText(m->title());
        knopf->setPopupMode(QToolButton::InstantPopup);
        return knopf;
    };
    TB_Weitere = mitMenue("TB_Weitere", "MI_Weitere");
    TB_Uebung = mitMenue("TB_Uebung", "MI_Uebung");
    setTabOrder(SG_Matrix, TB_Zeichnung);
    setTabOrder(TB_Zeichnung, TB_Weitere);
    setTabOrder(TB_Weitere, TB_Uebung);
}

void TForm1::Ausfuehren(const std::function<void()> &befehl)
{
    // The one place where an error that ends a command is caught: it must not reach Qt's event
    // loop, and the window goes on as before once the box is closed.
    try {
        befehl();
    } catch (const Fehler &fehler) {
        ZeigeFehler(befehle::Fehlertext(fehler));
    }
}

std::string TForm1::FrageStart()
{
    QInputDialog eingabe(this);
    eingabe.setWindowTitle(QStringLiteral("Startknoten"));
    eingabe.setLabelText(QStringLiteral("Von wo starten?"));
    eingabe.setInputMode(QInputDialog::TextInput);
    eingabe.setTextValue(QStringLiteral("1"));
    eingabe.setOkButtonText(QStringLiteral("OK"));
    eingabe.setCancelButtonText(QStringLiteral("Abbrechen"));
    return eingabe.exec() == QDialog::Accepted ? eingabe.textValue().toStdString() : "1";
}

void TForm1::FuehreBefehlAus(const befehle::Befehl &befehl)
{
    // Cleared first where the command asks for it: when the lists hold an error, the grid shows
    // nothing of an earlier view.
    if (befehl.GitterZuerstLeeren)
        ZeigeGitter(befehle::LeeresGitter());
    // The graph comes first, so that an error in the lists is shown before anything is asked.
    const auto graph = befehle::GraphAusMemos(Puffer());
    const std::string starttext = befehl.MitStart ? FrageStart() : "1";
    const befehle::Befehlslauf lauf = befehle::FuehreAus(befehl, *graph, starttext);
    if (befehl.Ergebnis == befehle::Ergebnisart::Gitter)
        ZeigeGitter(lauf.Ausgabegitter);
    // The drawing shows the marks while the box is read.
    m_zeichnungen->ZeigeLauf(Puffer(), *graph, lauf);
    if (befehl.Ergebnis == befehle::Ergebnisart::Text)
        ZeigeText(lauf.Text);
}

void TForm1::MI_OeffnenClick()
{
    if (OD()->exec() != QDialog::Accepted)
        return;
    const befehle::GeoeffneteDatei geoeffnet = befehle::OeffnenMitOrten(Dateiname(OD()));
    // A new graph: placed afresh, or where the file says its nodes stood.
    Knotenplaetze plaetze;
    if (!geoeffnet.Orte.empty()) {
        plaetze.Orte = befehle::PlaetzeVon(*befehle::GraphAusMemos(geoeffnet.Puffer), geoeffnet.Orte);
        plaetze.VonHand = true;
    }
    SchreibePuffer(geoeffnet.Puffer);
    ListenErsetzt(std::move(plaetze));
    m_gespeichert = Puffer();
}

void TForm1::MI_SpeichernClick()
{
    Speichere();
}

bool TForm1::Speichere()
{
    if (SD()->exec() != QDialog::Accepted)
        return false;
    // The places of the nodes go with the file once the user has placed one by hand; else the file
    // is the plain graph file.
    const befehle::Editierpuffer listen = Puffer();
    std::vector<zeichnung::Punkt> orte;
    if (m_zeichnungen->Plaetze().VonHand)
        orte = befehle::OrteInKnotenfolge(*befehle::GraphAusMemos(listen), m_zeichnungen->Plaetze().Orte);
    befehle::Speichern(listen, Dateiname(SD()), orte);
    m_gespeichert = listen;
    return true;
}

void TForm1::ListenErsetzt(Knotenplaetze plaetze)
{
    m_zeichnungen->ListenErsetzt(std::move(plaetze));
}

void TForm1::MI_ZeichnungClick()
{
    TZeichnungsfenster *zeichnung = m_zeichnungen->Offen();
    if (!zeichnung) {
        QList<QMenu *> menues;
        for (QAction *menue : menuBar()->actions())
            if (menue->menu())
                menues << menue->menu();
        zeichnung = m_zeichnungen->Mache(menues, { M_Knoten, M_Kanten });
        PlatziereZeichnung(zeichnung);
    }
    // Raised also from the task bar: a minimised window comes back as it was before.
    zeichnung->setWindowState(zeichnung->windowState() & ~Qt::WindowMinimized);
    zeichnung->show();
    zeichnung->raise();
    zeichnung->activateWindow();
    m_antworten->Verbinde(zeichnung);
}

void TForm1::PlatziereZeichnung(TZeichnungsfenster *zeichnung)
{
    // The window manager gives the drawing the frame it gave this window.
    const QRect aussen = frameGeometry();
    const QRect innen = geometry();
    const QMargins rand(innen.left() - aussen.left(), innen.top() - aussen.top(),
        aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    auto aufBildschirm
        = [](const QWidget *teil) { return QRect(teil->mapToGlobal(QPoint(0, 0)), teil->size()); };
    QRect listen = aufBildschirm(Label1);
    for (const QWidget *teil : { static_cast<QWidget *>(Label2), static_cast<QWidget *>(M_Knoten),
             static_cast<QWidget *>(M_Kanten) })
        listen |= aufBildschirm(teil);
    const QRect rahmen = PlatzNeben(aussen, aufBildschirm(menuBar()), listen, zeichnung->size().grownBy(rand),
        zeichnung->minimumSizeHint().grownBy(rand), screen()->availableGeometry());
    zeichnung->resize(rahmen.size().shrunkBy(rand));
    zeichnung->move(rahmen.topLeft());
}

void TForm1::MI_NeueAufgabeClick()
{
    TNeueAufgabe dialog(this);
    dialog.setFont(Schrift());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // As "Öffnen..." does: the lists change only once the whole graph is made.
    SchreibePuffer(befehle::Aufgabenpuffer(dialog.Wunsch(), befehle::LiesSeed(dialog.Seedtext())));
    // A new graph, whatever names it shares with the last: placed afresh.
    ListenErsetzt();
}

void TForm1::MI_ArbeitsblattClick()
{
    m_arbeitsblatt->Drucke();
}

void TForm1::MI_AntwortPruefenClick()
{
    m_antworten->Oeffne();
}

// The handlers of the command items: each runs the row of its item in the command table.
TForm1::Handler TForm1::Befehlshandler(std::string_view objektname)
{
    static constexpr std::pair<std::string_view, Handler> handler[] = {
        { "MI_ExistenzEulerkreis", &TForm1::MI_ExistenzEulerkreisClick },
        { "MI_FindeEulerkreis", &TForm1::MI_FindeEulerkreisClick },
        { "MI_Adjazenzmatrix", &TForm1::MI_AdjazenzmatrixClick },
        { "MI_Adjanzenzliste", &TForm1::MI_AdjanzenzlisteClick },
        { "MI_Tiefensuche", &TForm1::MI_TiefensucheClick },
        { "MI_Tiefensuche_mit_Stack", &TForm1::MI_Tiefensuche_mit_StackClick },
        { "MI_Breitensuche_mit_Queue", &TForm1::MI_Breitensuche_mit_QueueClick },
        { "MI_Hamilton", &TForm1::MI_HamiltonClick },
        { "MI_TSP", &TForm1::MI_TSPClick },
        { "MI_Dijkstra", &TForm1::MI_DijkstraClick },
        { "MI_Eulerweg", &TForm1::MI_EulerwegClick },
        { "MI_Kruskal", &TForm1::MI_KruskalClick },
        { "MI_Prim", &TForm1::MI_PrimClick },
    };
    for (const auto &[name, h] : handler)
        if (name == objektname)
            return h;
    return nullptr;
}

void TForm1::FuehreBefehlAus(std::string_view objektname)
{
    for (const befehle::Befehl &befehl : befehle::Befehle())
        if (befehl.Objektname == objektname)
            return FuehreBefehlAus(befehl);
    assert(false && "a handler without a row");
}

void TForm1::MI_ExistenzEulerkreisClick()
{
    FuehreBefehlAus("MI_ExistenzEulerkreis");
}
void TForm1::MI_FindeEulerkreisClick()
{
    FuehreBefehlAus("MI_FindeEulerkreis");
}
void TForm1::MI_AdjazenzmatrixClick()
{
    FuehreBefehlAus("MI_Adjazenzmatrix");
}
void TForm1::MI_AdjanzenzlisteClick()
{
    FuehreBefehlAus("MI_Adjanzenzliste");
}
void TForm1::MI_TiefensucheClick()
{
    FuehreBefehlAus("MI_Tiefensuche");
}
void TForm1::MI_Tiefensuche_mit_StackClick()
{
    FuehreBefehlAus("MI_Tiefensuche_mit_Stack");
}
void TForm1::MI_Breitensuche_mit_QueueClick()
{
    FuehreBefehlAus("MI_Breitensuche_mit_Queue");
}
void TForm1::MI_HamiltonClick()
{
    FuehreBefehlAus("MI_Hamilton");
}
void TForm1::MI_TSPClick()
{
    FuehreBefehlAus("MI_TSP");
}
void TForm1::MI_DijkstraClick()
{
    FuehreBefehlAus("MI_Dijkstra");
}
void TForm1::MI_EulerwegClick()
{
    FuehreBefehlAus("MI_Eulerweg");
}
void TForm1::MI_KruskalClick()
{
    FuehreBefehlAus("MI_Kruskal");
}
void TForm1::MI_PrimClick()
{
    FuehreBefehlAus("MI_Prim");
}
