// The main window of the page: the menu bar as the core describes it, the two lists (kept in the
// browser's local storage), the grid, the result box and the start prompt. Every result, text and
// error comes from the core (kern.js); this file only moves text between the page and the core.

import { kern } from './kern.js';
import { Zeichnung } from './zeichnung.js';
import { Ablauf } from './ablauf.js';
import { Uebung } from './uebung.js';
import { Dateien } from './dateien.js';
import { gelaufen } from './zaehler.js';

const $ = (id) => document.getElementById(id);
const Speicherplatz = 'graphen.listen';

const oberflaeche = kern.oberflaeche();
const zeilen = new Map(oberflaeche.befehle.map((b) => [b.name, b]));

export const listen = {
  knoten: () => $('M_Knoten').value,
  kanten: () => $('M_Kanten').value,
  // Replaces both lists, as "Öffnen..." and the drawing's edits do.
  setze(knoten, kanten) {
    $('M_Knoten').value = knoten;
    $('M_Kanten').value = kanten;
    geaendert();
  },
};

function merke() {
  try {
    localStorage.setItem(Speicherplatz, JSON.stringify({ knoten: listen.knoten(), kanten: listen.kanten() }));
  } catch {
    // A browser that keeps nothing (private mode, storage full) still runs the page.
  }
}

function geaendert() {
  merke();
  zeichnung.listenGeaendert();
}

// The result box: the text as text, with one "OK".
export function zeigeText(text, fehler = false) {
  const box = $('Meldung');
  $('MeldungText').textContent = text;
  box.classList.toggle('fehler', fehler);
  if (!box.open) box.showModal();
  $('MeldungOK').focus();
}

export function zeigeFehler(text) {
  zeigeText(text, true);
}

// An answer of the core: its error in the error box, else the answer itself.
export function ohneFehler(antwort) {
  if (antwort.fehler !== undefined) {
    zeigeFehler(antwort.fehler);
    return null;
  }
  return antwort;
}

function zeigeGitter(gitter) {
  const koerper = $('SG_Matrix').tBodies[0];
  koerper.replaceChildren();
  gitter.forEach((reihe, z) => {
    const tr = document.createElement('tr');
    reihe.forEach((zelle, s) => {
      const td = document.createElement(z === 0 || s === 0 ? 'th' : 'td');
      td.textContent = zelle;
      tr.append(td);
    });
    koerper.append(tr);
  });
}

function leeresGitter() {
  return Array.from({ length: 11 }, () => Array(11).fill(''));
}

// The start node as typed into the prompt; "1" when it is cancelled, as in the window.
function frageStart() {
  return new Promise((fertig) => {
    const dialog = $('Startknoten');
    const eingabe = $('StartEingabe');
    eingabe.value = '1';
    const ende = (wert) => {
      $('StartAbbrechen').onclick = null;
      dialog.onclose = null;
      if (dialog.open) dialog.close();
      fertig(wert);
    };
    $('StartAbbrechen').onclick = () => ende('1');
    dialog.onclose = () => ende(dialog.returnValue === 'ok' ? eingabe.value : '1');
    dialog.returnValue = '';
    dialog.showModal();
    eingabe.select();
  });
}

async function fuehreAus(name) {
  const zeile = zeilen.get(name);
  if (zeile.gitterZuerstLeeren) zeigeGitter(leeresGitter());
  // The lists are read first, so that an error in them comes before the prompt.
  const probe = zeichnung.zeichne();
  if (probe.meldung) return gelaufen(zeigeFehler(probe.meldung));
  const start = zeile.mitStart ? await frageStart() : '1';
  const lauf = ohneFehler(kern.lauf(name, listen.knoten(), listen.kanten(), start));
  if (!lauf) return gelaufen();
  if (lauf.gitter) zeigeGitter(lauf.gitter);
  zeichnung.zeige(lauf);
  if (lauf.text !== undefined) zeigeText(lauf.text);
  gelaufen();
}


const eigene = {
  MI_Oeffnen: () => dateien.oeffnen(),
  MI_Speichern: () => dateien.speichern(),
  MI_Beenden: () => window.close(),
  MI_Zeichnung: () => $('Zeichnung').scrollIntoView({ behavior: 'smooth', block: 'start' }),
  MI_NeueAufgabe: () => uebung.neueAufgabe(),
  MI_Arbeitsblatt: () => uebung.arbeitsblatt(),
  MI_AntwortPruefen: () => uebung.antwortPruefen(),
};

function schliesseMenues() {
  for (const m of document.querySelectorAll('.menue.offen')) {
    m.classList.remove('offen');
    m.querySelector('.menuekopf').setAttribute('aria-expanded', 'false');
  }
}

function baueMenues() {
  const leiste = $('MainMenu1');
  for (const m of oberflaeche.menues) {
    const menue = document.createElement('div');
    menue.className = 'menue';
    const kopf = document.createElement('button');
    kopf.type = 'button';
    kopf.id = m.name;
    kopf.className = 'menuekopf';
    kopf.textContent = m.titel;
    kopf.setAttribute('aria-haspopup', 'true');
    kopf.setAttribute('aria-expanded', 'false');
    const liste = document.createElement('div');
    liste.className = 'menueliste';
    liste.setAttribute('role', 'menu');
    for (const p of m.punkte) {
      if (p.titel === '') {
        const trenner = document.createElement('hr');
        trenner.id = p.name;
        liste.append(trenner);
        continue;
      }
      const punkt = document.createElement('button');
      punkt.type = 'button';
      punkt.id = p.name;
      punkt.textContent = p.titel;
      punkt.setAttribute('role', 'menuitem');
      if (p.befehl) {
        const zeile = zeilen.get(p.befehl);
        Object.assign(punkt.dataset, { befehl: p.befehl, mitStart: zeile.mitStart ? 'ja' : 'nein', gitter: zeile.gitter ? 'ja' : 'nein' });
      }
      punkt.addEventListener('click', () => {
        schliesseMenues();
        if (p.befehl) fuehreAus(p.befehl);
        else eigene[p.name]?.();
      });
      liste.append(punkt);
    }
    kopf.addEventListener('click', (e) => {
      e.stopPropagation();
      const war = menue.classList.contains('offen');
      schliesseMenues();
      if (!war) {
        menue.classList.add('offen');
        kopf.setAttribute('aria-expanded', 'true');
      }
    });
    menue.append(kopf, liste);
    leiste.append(menue);
  }
  document.addEventListener('click', schliesseMenues);
  document.addEventListener('keydown', (e) => { if (e.key === 'Escape') schliesseMenues(); });
  // The arrow keys walk the items of an open menu and the menus of the bar.
  leiste.addEventListener('keydown', (e) => {
    const offen = leiste.querySelector('.menue.offen');
    if (!offen) return;
    const punkte = [...offen.querySelectorAll('.menueliste button')];
    const koepfe = [...leiste.querySelectorAll('.menuekopf')];
    const hier = punkte.indexOf(document.activeElement);
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      const schritt = e.key === 'ArrowDown' ? 1 : -1;
      punkte[(hier + schritt + punkte.length) % punkte.length]?.focus();
    } else if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
      const k = koepfe.indexOf(offen.querySelector('.menuekopf'));
      const naechster = koepfe[(k + (e.key === 'ArrowRight' ? 1 : -1) + koepfe.length) % koepfe.length];
      naechster.click();
      naechster.parentElement.querySelector('.menueliste button')?.focus();
    } else {
      return;
    }
    e.preventDefault();
  });
}

function ladeListen() {
  let gemerkt = null;
  try {
    gemerkt = JSON.parse(localStorage.getItem(Speicherplatz) ?? 'null');
  } catch {
    gemerkt = null;
  }
  const l = gemerkt && typeof gemerkt.knoten === 'string' && typeof gemerkt.kanten === 'string'
    ? gemerkt : oberflaeche.anfang;
  $('M_Knoten').value = l.knoten;
  $('M_Kanten').value = l.kanten;
}

$('MeldungOK').addEventListener('click', () => $('Meldung').close());
for (const id of ['M_Knoten', 'M_Kanten']) $(id).addEventListener('input', geaendert);

baueMenues();
// The tool tips of the controls, as the windows have them.
for (const e of document.querySelectorAll('button[id], input[id]')) {
  const tipp = kern.knopftipp(e.id);
  if (tipp) e.title = tipp;
}
ladeListen();
zeigeGitter(leeresGitter());
const zeichnung = new Zeichnung(listen, { ohneFehler, zeigeFehler });
const ablauf = new Ablauf(zeichnung);
zeichnung.beiNeuemBild = (antwort) => ablauf.zeige(antwort);
const uebung = new Uebung(oberflaeche, listen, zeichnung, ablauf, { ohneFehler, zeigeFehler });
const dateien = new Dateien(listen, zeichnung, { ohneFehler, zeigeFehler });
zeichnung.zeichne();
ablauf.zeige(null);
performance.mark('bereit');
document.body.dataset.bereit = 'ja';
