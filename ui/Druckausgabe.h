#pragma once

// Printing for every part of the window that prints (the worksheets, the drawing), so that a printout into
// a PDF file is written as safely as a saved graph.

#include <QString>

#include <functional>
#include <string>

class QPagedPaintDevice;
class QPrinter;

/// Prints what `male` paints on the device it is given. On a printer it paints directly; when the
/// print dialog chose a PDF file instead, it paints into a PDF in memory with the printer's pages
/// and resolution and writes that through dateizugriff::SchreibeDateiSicher, so that a printout to
/// a file is as safe as "Speichern...". Throws DateiFehler.
void DruckeSicher(QPrinter &drucker, const std::function<void(QPagedPaintDevice &)> &male);

/// The bytes of a file name chosen in a dialog, as the system takes them.
std::string Dateibytes(const QString &name);
