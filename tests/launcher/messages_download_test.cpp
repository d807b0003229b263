// The download of the maker's messages against a local HTTPS server.
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "launcher/launcher_state.h"
#include "launcher/maker_messages_download.h"
#include "tests/launcher/service_fixture.h"

#include <QDir>
#include <QFile>

namespace {

// The list request is posted here; datei routes message files to the same folder.
constexpr char kMsgListPfad[] = "/mitteilungen/Version7/msgview.php";

// Runs the message download against the local HTTPS test server from LauncherServiceWorld,
// watching the globals MitteilungenLaeuft and MitteilungenFertig.
class LauncherMessagesDownload : public LauncherServiceWorld {
protected:
    void TearDown() override {
        // Aborts and waits for the running flag to drop, so no request of one test is still in
        // flight when the server world is torn down.
        MitteilungenHerunterladenAbbrechen();
        serviceWaitFor([] { return !MitteilungenLaeuft; });
        LauncherServiceWorld::TearDown();
    }
    // liste answers the list POST with a status and body; datei answers the GET for one named
    // file.
    void liste(int aStatus, const QByteArray& aAntwort) { serviceRoute(kMsgListPfad, aStatus, aAntwort); }
    void datei(const QString& aName, int aStatus, const QByteArray& aInhalt) {
        serviceRoute("/mitteilungen/Version7/" + aName.toUtf8(), aStatus, aInhalt);
    }
    // Starts the download, waits until it has ended; no box may show meanwhile.
    void herunterladen() {
        // Dialogs shown while this guard lives are recorded rather than shown.
        ScopedDialogs keineBoxen;
        // false is a manual start, which runs whatever the automatic switch says.
        MitteilungenHerunterladenStarten(false);
        EXPECT_TRUE(serviceWaitFor([] { return !MitteilungenLaeuft; }));
        EXPECT_TRUE(keineBoxen->shown().isEmpty());
    }
    // Last path segment of every GET, in request order; the list request is a POST and never
    // appears here.
    QStringList geholt() const {
        QStringList pfade;
        for (const auto& r : server->requests())
            if (r.method == "GET")
                pfade.append(QString::fromUtf8(r.path).section(QLatin1Char('/'), -1));
        return pfade;
    }
    // Files in the messages folder, sorted by name, showing what was stored.
    QStringList gespeichert() const { return QDir(PfadMitteilungen).entryList(QDir::Files, QDir::Name); }
};

TEST_F(LauncherMessagesDownload, ReplyOneFetchesNothingAndAnnouncesNothing) {
    // Neither a bare 1 nor a list with no valid message name leads to a file request, and the
    // finished flag stays false.
    for (const QByteArray& antwort : {QByteArray("1"), QByteArray("abc;")}) {
        SCOPED_TRACE(antwort.constData());
        liste(200, antwort);
        herunterladen();
        EXPECT_TRUE(geholt().isEmpty());
        EXPECT_FALSE(MitteilungenFertig);
    }
}

TEST_F(LauncherMessagesDownload, TwoValidNamesEachFollowedBySemicolonAreBothFetched) {
    // The reply names the files in descending order, yet they are fetched in ascending name order.
    liste(200, "Msg2025-01-20.txt;Msg2025-01-17.txt;");
    datei(QStringLiteral("Msg2025-01-17.txt"), 200, "[2025-01-17]\r\neins");
    datei(QStringLiteral("Msg2025-01-20.txt"), 200, "[2025-01-20]\r\nzwei");
    herunterladen();
    EXPECT_EQ(geholt(), (QStringList{QStringLiteral("Msg2025-01-17.txt"), QStringLiteral("Msg2025-01-20.txt")}));
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("Msg2025-01-17.txt"), QStringLiteral("Msg2025-01-20.txt")}));
    // Content is stored byte for byte, CR LF included.
    EXPECT_EQ(readFileBytes(PfadMitteilungen + QStringLiteral("/Msg2025-01-20.txt")),
              QByteArray("[2025-01-20]\r\nzwei"));
    EXPECT_TRUE(MitteilungenFertig);
}

TEST_F(LauncherMessagesDownload, OnlyStrictBareMessageNamesAreFetched) {
    // Only the uppercase .TXT name and the last name pass. The impossible date, other extension,
    // path part, one-digit month, lowercase prefix and added extension are each rejected before
    // any GET.
    liste(200, "Msg2025-02-30.txt;Msg2025-01-17.pdf;../Msg2025-01-17.txt;Msg2025-1-17.txt;msg2025-01-17.txt;"
               "Msg2025-01-18.TXT;Msg2025-01-19.txt.exe;Msg2025-01-21.txt;");
    datei(QStringLiteral("Msg2025-01-18.TXT"), 200, "[2025-01-18]");
    datei(QStringLiteral("Msg2025-01-21.txt"), 200, "[2025-01-21]");
    herunterladen();
    EXPECT_EQ(geholt(), (QStringList{QStringLiteral("Msg2025-01-18.TXT"), QStringLiteral("Msg2025-01-21.txt")}));
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("Msg2025-01-18.TXT"), QStringLiteral("Msg2025-01-21.txt")}));
    // The name with a parent-folder part leaves nothing in the data folder above.
    EXPECT_FALSE(QFile::exists(PfadDaten + QStringLiteral("/Msg2025-01-17.txt")));
}

TEST_F(LauncherMessagesDownload, AFailingFileIsSkippedAndTheOthersFollow) {
    liste(200, "Msg2025-01-17.txt;Msg2025-01-18.txt;Msg2025-01-19.txt;Msg2025-01-20.txt;");
    datei(QStringLiteral("Msg2025-01-17.txt"), 200, "[2025-01-17]");
    datei(QStringLiteral("Msg2025-01-18.txt"), 500, "kaputt");
    // 256 KiB plus one byte is 262145 bytes, one past the size limit.
    datei(QStringLiteral("Msg2025-01-19.txt"), 200, QByteArray(256 * 1024 + 1, 'x')); // too large
    datei(QStringLiteral("Msg2025-01-20.txt"), 200, "[2025-01-20]");
    herunterladen();
    // All four files are requested, so one failure does not stop the chain; only the two good
    // files are stored.
    EXPECT_EQ(geholt().size(), 4);
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("Msg2025-01-17.txt"), QStringLiteral("Msg2025-01-20.txt")}));
    EXPECT_TRUE(MitteilungenFertig);
}

TEST_F(LauncherMessagesDownload, AnExistingFileIsReplacedWhole) {
    QFile alt(PfadMitteilungen + QStringLiteral("/Msg2025-01-17.txt"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    // The old content is longer than the new, so leftover bytes would show if the file were only
    // overwritten in place.
    alt.write("alter Inhalt, viel laenger als der neue");
    alt.close();
    liste(200, "Msg2025-01-17.txt;");
    datei(QStringLiteral("Msg2025-01-17.txt"), 200, "[2025-01-17]");
    herunterladen();
    EXPECT_EQ(readFileBytes(PfadMitteilungen + QStringLiteral("/Msg2025-01-17.txt")), QByteArray("[2025-01-17]"));
    EXPECT_EQ(gespeichert(), QStringList{QStringLiteral("Msg2025-01-17.txt")});
}

TEST_F(LauncherMessagesDownload, NoAnswerGivesNothingAndNoBox) {
    // A server whose certificate chains to a CA the client does not know, so the handshake fails.
    const TestCa fremdeCa(QStringLiteral("Fremde CA"));
    HttpsTestServer fremd(fremdeCa.serverIdentity());
    struct Fall {
        const char* name;
        std::function<void()> einrichten;
    };
    // Three ways the list request can fail: an error status, an address nobody answers, and a
    // certificate that does not verify.
    const QList<Fall> faelle = {
        {"status 500", [&] { liste(500, "Msg2025-01-17.txt;"); }},
        {"no connection", [&] { UpdateServerSetzen(serviceDeadAddress()); }},
        {"certificate error", [&] { UpdateServerSetzen(fremd.baseUrl()); }},
    };
    // The file is routed, so any GET made in spite of the failure would succeed and show up.
    datei(QStringLiteral("Msg2025-01-17.txt"), 200, "[2025-01-17]");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.einrichten();
        herunterladen();
        EXPECT_TRUE(geholt().isEmpty());
        EXPECT_TRUE(gespeichert().isEmpty());
        EXPECT_FALSE(MitteilungenFertig);
    }
    EXPECT_TRUE(fremd.requests().isEmpty()); // the handshake failed before any request
}

TEST_F(LauncherMessagesDownload, PostCarriesAnEmptyMultipartFormAndTheUserAgent) {
    liste(200, "1");
    herunterladen();
    const QList<HttpsTestServer::Request> anfragen = server->requestsFor(kMsgListPfad);
    ASSERT_EQ(anfragen.size(), 1);
    const HttpsTestServer::Request& r = anfragen[0];
    EXPECT_EQ(r.method, QByteArray("POST"));
    EXPECT_EQ(r.userAgent, QByteArray("Taveno"));
    // The body must be a multipart form with no parts: only the closing delimiter, that is two
    // dashes, the boundary, two dashes and CR LF.
    const QByteArray praefix = "multipart/form-data; boundary=";
    ASSERT_TRUE(r.contentType.startsWith(praefix)) << r.contentType.constData();
    const QByteArray grenze = r.contentType.mid(praefix.size());
    EXPECT_FALSE(grenze.isEmpty());
    EXPECT_EQ(r.body, "--" + grenze + "--\r\n");
}

TEST_F(LauncherMessagesDownload, ASecondStartWhileOneRunsDoesNothing) {
    liste(200, "Msg2025-01-17.txt;");
    datei(QStringLiteral("Msg2025-01-17.txt"), 200, "[2025-01-17]");
    MitteilungenHerunterladenStarten(false);
    // The running flag is set at once by the start call.
    EXPECT_TRUE(MitteilungenLaeuft);
    // A second start while the flag is set must not send a second list request.
    MitteilungenHerunterladenStarten(false);
    EXPECT_TRUE(serviceWaitFor([] { return !MitteilungenLaeuft; }));
    EXPECT_EQ(server->requestsFor(kMsgListPfad).size(), 1);
    EXPECT_EQ(geholt(), QStringList{QStringLiteral("Msg2025-01-17.txt")});
}

TEST_F(LauncherMessagesDownload, AutomaticStartFollowsTheSwitch) {
    liste(200, "1");
    // Writes 0 to the automatic switch in the per-user file; an automatic start, passed as true,
    // then does nothing.
    IniZahlSchreiben(DateiMerkenLokal, QStringLiteral("Nachrichten"), QStringLiteral("Automatisch"), 0);
    MitteilungenHerunterladenStarten(true);
    EXPECT_FALSE(MitteilungenLaeuft);
    MitteilungenHerunterladenStarten(false); // by hand always
    EXPECT_TRUE(MitteilungenLaeuft);
    EXPECT_TRUE(serviceWaitFor([] { return !MitteilungenLaeuft; }));
    EXPECT_EQ(server->requestsFor(kMsgListPfad).size(), 1);
}

TEST_F(LauncherMessagesDownload, AbortEndsTheChainAtOnce) {
    liste(200, "Msg2025-01-17.txt;");
    datei(QStringLiteral("Msg2025-01-17.txt"), 200, "[2025-01-17]");
    MitteilungenHerunterladenStarten(false);
    // Aborting straight after the start clears the running flag synchronously.
    MitteilungenHerunterladenAbbrechen();
    EXPECT_FALSE(MitteilungenLaeuft);
    EXPECT_FALSE(MitteilungenFertig);
    // Waits 300 ms on a condition that never holds, which gives any late reply time to arrive and
    // store a file.
    serviceWaitFor([] { return false; }, 300);
    EXPECT_TRUE(gespeichert().isEmpty());
    EXPECT_FALSE(MitteilungenFertig);
}

TEST_F(LauncherMessagesDownload, ReplyNamesAreSortedWithoutCaseOnceAndAtMostAHundred) {
    // Names equal apart from case count once, and the result is sorted without case, as the
    // expected list shows.
    EXPECT_EQ(MitteilungenAntwortAuswerten(QStringLiteral("Msg2025-03-01.txt;Msg2025-01-05.TXT;Msg2025-01-05.txt;")),
              (QStringList{QStringLiteral("Msg2025-01-05.TXT"), QStringLiteral("Msg2025-03-01.txt")}));
    // The last character is dropped whatever it is.
    EXPECT_EQ(MitteilungenAntwortAuswerten(QStringLiteral("Msg2025-03-01.txtX")),
              QStringList{QStringLiteral("Msg2025-03-01.txt")});
    QStringList viele;
    // 120 names of consecutive days; only the first 100 in sorted order are kept, so entries 0 to
    // 99 survive.
    for (int tag = 0; tag < 120; ++tag)
        viele.append(QDate(2024, 1, 1).addDays(tag).toString(QStringLiteral("'Msg'yyyy-MM-dd'.txt'")));
    const QStringList namen = MitteilungenAntwortAuswerten(viele.join(QLatin1Char(';')) + QLatin1Char(';'));
    ASSERT_EQ(namen.size(), 100);
    EXPECT_EQ(namen.first(), viele.first());
    EXPECT_EQ(namen.last(), viele[99]);
}

} // namespace
