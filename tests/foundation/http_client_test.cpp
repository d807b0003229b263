/*
 * Exercises TDmHttpClient and TQvHttpClient against the HTTPS test server of UpdateServerTest.
 * That server answers each routed path with a status, a body and optional Basic credentials, and
 * it records every request it receives. Downloads to a file, HEAD, POST, in-memory GET with a size
 * cap and the asynchronous forms are each checked by the status and body they return and by what
 * the server saw. Failure cases cover a missing page, wrong or withheld credentials, an untrusted
 * certificate, a closed port and an abort from the progress callback, and each checks that neither
 * the target nor its .part file is left behind.
 */
#include "foundation/net/http_client.h"

#include "tests/foundation/update_fixture.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class HttpClientTest : public UpdateServerTest {
protected:
    // Joins the test server's base address with a path, so every request goes to the server the
    // fixture started.
    QString url(const char* path) const { return server->baseUrl() + QLatin1String(path); }
    // The download target lies in the fixture's folder; the tests check both this name and the
    // same name with .part appended.
    QString target() const { return folder->root() + QStringLiteral("/ziel.txt"); }
};

// The body "neuer Inhalt" has 12 bytes, which is the ReadCount expected afterwards. The old
// content "alt" must be gone, no .part file may remain, and the single recorded request must carry
// the UserAgent set on the client.
TEST_F(HttpClientTest, DownloadReplacesTheTargetOnlyAfterACompleteOkAnswer) {
    server->route("/a.txt", {200, "neuer Inhalt", {}, {}});
    folder->writeFile(QStringLiteral("ziel.txt"), "alt");
    TDmHttpClient client;
    client.UserAgent = QStringLiteral("Taveno");

    const THttpAntwort antwort = client.GetInDatei(url("/a.txt"), target());

    EXPECT_EQ(antwort.StatusCode, 200);
    EXPECT_EQ(readFileBytes(target()), QByteArray("neuer Inhalt"));
    EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral(".part")));
    EXPECT_EQ(client.ReadCount(), 12u);
    // A completed HTTPS exchange leaves the server's certificate on the client, so it is not null
    // here.
    EXPECT_FALSE(client.Certificate().isNull());
    ASSERT_EQ(server->requests().size(), 1);
    EXPECT_EQ(server->requests()[0].userAgent, QByteArray("Taveno"));
}

// No route is given for /fehlt.txt, so the server answers 404; the existing file keeps "alt" and
// no .part file is left.
TEST_F(HttpClientTest, ErrorStatusLeavesTheOldFileAndNoPartFile) {
    folder->writeFile(QStringLiteral("ziel.txt"), "alt");
    TDmHttpClient client;
    EXPECT_EQ(client.GetInDatei(url("/fehlt.txt"), target()).StatusCode, 404);
    EXPECT_EQ(readFileBytes(target()), QByteArray("alt"));
    EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral(".part")));
}

TEST_F(HttpClientTest, HeadGivesStatusAndLengthWithoutBody) {
    // The 5000-byte body only shows up as ContentLength, and the request the server recorded is a
    // HEAD.
    server->route("/setup", {200, QByteArray(5000, 'x'), {}, {}});
    TDmHttpClient client;
    const THttpAntwort antwort = client.Head(url("/setup"));
    EXPECT_EQ(antwort.StatusCode, 200);
    EXPECT_EQ(antwort.ContentLength, 5000);
    EXPECT_EQ(server->requests().value(0).method, QByteArray("HEAD"));
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    server->route("/post", {200, "ok", {}, {}});
    TDmHttpClient client;
    const THttpAntwort antwort =
        client.Post(url("/post"), "nachricht", {{QStringLiteral("Content-Type"), QStringLiteral("text/plain")}});
    EXPECT_EQ(antwort.Inhalt, QByteArray("ok"));
    EXPECT_EQ(server->requests().value(0).body, QByteArray("nachricht"));
}

// Basic authentication is answered once; wrong data end in 401, never in a loop.
TEST_F(HttpClientTest, CredentialsAnswerTheChallengeOfTheConfiguredServer) {
    server->route("/geheim", {200, "inhalt", QStringLiteral("schule"), QStringLiteral("pass")});
    // Each case uses a new client, so a rejected attempt cannot carry state into the next one. The
    // password is streamed into the failure message to tell the cases apart.
    struct Case {
        QString user, password;
        int status;
    } cases[] = {{QStringLiteral("schule"), QStringLiteral("pass"), 200},
                 {QStringLiteral("schule"), QStringLiteral("falsch"), 401},
                 {QString(), QString(), 401}};
    for (const Case& c : cases) {
        TDmHttpClient client;
        client.Username = c.user;
        client.Password = c.password;
        EXPECT_EQ(client.Get(url("/geheim")).StatusCode, c.status) << c.password.toStdString();
    }
}

TEST_F(HttpClientTest, CredentialsNeverGoToAnotherHost) {
    server->route("/geheim", {200, "inhalt", QStringLiteral("schule"), QStringLiteral("pass")});
    // The configured update server becomes localhost on the same port, while url() still uses the
    // server's base address, so the request's host no longer matches the configured one. The
    // credentials must then be withheld: the answer is 401 and no recorded request carries an
    // Authorization header.
    UpdateServerSetzen(QStringLiteral("https://localhost:%1").arg(server->serverPort()));
    TDmHttpClient client;
    client.Username = QStringLiteral("schule");
    client.Password = QStringLiteral("pass");
    EXPECT_EQ(client.Get(url("/geheim")).StatusCode, 401);
    for (const auto& r : server->requests())
        EXPECT_TRUE(r.authorization.isEmpty());
}

TEST_F(HttpClientTest, UntrustedCertificateIsRefusedWithTheFixedExplanation) {
    // With the extra root certificates cleared, the test server's certificate has no trusted
    // issuer, so GetInDatei must throw HttpZertifikatFehler.
    HttpZusatzStammzertifikateSetzen({});
    server->route("/a.txt", {200, "x", {}, {}});
    TDmHttpClient client;
    try {
        client.GetInDatei(url("/a.txt"), target());
        FAIL() << "no exception";
    } catch (const HttpZertifikatFehler& e) {
        EXPECT_EQ(e.host(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(VerbindungsfehlerText(e),
                  QStringLiteral("Die sichere Verbindung zu 127.0.0.1 konnte nicht geprüft werden.\r\n\r\n"
                                 "Möglicherweise prüft ein Proxy oder eine Firewall Ihrer Schule die Verbindung, "
                                 "oder auf diesem Computer fehlen aktuelle Stammzertifikate.\r\n\r\n"
                                 "Bitte wenden Sie sich an Ihre IT-Administration oder laden Sie die Datei über den "
                                 "Browser von 127.0.0.1 herunter."));
    }
    // Checked after the try block, so they also hold when the expected exception was thrown.
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral(".part")));
}

TEST_F(HttpClientTest, RefusedConnectionAndPlainHttpRaiseTheirOwnMessage) {
    const quint16 port = server->serverPort();
    // Destroying the server frees its port; the saved port number is then used for both the https
    // and the plain http address.
    server.reset();
    TDmHttpClient client;
    for (const QString& adresse :
         {QStringLiteral("https://127.0.0.1:%1/a").arg(port), QStringLiteral("http://127.0.0.1:%1/a").arg(port)}) {
        try {
            client.Get(adresse);
            ADD_FAILURE() << adresse.toStdString();
        } catch (const HttpZertifikatFehler&) {
            ADD_FAILURE() << "certificate failure for " << adresse.toStdString();
        } catch (const Fehler& e) {
            EXPECT_EQ(VerbindungsfehlerText(e), e.text());
            EXPECT_FALSE(e.text().isEmpty());
        }
    }
}

TEST_F(HttpClientTest, AbortFromTheProgressHandlerLeavesNoFile) {
    // The server sends an 8 MiB body. The handler aborts on the first call that reports more than
    // zero received bytes, so the result is marked Abgebrochen and neither the target nor the
    // .part file remains.
    server->route("/gross", {200, QByteArray(8 * 1024 * 1024, 'x'), {}, {}});
    TQvHttpClient client;
    int calls = 0;
    client.QvHTTPClientReceiveData = [&](qint64 empfangen) {
        ++calls;
        if (empfangen > 0)
            client.Abbrechen();
    };
    const THttpAntwort antwort = client.GetInDatei(url("/gross"), target());
    EXPECT_TRUE(antwort.Abgebrochen);
    EXPECT_GT(calls, 0);
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral(".part")));
}

// Get with a limit of 1000 throws for the 100000-byte body, while Get without a limit returns all
// 100000 bytes.
TEST_F(HttpClientTest, BodyInMemoryIsCapped) {
    server->route("/gross", {200, QByteArray(100000, 'x'), {}, {}});
    TDmHttpClient client;
    EXPECT_THROW(client.Get(url("/gross"), 1000), Fehler);
    EXPECT_EQ(client.Get(url("/gross")).Inhalt.size(), 100000);
}

TEST_F(HttpClientTest, AsynchronousRequestsIntoMemoryAnswerWithoutWaiting) {
    server->route("/a", {200, "antwort", {}, {}});
    server->route("/gross", {200, QByteArray(5000, 'x'), {}, {}});
    server->route("/post", {201, "angelegt", {}, {}});
    struct Fall {
        const char* name;
        bool post;
        QString adresse;
        qint64 max;
        int status;
        QByteArray inhalt;
    };
    // A status of 0 with an empty Inhalt is what the callback gets when no answer is delivered.
    // Here that happens when the 5000-byte body exceeds its limit of 1000 and when port 1 refuses
    // the connection.
    const QList<Fall> faelle = {
        {"get", false, url("/a"), 100, 200, "antwort"},
        {"post", true, url("/post"), 100, 201, "angelegt"},
        {"status other than 200", false, url("/fehlt"), 100, 404, "not found"},
        {"too large: no answer", false, url("/gross"), 1000, 0, {}},
        {"refused: no answer", false, QStringLiteral("https://127.0.0.1:1/a"), 100, 0, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TDmHttpClient client;
        client.UserAgent = QStringLiteral("Taveno");
        bool fertig = false;
        THttpAntwort antwort;
        // The callback stores the answer and sets fertig. Both are captured by reference and
        // outlive the waitFor that polls fertig.
        auto ende = [&](const THttpAntwort& a) {
            antwort = a;
            fertig = true;
        };
        if (fall.post)
            client.PostAsynchron(fall.adresse, "form", {{QStringLiteral("Content-Type"), QStringLiteral("text/plain")}},
                                 fall.max, ende);
        else
            client.GetAsynchron(fall.adresse, fall.max, ende);
        EXPECT_FALSE(fertig); // it returned before the answer
        ASSERT_TRUE(waitFor([&] { return fertig; }));
        EXPECT_EQ(antwort.StatusCode, fall.status);
        EXPECT_EQ(antwort.Inhalt, fall.inhalt);
    }
    // Only the post case requested /post, so exactly one recorded request must carry its body and
    // Content-Type.
    const QList<HttpsTestServer::Request> posts = server->requestsFor("/post");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].body, QByteArray("form"));
    EXPECT_EQ(posts[0].contentType, QByteArray("text/plain"));
}

// Sizes below 1024 are shown in bytes; larger ones are divided by 1024 and shown with two decimals
// and a comma. So 1536 gives 1,50 KB, and 1048575 still reads 1024,00 KB because the MB step
// starts at 1048576; 1073741823 likewise gives 1024,00 MB. A size of -1 reads as unknown, and
// 1073741824 yields an empty text.
TEST(HttpClientSizes, DateigroesseText) {
    const struct {
        qint64 n;
        const char* text;
    } cases[] = {{-1, "Unbekannt (-1)"}, {0, "0 Byte"},           {1023, "1023 Byte"},  {1024, "1,00 KB"},
                 {1536, "1,50 KB"},      {1048575, "1024,00 KB"}, {1048576, "1,00 MB"}, {1073741823, "1024,00 MB"},
                 {1073741824, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(DateigroesseText(c.n), QString::fromUtf8(c.text)) << c.n;
}

} // namespace
