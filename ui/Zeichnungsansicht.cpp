// The view of the drawing: it paints the scene and turns the mouse and the keys into its signals,
// in scene coordinates; what they do is decided by the window's editing.

#include "ui/Zeichnungsansicht.h"

#include "blatt/Farbe.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The line that follows the mouse while an edge is dragged.
const QColor Gummibandfarbe = AlsQColor(zeichnung::farben::Auswahlfarbe);

} // namespace

TZeichnungsansicht::TZeichnungsansicht(QGraphicsScene *szene, QWidget *parent)
    : QGraphicsView(szene, parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TZeichnungsansicht::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Doppelklick(mapToScene(event->position().toPoint()));
}

void TZeichnungsansicht::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return QGraphicsView::wheelEvent(event);
    const double faktor = std::pow(1.0015, event->angleDelta().y());
    scale(faktor, faktor);
}

void TZeichnungsansicht::keyPressEvent(QKeyEvent *event)
{
    // Strg+Z and Strg+Umschalt+Z also when the window's shortcuts do not see them.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        emit Taste(event->matches(QKeySequence::Undo) ? Qt::Key_Undo : Qt::Key_Redo);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_F2:
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        emit Taste(event->key());
        return;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

bool TZeichnungsansicht::focusNextPrevChild(bool next)
{
    // Tab walks through the nodes and edges of the drawing, not through the window's widgets.
    emit Tabulator(next);
    return true;
}

void TZeichnungsansicht::mousePressEvent(QMouseEvent *event)
{
    const bool verbinden = event->button() == Qt::RightButton
        || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    if (verbinden) {
        m_verbindet = true;
        m_gedruecktBei = event->position().toPoint();
        m_verbindetAb = mapToScene(m_gedruecktBei);
        m_verbindetBis = m_verbindetAb;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return QGraphicsView::mousePressEvent(event);
    const QPointF punkt = mapToScene(event->position().toPoint());
    m_zieht = Greifbar && Greifbar(punkt);
    if (m_zieht)
        viewport()->setCursor(Qt::ClosedHandCursor);
    emit Gedrueckt(punkt);
}

QLineF TZeichnungsansicht::Gummiband() const
{
    return m_verbindet ? QLineF(m_verbindetAb, m_verbindetBis) : QLineF();
}

void TZeichnungsansicht::drawForeground(QPainter *maler, const QRectF &bereich)
{
    QGraphicsView::drawForeground(maler, bereich);
    if (!m_verbindet || m_verbindetBis == m_verbindetAb)
        return;
    // Two pixels wide on the screen, however the view is scaled.
    QPen stift(Gummibandfarbe, 2 / std::max(transform().m11(), 1e-6), Qt::DashLine);
    maler->setPen(stift);
    maler->drawLine(Gummiband());
}

void TZeichnungsansicht::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF punkt = mapToScene(event->position().toPoint());
    if (m_verbindet) {
        m_verbindetBis = punkt;
        viewport()->update();
        return;
    }
    if (m_zieht) {
        emit Gezogen(punkt);
        return;
    }
    viewport()->setCursor(Greifbar && Greifbar(punkt) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    QGraphicsView::mouseMoveEvent(event);
}

void TZeichnungsansicht::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_verbindet) {
        m_verbindet = false;
        viewport()->update();
        const QPoint hier = event->position().toPoint();
        // A right click that did not move asks for the menu; any drag connects.
        if (event->button() == Qt::RightButton && (hier - m_gedruecktBei).manhattanLength() < 4)
            emit Kontextmenue(mapToScene(hier), event->globalPosition().toPoint());
        else
            emit Verbunden(m_verbindetAb, mapToScene(hier));
        return;
    }
    if (event->button() != Qt::LeftButton || !m_zieht)
        return QGraphicsView::mouseReleaseEvent(event);
    m_zieht = false;
    viewport()->setCursor(Qt::OpenHandCursor);
    emit Losgelassen();
}

void TZeichnungsansicht::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    emit GroesseGeaendert();
}

void TZeichnungsansicht::Einpassen()
{
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}

double TZeichnungsansicht::Klicknaehe() const
{
    // Six pixels on the screen, however the view is scaled.
    constexpr double Klickabstand = 6;
    return Klickabstand / std::max(transform().m11(), 1e-6);
}
