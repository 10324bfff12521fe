"""The web edition in headless Chromium: the same texts, grids, verdicts and exercise files as
graphen-cli on generated graphs, through the page's menus and dialogs; editing by pointer events;
files in and out; the worksheet as PDF; and the page's safety (text stays text, the CSP holds,
nothing is asked from outside the folder)."""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from seite import Browser, Server, cli

ARGS = None
SERVER = None
B = None
ORDNER = None

NAMEN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefÄÖÜäöüß<&\""


def graphdatei(knoten, kanten):
    """The bytes of a graph file (Latin-1, CR LF) with these names and (von, nach, gewicht) lines."""
    zeilen = [str(len(knoten)), *knoten, "-" * 21, str(len(kanten)), *[f"{v}{n},{w}" for v, n, w in kanten]]
    return ("\r\n".join(zeilen) + "\r\n").encode("latin-1")


def zufallsgraph(zufall):
    n = zufall.choice([0, 1, 2] + list(range(3, 11)) * 3)
    pool = list(NAMEN)
    zufall.shuffle(pool)
    knoten = pool[:n]
    if n > 2 and zufall.random() < 0.08:
        knoten[-1] = knoten[0]  # two nodes of one name
    m = zufall.randint(0, min(30, 3 * n + 1)) if n else zufall.randint(0, 2)
    kanten = []
    for _ in range(m):
        if not knoten or zufall.random() < 0.03:
            v, w = zufall.choice(NAMEN), zufall.choice(NAMEN)
        else:
            v, w = zufall.choice(knoten), zufall.choice(knoten)
        kanten.append((v, w, zufall.randint(0, 20)))
    return knoten, kanten


def setUpModule():
    global SERVER, B, ORDNER
    ORDNER = tempfile.mkdtemp(prefix="graphen-web-test-")
    SERVER = Server(ARGS.seite)
    B = Browser()
    B.lade(SERVER.adresse)


def tearDownModule():
    B.ende()
    SERVER.ende()
    shutil.rmtree(ORDNER, ignore_errors=True)


# The page's own rows of the command table, with the ids of their menu items.
def reihen():
    return B.js("""
        return Array.from(document.querySelectorAll('.menueliste button')).filter((b) => b.dataset.befehl)
          .map((b) => ({ id: b.id, name: b.dataset.befehl, start: b.dataset.mitStart === 'ja', gitter: b.dataset.gitter === 'ja' }));""")


LAUF_IM_BROWSER = """
const [faelle, fertig] = [arguments[0], arguments[arguments.length - 1]];
const $ = (id) => document.getElementById(id);
const pause = () => new Promise((r) => setTimeout(r, 0));
(async () => {
  const ergebnisse = [];
  for (const f of faelle) {
    $('M_Knoten').value = f.knoten;
    $('M_Kanten').value = f.kanten;
    $('M_Kanten').dispatchEvent(new Event('input'));
    for (const r of f.reihen) {
      const vorher = Number(document.body.dataset.laeufe ?? 0);
      $(r.id).click();
      for (let i = 0; i < 200 && Number(document.body.dataset.laeufe ?? 0) === vorher; ++i) {
        if ($('Startknoten').open) { $('StartEingabe').value = r.start; $('StartOK').click(); }
        await pause();
      }
      let e;
      if ($('Meldung').open) {
        e = { text: $('MeldungText').textContent, fehler: $('Meldung').classList.contains('fehler') };
        $('MeldungOK').click();
      } else {
        e = { gitter: Array.from($('SG_Matrix').rows).map((z) => Array.from(z.cells).map((c) => c.textContent).join('\\t')).join('\\n') + '\\n' };
      }
      ergebnisse.push(e);
    }
  }
  fertig(ergebnisse);
})();
"""


class Gleichheit(unittest.TestCase):
    """The page gives graphen-cli's results."""

    def test_jeder_befehl_wie_graphen_cli(self):
        # Every row of the command table through the page's menu, on a few hundred generated graphs:
        # the box text, the grid or the error box that graphen-cli prints.
        zufall = random.Random(23)
        zeilen = reihen()
        # Every row of the command table, as graphen-cli's usage names them, has its menu item.
        _, _, aufruf = cli(ARGS.cli)
        befehle = re.search(r"\n  BEFEHL +(.*?)\n  DATEI", aufruf.decode(), re.S).group(1)
        self.assertEqual([r["name"] for r in zeilen], re.split(r",\s+|\s+oder\s+", befehle.strip()))
        faelle, auftraege = [], []
        for g in range(300):
            knoten, kanten = zufallsgraph(zufall)
            pfad = os.path.join(ORDNER, f"g{g}.txt")
            with open(pfad, "wb") as f:
                f.write(graphdatei(knoten, kanten))
            # The first graphs run every row; the others two rows each, in turn.
            auswahl = zeilen if g < 30 else [zeilen[(2 * g) % len(zeilen)], zeilen[(2 * g + 1) % len(zeilen)]]
            fall = {"knoten": "\n".join(knoten), "kanten": "\n".join(f"{v}{n},{w}" for v, n, w in kanten), "reihen": []}
            for r in auswahl:
                start = str(zufall.choice([1, 1, 2, len(knoten), len(knoten) + 1])) if r["start"] else "1"
                if r["start"] and zufall.random() < 0.03:
                    start = "x"
                fall["reihen"].append({"id": r["id"], "start": start})
                auftraege.append((r, pfad, start))
            faelle.append(fall)

        def erwartet(auftrag):
            r, pfad, start = auftrag
            return cli(ARGS.cli, r["name"], pfad, *([start] if r["start"] else []))

        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            soll = list(pool.map(erwartet, auftraege))
        B.d.set_script_timeout(120)
        ist = B.d.execute_async_script(LAUF_IM_BROWSER, faelle)
        self.assertEqual(len(ist), len(soll))
        for (r, pfad, start), (code, aus, fehler), seite in zip(auftraege, soll, ist):
            with self.subTest(befehl=r["name"], datei=os.path.basename(pfad), start=start):
                if code == 1:
                    self.assertTrue(seite.get("fehler"), seite)
                    self.assertEqual(seite["text"], fehler.decode().rstrip("\n"))
                elif r["gitter"]:
                    self.assertEqual(seite.get("gitter"), aus.decode())
                else:
                    self.assertFalse(seite.get("fehler"), seite)
                    self.assertEqual(seite["text"], aus.decode().rstrip("\n"))

    def test_menue_mit_maus(self):
        # The menus as a user clicks them: the menu opens, the item runs, the start prompt asks.
        B.lade(SERVER.adresse)
        B.el("MI_KurzeWege").click()
        self.assertTrue(B.el("MI_Dijkstra").is_displayed())
        B.el("MI_Dijkstra").click()
        B.warte(lambda: B.el("Startknoten").get_attribute("open") is not None)
        eingabe = B.el("StartEingabe")
        eingabe.clear()
        eingabe.send_keys("2")
        B.el("StartOK").click()
        B.warte(lambda: B.el("Meldung").get_attribute("open") is not None)
        with open(os.path.join(ORDNER, "anfang.txt"), "wb") as f:
            f.write(graphdatei(list("ABCDEF"), [("A", "B", 1), ("A", "C", 2), ("A", "D", 3), ("A", "E", 4), ("B", "C", 5),
                                                ("B", "C", 6), ("B", "E", 7), ("C", "E", 8), ("D", "F", 9), ("E", "F", 10)]))
        _, aus, _ = cli(ARGS.cli, "dijkstra", os.path.join(ORDNER, "anfang.txt"), "2")
        self.assertEqual(B.el("MeldungText").text, aus.decode().rstrip("\n"))
        B.el("MeldungOK").click()
        # "Abbrechen" starts at node 1, as the window does.
        B.el("MI_KurzeWege").click()
        B.el("MI_Dijkstra").click()
        B.warte(lambda: B.el("Startknoten").get_attribute("open") is not None)
        B.el("StartAbbrechen").click()
        B.warte(lambda: B.el("Meldung").get_attribute("open") is not None)
        _, aus, _ = cli(ARGS.cli, "dijkstra", os.path.join(ORDNER, "anfang.txt"), "1")
        self.assertEqual(B.el("MeldungText").text, aus.decode().rstrip("\n"))
        B.el("MeldungOK").click()
        B.el("MI_Darstellung").click()
        B.el("MI_Adjazenzmatrix").click()
        _, aus, _ = cli(ARGS.cli, "matrix", os.path.join(ORDNER, "anfang.txt"))
        self.assertEqual(B.el("SG_Matrix").find_elements(By.TAG_NAME, "tr")[1].text.split(), aus.decode().split("\n")[1].split())

    def test_menues_wie_im_fenster(self):
        # The bar as the command layer describes it: menu captions in order, later menus included.
        koepfe = B.js("return Array.from(document.querySelectorAll('.menuekopf')).map((k) => k.id + '=' + k.textContent)")
        self.assertEqual(koepfe, ["MI_Datei=Datei", "MI_Eulerkreis=Eulerkreis", "MI_Darstellung=Darstellung als...",
                                  "MI_Traversierung=Traversierung", "MI_Rundreise=Rundreiseproblem",
                                  "MI_KurzeWege=Kürzeste Wege", "MI_Weitere=Weitere Algorithmen", "MI_Uebung=Übung"])
        # The keyboard walks them: down into the items, right to the next menu, Escape closes.
        B.el("MI_Darstellung").click()
        aktiv = "return document.activeElement.id"
        B.d.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(B.js(aktiv), "MI_Adjazenzmatrix")
        B.d.switch_to.active_element.send_keys(Keys.ARROW_UP)
        self.assertEqual(B.js(aktiv), "MI_Zeichnung")
        B.d.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(B.js(aktiv), "MI_Tiefensuche")
        B.d.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(B.el("MI_Tiefensuche").is_displayed())

    def test_antworten_wie_graphen_cli_pruefe(self):
        # "Antwort prüfen" gives the verdicts of graphen-cli pruefe: right, wrong and unreadable answers.
        zufall = random.Random(2323)
        befehle = B.js("return Array.from(document.getElementById('Befehl').options).map((o) => o.value)")
        self.assertIn("dijkstra", befehle)
        faelle = []
        for g in range(80):
            knoten, kanten = zufallsgraph(zufall)
            pfad = os.path.join(ORDNER, f"p{g}.txt")
            with open(pfad, "wb") as f:
                f.write(graphdatei(knoten, kanten))
            befehl = befehle[g % len(befehle)]
            start = str(zufall.randint(1, max(1, len(knoten))))
            _, richtig, _ = cli(ARGS.cli, befehl, pfad, *([start] if befehl == "dijkstra" else []))
            antwort = richtig.decode().rstrip("\n")
            teile = antwort.replace(", ", "-").split("-")
            art = g % 4
            if art == 1 and len(teile) > 2:
                antwort = "-".join(teile[1:])
            elif art == 2:
                antwort = "-".join(reversed(teile))
            elif art == 3:
                antwort = zufall.choice(["Ja", "nein", "AB, B", "X=3", "A-B-A", ""])
            jede = befehl.startswith(("tiefen", "breiten")) and zufall.random() < 0.5
            faelle.append({"befehl": befehl, "pfad": pfad, "antwort": antwort, "start": start, "jede": jede,
                           "knoten": "\n".join(knoten), "kanten": "\n".join(f"{v}{n},{w}" for v, n, w in kanten)})

        def erwartet(f):
            return cli(ARGS.cli, "pruefe", *(["--jede-reihenfolge"] if f["jede"] else []), f["befehl"], f["pfad"],
                       f["antwort"], *([f["start"]] if f["befehl"] == "dijkstra" else []))

        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            soll = list(pool.map(erwartet, faelle))
        ist = B.js("""
            const $ = (id) => document.getElementById(id);
            document.getElementById('MI_AntwortPruefen').click();
            const aus = [];
            for (const f of arguments[0]) {
              $('M_Knoten').value = f.knoten; $('M_Kanten').value = f.kanten;
              $('M_Kanten').dispatchEvent(new Event('input'));
              $('Befehl').value = f.befehl; $('Befehl').dispatchEvent(new Event('change'));
              $('Antwort').value = f.antwort; $('JedeReihenfolge').checked = f.jede; $('Start').value = f.start;
              $('Pruefen').click();
              if ($('Meldung').open) { aus.push({ fehler: $('MeldungText').textContent }); $('MeldungOK').click(); }
              else aus.push({ urteil: $('Urteil').textContent, richtig: $('Urteil').className === 'richtig' });
            }
            $('AntwortSchliessen').click();
            return aus;""", faelle)
        richtige = 0
        for f, (code, aus, fehler), seite in zip(faelle, soll, ist):
            with self.subTest(befehl=f["befehl"], antwort=f["antwort"]):
                if code == 1:
                    self.assertEqual(seite.get("fehler"), fehler.decode().rstrip("\n"))
                else:
                    self.assertEqual(seite.get("urteil"), aus.decode().rstrip("\n"))
                    self.assertEqual(seite.get("richtig"), code == 0)
                    richtige += code == 0
        self.assertGreater(richtige, 10)
        self.assertLess(richtige, len(faelle) - 10)

    def test_neue_aufgabe_wie_graphen_cli_aufgabe(self):
        # "Neue Aufgabe..." with a seed gives the file of graphen-cli aufgabe --seed, byte for byte
        # (through the dialog and "Speichern..."); a wish no graph fulfils gives its error.
        arten = B.js("return Array.from(document.getElementById('Art').options).map((o) => o.value)")
        zufall = random.Random(42)
        wuensche = []
        for i in range(30):
            n = zufall.randint(2, 10)
            von = zufall.randint(0, 2 * n)
            wuensche.append({"knoten": n, "kantenVon": von, "kantenBis": von + zufall.randint(0, n),
                             "gewichtVon": 1, "gewichtBis": zufall.choice([9, 20, 999]), "art": zufall.randrange(len(arten)),
                             "schleifen": zufall.random() < 0.3, "parallel": zufall.random() < 0.3,
                             "eindeutig": zufall.random() < 0.15, "seed": str(zufall.randrange(2 ** 64))})

        def erwartet(w):
            argumente = ["aufgabe", "--knoten", str(w["knoten"]), "--kanten", f"{w['kantenVon']}-{w['kantenBis']}",
                         "--gewichte", f"{w['gewichtVon']}-{w['gewichtBis']}", "--art", arten[w["art"]], "--seed", w["seed"]]
            argumente += [f"--{o}" for o in ("schleifen", "parallel", "eindeutig") if w[o]]
            return cli(ARGS.cli, *argumente)

        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            soll = list(pool.map(erwartet, wuensche))
        ist = B.d.execute_async_script("""
            const [wuensche, fertig] = [arguments[0], arguments[arguments.length - 1]];
            const $ = (id) => document.getElementById(id);
            const pause = () => new Promise((r) => setTimeout(r, 0));
            let letzter = null;
            const echt = URL.createObjectURL;
            URL.createObjectURL = (blob) => { letzter = blob; return echt(blob); };
            HTMLAnchorElement.prototype.click = function () {};
            (async () => {
              const aus = [];
              for (const w of wuensche) {
                $('MI_NeueAufgabe').click();
                for (const [id, wert] of [['Knoten', w.knoten], ['KantenVon', w.kantenVon], ['KantenBis', w.kantenBis],
                    ['GewichtVon', w.gewichtVon], ['GewichtBis', w.gewichtBis], ['Seed', w.seed]]) $(id).value = wert;
                $('Art').selectedIndex = w.art;
                for (const id of ['Schleifen', 'Parallel', 'Eindeutig']) $(id).checked = w[id.toLowerCase()];
                const vorher = Number(document.body.dataset.laeufe ?? 0);
                $('AufgabeOK').click();
                while (Number(document.body.dataset.laeufe ?? 0) === vorher) await pause();
                if ($('Meldung').open) { aus.push({ fehler: $('MeldungText').textContent }); $('MeldungOK').click(); continue; }
                letzter = null;
                $('MI_Speichern').click();
                const bytes = new Uint8Array(await letzter.arrayBuffer());
                aus.push({ bytes: Array.from(bytes) });
              }
              delete HTMLAnchorElement.prototype.click;
              URL.createObjectURL = echt;
              fertig(aus);
            })();""", wuensche)
        fehler = 0
        for w, (code, aus, err), seite in zip(wuensche, soll, ist):
            with self.subTest(wunsch=w):
                if code == 1:
                    fehler += 1
                    self.assertEqual(seite.get("fehler"), err.decode().rstrip("\n"))
                else:
                    self.assertEqual(bytes(seite.get("bytes", [])), aus)
        self.assertLess(fehler, len(wuensche) // 2)
        # Each opening offers a new seed.
        seeds = set()
        for _ in range(3):
            B.el("MI_Uebung").click()
            B.el("MI_NeueAufgabe").click()
            seeds.add(B.el("Seed").get_attribute("value"))
            B.el("AufgabeAbbrechen").click()
        self.assertEqual(len(seeds), 3)


def mitte(id_oder_auswahl):
    """The centre of an element of the drawing in CSS pixels of the viewport."""
    return B.js("""const e = document.querySelector(arguments[0]); const r = e.getBoundingClientRect();
                   return [r.left + r.width / 2, r.top + r.height / 2];""", id_oder_auswahl)


class Finger:
    """Touch input on the page: taps, double taps, drags and long presses at viewport points."""

    def __init__(self, art=interaction.POINTER_TOUCH):
        self.art = art

    def _kette(self):
        kette = ActionBuilder(B.d, mouse=PointerInput(self.art, "finger" if self.art == interaction.POINTER_TOUCH else "maus"), duration=0)
        return kette, kette.pointer_action

    def tippe(self, x, y, mal=1):
        kette, p = self._kette()
        for _ in range(mal):
            p.move_to_location(int(x), int(y)).pointer_down().pointer_up()
        kette.perform()

    def ziehe(self, von, nach):
        kette, p = self._kette()
        p.move_to_location(int(von[0]), int(von[1])).pointer_down()
        for s in range(1, 6):
            p.move_to_location(int(von[0] + (nach[0] - von[0]) * s / 5), int(von[1] + (nach[1] - von[1]) * s / 5))
        p.pointer_up()
        kette.perform()

    def halte(self, x, y):
        kette, p = self._kette()
        p.move_to_location(int(x), int(y)).pointer_down().pause(0.8).pointer_up()
        kette.perform()


def antworte(dialog, text):
    B.warte(lambda: B.el(dialog).get_attribute("open") is not None)
    feld = B.el("FrageEingabe" if dialog == "Frage" else "StartEingabe")
    feld.send_keys(Keys.CONTROL, "a")
    feld.send_keys(text)
    B.el("FrageOK" if dialog == "Frage" else "StartOK").click()
    # The dialog is shut at once, but its answer reaches the page only with the close event that
    # follows; the page lets go of its handler then, and what the answer does is done by the time
    # the next script runs.
    B.warte(lambda: B.el(dialog).get_attribute("open") is None
            and B.js("return document.getElementById(arguments[0]).onclose === null;", dialog))


class Ablauf(unittest.TestCase):
    """The panel "Ablauf" steps through the trace that graphen-cli --ablauf prints."""

    def test_schritte_wie_graphen_cli_ablauf(self):
        # Every row with a trace, on the first graph and a few generated ones: "Zurück" to the
        # start, then "Weiter" step by step; the step line is --ablauf's line for that step, and
        # the stack or queue boxes hold the container that the line names. "Alle" ends at the last.
        zufall = random.Random(7)
        graphen = [(list("ABCDEF"), [("A", "B", 1), ("A", "C", 2), ("A", "D", 3), ("A", "E", 4), ("B", "C", 5),
                                     ("B", "C", 6), ("B", "E", 7), ("C", "E", 8), ("D", "F", 9), ("E", "F", 10)])]
        while len(graphen) < 4:
            knoten, kanten = zufallsgraph(zufall)
            if len(knoten) >= 3 and len(set(knoten)) == len(knoten):
                graphen.append((knoten, kanten))
        B.lade(SERVER.adresse)
        geprueft = 0
        for g, (knoten, kanten) in enumerate(graphen):
            pfad = os.path.join(ORDNER, f"a{g}.txt")
            with open(pfad, "wb") as f:
                f.write(graphdatei(knoten, kanten))
            B.setze_listen("\n".join(knoten), "\n".join(f"{v}{n},{w}" for v, n, w in kanten))
            for r in reihen():
                if r["gitter"]:
                    continue
                _, aus, _ = cli(ARGS.cli, "--ablauf", r["name"], pfad)
                zeilen = [z for z in aus.decode().split("\n") if z.startswith("Schritt ")]
                with self.subTest(befehl=r["name"], graph=g):
                    gesehen = B.d.execute_async_script("""
                        const [id, fertig] = [arguments[0], arguments[arguments.length - 1]];
                        const $ = (i) => document.getElementById(i);
                        const pause = () => new Promise((r) => setTimeout(r, 0));
                        const lies = () => ({ zeile: $('AblaufSchritt').textContent,
                          kaesten: Array.from(document.querySelectorAll('[data-art=behaelter] .kasten')).map((k) => k.textContent),
                          zurueck: !$('Zurueck').disabled, weiter: !$('Weiter').disabled });
                        (async () => {
                          const vorher = Number(document.body.dataset.laeufe ?? 0);
                          $(id).click();
                          while (Number(document.body.dataset.laeufe ?? 0) === vorher) {
                            if ($('Startknoten').open) $('StartOK').click();
                            await pause();
                          }
                          $('MeldungOK').click();
                          while (!$('Zurueck').disabled) $('Zurueck').click();
                          const aus = [lies()];
                          while (!$('Weiter').disabled) { $('Weiter').click(); aus.push(lies()); }
                          $('Zurueck').click(); $('Zurueck').click(); $('Alle').click();
                          aus.push(lies());
                          fertig(aus);
                        })();""", r["id"])
                    n = len(zeilen)
                    self.assertEqual(len(gesehen), n + 2)
                    self.assertFalse(gesehen[0]["zurueck"])
                    for k in range(1, n + 1):
                        nummer, text = zeilen[k - 1].split(": ", 1)
                        self.assertEqual(gesehen[k]["zeile"], f"{nummer} von {n}: {text}")
                        if r["name"] in ("tiefensuche-stack", "breitensuche"):
                            trenner = "(oben zuerst): " if r["name"] == "tiefensuche-stack" else "(vorne zuerst): "
                            self.assertEqual(" ".join(gesehen[k]["kaesten"]) or "leer", text.split(trenner)[1].split(".")[0])
                        geprueft += 1
                    self.assertFalse(gesehen[n]["weiter"])
                    self.assertEqual(gesehen[-1]["zeile"], gesehen[n]["zeile"])
        self.assertGreater(geprueft, 100)


class Bearbeitung(unittest.TestCase):
    """Drawing and editing on "Ansicht" by pointer events; the lists follow every step."""

    def test_zeichnen_mit_dem_finger(self):
        B.lade(SERVER.adresse)
        B.setze_listen("A\nB", "AB,3")
        finger = Finger()
        box = B.js("const r = document.getElementById('Ansicht').getBoundingClientRect();"
                   "return [r.left, r.top, r.width, Math.min(r.height, window.innerHeight - r.top)];")
        # A double tap on empty space adds a node there.
        leer = (box[0] + 30, box[1] + box[3] - 30)
        finger.tippe(*leer, mal=2)
        self.assertEqual(B.listen(), ["A\nB\nC", "AB,3"])
        # A drag from node to node adds an edge after asking its weight.
        finger.ziehe(mitte('[data-knoten="3"] .marke'), mitte('[data-knoten="1"] .marke'))
        antworte("Frage", "7")
        self.assertEqual(B.listen(), ["A\nB\nC", "AB,3\nCA,7"])
        # A double tap on a node renames it, one on a weight reweighs its line.
        finger.tippe(*mitte('[data-knoten="3"] .marke'), mal=2)
        antworte("Frage", "X")
        self.assertEqual(B.listen(), ["A\nB\nX", "AB,3\nXA,7"])
        finger.tippe(*mitte('.gewichtsfeld[data-kante="1"] rect'), mal=2)
        antworte("Frage", "12")
        self.assertEqual(B.listen(), ["A\nB\nX", "AB,12\nXA,7"])
        # A long press opens the menu, whose "Löschen" deletes the node and its lines.
        finger.halte(*mitte('[data-knoten="2"] .marke'))
        B.warte(lambda: B.el("Kontextmenue").is_displayed())
        B.d.find_element(By.CSS_SELECTOR, '#Kontextmenue [data-tat="loeschen"]').click()
        self.assertEqual(B.listen(), ["A\nX", "XA,7"])
        # Entf deletes the edge selected by a tap.
        finger.tippe(*mitte('.gewichtsfeld[data-kante="1"] rect'))
        B.el("Ansicht").send_keys(Keys.DELETE)
        self.assertEqual(B.listen(), ["A\nX", ""])
        # Undo walks back through every edit, redo forward again.
        schritte = [["A\nX", "XA,7"], ["A\nB\nX", "AB,12\nXA,7"], ["A\nB\nX", "AB,3\nXA,7"], ["A\nB\nC", "AB,3\nCA,7"],
                    ["A\nB\nC", "AB,3"], ["A\nB", "AB,3"]]
        for s in schritte:
            B.el("Rueckgaengig").click()
            self.assertEqual(B.listen(), s)
        for s in reversed([["A\nX", ""]] + schritte[:-1]):
            B.el("Wiederholen").click()
            self.assertEqual(B.listen(), s)
        # A drag to empty space moves the node, and the lists stay. Towards the middle of the view, so
        # that the target lies inside it wherever the node stands.
        vorher = mitte('[data-knoten="1"] .marke')
        dx = 60 if vorher[0] < box[0] + box[2] / 2 else -60
        dy = 40 if vorher[1] < box[1] + box[3] / 2 else -40
        finger.ziehe(vorher, (vorher[0] + dx, vorher[1] + dy))
        nachher = mitte('[data-knoten="1"] .marke')
        self.assertGreater(abs(nachher[0] - vorher[0]) + abs(nachher[1] - vorher[1]), 30)
        self.assertEqual(B.listen(), ["A\nX", ""])

    def test_antwort_durch_klicks(self):
        # While "Antwort prüfen" is open, a click on a line writes its entry into the answer, in the
        # walking direction, as graphen-cli pruefe would read it.
        B.lade(SERVER.adresse)
        B.el("MI_Uebung").click()
        B.el("MI_AntwortPruefen").click()
        B.js("const s = document.getElementById('Befehl'); s.value = 'tiefensuche'; s.dispatchEvent(new Event('change'));")
        maus = Finger(interaction.POINTER_MOUSE)
        for kante in (1, 5):  # AB, then BC
            xy = mitte(f'.gewichtsfeld[data-kante="{kante}"] rect')
            # The dialog stands over the drawing: where it covers the line, it goes to a corner, as a
            # user would move it aside.
            for ecke in ("auto auto 0 0", "0 0 auto auto", "0 auto auto 0", "auto 0 0 auto"):
                if not B.js(f"const e = document.elementFromPoint({xy[0]}, {xy[1]}); return !!(e && e.closest('dialog'));"):
                    break
                B.js(f"const d = document.getElementById('AntwortPruefen'); d.style.margin = '0'; d.style.inset = '{ecke}';")
            maus.tippe(*xy)
            time.sleep(0.45)  # no double click
        self.assertEqual(B.el("Antwort").get_attribute("value"), "AB, BC, ")
        B.el("Pruefen").click()
        self.assertTrue(B.el("Urteil").text.startswith("Falsch"))
        B.el("AntwortSchliessen").click()

    def test_maus_und_einpassen(self):
        # The mouse does the same by double click; zoom changes the part shown and "Einpassen" restores it.
        B.lade(SERVER.adresse)
        maus = Finger(interaction.POINTER_MOUSE)
        maus.tippe(*mitte('[data-knoten="1"] .marke'), mal=2)
        antworte("Frage", "Z")
        self.assertTrue(B.listen()[0].startswith("Z\n"))
        ausschnitt = "return document.getElementById('Ansicht').getAttribute('viewBox')"
        ganz = B.js(ausschnitt)
        B.el("Ansicht").send_keys("+")
        self.assertNotEqual(B.js(ausschnitt), ganz)
        B.el("Einpassen").click()
        self.assertEqual(B.js(ausschnitt), ganz)


class Dateien(unittest.TestCase):
    """Öffnen through the file picker and Speichern as a download, under the window's rules."""

    def oeffne(self, inhalt, name):
        pfad = os.path.join(ORDNER, name)
        with open(pfad, "wb") as f:
            f.write(inhalt)
        B.js("document.getElementById('OD').hidden = false")
        B.el("OD").send_keys(pfad)
        B.js("document.getElementById('OD').hidden = true")
        return pfad

    def gespeichert(self):
        for alt in os.listdir(B.downloads):
            os.remove(os.path.join(B.downloads, alt))
        B.el("MI_Datei").click()
        B.el("MI_Speichern").click()
        ziel = os.path.join(B.downloads, "Graph.txt")
        B.warte(lambda: os.path.exists(ziel) and os.path.getsize(ziel) > 0)
        time.sleep(0.2)
        with open(ziel, "rb") as f:
            return f.read()

    def test_kodierungen_und_speichern(self):
        # Latin-1, UTF-8 with and without byte-order mark read alike; the download is Latin-1 with CR LF.
        B.lade(SERVER.adresse)
        latin1 = graphdatei(list("AÄß"), [("A", "Ä", 4), ("Ä", "ß", 2), ("ß", "ß", 1)])
        text = latin1.decode("latin-1")
        for name, inhalt in [("latin1.txt", latin1), ("utf8.txt", text.encode()), ("bom.txt", b"\xef\xbb\xbf" + text.encode())]:
            with self.subTest(datei=name):
                B.setze_listen("", "")
                self.oeffne(inhalt, name)
                B.warte(lambda: B.listen()[0] != "")
                self.assertEqual(B.listen(), ["A\nÄ\nß", "AÄ,4\nÄß,2\nßß,1"])
                self.assertEqual(self.gespeichert(), latin1)

    def heruntergeladen(self, name):
        ziel = os.path.join(B.downloads, name)
        B.warte(lambda: os.path.exists(ziel) and os.path.getsize(ziel) > 0)
        time.sleep(0.2)
        with open(ziel, "rb") as f:
            return f.read()

    def test_bild_speichern(self):
        # "Bild speichern..." gives the drawing as PNG, as SVG under the lines that name the command
        # and the step, and as TikZ and Graphviz text of the drawing with its marks.
        B.lade(SERVER.adresse)
        B.js("document.getElementById('MI_Dijkstra').click()")
        B.warte(lambda: B.el("Startknoten").get_attribute("open") is not None)
        B.el("StartOK").click()
        B.warte(lambda: B.el("Meldung").get_attribute("open") is not None)
        B.el("MeldungOK").click()
        for alt in os.listdir(B.downloads):
            os.remove(os.path.join(B.downloads, alt))
        for format, datei in [("png", "Graph.png"), ("svg", "Graph.svg"), ("tikz", "Graph.tex"), ("dot", "Graph.dot")]:
            B.el("BildSpeichern").click()
            B.js("document.getElementById('Bildformat').value = arguments[0]", format)
            B.el("BildOK").click()
            inhalt = self.heruntergeladen(datei)
            with self.subTest(format=format):
                if format == "png":
                    self.assertTrue(inhalt.startswith(b"\x89PNG\r\n\x1a\n"))
                    breite = int.from_bytes(inhalt[16:20], "big")
                    self.assertGreater(breite, 400)
                elif format == "svg":
                    import xml.etree.ElementTree as ET
                    wurzel = ET.fromstring(inhalt)
                    texte = [t.text for t in wurzel.iter("{http://www.w3.org/2000/svg}text")]
                    self.assertEqual(texte[0], "Dijkstra ab A")
                    self.assertTrue(texte[1].startswith("Schritt 6 von 6:"))
                    self.assertEqual(sum(1 for t in texte if t in "ABCDEF"), 6)
                    # The colours travel with the file: the marked lines are not painted black.
                    stil = "".join(s.text for s in wurzel.iter("{http://www.w3.org/2000/svg}style"))
                    self.assertRegex(stil, r"--marke:\s*#e6550d")
                    self.assertIn(".farbe-markiert", stil)
                elif format == "tikz":
                    self.assertIn(b"\\begin{tikzpicture}", inhalt)
                    self.assertIn(b"\\end{tikzpicture}", inhalt)
                else:
                    self.assertIn(b'pos="', inhalt)
        self.assertEqual(B.konsolenfehler(), [])

    def test_tikz_und_dot_wie_graphen_cli_zeichne(self):
        # In a view of 480 x 480 pixels, the size graphen-cli lays a file out for, the page's TikZ and
        # Graphviz text of a fresh drawing is graphen-cli zeichne's, every coordinate to the digit.
        B.lade(SERVER.adresse)
        zufall = random.Random(480)
        faelle = []
        for g in range(20):
            knoten, kanten = zufallsgraph(zufall)
            pfad = os.path.join(ORDNER, f"z{g}.txt")
            with open(pfad, "wb") as f:
                f.write(graphdatei(knoten, kanten))
            faelle.append({"pfad": pfad, "knoten": "\n".join(knoten),
                           "kanten": "\n".join(f"{v}{n},{w}" for v, n, w in kanten)})
        ist = B.d.execute_async_script("""
            const [faelle, fertig] = [arguments[0], arguments[arguments.length - 1]];
            const $ = (id) => document.getElementById(id);
            (async () => {
              const { kern } = await import('./kern.js');
              Object.assign($('Ansicht').style, { flex: 'none', width: '480px', height: '480px', minHeight: '0' });
              const aus = [];
              for (const f of faelle) {
                $('M_Knoten').value = f.knoten; $('M_Kanten').value = f.kanten;
                $('M_Kanten').dispatchEvent(new Event('input'));
                kern.neuAnordnen();
                aus.push([kern.export('tikz').text, kern.export('dot').text]);
              }
              fertig(aus);
            })();""", faelle)
        for f, (tikz, dot) in zip(faelle, ist):
            with self.subTest(datei=os.path.basename(f["pfad"])):
                self.assertEqual(tikz, cli(ARGS.cli, "zeichne", "tikz", f["pfad"])[1].decode())
                self.assertEqual(dot, cli(ARGS.cli, "zeichne", "dot", f["pfad"])[1].decode())

    def test_listen_bleiben_nach_neuem_laden(self):
        # The lists are kept in the browser's storage: a reload shows them as they were typed.
        B.lade(SERVER.adresse)
        B.setze_listen("X\nY\nZ", "XY,1\nYZ,2")
        B.lade(SERVER.adresse, leer=False)
        self.assertEqual(B.listen(), ["X\nY\nZ", "XY,1\nYZ,2"])

    def test_zu_lange_zeile(self):
        # A line of 2 MiB is refused with the message graphen-cli gives for the same file, and the lists stay.
        B.lade(SERVER.adresse)
        vorher = B.listen()
        inhalt = b"2\r\nA\r\n" + b"B" * (2 * 1024 * 1024) + b"\r\n-\r\n0\r\n"
        pfad = self.oeffne(inhalt, "lang.txt")
        B.warte(lambda: B.el("Meldung").get_attribute("open") is not None)
        code, _, fehler = cli(ARGS.cli, "matrix", pfad)
        self.assertEqual(code, 1)
        self.assertEqual(B.el("MeldungText").text, fehler.decode().rstrip("\n"))
        B.el("MeldungOK").click()
        self.assertEqual(B.listen(), vorher)


    def test_pruefen_einer_ansicht_abgelehnt(self):
        # The core's check, called for a view the page never offers for checking, answers with an error
        # instead of ending the module: the page still answers afterwards.
        B.lade(SERVER.adresse)
        aus = B.d.execute_async_script("""
            const fertig = arguments[arguments.length - 1];
            (async () => {
              const { kern } = await import('./kern.js');
              const aus = [];
              for (const befehl of ['matrix', 'liste']) {
                aus.push(kern.pruefe(befehl, 'A\\nB', 'AB,1', 'AB', false, '1'));
                aus.push(kern.mitKante(befehl, 'A\\nB', 'AB,1', '', 1, '1'));
              }
              aus.push(typeof kern.pruefe('prim', 'A\\nB', 'AB,1', 'AB', false, '1').urteil);
              fertig(aus);
            })();""")
        self.assertEqual(aus[:4], [{"fehler": f"Unbekannter Befehl: {b}."}
                                   for b in ("matrix", "matrix", "liste", "liste")])
        self.assertEqual(aus[4], "string")


class Arbeitsblatt(unittest.TestCase):
    def test_zwei_seiten_als_pdf(self):
        # The print view saved as PDF has two pages: the task with the edge list, then the solution.
        B.lade(SERVER.adresse)
        B.js("window.print = () => {}")
        B.el("MI_Uebung").click()
        B.el("MI_Arbeitsblatt").click()
        B.js("const s = document.getElementById('BlattBefehl'); s.value = 'dijkstra'; s.dispatchEvent(new Event('change'));")
        B.el("BlattOK").click()
        B.warte(lambda: B.el("Druckansicht").is_displayed())
        pdf = os.path.join(ORDNER, "blatt.pdf")
        with open(pdf, "wb") as f:
            f.write(B.pdf())
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
        self.assertRegex(info, r"Pages:\s+2\b")
        seiten = [subprocess.run(["pdftotext", "-f", str(s), "-l", str(s), pdf, "-"], capture_output=True, text=True,
                                 check=True).stdout for s in (1, 2)]
        self.assertIn("Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege ab A.", " ".join(seiten[0].split()))
        for kante in ["AB,1", "BC,6", "EF,10"]:
            self.assertIn(kante, seiten[0])
        self.assertIn("Lösung", seiten[1])
        self.assertIn("BA-CA-DA-EA-FD-", seiten[1])


class Sicherheit(unittest.TestCase):
    def test_namen_bleiben_text(self):
        # Names <, & and " reach the lists, the drawing, the grid and the box as text, never as markup.
        B.lade(SERVER.adresse)
        B.setze_listen('<\n&\n"', '<&,1\n&",2')
        namen = B.js("return Array.from(document.querySelectorAll('#Ansicht .name')).map((t) => t.textContent)")
        self.assertEqual(namen, ["<", "&", '"'])
        B.el("MI_Traversierung").click()
        B.el("MI_Tiefensuche").click()
        B.warte(lambda: B.el("Meldung").get_attribute("open") is not None)
        self.assertEqual(B.js("return document.getElementById('MeldungText').textContent"), '<&, &", ')
        self.assertEqual(B.js("return document.getElementById('MeldungText').children.length"), 0)
        B.el("MeldungOK").click()
        B.el("MI_Darstellung").click()
        B.el("MI_Adjazenzmatrix").click()
        self.assertEqual(B.js("return document.getElementById('SG_Matrix').rows[0].cells[1].textContent"), "<")
        self.assertEqual(B.js("return document.querySelectorAll('#SG_Matrix *:not(tbody):not(tr):not(td):not(th)').length"), 0)

    def test_csp_konsole_und_anfragen(self):
        # A fresh load asks for the folder's own files only and logs no error; the CSP refuses an
        # inline script, which is the one violation counted.
        B.anfragen()
        B.d.get_log("browser")
        B.lade(SERVER.adresse, leer=False)
        B.el("MI_Rundreise").click()
        B.el("MI_TSP").click()
        B.el("MeldungOK").click()
        fremd = [u for u in B.anfragen() if not u.startswith(SERVER.adresse) and not u.startswith(("blob:", "data:"))]
        self.assertEqual(fremd, [])
        self.assertEqual(B.konsolenfehler(), [])
        self.assertEqual(B.js("return window.__verstoesse"), [])
        B.js("const s = document.createElement('script'); s.textContent = 'window.__eingeschleust = 1'; document.head.append(s);")
        self.assertIsNone(B.js("return window.__eingeschleust ?? null"))
        self.assertEqual(B.js("return window.__verstoesse"), ["script-src-elem"])
        self.assertEqual(B.js("return document.cookie"), "")


class Telefon(unittest.TestCase):
    def test_alles_zum_tippen_gross_genug(self):
        # At 390 x 844 every visible control is at least 44 px high, and the parts stand one under the other.
        B.groesse(390, 844)
        try:
            B.lade(SERVER.adresse)
            klein = B.js("""
                return Array.from(document.querySelectorAll('button, select, input:not([type=file]), .menuekopf'))
                  .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
                  .filter((e) => e.getBoundingClientRect().height < 44).map((e) => e.id || e.textContent);""")
            self.assertEqual(klein, [])
            oben = [B.js(f"return document.getElementById('{i}').getBoundingClientRect().top") for i in ("Listen", "Zeichnung", "Ablauf")]
            self.assertEqual(oben, sorted(oben))
            breite = B.js("return document.documentElement.scrollWidth")
            self.assertLessEqual(breite, 390)
        finally:
            B.groesse(1280, 800)


if __name__ == "__main__":
    teiler = argparse.ArgumentParser()
    teiler.add_argument("--seite", required=True)
    teiler.add_argument("--cli", required=True)
    ARGS, rest = teiler.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
