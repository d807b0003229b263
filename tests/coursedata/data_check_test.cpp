/*
 * Tests DatenIntegritaetPruefen over the six arrays of a year group: teachers, subjects, classes,
 * courses, students and rails. SetUp builds data in which every reference resolves, and each test
 * adds records that break some of them. The helpers set a record and raise the array's count to at
 * least its index. The check returns true when it finds a fault; in mode 1 with a list, it appends
 * one German line per fault in a fixed order.
 */
#include "coursedata/data_check.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Six small arrays that refer to each other; each test breaks some references.
class DataCheck : public ::testing::Test {
protected:
    // Two subjects, one teacher, one class, two courses, one student taking both, and two rail
    // slots naming the courses.
    void SetUp() override {
        fach(1, "De");
        fach(2, "Ma");
        lehrer(1, "MUE");
        klasse(1, "5A");
        kurs(1, "De1", "De", "MUE", 3);
        kurs(2, "Ma1", "Ma", "", 4);
        schueler(1, "Abel", "Anna", "5A", {"De", "Ma"}, {"De1", "Ma1"});
        (*schienen.Schienen)[1].siKurs[1] = "De1";
        (*schienen.Schienen)[2].siKurs[5] = "Ma1";
    }

    void fach(int i, const char* kurz) {
        (*faecher.Faecher)[i].fKurzform = kurz;
        // The count follows the highest index set, so records may be added in any order.
        faecher.AnzFaecher = std::max(faecher.AnzFaecher, i);
    }
    void lehrer(int i, const char* kurz) {
        (*lehrerArr.Lehrer)[i].lKurzform = kurz;
        lehrerArr.AnzLehrer = std::max(lehrerArr.AnzLehrer, i);
    }
    void klasse(int i, const char* kurz) {
        (*klassen.Klassen)[i].kKurzform = kurz;
        klassen.AnzKlassen = std::max(klassen.AnzKlassen, i);
    }
    void kurs(int i, const char* kurz, const char* fachKurz, const char* leiter, int stunden) {
        tRecSeKurs& k = (*kurse.Kurse)[i];
        k.kKurzform = kurz;
        k.kFach = fachKurz;
        k.kKursleiter = leiter;
        k.kStunden = stunden;
        kurse.AnzKurse = std::max(kurse.AnzKurse, i);
    }
    void schueler(int i, const char* nach, const char* vor, const char* kl, std::initializer_list<const char*> f,
                  std::initializer_list<const char*> k) {
        tRecSeSchueler& s = (*schuelerArr.Schueler)[i];
        s.sNachname = QString::fromUtf8(nach);
        s.sVorname = QString::fromUtf8(vor);
        s.sKlasse = kl;
        // Subject and course slots are filled from slot 1, as the arrays are indexed from 1.
        int n = 0;
        for (const char* x : f)
            s.sFach[++n] = x;
        n = 0;
        for (const char* x : k)
            s.sKurs[++n] = x;
        schuelerArr.AnzSchueler = std::max(schuelerArr.AnzSchueler, i);
    }
    bool pruefen(int modus, QStringList* liste) {
        return DatenIntegritaetPruefen(lehrerArr, faecher, klassen, kurse, schuelerArr, schienen, modus, liste);
    }

    TClassLehrer lehrerArr;
    TClassFaecher faecher;
    TClassKlassen klassen;
    TClassKurse kurse;
    TClassSchueler schuelerArr;
    TClassSchienen schienen;
};

TEST_F(DataCheck, SoundYearGroupGivesNoLines) {
    // A student without a class and empty rail slots are no faults.
    schueler(2, "Bach", "Ben", "", {"De"}, {""});
    QStringList liste;
    EXPECT_FALSE(pruefen(1, &liste));
    EXPECT_TRUE(liste.isEmpty());
}

TEST_F(DataCheck, ReportsEveryBrokenReferenceInCheckOrder) {
    // Course 3 breaks the subject, leader and hour references at once. Course 4's empty leader is
    // accepted, as course 2's is, and its 2 hours are valid.
    kurs(3, "Ph1", "Ph", "XY", 0); // unknown subject and leader, no hours
    kurs(4, "In1", "", "", 2);     // no subject
    kurs(5, "Ku1", "De", "mue", -1);
    schueler(2, "Bach", "Ben", "5a", {"De", "Qq", "Rr"}, {"De1", "K9"});
    (*schienen.Schienen)[20].siKurs[20] = "K8";

    QStringList liste;
    EXPECT_TRUE(pruefen(1, &liste));
    // Course subjects come first, then leaders, then hours, then each student's subjects, class
    // and courses, then rails. Look-ups are exact: mue does not match MUE, and 5a does not match
    // 5A.
    EXPECT_EQ(liste, (QStringList{
                         "Schüler <Kurs Ph1>: Fach Ph nicht in Fachdatei.",
                         "Schüler <Kurs In1>: Kein Fach eingetragen.",
                         "Schüler <Kurs Ph1>: Kursleiter XY nicht in Lehrerdatei.",
                         "Schüler <Kurs Ku1>: Kursleiter mue nicht in Lehrerdatei.",
                         "Schüler <Kurs Ph1>: Unzulässige Stundenzahl.",
                         "Schüler <Kurs Ku1>: Unzulässige Stundenzahl.",
                         "Schüler <Schüler Bach, Ben>: Fach Qq nicht in Fachdatei.",
                         "Schüler <Schüler Bach, Ben>: Fach Rr nicht in Fachdatei.",
                         "Schüler <Schüler Bach, Ben>: Klasse 5a nicht in Klassendatei.",
                         "Schüler <Schüler Bach, Ben>: Kurs K9 nicht in Kursdatei.",
                         "Schüler <Schiene 20>: Kurs K8 nicht in Kursdatei.",
                     }));
}

TEST_F(DataCheck, OnlyModeOneFillsTheList) {
    kurs(3, "Ph1", "Ph", "", 2);
    struct Fall {
        int modus;
        bool mitListe;
        qsizetype zeilen;
    };
    // Every case reports the fault through the return value, but only mode 1 with a list adds the
    // line; modes 0 and 2, and a null list, leave the list alone.
    for (const Fall& fall : {Fall{1, true, 1}, Fall{0, true, 0}, Fall{2, true, 0}, Fall{1, false, 0}}) {
        SCOPED_TRACE(fall.modus);
        QStringList liste{"alt"};
        EXPECT_TRUE(pruefen(fall.modus, fall.mitListe ? &liste : nullptr));
        EXPECT_EQ(liste.size(), 1 + fall.zeilen);
        EXPECT_EQ(liste.first(), "alt"); // lines are appended
    }
}

} // namespace
