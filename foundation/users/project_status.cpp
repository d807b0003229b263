/*
 * Records in a shared access file which user has which file of which module (Tv, Wz, Ot, Se) open
 * and with what rights, and keeps a short shared list of recently opened files in a second file.
 * Both files hold one line per entry of quoted fields joined by "; ", written as UTF-8 with a
 * byte-order mark and CR LF; an access line reads file, module, user, time, rights, and a recent
 * line reads user, module, file, time. Every change takes that file's lock, reads all lines, and
 * then either appends one line or rewrites the whole file atomically. The access file's lock is
 * always released before the recent file's lock is taken. OpenProject decides between editing and
 * reading from the file's own lock where that is known, and otherwise from the lines of other
 * users. In archive mode no line is written or removed.
 */
#include "foundation/users/project_status.h"

#include "foundation/core/clock.h"
#include "foundation/core/error.h"
#include "foundation/core/syslog_sink.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/open_file_lock.h"
#include "foundation/text/german_format.h"
#include "foundation/text/text_helpers.h"
#include "foundation/users/user_session.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <optional>
#include <unistd.h>

TProjectStatusManager* ProjektStatus = nullptr;

namespace {

const QString kTv = QStringLiteral("Tv");
const QString kWz = QStringLiteral("Wz");
const QString kOt = QStringLiteral("Ot");
const QString kSe = QStringLiteral("Se");
const QString kStatusLesen = QStringLiteral("Lesen");
const QString kStatusBearbeiten = QStringLiteral("Bearbeiten");
// At most this many lines stay in the recent file, counting all users together; on each update
// every line beyond the seventh is dropped.
constexpr int kRecentZeilen = 7;

bool istModul(const QString& modul) {
    return modul == kTv || modul == kWz || modul == kOt || modul == kSe;
}

// The name without folder.
QString dateiname(const QString& pfad) {
    // With no slash, lastIndexOf gives -1 and the whole text is returned; "a/b/x.tv" gives "x.tv".
    return pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1);
}

// A field as it reads back from a written line. Control characters would split
// the line (a file name may hold a line break), so they are written as blanks;
// compared values go through the same steps, so a user still finds own lines.
QString feldText(const QString& wert) {
    QString text = SyslogSink::withoutControlCharacters(wert);
    text.remove(QLatin1Char('"'));
    return TextBeschneiden(text);
}

// Each field goes through feldText and is put in quotes, so {"x.tv", "Tv"} becomes "x.tv"; "Tv"
// with its quotes; FeldLesen removes the quotes again.
QString zeileBauen(const QStringList& felder) {
    QStringList teile;
    for (const QString& feld : felder)
        teile.append(QLatin1Char('"') + feldText(feld) + QLatin1Char('"'));
    return teile.join(QStringLiteral("; "));
}

[[noreturn]] void schreibfehler(const QString& datei) {
    throw Fehler(MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei)));
}

// The exclusive lock of a shared file beside it.
class Sperre : public AenderungsSperre {
public:
    Sperre(const QString& datei, int warteMs) : AenderungsSperre(datei, DateiSperre::SperrdateiZu(datei), warteMs) {}
};

// The lines of a file (CR LF or LF; a leading byte-order mark skipped); false
// when the file does not exist.
bool zeilenLesen(const QString& datei, QStringList& zeilen) {
    zeilen.clear();
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        if (!f.exists())
            return false;
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(datei));
    }
    const QByteArray bytes = f.readAll();
    zeilen = IniSyntax::ZeilenTrennen(TextDekodieren(bytes, KodierungErmitteln(bytes)));
    return true;
}

QByteArray dateiText(const QStringList& zeilen) {
    // The byte-order mark and the CR LF line ends are the form zeilenLesen reads back: it skips
    // the mark and accepts CR LF.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& zeile : zeilen)
        bytes += zeile.toUtf8() + "\r\n";
    return bytes;
}

// Rewrites the access file atomically: a reader on another workstation always
// finds the old or the new file, never none.
void zugriffDateiErsetzen(const QString& datei, const QStringList& zeilen) {
    if (!DateiAtomarSchreiben(dateiText(zeilen), datei))
        schreibfehler(datei);
}

void recentSpeichern(const QString& datei, const QStringList& zeilen) {
    if (!DateiAtomarSchreiben(dateiText(zeilen), datei))
        schreibfehler(datei);
}

// "dd.mm.yyyy hh:nn"; an invalid time when the field is no such text.
QDateTime zugriffsZeit(const QString& feld) {
    // The first blank-separated part is the date and the second is the time; a field holding only
    // a date counts as midnight of that day.
    const QString datum = feld.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const QString uhrzeit = feld.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty);
    const QDate d = GermanFormat::parseDate(datum);
    const QTime t = uhrzeit.isEmpty() ? QTime(0, 0) : GermanFormat::parseTime(uhrzeit);
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

// Drops seconds and milliseconds, so that "now" compares at the same minute grain as the stored
// times, which ZugriffAnhaengen writes without seconds.
QDateTime aufMinute(const QDateTime& zeit) {
    return QDateTime(zeit.date(), QTime(zeit.time().hour(), zeit.time().minute()));
}

// "ddd., d. mmm, hh:nn" in German, e.g. "So., 13. Dez, 08:00".
QString recentZeit(const QDateTime& zeit) {
    // The table is indexed by month minus one, so month 12 gives "Dez".
    static const char* const monate[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                         "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    const QDate d = zeit.date();
    return GermanFormat::weekdayShort(d.dayOfWeek()) + QStringLiteral("., ") + QString::number(d.day()) +
           QStringLiteral(". ") + QString::fromUtf8(monate[d.month() - 1]) + QStringLiteral(", ") +
           QLocale::c().toString(zeit.time(), QStringLiteral("HH:mm"));
}

// Names joined by ","; a name with a blank, comma or quote (or empty) in double
// quotes, inner quotes doubled.
QString kommaText(const QStringList& namen) {
    QStringList teile;
    for (const QString& name : namen) {
        // An empty name is quoted too, so it still shows as a pair of quotes; {"Anna", "B C"}
        // gives Anna,"B C".
        bool quoten = name.isEmpty();
        for (const QChar c : name)
            quoten = quoten || c.unicode() <= ' ' || c == QLatin1Char(',') || c == QLatin1Char('"');
        if (quoten) {
            QString innen = name;
            innen.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            teile.append(QLatin1Char('"') + innen + QLatin1Char('"'));
        } else {
            teile.append(name);
        }
    }
    return teile.join(QLatin1Char(','));
}

} // namespace

TProjectStatusManager::TProjectStatusManager(const QString& AccessFileName, const QString& RecentFileName)
    : FAccessFile(AccessFileName), FRecentFile(RecentFileName) {
    // Both files are opened and closed at once, before the purge reads the access file.
    for (const QString& datei : {FAccessFile, FRecentFile}) {
        // Opened for appending: a file another program just wrote stays as it is.
        const int fd = DateiZumAnhaengenOeffnen(datei);
        if (fd >= 0)
            ::close(fd);
    }
    Bereinigen();
}

void TProjectStatusManager::Bereinigen() {
    // In archive mode the access file is left untouched, and its old lines stay.
    if (ModusArchiv)
        return;
    // A purge that cannot lock waits for a later start: the lines stay, and the
    // program starts; the changes that cannot wait raise.
    const DateiSperre sperre(DateiSperre::SperrdateiZu(FAccessFile), SperreWarteMs, FAccessFile);
    if (sperre.zustand() == DateiSperre::Zustand::NichtMoeglich)
        return;
    SperreVerlangen(sperre, FAccessFile);
    QStringList zeilen;
    // A missing access file has nothing to purge.
    if (!zeilenLesen(FAccessFile, zeilen))
        return;
    const QDateTime jetzt = aufMinute(Clock::instance().now());
    QStringList bleiben;
    for (const QString& zeile : std::as_const(zeilen)) {
        // A line whose time field is missing or unreadable is dropped, and so is any line more
        // than one day old: a line written 25 hours ago goes, and one written 23 hours ago stays.
        const QDateTime zeit = zugriffsZeit(FeldLesen(zeile, 3));
        if (zeit.isValid() && zeit.addDays(1) >= jetzt)
            bleiben.append(zeile);
    }
    // The file is rewritten only when a line went, so a purge with nothing to drop writes nothing.
    if (bleiben.size() != zeilen.size())
        zugriffDateiErsetzen(FAccessFile, bleiben);
}

// Fields are counted from 0 after splitting at every ';', and a missing field reads as empty.
// Quotes are removed and the text goes through TextBeschneiden, as in feldText, so a field read
// back equals the value written once that value has passed through feldText.
QString TProjectStatusManager::FeldLesen(const QString& Line, int aNr) {
    const QStringList teile = Line.split(QLatin1Char(';'));
    if (aNr < 0 || aNr >= teile.size())
        return {};
    QString feld = teile.at(aNr);
    feld.remove(QLatin1Char('"'));
    return TextBeschneiden(feld);
}

// Returns 3 when the access file does not exist, 2 when any matching line has the rights
// "Bearbeiten", 1 when lines match but none of them edits, and 0 otherwise; once set, a 2 is never
// lowered by a later line. In module Wz every line of that module matches, whatever its file name.
// Users gets the user of each matching line, duplicates included.
int TProjectStatusManager::StatusLesen(const QString& FileName, const QString& Modul, QStringList& Users) const {
    Users.clear();
    QStringList zeilen;
    if (!zeilenLesen(FAccessFile, zeilen))
        return 3;
    int status = 0;
    for (const QString& zeile : std::as_const(zeilen)) {
        const QString modul = FeldLesen(zeile, 1);
        if (modul != Modul || (FeldLesen(zeile, 0) != FileName && modul != kWz))
            continue;
        Users.append(FeldLesen(zeile, 2));
        if (FeldLesen(zeile, 4) == kStatusBearbeiten)
            status = 2;
        else if (status == 0)
            status = 1;
    }
    return status;
}

int TProjectStatusManager::IsProjectOpen(const QString& FileName, const QString& Modul, QStringList& Users) const {
    // FileName is brought into the form a written field has, so a name that holds quotes or
    // control characters still finds its lines.
    return StatusLesen(feldText(FileName), Modul, Users);
}

// Each line of the module gives its file, user and rights; an absent file gives an empty list.
QList<TProjectStatusManager::Zugriff> TProjectStatusManager::ModuleAccess(const QString& Modul) const {
    QList<Zugriff> zugriffe;
    QStringList zeilen;
    if (!zeilenLesen(FAccessFile, zeilen))
        return zugriffe;
    for (const QString& zeile : std::as_const(zeilen)) {
        if (FeldLesen(zeile, 1) == Modul)
            zugriffe.append({FeldLesen(zeile, 0), FeldLesen(zeile, 2), FeldLesen(zeile, 4)});
    }
    return zugriffe;
}

int TProjectStatusManager::IstWzGeoeffnet(QString& aBenutzer) const {
    QStringList benutzer;
    // Wz lines match whatever their file name, so an empty name asks whether anyone has Wz open at
    // all; only the first user listed is handed back.
    const int status = IsProjectOpen(QString(), kWz, benutzer);
    aBenutzer = benutzer.isEmpty() ? QString() : benutzer.first();
    return status;
}

void TProjectStatusManager::ZugriffAnhaengen(const QString& FileName, const QString& UserName, const QString& Modul,
                                             const QString& Rights) {
    // The time is to the minute and in the C locale, the form zugriffsZeit reads back during the
    // purge.
    const QString zeit = QLocale::c().toString(Clock::instance().now(), QStringLiteral("dd.MM.yyyy HH:mm"));
    const QByteArray zeile = zeileBauen({FileName, Modul, UserName, zeit, Rights}).toUtf8() + "\r\n";
    // No lock is taken here; each caller holds the access file's Sperre. A failure to open, write
    // or close throws through schreibfehler.
    const int fd = DateiZumAnhaengenOeffnen(FAccessFile);
    if (fd < 0)
        schreibfehler(FAccessFile);
    const bool ok = DateiBytesSchreiben(fd, zeile);
    if (::close(fd) != 0 || !ok)
        schreibfehler(FAccessFile);
}

void TProjectStatusManager::LogProjectAccess(const QString& FileName, const QString& UserName, const QString& Modul,
                                             const QString& Rights) {
    if (ModusArchiv)
        return;
    {
        // The lock lives only for the append: its scope closes before RecentAktualisieren takes
        // the recent file's lock.
        const Sperre sperre(FAccessFile, SperreWarteMs);
        ZugriffAnhaengen(FileName, UserName, Modul, Rights);
    }
    RecentAktualisieren(FileName, Modul, UserName);
}

int TProjectStatusManager::OpenProject(const QString& aModul, const QString& FileName, const QString& UserName,
                                       const QString& UserRight, QString& meldung, DateiOffenSperre* aSperre) {
    const QString nomen = (aModul == kOt || aModul == kSe) ? QStringLiteral("Jahrgang") : QStringLiteral("Projekt");
    // The access file names files without folder, so lines for files of the same name in different
    // folders count as the same project.
    const QString name = dateiname(FileName);
    // Whether someone has the file open is known by the file itself where its file
    // system takes locks; the access file, which names files without folder, then only
    // says who. Elsewhere the names decide, as they always did.
    const bool mitPfad = FileName.contains(QLatin1Char('/')) && QFileInfo(FileName).isFile();
    OffenZustand offen = OffenZustand::Unbekannt;
    QString recht;
    int status = 0;
    {
        // The look, the file's lock and the new line under one lock: of two users
        // opening the same project at once, exactly one gets it for editing.
        std::optional<Sperre> sperre;
        if (!ModusArchiv)
            sperre.emplace(FAccessFile, SperreWarteMs);
        if (aSperre && mitPfad)
            offen = aSperre->versuchen(FileName, Benutzersitzung.FUserRight != 1);
        else if (mitPfad)
            offen = DateiOffenZustand(FileName);
        // When set, this runs after the lock has been judged and before the lines are read, still
        // under the access lock.
        if (NachUrteilHook)
            NachUrteilHook();
        QStringList benutzer;
        status = StatusLesen(feldText(name), aModul, benutzer);
        const bool perSperre = offen != OffenZustand::Unbekannt;
        // When there is no access file (status 3) but the file is locked for editing elsewhere,
        // the session still drops to right 1; the status stays 3, and the call ends with "nicht
        // gefunden".
        if (perSperre && status == 3 && offen == OffenZustand::Bearbeitet)
            Benutzersitzung.FUserRight = 1;
        if (perSperre && status != 3)
            status = offen == OffenZustand::Bearbeitet ? 2 : (offen == OffenZustand::Gelesen ? 1 : 0);
        const QString wer = benutzer.isEmpty()
                                ? nomen + QStringLiteral(" bereits in einem anderen Programm geöffnet")
                                : nomen + QStringLiteral(" bereits geöffnet von: ") + kommaText(benutzer);
        switch (status) {
        case 0:
            meldung = nomen + QStringLiteral(" erfolgreich geöffnet");
            recht = UserRight;
            break;
        case 1:
            meldung = wer;
            recht = UserRight;
            break;
        case 2:
            // A held lock is a program running now, the user's own in another window too;
            // the user's own line without one is left from a run that ended without closing.
            if (perSperre || !benutzer.contains(Benutzersitzung.FUserName, Qt::CaseInsensitive)) {
                meldung = wer;
                Benutzersitzung.FUserRight = 1;
                recht = kStatusLesen;
            } else {
                // The user's own line from a run that ended without closing.
                meldung = Benutzersitzung.FUserName + QStringLiteral(" ist bereits eingeloggt");
                recht = kStatusBearbeiten;
            }
            break;
        default:
            break;
        }
        // A bare name is judged by the names alone; its lock follows their judgement.
        if (aSperre && !mitPfad && !aSperre->nehmen(FileName, Benutzersitzung.FUserRight != 1))
            aSperre->freigeben();
        // Nothing is appended for a missing access file or in archive mode, and the recent list is
        // then not updated either.
        if (status == 3) {
            meldung = nomen + QStringLiteral(" nicht gefunden");
            return status;
        }
        if (ModusArchiv)
            return status;
        // Still under the access lock, the line carries the bare name and the rights decided
        // above: "Lesen" after a refusal, "Bearbeiten" for the user's own stale line, and
        // otherwise the rights passed in.
        ZugriffAnhaengen(name, UserName, aModul, recht);
    }
    // Runs after the block has closed, so the access lock is already released.
    RecentAktualisieren(name, aModul, UserName);
    return status;
}

void TProjectStatusManager::CloseProject(const QString& aModul, const QString& FileName, const QString& UserName) {
    // Name and user both go through feldText so that they compare equal to the fields as written;
    // an empty name removes nothing.
    const QString name = feldText(dateiname(FileName));
    if (ModusArchiv || name.isEmpty())
        return;
    const QString benutzer = feldText(UserName);
    const Sperre sperre(FAccessFile, SperreWarteMs);
    QStringList zeilen;
    if (!zeilenLesen(FAccessFile, zeilen))
        return;
    QStringList bleiben;
    for (const QString& zeile : std::as_const(zeilen)) {
        // Removes every line of this user and module: in Wz whatever the file, elsewhere only the
        // lines of this file, so repeated opens of one file all go at once.
        const bool weg = FeldLesen(zeile, 1) == aModul && FeldLesen(zeile, 2) == benutzer &&
                         (aModul == kWz || FeldLesen(zeile, 0) == name);
        if (!weg)
            bleiben.append(zeile);
    }
    if (bleiben.size() != zeilen.size())
        zugriffDateiErsetzen(FAccessFile, bleiben);
}

int TProjectStatusManager::SwitchProject(const QString& aModul, const QString& FileNameFrom, const QString& FileNameTo,
                                         const QString& UserName, const QString& UserRights, QString& meldung,
                                         DateiOffenSperre* aSperre) {
    // Closing first removes the user's own line for the old file, so switching to that same file
    // is not taken for the user's own earlier open.
    CloseProject(aModul, dateiname(FileNameFrom), UserName);
    return OpenProject(aModul, FileNameTo, UserName, UserRights, meldung, aSperre);
}

// Removes the lines of every user in the module; a name that is not one of the four modules is
// ignored.
void TProjectStatusManager::DeleteAccessProjects(const QString& Modul) {
    if (ModusArchiv || !istModul(Modul))
        return;
    const Sperre sperre(FAccessFile, SperreWarteMs);
    QStringList zeilen;
    if (!zeilenLesen(FAccessFile, zeilen))
        return;
    QStringList bleiben;
    for (const QString& zeile : std::as_const(zeilen)) {
        if (FeldLesen(zeile, 1) != Modul)
            bleiben.append(zeile);
    }
    if (bleiben.size() != zeilen.size())
        zugriffDateiErsetzen(FAccessFile, bleiben);
}

void TProjectStatusManager::RecentAktualisieren(const QString& FileName, const QString& Modul,
                                                const QString& UserName) {
    if (ModusArchiv)
        return;
    const Sperre sperre(FRecentFile, SperreWarteMs);
    QStringList zeilen;
    // A missing recent file is read as an empty list.
    zeilenLesen(FRecentFile, zeilen);
    const QString benutzer = feldText(UserName);
    const QString datei = feldText(FileName);
    const auto gleich = [&](const QString& zeile, bool mitDatei) {
        return RecentExtractUser(zeile) == benutzer && RecentExtractModul(zeile) == Modul &&
               (!mitDatei || RecentExtractFileName(zeile) == datei);
    };
    // For Tv, Ot and Se only the first earlier line with the same user, module and file is
    // removed, so that file moves to the top. In Wz every earlier line of that user goes, which
    // leaves one Wz entry per user. Any other module name removes nothing.
    if (Modul == kTv || Modul == kOt || Modul == kSe) {
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (gleich(zeilen.at(i), true)) {
                zeilen.removeAt(i);
                break;
            }
        }
    } else if (Modul == kWz) {
        zeilen.removeIf([&](const QString& zeile) { return gleich(zeile, false); });
    }
    // The new line goes first, so the file lists newest first; with seven lines already present,
    // adding a new file drops the last one, whoever it belongs to.
    zeilen.prepend(zeileBauen({UserName, Modul, FileName, recentZeit(Clock::instance().now())}));
    while (zeilen.size() > kRecentZeilen)
        zeilen.removeLast();
    recentSpeichern(FRecentFile, zeilen);
}

void TProjectStatusManager::DeleteRecentProjects(const QString& Modul, const QString& UserName) {
    if (ModusArchiv || !istModul(Modul))
        return;
    const Sperre sperre(FRecentFile, SperreWarteMs);
    QStringList zeilen;
    if (!zeilenLesen(FRecentFile, zeilen))
        return;
    const QString benutzer = feldText(UserName);
    const qsizetype entfernt = zeilen.removeIf([&](const QString& zeile) {
        return RecentExtractUser(zeile) == benutzer && RecentExtractModul(zeile) == Modul;
    });
    if (entfernt > 0)
        recentSpeichern(FRecentFile, zeilen);
}

void TProjectStatusManager::DeleteRecentProject(const QString& Modul, const QString& UserName,
                                                const QString& ProjectName) {
    // Only Tv, Ot and Se keep entries tied to a file, so only those are searched.
    if (ModusArchiv || !(Modul == kTv || Modul == kOt || Modul == kSe))
        return;
    const Sperre sperre(FRecentFile, SperreWarteMs);
    QStringList zeilen;
    if (!zeilenLesen(FRecentFile, zeilen))
        return;
    const QString benutzer = feldText(UserName);
    const QString datei = feldText(ProjectName);
    const qsizetype entfernt = zeilen.removeIf([&](const QString& zeile) {
        return RecentExtractUser(zeile) == benutzer && RecentExtractModul(zeile) == Modul &&
               RecentExtractFileName(zeile) == datei;
    });
    if (entfernt > 0)
        recentSpeichern(FRecentFile, zeilen);
}

// Returns the file's lines unfiltered, newest first as RecentAktualisieren writes them; a missing
// file gives an empty list.
QStringList TProjectStatusManager::ListRecentLines(const QString& UserName) const {
    QStringList zeilen;
    zeilenLesen(FRecentFile, zeilen);
    return zeilen;
}

// Recent lines keep the user in field 0, the module in 1, the file in 2 and the date in 3, as
// RecentAktualisieren writes them.
QString TProjectStatusManager::RecentExtractUser(const QString& Line) {
    return FeldLesen(Line, 0);
}

QString TProjectStatusManager::RecentExtractModul(const QString& Line) {
    return FeldLesen(Line, 1);
}

QString TProjectStatusManager::RecentExtractFileName(const QString& Line) {
    return FeldLesen(Line, 2);
}

QString TProjectStatusManager::RecentExtractDate(const QString& Line) {
    return FeldLesen(Line, 3);
}
