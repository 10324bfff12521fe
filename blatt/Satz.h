#pragma once

// The worksheet's layout on any paged device: a printer of the window, or the PDF writer of
// SchreibePdf. Uses Qt types; graphen-cli reaches the sheet through blatt/Arbeitsblatt.h only.

#include "befehle/Arbeitsblatt.h"

#include <QByteArray>
#include <QPageLayout>

#include <vector>

class QPagedPaintDevice;

namespace blatt {

/// Lays out the worksheets on `geraet`, whose page layout is set: all task pages, then all answer
/// keys. Throws DateiFehler when the device cannot be painted on.
void SetzeBlaetter(QPagedPaintDevice &geraet, const std::vector<befehle::Arbeitsblatt> &blaetter);

/// The worksheets as the bytes of a PDF file with pages of `seiten`.
QByteArray PdfVon(const std::vector<befehle::Arbeitsblatt> &blaetter, const QPageLayout &seiten);

/// The page layout of a sheet: A4 upright with margins of 50 points.
QPageLayout Blattseiten();

} // namespace blatt
