// The main menu of TForm1 and its command handlers.

#include "ui/Unit1.h"

#include "befehle/Texte.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"
#include "ui/Zeichnung.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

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
        connect(punkt, &QAction::triggered, this, [this, handler] { Ausfuehren(handler); });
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

    QMenu *euler = NeuesMenue("MI_Eulerkreis", QStringLiteral("Eulerkreis"));
    NeuerPunkt(euler, "MI_ExistenzEulerkreis", QStringLiteral("Prüfe Existenz"),
        &TForm1::MI_ExistenzEulerkreisClick);
    NeuerPunkt(
        euler, "MI_FindeEulerkreis", QStringLiteral("Finde Eulerkreis"), &TForm1::MI_FindeEulerkreisClick);

    QMenu *darstellung = NeuesMenue("MI_Darstellung", QStringLiteral("Darstellung als..."));
    NeuerPunkt(
        darstellung, "MI_Adjazenzmatrix", QStringLiteral("Adjazenzmatrix"), &TForm1::MI_AdjazenzmatrixClick);
    NeuerPunkt(
        darstellung, "MI_Adjanzenzliste", QStringLiteral("Adjazenzliste"), &TForm1::MI_AdjanzenzlisteClick);
    NeuerPunkt(darstellung, "MI_Zeichnung", QStringLiteral("Zeichnung"), &TForm1::MI_ZeichnungClick);

    QMenu *traversierung = NeuesMenue("MI_Traversierung", QStringLiteral("Traversierung"));
    NeuerPunkt(traversierung, "MI_Tiefensuche", QStringLiteral("Tiefensuche"), &TForm1::MI_TiefensucheClick);
    NeuerPunkt(traversierung, "MI_Tiefensuche_mit_Stack", QStringLiteral("Tiefensuche mit Stack"),
        &TForm1::MI_Tiefensuche_mit_StackClick);
    NeuerPunkt(traversierung, "MI_Breitensuche_mit_Queue", QStringLiteral("Breitensuche mit Queue"),
        &TForm1::MI_Breitensuche_mit_QueueClick);

    QMenu *rundreise = NeuesMenue("MI_Rundreise", QStringLiteral("Rundreiseproblem"));
    NeuerPunkt(rundreise, "MI_Hamilton", QStringLiteral("Hamilton"), &TForm1::MI_HamiltonClick);
    NeuerPunkt(rundreise, "MI_TSP", QStringLiteral("TSP"), &TForm1::MI_TSPClick);

    QMenu *wege = NeuesMenue("MI_KurzeWege", QStringLiteral("Kürzeste Wege"));
    NeuerPunkt(wege, "MI_Dijkstra", QStringLiteral("Dijkstra"), &TForm1::MI_DijkstraClick);
}

void TForm1::Ausfuehren(void (TForm1::*handler)())
{
    // The one place where an error that ends a command is caught: it must not reach Qt's event
    // loop, and the window goes on as before once the box is closed.
    try {
        (this->*handler)();
    } catch (const Fehler &fehler) {
        ZeigeFehler(befehle::Fehlertext(fehler));
    }
}

void TForm1::MI_OeffnenClick()
{
    if (OD->exec() != QDialog::Accepted)
        return;
    SchreibePuffer(befehle::Oeffnen(Dateiname(OD)));
}

void TForm1::MI_SpeichernClick()
{
    if (SD->exec() != QDialog::Accepted)
        return;
    befehle::Speichern(puffer(), Dateiname(SD));
}

void TForm1::ZeigeFolge(const TGraph &graph, befehle::Befehlsart befehl, std::int32_t start)
{
    if (!m_zeichnung)
        return;
    m_zeichnung->ZeigeFolge(graph, FolgeVon(befehl, graph, start));
}

void TForm1::MI_ExistenzEulerkreisClick()
{
    const auto graph = befehle::GraphAusMemos(puffer());
    const std::string text = befehle::ExistenzEulerkreisText(*graph);
    ZeigeFolge(*graph, befehle::Befehlsart::ExistenzEulerkreis);
    ZeigeText(text);
}

void TForm1::MI_FindeEulerkreisClick()
{
    const auto graph = befehle::GraphAusMemos(puffer());
    const std::string text = befehle::FindeEulerkreisText(*graph);
    ZeigeFolge(*graph, befehle::Befehlsart::FindeEulerkreis);
    ZeigeText(text);
}

void TForm1::MI_AdjazenzmatrixClick()
{
    const auto graph = befehle::GraphAusMemos(puffer());
    ZeigeGitter(befehle::MatrixAnsicht(*graph));
    ZeigeFolge(*graph, befehle::Befehlsart::Adjazenzmatrix);
}

void TForm1::MI_AdjanzenzlisteClick()
{
    // Cleared first: when the lists hold an error, the grid shows nothing of an earlier view.
    ZeigeGitter(befehle::LeeresGitter());
    const auto graph = befehle::GraphAusMemos(puffer());
    ZeigeGitter(befehle::ListenAnsicht(*graph));
    ZeigeFolge(*graph, befehle::Befehlsart::Adjazenzliste);
}

void TForm1::MI_ZeichnungClick()
{
    if (!m_zeichnung) {
        m_zeichnung = new TZeichnung([this] { return puffer(); }, this);
        for (QPlainTextEdit *liste : { M_Knoten, M_Kanten })
            connect(liste, &QPlainTextEdit::textChanged, m_zeichnung, &TZeichnung::ListenGeaendert);
    }
    // Raised also from the task bar: a minimised window comes back as it was before.
    m_zeichnung->setWindowState(m_zeichnung->windowState() & ~Qt::WindowMinimized);
    m_zeichnung->show();
    m_zeichnung->raise();
    m_zeichnung->activateWindow();
}

void TForm1::MI_TiefensucheClick()
{
    const auto graph = befehle::GraphAusMemos(puffer());
    const std::string text = befehle::TiefensucheText(*graph);
    ZeigeFolge(*graph, befehle::Befehlsart::Tiefensuche);
    ZeigeText(text);
}

void TForm1::MI_Tiefensuche_mit_StackClick()
{
    const auto graph = befehle::GraphAusMemos(puffer());
    const std::string text = befehle::TiefensucheMitStackText(*graph);
    ZeigeFolge(*graph, befehle::Befehlsart::TiefensucheMitStack);
    ZeigeText(text);
}

void TForm1::MI_Breitensuche_mit_QueueClick()
{
    const auto graph = befehle::GraphAusMemos(puffer());
    const std::string text = befehle::BreitensucheMitQueueText(*graph);
    ZeigeFolge(*graph, befehle::Befehlsart::BreitensucheMitQueue);
    ZeigeText(text);
}

void TForm1::MI_HamiltonClick()
{
    const auto graph = befehle::GraphAusMemos(puffer());
    const std::string text = befehle::HamiltonText(*graph);
    ZeigeFolge(*graph, befehle::Befehlsart::Hamilton);
    ZeigeText(text);
}

void TForm1::MI_TSPClick()
{
    const auto graph = befehle::GraphAusMemos(puffer());
    const std::string text = befehle::TSPText(*graph);
    ZeigeFolge(*graph, befehle::Befehlsart::TSP);
    ZeigeText(text);
}

void TForm1::MI_DijkstraClick()
{
    // The graph comes first, so that an error in the lists is shown before anything is asked.
    const auto graph = befehle::GraphAusMemos(puffer());
    QInputDialog eingabe(this);
    eingabe.setWindowTitle(QStringLiteral("Startknoten"));
    eingabe.setLabelText(QStringLiteral("Von wo starten?"));
    eingabe.setInputMode(QInputDialog::TextInput);
    eingabe.setTextValue(QStringLiteral("1"));
    eingabe.setOkButtonText(QStringLiteral("OK"));
    eingabe.setCancelButtonText(QStringLiteral("Abbrechen"));
    const QString start = eingabe.exec() == QDialog::Accepted ? eingabe.textValue() : QStringLiteral("1");
    const std::string text = befehle::DijkstraText(*graph, start.toStdString());
    // DijkstraText has checked the start node already.
    ZeigeFolge(*graph, befehle::Befehlsart::Dijkstra, StrToInt(start.toStdString()));
    ZeigeText(text);
}
