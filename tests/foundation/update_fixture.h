#pragma once

#include "foundation/files/paths.h"
#include "foundation/net/http_client.h"
#include "tests/support/https_test_server.h"
#include "tests/support/program_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>

// A program folder with its folders set up, the key-store entropy text, and a
// local HTTPS server (certificate from a CA made for the test run) that the
// clients take for the maker's server.
class UpdateServerTest : public ProgramFolderTest {
protected:
    static const TestCa& ca() {
        static const TestCa instance;
        return instance;
    }
    static const TestIdentity& serverIdentity() {
        static const TestIdentity identity = ca().serverIdentity();
        return identity;
    }

    void SetUp() override {
        ProgramFolderTest::SetUp();
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nSchluesselEntropie=\"Taveno-Test\"\r\n");
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
        server = std::make_unique<HttpsTestServer>(serverIdentity());
        UpdateServerSetzen(server->baseUrl());
        HttpZusatzStammzertifikateSetzen({ca().ca().certificate()});
    }
    void TearDown() override {
        server.reset();
        UpdateServerSetzen({});
        HttpZusatzStammzertifikateSetzen({});
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }

    // Runs the event loop until done() or a few seconds have passed.
    static bool waitFor(const std::function<bool()>& done, int ms = 5000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    std::unique_ptr<HttpsTestServer> server;
};
