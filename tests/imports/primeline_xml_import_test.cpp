/*
 * Drives TPrimelineImport end to end on PrimeLine XML exports written by the PrimelineTest
 * fixture. SchuelerLesen or LehrerLesen parses a file and matches its rows against the records
 * already held. SchuelerUebernehmen or LehrerUebernehmen then asks through the fixture's scripted
 * dialogs and writes into SchuelerDatei, KlassenDatei, FaecherDatei and LehrerDatei. Each answer
 * must be queued before the call that shows its dialog, in display order. shownTexts keeps every
 * message of a test, so a second run indexes past the first run's texts.
 */
#include "imports/primeline_xml_import.h"
#include "tests/imports/primeline_fixture.h"

#include <gtest/gtest.h>

namespace {

// Expected state of one student record after the takeover, compared as text, where an empty string
// means the field must read empty. faecher is compared with the fixture's Faecher, and kurse with
// Kurse, which drops trailing empty slots.
struct PxErwartet {
    const char* name;
    const char* klasse;
    const char* geschlecht;
    const char* geburt;
    const char* plz;
    const char* ort;
    const char* strasse;
    QStringList faecher;
    QStringList kurse;
};

class PrimelineXmlImport : public PrimelineTest {
protected:
    // The base setup runs before Jahrgang. The student export is then written to schueler.xml, and
    // its path is kept in datei for every test that reads it.
    void SetUp() override {
        PrimelineTest::SetUp();
        Jahrgang();
        datei = XmlDatei(QStringLiteral("schueler.xml"), PrimelineXml(QStringLiteral("schueler"), SchuelerExport()));
    }
    // Chooses aWahl (all offered when empty) and records what was offered.
    TPrimelineKlassenWahl Wahl(QStringList aWahl = {}) {
        // Captures aWahl by value so the callback can outlive the call. Returning true lets
        // reading go on; tests that cancel pass their own lambda returning false.
        return [this, aWahl](QStringList& aKlassen) {
            angeboten = aKlassen;
            if (!aWahl.isEmpty())
                aKlassen = aWahl;
            return true;
        };
    }
    // Reads course slots 1 to 15 and then strips trailing empties. Slots filled at 1 and 3 give
    // three entries, with an empty string in the middle.
    static QStringList Kurse(const tRecSeSchueler& aRec) {
        QStringList k;
        for (int i = 1; i <= 15; ++i)
            k.append(aRec.sKurs[i].toString());
        while (!k.isEmpty() && k.last().isEmpty())
            k.removeLast();
        return k;
    }
    QString datei;
    // Class list as the import offered it, before any replacement. It stays empty when reading
    // stops before the class choice.
    QStringList angeboten;
};

TEST_F(PrimelineXmlImport, ReadsMatchesAndWritesEveryCase) {
    TPrimelineImport import;
    ASSERT_TRUE(import.SchuelerLesen(datei, Wahl()));
    // Classless students are offered under their own entry, after the named classes.
    EXPECT_EQ(angeboten, (QStringList{"10a", "10b", "5a", "Vorklasse", "[ohne Klasse]"}));
    // Ten rows read and four matched, which later yields the counts four updated and six new.
    ASSERT_EQ(import.Schueler.size(), 10u);
    EXPECT_EQ(import.SchuelerVorhanden, 4);
    EXPECT_EQ(import.Schueler[2].plnVorname, QString());
    // A positive plnQvNr is how a read row refers to the present student it matched.
    EXPECT_GT(import.Schueler[2].plnQvNr, 0) << "a bare surname matches \"Schmidt, \"";
    EXPECT_EQ(import.Schueler[1].plnFach[0], QStringLiteral("Inf")) << "Kurs7Fach alone";
    EXPECT_EQ(import.Schueler[0].plnFach[1], QStringLiteral("Ma")) << "ma is the year group's Ma";
    // Each unknown subject is listed once, as the export writes it. Once created, "Informatik" and
    // "Informationstechnik" both end up as the five-character short form "Infor", as the checks on
    // Lea's subjects below show.
    EXPECT_EQ(import.FehlendeFaecher, (QStringList{"Inf", "Bio", "Ph", "Ch", "Ge", "Geo", "Mu", "Eth", "Informatik",
                                                   "Informationstechnik", "Astronomie", "Lat"}));

    dialogs->answer(mrOk);  // confirmation
    dialogs->answer(mrYes); // create the missing subjects
    dialogs->answer(mrOk);  // closing information
    QStringList fortschritt;
    int geoeffnet = 0;
    int geschlossen = 0;
    // Progress callbacks: one for opening, one that gets a text per written student and returns
    // true each time, and one for closing.
    const TImportFortschritt f{[&] { ++geoeffnet; },
                               [&](const QString& t) {
                                   fortschritt.append(t);
                                   return true;
                               },
                               [&] { ++geschlossen; }};
    // Judging by the other tests, the three flags switch updating present students, creating new
    // ones and taking over subjects. Here all three are on.
    EXPECT_TRUE(import.SchuelerUebernehmen({true, true, true}, f));
    const QStringList texte = dialogs->shownTexts();
    ASSERT_EQ(texte.size(), 3);
    EXPECT_EQ(texte[0], QStringLiteral("4 vorhandene Schüler werden aktualisiert.\r\n6 Schüler werden neu angelegt."
                                       "\r\nDie Fächer werden übernommen."));
    EXPECT_EQ(texte[1], QStringLiteral("Folgende Fächer sind nicht in der Fachdatei vorhanden:\r\n\r\nInf,Bio,Ph,Ch,Ge,"
                                       "Geo,Mu,Eth,Informatik,Informationstechnik,Astronomie,Lat\r\n\r\nSollen sie "
                                       "angelegt werden? (sonst werden sie nicht übernommen)"));
    EXPECT_EQ(texte[2], QStringLiteral("Schülerdaten übernommen.\r\n\r\naktualisiert: 4\r\nneu: 6"));
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(geschlossen, 1);
    // One progress text per written student, ten here. The counts run up, so the last text carries
    // the final totals.
    ASSERT_EQ(fortschritt.size(), 10);
    EXPECT_EQ(fortschritt.first(), QStringLiteral("Schüler werden geschrieben.\r\n\r\naktualisiert: 1\r\nneu: 0"));
    EXPECT_EQ(fortschritt.last(), QStringLiteral("Schüler werden geschrieben.\r\n\r\naktualisiert: 4\r\nneu: 6"));

    // "müller, jörg" in lower case is a new record beside "Müller, Jörg", so name matching here
    // depends on letter case.
    const PxErwartet erwartet[] = {
        {"Müller, Jörg", "10a", "m", "01.02.2010", "01067", "Dresden", "", {"De", "Ma"}, {"De-1", "Ma-2"}},
        {"Weiß, Anna", "10b", "w", "04.04.2010", "", "Radebeul", "Am Markt 1", {}, {}},
        {"Schmidt, ", "5a", "", "", "01309", "", "", {}, {}},
        {"Becker, Tim", "5A", "m", "05.05.2014", "", "", "", {"Sp"}, {}},
        {"Öztürk, Elif", "Vorklasse", "w", "06.06.2016", "", "", "", {}, {}},
        {"Lehmann, Max", "", "m", "07.07.2010", "", "", "", {}, {}},
        {"Fischer, Lea",
         "10a",
         "w",
         "08.08.2010",
         "",
         "",
         "",
         {"De", "Ma", "En", "Bio", "Ph", "Ch", "Ge", "Geo", "Mu", "Ku", "Eth", "Infor", "Infor", "Astro", "Lat"},
         {}},
        {"müller, jörg", "10a", "", "", "", "", "", {}, {}},
    };
    for (const PxErwartet& e : erwartet) {
        SCOPED_TRACE(e.name);
        const tRecSeSchueler* s = SchuelerMitName(QString::fromUtf8(e.name));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->sKlasse.toString(), QString::fromUtf8(e.klasse));
        EXPECT_EQ(s->sGeschlecht.toString(), QString::fromUtf8(e.geschlecht));
        EXPECT_EQ(s->sGeburtsdatum.toString(), QString::fromUtf8(e.geburt));
        EXPECT_EQ(s->sPLZ.toString(), QString::fromUtf8(e.plz));
        EXPECT_EQ(s->sWohnort.toString(), QString::fromUtf8(e.ort));
        EXPECT_EQ(s->sStrasse.toString(), QString::fromUtf8(e.strasse));
        EXPECT_EQ(Faecher(*s), e.faecher);
        EXPECT_EQ(Kurse(*s), e.kurse);
    }
    EXPECT_EQ(AnzahlMitName(QStringLiteral("Becker, Tim")), 2);
    // Six new records added to those already held give nine; "Becker, Tim" is now held twice.
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 9);
    const tRecSeSchueler& neu = *SchuelerMitName(QStringLiteral("müller, jörg"));
    // Clears only the fields the import sets for a new student. Any other filled field then makes
    // the comparison with a default record fail.
    tRecSeSchueler leer = neu;
    leer.sId.clear();
    leer.sNachname.clear();
    leer.sVorname.clear();
    leer.sKlasse.clear();
    EXPECT_EQ(leer, tRecSeSchueler{}) << "a new student holds nothing the export does not carry";
    // New ids are 20 characters long and differ from the ids already held.
    EXPECT_EQ(neu.sId.size(), 20);
    EXPECT_NE(neu.sId, SchuelerMitName(QStringLiteral("Becker, Tim"))->sId);

    // "5a" is held as "5A" in another letter case: no second class of the key.
    const TClassKlassen& k = KlassenDatei->Arr;
    ASSERT_EQ(k.AnzKlassen, 4);
    // With true, Index returns 0 when no class has exactly this text. Found classes therefore sit
    // at positions above 0.
    EXPECT_EQ(k.Index(QStringLiteral("5a"), true), 0);
    EXPECT_GT(k.Index(QStringLiteral("5A"), true), 0);
    // A new class takes its Stufe from the first digits of its text: "10b" gives 10, and
    // "Vorklasse" has none, so it gives 0.
    for (const auto& [klasse, stufe] : {std::pair{"10b", 10}, {"Vorklasse", 0}}) {
        const int nr = k.Index(QString::fromUtf8(klasse), true);
        ASSERT_GT(nr, 0) << klasse;
        EXPECT_EQ((*k.Klassen)[nr].kStufe, stufe) << klasse;
    }
    EXPECT_EQ(Kurzformen(FaecherDatei->Arr).size(), 16);
    const int infor = FaecherDatei->Arr.Index(QStringLiteral("Infor"), true);
    ASSERT_GT(infor, 0);
    EXPECT_EQ((*FaecherDatei->Arr.Faecher)[infor].fLangform.toString(), QStringLiteral("Informatik"));
    // A created subject keeps the full export text as its long form.
    EXPECT_EQ((*FaecherDatei->Arr.Faecher)[infor].fStunden, 2);
    EXPECT_EQ(Kurzformen(import.FaecherKopie), Kurzformen(FaecherDatei->Arr)) << "the copy is taken again";

    // A second run of the same file finds everything the first created.
    TPrimelineImport zweiter;
    ASSERT_TRUE(zweiter.SchuelerLesen(datei, Wahl()));
    // All ten rows now match the records the first run wrote. The second confirmation therefore
    // announces no new students, and the counts below stay as they were.
    EXPECT_EQ(zweiter.SchuelerVorhanden, 10);
    dialogs->answer(mrOk);
    dialogs->answer(mrYes);
    dialogs->answer(mrOk);
    EXPECT_TRUE(zweiter.SchuelerUebernehmen({true, true, true}, {}));
    // Index 3 skips the three messages of the first run.
    EXPECT_EQ(dialogs->shownTexts()[3], QStringLiteral("10 vorhandene Schüler werden aktualisiert.\r\nDie Fächer "
                                                       "werden übernommen."));
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 9);
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen, 4);
    EXPECT_EQ(Kurzformen(FaecherDatei->Arr).size(), 16);
    EXPECT_EQ(Faecher(*SchuelerMitName(QStringLiteral("Fischer, Lea"))).size(), 15);
}

// With only class 10a chosen and subjects off, there is no question about missing subjects, so two
// answers suffice. Present subjects and courses stay as held, and no subject is created.
TEST_F(PrimelineXmlImport, WithoutSubjectsNoQuestionAndNoSlotTouched) {
    TPrimelineImport import;
    ASSERT_TRUE(import.SchuelerLesen(datei, Wahl({"10a"})));
    EXPECT_EQ(import.Schueler.size(), 3u);
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    EXPECT_TRUE(import.SchuelerUebernehmen({true, true, false}, {}));
    EXPECT_EQ(dialogs->shownTexts().first(),
              QStringLiteral("1 vorhandene Schüler werden aktualisiert.\r\n2 Schüler werden neu angelegt."));
    const tRecSeSchueler* m = SchuelerMitName(QStringLiteral("Müller, Jörg"));
    EXPECT_EQ(Faecher(*m), (QStringList{"De", "Ma", "Ku"}));
    EXPECT_EQ(Kurse(*m), (QStringList{"De-1", "Ma-2", "Ku-1"}));
    EXPECT_TRUE(Faecher(*SchuelerMitName(QStringLiteral("Fischer, Lea"))).isEmpty());
    EXPECT_EQ(Kurzformen(FaecherDatei->Arr).size(), 6);
}

// Choosing "10A" still reads the students of "10a". Answering No to creating subjects keeps only
// the held ones in Lea's row.
TEST_F(PrimelineXmlImport, NoToTheSubjectsDropsThemFromTheRows) {
    TPrimelineImport import;
    ASSERT_TRUE(import.SchuelerLesen(datei, Wahl({"10A"})));
    dialogs->answer(mrOk);
    dialogs->answer(mrNo);
    dialogs->answer(mrOk);
    EXPECT_TRUE(import.SchuelerUebernehmen({false, true, true}, {}));
    EXPECT_EQ(Faecher(*SchuelerMitName(QStringLiteral("Fischer, Lea"))), (QStringList{"De", "Ma", "En", "Ku"}));
    EXPECT_EQ(Kurzformen(FaecherDatei->Arr).size(), 6);
    EXPECT_EQ(Faecher(*SchuelerMitName(QStringLiteral("Müller, Jörg"))), (QStringList{"De", "Ma", "Ku"}))
        << "present students are not updated";
}

// Vorklasse alone with creating new students off leaves nothing to write, so the takeover returns
// false after one message. A cancelled confirmation then writes nothing either.
TEST_F(PrimelineXmlImport, NothingToDoOrCancelledWritesNothing) {
    TPrimelineImport import;
    ASSERT_TRUE(import.SchuelerLesen(datei, Wahl({"Vorklasse"})));
    dialogs->answer(mrOk);
    EXPECT_FALSE(import.SchuelerUebernehmen({true, false, true}, {}));
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Es gibt nichts einzulesen."));
    dialogs->answer(mrCancel);
    EXPECT_FALSE(import.SchuelerUebernehmen({true, true, true}, {}));
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 3);
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen, 2);
    // A cancelled or empty class choice ends the reading.
    EXPECT_FALSE(import.SchuelerLesen(datei, [](QStringList&) { return false; }));
    EXPECT_FALSE(import.SchuelerLesen(datei, [](QStringList& k) {
        k.clear();
        return true;
    }));
}

// The added records, together with the three already held, leave room for exactly one new student.
// The limit message appears once, the other new rows are skipped, and all updates still go
// through.
TEST_F(PrimelineXmlImport, AFullStudentsTableStopsWithOneMessage) {
    for (int i = 0; i < MaxSchueler - 4; ++i)
        Schueler(QStringLiteral("%1").arg(i, 20, 10, QLatin1Char('0')), QStringLiteral("Vorhanden%1").arg(i),
                 QStringLiteral("X"));
    // Rebuilds the array from the table so the import sees the added records.
    SchuelerDatei->TableIntoArray();
    TPrimelineImport import;
    ASSERT_TRUE(import.SchuelerLesen(datei, Wahl()));
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    EXPECT_TRUE(import.SchuelerUebernehmen({true, true, false}, {}));
    const QStringList texte = dialogs->shownTexts();
    EXPECT_EQ(texte[1], QStringLiteral("Zu viele Schüler (max. 500)."));
    EXPECT_EQ(texte[2], QStringLiteral("Schülerdaten übernommen.\r\n\r\naktualisiert: 4\r\nneu: 1"));
    EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), MaxSchueler);
}

// The blank short form is not read, leaving five teachers. "ab" meets "AB", and "KRÜGERS", cut to
// five characters, meets "KRÜGE". The first row of each short form is the one written, so both
// runs end with three teachers. The present record's lFach survives.
TEST_F(PrimelineXmlImport, TeachersByShortFormFirstOfEachWins) {
    tRecSeLehrer ab;
    ab.lKurzform = QStringLiteral("AB");
    ab.lLangform = QStringLiteral("alt");
    ab.lFach[1] = QStringLiteral("De");
    LehrerDatei->DatensatzNeu(ab);
    const auto l = [](const char* aKrzel, const char* aNachname, const char* aVorname) {
        return Felder{{"krzel", aKrzel}, {"Nachname", aNachname}, {"Vorname", aVorname}, {"Postleitzahl", "keine"}};
    };
    const QString lehrer =
        XmlDatei(QStringLiteral("lehrer.xml"),
                 PrimelineXml(QStringLiteral("personal"),
                              {l("AB", "Bauer", "Anke"), l("ab", "Abel", "Bernd"), l(" ", "Ohne", "Kürzel"),
                               l("KRÜGERS", "Krüger", ""), l("Schu", "Schulze", "Sven"), l("KRÜGE", "Zweiter", "")},
                              true));
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        TPrimelineImport import;
        ASSERT_TRUE(import.LehrerLesen(lehrer));
        EXPECT_EQ(import.Lehrer.size(), 5u);
        dialogs->answer(mrOk);
        dialogs->answer(mrOk);
        dialogs->answer(mrOk);
        EXPECT_TRUE(import.LehrerUebernehmen());
        // Texts accumulate across runs, so each run reads its own three.
        const QStringList texte = dialogs->shownTexts().mid(lauf * 3);
        EXPECT_EQ(texte[0], lauf == 0 ? QStringLiteral("5 Lehrer gefunden:\r\n\r\n4 werden neu angelegt,\r\n1 "
                                                       "vorhandene erhalten die Langform „Nachname, Vorname“.")
                                      : QStringLiteral("5 Lehrer gefunden:\r\n\r\n1 werden neu angelegt,\r\n4 "
                                                       "vorhandene erhalten die Langform „Nachname, Vorname“."));
        // The short form cut to the record's five characters is named, in both runs.
        EXPECT_EQ(texte[1].toStdString(), "Folgende Werte konnten nicht unverändert übernommen werden:\n\r\n\r"
                                          "KRÜGERS – Feld \"Kurzform\": auf 5 Zeichen gekürzt");
        EXPECT_EQ(texte[2], lauf == 0 ? QStringLiteral("Lehrerdaten übernommen.\r\n\r\naktualisiert: 1\r\nneu: 2")
                                      : QStringLiteral("Lehrerdaten übernommen.\r\n\r\naktualisiert: 3\r\nneu: 0"));
        const TClassLehrer& a = LehrerDatei->Arr;
        ASSERT_EQ(a.AnzLehrer, 3);
        // The long form is "Nachname, Vorname", or just the surname when Vorname is empty.
        EXPECT_EQ(a.KurzformZuLangform(QStringLiteral("AB")), QStringLiteral("Bauer, Anke"));
        EXPECT_EQ((*a.Lehrer)[a.Index(QStringLiteral("AB"))].lFach[1].toString(), QStringLiteral("De"));
        EXPECT_EQ(a.KurzformZuLangform(QStringLiteral("KRÜGE")), QStringLiteral("Krüger"));
        EXPECT_EQ(a.KurzformZuLangform(QStringLiteral("Schu")), QStringLiteral("Schulze, Sven"));
    }
}

// The single row has no Nachname, and reading fails with a message before any class is offered.
// The teacher reading finds nothing in this student export.
TEST_F(PrimelineXmlImport, AnExportWithoutRowsNamesWhatIsMissing) {
    const QString leer = XmlDatei(QStringLiteral("leer.xml"),
                                  PrimelineXml(QStringLiteral("schueler"), {{{"Vorname", "Nur"}, {"Klasse", "5a"}}}));
    TPrimelineImport import;
    dialogs->answer(mrOk);
    EXPECT_FALSE(import.SchuelerLesen(leer, Wahl()));
    EXPECT_TRUE(angeboten.isEmpty()) << "no class choice without students";
    dialogs->answer(mrOk);
    EXPECT_FALSE(import.LehrerLesen(leer));
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{"In der Datei wurden keine Schüler gefunden.",
                                                  "In der Datei wurden keine Lehrer gefunden."}));
}

// The subjects table is filled to two below MaxFaecher. Of Nina's three unknown subjects, "Chemi"
// and "Physi" are created and "Biologie" is dropped. Both class texts cut to ten characters and
// meet, regardless of case, in one class.
TEST_F(PrimelineXmlImport, LongClassTextsAndAFullSubjectsTable) {
    for (int i = FaecherDatei->Arr.AnzFaecher; i < MaxFaecher - 2; ++i) {
        tRecSeFach rec;
        rec.fKurzform = QStringLiteral("F%1").arg(i);
        FaecherDatei->Data.DatensatzNeu(rec);
    }
    FaecherDatei->TableIntoArray();
    const QString lang =
        XmlDatei(QStringLiteral("lang.xml"),
                 PrimelineXml(QStringLiteral("schueler"),
                              {{{"Klasse", "Vorbereitungsklasse 7"},
                                {"Nachname", "Neu"},
                                {"Vorname", "Nina"},
                                {"Kurs1Fach", "Chemie"},
                                {"Kurs2Fach", "Physik"},
                                {"Kurs3Fach", "Biologie"},
                                {"Kurs4Fach", "De"}},
                               {{"Klasse", "VORBEREITUNGSKLASSE 8"}, {"Nachname", "Neu"}, {"Vorname", "Otto"}}}));
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        TPrimelineImport import;
        ASSERT_TRUE(import.SchuelerLesen(lang, Wahl()));
        dialogs->answer(mrOk);
        dialogs->answer(mrYes);
        dialogs->answer(mrOk); // the subjects table is full
        dialogs->answer(mrOk); // the classes cut to ten characters
        dialogs->answer(mrOk);
        EXPECT_TRUE(import.SchuelerUebernehmen({true, true, true}, {}));
    }
    const QStringList meldungen = dialogs->shownTexts();
    EXPECT_EQ(meldungen.count(QStringLiteral("Folgende Werte konnten nicht unverändert übernommen werden:\n\r\n\r"
                                             "Neu, Nina – Feld \"Klasse\": auf 10 Zeichen gekürzt\n\r"
                                             "Neu, Otto – Feld \"Klasse\": auf 10 Zeichen gekürzt")),
              2);
    // The full-table message is shown once per run, not once per missing subject.
    EXPECT_EQ(meldungen.count(QStringLiteral("Zu viele Fächer in Fachdatei (max. 255).")), 2) << "once a run";
    EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, MaxFaecher);
    EXPECT_EQ(Faecher(*SchuelerMitName(QStringLiteral("Neu, Nina"))), (QStringList{"Chemi", "Physi", "De"}))
        << "a subject that could not be created is dropped";
    // The class takes Stufe 7 from the first row's full text; the cut text "Vorbereitu" has no
    // digits.
    const int nr = KlassenDatei->Arr.Index(QStringLiteral("Vorbereitu"), true);
    ASSERT_GT(nr, 0);
    EXPECT_EQ((*KlassenDatei->Arr.Klassen)[nr].kStufe, 7);
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen, 3) << "one class for both texts, in both runs";
    EXPECT_EQ(SchuelerMitName(QStringLiteral("Neu, Otto"))->sKlasse.toString(), QStringLiteral("VORBEREITU"));
}

// The first run of digits anywhere in the text decides: "Kl. 5a" gives 5, "5a1" stops at the
// letter, and "007" gives 7. Eleven nines exceed int and give 0, while 2147483647 still fits.
TEST(PrimelineKlassenstufe, FirstRunOfDigits) {
    const std::pair<const char*, int> faelle[] = {{"10b", 10}, {"Kl. 5a", 5},       {"5a1", 5},
                                                  {"E1", 1},   {"AG", 0},           {"", 0},
                                                  {"007", 7},  {"x99999999999", 0}, {"2147483647", 2147483647}};
    for (const auto& [text, stufe] : faelle)
        EXPECT_EQ(KlassenstufeAusText(QString::fromUtf8(text)), stufe) << text;
}

} // namespace
