// The menu "Übung" of TForm1: exercise graphs to order and worksheets with their answer key.

#include "ui/Unit1.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Aufgabe.h"
#include "blatt/Arbeitsblatt.h"
#include "ui/ArbeitsblattDialog.h"
#include "ui/NeueAufgabe.h"

#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

QMenu *TForm1::Uebungsmenue()
{
    // One menu for every item of the exercises, made by whichever item comes first; it follows
    // the menus of the commands.
    if (auto *menue = findChild<QMenu *>(QStringLiteral("MI_Uebung"), Qt::FindDirectChildrenOnly))
        return menue;
    return NeuesMenue("MI_Uebung", QStringLiteral("Übung"));
}

void TForm1::BaueUebung()
{
    QMenu *uebung = Uebungsmenue();
    NeuerPunkt(uebung, "MI_NeueAufgabe", QStringLiteral("Neue Aufgabe..."), &TForm1::MI_NeueAufgabeClick);
    NeuerPunkt(
        uebung, "MI_Arbeitsblatt", QStringLiteral("Arbeitsblatt drucken..."), &TForm1::MI_ArbeitsblattClick);
}

void TForm1::MI_NeueAufgabeClick()
{
    TNeueAufgabe dialog(this);
    dialog.setFont(Schrift());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // As "Öffnen..." does: the lists change only once the whole graph is made.
    SchreibePuffer(befehle::Aufgabenpuffer(dialog.Wunsch(), befehle::LiesSeed(dialog.Seedtext())));
    // A new graph, whatever names it shares with the last: placed afresh.
    ListenErsetzt();
}

void TForm1::MI_ArbeitsblattClick()
{
    TArbeitsblattDialog dialog(this);
    dialog.setFont(Schrift());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The lists and the start are read before the file is asked for, so that an error in them
    // comes first.
    const auto graph = befehle::GraphAusMemos(puffer());
    const befehle::Arbeitsblatt blatt = befehle::ArbeitsblattVon(dialog.Befehl(), *graph, dialog.Starttext());
    if (!m_blattDialog) {
        m_blattDialog = NeuerDateidialog(
            "BlattDialog", QStringLiteral("Arbeitsblatt speichern"), QFileDialog::AcceptSave);
        m_blattDialog->setDefaultSuffix(QStringLiteral("pdf"));
        m_blattDialog->setNameFilters({ QStringLiteral("PDF-Dokumente (*.pdf)") });
        m_blattDialog->selectFile(QStringLiteral("Arbeitsblatt.pdf"));
    }
    if (m_blattDialog->exec() != QDialog::Accepted)
        return;
    blatt::SchreibePdf(
        blatt, *graph, QFile::encodeName(m_blattDialog->selectedFiles().value(0)).toStdString());
}
