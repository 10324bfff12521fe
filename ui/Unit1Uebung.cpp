// The menu "Übung" of TForm1: exercise graphs to order and worksheets with their answer key,
// printed or written as a PDF file from the print dialog.

#include "ui/Unit1.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Aufgabe.h"
#include "blatt/Satz.h"
#include "ui/ArbeitsblattDialog.h"
#include "ui/Druckausgabe.h"
#include "ui/NeueAufgabe.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
    // Every sheet is made before the print dialog opens, so that an error in the lists, the start
    // or the wish comes first and nothing is printed or written.
    std::vector<befehle::Arbeitsblatt> blaetter;
    if (dialog.Varianten() > 1) {
        TNeueAufgabe wunsch(this);
        wunsch.setFont(Schrift());
        wunsch.setWindowTitle(QStringLiteral("Klassensatz"));
        if (wunsch.exec() != QDialog::Accepted)
            return;
        blaetter = befehle::Klassensatz(dialog.Befehl(), wunsch.Wunsch(),
            befehle::LiesSeed(wunsch.Seedtext()), dialog.Varianten(), dialog.Starttext());
    } else {
        const auto graph = befehle::GraphAusMemos(Puffer());
        blaetter.push_back(befehle::ArbeitsblattVon(dialog.Befehl(), *graph, dialog.Starttext()));
    }

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageLayout(blatt::Blattseiten());
    drucker.setDocName(QStringLiteral("Arbeitsblatt"));
    // Without a printer the dialog offers the PDF file only: named as the last one, else in the
    // working folder.
    if (!m_blattDatei.isEmpty() || QPrinterInfo::availablePrinterNames().isEmpty())
        drucker.setOutputFileName(m_blattDatei.isEmpty()
                ? QDir::current().filePath(QStringLiteral("Arbeitsblatt.pdf"))
                : m_blattDatei);
    QPrintDialog druck(&drucker, this);
    druck.setObjectName(QStringLiteral("BlattDruckDialog"));
    druck.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    if (druck.exec() != QDialog::Accepted)
        return;
    if (drucker.outputFormat() == QPrinter::PdfFormat)
        m_blattDatei = drucker.outputFileName();
    DruckeSicher(drucker, [&](QPagedPaintDevice &geraet) { blatt::SetzeBlaetter(geraet, blaetter); });
}
