#pragma once

// The file dialogs of the main window, with the reading of a typed pattern that Qt's own dialog lacks.

#include <QFileDialog>

class QFont;

/// The file dialogs OD and SD. As in the system's own dialogs, a name with a wildcard, such as
/// the "*.txt" shown at first, is a pattern and not a file name: confirming it selects the file
/// type of that pattern, if there is one, and keeps the dialog open, rather than opening or saving
/// a file named "*.txt". The open dialog adds its default extension only to a name that does not
/// exist as typed, so that a file without an extension can be opened.
class TDateidialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override;

private:
    /// The dialog adds its default extension when it reads the chosen name, and while the name is
    /// typed it selects the file of that name with the extension. For a name that exists as typed,
    /// both are undone for this one choice.
    void WaehleEndung(const QString &name);

    QString m_endung; // the default extension as set up, null until the first choice
};

/// A file dialog OD or SD of the main window, with the object name `name`, its texts German, in
/// the font `schrift`; `modus` is QFileDialog::AcceptOpen or AcceptSave. It offers text files and
/// all files, starts with the pattern "*.txt" and keeps the name chosen for next time.
TDateidialog *NeuerDateidialog(
    QWidget *eltern, const char *name, const QString &titel, int modus, const QFont &schrift);
