#pragma once

// A part of the drawing window: its one handler of errors.

#include <QString>

#include <functional>

class QLabel;

/// The one place of the drawing window where an error of a step that Qt started is caught: it
/// must not reach Qt's event loop, and it is shown in the window's line "Meldung" rather than in a
/// box. An edit of the drawing names itself first, so that its refusal says which edit it was.
class Meldestelle
{
public:
    /// Shows the errors in `meldung` (not owned).
    explicit Meldestelle(QLabel *meldung);

    /// Runs one step started by Qt; an error that ends it is shown in the line.
    void Sicher(const std::function<void()> &schritt);
    /// The step under way is the edit `name` ("Knoten einfügen"): an error that ends it is told as
    /// that edit's refusal.
    void NenneBearbeitung(const QString &name) { m_bearbeitung = name; }
    /// Clears the line: what it told holds no longer.
    void Loesche();

private:
    QLabel *m_meldung;
    QString m_bearbeitung; ///< the edit under way, named in the line if it is refused
};
