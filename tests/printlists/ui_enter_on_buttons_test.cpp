// Enter on a focused button presses that button; with the focus in any other control
// Enter presses the dialog's default. The settings dialogs of the examination lists,
// reached with Tab as a user does.
#include "foundation/files/mem_ini.h"
#include "printlists/exam_plan_overview.h"
#include "printlists/student_timetables.h"
#include "printlists/template_settings.h"
#include "printlists/ui/exam_plan_list_settings_dialogs.h"
#include "printlists/ui/exam_plan_overview_dialog.h"
#include "printlists/ui/exam_plan_text_dialogs.h"
#include "printlists/ui/examinee_list_settings_dialog.h"
#include "printlists/ui/list_info_dialog.h"
#include "printlists/ui/template_dialog.h"
#include "printlists/ui/timetable_print_settings_dialog.h"
#include "tests/printlists/print_list_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One Enter case. The outcome string is built as "offen " plus any value seen while the dialog
// stays open, then "ja" or "nein" for the dialog's result, then the stored value.
struct EnterFall {
    const char* knopf; // the control to tab to; empty: Enter where the focus lies
    // The expected outcome, compared whole against the string each test builds.
    const char* ergebnis;
};

using StumblesEnterPrintLists = ProgramFolderTest;

// Spalten is typed as 7 before Enter. The ini file is removed first, so reading it back gives 10
// when nothing was saved, as the "nein 10" cases show.
TEST_F(StumblesEnterPrintLists, ExamListSettingsDialog) {
    // "Vorgabe" shows the defaults after its warning, a colour button the colour dialog;
    // both leave the dialog open and Escape then cancels it.
    const EnterFall faelle[] = {{"ButtonOk", "ja 7"},
                                {"ButtonAbbrechen", "nein 10"},
                                {"ButtonVorgabe", "offen 10 nein 10"},
                                {"ButtonFarbeKopf1", "offen 7 nein 10"},
                                {"", "ja 7"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        const QString datei = folder->root() + QStringLiteral("/Gesamt.ini");
        QFile::remove(datei);
        // Each case gets its own ScopedDialogs, so queued answers cannot carry over. The final
        // pending() == 0 check proves that every queued answer was used.
        ScopedDialogs boxen;
        // Only these two buttons raise a box, so only they queue an answer.
        if (QByteArray(f.knopf) == "ButtonVorgabe")
            boxen->answer(mrOk);
        if (QByteArray(f.knopf) == "ButtonFarbeKopf1")
            boxen->answerColor(0x0000FF); // the colour dialog
        QString offen;
        ScriptedWindows fenster{ScriptedWindows::Options{false, true, false}};
        fenster.script({[&](QDialog& d) {
            auto& e = dynamic_cast<drucklisten::TFormPruefungsplanGesamtEinst&>(d);
            e.SpinEditSpalten->setFocus();
            e.SpinEditSpalten->selectAll();
            QTest::keyClicks(e.SpinEditSpalten, QStringLiteral("7"));
            // With an empty knopf, Enter goes to the spin box that holds the focus and must act as
            // OK, giving "ja 7".
            if (*f.knopf)
                EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(f.knopf)));
            else
                EnterImFokus(d);
            // A dialog still visible after Enter records the spin box's value at that point; after
            // Vorgabe, for example, the typed 7 is back to 10, giving "offen 10 ".
            if (d.isVisible()) {
                offen = QStringLiteral("offen ") + QString::number(e.SpinEditSpalten->value()) + QLatin1Char(' ');
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            }
        }});
        // Runs the dialog; the script above executes while it is shown.
        const bool ok = drucklisten::GesamtEinstellungenBearbeiten(datei);
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja " : "nein ") +
                      QString::number(drucklisten::GesamtEinstellungenLesen(datei).SpaltenProSeite),
                  QString::fromLatin1(f.ergebnis));
        EXPECT_EQ(boxen->pending(), 0);
    }
}

// Each of the five dialogs runs on a fresh in-memory ini. The result reads "gespeichert" when
// anything was written and "leer" when the ini's text is blank after trimming.
TEST_F(StumblesEnterPrintLists, ListSettingsDialogsOnTheYearGroupsIni) {
    const struct {
        const char* name;
        std::function<bool(TMemIniFile&)> oeffnen;
    } dialoge[] = {
        {"Schueler", [](TMemIniFile& ini) { return drucklisten::PruefungsplanSchuelerEinstZeigen(ini, 1); }},
        {"Lehrer", [](TMemIniFile& ini) { return drucklisten::PruefungsplanLehrerEinstZeigen(ini, 1); }},
        {"Aufsicht", [](TMemIniFile& ini) { return drucklisten::AufsichtEinstellungenBearbeiten(ini); }},
        {"Variante", [](TMemIniFile& ini) { return drucklisten::PlanVarianteBearbeiten(ini, 1); }},
        {"Pruefungsliste", [](TMemIniFile& ini) { return drucklisten::PruefungslisteEinstBearbeiten(ini, 13); }},
    };
    // OK stores every key; Abbrechen stores nothing; Enter where the dialog puts the focus is OK.
    const EnterFall faelle[] = {
        {"ButtonOk", "ja gespeichert"}, {"ButtonAbbrechen", "nein leer"}, {"", "ja gespeichert"}};
    for (const auto& dialog : dialoge) {
        for (const EnterFall& f : faelle) {
            SCOPED_TRACE(std::string(dialog.name) + " " + f.knopf);
            TMemIniFile ini;
            ScriptedWindows fenster{ScriptedWindows::Options{false, true, false}};
            fenster.script({[&](QDialog& d) {
                if (*f.knopf)
                    EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(f.knopf)));
                else
                    EnterImFokus(d);
                // Unlike the first test, every case here must close the dialog.
                EXPECT_FALSE(d.isVisible());
            }});
            const bool ok = dialog.oeffnen(ini);
            EXPECT_EQ(QString::fromLatin1(ok ? "ja " : "nein ") + (ini.GetStrings().trimmed().isEmpty()
                                                                       ? QStringLiteral("leer")
                                                                       : QStringLiteral("gespeichert")),
                      QString::fromLatin1(f.ergebnis));
        }
    }
}

// Adds the shared Enter-and-describe step to PrintListTest for the two tests that use its fixture.
class StumblesEnterPrintListDialogs : public PrintListTest {
protected:
    // Tabs to knopf and presses Enter; a dialog left open is described by aOffen and
    // closed with Escape.
    static QString Druecken(QDialog& d, const char* knopf, const std::function<QString()>& aOffen) {
        // An empty knopf sends Enter to whatever control holds the focus.
        if (*knopf)
            EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(knopf)));
        else
            EnterImFokus(d);
        // A closed dialog adds nothing, so the expected string then starts with "ja" or "nein".
        if (!d.isVisible())
            return {};
        // aOffen is read before Escape, while the dialog still shows the state it describes.
        const QString offen = QStringLiteral("offen ") + aOffen() + QLatin1Char(' ');
        QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        return offen;
    }
};

// Enter on CheckBoxInaktiv must close the dialog as OK would, giving "ja Wahlen".
TEST_F(StumblesEnterPrintListDialogs, ListInformation) {
    const EnterFall faelle[] = {{"ButtonOk", "ja Wahlen"},
                                {"ButtonAbbrechen", "nein Statistik"},
                                {"CheckBoxInaktiv", "ja Wahlen"},
                                {"", "ja Wahlen"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // The user's name starts as "Statistik". A cancel must leave it unchanged, and a save must
        // replace it with the typed "Wahlen".
        tRecDruckliste liste{3,
                             true,
                             QStringLiteral("Formulare"),
                             QStringLiteral("Fachwahlstatistik"),
                             QStringLiteral("Statistik"),
                             QStringLiteral("Schülerzahlen")};
        QString offen;
        Bedienen({[&](QDialog& d) {
            auto* benutzer = Kind<QLineEdit>(d, "EditNameBenutzer");
            benutzer->setFocus();
            benutzer->selectAll();
            QTest::keyClicks(benutzer, QStringLiteral("Wahlen"));
            offen = Druecken(d, f.knopf, [] { return QString(); });
        }});
        const bool ok = ::DrucklisteInfoBearbeiten(liste);
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja " : "nein ") + liste.dlTextBenutzer,
                  QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterPrintListDialogs, TemplateSettings) {
    // "Übernehmen" writes at once and leaves the dialog open; Escape then cancels it.
    const EnterFall faelle[] = {{"ButtonDrucken", "ja 0"},
                                {"ButtonAbbrechen", "nein 1"},
                                {"ButtonUebernehmen", "offen 0 nein 0"},
                                {"CheckBoxAlternativ", "ja 0"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // Each case starts with the alternative template switched on. The box is therefore ticked
        // and Space unticks it, so "0" in the result means the unticked state was written.
        drucklisten::ListeEinstellungenSchreiben(QStringLiteral("Kursliste"), true, QStringLiteral("Eigene.fr3"));
        // Reads the stored flag, returning "<fehlt>" when the key is missing, so a missing key
        // cannot pass for 0 or 1.
        auto wert = [this] {
            return m_ini->ReadString(drucklisten::kAbschnittReportEinstellungen, QStringLiteral("KurslisteAlternativ"),
                                     QStringLiteral("<fehlt>"));
        };
        QString offen;
        Bedienen({[&](QDialog& d) {
            auto* haken = Kind<QCheckBox>(d, "CheckBoxAlternativ");
            EXPECT_TRUE(haken->isChecked());
            haken->setFocus();
            QTest::keyClick(haken, Qt::Key_Space);
            offen = Druecken(d, f.knopf, wert);
        }});
        const bool ok = drucklisten::DruckListeEinstellungenZeigen(PfadReportsSystemSe, PfadReportsSe, {},
                                                                   QStringLiteral("Kursliste.fr3"), 1);
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja " : "nein ") + wert(), QString::fromLatin1(f.ergebnis));
    }
}

// The left margin is typed as 5 into a fresh ini. "nein 0" shows that reading the ini back gives 0
// when nothing was stored.
TEST_F(StumblesEnterPrintLists, TimetablePrintSettingsDialog) {
    // "Hilfe" has no topic: the dialog stays open and Escape then cancels it.
    const EnterFall faelle[] = {
        {"ButtonDrucken", "ja 5"}, {"ButtonAbbrechen", "nein 0"}, {"ButtonHilfe", "offen nein 0"}, {"", "ja 5"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        TMemIniFile ini;
        QString offen;
        ScriptedWindows fenster{ScriptedWindows::Options{false, true, false}};
        fenster.script({[&](QDialog& d) {
            auto& e = dynamic_cast<drucklisten::TFormEinstellPlanSchueler&>(d);
            e.SpinRandLinks->setFocus();
            e.SpinRandLinks->selectAll();
            QTest::keyClicks(e.SpinRandLinks, QStringLiteral("5"));
            if (*f.knopf)
                EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(f.knopf)));
            else
                EnterImFokus(d);
            if (d.isVisible()) {
                // Only the word is recorded when this dialog stays open; no value is added.
                offen = QStringLiteral("offen ");
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            }
        }});
        const bool ok = drucklisten::PlanDruckEinstellungenBearbeiten(ini, drucklisten::kStundenplanEinzelVorlage);
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja " : "nein ") +
                      QString::number(drucklisten::PlanDruckEinstellungenLesen(ini).RandLinks),
                  QString::fromLatin1(f.ergebnis));
    }
}

} // namespace
