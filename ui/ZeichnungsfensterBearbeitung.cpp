// The edits of the drawing: the mouse and the keys are mapped to the edits of the list lines in
// befehle/Zeichenbearbeitung.h, each written as one step of the undo stack. Limits and wrong input
// end in the line "Meldung" through Sicher, and the lists stay as they were.

#include "ui/Zeichnungsfenster.h"

#include "befehle/Texte.h"
#include "befehle/Zeichenbearbeitung.h"
#include "blatt/Text.h"
#include "datei/Zeichensatz.h"
#include "zeichnung/Treffer.h"

#include <QGraphicsScene>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QUndoCommand>
#include <QUndoStack>

#include <cmath>

namespace {

/// One edit: the lists before and after it.
class TListenSchritt : public QUndoCommand
{
public:
    // Takes its own copies of the whole lists before and after the edit, so undo and redo need
    // nothing but the step itself. Building a step changes nothing; the lists are first written
    // when the step is pushed.
    TListenSchritt(const QString &name, befehle::Editierpuffer vorher, befehle::Editierpuffer nachher,
        std::function<void(const befehle::Editierpuffer &)> schreibe)
        : QUndoCommand(name)
        , m_vorher(std::move(vorher))
        , m_nachher(std::move(nachher))
        , m_schreibe(std::move(schreibe))
    { }

    // QUndoStack::push calls redo at once, so this is also the first write of a new edit, not just
    // the repetition of an undone one.
    void redo() override { m_schreibe(m_nachher); }
    void undo() override { m_schreibe(m_vorher); }

private:
    befehle::Editierpuffer m_vorher;
    befehle::Editierpuffer m_nachher;
    std::function<void(const befehle::Editierpuffer &)> m_schreibe;
};

/// A node moved by hand: the places before and after it.
class TPlatzSchritt : public QUndoCommand
{
public:
    // Holds complete sets of places, including their VonHand flag, rather than the one node that
    // moved. Undoing the step therefore also takes back the flag that LasseLos sets.
    TPlatzSchritt(const QString &name, Knotenplaetze vorher, Knotenplaetze nachher,
        std::function<void(const Knotenplaetze &)> setze)
        : QUndoCommand(name)
        , m_vorher(std::move(vorher))
        , m_nachher(std::move(nachher))
        , m_setze(std::move(setze))
    { }

    // Runs on push as well, when the places are already in effect; setting them again is harmless.
    void redo() override { m_setze(m_nachher); }
    void undo() override { m_setze(m_vorher); }

private:
    Knotenplaetze m_vorher;
    Knotenplaetze m_nachher;
    std::function<void(const Knotenplaetze &)> m_setze;
};

/// Asks for a text; nullopt for Abbrechen.
std::optional<std::string> Frage(
    QWidget *eltern, const QString &titel, const QString &text, const QString &wert)
{
    // The dialog lives on the stack and exec runs its own event loop, so callers fetch the lists
    // anew once the answer is there.
    QInputDialog eingabe(eltern);
    eingabe.setWindowTitle(titel);
    eingabe.setLabelText(text);
    eingabe.setInputMode(QInputDialog::TextInput);
    eingabe.setTextValue(wert);
    eingabe.setOkButtonText(QStringLiteral("OK"));
    eingabe.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (eingabe.exec() != QDialog::Accepted)
        return std::nullopt;
    // The text comes back as UTF-8 and unchecked. An empty text confirmed with OK is an empty
    // string, not nullopt; judging it is left to the edit functions.
    return eingabe.textValue().toStdString();
}

// Node numbers count from 1 and the picture's nodes from 0, so node 1 is read at index 0. The
// number 0, which means no node, must not come in here.
QString NameVon(const zeichnung::Bild &bild, int knoten)
{
    return AlsQString(bild.Knoten[static_cast<std::size_t>(knoten - 1)].NameText);
}

} // namespace

// Connects the view and the two buttons to the undo stack and the edits, so Ansicht, Rueckgaengig
// and Wiederholen must exist before this is called.
void TZeichnungsfenster::BaueBearbeitung()
{
    Schritte = new QUndoStack(this);
    // The action is copied into the connection because the parameter is gone when the key is
    // pressed. Going through Sicher lets a refused edit end in a message.
    auto tastenkuerzel = [this](const QKeySequence &taste, const std::function<void()> &was) {
        auto *kuerzel = new QShortcut(taste, this);
        connect(kuerzel, &QShortcut::activated, this, [this, was] { Sicher(was); });
    };
    tastenkuerzel(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Schritte->undo(); });
    tastenkuerzel(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { Schritte->redo(); });
    // The last branch takes every key not tested before it. Its factor 0.8 cancels the 1.25 of the
    // plus key: 1.25 * 0.8 = 1.
    connect(Ansicht, &TZeichnungsansicht::Taste, this, [this](int taste) {
        Sicher([this, taste] {
            if (taste == Qt::Key_Undo)
                Schritte->undo();
            else if (taste == Qt::Key_Redo)
                Schritte->redo();
            else if (taste == Qt::Key_Delete)
                LoescheAuswahl();
            else if (taste == Qt::Key_F2)
                UmbenennenOderGewicht();
            else if (taste == Qt::Key_Plus)
                Ansicht->scale(1.25, 1.25);
            else
                Ansicht->scale(0.8, 0.8);
        });
    });
    connect(Ansicht, &TZeichnungsansicht::Tabulator, this,
        [this](bool vorwaerts) { WaehleNaechstes(vorwaerts); });
    // These signals come only when the state changes, so the buttons of the still empty stack are
    // disabled by hand below.
    connect(Schritte, &QUndoStack::canUndoChanged, Rueckgaengig, &QPushButton::setEnabled);
    connect(Schritte, &QUndoStack::canRedoChanged, Wiederholen, &QPushButton::setEnabled);
    Rueckgaengig->setEnabled(false);
    Wiederholen->setEnabled(false);
    connect(Ansicht, &TZeichnungsansicht::Doppelklick, this,
        [this](QPointF p) { Sicher([this, p] { Doppelklick(p); }); });
    connect(Ansicht, &TZeichnungsansicht::Verbunden, this,
        [this](QPointF a, QPointF b) { Sicher([this, a, b] { Verbinde(a, b); }); });
    connect(Ansicht, &TZeichnungsansicht::Kontextmenue, this,
        [this](QPointF p, QPoint g) { Sicher([this, p, g] { ZeigeKontextmenue(p, g); }); });
}

// The one place where an edit, its undo and its redo reach the lists. m_schreibt is raised just
// for the call of m_ziel; the window reads the lists back after it has dropped again.
void TZeichnungsfenster::SchreibeListen(const befehle::Editierpuffer &puffer)
{
    m_schreibt = true;
    m_ziel(puffer);
    m_schreibt = false;
    LiesListen();
}

// The common end of the list edits. The new lists are complete when they arrive, so an edit
// refused while they were being made leaves neither a step nor a changed list.
void TZeichnungsfenster::Bearbeite(const QString &name, const befehle::Editierpuffer &neu)
{
    // An edit without effect, such as confirming the old weight, must not leave an empty step or
    // drop the steps that could be redone.
    const befehle::Editierpuffer vorher = m_quelle();
    if (neu == vorher)
        return;
    Meldung->clear();
    Schritte->push(new TListenSchritt(
        name, vorher, neu, [this](const befehle::Editierpuffer &p) { SchreibeListen(p); }));
}

void TZeichnungsfenster::LasseLos()
{
    // Must be worked out before m_gezogen is reset. A press and release without movement leaves
    // the places equal and makes no step.
    const bool bewegt = m_gezogen > 0 && m_plaetze->Orte != m_vorDemZiehen.Orte;
    m_gezogen = 0;
    if (!bewegt)
        return;
    // Set before the step copies *m_plaetze, so that redo restores the flag together with the
    // places.
    m_plaetze->VonHand = true;
    // Where the node came to rest, or where its lines now run, may have put a line through a node.
    Zeichne();
    // An edit that succeeded: the line of an earlier refusal goes, unless the lists hold an error.
    Sicher([this] {
        // Called only for its check, the graph is dropped. If the lists hold an error, the
        // exception skips the clearing and the message stays.
        befehle::GraphAusMemos(m_quelle());
        Meldung->clear();
    });
    // Pushed as it stands: a new step drops the steps that were undone.
    Schritte->push(new TPlatzSchritt(QStringLiteral("Knoten verschieben"), m_vorDemZiehen, *m_plaetze,
        [this](const Knotenplaetze &plaetze) {
            *m_plaetze = plaetze;
            // Already runs while the step is being pushed, so a finished drag clears this flag at
            // once.
            m_unberuehrt = false;
            Zeichne();
        }));
}

// Gives the number of an edge line, counted from 1, or 0 for none. A weight box wins even when
// another edge's line runs closer to the point.
int TZeichnungsfenster::KanteBei(QPointF punkt) const
{
    // The weight boxes first, then the line nearest within the distance of a click.
    for (const zeichnung::BogenBild &b : m_bild.Boegen) {
        // The borders count as inside; where boxes overlap, the first in the order of the arcs is
        // taken.
        const zeichnung::Rechteck &r = b.GewichtFeld;
        if (punkt.x() >= r.Links && punkt.x() <= r.Rechts() && punkt.y() >= r.Oben && punkt.y() <= r.Unten())
            return b.Kante;
    }
    // An index into the arcs, where 0 is a valid hit and a negative value means none; the arc then
    // names its edge line.
    const int bogen = zeichnung::BogenBei(m_bild, { punkt.x(), punkt.y() }, Klicknaehe());
    return bogen < 0 ? 0 : m_bild.Boegen[static_cast<std::size_t>(bogen)].Kante;
}

double TZeichnungsfenster::Klicknaehe() const
{
    // Six pixels on the screen, however the view is scaled.
    constexpr double Klickabstand = 6;
    // Converts pixels to scene units: at scale 2 the reach is 3 units, at scale 0.5 it is 12. The
    // lower bound keeps the division away from zero.
    return Klickabstand / std::max(Ansicht->transform().m11(), 1e-6);
}

void TZeichnungsfenster::Doppelklick(QPointF punkt)
{
    if (!m_ziel)
        return;
    // Nodes are asked first, so a node lying over a line gets the click; only a point that hits
    // neither gets a new node.
    if (const int knoten = KnotenBei(punkt))
        return Umbenennen(knoten);
    if (const int kante = KanteBei(punkt))
        return GewichtAendern(kante);
    KnotenHier(punkt);
}

void TZeichnungsfenster::KnotenHier(QPointF punkt)
{
    m_bearbeitung = QStringLiteral("Knoten einfügen");
    const befehle::Editierpuffer vorher = m_quelle();
    const befehle::Editierpuffer neu = befehle::KnotenEinfuegen(vorher);
    // The new node stands where it was asked for.
    const auto graph = befehle::GraphAusMemos(neu);
    // The new node has the highest number, so with four nodes before, this is the key of node 5.
    // The place is entered before Bearbeite, so it is there when the lists are read back. The undo
    // step holds the lists only, not this place.
    m_plaetze->Orte[zeichnung::SchluesselVon(*graph, graph->KnotenAnzahl)] = { punkt.x(), punkt.y() };
    m_plaetze->VonHand = true;
    Bearbeite(QStringLiteral("Knoten einfügen"), neu);
}

void TZeichnungsfenster::Umbenennen(int knoten)
{
    m_bearbeitung = QStringLiteral("Umbenennen");
    const QString alt = NameVon(m_bild, knoten);
    const auto name = Frage(
        this, QStringLiteral("Umbenennen"), QStringLiteral("Neuer Name des Knotens „%1“:").arg(alt), alt);
    if (!name)
        return;
    const befehle::Editierpuffer neu = befehle::KnotenUmbenennen(m_quelle(), knoten, *name);
    // The node keeps its place under its new name.
    const auto graph = befehle::GraphAusMemos(neu);
    // m_graph still holds the graph before the edit here, which is why the old key must be formed
    // before Bearbeite writes the lists.
    const auto altSchluessel = zeichnung::SchluesselVon(*m_graph, knoten);
    // A node without a stored place gets the centre at which it is drawn now. The entry under the
    // old key is not removed here.
    if (const auto platz = m_plaetze->Orte.find(altSchluessel); platz != m_plaetze->Orte.end())
        m_plaetze->Orte[zeichnung::SchluesselVon(*graph, knoten)] = platz->second;
    else
        m_plaetze->Orte[zeichnung::SchluesselVon(*graph, knoten)]
            = m_bild.Knoten[static_cast<std::size_t>(knoten - 1)].Mitte;
    Bearbeite(QStringLiteral("Umbenennen"), neu);
}

void TZeichnungsfenster::GewichtAendern(int kante)
{
    m_bearbeitung = QStringLiteral("Gewicht ändern");
    const TKante &k = m_graph->Kanten[kante];
    // Two characters without a closing zero, hence the explicit length 2 below.
    const char enden[2] = { k.Von, k.Nach };
    const auto gewicht = Frage(this, QStringLiteral("Gewicht"),
        QStringLiteral("Gewicht der Kante „%1“:").arg(AlsQString(Latin1NachUtf8(std::string_view(enden, 2)))),
        QString::number(k.Gewicht));
    if (gewicht)
        Bearbeite(QStringLiteral("Gewicht ändern"), befehle::GewichtSetzen(m_quelle(), kante, *gewicht));
}

void TZeichnungsfenster::Verbinde(QPointF von, QPointF nach)
{
    const int a = KnotenBei(von);
    const int b = KnotenBei(nach);
    if (!m_ziel || a == 0 || b == 0)
        return;
    // The trial insertion below uses the valid weight "1" and drops its result; only a refusal
    // matters. The real insertion starts again from m_quelle(), so the edge is not entered twice.
    m_bearbeitung = QStringLiteral("Kante einfügen");
    // The limit is told before the weight is asked for.
    befehle::KanteEinfuegen(m_quelle(), a, b, "1");
    const auto gewicht = Frage(this, QStringLiteral("Gewicht"),
        QStringLiteral("Gewicht der neuen Kante „%1%2“:").arg(NameVon(m_bild, a), NameVon(m_bild, b)),
        QStringLiteral("1"));
    if (gewicht)
        Bearbeite(QStringLiteral("Kante einfügen"), befehle::KanteEinfuegen(m_quelle(), a, b, *gewicht));
}

void TZeichnungsfenster::LoescheAuswahl()
{
    if (!m_ziel)
        return;
    // A selected node takes precedence over an edge. With nothing selected no edit is made.
    m_bearbeitung = m_auswahl.Knoten > 0 ? QStringLiteral("Knoten löschen") : QStringLiteral("Kante löschen");
    if (m_auswahl.Knoten > 0)
        Bearbeite(m_bearbeitung, befehle::KnotenLoeschen(m_quelle(), m_auswahl.Knoten));
    else if (m_auswahl.Kante > 0)
        Bearbeite(m_bearbeitung, befehle::KanteLoeschen(m_quelle(), m_auswahl.Kante));
    m_auswahl = {};
    Male();
}

void TZeichnungsfenster::UmbenennenOderGewicht()
{
    if (!m_ziel)
        return;
    if (m_auswahl.Knoten > 0)
        Umbenennen(m_auswahl.Knoten);
    else if (m_auswahl.Kante > 0)
        GewichtAendern(m_auswahl.Kante);
}

void TZeichnungsfenster::WaehleNaechstes(bool vorwaerts)
{
    // One ring: nodes 1..n, then edge lines 1..m.
    const int n = m_graph->KnotenAnzahl;
    const int m = m_graph->KantenAnzahl;
    // Without nodes and edges the remainder below would divide by zero.
    if (n + m == 0)
        return;
    int stelle = m_auswahl.Knoten > 0 ? m_auswahl.Knoten : m_auswahl.Kante > 0 ? n + m_auswahl.Kante : 0;
    // With n = 3 and m = 2 the ring has 5 places. Forward, 5 gives 5 % 5 + 1 = 1, and no selection
    // (0) gives 1. Backward, 1 gives (1 + 5 - 2) % 5 + 1 = 5 and 3 gives 2.
    stelle = vorwaerts ? stelle % (n + m) + 1 : (stelle + n + m - 2) % (n + m) + 1;
    m_auswahl = stelle <= n ? Auswahl { stelle, 0 } : Auswahl { 0, stelle - n };
    Male();
}

void TZeichnungsfenster::EinpassenClick()
{
    // Replaces any zoom set by the keys, and with it the reach that Klicknaehe computes.
    Ansicht->fitInView(Szene->sceneRect(), Qt::KeepAspectRatio);
}

void TZeichnungsfenster::AnordnungNeu()
{
    // Discards the places without a step of its own. Earlier moves keep their own copies, so
    // undoing one brings its places back.
    m_plaetze->Leere();
    Zeichne();
    EinpassenClick();
}

void TZeichnungsfenster::ZeigeKontextmenue(QPointF punkt, QPoint global)
{
    QMenu menue(this);
    const int knoten = KnotenBei(punkt);
    // An edge is looked for only when no node was hit, so at most one of the two numbers is set.
    const int kante = knoten ? 0 : KanteBei(punkt);
    if (knoten || kante) {
        // Selected before the menu opens, because both actions below work on the selection and not
        // on the point clicked.
        m_auswahl = { knoten, kante };
        Male();
        menue.addAction(knoten ? QStringLiteral("Umbenennen...") : QStringLiteral("Gewicht ändern..."), this,
            [this] { Sicher([this] { UmbenennenOderGewicht(); }); });
        menue.addAction(QStringLiteral("Löschen"), this, [this] { Sicher([this] { LoescheAuswahl(); }); });
    } else {
        // Uses the scene point of the click; `global` serves only to place the menu on the screen.
        menue.addAction(QStringLiteral("Knoten hier einfügen"), this,
            [this, punkt] { Sicher([this, punkt] { KnotenHier(punkt); }); });
        menue.addAction(
            QStringLiteral("Anordnung neu berechnen"), this, [this] { Sicher([this] { AnordnungNeu(); }); });
        menue.addAction(QStringLiteral("Einpassen"), this, [this] { EinpassenClick(); });
    }
    // Blocks until the menu is closed, so the menu on the stack outlives its use.
    menue.exec(global);
}
