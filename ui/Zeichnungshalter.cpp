/*
 * Makes the drawing window on request and hands it what must outlive it: the shared node places
 * and the last command run.
 */
#include "ui/Zeichnungshalter.h"

#include "ui/Zeichnungsfenster.h"

#include <QPlainTextEdit>

Zeichnungshalter::Zeichnungshalter(Quelle quelle, Ziel ziel, const QFont &schrift, QWidget *fenster)
    : m_quelle(std::move(quelle))
    , m_ziel(std::move(ziel))
    , m_schrift(schrift)
    , m_fenster(fenster)
{ }

TZeichnungsfenster *Zeichnungshalter::Mache(
    const QList<QMenu *> &menues, const QList<QPlainTextEdit *> &listen)
{
    m_zeichnung = new TZeichnungsfenster(m_quelle, m_schrift, m_fenster);
    m_zeichnung->SetzeZiel(m_ziel);
    m_zeichnung->TeilePlaetze(m_knotenplaetze);
    for (QPlainTextEdit *liste : listen)
        QObject::connect(
            liste, &QPlainTextEdit::textChanged, m_zeichnung, &TZeichnungsfenster::ListenGeaendert);
    m_zeichnung->SetzeMenues(menues);
    // The run is shown again only while the lists equal those it read; after an edit its marks
    // would belong to another graph.
    if (m_letzterLauf && m_letzterLauf->Listen == m_quelle())
        m_zeichnung->ZeigeLauf(m_letzterLauf->Graph, m_letzterLauf->Lauf);
    return m_zeichnung;
}

void Zeichnungshalter::ZeigeLauf(
    const befehle::Editierpuffer &listen, const TGraph &graph, const befehle::Befehlslauf &lauf)
{
    m_letzterLauf = { listen, graph, lauf };
    if (m_zeichnung)
        m_zeichnung->ZeigeLauf(graph, lauf);
}

void Zeichnungshalter::ListenErsetzt(Knotenplaetze plaetze)
{
    // The open window is served first, because the move below takes the contents out of `plaetze`.
    if (m_zeichnung)
        m_zeichnung->ListenErsetzt(plaetze);
    *m_knotenplaetze = std::move(plaetze);
}
