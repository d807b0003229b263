// A plan import that cannot read the timetable's lessons says so naming the file the
// user chose, never this run's work copy, and says what is wrong in words.
#include "tests/courseapp/plan_import_fixture.h"

namespace robust_plan_import {

class StumblesPlanImport : public RobustPlanImport {
protected:
    // Every text the import showed or raised names the chosen file and nothing of the
    // work folder, and no byte value stands in for a character.
    void MeldungenPruefen() const {
        // ja.texte is expected to hold every text the import showed. Its last entry must be the
        // refusal itself, so an empty list fails at once.
        ASSERT_FALSE(ja.texte.isEmpty());
        EXPECT_TRUE(ja.texte.last().contains(ja.datei)) << ja.texte.last().toStdString();
        for (const QString& t : ja.texte) {
            // PfadTempSe is this run's work folder, and "tmp.tv" is a work-copy file name. Neither
            // may appear in any text, not only in the last one.
            EXPECT_FALSE(t.contains(PfadTempSe)) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("tmp.tv"))) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("Byte"))) << t.toStdString();
        }
    }
};

TEST_F(StumblesPlanImport, UnreadableLessonsAreRefusedNamingTheChosenFile) {
    // Versions 5 and 6 show this box before the refusal when the lessons' member is missing.
    const QString fehlt = QStringLiteral("Datei TvUnterricht.dat nicht in Sicherungskopie vorhanden.");
    struct Fall {
        const char* was;
        int version;
        QByteArray mitglied; // the lessons' member name; empty: left out
        QByteArray daten;    // the member's bytes; empty: the lessons' table
        QString meldung;     // the refusal; "%1" the chosen file
        QString davor;       // a box shown before it
    };
    // `{"FDBS":` is 8 characters long, so the first byte after the colon, which is the bad one in
    // every case, sits at column 9.
    const QString v7 = QStringLiteral("Die Datei \"TvUnterricht.json\" in der Projektdatei \"%1\" kann nicht gelesen "
                                      "werden: Die JSON-Daten sind ungültig (Zeile 1, Spalte 9): ");
    const QString v56 =
        QStringLiteral("\"TvUnterricht.dat\" aus der Sicherungskopie \"%1\": Die JSON-Daten sind ungültig (Zeile 1, "
                       "Spalte 9): ");
    // All cases with data put one bad byte right after the colon, so only the cause at the end of
    // the message differs. The control-character case gives the member name in upper case and
    // still expects a JSON error rather than the missing-file text, so that member is still found.
    const Fall faelle[] = {
        {"V5 without lessons", 5, "", "",
         QStringLiteral("Die Datei \"TvUnterricht.dat\" aus der Sicherungskopie \"%1\" kann nicht gelesen werden."),
         fehlt},
        {"V6 without lessons", 6, "", "",
         QStringLiteral("Die Datei \"TvUnterricht.dat\" aus der Sicherungskopie \"%1\" kann nicht gelesen werden."),
         fehlt},
        {"V5 with an umlaut",
         5,
         "TvUnterricht.dat",
         "{\"FDBS\":\xC3\x84}",
         v56 + QStringLiteral("unerwartetes Zeichen \"Ä\"."),
         {}},
        {"V6 saved in ANSI",
         6,
         "TvUnterricht.dat",
         "{\"FDBS\":\xE4}",
         v56 + QStringLiteral("unerwartetes Zeichen, das nicht in UTF-8 kodiert ist."),
         {}},
        {"V5 with a control character",
         5,
         "TVUNTERRICHT.DAT",
         "{\"FDBS\":\x01}",
         v56 + QStringLiteral("unerwartetes Steuerzeichen."),
         {}},
        {"V7 with an umlaut",
         7,
         "TvUnterricht.json",
         "{\"FDBS\":\xC3\x84}",
         v7 + QStringLiteral("unerwartetes Zeichen \"Ä\"."),
         {}},
        {"V7 saved in ANSI",
         7,
         "TvUnterricht.json",
         "{\"FDBS\":\xE4}",
         v7 + QStringLiteral("unerwartetes Zeichen, das nicht in UTF-8 kodiert ist."),
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Quelle q = Quelle::Standard(f.version);
        q.unterrichtMitglied = f.mitglied;
        q.unterrichtDaten = f.daten;
        // This snapshot of the year group, compared after the import, shows that a refused import
        // writes nothing.
        const QByteArray vorher = Jahrgang();
        EXPECT_FALSE(Importieren(f.version, q));
        EXPECT_EQ(Jahrgang(), vorher);
        MeldungenPruefen();
        // meldung is const, so a copy is made before %1 is replaced with the path the user chose.
        EXPECT_EQ(ja.texte.last().toStdString(),
                  QString(f.meldung).replace(QStringLiteral("%1"), ja.datei).toStdString());
        // When a box comes before the refusal, it must be the second-to-last text.
        if (!f.davor.isEmpty()) {
            ASSERT_GE(ja.texte.size(), 2);
            EXPECT_EQ(ja.texte.at(ja.texte.size() - 2).toStdString(), f.davor.toStdString());
        }
        // Reste must come back empty after every case, whether the import succeeds or is refused.
        EXPECT_EQ(Reste(), QStringList());
    }
}

// The cases test the boundary. A lessons member of exactly UnterrichtHoechstgroesse bytes is read,
// and one byte more is refused, for versions 5 and 7. Version 6 is checked only above the cap.
TEST_F(StumblesPlanImport, LessonsAboveTheirCapAreRefusedBeforeTheyAreRead) {
    struct Fall {
        int version;
        qint64 groesse;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {5, UnterrichtHoechstgroesse, true},      {5, UnterrichtHoechstgroesse + 1, false},
        {6, UnterrichtHoechstgroesse + 1, false}, {7, UnterrichtHoechstgroesse, true},
        {7, UnterrichtHoechstgroesse + 1, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "V" << f.version << " " << f.groesse << " bytes");
        Quelle q = Quelle::Standard(f.version);
        q.unterrichtGroesse = f.groesse;
        // The first lesson's teacher GRO shows up later as the leader of MA1. That proves an
        // accepted member really was read.
        q.stunden[0].lehrer = QStringLiteral("GRO");
        // Version 7 keys the teacher as "Lehrer1", the others as "Lehrer". The assertion makes
        // sure the built member has exactly the size under test.
        ASSERT_EQ(q.Unterricht(f.version == 7 ? "Lehrer1" : "Lehrer").size(), f.groesse);
        // Two course rows are saved before every import. A successful import is expected to leave
        // four.
        Speichern({QStringLiteral("PH4;1;1;;;0;"), QStringLiteral("MA1;2;2;MUE;R9;0;")});
        const QByteArray vorher = Jahrgang();
        EXPECT_EQ(Importieren(f.version, q), f.gespeichert);
        if (f.gespeichert) {
            EXPECT_EQ(Gespeichert().size(), 4);
            EXPECT_EQ(Leiter("MA1"), QStringLiteral("GRO"));
        } else {
            EXPECT_EQ(Jahrgang(), vorher);
            MeldungenPruefen();
            ASSERT_EQ(ja.texte.size(), 1);
            // The refusal names both the member and the chosen file. It must be the only text,
            // because the cap is checked before any reading could raise a JSON error.
            EXPECT_EQ(ja.texte.at(0).toStdString(),
                      QStringLiteral("Die Datei \"%1\" in \"%2\" ist größer als 8 MB und wird nicht gelesen.")
                          .arg(QString::fromLatin1(q.unterrichtMitglied), ja.datei)
                          .toStdString());
        }
        EXPECT_EQ(Reste(), QStringList());
    }
}

} // namespace robust_plan_import
