#pragma once

// Small helpers of the window tests: they reach the window's parts by object name only, as a
// user's script would, and read the grid and the lists as plain text.

#include "Dialogantwort.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

/// The grid's texts by row, then column: raster[zeile][spalte].
using Raster = QList<QStringList>;

inline Raster LeeresRaster(int zeilen = 11)
{
    return Raster(zeilen, QStringList(11, QString()));
}

inline Raster GitterInhalt(const QTableWidget *gitter)
{
    Raster raster;
    for (int zeile = 0; zeile < gitter->rowCount(); ++zeile) {
        QStringList texte;
        for (int spalte = 0; spalte < gitter->columnCount(); ++spalte) {
            const QTableWidgetItem *zelle = gitter->item(zeile, spalte);
            texte << (zelle ? zelle->text() : QStringLiteral("<keine Zelle>"));
        }
        raster << texte;
    }
    return raster;
}

/// Empty when the grid shows `erwartet`, else the first difference.
inline QString GitterUnterschied(const QTableWidget *gitter, const Raster &erwartet)
{
    const Raster ist = GitterInhalt(gitter);
    if (ist.size() != erwartet.size())
        return QStringLiteral("%1 Zeilen statt %2").arg(ist.size()).arg(erwartet.size());
    for (int zeile = 0; zeile < ist.size(); ++zeile) {
        if (ist[zeile] != erwartet[zeile])
            return QStringLiteral("Zeile %1: [%2] statt [%3]")
                .arg(zeile)
                .arg(ist[zeile].join(u'|'), erwartet[zeile].join(u'|'));
    }
    return {};
}

inline QStringList Zeilen(const QPlainTextEdit *liste)
{
    const QString text = liste->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

inline void SetzeZeilen(QPlainTextEdit *liste, const QStringList &zeilen)
{
    liste->setPlainText(zeilen.join(u'\n'));
}

/// Triggers the menu item `name` of `fenster` and answers the windows it opens.
inline QList<GesehenesFenster> Waehle(
    QObject *fenster, const char *name, QList<Antwort> antworten = { KlickeOk() })
{
    auto *punkt = fenster->findChild<QAction *>(QLatin1String(name));
    if (!punkt) {
        QTest::qFail(
            qPrintable(QStringLiteral("kein Menüpunkt %1").arg(QLatin1String(name))), __FILE__, __LINE__);
        return {};
    }
    return Beantworte([punkt] { punkt->trigger(); }, std::move(antworten));
}

inline const QStringList StandardKnoten { "A", "B", "C", "D", "E", "F" };
inline const QStringList StandardKanten { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8",
    "DF,9", "EF,10" };
