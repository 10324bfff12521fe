#include "ui/Szenenvorrat.h"

#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>

void TFesterText::Setze(const QString &text, const QFont &schrift)
{
    if (font() != schrift)
        setFont(schrift);
    if (text != this->text() || m_geformt.text() != text) {
        setText(text);
        m_geformt = QStaticText(text);
        m_geformt.setTextFormat(Qt::PlainText);
        m_geformt.setPerformanceHint(QStaticText::AggressiveCaching);
    }
}

void TFesterText::paint(QPainter *maler, const QStyleOptionGraphicsItem *, QWidget *)
{
    maler->setFont(font());
    maler->setPen(QPen(brush(), 0));
    maler->setBrush(Qt::NoBrush);
    maler->drawStaticText(QPointF(0, 0), m_geformt);
}

Szenenvorrat::Szenenvorrat(QGraphicsScene *szene)
    : m_szene(szene)
{
    // From the top down, so that the items are handed out again from the bottom up, in the order
    // they were made: items on one level keep their stacking.
    for (QGraphicsItem *element : szene->items(Qt::DescendingOrder)) {
        if (!element->toolTip().isEmpty())
            element->setToolTip(QString());
        m_frei[element->type()].push_back(element);
    }
}

Szenenvorrat::~Szenenvorrat()
{
    for (auto &[typ, frei] : m_frei)
        for (QGraphicsItem *element : frei) {
            m_szene->removeItem(element);
            delete element;
        }
}

void Szenenvorrat::Fuege(QGraphicsItem *element)
{
    m_szene->addItem(element);
}
