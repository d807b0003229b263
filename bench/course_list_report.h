#pragma once

// The course list of every course of a generated year group, prepared as the
// preview shows it, for the benchmarks of its printing and exports.
#include "coursedata/record_arrays.h"
#include "printlists/course_list.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "tests/support/course_allotment.h"

#include <QDir>

// A template shipped with the programs, three folders above the benchmarks' data.
inline QString MitgelieferteVorlage(const QString& aName) {
    return QDir::cleanPath(QStringLiteral(TAVENO_BENCH_DATA_DIR "/../../../data/Reports/Se/") + aName);
}

// Year group of seed 500 with aSchueler students, the courses dealt out in turn.
inline YearGroup JahrgangMitKursen(int aSchueler) {
    YearGroupOptions optionen;
    optionen.seed = 500;
    optionen.students = aSchueler;
    YearGroup jg = generateYearGroup(optionen);
    KurseReihumZuteilen(jg);
    return jg;
}

// Loads the shipped course list template into aBericht and prepares it for every
// course of aJahrgang.
inline void KurslisteVorbereiten(report::Report& aBericht, const YearGroup& aJahrgang) {
    drucklisten::TKursliste liste;
    for (int i = 1; i <= aJahrgang.subjectCount; ++i)
        (*liste.Kopien.Faecher.Faecher)[i] = (*aJahrgang.subjects)[i];
    liste.Kopien.Faecher.AnzFaecher = aJahrgang.subjectCount;
    for (int i = 1; i <= aJahrgang.courseCount; ++i) {
        (*liste.Kopien.Kurse.Kurse)[i] = (*aJahrgang.courses)[i];
        liste.Gewaehlt << (*aJahrgang.courses)[i].kKurzform.toString();
    }
    liste.Kopien.Kurse.AnzKurse = aJahrgang.courseCount;
    for (int i = 1; i <= aJahrgang.studentCount; ++i)
        (*liste.Kopien.Schueler.Schueler)[i] = (*aJahrgang.students)[i];
    liste.Kopien.Schueler.AnzSchueler = aJahrgang.studentCount;
    report::VorlageLaden(aBericht, MitgelieferteVorlage(drucklisten::kKurslisteVorlage));
    liste.BerichtEinrichten(aBericht);
    aBericht.prepare();
}
