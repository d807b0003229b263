#include "foundation/users/rights_files.h"

#include "foundation/core/error.h"
#include "foundation/core/syslog_sink.h"
#include "foundation/data/json_cursor.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_kind.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/folder_account.h"
#include "foundation/files/leftover_journal.h"
#include "foundation/files/size_cap.h"
#include "foundation/users/security_log.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

std::function<void()> RechtedateiVorErsetzen;
bool RechtedateiOhneVerweiseFuerTests = false;

namespace {

// Another writer renames its file in a moment; one that holds the lock longer hangs.
constexpr int kRechteSperreWarteMs = 5000;

[[noreturn]] void nichtLesbar(const QString& aDatei) {
    throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
}

// Only a name that is not there at all; a link is there, wherever it leads.
bool nameFehlt(const QString& aPfad) {
    struct stat info {};
    return ImOrdnerStatus(aPfad, &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

std::optional<QByteArray> RechtedateiLesen(const QString& aDatei) {
    // Opened without waiting: a named pipe would otherwise hold the start until some
    // program writes into it. What is opened is checked, not the name.
    const int fd = ImOrdnerOeffnen(aDatei, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        const QString grund = OrdnerSchrittGrund();
        if (nameFehlt(aDatei))
            return std::nullopt;
        // A link the seam would not follow is named.
        if (fehler == ELOOP && !grund.isEmpty())
            throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2.").arg(aDatei, grund));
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

namespace {

// What a writer of several files says when one cannot be written: the others stay
// as they were, and the user must know that nothing of the change was saved.
// aGrund says why, right after the file; aZusatz follows at the end.
Fehler nichtGeschrieben(const QList<RechtedateiAenderung>& aAenderungen, qsizetype aDatei,
                        const QString& aGrund = QString(), const QString& aZusatz = QString()) {
    // The writer's own reason only where no more precise one is given.
    const QString schreibGrund = SchreibfehlerGrund();
    QString text = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aAenderungen[aDatei].Datei) +
                   (aGrund.isEmpty() && !schreibGrund.isEmpty() ? QLatin1Char(' ') + schreibGrund : aGrund);
    QStringList andere;
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        if (i != aDatei)
            andere.append(QLatin1Char('"') + aAenderungen[i].Datei + QLatin1Char('"'));
    }
    if (!andere.isEmpty())
        text += QStringLiteral(" Die Änderung wurde deshalb auch in %1 nicht gespeichert.")
                    .arg(andere.join(QStringLiteral(" und ")));
    return Fehler(text + aZusatz);
}

// Whether the program may create files in the folder of aDatei.
bool ordnerBeschreibbar(const QString& aDatei) {
    const QByteArray ordner = QFile::encodeName(QFileInfo(aDatei).absolutePath());
    const AlsOrdnerKonto konto(aDatei);
    return ::faccessat(AT_FDCWD, ordner.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// What lies at a name, the name itself looked at (a link is not followed).
std::optional<struct stat> nameAnsehen(const QString& aPfad) {
    struct stat info {};
    if (ImOrdnerStatus(aPfad, &info) != 0)
        return std::nullopt;
    return info;
}

bool gleicheDatei(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The files a save of several writes, in the folder of aDatei.
QStringList rechtedateienIm(const QString& aDatei) {
    const QString ordner = QFileInfo(aDatei).absolutePath() + QLatin1Char('/');
    return {ordner + QStringLiteral("rollen.json"), ordner + QStringLiteral("benutzer.json")};
}

// A leftover that is not this suite's, said to the system log: removed where it can
// be, else left; never put in place.
void fremdenRestEntfernen(const QString& aRest, const QString& aDatei, const QString& aGrund) {
    const bool entfernt = ImOrdnerEntfernen(aRest) == 0;
    FremdenRestMelden(kEreignisRolle, aRest, aDatei, aGrund, entfernt);
}

// A file of a change kept while the next ones take their places, so that it can be
// put back as it was: a second name of the file where it is this account's (owner,
// group and mode come back as they were), else a copy with its group and mode
// (where the kernel forbids the link to a file of another account, or the file
// system has no links), owned by the writer as a save of it would be. A file that
// did not exist is marked as missing, so that putting back removes the new one.
class RechtedateiRuecklage {
public:
    explicit RechtedateiRuecklage(const QString& aDatei)
        : FDatei(aDatei), FAlt(Name(aDatei)), FFehlte(FehlteName(aDatei)) {}
    static QString Name(const QString& aDatei) { return aDatei + QStringLiteral(".~alt"); }
    static QString FehlteName(const QString& aDatei) { return aDatei + QStringLiteral(".~fehlte"); }
    ~RechtedateiRuecklage() {
        if (FGehalten)
            ImOrdnerEntfernen(FAlt);
        if (FMarke)
            ImOrdnerEntfernen(FFehlte);
    }
    RechtedateiRuecklage(const RechtedateiRuecklage&) = delete;
    RechtedateiRuecklage& operator=(const RechtedateiRuecklage&) = delete;

    // aJetzt: the file's bytes as they stand now, nothing when it is missing. An
    // empty text, else why it could not be kept.
    QString Halten(const std::optional<QByteArray>& aJetzt) {
        const AlsOrdnerKonto konto(FAlt);
        FVorhanden = aJetzt.has_value();
        if (!FVorhanden) {
            const int fd = neueDatei(FFehlte);
            if (fd < 0)
                return grund(FFehlte, FDatei, errno);
            FMarke = true;
            const bool ok = ::fsync(fd) == 0;
            const int fehler = errno;
            ::close(fd);
            return ok ? QString() : grund(FFehlte, FDatei, fehler);
        }
        const std::optional<struct stat> info = nameAnsehen(FDatei);
        if (info && info->st_uid == WirkendesKonto() && !RechtedateiOhneVerweiseFuerTests &&
            ImOrdnerVerknuepfen(FDatei, FAlt) == 0) {
            FGehalten = true;
            return {};
        }
        const int fd = neueDatei(FAlt);
        if (fd < 0)
            return grund(FAlt, FDatei, errno);
        FGehalten = true;
        QString rechteGrund;
        const bool ok = DateiBytesSchreiben(fd, *aJetzt) &&
                        DateiRechteGeben(fd, DateiRechteNehmen(FDatei), &rechteGrund) && ::fsync(fd) == 0;
        const int fehler = errno;
        ::close(fd);
        if (!rechteGrund.isEmpty())
            return QLatin1Char(' ') + rechteGrund;
        return ok ? QString() : grund(FAlt, FDatei, fehler);
    }
    bool Zuruecklegen() {
        if (!FVorhanden)
            return ImOrdnerEntfernen(FDatei) == 0 || errno == ENOENT;
        if (ImOrdnerUmbenennen(FAlt, FDatei) != 0)
            return false;
        FGehalten = false;
        return true;
    }
    QString Alt() const { return FAlt; }

private:
    static int neueDatei(const QString& aName) {
        return ImOrdnerOeffnen(aName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    static QString grund(const QString& aName, const QString& aDatei, int aFehler) {
        const std::optional<struct stat> da = aFehler == EEXIST ? nameAnsehen(aName) : std::nullopt;
        const QString warum = da ? FremderRestGrund(*da, aName, aDatei) : DateiFehlerUrsache(aFehler);
        return QStringLiteral(" Ihr voriger Stand kann nicht in \"%1\" bewahrt werden: %2.")
            .arg(aName, warum.isEmpty() ? QStringLiteral("der Name ist belegt") : warum);
    }

    QString FDatei;
    QString FAlt;
    QString FFehlte;
    bool FVorhanden = false;
    bool FGehalten = false;
    bool FMarke = false;
};

// Under the lock: what a save that stopped before its end left. A temporary file of a
// rights file that still stands never took its place; while one stands, the files
// whose temporary is gone took theirs, and are put back from what was kept of them
// (a file that was missing before is removed). Where no temporary stands, every
// rename happened and what was kept goes. The temporaries (they hold hashes) go as
// well: no save is at work. A leftover is trusted only where the save recorded it in
// the lock (aJournal: its name and digest) and nobody could have made it who may not
// write the file it stands for (FremderRestGrund); any other is removed or left, and
// the system log says so. Where the journal counts for nothing (not read whole, its
// lock set aside, or for a file whose writers are not all who could write the lock),
// nothing is put in place or removed for it: every leftover is set aside under a new
// name, so that a real stopped save loses nothing and the next save can go on. False
// where a leftover stays that could not be set aside.
bool unterbrochenenAbschliessen(const QString& aDatei, const RestJournal& aJournal) {
    QStringList dateien;
    bool alle = true;
    for (const QString& datei : rechtedateienIm(aDatei)) {
        const QString nichtFuer = aJournal.NichtFuerGrund(datei);
        if (nichtFuer.isEmpty()) {
            dateien.append(datei);
            continue;
        }
        for (const QString& rest :
             {RechtedateiRuecklage::Name(datei), RechtedateiRuecklage::FehlteName(datei), AtomarTempName(datei)}) {
            if (nameAnsehen(rest))
                alle = RestBeiseitelegen(
                           kEreignisRolle, rest, datei,
                           QStringLiteral("die Aufzeichnung der Speicherung zählt nicht: %1").arg(nichtFuer)) &&
                       alle;
        }
    }
    // A temporary is never put in place and a mark holds nothing: their names say
    // what they stand for. What was kept of a file comes back only with its digest.
    const auto restGrund = [&](const struct stat& aInfo, const QString& aRest, const QString& aFuer) {
        return UnverzeichneterRestGrund(aJournal, aInfo, aRest, aFuer, !aRest.endsWith(QStringLiteral(".~alt")));
    };
    QList<bool> tempEigen;
    bool offen = false;
    for (const QString& datei : dateien) {
        const QString temp = AtomarTempName(datei);
        const std::optional<struct stat> info = nameAnsehen(temp);
        tempEigen.append(info && restGrund(*info, temp, datei).isEmpty());
        offen = offen || tempEigen.back();
    }
    bool geaendert = false;
    const auto entfernen = [&](const QString& aName) { geaendert = ImOrdnerEntfernen(aName) == 0 || geaendert; };
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        const QString& datei = dateien[i];
        const bool zuruecklegen = offen && !tempEigen[i];
        const QString alt = RechtedateiRuecklage::Name(datei);
        if (const std::optional<struct stat> gehalten = nameAnsehen(alt)) {
            const std::optional<struct stat> jetzt = nameAnsehen(datei);
            // The kept name of the file itself: the save stopped before its rename.
            if (!(jetzt && gleicheDatei(*gehalten, *jetzt))) {
                const QString grund = restGrund(*gehalten, alt, datei);
                // Recorded and of a writer of the file, but its bytes cannot be
                // compared with what was recorded: never put in place, nor removed.
                if (!grund.isEmpty() && zuruecklegen &&
                    UnverzeichneterRestGrund(aJournal, *gehalten, alt, datei, true).isEmpty())
                    RestBeiseitelegen(kEreignisRolle, alt, datei, grund);
                else if (!grund.isEmpty())
                    fremdenRestEntfernen(alt, datei, grund);
                else if (zuruecklegen)
                    geaendert = ImOrdnerUmbenennen(alt, datei) == 0 || geaendert;
            }
            entfernen(alt);
        }
        const QString fehlte = RechtedateiRuecklage::FehlteName(datei);
        if (const std::optional<struct stat> marke = nameAnsehen(fehlte)) {
            const QString grund = restGrund(*marke, fehlte, datei);
            if (!grund.isEmpty())
                fremdenRestEntfernen(fehlte, datei, grund);
            else if (zuruecklegen)
                entfernen(datei);
            entfernen(fehlte);
        }
        const QString temp = AtomarTempName(datei);
        if (const std::optional<struct stat> rest = nameAnsehen(temp); rest && !tempEigen[i])
            fremdenRestEntfernen(temp, datei, restGrund(*rest, temp, datei));
        entfernen(temp);
    }
    if (geaendert)
        OrdnerSichern(aDatei);
    return alle;
}

// The names a stopped save leaves beside the rights files.
bool resteDa(const QString& aDatei) {
    for (const QString& datei : rechtedateienIm(aDatei)) {
        for (const QString& rest :
             {RechtedateiRuecklage::Name(datei), RechtedateiRuecklage::FehlteName(datei), AtomarTempName(datei)}) {
            if (nameAnsehen(rest))
                return true;
        }
    }
    return false;
}

// A rights file that is a symbolic link is refused before it is replaced: the rename would
// put a file of its own in the link's place, and the file the link leads to (the
// users of another data folder) would silently stop getting the changes.
QString verweisGrund(const QString& aDatei) {
    const std::optional<struct stat> info = nameAnsehen(aDatei);
    if (info && S_ISLNK(info->st_mode))
        return QStringLiteral(" Sie ist ein Verweis auf \"%1\"; gespeichert würde an seiner Stelle eine eigene "
                              "Datei, und \"%1\" bliebe ohne die Änderung. Bitte ersetzen Sie den Verweis durch die "
                              "Datei, oder verweisen Sie auf den ganzen Datenordner.")
            .arg(QFileInfo(aDatei).symLinkTarget());
    return {};
}

// Why the temporary file of aDatei could not be made, where something stands at its
// name that is none of this suite's (a link, a named pipe, a folder, another
// account's file that stayed); else empty.
QString tempGrund(const QString& aDatei) {
    return RestHindernis(AtomarTempName(aDatei), aDatei);
}

} // namespace

void RechtedateienUnterbrochenAbschliessen(const QString& aDatei) {
    if (!resteDa(aDatei))
        return;
    try {
        // The lock, once taken, does it.
        const RechteSperre sperre(aDatei);
    } catch (const Fehler& f) {
        // Without the lock (no right to write) nothing is decided: the files are read
        // as they stand, and the system log says why.
        try {
            SyslogSink::instance().write(
                kEreignisRolle, SyslogSink::Severity::Warning,
                QStringLiteral("Was eine unterbrochene Speicherung neben \"%1\" hinterließ, bleibt liegen; gelesen "
                               "wird die Datei, wie sie steht: %2")
                    .arg(aDatei, f.text()));
        } catch (...) {
        }
    }
}

std::optional<QList<QByteArray>> RechtedateienSchreiben(const QList<RechtedateiAenderung>& aAenderungen) {
    if (aAenderungen.isEmpty())
        return QList<QByteArray>();
    // The rights files' folder is walked once for every step of the save.
    const AlsOrdnerKonto konto(aAenderungen.first().Datei);
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        if (!ordnerBeschreibbar(aAenderungen[i].Datei))
            throw nichtGeschrieben(aAenderungen, i);
    }
    // Made before the lock: hashing the plain passwords of a file takes its time.
    QList<QByteArray> texte;
    for (const RechtedateiAenderung& aenderung : aAenderungen)
        texte.append(RechtedateiText(aenderung.Wurzel()));

    const RechteSperre sperre(aAenderungen.first().Datei);
    std::vector<std::optional<QByteArray>> jetzt;
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        const QString verweis = verweisGrund(aAenderungen[i].Datei);
        if (!verweis.isEmpty())
            throw nichtGeschrieben(aAenderungen, i, verweis);
        // Where no file stands any more, no save of another program is written over.
        jetzt.push_back(RechtedateiLesen(aAenderungen[i].Datei));
        if (jetzt.back() && jetzt.back() != aAenderungen[i].Stand)
            return std::nullopt;
    }
    // What a stop on the way would leave, recorded before any of it is made; the
    // journal is emptied once the save has ended, after what it made is gone.
    RestJournal journal;
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        const QString& datei = aAenderungen[i].Datei;
        journal.Eintragen(QFileInfo(AtomarTempName(datei)).fileName(), RestJournal::Pruefsumme(texte[i]));
        if (i + 1 == aAenderungen.size())
            continue;
        const std::optional<QByteArray>& vorher = jetzt[size_t(i)];
        journal.Eintragen(
            QFileInfo(vorher ? RechtedateiRuecklage::Name(datei) : RechtedateiRuecklage::FehlteName(datei)).fileName(),
            RestJournal::Pruefsumme(vorher.value_or(QByteArray())));
    }
    if (const QString grund = journal.Schreiben(sperre.Sperre(), sperre.Sperrdatei()); !grund.isEmpty())
        throw nichtGeschrieben(aAenderungen, 0, QLatin1Char(' ') + grund);
    const struct JournalLeeren {
        const DateiSperre& sperre;
        ~JournalLeeren() { RestJournal::Leeren(sperre); }
    } journalLeeren{sperre.Sperre()};
    std::vector<std::unique_ptr<AtomareErsetzung>> ersatz;
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        ersatz.push_back(std::make_unique<AtomareErsetzung>(aAenderungen[i].Datei));
        AtomareErsetzung& neu = *ersatz.back();
        if (!neu.offen())
            throw nichtGeschrieben(aAenderungen, i, tempGrund(aAenderungen[i].Datei));
        if (!neu.schreiben(texte[i]) || !neu.sichern())
            throw nichtGeschrieben(aAenderungen, i);
    }
    // Every file but the last is kept until all have taken their places.
    std::vector<std::unique_ptr<RechtedateiRuecklage>> ruecklagen;
    for (qsizetype i = 0; i + 1 < aAenderungen.size(); ++i) {
        ruecklagen.push_back(std::make_unique<RechtedateiRuecklage>(aAenderungen[i].Datei));
        const QString grund = ruecklagen.back()->Halten(jetzt[size_t(i)]);
        if (!grund.isEmpty())
            throw nichtGeschrieben(aAenderungen, i, grund);
    }
    // Puts back the files before aBis; what cannot be put back is named.
    const auto zuruecklegen = [&](qsizetype aBis) {
        QString zusatz;
        for (qsizetype i = aBis - 1; i >= 0; --i) {
            if (!ruecklagen[size_t(i)]->Zuruecklegen())
                zusatz += QStringLiteral(" Die Datei \"%1\" konnte nicht zurückgesetzt werden; ihr voriger Stand "
                                         "liegt in \"%2\".")
                              .arg(aAenderungen[i].Datei, ruecklagen[size_t(i)]->Alt());
        }
        OrdnerSichern(aAenderungen.first().Datei);
        return zusatz;
    };
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        try {
            if (RechtedateiVorErsetzen)
                RechtedateiVorErsetzen();
        } catch (...) {
            zuruecklegen(i);
            throw;
        }
        if (!ersatz[size_t(i)]->ersetzen())
            throw nichtGeschrieben(aAenderungen, i, QString(), zuruecklegen(i));
    }
    return texte;
}

std::optional<QByteArray> RechtedateiSchreiben(const QString& aDatei, const std::function<JsonValue()>& aWurzel,
                                               const RechtedateiStand& aStand) {
    const std::optional<QList<QByteArray>> geschrieben = RechtedateienSchreiben({{aDatei, aWurzel, aStand}});
    if (!geschrieben)
        return std::nullopt;
    return geschrieben->first();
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

// The rights locks this thread holds, by lock file: the outermost holder's lock and
// the depth.
struct GehalteneSperre {
    const AenderungsSperre* sperre = nullptr;
    int tiefe = 0;
};
thread_local QHash<QString, GehalteneSperre> t_rechteSperren;

} // namespace

RechteSperre::RechteSperre(const QString& aDatei)
    : FSperrdatei(QFileInfo(aDatei).absolutePath() + QStringLiteral("/Rechte.lock")) {
    GehalteneSperre& gehalten = t_rechteSperren[FSperrdatei];
    if (gehalten.tiefe == 0) {
        try {
            FSperre =
                std::make_unique<AenderungsSperre>(aDatei, FSperrdatei, kRechteSperreWarteMs, rechtedateienIm(aDatei));
        } catch (...) {
            t_rechteSperren.remove(FSperrdatei);
            throw;
        }
        gehalten.sperre = FSperre.get();
        try {
            // Before anything under the lock looks at the files; what the journal
            // recorded is dealt with then. While a leftover stays that a journal not
            // read whole could not set aside, the journal stays so for the next holder
            // (who may), and no save may write over it.
            const RestJournal journal = RestJournal::Lesen(FSperre->sperre());
            if (!unterbrochenenAbschliessen(aDatei, journal) && journal.Unvollstaendig()) {
                RestJournal::UnvollstaendigLassen(FSperre->sperre());
                throw Fehler(QStringLiteral("Die Datei \"%1\" wird nicht geschrieben: Was eine unterbrochene "
                                            "Speicherung neben ihr hinterließ, lässt sich nicht beiseitelegen und "
                                            "ginge sonst verloren; das Systemprotokoll nennt es. Bitte wenden Sie "
                                            "sich an einen Administrator.")
                                 .arg(aDatei));
            }
            RestJournal::Leeren(FSperre->sperre());
        } catch (...) {
            t_rechteSperren.remove(FSperrdatei);
            throw;
        }
    }
    ++gehalten.tiefe;
}

RechteSperre::~RechteSperre() {
    if (--t_rechteSperren[FSperrdatei].tiefe == 0)
        t_rechteSperren.remove(FSperrdatei);
}

const DateiSperre& RechteSperre::Sperre() const {
    return t_rechteSperren.value(FSperrdatei).sperre->sperre();
}
