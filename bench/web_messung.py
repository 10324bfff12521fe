#!/usr/bin/env python3
"""Measures the web edition in the headless Chromium of the tests (run by hand, not a test):

    /usr/bin/python3 bench/web_messung.py build/web/web/seite

cold load until the menu is usable, the page's files compressed with gzip, each command on a graph
of 10 nodes and 100 edge lines in the page, and the redraw after an edit."""

import gzip
import os
import random
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from seite import Browser, Server  # noqa: E402


def main():
    ordner = sys.argv[1]
    laeufe = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    groesse = 0
    for name in sorted(os.listdir(ordner)):
        with open(os.path.join(ordner, name), "rb") as f:
            roh = f.read()
        gz = len(gzip.compress(roh, 9))
        groesse += gz
        print(f"  {name:16} {len(roh):8d} B, gzip {gz:7d} B")
    print(f"Seite zusammen mit gzip: {groesse / 1024:.1f} KiB")

    server = Server(ordner)
    try:
        kalt = []
        for _ in range(5):
            b = Browser()  # a fresh profile: nothing cached
            b.lade(server.adresse, leer=False)
            kalt.append(b.js("return performance.getEntriesByName('bereit')[0].startTime"))
            b.ende()
        print(f"Kalter Start bis zum bedienbaren Menü: Median {statistics.median(kalt):.0f} ms, höchstens {max(kalt):.0f} ms")

        b = Browser()
        b.lade(server.adresse)
        zufall = random.Random(10)
        namen = "ABCDEFGHIJ"
        kanten = "\n".join(f"{zufall.choice(namen)}{zufall.choice(namen)},{zufall.randint(1, 30)}" for _ in range(100))
        graphen = {"zufällig, 100 Kanten": None}
        bank = os.path.join(os.path.dirname(os.path.abspath(__file__)), "graphen")
        for name in ("k10-zufall.txt", "k9-mit-blatt.txt"):
            with open(os.path.join(bank, name), "rb") as f:
                graphen[name] = list(f.read())
        b.setze_listen("\n".join(namen), kanten)
        for titel, datei in graphen.items():
          print(f"Befehle auf {titel} (Median und höchstens von {laeufe} Läufen in der Seite):")
          zeiten = b.d.execute_async_script("""
            let [knoten, kanten, datei, laeufe, fertig] = arguments;
            (async () => {
              const { kern } = await import('./kern.js');
              if (datei) ({ knoten, kanten } = kern.oeffne(new Uint8Array(datei)));
              const befehle = kern.oberflaeche().befehle.map((b) => b.name);
              const aus = {};
              for (const name of befehle) {
                const t = [];
                for (let i = 0; i < laeufe; ++i) {
                  const a = performance.now();
                  kern.lauf(name, knoten, kanten, '1');
                  t.push(performance.now() - a);
                }
                t.sort((x, y) => x - y);
                aus[name] = [t[Math.floor(t.length / 2)], t[t.length - 1]];
              }
              fertig(aus);
            })();""", "\n".join(namen), kanten, datei, laeufe)
          for name, (median, hoechst) in zeiten.items():
            print(f"  {name:18} Median {median:6.2f} ms, höchstens {hoechst:6.2f} ms")

        neu = b.d.execute_async_script("""
            const [laeufe, fertig] = arguments;
            (async () => {
              const { listen } = await import('./seite.js');
              const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
              const sofort = [], bild = [];
              for (let i = 0; i < laeufe; ++i) {
                await frame();
                const a = performance.now();
                listen.setze(listen.knoten(), listen.kanten().replace(/,\\d+$/, ',' + (i + 1)));
                sofort.push(performance.now() - a);
                await frame();
                bild.push(performance.now() - a);
              }
              const m = (t) => t.sort((x, y) => x - y)[Math.floor(t.length / 2)];
              fertig([m(sofort), Math.max(...sofort), m(bild)]);
            })();""", laeufe)
        print(f"Neu zeichnen nach einer Änderung (10 Knoten, 100 Kanten): Median {neu[0]:.2f} ms, höchstens {neu[1]:.2f} ms;"
              f" bis zum nächsten Bild {neu[2]:.2f} ms")
        b.ende()
    finally:
        server.ende()


if __name__ == "__main__":
    main()
