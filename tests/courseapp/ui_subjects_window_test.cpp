/*
 * Drives the subjects file window. Each test seeds subjects, courses, teachers and students,
 * queues steps with Bedienen, and opens the form with FachdateiBearbeiten, while boxen answers and
 * records message boxes. After each typed change, abort or save, the tests check the edit
 * protocol's mode (Anzeige, Geaendert, Neu) and its status panels. The effects are then read back
 * from the subjects, courses, rails and students files, such as courses that follow a renamed
 * subject or are created from ticked rows.
 */
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/subjects_window.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Casts the dialog to the subjects form; std::bad_cast is thrown if another dialog comes up.
TFormFach& FachFenster(QDialog& d) {
    return dynamic_cast<TFormFach&>(d);
}

// Short forms of all courses in stored order; the array is 1-based, up to AnzKurse.
QStringList Kurse() {
    QStringList s;
    for (int i = 1; i <= KurseDatei->Arr.AnzKurse; ++i)
        s.append(KurseDatei->Arr.Kurzform(i));
    return s;
}

class SubjectsWindowTest : public MasterDataWindowTest {
protected:
    // Every test starts with the subjects De, MA and Ph and the teachers MUE and SCH.
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        DeutschUndMathematik();
        Fach("Ph", "Physik", 2);
        Lehrer("MUE");
        Lehrer("SCH");
    }
};

TEST_F(SubjectsWindowTest, EmptyYearGroupAsksForPresetAndCancelLeavesNothingToChange) {
    // Empty subjects file; the offered preset is cancelled, so the year group stays unchanged and
    // no subject is stored.
    FaecherDatei->DateiLeeren(QString());
    JahrgangStandMerken();
    boxen->answerCancel();
    Bedienen({[](QDialog& d) {
        TFormFach& f = FachFenster(d);
        EXPECT_FALSE(JahrgangUngespeichert());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Fachdatei bearbeiten"));
        // Two grid rows with no record behind them; Ändern on the empty table leaves the mode at
        // Anzeige.
        EXPECT_EQ(f.GridFach->RowCount(), 2);
        EXPECT_EQ(f.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 0 von 0"));
        f.SpeedButtonAendern->click();
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        f.MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Fachdatei wird mit Standardfächern vorbesetzt.")});
    EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, 0);
}

TEST_F(SubjectsWindowTest, TypingChangesModeAbortRestoresAndSaveWritesTheTable) {
    Bedienen({[this](QDialog& d) {
        TFormFach& f = FachFenster(d);
        EXPECT_EQ(Spalte(f.GridFach, 0), (QStringList{"De", "MA", "Ph"}));
        ZeileWaehlen(f.GridFach, 2);
        EXPECT_EQ(f.EditLangform->text(), QStringLiteral("Mathematik"));
        EXPECT_EQ(f.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 2 von 3"));
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("MA"));

        Tippen(f.EditLangform, QStringLiteral("Mathe"));
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
        EXPECT_EQ(f.Protokoll()->Panel(1)->text(), QStringLiteral("geändert"));
        // While changed, the grid and the rename menu are disabled.
        EXPECT_FALSE(f.GridFach->isEnabled());
        EXPECT_FALSE(f.MenuKurzformAendern->isEnabled());
        // Closing is refused while changed.
        boxen->answer(mrOk);
        d.reject();
        EXPECT_TRUE(d.isVisible());
        Klick(f.SpeedButtonAbbruch);
        EXPECT_EQ(f.EditLangform->text(), QStringLiteral("Mathematik"));
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);

        Klick(f.SpeedButtonAendern);
        Tippen(f.EditLangform, QStringLiteral("Mathe"));
        Tippen(f.EditStGk, QStringLiteral("5"));
        // Enter saves.
        QTest::keyClick(f.EditStGk, Qt::Key_Return);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        // After saving, the same subject stays current; the stored MA now has the long form Mathe
        // and 5 hours from EditStGk.
        EXPECT_EQ(f.AktuellesFach(), 2);
        f.MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Bitte erst Daten speichern!")});
    const tRecSeFach& ma = (*FaecherDatei->Arr.Faecher)[FaecherDatei->Arr.Index("MA")];
    EXPECT_EQ(ma.fLangform.toString(), QStringLiteral("Mathe"));
    EXPECT_EQ(ma.fStunden, 5);
}

// A new short form is judged letter case aside, as the opening judges keys.
TEST_F(SubjectsWindowTest, NewShortFormAndRenameIgnoreLetterCase) {
    // Course MA1 belongs to MA, so the rename later shows that courses follow their subject.
    Kurs("MA1", "MA");
    Bedienen({[this](QDialog& d) {
        TFormFach& f = FachFenster(d);
        Klick(f.SpeedButtonNeu);
        EXPECT_FALSE(f.EditKurzform->isReadOnly());
        Tippen(f.EditKurzform, QStringLiteral("MA"));
        boxen->answer(mrOk);
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        // Ma is refused like MA, since letter case is ignored; Mb is accepted and saving ends in
        // Anzeige.
        Tippen(f.EditKurzform, QStringLiteral("Ma"));
        Tippen(f.EditLangform, QStringLiteral("Mathe klein"));
        boxen->answer(mrOk);
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        Tippen(f.EditKurzform, QStringLiteral("Mb"));
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("Mb"));

        // The short form of a stored subject is changed only by the rename command.
        ZeileWaehlen(f.GridFach, 2);
        ASSERT_EQ(f.Faecher().Kurzform(f.AktuellesFach()), QStringLiteral("MA"));
        boxen->answerText(QStringLiteral("Ma"));
        boxen->answer(mrOk);
        // Clicking the read-only short form opens the rename prompt; the queued Ma is refused with
        // a message, then the menu command renames the subject to MAT.
        QTest::mouseClick(f.EditKurzform, Qt::LeftButton);
        boxen->answerText(QStringLiteral("MAT"));
        f.MenuKurzformAendern->trigger();
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("MAT"));
        f.MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Kurzform MA bereits vorhanden!"),
                           QStringLiteral("Kurzform Ma bereits vorhanden!"), QStringLiteral("Neuer Name:"),
                           QStringLiteral("Kurzform \"Ma\" bereits vorhanden."), QStringLiteral("Neuer Name:")}));
    // Index returns 0 for an absent short form: Ma and MA are gone, Mb and MAT exist, and course
    // MA1 now points to MAT.
    EXPECT_EQ(FaecherDatei->Arr.Index("Ma"), 0);
    EXPECT_GT(FaecherDatei->Arr.Index("Mb"), 0);
    EXPECT_GT(FaecherDatei->Arr.Index("MAT"), 0);
    EXPECT_EQ(FaecherDatei->Arr.Index("MA"), 0);
    EXPECT_EQ((*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index("MA1")].kFach.toString(), QStringLiteral("MAT"));
}

TEST_F(SubjectsWindowTest, TickedRowsProposeNamesAndSavingCreatesRenamesAndDeletesCourses) {
    // With these settings a ticked row proposes Ma10 followed by the row number: row 3 gives Ma103
    // and row 4 gives Ma104.
    JahrgangEinstellungen.Kursbildung = 3;
    JahrgangEinstellungen.KursSuffix = QStringLiteral("10");
    Kurs("Ma101", "MA");
    Kurs("Ma103", "MA");
    Schueler("Adam", "MA", "Ma103");
    Bedienen({[this](QDialog& d) {
        TFormFach& f = FachFenster(d);
        ZeileWaehlen(f.GridFach, 2);
        f.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(f.LabelKurszahl->text(), QStringLiteral("2"));
        EXPECT_EQ(f.LabelSchuelerzahl->text(), QStringLiteral("1"));
        // Two courses and one student give 1 / 2 = 0,50 students per course.
        EXPECT_EQ(f.LabelSchnitt->text(), QStringLiteral("0,50"));
        // The course a student holds can neither be unticked nor renamed.
        EXPECT_FALSE(f.CheckBoxGk[2]->isEnabled());
        EXPECT_TRUE(f.EditKursGk[2]->isReadOnly());
        EXPECT_EQ(f.LabelSchuelerGk[2]->text(), QStringLiteral("1"));
        EXPECT_TRUE(f.CheckBoxGk[1]->isEnabled());
        EXPECT_FALSE(f.PanelGk[3]->isVisibleTo(&d));

        f.CheckBoxGk[3]->click();
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
        EXPECT_TRUE(f.PanelGk[3]->isVisibleTo(&d));
        EXPECT_EQ(f.EditKursGk[3]->text(), QStringLiteral("Ma103"));
        EXPECT_EQ(f.LabelStundenGk[3]->text(), QStringLiteral("4"));
        // Ma103 is taken: the row is skipped with a message; row 4 gets a free name.
        f.CheckBoxGk[4]->click();
        f.ComboBoxLehrerGk[4]->setEditText(QStringLiteral("SCH"));
        // Row 1 is unticked (deleted), row 2 keeps its course.
        f.CheckBoxGk[1]->click();
        boxen->answer(mrOk);
        Klick(f.SpeedButtonSpeichern);
        // After saving, Ma101 of the unticked row 1 is deleted, Ma103 stays and Ma104 is created,
        // so the count is 2 again.
        EXPECT_EQ(f.LabelKurszahl->text(), QStringLiteral("2"));
        f.MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Kurs \"Ma103\" bereits vorhanden.")});
    EXPECT_EQ(Kurse(), (QStringList{"Ma103", "Ma104"}));
    const tRecSeKurs& neu = (*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index("Ma104")];
    EXPECT_EQ(neu.kFach.toString(), QStringLiteral("MA"));
    EXPECT_EQ(neu.kLangform.toString(), QStringLiteral("Mathematik Kurs 4"));
    // The new course takes its long form from the subject name and row number, its hours from the
    // row, and the teacher typed into the row.
    EXPECT_EQ(neu.kStunden, 4);
    EXPECT_EQ(neu.kKursleiter.toString(), QStringLiteral("SCH"));
}

TEST_F(SubjectsWindowTest, ATooLongProposalIsReportedAndCutAndAnEditedRowNameRenamesTheCourse) {
    JahrgangEinstellungen.Kursbildung = 1;
    JahrgangEinstellungen.KursSuffix = QStringLiteral("10");
    // GESCH has five letters, so with suffix 10 the row-10 proposal GESCH1010 has nine characters.
    Fach("GESCH", "Geschichte", 2);
    Kurs("GE1", "GESCH", "MUE");
    TClassSchienen schienen;
    SchienenDatei->InClassKopieren(schienen);
    (*schienen.Schienen)[1].siKurs[1] = "GE1";
    SchienenDatei->VonClassKopieren(schienen);
    Bedienen({[this](QDialog& d) {
        TFormFach& f = FachFenster(d);
        ZeileWaehlen(f.GridFach, 2);
        ASSERT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("GESCH"));
        f.PageControl1->setCurrentIndex(1);
        f.CheckBoxGk[2]->click();
        EXPECT_EQ(f.EditKursGk[2]->text(), QStringLiteral("GESCH102"));
        boxen->answer(mrOk);
        // Row 10's proposal is over eight characters: the message gets OK and the name is cut to
        // GESCH101.
        f.CheckBoxGk[10]->click();
        EXPECT_EQ(f.EditKursGk[10]->text(), QStringLiteral("GESCH101"));
        // Abbruch drops both ticked rows, so no GESCH course is stored.
        Klick(f.SpeedButtonAbbruch);
        EXPECT_FALSE(f.CheckBoxGk[10]->isChecked());

        Tippen(f.EditKursGk[1], QStringLiteral("GE9"));
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
        f.ComboBoxLehrerGk[1]->setEditText(QStringLiteral("SCH"));
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.EditKursGk[1]->text(), QStringLiteral("GE9"));
        f.MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral(
                                       "Ungültiger Kursname \"GESCH1010\".\n\rKursname darf maximal 8-stellig sein.\n\r"
                                       "Ändern Sie ggf. den Suffix in den Einstellungen des Jahrgangs.")});
    EXPECT_EQ(Kurse(), QStringList{"GE9"});
    const tRecSeKurs& kurs = (*KurseDatei->Arr.Kurse)[1];
    EXPECT_EQ(kurs.kKursleiter.toString(), QStringLiteral("SCH"));
    // Renaming the row keeps the course's long form and takes the new teacher.
    EXPECT_EQ(kurs.kLangform.toString(), QStringLiteral("GE1 lang"));
    SchienenDatei->InClassKopieren(schienen);
    EXPECT_EQ((*schienen.Schienen)[1].siKurs[1].toString(), QStringLiteral("GE9"));
}

TEST_F(SubjectsWindowTest, DeletingAChosenSubjectWarnsTwiceAndLeavesChoicesAlone) {
    Kurs("ma1", "MA");
    Schueler("Adam", "MA");
    struct Fall {
        QList<int> antworten;
        int meldungen;
        bool geloescht;
    };
    // Each case answers the two warnings and the final question in turn. The subject goes only
    // after OK, OK, Yes, and a Cancel stops at once, so fewer messages appear.
    for (const Fall& fall : {Fall{{mrCancel}, 1, false}, Fall{{mrOk, mrCancel}, 2, false},
                             Fall{{mrOk, mrOk, mrNo}, 3, false}, Fall{{mrOk, mrOk, mrYes}, 3, true}}) {
        // A case-local box script, so shown() counts only this case's messages.
        ScopedDialogs eigene;
        for (int a : fall.antworten)
            eigene->answer(a);
        Bedienen({[](QDialog& d) {
            TFormFach& f = FachFenster(d);
            ZeileWaehlen(f.GridFach, 2);
            Klick(f.SpeedButtonLoeschen);
            f.MenuBeenden->trigger();
        }});
        FachdateiBearbeiten();
        EXPECT_EQ(eigene->shown().size(), fall.meldungen);
        EXPECT_EQ(FaecherDatei->Arr.Index("MA") == 0, fall.geloescht);
        if (fall.meldungen == 3) {
            EXPECT_EQ(eigene->shownTexts(),
                      (QStringList{QStringLiteral("Fach MA sollte erst aus Schülerdatei (Schüler Adam, Vorname) "
                                                  "entfernt werden!"),
                                   QStringLiteral("Fach MA sollte erst aus Kursdatei (Kurs ma1) entfernt werden!"),
                                   QStringLiteral("Fach MA löschen?")}));
        }
    }
    // The student's choice and the course still hold MA, even after the deletion.
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[1].sFach[1].toString(), QStringLiteral("MA"));
    EXPECT_EQ(KurseDatei->Arr.AnzKurse, 1);
}

struct LeerenFall {
    const char* antwort;
    bool leer;
};

class SubjectsWindowEmptying : public SubjectsWindowTest, public ::testing::WithParamInterface<LeerenFall> {};

TEST_P(SubjectsWindowEmptying, OnlyAConfirmedJaEmptiesTheTable) {
    Kurs("ma1", "MA");
    // OK answers the first box; the text answers the prompt under the warning.
    boxen->answer(mrOk);
    boxen->answerText(QString::fromUtf8(GetParam().antwort));
    Bedienen({[](QDialog& d) {
        FachFenster(d).MenuLeeren->trigger();
        FachFenster(d).MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
    EXPECT_EQ(boxen->shown().at(1).caption, QStringLiteral("Warnung"));
    EXPECT_EQ(boxen->shown().at(1).text, QStringLiteral("Wirklich alle Datensätze löschen?"));
    EXPECT_EQ(FaecherDatei->Arr.AnzFaecher == 0, GetParam().leer);
    EXPECT_EQ(KurseDatei->Arr.AnzKurse, 1);
}

// Only ja, in either letter case, empties the table; nein and an empty reply keep it, and the
// courses stay in every case.
INSTANTIATE_TEST_SUITE_P(Antworten, SubjectsWindowEmptying,
                         ::testing::Values(LeerenFall{"ja", true}, LeerenFall{"JA", true}, LeerenFall{"nein", false},
                                           LeerenFall{"", false}));

TEST_F(SubjectsWindowTest, RemovingASubjectFromChoicesReportsTheClearedSlots) {
    Kurs("ph1", "Ph");
    Schueler("Adam", "Ph", "ph1");
    Schueler("Berta", "Ph");
    Schueler("Carl", "De");
    // Two OKs: one for the announcement and one for the report of how many students lost Ph.
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    Bedienen({[](QDialog& d) {
        TFormFach& f = FachFenster(d);
        ZeileWaehlen(f.GridFach, 3);
        f.MenuAusFachwahlen->trigger();
        f.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(f.LabelSchuelerzahl->text(), QStringLiteral("0"));
        f.MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Fach Ph wird aus den Fachwahlen sämtlicher Schüler entfernt."),
                           QStringLiteral("Fach Ph wurde bei 2 Schülern entfernt.")}));
    // Adam and Berta had Ph and Carl had De, hence 2; Adam's course ph1 is cleared along with the
    // subject.
    for (int s = 1; s <= SchuelerDatei->Arr.AnzSchueler; ++s) {
        EXPECT_NE((*SchuelerDatei->Arr.Schueler)[s].sFach[1].toString(), QStringLiteral("Ph"));
        EXPECT_TRUE((*SchuelerDatei->Arr.Schueler)[s].sKurs[1].toString().isEmpty());
    }
}

} // namespace
