#include "foundation/users/rights_files.h"

#include "foundation/core/error.h"
#include "foundation/data/json_cursor.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/size_cap.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::function<void()> RechtedateiVorErsetzen;

namespace {

// Another writer renames its file in a moment; one that holds the lock longer hangs.
constexpr int kRechteSperreWarteMs = 5000;

[[noreturn]] void nichtLesbar(const QString& aDatei) {
    throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
}

// Only a name that is not there at all; a link is there, wherever it leads.
bool nameFehlt(const QByteArray& aPfad) {
    struct stat info {};
    return ::lstat(aPfad.constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

std::optional<QByteArray> RechtedateiLesen(const QString& aDatei) {
    // Opened without waiting: a named pipe would otherwise hold the start until some
    // program writes into it. What is opened is checked, not the name.
    const QByteArray pfad = QFile::encodeName(aDatei);
    const int fd = ::open(pfad.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (nameFehlt(pfad))
            return std::nullopt;
        nichtLesbar(aDatei);
    }
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        nichtLesbar(aDatei);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        nichtLesbar(aDatei);
    if (!S_ISREG(info.st_mode))
        throw Fehler(
            QStringLiteral("Die Datei \"%1\" ist keine gewöhnliche Datei und wird nicht gelesen.").arg(aDatei));
    DateigroessePruefen(aDatei, qint64(info.st_size), RechtedateiHoechstgroesse);
    // A file that grew since it was looked at is still read no further than the cap.
    QByteArray text = datei.read(RechtedateiHoechstgroesse + 1);
    if (datei.error() != QFileDevice::NoError)
        nichtLesbar(aDatei);
    DateigroessePruefen(aDatei, text.size(), RechtedateiHoechstgroesse);
    return text;
}

JsonValue RechtedateiParsen(const QByteArray& aText) {
    // The reader names a fault of the form itself first; a byte inside a string that
    // is no UTF-8 is named after it, where it stands.
    JsonCursor cursor(aText, JsonValue::Limits());
    cursor.beginDocument();
    JsonValue wurzel = JsonValue::read(cursor);
    cursor.endDocument();
    cursor.checkUtf8();
    return wurzel;
}

QString RechtedateiFehlerText(const QString& aDatei, const QString& aGrund) {
    return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: ").arg(aDatei) + aGrund;
}

RechtedateiGeaendert::RechtedateiGeaendert(const QString& aDatei)
    : Fehler(QStringLiteral("Die Datei \"%1\" wurde inzwischen von einem anderen Programm geändert. Ihre Änderung "
                            "wurde nicht gespeichert, damit die des anderen Programms nicht verloren geht; angezeigt "
                            "wird jetzt der Stand der Datei. Bitte wiederholen Sie Ihre Änderung.")
                 .arg(aDatei)) {}

QByteArray RechtedateiText(const JsonValue& aWurzel) {
    return QByteArray("\xEF\xBB\xBF") + aWurzel.toJson();
}

std::optional<QByteArray> RechtedateiSchreiben(const QString& aDatei, const std::function<JsonValue()>& aWurzel,
                                               const RechtedateiStand& aStand) {
    // The lock first: the file's one temporary name must not be found busy by a
    // second writer, who waits for the lock instead.
    const RechteSperre sperre(aDatei);
    AtomareErsetzung datei(aDatei);
    const auto fehlschlag = [&aDatei] {
        return Fehler(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei));
    };
    if (!datei.offen())
        throw fehlschlag();
    const QByteArray text = RechtedateiText(aWurzel());
    if (!datei.schreiben(text))
        throw fehlschlag();
    // Where no file stands any more, no save of another program is written over.
    const std::optional<QByteArray> jetzt = RechtedateiLesen(aDatei);
    if (jetzt && jetzt != aStand)
        return std::nullopt;
    if (RechtedateiVorErsetzen)
        RechtedateiVorErsetzen();
    if (!datei.ersetzen())
        throw fehlschlag();
    return text;
}

bool RechtedateiSpeichern(const QString& aDatei, const std::function<JsonValue()>& aWurzel, RechtedateiStand& aGelesen,
                          bool aGeaendert, const std::function<void()>& aNeuLaden) {
    const std::optional<QByteArray> geschrieben = RechtedateiSchreiben(aDatei, aWurzel, aGelesen);
    if (!geschrieben) {
        aNeuLaden();
        if (aGeaendert)
            throw RechtedateiGeaendert(aDatei);
        return false;
    }
    aGelesen = geschrieben;
    return true;
}

bool RechtedateiHaelt(const QString& aDatei, const RechtedateiStand& aStand) {
    try {
        return RechtedateiLesen(aDatei) == aStand;
    } catch (const Fehler&) {
        return false;
    }
}

namespace {

// The rights locks this thread holds, by lock file, with their depth.
thread_local QHash<QString, int> t_rechteSperren;

} // namespace

RechteSperre::RechteSperre(const QString& aDatei)
    : FSperrdatei(QFileInfo(aDatei).absolutePath() + QStringLiteral("/Rechte.lock")) {
    if (t_rechteSperren.value(FSperrdatei) == 0)
        FSperre = std::make_unique<AenderungsSperre>(aDatei, FSperrdatei, kRechteSperreWarteMs);
    ++t_rechteSperren[FSperrdatei];
}

RechteSperre::~RechteSperre() {
    if (--t_rechteSperren[FSperrdatei] == 0)
        t_rechteSperren.remove(FSperrdatei);
}
