#include "courseapp/core/year_group_change_watch.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/year_group_file.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/files/mem_ini.h"

#include <QDataStream>

#include <exception>

namespace {

// Sections of the settings ini that windows write when they close, with what they
// showed last.
const char* const AnsichtAbschnitte[] = {"Schülerdatei", "Klassendatei", "Merken", "MerkenAnzeigePp",
                                         "SchuelerPruefungenSchriftlich"};

} // namespace

QByteArray JahrgangInhaltStand() {
    TJahrgangKontext kontext = JahrgangKontext();
    TMemIniFile einstellungen;
    if (kontext.JahrgangIni) {
        einstellungen.SetStrings(kontext.JahrgangIni->GetStrings());
        for (const char* abschnitt : AnsichtAbschnitte)
            einstellungen.EraseSection(QString::fromUtf8(abschnitt));
        kontext.JahrgangIni = &einstellungen;
    }
    tArrayDateien dat;
    DateienZusammenstellen(kontext, dat);
    TClassDatenbank db(dat);
    db.MitNotizen = true;
    db.Notizen = kontext.JahrgangNotizen ? *kontext.JahrgangNotizen : QString();
    QByteArray folge;
    QDataStream strom(&folge, QIODevice::WriteOnly);
    for (const auto& [name, inhalt] : db.Mitglieder())
        strom << name << inhalt;
    return Sha256(folge);
}

TAenderungsWache::TAenderungsWache() {
    try {
        m_stand = JahrgangInhaltStand();
    } catch (const std::exception&) {
        m_stand.clear();
    }
}

TAenderungsWache::~TAenderungsWache() {
    if (JahrgangGeaendert)
        return;
    try {
        JahrgangGeaendert = m_stand.isEmpty() || JahrgangInhaltStand() != m_stand;
    } catch (const std::exception&) {
        JahrgangGeaendert = true;
    }
}
