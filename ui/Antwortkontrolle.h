#pragma once

// The checking of answers as the main window holds it: the dialog, the marks in the drawing and the clicks
// on arcs have one owner, apart from the window.

#include "befehle/Editierpuffer.h"

#include <QFont>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class TAntwortPruefen;
class TZeichnungsfenster;

/// "Antwort prüfen..." of the main window: its dialog, the check of a student's answer on the
/// lists, the answer's marks in the drawing while it is open, and answers written by clicking arcs
/// there.
class Antwortkontrolle : public QObject
{
    Q_OBJECT

public:
    /// Yields the lines of the two lists as they stand.
    using Quelle = std::function<befehle::Editierpuffer()>;
    /// Runs a step of the main window, which shows an error that ends it in its error box.
    using Ausfuehrung = std::function<void(const std::function<void()> &)>;

    /// Checks on the lists of `quelle`; the dialog belongs to `fenster` and uses `schrift`.
    Antwortkontrolle(Quelle quelle, Ausfuehrung ausfuehren, const QFont &schrift, QWidget *fenster);

    /// Shows the dialog, made when first asked for, in front.
    void Oeffne();
    /// The drawing window that is open now, or null: it shows the marks of the answers checked and
    /// reports its clicked arcs while the dialog is open. The dialog stays in front of it.
    void Verbinde(TZeichnungsfenster *zeichnung);

private:
    /// "Prüfen": checks the answer on the lists and shows the verdict in the dialog and the
    /// answer's marks in the drawing when it is open.
    void Pruefe();
    /// An arc clicked in the drawing while the dialog is open: one more entry of the answer.
    void MitKante(char von, char nach);

    Quelle m_quelle;
    Ausfuehrung m_ausfuehren;
    QFont m_schrift;
    QWidget *m_fenster;
    QPointer<TAntwortPruefen> m_dialog; ///< the dialog "Antwort prüfen", once opened
    QPointer<TZeichnungsfenster> m_zeichnung; ///< the drawing window while it is open
};
