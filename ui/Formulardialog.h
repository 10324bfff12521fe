#pragma once

// The layout that the small dialogs of the main window share ("Neue Aufgabe", "Arbeitsblatt").

class QDialog;
class QFormLayout;

/// Lays out `dialog` as `formular` above the buttons "OK" and "Abbrechen", which accept and
/// reject the dialog. The dialog takes the form and the buttons.
void OrdneFormulardialog(QDialog &dialog, QFormLayout *formular);
