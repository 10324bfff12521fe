#pragma once

// The frame of the tests that drive the main window: every test function gets a window of its own,
// shown and exposed, and it is gone before the next one starts, so no test sees what another left.
// A test class derives from it and reaches the window as `fenster`.

#include "ui/Unit1.h"

#include <QObject>

#include <memory>

class TFenstertest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> fenster;

private slots:
    // Qt Test calls these around each test function of the derived class.
    void init();
    // The window may hold changed lists: it goes without the question whether to save them.
    void cleanup();
};
