/*
 * Decides on confirmation whether the typed text is a pattern or a file name, and sets up the
 * dialogs that do so. A pattern goes no further than the choice of a filter, while a name goes on
 * to QFileDialog::accept, in the open dialog after WaehleEndung has fitted the default extension
 * to it. A dialog can be shown repeatedly, so the extension set up at first is kept in a field and
 * restored for later choices.
 */
#include "ui/Dateidialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>

void TDateidialog::accept()
{
    // "fileNameEdit" is the input line inside Qt's own dialog, which exists because
    // NeuerDateidialog turns the native one off. If it were not found, the name would count as
    // empty and be accepted as usual.
    const auto *feld = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString name = feld ? feld->text().trimmed() : QString();
    if (!name.contains(u'*') && !name.contains(u'?')) {
        if (acceptMode() == AcceptOpen)
            WaehleEndung(name);
        QFileDialog::accept();
        return;
    }
    QString muster = name.mid(name.lastIndexOf(u'/') + 1);
    if (muster == QLatin1String("*.*"))
        muster = QStringLiteral("*");
    // The bracketed pattern must end the filter's text: "*" finds "(Alle Dateien) (*)" but not
    // "Textdateien (*.txt)". A pattern such as "*.c" finds none and leaves the filter as it is.
    for (const QString &filter : nameFilters()) {
        if (filter.endsWith(u'(' + muster + u')'))
            selectNameFilter(filter);
    }
}

void TDateidialog::WaehleEndung(const QString &name)
{
    // Read once only, since the default suffix is emptied below for a name that exists and could
    // not be read back afterwards.
    if (m_endung.isNull())
        m_endung = defaultSuffix();
    // A relative name is looked up in the folder the dialog shows; an absolute one ignores that
    // folder.
    const QFileInfo getippt(QDir(directory()), name);
    const bool vorhanden = !name.isEmpty() && getippt.exists();
    setDefaultSuffix(vorhanden ? QString() : m_endung);
    if (vorhanden)
        selectFile(getippt.absoluteFilePath());
}

TDateidialog *NeuerDateidialog(
    QWidget *eltern, const char *name, const QString &titel, int modus, const QFont &schrift)
{
    auto *dialog = new TDateidialog(eltern);
    dialog->setObjectName(QLatin1String(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFont(schrift);
    dialog->setWindowTitle(titel);
    dialog->setAcceptMode(static_cast<QFileDialog::AcceptMode>(modus));
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog->setLabelText(QFileDialog::Accept,
        modus == QFileDialog::AcceptOpen ? QStringLiteral("Öffnen") : QStringLiteral("Speichern"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    // AnyFile also accepts names that do not exist, in the open dialog too, so whoever opens the
    // file has to expect a missing one.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setNameFilters({ QStringLiteral("Textdateien (*.txt)"), QStringLiteral("(Alle Dateien) (*)") });
    dialog->selectNameFilter(dialog->nameFilters().constFirst());
    dialog->selectFile(QStringLiteral("*.txt"));
    // Opens next time with the name chosen, its extension added, in its folder.
    QObject::connect(dialog, &QDialog::accepted, dialog,
        [dialog] { dialog->selectFile(dialog->selectedFiles().value(0)); });
    if (modus == QFileDialog::AcceptSave)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // No action of the window has a shortcut key, the dialogs' own context actions included.
    for (QAction *aktion : dialog->findChildren<QAction *>())
        aktion->setShortcut(QKeySequence());
    return dialog;
}
