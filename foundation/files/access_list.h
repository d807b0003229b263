#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

// The extended attribute that holds a name's access ACL.
inline constexpr const char* kZugriffslisteName = "system.posix_acl_access";

// An access ACL as the kernel stores it: a version (2), then entries of tag,
// permissions and id, little-endian.
struct Zugriffsliste {
    enum Art : quint16 { Eigentuemer = 1, Konto = 2, Gruppe = 4, WeitereGruppe = 8, Maske = 16, Andere = 32 };
    struct Eintrag {
        quint16 art;
        quint16 rechte;
        quint32 id;
    };
    std::vector<Eintrag> eintraege;

    // Nothing where aAcl is no such list.
    static std::optional<Zugriffsliste> lesen(const QByteArray& aAcl);
    // The mask entry's rights, 7 without one.
    int maske() const;
    // The rights of entries of kind aArt (the mask applied to the named ones and the
    // file's group), or -1 when there is none.
    int rechte(quint16 aArt, quint32 aId = quint32(-1)) const;
    // Whether a named account or group gets a right that others do not have.
    bool gibtMehrAlsAndere() const;
};

// The raw access ACL of a name, the link itself unless aFolgen. Empty where the name
// has none or its file system holds none; false (errno) where it cannot be read.
bool ZugriffslisteRohLesen(const QByteArray& aPfad, bool aFolgen, QByteArray& aRoh);
