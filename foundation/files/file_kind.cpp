#include "foundation/files/file_kind.h"

#include "foundation/core/syslog_sink.h"
#include "foundation/files/access_list.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_system_calls.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

QString KeineEinfacheDateiGrund(const struct stat& aInfo) {
    if (S_ISLNK(aInfo.st_mode))
        return DateiFehlerUrsache(ELOOP);
    if (S_ISDIR(aInfo.st_mode))
        return DateiFehlerUrsache(EISDIR);
    if (!S_ISREG(aInfo.st_mode))
        return DateiFehlerUrsache(EINVAL);
    if (aInfo.st_nlink != 1)
        return WeitererNameGrund();
    return {};
}

QString WeitererNameGrund() {
    return QStringLiteral("sie ist ein weiterer Name einer anderen Datei");
}

QString KontoName(uid_t aKonto) {
    const struct passwd* pw = ::getpwuid(aKonto);
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(aKonto);
}

QString GruppenName(gid_t aGruppe) {
    const struct group* gr = ::getgrgid(aGruppe);
    return gr ? QString::fromLocal8Bit(gr->gr_name) : QString::number(aGruppe);
}

namespace {

constexpr int kSchreiben = 2;
constexpr int kSuchen = 1;

// A name as it stands, with its access ACL.
struct Stand {
    struct stat info {};
    Zugriffsliste acl;
};

// False where the rights of the name cannot be told (errno).
bool aclLesen(const QByteArray& aPfad, Stand& aStand, bool aFolgen) {
    QByteArray roh;
    if (!ZugriffslisteRohLesen(aPfad, aFolgen, roh))
        return false;
    if (roh.isEmpty())
        return true;
    std::optional<Zugriffsliste> liste = Zugriffsliste::lesen(roh);
    if (!liste) {
        errno = EINVAL;
        return false;
    }
    aStand.acl = std::move(*liste);
    return true;
}

// Nothing where the name does not exist; false where its rights cannot be told.
// aFolgen: a link is followed (the data folder, a file the leftover stands for).
bool standLesen(const QString& aPfad, std::optional<Stand>& aStand, bool aFolgen = false) {
    const QByteArray pfad = QFile::encodeName(aPfad);
    Stand stand;
    aStand.reset();
    if ((aFolgen ? ::stat(pfad.constData(), &stand.info) : ::lstat(pfad.constData(), &stand.info)) != 0)
        return errno == ENOENT;
    if (!aclLesen(pfad, stand, aFolgen))
        return false;
    aStand = std::move(stand);
    return true;
}

// Who may have written a file: an account (its groups as the group database has
// them), or, without an account, whoever is in the groups (none: everyone) and has no
// entry of his own.
struct Wer {
    std::optional<uid_t> konto;
    std::vector<gid_t> gruppen;
};

bool inGruppe(const Wer& aWer, gid_t aGruppe) {
    if (aWer.konto)
        return DateiSystem().inGruppe(*aWer.konto, aGruppe);
    return std::find(aWer.gruppen.begin(), aWer.gruppen.end(), aGruppe) != aWer.gruppen.end();
}

// Whether aWer may use aStand with aRechte, as the kernel checks it; its owner may
// always, since he may give himself the rights.
bool darf(const Wer& aWer, const Stand& aStand, int aRechte) {
    const struct stat& info = aStand.info;
    if (aWer.konto && (*aWer.konto == 0 || *aWer.konto == info.st_uid))
        return true;
    const auto reicht = [&](int aHat) { return (aHat & aRechte) == aRechte; };
    const int modus = int(info.st_mode);
    if (aStand.acl.eintraege.empty()) {
        if (inGruppe(aWer, info.st_gid))
            return reicht(modus >> 3);
        return reicht(modus);
    }
    const int maske = aStand.acl.maske();
    if (aWer.konto) {
        for (const Zugriffsliste::Eintrag& e : aStand.acl.eintraege) {
            if (e.art == Zugriffsliste::Konto && e.id == *aWer.konto)
                return reicht(e.rechte & maske);
        }
    }
    bool gruppePasst = false;
    for (const Zugriffsliste::Eintrag& e : aStand.acl.eintraege) {
        const bool passt = (e.art == Zugriffsliste::Gruppe && inGruppe(aWer, info.st_gid)) ||
                           (e.art == Zugriffsliste::WeitereGruppe && inGruppe(aWer, gid_t(e.id)));
        if (passt && reicht(e.rechte & maske))
            return true;
        gruppePasst = gruppePasst || passt;
    }
    if (gruppePasst)
        return false;
    for (const Zugriffsliste::Eintrag& e : aStand.acl.eintraege) {
        if (e.art == Zugriffsliste::Andere)
            return reicht(e.rechte);
    }
    return reicht(modus);
}

// Whether aWer may write the file aDatei of folder aOrdner as they stand: through
// the file's rights, or by putting another file in its place.
bool darfSchreiben(const Wer& aWer, const std::optional<Stand>& aDatei, const Stand& aOrdner) {
    if (aDatei && darf(aWer, *aDatei, kSchreiben))
        return true;
    if (!darf(aWer, aOrdner, kSchreiben | kSuchen))
        return false;
    const bool klebend = aOrdner.info.st_mode & S_ISVTX;
    // A sticky folder lets only its owner replace another's file (the file's owner may
    // write it anyway).
    return !aDatei || !klebend || (aWer.konto && *aWer.konto == aOrdner.info.st_uid);
}

QString nichtFeststellbar(const QString& aName, int aFehler) {
    return QStringLiteral("die Rechte von \"%1\" lassen sich nicht feststellen (%2)")
        .arg(aName, DateiFehlerUrsache(aFehler));
}

} // namespace

QString FremderRestGrund(const struct stat& aInfo, const QString& aRest, const QString& aDatei) {
    return FremderRestGrund(aInfo, aRest, aDatei, {});
}

QString FremderRestGrund(const struct stat& aInfo, const QString& aRest, const QString& aDatei,
                         const std::vector<gid_t>& aVertrauteGruppen) {
    if (const QString grund = KeineEinfacheDateiGrund(aInfo); !grund.isEmpty())
        return grund;
    std::optional<Stand> rest;
    std::optional<Stand> datei;
    std::optional<Stand> ordner;
    const QString ordnerName = QFileInfo(aDatei).absolutePath();
    if (!standLesen(aRest, rest))
        return nichtFeststellbar(aRest, errno);
    // Looked at again: what is judged must be what the caller saw.
    if (!rest || rest->info.st_dev != aInfo.st_dev || rest->info.st_ino != aInfo.st_ino ||
        !KeineEinfacheDateiGrund(rest->info).isEmpty())
        return DateiFehlerUrsache(EBUSY);
    // A file that is a link is written through it: judged by what it leads to, never
    // by the link's own mode (0777).
    if (!standLesen(aDatei, datei, true))
        return nichtFeststellbar(aDatei, errno);
    if (!standLesen(ordnerName, ordner, true))
        return nichtFeststellbar(ordnerName, errno);
    if (!ordner)
        return nichtFeststellbar(ordnerName, ENOENT);
    const QString dateiName = QFileInfo(aDatei).fileName();

    // Its owner made it, or root gave it to him.
    const uid_t eigentuemer = rest->info.st_uid;
    if (!darfSchreiben({eigentuemer, {}}, datei, *ordner))
        return QStringLiteral("sie gehört einem anderen Konto (\"%1\"), das \"%2\" nicht schreiben darf")
            .arg(KontoName(eigentuemer), dateiName);
    // Whoever else may write into it.
    const int modus = int(rest->info.st_mode);
    const auto gruppeDarf = [&](gid_t aGruppe) {
        return std::find(aVertrauteGruppen.begin(), aVertrauteGruppen.end(), aGruppe) != aVertrauteGruppen.end() ||
               darfSchreiben({std::nullopt, {aGruppe}}, datei, *ordner);
    };
    const QString gruppeText = QStringLiteral("die Gruppe \"%1\" darf sie schreiben, \"%2\" aber nicht");
    const QString andereText = QStringLiteral("alle Konten dürfen sie schreiben, \"%1\" aber nicht").arg(dateiName);
    if (rest->acl.eintraege.empty()) {
        if ((modus & S_IWGRP) && !gruppeDarf(rest->info.st_gid))
            return gruppeText.arg(GruppenName(rest->info.st_gid), dateiName);
        if ((modus & S_IWOTH) && !darfSchreiben({}, datei, *ordner))
            return andereText;
        return {};
    }
    const int maske = rest->acl.maske();
    for (const Zugriffsliste::Eintrag& e : rest->acl.eintraege) {
        const bool schreibt =
            e.art == Zugriffsliste::Andere ? (e.rechte & kSchreiben) : (e.rechte & maske & kSchreiben);
        if (!schreibt)
            continue;
        if (e.art == Zugriffsliste::Konto && !darfSchreiben({uid_t(e.id), {}}, datei, *ordner))
            return QStringLiteral("das Konto \"%1\" darf sie schreiben, \"%2\" aber nicht")
                .arg(KontoName(uid_t(e.id)), dateiName);
        if (e.art == Zugriffsliste::Gruppe && !gruppeDarf(rest->info.st_gid))
            return gruppeText.arg(GruppenName(rest->info.st_gid), dateiName);
        if (e.art == Zugriffsliste::WeitereGruppe && !gruppeDarf(gid_t(e.id)))
            return gruppeText.arg(GruppenName(gid_t(e.id)), dateiName);
        if (e.art == Zugriffsliste::Andere && !darfSchreiben({}, datei, *ordner))
            return andereText;
    }
    return {};
}

QString FremderRestGrund(const QString& aRest, const QString& aDatei) {
    struct stat info {};
    if (::lstat(QFile::encodeName(aRest).constData(), &info) != 0)
        return errno == ENOENT ? QString() : nichtFeststellbar(aRest, errno);
    return FremderRestGrund(info, aRest, aDatei);
}

QString RestHindernis(const QString& aRest, const QString& aDatei) {
    struct stat info {};
    if (::lstat(QFile::encodeName(aRest).constData(), &info) != 0)
        return {};
    const QString grund = FremderRestGrund(info, aRest, aDatei);
    return grund.isEmpty() ? QString() : QStringLiteral(" Im Weg steht \"%1\": %2.").arg(aRest, grund);
}

void FremdenRestMelden(int aEreignis, const QString& aRest, const QString& aDatei, const QString& aGrund,
                       bool aEntfernt) {
    const QString text =
        QStringLiteral("Die Datei \"%1\" wird nicht als Stand von \"%2\" übernommen, da sie auch von jemandem "
                       "stammen kann, der \"%2\" nicht schreiben darf: %3. %4")
            .arg(aRest, aDatei, aGrund,
                 aEntfernt ? QStringLiteral("Sie wurde entfernt.")
                           : QStringLiteral("Sie bleibt liegen und wurde nicht verwendet."));
    try {
        SyslogSink::instance().write(aEreignis, SyslogSink::Severity::Warning, text);
    } catch (...) {
    }
}
