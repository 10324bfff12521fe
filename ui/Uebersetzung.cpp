#include "ui/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LadeQtUebersetzung(QCoreApplication &app)
{
    // The translator lives as long as the application that uses it.
    auto *uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return true;
}
