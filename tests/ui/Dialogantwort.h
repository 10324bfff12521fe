#pragma once

// The answers a window test gives the modal windows that a command opens, and what it saw of them, so that
// a test of a dialog states its clicks in order and never hangs on a window it did not expect.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

/// What a test saw of a modal window that a command opened, read when the window appeared.
struct GesehenesFenster
{
    QString Klasse; // "QMessageBox", "QInputDialog", "QFileDialog", ...
    QString Name; // objectName
    QString Titel; // windowTitle
    QString Text; // message box: its text; input box: the prompt; file dialog: the name field
    QString Wert; // input box: the text in its field
    int Symbol = -1; // message box: QMessageBox::Icon
    int Format = -1; // message box: Qt::TextFormat
    int Eingabeart = -1; // input box: QInputDialog::InputMode
    QStringList Knoepfe; // the texts of its buttons
    bool Modal = false;
    QWidget *Eltern = nullptr;
};

/// Answers one modal window; it must close the window.
using Antwort = std::function<void(QWidget *)>;

/// Clicks the button with the accept role ("OK", "Öffnen", "Speichern").
Antwort KlickeOk();
/// Clicks the button with the reject role.
Antwort KlickeAbbrechen();
/// Closes the window as its title bar would.
Antwort SchliesseFenster();
/// Input box: replaces the text in its field, then clicks OK.
Antwort GibEin(const QString &text);
/// File dialog: types the name into its name field, then clicks the accept button.
Antwort WaehleDatei(const QString &name);

/// File dialog: types the name into its name field as a user does, into the active window with
/// the focus in the field; false, with nothing typed, when the dialog did not become active.
bool TippeDateiname(QWidget *dialog, const QString &name);

/// Runs `ausloesen` and answers each modal window that opens meanwhile with the next of
/// `antworten`, in order. A window for which no answer is left, or that an answer failed to close
/// within a few seconds, is rejected, so that a test never hangs; it is recorded all the same.
QList<GesehenesFenster> Beantworte(const std::function<void()> &ausloesen, QList<Antwort> antworten);
