#include "foundation/crypto/crypto_primitives.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/users/password_hash.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A stored hash with the given iteration count, made as the suite makes one.
QString HashMit(quint32 aIterationen, const QString& aPasswort) {
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(aIterationen)
        .arg(BytesZuBase64(salt), BytesZuBase64(Pbkdf2Sha256(aPasswort, salt, aIterationen)));
}

TEST(RobustSignIn, StoredIterationCountIsHeldToASmallMultipleOfTheSuitesOwn) {
    // The suite writes 200000 rounds; a damaged or planted count far above must not
    // keep a sign-in busy for seconds. Up to a million rounds the stored value is the
    // password's true hash, so only the count can refuse it; beyond, deriving one would
    // take the test itself seconds.
    struct Fall {
        quint32 iterationen;
        bool angemeldet;
    };
    const Fall faelle[] = {
        {64, true},       {200000, true},    {800000, true},       {800001, false},
        {1000000, false}, {10000000, false}, {4294967295u, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.iterationen);
        const QString hash = f.iterationen <= 1000000 ? HashMit(f.iterationen, QStringLiteral("geheim"))
                                                      : QStringLiteral("pbkdf2-sha256$%1$ABEiM0RVZneImaq7zN3u/w==$"
                                                                       "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=")
                                                            .arg(f.iterationen);
        EXPECT_EQ(PasswortHashPruefen(hash, QStringLiteral("geheim")), f.angemeldet);
    }
}

TEST(RobustModalRunner, ARunnerReplacedWhileItRunsStaysAliveToItsEnd) {
    // A scripted step that installs the next script replaces the runner that is
    // driving the current window.
    QDialog fenster;
    auto zustand = std::make_shared<int>(7);
    const std::weak_ptr<int> beobachter = zustand;
    bool amLeben = false;
    ModalRunnerSetzen([zustand, &amLeben, beobachter](QDialog&) {
        ModalRunnerSetzen([](QDialog&) { return int(QDialog::Rejected); });
        amLeben = !beobachter.expired() && *zustand == 7;
        return int(QDialog::Accepted);
    });
    zustand.reset();
    EXPECT_EQ(FensterAusfuehren(fenster), int(QDialog::Accepted));
    EXPECT_TRUE(amLeben);
    // The replacement is in place afterwards.
    EXPECT_EQ(FensterAusfuehren(fenster), int(QDialog::Rejected));
    ModalRunnerSetzen(nullptr);
}

} // namespace
