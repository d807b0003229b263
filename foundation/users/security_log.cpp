#include "foundation/users/security_log.h"

#include "foundation/core/clock.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/environment.h"
#include "foundation/core/syslog_sink.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_kind.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/folder_account.h"
#include "foundation/files/paths.h"
#include "foundation/users/user_session.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<qint64> g_grenze{kSicherheitsprotokollGrenze};

// Rotation and append are short; a writer that holds the lock longer has hung,
// and the entry is then appended without rotating rather than lost.
constexpr int kSperreWarteMs = 2000;
constexpr int kVersuche = 3;
constexpr int kVersuchPauseMs = 50;

QString altDatei(const QString& datei) {
    return QFileInfo(datei).absolutePath() + QStringLiteral("/Sicherheitsprotokoll.alt.txt");
}

// An own log made too narrow by the umask of an earlier run: group write where the
// folder gives its group write, so that the other accounts' entries are not lost. Only
// a log of one name: the second name of another file is never opened wider.
void eigenesProtokollOeffnen(int fd, const struct stat& st, const QString& datei) {
    struct stat ordner {};
    if (st.st_uid != WirkendesKonto() || st.st_nlink != 1 ||
        ImOrdnerStatus(QFileInfo(datei).absolutePath(), &ordner, true) != 0)
        return;
    if ((ordner.st_mode & S_IWGRP) && st.st_gid == ordner.st_gid && (st.st_mode & 0060) != 0060)
        (void)::fchmod(fd, (st.st_mode & 0777) | 0060);
}

// One write(2) of the whole line with O_APPEND: another writer's line never lands
// inside it. Why it failed, empty when written; aNochmal: worth another try.
QString anhaengenVersuchen(const QString& datei, const QByteArray& zeile, bool& aNochmal) {
    aNochmal = true;
    // Root in another's folder writes the entry as its account.
    const AlsOrdnerKonto konto(datei);
    const int fd = DateiZumAnhaengenOeffnen(datei);
    if (fd < 0)
        return DateiFehlerUrsache(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int fehler = errno;
        ::close(fd);
        return DateiFehlerUrsache(fehler);
    }
    // A second name of another file (a hard link) is as much not the log as a
    // symbolic link is: its entries would land in that file.
    if (st.st_nlink != 1) {
        ::close(fd);
        aNochmal = false;
        return WeitererNameGrund();
    }
    eigenesProtokollOeffnen(fd, st, datei);
    int fehler = DateiBytesSchreiben(fd, zeile) ? 0 : errno;
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    return fehler == 0 ? QString() : DateiFehlerUrsache(fehler);
}

// An entry that cannot be written is said, to the system log and to the user.
void nichtGeschrieben(const QString& datei, const QString& grund, int ereignis) {
    const QString text = QStringLiteral("Der Eintrag in das Sicherheitsprotokoll \"%1\" konnte nicht geschrieben "
                                        "werden: %2.")
                             .arg(datei, grund);
    try {
        SyslogSink::instance().write(ereignis, SyslogSink::Severity::Error, text);
    } catch (...) {
    }
    MessageDlg(text, MessageKind::Warning, mbOK);
}

void zeileAnhaengen(const QString& datei, const QByteArray& zeile, int ereignis) {
    // Under the lock no other writer rotates between our size check and our
    // append, and two writers never both move the log aside (which would delete
    // the first one's old log). The append itself needs no lock: one write with
    // O_APPEND lands whole, in the old log or the new one. So a lock that cannot be
    // taken stops the rotation only, and the entry is kept; the system log says why.
    QString fehler;
    QString ohneSperre;
    {
        // The way to the log is walked once for the lock, the rotation and the append.
        const AlsOrdnerKonto konto(datei);
        DateiSperre sperre(DateiSperre::SperrdateiZu(datei), kSperreWarteMs, datei);
        if (sperre.gesperrt()) {
            struct stat st {};
            // Only the log itself is moved aside, never a link or a second name of another file.
            if (ImOrdnerStatus(datei, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
                st.st_size >= g_grenze.load()) {
                // rename() replaces the old ".alt" file in one step.
                ImOrdnerUmbenennen(datei, altDatei(datei));
            }
        } else if (sperre.zustand() == DateiSperre::Zustand::NichtMoeglich) {
            ohneSperre = sperre.grund();
        }
        for (int versuch = 1; versuch <= kVersuche; ++versuch) {
            bool nochmal = true;
            fehler = anhaengenVersuchen(datei, zeile, nochmal);
            if (fehler.isEmpty() || !nochmal)
                break;
            if (versuch < kVersuche)
                std::this_thread::sleep_for(std::chrono::milliseconds(kVersuchPauseMs));
        }
    }
    if (!ohneSperre.isEmpty()) {
        try {
            SyslogSink::instance().write(ereignis, SyslogSink::Severity::Warning,
                                         QStringLiteral("Sicherheitsprotokoll ohne Sperre ergänzt, nicht umbenannt: ") +
                                             ohneSperre);
        } catch (...) {
        }
    }
    if (fehler.isEmpty())
        return;
    nichtGeschrieben(datei, fehler, ereignis);
}

QString oderFragezeichen(const QString& text) {
    return text.isEmpty() ? QStringLiteral("?") : text;
}

} // namespace

QString SicherheitsprotokollDatei() {
    if (PfadDaten.isEmpty())
        return {};
    return PfadDaten + QStringLiteral("/Sicherheitsprotokoll.txt");
}

void SicherheitsprotokollSchreiben(int aEreignis, bool aWarnung, const QString& aBenutzer, const QString& aAktion,
                                   const QString& aDetails) {
    try {
        const QString zeit = QLocale::c().toString(Clock::instance().now(), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        const QString benutzer = aBenutzer.isEmpty() ? QStringLiteral("(leer)") : aBenutzer;
        const Environment& umgebung = Environment::instance();
        const QString windowsBenutzer = oderFragezeichen(umgebung.loginName());
        const QString rechner = oderFragezeichen(umgebung.hostName());
        const QString programm = QFileInfo(umgebung.programFile()).fileName();

        try {
            const QString meldung = aAktion + QStringLiteral("\r\n\r\n") + QStringLiteral("Programmbenutzer: ") +
                                    benutzer + QStringLiteral("\r\n") + QStringLiteral("Windows-Benutzer: ") +
                                    windowsBenutzer + QStringLiteral("\r\n") + QStringLiteral("Rechner: ") + rechner +
                                    QStringLiteral("\r\n") + QStringLiteral("Programm: ") + programm +
                                    QStringLiteral("\r\n") + QStringLiteral("Details: ") + aDetails;
            SyslogSink::instance().write(
                aEreignis, aWarnung ? SyslogSink::Severity::Warning : SyslogSink::Severity::Information, meldung);
        } catch (...) {
        }

        const QString datei = SicherheitsprotokollDatei();
        if (datei.isEmpty())
            return;
        // Control characters in a field (a typed user name, a role name) would
        // let anyone forge or split log lines.
        QStringList felder = {
            zeit, QString::number(aEreignis), aAktion, benutzer, windowsBenutzer, rechner, programm, aDetails};
        for (QString& feld : felder)
            feld = SyslogSink::withoutControlCharacters(feld);
        const QString zeile = felder.join(QStringLiteral("; ")) + QStringLiteral("\r\n");
        zeileAnhaengen(datei, zeile.toUtf8(), aEreignis);
    } catch (...) {
        // The message box itself failed; the system log has the entry.
    }
}

void SicherheitsprotokollEintrag(int aEreignis, bool aWarnung, const QString& aAktion, const QString& aDetails) {
    const QString benutzer =
        Benutzersitzung.FUserName.isEmpty() ? QStringLiteral("(nicht angemeldet)") : Benutzersitzung.FUserName;
    SicherheitsprotokollSchreiben(aEreignis, aWarnung, benutzer, aAktion, aDetails);
}

void SicherheitsprotokollGrenzeSetzen(qint64 aBytes) {
    g_grenze.store(aBytes > 0 ? aBytes : kSicherheitsprotokollGrenze);
}
