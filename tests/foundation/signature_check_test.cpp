/*
 * Tests the setup signature check against a test certificate authority whose certificate is
 * written into the system folder before each test. A setup signed by the maker's identity passes,
 * and every other signature state is refused with exactly one error box. sign() writes a detached
 * signature next to the setup with the suffix ".sig". SignaturGueltig answers without a box and
 * SignaturPruefen also shows the message. SetupGeprueftStarten records its launch in the fixture's
 * shell, so the tests can inspect the start it asked for.
 */
#include "foundation/crypto/signature_check.h"

#include "foundation/files/paths.h"
#include "tests/foundation/update_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The expected signer name used by every passing case; the exact-comparison test passes other
// spellings instead.
const QString kMaker = QString::fromLatin1(SetupHerausgeber);

// Builds on the update fixture for its CA and program folder; the using declaration makes folder
// public, so the lambdas in the failure table can reach it through the test object they are given.
class SignatureCheckTest : public UpdateServerTest {
public:
    using ProgramFolderTest::folder;

protected:
    void SetUp() override {
        UpdateServerTest::SetUp();
        // The trusted CA certificate must be in place before any check, since the signer is
        // verified against it; the "no CA file" case removes it again.
        folder->writeSystemFile(QLatin1String(SuiteZertifikatDateiname), ca().ca().certPem);
        // setup keeps the path writeFile returns, which every check, the shell call and the
        // expected message use.
        setup = folder->writeFile(QStringLiteral("Downloads/setupse7"), QByteArray("#!/bin/sh\nexit 0\n"));
    }

public:
    // The signature goes to the setup path plus ".sig", the same file the refused cases clear or
    // fill with garbage.
    void sign(const TestIdentity& signer) { TestCa::signFile(signer, setup, setup + QStringLiteral(".sig")); }
    static const TestIdentity& makerSigner() {
        // Static, so the maker identity is made once and shared by all tests.
        static const TestIdentity id = ca().signerIdentity(QString::fromLatin1(SetupHerausgeber));
        return id;
    }
    QString setup;
};

TEST_F(SignatureCheckTest, SetupSignedByTheMakerPasses) {
    sign(makerSigner());
    EXPECT_TRUE(SignaturGueltig(setup, kMaker));
}

// Every way a setup can fail: the check answers false and the box names file and signer.
TEST_F(SignatureCheckTest, EveryFailureIsRefusedWithTheMessage) {
    // A second CA with its own root, so a signer it issues carries the right name but does not
    // chain to the trusted certificate.
    const TestCa fremdeCa(QStringLiteral("Fremde CA"));
    const struct Case {
        const char* name;
        std::function<void(SignatureCheckTest&)> prepare;
    } cases[] = {
        {"other organisation",
         [](SignatureCheckTest& t) { t.sign(ca().signerIdentity(QStringLiteral("Morlitz Software"))); }},
        {"no code-signing usage",
         [](SignatureCheckTest& t) { t.sign(ca().signerIdentity(QString::fromLatin1(SetupHerausgeber), false)); }},
        {"signer of another CA",
         [&](SignatureCheckTest& t) { t.sign(fremdeCa.signerIdentity(QString::fromLatin1(SetupHerausgeber))); }},
        {"file changed after signing",
         [](SignatureCheckTest& t) {
             // Signing first and appending afterwards leaves a signature over the old bytes, so
             // only the content comparison can reject it.
             t.sign(makerSigner());
             QFile f(t.setup);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("rm -rf ~\n");
         }},
        {"no signature", [](SignatureCheckTest&) {}},
        {"garbage signature",
         [](SignatureCheckTest& t) { t.folder->writeFile(QStringLiteral("Downloads/setupse7.sig"), "kaputt"); }},
        {"no CA file",
         [](SignatureCheckTest& t) {
             t.sign(makerSigner());
             // The signature itself stays valid; only the trusted certificate is gone.
             QFile::remove(SuiteZertifikatDatei());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same state, with no signature, the original script and the CA
        // file, because earlier cases appended to the script or removed the CA file.
        QFile::remove(setup + QStringLiteral(".sig"));
        folder->writeFile(QStringLiteral("Downloads/setupse7"), QByteArray("#!/bin/sh\nexit 0\n"));
        folder->writeSystemFile(QLatin1String(SuiteZertifikatDateiname), ca().ca().certPem);
        c.prepare(*this);
        // Dialogs are scripted per case so exactly one box is counted for each refusal; answering
        // OK closes it.
        ScopedDialogs dialogs;
        dialogs->answer(mrOk);
        EXPECT_FALSE(SignaturPruefen(setup, kMaker));
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Error);
        // The text breaks lines with CR LF and contains the full setup path.
        EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Die Datei\r\n") + setup +
                                                QStringLiteral("\r\nwird nicht gestartet, da ihre digitale Signatur "
                                                               "ungültig ist oder nicht von Morlitz Software GmbH "
                                                               "stammt."));
    }
}

TEST_F(SignatureCheckTest, SignerNameIsComparedExactly) {
    sign(makerSigner());
    // A case-only difference and an empty expected name both fail, so the comparison neither folds
    // case nor lets an empty name match any signer.
    EXPECT_FALSE(SignaturGueltig(setup, QStringLiteral("morlitz software gmbh")));
    EXPECT_FALSE(SignaturGueltig(setup, QString()));
}

TEST_F(SignatureCheckTest, StartsTheCheckedPrivateCopyWithoutArguments) {
    sign(makerSigner());
    // The started target differs from setup, so a later change to the downloaded file does not
    // reach the program that runs.
    ASSERT_TRUE(SetupGeprueftStarten(setup, kMaker));
    ASSERT_EQ(folder->shell.calls.size(), 1);
    const auto& call = folder->shell.calls[0];
    EXPECT_EQ(call.verb, QStringLiteral("start"));
    EXPECT_TRUE(call.arguments.isEmpty());
    EXPECT_NE(call.target, setup);
    // Checking PfadTemp plus a slash keeps a sibling folder whose name merely begins with the temp
    // path from matching.
    EXPECT_TRUE(call.target.startsWith(PfadTemp + QLatin1Char('/')));
    EXPECT_EQ(readFileBytes(call.target), readFileBytes(setup));
    const auto fremde = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The folder holding the copy gives group and others no rights at all, while the copy stays
    // executable for its owner.
    EXPECT_FALSE(QFileInfo(QFileInfo(call.target).absolutePath()).permissions() & fremde);
    EXPECT_TRUE(QFileInfo(call.target).permissions() & QFileDevice::ExeOwner);
}

TEST_F(SignatureCheckTest, TamperedSetupIsNeverStarted) {
    sign(makerSigner());
    // Rewritten after signing, so the signature no longer matches; the shell must see no call, and
    // the single refusal box must still appear.
    folder->writeFile(QStringLiteral("Downloads/setupse7"), QByteArray("#!/bin/sh\nboese\n"));
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);
    EXPECT_FALSE(SetupGeprueftStarten(setup, kMaker));
    EXPECT_TRUE(folder->shell.calls.isEmpty());
    EXPECT_EQ(dialogs->shown().size(), 1);
}

} // namespace
