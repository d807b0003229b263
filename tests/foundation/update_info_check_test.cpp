/*
 * Tests the background fetch of the version-info text. VersionsInfoStarten(automatic, module)
 * sends a request to the fixture's server and returns before the answer arrives, so the tests poll
 * the global VersionsInfoGeladen flag with waitFor. The flag goes up after a good answer, a failed
 * one, and also when no request is sent for an unknown module. A good answer replaces the local
 * copy, while a failed one leaves the old file.
 */
#include "foundation/net/update_info_check.h"

#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "tests/foundation/update_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class UpdateInfoTest : public UpdateServerTest {
protected:
    // Writes Automatisch=0 in the local ini, which stops automatic starts but not requests made by
    // hand.
    void automatischAus() {
        IniZahlSchreiben(DateiMerkenLokal, QStringLiteral("Versionsinfo"), QStringLiteral("Automatisch"), 0);
    }
    void settle() {
        // The condition is never true, so this just runs the event loop for 200 ms; a request
        // started by mistake would have time to reach the server.
        waitFor([] { return false; }, 200);
    }
};

TEST_F(UpdateInfoTest, FetchRunsWithoutBlockingAndRaisesTheFlag) {
    server->route("/texte/se7/updatese7.txt", {200, "7.3\r\n1\r\n2026\r\nsetup\r\nr\r\n", {}, {}});
    EXPECT_FALSE(VersionsInfoStarten(true, 8));
    // The call returns before the answer has arrived.
    EXPECT_FALSE(VersionsInfoGeladen);
    ASSERT_TRUE(waitFor([] { return VersionsInfoGeladen; }));
    EXPECT_EQ(readFileBytes(PfadUpdatesDownload + QStringLiteral("/Se/updatese7.txt")),
              QByteArray("7.3\r\n1\r\n2026\r\nsetup\r\nr\r\n"));
    ASSERT_EQ(server->requests().size(), 1);
    // Exactly one request, sent with the product's user agent.
    EXPECT_EQ(server->requests()[0].userAgent, QByteArray("Taveno"));
}

TEST_F(UpdateInfoTest, FailedFetchKeepsTheOldFileAndStillRaisesTheFlag) {
    const QString datei = VersionsInfoDatei(8);
    QDir().mkpath(QFileInfo(datei).absolutePath());
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    // No route is registered in this test, so the server answers 404.
    VersionsInfoStarten(true, 8); // 404
    ASSERT_TRUE(waitFor([] { return VersionsInfoGeladen; }));
    EXPECT_EQ(readFileBytes(datei), QByteArray("alt"));

    HttpZusatzStammzertifikateSetzen({}); // certificate failure
    // With the CA removed, a good route still fails during the TLS handshake.
    server->route("/texte/se7/updatese7.txt", {200, "neu", {}, {}});
    VersionsInfoStarten(true, 8);
    ASSERT_TRUE(waitFor([] { return VersionsInfoGeladen; }));
    EXPECT_EQ(readFileBytes(datei), QByteArray("alt"));
}

TEST_F(UpdateInfoTest, SwitchedOffTheAutomaticCheckStartsNothing) {
    automatischAus();
    VersionsInfoStarten(true, 8);
    settle();
    EXPECT_FALSE(VersionsInfoGeladen);
    EXPECT_TRUE(server->requests().isEmpty());

    // Asked for by hand it runs anyway.
    VersionsInfoStarten(false, 8);
    EXPECT_TRUE(waitFor([] { return VersionsInfoGeladen; }));
    EXPECT_EQ(server->requests().size(), 1);
}

TEST_F(UpdateInfoTest, ModuleTableAndUnknownModule) {
    EXPECT_EQ(VersionsInfoAdresse(2), server->baseUrl() + QStringLiteral("/texte/tv7/updatetv7.txt"));
    // Modules map to their own addresses and local copies; module 5 uses the Ot folder with
    // updateot.txt.
    EXPECT_EQ(VersionsInfoDatei(5), PfadUpdatesDownload + QStringLiteral("/Ot/updateot.txt"));
    // Module 7 has no entry, yet the flag still rises and nothing is sent.
    VersionsInfoStarten(false, 7);
    EXPECT_TRUE(waitFor([] { return VersionsInfoGeladen; }));
    EXPECT_TRUE(server->requests().isEmpty());
}

} // namespace
