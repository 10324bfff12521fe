#include "datei/Dateizugriff.h"
#include "graph/Fehler.h"
#include "graph/GraphBau.h"
#include "graph/U_Graph.h"

#include "Meldung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <optional>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string standardDatei = "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
                                  "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\n"
                                  "DF,9\r\nEF,10\r\n";

TGraph standardGraph()
{
    return BaueGraph(
        "ABCDEF", { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" });
}

/// A fresh folder per test, removed afterwards.
class Dateien : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "graphen-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
    }
    void TearDown() override
    {
        dateizugriff::Schreibe = ::write;
        fs::remove_all(ordner);
    }

    std::string pfad(const std::string &name) const { return (ordner / name).string(); }

    static std::string lies(const std::string &pfad)
    {
        std::ifstream datei(pfad, std::ios::binary);
        return { std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>() };
    }
    static void schreib(const std::string &pfad, const std::string &inhalt)
    {
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }
    std::vector<std::string> eintraegeImOrdner() const
    {
        std::vector<std::string> namen;
        for (const auto &e : fs::directory_iterator(ordner))
            namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    fs::path ordner;
};

TGraph ausText(const std::string &inhalt)
{
    TGraph g;
    g.LadeAusText(inhalt);
    return g;
}

// The default graph is written as its 19 CRLF lines and read back unchanged.
TEST_F(Dateien, StandardgraphHinUndZurueck)
{
    const std::string datei = pfad("standard.txt");
    standardGraph().SpeichereInDatei(datei);
    EXPECT_EQ(lies(datei), standardDatei);

    TGraph gelesen;
    gelesen.LadeAusDatei(datei);
    EXPECT_EQ(gelesen.AlsText(), standardDatei);
    EXPECT_EQ(gelesen.Kanten[11], (TKante { ' ', ' ', Unendlich })); // slots beyond the count untouched
}

// Extreme weights survive the round trip, the ten-digit negative weight included.
TEST_F(Dateien, ExtremeGewichteUeberlebenDieDatei)
{
    const TGraph g = BaueGraph("AB", { "AB,-1234567890", "BA,-2147483648", "AA,2147483647", "BB,0" });
    const TGraph gelesen = ausText(g.AlsText());
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(gelesen.Kanten[k], g.Kanten[k]) << k;
}

struct LeseFall
{
    const char *Name;
    std::string Inhalt;
    std::string Erwartet; // AlsText of the graph read
};

// The reader's tolerance: line ends, blank lines and trailing text at counts, the unread separator,
// missing trailing sections, zero and negative counts.
TEST(Datei, LesenTabelle)
{
    const LeseFall faelle[] = {
        { "nur Zeilenvorschub", "2\nA\nB\n-\n1\nAB,1\n",
            "2\r\nA\r\nB\r\n---------------------\r\n1\r\nAB,1\r\n" },
        { "letzte Zeile ohne Ende", "1\nA\n-\n1\nAA,3", "1\r\nA\r\n---------------------\r\n1\r\nAA,3\r\n" },
        { "Leerzeilen und Text nach der Zahl",
            "\n\n  2 Knoten\r\nAx\r\nBy\r\nTrenner\r\n\r\n\t1 Kante\r\nAB;7\r\n",
            "2\r\nA\r\nB\r\n---------------------\r\n1\r\nAB,7\r\n" },
        { "leerer Trenner", "1\nA\n\n0\n", "1\r\nA\r\n---------------------\r\n0\r\n" },
        { "leere Datei", "", "0\r\n---------------------\r\n0\r\n" },
        { "Ende nach den Knoten", "2\nA\nB\n", "2\r\nA\r\nB\r\n---------------------\r\n0\r\n" },
        { "Ende nach dem Trenner", "2\nA\nB\n-----\n", "2\r\nA\r\nB\r\n---------------------\r\n0\r\n" },
        { "negative Anzahlen", "-3\n-\n-1\nAB,1\n", "0\r\n---------------------\r\n0\r\n" },
        { "hexadezimale Anzahl", "$1\nA\n-\n0x1\nAA,$10\n",
            "1\r\nA\r\n---------------------\r\n1\r\nAA,16\r\n" },
        { "Wagenrücklauf mitten in der Zeile", "1\nA\rB\n-\n1\nA\rB,\r5\n",
            "1\r\nA\r\n---------------------\r\n1\r\nAB,5\r\n" },
        { "Latin-1-Namen", "1\n\xe4\n-\n1\n\xe4\xe4,1\n",
            "1\r\n\xe4\r\n---------------------\r\n1\r\n\xe4\xe4,1\r\n" },
    };
    for (const LeseFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        EXPECT_EQ(ausText(fall.Inhalt).AlsText(), fall.Erwartet);
    }
}

const std::string zweiMiB(2 << 20, 'x');

struct FehlerFall
{
    const char *Name;
    std::string Inhalt;
    std::string Meldung;
};

// Malformed files end with a clear message, the first fault in reading order.
TEST(Datei, LesefehlerTabelle)
{
    const FehlerFall faelle[] = {
        { "Knotenanzahl keine Zahl", "zwei\nA\n", "Invalid numeric input" },
        { "Trenner fehlt", "1\nA\n1\nAA,1\n", "Invalid numeric input" },
        { "Kantenanzahl keine Zahl", "1\nA\n-\n1x\nAA,1\n", "Invalid numeric input" },
        { "Gewicht keine Zahl", "1\nA\n-\n1\nAA,abc\n", "'abc' is not a valid integer value" },
        { "Leerzeichen nach dem Gewicht", "1\nA\n-\n1\nAA,7 \n", "'7 ' is not a valid integer value" },
        { "kurze Kantenzeile", "1\nA\n-\n1\nAA\n", "'' is not a valid integer value" },
        { "leere Kantenzeile", "1\nA\n-\n1\n\n", "'' is not a valid integer value" },
        { "Gewicht länger als zehn Zeichen", "1\nA\n-\n1\nAA,12345678901\n",
            "'12345678901' is not a valid integer value" },
        { "Nullbyte im Gewicht", std::string("1\nA\n-\n1\nAA,1") + '\0' + "2\n",
            "'1\u24002' is not a valid integer value" },
        { "Latin-1 im Gewicht", "1\nA\n-\n1\nAA,\xe4\n", "'\xc3\xa4' is not a valid integer value" },
        { "zu viele Knoten", "11\nA\n", "Zu viele Knoten: Die Datei nennt 11, erlaubt sind höchstens 10" },
        { "zu viele Kanten", "0\n-\n101\n",
            "Zu viele Kanten: Die Datei nennt 101, erlaubt sind höchstens 100" },
        { "zu viele Knoten vor falschen Zeilen", "12\n\n\n",
            "Zu viele Knoten: Die Datei nennt 12, erlaubt sind höchstens 10" },
        { "Datei endet in den Knoten", "3\nA\nB\n",
            "Die Datei endet vorzeitig: Es fehlen Knotenzeilen, erwartet waren 3" },
        { "Datei endet in den Kanten", "1\nA\n-\n2\nAA,1\n",
            "Die Datei endet vorzeitig: Es fehlen Kantenzeilen, erwartet waren 2" },
        { "leere Knotenzeile", "\n3\nA\n\r\nC\n",
            "Zeile 4 der Datei ist leer, dort wird der Name eines Knotens erwartet" },
        { "zu lange Knotenzeile", "2\nA\n" + zweiMiB + "\n", "Zeile 3 der Datei ist länger als 1 MiB" },
        { "zu langer Trenner", "1\nA\n" + zweiMiB + "\n0\n", "Zeile 3 der Datei ist länger als 1 MiB" },
        { "zu lange Kantenzeile", "1\nA\n-\n1\nAA," + zweiMiB, "Zeile 5 der Datei ist länger als 1 MiB" },
        { "zu lange Zeile vor der Anzahl", "\n" + std::string(2 << 20, ' ') + "1\n",
            "Zeile 2 der Datei ist länger als 1 MiB" },
        { "Nullbytes ohne Zeilenende", std::string(2 << 20, '\0'), "Zeile 1 der Datei ist länger als 1 MiB" },
        { "Gewichtsfehler vor zu langer Zeile", "1\nA\n-\n2\nAA,x\n" + zweiMiB,
            "'x' is not a valid integer value" },
        { "Gewichtsfehler vor dem vorzeitigen Ende", "1\nA\n-\n3\nAA,x\nAA,1\n",
            "'x' is not a valid integer value" },
        // UTF-8 would read the weight as 5, but the byte FF makes the file Latin-1.
        { "Latin-1 entscheidet erst am Ende",
            "1\nA\n-\n2\n\xc3\x84"
            "B,5\nAA,\xff\n",
            "',5' is not a valid integer value" },
    };
    for (const FehlerFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        EXPECT_EQ(meldungVon([&] { ausText(fall.Inhalt); }), fall.Meldung);
    }
}

// File system errors get the runtime's messages.
TEST_F(Dateien, DateisystemFehlerBeimOeffnen)
{
    TGraph g;
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(pfad("fehlt.txt")); }), "File not found");
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(pfad("kein/ordner.txt")); }), "Invalid filename");
    schreib(pfad("datei"), "x");
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(pfad("datei/unter.txt")); }), "Invalid filename");
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(ordner.string()); }), "File access denied");
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(pfad(std::string(300, 'n'))); }), "Invalid filename");
}

// Each system error number maps onto its message.
TEST(Datei, FehlernummernUndMeldungen)
{
    const std::pair<int, std::string> faelle[] = {
        { EMFILE, "Too many open files" },
        { ENFILE, "Too many open files" },
        { EACCES, "File access denied" },
        { EPERM, "File access denied" },
        { EROFS, "File access denied" },
        { EISDIR, "File access denied" },
        { ENOSPC, "Disk full" },
        { EDQUOT, "Disk full" },
        { ENOTDIR, "Invalid filename" },
        { ENAMETOOLONG, "Invalid filename" },
        { EIO, "I/O error 5" },
        { EFBIG, "I/O error 27" },
    };
    for (const auto &[nummer, meldung] : faelle)
        EXPECT_EQ(dateizugriff::Meldung(nummer, "/tmp/x.txt", true), meldung) << nummer;
    EXPECT_EQ(dateizugriff::Meldung(ENOENT, "/tmp/x.txt", true), "File not found");
    EXPECT_EQ(dateizugriff::Meldung(ENOENT, "/tmp/gibt/es/nicht/x.txt", true), "Invalid filename");
    EXPECT_EQ(dateizugriff::Meldung(ENOENT, "/tmp/x.txt", false), "Invalid filename");
}

// Saving into a missing folder or onto a folder fails without leaving anything behind.
TEST_F(Dateien, SpeicherfehlerDesDateisystems)
{
    const TGraph g = standardGraph();
    EXPECT_EQ(meldungVon([&] { g.SpeichereInDatei(pfad("kein/ordner.txt")); }), "Invalid filename");
    fs::create_directory(pfad("ordner"));
    EXPECT_EQ(meldungVon([&] { g.SpeichereInDatei(pfad("ordner")); }), "File access denied");
    EXPECT_EQ(meldungVon([&] { g.SpeichereInDatei(pfad(std::string(300, 'n'))); }), "Invalid filename");
    EXPECT_EQ(eintraegeImOrdner(), std::vector<std::string> { "ordner" });
}

int fehlerNummer = ENOSPC;
std::size_t erlaubteBytes = 0;

ssize_t scheiterndesSchreiben(int fd, const void *daten, std::size_t laenge)
{
    if (erlaubteBytes == 0) {
        errno = fehlerNummer;
        return -1;
    }
    const std::size_t n = std::min(laenge, erlaubteBytes);
    erlaubteBytes -= n;
    return ::write(fd, daten, n);
}

// A write that fails at any byte leaves the old file exactly as it was and no temporary file; a
// later save succeeds.
TEST_F(Dateien, AbgebrochenesSpeichernLaesstDieAlteDatei)
{
    const std::string datei = pfad("graph.txt");
    schreib(datei, "alter Inhalt");
    const TGraph g = standardGraph();
    dateizugriff::Schreibe = scheiterndesSchreiben;
    for (std::size_t bytes = 0; bytes < standardDatei.size(); ++bytes) {
        erlaubteBytes = bytes;
        EXPECT_EQ(meldungVon([&] { g.SpeichereInDatei(datei); }), "Disk full") << bytes;
        ASSERT_EQ(lies(datei), "alter Inhalt") << bytes;
        ASSERT_EQ(eintraegeImOrdner(), std::vector<std::string> { "graph.txt" }) << bytes;
    }
    fehlerNummer = EIO;
    erlaubteBytes = 3;
    EXPECT_EQ(meldungVon([&] { g.SpeichereInDatei(datei); }), "I/O error 5");
    fehlerNummer = ENOSPC;

    dateizugriff::Schreibe = ::write;
    g.SpeichereInDatei(datei);
    EXPECT_EQ(lies(datei), standardDatei);
    EXPECT_EQ(eintraegeImOrdner(), std::vector<std::string> { "graph.txt" });
}

// Saving through a symbolic link replaces the file it points to and keeps the link and the rights.
TEST_F(Dateien, SpeichernErhaeltLinkUndRechte)
{
    const std::string ziel = pfad("ziel.txt");
    schreib(ziel, "alt");
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(ziel, pfad("link.txt"));
    standardGraph().SpeichereInDatei(pfad("link.txt"));
    EXPECT_TRUE(fs::is_symlink(pfad("link.txt")));
    EXPECT_EQ(lies(ziel), standardDatei);
    EXPECT_EQ(fs::status(ziel).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The bound is 1 MiB of text: a line end ("\n" or "\r\n") does not count, a carriage return
// inside the line does; a line after the last counted one is not read at all.
TEST(Datei, ZeilengrenzeGenau)
{
    const std::string mib(1 << 20, 'x');
    const std::string zuViel = "Zeile 2 der Datei ist länger als 1 MiB";
    const std::pair<std::string, std::string> faelle[] = {
        { "1\n" + mib + "\n-\n0\n", "(kein Fehler)" },
        { "1\n" + mib + "\r\n-\n0\n", "(kein Fehler)" },
        { "1\n" + mib, "(kein Fehler)" },
        { "1\n" + mib + "x\n-\n0\n", zuViel },
        { "1\n" + mib + "\r\r\n-\n0\n", zuViel },
        { "1\n" + mib + "\rx\n", zuViel },
        { "1\nA\n-\n0\n" + zweiMiB, "(kein Fehler)" },
    };
    for (const auto &[inhalt, meldung] : faelle)
        EXPECT_EQ(meldungVon([&] { ausText(inhalt); }), meldung) << inhalt.size();
}

struct KodierungsFall
{
    const char *Name;
    std::string Inhalt;
    std::string Erwartet; // AlsText of the graph read, Latin-1
};

// A file of valid UTF-8 with a multi-byte sequence and only Latin-1 characters is read as UTF-8,
// judged on every byte read and on nothing else; a byte-order mark at the start is skipped; any
// other file is read as Latin-1, one byte one character.
TEST(Datei, KodierungTabelle)
{
    const std::string trenner = "---------------------\r\n";
    const KodierungsFall faelle[] = {
        { "UTF-8 ohne BOM",
            "2\n\xc3\x84\nB\n-\n1\n\xc3\x84"
            "B,5\n",
            "2\r\n\xc4\r\nB\r\n" + trenner
                + "1\r\n\xc4"
                  "B,5\r\n" },
        { "UTF-8 mit BOM",
            "\xef\xbb\xbf"
            "2\n\xc3\x84\nB\n-\n1\n\xc3\x84"
            "B,5\n",
            "2\r\n\xc4\r\nB\r\n" + trenner
                + "1\r\n\xc4"
                  "B,5\r\n" },
        { "BOM vor reinem ASCII",
            "\xef\xbb\xbf"
            "1\nA\n-\n0\n",
            "1\r\nA\r\n" + trenner + "0\r\n" },
        { "Latin-1 in reinem ASCII", "1\nA\n-\n1\nAA,1\n", "1\r\nA\r\n" + trenner + "1\r\nAA,1\r\n" },
        { "Latin-1",
            "1\n\xc4\n-\n1\n\xc4"
            "B,5\n",
            "1\r\n\xc4\r\n" + trenner
                + "1\r\n\xc4"
                  "B,5\r\n" },
        { "UTF-8 mit Zeichen außerhalb von Latin-1", "1\n\xe2\x82\xac\n-\n0\n",
            "1\r\n\xe2\r\n" + trenner + "0\r\n" },
        { "Latin-1 erst im Trenner", "1\n\xc3\x84\n\xff\n0\n", "1\r\n\xc3\r\n" + trenner + "0\r\n" },
        { "Latin-1 erst hinter der Anzahl", "1 Kn\xf6ten\n\xc3\x84\n-\n0\n",
            "1\r\n\xc3\r\n" + trenner + "0\r\n" },
        { "ungelesener Rest zählt nicht", "1\n\xc3\x84\n-\n0\n\xff", "1\r\n\xc4\r\n" + trenner + "0\r\n" },
        { "BOM mitten in der Datei",
            "1\n\xef\xbb\xbf"
            "A\n-\n0\n",
            "1\r\n\xef\r\n" + trenner + "0\r\n" },
    };
    for (const KodierungsFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        EXPECT_EQ(ausText(fall.Inhalt).AlsText(), fall.Erwartet);
    }
}

/// A stream of `anfang`, then endlessly the byte `rest`, delivered in pieces of 4 KiB; without
/// `rest`, a stream that stays open after `anfang`, which the reader must not ask for more.
/// Counts the bytes it delivers.
class EndloserPuffer : public std::streambuf
{
public:
    EndloserPuffer(std::string anfang, std::optional<char> rest)
        : m_anfang(std::move(anfang))
        , m_rest(rest)
    { }
    std::size_t Geliefert() const { return m_geliefert; }

protected:
    int_type underflow() override
    {
        m_stueck.clear();
        if (m_pos < m_anfang.size()) {
            m_stueck = m_anfang.substr(m_pos, 4096);
            m_pos += m_stueck.size();
        } else if (m_rest) {
            m_stueck.assign(4096, *m_rest);
        } else {
            ADD_FAILURE() << "reads beyond the graph, where the stream would wait";
            return traits_type::eof();
        }
        m_geliefert += m_stueck.size();
        setg(m_stueck.data(), m_stueck.data(), m_stueck.data() + m_stueck.size());
        return traits_type::to_int_type(m_stueck[0]);
    }

private:
    std::string m_anfang;
    std::optional<char> m_rest;
    std::size_t m_pos = 0;
    std::string m_stueck;
    std::size_t m_geliefert = 0;
};

// An endless stream ends the reading with the line bound after little more than 1 MiB; a stream
// that goes on after the graph is not read beyond its last counted line.
TEST(Datei, StromNurSoWeitWieNoetig)
{
    for (const char endlos : { '\0', 'x', ' ' }) {
        EndloserPuffer puffer("", endlos);
        std::istream ein(&puffer);
        TGraph g;
        EXPECT_EQ(meldungVon([&] { g.LadeAusStrom(ein); }), "Zeile 1 der Datei ist länger als 1 MiB")
            << int(endlos);
        EXPECT_LE(puffer.Geliefert(), (1u << 20) + 8192u);
    }

    EndloserPuffer offen(standardDatei, std::nullopt);
    std::istream ein(&offen);
    TGraph g;
    g.LadeAusStrom(ein);
    EXPECT_EQ(g.AlsText(), standardDatei);
}

/// A stream buffer whose read fails as a closed standard input does.
class KaputterPuffer : public std::streambuf
{
protected:
    int_type underflow() override { throw DateiFehler("I/O error 9"); }
};

// A read error of the stream ends the reading with that error.
TEST(Datei, StromfehlerKommtDurch)
{
    KaputterPuffer puffer;
    std::istream ein(&puffer);
    TGraph g;
    EXPECT_EQ(meldungVon([&] { g.LadeAusStrom(ein); }), "I/O error 9");
}

/// `aktion`'s message; a test failure when it takes more than 2 s. Should it wait on the FIFO
/// `fifo` meanwhile, the FIFO's other end is opened and closed, so that the test goes on.
std::string meldungInZweiSekunden(const std::function<void()> &aktion, const std::string &fifo)
{
    auto ergebnis = std::async(std::launch::async, [&] { return meldungVon(aktion); });
    if (ergebnis.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
        ADD_FAILURE() << "takes more than 2 s";
        for (int art : { O_RDONLY, O_WRONLY }) {
            const int fd = ::open(fifo.c_str(), art | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }
    return ergebnis.get();
}

/// A socket file at `pfad`, left behind by a socket that is closed at once.
void legeSocketAn(const std::string &pfad)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    ASSERT_LT(pfad.size(), sizeof adresse.sun_path);
    pfad.copy(adresse.sun_path, pfad.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse), 0);
    ::close(fd);
}

/// The kind of file at `pfad`, links not followed.
fs::file_type artVon(const std::string &pfad)
{
    return fs::symlink_status(pfad).type();
}

/// The special files of the tests, each made by name in the test's folder: a FIFO, a socket, a
/// folder, links to them and to the device /dev/zero.
class Sonderdateien : public Dateien
{
protected:
    void SetUp() override
    {
        Dateien::SetUp();
        ASSERT_EQ(::mkfifo(pfad("fifo").c_str(), 0644), 0);
        legeSocketAn(pfad("socket"));
        fs::create_directory(pfad("ordner"));
        fs::create_symlink(pfad("fifo"), pfad("link-fifo"));
        fs::create_symlink("ordner", pfad("link-ordner"));
        fs::create_symlink("/dev/zero", pfad("link-null"));
        vorher = eintraegeImOrdner();
    }

    std::vector<std::string> vorher;
};

// Only a regular file is opened: FIFOs, sockets, devices and folders, also behind links, are
// refused at once, and a FIFO without a writer does not make the reader wait.
TEST_F(Sonderdateien, OeffnenNurRegulaererDateien)
{
    for (const std::string name : { "fifo", "link-fifo", "socket", "ordner", "link-ordner", "link-null" }) {
        TGraph g;
        EXPECT_EQ(
            meldungInZweiSekunden([&] { g.LadeAusDatei(pfad(name)); }, pfad("fifo")), "File access denied")
            << name;
    }
    TGraph g;
    EXPECT_EQ(
        meldungInZweiSekunden([&] { g.LadeAusDatei("/dev/zero"); }, pfad("fifo")), "File access denied");
}

// Saving onto anything but a regular file, links to such included, is refused at once, and the
// special file stays what it was. (Not tried on the link to a real device: a fault would replace it.)
TEST_F(Sonderdateien, SpeichernAufSonderdateienAbgelehnt)
{
    const TGraph g = standardGraph();
    for (const std::string name : { "fifo", "link-fifo", "socket", "ordner", "link-ordner" }) {
        const fs::file_type art = artVon(pfad(name));
        EXPECT_EQ(meldungInZweiSekunden([&] { g.SpeichereInDatei(pfad(name)); }, pfad("fifo")),
            "File access denied")
            << name;
        EXPECT_EQ(artVon(pfad(name)), art) << name;
        EXPECT_EQ(eintraegeImOrdner(), vorher) << name;
    }
    EXPECT_TRUE(fs::is_empty(pfad("ordner")));
}

struct LinkFall
{
    const char *Name;
    std::vector<std::pair<std::string, std::string>> Links; // name in the folder, what it points to
    std::string GespeichertUnter;
    std::string Meldung;
    std::string NeueDatei; // the file that the save creates, if any
};

// A dangling link, also at the end of a chain, creates the file it names in its folder; a link
// into a missing folder and a loop of links change nothing.
TEST_F(Dateien, SpeichernDurchHaengendeLinks)
{
    const LinkFall faelle[] = {
        { "relativ", { { "link.txt", "neu.txt" } }, "link.txt", "(kein Fehler)", "neu.txt" },
        { "absolut", { { "link.txt", "@neu.txt" } }, "link.txt", "(kein Fehler)", "neu.txt" },
        { "Kette", { { "a.txt", "b.txt" }, { "b.txt", "neu.txt" } }, "a.txt", "(kein Fehler)", "neu.txt" },
        { "in einen fehlenden Ordner", { { "link.txt", "fehlt/neu.txt" } }, "link.txt", "Invalid filename",
            "" },
        { "Schleife", { { "a.txt", "b.txt" }, { "b.txt", "a.txt" } }, "a.txt", "File access denied", "" },
    };
    const TGraph g = standardGraph();
    for (const LinkFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        std::vector<std::string> namen;
        for (const auto &[name, ziel] : fall.Links) {
            fs::create_symlink(ziel.starts_with('@') ? pfad(ziel.substr(1)) : ziel, pfad(name));
            namen.push_back(name);
        }
        EXPECT_EQ(meldungVon([&] { g.SpeichereInDatei(pfad(fall.GespeichertUnter)); }), fall.Meldung);
        for (const std::string &name : namen)
            EXPECT_TRUE(fs::is_symlink(pfad(name))) << name;
        if (!fall.NeueDatei.empty()) {
            EXPECT_EQ(lies(pfad(fall.NeueDatei)), standardDatei);
            namen.push_back(fall.NeueDatei);
        }
        std::sort(namen.begin(), namen.end());
        EXPECT_EQ(eintraegeImOrdner(), namen);
        for (const std::string &name : namen)
            fs::remove(pfad(name));
    }
}

// A file with two hard links is written in place: the other name shows the new content too, and
// the rights stay.
TEST_F(Dateien, SpeichernInDateiMitHartemLink)
{
    schreib(pfad("a.txt"), "alter Inhalt");
    fs::permissions(pfad("a.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_hard_link(pfad("a.txt"), pfad("b.txt"));
    standardGraph().SpeichereInDatei(pfad("a.txt"));
    EXPECT_EQ(lies(pfad("b.txt")), standardDatei);
    EXPECT_TRUE(fs::equivalent(pfad("a.txt"), pfad("b.txt")));
    EXPECT_EQ(fs::status(pfad("a.txt")).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_EQ(eintraegeImOrdner(), (std::vector<std::string> { "a.txt", "b.txt" }));
}

// Written in place, a write that fails at any byte loses nothing: while the copy of the old
// content is written, the file stays as it was and the copy goes; once the file is being written,
// the copy stays and the message names it. A later save succeeds and leaves no copy.
TEST_F(Dateien, AbgebrochenesSpeichernAnOrtVerliertNichts)
{
    // Longer than the new content, so that the file must also be cut short.
    const std::string alt = "alter Inhalt, " + std::string(240, '#') + "\r\n";
    const std::string datei = pfad("a.txt");
    schreib(datei, alt);
    fs::create_hard_link(datei, pfad("b.txt"));
    const std::vector<std::string> namen { "a.txt", "b.txt" };
    const TGraph g = standardGraph();
    dateizugriff::Schreibe = scheiterndesSchreiben;
    for (std::size_t bytes = 0; bytes < alt.size() + standardDatei.size(); ++bytes) {
        erlaubteBytes = bytes;
        const std::string meldung = meldungVon([&] { g.SpeichereInDatei(datei); });
        std::vector<std::string> eintraege = eintraegeImOrdner();
        if (bytes < alt.size()) {
            ASSERT_EQ(meldung, "Disk full") << bytes;
            ASSERT_EQ(lies(datei), alt) << bytes;
            ASSERT_EQ(eintraege, namen) << bytes;
            continue;
        }
        ASSERT_EQ(eintraege.size(), 3u) << bytes;
        const std::string kopie = pfad(eintraege[1]);
        ASSERT_TRUE(eintraege[1].starts_with("a.txt.alt-")) << eintraege[1];
        ASSERT_EQ(meldung, "Disk full: Der alte Inhalt der Datei steht in „" + kopie + "“") << bytes;
        ASSERT_EQ(lies(kopie), alt) << bytes;
        fs::remove(kopie);
        std::ofstream(datei, std::ios::binary) << alt; // same file: both names keep it
    }
    fehlerNummer = EIO;
    erlaubteBytes = alt.size() + 3;
    EXPECT_TRUE(meldungVon([&] { g.SpeichereInDatei(datei); }).starts_with("I/O error 5: Der alte Inhalt"));
    fehlerNummer = ENOSPC;
    for (const std::string &name : eintraegeImOrdner())
        if (name.starts_with("a.txt.alt-"))
            fs::remove(pfad(name));

    dateizugriff::Schreibe = ::write;
    g.SpeichereInDatei(datei);
    EXPECT_EQ(lies(pfad("b.txt")), standardDatei);
    EXPECT_EQ(eintraegeImOrdner(), namen);
}

struct BesitzFall
{
    const char *Name;
    uid_t Besitzer;
    gid_t Gruppe;
    mode_t Rechte;
};

// A file whose owner or group the saving user cannot give a new file is written in place and keeps
// both: the save runs in a child that drops root's privileges to user 4343 of group 4343.
TEST_F(Dateien, SpeichernBehaeltFremdenBesitz)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make files of other users";
    constexpr uid_t benutzer = 4343;
    const BesitzFall faelle[] = {
        { "Datei eines anderen, für die Gruppe beschreibbar", 4242, benutzer, 0664 },
        { "eigene Datei einer fremden Gruppe", benutzer, 4444, 0644 },
    };
    fs::permissions(ordner, fs::perms::all);
    const TGraph g = standardGraph();
    for (const BesitzFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const std::string datei = pfad("a.txt");
        schreib(datei, "alter Inhalt");
        ASSERT_EQ(::chown(datei.c_str(), fall.Besitzer, fall.Gruppe), 0);
        ASSERT_EQ(::chmod(datei.c_str(), fall.Rechte), 0);

        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ::close(rohr[0]);
            std::string meldung = "(keine Rechte abgegeben)";
            if (::setgroups(0, nullptr) == 0 && ::setresgid(benutzer, benutzer, benutzer) == 0
                && ::setresuid(benutzer, benutzer, benutzer) == 0)
                meldung = meldungVon([&] { g.SpeichereInDatei(datei); });
            const ssize_t geschrieben = ::write(rohr[1], meldung.data(), meldung.size());
            ::_exit(geschrieben == static_cast<ssize_t>(meldung.size()) ? 0 : 1);
        }
        ::close(rohr[1]);
        std::string meldung;
        char puffer[256];
        for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
            meldung.append(puffer, static_cast<std::size_t>(n));
        ::close(rohr[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_EQ(meldung, "(kein Fehler)");

        struct stat info
        {
        };
        ASSERT_EQ(::stat(datei.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, fall.Besitzer);
        EXPECT_EQ(info.st_gid, fall.Gruppe);
        EXPECT_EQ(info.st_mode & 07777, fall.Rechte);
        EXPECT_EQ(lies(datei), standardDatei);
        EXPECT_EQ(eintraegeImOrdner(), std::vector<std::string> { "a.txt" });
        fs::remove(datei);
    }
}

/// Runs `speichern` as user 4343 when the test runs as root, which the permissions of a folder do
/// not stop, else as the user; returns its message (meldungVon).
std::string AlsBenutzer(const std::function<void()> &speichern)
{
    if (::geteuid() != 0)
        return meldungVon(speichern);
    int rohr[2];
    if (::pipe(rohr) != 0)
        return "(keine Röhre)";
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        constexpr uid_t benutzer = 4343;
        std::string meldung = "(keine Rechte abgegeben)";
        if (::setgroups(0, nullptr) == 0 && ::setresgid(benutzer, benutzer, benutzer) == 0
            && ::setresuid(benutzer, benutzer, benutzer) == 0)
            meldung = meldungVon(speichern);
        const ssize_t geschrieben = ::write(rohr[1], meldung.data(), meldung.size());
        ::_exit(geschrieben == static_cast<ssize_t>(meldung.size()) ? 0 : 1);
    }
    ::close(rohr[1]);
    std::string meldung;
    char puffer[256];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        meldung.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return meldung;
}

// A writable file in a folder that takes no new file is written in place, the copy of its old
// content in the user's temporary folder: removed when the save succeeds, kept and named by the
// message when the file itself fails at any byte. A new file in that folder is refused.
TEST_F(Dateien, SpeichernInOrdnerOhneSchreibrecht)
{
    const fs::path gesperrt = ordner / "gesperrt";
    const fs::path temporaer = ordner / "tmp";
    fs::create_directory(gesperrt);
    fs::create_directory(temporaer);
    fs::permissions(ordner, fs::perms::all);
    fs::permissions(temporaer, fs::perms::all);
    const std::string datei = (gesperrt / "a.txt").string();
    const std::string alt = "alter Inhalt";
    schreib(datei, alt);
    fs::permissions(
        datei, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
    fs::permissions(gesperrt,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
    const char *vorher = std::getenv("TMPDIR");
    const std::string tmpVorher = vorher ? vorher : "";
    ::setenv("TMPDIR", temporaer.c_str(), 1);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(datei.c_str(), &info), 0);
    const ino_t knoten = info.st_ino;
    const TGraph g = standardGraph();
    const auto inhalt = [](const fs::path &p) {
        std::vector<std::string> namen;
        for (const auto &e : fs::directory_iterator(p))
            namen.push_back(e.path().filename().string());
        return namen;
    };

    EXPECT_EQ(AlsBenutzer([&] { g.SpeichereInDatei(datei); }), "(kein Fehler)");
    EXPECT_EQ(lies(datei), standardDatei);
    ASSERT_EQ(::stat(datei.c_str(), &info), 0);
    EXPECT_EQ(info.st_ino, knoten);
    EXPECT_EQ(inhalt(gesperrt), std::vector<std::string> { "a.txt" });
    EXPECT_TRUE(inhalt(temporaer).empty());

    // Fails once the file itself is being written: the copy in the temporary folder holds the old
    // content, and the message says where.
    schreib(datei, alt);
    dateizugriff::Schreibe = scheiterndesSchreiben;
    erlaubteBytes = alt.size() + 5;
    const std::string meldung = AlsBenutzer([&] { g.SpeichereInDatei(datei); });
    dateizugriff::Schreibe = ::write;
    const std::vector<std::string> kopien = inhalt(temporaer);
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_TRUE(kopien[0].starts_with("graphen-alt-a.txt-")) << kopien[0];
    EXPECT_EQ(
        meldung, "Disk full: Der alte Inhalt der Datei steht in „" + (temporaer / kopien[0]).string() + "“");
    EXPECT_EQ(lies((temporaer / kopien[0]).string()), alt);

    EXPECT_EQ(
        AlsBenutzer([&] { g.SpeichereInDatei((gesperrt / "neu.txt").string()); }), "File access denied");
    EXPECT_EQ(inhalt(gesperrt), std::vector<std::string> { "a.txt" });

    if (vorher)
        ::setenv("TMPDIR", tmpVorher.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    fs::permissions(gesperrt, fs::perms::owner_all);
}

} // namespace
