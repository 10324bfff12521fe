#pragma once

// The drawing window as the main window keeps it, so that the main window need not know when it is made or
// what outlives it.

#include "befehle/Befehl.h"
#include "befehle/Editierpuffer.h"
#include "graph/U_Graph.h"
#include "ui/Knotenplaetze.h"

#include <QFont>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QPlainTextEdit;
class QWidget;
class TZeichnungsfenster;

/// The drawing window as the main window holds it: made when first asked for, it draws the lists
/// and writes its edits into them; the places of its nodes outlive it, so that a window opened
/// again shows them where they stood; and the last command run is kept, so that a new window shows
/// its result and trace while the lists are as the command read them.
class Zeichnungshalter
{
public:
    /// Yields the lines of the two lists as they stand.
    using Quelle = std::function<befehle::Editierpuffer()>;
    /// Replaces the lines of the two lists.
    using Ziel = std::function<void(const befehle::Editierpuffer &)>;

    /// A window drawing the lists of `quelle`, its edits written to `ziel`, its texts in the family
    /// of `schrift`, child of `fenster` for its lifetime.
    Zeichnungshalter(Quelle quelle, Ziel ziel, const QFont &schrift, QWidget *fenster);

    /// The drawing window while it is open, else null.
    TZeichnungsfenster *Offen() const { return m_zeichnung; }
    /// Makes the drawing window, not shown yet: it follows the edits of `listen` and carries the
    /// menus `menues`. The window shows the last command's run while the lists are as it read them.
    TZeichnungsfenster *Mache(const QList<QMenu *> &menues, const QList<QPlainTextEdit *> &listen);

    /// A command ran on `graph`, built from `listen`: kept, and shown in the drawing when it is open.
    void ZeigeLauf(
        const befehle::Editierpuffer &listen, const TGraph &graph, const befehle::Befehlslauf &lauf);
    /// The lists were replaced as a whole: the drawing places their graph afresh, or at `plaetze`.
    void ListenErsetzt(Knotenplaetze plaetze);
    /// The places of the drawing's nodes, also while the window is closed.
    const Knotenplaetze &Plaetze() const { return *m_knotenplaetze; }

private:
    Quelle m_quelle;
    Ziel m_ziel;
    QFont m_schrift;
    QWidget *m_fenster;
    QPointer<TZeichnungsfenster> m_zeichnung; ///< the drawing window while it is open
    /// The places of the drawing's nodes, kept for a window opened again; cleared when a file is
    /// opened, so that its graph gets a fresh placement.
    std::shared_ptr<Knotenplaetze> m_knotenplaetze = std::make_shared<Knotenplaetze>();
    /// The last command run: the lists it read, their graph and its result and trace.
    struct LetzterLauf
    {
        befehle::Editierpuffer Listen;
        TGraph Graph;
        befehle::Befehlslauf Lauf;
    };
    std::optional<LetzterLauf> m_letzterLauf;
};
