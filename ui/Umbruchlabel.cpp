/*
 * Measures and paints the text through one shared routine, so the height reported to the layout
 * and the lines painted follow the same breaking rule. No shaped text is kept between calls: each
 * measurement and each paint lays out the current text and font again. The width therefore comes
 * first, and the height follows from it.
 */
#include "ui/Umbruchlabel.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

/// The text laid out in lines of `breite` pixels; returns the height of all lines.
double Setze(QTextLayout &layout, double breite)
{
    QTextOption art;
    art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(art);
    layout.beginLayout();
    double hoehe = 0;
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, hoehe));
        hoehe += zeile.height();
    }
    layout.endLayout();
    return hoehe;
}

} // namespace

TUmbruchlabel::TUmbruchlabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QSizePolicy art(QSizePolicy::Preferred, QSizePolicy::Preferred);
    art.setHeightForWidth(true);
    setSizePolicy(art);
}

int TUmbruchlabel::heightForWidth(int breite) const
{
    const QMargins rand = contentsMargins();
    QTextLayout layout(text(), font());
    // Margins wider than `breite` would leave a negative line width, hence at least 1.
    const double hoehe = Setze(layout, std::max(1, breite - rand.left() - rand.right()));
    // Rounded up so that the last line is not cut: 30.2 with margins of 2 above and below gives
    // 35.
    return static_cast<int>(std::ceil(hoehe)) + rand.top() + rand.bottom();
}

QSize TUmbruchlabel::sizeHint() const
{
    // As wide as the layout likes; what the text needs beyond that goes into the height.
    const int breite = std::max(width(), 100);
    return { breite, std::max(heightForWidth(breite), minimumHeight()) };
}

QSize TUmbruchlabel::minimumSizeHint() const
{
    // Width 0 lets a layout make the label narrower than its longest word.
    return { 0, std::max(fontMetrics().height(), minimumHeight()) };
}

void TUmbruchlabel::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.setPen(palette().color(QPalette::WindowText));
    const QRect feld = contentsRect();
    QTextLayout layout(text(), font());
    Setze(layout, feld.width());
    layout.draw(&maler, feld.topLeft());
}
