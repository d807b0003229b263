/*
 * Parses the kernel's raw access-ACL bytes into entries and answers questions about them: the
 * mask, the rights of one kind of entry, and whether named entries outrank others.
 * ZugriffslisteRohLesen fetches those bytes.
 */
#include "foundation/files/access_list.h"

#include <algorithm>
#include <cerrno>
#include <sys/xattr.h>

std::optional<Zugriffsliste> Zugriffsliste::lesen(const QByteArray& aAcl) {
    // Little-endian: bytes 02 00 00 00 give 2.
    const auto zahl = [&](qsizetype stelle, int breite) {
        quint32 wert = 0;
        for (int i = breite - 1; i >= 0; --i)
            wert = (wert << 8) | quint8(aAcl[stelle + i]);
        return wert;
    };
    // A four-byte header, then whole eight-byte entries; any other size, or a version other than
    // 2, is refused.
    if (aAcl.size() < 4 || (aAcl.size() - 4) % 8 != 0 || zahl(0, 4) != 2)
        return std::nullopt;
    Zugriffsliste liste;
    for (qsizetype stelle = 4; stelle < aAcl.size(); stelle += 8)
        liste.eintraege.push_back({quint16(zahl(stelle, 2)), quint16(zahl(stelle + 2, 2) & 7), zahl(stelle + 4, 4)});
    return liste;
}

int Zugriffsliste::maske() const {
    for (const Eintrag& e : eintraege) {
        if (e.art == Maske)
            return e.rechte;
    }
    return 7;
}

int Zugriffsliste::rechte(quint16 aArt, quint32 aId) const {
    for (const Eintrag& e : eintraege) {
        if (e.art == aArt && (aId == quint32(-1) || e.id == aId))
            return (aArt == Konto || aArt == Gruppe || aArt == WeitereGruppe) ? (e.rechte & maske()) : e.rechte;
    }
    return -1;
}

bool Zugriffsliste::gibtMehrAlsAndere() const {
    const int andere = std::max(rechte(Andere), 0);
    for (const Eintrag& e : eintraege) {
        if ((e.art == Konto || e.art == WeitereGruppe) && (rechte(e.art, e.id) & ~andere) != 0)
            return true;
    }
    return false;
}

bool ZugriffslisteRohLesen(const QByteArray& aPfad, bool aFolgen, QByteArray& aRoh) {
    const auto lesen = aFolgen ? ::getxattr : ::lgetxattr;
    aRoh = QByteArray(256, Qt::Uninitialized);
    ssize_t n = -1;
    // ERANGE means the attribute outgrew the buffer; its size is asked for again, at most three
    // times.
    for (int versuch = 0; versuch < 3; ++versuch) {
        n = lesen(aPfad.constData(), kZugriffslisteName, aRoh.data(), size_t(aRoh.size()));
        if (n >= 0 || errno != ERANGE)
            break;
        const ssize_t noetig = lesen(aPfad.constData(), kZugriffslisteName, nullptr, 0);
        if (noetig < 0)
            break;
        aRoh.resize(qsizetype(noetig));
    }
    if (n >= 0) {
        aRoh.truncate(qsizetype(n));
        return true;
    }
    aRoh.clear();
    // No ACL, or a file system without ACLs, counts as success with empty bytes.
    return errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP;
}
