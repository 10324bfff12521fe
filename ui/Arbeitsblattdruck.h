#pragma once

// The printing of worksheets as the main window holds it; the sheets themselves are laid out in blatt/.

#include "befehle/Editierpuffer.h"

#include <QFont>
#include <QString>

#include <functional>

class QWidget;

/// "Arbeitsblatt..." of the main window: the worksheets with their answer key, for the graph of
/// the lists or for a set of exercise graphs, printed or written as a PDF file from the print
/// dialog. It keeps the PDF file that the last worksheet was written to, for the next one.
class Arbeitsblattdruck
{
public:
    /// Yields the lines of the two lists as they stand.
    using Quelle = std::function<befehle::Editierpuffer()>;

    /// Its dialogs belong to `fenster` and use `schrift`.
    Arbeitsblattdruck(Quelle quelle, const QFont &schrift, QWidget *fenster);

    /// Asks which sheets to make and prints them. Every sheet is made before the print dialog
    /// opens, so that an error in the lists, the start or the wish comes first (thrown) and
    /// nothing is printed or written.
    void Drucke();

private:
    Quelle m_quelle;
    QFont m_schrift;
    QWidget *m_fenster;
    QString m_blattDatei; ///< the PDF file the last worksheet was printed to, empty for none
};
