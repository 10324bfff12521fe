// The menu "Übung": "Antwort prüfen..." (the verdict and the answer's marks from the core),
// "Neue Aufgabe..." (the core's exercise generator) and "Arbeitsblatt drucken..." (the core's
// texts of both pages, printed with the browser's own print).

import { kern } from './kern.js';
import { gelaufen } from './zaehler.js';

const $ = (id) => document.getElementById(id);
const SVG = 'http://www.w3.org/2000/svg';

function option(wert, titel) {
  const o = document.createElement('option');
  o.value = wert;
  o.textContent = titel;
  return o;
}

// A small drawing of the worksheet: the same painting as the view, into its own SVG.
function blattBild(ziel, bild, zeichnung) {
  const svg = document.createElementNS(SVG, 'svg');
  svg.classList.add('blattsvg');
  ziel.replaceChildren(svg);
  const gemerkt = { svg: zeichnung.svg, auswahl: zeichnung.auswahl, ausschnitt: zeichnung.ausschnitt,
    szene: zeichnung.szene, zeit: zeichnung.letzteZeit };
  zeichnung.svg = svg;
  zeichnung.auswahl = { knoten: 0, kante: 0 };
  zeichnung.ausschnitt = null;
  zeichnung.male({ bild, meldung: gemerkt.szene?.meldung ?? '' });
  Object.assign(zeichnung, { svg: gemerkt.svg, auswahl: gemerkt.auswahl, ausschnitt: gemerkt.ausschnitt,
    szene: gemerkt.szene, letzteZeit: gemerkt.zeit });
  $('ZeichnungMeldung').textContent = gemerkt.szene?.meldung ?? '';
  $('NichtGezeichnet').textContent = gemerkt.szene?.bild.nichtGezeichnet ?? '';
}

function tabelle(ziel, reihen, kopf = true) {
  ziel.replaceChildren();
  reihen.forEach((reihe, z) => {
    const tr = document.createElement('tr');
    for (const zelle of reihe) {
      const td = document.createElement(kopf && z === 0 ? 'th' : 'td');
      td.textContent = zelle;
      tr.append(td);
    }
    ziel.append(tr);
  });
}

export class Uebung {
  constructor(oberflaeche, listen, zeichnung, ablauf, hilfen) {
    this.o = oberflaeche;
    this.listen = listen;
    this.zeichnung = zeichnung;
    this.ablauf = ablauf;
    this.hilfen = hilfen;
    this.zeilen = new Map(oberflaeche.befehle.map((b) => [b.name, b]));

    for (const b of oberflaeche.befehle) {
      if (b.pruefbar) $('Befehl').append(option(b.name, b.titel));
      $('BlattBefehl').append(option(b.name, b.titel));
    }
    $('Befehl').addEventListener('change', () => this.passeFelder());
    $('BlattBefehl').addEventListener('change', () => { $('BlattStart').disabled = !this.zeilen.get($('BlattBefehl').value).mitStart; });
    $('Pruefen').addEventListener('click', () => this.pruefe());
    $('AntwortSchliessen').addEventListener('click', () => $('AntwortPruefen').close());
    $('AntwortPruefen').addEventListener('close', () => { this.zeichnung.kantenklick = null; });
    this.passeFelder();

    for (const e of oberflaeche.eigenschaften) $('Art').append(option(e.name, e.titel));
    const a = oberflaeche.aufgabe;
    const grenzen = { Knoten: [2, a.maxKnoten, a.knoten], KantenVon: [0, a.maxKanten, a.kantenVon],
      KantenBis: [0, a.maxKanten, a.kantenBis], GewichtVon: [a.minGewicht, a.maxGewicht, a.gewichtVon],
      GewichtBis: [a.minGewicht, a.maxGewicht, a.gewichtBis] };
    for (const [id, [von, bis, wert]] of Object.entries(grenzen)) {
      Object.assign($(id), { min: von, max: bis, value: wert });
    }
    $('Seed').value = a.seed;
    for (const id of ['Knoten', 'Schleifen', 'Parallel']) $(id).addEventListener('change', () => this.setzeKanten());
    $('AufgabeAbbrechen').addEventListener('click', () => $('NeueAufgabe').close());
    $('NeueAufgabe').addEventListener('close', () => { if ($('NeueAufgabe').returnValue === 'ok') this.erzeuge(); });

    $('BlattAbbrechen').addEventListener('click', () => $('ArbeitsblattDialog').close());
    $('ArbeitsblattDialog').addEventListener('close', () => { if ($('ArbeitsblattDialog').returnValue === 'ok') this.drucke(); });
    window.addEventListener('afterprint', () => { $('Druckansicht').hidden = true; document.body.classList.remove('druckt'); });
  }

  passeFelder() {
    const zeile = this.zeilen.get($('Befehl').value);
    $('JedeReihenfolge').disabled = !zeile.jedeReihenfolge;
    $('Start').disabled = !zeile.mitStart;
  }

  antwortPruefen() {
    const dialog = $('AntwortPruefen');
    if (!dialog.open) dialog.show();
    this.zeichnung.kantenklick = (kante) => {
      const antwort = this.hilfen.ohneFehler(kern.mitKante($('Befehl').value, this.listen.knoten(),
        this.listen.kanten(), $('Antwort').value, kante, $('Start').value));
      if (antwort) $('Antwort').value = antwort.antwort;
    };
    $('Antwort').focus();
  }

  pruefe() {
    // The verdict of an earlier answer goes first, so that an error in the lists leaves none.
    const urteil = $('Urteil');
    urteil.textContent = '';
    urteil.className = '';
    const antwort = this.hilfen.ohneFehler(kern.pruefe($('Befehl').value, this.listen.knoten(), this.listen.kanten(),
      $('Antwort').value, $('JedeReihenfolge').checked && !$('JedeReihenfolge').disabled, $('Start').value));
    if (!antwort) return;
    urteil.textContent = antwort.urteil;
    urteil.className = antwort.richtig ? 'richtig' : 'falsch';
    this.zeichnung.zeige(antwort);
  }

  setzeKanten() {
    const k = kern.standardkanten(Number($('Knoten').value), $('Schleifen').checked, $('Parallel').checked);
    $('KantenVon').value = k.kantenVon;
    $('KantenBis').value = k.kantenBis;
  }

  neueAufgabe() {
    // A new seed each time, as the window's dialog offers: the same seed again gives the same graph.
    $('Seed').value = kern.neuerSeed();
    $('NeueAufgabe').returnValue = '';
    $('NeueAufgabe').showModal();
  }

  wunsch() {
    return { knoten: Number($('Knoten').value), kantenVon: Number($('KantenVon').value),
      kantenBis: Number($('KantenBis').value), gewichtVon: Number($('GewichtVon').value),
      gewichtBis: Number($('GewichtBis').value), art: $('Art').selectedIndex,
      schleifen: $('Schleifen').checked, parallel: $('Parallel').checked, eindeutig: $('Eindeutig').checked,
      seed: $('Seed').value.trim() };
  }

  erzeuge() {
    const antwort = this.hilfen.ohneFehler(kern.aufgabe(this.wunsch()));
    if (antwort) this.listen.setze(antwort.knoten, antwort.kanten);
    gelaufen();
  }

  arbeitsblatt() {
    $('BlattStart').disabled = !this.zeilen.get($('BlattBefehl').value).mitStart;
    $('ArbeitsblattDialog').returnValue = '';
    $('ArbeitsblattDialog').showModal();
  }

  // Fills the print view with both pages; the browser's print (or its PDF) does the rest.
  fuelleBlatt() {
    const b = this.hilfen.ohneFehler(kern.arbeitsblatt($('BlattBefehl').value, this.listen.knoten(),
      this.listen.kanten(), $('BlattStart').value));
    if (!b) return false;
    $('BlattAufgabe').textContent = b.aufgabe;
    const kanten = $('BlattKanten');
    kanten.replaceChildren(...b.kanten.map((k) => Object.assign(document.createElement('li'), { textContent: k })));
    $('BlattLoesung').textContent = b.loesung;
    $('BlattErgebnis').textContent = b.ergebnis;
    $('BlattGewicht').textContent = b.gesamtgewicht;
    tabelle($('BlattGitter'), b.gitter ?? [], false);
    tabelle($('BlattTabelle'), b.tabelle);
    $('BlattZustaende').replaceChildren(...b.zustaende.map((z) => Object.assign(document.createElement('li'), { textContent: z })));
    blattBild($('BlattBild1'), b.seite1.bild, this.zeichnung);
    blattBild($('BlattBild2'), b.seite2.bild, this.zeichnung);
    $('Druckansicht').hidden = false;
    document.body.classList.add('druckt');
    return true;
  }

  drucke() {
    if (this.fuelleBlatt()) setTimeout(() => window.print(), 0);
  }
}
