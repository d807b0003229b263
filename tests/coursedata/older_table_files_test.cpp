/*
 * Tests how the older table files are read into the fixed arrays and then taken over into a year
 * group. OlderTableFiles loads the structure list in SetUp, and each test writes one section as a
 * .dat file into the work folder, then reads it with xEinlesen or EinlesenTv. The tests check
 * several rules: arrays start at index 1, short forms are cut, fields that cannot be read become 0
 * or empty, and each table has its own sort order. OlderTableFilesMigration restores a complete
 * archive and runs AlteDateienUebernehmen. It checks that this fills every table and gives the
 * students ids, and that a damaged table leaves the year group unchanged.
 */
#include "coursedata/older_archives.h"
#include "coursedata/older_migration.h"
#include "coursedata/older_table_files.h"
#include "foundation/core/error.h"
#include "tests/coursedata/older_files_world.h"
#include "tests/support/scripted_dialogs.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using older::Row;
using older::t;
using older::tableText;

// The structure list must read without a single dialog and with StrukturFehler at 0. Every test
// relies on it to know the columns of each section.
class OlderTableFiles : public older::OlderFilesWorld {
protected:
    void SetUp() override {
        OlderFilesWorld::SetUp();
        ScopedDialogs keine;
        StrukturverzeichnisEinlesen();
        ASSERT_EQ(StrukturFehler, 0);
    }
    // Writes the rows under the section's name to the work folder, where xEinlesen looks for them.
    void tabelle(const char* section, const QList<Row>& rows) {
        writeWork(QString::fromLatin1(section) + QStringLiteral(".dat"), tableText(QString::fromLatin1(section), rows));
    }
};

// Sorted by short form: Bio 1, Deutsch 2 and Mathe 3. Deutsch is cut to five characters, Deuts.
// The text x in an integer field becomes 0.
TEST_F(OlderTableFiles, SubjectsAreReadCutAndSortedByShortForm) {
    tabelle("SeFach", {Row{{"Kurzform", t("Mathe")}, {"Langform", t("Mathematik")}, {"Stunden", t("4")}},
                       Row{{"Kurzform", t("Deutsch")}, {"Art", t("2")}, {"MaxKursProSchiene", t("x")}},
                       Row{{"Kurzform", t("Bio")}}});
    TFaecherDatei f;
    xEinlesen(f);
    ASSERT_EQ(f.Arr.AnzFaecher, 3);
    const tArrSeFach& a = *f.Arr.Faecher;
    EXPECT_EQ(a[1].fKurzform.toString(), QStringLiteral("Bio"));
    EXPECT_EQ(a[2].fKurzform.toString(), QStringLiteral("Deuts")) << "cut to 5";
    EXPECT_EQ(a[2].fArt, 2);
    EXPECT_EQ(a[2].fMaxKursProSchiene, 0);
    EXPECT_EQ(a[3].fLangform.toString(), QStringLiteral("Mathematik"));
    EXPECT_EQ(a[3].fStunden, 4);
    EXPECT_EQ(f.Data.Table.rowCount(), 0) << "the memory table is not touched";
}

// The level decides first, so 9a comes before both level-10 classes. 10a comes before 10b by short
// form. Subjects and subject teachers are indexed from 1, up to 20.
TEST_F(OlderTableFiles, ClassesSortByLevelThenShortFormAndKeepTheSubjectTeachers) {
    tabelle("SeKlasse", {Row{{"Kurzform", t("10b")}, {"Stufe", t("10")}, {"FachLehrer20", t("MUE")}},
                         Row{{"Kurzform", t("9a")}, {"Stufe", t("9")}, {"Fach1", t("D")}},
                         Row{{"Kurzform", t("10a")}, {"Stufe", t("10")}}});
    TKlassenDatei k;
    xEinlesen(k);
    ASSERT_EQ(k.Arr.AnzKlassen, 3);
    const tArrSeKlasse& a = *k.Arr.Klassen;
    EXPECT_EQ(a[1].kKurzform.toString(), QStringLiteral("9a"));
    EXPECT_EQ(a[1].kFach[1].toString(), QStringLiteral("D"));
    EXPECT_EQ(a[2].kKurzform.toString(), QStringLiteral("10a"));
    EXPECT_EQ(a[3].kFachlehrer[20].toString(), QStringLiteral("MUE"));
}

// Numbers 0 and 21 are passed over. The second row with number 3 replaces the whole first one, so
// Kurs1 alt is gone. Stunden20 of x becomes 0, and rail 1 keeps its default record.
TEST_F(OlderTableFiles, RailsOutsideOneToTwentyArePassedOverAndALaterRowWins) {
    tabelle("SeBlockung", {Row{{"Nummer", t("0")}, {"Kurs1", t("NULL")}}, Row{{"Nummer", t("21")}, {"Kurs1", t("X")}},
                           Row{{"Nummer", t("3")}, {"Kurs1", t("alt")}, {"Stunden1", t("2")}},
                           Row{{"Nummer", t("3")}, {"Kurs20", t("D-GK1")}, {"Stunden20", t("x")}}});
    TSchienenDatei s;
    (*s.Arr.Schienen)[5].siKurs[1] = "vorher";
    xEinlesen(s);
    const tArrSeSchiene& a = *s.Arr.Schienen;
    EXPECT_TRUE(a[5].siKurs[1].isEmpty()) << "all rails are emptied first";
    EXPECT_TRUE(a[3].siKurs[1].isEmpty());
    EXPECT_EQ(a[3].siKurs[20].toString(), QStringLiteral("D-GK1"));
    EXPECT_EQ(a[3].siStunden[20], 0);
    EXPECT_EQ(a[1], tRecSeSchiene{});
}

// Ärmel sorts before Zander, which is German order. The birth date comes out as dd.MM.yyyy. gut in
// a mark field becomes 0, and True and 1 count as set. The course is cut to eight characters. Ids
// stay empty when a table is read, and only the take-over assigns them.
TEST_F(OlderTableFiles, StudentsGetBirthDatesMarksAndSwitchesAndFillTheTable) {
    tabelle("SeSchueler", {Row{{"Nachname", t("Zander")},
                               {"Vorname", t("Anna")},
                               {"Geburtsdatum", MemValue::fromDate(QDate(2009, 3, 3))},
                               {"PrNote1", t("2")},
                               {"PrSNoteJ4", t("gut")},
                               {"PrZusatz5", t("True")},
                               {"BildungsgangHS", t("1")},
                               {"Kurs15", t("D-GK12345")},
                               {"PrKurs1", t("X")}},
                           Row{{"Nachname", t("Ärmel")}, {"Vorname", t("Bea")}}});
    TSchuelerDatei s;
    xEinlesen(s, QString());
    ASSERT_EQ(s.Arr.AnzSchueler, 2);
    const tArrSeSchueler& a = *s.Arr.Schueler;
    EXPECT_EQ(a[1].sNachname, QStringLiteral("Ärmel")) << "German order";
    EXPECT_TRUE(a[1].sGeburtsdatum.isEmpty());
    const tRecSeSchueler& z = a[2];
    EXPECT_EQ(z.sGeburtsdatum.toString(), QStringLiteral("03.03.2009"));
    EXPECT_EQ(z.sPrNote[1], 2);
    EXPECT_EQ(z.sPrSNoteJ[4], 0);
    EXPECT_TRUE(z.sPrZusatz[5]);
    EXPECT_TRUE(z.sBildungsgangHS);
    EXPECT_EQ(z.sKurs[15].toString(), QStringLiteral("D-GK1234"));
    EXPECT_TRUE(z.sId.isEmpty());
    EXPECT_EQ(s.Data.Table.rowCount(), 2) << "the students' table is rewritten from the array";
}

// MaxKurse + 1 rows in descending order, from K600 down to K000. Reading stops at the limit with
// one warning, and the last row is dropped. The array is not sorted, so K600 stays first.
TEST_F(OlderTableFiles, CapacityStopsWithTheWarningAndLeavesTheArrayUnsorted) {
    QList<Row> rows;
    for (int i = 0; i < MaxKurse + 1; ++i)
        rows.append(
            Row{{"Kurzform", MemValue::fromText(QStringLiteral("K%1").arg(MaxKurse - i, 3, 10, QLatin1Char('0')))}});
    tabelle("SeKurs", rows);
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);
    TKurseDatei k;
    xEinlesen(k);
    EXPECT_EQ(k.Arr.AnzKurse, MaxKurse);
    EXPECT_EQ((*k.Arr.Kurse)[1].kKurzform.toString(), QStringLiteral("K600"));
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Zu viele Kurse in Kursdatei (max. 600).")});
}

// Table order is kept, with Zorn first. Only exactly w becomes Frau, so W becomes Herr. ABELMANN
// is cut to five characters.
TEST_F(OlderTableFiles, TimetableTeachersKeepTableOrderWithTitle) {
    MemTable tv(QStringLiteral("TvLehrer"));
    tv.addColumn(QStringLiteral("Name"), FieldKind::WideString, 50);
    tv.addColumn(QStringLiteral("Kurzform"), FieldKind::WideString, 10);
    tv.addColumn(QStringLiteral("Geschlecht"), FieldKind::WideString, 1);
    for (const auto& [name, kurz, g] : {std::tuple{"Zorn", "ZOR", "w"}, std::tuple{"Abel", "ABELMANN", "W"}}) {
        const int r = tv.appendRow();
        tv.setText(r, 0, QString::fromUtf8(name));
        tv.setText(r, 1, QString::fromUtf8(kurz));
        tv.setText(r, 2, QString::fromUtf8(g));
    }
    const QString ordner = folder->makeFolder(QStringLiteral("tv"));
    MemTableJson::SaveToFile(tv, ordner + QStringLiteral("/TvLehrer.dat"));
    TLehrerDatei l;
    EinlesenTv(l, ordner);
    ASSERT_EQ(l.Arr.AnzLehrer, 2);
    EXPECT_EQ((*l.Arr.Lehrer)[1].lLangform, QStringLiteral("Frau Zorn"));
    EXPECT_EQ((*l.Arr.Lehrer)[2].lKurzform.toString(), QStringLiteral("ABELM"));
    EXPECT_EQ((*l.Arr.Lehrer)[2].lLangform, QStringLiteral("Herr Abel")) << "only exactly \"w\" is Frau";
    EXPECT_EQ(l.Data.Table.rowCount(), 0);
}

TEST_F(OlderTableFiles, MissingTableIsFehler) {
    TLehrerDatei l;
    EXPECT_THROW(xEinlesen(l), Fehler);
}

// The whole way of an older year group: archive, restore, migration.
class OlderTableFilesMigration : public older::OlderMigrationWorld {
protected:
    // Every member a full take-over needs. Only the courses table varies, so a test can damage
    // just that one.
    QList<older::Member> mitglieder(const QByteArray& kurse) {
        const auto m = [](const char* name, const QByteArray& klar) {
            return older::Member{name, older::rlePack(klar)};
        };
        return {
            m("SeFach.dat", tableText(QStringLiteral("SeFach"), {Row{{"Kurzform", t("D")}}})),
            m("SeKlasse.dat", tableText(QStringLiteral("SeKlasse"), {Row{{"Kurzform", t("10a")}}})),
            m("SeKurs.dat", kurse),
            m("SeLehrer.dat", tableText(QStringLiteral("SeLehrer"), {Row{{"Kurzform", t("MUE")}}})),
            m("SeSchueler.dat",
              tableText(QStringLiteral("SeSchueler"), {Row{{"Nachname", t("B")}}, Row{{"Nachname", t("A")}}})),
            m("SeBlockung.dat", tableText(QStringLiteral("SeBlockung"), {Row{{"Nummer", t("1")}, {"Kurs1", t("D1")}}})),
            m("Jahrgang.ini", "[Einstellungen]\r\n"),
            m("configpp.xml", "<pruefungsplanung><kommissionen><kommission><fach>D</fach></kommission>"
                              "</kommissionen><einstellungen><PrAbstand>15</PrAbstand></einstellungen>"
                              "</pruefungsplanung>")};
    }
    // Restores with no confirmation and no dialogs scripted. The assertion fails the test if the
    // restore reports anything.
    void wiederherstellen(const QByteArray& kurse) {
        const QString a =
            writeArchive(QStringLiteral("Kl10.se6"), older::buildArchive("Se6-Archiv", mitglieder(kurse)));
        ScopedDialogs dialogs;
        ASSERT_TRUE(AltsicherungWiederherstellen(QStringLiteral("Se6-Archiv"), false, a));
    }
};

// The one commission in configpp.xml gives one PpFpa row. Ids are twenty digits and differ. After
// sorting, A is at index 1, and row 0 of the students' table holds the same id.
TEST_F(OlderTableFilesMigration, TakesEveryTableOverAndGivesStudentsUniqueIds) {
    fuellen(3);
    wiederherstellen(tableText(QStringLiteral("SeKurs"), {Row{{"Kurzform", t("D1")}, {"Fach", t("D")}}}));
    AlteDateienUebernehmen(kontext);
    EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, 1);
    EXPECT_EQ(FaecherDatei->Data.Table.rowCount(), 1);
    EXPECT_EQ(KurseDatei->Arr.AnzKurse, 1);
    EXPECT_EQ((*SchienenDatei->Arr.Schienen)[1].siKurs[1].toString(), QStringLiteral("D1"));
    EXPECT_EQ(PpFpaDatei->Arr.AnzPpFpa, 1);
    EXPECT_EQ(PpAufsichtenDatei->Arr.AnzAufsichten, 0);
    EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 0);
    ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, 2);
    const QString id1 = (*SchuelerDatei->Arr.Schueler)[1].sId;
    const QString id2 = (*SchuelerDatei->Arr.Schueler)[2].sId;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{20}$")).match(id1).hasMatch()) << id1.toStdString();
    EXPECT_NE(id1, id2);
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[1].sNachname, QStringLiteral("A"));
    EXPECT_EQ(SchuelerDatei->Data.Table.asText(0, SchuelerDatei->Data.FiSeSu_Id), id1);
    EXPECT_EQ(jahrgangIni.ReadString(QStringLiteral("Pruefungsplanung"), QStringLiteral("PrAbstand"), QString()),
              QStringLiteral("15"));
    EXPECT_TRUE(dateienIn(PfadTempSe).isEmpty()) << dateienIn(PfadTempSe).join(QLatin1Char(' ')).toStdString();
}

// The courses member is cut-off JSON. The take-over throws, and the year group of three subjects
// stays exactly as the snapshot.
TEST_F(OlderTableFilesMigration, ADamagedTableLeavesTheOpenYearGroupAsItWas) {
    fuellen(3);
    const yeargroup::Stand vorher = stand();
    wiederherstellen("{\"FDBS\":");
    EXPECT_THROW(AlteDateienUebernehmen(kontext), Fehler);
    EXPECT_EQ(stand(), vorher);
    EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, 3);
    EXPECT_TRUE(dateienIn(PfadTempSe).isEmpty());
}

} // namespace
