// A subject's long form holds 100 characters in its record, and all of them come back
// from the subjects table and the year-group file: entered, preset or stored by an
// earlier version whose table column was narrower.
#include "coursedata/year_group_file.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/zip_archive.h"
#include "foundation/text/ansi_codec.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/scripted_dialogs.h"

#include <QFile>
#include <QTemporaryDir>

using namespace yeargroup;

namespace {

// A long form of n characters whose end shows how much of it stands.
QString KeptLangform(int n) {
    const QString ende = QStringLiteral("|") + QString::number(n);
    QString text = QStringLiteral("Gesellschaftswissenschaftliches Überblicksfach ");
    while (text.size() < n)
        text += QStringLiteral("Ä-Öko ");
    return text.left(n - ende.size()) + ende;
}

class KeptSubjectLongForm : public YearGroupWorld {
protected:
    static void fach(const char* kurz, const QString& lang) {
        tRecSeFach r;
        r.fKurzform = kurz;
        r.fLangform = lang;
        r.fStunden = 2;
        FaecherDatei->DatensatzNeu(r);
    }
    static QString langform(const char* kurz) {
        const int i = FaecherDatei->Arr.Index(QString::fromLatin1(kurz));
        return i > 0 ? (*FaecherDatei->Arr.Faecher)[i].fLangform.toString() : QStringLiteral("<fehlt>");
    }
};

// The width the year-group file aDatei (a bare archive) declares for the subjects'
// long form.
int LangformBreite(const QString& aDatei) {
    QFile f(aDatei);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    TZipLeser leser;
    QByteArray mitglied;
    if (!leser.Oeffnen(f.readAll()) || !leser.Lesen(QStringLiteral("SeFaecher.json"), mitglied))
        return -1;
    const MemTable t = MemTableJson::LoadFromStream(mitglied);
    const int c = t.indexOf(QStringLiteral("Langform"));
    return c < 0 ? -1 : t.column(c).size;
}

} // namespace

TEST_F(KeptSubjectLongForm, EveryCharacterUpToAHundredComesBackFromTheYearGroupFile) {
    const struct {
        const char* kurz;
        int eingegeben;
        int behalten;
    } faelle[] = {{"GW", 80, 80}, {"BIO", 51, 51}, {"PHI", 100, 100}, {"REL", 120, 100}};
    for (const auto& f : faelle)
        fach(f.kurz, KeptLangform(f.eingegeben));
    // The table takes what the record holds.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kurz);
        EXPECT_EQ(langform(f.kurz).toStdString(), KeptLangform(f.eingegeben).left(f.behalten).toStdString());
    }

    bool angepasst = true;
    ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Jahrgang10.jx7"), &angepasst));
    EXPECT_FALSE(angepasst);
    ASSERT_EQ(FaecherDatei->Arr.AnzFaecher, 4);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kurz);
        EXPECT_EQ(langform(f.kurz).toStdString(), KeptLangform(f.eingegeben).left(f.behalten).toStdString());
    }
    // Once more: nothing is lost on the second round either.
    ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Jahrgang10.jx7")));
    EXPECT_EQ(langform("GW"), KeptLangform(80));
}

TEST_F(KeptSubjectLongForm, AYearGroupWithTheNarrowerColumnOpensAndThenKeepsLongerForms) {
    fach("DE", KeptLangform(50));
    fach("MA", QStringLiteral("Mathematik"));
    // The file as an earlier version wrote it: the long form's column 50 wide.
    const QString alt = archivSchreiben(
        QStringLiteral("Alt.zip"),
        MitgliederAendern(archiv(), [](const QString& name, const QByteArray& daten) -> std::optional<QByteArray> {
            if (name != QStringLiteral("SeFaecher.json"))
                return daten;
            return SpaltenUmbauen(daten, [](MemColumn& c) {
                if (c.name == QStringLiteral("Langform"))
                    c.size = 50;
                return true;
            });
        }));
    ASSERT_EQ(LangformBreite(alt), 50);

    leeren();
    bool angepasst = true;
    ASSERT_TRUE(oeffnen(alt, &angepasst));
    // Only a column grew: the data are the file's, there is nothing to save.
    EXPECT_FALSE(angepasst);
    ASSERT_EQ(FaecherDatei->Arr.AnzFaecher, 2);
    EXPECT_EQ(langform("DE"), KeptLangform(50));
    EXPECT_EQ(langform("MA"), QStringLiteral("Mathematik"));

    // The year group opened from the older file takes a longer form from now on.
    tRecSeFach de = (*FaecherDatei->Arr.Faecher)[FaecherDatei->Arr.Index("DE")];
    de.fLangform = KeptLangform(90);
    FaecherDatei->DatensatzSpeichern(de);
    EXPECT_EQ(langform("DE"), KeptLangform(90));
    ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Neu.zip")));
    EXPECT_EQ(LangformBreite(jahrgaenge(QStringLiteral("Neu.zip"))), 100);
    EXPECT_EQ(langform("DE").toStdString(), KeptLangform(90).toStdString());
    EXPECT_EQ(langform("MA"), QStringLiteral("Mathematik"));
}

TEST_F(KeptSubjectLongForm, APresetLongFormComesBackWhole) {
    QTemporaryDir vorbesetzung;
    {
        QFile f(vorbesetzung.filePath(QStringLiteral("FachUni.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Kurzform;Langform;Stunden\r\nGW;" + Ansi::encode(KeptLangform(80)) + ";2\r\nMA;Mathematik;4\r\n");
    }
    FaecherDatei->Vorbesetzen(vorbesetzung.path(), 0);
    ASSERT_EQ(FaecherDatei->Arr.AnzFaecher, 2);
    EXPECT_EQ(langform("GW").toStdString(), KeptLangform(80).toStdString());

    ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Vorbesetzt.jx7")));
    EXPECT_EQ(langform("GW").toStdString(), KeptLangform(80).toStdString());
    EXPECT_EQ(langform("MA"), QStringLiteral("Mathematik"));
}
