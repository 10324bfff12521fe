"""The web edition under test: serves the built folder, drives headless Chromium through Debian's
chromium-driver, and knows where graphen-cli is. Shared by the browser tests."""

import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

HIER = os.path.dirname(os.path.abspath(__file__))
QUELLE = os.path.dirname(os.path.dirname(HIER))


class Server:
    """web/dienen.py on the first free port from 8600, for the folder of the page only."""

    def __init__(self, ordner):
        self.prozess = subprocess.Popen(
            [sys.executable, os.path.join(QUELLE, "web", "dienen.py"), ordner, "8600", "--leise"],
            stdout=subprocess.PIPE, text=True)
        self.adresse = self.prozess.stdout.readline().strip()
        if not self.adresse.startswith("http://127.0.0.1:"):
            raise RuntimeError("Server startet nicht")

    def ende(self):
        self.prozess.terminate()
        self.prozess.wait(10)


class Browser:
    """Headless Chromium with a fresh profile, its console, its requests and its downloads."""

    def __init__(self, breite=1280, hoehe=800):
        self.profil = tempfile.mkdtemp(prefix="graphen-chromium-")
        self.downloads = os.path.join(self.profil, "downloads")
        os.mkdir(self.downloads)
        optionen = webdriver.ChromeOptions()
        optionen.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for a in ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                  f"--user-data-dir={self.profil}", f"--window-size={breite},{hoehe}"]:
            optionen.add_argument(a)
        if os.geteuid() == 0:
            optionen.add_argument("--no-sandbox")
        optionen.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.d = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                                  options=optionen)
        self.d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": self.downloads})
        # Every violation of the page's Content-Security-Policy is counted from the first script on.
        self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.__verstoesse = [];
            document.addEventListener('securitypolicyviolation', (e) => window.__verstoesse.push(e.violatedDirective));
        """})
        self.groesse(breite, hoehe)

    def groesse(self, breite, hoehe):
        self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": breite, "height": hoehe, "deviceScaleFactor": 1, "mobile": breite < 500})
        if breite < 500:
            self.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def lade(self, adresse, leer=True):
        """Opens the page and waits until its menu is usable; with `leer`, without stored lists."""
        self.d.get(adresse)
        if leer:
            self.d.execute_script("localStorage.clear()")
            self.d.get(adresse)
        self.warte(lambda: self.d.execute_script("return document.body.dataset.bereit") == "ja")

    def warte(self, bedingung, zeit=10):
        ende = time.time() + zeit
        while time.time() < ende:
            if bedingung():
                return
            time.sleep(0.02)
        raise AssertionError("Zeitüberschreitung")

    def el(self, id):
        return self.d.find_element(By.ID, id)

    def js(self, skript, *argumente):
        return self.d.execute_script(skript, *argumente)

    def listen(self):
        return self.js("return [document.getElementById('M_Knoten').value, document.getElementById('M_Kanten').value]")

    def setze_listen(self, knoten, kanten):
        self.js("""const [k, e] = arguments;
            document.getElementById('M_Knoten').value = k;
            document.getElementById('M_Kanten').value = e;
            document.getElementById('M_Kanten').dispatchEvent(new Event('input'));""", knoten, kanten)

    def konsolenfehler(self):
        return [e for e in self.d.get_log("browser") if e["level"] == "SEVERE"]

    def anfragen(self):
        """The URLs that the page asked for since the last call."""
        urls = []
        for eintrag in self.d.get_log("performance"):
            nachricht = json.loads(eintrag["message"])["message"]
            if nachricht["method"] == "Network.requestWillBeSent":
                urls.append(nachricht["params"]["request"]["url"])
        return urls

    def pdf(self):
        return base64.b64decode(self.d.print_page())

    def ende(self):
        self.d.quit()
        shutil.rmtree(self.profil, ignore_errors=True)


def cli(programm, *argumente, eingabe=None):
    """graphen-cli's exit code, standard output and error output (bytes)."""
    r = subprocess.run([programm, *argumente], input=eingabe, capture_output=True, timeout=60)
    return r.returncode, r.stdout, r.stderr
