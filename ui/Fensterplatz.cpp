#include "ui/Fensterplatz.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace {

// Room in a title bar beside the caption: the window's icon and up to four buttons with their
// gaps, as window managers draw them.
constexpr int TitelleisteOhneText = 160;

} // namespace

QRect InBereich(QRect rahmen, const QRect &bereich)
{
    rahmen.setWidth(std::min(rahmen.width(), bereich.width()));
    rahmen.setHeight(std::min(rahmen.height(), bereich.height()));
    rahmen.moveLeft(std::clamp(rahmen.left(), bereich.left(), bereich.right() - rahmen.width() + 1));
    rahmen.moveTop(std::clamp(rahmen.top(), bereich.top(), bereich.bottom() - rahmen.height() + 1));
    return rahmen;
}

void PlatziereImBildschirm(QWidget *fenster, const QWidget *neben, QPoint wunsch)
{
    const QRect aussen = neben->frameGeometry();
    const QRect innen = neben->geometry();
    const QMargins rand(innen.left() - aussen.left(), innen.top() - aussen.top(),
        aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    const QRect rahmen
        = InBereich(QRect(wunsch, fenster->size().grownBy(rand)), neben->screen()->availableGeometry());
    fenster->resize(rahmen.size().shrunkBy(rand));
    fenster->move(rahmen.topLeft());
}

void MacheBreitFuerTitel(QMessageBox &box)
{
    // Window managers often set captions larger and bold.
    QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
    schrift.setBold(true);
    if (schrift.pixelSize() > 0)
        schrift.setPixelSize(schrift.pixelSize() * 3 / 2);
    else
        schrift.setPointSizeF(schrift.pointSizeF() * 1.5);
    const int breite = QFontMetrics(schrift).horizontalAdvance(box.windowTitle()) + TitelleisteOhneText;
    // The box sets its own fixed size from its layout when it is shown, so the width goes there:
    // an empty item across the first row.
    if (auto *raster = qobject_cast<QGridLayout *>(box.layout()))
        raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0, 1,
            raster->columnCount());
}
