#include "foundation/files/file_rights.h"

#include "foundation/files/access_list.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_kind.h"
#include "foundation/files/file_system_calls.h"
#include "foundation/files/folder_account.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// The umask, read without changing it (umask(2) would change it for every thread
// for a moment).
mode_t aktuelleUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& zeile : status.readAll().split('\n')) {
            if (zeile.startsWith("Umask:")) {
                bool ok = false;
                const uint wert = zeile.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(wert & 0777);
            }
        }
    }
    return 022;
}

QByteArray aclLesen(const QByteArray& aPfad) {
    QByteArray acl;
    ZugriffslisteRohLesen(aPfad, true, acl);
    return acl;
}

// Whether the account that owned a file still reads the new one, owned by its
// writer: through an entry of its own in the list, through a group it really
// belongs to (by the group database: the owner of a file need not be in its group),
// or as everyone. A group it belongs to decides, as the kernel's check does.
bool liestNoch(uid_t aKonto, const struct stat& aDanach, const std::optional<Zugriffsliste>& aListe) {
    if (aListe && aListe->rechte(Zugriffsliste::Konto, aKonto) >= 0)
        return aListe->rechte(Zugriffsliste::Konto, aKonto) & 4;
    DateiSystemAufrufe& system = DateiSystem();
    bool inEinerGruppe = false;
    int gruppenRechte = 0;
    if (system.inGruppe(aKonto, aDanach.st_gid)) {
        inEinerGruppe = true;
        gruppenRechte |= aListe ? std::max(aListe->rechte(Zugriffsliste::Gruppe), 0) : int(aDanach.st_mode >> 3) & 7;
    }
    if (aListe) {
        for (const Zugriffsliste::Eintrag& e : aListe->eintraege) {
            if (e.art == Zugriffsliste::WeitereGruppe && system.inGruppe(aKonto, gid_t(e.id))) {
                inEinerGruppe = true;
                gruppenRechte |= aListe->rechte(Zugriffsliste::WeitereGruppe, e.id);
            }
        }
    }
    return inEinerGruppe ? (gruppenRechte & 4) != 0 : (aDanach.st_mode & 4) != 0;
}

QString rechteText(int aRechte) {
    if ((aRechte & 6) == 6)
        return QStringLiteral("lesen und schreiben");
    return (aRechte & 4) ? QStringLiteral("lesen") : QStringLiteral("schreiben");
}

// A call the file system refuses because it cannot hold what is asked of it.
bool kannNichtHalten(int aFehler) {
    return aFehler == EOPNOTSUPP || aFehler == ENOTSUP || aFehler == EPERM;
}

// Why a file system did not take a right: one that cannot hold aWas ("Dateirechte",
// "Zugriffslisten") says so, not what the same number means for a lock.
QString haltenUrsache(int aFehler, const QString& aWas) {
    if (aFehler == EOPNOTSUPP || aFehler == ENOTSUP)
        return QStringLiteral("das Laufwerk kann keine %1 halten").arg(aWas);
    return DateiFehlerUrsache(aFehler);
}

bool ablehnen(QString* aGrund, const QString& aText) {
    if (aGrund)
        *aGrund = aText;
    errno = EPERM;
    return false;
}

} // namespace

DateiRechte DateiRechteNehmen(const QString& aDatei, int aModus) {
    DateiRechte rechte;
    rechte.datei = aDatei;
    const QByteArray pfad = QFile::encodeName(aDatei);
    struct stat st {};
    if (ImOrdnerStatus(aDatei, &st, true) == 0 && S_ISREG(st.st_mode)) {
        rechte.ersetzt = true;
        rechte.eigentuemer = st.st_uid;
        rechte.gruppe = st.st_gid;
        rechte.modus = aModus >= 0 ? mode_t(aModus) & 0777 : st.st_mode & 0777;
        // A mode given by the writer is all the file gets: no list widens it.
        if (aModus < 0)
            rechte.acl = aclLesen(pfad);
        return rechte;
    }
    rechte.modus = aModus >= 0 ? mode_t(aModus) & 0777 : 0666 & ~aktuelleUmask();
    if (ImOrdnerStatus(QFileInfo(aDatei).absolutePath(), &st, true) == 0 && S_ISDIR(st.st_mode)) {
        // Its owner is whoever makes it: root in another's folder makes it as him.
        rechte.gruppe = st.st_gid;
        if (aModus < 0 && (st.st_mode & S_IWGRP))
            rechte.modus |= 0060;
    }
    return rechte;
}

bool DateiRechteGeben(int fd, const DateiRechte& aRechte, QString* aGrund) {
    DateiSystemAufrufe& system = DateiSystem();
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    mode_t modus = aRechte.modus;
    const std::optional<Zugriffsliste> liste = aRechte.acl.isEmpty() ? std::nullopt : Zugriffsliste::lesen(aRechte.acl);
    // The group's rights as the file gives them (with a list: its own entry).
    const int gruppenRechte = liste ? std::max(liste->rechte(Zugriffsliste::Gruppe), 0) : int(modus >> 3) & 7;

    // Only root working as root may give a file to another account; anyone else
    // becomes its owner.
    if (aRechte.eigentuemer != uid_t(-1) && aRechte.eigentuemer != st.st_uid && WirkendesKonto() == 0)
        system.fchown(fd, aRechte.eigentuemer, gid_t(-1));

    if (aRechte.gruppe != gid_t(-1) && aRechte.gruppe != st.st_gid &&
        system.fchown(fd, uid_t(-1), aRechte.gruppe) != 0) {
        const int fehler = errno;
        if (!aRechte.ersetzt) {
            // A new file keeps the writer's group, without group rights.
            modus &= ~mode_t(0070);
        } else if (fehler != EOPNOTSUPP && fehler != ENOTSUP && (gruppenRechte & ~int(modus & 7)) != 0) {
            // Nobody can be taken into a group that is gone: the file needs another.
            if (!::getgrgid(aRechte.gruppe))
                return ablehnen(
                    aGrund,
                    QStringLiteral("Die Datei \"%1\" gehört der Gruppe %2, die es nicht mehr gibt; sie darf die "
                                   "Datei %3, mehr als alle anderen, und die neue Fassung kann ihr diese Gruppe "
                                   "nicht geben (%4). Bitte lassen Sie die Datei einer Gruppe geben, zu der alle "
                                   "ihre Nutzer gehören (chgrp).")
                        .arg(aRechte.datei, QString::number(aRechte.gruppe),
                             rechteText(gruppenRechte & ~int(modus & 7)), DateiFehlerUrsache(fehler)));
            return ablehnen(
                aGrund,
                QStringLiteral("Die Datei \"%1\" gehört der Gruppe \"%2\", die sie %3 darf, mehr als alle anderen; "
                               "die neue Fassung kann ihr diese Gruppe nicht geben (%4), und die Mitglieder der "
                               "Gruppe verlören den Zugriff. Bitte nehmen Sie dieses Konto in die Gruppe \"%2\" auf "
                               "oder lassen Sie die Datei einer Gruppe geben, zu der alle ihre Nutzer gehören "
                               "(chgrp).")
                    .arg(aRechte.datei, GruppenName(aRechte.gruppe), rechteText(gruppenRechte & ~int(modus & 7)),
                         fehler == EPERM ? QStringLiteral("dieses Konto gehört nicht zu ihr")
                                         : DateiFehlerUrsache(fehler)));
        }
    }

    // Also after the chown, which drops special bits.
    if (system.fchmod(fd, modus) != 0) {
        const int fehler = errno;
        struct stat jetzt {};
        if (::fstat(fd, &jetzt) != 0)
            return false;
        // A file system without modes gives every file the same: nobody loses by it;
        // nor by a new file that stays its writer's.
        if (!kannNichtHalten(fehler) || (aRechte.ersetzt && (modus & ~jetzt.st_mode & 0777) != 0))
            return ablehnen(aGrund, QStringLiteral("Die Rechte der Datei \"%1\" (%2) können der neuen Fassung nicht "
                                                   "gegeben werden (%3); wer sie jetzt nutzt, verlöre den Zugriff. "
                                                   "Bitte speichern Sie auf einem Laufwerk, das Dateirechte hält.")
                                        .arg(aRechte.datei, QString::number(modus, 8).rightJustified(4, u'0'),
                                             haltenUrsache(fehler, QStringLiteral("Dateirechte"))));
    }

    bool listeGehalten = aRechte.acl.isEmpty();
    if (!listeGehalten) {
        listeGehalten =
            system.fsetxattr(fd, kZugriffslisteName, aRechte.acl.constData(), size_t(aRechte.acl.size()), 0) == 0;
        if (!listeGehalten) {
            const int fehler = errno;
            if (!liste || liste->gibtMehrAlsAndere())
                return ablehnen(
                    aGrund,
                    QStringLiteral("Die Datei \"%1\" gibt über eine Zugriffsliste (ACL) weiteren Konten oder Gruppen "
                                   "Rechte, die andere nicht haben; die neue Fassung kann diese Liste nicht erhalten "
                                   "(%2), und diese Konten verlören den Zugriff. Bitte speichern Sie auf einem "
                                   "Laufwerk, das Zugriffslisten hält, oder lassen Sie diese Rechte über die Gruppe "
                                   "der Datei geben (setfacl -b, chgrp).")
                        .arg(aRechte.datei, haltenUrsache(fehler, QStringLiteral("Zugriffslisten"))));
            // Without its list the file's group gets what the list gave it, not the mask.
            modus = (modus & ~mode_t(0070)) | mode_t(gruppenRechte << 3);
            system.fchmod(fd, modus);
        }
    }

    // Whoever owned the file must still be able to read it.
    struct stat danach {};
    if (::fstat(fd, &danach) != 0)
        return false;
    const uid_t vorher = aRechte.eigentuemer;
    const std::optional<Zugriffsliste> gehalten = listeGehalten ? liste : std::nullopt;
    if (!aRechte.ersetzt || vorher == danach.st_uid || vorher == 0 || !(aRechte.modus & 0400) ||
        liestNoch(vorher, danach, gehalten))
        return true;
    const int gruppeDanach = gehalten ? std::max(gehalten->rechte(Zugriffsliste::Gruppe), 0) : int(danach.st_mode >> 3);
    const QString warum =
        (gruppeDanach & 4) && !DateiSystem().inGruppe(vorher, danach.st_gid)
            ? QStringLiteral("ihre Gruppe \"%1\" darf sie lesen, aber \"%2\" gehört nicht zu ihr, und alle anderen "
                             "dürfen sie nicht lesen. Bitte speichern Sie als \"%2\" oder nehmen Sie \"%2\" in die "
                             "Gruppe \"%1\" auf (usermod -a -G).")
                  .arg(GruppenName(danach.st_gid), KontoName(vorher))
            : QStringLiteral("weder ihre Gruppe noch alle anderen dürfen sie lesen. Bitte speichern Sie als \"%1\" "
                             "oder lassen Sie die Datei einer Gruppe geben, zu der beide Konten gehören und die sie "
                             "lesen darf (chgrp, chmod g+r).")
                  .arg(KontoName(vorher));
    return ablehnen(aGrund, QStringLiteral("Die Datei \"%1\" gehört dem Konto \"%2\", das die neue Fassung nicht mehr "
                                           "lesen könnte: sie gehörte dann diesem Konto, und %3")
                                .arg(aRechte.datei, KontoName(vorher), warum));
}

bool OrdnerAnlegen(const QString& aOrdner) {
    // Without a closing separator, which would make the folder its own parent; ".."
    // stays as given, the kernel's.
    QString ordner = aOrdner;
    while (ordner.size() > 1 && ordner.endsWith(QLatin1Char('/')))
        ordner.chop(1);
    const AlsOrdnerKonto konto(ordner);
    if (ImOrdnerOrdnerAnlegen(ordner, 0777) != 0)
        return false;
    const int fd = ImOrdnerOeffnen(ordner, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct stat neu {};
    struct stat eltern {};
    // Only the folder this call made: not one put in its place since.
    if (::fstat(fd, &neu) == 0 && neu.st_uid == WirkendesKonto() &&
        ImOrdnerStatus(QFileInfo(ordner).absolutePath(), &eltern, true) == 0) {
        DateiRechte rechte;
        rechte.datei = ordner;
        rechte.gruppe = eltern.st_gid;
        // The setgid bit a setgid parent passed on stays.
        rechte.modus = (neu.st_mode & 07777) | ((eltern.st_mode & S_IWGRP) ? 0070 : 0);
        (void)DateiRechteGeben(fd, rechte);
    }
    ::close(fd);
    return true;
}

bool OrdnerPfadAnlegen(const QString& aOrdner) {
    if (aOrdner.isEmpty())
        return false;
    // Made level by level along the way as given: "." and ".." are left to the kernel,
    // which goes up from where a link led, never cleaned away as text.
    const QString ganz = QDir::isAbsolutePath(aOrdner) ? aOrdner : QDir::currentPath() + QLatin1Char('/') + aOrdner;
    QString ordner;
    for (const QString& teil : ganz.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        ordner += QLatin1Char('/') + teil;
        if (teil == QStringLiteral(".") || teil == QStringLiteral("..") || QFileInfo(ordner).isDir())
            continue;
        // Made by someone else meanwhile is as good.
        if (!OrdnerAnlegen(ordner) && !QFileInfo(ordner).isDir())
            return false;
    }
    return QFileInfo(ordner.isEmpty() ? QStringLiteral("/") : ordner).isDir();
}
