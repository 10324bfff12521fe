// End-to-end runs of the built graphen-cli: output, error texts and exit codes.

#include "befehle/Befehlstabelle.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Lauf
{
    int Status;
    std::string Aus;
    std::string Fehler;
    std::chrono::duration<double> Dauer {};
};

std::string inAnfuehrung(const std::string &text)
{
    std::string ergebnis = "'";
    for (char c : text)
        ergebnis += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return ergebnis + "'";
}

class Kommandozeile : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "graphen-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
        schreib("standard.txt",
            "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\nAB,1\r\n"
            "AC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\nDF,9\r\nEF,10\r\n");
    }
    void TearDown() override { fs::remove_all(ordner); }

    std::string pfad(const std::string &name) const { return (ordner / name).string(); }
    void schreib(const std::string &name, const std::string &inhalt) const
    {
        std::ofstream(pfad(name), std::ios::binary) << inhalt;
    }
    static std::string lies(const std::string &pfad)
    {
        std::ifstream datei(pfad, std::ios::binary);
        return { std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>() };
    }

    /// Runs the tool with these arguments, standard input from `eingabe`.
    Lauf lauf(const std::vector<std::string> &argumente, const std::string &eingabe = "") const
    {
        schreib("ein", eingabe);
        std::string befehl = inAnfuehrung(GRAPHEN_CLI);
        for (const auto &a : argumente)
            befehl += " " + inAnfuehrung(a);
        befehl += " <" + inAnfuehrung(pfad("ein")) + " >" + inAnfuehrung(pfad("aus")) + " 2>"
            + inAnfuehrung(pfad("fehler"));
        const int status = std::system(befehl.c_str());
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, lies(pfad("aus")), lies(pfad("fehler")) };
    }

    /// Runs the tool with these arguments for at most 10 s; `umleitung` holds shell redirections
    /// that come after those of standard output and error to files, and may replace them.
    Lauf laufMit(const std::vector<std::string> &argumente, const std::string &umleitung) const
    {
        std::string befehl = "timeout 10 " + inAnfuehrung(GRAPHEN_CLI);
        for (const auto &a : argumente)
            befehl += " " + inAnfuehrung(a);
        befehl += " >" + inAnfuehrung(pfad("aus")) + " 2>" + inAnfuehrung(pfad("fehler")) + " " + umleitung;
        const auto anfang = std::chrono::steady_clock::now();
        const int status = std::system(befehl.c_str());
        const auto dauer = std::chrono::steady_clock::now() - anfang;
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, lies(pfad("aus")), lies(pfad("fehler")),
            dauer };
    }

    fs::path ordner;
};

/// Every command of the table, each with the arguments it takes besides the file; a command that
/// takes a start also with its trace.
const std::vector<std::vector<std::string>> alleBefehle = [] {
    std::vector<std::vector<std::string>> befehle;
    for (const befehle::Befehl &befehl : befehle::Befehle()) {
        befehle.push_back({ std::string(befehl.CliName) });
        if (befehl.MitStart)
            befehle.push_back({ "--ablauf", std::string(befehl.CliName) });
    }
    return befehle;
}();

std::vector<std::string> mitDatei(std::vector<std::string> befehl, const std::string &datei)
{
    befehl.push_back(datei);
    return befehl;
}

// The matrix of the default graph: one line per grid row, cells joined by tabs.
TEST_F(Kommandozeile, MatrixDesStandardgraphen)
{
    const Lauf l = lauf({ "matrix", pfad("standard.txt") });
    EXPECT_EQ(l.Status, 0);
    EXPECT_EQ(l.Fehler, "");
    EXPECT_EQ(l.Aus,
        "\tA\tB\tC\tD\tE\tF\t \t \t \t \n"
        "A\t0\t1\t2\t3\t4\t---\t\t\t\t\n"
        "B\t1\t0\t6\t---\t7\t---\t\t\t\t\n"
        "C\t2\t6\t0\t---\t8\t---\t\t\t\t\n"
        "D\t3\t---\t---\t0\t---\t9\t\t\t\t\n"
        "E\t4\t7\t8\t---\t0\t10\t\t\t\t\n"
        "F\t---\t---\t---\t9\t10\t0\t\t\t\t\n"
        " \t\t\t\t\t\t\t\t\t\t\n"
        " \t\t\t\t\t\t\t\t\t\t\n"
        " \t\t\t\t\t\t\t\t\t\t\n"
        " \t\t\t\t\t\t\t\t\t\t\n");
}

// The text commands print their message and a newline; dijkstra takes the start text.
TEST_F(Kommandozeile, TextbefehleUndStandardeingabe)
{
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        { { "existenz", pfad("standard.txt") }, "Ja, es gibt einen Eulerkreis!\n" },
        { { "eulerkreis", pfad("standard.txt") }, "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-\n" },
        { { "tiefensuche", pfad("standard.txt") }, "AB, BC, CE, EF, FD, \n" },
        { { "tiefensuche-stack", pfad("standard.txt") }, "AB, BC, CE, EF, FD, \n" },
        { { "breitensuche", pfad("standard.txt") }, "AB, AC, AD, AE, DF, \n" },
        { { "hamilton", pfad("standard.txt") }, "AD-DF-FE-EC-CB-BA-\n" },
        { { "tsp", pfad("standard.txt") }, "AB-BC-CE-EF-FD-DA-\n" },
        { { "dijkstra", pfad("standard.txt") }, "BA-CA-DA-EA-FD-\n" },
        { { "dijkstra", pfad("standard.txt"), "$6" }, "AD-BA-CA-DF-EF-\n" },
        // A start that is no number names its node.
        { { "dijkstra", pfad("standard.txt"), "F" }, "AD-BA-CA-DF-EF-\n" },
    };
    for (const auto &[argumente, ausgabe] : faelle) {
        SCOPED_TRACE(argumente[0]);
        const Lauf l = lauf(argumente);
        EXPECT_EQ(l.Status, 0);
        EXPECT_EQ(l.Aus, ausgabe);
        EXPECT_EQ(l.Fehler, "");
    }
    const Lauf ein = lauf({ "tsp", "-" }, lies(pfad("standard.txt")));
    EXPECT_EQ(ein.Status, 0);
    EXPECT_EQ(ein.Aus, "AB-BC-CE-EF-FD-DA-\n");
}

// Latin-1 names in a file come out as UTF-8.
TEST_F(Kommandozeile, Latin1NamenAlsUtf8)
{
    schreib("umlaut.txt", "2\n\xe4\n\xf6\n-\n1\n\xe4\xf6,3\n");
    const Lauf l = lauf({ "breitensuche", pfad("umlaut.txt") });
    EXPECT_EQ(l.Aus, "äö, \n");
}

// Errors print the error box text on standard error and exit 1.
TEST_F(Kommandozeile, FehlerWieImFehlerfenster)
{
    schreib("kaputt.txt", "1\nA\n-\n1\nAA,abc\n");
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        { { "matrix", pfad("fehlt.txt") }, "File not found.\n" },
        { { "matrix", pfad("kein/ordner.txt") }, "Invalid filename.\n" },
        { { "matrix", pfad("kaputt.txt") }, "'abc' is not a valid integer value.\n" },
        { { "dijkstra", pfad("standard.txt"), "abc" }, "'abc' is not a valid integer value.\n" },
        { { "dijkstra", pfad("standard.txt"), "G" }, "'G' is not a valid integer value.\n" },
        { { "dijkstra", pfad("standard.txt"), "7" }, "Der Startknoten muss eine Zahl von 1 bis 6 sein.\n" },
    };
    for (const auto &[argumente, meldung] : faelle) {
        SCOPED_TRACE(argumente[1]);
        const Lauf l = lauf(argumente);
        EXPECT_EQ(l.Status, 1);
        EXPECT_EQ(l.Aus, "");
        EXPECT_EQ(l.Fehler, meldung);
    }
}

// With --ablauf the trace comes first, one step a line, then the usual result line; the views
// print only themselves.
TEST_F(Kommandozeile, AblaufVorDemErgebnis)
{
    const Lauf hamilton = lauf({ "--ablauf", "hamilton", pfad("standard.txt") });
    EXPECT_EQ(hamilton.Status, 0);
    EXPECT_EQ(hamilton.Fehler, "");
    EXPECT_TRUE(hamilton.Aus.starts_with("Schritt 1: Start bei A. Weg: A, Kosten 0.\n"
                                         "Schritt 2: A → E. Weg: A E, Kosten 4.\n"))
        << hamilton.Aus;
    EXPECT_TRUE(hamilton.Aus.ends_with("\nSchritt 21: Hamiltonkreis gefunden: A D F E C B A, Kosten 37.\n"
                                       "Schritt 22: Suche beendet: 13 Wege untersucht, 3 Sackgassen. "
                                       "Ergebnis: A D F E C B A, Kosten 37.\n"
                                       "AD-DF-FE-EC-CB-BA-\n"))
        << hamilton.Aus;

    const Lauf dijkstra = lauf({ "--ablauf", "dijkstra", "-", "6" }, lies(pfad("standard.txt")));
    EXPECT_EQ(dijkstra.Status, 0);
    EXPECT_TRUE(dijkstra.Aus.starts_with("Schritt 1: Durchgang 1: F ist fertig (Distanz 0)."))
        << dijkstra.Aus;
    EXPECT_TRUE(dijkstra.Aus.ends_with("\nSchritt 6: Durchgang 6: C ist fertig (Distanz 14). "
                                       "Tabelle (Distanz, Vorgänger, Fertig): A (12, D, ja), "
                                       "B (13, A, ja), C (14, A, ja), D (9, F, ja), E (10, F, ja), "
                                       "F (0, –, ja).\nAD-BA-CA-DF-EF-\n"))
        << dijkstra.Aus;

    for (const char *ansicht : { "matrix", "liste" }) {
        SCOPED_TRACE(ansicht);
        const Lauf ohne = lauf({ ansicht, pfad("standard.txt") });
        const Lauf mit = lauf({ "--ablauf", ansicht, pfad("standard.txt") });
        EXPECT_EQ(mit.Status, 0);
        EXPECT_EQ(mit.Aus, ohne.Aus);
    }
}

// With --ablauf an error still leaves standard output empty and exits 1; bad usage exits 2.
TEST_F(Kommandozeile, AblaufFehlerUndFalscherAufruf)
{
    const Lauf fehler = lauf({ "--ablauf", "dijkstra", pfad("standard.txt"), "abc" });
    EXPECT_EQ(fehler.Status, 1);
    EXPECT_EQ(fehler.Aus, "");
    EXPECT_EQ(fehler.Fehler, "'abc' is not a valid integer value.\n");

    const std::vector<std::vector<std::string>> faelle = {
        { "--ablauf" },
        { "--ablauf", "tsp" },
        { "--ablauf", "unbekannt", pfad("standard.txt") },
        { "tsp", "--ablauf", pfad("standard.txt") },
        { "--ablauf", "--ablauf", "tsp", pfad("standard.txt") },
    };
    for (const auto &argumente : faelle) {
        const Lauf l = lauf(argumente);
        EXPECT_EQ(l.Status, 2);
        EXPECT_EQ(l.Aus, "");
        EXPECT_NE(l.Fehler.find("--ablauf"), std::string::npos) << l.Fehler;
    }
}

// Bad usage prints the usage text and exits 2.
TEST_F(Kommandozeile, FalscherAufruf)
{
    const std::vector<std::vector<std::string>> faelle = {
        {},
        { "matrix" },
        { "unbekannt", pfad("standard.txt") },
        { "matrix", pfad("standard.txt"), "1" },
        { "dijkstra", pfad("standard.txt"), "1", "2" },
    };
    for (const auto &argumente : faelle) {
        const Lauf l = lauf(argumente);
        EXPECT_EQ(l.Status, 2);
        EXPECT_EQ(l.Aus, "");
        EXPECT_TRUE(l.Fehler.starts_with("Aufruf: graphen-cli BEFEHL DATEI [START]")) << l.Fehler;
    }
}

// pruefe prints the verdict and exits 0 for a correct answer, 3 for a wrong one, for every command
// with a box result; --jede-reihenfolge lets a search take its neighbours in any order.
TEST_F(Kommandozeile, PruefeRichtigUndFalsch)
{
    const std::string datei = pfad("standard.txt");
    const std::tuple<std::vector<std::string>, int, std::string> faelle[] = {
        { { "existenz", datei, "ja" }, 0, "Richtig." },
        { { "existenz", datei, "Nein" }, 3,
            "Falsch: Es gibt einen Eulerkreis: alle Grade sind gerade, und alle Kanten hängen zusammen." },
        { { "eulerkreis", datei, "BA-AE-EF-FD-DA-AC-CE-EB-BC-CB-" }, 0, "Richtig." },
        { { "eulerkreis", datei, "AB, BC, CB, BA" }, 3,
            "Falsch: Eintrag 4 (BA): Die Kante BA ist schon benutzt." },
        { { "tiefensuche", datei, "AB, BC, CE, EF, FD, " }, 0, "Richtig." },
        { { "tiefensuche", datei, "AB, BC, CE, FD" }, 3,
            "Falsch: Eintrag 4 (FD): F ist noch nicht erreicht." },
        { { "tiefensuche-stack", datei, "AB BE" }, 3,
            "Falsch: Eintrag 2 (BE): Bei der Tiefensuche ist von B aus zuerst C dran." },
        { { "--jede-reihenfolge", "tiefensuche-stack", datei, "AE EF FD EC CB" }, 0,
            "Richtig. In der Reihenfolge der Knotenliste findet das Programm andere Kanten." },
        { { "breitensuche", datei, "AB AC AD AE DF" }, 0, "Richtig." },
        { { "hamilton", datei, "AB BC CE EF FD DA" }, 0, "Richtig." },
        { { "hamilton", datei, "AB BC CA" }, 3, "Falsch: Knoten D, E, F kommen nicht vor." },
        { { "tsp", datei, "AD DF FE EB BC CA" }, 0,
            "Richtig. Das Programm hat eine andere, gleich leichte Rundreise gefunden." },
        { { "tsp", datei, "AD DF FE EC CB" }, 3, "Falsch: Der Kreis ist nicht geschlossen." },
        { { "dijkstra", datei, "BA-CA-DA-EA-FD-" }, 0, "Richtig." },
        { { "dijkstra", datei, "A=12 B=13 C=14 D=9 E=10", "6" }, 0, "Richtig." },
        { { "dijkstra", datei, "B=1 C=2 D=3 E=4 F=13" }, 3,
            "Falsch: Eintrag 5 (F=13): Die Distanz von F ist falsch." },
        { { "dijkstra", datei, "BA, CAB" }, 3,
            "Falsch: Eintrag 2 (CAB): Ein Eintrag braucht zwei Knotennamen." },
        { { "eulerweg", datei, "AB BC CB BE EF FD DA AC CE EA" }, 0,
            "Richtig. Das Programm hat einen anderen Eulerweg gefunden." },
        { { "eulerweg", datei, "AB BC CB BE EF FD DA AC CE" }, 3, "Falsch: Es fehlt die Kante AE." },
        { { "kruskal", datei, "AB, AC, AD, AE, DF, Gewicht: 19" }, 0, "Richtig." },
        { { "kruskal", datei, "AB AC BC" }, 3, "Falsch: Eintrag 3 (BC): Die Kante BC schließt einen Kreis." },
        { { "prim", datei, "DF AE AD AC AB" }, 0, "Richtig." },
        { { "prim", datei, "AB AC AD AE EF Gewicht: 20" }, 3,
            "Falsch: Der Baum wiegt 20; es gibt einen leichteren." },
    };
    for (const auto &[argumente, status, urteil] : faelle) {
        std::vector<std::string> aufruf { "pruefe" };
        aufruf.insert(aufruf.end(), argumente.begin(), argumente.end());
        SCOPED_TRACE(argumente.back());
        const Lauf l = lauf(aufruf);
        EXPECT_EQ(l.Status, status);
        EXPECT_EQ(l.Aus, urteil + "\n");
        EXPECT_EQ(l.Fehler, "");
    }

    // The answer from standard input, or the graph from it.
    const Lauf antwort = lauf({ "pruefe", "tsp", datei, "-" }, "AB-BC-CE-EF-FD-DA-\n");
    EXPECT_EQ(antwort.Status, 0);
    EXPECT_EQ(antwort.Aus, "Richtig.\n");
    const Lauf graph = lauf({ "pruefe", "hamilton", "-", "AD DC" }, lies(datei));
    EXPECT_EQ(graph.Status, 3);
    EXPECT_EQ(graph.Aus, "Falsch: Eintrag 2 (DC): Es gibt keine Kante zwischen D und C.\n");

    // An answer of control bytes reaches the terminal as a short quote of their codes.
    const Lauf nullen = lauf({ "pruefe", "tiefensuche", datei, "-" }, "AB " + std::string(1000000, '\0'));
    EXPECT_EQ(nullen.Status, 3);
    std::string codes;
    for (int i = 0; i < 40; ++i)
        codes += "0x00";
    EXPECT_EQ(nullen.Aus, "Falsch: Eintrag 2 (" + codes + "\u2026): Ein Eintrag braucht zwei Knotennamen.\n");
}

// pruefe: a graph, file or start that cannot be read gives the command's own error and exit 1;
// bad usage gives the usage text and exit 2.
TEST_F(Kommandozeile, PruefeFehlerUndFalscherAufruf)
{
    schreib("kaputt.txt", "1\nA\n-\n1\nAA,abc\n");
    const std::pair<std::vector<std::string>, std::string> fehler[] = {
        { { "pruefe", "tsp", pfad("fehlt.txt"), "AB" }, "File not found.\n" },
        { { "pruefe", "tsp", pfad("kaputt.txt"), "AA" }, "'abc' is not a valid integer value.\n" },
        { { "pruefe", "dijkstra", pfad("standard.txt"), "BA", "abc" },
            "'abc' is not a valid integer value.\n" },
        { { "pruefe", "dijkstra", pfad("standard.txt"), "BA", "7" },
            "Der Startknoten muss eine Zahl von 1 bis 6 sein.\n" },
    };
    for (const auto &[argumente, meldung] : fehler) {
        SCOPED_TRACE(argumente[2]);
        const Lauf l = lauf(argumente);
        EXPECT_EQ(l.Status, 1);
        EXPECT_EQ(l.Aus, "");
        EXPECT_EQ(l.Fehler, meldung);
    }

    // An answer on standard input is read to its end, but no further than 1 MiB; a graph file
    // that is a device is refused as for every command.
    const std::tuple<std::vector<std::string>, std::string, std::string> stroeme[] = {
        { { "pruefe", "tsp", pfad("standard.txt"), "-" }, "</dev/zero",
            "Die Antwort ist länger als 1 MiB.\n" },
        { { "pruefe", "tsp", pfad("standard.txt"), "-" }, "<&-", "I/O error 9.\n" },
        { { "pruefe", "tsp", "/dev/zero", "AB" }, "</dev/null", "File access denied.\n" },
    };
    for (const auto &[argumente, umleitung, meldung] : stroeme) {
        SCOPED_TRACE(umleitung);
        const Lauf l = laufMit(argumente, umleitung);
        EXPECT_EQ(l.Status, 1);
        EXPECT_EQ(l.Aus, "");
        EXPECT_EQ(l.Fehler, meldung);
        EXPECT_LT(l.Dauer.count(), 2.0);
    }

    const std::vector<std::vector<std::string>> aufrufe = {
        { "pruefe" },
        { "pruefe", "tsp", pfad("standard.txt") },
        { "pruefe", "matrix", pfad("standard.txt"), "AB" },
        { "pruefe", "unbekannt", pfad("standard.txt"), "AB" },
        { "pruefe", "tsp", pfad("standard.txt"), "AB", "1" },
        { "pruefe", "dijkstra", pfad("standard.txt"), "AB", "1", "2" },
        { "pruefe", "tsp", "-", "-" },
        { "pruefe", "tsp", "--jede-reihenfolge", pfad("standard.txt"), "AB" },
    };
    for (const auto &argumente : aufrufe) {
        const Lauf l = lauf(argumente);
        EXPECT_EQ(l.Status, 2);
        EXPECT_EQ(l.Aus, "");
        EXPECT_TRUE(
            l.Fehler.starts_with("Aufruf: graphen-cli pruefe [--jede-reihenfolge] BEFEHL DATEI ANTWORT"))
            << l.Fehler;
    }
}

// Every command on a device, on a FIFO without a writer and on an endless standard input ends
// within 2 s with a clear error.
TEST_F(Kommandozeile, EndloseUndBesondereEingabenEndenSchnell)
{
    ASSERT_EQ(::mkfifo(pfad("fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", pfad("link"));
    const std::string zuLang = "Zeile 1 der Datei ist länger als 1 MiB.\n";
    const std::tuple<std::string, std::string, std::string> eingaben[] = {
        { "/dev/zero", "", "File access denied.\n" },
        { pfad("link"), "", "File access denied.\n" },
        { pfad("fifo"), "", "File access denied.\n" },
        { "-", "</dev/zero", zuLang },
    };
    for (const auto &befehl : alleBefehle) {
        for (const auto &[datei, umleitung, meldung] : eingaben) {
            SCOPED_TRACE(befehl.back() + " " + datei + " " + umleitung);
            const Lauf l = laufMit(mitDatei(befehl, datei), umleitung);
            EXPECT_EQ(l.Status, 1);
            EXPECT_EQ(l.Aus, "");
            EXPECT_EQ(l.Fehler, meldung);
            EXPECT_LT(l.Dauer.count(), 2.0);
        }
    }
}

// Standard input that stays open after the graph is read no further: the command ends at once.
TEST_F(Kommandozeile, OffeneStandardeingabeEndetNachDemGraphen)
{
    ASSERT_EQ(::mkfifo(pfad("fifo").c_str(), 0644), 0);
    // Held open for reading and writing, the FIFO never ends for the tool.
    const int fd = ::open(pfad("fifo").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    const std::string graph = lies(pfad("standard.txt"));
    ASSERT_EQ(::write(fd, graph.data(), graph.size()), static_cast<ssize_t>(graph.size()));
    const Lauf l = laufMit({ "tsp", "-" }, "<" + inAnfuehrung(pfad("fifo")));
    ::close(fd);
    EXPECT_EQ(l.Status, 0);
    EXPECT_EQ(l.Aus, "AB-BC-CE-EF-FD-DA-\n");
    EXPECT_LT(l.Dauer.count(), 2.0);
}

// Standard input that cannot be read, closed or a folder, is an error with exit 1.
TEST_F(Kommandozeile, UnlesbareStandardeingabe)
{
    const std::pair<std::string, std::string> faelle[] = {
        { "<&-", "I/O error 9.\n" },
        { "<" + inAnfuehrung(ordner.string()), "I/O error 21.\n" },
    };
    for (const auto &[umleitung, meldung] : faelle) {
        SCOPED_TRACE(umleitung);
        const Lauf l = laufMit({ "existenz", "-" }, umleitung);
        EXPECT_EQ(l.Status, 1);
        EXPECT_EQ(l.Fehler, meldung);
    }
}

// A result or message that cannot be written is an error with exit 1; standard error says why
// as long as it works itself.
TEST_F(Kommandozeile, SchreibfehlerSindFehler)
{
    schreib("kaputt.txt", "1\nA\n-\n1\nAA,abc\n");
    const std::tuple<std::vector<std::string>, std::string, std::string> faelle[] = {
        { { "existenz", pfad("standard.txt") }, ">/dev/full", "Disk full.\n" },
        { { "--ablauf", "tsp", pfad("standard.txt") }, ">/dev/full", "Disk full.\n" },
        { { "matrix", pfad("standard.txt") }, ">&-", "I/O error 9.\n" },
        { { "existenz", pfad("standard.txt") }, ">/dev/full 2>&-", "" },
        { { "existenz", pfad("kaputt.txt") }, "2>/dev/full", "" },
        { { "existenz", pfad("kaputt.txt") }, "2>&-", "" },
    };
    for (const auto &[argumente, umleitung, meldung] : faelle) {
        SCOPED_TRACE(argumente.front() + " " + umleitung);
        const Lauf l = laufMit(argumente, umleitung);
        EXPECT_EQ(l.Status, 1);
        EXPECT_EQ(l.Fehler, meldung);
    }
}

// A file in UTF-8, with or without a byte-order mark, gives its names as written.
TEST_F(Kommandozeile, Utf8Dateien)
{
    const std::string graph = "2\n\xc3\x84\n\xc3\x96\n-\n1\n\xc3\x84\xc3\x96,3\n";
    for (const std::string &anfang : { std::string(), std::string("\xef\xbb\xbf") }) {
        schreib("utf8.txt", anfang + graph);
        const Lauf l = lauf({ "breitensuche", pfad("utf8.txt") });
        EXPECT_EQ(l.Status, 0);
        EXPECT_EQ(l.Aus, "ÄÖ, \n") << anfang.size();
    }
}

// ---------------------------------------------------------------------------------------------
// aufgabe, zeichne, arbeitsblatt

// The same seed prints the same graph file twice, and that graph has an Euler circuit.
TEST_F(Kommandozeile, AufgabeGleicherSeedGleicherGraph)
{
    const Lauf erster = lauf({ "aufgabe", "--art", "eulersch", "--seed", "7" });
    const Lauf zweiter = lauf({ "aufgabe", "--art", "eulersch", "--seed", "7" });
    EXPECT_EQ(erster.Status, 0);
    EXPECT_EQ(erster.Fehler, "");
    EXPECT_EQ(erster.Aus, zweiter.Aus);
    EXPECT_TRUE(erster.Aus.starts_with("6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n"))
        << erster.Aus;
    EXPECT_EQ(lauf({ "existenz", "-" }, erster.Aus).Aus, "Ja, es gibt einen Eulerkreis!\n");
}

// Without --seed the seed chosen is named on standard error, and it gives the same graph again.
TEST_F(Kommandozeile, AufgabeNenntDenGewaehltenSeed)
{
    const Lauf l = lauf({ "aufgabe", "--knoten", "7", "--kanten", "8-12", "--art", "hamiltonsch" });
    ASSERT_EQ(l.Status, 0);
    ASSERT_TRUE(l.Fehler.starts_with("Seed: ") && l.Fehler.ends_with("\n")) << l.Fehler;
    const std::string seed = l.Fehler.substr(6, l.Fehler.size() - 7);
    EXPECT_EQ(
        lauf({ "aufgabe", "--seed", seed, "--art", "hamiltonsch", "--kanten", "8-12", "--knoten", "7" }).Aus,
        l.Aus);
    EXPECT_NE(lauf({ "hamilton", "-" }, l.Aus).Aus, "Es gibt keinen Hamiltonkreis\n");
}

// A wish that no graph fulfils or a value that is no number is an error with nothing printed; an
// unknown or repeated option is bad usage.
TEST_F(Kommandozeile, AufgabeFehlerUndFalscherAufruf)
{
    struct Fall
    {
        std::vector<std::string> Argumente;
        int Status;
        std::string Fehler;
    };
    const std::vector<Fall> faelle = {
        { { "aufgabe", "--art", "eulersch", "--knoten", "2", "--seed", "1" }, 1,
            "Einen eulerschen Graphen mit 2 Knoten gibt es ohne Schleifen und ohne parallele Kanten "
            "nicht.\n" },
        { { "aufgabe", "--knoten", "4", "--kanten", "7-9" }, 1,
            "Einen Graphen mit 4 Knoten und 7 bis 9 Kanten gibt es ohne Schleifen und ohne parallele Kanten "
            "nicht; "
            "möglich sind 0 bis 6 Kanten.\n" },
        { { "aufgabe", "--kanten", "viele" }, 1,
            "Der Kantenbereich „viele“ ist kein Bereich von 0 bis 100 der Form MIN-MAX.\n" },
        { { "aufgabe", "--knoten", "12" }, 1, "Die Knotenzahl muss eine Zahl von 2 bis 10 sein.\n" },
        { { "aufgabe", "--seed", "-1" }, 1,
            "Der Seed „-1“ ist keine ganze Zahl von 0 bis 18446744073709551615.\n" },
        { { "aufgabe", "--art", "baum" }, 1,
            "Die Art „baum“ gibt es nicht; möglich sind keine, zusammenhaengend, eulersch, nicht-eulersch, "
            "hamiltonsch und nicht-hamiltonsch.\n" },
    };
    for (const Fall &fall : faelle) {
        const Lauf l = lauf(fall.Argumente);
        EXPECT_EQ(l.Status, fall.Status);
        EXPECT_EQ(l.Aus, "");
        EXPECT_EQ(l.Fehler, fall.Fehler);
    }
    for (const std::vector<std::string> &argumente :
        { std::vector<std::string> { "aufgabe", "--farbe", "rot" }, { "aufgabe", "--knoten" },
            { "aufgabe", "--schleifen", "--schleifen" } }) {
        const Lauf l = lauf(argumente);
        EXPECT_EQ(l.Status, 2);
        EXPECT_EQ(l.Aus, "");
        EXPECT_TRUE(l.Fehler.starts_with("Aufruf: graphen-cli aufgabe")) << l.Fehler;
    }
}

// The drawing as TikZ and Graphviz text, with the result of a command marked.
TEST_F(Kommandozeile, Zeichne)
{
    const Lauf tikz = lauf({ "zeichne", "tikz", pfad("standard.txt"), "dijkstra", "1" });
    EXPECT_EQ(tikz.Status, 0);
    EXPECT_TRUE(tikz.Aus.starts_with("\\begin{tikzpicture}")) << tikz.Aus;
    auto anzahl = [](const std::string &text, const std::string &teil) {
        int n = 0;
        for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(anzahl(tikz.Aus, "\\node[knoten]"), 6);
    EXPECT_EQ(anzahl(tikz.Aus, "\\draw[ergebnis"), 5);
    // Without a command every line is plain, the covered BC,5 dashed and grey.
    const std::string ohne = lauf({ "zeichne", "tikz", pfad("standard.txt") }).Aus;
    EXPECT_EQ(anzahl(ohne, "\\draw[kante]"), 9);
    EXPECT_EQ(anzahl(ohne, "\\draw[kante, dashed, gray]"), 1);
    const Lauf dot = lauf({ "zeichne", "dot", "-", "tiefensuche" }, lies(pfad("standard.txt")));
    EXPECT_EQ(dot.Status, 0);
    EXPECT_TRUE(dot.Aus.starts_with("graph Graphen {")) << dot.Aus;
    EXPECT_EQ(anzahl(dot.Aus, "style=bold"), 5);

    EXPECT_EQ(lauf({ "zeichne", "tikz", pfad("standard.txt"), "dijkstra", "9" }).Fehler,
        "Der Startknoten muss eine Zahl von 1 bis 6 sein.\n");
    for (const std::vector<std::string> &argumente :
        { std::vector<std::string> { "zeichne", "svg", pfad("standard.txt") }, { "zeichne", "tikz" },
            { "zeichne", "tikz", pfad("standard.txt"), "matrix", "1" } }) {
        const Lauf l = lauf(argumente);
        EXPECT_EQ(l.Status, 2);
        EXPECT_TRUE(l.Fehler.starts_with("Aufruf: graphen-cli zeichne")) << l.Fehler;
    }
}

// The worksheet has two pages: the task, the edge list and no result on the first, the answer key
// with the result, the table or the container states on the second.
TEST_F(Kommandozeile, ArbeitsblattAlsPdf)
{
    auto seite = [this](const std::string &pdf, int nummer) {
        const std::string befehl = "pdftotext -layout -f " + std::to_string(nummer) + " -l "
            + std::to_string(nummer) + " " + inAnfuehrung(pdf) + " " + inAnfuehrung(pfad("seite.txt"));
        EXPECT_EQ(std::system(befehl.c_str()), 0);
        // Runs of blanks and line ends as one blank: the layout spaces words as it likes.
        std::string text;
        for (char c : lies(pfad("seite.txt")))
            if (!std::isspace(static_cast<unsigned char>(c)))
                text += c;
            else if (!text.empty() && text.back() != ' ')
                text += ' ';
        return text;
    };
    const Lauf l = lauf({ "arbeitsblatt", "dijkstra", pfad("standard.txt"), pfad("blatt.pdf"), "1" });
    ASSERT_EQ(l.Status, 0) << l.Fehler;
    EXPECT_EQ(l.Aus, "");
    EXPECT_EQ(l.Fehler, "");
    const std::string info
        = "pdfinfo " + inAnfuehrung(pfad("blatt.pdf")) + " >" + inAnfuehrung(pfad("info.txt"));
    ASSERT_EQ(std::system(info.c_str()), 0);
    EXPECT_NE(lies(pfad("info.txt")).find("Pages:           2\n"), std::string::npos)
        << lies(pfad("info.txt"));
    const std::string erste = seite(pfad("blatt.pdf"), 1);
    EXPECT_NE(
        erste.find("Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege ab A."), std::string::npos);
    EXPECT_NE(erste.find("Kanten: AB,1 AC,2 AD,3 AE,4 BC,5 BC,6 BE,7 CE,8 DF,9 EF,10"), std::string::npos)
        << erste;
    EXPECT_EQ(erste.find("BA-CA-DA-EA-FD-"), std::string::npos);
    // The pupil's line first, and Dijkstra's table to fill in: its head and a row per node.
    EXPECT_TRUE(erste.starts_with("Name: ") && erste.find(" Klasse: ") < erste.find(" Datum: ")) << erste;
    EXPECT_NE(erste.find("Knoten Distanz Vorgänger Fertig A B C D E F Lösungsweg:"), std::string::npos)
        << erste;
    const std::string zweite = seite(pfad("blatt.pdf"), 2);
    EXPECT_NE(zweite.find("Lösung"), std::string::npos);
    EXPECT_NE(zweite.find("Ergebnis: BA-CA-DA-EA-FD-"), std::string::npos) << zweite;
    EXPECT_NE(zweite.find("Vorgänger"), std::string::npos);
    EXPECT_NE(zweite.find("BC,5 zählt nicht: BC,6 steht später in der Liste."), std::string::npos) << zweite;

    ASSERT_EQ(
        lauf({ "arbeitsblatt", "tiefensuche-stack", pfad("standard.txt"), pfad("stapel.pdf") }).Status, 0);
    const std::string stapel = seite(pfad("stapel.pdf"), 2);
    EXPECT_NE(stapel.find("Schritt 1: Start bei A: A auf den Stapel."), std::string::npos) << stapel;
    EXPECT_NE(stapel.find("Ergebnis: AB, BC, CE, EF, FD,"), std::string::npos) << stapel;

    ASSERT_EQ(lauf({ "arbeitsblatt", "tsp", pfad("standard.txt"), pfad("tsp.pdf") }).Status, 0);
    EXPECT_NE(seite(pfad("tsp.pdf"), 2).find("Gesamtgewicht: "), std::string::npos);
    // A spanning tree's result states its weight; the sheet says it once.
    ASSERT_EQ(lauf({ "arbeitsblatt", "kruskal", pfad("standard.txt"), pfad("kruskal.pdf") }).Status, 0);
    const std::string kruskal = seite(pfad("kruskal.pdf"), 2);
    EXPECT_NE(kruskal.find("Gewicht: 19"), std::string::npos) << kruskal;
    EXPECT_EQ(kruskal.find("Gesamtgewicht"), std::string::npos) << kruskal;

    // An error writes no file.
    const Lauf fehler = lauf({ "arbeitsblatt", "dijkstra", pfad("standard.txt"), pfad("nie.pdf"), "x" });
    EXPECT_EQ(fehler.Status, 1);
    EXPECT_EQ(fehler.Fehler, "'x' is not a valid integer value.\n");
    EXPECT_FALSE(fs::exists(pfad("nie.pdf")));
}

// Only the worksheet loads Qt. The dynamic loader names every object it maps into the process,
// whether the program needs it from the start or opens it later; the worksheet's list shows that
// a Qt library is seen where there is one.
TEST_F(Kommandozeile, NurDasArbeitsblattLaedtQt)
{
    auto geladen = [this](const std::vector<std::string> &argumente) {
        const fs::path protokolle = ordner / "geladen";
        fs::remove_all(protokolle);
        fs::create_directory(protokolle);
        std::string befehl = "LD_DEBUG=files LD_DEBUG_OUTPUT=" + inAnfuehrung((protokolle / "ld").string())
            + " " + inAnfuehrung(GRAPHEN_CLI);
        for (const auto &a : argumente)
            befehl += " " + inAnfuehrung(a);
        befehl += " </dev/null >/dev/null 2>&1";
        std::system(befehl.c_str());
        std::string alles;
        for (const auto &protokoll : fs::directory_iterator(protokolle))
            alles += lies(protokoll.path().string());
        return alles;
    };
    const std::string datei = pfad("standard.txt");
    std::vector<std::vector<std::string>> aufrufe = {
        {},
        { "aufgabe", "--seed", "1" },
        { "zeichne", "dot", datei, "tsp" },
        { "pruefe", "existenz", datei, "ja" },
        { "liste", pfad("fehlt.txt") },
    };
    for (const auto &befehl : alleBefehle)
        aufrufe.push_back(mitDatei(befehl, datei));
    for (const auto &aufruf : aufrufe) {
        const std::string text = geladen(aufruf);
        const std::string name = aufruf.empty() ? std::string("(ohne Argumente)") : aufruf.front();
        EXPECT_NE(text.find("file=libc.so"), std::string::npos) << name << ": " << text;
        EXPECT_EQ(text.find("libQt"), std::string::npos) << name << ": " << text;
    }
    EXPECT_NE(geladen({ "arbeitsblatt", "dijkstra", datei, pfad("blatt.pdf") }).find("file=libQt6Gui"),
        std::string::npos);
    EXPECT_TRUE(fs::exists(pfad("blatt.pdf")));
}

// A graphen-cli without the worksheet program beside it says so, and writes nothing.
TEST_F(Kommandozeile, ArbeitsblattOhneSeinProgramm)
{
    fs::create_directory(ordner / "bin");
    fs::copy_file(GRAPHEN_CLI, ordner / "bin" / "graphen-cli");
    const std::string befehl = inAnfuehrung(pfad("bin/graphen-cli")) + " arbeitsblatt existenz "
        + inAnfuehrung(pfad("standard.txt")) + " " + inAnfuehrung(pfad("blatt.pdf")) + " 2>"
        + inAnfuehrung(pfad("fehler"));
    const int status = std::system(befehl.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_TRUE(lies(pfad("fehler"))
                    .starts_with("Das Programm für Arbeitsblätter lässt sich nicht starten: "
                        + (fs::canonical(ordner) / "libexec" / "graphen" / "graphen-arbeitsblatt").string()))
        << lies(pfad("fehler"));
    EXPECT_FALSE(fs::exists(pfad("blatt.pdf")));
}

/// What a target of an output is, as lstat and stat see it, and what it holds.
struct Zielstand
{
    bool Vorhanden = false;
    bool Link = false;
    mode_t Art = 0; ///< S_IFREG, S_IFIFO, ... of what it names
    ino_t Knoten = 0;
    nlink_t Links = 0;
    uid_t Besitzer = 0;
    mode_t Rechte = 0;
    std::string Anfang; ///< the first bytes of a regular file
};

Zielstand StandVon(const std::string &pfad)
{
    Zielstand z;
    struct stat info
    {
    };
    if (::lstat(pfad.c_str(), &info) != 0)
        return z;
    z.Vorhanden = true;
    z.Link = S_ISLNK(info.st_mode);
    if (::stat(pfad.c_str(), &info) != 0)
        return z;
    z.Art = info.st_mode & S_IFMT;
    z.Knoten = info.st_ino;
    z.Links = info.st_nlink;
    z.Besitzer = info.st_uid;
    z.Rechte = info.st_mode & 07777;
    if (S_ISREG(info.st_mode)) {
        std::ifstream datei(pfad, std::ios::binary);
        char puffer[5] = {};
        datei.read(puffer, 5);
        z.Anfang.assign(puffer, static_cast<std::size_t>(datei.gcount()));
    }
    return z;
}

// Every kind of target the worksheet may be asked to write. Only a regular file, or a link to one,
// is written, in full, keeping its links, hard links, owner and mode; anything else is refused
// with nothing changed. The name is used byte for byte.
TEST_F(Kommandozeile, ArbeitsblattZiele)
{
    const bool root = ::geteuid() == 0;
    const std::string graph = pfad("standard.txt");
    fs::permissions(ordner, fs::perms::all);
    fs::permissions(graph, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    struct Fall
    {
        std::string Name;
        std::string Ziel; ///< the name given on the command line
        std::function<bool()> Lege; ///< makes the target; false: the case cannot be made here
        int Status;
        std::string Meldung;
        std::function<void(const Zielstand &vorher, const Zielstand &nachher)> Pruefe;
        std::string Vorsatz = ""; ///< runs the tool through this (a change of user)
    };
    const auto alt = [](const std::string &p, mode_t rechte = 0644) {
        std::ofstream(p, std::ios::binary) << "alt";
        return ::chmod(p.c_str(), rechte) == 0;
    };
    const auto unveraendert = [](const Zielstand &vorher, const Zielstand &nachher) {
        EXPECT_EQ(nachher.Vorhanden, vorher.Vorhanden);
        EXPECT_EQ(nachher.Link, vorher.Link);
        EXPECT_EQ(nachher.Art, vorher.Art);
        EXPECT_EQ(nachher.Knoten, vorher.Knoten);
        EXPECT_EQ(nachher.Rechte, vorher.Rechte);
        EXPECT_EQ(nachher.Anfang, vorher.Anfang);
    };
    const auto pdfAnOrt = [](const Zielstand &vorher, const Zielstand &nachher) {
        EXPECT_EQ(nachher.Anfang, "%PDF-");
        EXPECT_EQ(nachher.Link, vorher.Link);
        EXPECT_EQ(nachher.Links, vorher.Links);
        EXPECT_EQ(nachher.Besitzer, vorher.Besitzer);
        EXPECT_EQ(nachher.Rechte, vorher.Rechte);
    };
    // Another user can run the tool only where the build lies open to everyone.
    const std::string alsAnderer = "setpriv --reuid=4343 --regid=4343 --clear-groups ";
    const bool andererMoeglich = root
        && std::system((alsAnderer + inAnfuehrung(GRAPHEN_CLI) + " >/dev/null 2>&1; test $? -eq 2").c_str())
            == 0;
    const std::string gesperrt = pfad("gesperrt");
    const std::string voll = pfad("voll");
    std::vector<Fall> faelle = {
        { "FIFO", pfad("fifo"), [&] { return ::mkfifo(pfad("fifo").c_str(), 0644) == 0; }, 1,
            "File access denied.\n", unveraendert },
        { "Gerät", pfad("geraet"),
            [&] {
                // As root a device of its own; else a link to one, which stands for it.
                if (root)
                    return ::mknod(pfad("geraet").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                return ::symlink("/dev/null", pfad("geraet").c_str()) == 0;
            },
            1, "File access denied.\n", unveraendert },
        { "Ordner", pfad("ordner"), [&] { return fs::create_directory(pfad("ordner")); }, 1,
            "File access denied.\n", unveraendert },
        { "Linkschleife", pfad("schleife-a"),
            [&] {
                return ::symlink("schleife-b", pfad("schleife-a").c_str()) == 0
                    && ::symlink("schleife-a", pfad("schleife-b").c_str()) == 0;
            },
            1, "File access denied.\n", unveraendert },
        { "hängender Link", pfad("haengt"),
            [&] {
                return ::symlink("neu/../ziel.pdf", pfad("haengt").c_str()) == 0
                    && fs::create_directory(pfad("neu"));
            },
            0, "",
            [&](const Zielstand &, const Zielstand &nachher) {
                EXPECT_TRUE(nachher.Link);
                EXPECT_EQ(nachher.Anfang, "%PDF-");
            } },
        { "Link auf eine Datei", pfad("verweis"),
            [&] { return alt(pfad("echt.pdf")) && ::symlink("echt.pdf", pfad("verweis").c_str()) == 0; }, 0,
            "", pdfAnOrt },
        { "harter Link", pfad("hart.pdf"),
            [&] {
                return alt(pfad("hart.pdf"), 0640)
                    && ::link(pfad("hart.pdf").c_str(), pfad("zweit.pdf").c_str()) == 0;
            },
            0, "",
            [&](const Zielstand &vorher, const Zielstand &nachher) {
                pdfAnOrt(vorher, nachher);
                EXPECT_EQ(nachher.Knoten, vorher.Knoten);
                EXPECT_EQ(StandVon(pfad("zweit.pdf")).Anfang, "%PDF-");
            } },
        // Root may write a write-protected file, and does, keeping its mode.
        { "schreibgeschützt", pfad("fest.pdf"), [&] { return alt(pfad("fest.pdf"), 0444); }, root ? 0 : 1,
            root ? "" : "File access denied.\n",
            root ? std::function(pdfAnOrt) : std::function(unveraendert) },
        { "Datei in einem Ordner ohne Schreibrecht", gesperrt + "/a.pdf",
            [&] {
                // Root writes into any folder: the case needs another user.
                return (!root || andererMoeglich) && fs::create_directory(gesperrt)
                    && alt(gesperrt + "/a.pdf", 0666) && ::chmod(gesperrt.c_str(), 0555) == 0;
            },
            0, "",
            [&](const Zielstand &vorher, const Zielstand &nachher) {
                pdfAnOrt(vorher, nachher);
                EXPECT_EQ(nachher.Knoten, vorher.Knoten);
                EXPECT_EQ(std::distance(fs::directory_iterator(gesperrt), fs::directory_iterator()), 1);
            },
            root ? alsAnderer : "" },
        { "neue Datei in einem Ordner ohne Schreibrecht", gesperrt + "/neu.pdf",
            [&] { return fs::exists(gesperrt); }, root ? 0 : 1, root ? "" : "File access denied.\n",
            [&](const Zielstand &, const Zielstand &nachher) { EXPECT_EQ(nachher.Vorhanden, root); } },
        { "Name außerhalb von UTF-8", pfad("\xff.pdf"), [] { return true; }, 0, "",
            [&](const Zielstand &, const Zielstand &nachher) {
                EXPECT_EQ(nachher.Anfang, "%PDF-");
                EXPECT_FALSE(fs::exists(pfad("\xEF\xBF\xBD.pdf")));
            } },
    };
    if (root) {
        // Another user's file, written by root, and root's file written by another user: the
        // owner stays.
        faelle.push_back({ "Datei eines anderen", pfad("fremd.pdf"),
            [&] {
                return alt(pfad("fremd.pdf"), 0664) && ::chown(pfad("fremd.pdf").c_str(), 4242, 4242) == 0;
            },
            0, "", pdfAnOrt });
        faelle.push_back({ "Datei von root für einen anderen", pfad("wurzel.pdf"),
            [&] { return andererMoeglich && alt(pfad("wurzel.pdf"), 0666); }, 0, "", pdfAnOrt, alsAnderer });
        faelle.push_back({ "volles Dateisystem", voll + "/a.pdf",
            [&] {
                return fs::create_directory(voll)
                    && std::system(
                           ("mount -t tmpfs -o size=12k graphen-voll " + inAnfuehrung(voll) + " 2>/dev/null")
                               .c_str())
                    == 0
                    && alt(voll + "/a.pdf");
            },
            1, "Disk full.\n", unveraendert });
    }
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        if (!fall.Lege()) {
            std::cout << "nicht prüfbar hier: " << fall.Name << '\n';
            continue;
        }
        const Zielstand vorher = StandVon(fall.Ziel);
        std::string befehl = fall.Vorsatz + "timeout 20 " + inAnfuehrung(GRAPHEN_CLI);
        for (const std::string &a : { std::string("arbeitsblatt"), std::string("tsp"), graph, fall.Ziel })
            befehl += " " + inAnfuehrung(a);
        befehl += " </dev/null >" + inAnfuehrung(pfad("aus")) + " 2>" + inAnfuehrung(pfad("fehler"));
        const int status = std::system(befehl.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, fall.Status);
        EXPECT_EQ(lies(pfad("fehler")), fall.Meldung);
        fall.Pruefe(vorher, StandVon(fall.Ziel));
    }
    if (root)
        std::system(("umount " + inAnfuehrung(voll) + " 2>/dev/null").c_str());
    ::chmod(gesperrt.c_str(), 0755);
}

// A class set: N task pages, then N answer keys in the same order, each page with its seed; the
// edge list of task page i is that of graphen-cli aufgabe --seed S+i with the same options. A set
// the generator cannot fill, a count outside 1..40 and bad usage write nothing.
TEST_F(Kommandozeile, ArbeitsblattKlassensatz)
{
    const std::vector<std::string> optionen { "--knoten", "5", "--gewichte", "2-7", "--art",
        "zusammenhaengend" };
    std::vector<std::string> aufruf { "arbeitsblatt", "--varianten", "4" };
    aufruf.insert(aufruf.end(), optionen.begin(), optionen.end());
    for (const std::string &a :
        { std::string("--seed"), std::string("300"), std::string("prim"), pfad("satz.pdf") })
        aufruf.push_back(a);
    const Lauf l = lauf(aufruf);
    ASSERT_EQ(l.Status, 0) << l.Fehler;
    EXPECT_EQ(l.Fehler, "");
    ASSERT_EQ(
        std::system(
            ("pdfinfo " + inAnfuehrung(pfad("satz.pdf")) + " >" + inAnfuehrung(pfad("info.txt"))).c_str()),
        0);
    EXPECT_NE(lies(pfad("info.txt")).find("Pages:           8\n"), std::string::npos)
        << lies(pfad("info.txt"));
    const auto seite = [this](int nummer) {
        const std::string befehl = "pdftotext -layout -f " + std::to_string(nummer) + " -l "
            + std::to_string(nummer) + " " + inAnfuehrung(pfad("satz.pdf")) + " "
            + inAnfuehrung(pfad("seite.txt"));
        EXPECT_EQ(std::system(befehl.c_str()), 0);
        std::string text;
        for (char c : lies(pfad("seite.txt")))
            if (!std::isspace(static_cast<unsigned char>(c)))
                text += c;
            else if (!text.empty() && text.back() != ' ')
                text += ' ';
        return text;
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        std::vector<std::string> aufgabe { "aufgabe" };
        aufgabe.insert(aufgabe.end(), optionen.begin(), optionen.end());
        aufgabe.push_back("--seed");
        aufgabe.push_back(std::to_string(300 + i));
        const Lauf graph = lauf(aufgabe);
        ASSERT_EQ(graph.Status, 0);
        // The edge lines after the separator, as the sheet lists them.
        std::istringstream zeilen(graph.Aus);
        std::string zeile, kanten = "Kanten:";
        bool nachTrenner = false;
        bool anzahl = false;
        while (std::getline(zeilen, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            if (zeile.starts_with("---")) {
                nachTrenner = true;
                anzahl = true;
            } else if (nachTrenner && anzahl) {
                anzahl = false;
            } else if (nachTrenner) {
                kanten += " " + zeile;
            }
        }
        const std::string aufgabenseite = seite(1 + i);
        EXPECT_NE(aufgabenseite.find(kanten + " "), std::string::npos) << kanten << "\n" << aufgabenseite;
        EXPECT_NE(aufgabenseite.find("Seed " + std::to_string(300 + i)), std::string::npos);
        const std::string loesung = seite(5 + i);
        EXPECT_TRUE(loesung.starts_with("Lösung ")) << loesung;
        EXPECT_NE(loesung.find("Seed " + std::to_string(300 + i)), std::string::npos);
        const Lauf prim = lauf({ "prim", "-" }, graph.Aus);
        EXPECT_NE(loesung.find("Ergebnis: " + prim.Aus.substr(0, prim.Aus.find(','))), std::string::npos)
            << loesung;
    }

    // Without --seed one is chosen and named.
    const Lauf ohne = lauf({ "arbeitsblatt", "--varianten", "2", "tsp", pfad("zufall.pdf") });
    EXPECT_EQ(ohne.Status, 0);
    EXPECT_TRUE(ohne.Fehler.starts_with("Seed: ")) << ohne.Fehler;

    const std::tuple<std::vector<std::string>, int, std::string> fehler[] = {
        { { "--varianten", "41", "tsp", pfad("nie.pdf") }, 1,
            "Die Zahl der Blätter „41“ ist keine Zahl von 1 bis 40.\n" },
        { { "--varianten", "0", "tsp", pfad("nie.pdf") }, 1,
            "Die Zahl der Blätter „0“ ist keine Zahl von 1 bis 40.\n" },
        { { "--varianten", "30", "--knoten", "2", "--kanten", "1", "--gewichte", "1", "--seed", "5", "tsp",
              pfad("nie.pdf") },
            1,
            "Seed 6 ergibt denselben Graphen wie Seed 5: Die Wünsche lassen nicht 30 verschiedene Graphen "
            "zu.\n" },
        { { "--varianten", "3", "--knoten", "4", "--kanten", "1", "--art", "eulersch", "tsp",
              pfad("nie.pdf") },
            1, "" },
        { { "--varianten", "3", "--knoten", "x", "tsp", pfad("nie.pdf") }, 1,
            "Die Knotenzahl muss eine Zahl von 2 bis 10 sein.\n" },
        { { "--varianten", "3", "--unbekannt", "tsp", pfad("nie.pdf") }, 2, "Aufruf: " },
        { { "--varianten", "3", "tsp" }, 2, "Aufruf: " },
        { { "--varianten", "3", "tsp", pfad("standard.txt"), pfad("nie.pdf") }, 2, "Aufruf: " },
        { { "--varianten" }, 2, "Aufruf: " },
    };
    for (const auto &[argumente, status, meldung] : fehler) {
        std::vector<std::string> mit { "arbeitsblatt" };
        mit.insert(mit.end(), argumente.begin(), argumente.end());
        SCOPED_TRACE(argumente.size() > 1 ? argumente[1] + " " + argumente[2] : "");
        const Lauf f = lauf(mit);
        EXPECT_EQ(f.Status, status);
        if (meldung.starts_with("Aufruf: ")) {
            EXPECT_TRUE(f.Fehler.starts_with("Aufruf: graphen-cli arbeitsblatt")) << f.Fehler;
        } else if (!meldung.empty()) {
            EXPECT_EQ(f.Fehler, meldung);
        }
        EXPECT_FALSE(fs::exists(pfad("nie.pdf")));
    }
}

} // namespace
