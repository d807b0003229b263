// The remote-maintenance tool: download with its signature from the local server,
// the signature check against the test CA, the start of the verified copy.
#include "foundation/files/paths.h"
#include "foundation/net/http_client.h"
#include "launcher/remote_maintenance.h"
#include "tests/launcher/service_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// Path the tool is served at on the test server. anbieten serves the signature at this same path
// with ".sig" appended, and requestsFor counts hits on it.
constexpr char kToolPfad[] = "/service/daten/TeamViewerQS_de.exe";

class LauncherRemoteMaintenance : public LauncherServiceWorld {
protected:
    // Exact text of the download question. Every path that may download shows it as the first box,
    // so tests compare shownTexts against it.
    QString frage() const { return QStringLiteral("Fernwartungstool von unserer Website 127.0.0.1 herunterladen?"); }
    // Text of the box shown when the signature check fails. It is built around the tested file's
    // path with CRLF breaks, so aDatei must be the exact path the code checked.
    QString pruefText(const QString& aDatei) const {
        return QStringLiteral("Die Datei\r\n") + aDatei +
               QStringLiteral("\r\nwird nicht gestartet, da ihre digitale Signatur ungültig ist oder nicht von "
                              "TeamViewer Germany GmbH stammt.");
    }
    // The tool on the server, signed by aSigner.
    void anbieten(const QString& aSigner, const QByteArray& aInhalt = "#!/bin/sh\necho werkzeug\n") {
        // Signs aInhalt as aSigner into a file under the test root and returns its path. An empty
        // path means signing failed, which would leave the routes below without a signature to
        // serve.
        const QString quelle = serviceSignedFile(folder->root() + QStringLiteral("/werkzeug"), aInhalt, aSigner);
        ASSERT_FALSE(quelle.isEmpty());
        // The tool is served with the same bytes that were signed, so the download verifies only
        // if the signer matches.
        serviceRoute(kToolPfad, 200, aInhalt);
        serviceRoute(QByteArray(kToolPfad) + ".sig", 200, readFileBytes(quelle + QStringLiteral(".sig")));
    }
    // Flattens the recorded shell calls to "verb:target" strings, so an empty list shows that
    // nothing was started.
    QStringList gestartet() const {
        QStringList s;
        for (const auto& c : folder->shell.calls)
            s.append(c.verb + QLatin1Char(':') + c.target);
        return s;
    }
};

// Answering No to the question stops everything before any request is sent, so no file appears in
// the download folder.
TEST_F(LauncherRemoteMaintenance, NoDoesNothing) {
    anbieten(QStringLiteral("TeamViewer Germany GmbH"));
    ScopedDialogs boxen;
    boxen->answer(mrNo);
    FernwartungAnbieten();
    EXPECT_EQ(boxen->shownTexts(), QStringList{frage()});
    EXPECT_EQ(boxen->shown()[0].buttons, mbYesNo);
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_FALSE(QFile::exists(FernwartungDatei()));
}

// The first Yes downloads the tool and the second Yes starts it. Exactly one shell call is
// expected.
TEST_F(LauncherRemoteMaintenance, SignedByThePublisherTheVerifiedCopyStarts) {
    anbieten(QStringLiteral("TeamViewer Germany GmbH"));
    ScopedDialogs boxen;
    boxen->answer(mrYes);
    boxen->answer(mrYes);
    FernwartungAnbieten();
    EXPECT_EQ(boxen->shownTexts(), (QStringList{frage(), QStringLiteral("Fernwartungstool starten?")}));
    EXPECT_EQ(FernwartungDatei(), PfadUpdatesDownload + QStringLiteral("/TeamViewerQS_de.exe"));
    EXPECT_TRUE(QFile::exists(FernwartungDatei()));
    EXPECT_TRUE(QFile::exists(FernwartungDatei() + QStringLiteral(".sig")));
    ASSERT_EQ(folder->shell.calls.size(), 1);
    const RecordingShell::Call& start = folder->shell.calls[0];
    EXPECT_EQ(start.verb, QStringLiteral("start"));
    EXPECT_TRUE(start.arguments.isEmpty());
    // Not the downloaded file: a private copy of it.
    EXPECT_NE(start.target, FernwartungDatei());
    EXPECT_EQ(QFileInfo(start.target).fileName(), QStringLiteral("TeamViewerQS_de.exe"));
    EXPECT_EQ(readFileBytes(start.target), readFileBytes(FernwartungDatei()));
    // The folder holding the started copy must grant no read right to group or others; the mask
    // keeps only those two bits.
    EXPECT_EQ(QFileInfo(QFileInfo(start.target).absolutePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFileDevice::Permissions());
    // Every request, tool and signature alike, has to carry the "Taveno" user agent.
    for (const auto& r : server->requests())
        EXPECT_EQ(r.userAgent, QByteArray("Taveno"));
}

// The tool is already in place but signed by another firm. FernwartungStarten shows the check box,
// deletes the tool and its signature, and starts nothing, all without a download question.
TEST_F(LauncherRemoteMaintenance, AnotherSignerShowsTheChecksBoxAndTheToolIsGone) {
    const QString datei = serviceSignedFile(FernwartungDatei(), "#!/bin/sh\n", QStringLiteral("Andere Firma GmbH"));
    ASSERT_FALSE(datei.isEmpty());
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    FernwartungStarten();
    EXPECT_EQ(boxen->shownTexts(), QStringList{pruefText(datei)});
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_FALSE(QFile::exists(datei + QStringLiteral(".sig")));
    EXPECT_TRUE(gestartet().isEmpty());
}

// A tool with no .sig file at all fails the same check and is deleted the same way.
TEST_F(LauncherRemoteMaintenance, AToolWithoutSignatureIsNotStartedEither) {
    QFile f(FernwartungDatei());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    FernwartungStarten();
    EXPECT_EQ(boxen->shownTexts(), QStringList{pruefText(FernwartungDatei())});
    EXPECT_FALSE(QFile::exists(FernwartungDatei()));
    EXPECT_TRUE(gestartet().isEmpty());
}

// With no tool in place, starting goes through the download: Yes downloads it, No to the start
// question keeps it on disk, and exactly one request reaches the tool path.
TEST_F(LauncherRemoteMaintenance, NoToolLeadsThroughTheDownloadQuestion) {
    anbieten(QStringLiteral("TeamViewer Germany GmbH"));
    ScopedDialogs boxen;
    boxen->answer(mrYes);
    boxen->answer(mrNo);
    FernwartungStarten();
    EXPECT_EQ(boxen->shownTexts(), (QStringList{frage(), QStringLiteral("Fernwartungstool starten?")}));
    EXPECT_EQ(server->requestsFor(kToolPfad).size(), 1);
    EXPECT_TRUE(QFile::exists(FernwartungDatei()));
    EXPECT_TRUE(gestartet().isEmpty());
}

TEST_F(LauncherRemoteMaintenance, DownloadFailures) {
    const TestCa fremdeCa(QStringLiteral("Fremde CA"));
    HttpsTestServer fremd(fremdeCa.serverIdentity());
    struct Fall {
        const char* name;
        std::function<void()> einrichten;
        std::function<QString()> meldung; // empty: no box
    };
    // Address where no connection can be made, used by the "no connection" case.
    const QString tot = serviceDeadAddress();
    const QList<Fall> faelle = {
        {"status 404", [&] { serviceRoute(kToolPfad, 404, "weg"); }, {}},
        {"signature missing",
         [&] {
             serviceRoute(kToolPfad, 200, "#!/bin/sh\n");
             serviceRoute(QByteArray(kToolPfad) + ".sig", 404, "weg");
         },
         {}},
        {"no connection", [&] { UpdateServerSetzen(tot); },
         [&] { return QStringLiteral("Die Verbindung zu 127.0.0.1 ist fehlgeschlagen"); }},
        {"certificate error", [&] { UpdateServerSetzen(fremd.baseUrl()); },
         [&] { return VerbindungsfehlerText(HttpZertifikatFehler(QStringLiteral("127.0.0.1"), QString())); }},
    };
    // The cases run one after another in the same fixture, so each case's setup replaces the
    // routes or the update server left by the one before.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.einrichten();
        ScopedDialogs boxen;
        // An Ok answer is queued only where a box is expected.
        if (fall.meldung)
            boxen->answer(mrOk);
        EXPECT_FALSE(FernwartungLaden());
        if (fall.meldung) {
            ASSERT_EQ(boxen->shown().size(), 1);
            EXPECT_EQ(boxen->shown()[0].kind, MessageKind::Error);
            // Only the prefix is compared, since the box text may continue after it. The full text
            // is printed when the check fails.
            EXPECT_TRUE(boxen->shownTexts()[0].startsWith(fall.meldung())) << boxen->shownTexts()[0].toStdString();
        } else {
            EXPECT_TRUE(boxen->shown().isEmpty());
        }
        EXPECT_FALSE(QFile::exists(FernwartungDatei()));
        EXPECT_FALSE(QFile::exists(FernwartungDatei() + QStringLiteral(".sig")));
    }
}

// With PfadTemp removed and the paths reset, PfadUpdatesDownload is empty. FernwartungLaden must
// then create the working folder itself and download into PfadTemp/Updates without showing any
// box.
TEST_F(LauncherRemoteMaintenance, WithoutTheWorkingFolderItIsSetUpFirst) {
    anbieten(QStringLiteral("TeamViewer Germany GmbH"));
    ASSERT_TRUE(QDir(PfadTemp).removeRecursively());
    PfadeZuruecksetzen();
    pfadeSetzen(); // as a first run finds it: no per-user temporary part
    ASSERT_TRUE(PfadUpdatesDownload.isEmpty());
    ScopedDialogs boxen;
    EXPECT_TRUE(FernwartungLaden());
    EXPECT_TRUE(boxen->shown().isEmpty());
    EXPECT_TRUE(QFileInfo(PfadTemp).isDir());
    EXPECT_EQ(FernwartungDatei(), PfadTemp + QStringLiteral("/Updates/TeamViewerQS_de.exe"));
    EXPECT_TRUE(QFile::exists(FernwartungDatei()));
}

} // namespace
