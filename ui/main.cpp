/*
 * Starts the Qt application, sets name, font and translation before the main window is built, then
 * runs the event loop.
 */
#include "ui/Uebersetzung.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Graphen"));
    QGuiApplication::setDesktopFileName(QStringLiteral("graphen"));
    QApplication::setFont(TForm1::Schrift());
    LadeQtUebersetzung(app);
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
