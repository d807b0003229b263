/*
 * Tells whether the open year group differs from its file by hashing what a save would write.
 * JahrgangStandMerken stores that digest in JahrgangDateiStand after an open or save, and
 * JahrgangUngespeichert computes it again and compares.
 */
#include "courseapp/core/year_group_change_watch.h"

#include "courseapp/core/view_sections.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/year_group_file.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/files/mem_ini.h"

#include <QDataStream>

#include <exception>

QByteArray JahrgangInhaltStand() {
    TJahrgangKontext kontext = JahrgangKontext();
    // A copy of the settings is used, so erasing the view sections never touches the live
    // settings; the context is then pointed at the copy.
    TMemIniFile einstellungen;
    if (kontext.JahrgangIni) {
        einstellungen.SetStrings(kontext.JahrgangIni->GetStrings());
        for (const QString& abschnitt : AnsichtsAbschnitte())
            einstellungen.EraseSection(abschnitt);
        kontext.JahrgangIni = &einstellungen;
    }
    tArrayDateien dat;
    DateienZusammenstellen(kontext, dat);
    TClassDatenbank db(dat);
    db.MitNotizen = true;
    db.Notizen = kontext.JahrgangNotizen ? *kontext.JahrgangNotizen : QString();
    QByteArray folge;
    QDataStream strom(&folge, QIODevice::WriteOnly);
    // Each member's name is streamed before its content, so content moved from one member to
    // another also changes the digest.
    for (const auto& [name, inhalt] : db.Mitglieder())
        strom << name << inhalt;
    return Sha256(folge);
}

void JahrgangStandMerken() {
    try {
        JahrgangDateiStand = JahrgangInhaltStand();
    } catch (const std::exception&) {
        // An empty digest makes JahrgangUngespeichert answer true until a later remember succeeds.
        JahrgangDateiStand.clear();
    }
}

bool JahrgangUngespeichert() {
    if (JahrgangGeaendert || JahrgangDateiStand.isEmpty())
        return true;
    try {
        return JahrgangInhaltStand() != JahrgangDateiStand;
    } catch (const std::exception&) {
        return true;
    }
}
