// The main menu of TForm1 and its command handlers.

#include "ui/Unit1.h"

#include "befehle/Bedientexte.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Menueleiste.h"
#include "befehle/Texte.h"
#include "befehle/Zeichnen.h"
#include "blatt/Text.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"
#include "ui/Fensterplatz.h"
#include "ui/Zeichnungsfenster.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

#include <cassert>
#include <string_view>
#include <utility>

namespace {

// The chosen name in the form the file functions of the core take.
std::string Dateiname(const QFileDialog *dialog)
{
    return QFile::encodeName(dialog->selectedFiles().value(0)).toStdString();
}

} // namespace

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
    m_letzterLauf = { Puffer(), *graph, lauf };
    if (m_zeichnung)
        m_zeichnung->ZeigeLauf(*graph, lauf);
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
    if (m_knotenplaetze->VonHand)
        orte = befehle::OrteInKnotenfolge(*befehle::GraphAusMemos(listen), m_knotenplaetze->Orte);
    befehle::Speichern(listen, Dateiname(SD()), orte);
    m_gespeichert = listen;
    return true;
}

void TForm1::ListenErsetzt(Knotenplaetze plaetze)
{
    if (m_zeichnung)
        m_zeichnung->ListenErsetzt(plaetze);
    *m_knotenplaetze = std::move(plaetze);
}

void TForm1::MI_ZeichnungClick()
{
    if (!m_zeichnung) {
        m_zeichnung = new TZeichnungsfenster([this] { return Puffer(); }, Schrift(), this);
        m_zeichnung->SetzeZiel([this](const befehle::Editierpuffer &neu) { SchreibePuffer(neu); });
        m_zeichnung->TeilePlaetze(m_knotenplaetze);
        for (QPlainTextEdit *liste : { M_Knoten, M_Kanten })
            connect(liste, &QPlainTextEdit::textChanged, m_zeichnung, &TZeichnungsfenster::ListenGeaendert);
        QList<QMenu *> menues;
        for (QAction *menue : menuBar()->actions())
            if (menue->menu())
                menues << menue->menu();
        m_zeichnung->SetzeMenues(menues);
        // A new window shows the last command's result and trace while the lists are as it read them.
        if (m_letzterLauf && m_letzterLauf->Listen == Puffer())
            m_zeichnung->ZeigeLauf(m_letzterLauf->Graph, m_letzterLauf->Lauf);
        PlatziereZeichnung();
    }
    // Raised also from the task bar: a minimised window comes back as it was before.
    m_zeichnung->setWindowState(m_zeichnung->windowState() & ~Qt::WindowMinimized);
    m_zeichnung->show();
    m_zeichnung->raise();
    m_zeichnung->activateWindow();
    VerbindeUebung();
}

void TForm1::PlatziereZeichnung()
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
    const QRect rahmen
        = PlatzNeben(aussen, aufBildschirm(menuBar()), listen, m_zeichnung->size().grownBy(rand),
            m_zeichnung->minimumSizeHint().grownBy(rand), screen()->availableGeometry());
    m_zeichnung->resize(rahmen.size().shrunkBy(rand));
    m_zeichnung->move(rahmen.topLeft());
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
    assert(!"a handler without a row");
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
