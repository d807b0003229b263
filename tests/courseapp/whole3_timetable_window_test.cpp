// The students' timetable window hands its plan to the plan import: a course leader
// refused at the first, a middle and the last course leaves the stored plan, the
// leaders and the window's plan as they were, so that a hand edit afterwards stores
// nothing of the import; the import run again stores it whole.
#include "courseapp/ui/student_timetable_window.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/table_refusal.h"
#include "foundation/ui/choice_dialogs.h"
#include "tests/courseapp/row_refusal.h"
#include "tests/courseapp/timetable_fixture.h"
#include "tests/support/older_archive_builder.h"

#include <QAction>

namespace {

class WholeTimetableWindow : public TimetableTest {
protected:
    void SetUp() override {
        TimetableTest::SetUp();
        SchuelerMit("Müller", "Anna", {"MA1", "DE2", "EN3", "PH4"});
        Speichern(m_vorher);
    }
    void TearDown() override {
        TabellenSchreibVetoFuerTests = nullptr;
        AuswahlDialogErsatz() = TAuswahlDialogErsatz{};
        TimetableTest::TearDown();
    }

    // A version-5 plan: new leaders for MA1, DE2 and PH4 in class 10, and a lesson of
    // class 9a, which the class choice leaves out.
    QString Archiv() {
        MemTable unterricht(QStringLiteral("TvUnterricht"));
        for (const char* feld : {"Nummer", "Lehrer", "Fach", "Klasse1", "Gruppe"})
            unterricht.addColumn(QString::fromLatin1(feld), FieldKind::WideString, 20);
        for (const QStringList& werte : {QStringList{"5", "ABC", "MA", "10", "MA1"},
                                         {"6", "DEF", "DE", "10", "DE2"},
                                         {"7", "GHI", "PH", "10", "PH4"},
                                         {"8", "XYZ", "EN", "9a", "EN3"}}) {
            const int r = unterricht.appendRow();
            for (int c = 0; c < werte.size(); ++c)
                unterricht.setText(r, c, werte.at(c));
        }
        const QString archiv = QDir(PfadProjekte).filePath(QStringLiteral("Plan.tv5"));
        QFile datei(archiv);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(older::buildArchive(
            "Tv5-Archiv", {{"TvPlanablage.txt", older::rlePack("[P]\r\nPE1=5;2;3;R9;;0;0;0\r\nPE2=6;2;4;;;0;0;0\r\n"
                                                               "PE3=7;3;1;;;0;0;0\r\nPE4=8;3;2;;;0;0;0\r\n")},
                           {"TvUnterricht.dat", older::rlePack(MemTableJson::SaveToStream(unterricht))}}));
        return archiv;
    }

    // The import from the window's menu, the leader questions up to the aFragen-th
    // answered Yes; without a refusal it then says it is done.
    void Einlesen(TFormSchuelerPlan& f, const QString& aArchiv, int aFragen = 3, bool aVerweigert = false) {
        boxen->answerText(aArchiv);
        boxen->answer(mrOk);
        for (int i = 0; i < aFragen; ++i)
            boxen->answer(mrYes);
        if (!aVerweigert)
            boxen->answer(mrOk);
        f.findChild<QAction*>(QStringLiteral("MenuImportV5"))->trigger();
    }

    const QStringList m_vorher = {QStringLiteral("MA1;1;2;MUE;R1;0;"), QStringLiteral("DE2;1;2;SCH;R2;0;"),
                                  QStringLiteral("PH4;1;1;BEC;;0;")};
};

TEST_F(WholeTimetableWindow, ALeaderRefusedAtTheFirstMiddleAndLastCourseLeavesStoreAndWindowAsBefore) {
    const QString archiv = Archiv();
    AuswahlDialogErsatz().ListenElement = [](const QString&, int, const TStringList&, QString& element) {
        element = QStringLiteral("P");
        return true;
    };
    // The class named like the grade is preselected: 9a stays out.
    AuswahlDialogErsatz().AuswahlDlg = [](TStringList&, TStringList&, const QString&) { return true; };
    const QString feld = QStringLiteral("Im Feld \"Kursleiter\" ist dieser Wert nicht möglich.");
    for (const int stelle : {1, 2, 3}) {
        SCOPED_TRACE("leader " + std::to_string(stelle) + " of 3 refused");
        Speichern(m_vorher);
        const QStringList vorher = Gespeichert().mid(1); // without the date
        bool gezeigt = false;
        Bedienen({[&](QDialog& d) {
            gezeigt = true;
            auto& f = dynamic_cast<TFormSchuelerPlan&>(d);
            QList<int> zeilen;
            TabellenSchreibVetoFuerTests = ZeileVerweigern(QStringLiteral("SeKurse"), stelle, feld, zeilen);
            try {
                Einlesen(f, archiv, stelle, true);
                ADD_FAILURE() << "the refusal passes on";
            } catch (const Fehler& fehler) {
                EXPECT_TRUE(fehler.text().contains(feld)) << fehler.text().toStdString();
            }
            TabellenSchreibVetoFuerTests = nullptr;
            EXPECT_EQ(boxen->pending(), 0);
            EXPECT_EQ(zeilen.size(), stelle);
            EXPECT_EQ(Gespeichert().mid(1).join(u'|').toStdString(), vorher.join(u'|').toStdString())
                << "the stored plan as before";
            EXPECT_EQ(Leiter("MA1"), QStringLiteral("MUE"));
            EXPECT_EQ(Leiter("DE2"), QStringLiteral("SCH"));
            // A hand edit afterwards stores the plan as it was with that one entry.
            f.GridPlan->SetCol(4);
            f.GridPlan->SetRow(9);
            boxen->answerText(QStringLiteral("MA1"));
            f.findChild<QAction*>(QStringLiteral("MenuKursEintragen"))->trigger();
            EXPECT_EQ(Gespeichert().mid(1).join(u'|').toStdString(),
                      (vorher + QStringList{QString::number(vorher.size() + 1) + QStringLiteral("=MA1;4;9;MUE;;0;")})
                          .join(u'|')
                          .toStdString());
            // The import run again: the lessons of class 10 and their leaders, whole.
            Einlesen(f, archiv);
            EXPECT_EQ(boxen->pending(), 0);
            d.reject();
        }});
        SchuelerPlaeneAufrufen();
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(Gespeichert().mid(1).join(u'|').toStdString(),
                  "1=MA1;2;3;ABC;R9;0;|2=DE2;2;4;DEF;;0;|3=PH4;3;1;GHI;;0;");
        EXPECT_EQ(Leiter("MA1"), QStringLiteral("ABC"));
        EXPECT_EQ(Leiter("DE2"), QStringLiteral("DEF"));
        EXPECT_EQ(Leiter("PH4"), QStringLiteral("GHI"));
        // The next round starts from the old leaders.
        for (const auto& [kurs, leiter] : {std::pair{"MA1", "MUE"}, {"DE2", "SCH"}, {"PH4", "BEC"}}) {
            tRecSeKurs k = (*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index(QString::fromLatin1(kurs))];
            k.kKursleiter = leiter;
            KurseDatei->DatensatzSpeichern(k);
        }
    }
}

} // namespace
