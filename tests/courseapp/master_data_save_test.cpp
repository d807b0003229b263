/*
 * Tests the save, check and delete functions for classes, teachers and courses, working on the
 * global file objects. Saves work on copies taken with InClassKopieren and return a
 * TStammSpeichernErgebnis that holds the saved flag, the error texts and the final short form; the
 * tests then read the file objects back. The fixture rebuilds a fixed set of records before each
 * test, and the table-driven test rebuilds it again before every case. The last test checks that
 * the last class and teacher are written to JahrgangIni.
 */
#include "courseapp/core/master_data_save.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/year_group_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

class MasterDataSave : public YearGroupFilesTest {
protected:
    void SetUp() override {
        YearGroupFilesTest::SetUp();
        Frisch();
    }
    // Fresh file objects: classes 10a, 10b; teachers MUE, SCH; subjects MA, DE;
    // courses ma1, de1 (MUE).
    static void Frisch() {
        // Records are added in a fixed order, so 10a/10b, MUE/SCH and ma1/de1 sit at indices 1 and
        // 2 of their arrays; the cases below rely on those numbers.
        TabellenDateienErzeugen();
        for (const char* k : {"10a", "10b"}) {
            tRecSeKlasse r;
            r.kKurzform = k;
            KlassenDatei->DatensatzNeu(r);
        }
        for (const char* l : {"MUE", "SCH"}) {
            tRecSeLehrer r;
            r.lKurzform = l;
            LehrerDatei->DatensatzNeu(r);
        }
        for (const char* f : {"MA", "DE"}) {
            tRecSeFach r;
            r.fKurzform = f;
            FaecherDatei->DatensatzNeu(r);
        }
        for (const auto& [k, f, l] : {std::tuple{"ma1", "MA", ""}, std::tuple{"de1", "DE", "MUE"}}) {
            tRecSeKurs r;
            r.kKurzform = k;
            r.kFach = f;
            r.kKursleiter = l;
            KurseDatei->DatensatzNeu(r);
        }
    }
};

// nr is the record number being changed, or 0 for a new record. An empty kurz keeps the record's
// own short form, and an empty fehler means no error is expected.
struct Fall {
    bool neu;
    int nr;
    const char* kurz;
    const char* gespeichertAls; // empty: nothing saved
    const char* fehler;
};

// The three windows share one rule: a change keeps the record's short form, a new
// record needs a short form that is not taken yet, letter case aside.
TEST_F(MasterDataSave, ClassesTeachersAndCoursesFollowTheirShortFormRules) {
    struct Art {
        const char* name;
        std::function<TStammSpeichernErgebnis(int nr, bool neu, const QString& kurz)> speichern;
        std::function<int()> anzahl;
        std::function<QString(const QString& kurz)> langform; // of the saved record
        QList<Fall> faelle;
    };
    const Art arten[] = {
        {"classes",
         [](int nr, bool neu, const QString& kurz) {
             // Each save works on a copy of the file's array, so counting the file afterwards
             // shows whether the save reached the file itself.
             TClassKlassen kopie;
             KlassenDatei->InClassKopieren(kopie);
             tRecSeKlasse felder;
             // The cases expect the saved short form to come from kurz or from the existing
             // record, never from this "XX".
             felder.kKurzform = "XX";
             felder.kLangform = "lang";
             felder.kStufe = 10;
             return KlasseSpeichern(kopie, nr, neu, kurz, felder);
         },
         [] { return KlassenDatei->Arr.AnzKlassen; },
         [](const QString& k) {
             const tRecSeKlasse& r = (*KlassenDatei->Arr.Klassen)[KlassenDatei->Arr.Index(k)];
             // Joins fields other than the short form, so a saved record proves they arrived too:
             // "lang" + 10 gives "lang10".
             return r.kLangform.toString() + QString::number(r.kStufe);
         },
         {{false, 2, "", "10b", ""},
          {false, 0, "", "", ""},
          {false, 3, "", "", ""},
          {true, 0, "", "", ""},
          {true, 0, "10a", "", "Kurzform 10a bereits vorhanden!"},
          // Letter case aside, as the opening judges keys: a second row of "10a".
          {true, 0, "10A", "", "Kurzform 10A bereits vorhanden!"},
          {true, 0, "Klasse10ab", "Klasse10ab", ""},
          // What the record cannot keep as typed is refused, never cut.
          {true, 0, "Klasse10abc", "", "Im Feld \"Kurzform\" sind höchstens 10 Zeichen möglich."}}},
        {"teachers",
         [](int nr, bool neu, const QString& kurz) {
             TClassLehrer kopie;
             LehrerDatei->InClassKopieren(kopie);
             tRecSeLehrer felder;
             felder.lKurzform = "XX";
             felder.lLangform = QStringLiteral("lang");
             felder.lFach[10] = "MA";
             return LehrerSpeichern(kopie, nr, neu, kurz, felder);
         },
         [] { return LehrerDatei->Arr.AnzLehrer; },
         [](const QString& k) {
             const tRecSeLehrer& r = (*LehrerDatei->Arr.Lehrer)[LehrerDatei->Arr.Index(k)];
             return r.lLangform + r.lFach[10].toString();
         },
         {{false, 1, "", "MUE", ""},
          {true, 0, "sch", "", "Kurzform sch bereits vorhanden!"}, // a to z without letter case
          {true, 0, "MÜ", "MÜ", ""},
          {true, 0, "BECKE", "BECKE", ""},
          {true, 0, "BECKER", "", "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
          // Neither becomes "?CH", a second spelling of one short form.
          {true, 0, "ŞCH", "", "Das Zeichen \"Ş\" kann im Feld \"Kurzform\" nicht gespeichert werden."},
          {true, 0, "ĞCH", "", "Das Zeichen \"Ğ\" kann im Feld \"Kurzform\" nicht gespeichert werden."}}},
        {"courses",
         [](int nr, bool neu, const QString& kurz) {
             TClassKurse kopie;
             KurseDatei->InClassKopieren(kopie);
             tRecSeKurs felder;
             felder.kKurzform = "XX";
             felder.kLangform = "lang";
             felder.kFach = "MA";
             felder.kMerkmalUnbedingt[4] = true;
             return KursSpeichern(kopie, nr, neu, kurz, felder);
         },
         [] { return KurseDatei->Arr.AnzKurse; },
         [](const QString& k) {
             const tRecSeKurs& r = (*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index(k)];
             return r.kLangform.toString() + r.kFach.toString() + QString::number(r.kMerkmalUnbedingt[4]);
         },
         {{false, 1, "", "de1", ""},
          {true, 0, "de1", "", "Kurs \"de1\" bereits vorhanden!"},
          {true, 0, "DE1", "", "Kurzform DE1 bereits vorhanden!"},
          {true, 0, "ma123456", "ma123456", ""},
          {true, 0, "ma123456789", "", "Im Feld \"Kurzform\" sind höchstens 8 Zeichen möglich."}}},
    };
    // Matched by position to arten through a: classes, teachers, courses.
    const QString erwarteteLangform[] = {QStringLiteral("lang10"), QStringLiteral("langMA"), QStringLiteral("langMA1")};
    int a = 0;
    for (const Art& art : arten) {
        for (const Fall& f : art.faelle) {
            SCOPED_TRACE(std::string(art.name) + ": " + f.kurz + "/" + std::to_string(f.nr));
            // Rebuilt for every case, so a record saved by one case cannot turn a later case into
            // a duplicate.
            Frisch();
            const int vorher = art.anzahl();
            const TStammSpeichernErgebnis e = art.speichern(f.nr, f.neu, QString::fromUtf8(f.kurz));
            // An empty gespeichertAls string means the case expects nothing to be saved.
            const bool gespeichert = f.gespeichertAls[0] != 0;
            EXPECT_EQ(e.Gespeichert, gespeichert);
            EXPECT_EQ(e.Fehler, f.fehler[0] ? QStringList{QString::fromUtf8(f.fehler)} : QStringList());
            // Only a saved new record adds a row; a saved change keeps the count.
            EXPECT_EQ(art.anzahl() - vorher, gespeichert && f.neu ? 1 : 0);
            if (!gespeichert)
                continue;
            EXPECT_EQ(e.Kurzform, QString::fromUtf8(f.gespeichertAls));
            EXPECT_EQ(art.langform(e.Kurzform), erwarteteLangform[a]);
        }
        ++a;
    }
}

TEST_F(MasterDataSave, FullTablesTakeNoMoreClassesOrTeachers) {
    TClassKlassen klassen;
    KlassenDatei->InClassKopieren(klassen);
    // Only the copy's count is raised to the limit, so the refusal comes from the count alone and
    // the file still holds its two classes.
    klassen.AnzKlassen = MaxKlassenKopie;
    TStammSpeichernErgebnis e = KlasseSpeichern(klassen, 0, true, QStringLiteral("11a"), tRecSeKlasse{});
    EXPECT_FALSE(e.Gespeichert);
    EXPECT_EQ(e.Fehler, QStringList{QStringLiteral("Es können höchstens 255 Klassen angelegt werden.")});
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen, 2);

    TClassLehrer lehrer;
    LehrerDatei->InClassKopieren(lehrer);
    lehrer.AnzLehrer = MaxLehrer;
    // A full teacher table is refused as well, but unlike classes it gives no error text.
    e = LehrerSpeichern(lehrer, 0, true, QStringLiteral("NEU"), tRecSeLehrer{});
    EXPECT_FALSE(e.Gespeichert);
    EXPECT_TRUE(e.Fehler.isEmpty());
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
}

TEST_F(MasterDataSave, ACourseNeedsAKnownSubjectAndAKnownOrNoLeader) {
    TClassFaecher faecher;
    TClassLehrer lehrer;
    FaecherDatei->InClassKopieren(faecher);
    LehrerDatei->InClassKopieren(lehrer);
    const struct {
        const char* fach;
        const char* leiter;
        const char* fehler;
        // feld names the field that failed: 0 for none, 1 for the subject, 2 for the leader. The
        // subject is checked first, and both names must match in letter case ("ma" and "sch" are
        // refused).
        int feld;
    } faelle[] = {
        {"MA", "", "", 0},
        {"MA", "SCH", "", 0},
        {"", "SCH", "Kein Fach eingetragen.", 1},
        {"ma", "", "Fach \"ma\" nicht in Fachdatei.", 1},
        {"MAX", "", "Fach \"MAX\" nicht in Fachdatei.", 1},
        {"MA", "sch", "Lehrer \"sch\" nicht in Lehrerliste.", 2},
        {"MA", "SCHMI", "Lehrer \"SCHMI\" nicht in Lehrerliste.", 2},
    };
    for (const auto& f : faelle) {
        const TKursPruefung p = KursFelderPruefen(f.fach, f.leiter, faecher, lehrer);
        EXPECT_EQ(p.Fehler, QString::fromUtf8(f.fehler)) << f.fach << "/" << f.leiter;
        EXPECT_EQ(p.Feld, f.feld) << f.fach << "/" << f.leiter;
    }
}

TEST_F(MasterDataSave, DeletingRefusesCoursesAndTeachersStillInUse) {
    const QString id = SchuelerDatei->ErzeugeSchuelerId();
    SchuelerDatei->DatensatzNeu(id, QStringLiteral("Adam"), QStringLiteral("Jan"), QStringLiteral("01.01.2008"));
    // The new student is record 1 and uses course ma1 in slot 4, which makes ma1 the course still
    // in use.
    tRecSeSchueler s = (*SchuelerDatei->Arr.Schueler)[1];
    s.sFach[4] = "MA";
    s.sKurs[4] = "ma1";
    SchuelerDatei->DatensatzSpeichern(s);
    TClassSchueler schueler;
    SchuelerDatei->InClassKopieren(schueler);
    EXPECT_EQ(KursLoeschenFehler(QStringLiteral("ma1"), schueler),
              QStringLiteral("Kurs \"ma1\" muss erst aus Schülerdatei (Schüler \"Adam, Jan\") entfernt werden."));
    EXPECT_EQ(KursLoeschenFehler(QStringLiteral("de1"), schueler), QString());
    // Finding a course in use depends on letter case: "MA1" is not found, so no error is returned.
    EXPECT_EQ(KursLoeschenFehler(QStringLiteral("MA1"), schueler), QString());
    KursLoeschen(QStringLiteral("de1"));
    EXPECT_EQ(KurseDatei->Arr.AnzKurse, 1);

    // The course list is the caller's text, passed as given; an empty list gives no error.
    EXPECT_EQ(LehrerLoeschenFehler(QStringLiteral("MUE"), QStringLiteral("de1\r\nma2")),
              QStringLiteral("Lehrer MUE muss erst aus folgenden Kursen entfernt werden:\n\rde1\r\nma2"));
    EXPECT_EQ(LehrerLoeschenFehler(QStringLiteral("SCH"), QString()), QString());
    LehrerLoeschen(QStringLiteral("SCH"));
    // With 10a deleted, 10b moves up to index 1.
    KlasseLoeschen(QStringLiteral("10a"));
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 1);
    EXPECT_EQ(KlassenDatei->Arr.Kurzform(1), QStringLiteral("10b"));

    LehrerdateiLeeren();
    KlassendateiLeeren();
    // Clearing empties both the array and the table behind it, so their sum must be 0.
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer + LehrerDatei->Data.Table.rowCount(), 0);
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen + KlassenDatei->Data.Table.rowCount(), 0);
}

TEST_F(MasterDataSave, TheLastClassAndTeacherAreRememberedWhenAYearGroupIsOpen) {
    TMemIniFile* alt = JahrgangIni;
    // With JahrgangIni null (no year group open) the two calls only need to return; the checks
    // look only at the local ini filled afterwards.
    JahrgangIni = nullptr;
    LetzteKlasseMerken(3);
    LetztenLehrerMerken(QStringLiteral("MUE"));
    TMemIniFile ini;
    JahrgangIni = &ini;
    LetzteKlasseMerken(3);
    LetztenLehrerMerken(QStringLiteral("MUE"));
    // Restored because ini is local and would dangle once the test ends.
    JahrgangIni = alt;
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Klassendatei"), QStringLiteral("KlasseNr"), 0), 3);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Merken"), QStringLiteral("Letzter Lehrer"), QString()),
              QStringLiteral("MUE"));
}

} // namespace
