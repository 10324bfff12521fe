// The panel "Ablauf": the heading, the line of the step shown and where the stepping stands, as
// the core words them; "Zurück", "Weiter" and "Alle" choose the step, and the drawing shows its marks.

import { kern } from './kern.js';

const $ = (id) => document.getElementById(id);

export class Ablauf {
  constructor(zeichnung) {
    this.zeichnung = zeichnung;
    this.stand = { schritt: 0, schritte: 0 };
    $('Zurueck').addEventListener('click', () => this.gehe(this.stand.schritt - 1));
    $('Weiter').addEventListener('click', () => this.gehe(this.stand.schritt + 1));
    $('Alle').addEventListener('click', () => this.gehe(this.stand.schritte));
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
    $('AblaufBefehl').textContent = a.ueberschrift;
    $('AblaufSchritt').textContent = a.zeile;
    $('Schrittstand').textContent = a.stand;
    $('Zurueck').disabled = a.schritt <= 0;
    $('Weiter').disabled = a.schritt >= a.schritte;
    $('Alle').disabled = a.schritt >= a.schritte;
  }
}
