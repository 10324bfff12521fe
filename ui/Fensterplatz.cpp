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

// The gap between the main window and a window placed beside it.
constexpr int Luecke = 12;

} // namespace

QRect InBereich(QRect rahmen, const QRect &bereich)
{
    rahmen.setWidth(std::min(rahmen.width(), bereich.width()));
    rahmen.setHeight(std::min(rahmen.height(), bereich.height()));
    rahmen.moveLeft(std::clamp(rahmen.left(), bereich.left(), bereich.right() - rahmen.width() + 1));
    rahmen.moveTop(std::clamp(rahmen.top(), bereich.top(), bereich.bottom() - rahmen.height() + 1));
    return rahmen;
}

QRect PlatzNeben(const QRect &haupt, const QRect &leiste, const QRect &listen, QSize wunsch, QSize mindest,
    const QRect &bereich)
{
    struct Raum
    {
        QRect Platz;
        bool Waagrecht; // beside the main window: level with its top edge, else with its left edge
    };
    const Raum raeume[] = {
        { QRect(QPoint(haupt.right() + 1 + Luecke, bereich.top()), bereich.bottomRight()), true },
        { QRect(QPoint(bereich.left(), haupt.bottom() + 1 + Luecke), bereich.bottomRight()), false },
        { QRect(bereich.topLeft(), QPoint(haupt.left() - 1 - Luecke, bereich.bottom())), true },
        { QRect(QPoint(listen.right() + 1 + Luecke, leiste.bottom() + 1 + Luecke), bereich.bottomRight()),
            true },
        { QRect(QPoint(bereich.left(), listen.bottom() + 1 + Luecke), bereich.bottomRight()), false },
    };
    const Raum *groesster = nullptr;
    for (const Raum &raum : raeume) {
        const QRect &r = raum.Platz;
        if (r.width() >= mindest.width() && r.height() >= mindest.height()) {
            const QSize groesse = wunsch.expandedTo(mindest).boundedTo(r.size());
            QRect rahmen(r.topLeft(), groesse);
            if (raum.Waagrecht)
                rahmen.moveTop(std::clamp(haupt.top(), r.top(), r.bottom() - groesse.height() + 1));
            else
                rahmen.moveLeft(std::clamp(haupt.left(), r.left(), r.right() - groesse.width() + 1));
            return rahmen;
        }
        const auto flaeche = [](const QRect &q) {
            return q.isValid() ? static_cast<long long>(q.width()) * q.height() : 0LL;
        };
        if (!groesster || flaeche(r) > flaeche(groesster->Platz))
            groesster = &raum;
    }
    // A screen too small for both windows side by side: the drawing as large as it asks for, as
    // near the largest room as the screen allows.
    return InBereich(QRect(groesster->Platz.topLeft(), wunsch.expandedTo(mindest)), bereich);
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
