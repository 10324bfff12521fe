// Start-up time of the window: this program starts as graphen does (`startzeit graphen`) or as the
// smallest Qt Widgets program with one window built the same way (`startzeit minimal`), and ends
// as soon as the window has been painted for the first time. Timing the whole process from the
// outside (scripts/startzeit.sh) then gives the time from start to the first frame, including
// loading the libraries, for both. At the end it prints its peak resident memory in KiB.

#include "ui/Uebersetzung.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include <memory>
#include <sys/resource.h>

namespace {

/// Quits the application after the first paint of the watched window.
class ErsterRahmen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !m_gesehen) {
            m_gesehen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    bool m_gesehen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    const bool graphen = argc > 1 && std::strcmp(argv[1], "graphen") == 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Graphen"));
    QApplication::setFont(TForm1::Schrift());
    std::unique_ptr<QMainWindow> fenster;
    if (graphen) {
        LadeQtUebersetzung(app);
        fenster = std::make_unique<TForm1>();
    } else {
        // One window built as the main window is: a caption, a menu bar, a central widget with a
        // line of text (so that both load the font before their first frame), the same place.
        fenster = std::make_unique<QMainWindow>();
        fenster->setWindowTitle(QStringLiteral("Graphen"));
        fenster->menuBar()->addMenu(QStringLiteral("Datei"));
        fenster->setCentralWidget(new QLabel(QStringLiteral("Liste der Knoten:")));
        fenster->setGeometry(192, 114, 536, 393);
    }
    ErsterRahmen beobachter;
    fenster->installEventFilter(&beobachter);
    fenster->show();
    const int ende = app.exec();
    // The peak resident memory of the whole process, for the comparison beside the time.
    rusage verbrauch {};
    getrusage(RUSAGE_SELF, &verbrauch);
    std::printf("%ld\n", verbrauch.ru_maxrss);
    return ende;
}
