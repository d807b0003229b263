#pragma once

// Access lists given to files by tests, as the kernel stores them, for the judgement
// of who may have written a file.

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
