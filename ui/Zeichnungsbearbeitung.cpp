// The edits of the drawing, each written as one step of the undo stack.

#include "ui/Zeichnungsbearbeitung.h"

#include "befehle/Texte.h"
#include "befehle/Zeichenbearbeitung.h"
#include "blatt/Text.h"
#include "datei/Zeichensatz.h"
#include "ui/Meldestelle.h"
#include "ui/Zeichnungsansicht.h"

#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <optional>
#include <string>

namespace {

/// One edit: the lists before and after it.
class TListenSchritt : public QUndoCommand
{
public:
    // A step holds both lists whole, before and after, so undo and redo each write a complete
    // state and depend on no other step.
    TListenSchritt(const QString &name, befehle::Editierpuffer vorher, befehle::Editierpuffer nachher,
        std::function<void(const befehle::Editierpuffer &)> schreibe)
        : QUndoCommand(name)
        , m_vorher(std::move(vorher))
        , m_nachher(std::move(nachher))
        , m_schreibe(std::move(schreibe))
    { }

    // QUndoStack::push calls redo() at once, so this also does the first writing of an edit, not
    // just the repeating of one that was undone.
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
    TPlatzSchritt(const QString &name, Knotenplaetze vorher, Knotenplaetze nachher,
        std::function<void(const Knotenplaetze &)> setze)
        : QUndoCommand(name)
        , m_vorher(std::move(vorher))
        , m_nachher(std::move(nachher))
        , m_setze(std::move(setze))
    { }

    // When the step is pushed the node already stands at its new place, so this first call sets
    // the same places again.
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
    QInputDialog eingabe(eltern);
    eingabe.setWindowTitle(titel);
    eingabe.setLabelText(text);
    eingabe.setInputMode(QInputDialog::TextInput);
    eingabe.setTextValue(wert);
    eingabe.setOkButtonText(QStringLiteral("OK"));
    eingabe.setCancelButtonText(QStringLiteral("Abbrechen"));
    // An emptied field confirmed with OK gives an empty string, not nullopt, so callers can tell
    // it from Abbrechen and the edit itself has to judge it.
    if (eingabe.exec() != QDialog::Accepted)
        return std::nullopt;
    return eingabe.textValue().toStdString();
}

// Node numbers start at 1 and the array at 0: node 1 is read from Knoten[0]. The number 0, which
// stands for no node, must not be passed, since it would wrap to a huge index.
QString NameVon(const zeichnung::Bild &bild, int knoten)
{
    return AlsQString(bild.Knoten[static_cast<std::size_t>(knoten - 1)].NameText);
}

} // namespace

// The window owns this object and this object owns the undo stack, so the steps, whose functions
// capture `this`, go with it. The drawing's state and the message line are held by reference and
// must outlive it.
TZeichnungsbearbeitung::TZeichnungsbearbeitung(TZeichnungsansicht *ansicht, Zeichnungsstand &stand,
    Meldestelle &meldestelle, Quelle quelle, Folgen folgen, QWidget *fenster)
    : QObject(fenster)
    , m_ansicht(ansicht)
    , m_stand(stand)
    , m_meldestelle(meldestelle)
    , m_quelle(std::move(quelle))
    , m_folgen(std::move(folgen))
    , m_fenster(fenster)
    , m_schritte(new QUndoStack(this))
{
    // The function is copied into the connection, since the argument is gone when the key is
    // pressed. Running it inside Sicher keeps an error from passing through Qt's signal delivery.
    auto tastenkuerzel = [this](const QKeySequence &taste, const std::function<void()> &was) {
        auto *kuerzel = new QShortcut(taste, m_fenster);
        connect(kuerzel, &QShortcut::activated, this, [this, was] { m_meldestelle.Sicher(was); });
    };
    tastenkuerzel(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { m_schritte->undo(); });
    tastenkuerzel(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { m_schritte->redo(); });
    // The view sends six key codes, so the last branch is the minus key. The factors 1.25 and 0.8
    // multiply to 1: plus followed by minus restores the scale.
    connect(m_ansicht, &TZeichnungsansicht::Taste, this, [this](int taste) {
        m_meldestelle.Sicher([this, taste] {
            if (taste == Qt::Key_Undo)
                m_schritte->undo();
            else if (taste == Qt::Key_Redo)
                m_schritte->redo();
            else if (taste == Qt::Key_Delete)
                LoescheAuswahl();
            else if (taste == Qt::Key_F2)
                UmbenennenOderGewicht();
            else if (taste == Qt::Key_Plus)
                m_ansicht->scale(1.25, 1.25);
            else
                m_ansicht->scale(0.8, 0.8);
        });
    });
    connect(m_ansicht, &TZeichnungsansicht::Tabulator, this,
        [this](bool vorwaerts) { WaehleNaechstes(vorwaerts); });
    connect(m_ansicht, &TZeichnungsansicht::Doppelklick, this,
        [this](QPointF p) { m_meldestelle.Sicher([this, p] { DoppelklickBei(p); }); });
    connect(m_ansicht, &TZeichnungsansicht::Verbunden, this,
        [this](QPointF a, QPointF b) { m_meldestelle.Sicher([this, a, b] { Verbinde(a, b); }); });
    connect(m_ansicht, &TZeichnungsansicht::Kontextmenue, this,
        [this](QPointF p, QPoint g) { m_meldestelle.Sicher([this, p, g] { ZeigeKontextmenue(p, g); }); });
    // The view asks this before it emits Gedrueckt, and Druecke looks the node up with the same
    // call, so both agree on whether a drag begins. Losgelassen comes only after a press that this
    // accepted.
    m_ansicht->Greifbar = [this](QPointF punkt) { return m_stand.KnotenBei(punkt) > 0; };
    connect(m_ansicht, &TZeichnungsansicht::Gedrueckt, this, [this](QPointF p) { Druecke(p); });
    connect(m_ansicht, &TZeichnungsansicht::Gezogen, this, [this](QPointF p) { Ziehe(p); });
    connect(m_ansicht, &TZeichnungsansicht::Losgelassen, this,
        [this] { m_meldestelle.Sicher([this] { LasseLos(); }); });
}

void TZeichnungsbearbeitung::ListenGeaendert()
{
    // While SchreibeListen is writing, the change comes from the undo stack itself. Clearing it
    // then would delete the step that is just being carried out.
    if (!m_schreibt)
        m_schritte->clear();
}

void TZeichnungsbearbeitung::VergissAuswahl()
{
    // AuswahlGeaendert is not called here, so showing the empty selection is left to the caller.
    m_gezogen = 0;
    m_auswahl = {};
}

void TZeichnungsbearbeitung::SchreibeListen(const befehle::Editierpuffer &puffer)
{
    // The flag covers just the replacing of the lines. It is down again before ListenGeschrieben
    // has them read and drawn.
    m_schreibt = true;
    m_ziel(puffer);
    m_schreibt = false;
    m_folgen.ListenGeschrieben();
}

// The common end of the edits that change the lists. Lists that come out equal, such as a weight
// confirmed unchanged, make no step. Otherwise push runs redo(), which writes them through
// SchreibeListen.
void TZeichnungsbearbeitung::Bearbeite(const QString &name, const befehle::Editierpuffer &neu)
{
    const befehle::Editierpuffer vorher = m_quelle();
    if (neu == vorher)
        return;
    // Cleared before the push, so that a message raised while the new lists are written and drawn
    // stays visible.
    m_meldestelle.Loesche();
    m_schritte->push(new TListenSchritt(
        name, vorher, neu, [this](const befehle::Editierpuffer &p) { SchreibeListen(p); }));
}

void TZeichnungsbearbeitung::Druecke(QPointF punkt)
{
    m_gezogen = m_stand.KnotenBei(punkt);
    const Zeichnungsauswahl vorher = m_auswahl;
    // A node wins over an edge line beneath the same point, so at most one of the two numbers is
    // not 0.
    m_auswahl = { m_gezogen, m_gezogen ? 0 : KanteBei(punkt) };
    if (m_gezogen > 0) {
        const zeichnung::Punkt mitte = m_stand.Bild().Knoten[static_cast<std::size_t>(m_gezogen - 1)].Mitte;
        // Keeps the node from jumping to the mouse: with the centre at (100, 80) and a press at
        // (104, 77) the offset is (-4, 3), and a mouse at (120, 90) puts the centre at (116, 93).
        m_griff = QPointF(mitte.X, mitte.Y) - punkt;
        m_vorDemZiehen = m_stand.Plaetze();
    }
    // The selection shows at once: a click on an edge selects it, one on empty space clears it.
    if (m_auswahl.Knoten != vorher.Knoten || m_auswahl.Kante != vorher.Kante)
        m_folgen.AuswahlGeaendert();
}

// Runs for each mouse move and makes no undo step; LasseLos makes one for the whole drag.
void TZeichnungsbearbeitung::Ziehe(QPointF punkt)
{
    const TGraph &graph = m_stand.Graph();
    // The graph may have changed since the press, so the number is checked against the one drawn
    // now.
    if (m_gezogen < 1 || m_gezogen > graph.KnotenAnzahl)
        return;
    // The node stays inside the room of the drawing, its mark and margin included.
    const zeichnung::Masse &masse = m_stand.Masse();
    const zeichnung::Bild &bild = m_stand.Bild();
    const double rand = masse.KnotenRadius + masse.Rand;
    const QPointF ziel = punkt + m_griff;
    // std::clamp needs a lower bound not above the upper one, which the inner max ensures in a
    // tiny drawing: with a rand of 30 and a width of 50 the upper bound would be 20, and is raised
    // to 30.
    const double x = std::clamp(ziel.x(), rand, std::max(rand, bild.Breite - rand));
    const double y = std::clamp(ziel.y(), rand, std::max(rand, bild.Hoehe - rand));
    m_stand.SetzePlatz(graph, m_gezogen, { x, y });
    m_stand.Behalte();
    m_folgen.PlaetzeGeaendert();
}

void TZeichnungsbearbeitung::LasseLos()
{
    // Compares the places, not the mouse, so a plain click makes no step. It has to be worked out
    // before m_gezogen is reset.
    const bool bewegt = m_gezogen > 0 && m_stand.Plaetze().Orte != m_vorDemZiehen.Orte;
    m_gezogen = 0;
    if (!bewegt)
        return;
    m_stand.VonHandPlatziert();
    // Where the node came to rest, or where its lines now run, may have put a line through a node:
    // laid out again, kept places are freed of lines through foreign nodes.
    m_folgen.PlaetzeGeaendert();
    // An edit that succeeded: the line of an earlier refusal goes, unless the lists hold an error.
    m_meldestelle.Sicher([this] {
        // The graph is not used: if reading the lists throws, the next line is skipped and the
        // message stays.
        befehle::GraphAusMemos(m_quelle());
        m_meldestelle.Loesche();
    });
    // Pushed as it stands: a new step drops the steps that were undone.
    m_schritte->push(new TPlatzSchritt(QStringLiteral("Knoten verschieben"), m_vorDemZiehen,
        m_stand.Plaetze(), [this](const Knotenplaetze &plaetze) {
            // The places after the move were copied once PlaetzeGeaendert had run, so redo starts
            // from the arrangement as it was then. Undo comes here with those saved at the press.
            m_stand.SetzePlaetze(plaetze);
            m_folgen.PlaetzeGeaendert();
        }));
}

int TZeichnungsbearbeitung::KanteBei(QPointF punkt) const
{
    // The tolerance follows the zoom: at double scale the six screen pixels are 3 scene units.
    return m_stand.KanteBei(punkt, m_ansicht->Klicknaehe());
}

void TZeichnungsbearbeitung::DoppelklickBei(QPointF punkt)
{
    if (!m_ziel)
        return;
    if (const int knoten = m_stand.KnotenBei(punkt))
        return Umbenennen(knoten);
    if (const int kante = KanteBei(punkt))
        return GewichtAendern(kante);
    KnotenHier(punkt);
}

void TZeichnungsbearbeitung::KnotenHier(QPointF punkt)
{
    m_meldestelle.NenneBearbeitung(QStringLiteral("Knoten einfügen"));
    const befehle::Editierpuffer vorher = m_quelle();
    const befehle::Editierpuffer neu = befehle::KnotenEinfuegen(vorher);
    // The new node stands where it was asked for.
    const auto graph = befehle::GraphAusMemos(neu);
    // The new node has the highest number, hence KnotenAnzahl of the new graph. Its place must be
    // set before Bearbeite, which has the lists drawn at once.
    m_stand.SetzePlatz(*graph, graph->KnotenAnzahl, { punkt.x(), punkt.y() });
    m_stand.VonHandPlatziert();
    Bearbeite(QStringLiteral("Knoten einfügen"), neu);
}

void TZeichnungsbearbeitung::Umbenennen(int knoten)
{
    m_meldestelle.NenneBearbeitung(QStringLiteral("Umbenennen"));
    const QString alt = NameVon(m_stand.Bild(), knoten);
    const auto name = Frage(m_fenster, QStringLiteral("Umbenennen"),
        QStringLiteral("Neuer Name des Knotens „%1“:").arg(alt), alt);
    if (!name)
        return;
    // The lists are read after the dialog has closed, so the new name goes into them as they stand
    // then.
    const befehle::Editierpuffer neu = befehle::KnotenUmbenennen(m_quelle(), knoten, *name);
    // The node keeps its place under its new name.
    m_stand.BehaltePlatz(knoten, *befehle::GraphAusMemos(neu));
    Bearbeite(QStringLiteral("Umbenennen"), neu);
}

void TZeichnungsbearbeitung::GewichtAendern(int kante)
{
    m_meldestelle.NenneBearbeitung(QStringLiteral("Gewicht ändern"));
    // Edge lines are indexed by their number directly, unlike the nodes of the picture, which need
    // one subtracted.
    const TKante &k = m_stand.Graph().Kanten[kante];
    // The two end names are single Latin-1 characters without a terminating zero, so the length 2
    // is given explicitly and the text converted before it is shown.
    const char enden[2] = { k.Von, k.Nach };
    const auto gewicht = Frage(m_fenster, QStringLiteral("Gewicht"),
        QStringLiteral("Gewicht der Kante „%1“:").arg(AlsQString(Latin1NachUtf8(std::string_view(enden, 2)))),
        QString::number(k.Gewicht));
    if (gewicht)
        Bearbeite(QStringLiteral("Gewicht ändern"), befehle::GewichtSetzen(m_quelle(), kante, *gewicht));
}

void TZeichnungsbearbeitung::Verbinde(QPointF von, QPointF nach)
{
    const int a = m_stand.KnotenBei(von);
    const int b = m_stand.KnotenBei(nach);
    // A drag that starts or ends beside a node is dropped without a message. One that returns to
    // its own node goes on, and KanteEinfuegen decides about it.
    if (!m_ziel || a == 0 || b == 0)
        return;
    m_meldestelle.NenneBearbeitung(QStringLiteral("Kante einfügen"));
    // The limit is told before the weight is asked for.
    befehle::KanteEinfuegen(m_quelle(), a, b, "1");
    const zeichnung::Bild &bild = m_stand.Bild();
    const auto gewicht = Frage(m_fenster, QStringLiteral("Gewicht"),
        QStringLiteral("Gewicht der neuen Kante „%1%2“:").arg(NameVon(bild, a), NameVon(bild, b)),
        QStringLiteral("1"));
    // The trial insertion above was thrown away; the edge is inserted anew with the weight
    // entered.
    if (gewicht)
        Bearbeite(QStringLiteral("Kante einfügen"), befehle::KanteEinfuegen(m_quelle(), a, b, *gewicht));
}

void TZeichnungsbearbeitung::LoescheAuswahl()
{
    if (!m_ziel)
        return;
    const QString name
        = m_auswahl.Knoten > 0 ? QStringLiteral("Knoten löschen") : QStringLiteral("Kante löschen");
    m_meldestelle.NenneBearbeitung(name);
    if (m_auswahl.Knoten > 0)
        Bearbeite(name, befehle::KnotenLoeschen(m_quelle(), m_auswahl.Knoten));
    else if (m_auswahl.Kante > 0)
        Bearbeite(name, befehle::KanteLoeschen(m_quelle(), m_auswahl.Kante));
    // The number belonged to what was deleted and might now mean another node or edge. If the
    // deletion throws, this is not reached and the selection stays.
    m_auswahl = {};
    m_folgen.AuswahlGeaendert();
}

void TZeichnungsbearbeitung::UmbenennenOderGewicht()
{
    if (!m_ziel)
        return;
    if (m_auswahl.Knoten > 0)
        Umbenennen(m_auswahl.Knoten);
    else if (m_auswahl.Kante > 0)
        GewichtAendern(m_auswahl.Kante);
}

void TZeichnungsbearbeitung::WaehleNaechstes(bool vorwaerts)
{
    // One ring: nodes 1..n, then edge lines 1..m.
    const int n = m_stand.Graph().KnotenAnzahl;
    const int m = m_stand.Graph().KantenAnzahl;
    // Also keeps the remainders below from dividing by zero.
    if (n + m == 0)
        return;
    int stelle = m_auswahl.Knoten > 0 ? m_auswahl.Knoten : m_auswahl.Kante > 0 ? n + m_auswahl.Kante : 0;
    // With 3 nodes and 2 edge lines, forward from 5 gives 5 % 5 + 1 = 1, and back from 1 gives (1
    // + 5 - 2) % 5 + 1 = 5. Adding n + m keeps the left side from going negative there.
    stelle = vorwaerts ? stelle % (n + m) + 1 : (stelle + n + m - 2) % (n + m) + 1;
    m_auswahl = stelle <= n ? Zeichnungsauswahl { stelle, 0 } : Zeichnungsauswahl { 0, stelle - n };
    m_folgen.AuswahlGeaendert();
}

void TZeichnungsbearbeitung::AnordnungNeu()
{
    m_stand.LeerePlaetze();
    m_folgen.PlaetzeGeaendert();
    // Comes last, so that it fits the scene as the new layout left it.
    m_ansicht->Einpassen();
}

void TZeichnungsbearbeitung::ZeigeKontextmenue(QPointF punkt, QPoint global)
{
    QMenu menue(m_fenster);
    const int knoten = m_stand.KnotenBei(punkt);
    const int kante = knoten ? 0 : KanteBei(punkt);
    if (knoten || kante) {
        // The actions below work on the selection, not on a number of their own, so what was
        // clicked must be selected before the menu opens.
        m_auswahl = { knoten, kante };
        m_folgen.AuswahlGeaendert();
        menue.addAction(knoten ? QStringLiteral("Umbenennen...") : QStringLiteral("Gewicht ändern..."), this,
            [this] { m_meldestelle.Sicher([this] { UmbenennenOderGewicht(); }); });
        menue.addAction(
            QStringLiteral("Löschen"), this, [this] { m_meldestelle.Sicher([this] { LoescheAuswahl(); }); });
    } else {
        menue.addAction(QStringLiteral("Knoten hier einfügen"), this,
            [this, punkt] { m_meldestelle.Sicher([this, punkt] { KnotenHier(punkt); }); });
        menue.addAction(QStringLiteral("Anordnung neu berechnen"), this,
            [this] { m_meldestelle.Sicher([this] { AnordnungNeu(); }); });
        menue.addAction(QStringLiteral("Einpassen"), this, [this] { m_ansicht->Einpassen(); });
    }
    // Waits until the menu is closed, which is why the menu can be a local variable. It opens at
    // the screen position, while the edits use the scene point.
    menue.exec(global);
}
