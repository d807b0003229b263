/*
 * Tests the portal's examination data checks. Each of the six checks per grade puts a header line
 * into Details, then one numbered line per faulty student, and returns how many such lines it
 * wrote. The fixture lays down subjects, classes and students who must never be reported. Each
 * test then adds complete "Muster" students and breaks one field. Kopf gives the header a check
 * should write for a grade. DatenpruefungZaehlen runs every check for both grades and leaves
 * Details holding the lines of the last check.
 */
#include "exams/portal_checks.h"
#include "tests/exams/portal_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using P = tDatenpruefung;

class PortalChecks : public PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        Grundlage();
    }
    // The subjects and classes, and students with every fault who never count.
    static void Grundlage() {
        for (const auto& [kurz, art] :
             {std::pair{"D", 12}, {"SOR", 13}, {"M", 4}, {"EN", 14}, {"BIO", 5}, {"PH", 7}, {"GE", 1}, {"KU", 24}})
            Fach(kurz, art);
        Klasse("10a", 10);
        Klasse("9a", 9);
        Klasse("8a", 8);
        // A student is kept out of every check by any one of these: the false argument,
        // sKeinePruefung, grade 8, or a non-HS student without a first written subject. The
        // other-grade checks below confirm this, because they report only headers.
        Schueler("Fremd", "10a", "m", false);
        Schueler("Fremd", "9a", "w", false);
        S(Schueler("Keine", "10a")).sKeinePruefung = true;
        S(Schueler("Keine", "9a")).sKeinePruefung = true;
        Schueler("Acht", "8a");
        S(Schueler("Real", "9a")).sBildungsgangHS = false; // no first written subject: no BLF
    }

    // A student of the grade whose examination data are complete and admissible.
    static int Muster(int aStufe) {
        // Slots 1 to 3 hold D, M and EN in this order, and the cases show that swapping them is
        // reported. The last two numbers are the exam mark and the year mark, which the mark
        // checks read from sPrSNote and sPrSNoteJ.
        const int nr = Schueler("Muster", aStufe == 10 ? "10a" : "9a");
        Schriftlich(nr, 1, "D", 2, 2);
        Schriftlich(nr, 2, "M", 3, 1);
        Schriftlich(nr, 3, "EN", 4, 5);
        if (aStufe == 10)
            Schriftlich(nr, 4, "BIO", 1, 6);
        Muendlich(nr, 1, "GE");
        Muendlich(nr, 2, "KU");
        // The true flag sets oral slot 3 apart from the two regular ones. A written subject placed
        // in this slot raises no fault, while in a regular slot it does.
        Muendlich(nr, 3, "PH", true);
        return nr;
    }
};

// The enum starts at 1, so check 1 reads row 0. Grade 10 reads the "Prüfung" column and grade 9
// the "BLF" column. For example, SchrFachFalsch in grade 9 gives "BLF schr. - unzulässige Fächer".
QString Kopf(P aPruefung, int aStufe) {
    const char* koepfe[6][2] = {
        {"BLF schr. - fehlende Fächer", "Prüfung schr. - fehlende Fächer"},
        {"BLF schr. - unzulässige Fächer", "Prüfung schr. - unzulässige Fächer"},
        {"BLF schr. - fehlende Jahresnoten", "Prüfung schr. - fehlende Jahresnoten"},
        {"BLF schr. - fehlende LN-Noten", "Prüfung schr. - fehlende P-Noten"},
        {"BLF mdl. - fehlende Fächer", "Prüfung mdl. - fehlende Fächer"},
        {"BLF mdl. - unzulässige Fächer", "Prüfung mdl. - unzulässige Fächer"},
    };
    return QString::fromUtf8(koepfe[int(aPruefung) - 1][aStufe == 10 ? 1 : 0]);
}

TEST_F(PortalChecks, CompleteDataGiveNoFault) {
    Muster(9);
    Muster(10);
    const tDatenpruefungErgebnis e = DatenpruefungZaehlen();
    EXPECT_EQ(e.Stufe9, (std::array<int, 6>{}));
    EXPECT_EQ(e.Stufe10, (std::array<int, 6>{}));
    for (int stufe : {9, 10}) {
        for (int p = 1; p <= DatenpruefungAnzahl; ++p) {
            EXPECT_EQ(DatenPruefen(stufe, P(p)), 0);
            EXPECT_EQ(d().Details, QStringList{Kopf(P(p), stufe)}) << stufe << " check " << p;
        }
    }
}

TEST_F(PortalChecks, EachFaultGivesOneNumberedLine) {
    struct Fall {
        const char* name;
        int stufe;
        P pruefung;
        std::function<void(tRecSeSchueler&)> aendern;
        QStringList texte; // the texts after the student
    };
    const auto leer = [](int von, int bis) {
        return [von, bis](tRecSeSchueler& s) {
            for (int k = von; k <= bis; ++k)
                s.sPrSFach[k].clear();
        };
    };
    // Each case breaks one thing in a complete Muster student. texte lists, in report order, what
    // each line names after the student, and an empty list means the check must accept the change.
    // Lower-case "d" is reported although "D" exists, so subjects are matched with case. An
    // emptied slot raises no mark fault.
    const Fall faelle[] = {
        {"grade 9: first three written slots empty", 9, P::SchrFachFehlend, leer(1, 3),
         Liste({"Prüfungsfach 1", "Prüfungsfach 2", "Prüfungsfach 3"})},
        {"grade 9: fourth written slot empty is no fault", 9, P::SchrFachFehlend, leer(4, 4), {}},
        {"grade 10: fourth written slot empty", 10, P::SchrFachFehlend, leer(4, 4), Liste({"Prüfungsfach 4"})},
        {"unknown written subject", 10, P::SchrFachFalsch, [](auto& s) { s.sPrSFach[2] = "XY"; }, Liste({"XY"})},
        {"unknown by letter case", 9, P::SchrFachFalsch, [](auto& s) { s.sPrSFach[1] = "d"; }, Liste({"d"})},
        {"Sorbian in slot 1", 10, P::SchrFachFalsch, [](auto& s) { s.sPrSFach[1] = "SOR"; }, {}},
        {"kinds in the wrong slots", 10, P::SchrFachFalsch,
         [](auto& s) {
             s.sPrSFach[1] = "M";
             s.sPrSFach[2] = "EN";
             s.sPrSFach[3] = "D";
         },
         Liste({"M", "EN", "D"})},
        {"grade 10: physics in slot 4", 10, P::SchrFachFalsch, [](auto& s) { s.sPrSFach[4] = "PH"; }, {}},
        {"grade 10: history in slot 4", 10, P::SchrFachFalsch, [](auto& s) { s.sPrSFach[4] = "GE"; }, Liste({"GE"})},
        {"grade 9: a fourth written subject", 9, P::SchrFachFalsch, [](auto& s) { s.sPrSFach[4] = "BIO"; },
         Liste({"BIO"})},
        {"year marks 0, 7 and -1", 10, P::SchrNoteJFehlend,
         [](auto& s) {
             s.sPrSNoteJ[1] = 0;
             s.sPrSNoteJ[3] = 7;
             s.sPrSNoteJ[4] = -1;
         },
         Liste({"D", "EN", "BIO"})},
        {"a slot without subject misses no mark", 9, P::SchrNoteJFehlend, [](auto& s) { s.sPrSNoteJ[4] = 0; }, {}},
        {"grade 9: exam mark missing", 9, P::SchrNotePFehlend, [](auto& s) { s.sPrSNote[2] = 0; }, Liste({"M"})},
        {"grade 10: exam mark out of range", 10, P::SchrNotePFehlend, [](auto& s) { s.sPrSNote[4] = 9; },
         Liste({"BIO"})},
        {"exam marks of an emptied slot",
         10,
         P::SchrNotePFehlend,
         [](auto& s) {
             s.sPrSFach[3].clear();
             s.sPrSNote[3] = 0;
         },
         {}},
        {"grade 9: second oral slot empty", 9, P::MdlFachFehlend, [](auto& s) { s.sPrFach[2].clear(); },
         Liste({"Prüfungsfach 2"})},
        {"grade 9: oral slot 1 additional", 9, P::MdlFachFehlend, [](auto& s) { s.sPrZusatz[1] = true; },
         Liste({"Prüfungsfach 1"})},
        {"grade 10: oral slot 1 additional", 10, P::MdlFachFehlend, [](auto& s) { s.sPrZusatz[1] = true; },
         Liste({"Prüfungsfach 1"})},
        {"grade 10: oral slot 2 empty is no fault", 10, P::MdlFachFehlend, [](auto& s) { s.sPrFach[2].clear(); }, {}},
        {"unknown oral subjects first, then written ones", 10, P::MdlFachFalsch,
         [](auto& s) {
             // XY in slot 4 is listed before M in slot 1, which is reported because M is already
             // written. So unknown subjects come first, whatever their slot.
             s.sPrFach[1] = "M";
             s.sPrFach[4] = "XY";
         },
         Liste({"XY", "M"})},
        {"an oral subject written twice", 10, P::MdlFachFalsch,
         [](auto& s) {
             s.sPrSFach[4] = "EN";
             s.sPrFach[2] = "EN";
         },
         Liste({"EN", "EN"})},
        {"an additional exam in a written subject", 9, P::MdlFachFalsch, [](auto& s) { s.sPrFach[3] = "D"; }, {}},
        {"an unknown additional exam", 9, P::MdlFachFalsch, [](auto& s) { s.sPrFach[3] = "QQ"; }, Liste({"QQ"})},
    };
    for (const Fall& f : faelle) {
        // The data are started afresh for each case, so Grundlage and Muster run again and no
        // earlier fault carries over.
        SchulportalDatenAnlegen();
        Grundlage();
        const int nr = Muster(f.stufe);
        f.aendern(S(nr));
        const QString klasse = f.stufe == 10 ? QStringLiteral("10a") : QStringLiteral("9a");
        QStringList soll{Kopf(f.pruefung, f.stufe)};
        for (const QString& text : f.texte)
            soll << QStringLiteral("%1. %2, Muster, Max: %3").arg(soll.size()).arg(klasse, text);
        EXPECT_EQ(DatenPruefen(f.stufe, f.pruefung), f.texte.size()) << f.name;
        EXPECT_EQ(d().Details, soll) << f.name;
        // The other grade has nothing to report.
        const int andere = f.stufe == 10 ? 9 : 10;
        EXPECT_EQ(DatenPruefen(andere, f.pruefung), 0) << f.name;
        EXPECT_EQ(d().Details, QStringList{Kopf(f.pruefung, andere)}) << f.name;
    }
}

TEST_F(PortalChecks, TheTwelveCountsAndTheLinesOfTheLastCheck) {
    const int a = Muster(9);
    // In grade 9, the cleared slot 1 and BIO as a fourth written subject with year mark 0 give one
    // fault each in the first three checks.
    S(a).sPrSFach[1].clear();
    Schriftlich(a, 4, "BIO", 2, 0);
    const int b = Muster(10);
    // b takes BIO, already written in slot 4, as an oral subject and loses the exam mark of slot
    // 1. c has the unknown oral subject ZZ and flags slot 1 as additional. Both b and c therefore
    // count as inadmissible oral subjects.
    S(b).sPrFach[1] = "BIO";
    S(b).sPrSNote[1] = 0;
    const int c = Muster(10);
    S(c).sNachname = "Zorn";
    // Choosing Zorn alone still leaves both Muster students in the expected counts.
    d().Gewaehlt.Add(QStringLiteral("Zorn, Max"));
    S(c).sPrFach[5] = "ZZ";
    S(c).sPrZusatz[1] = true;
    const tDatenpruefungErgebnis e = DatenpruefungZaehlen();
    EXPECT_EQ(e.Stufe9, (std::array{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(e.Stufe10, (std::array{0, 0, 0, 1, 1, 2}));
    // These are the lines of grade 10's inadmissible oral check, with b's line first.
    EXPECT_EQ(d().Details, (QStringList{Kopf(P::MdlFachFalsch, 10), QStringLiteral("1. 10a, Muster, Max: BIO"),
                                        QStringLiteral("2. 10a, Zorn, Max: ZZ")}));
}

} // namespace
