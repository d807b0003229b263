#pragma once

// One year group that pushes every list to its limits: 500 students whose names
// are at least 40 characters long, classes of ten characters, subjects with
// five-character short forms, core subjects with 20 courses, a course of 60
// students, 20 rails, course leaders with long names and a stored timetable; the
// string list gets a title of 100 characters. Built from the seeded year-group and
// timetable generators.
#include "tests/printlists/rail_lists_fixture.h"

#include "coursedata/timetable_plan_line.h"
#include "printlists/report/prepared.h"
#include "printlists/student_timetables.h"
#include "tests/printlists/timetable_print_setup.h"
#include "tests/support/timetable_plan_generator.h"
#include "tests/support/year_group_generator.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

// A template as the installation ships it.
inline QString MitgelieferteVorlage(const QString& aName) {
    return QStringLiteral(TAVENO_SOURCE_DIR "/data/Reports/Se/") + aName;
}

class WholeListsTest : public RailListsTest {
protected:
    static constexpr int kStudents = 500;

    // Renames a subject, its courses ("ASTR3" -> "ASTRO3") and every use of both.
    static void fachUmbenennen(YearGroup& y, const QString& aAlt, const QString& aNeu) {
        const auto kurs = [&](const QString& k) {
            if (!k.startsWith(aAlt) || k.size() == aAlt.size() || !k.at(aAlt.size()).isDigit())
                return k;
            return aNeu + k.mid(aAlt.size());
        };
        for (int f = 1; f <= y.subjectCount; ++f) {
            if ((*y.subjects)[f].fKurzform.toString() == aAlt)
                (*y.subjects)[f].fKurzform = aNeu;
        }
        for (int k = 1; k <= y.courseCount; ++k) {
            tRecSeKurs& c = (*y.courses)[k];
            if (c.kFach.toString() == aAlt) {
                c.kFach = aNeu;
                c.kKurzform = kurs(c.kKurzform.toString());
            }
        }
        for (int s = 1; s <= y.studentCount; ++s) {
            tRecSeSchueler& st = (*y.students)[s];
            for (int p = 1; p <= 15; ++p) {
                if (st.sFach[p].toString() == aAlt)
                    st.sFach[p] = aNeu;
                st.sKurs[p] = kurs(st.sKurs[p].toString());
            }
        }
        for (int r = 1; r <= 20; ++r) {
            for (int p = 1; p <= 20; ++p)
                (*y.rails)[r].siKurs[p] = kurs((*y.rails)[r].siKurs[p].toString());
        }
    }

    void SetUp() override {
        RailListsTest::SetUp();
        YearGroupOptions o;
        o.seed = 49;
        o.students = kStudents;
        o.rails = 20;
        YearGroup y = generateYearGroup(o);
        fachUmbenennen(y, QStringLiteral("ASTR"), QStringLiteral("ASTRO"));
        fachUmbenennen(y, QStringLiteral("CHOR"), QStringLiteral("CHORS"));
        fachUmbenennen(y, QStringLiteral("THE"), QStringLiteral("THEAT"));

        // Every name at least 40 characters, told apart only near its end; classes of
        // ten characters that differ only in their last two.
        const QStringList klassen{QStringLiteral("Q1-Kurs-A1"), QStringLiteral("Q1-Kurs-B1"),
                                  QStringLiteral("Q1-Kurs-A2"), QStringLiteral("Q1-Kurs-B2")};
        for (int s = 1; s <= y.studentCount; ++s) {
            tRecSeSchueler& st = (*y.students)[s];
            st.sKlasse = klassen.at(s % klassen.size());
            st.sVorname = st.sVorname + QStringLiteral(" Maximiliane ") + st.sNachname;
            st.sNachname = QStringLiteral("Graf von Bismarck-Schönhausen");
        }
        // Each subject choice gets a course of its subject, the courses filled in turn,
        // in a rail the student has free where there is one.
        QHash<QString, QStringList> kurseDesFachs;
        for (int k = 1; k <= y.courseCount; ++k)
            kurseDesFachs[(*y.courses)[k].kFach.toString()] << (*y.courses)[k].kKurzform.toString();
        QHash<QString, QSet<int>> schienenDesKurses;
        for (int r = 1; r <= 20; ++r) {
            for (int p = 1; p <= 20; ++p)
                schienenDesKurses[(*y.rails)[r].siKurs[p].toString()].insert(r);
        }
        QHash<QString, int> naechster;
        for (int s = 1; s <= y.studentCount; ++s) {
            tRecSeSchueler& st = (*y.students)[s];
            QSet<int> belegt;
            for (int p = 1; p <= 15; ++p) {
                const QString fach = st.sFach[p].toString();
                const QStringList& angebot = kurseDesFachs.value(fach);
                if (!st.sKurs[p].isEmpty() || angebot.isEmpty())
                    continue;
                QString wahl = angebot.at(naechster[fach] % angebot.size());
                for (int i = 0; i < angebot.size(); ++i) {
                    const QString& k = angebot.at((naechster[fach] + i) % angebot.size());
                    if (!schienenDesKurses.value(k).intersects(belegt)) {
                        wahl = k;
                        break;
                    }
                }
                ++naechster[fach];
                st.sKurs[p] = wahl;
                belegt.unite(schienenDesKurses.value(wahl));
            }
        }
        // One course of exactly 60 students: the first Chor course, in a free slot.
        kursDerSechzig = QStringLiteral("CHORS1");
        const auto hatKurs = [&](const tRecSeSchueler& st) {
            for (int p = 1; p <= 15; ++p) {
                if (st.sKurs[p].toString() == kursDerSechzig)
                    return true;
            }
            return false;
        };
        int mitglieder = 0;
        for (int s = 1; s <= y.studentCount; ++s)
            mitglieder += hatKurs((*y.students)[s]) ? 1 : 0;
        for (int s = 1; s <= y.studentCount && mitglieder < 60; ++s) {
            tRecSeSchueler& st = (*y.students)[s];
            for (int p = 1; p <= 15 && !hatKurs(st); ++p) {
                if (st.sKurs[p].isEmpty() && st.sFach[p].isEmpty()) {
                    st.sFach[p] = QStringLiteral("CHORS");
                    st.sKurs[p] = kursDerSechzig;
                    ++mitglieder;
                }
            }
        }

        for (int f = 1; f <= y.subjectCount; ++f)
            (*faecher().Faecher)[f] = (*y.subjects)[f];
        faecher().AnzFaecher = y.subjectCount;
        for (int k = 1; k <= y.courseCount; ++k)
            (*kurse().Kurse)[k] = (*y.courses)[k];
        kurse().AnzKurse = y.courseCount;
        for (int s = 1; s <= y.studentCount; ++s)
            (*schueler().Schueler)[s] = (*y.students)[s];
        schueler().AnzSchueler = y.studentCount;
        for (int r = 1; r <= 20; ++r)
            (*schienen().Schienen)[r] = (*y.rails)[r];
        TClassLehrer& lehrer = LehrerDatei->Arr;
        for (int l = 1; l <= 60; ++l) {
            tRecSeLehrer& t = (*lehrer.Lehrer)[l];
            t.lKurzform = QStringLiteral("L%1").arg(l, 2, 10, QLatin1Char('0'));
            t.lLangform = QStringLiteral("Dr. Konstantin-Alexander von Hohenzollern %1").arg(l);
        }
        lehrer.AnzLehrer = 60;
        LehrerDatei->Data.FromArray(lehrer.Lehrer, lehrer.AnzLehrer);
        tabellenAusArrays();

        int n = 0;
        for (const tRecPlanEintrag& e : generateTimetablePlan(y, 49))
            m_ini->WriteString(PlanSektion(), QString::number(++n), PlanZeileBilden(e));

        for (int s = 1; s <= schueler().AnzSchueler; ++s)
            namen << schueler().Name(s);
        titel = QStringLiteral("Teilnehmerinnen und Teilnehmer der Arbeitsgemeinschaften im zweiten Halbjahr "
                               "des Schuljahres 2026/27");
        titel = titel.leftJustified(100, QLatin1Char('.'));
    }

    // A timetable print in mode aModus of the first aAnzahl students whose week has no
    // double booking, so that no warning asks.
    std::shared_ptr<drucklisten::TStundenplanDruck> planDruck(int aModus, int aAnzahl) const {
        std::shared_ptr<drucklisten::TStundenplanDruck> druck = PlanDruckAnlegen(aModus, *m_ini, schueler());
        const drucklisten::TPlanKursIndex index(druck->Plan);
        for (int i = 1; i <= schueler().AnzSchueler && int(druck->Gewaehlt.size()) < aAnzahl; ++i) {
            const tRecSeSchueler& s = (*schueler().Schueler)[i];
            if (!drucklisten::TPlanBelegung(index.SchuelerEintraege(s)).Doppelbelegung())
                druck->Gewaehlt << schueler().Name(i);
        }
        return druck;
    }

    QString kursDerSechzig;
    QStringList namen; // "Nachname, Vorname" of every student
    QString titel;     // 100 characters
};
