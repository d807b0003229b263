// The students' panes, the key dialog and the module settings typed into with real
// keys: each value is stored exactly (the saved year group opened again) or refused
// with a message naming the field while the window stays open.
#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/settings_dialog.h"
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_subjects_pane.h"
#include "tests/courseapp/typed_fields_fixture.h"

#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace {

// One field of the students window: typed into the pane, taken with "Übernehmen".
struct SchuelerEingabe {
    bool fachwahl; // a field of the subject choice pane, else of "Persönliche Daten"
    // The object name looked up with findChild in the chosen pane; it is read as Latin-1, so it
    // must hold plain ASCII.
    const char* feld;
    // The text that LeerenUndTippen types key by key into the emptied field.
    QString getippt;
    // The expected messages in the order shown. Its size also sets how many mrOk answers are
    // queued, one for each refusal box.
    QStringList meldungen;
    // Runs after SpeichernUndWiederOeffnen, so it reads the record kept in the saved and reopened
    // year group rather than what the pane shows.
    std::function<QString()> lesen;
    // What is stored. A text too long keeps its first n characters, and a refused letter is simply
    // missing, so "Łódź" in Wohnort keeps "ód".
    QString erwartet;
};

using TypedStudents = TypedFieldsTest;

} // namespace

TEST_F(TypedStudents, EveryPaneFieldStoresExactlyOrRefusesNamingTheField) {
    // Cuts to the first n characters. bis(Text(101), 100) is the 101-character text without its
    // last character, which is what a 100-character field holds.
    const auto bis = [](const QString& s, int n) { return s.left(n); };
    // A field can refuse more than once: "Spanisch" and "Englisch" have 8 characters against a
    // limit of 5, so each brings three ZuLang messages. "Łódź" brings one Zeichen message for each
    // of its two refused letters.
    const SchuelerEingabe eingaben[] = {
        {false,
         "EditNachname",
         Text(101),
         {ZuLang("Nachname", 100)},
         [] { return Bea().sNachname; },
         bis(Text(101), 100)},
        {false,
         "EditNachname",
         QStringLiteral("Łódź-Ñúñez"),
         {},
         [] { return Bea().sNachname; },
         QStringLiteral("Łódź-Ñúñez")},
        {false, "EditVorname", Text(101), {ZuLang("Vorname", 100)}, [] { return Bea().sVorname; }, bis(Text(101), 100)},
        {false,
         "EditBemerkungen",
         Text(101),
         {ZuLang("Bemerkungen", 100)},
         [] { return Bea().sBemerkungen; },
         bis(Text(101), 100)},
        {false,
         "EditBemerkungen",
         QStringLiteral("gut ő"),
         {Zeichen(QStringLiteral("ő"), "Bemerkungen")},
         [] { return Bea().sBemerkungen; },
         QStringLiteral("gut ")},
        {false,
         "HistoryComboWohnort",
         QStringLiteral("Łódź"),
         {Zeichen(QStringLiteral("Ł"), "Wohnort"), Zeichen(QStringLiteral("ź"), "Wohnort")},
         [] { return Bea().sWohnort.toString(); },
         QStringLiteral("ód")},
        {false,
         "HistoryComboWohnort",
         Text(51),
         {ZuLang("Wohnort", 50)},
         [] { return Bea().sWohnort.toString(); },
         bis(Text(51), 50)},
        {false,
         "HistoryComboPLZ",
         QStringLiteral("012345"),
         {ZuLang("PLZ", 5)},
         [] { return Bea().sPLZ.toString(); },
         QStringLiteral("01234")},
        {false,
         "HistoryComboStrasse",
         Text(51),
         {ZuLang("Straße", 50)},
         [] { return Bea().sStrasse.toString(); },
         bis(Text(51), 50)},
        {false,
         "EditKlasse",
         Text(11),
         {ZuLang("Klasse", 10)},
         [] { return Bea().sKlasse.toString(); },
         bis(Text(11), 10)},
        {false,
         "EditAbschlussart",
         QStringLiteral("123"),
         {ZuLang("Abschlussart", 2)},
         [] { return Bea().sAbschlussart.toString(); },
         QStringLiteral("12")},
        {false,
         "EditMerkmal1",
         QStringLiteral("Spanisch"),
         {ZuLang("Merkmal 1", 5), ZuLang("Merkmal 1", 5), ZuLang("Merkmal 1", 5)},
         [] { return Bea().sMerkmal[1].toString(); },
         QStringLiteral("Spani")},
        {true,
         "EditPrSFach1",
         QStringLiteral("Englisch"),
         {ZuLang("Fach", 5), ZuLang("Fach", 5), ZuLang("Fach", 5)},
         [] { return Bea().sPrSFach[1].toString(); },
         QStringLiteral("Engli")},
        {true,
         "EditPrFach2",
         QStringLiteral("KUŞ"),
         {Zeichen(QStringLiteral("Ş"), "Fach")},
         [] { return Bea().sPrFach[2].toString(); },
         QStringLiteral("KU")},
        {true,
         "ComboBoxPrNote1",
         QStringLiteral("x2"),
         {NurZiffern("Note")},
         [] { return QString::number(Bea().sPrNote[1]); },
         QStringLiteral("2")},
    };
    // The fixture's SetUp has already run for the first entry. Each later entry tears down and
    // sets up again because the entry before it saved and reopened the year group.
    bool erste = true;
    for (const SchuelerEingabe& e : eingaben) {
        // Names the field and the typed text, so a failure shows which entry it came from.
        SCOPED_TRACE(std::string(e.feld) + " \"" + e.getippt.toStdString() + "\"");
        if (!erste) {
            TearDown();
            SetUp();
        }
        erste = false;
        // A fresh ScriptedDialogs means messageTexts later holds only this entry's messages.
        boxen.get() = ScriptedDialogs();
        for (qsizetype i = 0; i < e.meldungen.size(); ++i)
            boxen->answer(mrOk);
        // The handler runs on the students window once Oeffnen shows it.
        Oeffnen({[&](QDialog& d) {
            TFormSchueler& f = Fenster(d);
            // The subject pane is opened through its menu only if it is not already shown.
            if (e.fachwahl && !f.FensterFachwahl())
                Menue(f, "MenuFensterFachwahl")->trigger();
            // Both branches are cast to QWidget* so the conditional has one type.
            QWidget* teil =
                e.fachwahl ? static_cast<QWidget*>(f.FensterFachwahl()) : static_cast<QWidget*>(f.FensterPersoenlich());
            ASSERT_NE(teil, nullptr);
            QWidget* feld = teil->findChild<QWidget*>(QString::fromLatin1(e.feld));
            ASSERT_NE(feld, nullptr);
            LeerenUndTippen(feld, e.getippt);
            // Typing alone puts the student into edit, even when every key was refused.
            EXPECT_TRUE(f.Bearbeitung());
            Klick(f.SpeedButtonUebernehmen);
            // "Übernehmen" ends the edit here because the refused characters never reached the
            // field, so nothing left in it stops the save.
            EXPECT_FALSE(f.Bearbeitung());
            d.close();
        }});
        // Joining with '|' into one std::string makes a mismatch print both message lists in
        // readable form.
        EXPECT_EQ(boxen->messageTexts().join(QLatin1Char('|')).toStdString(),
                  e.meldungen.join(QLatin1Char('|')).toStdString());
        SpeichernUndWiederOeffnen();
        EXPECT_EQ(e.lesen().toStdString(), e.erwartet.toStdString());
    }
}

// "Bemerkungen" held by the program with a letter its column cannot keep (as an import
// puts it): "Übernehmen" names it and keeps the student in the edit.
TEST_F(TypedStudents, AValueTheRecordCannotKeepIsNamedAtTheSaveAndTheEditStays) {
    // Held in the array as read, not yet through the table's code page.
    (*SchuelerDatei->Arr.Schueler)[1].sBemerkungen = QStringLiteral("Łódź");
    // One OK for the single message that names "Ł" at the first "Übernehmen".
    boxen->answer(mrOk);
    Oeffnen({[&](QDialog& d) {
        TFormSchueler& f = Fenster(d);
        TFormFensterPersoenlich* p = f.FensterPersoenlich();
        LeerenUndTippen(p->EditVorname, QStringLiteral("Beate"));
        // This save is refused because Bemerkungen still holds "Ł". The edit stays open and focus
        // moves to Bemerkungen.
        Klick(f.SpeedButtonUebernehmen);
        EXPECT_TRUE(f.Bearbeitung());
        EXPECT_EQ(d.focusWidget(), p->EditBemerkungen);
        LeerenUndTippen(p->EditBemerkungen, QStringLiteral("Lodz"));
        // With "Lodz" in Bemerkungen, the second save takes both fields. The Vorname typed before
        // the refused save is kept.
        Klick(f.SpeedButtonUebernehmen);
        EXPECT_FALSE(f.Bearbeitung());
        d.close();
    }});
    EXPECT_EQ(boxen->messageTexts(), QStringList{Zeichen(QStringLiteral("Ł"), "Bemerkungen")});
    EXPECT_EQ(Bea().sVorname, QStringLiteral("Beate"));
    EXPECT_EQ(Bea().sBemerkungen, QStringLiteral("Lodz"));
}

// The key dialog names an empty name and keeps any letter of a name.
TEST_F(TypedStudents, TheKeyDialogNamesAnEmptyNameAndKeepsEveryLetter) {
    // Three OKs for three refusals: empty Nachname, empty Vorname, then a Vorname that is too
    // long.
    for (int i = 0; i < 3; ++i)
        boxen->answer(mrOk);
    QString nachname;
    QString vorname;
    QString geburt;
    Bedienen({[&](QDialog& d) {
        auto& k = dynamic_cast<TFormSchluessel&>(d);
        // OK with both names empty names Nachname first, keeps the dialog open and puts focus on
        // it.
        k.ButtonOk->click();
        EXPECT_TRUE(k.isVisible());
        EXPECT_EQ(d.focusWidget(), k.EditNachname);
        LeerenUndTippen(k.EditNachname, QStringLiteral("Dvořák"));
        k.ButtonOk->click();
        EXPECT_TRUE(k.isVisible());
        EXPECT_EQ(d.focusWidget(), k.EditVorname);
        LeerenUndTippen(k.EditVorname, QStringLiteral("Zoë ") + Text(97));
        k.ButtonOk->click();
    }});
    // Bedienen only queues the handler. It runs when this call shows the key dialog, and the call
    // returns true after the last OK is accepted.
    EXPECT_TRUE(SchuelerSchluesselDialog(nachname, vorname, geburt));
    EXPECT_EQ(boxen->messageTexts(), (QStringList{Leer("Nachname"), Leer("Vorname"), ZuLang("Vorname", 100)}));
    EXPECT_EQ(nachname, QStringLiteral("Dvořák"));
    EXPECT_EQ(vorname, QStringLiteral("Zoë ") + Text(97).left(96));
}

// "Einstellungen": a number out of its range, Enter or OK, is named with its range;
// the dialog stays open and nothing is written until it is right.
TEST_F(TypedStudents, ASettingOutOfItsRangeKeepsTheDialogOpen) {
    struct Fall {
        const char* feld;
        // The index of the PageControl1 tab that holds the spin box.
        int seite;
        const char* getippt;
        QString meldung;
        // The key in section "Einstellungen" where the corrected value is expected.
        const char* schluessel;
        // Typed after the refusal. It must lie inside the range so that OK closes the dialog and
        // writes it.
        const char* richtig;
    };
    const Fall faelle[] = {
        {"SpinEditJahrgang", 0, "0", Bereich("Klassenstufe", 1, 13), "Jahrgang", "13"},
        {"SpinEditJahrgang", 0, "", Bereich("Klassenstufe", 1, 13), "Jahrgang", "7"},
        {"SpinEditSchienen", 1, "", Bereich("maximale Schienenzahl", 1, 20), "BlockungAnzeigeSchienen", "20"},
        {"SpinEditKurseProSchiene", 1, "0", Bereich("Kurse pro Schiene", 1, 15), "BlockungAnzeigeKurseProSchiene",
         "15"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " \"" + f.getippt + "\"");
        boxen.get() = ScriptedDialogs();
        boxen->answer(mrOk);
        // Erasing the section means the read at the end sees only what this case wrote.
        JahrgangIni->EraseSection(QStringLiteral("Einstellungen"));
        Bedienen({[&](QDialog& d) {
            auto& e = dynamic_cast<TFormEinstell&>(d);
            auto* feld = e.findChild<QSpinBox*>(QString::fromLatin1(f.feld));
            ASSERT_NE(feld, nullptr);
            // Shows the page of the spin box before anything is typed into it.
            e.PageControl1->setCurrentIndex(f.seite);
            LeerenUndTippen(feld, QString::fromLatin1(f.getippt));
            // Return in the spin box is checked the same way as OK: the range is named and the
            // dialog stays open.
            QTest::keyClick(feld, Qt::Key_Return);
            EXPECT_TRUE(e.isVisible());
            // The refused text stays in the field as typed. It is not clamped to the range.
            EXPECT_EQ(feld->cleanText(), QString::fromLatin1(f.getippt)) << "what was typed stays";
            EXPECT_EQ(d.focusWidget(), feld);
            LeerenUndTippen(feld, QString::fromLatin1(f.richtig));
            e.ButtonOk->click();
        }});
        EXPECT_TRUE(EinstellungenBearbeiten(0));
        EXPECT_EQ(boxen->messageTexts(), QStringList{f.meldung});
        // The empty default makes a key that was never written compare unequal to richtig.
        EXPECT_EQ(JahrgangIni->ReadString(QStringLiteral("Einstellungen"), QString::fromLatin1(f.schluessel), {}),
                  QString::fromLatin1(f.richtig));
    }
}
