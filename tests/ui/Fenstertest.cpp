/*
 * Builds and deletes each test's window.
 */
#include "Fenstertest.h"

#include <QTest>

void TFenstertest::init()
{
    fenster = std::make_unique<TForm1>();
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
}

void TFenstertest::cleanup()
{
    // Deleting the window sends no close event.
    fenster.reset();
}
