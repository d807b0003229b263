#pragma once

#include "printlists/notice_texts.h"

#include <QStringList>

namespace report {
class Builder;
class Report;
} // namespace report

// "Prüfungsplan Aufsichten (mündliche Prüfung)": the chosen supervision time ranges
// of the preparation rooms grouped by day and room, with the two supervising
// teachers and the reserve, and the notice texts above and below.
namespace drucklisten {

inline const QString kAufsichtVorlage = QStringLiteral("SePruefungsplanA.fr3");
inline const QString kAufsichtSektion = QStringLiteral("DruckPruefungsplanAufsicht");

// One caption per supervision record of the planning, in record order: position +
// ". " + day + " Raum " + room.
QStringList AufsichtAuswahlTexte();
QString AufsichtTitel(); // with the current year
// The notice texts of its settings dialog: the section rewritten with them alone.
void AufsichtMitteilungenSchreiben(TMemIniFile& aIni, const TMitteilungstexte& aTexte);

class TAufsichtDruck {
public:
    TMitteilungstexte Texte;
    QStringList Gewaehlt;

    // Looks up the objects (a missing one is a Fehler), fills the notice texts and
    // sets the build handler.
    void BerichtEinrichten(report::Report& aReport);
    void Bauen(report::Builder& aBuilder);

private:
    bool m_unten = false;
};

} // namespace drucklisten
