/*
 * Keeps the timetables window's working copy of the year group's plan in TSchuelerPlan and builds
 * one student's views from it. KopienLaden copies courses, rails and students, then indexes the
 * course short forms and assigns each course its rails. KursNummer only works after that index is
 * rebuilt. Each edit changes Eintraege, writes the whole "Plan" section through PlanSpeichern and
 * reloads it through PlanLaden, which filters the entries again and recounts the lessons per
 * course. PlanWocheBilden and PlanKurseBilden only read this state, for the week grid and the
 * course grid.
 */
#include "courseapp/core/timetable_plan.h"

#include "coursedata/file_objects.h"
#include "foundation/core/clock.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"
#include "foundation/text/german_format.h"
#include "foundation/text/string_list.h"

// Row 1 gives "   0", row 10 gives "   9" and row 11 gives " 10", so the one- and two-digit labels
// end in the same column.
QString PlanZeilenText(int aZeile) {
    return (aZeile <= 10 ? QStringLiteral("   ") : QStringLiteral(" ")) + QString::number(aZeile - 1);
}

// The index must be rebuilt before SchienenZuordnen, because rails name their courses by short
// form and are resolved through KursNummer.
void TSchuelerPlan::KopienLaden() {
    KurseDatei->InClassKopieren(Kurse);
    KurseIndizieren();
    SchienenDatei->InClassKopieren(Schienen);
    SchienenZuordnen();
    SchuelerDatei->InClassKopieren(Schueler);
}

void TSchuelerPlan::KurseIndizieren() {
    // Walking from the last course down lets insert overwrite later duplicates, so the lowest
    // course number stays for a short form.
    m_kursIndex.clear();
    for (int k = Kurse.AnzKurse; k >= 1; --k) // the first of equal short forms wins
        m_kursIndex.insert(Kurse.Kurzform(k), k);
    // With the empty key removed, a blank short form looks up as 0 and never matches a course
    // without a short form.
    m_kursIndex.remove(QString());
}

int TSchuelerPlan::KursNummer(const QString& aKurs) const {
    return m_kursIndex.value(aKurs, 0);
}

void TSchuelerPlan::SchienenZuordnen() {
    Schiene1.fill(0);
    Schiene2.fill(0);
    SchienenBenutzt = 0;
    // Rails and their 20 slots are 1-based. Course numbers outside 1..PlanKurse are skipped
    // because the rail arrays only reach PlanKurse. SchienenBenutzt ends as the highest rail that
    // holds at least one known course.
    for (int s = 1; s <= PlanSchienen; ++s) {
        const tRecSeSchiene& schiene = (*Schienen.Schienen)[s];
        for (int p = 1; p <= 20; ++p) {
            const int k = KursNummer(schiene.siKurs[p].toString());
            if (k < 1 || k > PlanKurse)
                continue;
            if (Schiene1[std::size_t(k)] == 0)
                Schiene1[std::size_t(k)] = s;
            else
                Schiene2[std::size_t(k)] = s; // a third rail overwrites the second
            SchienenBenutzt = s;
        }
    }
}

bool TSchuelerPlan::Annehmen(const tRecPlanEintrag& e) const {
    return KursNummer(e.Kurs) >= 1 && PlanPlatzGueltig(e.Tag, e.Stunde);
}

bool TSchuelerPlan::PlanZeileLesen(const QString& aZeile) {
    tRecPlanEintrag e;
    // A line is refused when it cannot be parsed, when its course is unknown or its place is
    // invalid, or once MaxPlanEintraege entries are held. Lines past the cap are dropped, not
    // kept.
    if (!PlanZeileZerlegen(aZeile, e) || !Annehmen(e))
        return false;
    if (int(Eintraege.size()) >= MaxPlanEintraege)
        return false;
    Eintraege.push_back(e);
    return true;
}

void TSchuelerPlan::PlanLaden(const TMemIniFile& aIni) {
    Stand = QStringLiteral("Stand: ") + aIni.ReadString(PlanSektion(), QStringLiteral("Datum"), QString());
    // Filtering through Annehmen drops stored entries whose course is no longer in Kurse, so
    // KurseIndizieren must have run first.
    Eintraege = PlanEintraegeLesen(aIni, [this](const tRecPlanEintrag& e) { return Annehmen(e); });
    PlanStundenZaehlen();
}

// Counts entries per course number. Two entries for course 3 make PlanStundenKurs[3] = 2. Entries
// whose course is unknown or above PlanKurse are not counted.
void TSchuelerPlan::PlanStundenZaehlen() {
    PlanStundenKurs.fill(0);
    for (const tRecPlanEintrag& e : Eintraege) {
        const int k = KursNummer(e.Kurs);
        if (k >= 1 && k <= PlanKurse)
            ++PlanStundenKurs[std::size_t(k)];
    }
}

void TSchuelerPlan::PlanSpeichern(TMemIniFile& aIni, const std::vector<tRecPlanEintrag>& aEintraege) {
    // Every line is checked before the stored plan goes: a refused one changes nothing.
    int k = 0;
    // The keys checked here are the same "1", "2", ... that are written below, so the check covers
    // exactly the values that will be stored.
    for (const tRecPlanEintrag& e : aEintraege)
        IniSyntax::NamenPruefen(PlanSektion(), QString::number(++k), PlanZeileBilden(e));
    aIni.EraseSection(PlanSektion());
    // The date of storing is always today's, in German date format, and PlanLaden shows it as the
    // "Stand: " caption.
    aIni.WriteString(PlanSektion(), QStringLiteral("Datum"), GermanFormat::formatDate(Clock::instance().today()));
    int n = 0;
    for (const tRecPlanEintrag& e : aEintraege)
        aIni.WriteString(PlanSektion(), QString::number(++n), PlanZeileBilden(e));
}

void TSchuelerPlan::PlanSpeichern(TMemIniFile& aIni) const {
    PlanSpeichern(aIni, Eintraege);
}

// An unknown short form returns without storing. Otherwise every entry at this cell with exactly
// this short form is removed, even when there are several.
void TSchuelerPlan::KursEntfernen(TMemIniFile& aIni, int aTag, int aStunde, const QString& aKurs) {
    if (KursNummer(aKurs) < 1)
        return;
    std::erase_if(Eintraege,
                  [&](const tRecPlanEintrag& e) { return e.Tag == aTag && e.Stunde == aStunde && e.Kurs == aKurs; });
    PlanSpeichern(aIni);
    PlanLaden(aIni);
}

void TSchuelerPlan::SchieneEntfernen(TMemIniFile& aIni, int aTag, int aStunde) {
    // Removes every entry at the cell, whatever rail or course it belongs to.
    std::erase_if(Eintraege, [&](const tRecPlanEintrag& e) { return e.Tag == aTag && e.Stunde == aStunde; });
    PlanSpeichern(aIni);
    PlanLaden(aIni);
}

// Past MaxPlanEintraege the entry is dropped without notice. aKurs must be a valid index into
// Kurse.Kurse. The short form and course leader are cut to the plan's field lengths, and room,
// week and number keep their defaults.
void TSchuelerPlan::Eintragen(int aTag, int aStunde, int aKurs) {
    if (int(Eintraege.size()) >= MaxPlanEintraege)
        return;
    tRecPlanEintrag e;
    e.Kurs = Kurse.Kurzform(aKurs).left(PlanKursLaenge);
    e.Tag = aTag;
    e.Stunde = aStunde;
    e.Lehrer = (*Kurse.Kurse)[aKurs].kKursleiter.toString().left(PlanKurzLaenge);
    Eintraege.push_back(e);
}

bool TSchuelerPlan::KursEintragen(TMemIniFile& aIni, int aTag, int aStunde, const QString& aKurs) {
    const int k = KursNummer(aKurs);
    // An unknown course returns false before anything is stored.
    if (k < 1)
        return false;
    Eintragen(aTag, aStunde, k);
    PlanSpeichern(aIni);
    PlanLaden(aIni);
    return true;
}

void TSchuelerPlan::SchieneEintragen(TMemIniFile& aIni, int aTag, int aStunde, int aSchiene) {
    // Adds one entry per course of the rail, in course order. The plan is stored even when the cap
    // stopped some of them.
    for (int k : SchienenKurse(aSchiene))
        Eintragen(aTag, aStunde, k);
    PlanSpeichern(aIni);
    PlanLaden(aIni);
}

void TSchuelerPlan::PlanLoeschen(TMemIniFile& aIni) {
    Eintraege.clear();
    PlanSpeichern(aIni);
    PlanLaden(aIni);
}

std::vector<int> TSchuelerPlan::SchienenKurse(int aSchiene) const {
    std::vector<int> kurse;
    // Only courses up to PlanKurse have rail slots, so the loop stops at the smaller of the course
    // count and PlanKurse.
    for (int k = 1; k <= std::min(Kurse.AnzKurse, PlanKurse); ++k)
        if (Schiene1[std::size_t(k)] == aSchiene || Schiene2[std::size_t(k)] == aSchiene)
            kurse.push_back(k);
    return kurse;
}

QString TSchuelerPlan::SchienenText(int aSchiene) const {
    // For rail 3 with courses "M1" and "E2" this gives "S.3 -  M1 E2", since each short form
    // brings its own leading blank.
    QString text = QStringLiteral("S.") + QString::number(aSchiene) + QStringLiteral(" - ");
    for (int k : SchienenKurse(aSchiene))
        text += QLatin1Char(' ') + Kurse.Kurzform(k);
    return text;
}

int TSchuelerPlan::SchuelerSuchen(const QString& aText) const {
    const TStringList vergleich; // compares as a German user expects, ignoring case
    // Scans in student order and returns the first name that compares strictly greater. A name
    // equal to aText is passed over.
    for (int i = 1; i <= Schueler.AnzSchueler; ++i)
        if (vergleich.CompareStrings(Schueler.Name(i), aText) > 0)
            return i;
    return 0;
}

namespace {

// The student's courses as course numbers; 0 for a slot without a known course.
std::array<int, PlanSchuelerKurse + 1> SchuelerKurse(const TSchuelerPlan& aPlan, int aSchueler) {
    // Index 0 is unused and stays 0, and so does any slot whose text is not a known short form.
    std::array<int, PlanSchuelerKurse + 1> kurse{};
    const tRecSeSchueler& s = (*aPlan.Schueler.Schueler)[aSchueler];
    for (int n = 1; n <= PlanSchuelerKurse; ++n)
        kurse[std::size_t(n)] = aPlan.KursNummer(s.sKurs[n].toString());
    return kurse;
}

} // namespace

TPlanWoche PlanWocheBilden(const TSchuelerPlan& aPlan, int aSchueler, TPlanAnzeige aAnzeige, int aGewaehlterKurs) {
    TPlanWoche w;
    // A student number out of range gives an empty week with no free periods.
    if (aSchueler < 1 || aSchueler > aPlan.Schueler.AnzSchueler)
        return w;
    const auto kurse = SchuelerKurse(aPlan, aSchueler);
    for (const tRecPlanEintrag& e : aPlan.Eintraege) {
        if (!PlanPlatzGueltig(e.Tag, e.Stunde))
            continue;
        const int k = aPlan.KursNummer(e.Kurs);
        // The search starts after slot 0, and k >= 1 keeps unknown courses (0) from matching empty
        // slots.
        if (k < 1 || std::find(kurse.begin() + 1, kurse.end(), k) == kurse.end())
            continue;
        const QString& text = aAnzeige == TPlanAnzeige::Lehrer ? e.Lehrer
                              : aAnzeige == TPlanAnzeige::Raum ? e.Raum
                                                               : e.Kurs;
        QString& zelle = w.Text[std::size_t(e.Stunde)][std::size_t(e.Tag)];
        // A second entry in an occupied cell marks it as double. Its text is appended with no
        // separator, so "M1" and "E2" show as "M1E2".
        if (!zelle.isEmpty())
            w.Doppelt[std::size_t(e.Stunde)][std::size_t(e.Tag)] = true;
        zelle += text;
        if (k == aGewaehlterKurs)
            w.Gewaehlt[std::size_t(e.Stunde)][std::size_t(e.Tag)] = true;
    }
    // Free periods are the empty rows strictly between a day's first and last filled row. With
    // rows 1, 2 and 5 filled, rows 3 and 4 count, giving 2. On an empty day erste stays
    // PlanStunden and letzte stays 0, so nothing is counted.
    for (int t = 1; t <= PlanTage; ++t) {
        int erste = PlanStunden;
        int letzte = 0;
        for (int r = 1; r <= PlanStunden; ++r) {
            if (!w.Text[std::size_t(r)][std::size_t(t)].isEmpty()) {
                erste = std::min(erste, r);
                letzte = r;
            }
        }
        for (int r = erste + 1; r < letzte; ++r)
            if (w.Text[std::size_t(r)][std::size_t(t)].isEmpty())
                ++w.Freistunden;
    }
    return w;
}

// Rows of slots without a known course keep their defaults (Kurs 0) and add nothing to the totals.
TPlanKursListe PlanKurseBilden(const TSchuelerPlan& aPlan, int aSchueler) {
    TPlanKursListe l;
    if (aSchueler < 1 || aSchueler > aPlan.Schueler.AnzSchueler)
        return l;
    const auto kurse = SchuelerKurse(aPlan, aSchueler);
    for (int n = 1; n <= PlanSchuelerKurse; ++n) {
        const int k = kurse[std::size_t(n)];
        if (k < 1 || k > PlanKurse)
            continue;
        const tRecSeKurs& kurs = (*aPlan.Kurse.Kurse)[k];
        const int imPlan = aPlan.PlanStundenKurs[std::size_t(k)];
        TPlanKursZeile& z = l.Zeilen[std::size_t(n)];
        z.Kurs = k;
        z.Kurzform = kurs.kKurzform.toString();
        // With 4 plan entries and 3 weekly lessons the text is "4/3" and Zuviel is true. With 3/3
        // it is false.
        z.Stunden = QString::number(imPlan) + QLatin1Char('/') + QString::number(kurs.kStunden);
        z.Leiter = kurs.kKursleiter.toString();
        z.Zuviel = imPlan > kurs.kStunden;
        l.StundenGesamt += kurs.kStunden;
        l.StundenImPlan += imPlan;
    }
    return l;
}
