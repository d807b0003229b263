/*
 * Drives the course program's student selection, the year group password and the blocking two-list
 * choice through the real dialogs that DialogHooksInstallieren puts in place. The fixture builds a
 * year group with four students and installs the hooks in SetUp. TearDown removes the hooks and
 * checks that every queued step ran. Each test queues its steps with Bedienen before calling the
 * blocking function, because the call does not return until its modal dialogs close. The helpers
 * find controls by object name and click or type into them with QTest.
 */
#include "courseapp/ui/dialog_hooks.h"

#include "blocking/engine_edits.h"
#include "blocking/ui/blocking_window.h"
#include "coursedata/student_selection.h"
#include "coursedata/year_group_open_save.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/year_group_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

using Schritt = std::function<void(QDialog&)>;

// The open year group's students with the real dialogs installed; each modal window
// that opens is shown and driven by the next scripted step, as a user would.
class DialogHooks : public ProgramFolderTest {
protected:
    // The base folder comes first, then the year group files, because schueler writes into
    // SchuelerDatei->Arr; the hooks go in last. Students 1 to 4 are in classes 10a, 10b, 10a and
    // 10c. That gives the class list 10a, 10b, 10c and two students of 10a for the class test.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        schueler(1, "Bauer", "Anna", "10a");
        schueler(2, "Adler", "Ben", "10b");
        schueler(3, "Zeh", "Carl", "10a");
        schueler(4, "Öztürk", "Deniz", "10c");
        DialogHooksInstallieren();
    }
    // The hooks go before the script is checked, so no later test inherits them. allShown fails
    // when a queued step was never reached, for example when the code opened one dialog fewer. The
    // files go before the base folder, the reverse of SetUp.
    void TearDown() override {
        DialogHooksEntfernen();
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        m_dateien.reset();
        ProgramFolderTest::TearDown();
    }

    // Writes record i in place and raises AnzSchueler to the highest index so far: after 1, 2, 3,
    // 4 it is 4, and a later call with 2 leaves it at 4. Names go through fromUtf8, so "Öztürk"
    // keeps its umlaut.
    void schueler(int i, const char* nach, const char* vor, const char* klasse) {
        TClassSchueler& arr = SchuelerDatei->Arr;
        tRecSeSchueler& s = (*arr.Schueler)[i];
        s.sNachname = QString::fromUtf8(nach);
        s.sVorname = QString::fromUtf8(vor);
        s.sKlasse = klasse;
        arr.AnzSchueler = std::max(arr.AnzSchueler, i);
    }

    void Bedienen(std::initializer_list<Schritt> schritte) { m_fenster.script(schritte); }

    TMemIniFile ini;
    ScriptedWindows m_fenster;

private:
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
};

// A missing child is reported with its object name as a non-fatal failure, and null is returned.
template <class T> T* Kind(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void Klicken(QDialog& d, const char* name) {
    QTest::mouseClick(Kind<QAbstractButton>(d, name), Qt::LeftButton);
}

// A click on the square of the question box's check box n.
void Ankreuzen(QDialog& d, int n) {
    // ASSERT_NE leaves only this helper, not the test, when the box is missing. The click lands 8
    // pixels from the left, halfway down.
    auto* box = d.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

QStringList Texte(const QListWidget* liste) {
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t.append(liste->item(i)->text());
    return t;
}

// Clicks the entries of that text, the later ones with Ctrl held.
void Markieren(QListWidget* liste, const QStringList& texte) {
    // The first click has no modifier, so it replaces any selection; each later one adds to it
    // with Ctrl. Each text must match exactly one item, or the helper stops there. Clicks go to
    // the item's centre on the viewport.
    for (int k = 0; k < texte.size(); ++k) {
        const QList<QListWidgetItem*> treffer = liste->findItems(texte.at(k), Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << texte.at(k).toStdString();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, k == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          liste->visualItemRect(treffer.first()).center());
    }
}

// The question box as the selection shows it: its text, only "Auswahl nach Klasse".
void FrageBeantworten(QDialog& d, const QString& text, bool nachKlasse) {
    // With nachKlasse the first box is ticked before OK, which leads to choosing classes first;
    // without it, the choice stays by name.
    EXPECT_EQ(Kind<QLabel>(d, "LabelInfo")->text(), text);
    EXPECT_EQ(Kind<QCheckBox>(d, "CheckBox1")->text(), QStringLiteral("Auswahl nach Klasse"));
    EXPECT_TRUE(Kind<QCheckBox>(d, "CheckBox1")->isVisible());
    EXPECT_FALSE(Kind<QCheckBox>(d, "CheckBox2")->isVisible());
    EXPECT_FALSE(Kind<QCheckBox>(d, "CheckBox3")->isVisible());
    if (nachKlasse)
        Ankreuzen(d, 1);
    Klicken(d, "ButtonOk");
}

// In the two-list choice "Auswahl...": checks both lists, marks entries on one side,
// moves them with ">" or "<" and confirms.
Schritt Auswaehlen(QStringList links, QStringList rechts, QStringList markieren, const char* knopf) {
    // Captures by copy, since the step runs only when the dialog opens, after this function has
    // returned. For "IncludeBtn" the entries are marked in the left list; for any other button
    // they are marked in the right one.
    return [=](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswahl..."));
        auto* src = Kind<QListWidget>(d, "SrcList");
        auto* dst = Kind<QListWidget>(d, "DstList");
        EXPECT_EQ(Texte(src), links);
        EXPECT_EQ(Texte(dst), rechts);
        Markieren(QByteArray(knopf) == "IncludeBtn" ? src : dst, markieren);
        Klicken(d, knopf);
        Klicken(d, "OKBtn");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    };
}

} // namespace

// The saved section lists Zeh and "Gelöscht, Hans", a name no student has, so only Zeh starts on
// the right. Moving Adler and Öztürk returns Zeh, Öztürk, Adler. The section is rewritten in index
// order 2, 3, 4, and the unknown name is dropped.
TEST_F(DialogHooks, SelectionByNameGoesThroughTheRealDialogsAndIsStored) {
    ini.SetStrings(QStringLiteral("[Kursliste]\r\n1=Zeh, Carl\r\n2=Gelöscht, Hans\r\n"));
    Bedienen({
        [](QDialog& d) { FrageBeantworten(d, QStringLiteral("Auswahl Kursliste"), false); },
        // The saved selection on the right, everyone else sorted as German names sort.
        Auswaehlen({"Adler, Ben", "Bauer, Anna", "Öztürk, Deniz"}, {"Zeh, Carl"}, {"Adler, Ben", "Öztürk, Deniz"},
                   "IncludeBtn"),
    });
    QStringList liste;
    ASSERT_TRUE(SchuelerAuswahlBearbeiten(QStringLiteral("Auswahl Kursliste"), QStringLiteral("Kursliste"),
                                          SchuelerDatei->Arr, ini, liste));
    // The dialog's order: entries moved together arrive in reverse order.
    EXPECT_EQ(liste, (QStringList{"Zeh, Carl", "Öztürk, Deniz", "Adler, Ben"}));
    // Stored in the students' array order.
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Kursliste")),
              (QStringList{"1=Adler, Ben", "2=Zeh, Carl", "3=Öztürk, Deniz"}));
}

// Ticking the box first offers the classes found among the students. Taking 10a offers its
// students as "class, name" on the right, with the other classes on the left. Excluding Zeh leaves
// Bauer. The section name is empty, and [Kurs] stays as it was.
TEST_F(DialogHooks, SelectionByClassChoosesClassesThenStudentsAndStoresNothing) {
    ini.SetStrings(QStringLiteral("[Kurs]\r\n1=Adler, Ben\r\n"));
    Bedienen({
        [](QDialog& d) { FrageBeantworten(d, QStringLiteral("Kurs"), true); },
        Auswaehlen({"10a", "10b", "10c"}, {}, {"10a"}, "IncludeBtn"),
        // The students of the chosen class, by class and name; one of them is taken back.
        Auswaehlen({"10b", "10c"}, {"10a, Bauer, Anna", "10a, Zeh, Carl"}, {"10a, Zeh, Carl"}, "ExcludeBtn"),
    });
    QStringList liste;
    ASSERT_TRUE(SchuelerAuswahlBearbeiten(QStringLiteral("Kurs"), QString(), SchuelerDatei->Arr, ini, liste));
    EXPECT_EQ(liste, QStringList{"Bauer, Anna"});
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Kurs")), QStringList{"1=Adler, Ben"});
}

// Cancel on the question box returns false at once, even with the class box ticked, and the saved
// section is left alone.
TEST_F(DialogHooks, CancellingTheQuestionBoxEndsTheSelection) {
    ini.SetStrings(QStringLiteral("[Kurs]\r\n1=Adler, Ben\r\n"));
    Bedienen({[](QDialog& d) {
        Ankreuzen(d, 1);
        Klicken(d, "ButtonAbbrechen");
    }});
    QStringList liste{QStringLiteral("vorher")};
    EXPECT_FALSE(SchuelerAuswahlBearbeiten(QStringLiteral("Kurs"), QString(), SchuelerDatei->Arr, ini, liste));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Kurs")), QStringList{"1=Adler, Ben"});
}

// The password is written through kontext.JahrgangPasswort. The seven-character try raises one
// box, answered with mrOk, and the dialog stays open. The eleven-character try closes it.
TEST_F(DialogHooks, YearGroupPasswordIsSetInTheRealChangePasswordDialog) {
    QString passwort;
    TJahrgangKontext kontext;
    kontext.JahrgangPasswort = &passwort;
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    Bedienen({[](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Passworteingabe"));
        // No password yet: nothing old to confirm; the fields are masked, with a switch.
        EXPECT_FALSE(Kind<QWidget>(d, "PanelPasswortAlt")->isVisible());
        EXPECT_TRUE(Kind<QCheckBox>(d, "CheckBoxAnzeigen")->isVisible());
        auto* neu = Kind<QLineEdit>(d, "EditPasswortNeu");
        auto* wiederholung = Kind<QLineEdit>(d, "EditPasswortNeu2");
        EXPECT_EQ(neu->echoMode(), QLineEdit::Password);
        // Seven characters are too short for a year group.
        QTest::keyClicks(neu, QStringLiteral("kurz123"));
        QTest::keyClicks(wiederholung, QStringLiteral("kurz123"));
        Klicken(d, "ButtonOk");
        EXPECT_NE(d.result(), QDialog::Accepted);
        neu->clear();
        wiederholung->clear();
        QTest::keyClicks(neu, QStringLiteral("Jahrgang10a"));
        QTest::keyClicks(wiederholung, QStringLiteral("Jahrgang10a"));
        Klicken(d, "ButtonOk");
    }});
    ASSERT_TRUE(JahrgangPasswortAbfragen(kontext, false));
    EXPECT_EQ(passwort, QStringLiteral("Jahrgang10a"));
    EXPECT_EQ(boxen->shownTexts(), QStringList{"Passwort zu kurz (mind. 8 Zeichen)."});
}

namespace {

// M is added after the E already on the right, so ziel reads E, M and quelle keeps D.
// DialogHooksEntfernen clears both hooks, and TearDown calls it once more.
TEST_F(DialogHooks, BlockingSelectionsGoThroughTheRealTwoListChoice) {
    Bedienen({Auswaehlen({"D", "M"}, {"E"}, {"M"}, "IncludeBtn")});
    ASSERT_TRUE(AuswahlDlgZeigenHook);
    QStringList quelle{QStringLiteral("D"), QStringLiteral("M")};
    QStringList ziel{QStringLiteral("E")};
    ASSERT_TRUE(AuswahlDlgZeigenHook(quelle, ziel, QStringLiteral("Auswahl...")));
    EXPECT_EQ(quelle, QStringList{QStringLiteral("D")});
    EXPECT_EQ(ziel, (QStringList{QStringLiteral("E"), QStringLiteral("M")}));
    ASSERT_TRUE(EinstellungenBearbeitenHook);

    DialogHooksEntfernen();
    EXPECT_FALSE(AuswahlDlgZeigenHook);
    EXPECT_FALSE(EinstellungenBearbeitenHook);
}

} // namespace
