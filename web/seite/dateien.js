// "Öffnen..." through the browser's file picker, "Speichern..." and "Bild speichern" as downloads.
// The file's bytes are read and written by the core, under the window's rules.

import { kern } from './kern.js';

const $ = (id) => document.getElementById(id);

function ladeHerunter(daten, name, art) {
  const adresse = URL.createObjectURL(new Blob([daten], { type: art }));
  const a = $('Herunterladen');
  a.href = adresse;
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(adresse), 10000);
}

// The SVG of the drawing as it stands under the lines that the core writes over a saved picture
// (the command, the step shown), with the page's styles written into it, so that it shows the
// same anywhere.
function svgText(kopf) {
  const kopie = $('Ansicht').cloneNode(true);
  const regeln = [];
  for (const blatt of document.styleSheets) {
    for (const regel of blatt.cssRules) {
      // The drawing's rules, and the colours they name.
      if (regel.selectorText === ':root') regeln.push(regel.cssText.replace(':root', 'svg'));
      else if (regel.selectorText?.includes('#Ansicht')) regeln.push(regel.cssText.replaceAll('#Ansicht', 'svg'));
    }
  }
  const stil = document.createElementNS('http://www.w3.org/2000/svg', 'style');
  stil.textContent = regeln.join('\n');
  kopie.removeAttribute('tabindex');
  kopie.removeAttribute('id');
  const box = kopie.getAttribute('viewBox').split(' ').map(Number);
  // The lines, broken to the drawing's width, above it.
  const zeilen = [];
  const proZeile = Math.max(20, Math.floor(box[2] / 7));
  for (const zeile of kopf) {
    let rest = zeile;
    while (rest.length > proZeile) {
      const bruch = rest.lastIndexOf(' ', proZeile) > 0 ? rest.lastIndexOf(' ', proZeile) : proZeile;
      zeilen.push(rest.slice(0, bruch));
      rest = rest.slice(bruch).trimStart();
    }
    zeilen.push(rest);
  }
  const hoehe = 18 * zeilen.length + 8;
  const kopfteil = document.createElementNS('http://www.w3.org/2000/svg', 'g');
  kopfteil.setAttribute('class', 'kopf');
  zeilen.forEach((z, i) => {
    const t = document.createElementNS('http://www.w3.org/2000/svg', 'text');
    t.setAttribute('x', box[0] + 6);
    t.setAttribute('y', box[1] - hoehe + 18 * (i + 1));
    if (i === 0) t.setAttribute('font-weight', 'bold');
    t.textContent = z;
    kopfteil.append(t);
  });
  kopie.prepend(kopfteil);
  const hintergrund = document.createElementNS('http://www.w3.org/2000/svg', 'rect');
  Object.entries({ x: box[0], y: box[1] - hoehe, width: box[2], height: box[3] + hoehe, fill: '#ffffff' })
    .forEach(([k, v]) => hintergrund.setAttribute(k, v));
  kopie.prepend(hintergrund);
  kopie.prepend(stil);
  kopie.setAttribute('viewBox', `${box[0]} ${box[1] - hoehe} ${box[2]} ${box[3] + hoehe}`);
  kopie.setAttribute('width', box[2]);
  kopie.setAttribute('height', box[3] + hoehe);
  return new XMLSerializer().serializeToString(kopie);
}

export class Dateien {
  constructor(listen, zeichnung, hilfen) {
    this.listen = listen;
    this.zeichnung = zeichnung;
    this.hilfen = hilfen;
    $('OD').addEventListener('change', () => this.gewaehlt());
    $('BildSpeichern').addEventListener('click', () => this.bildSpeichern());
    $('BildAbbrechen').addEventListener('click', () => $('BildDialog').close());
    $('BildDialog').addEventListener('close', () => {
      if ($('BildDialog').returnValue === 'ok') this.speichereBild($('Bildformat').value);
    });
  }

  oeffnen() {
    $('OD').value = '';
    $('OD').click();
  }

  async gewaehlt() {
    const datei = $('OD').files[0];
    if (!datei) return;
    const bytes = new Uint8Array(await datei.arrayBuffer());
    const antwort = this.hilfen.ohneFehler(kern.oeffne(bytes));
    if (antwort) this.listen.setze(antwort.knoten, antwort.kanten);
  }

  speichern() {
    const antwort = this.hilfen.ohneFehler(kern.speichere(this.listen.knoten(), this.listen.kanten()));
    if (antwort) ladeHerunter(antwort.bytes, 'Graph.txt', 'text/plain;charset=iso-8859-1');
  }

  bildSpeichern() {
    $('BildDialog').returnValue = '';
    $('BildDialog').showModal();
  }

  speichereBild(format) {
    if (format === 'tikz' || format === 'dot') {
      const antwort = this.hilfen.ohneFehler(kern.export(format));
      if (antwort) ladeHerunter(antwort.text, format === 'tikz' ? 'Graph.tex' : 'Graph.dot', 'text/plain;charset=utf-8');
      return;
    }
    const svg = svgText(this.zeichnung.szene.kopf ?? []);
    if (format === 'svg') return ladeHerunter(svg, 'Graph.svg', 'image/svg+xml');
    // PNG: the SVG painted at twice its size on white.
    const bild = new Image();
    const adresse = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
    bild.onload = () => {
      const leinwand = document.createElement('canvas');
      leinwand.width = bild.width * 2;
      leinwand.height = bild.height * 2;
      const maler = leinwand.getContext('2d');
      maler.fillStyle = '#ffffff';
      maler.fillRect(0, 0, leinwand.width, leinwand.height);
      maler.drawImage(bild, 0, 0, leinwand.width, leinwand.height);
      URL.revokeObjectURL(adresse);
      leinwand.toBlob((png) => ladeHerunter(png, 'Graph.png', 'image/png'), 'image/png');
    };
    bild.src = adresse;
  }
}
