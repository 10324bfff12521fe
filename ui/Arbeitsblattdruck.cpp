/*
 * Runs one pass from the choice of worksheets to the printout: ask for the command and the count,
 * make the sheets in memory, set up the printer, ask where to print, paint. A cancelled dialog
 * ends the pass at once with nothing printed. Only the name of the last PDF file is carried from
 * one pass to the next.
 */
#include "ui/Arbeitsblattdruck.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Aufgabe.h"
#include "blatt/Satz.h"
#include "ui/ArbeitsblattDialog.h"
#include "ui/Druckausgabe.h"
#include "ui/NeueAufgabe.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <vector>

Arbeitsblattdruck::Arbeitsblattdruck(Quelle quelle, const QFont &schrift, QWidget *fenster)
    : m_quelle(std::move(quelle))
    , m_schrift(schrift)
    , m_fenster(fenster)
{ }

void Arbeitsblattdruck::Drucke()
{
    TArbeitsblattDialog dialog(m_fenster);
    dialog.setFont(m_schrift);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<befehle::Arbeitsblatt> blaetter;
    if (dialog.Varianten() > 1) {
        TNeueAufgabe wunsch(m_fenster);
        wunsch.setFont(m_schrift);
        wunsch.setWindowTitle(QStringLiteral("Klassensatz"));
        if (wunsch.exec() != QDialog::Accepted)
            return;
        blaetter = befehle::Klassensatz(dialog.Befehl(), wunsch.Wunsch(),
            befehle::LiesSeed(wunsch.Seedtext()), dialog.Varianten(), dialog.Starttext());
    } else {
        // The lists are read in this branch only, so an error in them cannot stop a class set.
        const auto graph = befehle::GraphAusMemos(m_quelle());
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
    QPrintDialog druck(&drucker, m_fenster);
    druck.setObjectName(QStringLiteral("BlattDruckDialog"));
    druck.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    if (druck.exec() != QDialog::Accepted)
        return;
    // Kept before painting, so the name is offered again even if writing the file throws. Printing
    // on paper leaves the earlier name as it was.
    if (drucker.outputFormat() == QPrinter::PdfFormat)
        m_blattDatei = drucker.outputFileName();
    // Capturing `blaetter` by reference holds because DruckeSicher calls the painter before it
    // returns.
    DruckeSicher(drucker, [&](QPagedPaintDevice &geraet) { blatt::SetzeBlaetter(geraet, blaetter); });
}
