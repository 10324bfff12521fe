// "Antwort prüfen..." in the menu "Übung" of TForm1: checking a student's answer in its dialog, with
// the answer's marks in the drawing and answers written by clicking arcs there.

#include "ui/Unit1.h"

#include "befehle/Antworteingabe.h"
#include "befehle/Antwortpruefung.h"
#include "blatt/Text.h"
#include "ui/AntwortPruefen.h"
#include "ui/Zeichnungsfenster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWindow>

void TForm1::MI_AntwortPruefenClick()
{
    if (!m_antwortPruefen) {
        m_antwortPruefen = new TAntwortPruefen(Schrift(), this);
        connect(m_antwortPruefen, &TAntwortPruefen::PruefenGeklickt, this,
            [this] { Ausfuehren([this] { PruefeAntwort(); }); });
        connect(m_antwortPruefen, &QDialog::finished, this, [this] {
            if (m_zeichnung)
                m_zeichnung->MeldeKanten(false);
        });
    }
    m_antwortPruefen->show();
    m_antwortPruefen->raise();
    m_antwortPruefen->activateWindow();
    VerbindeUebung();
}

void TForm1::VerbindeUebung()
{
    if (!m_zeichnung || !m_antwortPruefen)
        return;
    connect(m_zeichnung, &TZeichnungsfenster::KanteGeklickt, this, &TForm1::AntwortMitKante,
        Qt::UniqueConnection);
    m_zeichnung->MeldeKanten(m_antwortPruefen->isVisible());
    // A window manager keeps a window in front of the one it is transient for: while the drawing
    // is open, the dialog stays in front of it, also when an edge is clicked there.
    if (m_zeichnung->isVisible() && m_antwortPruefen->isVisible()) {
        m_antwortPruefen->winId();
        m_zeichnung->winId();
        m_antwortPruefen->windowHandle()->setTransientParent(m_zeichnung->windowHandle());
    }
}

void TForm1::PruefeAntwort()
{
    // The verdict of an earlier answer goes first, so that an error in the lists leaves none.
    m_antwortPruefen->LoescheUrteil();
    const auto graph = befehle::GraphAusMemos(Puffer());
    const befehle::Befehlsart befehl = m_antwortPruefen->GewaehlterBefehl();
    const befehle::Urteil urteil
        = befehle::PruefeAntwort(befehl, *graph, m_antwortPruefen->Antwort->toPlainText().toStdString(),
            m_antwortPruefen->JedeReihenfolge->isChecked(), m_antwortPruefen->Start->text().toStdString());
    m_antwortPruefen->ZeigeUrteil(urteil);
    if (m_zeichnung)
        m_zeichnung->ZeigeAntwort(*graph, befehl, urteil);
}

void TForm1::AntwortMitKante(char von, char nach)
{
    if (!m_antwortPruefen || !m_antwortPruefen->isVisible())
        return;
    Ausfuehren([this, von, nach] {
        const auto graph = befehle::GraphAusMemos(Puffer());
        const std::string text = befehle::MitKante(m_antwortPruefen->GewaehlterBefehl(), *graph,
            m_antwortPruefen->Antwort->toPlainText().toStdString(), von, nach,
            m_antwortPruefen->Start->text().toStdString());
        m_antwortPruefen->Antwort->setPlainText(AlsQString(text));
        m_antwortPruefen->Antwort->moveCursor(QTextCursor::End);
    });
    m_antwortPruefen->raise();
}
