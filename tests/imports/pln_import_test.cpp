/*
 * Tests the PLN import: turning NAM and SUB lines into a student list, reading PLN files from
 * disk, finding subjects that cannot be assigned, storing subject pairs in the year group's ini,
 * creating the new students, and quoting a comma text. The fixture builds the PrimelineTest year
 * group and copies its student and subject arrays. The reading functions get that student copy to
 * tell which students are already present. Tests that open dialogs queue their answers on dialogs
 * before the call and then compare the texts shown.
 */
#include "foundation/core/error.h"
#include "foundation/files/mem_ini.h"
#include "imports/comma_text.h"
#include "imports/pln_import.h"
#include "tests/imports/primeline_fixture.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

class PlnImport : public PrimelineTest {
protected:
    // The base SetUp runs first and Jahrgang fills the files before the copies are taken, so kopie
    // holds the three present students and faecher the six subjects.
    void SetUp() override {
        PrimelineTest::SetUp();
        Jahrgang();
        SchuelerDatei->InClassKopieren(kopie);
        FaecherDatei->InClassKopieren(faecher);
    }
    // The students the lines give, as "Nachname, Vorname (present)" with their subjects.
    TPlnSchuelerListe Lesen(const QStringList& aZeilen) { return PlnZeilenLesen(aZeilen, kopie); }
    // Pairs each non-empty subject slot with its points as "Fach:Punkte"; an empty slot is
    // skipped, not treated as the end.
    static QStringList PlnFaecher(const TPlnSchueler& aSchueler) {
        QStringList f;
        for (std::size_t i = 0; i < aSchueler.Fach.size(); ++i) {
            if (!aSchueler.Fach[i].isEmpty())
                f.append(aSchueler.Fach[i] + QLatin1Char(':') + aSchueler.Punkte[i]);
        }
        return f;
    }
    // Reading matches names against this copy; creating students must leave it as it was.
    TClassSchueler kopie;
    TClassFaecher faecher;
};

// One case of the reading test: a label for SCOPED_TRACE, the input lines, the expected students
// and the subjects of the first student.
struct PlnFall {
    const char* was;
    QStringList zeilen;
    QStringList schueler; // "Nummer Nachname, Vorname [vorhanden]"
    QStringList faecher;  // of the first student
};

TEST_F(PlnImport, LinesGiveTheStudentsAndTheirSubjects) {
    // In the cut case "Deutsch,123" becomes "Deuts:12" (subject 5 characters, points 2), and the
    // empty subject after it stops the pairs, so "Ma,10" is never read.
    const PlnFall faelle[] = {
        {"a NAM line", {"NAM,1,Jörg,Müller,01.02.2010,10a,m"}, {"1 Müller, Jörg vorhanden"}, {}},
        {"SUB before NAM is ignored", {"SUB,1,De,12,Ma,09", "NAM,1,Anna,Weiß,,10b,W"}, {"1 Weiß, Anna vorhanden"}, {}},
        {"a second SUB overwrites from slot 1",
         {"NAM,7,Lea,Fischer,,10a,w", "SUB,7,De,12,Ma,09,En,11", "SUB,7,Bio,15"},
         {"7 Fischer, Lea"},
         {"Bio:15", "Ma:09", "En:11"}},
        {"the pairs end at the first empty subject; texts are cut",
         {"NAM,3,Tim,Becker", "SUB,3,Deutsch,123,,05,Ma,10"},
         {"3 Becker, Tim"},
         {"Deuts:12"}},
        {"letter case makes a new student",
         {"NAM,2,jörg,müller", "NAM,4,Jörg,Müller"},
         {"2 müller, jörg", "4 Müller, Jörg vorhanden"},
         {}},
        {"a NAM line without Nummer, first name or surname is ignored; other lines too",
         {"NAM,,A,B", "NAM,5,,B", "NAM,6,A,", "nam,8,A,B", "KOP,Schule", "NAM,9,\"Elif\",\"Öztürk\""},
         {"9 Öztürk, Elif"},
         {}},
        {"a SUB goes to the first student of its number",
         {"NAM,1,Lea,Fischer", "NAM,1,Tim,Becker", "SUB,1,De,12"},
         {"1 Fischer, Lea", "1 Becker, Tim"},
         {"De:12"}},
        {"SUB for an unknown number is ignored", {"NAM,1,Lea,Fischer", "SUB,2,De,12"}, {"1 Fischer, Lea"}, {}},
    };
    // A student is shown as "vorhanden" when QvNr is above zero; Müller, Jörg and Weiß, Anna match
    // kopie, while the lower-case müller, jörg does not.
    for (const PlnFall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TPlnSchuelerListe liste = Lesen(f.zeilen);
        QStringList schueler;
        for (const TPlnSchueler& s : liste)
            schueler.append(s.Nummer + QLatin1Char(' ') + s.Nachname + QStringLiteral(", ") + s.Vorname +
                            (s.QvNr > 0 ? QStringLiteral(" vorhanden") : QString()));
        EXPECT_EQ(schueler, f.schueler);
        // Every case yields at least one student, and the ASSERT stops before front() could run on
        // an empty list.
        ASSERT_FALSE(liste.empty());
        EXPECT_EQ(PlnFaecher(liste.front()), f.faecher);
    }
    // The birth date "01.02.2010 früh" is cut to 10 characters and the class "10a-Kurs-Zweig" to
    // "10a-Kurs-Z", while the sex "weiblich" stays whole and the eighth field is ignored.
    const TPlnSchuelerListe muster = Lesen({"NAM,1,Jörg,Müller,01.02.2010 früh,10a-Kurs-Zweig,weiblich,x"});
    EXPECT_EQ(muster.front().Geburtsdatum, QStringLiteral("01.02.2010"));
    EXPECT_EQ(muster.front().Klasse, QStringLiteral("10a-Kurs-Z"));
    EXPECT_EQ(muster.front().Geschlecht, QStringLiteral("weiblich"));
    // PlnFeld counts the record tag as field 1, drops the quotes round a value and gives an empty
    // string past the last field.
    EXPECT_EQ(PlnFeld(2, QStringLiteral("NAM,\"12\",x")), QStringLiteral("12"));
    EXPECT_EQ(PlnFeld(5, QStringLiteral("NAM,12")), QString());
}

// 520 students are given, but reading stops after the 500th, so the last is number 500; none of
// these generated names is present.
TEST_F(PlnImport, AtMost500StudentsAreRead) {
    QStringList zeilen;
    for (int i = 1; i <= 520; ++i)
        zeilen << QStringLiteral("NAM,%1,Vorname%1,Nachname%1").arg(i) << QStringLiteral("SUB,%1,De,10").arg(i);
    const TPlnSchuelerListe liste = Lesen(zeilen);
    ASSERT_EQ(liste.size(), 500u);
    EXPECT_EQ(liste.back().Nummer, QStringLiteral("500"));
    EXPECT_EQ(PlnVorhandene(liste), 0);
}

// The first file's Müller is matched as present (QvNr 1) and its Ä comes back intact, while UTF-8
// bytes turn ö into two characters. A missing file gives an empty list; a NUL byte or an oversized
// file raises Fehler.
TEST_F(PlnImport, FilesAreAnsiWithTheTextImportsCaps) {
    const QString datei = TextDatei(
        QStringLiteral("schule.pln"),
        {QStringLiteral("NAM,1,Jörg,Müller,01.02.2010,10a,m"), QStringLiteral("SUB,1,Ä,12")}, true, false, "\n");
    const TPlnSchuelerListe liste = PlnDateiLesen(datei, kopie);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste.front().QvNr, 1);
    EXPECT_EQ(liste.front().Fach[0], QStringLiteral("Ä"));
    // UTF-8 bytes are read as ANSI, as the program that writes PLN files does.
    const QString utf8 = TextDatei(QStringLiteral("utf8.pln"), {QStringLiteral("NAM,1,Jörg,Müller")});
    EXPECT_EQ(PlnDateiLesen(utf8, kopie).front().Vorname, QStringLiteral("JÃ¶rg"));
    EXPECT_TRUE(PlnDateiLesen(folder->root() + QStringLiteral("/fehlt.pln"), kopie).empty());
    // The explicit length 10 keeps the trailing NUL, which the literal alone would cut off.
    const QString nul = folder->writeFile(QStringLiteral("nul.pln"), QByteArray("NAM,1,A,B\0", 10));
    EXPECT_THROW(PlnDateiLesen(nul, kopie), Fehler);
    // One byte past 16 MiB, the smallest size that must be refused.
    const QString gross = folder->writeFile(QStringLiteral("gross.pln"), QByteArray(16 * 1024 * 1024 + 1, 'N'));
    EXPECT_THROW(PlnDateiLesen(gross, kopie), Fehler);
}

TEST_F(PlnImport, SubjectCheckAssignsDirectlyOrThroughAPair) {
    const TPlnSchuelerListe liste = Lesen({"NAM,1,Lea,Fischer", "SUB,1,DE,12,Mathe,10,Bio,11,Ph,09", "NAM,2,Tim,Becker",
                                           "SUB,2,bio,10,Ch,08,\"a b\",07,Mathe,05"});
    // DE matches De regardless of case and Mathe matches through Ma=mathe. Ph has a pair too, but
    // its year-group side Fehlt is not a subject there, so it stays unassignable. The result is in
    // lower case with each subject once (Bio and bio give one entry), in the order first met, and
    // "a b" loses its quotes.
    const TPlnZuordnungen paare{{"Ma", "mathe"}, {"Fehlt", "Ph"}};
    EXPECT_EQ(PlnNichtZuordenbareFaecher(liste, faecher, paare), (QStringList{"bio", "ph", "ch", "a b"}));
    // With mrCancel the check gives false; the message lists the subjects through KommaText, which
    // quotes "a b" for its space. An empty list gives true.
    dialogs->answer(mrCancel);
    EXPECT_FALSE(PlnFaecherPruefen({"bio", "ph", "ch", "a b"}));
    EXPECT_EQ(dialogs->shownTexts().last(),
              QStringLiteral("Folgende Fächer konnten nicht zugeordnet werden:\n\r\n\rbio,ph,ch,\"a b\""));
    EXPECT_TRUE(PlnFaecherPruefen({}));
}

TEST_F(PlnImport, AssignmentsStoredAsPairs) {
    TMemIniFile& ini = *JahrgangIni;
    // Alt=weg is written first to show that storing replaces the whole section: it is gone
    // afterwards.
    ini.WriteString(QStringLiteral("PlnImport"), QStringLiteral("Alt"), QStringLiteral("weg"));
    // Pairs with an empty side are dropped and the numbering closes up. Both sides are cut to 10
    // characters, so Informatik1 and Informatik23 are both stored as Informatik.
    PlnZuordnungenSpeichern(
        ini, {{"Ma", "mathe"}, {"", "leer"}, {"Informatik1", "Informatik23"}, {"De", ""}, {"En", "engl"}});
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("PlnImport")),
              (QStringList{"FachTavo1=Ma", "FachPln1=mathe", "FachTavo2=Informatik", "FachPln2=Informatik",
                           "FachTavo3=En", "FachPln3=engl"}));
    EXPECT_EQ(PlnZuordnungenLesen(ini),
              (TPlnZuordnungen{{"Ma", "mathe"}, {"Informatik", "Informatik"}, {"En", "engl"}}));
    // Emptying FachPln2 ends reading there, so pair 3 is not returned although it is still stored.
    ini.WriteString(QStringLiteral("PlnImport"), QStringLiteral("FachPln2"), QString());
    EXPECT_EQ(PlnZuordnungenLesen(ini), (TPlnZuordnungen{{"Ma", "mathe"}})) << "reading stops at an empty side";
    // Of 120 pairs stored, reading gives back 100.
    TPlnZuordnungen viele;
    for (int i = 1; i <= 120; ++i)
        viele.push_back({QStringLiteral("T%1").arg(i), QStringLiteral("P%1").arg(i)});
    PlnZuordnungenSpeichern(ini, viele);
    EXPECT_EQ(PlnZuordnungenLesen(ini).size(), 100u);
}

TEST_F(PlnImport, NewStudentsAreCreatedWithSexAndClass) {
    // Müller and Weiß are present, so 4 are new. "W" is stored as w, and an empty sex or "x"
    // becomes m. The class is kept as given even when it is empty or, like 5b, not a class of the
    // year group.
    const TPlnSchuelerListe liste =
        Lesen({"NAM,1,Jörg,Müller,01.02.2010,10a,m", "NAM,2,Lea,Fischer,08.08.2010,10a,W", "NAM,3,Ida,Klein,,5b,w",
               "NAM,4,Tim,Becker,05.05.2014,5A,", "NAM,5,Max,Lehmann,,,x", "NAM,6,Anna,Weiß,,,w"});
    // One answer each for the count notice and the success notice.
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    QStringList fortschritt;
    // The progress hook is the middle of three and gets one text per student created.
    EXPECT_TRUE(PlnNeueSchuelerAnlegen(liste, kopie,
                                       {nullptr,
                                        [&](const QString& t) {
                                            fortschritt.append(t);
                                            return true;
                                        },
                                        nullptr}));
    EXPECT_EQ(dialogs->shownTexts(),
              (QStringList{"Es werden 4 Schüler neu angelegt.", "Schülerdaten erfolgreich angelegt."}));
    EXPECT_EQ(fortschritt, (QStringList{"1 von 4 Schülern angelegt.", "2 von 4 Schülern angelegt.",
                                        "3 von 4 Schülern angelegt.", "4 von 4 Schülern angelegt."}));
    const std::tuple<const char*, const char*, const char*, const char*> erwartet[] = {
        {"Fischer, Lea", "w", "10a", "08.08.2010"},
        {"Klein, Ida", "w", "5b", ""},
        {"Becker, Tim", "m", "5A", "05.05.2014"},
        {"Lehmann, Max", "m", "", ""},
    };
    for (const auto& [name, geschlecht, klasse, geburt] : erwartet) {
        const tRecSeSchueler* s = SchuelerMitName(QString::fromUtf8(name));
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->sGeschlecht.toString(), QString::fromUtf8(geschlecht)) << name;
        EXPECT_EQ(s->sKlasse.toString(), QString::fromUtf8(klasse)) << name;
        EXPECT_EQ(s->sGeburtsdatum.toString(), QString::fromUtf8(geburt)) << name;
        EXPECT_EQ(s->sId.size(), 20) << name;
    }
    // 3 present plus 4 new gives 7 in SchuelerDatei, while kopie still counts 3.
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 7);
    EXPECT_EQ(kopie.AnzSchueler, 3) << "the window's copy stays as it was";
    EXPECT_EQ(AnzahlMitName(QStringLiteral("Müller, Jörg")), 1) << "present students are never changed";
}

TEST_F(PlnImport, NothingNewCancelAndTheSilentCap) {
    // Only present students: the notice says none were found and the result is false. A cancel on
    // the count notice also gives false and adds nobody.
    dialogs->answer(mrOk);
    EXPECT_FALSE(PlnNeueSchuelerAnlegen(Lesen({"NAM,1,Jörg,Müller"}), kopie, {}));
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Es werden wurden keine neuen Schüler gefunden."));
    dialogs->answer(mrCancel);
    EXPECT_FALSE(PlnNeueSchuelerAnlegen(Lesen({"NAM,1,Lea,Fischer"}), kopie, {}));
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 3);

    // The ids are zero-padded to 20 digits, the length new students get too.
    for (int i = 0; i < MaxSchueler - 5; ++i)
        Schueler(QStringLiteral("%1").arg(i, 20, 10, QLatin1Char('0')), QStringLiteral("Da%1").arg(i),
                 QStringLiteral("X"));
    // The array and the copy are rebuilt so that reading and creating see the fillers.
    SchuelerDatei->TableIntoArray();
    SchuelerDatei->InClassKopieren(kopie);
    QStringList zeilen;
    for (int i = 1; i <= 5; ++i)
        zeilen.append(QStringLiteral("NAM,%1,Neu%1,Schüler").arg(i));
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    // 3 + (MaxSchueler - 5) rows leave room for 2. The messages still count 5, but the table ends
    // at MaxSchueler rows and Neu3 is never written.
    EXPECT_TRUE(PlnNeueSchuelerAnlegen(Lesen(zeilen), kopie, {}));
    EXPECT_EQ(dialogs->shownTexts().mid(2),
              (QStringList{"Es werden 5 Schüler neu angelegt.", "Schülerdaten erfolgreich angelegt."}));
    EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), MaxSchueler);
    EXPECT_EQ(SchuelerMitName(QStringLiteral("Schüler, Neu3")), nullptr);
}

TEST_F(PlnImport, SeededMutationsRaiseOnlyFehler) {
    QByteArray muster =
        Ansi::encode(QStringLiteral("KOP,Gymnasium Musterstadt\r\nNAM,1,Jörg,Müller,01.02.2010,10a,m\r\n"
                                    "SUB,1,De,12,Ma,09,En,11\r\nNAM,2,Lea,Fischer,08.08.2010,10a,w\r\n"
                                    "SUB,2,\"Bio\",15,Ph,13\r\n"));
    // The fixed seed makes the 250 runs the same each time. Each run makes 1 to 6 changes: a byte
    // set to any value, or up to 39 bytes copied from elsewhere inserted.
    QRandomGenerator zufall(815);
    for (int lauf = 0; lauf < 250; ++lauf) {
        QByteArray text = muster;
        for (int i = 0, n = 1 + int(zufall.bounded(6)); i < n; ++i) {
            const int stelle = int(zufall.bounded(text.size()));
            if (zufall.bounded(2))
                text[stelle] = char(zufall.bounded(256));
            else
                text.insert(stelle, text.mid(int(zufall.bounded(text.size())), int(zufall.bounded(40))));
        }
        const QString datei = folder->writeFile(QStringLiteral("mutiert.pln"), text);
        // Fehler is caught and any other exception fails the test; a list that is read must not
        // exceed 500.
        try {
            const TPlnSchuelerListe liste = PlnDateiLesen(datei, kopie);
            EXPECT_LE(liste.size(), 500u);
            PlnNichtZuordenbareFaecher(liste, faecher, {});
        } catch (const Fehler&) {
        }
    }
}

TEST(PlnCommaText, QuotesWhatWouldSplit) {
    // Empty entries and those with a space, comma, quote or tab are quoted, with inner quotes
    // doubled; an empty list gives an empty string.
    const std::pair<QStringList, const char*> faelle[] = {
        {{"bio", "ph"}, "bio,ph"},
        {{"a b", "c,d", "e\"f", "g"}, "\"a b\",\"c,d\",\"e\"\"f\",g"},
        {{}, ""},
        {{""}, "\"\""},
        {{"tab\there"}, "\"tab\there\""},
    };
    for (const auto& [liste, text] : faelle)
        EXPECT_EQ(KommaText(liste), QString::fromUtf8(text)) << text;
}

} // namespace
