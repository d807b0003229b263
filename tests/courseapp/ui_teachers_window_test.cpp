/*
 * Drives the teachers window through scripted dialogs. The tests cover opening on the remembered
 * teacher, the edit modes and what they lock, new short forms checked against stored ones ignoring
 * letter case, choosing subjects from a list, deleting, renaming and emptying. The fixture stores
 * the subjects De and MA and the teachers HU, MEI and SCH, so grid rows 1 to 3 hold them in that
 * order. Each test queues message answers on boxen before the click that asks for them, then
 * checks the shown texts and stored teachers after the window closes.
 */
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/teachers_window.h"
#include "foundation/files/mem_ini.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

TFormLehrer& LehrerFenster(QDialog& d) {
    return dynamic_cast<TFormLehrer&>(d);
}

// The refusal for actions that need display mode, compared exactly, including its "\n\r" break.
const QString NurAnzeige = QStringLiteral(
    "Nur im Anzeigemodus zulässig.\n\rBitte speichern Sie den aktuellen Datensatz oder verwerfen Sie die Änderungen.");

const tRecSeLehrer& Gespeichert(const char* kurz) {
    // Index gives 0 for a missing short form; std::max makes a failed lookup read slot 1 rather
    // than slot 0 or below.
    const int i = LehrerDatei->Arr.Index(QString::fromUtf8(kurz));
    EXPECT_GT(i, 0) << kurz;
    return (*LehrerDatei->Arr.Lehrer)[std::max(i, 1)];
}

class TeachersWindowTest : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        Fach("De", "Deutsch");
        Fach("MA", "Mathematik");
        Lehrer("HU");
        Lehrer("MEI");
        Lehrer("SCH");
    }
};

TEST_F(TeachersWindowTest, OpensOnTheRememberedTeacherAndRemembersTheLastShown) {
    // MEI leads De1 and MA1, and SCH leads MA2. The remembered teacher is MEI.
    Kurs("De1", "De", "MEI");
    Kurs("MA2", "MA", "SCH");
    Kurs("MA1", "MA", "MEI");
    JahrgangIni->WriteString(QStringLiteral("Merken"), QStringLiteral("Letzter Lehrer"), QStringLiteral("MEI"));
    // Marks the year state as saved, so the check below shows that opening the window does not
    // make it unsaved.
    JahrgangStandMerken();
    Bedienen({[this](QDialog& d) {
        TFormLehrer& f = LehrerFenster(d);
        EXPECT_FALSE(JahrgangUngespeichert());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Lehrerdatei"));
        EXPECT_EQ(Spalte(f.GridListe, 0), (QStringList{"HU", "MEI", "SCH"}));
        // The remembered short form selects MEI, the second record.
        EXPECT_EQ(f.AktuellerLehrer(), 2);
        EXPECT_EQ(f.EditKurzform->text(), QStringLiteral("MEI"));
        // Courses led by the teacher, in the order of the courses table.
        EXPECT_EQ(f.LabelKurse->text(), QStringLiteral("De1\r\nMA1"));
        // Panel 0 shows the record position, panel 1 the mode, and panel 2 the current short form.
        EXPECT_EQ(f.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 2 von 3"));
        EXPECT_EQ(f.Protokoll()->Panel(1)->text(), QStringLiteral("Modus: Anzeige"));
        ZeileWaehlen(f.GridListe, 3);
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("SCH"));
        EXPECT_EQ(f.LabelKurse->text(), QStringLiteral("MA2"));
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
    // Closing writes the last shown teacher, SCH, back under the same key.
    EXPECT_EQ(JahrgangIni->ReadString(QStringLiteral("Merken"), QStringLiteral("Letzter Lehrer"), QString()),
              QStringLiteral("SCH"));
}

TEST_F(TeachersWindowTest, ChangeModeRefusesClosingAbortRestoresAndSaveWritesTheTable) {
    Bedienen({[this](QDialog& d) {
        TFormLehrer& f = LehrerFenster(d);
        ZeileWaehlen(f.GridListe, 2);
        // Typing in the long form switches to changed mode, shown as "Eingabe". This locks the
        // grid and the rename menu, and the short form stays read-only.
        Tippen(f.EditLangform, QStringLiteral("Frau Meier"));
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
        EXPECT_EQ(f.Protokoll()->Panel(1)->text(), QStringLiteral("Modus: Eingabe"));
        EXPECT_FALSE(f.GridListe->isEnabled());
        EXPECT_FALSE(f.MenuKurzformAendern->isEnabled());
        EXPECT_TRUE(f.MenuSpeichern->isEnabled());
        EXPECT_TRUE(f.EditKurzform->isReadOnly());
        // The short form changes only through the menu.
        boxen->answer(mrOk);
        QTest::mouseClick(f.EditKurzform, Qt::LeftButton);
        boxen->answer(mrOk);
        d.reject();
        EXPECT_TRUE(d.isVisible());
        Klick(f.SpeedButtonAbbruch);
        // Abort restores the stored long form, which is still "MEI".
        EXPECT_EQ(f.EditLangform->text(), QStringLiteral("MEI"));

        Klick(f.SpeedButtonAendern);
        Tippen(f.EditLangform, QStringLiteral("Frau Meier"));
        // Saving returns to display mode on the same record and writes the new long form to both
        // the grid and the teachers file.
        f.MenuSpeichern->trigger();
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        EXPECT_EQ(f.AktuellerLehrer(), 2);
        EXPECT_EQ(f.GridListe->Cells(1, 2), QStringLiteral("Frau Meier"));
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Kurzform ändern über Menü \"Bearbeiten\"."), NurAnzeige}));
    EXPECT_EQ(Gespeichert("MEI").lLangform, QStringLiteral("Frau Meier"));
}

// Letters beyond a to z too: the opening takes "Mü" and "MÜ" for one key.
TEST_F(TeachersWindowTest, NewShortFormIgnoresLetterCaseAsTheOpeningDoes) {
    // A fourth teacher MÜ. Two of the five cases below are accepted, giving 6 teachers.
    Lehrer("MÜ");
    Bedienen({[this](QDialog& d) {
        TFormLehrer& f = LehrerFenster(d);
        struct Fall {
            const char* kurz;
            bool angenommen;
        };
        // "" is refused as empty, "Hu" as equal to HU, and "Mü" as equal to MÜ; "Mä" and "Neuma"
        // are new and taken.
        const Fall faelle[] = {{"", false}, {"Hu", false}, {"Mü", false}, {"Mä", true}, {"Neuma", true}};
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.kurz);
            Klick(f.SpeedButtonNeu);
            EXPECT_FALSE(f.EditKurzform->isReadOnly());
            EXPECT_EQ(f.Protokoll()->Panel(1)->text(), QStringLiteral("Modus: Neu"));
            // Key clicks know ASCII only; new mode is entered already.
            f.EditKurzform->setText(QString::fromUtf8(fall.kurz));
            Tippen(f.EditLangform, QStringLiteral("Lang"));
            // Only refused saves show a message, so only they get an OK answer.
            if (!fall.angenommen)
                boxen->answer(mrOk);
            Klick(f.SpeedButtonSpeichern);
            // A refused save stays in new mode, and abort leaves it before the next case.
            if (!fall.angenommen) {
                EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
                Klick(f.SpeedButtonAbbruch);
                continue;
            }
            EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
            EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QString::fromUtf8(fall.kurz));
        }
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(), (QStringList{QStringLiteral("Bitte das Feld \"Kurzform\" ausfüllen."),
                                                QStringLiteral("Kurzform Hu bereits vorhanden!"),
                                                QStringLiteral("Kurzform Mü bereits vorhanden!")}));
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 6);
    EXPECT_EQ(Gespeichert("Mä").lLangform, QStringLiteral("Lang"));
}

TEST_F(TeachersWindowTest, SubjectButtonsChooseFromTheSubjectsAndDoNothingWithoutTeachers) {
    Bedienen({[this](QDialog& d) {
                  TFormLehrer& f = LehrerFenster(d);
                  ZeileWaehlen(f.GridListe, 1);
                  // The subject fields are on page 1, and the button for subject 3 opens the
                  // chooser scripted below.
                  f.PageControl1->setCurrentIndex(1);
                  Klick(f.SpeedButtonFach[3]);
                  EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
                  EXPECT_EQ(f.EditFach[3]->text(), QStringLiteral("MA"));
                  Klick(f.SpeedButtonSpeichern);
                  f.MenuBeenden->trigger();
              },
              [](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), QStringLiteral("Fach auswählen"));
                  auto* box = d.findChild<QListWidget*>(QStringLiteral("ListBoxElemente"));
                  ASSERT_NE(box, nullptr);
                  // The list has an empty first entry followed by the two subjects. Clicking entry
                  // 2 picks MA and puts the window in changed mode.
                  ASSERT_EQ(box->count(), 3);
                  EXPECT_EQ(box->item(0)->text(), QString());
                  QTest::mousePress(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(2)).center());
              }});
    LehrerdateiBearbeiten();
    EXPECT_EQ(Gespeichert("HU").lFach[3].toString(), QStringLiteral("MA"));

    // Without teachers no list is shown (an unscripted window would fail the test).
    LehrerDatei->DateiLeeren(QString());
    Bedienen({[](QDialog& d) {
        TFormLehrer& f = LehrerFenster(d);
        // With no teachers, the button opens no list, and the window stays in display mode with
        // "Datensatz 0 von 0".
        f.SpeedButtonFach[1]->click();
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        EXPECT_EQ(f.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 0 von 0"));
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
}

TEST_F(TeachersWindowTest, CourseLeaderIsNotDeletedOthersAfterConfirmation) {
    Kurs("De1", "De", "MEI");
    Kurs("MA1", "MA", "MEI");
    Bedienen({[this](QDialog& d) {
        TFormLehrer& f = LehrerFenster(d);
        // MEI leads two courses, so deleting only shows that course list and keeps MEI. For SCH,
        // the first confirmation is answered No and keeps it, and the second answered Yes deletes
        // it.
        ZeileWaehlen(f.GridListe, 2);
        boxen->answer(mrOk);
        Klick(f.SpeedButtonLoeschen);
        ZeileWaehlen(f.GridListe, 3);
        boxen->answer(mrNo);
        Klick(f.SpeedButtonLoeschen);
        boxen->answer(mrYes);
        Klick(f.SpeedButtonLoeschen);
        EXPECT_EQ(Spalte(f.GridListe, 0), (QStringList{"HU", "MEI"}));
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Lehrer MEI muss erst aus folgenden Kursen entfernt werden:\n\rDe1\r\nMA1"),
                           QStringLiteral("Lehrer SCH löschen?"), QStringLiteral("Lehrer SCH löschen?")}));
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
    EXPECT_EQ(LehrerDatei->Arr.Index("SCH"), 0);
}

TEST_F(TeachersWindowTest, RenameRefusesCaseChangeAndTooLongAndReachesCourses) {
    Kurs("De1", "De", "HU");
    Bedienen({[this](QDialog& d) {
        TFormLehrer& f = LehrerFenster(d);
        ZeileWaehlen(f.GridListe, 1);
        // "hu" is refused as already present, since only its case differs. "HUBERTU" has 7
        // characters and is refused as longer than 5, so the panel still shows HU.
        boxen->answerText(QStringLiteral("hu"));
        boxen->answer(mrOk);
        f.MenuKurzformAendern->trigger();
        boxen->answerText(QStringLiteral("HUBERTU"));
        boxen->answer(mrOk);
        f.MenuKurzformAendern->trigger();
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("HU"));
        // HUBER needs no further answer, and the rename also reaches De1, whose course leader
        // becomes HUBER.
        boxen->answerText(QStringLiteral("HUBER"));
        f.MenuKurzformAendern->trigger();
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("HUBER"));
        EXPECT_EQ(f.LabelKurse->text(), QStringLiteral("De1"));
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Neuer Name:"), QStringLiteral("Kurzform \"hu\" bereits vorhanden."),
                           QStringLiteral("Neuer Name:"),
                           QStringLiteral("Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."),
                           QStringLiteral("Neuer Name:")}));
    EXPECT_EQ(LehrerDatei->Arr.Index("HU"), 0);
    EXPECT_GT(LehrerDatei->Arr.Index("HUBER"), 0);
    EXPECT_EQ((*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index("De1")].kKursleiter.toString(), QStringLiteral("HUBER"));
}

TEST_F(TeachersWindowTest, EmptyingNeedsTheAnswerJa) {
    struct Fall {
        const char* antwort;
        int bleiben;
    };
    // "NEIN" keeps all three teachers, and "ja" empties the file.
    for (const Fall& fall : {Fall{"NEIN", 3}, Fall{"ja", 0}}) {
        SCOPED_TRACE(fall.antwort);
        Bedienen({[this, fall](QDialog& d) {
            TFormLehrer& f = LehrerFenster(d);
            // Queues an OK and a typed answer for the questions the emptying asks.
            boxen->answer(mrOk);
            boxen->answerText(QString::fromUtf8(fall.antwort));
            f.MenuLeeren->trigger();
            // The grid has one row more than there are teachers, and still 2 rows when none
            // remain.
            EXPECT_EQ(f.GridListe->RowCount(), fall.bleiben == 0 ? 2 : fall.bleiben + 1);
            f.MenuBeenden->trigger();
        }});
        LehrerdateiBearbeiten();
        EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, fall.bleiben);
    }
}

} // namespace
