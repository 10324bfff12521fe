#pragma once

class QDialog;
class QFormLayout;

/// Lays out `dialog` as `formular` above the buttons "OK" and "Abbrechen", which accept and
/// reject the dialog. The dialog takes the form and the buttons.
void OrdneFormulardialog(QDialog &dialog, QFormLayout *formular);
