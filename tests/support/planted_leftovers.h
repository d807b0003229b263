#pragma once

// What tests plant beside the files of another account: access lists as the kernel
// stores them, and the ways a leftover of one account comes to look like another's.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <sys/xattr.h>

// An access list as the kernel stores it, from entries of tag, rights and id.
struct AclEintrag {
    quint16 art;
    quint16 rechte;
    quint32 id = quint32(-1);
};

inline bool ListeGeben(const QString& aPfad, std::initializer_list<AclEintrag> aEintraege) {
    QByteArray acl("\x02\x00\x00\x00", 4);
    for (const AclEintrag& e : aEintraege) {
        const quint32 werte[] = {quint32(e.art) | quint32(e.rechte) << 16, e.id};
        for (const quint32 wert : werte)
            for (int i = 0; i < 4; ++i)
                acl.append(char((wert >> (8 * i)) & 0xff));
    }
    return ::setxattr(QFile::encodeName(aPfad).constData(), "system.posix_acl_access", acl.constData(),
                      size_t(acl.size()), 0) == 0;
}

// How another account's leftover comes to look like the owner's own: daemon wrote
// nobody's 0666 file that nobody turned back to 0644; root's "chown -R nobody" gave
// daemon's file away; "chmod g-w" dropped the mask of an access list whose entry
// lets daemon write.
enum class Pflanzung { ZurueckGedreht, Verschenkt, MaskeGesenkt, BeideVerweise, ListeDerDateien };
struct PflanzFall {
    const char* fall;
    Pflanzung art;
};
inline constexpr PflanzFall kFremdeWieEigene[] = {
    {"nobody's 0666 files daemon wrote, turned back to 0644 by nobody", Pflanzung::ZurueckGedreht},
    {"daemon's files after root's chown -R nobody of the folder", Pflanzung::Verschenkt},
    {"chmod g-w drops the mask, daemon's entry stays rw", Pflanzung::MaskeGesenkt},
};
