// The examinee list's settings dialog driven offscreen, and the whole list from the
// catalogue entry: settings, template, choice of subjects and preview.
#include "courseapp/core/year_group_change_watch.h"
#include "tests/printlists/exam_subject_lists_fixture.h"

#include "foundation/ui/two_list_choice_dialog.h"
#include "printlists/examinee_list.h"
#include "printlists/ui/exam_subject_lists_print.h"
#include "printlists/ui/examinee_list_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

namespace {

// Tests change the globals Grunddaten and JahrgangGeaendert, so TearDown resets both before the
// base fixture's TearDown.
class ExamineeListDialog : public ExamSubjectListsTest {
protected:
    void TearDown() override {
        Grunddaten = TGrunddaten{};
        JahrgangGeaendert = false;
        ExamSubjectListsTest::TearDown();
    }
    // This collects every item text in list order, so both the offer and its order are compared.
    static QStringList arten(QComboBox* c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    }
    // The click lands 6 pixels from the left edge at mid-height, where the box's indicator sits,
    // so the box is toggled the way a user would toggle it.
    static void ankreuzen(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }
    // The fallback "-" tells a missing key apart from a key stored empty.
    QString gespeichert(const char* key) const { return m_ini->ReadString("DruckPruefungsliste", key, "-"); }
};

TEST_F(ExamineeListDialog, TheStateDecidesTheKindsOfferedAndTheDefault) {
    // For each state number the table gives the kinds offered, in order, and the kind preselected;
    // only some states get a fourth pair, and it differs between them.
    const struct {
        int land;
        QStringList angeboten;
        const char* vorgewaehlt;
    } laender[] = {
        {16, {"P1-P2", "P1-P3", "P3", "P4", "P5", "P4-P5", "Zusatz"}, "P1-P3"},
        {8, {"P1-P2", "P1-P3", "P3", "P4", "P5", "P3-P4", "Zusatz"}, "P1-P2"},
        {14, {"P1-P2", "P1-P3", "P3", "P4", "P5", "P3-P4", "Zusatz"}, "P1-P2"},
        {13, {"P1-P2", "P1-P3", "P3", "P4", "P5", "P4-P5", "Zusatz"}, "P1-P2"},
        {9, {"P1-P2", "P1-P3", "P3", "P4", "P5", "Zusatz"}, "P1-P2"},
    };
    for (const auto& l : laender) {
        SCOPED_TRACE(l.land);
        Grunddaten.Bundesland = l.land;
        JahrgangStandMerken();
        Bedienen({[&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Einstellungen der Pruefungsliste");
            QComboBox* art = Kind<QComboBox>(d, "ComboBoxArt");
            ASSERT_TRUE(art);
            EXPECT_EQ(arten(art), l.angeboten);
            EXPECT_EQ(art->currentText(), l.vorgewaehlt);
            // The list-settings box is hidden in this dialog; its value is still kept, as a later
            // test shows.
            EXPECT_FALSE(Kind<QCheckBox>(d, "CheckBoxListeneinstellungen")->isVisible());
            Klicken(d, "ButtonAbbrechen");
        }});
        // On cancel the function returns false and writes nothing.
        EXPECT_FALSE(drucklisten::PruefungslisteEinstZeigen());
        // Cancelled: nothing is written and the year group stays unmodified.
        EXPECT_FALSE(JahrgangUngespeichert());
        EXPECT_FALSE(m_ini->SectionExists("DruckPruefungsliste"));
    }
}

TEST_F(ExamineeListDialog, TheCheckBoxesTieAndOkWritesEveryKey) {
    // A stored kind, a hidden flag and a foreign key are set up before the dialog opens.
    m_ini->WriteString("DruckPruefungsliste", "Art", "P5");
    m_ini->WriteBool("DruckPruefungsliste", "Listeneinstellungen", true);
    m_ini->WriteString("DruckPruefungsliste", "Fremd", "1");
    Bedienen({[&](QDialog& d) {
        QCheckBox* sort = Kind<QCheckBox>(d, "CheckBoxSortNachKurs");
        QCheckBox* seite = Kind<QCheckBox>(d, "CheckBoxEineSeiteProKurs");
        EXPECT_EQ(Kind<QComboBox>(d, "ComboBoxArt")->currentText(), "P5");
        ankreuzen(seite); // ticks the order by course as well
        EXPECT_TRUE(sort->isChecked() && seite->isChecked());
        ankreuzen(sort); // unticking the order unticks the page per course
        EXPECT_FALSE(sort->isChecked() || seite->isChecked());
        ankreuzen(sort); // the order alone
        EXPECT_TRUE(sort->isChecked());
        EXPECT_FALSE(seite->isChecked());
        ankreuzen(seite);
        ankreuzen(seite); // unticking the page keeps the order
        EXPECT_TRUE(sort->isChecked());
        EXPECT_FALSE(seite->isChecked());
        Klicken(d, "ButtonOk");
    }});
    EXPECT_TRUE(drucklisten::PruefungslisteEinstZeigen());
    // After Ok, the section holds exactly these four keys in this order; the foreign key Fremd is
    // gone.
    EXPECT_EQ(m_ini->ReadSection("DruckPruefungsliste"),
              (QStringList{"SortNachKurs", "EineSeiteProKurs", "Art", "Listeneinstellungen"}));
    EXPECT_EQ(gespeichert("SortNachKurs"), "1");
    EXPECT_EQ(gespeichert("EineSeiteProKurs"), "0");
    EXPECT_EQ(gespeichert("Art"), "P5");
    EXPECT_EQ(gespeichert("Listeneinstellungen"), "1"); // kept though not shown
}

TEST_F(ExamineeListDialog, DefaultsAreShownAfterTheWarningAndStoredOnlyByOk) {
    Grunddaten.Bundesland = 16;
    m_ini->WriteString("DruckPruefungsliste", "Art", "Zusatz");
    m_ini->WriteBool("DruckPruefungsliste", "SortNachKurs", true);
    m_ini->WriteBool("DruckPruefungsliste", "EineSeiteProKurs", true);
    // The two answers are used in order: the first Vorgabe is refused, the second accepted.
    boxen->answer(mrCancel);
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        QComboBox* art = Kind<QComboBox>(d, "ComboBoxArt");
        Klicken(d, "ButtonVorgabe"); // refused
        EXPECT_EQ(art->currentText(), "Zusatz");
        Klicken(d, "ButtonVorgabe");
        EXPECT_EQ(art->currentText(), "P1-P3");
        EXPECT_FALSE(Kind<QCheckBox>(d, "CheckBoxSortNachKurs")->isChecked());
        EXPECT_FALSE(Kind<QCheckBox>(d, "CheckBoxEineSeiteProKurs")->isChecked());
        Klicken(d, "ButtonAbbrechen");
    }});
    EXPECT_FALSE(drucklisten::PruefungslisteEinstZeigen());
    // Each Vorgabe click showed the same warning once.
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown()[0].text,
              "Achtung! Alle Einstellungen dieser Seite werden auf die Vorgabewerte zurückgesetzt.");
    EXPECT_EQ(boxen->shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(boxen->shown()[0].buttons, mbOKCancel);
    // Abbrechen after the accepted Vorgabe kept the stored values.
    EXPECT_EQ(gespeichert("Art"), "Zusatz");
    EXPECT_EQ(gespeichert("SortNachKurs"), "1");
}

class ExamineeListEntry : public ExamineeListDialog {
protected:
    void SetUp() override {
        ExamineeListDialog::SetUp();
        // Three subjects and one course D-1 in D. Zwei takes M and D, with D in course D-1; Drei
        // takes M, E and D, with no course.
        for (const char* f : {"M", "D", "E"})
            fach(f, 2);
        kurs("D-1", "D", "Mül");
        pruefling("Zwei", "10a", {"M", "D"}, {{"D", "D-1"}});
        pruefling("Drei", "10a", {"M", "E", "D"});
    }
    static void VorlageOk(QDialog& d) { Klicken(d, "ButtonDrucken"); }
    // Moves the named subjects to the chosen side in that order; aAngeboten receives
    // the offer.
    static Schritt faecherWaehlen(QStringList faecher, QStringList* aAngeboten = nullptr) {
        return [faecher, aAngeboten](QDialog& d) {
            // The choice here is the real two-list dialog, so its source and target lists can be
            // reached directly.
            auto& auswahl = static_cast<TZweiListenAuswahl&>(d);
            EXPECT_EQ(d.windowTitle(), "Fächer auswählen");
            EXPECT_EQ(auswahl.DstList->count(), 0);
            QListWidget* l = auswahl.SrcList;
            // The offer is copied before anything moves, so it shows the full source list in
            // order.
            for (int i = 0; aAngeboten && i < l->count(); ++i)
                *aAngeboten << l->item(i)->text();
            for (const QString& fach : faecher) {
                const auto treffer = l->findItems(fach, Qt::MatchExactly);
                // Each subject must match exactly one item. A failed ASSERT leaves only this step,
                // not the whole test.
                ASSERT_EQ(treffer.size(), 1) << fach.toStdString();
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(treffer[0]).center());
                Klicken(d, "IncludeBtn");
            }
            Klicken(d, "OKBtn");
        };
    }
    // The preview exports its text into the file.
    Schritt vorschau(const QString& datei) {
        // The file name is queued when the step is built, before any dialog opens, so it is the
        // answer waiting when the preview asks for a file.
        boxen->answerText(datei);
        return [](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Vorschau");
            Klicken(d, "ButtonExportieren");
            d.reject();
        };
    }
};

TEST_F(ExamineeListEntry, AnEmptyKindPrintsTheFirstKindForTheChosenSubjects) {
    // "Quatsch" is not one of the kinds, so the combo box selects nothing; Ok then stores an empty
    // kind, and the print uses the first kind, P1-P2.
    m_ini->WriteString("DruckPruefungsliste", "Art", "Quatsch"); // selects no item
    const QString datei = folder->root() + "/pruefungsliste.txt";
    QStringList angeboten;
    Bedienen({[&](QDialog& d) {
                  EXPECT_EQ(Kind<QComboBox>(d, "ComboBoxArt")->currentIndex(), -1);
                  Klicken(d, "ButtonOk");
              },
              VorlageOk, faecherWaehlen({"D"}, &angeboten), vorschau(datei)});
    ::DrucklisteAufrufen("Prüfungsliste");
    EXPECT_EQ(gespeichert("Art"), "");
    EXPECT_EQ(angeboten, (QStringList{"M", "D", "E"}));
    const QString text = QString::fromUtf8(readFileBytes(datei));
    EXPECT_TRUE(text.contains("Prüfungsliste D (P1-P2)")) << text.toStdString();
    // The single row reads: number 1, "Zwei, V", course D-1, teacher Mül, separated by whitespace.
    EXPECT_TRUE(text.contains(QRegularExpression("1\\s+Zwei, V\\s+D-1\\s+Mül"))) << text.toStdString();
    // Drei, whose D comes third in the list of subjects, is not listed under P1-P2.
    EXPECT_FALSE(text.contains("Drei")) << text.toStdString();
    EXPECT_TRUE(text.contains("Kursleiter"));
}

TEST_F(ExamineeListEntry, CancellingAnyStepPrintsNothing) {
    // Three prints stop at the settings dialog, the template dialog and the subject choice in
    // turn.
    Bedienen({[](QDialog& d) { Klicken(d, "ButtonAbbrechen"); }});
    ::DrucklisteAufrufen("Prüfungsliste");
    Bedienen({[](QDialog& d) { Klicken(d, "ButtonOk"); }, [](QDialog& d) { Klicken(d, "ButtonAbbrechen"); }});
    ::DrucklisteAufrufen("Prüfungsliste");
    Bedienen({[](QDialog& d) { Klicken(d, "ButtonOk"); }, VorlageOk, [](QDialog& d) { Klicken(d, "CancelBtn"); }});
    ::DrucklisteAufrufen("Prüfungsliste");
    // None of the three cancels brings up a message box.
    EXPECT_TRUE(boxen->shown().isEmpty());
}

TEST_F(ExamineeListEntry, NoEntryOfTheseListsSaysItIsNotYetThere) {
    for (const char* name : {"Prüfungsplan Kollisionsmatrix (nach Fächern)",
                             "Prüfungsplan Kollisionsmatrix (nach Klassen und Fächern)", "Prüfungsliste"}) {
        SCOPED_TRACE(name);
        // Each list opens its first window; a cancel there ends it without a box.
        Bedienen({[](QDialog& d) {
            // The collision matrices and the examinee list name their cancel buttons differently,
            // so both names are tried.
            QAbstractButton* abbrechen = d.findChild<QAbstractButton*>("CancelBtn");
            if (!abbrechen)
                abbrechen = d.findChild<QAbstractButton*>("ButtonAbbrechen");
            ASSERT_TRUE(abbrechen);
            QTest::mouseClick(abbrechen, Qt::LeftButton);
        }});
        ::DrucklisteAufrufen(QString::fromUtf8(name));
        EXPECT_TRUE(boxen->shown().isEmpty());
    }
}

} // namespace
