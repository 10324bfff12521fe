#pragma once

// Qt's own texts in German, loaded once when the window program starts.

class QCoreApplication;

/// Installs Qt's own German translation (qtbase_de from Qt's translations folder) in the
/// application, so that the standard dialogs and context menus speak German whatever the user's
/// locale. Returns false, and leaves Qt's English texts, when the translation is not installed.
bool LadeQtUebersetzung(QCoreApplication &app);
