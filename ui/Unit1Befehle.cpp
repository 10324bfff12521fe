// The main menu of TForm1 and its command handlers.

#include "ui/Unit1.h"

#include "befehle/Befehlstabelle.h"
#include "befehle/Texte.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"
#include "ui/Zeichnungsfenster.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <cassert>
#include <string_view>
#include <utility>

namespace {

// The chosen name in the form the file functions of the core take.
std::string Dateiname(const QFileDialog *dialog)
{
    return QFile::encodeName(dialog->selectedFiles().value(0)).toStdString();
}

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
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

    QMenu *datei = NeuesMenue("MI_Datei", QStringLiteral("Datei"));
    NeuerPunkt(datei, "MI_Oeffnen", QStringLiteral("Öffnen..."), &TForm1::MI_OeffnenClick);
    NeuerPunkt(datei, "MI_Speichern", QStringLiteral("Speichern..."), &TForm1::MI_SpeichernClick);
    auto *trenner = new QAction(datei);
    trenner->setObjectName(QStringLiteral("N1"));
    trenner->setSeparator(true);
    datei->addAction(trenner);
    QAction *beenden = NeuerPunkt(datei, "MI_Beenden", QStringLiteral("Beenden"), nullptr);
    connect(beenden, &QAction::triggered, this, &QWidget::close);

    // The menus of the commands and their items, in the order of the command table; "Zeichnung"
    // closes the menu of the views.
    for (const befehle::Menue &m : befehle::Befehlsmenues()) {
        QMenu *menue = NeuesMenue(std::string(m.objektname).c_str(), Text(m.titel));
        for (const befehle::Befehl &befehl : befehle::Befehle())
            if (befehl.menue == m.objektname) {
                const Handler handler = Befehlshandler(befehl.objektname);
                QAction *punkt
                    = NeuerPunkt(menue, std::string(befehl.objektname).c_str(), Text(befehl.titel), handler);
                if (!handler)
                    connect(punkt, &QAction::triggered, this,
                        [this, &befehl] { Ausfuehren([this, &befehl] { FuehreBefehlAus(befehl); }); });
            }
        if (m.objektname == "MI_Darstellung")
            NeuerPunkt(menue, "MI_Zeichnung", QStringLiteral("Zeichnung"), &TForm1::MI_ZeichnungClick);
    }
    BaueUebung();
    BaueAntwortPruefen();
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
    if (befehl.gitterZuerstLeeren)
        ZeigeGitter(befehle::LeeresGitter());
    // The graph comes first, so that an error in the lists is shown before anything is asked.
    const auto graph = befehle::GraphAusMemos(puffer());
    const std::string starttext = befehl.mitStart ? FrageStart() : "1";
    const befehle::Befehlslauf lauf = befehle::FuehreAus(befehl, *graph, starttext);
    if (befehl.ergebnis == befehle::Ergebnisart::Gitter)
        ZeigeGitter(lauf.gitter);
    // The drawing shows the marks while the box is read.
    m_letzterLauf = { puffer(), *graph, lauf };
    if (m_zeichnung)
        m_zeichnung->ZeigeLauf(*graph, lauf);
    if (befehl.ergebnis == befehle::Ergebnisart::Text)
        ZeigeText(lauf.text);
}

void TForm1::MI_OeffnenClick()
{
    if (OD()->exec() != QDialog::Accepted)
        return;
    befehle::Editierpuffer geoeffnet = befehle::Oeffnen(Dateiname(OD()));
    m_knotenplaetze->clear();
    SchreibePuffer(geoeffnet);
}

void TForm1::MI_SpeichernClick()
{
    if (SD()->exec() != QDialog::Accepted)
        return;
    befehle::Speichern(puffer(), Dateiname(SD()));
}

void TForm1::MI_ZeichnungClick()
{
    if (!m_zeichnung) {
        m_zeichnung = new TZeichnungsfenster([this] { return puffer(); }, Schrift(), this);
        m_zeichnung->SetzeZiel([this](const befehle::Editierpuffer &neu) { SchreibePuffer(neu); });
        m_zeichnung->TeilePlaetze(m_knotenplaetze);
        for (QPlainTextEdit *liste : { M_Knoten, M_Kanten })
            connect(liste, &QPlainTextEdit::textChanged, m_zeichnung, &TZeichnungsfenster::ListenGeaendert);
        // A new window shows the last command's result and trace while the lists are as it read them.
        if (m_letzterLauf && m_letzterLauf->listen == puffer())
            m_zeichnung->ZeigeLauf(m_letzterLauf->graph, m_letzterLauf->lauf);
        VerbindeUebung();
    }
    // Raised also from the task bar: a minimised window comes back as it was before.
    m_zeichnung->setWindowState(m_zeichnung->windowState() & ~Qt::WindowMinimized);
    m_zeichnung->show();
    m_zeichnung->raise();
    m_zeichnung->activateWindow();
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
        if (befehl.objektname == objektname)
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
