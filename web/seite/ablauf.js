// The panel "Ablauf": the heading, the line of the step shown, its rows of boxes, its values and
// Dijkstra's table, all as the core describes them (befehle::Ablauftafel); "Zurück", "Weiter" and
// "Alle" choose the step, and the drawing shows its marks.

import { kern } from './kern.js';

const $ = (id) => document.getElementById(id);

export class Ablauf {
  constructor(zeichnung) {
    this.zeichnung = zeichnung;
    this.stand = { schritt: 0, schritte: 0 };
    $('Zurueck').addEventListener('click', () => this.gehe(this.stand.schritt - 1));
    $('Weiter').addEventListener('click', () => this.gehe(this.stand.schritt + 1));
    $('Alle').addEventListener('click', () => this.gehe(this.stand.schritte));
    this.zeilen = [];
    $('AblaufKopieren').addEventListener('click', () => navigator.clipboard?.writeText(this.zeilen.join('\n')));
  }

  gehe(schritt) {
    const antwort = kern.schritt(schritt);
    this.zeichnung.zeige(antwort);
    this.zeige(antwort);
  }

  // Shows the panel of an answer that carries one (a run, a step, a drawing); null: as it stands.
  zeige(antwort) {
    const a = (antwort ?? this.zeichnung.szene)?.ablauf;
    if (!a) return;
    this.stand = a;
    if (antwort?.zeilen) this.zeilen = antwort.zeilen;
    $('AblaufKopieren').disabled = !a.kopierbar;
    $('AblaufBefehl').textContent = a.ueberschrift;
    $('AblaufSchritt').textContent = a.zeile;
    $('Schrittstand').textContent = a.stand;
    $('Zurueck').disabled = a.schritt <= 0;
    $('Weiter').disabled = a.schritt >= a.schritte;
    $('Alle').disabled = a.schritt >= a.schritte;
    this.zeigeDaten(a);
  }

  zeigeDaten(a) {
    const daten = $('AblaufDaten');
    daten.replaceChildren();
    const neu = (name, klasse, text, eltern) => {
      const e = document.createElement(name);
      if (klasse) e.className = klasse;
      if (text !== undefined) e.textContent = text;
      eltern?.append(e);
      return e;
    };
    for (const r of a.reihen ?? []) {
      const reihe = neu('div', `tafelreihe ${r.art}`, undefined, daten);
      reihe.dataset.art = r.art;
      neu('span', 'tafeltitel', r.titel, reihe);
      const kaesten = neu('span', 'kaesten', undefined, reihe);
      if (r.kaesten.length === 0) neu('span', 'leer', r.leer, kaesten);
      for (const k of r.kaesten) {
        const kasten = neu('span', k.aktuell ? 'kasten aktuell' : 'kasten', k.text, kaesten);
        if (k.hinweis) kasten.title = k.hinweis;
      }
    }
    if (a.werte !== undefined) neu('p', 'werte', a.werte, daten);
    if (a.tabelle) {
      const t = a.tabelle;
      const tabelle = neu('table', 'dijkstratabelle', undefined, daten);
      tabelle.id = 'DijkstraTabelle';
      const kopf = neu('tr', '', undefined, tabelle);
      neu('th', '', '', kopf);
      t.knoten.forEach((name, i) => neu('th', i + 1 === t.markiert ? 'markiert' : '', name, kopf));
      t.zeilen.forEach((titel, z) => {
        const tr = neu('tr', '', undefined, tabelle);
        neu('th', '', titel, tr);
        t.spalten.forEach((spalte, i) => neu('td', i + 1 === t.markiert ? 'markiert' : '', spalte[z], tr));
      });
    }
  }
}
