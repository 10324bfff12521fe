/*
 * Paints straight onto a printer, but builds a PDF file completely in memory first, so that an
 * exception while painting leaves an existing file untouched.
 */
#include "ui/Druckausgabe.h"

#include "datei/Dateizugriff.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>

void DruckeSicher(QPrinter &drucker, const std::function<void(QPagedPaintDevice &)> &male)
{
    if (drucker.outputFormat() != QPrinter::PdfFormat || drucker.outputFileName().isEmpty()) {
        male(drucker);
        return;
    }
    QByteArray daten;
    {
        // The block ends writer and buffer before `daten` is read. The writer is declared last and
        // so destroyed first, as it points to the buffer.
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setResolution(drucker.resolution());
        pdf.setPageLayout(drucker.pageLayout());
        pdf.setTitle(drucker.docName());
        pdf.setCreator(QStringLiteral("Graphen"));
        male(pdf);
    }
    dateizugriff::SchreibeDateiSicher(Dateibytes(drucker.outputFileName()), daten.toStdString());
}

std::string Dateibytes(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}
