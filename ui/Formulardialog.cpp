/*
 * Adds the two buttons to a dialog and stacks them under its form; call it once per dialog, which
 * must not have a layout yet.
 */
#include "ui/Formulardialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

void OrdneFormulardialog(QDialog &dialog, QFormLayout *formular)
{
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Set by hand, so that the German texts do not depend on a loaded Qt translation.
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *spalte = new QVBoxLayout(&dialog);
    spalte->addLayout(formular);
    spalte->addWidget(knoepfe);
}
