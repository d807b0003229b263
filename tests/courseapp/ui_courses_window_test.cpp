/*
 * Tests that drive the course window through its buttons, menus and typed keys, then check the
 * stored course records, student and rail entries, and the messages shown. The fixture sets up two
 * subjects, the teacher MUE and three courses. Each test queues its message-box answers in boxen
 * and passes Bedienen a callback that works on the opened dialog and ends with MenuBeenden. It
 * then calls KursdateiBearbeiten and, once that call returns, checks the record file and
 * boxen->shownTexts().
 */
#include "courseapp/core/print_list_services.h"
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/ui/courses_window.h"
#include "courseapp/ui/edit_protocol.h"
#include "foundation/ui/choice_dialogs.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

namespace {

// The dynamic_cast on a reference throws std::bad_cast when the dialog is not a TFormKurs, so a
// wrong window fails the test instead of being used.
TFormKurs& KursFenster(QDialog& d) {
    return dynamic_cast<TFormKurs&>(d);
}

// Index yields a position of 1 or more for a known short form, so anything of 0 or less becomes
// nullptr. The returned pointer points straight into the course array.
const tRecSeKurs* KursSatz(const char* kurz) {
    const int k = KurseDatei->Arr.Index(QString::fromUtf8(kurz));
    return k > 0 ? &(*KurseDatei->Arr.Kurse)[k] : nullptr;
}

class CoursesWindowTest : public MasterDataWindowTest {
protected:
    // Three courses in mixed case, with only De1 led by MUE; the grid sorts them by character code
    // as De1, MA1, ma2, so grid row 2 is MA1 and row 3 is ma2.
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        DeutschUndMathematik();
        Lehrer("MUE");
        Kurs("ma2", "MA");
        Kurs("De1", "De", "MUE");
        Kurs("MA1", "MA");
    }
    // Both hooks hold lambdas that capture a test's locals by reference, so they are cleared here
    // before later tests could reach those dead locals.
    void TearDown() override {
        AuswahlDialogErsatz().ListenElement = nullptr;
        DrucklisteAufrufenHook = nullptr;
        MasterDataWindowTest::TearDown();
    }
};

// The single OK answers the notice that no subjects exist, and JahrgangUngespeichert stays false
// because the refused window changed nothing.
TEST_F(CoursesWindowTest, WithoutSubjectsTheWindowDoesNotOpen) {
    FaecherDatei->DateiLeeren(QString());
    JahrgangStandMerken();
    boxen->answer(mrOk);
    KursdateiBearbeiten();
    EXPECT_FALSE(JahrgangUngespeichert());
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Es sind noch keine Fächer eingegeben worden.\n\rBitte erst Fachdatei "
                                         "bearbeiten.")});
}

// MA1 gets 3 hours, feature 1 "10a" and unconditional flag 3 before the window opens, so the
// fields must show the stored record rather than defaults.
TEST_F(CoursesWindowTest, OpeningListsCoursesByShortFormAndShowsTheClickedOne) {
    tRecSeKurs k = *KursSatz("MA1");
    k.kStunden = 3;
    k.kMerkmal[1] = "10a";
    k.kMerkmalUnbedingt[3] = true;
    KurseDatei->DatensatzSpeichern(k);
    Bedienen({[](QDialog& d) {
        TFormKurs& f = KursFenster(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Kursdatei"));
        EXPECT_EQ(f.GridKurs->Cells(0, 0), QStringLiteral("Kurzf."));
        EXPECT_EQ(f.GridKurs->Cells(1, 0), QStringLiteral("Langform"));
        EXPECT_EQ(Spalte(f.GridKurs, 0), (QStringList{"De1", "MA1", "ma2"}));
        // Opening shows the first course, De1, which is why the leader field already reads MUE.
        EXPECT_EQ(f.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 1 von 3"));
        EXPECT_EQ(f.EditKursleiter->text(), QStringLiteral("MUE"));

        ZeileWaehlen(f.GridKurs, 2);
        EXPECT_EQ(f.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 2 von 3"));
        EXPECT_EQ(f.Protokoll()->Panel(1)->text(), QString());
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("MA1"));
        EXPECT_EQ(f.EditFach->text(), QStringLiteral("MA"));
        EXPECT_EQ(f.EditKursleiter->text(), QString());
        EXPECT_EQ(f.BoxSt->value(), 3);
        EXPECT_EQ(f.EditMerkmal[1]->text(), QStringLiteral("10a"));
        EXPECT_TRUE(f.CheckBoxMerkmal[3]->isChecked());
        EXPECT_FALSE(f.CheckBoxMerkmal[1]->isChecked());
        EXPECT_TRUE(f.EditKurzform->isReadOnly());
        f.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    EXPECT_TRUE(boxen->shownTexts().isEmpty());
}

// The first edit puts the window in changed mode: the grid, renaming and New are locked, and
// closing is refused until the change is dropped.
TEST_F(CoursesWindowTest, ChangingRefusesCloseAbortRestoresAndAFeatureKeepsItsWidth) {
    Bedienen({[this](QDialog& d) {
        TFormKurs& f = KursFenster(d);
        ZeileWaehlen(f.GridKurs, 2);
        Tippen(f.EditLangform, QStringLiteral("Mathe"));
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
        EXPECT_EQ(f.Protokoll()->Panel(1)->text(), QStringLiteral("geändert"));
        EXPECT_FALSE(f.GridKurs->isEnabled());
        EXPECT_FALSE(f.MenuKurzformAendern->isEnabled());
        EXPECT_FALSE(f.SpeedButtonNeu->isEnabled());
        // This answer is used up by the "save first" refusal that reject() shows while the record
        // is changed.
        boxen->answer(mrOk);
        d.reject();
        EXPECT_TRUE(d.isVisible());
        // This click leaves changed mode and puts back the stored long form "MA1 lang".
        Klick(f.SpeedButtonHilfe);
        EXPECT_EQ(f.EditLangform->text(), QStringLiteral("MA1 lang"));
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);

        Klick(f.SpeedButtonAendern);
        Tippen(f.EditLangform, QStringLiteral("Mathe"));
        Tippen(f.EditKursleiter, QStringLiteral("MUE"));
        // The characters beyond the record's five are refused as they are typed.
        for (int i = 0; i < 4; ++i)
            boxen->answer(mrOk);
        // "10abcdefg" has nine characters; "10abc" fills the five allowed and each of "d", "e",
        // "f" and "g" is refused, which uses up the four answers queued above.
        Tippen(f.EditMerkmal[1], QStringLiteral("10abcdefg"));
        f.CheckBoxMerkmal[2]->click();
        Tippen(f.BoxSt, QStringLiteral("5"));
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("MA1"));
        EXPECT_EQ(f.EditMerkmal[1]->text(), QStringLiteral("10abc"));
        f.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    const QString zuLang = QStringLiteral("Im Feld \"nur Schüler aus Klasse\" sind höchstens 5 Zeichen möglich.");
    // The messages come in event order: the close refusal first, then one length notice per
    // refused character.
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Bitte erst Daten speichern!"), zuLang, zuLang, zuLang, zuLang}));
    const tRecSeKurs* k = KursSatz("MA1");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->kLangform.toString(), QStringLiteral("Mathe"));
    EXPECT_EQ(k->kKursleiter.toString(), QStringLiteral("MUE"));
    EXPECT_EQ(k->kStunden, 5);
    EXPECT_EQ(k->kMerkmal[1].toString(), QStringLiteral("10abc"));
    EXPECT_TRUE(k->kMerkmalUnbedingt[2]);
    EXPECT_FALSE(k->kMerkmalUnbedingt[1]);
}

// One save case for course ma2: the subject and leader typed in, and the message expected on
// saving.
struct PruefFall {
    const char* fach;
    const char* leiter;
    const char* meldung; // empty: saved
};

class CoursesWindowChecks : public CoursesWindowTest, public ::testing::WithParamInterface<PruefFall> {};

TEST_P(CoursesWindowChecks, SaveChecksSubjectAndLeaderExactly) {
    const PruefFall fall = GetParam();
    const bool gespeichert = QString::fromUtf8(fall.meldung).isEmpty();
    // A refused save shows exactly one message, so one OK is queued only then.
    if (!gespeichert)
        boxen->answer(mrOk);
    Bedienen({[&fall, gespeichert](QDialog& d) {
        TFormKurs& f = KursFenster(d);
        ZeileWaehlen(f.GridKurs, 3);
        Klick(f.SpeedButtonAendern);
        // Both fields are filled in turn; for an empty value a Backspace is also sent after the
        // empty typing.
        for (auto [feld, text] : {std::pair{f.EditFach, fall.fach}, std::pair{f.EditKursleiter, fall.leiter}}) {
            Tippen(feld, QString::fromUtf8(text));
            if (!*text)
                QTest::keyClick(feld, Qt::Key_Backspace);
        }
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Modus(),
                  gespeichert ? TBearbeitungsProtokoll::Anzeige : TBearbeitungsProtokoll::Geaendert);
        if (!gespeichert) {
            // A leader error sends focus to the leader field, and every other message to the
            // subject field.
            QWidget* fokus =
                QString::fromUtf8(fall.meldung).startsWith(QStringLiteral("Lehrer")) ? f.EditKursleiter : f.EditFach;
            EXPECT_EQ(QApplication::focusWidget(), fokus);
            Klick(f.SpeedButtonAbbruch);
        }
        f.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(), gespeichert ? QStringList() : QStringList{QString::fromUtf8(fall.meldung)});
    const tRecSeKurs* k = KursSatz("ma2");
    ASSERT_NE(k, nullptr);
    // After a refused save is aborted, ma2 still has its seeded subject MA and no leader.
    EXPECT_EQ(k->kFach.toString(), gespeichert ? QString::fromUtf8(fall.fach) : QStringLiteral("MA"));
    EXPECT_EQ(k->kKursleiter.toString(), gespeichert ? QString::fromUtf8(fall.leiter) : QString());
}

// Subject and leader must match their files exactly, case included: "ma" and "mue" are refused
// while "MA"/"De" and "MUE" pass. An empty leader is allowed and an empty subject is not.
INSTANTIATE_TEST_SUITE_P(Faelle, CoursesWindowChecks,
                         ::testing::Values(PruefFall{"", "MUE", "Kein Fach eingetragen."},
                                           PruefFall{"ma", "", "Fach \"ma\" nicht in Fachdatei."},
                                           PruefFall{"Ph", "MUE", "Fach \"Ph\" nicht in Fachdatei."},
                                           PruefFall{"De", "mue", "Lehrer \"mue\" nicht in Lehrerliste."},
                                           PruefFall{"De", "", ""}, PruefFall{"De", "MUE", ""}));

TEST_F(CoursesWindowTest, NewAsksFirstAndRefusesAnExistingShortFormExactly) {
    Bedienen({[this](QDialog& d) {
        TFormKurs& f = KursFenster(d);
        // New first asks whether to create a course here; answering No leaves the window in
        // display mode.
        boxen->answer(mrNo);
        Klick(f.SpeedButtonNeu);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        boxen->answer(mrYes);
        Klick(f.SpeedButtonNeu);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        EXPECT_EQ(f.Protokoll()->Panel(1)->text(), QStringLiteral("neu"));
        EXPECT_FALSE(f.EditKurzform->isReadOnly());
        EXPECT_TRUE(f.EditFach->text().isEmpty());
        // Without a short form nothing is saved, and the field is named.
        Tippen(f.EditFach, QStringLiteral("De"));
        // This OK answers the missing-short-form message, and the window stays in new mode.
        boxen->answer(mrOk);
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        Tippen(f.EditKurzform, QStringLiteral("MA1"));
        // "MA1" already exists, so the save is refused and new mode stays.
        boxen->answer(mrOk);
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        // The answer is queued before typing because the length notice appears while "de1Lang99"
        // is typed: its ninth character is refused, leaving "de1Lang9".
        boxen->answer(mrOk);
        Tippen(f.EditKurzform, QStringLiteral("de1Lang99"));
        Tippen(f.EditLangform, QStringLiteral("Deutsch LK"));
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("de1Lang9"));
        // Short forms order by character code: "MA1" < "de1Lang9" < "ma2".
        EXPECT_EQ(f.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 3 von 4"));
        f.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{QStringLiteral("Kurse werden einfacher in der Fachdatei angelegt.\n\rTrotzdem anlegen?"),
                           QStringLiteral("Kurse werden einfacher in der Fachdatei angelegt.\n\rTrotzdem anlegen?"),
                           QStringLiteral("Bitte das Feld \"Kurzform\" ausfüllen."),
                           QStringLiteral("Kurs \"MA1\" bereits vorhanden!"),
                           QStringLiteral("Im Feld \"Kurzform\" sind höchstens 8 Zeichen möglich.")}));
    const tRecSeKurs* k = KursSatz("de1Lang9");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->kFach.toString(), QStringLiteral("De"));
    EXPECT_EQ(k->kLangform.toString(), QStringLiteral("Deutsch LK"));
}

// The first course of an empty table has no current course to start from.
TEST_F(CoursesWindowTest, TheFirstCourseOfAnEmptyTableCanBeSaved) {
    // With every course deleted, the window opens on an empty table.
    for (const char* kurz : {"ma2", "De1", "MA1"})
        KurseDatei->DatensatzLoeschen(QString::fromUtf8(kurz));
    ASSERT_EQ(KurseDatei->Arr.AnzKurse, 0);
    // This Yes answers New's confirmation question.
    boxen->answer(mrYes);
    Bedienen({[this](QDialog& d) {
        TFormKurs& f = KursFenster(d);
        // One header row plus one empty data row.
        EXPECT_EQ(f.GridKurs->RowCount(), 2);
        EXPECT_EQ(f.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 0 von 0"));
        Klick(f.SpeedButtonNeu);
        Tippen(f.EditKurzform, QStringLiteral("DE1"));
        Tippen(f.EditFach, QStringLiteral("De"));
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Panel(0)->text(), QStringLiteral("Datensatz 1 von 1"));
        f.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    EXPECT_NE(KursSatz("DE1"), nullptr);
}

TEST_F(CoursesWindowTest, ChooseButtonsOfferAnEmptyEntryAndTheShortForms) {
    struct Aufruf {
        QString titel;
        int spalten;
        QStringList liste;
        QString vorwahl;
    };
    QList<Aufruf> aufrufe;
    QList<QString> antworten{QStringLiteral("De"), QString(), QStringLiteral("MUE")};
    // Each chooser call is recorded with its list and preselected element, then answered from
    // antworten in order: "De", a null string, then "MUE".
    AuswahlDialogErsatz().ListenElement = [&](const QString& titel, int spalten, const TStringList& liste,
                                              QString& element) {
        QStringList texte;
        for (int i = 0; i < liste.Count(); ++i)
            texte.append(liste.Strings(i));
        aufrufe.append({titel, spalten, texte, element});
        const QString antwort = antworten.takeFirst();
        // A null answer acts as Cancel: false is returned and the element stays as it was.
        if (antwort.isNull())
            return false;
        element = antwort;
        return true;
    };
    Bedienen({[](QDialog& d) {
        TFormKurs& f = KursFenster(d);
        ZeileWaehlen(f.GridKurs, 3);
        // The subject chooser is preselected with ma2's subject MA; picking De switches the window
        // to changed mode.
        Klick(f.SpeedButtonFach);
        EXPECT_EQ(f.EditFach->text(), QStringLiteral("De"));
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
        Klick(f.SpeedButtonAbbruch);
        // Cancel changes nothing.
        Klick(f.SpeedButtonKursleiter);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        Klick(f.SpeedButtonKursleiter);
        EXPECT_EQ(f.EditKursleiter->text(), QStringLiteral("MUE"));
        Klick(f.SpeedButtonSpeichern);
        f.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    ASSERT_EQ(aufrufe.size(), 3);
    EXPECT_EQ(aufrufe[0].titel, QStringLiteral("Fach auswählen"));
    EXPECT_EQ(aufrufe[0].spalten, 4);
    // Each list starts with an empty entry, followed by the known short forms.
    EXPECT_EQ(aufrufe[0].liste, (QStringList{QString(), "De", "MA"}));
    EXPECT_EQ(aufrufe[0].vorwahl, QStringLiteral("MA"));
    EXPECT_EQ(aufrufe[2].titel, QStringLiteral("Kursleiter auswählen"));
    EXPECT_EQ(aufrufe[2].spalten, 4);
    EXPECT_EQ(aufrufe[2].liste, (QStringList{QString(), "MUE"}));
    // Only the leader change was saved; the subject went back to MA when the earlier change was
    // aborted.
    EXPECT_EQ(KursSatz("ma2")->kKursleiter.toString(), QStringLiteral("MUE"));
    EXPECT_EQ(KursSatz("ma2")->kFach.toString(), QStringLiteral("MA"));
}

TEST_F(CoursesWindowTest, DeletingACourseAStudentHoldsNamesTheStudentAndKeepsIt) {
    // Adam's course slot holds MA1, so deleting MA1 is refused with a message naming him, and the
    // record stays.
    Schueler("Adam", "MA", "MA1");
    boxen->answer(mrOk);
    Bedienen({[](QDialog& d) {
        TFormKurs& f = KursFenster(d);
        ZeileWaehlen(f.GridKurs, 2);
        Klick(f.SpeedButtonLoeschen);
        f.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Kurs \"MA1\" muss erst aus Schülerdatei (Schüler \"Adam, Vorname\") "
                                         "entfernt werden.")});
    EXPECT_NE(KursSatz("MA1"), nullptr);
}

TEST_F(CoursesWindowTest, DeletingACourseOnlyARailHoldsAsksAndLeavesTheRail) {
    TClassSchienen schienen;
    SchienenDatei->InClassKopieren(schienen);
    (*schienen.Schienen)[1].siKurs[1] = "MA1";
    SchienenDatei->VonClassKopieren(schienen);
    for (int antwort : {mrNo, mrYes}) {
        // Each pass gets its own dialog fake, so shownTexts holds only that pass's question.
        ScopedDialogs eigene;
        eigene->answer(antwort);
        Bedienen({[](QDialog& d) {
            TFormKurs& f = KursFenster(d);
            ZeileWaehlen(f.GridKurs, 2);
            Klick(f.SpeedButtonLoeschen);
            f.MenuBeenden->trigger();
        }});
        KursdateiBearbeiten();
        EXPECT_EQ(eigene->shownTexts(), QStringList{QStringLiteral("Kurs MA1 löschen?")});
        EXPECT_EQ(KursSatz("MA1") == nullptr, antwort == mrYes);
    }
    // Only the Yes pass removed MA1, which leaves two courses.
    EXPECT_EQ(KurseDatei->Arr.AnzKurse, 2);
    SchienenDatei->InClassKopieren(schienen);
    // Deleting a course held only by a rail asks first, and the rail's MA1 entry is left in place.
    EXPECT_EQ((*schienen.Schienen)[1].siKurs[1].toString(), QStringLiteral("MA1"));
}

TEST_F(CoursesWindowTest, RenameRefusesACaseChangeAndCarriesANewNameToStudentsAndRails) {
    Schueler("Adam", "MA", "MA1");
    TClassSchienen schienen;
    SchienenDatei->InClassKopieren(schienen);
    (*schienen.Schienen)[1].siKurs[2] = "MA1";
    SchienenDatei->VonClassKopieren(schienen);
    Bedienen({[this](QDialog& d) {
        TFormKurs& f = KursFenster(d);
        ZeileWaehlen(f.GridKurs, 2);
        // Only in display mode.
        Klick(f.SpeedButtonAendern);
        // Clicking the short form while in changed mode gets the "display mode only" message,
        // which this OK answers.
        boxen->answer(mrOk);
        QTest::mouseClick(f.EditKurzform, Qt::LeftButton);
        Klick(f.SpeedButtonAbbruch);

        // "ma1" differs from MA1 only in case and is still refused as an existing short form; the
        // text answer fills the "Neuer Name:" prompt.
        boxen->answerText(QStringLiteral("ma1"));
        boxen->answer(mrOk);
        QTest::mouseClick(f.EditKurzform, Qt::LeftButton);
        boxen->answerText(QStringLiteral("MA9"));
        // The menu entry opens the same prompt; here it gets "MA9", which is free.
        f.MenuKurzformAendern->trigger();
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("MA9"));
        // The grid is sorted again under the new name.
        EXPECT_EQ(Spalte(f.GridKurs, 0), (QStringList{"De1", "MA9", "ma2"}));
        f.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    EXPECT_EQ(boxen->shownTexts(),
              (QStringList{TBearbeitungsProtokoll::NurImAnzeigemodusText(), QStringLiteral("Neuer Name:"),
                           QStringLiteral("Kurzform \"ma1\" bereits vorhanden."), QStringLiteral("Neuer Name:")}));
    EXPECT_EQ(KursSatz("MA1"), nullptr);
    EXPECT_NE(KursSatz("MA9"), nullptr);
    // The rename is carried to student slot 1 and rail slot 2, which both held MA1.
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[1].sKurs[1].toString(), QStringLiteral("MA9"));
    SchienenDatei->InClassKopieren(schienen);
    EXPECT_EQ((*schienen.Schienen)[1].siKurs[2].toString(), QStringLiteral("MA9"));
}

TEST_F(CoursesWindowTest, PrintCommandsPassTheListAndTheCurrentShortForm) {
    QStringList aufrufe;
    // Only the list name and the first two texts are recorded, joined with "|".
    DrucklisteAufrufenHook = [&](const QString& name, const QString& t1, const QString& t2, const QString&,
                                 const QString&, const QString&) {
        aufrufe.append(name + QLatin1Char('|') + t1 + QLatin1Char('|') + t2);
    };
    Bedienen({[](QDialog& d) {
        TFormKurs& f = KursFenster(d);
        ZeileWaehlen(f.GridKurs, 3);
        f.MenuKursliste->trigger();
        f.MenuListeAllerKurse->trigger();
        f.MenuBeenden->trigger();
    }});
    KursdateiBearbeiten();
    // Both print commands pass the current course ma2 as their first text and an empty second
    // text.
    EXPECT_EQ(aufrufe, (QStringList{"Kursliste|ma2|", "Liste aller Kurse|ma2|"}));
}

} // namespace
