/*
 * Tests the anonymiser in three layers. The first is loading name lists with a built-in fallback.
 * The second is inventing names and abbreviations from a seeded generator. The third is the whole
 * DatenAnonymisieren run over the global year-group tables plus two ini objects, one for the year
 * group's settings and one for its selections. The run fixture builds a small year group with two
 * equal student names, teacher abbreviations that only references hold, and plan lines; tests then
 * reload the arrays from the tables with TableIntoArray to see what the run wrote. One test pins
 * the exact output of one seed, and the last forces a table refusal at the final write and checks
 * that nothing changed.
 */
#include "coursedata/anonymiser.h"
#include "coursedata/file_objects.h"

#include "foundation/core/error.h"
#include "foundation/data/table_refusal.h"
#include "foundation/files/paths.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/year_group_fixture.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// ---- name lists

class AnonymiserNameLists : public ProgramFolderTest {};

// Each case puts namen.csv in place, or removes it, and loads into a list that already holds
// "alt", so every expectation also proves the old content is discarded. Nine names are followed by
// all 30 built-in names, while twelve stand alone.
TEST_F(AnonymiserNameLists, ShortOrMissingListsAreFilledWithTheBuiltInNames) {
    struct Fall {
        const char* name;
        QByteArray inhalt; // empty: no file at all
        QStringList erwartet;
    };
    QStringList zwoelf, neun;
    for (int i = 1; i <= 12; ++i)
        zwoelf << QStringLiteral("Name%1").arg(i);
    neun = zwoelf.mid(0, 9);
    const auto datei = [](const QStringList& namen, const QByteArray& trenner) {
        QByteArray b;
        for (const QString& n : namen)
            b += " \t" + n.toUtf8() + " " + trenner + trenner; // blanks around, empty lines between
        return b;
    };
    const QStringList& eingebaut = EingebauteNachnamen();
    ASSERT_EQ(eingebaut.size(), 30);
    const Fall faelle[] = {
        {"missing", {}, eingebaut},
        {"twelve", datei(zwoelf, "\r\n"), zwoelf},
        {"nine", datei(neun, "\n"), neun + eingebaut},
        {"umlauts in ANSI", QByteArray("M\xfcller\r\n", 8).repeated(10), QStringList(10, QStringLiteral("Müller"))},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = folder->root() + QStringLiteral("/namen.csv");
        // Removes the previous case's file, so the missing case really has no file and every
        // written case starts fresh.
        QFile::remove(pfad);
        if (!fall.inhalt.isEmpty())
            folder->writeFile(QStringLiteral("namen.csv"), fall.inhalt);
        QStringList liste{"alt"};
        NamenslisteLaden(liste, pfad, eingebaut);
        EXPECT_EQ(liste, fall.erwartet);
    }
}

// Each of the three shipped demo lists must hold at least 40 distinct names, so the built-in
// fallback passed in never shows up.
TEST_F(AnonymiserNameLists, ShippedListsAreUsedAsTheyStand) {
    const QString ordner = QStringLiteral(TAVENO_SOURCE_DIR "/data/Vorbesetzen/Ot/");
    for (const char* name : {DateiDemoNachnamen, DateiDemoVornamenM, DateiDemoVornamenW}) {
        SCOPED_TRACE(name);
        QStringList liste;
        NamenslisteLaden(liste, ordner + QLatin1String(name), {QStringLiteral("eingebaut")});
        EXPECT_GE(liste.size(), 40);
        EXPECT_FALSE(liste.contains(QStringLiteral("eingebaut")));
        EXPECT_EQ(QSet<QString>(liste.begin(), liste.end()).size(), liste.size()) << "no name twice";
    }
}

// ---- invented names and abbreviations

class AnonymiserInvention : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 10; ++i) {
            erfinder.Nachnamen << QStringLiteral("N%1").arg(i);
            erfinder.VornamenM << QStringLiteral("M%1").arg(i);
            erfinder.VornamenW << QStringLiteral("W%1").arg(i);
        }
    }
    // Declared before erfinder, which is built from it, so the language's member order initialises
    // it first. Seed 7 makes every draw repeat.
    RandomGenerator zufall{7};
    TNamenErfinder erfinder{zufall};
};

// The lists give 10 surnames times 20 first names, so 200 pairs. All 60 draws must differ, each
// first name must come from the list of its gender, and BenutzteNamen must hold exactly the drawn
// "surname, first name" pairs.
TEST_F(AnonymiserInvention, DrawsUnusedPairsWithMatchingGender) {
    QSet<QString> gezogen;
    for (int i = 0; i < 60; ++i) {
        const TErfundenerName n = erfinder.NamenErfinden();
        ASSERT_TRUE(erfinder.Nachnamen.contains(n.Nachname));
        ASSERT_TRUE(n.Geschlecht == "m" ? erfinder.VornamenM.contains(n.Vorname)
                                        : n.Geschlecht == "w" && erfinder.VornamenW.contains(n.Vorname));
        gezogen.insert(n.Nachname + ", " + n.Vorname);
    }
    EXPECT_EQ(gezogen.size(), 60);
    EXPECT_EQ(erfinder.BenutzteNamen, gezogen);
}

// With all 200 pairs marked used, invention falls back to numbered names padded to three digits.
// The number skips a pair that is already used.
TEST_F(AnonymiserInvention, NumberedNamesOnceEveryPairIsUsed) {
    for (const QString& n : erfinder.Nachnamen)
        for (const QString& v : erfinder.VornamenM + erfinder.VornamenW)
            erfinder.BenutzteNamen.insert(n + ", " + v);
    erfinder.BenutzteNamen.insert(QStringLiteral("Nachname002, Vorname002"));

    const TErfundenerName erster = erfinder.NamenErfinden();
    EXPECT_EQ(erster.Nachname, "Nachname001");
    EXPECT_EQ(erster.Vorname, "Vorname001");
    EXPECT_TRUE(erster.Geschlecht == "m" || erster.Geschlecht == "w");
    EXPECT_EQ(erfinder.NamenErfinden().Nachname, "Nachname003"); // 002 is taken
    // Setting the counter to 999 shows that the next number is 1000: the number widens past three
    // digits instead of stopping.
    erfinder.NamenNummer = 999;
    EXPECT_EQ(erfinder.NamenErfinden().Vorname, "Vorname1000");
}

// Cases are traced call by call. Fischer grows from three to five letters, then goes on as a
// four-letter stem plus 2, 3. Otto runs out of letters at four, so it goes on as Otto2. Li is
// shorter than three letters and is numbered at once. In "von Ost-Berg" the blank is dropped and
// "vonOs" is five letters. Umlauts are kept as letters.
TEST_F(AnonymiserInvention, AbbreviationsFromTheSurname) {
    struct Fall {
        QString nachname;
        QStringList erwartet; // made one after the other
    };
    const Fall faelle[] = {
        {"Fischer", {"Fis", "Fisc", "Fisch", "Fisc2", "Fisc3"}},
        {"Otto", {"Ott", "Otto", "Otto2"}},
        {"Li", {"Li2", "Li3"}},
        {"von Ost-Berg", {"von", "vonO", "vonOs", "vonO2"}},
        {"Müller", {"Mül", "Müll", "Mülle", "Müll2"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nachname.toStdString());
        // Each call records its result as used, which is why successive calls differ. Clearing the
        // set stops one case from seeing another case's abbreviations.
        erfinder.BenutzteKuerzel.clear();
        QStringList gemacht;
        for (int i = 0; i < fall.erwartet.size(); ++i)
            gemacht << erfinder.KuerzelErfinden(fall.nachname);
        EXPECT_EQ(gemacht, fall.erwartet);
    }
}

// The used set holds uppercase forms, and the lowercase input "fischer" still avoids them, so the
// comparison ignores case. With 2 to 9 taken, the number grows to 10 and the stem shrinks to three
// letters to stay at five characters. The result is recorded in uppercase.
TEST_F(AnonymiserInvention, AbbreviationsAvoidUsedOnesInAnyCaseAndGrowTheirNumber) {
    erfinder.BenutzteKuerzel = {"FIS", "FISC", "FISCH"};
    for (int n = 2; n <= 9; ++n)
        erfinder.BenutzteKuerzel.insert(QStringLiteral("FISC%1").arg(n));
    EXPECT_EQ(erfinder.KuerzelErfinden(QStringLiteral("fischer")), "fis10");
    EXPECT_TRUE(erfinder.BenutzteKuerzel.contains("FIS10"));
}

// ---- the whole run

// A small year group in the global file objects and two ini objects.
class AnonymiserRun : public ProgramFolderTest {
protected:
    // Points PfadVorbesetzenOt at the test folder's preset folder, which TearDown restores, so the
    // run loads its name lists from there. Seeds the global generator so the run's draws repeat.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        m_altPfad = PfadVorbesetzenOt;
        PfadVorbesetzenOt = folder->systemFolder() + QStringLiteral("/Vorbesetzen/Ot");
        RandomGenerator::global().seed(4711);

        // Students 1 and 2 share one name, so the run must map a duplicate old name. Address and
        // remark fields are filled here so the tests can check that they come out empty.
        schueler(1, "Abel", "Anna", "01.02.2010", "Dresden");
        schueler(2, "Abel", "Anna", "03.04.2011", "Leipzig");
        schueler(3, "Busch", "Carl", "05.06.2012", "Pirna");
        // Loads the first three array rows into the student table. The run is checked through the
        // tables, which are reloaded into the arrays afterwards.
        SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, 3);

        lehrer("MUE", "Hans Müller");
        lehrer("SCH", "Eva Schulz");

        tRecSeKlasse kl;
        kl.kKurzform = "5A";
        kl.kLehrer = "MUE";
        kl.kLehrer2 = "XY"; // no teacher of that abbreviation
        kl.kFachlehrer[1] = "SCH";
        KlassenDatei->Data.DatensatzNeu(kl);
        tRecSeKurs ku;
        ku.kKurzform = "K1";
        ku.kKursleiter = "XY";
        ku.kStunden = 2;
        KurseDatei->Data.DatensatzNeu(ku);

        // Examination 2 names no student, yet the tests expect it to get an invented name all the
        // same.
        tRecSePruefung& p1 = (*PruefungenDatei->Arr.Pruefungen)[1];
        p1.Schueler = "Abel, Anna";
        p1.Lehrer[1] = "MUE";
        p1.Raum = "R1";
        tRecSePruefung& p2 = (*PruefungenDatei->Arr.Pruefungen)[2];
        p2.Schueler = "Gone, Ghost";
        PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, 2);

        jahrgang.WriteString("Plan", "Datum", "01.02.2026");
        jahrgang.WriteString("Plan", "1", "K1;1;2;SCH;R1;0;");
        jahrgang.WriteString("Plan", "2", "K1;1;3;QQ;R1;0;");
        jahrgang.WriteString("Plan", "3", "K1;1;4;MUE");
        jahrgang.WriteString("Schulportal", "Disch", "1234");

        // Selection 1 and 2 match an examination name, 3 names nobody and is expected to
        // disappear, 4 has no comma and is expected to stay, and the other section tests a second
        // student.
        auswahl.WriteString("Druck", "1", "Abel, Anna");
        auswahl.WriteString("Druck", "2", "Gone, Ghost");
        auswahl.WriteString("Druck", "3", "Weg, Willi");
        auswahl.WriteString("Druck", "4", "keinName");
        auswahl.WriteString("Andere", "1", "Busch, Carl");
    }
    void TearDown() override {
        PfadVorbesetzenOt = m_altPfad;
        m_dateien.reset();
        ProgramFolderTest::TearDown();
    }
    void schueler(int i, const char* nach, const char* vor, const char* geboren, const char* ort) {
        tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[i];
        // Sets the id to 20 copies of the student's digit. New ids can then be told apart, because
        // they may neither start with "0000" nor repeat one character.
        s.sId = QString(20, QLatin1Char('0' + char(i)));
        s.sNachname = nach;
        s.sVorname = vor;
        s.sGeburtsdatum = geboren;
        s.sWohnort = ort;
        s.sPLZ = "01067";
        s.sStrasse = "Hauptstraße 1";
        s.sBemerkungen = "Allergie";
        s.sKlasse = "5A";
        s.sPrNote[1] = 2;
    }
    void lehrer(const char* kurz, const char* lang) {
        tRecSeLehrer l;
        l.lKurzform = kurz;
        l.lLangform = QString::fromUtf8(lang);
        LehrerDatei->Data.DatensatzNeu(l);
    }
    // Field index 3 of a plan line; value() gives an empty string when the key or the field is
    // missing.
    QString planLehrer(const char* key) const { return jahrgang.ReadString("Plan", key, {}).split(';').value(3); }

    TMemIniFile jahrgang;
    TMemIniFile auswahl;

private:
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
    QString m_altPfad;
};

TEST_F(AnonymiserRun, StudentsGetNewIdentitiesAndKeepTheirSchoolData) {
    QString bericht;
    DatenAnonymisieren(jahrgang, auswahl, bericht);

    const TClassSchueler& arr = SchuelerDatei->Arr;
    ASSERT_EQ(arr.AnzSchueler, 3);
    const QString ersteAbel = arr.Name(1); // the first of the two equal names decides
    QSet<QString> namen;
    QStringList geburtsdaten;
    for (int i = 1; i <= 3; ++i) {
        namen.insert(arr.Name(i));
        // Birth dates are compared only after sorting, so the run may move them between students
        // but must keep the same set.
        geburtsdaten << (*arr.Schueler)[i].sGeburtsdatum.toString();
    }
    EXPECT_EQ(namen.size(), 3);
    EXPECT_FALSE(namen.contains("Abel, Anna"));
    EXPECT_FALSE(namen.contains("Busch, Carl"));
    geburtsdaten.sort();
    EXPECT_EQ(geburtsdaten, (QStringList{"01.02.2010", "03.04.2011", "05.06.2012"}));

    // What the table holds now is what the students window will read.
    SchuelerDatei->TableIntoArray();
    ASSERT_EQ(arr.AnzSchueler, 3);
    QSet<QString> ids;
    for (int i = 1; i <= 3; ++i) {
        const tRecSeSchueler& s = (*arr.Schueler)[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(namen.contains(arr.Name(i)));
        EXPECT_TRUE(s.sGeschlecht.toString() == "m" || s.sGeschlecht.toString() == "w");
        EXPECT_TRUE(s.sWohnort.isEmpty() && s.sPLZ.isEmpty() && s.sStrasse.isEmpty() && s.sBemerkungen.isEmpty());
        EXPECT_EQ(s.sId.size(), 20);
        EXPECT_FALSE(s.sId.startsWith(QStringLiteral("0000")) || s.sId == QString(20, s.sId.at(0)));
        ids.insert(s.sId);
        EXPECT_EQ(s.sKlasse.toString(), "5A");
        EXPECT_EQ(s.sPrNote[1], 2);
    }
    EXPECT_EQ(ids.size(), 3);

    // Examinations and selections follow the student map.
    PruefungenDatei->TableIntoArray();
    const QString neuGone = (*PruefungenDatei->Arr.Pruefungen)[2].Schueler;
    EXPECT_EQ((*PruefungenDatei->Arr.Pruefungen)[1].Schueler, ersteAbel);
    EXPECT_EQ((*PruefungenDatei->Arr.Pruefungen)[1].Raum, "R1");
    EXPECT_FALSE(neuGone.isEmpty());
    EXPECT_NE(neuGone, "Gone, Ghost");
    EXPECT_FALSE(namen.contains(neuGone));

    EXPECT_EQ(auswahl.ReadString("Druck", "1", {}), ersteAbel);
    EXPECT_EQ(auswahl.ReadString("Druck", "2", {}), neuGone);
    EXPECT_FALSE(auswahl.ValueExists("Druck", "3")); // a name of no student
    EXPECT_EQ(auswahl.ReadString("Druck", "4", {}), "keinName");
    EXPECT_TRUE(namen.contains(auswahl.ReadString("Andere", "1", {})));
    // "Busch, Carl" must become a student's new name, and it cannot be the one that both Abels
    // took.
    EXPECT_NE(auswahl.ReadString("Andere", "1", {}), ersteAbel);
}

// MUE and SCH have teacher rows, while XY and QQ appear only in references. Each of the four must
// get one new abbreviation of 3 to 5 characters, distinct from the others and from every old one
// even ignoring case, and must be replaced the same way in every place.
TEST_F(AnonymiserRun, EveryAbbreviationIsReplacedAlikeEverywhere) {
    QString bericht;
    DatenAnonymisieren(jahrgang, auswahl, bericht);

    LehrerDatei->TableIntoArray();
    KlassenDatei->TableIntoArray();
    KurseDatei->TableIntoArray();
    PruefungenDatei->TableIntoArray();
    const tRecSeKlasse& kl = (*KlassenDatei->Arr.Klassen)[1];
    const QString neuMue = kl.kLehrer.toString();
    const QString neuSch = kl.kFachlehrer[1].toString();
    const QString neuXy = kl.kLehrer2.toString();
    const QString neuQq = planLehrer("2");

    const QStringList neu{neuMue, neuSch, neuXy, neuQq};
    QSet<QString> gross;
    for (const QString& k : neu) {
        SCOPED_TRACE(k.toStdString());
        EXPECT_GE(k.size(), 3);
        EXPECT_LE(k.size(), 5);
        gross.insert(k.toUpper());
    }
    EXPECT_EQ(gross.size(), 4);
    EXPECT_TRUE(gross.intersect({"MUE", "SCH", "XY", "QQ"}).isEmpty());

    // The teachers table holds the two new abbreviations with invented names.
    ASSERT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
    QStringList lehrer;
    for (int i = 1; i <= 2; ++i) {
        const tRecSeLehrer& l = (*LehrerDatei->Arr.Lehrer)[i];
        lehrer << l.lKurzform.toString();
        EXPECT_NE(l.lLangform, "Hans Müller");
        EXPECT_NE(l.lLangform, "Eva Schulz");
        // An invented long form is a first name and a surname with exactly one blank between them.
        EXPECT_EQ(l.lLangform.count(' '), 1);
    }
    lehrer.sort();
    QStringList erwartet{neuMue, neuSch};
    erwartet.sort();
    EXPECT_EQ(lehrer, erwartet);

    EXPECT_EQ((*KurseDatei->Arr.Kurse)[1].kKursleiter.toString(), neuXy);
    EXPECT_EQ((*PruefungenDatei->Arr.Pruefungen)[1].Lehrer[1].toString(), neuMue);
    EXPECT_EQ(planLehrer("1"), neuSch);
    EXPECT_EQ(jahrgang.ReadString("Plan", "1", {}), "K1;1;2;" + neuSch + ";R1;0;");
    EXPECT_EQ(jahrgang.ReadString("Plan", "3", {}), "K1;1;4;MUE"); // too few fields: no teacher
    EXPECT_EQ(jahrgang.ReadString("Plan", "Datum", {}), "01.02.2026");
}

TEST_F(AnonymiserRun, ReportAndSchoolNumber) {
    QString bericht;
    DatenAnonymisieren(jahrgang, auswahl, bericht);
    // MUE, SCH, XY, QQ; replaced: 2 teachers, class 3, course 1, examination 1, plan 2.
    EXPECT_EQ(bericht, "Der Jahrgang wurde anonymisiert:\r\n"
                       "  3 Schüler (Namen, Geschlecht, Geburtsdaten, Adressen)\r\n"
                       "  4 Lehrerkürzel mit 9 Verweisen\r\n"
                       "  2 Prüfungen\r\n"
                       "\r\n"
                       "Unverändert sind Klassen, Fächer, Kurse, Räume, Termine und Noten.\r\n"
                       "Bitte die Langformen von Kursen und Klassen auf Lehrernamen prüfen.\r\n");
    // "1234" becoming "9999" agrees with the next test, where "12" becomes "99" and quotes around
    // the number are kept.
    EXPECT_EQ(jahrgang.ReadString("Schulportal", "Disch", {}), "9999");
}

TEST_F(AnonymiserRun, SchoolNumberKeepsItsFormAndEmptyStaysEmpty) {
    struct Fall {
        const char* vorher;
        const char* nachher;
    };
    for (const Fall& fall : {Fall{"", ""}, Fall{"\"0815\"", "\"9999\""}, Fall{"12", "99"}}) {
        SCOPED_TRACE(fall.vorher);
        jahrgang.WriteString("Schulportal", "Disch", fall.vorher);
        QString bericht;
        DatenAnonymisieren(jahrgang, auswahl, bericht);
        EXPECT_EQ(jahrgang.ReadString("Schulportal", "Disch", "?"), fall.nachher);
    }
}

// The second MUE is added inside WieGelesen, as if read from a file, and a teacher without an
// abbreviation is added directly. Both must lose their real names. The report counts the same 4
// abbreviations but one more reference than the 9 of the plain fixture.
TEST_F(AnonymiserRun, TeachersWithoutOrWithRepeatedAbbreviationLoseTheirNamesToo) {
    // Only a file of elsewhere can hold these now, but their real names must not survive.
    LehrerDatei->Data.WieGelesen([&] { lehrer("MUE", "Karl Müller"); });
    lehrer("", "Ohne Kürzel");
    QString bericht;
    DatenAnonymisieren(jahrgang, auswahl, bericht);
    LehrerDatei->TableIntoArray();
    ASSERT_EQ(LehrerDatei->Arr.AnzLehrer, 4);
    for (int i = 1; i <= 4; ++i) {
        const QString lang = (*LehrerDatei->Arr.Lehrer)[i].lLangform;
        SCOPED_TRACE(lang.toStdString());
        EXPECT_FALSE(lang == "Hans Müller" || lang == "Eva Schulz" || lang == "Karl Müller" || lang == "Ohne Kürzel");
    }
    EXPECT_TRUE(bericht.contains("  4 Lehrerkürzel mit 10 Verweisen"));
}

// MaxLehrer more teachers on top of the two give the table more rows than the array can hold. The
// scripted dialog answers the capacity warning, and the run must throw a Fehler naming "Lehrer"
// with an empty report, leaving students, the school number and the selections as they were.
TEST_F(AnonymiserRun, RefusesWhenATableHoldsMoreRowsThanItsArray) {
    for (int i = 1; i <= MaxLehrer; ++i)
        lehrer(qPrintable(QStringLiteral("L%1").arg(i)), "Echter Name");
    ScopedDialogs dialoge;
    dialoge->answer(mrOk); // the array's capacity warning
    QString bericht;
    try {
        DatenAnonymisieren(jahrgang, auswahl, bericht);
        FAIL() << "no refusal";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains("Lehrer")) << f.text().toStdString();
    }
    EXPECT_TRUE(bericht.isEmpty());
    SchuelerDatei->TableIntoArray();
    EXPECT_EQ(SchuelerDatei->Arr.Name(1), "Abel, Anna");
    EXPECT_EQ(jahrgang.ReadString("Schulportal", "Disch", {}), "1234");
    EXPECT_EQ(auswahl.ReadString("Druck", "3", {}), "Weg, Willi");
}

// Ten surnames in the preset folder's surname list reach every student and the first teacher's
// abbreviation. This shows that the run reads that list from PfadVorbesetzenOt.
TEST_F(AnonymiserRun, ShippedNameListsAreReadFromThePresetFolder) {
    QByteArray namen;
    for (int i = 0; i < 10; ++i)
        namen += "Eigen" + QByteArray::number(i) + "\r\n";
    folder->writeFile(QStringLiteral("Programm/System/Vorbesetzen/Ot/demonachnamen.csv"), namen);
    QString bericht;
    DatenAnonymisieren(jahrgang, auswahl, bericht);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE((*SchuelerDatei->Arr.Schueler)[i].sNachname.startsWith("Eigen"));
    LehrerDatei->TableIntoArray();
    EXPECT_TRUE((*LehrerDatei->Arr.Lehrer)[1].lKurzform.toString().startsWith("Eig"));
}

// ---- one seed, one result

// Every table as its name in "<>", then one line per row: the cells that hold more
// than their default, as "column=value" joined with "|".
QString TabellenText(std::initializer_list<const TMemTableBasis*> aTabellen) {
    QString text;
    for (const TMemTableBasis* tabelle : aTabellen) {
        const MemTable& t = tabelle->Table;
        text += QLatin1Char('<') + t.name() + QStringLiteral(">\n");
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList zellen;
            for (int c = 0; c < t.columnCount(); ++c) {
                const QString wert = t.asText(r, c);
                // Empty text, "0" and "False" are skipped as defaults. Zero dates and times still
                // show, as 30.12.1899 and 00:00:00, because their text is neither of these.
                if (!wert.isEmpty() && wert != QLatin1String("0") && wert != QLatin1String("False"))
                    zellen << t.column(c).name + QLatin1Char('=') + wert;
            }
            text += zellen.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return text;
}

// A carriage return shown as "\r", so that the expected text can be written out.
std::string Sichtbar(const QString& aText) {
    // aText is const, so a copy is made for replace().
    return QString(aText).replace(QLatin1Char('\r'), QStringLiteral("\\r")).toStdString();
}

// The year group of AnonymiserRun with a board and a supervision, so that every
// place of an abbreviation draws. The random draws follow the steps in a fixed
// order; this pins what the run makes of one seed, so that the same seed keeps
// giving the same demonstration data.
class SeededAnonymisation : public AnonymiserRun {
protected:
    // Adds a board with ZZ and MUE and a supervision with YY and SCH, so each of these tables
    // draws new abbreviations and reuses existing ones.
    void SetUp() override {
        AnonymiserRun::SetUp();
        tRecSePpFpa& b = (*PpFpaDatei->Arr.PpFpa)[1];
        b.Fach = "MA";
        b.Klasse = "5A";
        b.Lehrer[1] = "ZZ";
        b.Lehrer[2] = "MUE";
        PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, 1);
        tRecSePpAufsicht& a = (*PpAufsichtenDatei->Arr.Aufsichten)[1];
        a.Nr = 1;
        a.Raum = "R2";
        a.Lehrer[1] = "YY";
        a.Lehrer[2] = "SCH";
        PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, 1);
    }
};

TEST_F(SeededAnonymisation, OneSeedGivesTheseTablesSettingsAndReport) {
    // Reseeds just before the run, so nothing that SetUp or the added rows do can move the draws.
    RandomGenerator::global().seed(4711);
    QString bericht;
    DatenAnonymisieren(jahrgang, auswahl, bericht);

    // MUE, SCH, XY, ZZ, YY, QQ in this order of places: teachers, classes, courses,
    // boards, supervisions, plan; the two Abels take the first Abel's new name.
    EXPECT_EQ(Sichtbar(TabellenText({&SchuelerDatei->Data, &LehrerDatei->Data, &KlassenDatei->Data, &KurseDatei->Data,
                                     &PpFpaDatei->Data, &PpAufsichtenDatei->Data, &PruefungenDatei->Data})),
              R"(<SeSchueler>
Id=75713102428420430102|Nachname=Neumann|Vorname=Oskar|Geburtsdatum=05.06.2012|Geschlecht=m|Klasse=5A|PrNote1=2
Id=88177541694825849110|Nachname=Lange|Vorname=Lukas|Geburtsdatum=03.04.2011|Geschlecht=m|Klasse=5A|PrNote1=2
Id=17472266810337264177|Nachname=Neumann|Vorname=Jakob|Geburtsdatum=01.02.2010|Geschlecht=m|Klasse=5A|PrNote1=2
<SeLehrer>
Kurzform=Vog|Langform=Sophie Vogel
Kurzform=Fis|Langform=Sophie Fischer
<SeKlassen>
Kurzform=5A|Lehrer=Vog|Lehrer2=Bau|Fachlehrer1=Fis
<SeKurse>
Kurzform=K1|Stunden=2|Kursleiter=Bau
<SePpFpa>
Fach=MA|Klasse=5A|Lehrer1=Gra|Lehrer2=Vog
<SePpAufsichten>
Nr=1|Datum=30.12.1899|Raum=R2|ZeitVon=00:00:00|ZeitBis=00:00:00|Lehrer1=Fra|Lehrer2=Fis
<SePruefungen>
Datum=30.12.1899|Raum=R1|Beginn=00:00:00|Schueler=Neumann, Oskar|Lehrer1=Vog
Datum=30.12.1899|Beginn=00:00:00|Schueler=Hartmann, Lotta
)");
    EXPECT_EQ(Sichtbar(jahrgang.GetStrings()), R"([Plan]\r
Datum=01.02.2026\r
1=K1;1;2;Fis;R1;0;\r
2=K1;1;3;Win;R1;0;\r
3=K1;1;4;MUE\r
\r
[Schulportal]\r
Disch=9999\r
\r
)");
    // Selection 3, a name of no student, is gone, and entry 4 without a comma stays as it was.
    EXPECT_EQ(Sichtbar(auswahl.GetStrings()), R"([Druck]\r
1=Neumann, Oskar\r
2=Hartmann, Lotta\r
4=keinName\r
\r
[Andere]\r
1=Neumann, Jakob\r
\r
)");
    EXPECT_EQ(Sichtbar(bericht), R"(Der Jahrgang wurde anonymisiert:\r
  3 Schüler (Namen, Geschlecht, Geburtsdaten, Adressen)\r
  6 Lehrerkürzel mit 13 Verweisen\r
  2 Prüfungen\r
\r
Unverändert sind Klassen, Fächer, Kurse, Räume, Termine und Noten.\r
Bitte die Langformen von Kursen und Klassen auf Lehrernamen prüfen.\r
)");
}

} // namespace

// ---- all or nothing

// A class of grade 101 (as the SaxSVS import stores "10/1") with a class teacher:
// replacing the teacher rewrites the class after the students and teachers have been
// replaced, and the table refuses that last write here. The refusal names the class and
// the field, and the year group, its settings and selections are as before.
class WholeAnonymiser : public AnonymiserRun {};

// The grade 101 is stored straight into the table cell after DatensatzNeu wrote 10, and every
// file's array is then reloaded from its table, so arrays and tables agree before the run.
TEST_F(WholeAnonymiser, AGradeOfThreeDigitsAndAClassTeacherLeaveTheYearGroupAsItWas) {
    tRecSeKlasse kl;
    kl.kKurzform = "10-NW-1";
    kl.kLehrer = "SCH";
    kl.kStufe = 10;
    KlassenDatei->Data.DatensatzNeu(kl);
    MemTable& klassen = KlassenDatei->Data.Table;
    const int zeile = klassen.locate(0, MemValue::fromText(QStringLiteral("10-NW-1")));
    ASSERT_GE(zeile, 0);
    klassen.setStoredValue(zeile, klassen.indexOf(QStringLiteral("Stufe")), MemValue::fromInt(101));
    for (TBasisDatei* d : TabellenDateien())
        d->TableIntoArray();
    // The veto refuses only the Lehrer column of the row whose first column is "10-NW-1", and
    // returns an empty string, meaning "allowed", for every other write.
    const int lehrerSpalte = klassen.indexOf(QStringLiteral("Lehrer"));
    TabellenSchreibVetoFuerTests = [&](const MemTable& t, int z, int spalte) {
        return &t == &KlassenDatei->Data.Table && spalte == lehrerSpalte && t.asText(z, 0) == "10-NW-1"
                   ? QStringLiteral("Im Feld \"Lehrer\" ist dieser Wert nicht möglich.")
                   : QString();
    };
    // Its destructor clears the global veto on every way out of the test, including a failed
    // ASSERT, so later tests write freely.
    struct VetoEnde {
        ~VetoEnde() { TabellenSchreibVetoFuerTests = nullptr; }
    } vetoEnde;
    // The year group's settings and selections as a save takes them.
    EigenerJahrgangKontext jg;
    jg.Kontext.JahrgangIni = &jahrgang;
    jg.Kontext.AuswahlIni = &auswahl;
    // Builds the save's content of every file, notes included, through
    // TClassDatenbank::Mitglieder, so tables, settings and selections can be compared before and
    // after the run.
    const auto inhalt = [&] {
        tArrayDateien dat;
        DateienZusammenstellen(jg.Kontext, dat);
        TClassDatenbank db(dat);
        db.MitNotizen = true;
        return db.Mitglieder();
    };
    const auto vorher = inhalt();
    // Kept from the arrays to show that the arrays, not only the tables, are as before after the
    // refusal.
    const QStringList namen{SchuelerDatei->Arr.Name(1), SchuelerDatei->Arr.Name(2), SchuelerDatei->Arr.Name(3)};
    const QStringList kuerzel{LehrerDatei->Arr.Kurzform(1), LehrerDatei->Arr.Kurzform(2)};
    QString bericht;
    try {
        DatenAnonymisieren(jahrgang, auswahl, bericht);
        FAIL() << "the refused class teacher is not reported";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().startsWith(QStringLiteral("Klasse \"10-NW-1\": Im Feld \"Lehrer\"")))
            << f.text().toStdString();
        EXPECT_TRUE(f.text().endsWith(QStringLiteral("Es wurde nichts geändert."))) << f.text().toStdString();
    }
    EXPECT_TRUE(bericht.isEmpty());
    EXPECT_TRUE(inhalt() == vorher) << "tables, settings and selections as before";
    EXPECT_EQ((QStringList{SchuelerDatei->Arr.Name(1), SchuelerDatei->Arr.Name(2), SchuelerDatei->Arr.Name(3)}), namen);
    EXPECT_EQ((QStringList{LehrerDatei->Arr.Kurzform(1), LehrerDatei->Arr.Kurzform(2)}), kuerzel);
    EXPECT_EQ(jahrgang.ReadString("Schulportal", "Disch", {}), "1234");
}
