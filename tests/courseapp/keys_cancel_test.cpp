// Cancel returns to where the user was, and only looking changes nothing: the year
// group's password prompt cancelled leads back to the launcher; every window opened
// and closed again leaves no question at the program's end; a new class and the first
// student start from what the year group says.
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/students_personal_pane.h"
#include "foundation/ui/widget_dialogs.h"
#include "tests/courseapp/shell_fixture.h"
#include "tests/courseapp/students_fixture.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

using shell::ShellWorld;

class KeysCancelTilePrompt : public ShellWorld {};

// The launcher started the program on a tile's year group, which has a password of its
// own: the real prompt, cancelled by Escape or by its "Abbrechen", ends the program and
// starts the launcher again; the file stays as it was.
TEST_F(KeysCancelTilePrompt, TheCancelledPasswordPromptBringsTheLauncherBack) {
    const QString datei = jahrgangAnlegen(QStringLiteral("Geheim.jx7"), QStringLiteral("eigenes Passwort"));
    const QByteArray vorher = readFileBytes(datei);
    struct Fall {
        const char* name;
        std::function<void(QInputDialog&)> abbrechen;
    };
    const Fall faelle[] = {
        {"Escape",
         [](QInputDialog& d) {
             QWidget* fokus = d.focusWidget();
             QTest::keyClick(fokus ? fokus : &d, Qt::Key_Escape);
         }},
        {"Abbrechen",
         [](QInputDialog& d) {
             for (QPushButton* knopf : d.findChildren<QPushButton*>()) {
                 if (knopf->text() == QStringLiteral("Abbrechen"))
                     QTest::mouseClick(knopf, Qt::LeftButton);
             }
         }},
    };
    WidgetDialogs echt;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        folder->shell.calls.clear();
        schleifen = 0;
        tokenSchreiben(QStringLiteral("Admin"));
        QString titel;
        bool geschlossen = false;
        fenster.script({[&](QDialog& d) {
            auto& eingabe = dynamic_cast<QInputDialog&>(d);
            titel = eingabe.windowTitle();
            fall.abbrechen(eingabe);
            geschlossen = !eingabe.isVisible();
        }});
        DialogFacility* vorige = &DialogFacility::instance();
        DialogFacility::install(&echt);
        const int ergebnis = starten({QStringLiteral("/file:") + datei});
        DialogFacility::install(vorige);
        EXPECT_TRUE(fenster.allShown());
        EXPECT_EQ(titel, QStringLiteral("Wiederherstellen verschlüsselt"));
        EXPECT_TRUE(geschlossen);
        EXPECT_EQ(ergebnis, 1);
        EXPECT_EQ(schleifen, 0) << "the main window never runs";
        EXPECT_EQ(gestartet(), QStringList{QStringLiteral("Quorvant7")});
        EXPECT_EQ(readFileBytes(datei), vorher);
        EXPECT_TRUE(zugriffe().filter(QStringLiteral("Geheim")).isEmpty());
    }
    fenster.script({});
}

class KeysCancelOnlyLooking : public ShellWorld {};

// Every window of the menus opened on an unchanged year group and closed again with
// Escape, then the program closed: no question comes, and the file is not touched.
// The tree's rows run the same commands as these items.
TEST_F(KeysCancelOnlyLooking, OpeningAndClosingAWindowAsksNothingAtTheEnd) {
    const QString jahrgang = jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    const QString tabelle = QStringLiteral("Die Benutzung des Tabelleneditors");
    const QString text = QStringLiteral("Die Benutzung des Texteditors");
    const struct Fall {
        const char* aktion;
        const char* eroeffnung; // the box the command itself shows first (answered OK), or null
    } faelle[] = {
        {"MenuFaecher", nullptr},
        {"MenuLehrer", nullptr},
        {"MenuKlassen", nullptr},
        {"MenuSchueler", nullptr},
        {"MenuSchuelerStundenplan", nullptr},
        {"MenuKurse", nullptr},
        {"MenuKurseBlocken", "Kursblockung wird gestartet."},
        {"MenuBlfSchriftlich", nullptr},
        {"MenuBlfMuendlich", nullptr},
        {"MenuBlfPlanung", nullptr},
        {"MenuSchriftlich", nullptr},
        {"MenuMuendlich", nullptr},
        {"MenuPlanung", nullptr},
        {"MenuEinstellungen0", nullptr},
        {"MenuEinstellungen1", nullptr},
        {"MenuEinstellungen2", nullptr},
        {"MenuEinstellungen3", nullptr},
        {"MenuEinstellungen4", nullptr},
        {"MenuSchulportal", nullptr},
        {"MenuDatenPruefen", nullptr},
        {"MenuInfo", nullptr},
        {"MenuTabelle0", "Tabelleneditor"},
        {"MenuTabelle1", "Tabelleneditor"},
        {"MenuTabelle2", "Tabelleneditor"},
        {"MenuTabelle3", "Tabelleneditor"},
        {"MenuTabelle4", "Tabelleneditor"},
        {"MenuTabelle5", "Tabelleneditor"},
        {"MenuTabelle6", "Tabelleneditor"},
        {"MenuTabelle7", "Tabelleneditor"},
        {"MenuTabelle8", "Tabelleneditor"},
        {"MenuTextConfig", "Texteditor"},
        {"MenuTextAuswahl", "Texteditor"},
    };
    const QByteArray vorher = readFileBytes(jahrgang);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.aktion);
        boxen.get() = ScriptedDialogs();
        QString erwartet;
        if (fall.eroeffnung) {
            const QString e = QString::fromUtf8(fall.eroeffnung);
            // The editors' warnings are answered in their input box.
            if (e == QStringLiteral("Tabelleneditor")) {
                boxen->answerText(QStringLiteral("ja"));
                erwartet = tabelle;
            } else if (e == QStringLiteral("Texteditor")) {
                boxen->answerText(QStringLiteral("ja"));
                erwartet = text;
            } else {
                boxen->answer(mrOk);
                erwartet = e;
            }
        }
        int geoeffnet = 0;
        laufen(jahrgang, [&](THauptForm& f) {
            fenster.each([&](QDialog& d) {
                ++geoeffnet;
                QWidget* fokus = d.focusWidget();
                QTest::keyClick(fokus ? fokus : &d, Qt::Key_Escape);
            });
            QAction* aktion = f.Aktion(QString::fromLatin1(fall.aktion));
            ASSERT_NE(aktion, nullptr);
            aktion->trigger();
            fenster.script({});
            EXPECT_FALSE(JahrgangUngespeichert());
            JahrgangEinstellungen.ZahlSicher = 0; // no backup reminder in the way
            EXPECT_TRUE(f.close());
        });
        EXPECT_GE(geoeffnet, 1);
        QStringList gezeigt = boxen->shownTexts();
        if (!erwartet.isEmpty()) {
            ASSERT_FALSE(gezeigt.isEmpty());
            EXPECT_TRUE(gezeigt.takeFirst().startsWith(erwartet));
        }
        EXPECT_TRUE(gezeigt.isEmpty()) << gezeigt.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(readFileBytes(jahrgang), vorher);
    }
}

// The classes window's "Neu": the grade level starts at the year group's level, and a
// short form without a number keeps it.
TEST_F(KeysCancelOnlyLooking, ANewClassStartsAtTheYearGroupsGradeLevel) {
    for (const int stufe : {10, 9}) {
        SCOPED_TRACE(stufe);
        const QString jahrgang = jahrgangAnlegen(QStringLiteral("Stufe%1.jx7").arg(stufe), QStringLiteral("quelbron"),
                                                 QStringLiteral("[Einstellungen]\r\nJahrgang=%1\r\n").arg(stufe));
        QString vorgabe;
        int gespeichert = -1;
        laufen(jahrgang, [&](THauptForm& f) {
            fenster.script({[&](QDialog& d) {
                auto& k = dynamic_cast<TFormKlasse&>(d);
                QTest::mouseClick(k.SpeedButtonNeu, Qt::LeftButton);
                vorgabe = k.EditJgStufe->text();
                QTest::keyClicks(k.EditKurzform, QStringLiteral("DaZ"));
                QTest::keyClicks(k.EditLangform, QStringLiteral("Deutsch als Zweitsprache"));
                QTest::mouseClick(k.SpeedButtonSpeichern, Qt::LeftButton);
                const int nr = KlassenDatei->Arr.Index(QStringLiteral("DaZ"));
                gespeichert = nr > 0 ? (*KlassenDatei->Arr.Klassen)[nr].kStufe : -1;
                QTest::keyClick(&d, Qt::Key_Escape);
            }});
            f.Aktion(QStringLiteral("MenuKlassen"))->trigger();
            fenster.script({});
        });
        EXPECT_EQ(vorgabe, QString::number(stufe));
        EXPECT_EQ(gespeichert, stufe);
    }
}

class KeysCancelFirstStudent : public StudentsWindowTest {};

// An empty year group: the key dialog asks for the first student at once; typed and
// confirmed with Enter, the student is there and so is the "Persönliche Daten" pane.
TEST_F(KeysCancelFirstStudent, ThePersonalDataPaneShowsTheFirstStudent) {
    bool fensterDa = false;
    QString nachname;
    Oeffnen({[&](QDialog& d) {
                 TFormSchueler& f = Fenster(d);
                 ASSERT_EQ(f.Schueler.AnzSchueler, 1);
                 TFormFensterPersoenlich* pane = f.FensterPersoenlich();
                 fensterDa = pane && pane->isVisible();
                 if (pane)
                     nachname = pane->EditNachname->text();
                 d.close();
             },
             [&](QDialog& d) {
                 auto& k = dynamic_cast<TFormSchluessel&>(d);
                 QTest::keyClicks(k.EditNachname, QStringLiteral("Zorn"));
                 QTest::keyClicks(k.EditVorname, QStringLiteral("Ida"));
                 QTest::keyClick(k.EditVorname, Qt::Key_Return);
             }});
    EXPECT_TRUE(fensterDa);
    EXPECT_EQ(nachname, QStringLiteral("Zorn"));
}

} // namespace
