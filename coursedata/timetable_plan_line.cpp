/*
 * Reads and writes the lines of the stored timetable plan. PlanZeileZerlegen splits a line into an
 * entry, PlanZeileBilden joins one back, and PlanEintraegeLesen runs the splitting over every
 * numbered key of the plan section.
 */
#include "coursedata/timetable_plan_line.h"

#include "foundation/files/mem_ini.h"

namespace {

// A field by number, counted from 1; empty when missing.
QString PlanFeld(const QStringList& aFelder, int aNr) {
    // Example: "M1;2" has two fields, so field 3 comes back empty.
    return aNr <= aFelder.size() ? aFelder.at(aNr - 1) : QString();
}

} // namespace

int PlanZahl(const QString& aText) {
    bool ok = false;
    const int n = aText.trimmed().toInt(&ok);
    return ok ? n : 0;
}

const QString& PlanSektion() {
    static const QString s = QStringLiteral("Plan");
    return s;
}

bool PlanPlatzGueltig(int aTag, int aStunde) {
    return aTag >= 1 && aTag <= PlanTage && aStunde >= 1 && aStunde <= PlanStunden;
}

bool PlanZeileZerlegen(const QString& aZeile, tRecPlanEintrag& aEintrag) {
    // Reset first, so fields a short line lacks stay at their defaults, as do those a line never
    // holds (Nummer, Klassen, Fach).
    aEintrag = tRecPlanEintrag{};
    if (aZeile.isEmpty())
        return false;
    const QStringList f = aZeile.split(QLatin1Char(';'));
    aEintrag.Kurs = PlanFeld(f, 1).left(PlanKursLaenge);
    aEintrag.Tag = PlanZahl(PlanFeld(f, 2));
    aEintrag.Stunde = PlanZahl(PlanFeld(f, 3));
    aEintrag.Lehrer = PlanFeld(f, 4).left(PlanKurzLaenge);
    aEintrag.Raum = PlanFeld(f, 5).left(PlanKurzLaenge);
    aEintrag.Woche = PlanZahl(PlanFeld(f, 6));
    return true;
}

QString PlanZeileBilden(const tRecPlanEintrag& e) {
    const QChar t = QLatin1Char(';');
    // Each field ends with ';': course "M1", day 2, row 3, teacher "AB", room "R1", week 0 gives
    // "M1;2;3;AB;R1;0;".
    return e.Kurs + t + QString::number(e.Tag) + t + QString::number(e.Stunde) + t + e.Lehrer + t + e.Raum + t +
           QString::number(e.Woche) + t;
}

std::vector<tRecPlanEintrag> PlanEintraegeLesen(const TMemIniFile& aIni,
                                                const std::function<bool(const tRecPlanEintrag&)>& aAnnehmen) {
    std::vector<tRecPlanEintrag> eintraege;
    tRecPlanEintrag e;
    // A missing key reads as empty and is skipped; e can be reused because PlanZeileZerlegen
    // clears it on each call.
    for (int n = 1; n <= MaxPlanEintraege; ++n) {
        if (PlanZeileZerlegen(aIni.ReadString(PlanSektion(), QString::number(n), QString()), e) && aAnnehmen(e))
            eintraege.push_back(e);
    }
    return eintraege;
}
