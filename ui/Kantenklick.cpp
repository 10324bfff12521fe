/*
 * Turns a left press in the drawing's view into the signal KanteGeklickt: the filter maps the
 * position to the scene, and KlickeBogen follows the arc found there to its line in the graph.
 */
#include "ui/Kantenklick.h"

#include "ui/Zeichnungsansicht.h"
#include "ui/Zeichnungsstand.h"
#include "zeichnung/Treffer.h"

#include <QEvent>
#include <QMouseEvent>

TKantenklick::TKantenklick(TZeichnungsansicht *ansicht, const Zeichnungsstand &stand, QObject *parent)
    : QObject(parent)
    , m_ansicht(ansicht)
    , m_stand(stand)
{
    // A graphics view receives its mouse presses through the viewport, so the filter sits there.
    m_ansicht->viewport()->installEventFilter(this);
}

bool TKantenklick::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *maus = static_cast<QMouseEvent *>(event);
        if (maus->button() == Qt::LeftButton)
            KlickeBogen(m_ansicht->mapToScene(maus->position().toPoint()));
    }
    return QObject::eventFilter(objekt, event);
}

void TKantenklick::KlickeBogen(QPointF punkt)
{
    // A press on a node drags the node.
    if (m_stand.KnotenBei(punkt) > 0)
        return;
    const zeichnung::Bild &bild = m_stand.Bild();
    // A negative result means no arc and must be ruled out before the cast to an unsigned index.
    const int bogen = zeichnung::BogenBei(bild, { punkt.x(), punkt.y() }, m_ansicht->Klicknaehe());
    if (bogen < 0)
        return;
    // The arc holds an index into the graph's lines, so picture and graph must belong to the same
    // state.
    const TKante &kante = m_stand.Graph().Kanten[bild.Boegen[static_cast<std::size_t>(bogen)].Kante];
    emit KanteGeklickt(kante.Von, kante.Nach);
}
