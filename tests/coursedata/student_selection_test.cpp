/*
 * Tests two groups of dialog-driven helpers with the global dialog hooks replaced by scripted
 * answers. The first group reads, writes and edits saved student selections. These are stored in a
 * settings section as "Surname, First name" entries, checked against the student array, and chosen
 * either by name or by class through a question box and a two-list dialog. The second group
 * chooses a timetable project file, decrypts it with a password, and returns its members. The
 * default password from the system settings is offered first, and a second, empty prompt follows.
 */
#include "coursedata/student_selection.h"
#include "coursedata/timetable_project_choice.h"

#include "foundation/crypto/file_container.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/paths.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// ---- saved selections

class StudentRailHelpersSelection : public ::testing::Test {
protected:
    // The students are not in name order, so the tests can tell name order from array order.
    void SetUp() override {
        schueler(1, "Bauer", "Anna", "10a");
        schueler(2, "Adler", "Ben", "10b");
        schueler(3, "Zeh", "Carl", "10a");
    }
    // Both hooks are global; clearing them keeps one test's answers from reaching the next.
    void TearDown() override {
        FrageBoxHook = nullptr;
        AuswahlListenHook = nullptr;
    }
    void schueler(int i, const char* nach, const char* vor, const char* klasse) {
        tRecSeSchueler& s = (*arr.Schueler)[i];
        s.sNachname = QString::fromUtf8(nach);
        s.sVorname = QString::fromUtf8(vor);
        s.sKlasse = klasse;
        arr.AnzSchueler = std::max(arr.AnzSchueler, i);
    }
    // The question box answered with OK and the given choice "Auswahl nach Klasse".
    void frage(bool aNachKlasse, bool aOk = true) {
        // The question text and both check labels are recorded; the first check value becomes the
        // by-class choice, and the return value decides OK or cancel.
        FrageBoxHook = [=, this](const QString&, const QString& aText, const QString& aCheck1, const QString& aCheck2,
                                 const QString&, bool& aWert1, bool&, bool&) {
            fragen.append(aText + QLatin1Char('|') + aCheck1 + QLatin1Char('|') + aCheck2);
            aWert1 = aNachKlasse;
            return aOk;
        };
    }
    // Each call of the two-list dialog records both lists and moves the named entries.
    void auswahl(QList<QStringList> aZuWaehlen) {
        // The call number picks which entries are moved; value() gives an empty list for calls
        // beyond those given. The lists are recorded before anything is moved.
        AuswahlListenHook = [this, aZuWaehlen](QStringList& aNicht, QStringList& aGewaehlt, const QString& aTitel) {
            aufrufe.append({aNicht, aGewaehlt, {aTitel}});
            const QStringList zuWaehlen = aZuWaehlen.value(int(aufrufe.size()) - 1);
            for (const QString& e : zuWaehlen) {
                aNicht.removeAll(e);
                aGewaehlt.append(e);
            }
            return true;
        };
    }

    TClassSchueler arr;
    TMemIniFile ini;
    QStringList fragen;
    // Each call holds the not-chosen list, the chosen list and a one-entry list with the title.
    QList<QList<QStringList>> aufrufe;
};

} // namespace

TEST_F(StudentRailHelpersSelection, ReadKeepsOnlyExistingStudents) {
    ini.SetStrings(QStringLiteral("[Kurs]\r\n1=Zeh, Carl\r\n2=Gelöscht, Hans\r\n3=Bauer, Anna\r\n4=Adler, Ben\r\n"));
    QStringList liste{QStringLiteral("alt")};
    // The list's earlier entry is replaced. Names with no matching student are dropped, and the
    // file's order is kept.
    SchuelerAuswahlLesen(0, QStringLiteral("Kurs"), arr, ini, liste);
    // Key 4 lies beyond the number of students and is not read.
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Zeh, Carl"), QStringLiteral("Bauer, Anna")}));
    // A first argument of 1 and an empty section name both give an empty list.
    SchuelerAuswahlLesen(1, QStringLiteral("Kurs"), arr, ini, liste);
    EXPECT_TRUE(liste.isEmpty());
    SchuelerAuswahlLesen(0, QString(), arr, ini, liste);
    EXPECT_TRUE(liste.isEmpty());
}

TEST_F(StudentRailHelpersSelection, WriteStoresStudentsInArrayOrder) {
    ini.SetStrings(QStringLiteral("[Kurs]\r\n1=x\r\n2=y\r\n3=z\r\n4=w\r\n"));
    const QStringList liste{QStringLiteral("Zeh, Carl"), QStringLiteral("Fremd, Eva"), QStringLiteral("Bauer, Anna")};
    // With a first argument of 1 the section keeps its four old keys.
    SchuelerAuswahlSchreiben(1, QStringLiteral("Kurs"), arr, ini, liste);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Kurs")).size(), 4);
    // With 0, the known students are written renumbered from 1 in array order (Bauer is student 1,
    // Zeh student 3). "Fremd, Eva" is dropped, and the surplus old keys are removed.
    SchuelerAuswahlSchreiben(0, QStringLiteral("Kurs"), arr, ini, liste);
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Kurs")),
              (QStringList{QStringLiteral("1=Bauer, Anna"), QStringLiteral("2=Zeh, Carl")}));
}

TEST_F(StudentRailHelpersSelection, DialogByNameStoresAndReturnsTheChoice) {
    ini.SetStrings(QStringLiteral("[Kurs]\r\n1=Zeh, Carl\r\n"));
    frage(false);
    auswahl({{QStringLiteral("Adler, Ben")}});
    QStringList liste;
    // With the second argument empty, the first one is both the question text and the section that
    // is read and written.
    ASSERT_TRUE(SchuelerAuswahlBearbeiten(QStringLiteral("Kurs"), QString(), arr, ini, liste));
    EXPECT_EQ(fragen, QStringList{QStringLiteral("Kurs|Auswahl nach Klasse|")});
    ASSERT_EQ(aufrufe.size(), 1);
    // The not-chosen list holds the students not stored, in name order; the stored choice starts
    // on the chosen side.
    EXPECT_EQ(aufrufe[0][0], (QStringList{QStringLiteral("Adler, Ben"), QStringLiteral("Bauer, Anna")}));
    EXPECT_EQ(aufrufe[0][1], QStringList{QStringLiteral("Zeh, Carl")});
    EXPECT_EQ(aufrufe[0][2], QStringList{QStringLiteral("Auswahl...")});
    // The result keeps the stored names first, then the newly moved one; the section is rewritten
    // in array order (Adler is student 2, before Zeh).
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Zeh, Carl"), QStringLiteral("Adler, Ben")}));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Kurs")),
              (QStringList{QStringLiteral("1=Adler, Ben"), QStringLiteral("2=Zeh, Carl")}));
}

TEST_F(StudentRailHelpersSelection, DialogByClassChoosesClassesThenStudents) {
    ini.SetStrings(QStringLiteral("[Kurs]\r\n1=Adler, Ben\r\n"));
    frage(true);
    auswahl({{QStringLiteral("10a")}, {}});
    QStringList liste;
    ASSERT_TRUE(SchuelerAuswahlBearbeiten(QStringLiteral("Frage"), QStringLiteral("Kurs"), arr, ini, liste));
    ASSERT_EQ(aufrufe.size(), 2);
    // The first dialog offers each class once and preselects nothing.
    EXPECT_EQ(aufrufe[0][0], (QStringList{QStringLiteral("10a"), QStringLiteral("10b")}));
    EXPECT_TRUE(aufrufe[0][1].isEmpty());
    // The second dialog starts with every student of the chosen class selected, each prefixed with
    // the class; the result drops the prefix.
    EXPECT_EQ(aufrufe[1][1], (QStringList{QStringLiteral("10a, Bauer, Anna"), QStringLiteral("10a, Zeh, Carl")}));
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Bauer, Anna"), QStringLiteral("Zeh, Carl")}));
    // A choice by class is not stored.
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Kurs")), QStringList{QStringLiteral("1=Adler, Ben")});
}

TEST_F(StudentRailHelpersSelection, DialogEndsWithoutChoice) {
    ini.SetStrings(QStringLiteral("[Kurs]\r\n1=Adler, Ben\r\n"));
    QStringList liste;
    // Question cancelled.
    frage(false, false);
    auswahl({});
    // A cancelled question returns false before the two-list dialog is shown.
    EXPECT_FALSE(SchuelerAuswahlBearbeiten(QStringLiteral("Kurs"), QString(), arr, ini, liste));
    EXPECT_TRUE(aufrufe.isEmpty());
    // Everything moved back: nothing chosen, nothing stored.
    frage(false);
    // Moving every entry back leaves nothing chosen, so the call returns false and the section
    // keeps its entry.
    AuswahlListenHook = [](QStringList& aNicht, QStringList& aGewaehlt, const QString&) {
        aNicht.append(aGewaehlt);
        aGewaehlt.clear();
        return true;
    };
    EXPECT_FALSE(SchuelerAuswahlBearbeiten(QStringLiteral("Kurs"), QString(), arr, ini, liste));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Kurs")), QStringList{QStringLiteral("1=Adler, Ben")});
    // By class without any student in a class.
    for (int i = 1; i <= arr.AnzSchueler; ++i)
        (*arr.Schueler)[i].sKlasse.clear();
    frage(true);
    ScopedDialogs dialoge;
    // With no class on any student, a message is shown and answered with OK, and the call returns
    // false.
    dialoge->answer(mrOk);
    EXPECT_FALSE(SchuelerAuswahlBearbeiten(QStringLiteral("Kurs"), QString(), arr, ini, liste));
    EXPECT_EQ(dialoge->shownTexts(), QStringList{QStringLiteral("Keine Klassen gefunden.")});
}

// ---- choosing and reading a timetable project

namespace {

// Passes every box to the scripted answers and records the preset of each password prompt.
class PresetAufzeichnung final : public DialogFacility {
public:
    // Installs itself as the dialog facility and restores the previous one on destruction, so it
    // must live only within one test.
    PresetAufzeichnung() : m_vorher(&instance()) { install(this); }
    ~PresetAufzeichnung() override { install(m_vorher); }
    ScriptedDialogs skript;
    QStringList vorgaben;

    int message(MessageKind k, const QString& t, MessageButtons b, const QString& c) override {
        return skript.message(k, t, b, c);
    }
    bool password(const QString& c, const QString& p, QString& v) override {
        // The preset is recorded before the scripted answer overwrites it.
        vorgaben.append(v);
        return skript.password(c, p, v);
    }
    bool input(const QString& c, const QString& p, QString& v) override { return skript.input(c, p, v); }
    QString openFile(const FileDialogRequest& r) override { return skript.openFile(r); }
    QString saveFile(const FileDialogRequest& r) override { return skript.saveFile(r); }
    QString chooseFolder(const QString& c, const QString& f) override { return skript.chooseFolder(c, f); }
    bool chooseColor(TColor& f) override { return skript.chooseColor(f); }

private:
    DialogFacility* m_vorher;
};

class StudentRailHelpersTvProjekt : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The default password comes from this system file; resetting and reading the paths again
        // makes PfadProjekte point into the test folder.
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nDateipasswort=\"quelbron\"\r\n");
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
        // The iteration count is global, so the earlier value is kept and restored in TearDown.
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(64);
    }
    void TearDown() override {
        ContainerIterationenSetzen(m_iterationen);
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }
    QString projekt(const QString& aPasswort) {
        TZipSchreiber z;
        z.Hinzufuegen(QStringLiteral("TvUnterricht.json"), "{\"u\":1}");
        z.Hinzufuegen(QStringLiteral("TvLehrer.json"), "{\"l\":2}");
        // The member with another name is not returned, so a successful read yields exactly two
        // members.
        z.Hinzufuegen(QStringLiteral("Fremd.json"), "{}");
        QByteArray archiv;
        EXPECT_TRUE(z.Erzeugen(archiv));
        const QString datei = PfadProjekte + QStringLiteral("/Plan.tx7");
        EXPECT_TRUE(DateiVerschluesseln(archiv, datei, aPasswort, false));
        return datei;
    }

private:
    quint32 m_iterationen = 0;
};

} // namespace

TEST_F(StudentRailHelpersTvProjekt, DefaultPasswordIsOfferedFirst) {
    const QString datei = projekt(QStringLiteral("quelbron"));
    PresetAufzeichnung dialoge;
    // The answers are queued in dialog order: first the file path, then the password.
    dialoge.skript.answerText(datei);
    dialoge.skript.answerText(QStringLiteral("quelbron"));
    QString gewaehlt;
    QHash<QString, QByteArray> mitglieder;
    ASSERT_TRUE(TvProjektEinlesen(gewaehlt, mitglieder));
    EXPECT_EQ(gewaehlt, datei);
    EXPECT_EQ(dialoge.skript.shown().at(0).text, PfadProjekte); // the dialog starts in the projects folder
    // One prompt, preset with the default password, is enough when that password opens the file.
    EXPECT_EQ(dialoge.vorgaben, QStringList{QStringLiteral("quelbron")});
    EXPECT_EQ(dialoge.skript.shown().at(1).text, QStringLiteral("Passwort Stundenplanprojekt:"));
    EXPECT_EQ(mitglieder.size(), 2);
    EXPECT_EQ(mitglieder.value(QStringLiteral("TvLehrer.json")), QByteArray("{\"l\":2}"));
}

TEST_F(StudentRailHelpersTvProjekt, SecondPromptStartsEmpty) {
    struct Fall {
        const char* was;
        bool ersteAbbrechen;
        QString zweite; // empty: cancelled
        bool ergebnis;
        QStringList meldungen;
    };
    const Fall faelle[] = {
        {"own password on the second prompt", false, QStringLiteral("eigenes9"), true, {}},
        {"first prompt cancelled", true, QStringLiteral("eigenes9"), true, {}},
        {"both cancelled", true, QString(), false, {}},
        {"two wrong passwords", false, QStringLiteral("falsch"), false, {QStringLiteral("Passwort falsch!")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString datei = projekt(QStringLiteral("eigenes9"));
        PresetAufzeichnung dialoge;
        dialoge.skript.answerText(datei);
        // The file uses its own password, so the default from the first prompt fails, or that
        // prompt is cancelled; either way a second prompt follows.
        if (f.ersteAbbrechen)
            dialoge.skript.answerCancel();
        else
            dialoge.skript.answerText(QStringLiteral("quelbron"));
        if (f.zweite.isEmpty())
            dialoge.skript.answerCancel();
        else
            dialoge.skript.answerText(f.zweite);
        // Each expected message needs one queued OK answer.
        for (int i = 0; i < f.meldungen.size(); ++i)
            dialoge.skript.answer(mrOk);

        QString gewaehlt;
        QHash<QString, QByteArray> mitglieder;
        EXPECT_EQ(TvProjektEinlesen(gewaehlt, mitglieder), f.ergebnis);
        // In every case the second prompt starts empty, after the first prompt offered the
        // default.
        EXPECT_EQ(dialoge.vorgaben, (QStringList{QStringLiteral("quelbron"), QString()}));
        QStringList meldungen;
        for (const ScriptedDialogs::Shown& s : dialoge.skript.shown()) {
            if (s.what == QStringLiteral("message"))
                meldungen.append(s.text);
        }
        EXPECT_EQ(meldungen, f.meldungen);
        EXPECT_EQ(mitglieder.size(), f.ergebnis ? 2 : 0);
    }
}

TEST_F(StudentRailHelpersTvProjekt, CancelledFileChoiceAsksNothingElse) {
    ScopedDialogs dialoge;
    dialoge->answerCancel();
    QString gewaehlt = QStringLiteral("vorher");
    QHash<QString, QByteArray> mitglieder;
    // Cancelling the file choice returns false, leaves the earlier path unchanged and shows no
    // password prompt.
    EXPECT_FALSE(TvProjektEinlesen(gewaehlt, mitglieder));
    EXPECT_EQ(gewaehlt, QStringLiteral("vorher"));
    EXPECT_EQ(dialoge->shown().size(), 1);
}
