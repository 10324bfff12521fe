// The drawing "Ansicht" as SVG: it paints what the core laid out (places, curves, label boxes,
// badges, marks) and turns pointer events into the edits of the core's drawing: a double click or
// double tap on empty space adds a node, a drag from node to node adds an edge, a drag to empty
// space moves the node, a double click renames or reweighs, Entf or a long press with its menu
// deletes. Every edit is a step of the page's undo stack of the two lists.

import { kern } from './kern.js';

const $ = (id) => document.getElementById(id);
const SVG = 'http://www.w3.org/2000/svg';
const LangesDruecken = 550; // ms
const Doppeltipp = 400; // ms
const Wackeln = 8; // px a tap may move

function element(name, attribute, eltern) {
  const e = document.createElementNS(SVG, name);
  for (const [k, v] of Object.entries(attribute)) e.setAttribute(k, v);
  eltern?.append(e);
  return e;
}

function text(inhalt, x, y, klasse, eltern) {
  const t = element('text', { x, y, class: klasse, 'text-anchor': 'middle', 'dominant-baseline': 'central' }, eltern);
  t.textContent = inhalt;
  return t;
}

function tipp(eltern, inhalt) {
  if (inhalt) element('title', {}, eltern).textContent = inhalt;
}

function mitte(f) {
  return [f.x + f.b / 2, f.y + f.h / 2];
}

export class Zeichnung {
  constructor(listen, hilfen) {
    this.listen = listen;
    this.hilfen = hilfen;
    this.svg = $('Ansicht');
    this.svg.setAttribute('tabindex', '0');
    this.szene = null;
    this.ausschnitt = null; // the part of the scene shown; null: the whole drawing ("Einpassen")
    this.auswahl = { knoten: 0, kante: 0 };
    this.rueck = [];
    this.vor = [];
    this.zeiger = new Map();
    this.kantenklick = null; // while "Antwort prüfen" is open: a clicked edge line goes there
    this.beiNeuemBild = null; // told every answer painted, so that the panel follows the drawing
    this.letzteZeit = 0;
    this.baueBedienung();
    new ResizeObserver(() => this.groesseGeaendert()).observe(this.svg);
  }

  groesse() {
    const r = this.svg.getBoundingClientRect();
    return [Math.max(1, Math.round(r.width)), Math.max(1, Math.round(r.height))];
  }

  groesseGeaendert() {
    const [b, h] = this.groesse();
    if (this.szene && (b !== this.breite || h !== this.hoehe)) this.zeichne();
  }

  // Draws the lists as they stand; the answer tells an error in them in "meldung".
  zeichne() {
    [this.breite, this.hoehe] = this.groesse();
    const antwort = kern.zeichne(this.listen.knoten(), this.listen.kanten(), this.breite, this.hoehe);
    this.male(antwort);
    return antwort;
  }

  listenGeaendert() {
    this.zeichne();
  }

  // Shows an answer of the core that carries a drawing (a run, a step, a checked answer).
  zeige(antwort) {
    this.male(antwort);
  }

  male(antwort) {
    const start = performance.now();
    this.szene = antwort;
    $('ZeichnungMeldung').textContent = antwort.meldung ?? '';
    $('NichtGezeichnet').textContent = antwort.bild.nichtGezeichnet;
    const bild = antwort.bild;
    if (this.svg === $('Ansicht')) $('LeereZeichnung').hidden = bild.knoten.length > 0;
    const svg = this.svg;
    svg.replaceChildren();
    const u = bild.umriss;
    const a = this.ausschnitt ?? { x: u.x, y: u.y, b: u.b, h: u.h };
    svg.setAttribute('viewBox', `${a.x} ${a.y} ${a.b} ${a.h}`);
    svg.classList.toggle('mitMarken', bild.boegen.some((b) => b.markiert));

    const linien = element('g', { class: 'linien' }, svg);
    const pfeile = element('g', { class: 'pfeile' }, svg);
    const knotenEbene = element('g', { class: 'knotenebene' }, svg);
    const schrift = element('g', { class: 'beschriftungen' }, svg);
    for (const b of bild.boegen) {
      const gewaehlt = b.kante === this.auswahl.kante;
      const klassen = ['bogen', `farbe-${b.farbe}`];
      if (b.markiert) klassen.push('markiert');
      if (gewaehlt) klassen.push('gewaehlt');
      else if (b.abgelehnt) klassen.push('abgelehnt');
      else if (b.ueberdeckt) klassen.push('ueberdeckt');
      const linie = element('path', { d: b.pfad, class: klassen.join(' '), 'data-kante': b.kante }, linien);
      tipp(linie, b.tipp);
      for (const p of b.pfeile) element('polygon', { points: p, class: `pfeil farbe-${b.farbe}` }, pfeile);
      const g = element('g', { class: 'gewichtsfeld', 'data-kante': b.kante }, schrift);
      const f = b.gewichtFeld;
      const zusatz = b.abgelehnt && !gewaehlt ? ' abgelehnt' : b.ueberdeckt && !gewaehlt ? ' ueberdeckt' : '';
      element('rect', { x: f.x + 0.5, y: f.y + 0.5, width: f.b - 1, height: f.h - 1, class: 'grund' + zusatz }, g);
      text(b.gewicht, ...mitte(f), 'gewicht' + zusatz, g);
      tipp(g, b.tipp);
      if (b.abzeichen !== undefined) {
        const r = b.abzeichenFeld;
        element('rect', { x: r.x, y: r.y, width: r.b, height: r.h, rx: r.h / 2, class: `abzeichen farbe-${b.farbe}` }, schrift);
        text(b.abzeichen, ...mitte(r), 'schrittnummer', schrift);
      }
    }
    if (bild.abgelehnt) {
      const f = bild.abgelehnt.feld;
      const g = element('g', { class: 'abgelehntfeld' }, schrift);
      element('rect', { x: f.x, y: f.y, width: f.b, height: f.h, class: 'grund ohneRand' }, g);
      text(bild.abgelehnt.text, ...mitte(f), 'abgelehnttext', g);
      tipp(g, bild.abgelehnt.tipp);
    }
    for (const k of bild.knoten) {
      const g = element('g', { class: 'knoten', 'data-knoten': k.nummer }, knotenEbene);
      if (k.beischrift !== undefined) {
        const f = k.beischriftFeld;
        element('rect', { x: f.x, y: f.y, width: f.b, height: f.h, class: 'grund ohneRand' }, schrift);
        text(k.beischrift, ...mitte(f), `beischrift ${k.beischriftArt}`, schrift);
      }
      if (k.nummer === this.auswahl.knoten) {
        element('circle', { cx: k.x, cy: k.y, r: k.r + 9.5, class: 'auswahlring' }, g);
      }
      element('circle', { cx: k.x, cy: k.y, r: k.r, class: `marke rand-${k.rand}${k.markiert ? ' markiert' : ''}` }, g);
      text(k.name, k.x, k.y, 'name', g);
      if (k.aktuell) element('circle', { cx: k.x, cy: k.y, r: k.r + 3.5, class: 'ring aktuell' }, g);
      if (k.sackgasse) element('circle', { cx: k.x, cy: k.y, r: k.r + 3.5, class: 'ring sackgasse' }, g);
    }
    this.letzteZeit = performance.now() - start;
    if (antwort.ablauf) this.beiNeuemBild?.(antwort);
  }

  // Scene coordinates of a pointer event.
  punkt(e) {
    const p = new DOMPoint(e.clientX, e.clientY).matrixTransform(this.svg.getScreenCTM().inverse());
    return { x: p.x, y: p.y };
  }

  knoten(nummer) {
    return this.szene.bild.knoten[nummer - 1];
  }

  bogen(kante) {
    return this.szene.bild.boegen.find((b) => b.kante === kante);
  }

  // An edit of the core on the lists, as one step of the undo stack.
  bearbeite(art, a = 0, b = 0, text = '', x = 0, y = 0) {
    const vorher = { knoten: this.listen.knoten(), kanten: this.listen.kanten() };
    const antwort = kern.bearbeite(art, vorher.knoten, vorher.kanten, a, b, text, x, y);
    if (antwort.fehler !== undefined) {
      $('ZeichnungMeldung').textContent = antwort.fehler;
      return false;
    }
    if (art === 'kante-pruefen') return true;
    this.rueck.push({ vorher, nachher: antwort });
    this.vor = [];
    this.auswahl = { knoten: 0, kante: 0 };
    this.listen.setze(antwort.knoten, antwort.kanten);
    return true;
  }

  rueckgaengig() {
    const s = this.rueck.pop();
    if (!s) return;
    this.vor.push(s);
    this.listen.setze(s.vorher.knoten, s.vorher.kanten);
  }

  wiederholen() {
    const s = this.vor.pop();
    if (!s) return;
    this.rueck.push(s);
    this.listen.setze(s.nachher.knoten, s.nachher.kanten);
  }

  // Asks for a text in the dialog "Frage"; null when it is cancelled.
  frage(art, name, vorgabe) {
    return new Promise((fertig) => {
      const dialog = $('Frage');
      const texte = $('FrageTexte').content.querySelector(`[data-art="${art}"]`);
      $('FrageTitel').textContent = texte.dataset.titel;
      $('FrageText').textContent = texte.textContent;
      $('FrageName').textContent = name;
      const eingabe = $('FrageEingabe');
      eingabe.value = vorgabe;
      const ende = (wert) => {
        $('FrageAbbrechen').onclick = null;
        dialog.onclose = null;
        if (dialog.open) dialog.close();
        fertig(wert);
      };
      $('FrageAbbrechen').onclick = () => ende(null);
      dialog.onclose = () => ende(dialog.returnValue === 'ok' ? eingabe.value : null);
      dialog.returnValue = '';
      dialog.showModal();
      eingabe.select();
    });
  }

  async umbenennen(nummer) {
    const alt = this.knoten(nummer).name;
    const name = await this.frage('umbenennen', alt, alt);
    if (name !== null) this.bearbeite('umbenennen', nummer, 0, name);
  }

  async gewichtAendern(kante) {
    const b = this.bogen(kante);
    const gewicht = await this.frage('gewicht', b.name, b.gewicht);
    if (gewicht !== null) this.bearbeite('gewicht', kante, 0, gewicht);
  }

  async verbinde(a, b) {
    // The limit is told before the weight is asked for.
    if (!this.bearbeite('kante-pruefen', a, b)) return;
    const gewicht = await this.frage('kante', this.knoten(a).name + this.knoten(b).name, '1');
    if (gewicht !== null) this.bearbeite('kante', a, b, gewicht);
  }

  loescheAuswahl() {
    if (this.auswahl.knoten) this.bearbeite('knoten-loeschen', this.auswahl.knoten);
    else if (this.auswahl.kante) this.bearbeite('kante-loeschen', this.auswahl.kante);
  }

  doppelt(p) {
    const t = kern.treffer(p.x, p.y);
    if (t.knoten) this.umbenennen(t.knoten);
    else if (t.kante) this.gewichtAendern(t.kante);
    else this.bearbeite('knoten-hier', 0, 0, '', p.x, p.y);
  }

  waehle(p) {
    const t = kern.treffer(p.x, p.y);
    if (t.kante && !t.knoten && this.kantenklick) this.kantenklick(t.kante);
    this.auswahl = { knoten: t.knoten, kante: t.knoten ? 0 : t.kante };
    this.male(this.szene);
  }

  einpassen() {
    this.ausschnitt = null;
    this.male(this.szene);
  }

  zoome(faktor, um) {
    const u = this.szene.bild.umriss;
    const a = this.ausschnitt ?? { x: u.x, y: u.y, b: u.b, h: u.h };
    const m = um ?? { x: a.x + a.b / 2, y: a.y + a.h / 2 };
    const b = Math.min(Math.max(a.b / faktor, u.b / 8), u.b * 8);
    const s = b / a.b;
    this.ausschnitt = { x: m.x - (m.x - a.x) * s, y: m.y - (m.y - a.y) * s, b, h: a.h * s };
    this.male(this.szene);
  }

  zeigeMenue(p, client) {
    const t = kern.treffer(p.x, p.y);
    this.auswahl = { knoten: t.knoten, kante: t.knoten ? 0 : t.kante };
    this.male(this.szene);
    const art = t.knoten ? 'knoten' : t.kante ? 'kante' : 'leer';
    const menue = $('Kontextmenue');
    for (const knopf of menue.querySelectorAll('button')) {
      knopf.hidden = !knopf.dataset.fuer.split(' ').includes(art);
      knopf.onclick = () => {
        menue.hidden = true;
        const tat = knopf.dataset.tat;
        if (tat === 'umbenennen') this.umbenennen(t.knoten);
        else if (tat === 'gewicht') this.gewichtAendern(t.kante);
        else if (tat === 'loeschen') this.loescheAuswahl();
        else if (tat === 'knoten-hier') this.bearbeite('knoten-hier', 0, 0, '', p.x, p.y);
        else if (tat === 'neu-anordnen') this.male(kern.neuAnordnen());
        else if (tat === 'einpassen') this.einpassen();
      };
    }
    menue.hidden = false;
    const breite = menue.offsetWidth;
    const hoehe = menue.offsetHeight;
    menue.style.left = `${Math.min(client.x, window.innerWidth - breite - 4) + window.scrollX}px`;
    menue.style.top = `${Math.min(client.y, window.innerHeight - hoehe - 4) + window.scrollY}px`;
    menue.querySelector('button:not([hidden])')?.focus();
  }

  baueBedienung() {
    const svg = this.svg;
    const menue = $('Kontextmenue');
    document.addEventListener('pointerdown', (e) => { if (!menue.contains(e.target)) menue.hidden = true; });
    let druck = null; // the press under way: where, on what, since when
    let letzterTipp = null;

    svg.addEventListener('pointerdown', (e) => {
      if (!this.szene) return;
      svg.setPointerCapture(e.pointerId);
      this.zeiger.set(e.pointerId, { x: e.clientX, y: e.clientY });
      if (this.zeiger.size === 2) {
        // Two fingers: the pinch zooms; no tap, drag or long press.
        clearTimeout(druck?.uhr);
        const [p, q] = [...this.zeiger.values()];
        druck = { zwei: Math.hypot(p.x - q.x, p.y - q.y) };
        return;
      }
      if (e.button !== 0) return;
      const p = this.punkt(e);
      const t = kern.treffer(p.x, p.y);
      druck = { client: { x: e.clientX, y: e.clientY }, p, knoten: t.knoten, bewegt: false, lang: false };
      druck.uhr = setTimeout(() => {
        druck.lang = true;
        this.zeigeMenue(p, druck.client);
      }, LangesDruecken);
    });

    svg.addEventListener('pointermove', (e) => {
      if (!druck || !this.zeiger.has(e.pointerId)) return;
      this.zeiger.set(e.pointerId, { x: e.clientX, y: e.clientY });
      if (druck.zwei) {
        const [p, q] = [...this.zeiger.values()];
        if (!q) return;
        const d = Math.hypot(p.x - q.x, p.y - q.y);
        if (d > 0 && Math.abs(d / druck.zwei - 1) > 0.05) {
          this.zoome(d / druck.zwei);
          druck.zwei = d;
        }
        return;
      }
      if (Math.hypot(e.clientX - druck.client.x, e.clientY - druck.client.y) > Wackeln) {
        druck.bewegt = true;
        clearTimeout(druck.uhr);
      }
      if (druck.bewegt && druck.knoten && !druck.lang) {
        // The line of a drag from a node, until it is let go.
        const p = this.punkt(e);
        const k = this.knoten(druck.knoten);
        let zug = svg.querySelector('.zug');
        if (!zug) zug = element('line', { class: 'zug' }, svg);
        zug.setAttribute('x1', k.x);
        zug.setAttribute('y1', k.y);
        zug.setAttribute('x2', p.x);
        zug.setAttribute('y2', p.y);
      }
    });

    const ende = (e, abgebrochen) => {
      this.zeiger.delete(e.pointerId);
      if (!druck) return;
      clearTimeout(druck.uhr);
      const d = druck;
      if (d.zwei) {
        if (this.zeiger.size === 0) druck = null;
        return;
      }
      druck = null;
      svg.querySelector('.zug')?.remove();
      if (abgebrochen || d.lang) return;
      const p = this.punkt(e);
      if (d.bewegt) {
        if (!d.knoten) return;
        const t = kern.treffer(p.x, p.y);
        if (t.knoten) this.verbinde(d.knoten, t.knoten);
        else this.male(kern.verschiebe(d.knoten, p.x, p.y));
        return;
      }
      // The time the tap happened, not the time it is handled: a busy page still sees a double tap.
      const jetzt = e.timeStamp;
      if (letzterTipp && jetzt - letzterTipp.zeit < Doppeltipp
          && Math.hypot(e.clientX - letzterTipp.x, e.clientY - letzterTipp.y) < 3 * Wackeln) {
        letzterTipp = null;
        this.doppelt(p);
        return;
      }
      letzterTipp = { zeit: jetzt, x: e.clientX, y: e.clientY };
      this.waehle(p);
    };
    svg.addEventListener('pointerup', (e) => ende(e, false));
    svg.addEventListener('pointercancel', (e) => ende(e, true));
    svg.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      if (druck?.lang) return;
      clearTimeout(druck?.uhr);
      druck = null;
      this.zeigeMenue(this.punkt(e), { x: e.clientX, y: e.clientY });
    });
    svg.addEventListener('wheel', (e) => {
      e.preventDefault();
      this.zoome(Math.pow(1.0015, -e.deltaY), this.punkt(e));
    }, { passive: false });
    svg.addEventListener('keydown', (e) => {
      if (e.key === 'Delete') this.loescheAuswahl();
      else if (e.key === 'F2' && this.auswahl.knoten) this.umbenennen(this.auswahl.knoten);
      else if (e.key === 'F2' && this.auswahl.kante) this.gewichtAendern(this.auswahl.kante);
      else if (e.key === '+') this.zoome(1.25);
      else if (e.key === '-') this.zoome(0.8);
      else if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === 'z') (e.shiftKey ? this.wiederholen() : this.rueckgaengig());
      else return;
      e.preventDefault();
    });
    $('Rueckgaengig').addEventListener('click', () => this.rueckgaengig());
    $('Wiederholen').addEventListener('click', () => this.wiederholen());
    $('Einpassen').addEventListener('click', () => this.einpassen());
  }
}
