#pragma once

// The launcher's world with a local HTTPS server (its certificate from a CA made
// for the test run) taken for the maker's server, and that CA as the suite's CA
// in the system folder, so signatures made here verify.

#include "foundation/files/paths.h"
#include "foundation/net/http_client.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/https_test_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <functional>
#include <memory>

class LauncherServiceWorld : public LauncherWorld {
protected:
    static const TestCa& serviceCa() {
        static const TestCa instance(QStringLiteral("Taveno Launcher Test CA"));
        return instance;
    }
    static const TestIdentity& serviceServerIdentity() {
        static const TestIdentity identity = serviceCa().serverIdentity();
        return identity;
    }

    void SetUp() override {
        LauncherWorld::SetUp();
        folder->writeSystemFile(QStringLiteral("TavenoCA.pem"), serviceCa().ca().certPem);
        pfadeSetzen();
        QDir().mkpath(PfadTemp);
        pfadeSetzen(); // now with the per-user temporary part
        QDir().mkpath(PfadUpdatesDownload);
        QDir().mkpath(PfadMitteilungen);
        server = std::make_unique<HttpsTestServer>(serviceServerIdentity());
        UpdateServerSetzen(server->baseUrl());
        HttpZusatzStammzertifikateSetzen({serviceCa().ca().certificate()});
    }
    void TearDown() override {
        server.reset();
        UpdateServerSetzen({});
        HttpZusatzStammzertifikateSetzen({});
        LauncherWorld::TearDown();
    }

    // An address on 127.0.0.1 where nothing listens.
    static QString serviceDeadAddress() {
        QTcpServer frei;
        frei.listen(QHostAddress::LocalHost, 0);
        const quint16 port = frei.serverPort();
        frei.close();
        return QStringLiteral("https://127.0.0.1:%1").arg(port);
    }

    // The server answers aPfad with aStatus and aInhalt.
    void serviceRoute(const QByteArray& aPfad, int aStatus, const QByteArray& aInhalt) const {
        HttpsTestServer::Route r;
        r.status = aStatus;
        r.body = aInhalt;
        server->route(aPfad, r);
    }

    // Runs the event loop until done() or a few seconds have passed.
    static bool serviceWaitFor(const std::function<bool()>& done, int ms = 10000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
        return done();
    }

    // A file beside its detached signature by a signer of that organisation.
    QString serviceSignedFile(const QString& aDatei, const QByteArray& aInhalt, const QString& aSigner) const {
        QFile f(aDatei);
        if (!f.open(QIODevice::WriteOnly) || f.write(aInhalt) != aInhalt.size())
            return {};
        f.close();
        TestCa::signFile(serviceCa().signerIdentity(aSigner), aDatei, aDatei + QStringLiteral(".sig"));
        return aDatei;
    }

    std::unique_ptr<HttpsTestServer> server;
};
