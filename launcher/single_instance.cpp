#include "launcher/single_instance.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/environment.h"

#include <QLockFile>

#include <memory>

namespace {
std::unique_ptr<QLockFile> g_sperre;
}

bool EinzelinstanzSichern() {
    const QString ordner = Environment::instance().specialFolder(SpecialFolder::Runtime);
    if (ordner.isEmpty())
        return true;
    auto sperre = std::make_unique<QLockFile>(ordner + QStringLiteral("/Quorvant7"));
    // Never stale by age: Qt's default of 30 s would hand a running launcher's lock
    // to a second one. A dead launcher's lock is still stale by its process id.
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(0)) {
        g_sperre = std::move(sperre);
        return true;
    }
    if (sperre->error() != QLockFile::LockFailedError)
        return true;
    ShowMessage(QStringLiteral("Anwendung wird bereits ausgeführt!"));
    return false;
}

void EinzelinstanzFreigeben() {
    g_sperre.reset();
}
