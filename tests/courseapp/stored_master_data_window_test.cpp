// "Fachdatei bearbeiten", "Kursdatei bearbeiten" and "Klassendatei bearbeiten" on a
// year group file of an earlier version whose records hold numbers beyond the windows'
// fields ("Stunden" 12, a student count of 150, a negative difference) or name a
// teacher who is in no list: another field changed and saved with the real button,
// the year group saved on closing, the reopened file holds those values as they were
// and nothing was refused.
#include "courseapp/core/master_data_save.h"
#include "tests/courseapp/changes_close_fixture.h"

#include <QSpinBox>

namespace {

// Fixture on ChangesClose that compares the file's row text before and after a save.
class StoredSubjectsWindowFile : public ChangesClose {
protected:
    // What ImDatei gave before, with " neu" at the end of the long name.
    static QString MitNeu(const QString& aVorher) {
        // The first " | " separator ends the long name, which is the first column. For example,
        // "Mathe | 12 | 3" becomes "Mathe neu | 12 | 3".
        const qsizetype ende = aVorher.indexOf(QStringLiteral(" | "));
        return aVorher.left(ende) + QStringLiteral(" neu") + aVorher.mid(ende);
    }
};

TEST_F(StoredSubjectsWindowFile, NumbersBeyondTheFieldsAreKeptWhenAnotherFieldIsSaved) {
    // Langform comes first in both column lists, so MitNeu inserts " neu" at the right place.
    const std::initializer_list<const char*> fachSpalten = {"Langform",    "Stunden",     "MaxKursProSchiene",
                                                            "MinSchueler", "MaxSchueler", "DiffSchueler"};
    const std::initializer_list<const char*> kursSpalten = {"Langform", "Stunden"};
    // Passed as accessors rather than references, so the table is fetched at the moment ImDatei
    // looks.
    const auto faecher = []() -> const MemTable& { return FaecherDatei->Data.Table; };
    const auto kurse = []() -> const MemTable& { return KurseDatei->Data.Table; };
    QString fach;
    QString kurs;
    // Writes values straight into the stored tables, as an earlier version might have;
    // TableIntoArray then brings the records in line with the changed table.
    JahrgangErgaenzen([&] {
        MemTable& t = FaecherDatei->Data.Table;
        t.setStoredValue(0, t.indexOf("Stunden"), MemValue::fromInt(12));
        t.setStoredValue(0, t.indexOf("MaxKursProSchiene"), MemValue::fromInt(3));
        t.setStoredValue(0, t.indexOf("MinSchueler"), MemValue::fromInt(5));
        t.setStoredValue(0, t.indexOf("MaxSchueler"), MemValue::fromInt(150));
        t.setStoredValue(0, t.indexOf("DiffSchueler"), MemValue::fromInt(-2));
        fach = t.asText(0, t.indexOf("Kurzform"));
        // The course without students or leader that the fixture adds.
        kurs = QStringLiteral("0Z");
        MemTable& k = KurseDatei->Data.Table;
        k.setStoredValue(KurzformZeile(k, kurs), k.indexOf("Stunden"), MemValue::fromInt(12));
        FaecherDatei->TableIntoArray();
        KurseDatei->TableIntoArray();
    });
    const QString fachVorher = ImDatei(faecher, fach, fachSpalten);
    const QString kursVorher = ImDatei(kurse, kurs, kursSpalten);
    // Checks that the out-of-range values reached the file before any window opens.
    ASSERT_TRUE(fachVorher.endsWith(QStringLiteral(" | 12 | 3 | 5 | 150 | -2"))) << fachVorher.toStdString();
    ASSERT_TRUE(kursVorher.endsWith(QStringLiteral(" | 12"))) << kursVorher.toStdString();
    const QByteArray vorher = readFileBytes(jahrgang10);

    const Geschlossen g = Schliessen(
        [&](THauptForm& f, Zusagen& z) {
            Fenster("MenuFaecher", {[&](QDialog& d) {
                        auto& form = dynamic_cast<TFormFach&>(d);
                        // Selects the record by its short form; the fields then show the stored
                        // values as they are, without clamping.
                        Waehlen(form.GridFach, form.EditKurzform, fach);
                        EXPECT_EQ(form.EditStGk->text(), QStringLiteral("12"));
                        EXPECT_EQ(form.EditSuMaxGk->text(), QStringLiteral("150"));
                        EXPECT_EQ(form.EditSuDiffGk->text(), QStringLiteral("-2"));
                        LangformAendern(form);
                    }})(f, z);
            Fenster("MenuKurse", {[&](QDialog& d) {
                        auto& form = dynamic_cast<TFormKurs&>(d);
                        Waehlen(form.GridKurs, form.EditKurzform, kurs);
                        EXPECT_EQ(form.BoxSt->text(), QStringLiteral("12"));
                        LangformAendern(form);
                    }})(f, z);
        },
        true);
    // Searches every text shown, from both the Zusagen and the message boxes, for "möglich"; none
    // may appear, which means no value was refused.
    const QStringList gezeigt = g.zusagen + g.boxen;
    EXPECT_EQ(gezeigt.filter(QStringLiteral("möglich")), QStringList{}) << gezeigt.join(u'|').toStdString();
    EXPECT_NE(readFileBytes(jahrgang10), vorher) << "the changes were saved: " << gezeigt.join(u'|').toStdString();
    // Only the long name changed; the numbers read back match exactly.
    EXPECT_EQ(ImDatei(faecher, fach, fachSpalten), MitNeu(fachVorher));
    EXPECT_EQ(ImDatei(kurse, kurs, kursSpalten), MitNeu(kursVorher));
}

// A class teacher and a course leader the file holds that name no teacher (an earlier
// version took them): a change of the long name saves, nothing is said about them.
TEST_F(StoredSubjectsWindowFile, AStoredTeacherNotInTheListIsCarriedWhenAnotherFieldIsSaved) {
    const auto klassen = []() -> const MemTable& { return KlassenDatei->Data.Table; };
    const auto kurse = []() -> const MemTable& { return KurseDatei->Data.Table; };
    const QString niemand = QStringLiteral("XYZ");
    const QString kurs = QStringLiteral("0Z");
    QString klasse;
    JahrgangErgaenzen([&] {
        MemTable& t = KlassenDatei->Data.Table;
        t.setStoredValue(0, t.indexOf("Lehrer"), MemValue::fromText(niemand));
        klasse = t.asText(0, t.indexOf("Kurzform"));
        MemTable& k = KurseDatei->Data.Table;
        k.setStoredValue(KurzformZeile(k, kurs), k.indexOf("Kursleiter"), MemValue::fromText(niemand));
        KlassenDatei->TableIntoArray();
        KurseDatei->TableIntoArray();
        // Index gives 0 for XYZ, confirming that no teacher of that name is in the list.
        EXPECT_EQ(LehrerDatei->Arr.Index(niemand), 0);
    });
    const QString klasseVorher = ImDatei(klassen, klasse, {"Langform", "Lehrer"});
    const QString kursVorher = ImDatei(kurse, kurs, {"Langform", "Kursleiter"});
    // Checks that the unknown teacher reached the file before the windows open.
    ASSERT_TRUE(klasseVorher.endsWith(QStringLiteral(" | XYZ"))) << klasseVorher.toStdString();

    const Geschlossen g = Schliessen(
        [&](THauptForm& f, Zusagen& z) {
            Fenster("MenuKlassen", {[&](QDialog& d) {
                        auto& form = dynamic_cast<TFormKlasse&>(d);
                        Waehlen(form.GridKlasse, form.EditKurzform, klasse);
                        EXPECT_EQ(form.EditLehrer1->text(), niemand);
                        LangformAendern(form);
                    }})(f, z);
            Fenster("MenuKurse", {[&](QDialog& d) {
                        auto& form = dynamic_cast<TFormKurs&>(d);
                        Waehlen(form.GridKurs, form.EditKurzform, kurs);
                        EXPECT_EQ(form.EditKursleiter->text(), niemand);
                        LangformAendern(form);
                    }})(f, z);
        },
        true);
    const QStringList gezeigt = g.zusagen + g.boxen;
    // No text may mention the teacher list, meaning the stored names were carried without
    // objection.
    EXPECT_EQ(gezeigt.filter(QStringLiteral("nicht in Lehrerliste")), QStringList{})
        << gezeigt.join(u'|').toStdString();
    EXPECT_EQ(ImDatei(klassen, klasse, {"Langform", "Lehrer"}), MitNeu(klasseVorher));
    EXPECT_EQ(ImDatei(kurse, kurs, {"Langform", "Kursleiter"}), MitNeu(kursVorher));
}

// A teacher typed is judged; one the file holds for the record is carried.
TEST(StoredReferences, ATypedTeacherIsJudgedAndTheStoredOneCarried) {
    // Default-constructed lists; the cases rely on them knowing none of ZZ, YY, XYZ or QQQ.
    TClassFaecher faecher;
    TClassLehrer lehrer;
    tRecSeKurs gespeichert;
    gespeichert.kFach = QStringLiteral("ZZ");
    gespeichert.kKursleiter = QStringLiteral("XYZ");
    // Feld tells which field is reported: 0 for none, 1 for the subject, 2 for the leader. A name
    // equal to the stored record passes, a typed one is judged, and a new course has no record, so
    // its unknown subject fails first.
    const struct Fall {
        const char* fall;
        const char* fach;
        const char* leiter;
        const tRecSeKurs* vorher;
        int feld;
    } faelle[] = {
        {"both as stored", "ZZ", "XYZ", &gespeichert, 0},        {"another leader typed", "ZZ", "QQQ", &gespeichert, 2},
        {"another subject typed", "YY", "XYZ", &gespeichert, 1}, {"a new course", "ZZ", "XYZ", nullptr, 1},
        {"a new course without subject", "", "", nullptr, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const TKursPruefung p =
            KursFelderPruefen(QString::fromUtf8(f.fach), QString::fromUtf8(f.leiter), faecher, lehrer, f.vorher);
        EXPECT_EQ(p.Feld, f.feld) << p.Fehler.toStdString();
    }
    // The third argument is the stored teacher: when it is the same as the typed one there is no
    // error, while a different typed name or no stored name gives the text.
    EXPECT_EQ(KlassenlehrerFehler(QStringLiteral("XYZ"), lehrer, QStringLiteral("XYZ")), QString());
    EXPECT_EQ(KlassenlehrerFehler(QStringLiteral("QQQ"), lehrer, QStringLiteral("XYZ")),
              QStringLiteral("Lehrer \"QQQ\" nicht in Lehrerliste."));
    EXPECT_EQ(KlassenlehrerFehler(QStringLiteral("XYZ"), lehrer),
              QStringLiteral("Lehrer \"XYZ\" nicht in Lehrerliste."));
}

} // namespace
