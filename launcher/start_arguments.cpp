/*
 * Turns the launcher's command line into a TStartargumente: StartargumenteUebernehmen copies argv
 * into a QStringList and blanks each password value in argv itself, then StartargumenteLesen reads
 * the test flag, user and password from that list. The copy is taken before the blanking, so the
 * list still holds the passwords.
 */
#include "launcher/start_arguments.h"

#include <cstring>

namespace {

const QString kBenutzer = QStringLiteral("/user:");
const QString kPasswort = QStringLiteral("/password:");
// A plain char array, because argv is compared as raw bytes with strncmp rather than as a QString.
constexpr char kPasswortBytes[] = "/password:";

// The rest of the last argument with that prefix; empty when none has it.
QString letzterWert(const QStringList& aArgumente, const QString& aPraefix) {
    QString wert;
    for (const QString& argument : aArgumente) {
        if (argument.startsWith(aPraefix, Qt::CaseSensitive))
            wert = argument.mid(aPraefix.size());
    }
    return wert;
}

} // namespace

TStartargumente StartargumenteLesen(const QStringList& aArgumente) {
    TStartargumente a;
    // Only an exact, case-sensitive "test" as the very first argument counts; "test" in any later
    // position is ignored.
    a.Testmodus = !aArgumente.isEmpty() && aArgumente.constFirst() == QStringLiteral("test");
    a.Benutzer = letzterWert(aArgumente, kBenutzer);
    a.Passwort = letzterWert(aArgumente, kPasswort);
    return a;
}

QStringList StartargumenteUebernehmen(int argc, char** argv) {
    QStringList argumente;
    // Takes away the terminating NUL that sizeof counts, so praefix is the prefix's ten visible
    // characters.
    const size_t praefix = sizeof(kPasswortBytes) - 1;
    for (int i = 1; i < argc; ++i) {
        // The argument is copied before it is wiped, so the returned list keeps the password while
        // argv no longer does.
        argumente.append(QString::fromLocal8Bit(argv[i]));
        if (std::strncmp(argv[i], kPasswortBytes, praefix) == 0)
            std::memset(argv[i] + praefix, 0, std::strlen(argv[i] + praefix));
    }
    return argumente;
}
