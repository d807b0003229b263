// The substitution-plan file in the code page its reader expects: a letter the code
// page has not is named before the file is written, and a cancel writes nothing.
#include "exams/plan_exports.h"
#include "foundation/files/paths.h"
#include "tests/exams/plan_export_file.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vertretungsplan_zeichensatz {

const QByteArray kPruefung = "\"1\";\"AB\";\"\";\"\";\"M\";\"\";\"Pr\xFC"
                             "fung\";\"02.03.2026\";\"09:00\";\"09:45\";\"101\";\"\";\r\n";

// One bar on Monday 2 March 2026 in room 101 with one examination at 09:00 (30 + 15
// minutes), and supervisions whose teachers and rooms are texts of any letter. The
// year group's tables keep only the code page, so storing such a plan is refused
// before anything is exported; the export's own question is asked of the lines.
class PlanExportCodePage : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        Pruefling("Adam", "10a", {"M", "D"});
        Leisten(1);
        p().PpLeisten[1].Raum = "101";
        tRecPpPruefung& pr = Platz(1, 1);
        pr.Schueler = "Adam, Vera";
        pr.Fach = "M";
        pr.Beginn = Uhr(9, 0);
        pr.Lehrer[1] = "AB";
        ordner = folder->dataFolder() + QStringLiteral("/Austausch/Pruefung");
        ASSERT_TRUE(QDir().mkpath(ordner));
        alterOrdner = PfadAustauschPruefung;
        PfadAustauschPruefung = ordner;
    }
    void TearDown() override {
        PfadAustauschPruefung = alterOrdner;
        PlanTest::TearDown();
    }
    // Half an hour from aVon.
    static void Aufsicht(const char* raum, TDateTime von, std::initializer_list<const char*> lehrer) {
        AufsichtAnlegen(raum, von, von + SekundenZeit(30 * 60), lehrer);
    }
    QString Datei() const { return ordner + QStringLiteral("/pruefung.csv"); }
    // The file as an earlier export left it.
    void Schreiben(const QByteArray& aInhalt) const {
        QFile f(Datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aInhalt);
    }
    QStringList Inhalt() const {
        return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QString ordner;
    QString alterOrdner;
};

TEST_F(PlanExportCodePage, LettersOutsideTheCodePageAreNamedThenTheFileIsWrittenInIt) {
    Aufsicht("V1", Uhr(8, 0), {"MÜL", "ÖZ"});
    Aufsicht("V2", Uhr(8, 30), {"ŁK", "Ő", "AB"});
    Aufsicht("Raum żółw", Uhr(9, 0), {"Łk"});
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    ASSERT_TRUE(PruefungsplanZeichenBestaetigt());
    PruefungsplanCsvSchreiben(Datei());
    ASSERT_EQ(dialoge->shown().size(), 1);
    const auto& frage = dialoge->shown()[0];
    EXPECT_EQ(frage.what, QStringLiteral("message"));
    EXPECT_EQ(frage.kind, MessageKind::Warning);
    EXPECT_EQ(frage.buttons, MessageButtons(mbOKCancel));
    EXPECT_EQ(frage.text,
              QStringLiteral("Die Datei wird im Zeichensatz Windows-1252 geschrieben, den ihr Leser erwartet. Diese "
                             "Zeichen gibt es darin nicht, sie werden als \"?\" geschrieben:\n\r"
                             "Nr. 3 (Aufsicht 02.03.2026 08:30): \"Ł\", \"Ő\"\n\r"
                             "Nr. 4 (Aufsicht 02.03.2026 09:00): \"Ł\", \"ż\", \"ł\"\n\r"
                             "Trotzdem speichern?"));
    // In the code page, byte for byte, without a byte-order mark.
    EXPECT_EQ(
        ExportLesen(Datei()),
        kExportKopf + kPruefung +
            "\"2\";\"M\xDCL\";\"\xD6Z\";\"\";\"\";\"\";\"Aufsicht\";\"02.03.2026\";\"08:00\";\"08:30\";\"V1\";\"\";"
            "\r\n"
            "\"3\";\"?K\";\"?\";\"AB\";\"\";\"\";\"Aufsicht\";\"02.03.2026\";\"08:30\";\"09:00\";\"V2\";\"\";\r\n"
            "\"4\";\"?k\";\"\";\"\";\"\";\"\";\"Aufsicht\";\"02.03.2026\";\"09:00\";\"09:30\";\"Raum ?\xF3?w\";"
            "\"\";\r\n");
    EXPECT_EQ(Inhalt(), QStringList{QStringLiteral("pruefung.csv")});
}

// Texts of the code page are stored and written without a question.
TEST_F(PlanExportCodePage, APlanInTheCodePageIsStoredAndWrittenWithoutAQuestion) {
    Aufsicht("V1", Uhr(8, 0), {"MÜL", "ÖZ"});
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    dialoge->answerText(Datei());
    dialoge->answer(mrOk);
    EXPECT_TRUE(PruefungsplanAuslagern());
    EXPECT_EQ(dialoge->messageTexts(),
              (QStringList{QStringLiteral("Änderungen werden gespeichert."), QStringLiteral("Export abgeschlossen.")}));
    EXPECT_EQ(
        ExportLesen(Datei()),
        kExportKopf + kPruefung +
            "\"2\";\"M\xDCL\";\"\xD6Z\";\"\";\"\";\"\";\"Aufsicht\";\"02.03.2026\";\"08:00\";\"08:30\";\"V1\";\"\";"
            "\r\n");
}

// A letter the tables cannot keep stops the export at storing, naming the field, and
// the folder stays as it was.
TEST_F(PlanExportCodePage, AStoreTheTablesRefuseLeavesTheFolderAsItWas) {
    Aufsicht("V2", Uhr(8, 30), {"ŁK"});
    const QByteArray alt = "eine alte Datei\r\n";
    ASSERT_NO_FATAL_FAILURE(Schreiben(alt));
    ScopedDialogs dialoge;
    dialoge->answer(mrOk);
    QString meldung;
    try {
        PruefungsplanAuslagern();
    } catch (const Fehler& f) {
        meldung = f.text();
    }
    // The supervision the letter was meant for, the field, and that the plan stays as stored.
    EXPECT_EQ(meldung, QStringLiteral("Aufsicht \"1\": Das Zeichen \"Ł\" kann im Feld \"Lehrer1\" nicht gespeichert "
                                      "werden.\r\n\r\nEs wurde nichts geändert."));
    EXPECT_EQ(ExportLesen(Datei()), alt);
    EXPECT_EQ(Inhalt(), QStringList{QStringLiteral("pruefung.csv")});
}

TEST_F(PlanExportCodePage, CancellingTheQuestionLeavesTheFolderAsItWas) {
    Aufsicht("V2", Uhr(8, 30), {"ŁK"});
    const QByteArray alt = "eine alte Datei\r\n";
    ASSERT_NO_FATAL_FAILURE(Schreiben(alt));
    for (const bool gabEsSie : {true, false}) {
        if (!gabEsSie) {
            ASSERT_TRUE(QFile::remove(Datei()));
        }
        ScopedDialogs dialoge;
        dialoge->answerCancel();
        EXPECT_FALSE(PruefungsplanZeichenBestaetigt());
        ASSERT_EQ(dialoge->shown().size(), 1) << gabEsSie;
        EXPECT_TRUE(dialoge->shown()[0].text.contains(QStringLiteral("Nr. 2 (Aufsicht 02.03.2026 08:30): \"Ł\"")));
        EXPECT_EQ(dialoge->pending(), 0);
        if (gabEsSie) {
            EXPECT_EQ(ExportLesen(Datei()), alt);
            EXPECT_EQ(Inhalt(), QStringList{QStringLiteral("pruefung.csv")});
        } else {
            EXPECT_TRUE(Inhalt().isEmpty()) << Inhalt().join(QLatin1Char(' ')).toStdString();
        }
    }
}

// The question names ten records at most and counts the rest; texts the code page
// holds ask nothing.
TEST_F(PlanExportCodePage, ManyRecordsAreCountedAndCodePageTextsAskNothing) {
    struct Fall {
        int aufsichten;
        const char* lehrer;
        int fragen;          // questions asked
        const char* schluss; // how the question ends its list
    };
    const Fall faelle[] = {
        {3, "ÄÖÜ", 0, ""},
        {1, "Ćma", 1, "Nr. 2 (Aufsicht 02.03.2026 08:00): \"Ć\"\n\rTrotzdem speichern?"},
        {10, "Ćma", 1, "Nr. 11 (Aufsicht 02.03.2026 08:00): \"Ć\"\n\rTrotzdem speichern?"},
        {14, "Ćma", 1, "Nr. 11 (Aufsicht 02.03.2026 08:00): \"Ć\"\n\rund 4 weitere\n\rTrotzdem speichern?"},
    };
    for (const Fall& f : faelle) {
        p().PpAnzAufsichten = 0;
        for (int i = 0; i < f.aufsichten; ++i)
            Aufsicht("V1", Uhr(8, 0), {f.lehrer});
        ScopedDialogs dialoge;
        for (int i = 0; i < f.fragen; ++i)
            dialoge->answer(mrOk);
        EXPECT_TRUE(PruefungsplanZeichenBestaetigt()) << f.aufsichten;
        PruefungsplanCsvSchreiben(Datei());
        ASSERT_EQ(dialoge->shown().size(), f.fragen) << f.aufsichten;
        if (f.fragen) {
            EXPECT_TRUE(dialoge->shown()[0].text.endsWith(QString::fromUtf8(f.schluss)))
                << dialoge->shown()[0].text.toStdString();
        }
        EXPECT_EQ(ExportLesen(Datei()).count("\r\n"), 2 + f.aufsichten) << f.aufsichten;
        EXPECT_FALSE(ExportLesen(Datei()).startsWith("\xEF\xBB\xBF")) << f.aufsichten;
    }
}

// A name imported with a tab keeps the list's 22 fields a line: the tab, which would
// split the name's field, becomes a blank there.
TEST_F(PlanExportCodePage, ATabInANameDoesNotSplitItsFieldInTheClipboardList) {
    Pruefling("Tab\tim", "10a", {"M"});
    tRecPpPruefung& pr = Platz(1, 2);
    pr.Schueler = QStringLiteral("Tab\tim, Vera");
    pr.Fach = "M";
    pr.Beginn = Uhr(10, 0);
    const QStringList zeilen = GesamtpruefungslisteText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 3);
    for (const QString& zeile : zeilen)
        EXPECT_EQ(zeile.count(QLatin1Char('\t')), 22) << zeile.toStdString();
    EXPECT_EQ(zeilen[2].section(QLatin1Char('\t'), 2, 2), QStringLiteral("Tab im, Vera"));
}

} // namespace vertretungsplan_zeichensatz
