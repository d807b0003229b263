#pragma once

// A year group with every table filled to its capacity (500 students, 600 courses,
// 3000 examinations and the rest), settings with a stored timetable of 4000 lines and
// a selection of every student, for the benchmarks of what is done to a whole year
// group.
#include "coursedata/file_objects.h"
#include "coursedata/year_group_file.h"
#include "foundation/files/mem_ini.h"
#include "tests/coursedata/table_samples.h"

#include <QString>

// The nine file objects and the two ini objects, every table filled to its capacity.
struct VollerJahrgang {
    TFaecherDatei faecher;
    TKlassenDatei klassen;
    TKurseDatei kurse;
    TLehrerDatei lehrer;
    TSchienenDatei schienen;
    TSchuelerDatei schueler;
    TPpFpaDatei fpa;
    TPpAufsichtenDatei aufsichten;
    TPruefungenDatei pruefungen;
    TMemIniFile jahrgangIni;
    TMemIniFile auswahlIni;

    VollerJahrgang() {
        for (int i = 1; i <= MaxFaecher; ++i)
            (*faecher.Arr.Faecher)[i] = samples::fach(i);
        for (int i = 1; i <= MaxKlassen; ++i)
            (*klassen.Arr.Klassen)[i] = samples::klasse(i);
        for (int i = 1; i <= MaxKurse; ++i)
            (*kurse.Arr.Kurse)[i] = samples::kurs(i);
        for (int i = 1; i <= MaxLehrer; ++i)
            (*lehrer.Arr.Lehrer)[i] = samples::lehrer(i);
        for (int i = 1; i <= MaxSchienen; ++i)
            (*schienen.Arr.Schienen)[i] = samples::schiene(i);
        for (int i = 1; i <= MaxSchueler; ++i)
            (*schueler.Arr.Schueler)[i] = samples::schueler(i);
        for (int i = 1; i <= MaxPpFpa; ++i)
            (*fpa.Arr.PpFpa)[i] = samples::fpa(i);
        for (int i = 1; i <= MaxAufsichten; ++i)
            (*aufsichten.Arr.Aufsichten)[i] = samples::aufsicht(i);
        for (int i = 1; i <= MaxPruefungen; ++i)
            (*pruefungen.Arr.Pruefungen)[i] = samples::pruefung(i);
        faecher.Data.FromArray(faecher.Arr.Faecher, MaxFaecher);
        klassen.Data.FromArray(klassen.Arr.Klassen, MaxKlassen);
        kurse.Data.FromArray(kurse.Arr.Kurse, MaxKurse);
        lehrer.Data.FromArray(lehrer.Arr.Lehrer, MaxLehrer);
        schienen.Data.FromArray(schienen.Arr.Schienen);
        schueler.Data.FromArray(schueler.Arr.Schueler, MaxSchueler);
        fpa.Data.FromArray(fpa.Arr.PpFpa, MaxPpFpa);
        aufsichten.Data.FromArray(aufsichten.Arr.Aufsichten, MaxAufsichten);
        pruefungen.Data.FromArray(pruefungen.Arr.Pruefungen, MaxPruefungen);

        // Settings with a stored timetable of 4000 lines, as the timetable import leaves it.
        QString text = QStringLiteral("[Einstellungen]\r\nJahrgang=10\r\n[Plan]\r\nDatum=01.02.2026\r\n");
        for (int i = 1; i <= 4000; ++i)
            text += QStringLiteral("%1=KU%2;%3;%4;L%5;R%6;0;\r\n")
                        .arg(i)
                        .arg(i % 600)
                        .arg(1 + i % 5)
                        .arg(1 + i % 10)
                        .arg(i % 100)
                        .arg(i % 50);
        jahrgangIni.SetStrings(text);
        QString auswahl = QStringLiteral("[Kurs]\r\n");
        for (int i = 1; i <= MaxSchueler; ++i)
            auswahl += QStringLiteral("%1=Müller%2, Ünal\r\n").arg(i).arg(i, 3, 10, QLatin1Char('0'));
        auswahlIni.SetStrings(auswahl);
    }

    tArrayDateien dat() {
        tArrayDateien d;
        d.Faecher = &faecher;
        d.Kurse = &kurse;
        d.Lehrer = &lehrer;
        d.Klassen = &klassen;
        d.Schienen = &schienen;
        d.Schueler = &schueler;
        d.PpFpa = &fpa;
        d.PpAufsichten = &aufsichten;
        d.Pruefungen = &pruefungen;
        d.JahrgangIni = &jahrgangIni;
        d.AuswahlIni = &auswahlIni;
        return d;
    }
};
