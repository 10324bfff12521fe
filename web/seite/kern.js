// The core in WebAssembly: every call hands its arguments to the C binding (web/Bindung.cpp) and
// returns its JSON answer as an object. Nothing here decides anything.

import LadeGraphen from './graphen.mjs';

const modul = await LadeGraphen();

function rufe(name, typen, werte) {
  return JSON.parse(modul.ccall(name, 'string', typen, werte));
}

const S = 'string';
const Z = 'number';

export const kern = {
  oberflaeche: () => rufe('gw_oberflaeche', [], []),
  knopftipp: (objektname) => rufe('gw_knopftipp', [S], [objektname]).tipp,
  lauf: (befehl, knoten, kanten, start) => rufe('gw_lauf', [S, S, S, S], [befehl, knoten, kanten, start]),
  zeichne: (knoten, kanten, breite, hoehe) => rufe('gw_zeichne', [S, S, Z, Z], [knoten, kanten, breite, hoehe]),
  schritt: (n) => rufe('gw_schritt', [Z], [n]),
  verschiebe: (knoten, x, y) => rufe('gw_verschiebe', [Z, Z, Z], [knoten, x, y]),
  neuAnordnen: () => rufe('gw_neu_anordnen', [], []),
  treffer: (x, y) => rufe('gw_treffer', [Z, Z], [x, y]),
  bearbeite: (art, knoten, kanten, a, b, text, x, y) =>
    rufe('gw_bearbeite', [S, S, S, Z, Z, S, Z, Z], [art, knoten, kanten, a, b, text, x, y]),
  pruefe: (befehl, knoten, kanten, antwort, jede, start) =>
    rufe('gw_pruefe', [S, S, S, S, Z, S], [befehl, knoten, kanten, antwort, jede ? 1 : 0, start]),
  mitKante: (befehl, knoten, kanten, antwort, kante, start) =>
    rufe('gw_mit_kante', [S, S, S, S, Z, S], [befehl, knoten, kanten, antwort, kante, start]),
  standardkanten: (knoten, schleifen, parallel) =>
    rufe('gw_standardkanten', [Z, Z, Z], [knoten, schleifen ? 1 : 0, parallel ? 1 : 0]),
  neuerSeed: () => rufe('gw_neuer_seed', [], []).seed,
  aufgabe: (w) => rufe('gw_aufgabe', [Z, Z, Z, Z, Z, Z, Z, Z, Z, S],
    [w.knoten, w.kantenVon, w.kantenBis, w.gewichtVon, w.gewichtBis, w.art,
      w.schleifen ? 1 : 0, w.parallel ? 1 : 0, w.eindeutig ? 1 : 0, w.seed]),
  arbeitsblatt: (befehl, knoten, kanten, start) => rufe('gw_arbeitsblatt', [S, S, S, S], [befehl, knoten, kanten, start]),
  export: (format) => rufe('gw_export', [S], [format]),
  // The bytes of a file chosen in the browser, read as the window reads a file.
  oeffne: (bytes) => {
    const zeiger = modul._malloc(Math.max(1, bytes.length));
    try {
      modul.HEAPU8.set(bytes, zeiger);
      return rufe('gw_oeffne', [Z, Z], [zeiger, bytes.length]);
    } finally {
      modul._free(zeiger);
    }
  },
  // The file of the lists: {bytes} or {fehler}.
  speichere: (knoten, kanten) => {
    const antwort = rufe('gw_speichere', [S, S], [knoten, kanten]);
    if (antwort.fehler !== undefined) return antwort;
    const zeiger = modul.ccall('gw_bytes', Z, [], []);
    const laenge = modul.ccall('gw_bytes_laenge', Z, [], []);
    return { bytes: modul.HEAPU8.slice(zeiger, zeiger + laenge) };
  },
};
