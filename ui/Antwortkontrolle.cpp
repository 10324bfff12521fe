/*
 * Connects the answer dialog with the drawing window: a click on "Prüfen" leads to a verdict in
 * both, a click on an edge leads to a new answer text. The lists are read afresh through
 * `m_quelle` each time, inside a step run by `m_ausfuehren`. Dialog and drawing may come and go
 * independently; their QPointers turn null when the window is destroyed and are tested where it
 * may be absent.
 */
#include "ui/Antwortkontrolle.h"

#include "befehle/Antworteingabe.h"
#include "befehle/Antwortpruefung.h"
#include "blatt/Text.h"
#include "ui/AntwortPruefen.h"
#include "ui/Zeichnungsfenster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWindow>

Antwortkontrolle::Antwortkontrolle(
    Quelle quelle, Ausfuehrung ausfuehren, const QFont &schrift, QWidget *fenster)
    : QObject(fenster)
    , m_quelle(std::move(quelle))
    , m_ausfuehren(std::move(ausfuehren))
    , m_schrift(schrift)
    , m_fenster(fenster)
{ }

void Antwortkontrolle::Oeffne()
{
    // Built once and only hidden when closed, so the answer is still there when the dialog is
    // opened again.
    if (!m_dialog) {
        m_dialog = new TAntwortPruefen(m_schrift, m_fenster);
        connect(m_dialog, &TAntwortPruefen::PruefenGeklickt, this,
            [this] { m_ausfuehren([this] { Pruefe(); }); });
        // A closed dialog takes no edges, so the drawing stops reporting them until Oeffne calls
        // Verbinde again.
        connect(m_dialog, &QDialog::finished, this, [this] {
            if (m_zeichnung)
                m_zeichnung->MeldeKanten(false);
        });
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    // Must follow show(), because Verbinde goes by isVisible().
    Verbinde(m_zeichnung);
}

void Antwortkontrolle::Verbinde(TZeichnungsfenster *zeichnung)
{
    m_zeichnung = zeichnung;
    if (!m_zeichnung || !m_dialog)
        return;
    // Verbinde runs again for the same drawing whenever the dialog is opened. Without the unique
    // connection a single click would then be entered several times.
    connect(m_zeichnung, &TZeichnungsfenster::KanteGeklickt, this, &Antwortkontrolle::MitKante,
        Qt::UniqueConnection);
    m_zeichnung->MeldeKanten(m_dialog->isVisible());
    // A window manager keeps a window in front of the one it is transient for: while the drawing
    // is open, the dialog stays in front of it, also when an edge is clicked there.
    if (m_zeichnung->isVisible() && m_dialog->isVisible()) {
        // Called for their effect: winId() creates the native window, without which windowHandle()
        // may be null.
        m_dialog->winId();
        m_zeichnung->winId();
        m_dialog->windowHandle()->setTransientParent(m_zeichnung->windowHandle());
    }
}

void Antwortkontrolle::Pruefe()
{
    // The verdict of an earlier answer goes first, so that an error in the lists leaves none.
    m_dialog->LoescheUrteil();
    const auto graph = befehle::GraphAusMemos(m_quelle());
    const befehle::Befehlsart befehl = m_dialog->GewaehlterBefehl();
    const befehle::Urteil urteil
        = befehle::PruefeAntwort(befehl, *graph, m_dialog->Antwort->toPlainText().toStdString(),
            m_dialog->JedeReihenfolge->isChecked(), m_dialog->Start->text().toStdString());
    m_dialog->ZeigeUrteil(urteil);
    // The marks use the graph just checked, not a second reading of the lists, so they fit the
    // verdict.
    if (m_zeichnung)
        m_zeichnung->ZeigeAntwort(*graph, befehl, urteil);
}

void Antwortkontrolle::MitKante(char von, char nach)
{
    if (!m_dialog || !m_dialog->isVisible())
        return;
    m_ausfuehren([this, von, nach] {
        const auto graph = befehle::GraphAusMemos(m_quelle());
        const std::string text = befehle::MitKante(m_dialog->GewaehlterBefehl(), *graph,
            m_dialog->Antwort->toPlainText().toStdString(), von, nach, m_dialog->Start->text().toStdString());
        // Replaces the whole text, which also clears the verdict through textChanged. The cursor
        // then stands at the start and is moved to the end for further typing.
        m_dialog->Antwort->setPlainText(AlsQString(text));
        m_dialog->Antwort->moveCursor(QTextCursor::End);
    });
    m_dialog->raise();
}
