/*
 * Checks reading and writing of graphs as text, both from strings in memory and through real
 * files, including the error messages and what is left on disk after a failed save. The text
 * tables run through ausText and compare either the AlsText form of the result or the message
 * caught by meldungVon. The file tests share the Dateien fixture, which gives each one its own
 * folder. Saving writes through the replaceable function dateizugriff::Schreibe; one test swaps in
 * scheiterndesSchreiben, which is steered by the globals fehlerNummer and erlaubteBytes, so these
 * must be set before each save.
 */
#include "GraphBau.h"
#include "graph/Dateizugriff.h"
#include "graph/Fehler.h"
#include "graph/U_Graph.h"

#include "Meldung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Must match standardGraph() byte for byte: node count, names, separator, edge count, edges. Its
// length also sets how many break-off points the aborted save test tries.
const std::string standardDatei = "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
                                  "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\n"
                                  "DF,9\r\nEF,10\r\n";

TGraph standardGraph()
{
    return BaueGraph("ABCDEF", {"AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8",
                                "DF,9", "EF,10"});
}

/// A fresh folder per test, removed afterwards.
class Dateien : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "graphen-test-XXXXXX").string();
        // mkdtemp overwrites the six X in place, so it needs the writable buffer of muster. ordner
        // is set only once the folder exists.
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
    }
    void TearDown() override
    {
        // Restored here as well because a failed ASSERT leaves the test body early, and later
        // tests in the same process would otherwise keep writing through the failing function.
        dateizugriff::Schreibe = ::write;
        fs::remove_all(ordner);
    }

    std::string pfad(const std::string &name) const { return (ordner / name).string(); }

    // Binary mode keeps CR and LF as stored. A file that cannot be opened gives an empty string,
    // just like an empty file.
    static std::string lies(const std::string &pfad)
    {
        std::ifstream datei(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    }
    static void schreib(const std::string &pfad, const std::string &inhalt)
    {
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before the caller goes on.
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }
    std::vector<std::string> eintraegeImOrdner() const
    {
        std::vector<std::string> namen;
        for (const auto &e : fs::directory_iterator(ordner))
            namen.push_back(e.path().filename().string());
        // directory_iterator has no defined order, so sorting makes the lists comparable. Hidden
        // files are listed too, which lets a leftover temporary file show up.
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    fs::path ordner;
};

// Exceptions from the load pass through, which the error table relies on.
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
    EXPECT_EQ(gelesen.Kanten[11], (TKante{' ', ' ', Unendlich})); // slots beyond the count untouched
}

// Extreme weights survive the round trip, the ten-digit negative weight included.
TEST_F(Dateien, ExtremeGewichteUeberlebenDieDatei)
{
    // -1234567890 has eleven characters with its sign; a reader that cut weights after ten would
    // return -123456789. The other two large values are the limits of a 32-bit int.
    const TGraph g = BaueGraph("AB", {"AB,-1234567890", "BA,-2147483648", "AA,2147483647", "BB,0"});
    const TGraph gelesen = ausText(g.AlsText());
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(gelesen.Kanten[k], g.Kanten[k]) << k;
}

struct LeseFall
{
    const char *name;
    std::string inhalt;
    std::string erwartet; // AlsText of the graph read
};

// The reader's tolerance: line ends, blank lines and trailing text at counts, the unread separator,
// missing trailing sections, zero and negative counts.
TEST(Datei, LesenTabelle)
{
    // Comparing through AlsText normalises the input: "AB;7" comes back as "AB,7" because the
    // third character is not checked, and "$10" comes back as 16. A lone CR inside a line is
    // dropped, so "A\rB,\r5" reads as "AB,5". A count of -3 acts as 0 and no name lines are
    // expected.
    const LeseFall faelle[] = {
        {"nur Zeilenvorschub", "2\nA\nB\n-\n1\nAB,1\n", "2\r\nA\r\nB\r\n---------------------\r\n1\r\nAB,1\r\n"},
        {"letzte Zeile ohne Ende", "1\nA\n-\n1\nAA,3", "1\r\nA\r\n---------------------\r\n1\r\nAA,3\r\n"},
        {"Leerzeilen und Text nach der Zahl", "\n\n  2 Knoten\r\nAx\r\nBy\r\nTrenner\r\n\r\n\t1 Kante\r\nAB;7\r\n",
         "2\r\nA\r\nB\r\n---------------------\r\n1\r\nAB,7\r\n"},
        {"leerer Trenner", "1\nA\n\n0\n", "1\r\nA\r\n---------------------\r\n0\r\n"},
        {"leere Datei", "", "0\r\n---------------------\r\n0\r\n"},
        {"Ende nach den Knoten", "2\nA\nB\n", "2\r\nA\r\nB\r\n---------------------\r\n0\r\n"},
        {"Ende nach dem Trenner", "2\nA\nB\n-----\n", "2\r\nA\r\nB\r\n---------------------\r\n0\r\n"},
        {"negative Anzahlen", "-3\n-\n-1\nAB,1\n", "0\r\n---------------------\r\n0\r\n"},
        {"hexadezimale Anzahl", "$1\nA\n-\n0x1\nAA,$10\n", "1\r\nA\r\n---------------------\r\n1\r\nAA,16\r\n"},
        {"Wagenrücklauf mitten in der Zeile", "1\nA\rB\n-\n1\nA\rB,\r5\n",
         "1\r\nA\r\n---------------------\r\n1\r\nAB,5\r\n"},
        {"Latin-1-Namen", "1\n\xe4\n-\n1\n\xe4\xe4,1\n", "1\r\n\xe4\r\n---------------------\r\n1\r\n\xe4\xe4,1\r\n"},
    };
    for (const LeseFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(ausText(fall.inhalt).AlsText(), fall.erwartet);
    }
}

struct FehlerFall
{
    const char *name;
    // A std::string rather than a char pointer, since one case holds a zero byte that would end a
    // C string.
    std::string inhalt;
    std::string meldung;
};

// Malformed files end with a clear message, the first fault in reading order.
TEST(Datei, LesefehlerTabelle)
{
    const FehlerFall faelle[] = {
        {"Knotenanzahl keine Zahl", "zwei\nA\n", "Invalid numeric input"},
        {"Trenner fehlt", "1\nA\n1\nAA,1\n", "Invalid numeric input"},
        {"Kantenanzahl keine Zahl", "1\nA\n-\n1x\nAA,1\n", "Invalid numeric input"},
        {"Gewicht keine Zahl", "1\nA\n-\n1\nAA,abc\n", "'abc' is not a valid integer value"},
        {"Leerzeichen nach dem Gewicht", "1\nA\n-\n1\nAA,7 \n", "'7 ' is not a valid integer value"},
        {"kurze Kantenzeile", "1\nA\n-\n1\nAA\n", "'' is not a valid integer value"},
        {"leere Kantenzeile", "1\nA\n-\n1\n\n", "'' is not a valid integer value"},
        {"Gewicht länger als zehn Zeichen", "1\nA\n-\n1\nAA,12345678901\n",
         "'12345678901' is not a valid integer value"},
        {"Nullbyte im Gewicht", std::string("1\nA\n-\n1\nAA,1") + '\0' + "2\n",
         "'1\u24002' is not a valid integer value"},
        {"Latin-1 im Gewicht", "1\nA\n-\n1\nAA,\xe4\n", "'\xc3\xa4' is not a valid integer value"},
        {"zu viele Knoten", "11\nA\n", "Zu viele Knoten: Die Datei nennt 11, erlaubt sind höchstens 10"},
        {"zu viele Kanten", "0\n-\n101\n", "Zu viele Kanten: Die Datei nennt 101, erlaubt sind höchstens 100"},
        {"zu viele Knoten vor falschen Zeilen", "12\n\n\n", "Zu viele Knoten: Die Datei nennt 12, erlaubt sind höchstens 10"},
        {"Datei endet in den Knoten", "3\nA\nB\n", "Die Datei endet vorzeitig: Es fehlen Knotenzeilen, erwartet waren 3"},
        {"Datei endet in den Kanten", "1\nA\n-\n2\nAA,1\n",
         "Die Datei endet vorzeitig: Es fehlen Kantenzeilen, erwartet waren 2"},
        {"leere Knotenzeile", "\n3\nA\n\r\nC\n",
         "Zeile 4 der Datei ist leer, dort wird der Name eines Knotens erwartet"},
    };
    for (const FehlerFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(meldungVon([&] { ausText(fall.inhalt); }), fall.meldung);
    }
}

// File system errors get the runtime's messages.
TEST_F(Dateien, DateisystemFehlerBeimOeffnen)
{
    TGraph g;
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(pfad("fehlt.txt")); }), "File not found");
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(pfad("kein/ordner.txt")); }), "Invalid filename");
    schreib(pfad("datei"), "x");
    // Here a regular file stands where a folder is needed, unlike the missing folder above; both
    // give the same message.
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(pfad("datei/unter.txt")); }), "Invalid filename");
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(ordner.string()); }), "File access denied");
    // 300 characters exceed the 255-byte name limit of common file systems.
    EXPECT_EQ(meldungVon([&] { g.LadeAusDatei(pfad(std::string(300, 'n'))); }), "Invalid filename");
}

// Each system error number maps onto its message.
TEST(Datei, FehlernummernUndMeldungen)
{
    // The last two have no text of their own and show the plain number, here with the Linux values
    // 5 and 27.
    const std::pair<int, std::string> faelle[] = {
        {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"},
        {EACCES, "File access denied"},  {EPERM, "File access denied"},
        {EROFS, "File access denied"},   {EISDIR, "File access denied"},
        {ENOSPC, "Disk full"},           {EDQUOT, "Disk full"},
        {ENOTDIR, "Invalid filename"},   {ENAMETOOLONG, "Invalid filename"},
        {EIO, "I/O error 5"},            {EFBIG, "I/O error 27"},
    };
    for (const auto &[nummer, meldung] : faelle)
        EXPECT_EQ(dateizugriff::Meldung(nummer, "/tmp/x.txt", true), meldung) << nummer;
    // ENOENT is ambiguous: with true, the message depends on whether the folder in the path
    // exists; with false, it is an invalid name even though /tmp exists.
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
    // The one entry is the folder created above, so neither a temporary file nor "kein" was left.
    EXPECT_EQ(eintraegeImOrdner(), std::vector<std::string>{"ordner"});
}

int fehlerNummer = ENOSPC;
// Budget shared by successive write calls and used up by them, so it has to be set again before
// each save.
std::size_t erlaubteBytes = 0;

// Imitates a disk filling up: a request larger than the budget is written in part, and the next
// call fails with errno set. With 3 bytes allowed and 20 requested, the first call returns 3 and
// the second -1.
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
    // Stops one short of the full size, because a budget of exactly that size would let the save
    // succeed.
    for (std::size_t bytes = 0; bytes < standardDatei.size(); ++bytes) {
        erlaubteBytes = bytes;
        EXPECT_EQ(meldungVon([&] { g.SpeichereInDatei(datei); }), "Disk full") << bytes;
        ASSERT_EQ(lies(datei), "alter Inhalt") << bytes;
        ASSERT_EQ(eintraegeImOrdner(), std::vector<std::string>{"graph.txt"}) << bytes;
    }
    // A second error number shows that the message follows errno and is not fixed to a full disk.
    fehlerNummer = EIO;
    erlaubteBytes = 3;
    EXPECT_EQ(meldungVon([&] { g.SpeichereInDatei(datei); }), "I/O error 5");
    fehlerNummer = ENOSPC;

    dateizugriff::Schreibe = ::write;
    g.SpeichereInDatei(datei);
    EXPECT_EQ(lies(datei), standardDatei);
    EXPECT_EQ(eintraegeImOrdner(), std::vector<std::string>{"graph.txt"});
}

// Saving through a symbolic link replaces the file it points to and keeps the link and the rights.
TEST_F(Dateien, SpeichernErhaeltLinkUndRechte)
{
    const std::string ziel = pfad("ziel.txt");
    schreib(ziel, "alt");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so lost rights
    // would be noticed.
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(ziel, pfad("link.txt"));
    standardGraph().SpeichereInDatei(pfad("link.txt"));
    // is_symlink looks at the link itself; a save that renamed its new file over the link would
    // leave a regular file here.
    EXPECT_TRUE(fs::is_symlink(pfad("link.txt")));
    EXPECT_EQ(lies(ziel), standardDatei);
    EXPECT_EQ(fs::status(ziel).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace
