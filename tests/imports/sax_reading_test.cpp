/*
 * Checks the SaxSVS readers that fill the teacher, class and student lists from an export. Small
 * documents built with SaxBeispiel run through the fixture's Lesen, which loads the file, reads
 * teachers and classes, chooses classes and reads students. One list is then flattened to text and
 * compared with the case's expectation. Further tests cover counts and matching on a large sample,
 * the capacities, the reset done by each reader, the class choice, the trimming of place names and
 * the refusal to read without the work state.
 */
#include "tests/imports/sax_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace SB = SaxBeispiel;

// A person with id "P-" plus the short form, name "Name " plus the short form, and one grouping
// from aStart to aEnde.
QString SaxLesenPerson(const QString& aKurz, const QString& aStart, const QString& aEnde,
                       const QString& aGeschlecht = QStringLiteral("männl.")) {
    return SB::Person(QStringLiteral("P-") + aKurz, aKurz, QStringLiteral("Name ") + aKurz, aGeschlecht,
                      {SB::Gruppierung(aStart, aEnde)});
}

// A class with id "K-" plus the short form, grade "10" and the given assignment ids in order.
QString SaxLesenKlasse(const QString& aKurz, const QStringList& aIds,
                       const QString& aJahr = QStringLiteral("2025/2026")) {
    return SB::Klasse(QStringLiteral("K-") + aKurz, aJahr, aKurz, QStringLiteral("10"), aIds);
}

// A student with a fixed birth date and gender; aWeiteres is extra content passed on to the
// builder, used here for guardians and Versetzung.
QString SaxLesenSchueler(const QString& aId, const QString& aNachname = QStringLiteral("Weiß"),
                         const QString& aVorname = QStringLiteral("Anna"), const QString& aWeiteres = {}) {
    return SB::Schueler(aId, aNachname, aVorname, QStringLiteral("03.04.2010"), QStringLiteral("weibl."), aWeiteres);
}

// One guardian per place, each with the same street, house number, postal code and phone. The
// postal code "010671" has six digits and reads as "01067", which shows the cut to five.
QString SaxLesenEltern(const QStringList& aOrte) {
    QString s;
    for (const QString& ort : aOrte)
        s += SB::Sorgeberechtigter(
            {QStringLiteral("Ring"), QStringLiteral("4a"), QStringLiteral("010671"), ort, QStringLiteral("0351 123")});
    return QStringLiteral("<sorgeberechtigte>") + s + QStringLiteral("</sorgeberechtigte>");
}

// Selects which of the fixture's flattened lists a case is compared with.
enum class SaxLesenListe { Lehrer, Klassen, Schueler };

struct SaxLesenFall {
    const char* name;
    QString personal;
    QString klassen;
    QString schueler;
    SaxLesenListe liste;
    QString erwartet;
};

// Today is 15.01.2026, the school year 2025/2026; every class is chosen; the year
// group has the student "Weiß, Anna".
std::vector<SaxLesenFall> SaxLesenFaelle() {
    // Matches the fixture's clock. The teacher cases show a grouping is current when its start is
    // on or before this day and its end, if any, is after it: start 15.01.2026 counts, end
    // 15.01.2026 does not, end 16.01.2026 does.
    const QString heute = QStringLiteral("15.01.2026");
    const QString frueher = QStringLiteral("01.08.2020");
    const QString spaeter = QStringLiteral("31.07.2030");
    // Two assignment ids in a list that shows four slots, so the class flattens to "S1,S2,,".
    const QString klasse10a = SaxLesenKlasse(QStringLiteral("10a"), {QStringLiteral("S1"), QStringLiteral("S2")});
    // Teacher cases: a missing, empty or non-date start, a non-date end or no grouping leaves the
    // person out. One current grouping among several is enough, a later 212-031 in a grouping
    // replaces an earlier one, and one-digit day and month parse. Without 200-010 the gender reads
    // "weibl."; an empty one reads empty. Without short form or name the person is skipped. Only
    // values directly in the person count, and the later of two wins. The short form is cut to 5
    // characters and the gender to 10. Element and attribute names are case-sensitive.
    return {
        {"start today is current",
         SaxLesenPerson("Ab", heute, QString()),
         {},
         {},
         SaxLesenListe::Lehrer,
         "P-Ab|Ab|Name Ab|männl."},
        {"end today is over", SaxLesenPerson("Ab", frueher, heute), {}, {}, SaxLesenListe::Lehrer, ""},
        {"end tomorrow is current",
         SaxLesenPerson("Ab", frueher, "16.01.2026"),
         {},
         {},
         SaxLesenListe::Lehrer,
         "P-Ab|Ab|Name Ab|männl."},
        {"start tomorrow is not yet", SaxLesenPerson("Ab", "16.01.2026", spaeter), {}, {}, SaxLesenListe::Lehrer, ""},
        {"no start", SaxLesenPerson("Ab", QString(), spaeter), {}, {}, SaxLesenListe::Lehrer, ""},
        {"an empty start", SaxLesenPerson("Ab", "", spaeter), {}, {}, SaxLesenListe::Lehrer, ""},
        {"a start that is no date", SaxLesenPerson("Ab", "seit Herbst", QString()), {}, {}, SaxLesenListe::Lehrer, ""},
        {"an end that is no date", SaxLesenPerson("Ab", frueher, "bald"), {}, {}, SaxLesenListe::Lehrer, ""},
        {"one-digit day and month",
         SaxLesenPerson("Ab", "1.8.2020", "1.8.2030"),
         {},
         {},
         SaxLesenListe::Lehrer,
         "P-Ab|Ab|Name Ab|männl."},
        {"no grouping", SB::Person("P1", "Ab", "Name", "männl.", {}), {}, {}, SaxLesenListe::Lehrer, ""},
        {"a later grouping is current",
         SB::Person("P1", "Ab", "Name", "männl.",
                    {SB::Gruppierung(frueher, "31.07.2021"), SB::Gruppierung(frueher, QString())}),
         {},
         {},
         SaxLesenListe::Lehrer,
         "P1|Ab|Name|männl."},
        {"the last start and end of a grouping count",
         SB::Person("P1", "Ab", "Name", "männl.",
                    {QStringLiteral("<gruppierung>") + SB::Wert("212-031", "01.01.2030") +
                     SB::Wert("212-031", frueher) + QStringLiteral("</gruppierung>")}),
         {},
         {},
         SaxLesenListe::Lehrer,
         "P1|Ab|Name|männl."},
        {"no 200-010 is Frau",
         SaxLesenPerson("Ab", frueher, QString(), QString()),
         {},
         {},
         SaxLesenListe::Lehrer,
         "P-Ab|Ab|Name Ab|weibl."},
        {"an empty 200-010 is read empty",
         SaxLesenPerson("Ab", frueher, QString(), ""),
         {},
         {},
         SaxLesenListe::Lehrer,
         "P-Ab|Ab|Name Ab|"},
        {"without short form or name",
         SB::Person("P1", "", "Name", "männl.", {SB::Gruppierung(frueher, QString())}) +
             SB::Person("P2", "Cd", QString(), "männl.", {SB::Gruppierung(frueher, QString())}),
         {},
         {},
         SaxLesenListe::Lehrer,
         ""},
        {"a value inside a grouping is not the person's",
         QStringLiteral("<person id=\"P1\">") + SB::Wert("200-014", "Name") +
             QStringLiteral("<zusammenstellung name=\"x\"><gruppierung>") + SB::Wert("200-009", "Ab") +
             SB::Wert("212-031", frueher) + QStringLiteral("</gruppierung></zusammenstellung></person>"),
         {},
         {},
         SaxLesenListe::Lehrer,
         ""},
        {"the later of two values wins, cut to the widths",
         QStringLiteral("<person id=\"P1\">") + SB::Wert("200-009", "Xy") + SB::Wert("200-009", "Abcdefg") +
             SB::Wert("200-014", "Name") + SB::Wert("200-010", "weiblich sehr lang") +
             QStringLiteral("<zusammenstellung name=\"x\">") + SB::Gruppierung(frueher, QString()) +
             QStringLiteral("</zusammenstellung></person>"),
         {},
         {},
         SaxLesenListe::Lehrer,
         "P1|Abcde|Name|weiblich s"},
        {"names are case-sensitive",
         QStringLiteral("<person id=\"P1\"><Wert feld=\"200-009\">Ab</Wert>") + SB::Wert("200-014", "Name") +
             QStringLiteral("<wert Feld=\"200-009\">Cd</wert><zusammenstellung>") +
             SB::Gruppierung(frueher, QString()) + QStringLiteral("</zusammenstellung></person>"),
         {},
         {},
         SaxLesenListe::Lehrer,
         ""},
        {"a value without feld matches nothing",
         QStringLiteral("<person id=\"P1\"><wert>Ab</wert>") + SB::Wert("200-014", "Name") +
             QStringLiteral("<zusammenstellung>") + SB::Gruppierung(frueher, QString()) +
             QStringLiteral("</zusammenstellung></person>"),
         {},
         {},
         SaxLesenListe::Lehrer,
         ""},

        {"classes of another school year are dropped",
         {},
         klasse10a + SaxLesenKlasse("9a", {"S3"}, "2024/2025") + SaxLesenKlasse("9b", {"S4"}, QString()),
         {},
         SaxLesenListe::Klassen,
         "K-10a|10a|10|S1,S2,,; K-9b|9b|10|S4,,,"},
        {"400-003 of another year after 400-012",
         {},
         QStringLiteral("<klasse id=\"K1\">") + SB::Wert("400-012", "8a") + SB::Wert("400-003", "2024/2025") +
             QStringLiteral("</klasse>"),
         {},
         SaxLesenListe::Klassen,
         ""},
        {"no 400-012", {}, SB::Klasse("K1", "2025/2026", QString(), "8", {"S1"}), {}, SaxLesenListe::Klassen, ""},
        {"a class twice",
         {},
         klasse10a + klasse10a,
         {},
         SaxLesenListe::Klassen,
         "K-10a|10a|10|S1,S2,,; K-10a|10a|10|S1,S2,,"},
        {"an empty assignment id takes a place",
         {},
         SaxLesenKlasse("10a", {"S1", QString(), "S2"}),
         {},
         SaxLesenListe::Klassen,
         "K-10a|10a|10|S1,,S2,"},
        {"a long short form and grade are cut to 10",
         {},
         SB::Klasse("K1", "2025/2026", "Klasse10abc", "Stufe 10 abc", {}),
         {},
         SaxLesenListe::Klassen,
         "K1|Klasse10ab|Stufe 10 a|,,,"},

        {"an empty assignment id hides the later ones",
         {},
         SaxLesenKlasse("10a", {"S1", QString(), "S2"}),
         SaxLesenSchueler("S1") + SaxLesenSchueler("S2", "Groß", "Ben"),
         SaxLesenListe::Schueler,
         "S1|10a|Weiß|Anna|03.04.2010|weibl.||||||-|1"},
        {"a student of two classes gets the first in list order",
         {},
         SaxLesenKlasse("10b", {"S2"}) + SaxLesenKlasse("10a", {"S1", "S2"}),
         SaxLesenSchueler("S1") + SaxLesenSchueler("S2", "Groß", "Ben"),
         SaxLesenListe::Schueler,
         "S1|10a|Weiß|Anna|03.04.2010|weibl.||||||-|1; S2|10b|Groß|Ben|03.04.2010|weibl.||||||-|0"},
        {"students without id or class are skipped",
         {},
         klasse10a,
         SaxLesenSchueler(QString()) + SaxLesenSchueler("S9") + SaxLesenSchueler("S2", "Groß", "Ben"),
         SaxLesenListe::Schueler,
         "S2|10a|Groß|Ben|03.04.2010|weibl.||||||-|0"},
        {"the class short form as the class holds it",
         {},
         SaxLesenKlasse("Kl10abc", {"S1"}),
         SaxLesenSchueler("S1"),
         SaxLesenListe::Schueler,
         "S1|Kl10abc|Weiß|Anna|03.04.2010|weibl.||||||-|1"},
        {"only the first guardian, without \", Stadt\"",
         {},
         klasse10a,
         SaxLesenSchueler("S1", "Weiß", "Anna", SaxLesenEltern({"Dresden, Stadt", "Pirna"})),
         SaxLesenListe::Schueler,
         "S1|10a|Weiß|Anna|03.04.2010|weibl.|01067|Dresden|Ring|4a|0351 123|-|1"},
        {"\", Stadt\" alone stays",
         {},
         klasse10a,
         SaxLesenSchueler("S1", "Weiß", "Anna", SaxLesenEltern({", Stadt"})),
         SaxLesenListe::Schueler,
         "S1|10a|Weiß|Anna|03.04.2010|weibl.|01067|, Stadt|Ring|4a|0351 123|-|1"},
        {"the promotion of the school year sets the track",
         {},
         klasse10a,
         SaxLesenSchueler("S1", "Weiß", "Anna", SB::Versetzung({"2024/2025=100", "2025/2026=575"})) +
             SaxLesenSchueler("S2", "Groß", "Ben", SB::Versetzung({"2024/2025=575", "2025/2026=100"})),
         SaxLesenListe::Schueler,
         "S1|10a|Weiß|Anna|03.04.2010|weibl.||||||HS|1; S2|10a|Groß|Ben|03.04.2010|weibl.||||||-|0"},
        {"a second Versetzung is never read",
         {},
         klasse10a,
         SaxLesenSchueler("S1", "Weiß", "Anna", SB::Versetzung({"2024/2025=575"}) + SB::Versetzung({"2025/2026=575"})),
         SaxLesenListe::Schueler,
         "S1|10a|Weiß|Anna|03.04.2010|weibl.||||||-|1"},
        {"case or spacing differences make a new student",
         {},
         SaxLesenKlasse(QStringLiteral("10a"), {"S1", "S2", "S3"}),
         SaxLesenSchueler("S1", "weiß", "Anna") + SaxLesenSchueler("S2", "Weiß", "Anna ") +
             SaxLesenSchueler("S3", "Weiß", "Anna"),
         SaxLesenListe::Schueler,
         "S1|10a|weiß|Anna|03.04.2010|weibl.||||||-|0; S2|10a|Weiß|Anna |03.04.2010|weibl.||||||-|0; "
         "S3|10a|Weiß|Anna|03.04.2010|weibl.||||||-|1"},
    };
}

class SaxReading : public SaxTest {};

// The year group's one student, copied into the work state, is what the matching cases compare
// against.
TEST_F(SaxReading, EdgeCasesOfSmallExports) {
    Schueler(QStringLiteral("ID1"), QStringLiteral("Weiß"), QStringLiteral("Anna"), QStringLiteral("10a"));
    KopieFuellen();
    // Class cases: a class of another school year is dropped even when 400-003 follows 400-012,
    // while one without a year stays. A class without 400-012 is dropped, duplicates stay, an
    // empty id keeps its slot, and short form and grade are cut to 10 characters.
    for (const SaxLesenFall& fall : SaxLesenFaelle()) {
        SCOPED_TRACE(fall.name);
        // Student cases: an empty assignment id ends the look-up for later ids, and a student in
        // two classes gets the first class in list order. Students without id or class are
        // skipped, and the class short form is taken uncut.
        Lesen(SB::Dokument(fall.personal, fall.klassen, fall.schueler));
        // Further student cases: only the first guardian is read, and its place loses a trailing
        // ", Stadt" unless nothing precedes it. A 575 for the current year in the first Versetzung
        // sets HS. The last field is 1 only for an exact match with "Weiß, Anna" and 0 when case
        // or spacing differ.
        const QString ist = fall.liste == SaxLesenListe::Lehrer    ? LehrerListe()
                            : fall.liste == SaxLesenListe::Klassen ? KlassenListe()
                                                                   : SchuelerListe();
        EXPECT_EQ(ist.toStdString(), fall.erwartet.toStdString());
    }
}

// Choosing 6/1 and 8/3 leaves 20 students, two of them found in the year group. S3 matches ID1,
// the first year-group student, so its number is 1. S2 and an empty id get no class.
TEST_F(SaxReading, CountsAndMatchingOfTheExport) {
    Schueler(QStringLiteral("ID1"), QStringLiteral("Nachname3"), QStringLiteral("Vorname3"));
    Schueler(QStringLiteral("ID2"), QStringLiteral("Nachname7"), QStringLiteral("Vorname7"));
    KopieFuellen();
    ASSERT_TRUE(Lesen(SB::Gross(10, 4, 40), {QStringLiteral("6/1"), QStringLiteral("8/3")}));
    EXPECT_EQ(SaxAnzLehrer, 8);  // every fifth person starts in 2099
    EXPECT_EQ(SaxAnzKlassen, 4); // the classes of 2024/2025 are dropped
    EXPECT_EQ(SaxAnzSchueler, 20);
    EXPECT_EQ(SaxAnzVorhanden, 2);
    EXPECT_EQ((*SaxSchueler)[1].saxId, QStringLiteral("S1"));
    EXPECT_EQ((*SaxSchueler)[2].saxId, QStringLiteral("S3"));
    EXPECT_EQ((*SaxSchueler)[2].saxQvNr, 1);
    EXPECT_EQ((*SaxSchueler)[2].saxHS, true);
    EXPECT_EQ((*SaxSchueler)[2].saxWohnort, QStringLiteral("Dresden"));
    EXPECT_EQ(SaxKlasseVonSchueler(QStringLiteral("S3")), QStringLiteral("8/3"));
    EXPECT_EQ(SaxKlasseVonSchueler(QStringLiteral("S2")), QString());
    EXPECT_EQ(SaxKlasseVonSchueler(QString()), QString());
}

// Inputs above each capacity: 260 persons keep 255 teachers, 502 classes keep 500, and 505 ids in
// the first class keep 500 slots, so S501 has no class. 500 students remain.
TEST_F(SaxReading, CapacitiesStopTheListsSilently) {
    QString personal;
    for (int p = 1; p <= 260; ++p)
        personal += SaxLesenPerson(QStringLiteral("L%1").arg(p), QStringLiteral("01.08.2020"), QString());
    QString klassen;
    QStringList ids;
    for (int i = 1; i <= 505; ++i)
        ids.append(QStringLiteral("S%1").arg(i));
    for (int k = 1; k <= 502; ++k)
        klassen += SaxLesenKlasse(QStringLiteral("K%1").arg(k), k == 1 ? ids : QStringList{});
    QString schueler;
    for (int i = 1; i <= 505; ++i)
        schueler += SaxLesenSchueler(QStringLiteral("S%1").arg(i));
    Lesen(SB::Dokument(personal, klassen, schueler));
    EXPECT_EQ(SaxAnzLehrer, 255);
    EXPECT_EQ((*SaxLehrer)[255].saxLeKurzform, QStringLiteral("L255"));
    EXPECT_EQ(SaxAnzKlassen, 500);
    EXPECT_EQ((*SaxKlassen)[1].saxKlSchueler[500], QStringLiteral("S500"));
    EXPECT_EQ(SaxKlasseVonSchueler(QStringLiteral("S501")), QString());
    EXPECT_EQ(SaxAnzSchueler, 500);
    EXPECT_EQ((*SaxSchueler)[500].saxId, QStringLiteral("S500"));
}

// After a full read, reading a missing file empties the class and student lists and their first
// records instead of failing.
TEST_F(SaxReading, EachReaderResetsItsListAndAMissingFileReadsNothing) {
    Lesen(SB::Gross(10, 4, 40));
    ASSERT_GT(SaxAnzKlassen, 0);
    ASSERT_GT(SaxAnzSchueler, 0);
    const QString fehlt = folder->dataFolder() + QStringLiteral("/fehlt.xml");
    SaxKlassenLesen(fehlt);
    SaxSchuelerLesen(fehlt);
    EXPECT_EQ(SaxAnzKlassen, 0);
    EXPECT_EQ(SaxAnzSchueler, 0);
    EXPECT_EQ((*SaxKlassen)[1].saxKlKurzform, QString());
    EXPECT_EQ((*SaxKlassen)[1].saxKlSchueler[1], QString());
    EXPECT_EQ((*SaxSchueler)[1].saxId, QString());
    // A document without the branches reads empty lists.
    Lesen(QStringLiteral("<saxsvs/>"));
    EXPECT_EQ(SaxAnzLehrer, 0);
    // An empty read leaves the first teacher record with "weibl." as its gender.
    EXPECT_EQ((*SaxLehrer)[1].saxLeGeschlecht, QStringLiteral("weibl."));
    EXPECT_EQ(SaxAnzKlassen, 0);
}

TEST_F(SaxReading, TheClassChoice) {
    // Three classes, offered in document order including the repeated 10b.
    Lesen(SB::Dokument({}, SaxLesenKlasse("10b", {}) + SaxLesenKlasse("10a", {"S1"}) + SaxLesenKlasse("10b", {}),
                       SaxLesenSchueler("S1")));
    struct Wahl {
        bool bestaetigt;
        QStringList gewaehlt;
        bool ergebnis;
    };
    // The choice succeeds only when it is confirmed with at least one class: confirmed with 10a
    // gives true, confirmed with none or not confirmed gives false.
    for (const Wahl& w : {Wahl{true, {"10a"}, true}, Wahl{true, {}, false}, Wahl{false, {"10a"}, false}}) {
        QStringList angeboten;
        QString titel;
        const bool ergebnis =
            SaxKlassenAuswaehlen([&](TStringList& aLinks, TStringList& aRechts, const QString& aTitel) {
                angeboten = aLinks.Texte();
                titel = aTitel;
                // The right list starts empty on each call.
                EXPECT_EQ(aRechts.Count(), 0);
                aRechts.AddStrings(w.gewaehlt);
                return w.bestaetigt;
            });
        EXPECT_EQ(ergebnis, w.ergebnis);
        EXPECT_EQ(angeboten, (QStringList{"10b", "10a", "10b"}));
        EXPECT_EQ(titel, QStringLiteral("Auswahl..."));
    }
    // Look-ups in the choice ignore letter case.
    SaxKlassenAuswahl->Clear();
    // The choice holds "10A" while the class reads "10a"; the student still gets the class's own
    // spelling.
    SaxKlassenAuswahl->Add(QStringLiteral("10A"));
    SaxSchuelerLesen(ExportDatei("<saxsvs/>", QStringLiteral("leer.xml")));
    ASSERT_EQ(SaxAnzSchueler, 1);
    EXPECT_EQ((*SaxSchueler)[1].saxKlasse, QStringLiteral("10a"));
}

TEST_F(SaxReading, PlaceNamesWithoutStadt) {
    // Only an exact ", Stadt" after at least one character is removed. Lowercase, a trailing
    // space, the bare word and an empty name stay as they are.
    const std::pair<const char*, const char*> faelle[] = {{"Dresden, Stadt", "Dresden"},
                                                          {"X, Stadt", "X"},
                                                          {", Stadt", ", Stadt"},
                                                          {"Stadt", "Stadt"},
                                                          {"Dresden, stadt", "Dresden, stadt"},
                                                          {"Dresden, Stadt ", "Dresden, Stadt "},
                                                          {"", ""}};
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(SaxOrtOhneStadt(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

// With the work state released, the teacher reader and the class look-up raise Fehler; once the
// state is allocated again, reading works.
TEST_F(SaxReading, ReadersNeedTheWorkState) {
    SaxSpeicherFreigeben();
    EXPECT_THROW(SaxLehrerLesen(), Fehler);
    EXPECT_THROW(SaxKlasseVonSchueler(QStringLiteral("S1")), Fehler);
    SaxSpeicherAnlegen();
    EXPECT_NO_THROW(SaxLehrerLesen());
}

} // namespace
