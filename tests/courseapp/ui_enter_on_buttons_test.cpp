// Enter on a focused button presses that button; with the focus in any other control
// Enter presses the dialog's default. The course program's dialogs with a shared
// button row, reached with Tab as a user does.
#include "courseapp/ui/data_check_window.h"
#include "courseapp/ui/settings_dialog.h"
#include "tests/courseapp/students_fixture.h"
#include "tests/support/button_keys.h"

#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// One case: the button reached with Tab and pressed with Enter, and the text the test builds from
// the call's result and values.
struct EnterFall {
    const char* knopf; // the control to tab to; empty: Enter where the focus lies
    const char* ergebnis;
};

// A name means tab to that control and press Enter there, expecting EnterAufKnopf to report
// success. An empty name means press Enter where the focus already is.
void Druecken(QDialog& d, const char* knopf) {
    if (*knopf)
        EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(knopf)));
    else
        EnterImFokus(d);
}

} // namespace

using StumblesEnterCourseApp = StudentsWindowTest;

// Each case types "Arndt", Tab and "Jan", then presses. OK and plain Enter return true with both
// names. Abbrechen returns false with the names left empty, giving "nein ,".
TEST_F(StumblesEnterCourseApp, NewStudentKeyDialog) {
    const EnterFall faelle[] = {{"ButtonOk", "ja Arndt,Jan"}, {"ButtonAbbrechen", "nein ,"}, {"", "ja Arndt,Jan"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        Bedienen({[&](QDialog& d) {
            auto& k = dynamic_cast<TFormSchluessel&>(d);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Neuen Schüler anlegen"));
            k.EditNachname->setFocus();
            QTest::keyClicks(k.EditNachname, QStringLiteral("Arndt"));
            QTest::keyClick(k.EditNachname, Qt::Key_Tab);
            QTest::keyClicks(k.EditVorname, QStringLiteral("Jan"));
            Druecken(d, f.knopf);
        }});
        QString nachname;
        QString vorname;
        QString datum;
        const bool ok = SchuelerSchluesselDialog(nachname, vorname, datum);
        EXPECT_EQ(QString::fromLatin1(ok ? "ja " : "nein ") + nachname + QLatin1Char(',') + vorname,
                  QString::fromLatin1(f.ergebnis));
    }
}

// The ini is reset to Jahrgang=9 before each case, so no case sees the last one's value. OK and
// plain Enter return true with 11, and Abbrechen returns false with 9. Übernehmen stores 11 while
// the dialog stays open; the Escape that follows returns false yet keeps 11.
TEST_F(StumblesEnterCourseApp, GeneralSettingsDialog) {
    // "Übernehmen" stores and leaves the dialog open; Escape then closes it.
    const EnterFall faelle[] = {
        {"ButtonOk", "ja 11"}, {"ButtonAbbrechen", "nein 9"}, {"ButtonUebernehmen", "offen 11 nein 11"}, {"", "ja 11"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        m_ini->SetStrings(QStringLiteral("[Einstellungen]\r\nJahrgang=9\r\n"));
        QString offen;
        Bedienen({[&](QDialog& d) {
            auto& e = dynamic_cast<TFormEinstell&>(d);
            e.PageControl1->setCurrentIndex(0);
            e.SpinEditJahrgang->setFocus();
            e.SpinEditJahrgang->selectAll();
            QTest::keyClicks(e.SpinEditJahrgang, QStringLiteral("11"));
            Druecken(d, f.knopf);
            // Only a button that leaves the dialog open gets here. The stored value is read while
            // the dialog is open, then Escape to the focused control closes it.
            if (d.isVisible()) {
                offen = QStringLiteral("offen ") + Wert(QStringLiteral("Jahrgang")) + QLatin1Char(' ');
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            }
        }});
        const bool ok = EinstellungenBearbeiten(SeiteJahrgang);
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja " : "nein ") + Wert(QStringLiteral("Jahrgang")),
                  QString::fromLatin1(f.ergebnis));
    }
}

// OK returns true and Abbrechen false. Prüfen keeps the window open and fills MemoFehler, giving
// "offen geprüft", and Escape then closes it with false.
TEST_F(StumblesEnterCourseApp, DataCheckWindow) {
    // "Prüfen" runs the check and leaves the window open; Escape then cancels it.
    const EnterFall faelle[] = {
        {"ButtonOk", "ja"}, {"ButtonAbbrechen", "nein"}, {"ButtonPruefen", "offen geprüft nein"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        QString offen;
        Bedienen({[&](QDialog& d) {
            Druecken(d, f.knopf);
            if (d.isVisible()) {
                auto& p = dynamic_cast<TFormPruefenAnzeige&>(d);
                offen = p.MemoFehler->toPlainText().isEmpty() ? QStringLiteral("offen leer ")
                                                              : QStringLiteral("offen geprüft ");
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            }
        }});
        const bool ok = DatenPruefenAufrufen(0);
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja" : "nein"), QString::fromUtf8(f.ergebnis));
    }
}

// Every tool button of the settings (each page) and the students window takes Enter
// for itself, with either Enter key.
TEST_F(StumblesEnterCourseApp, ToolButtonsOfTheWindows) {
    // The results of all settings pages go into one finding, with each page made current before
    // its buttons are tried. The dialog is rejected only if still visible, since Enter on a button
    // may already have closed it.
    WerkzeugknopfBefund einstellungen;
    Bedienen({[&](QDialog& d) {
        auto& e = dynamic_cast<TFormEinstell&>(d);
        for (int i = 0; i < e.PageControl1->count(); ++i) {
            e.PageControl1->setCurrentIndex(i);
            const WerkzeugknopfBefund b = EnterAufWerkzeugknoepfen(d);
            einstellungen.knoepfe << b.knoepfe;
            einstellungen.fehler << b.fehler;
        }
        if (d.isVisible())
            d.reject();
    }});
    EinstellungenBearbeiten(SeiteJahrgang);
    WerkzeugknoepfePruefen(einstellungen, {QStringLiteral("SpeedButtonFach1")});

    // A student is created first, then the students window is opened and gets the same check.
    Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
    WerkzeugknopfBefund schueler;
    Oeffnen({[&](QDialog& d) {
        schueler = EnterAufWerkzeugknoepfen(d);
        if (d.isVisible())
            d.reject();
    }});
    WerkzeugknoepfePruefen(schueler, {QStringLiteral("SpeedButtonNeu"), QStringLiteral("SpeedButtonSortieren"),
                                      QStringLiteral("SpeedButtonPers"), QStringLiteral("SpeedButtonFach")});
}
