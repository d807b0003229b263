// Characters that show nothing besides the blanks: separators, format and other
// ignorable characters, the Braille blank, the Hangul fillers, combining marks with
// nothing to sit on, the Khitan filler and the musical null notehead (the last two
// beyond the first plane). A password of such characters alone is refused by every
// dialog that sets one, typed or pasted, and never signs in, whether the users file
// holds its hash or, as older files do, the password itself.
#include "tests/foundation/users_fixture.h"

#include "foundation/ui/login_dialog.h"
#include "foundation/ui/password_dialogs.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/typing_keys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

QString Mal(const char32_t* aZeichen, int aAnzahl) {
    QString text;
    for (int i = 0; i < aAnzahl; ++i)
        text += QString::fromUcs4(aZeichen);
    return text;
}

// Each kind, eight code points of it (the dialogs that set a password ask for at
// least eight characters). Typed where the keyboard sends it, always pasted.
struct Art {
    const char* name;
    QString text;
    bool tippbar;
};

const Art kArten[] = {
    {"Zs: Punktleerzeichen U+2008", Mal(U"\u2008", 8), true},
    {"Zl: Zeilentrenner U+2028", Mal(U"\u2028", 8), false},
    {"Zp: Absatztrenner U+2029", Mal(U"\u2029", 8), false},
    {"Tabulator", Mal(U"\t", 8), false},
    {"Cf: Trennhilfe, Richtungszeichen, Mongolischer Vokaltrenner", Mal(U"\u00AD\u061C\u200E\u180E", 2), true},
    {"nicht vergebene ignorierbare U+2065, U+FFF0", Mal(U"\u2065\uFFF0", 4), false},
    {"Braille-Leerzeichen U+2800", Mal(U"\u2800", 8), true},
    {"Hangul-Füller U+115F, U+1160, U+3164, U+FFA0", Mal(U"\u115F\u1160\u3164\uFFA0", 2), true},
    {"Mn allein: Akut U+0301", Mal(U"\u0301", 8), true},
    {"Me allein: umschließender Kreis U+20DD", Mal(U"\u20DD", 8), true},
    {"Khitan-Füller U+16FE4", Mal(U"\U00016FE4", 8), true},
    {"Null-Notenkopf U+1D159", Mal(U"\U0001D159", 8), true},
    {"gemischt, Marken nach Unsichtbarem",
     QString::fromUcs4(U"\u2800\u0301\u3164\u200B\U00016FE4\u2029\u20DD\U0001D159"), false},
};

const QString kVerweigert =
    QStringLiteral("Ein Passwort nur aus Leerzeichen ist kein Passwort. Bitte ein Passwort eingeben.");

void Eintragen(QLineEdit* aFeld, const QString& aText, bool aTippen) {
    aFeld->setFocus();
    aFeld->selectAll();
    if (aTippen)
        ZeichenTippen(aFeld, aText);
    else
        Einfuegen(aFeld, aText);
    ASSERT_EQ(aFeld->text(), aText) << "the field did not take the characters";
}

class InvisiblePasswordsDialogs : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nDateipasswort=\"quelbron\"\r\n");
    }

    // Every kind, typed and pasted, into the fields aFelder names, then OK: the dialog
    // stays open with the refusal; a real password typed over it is then taken.
    void AlleArten(const std::function<bool(QString&)>& aDialog, const QList<const char*>& aFelder) {
        for (const Art& art : kArten) {
            for (const bool tippen : {true, false}) {
                if (tippen && !art.tippbar)
                    continue;
                SCOPED_TRACE(std::string(art.name) + (tippen ? ", getippt" : ", eingefügt"));
                ScopedDialogs boxen;
                boxen->answer(mrOk);
                fenster.each([&](QDialog& d) {
                    auto* ok = d.findChild<QPushButton*>(QStringLiteral("ButtonOk"));
                    for (const char* name : aFelder)
                        Eintragen(d.findChild<QLineEdit*>(QString::fromLatin1(name)), art.text, tippen);
                    QTest::mouseClick(ok, Qt::LeftButton);
                    EXPECT_TRUE(d.isVisible()) << "taken as a password";
                    EXPECT_EQ(boxen->shownTexts(), QStringList{kVerweigert});
                    for (const char* name : aFelder)
                        FeldUeberschreiben(d.findChild<QLineEdit*>(QString::fromLatin1(name)),
                                           QStringLiteral("Echt4567"));
                    QTest::mouseClick(ok, Qt::LeftButton);
                    EXPECT_FALSE(d.isVisible());
                    if (d.isVisible())
                        d.reject();
                });
                QString passwort;
                EXPECT_TRUE(aDialog(passwort));
                EXPECT_EQ(passwort, QStringLiteral("Echt4567"));
                EXPECT_EQ(boxen->pending(), 0);
            }
        }
    }

    ScriptedWindows fenster;
};

// The entry dialog where a password is chosen (the launcher's archive password).
TEST_F(InvisiblePasswordsDialogs, TheEntryDialogRefusesEachKind) {
    AlleArten(
        [](QString& p) {
            return PasswortDialogZeigen(QStringLiteral("Archiv"), QStringLiteral("Passwort:"), p, false, 1, 30);
        },
        {"EditPasswort"});
}

// The change dialogs: the year group's password (shown in clear), the archive's new
// password, and a user's new password (the users window's "…").
TEST_F(InvisiblePasswordsDialogs, EveryChangeDialogRefusesEachKind) {
    const QList<const char*> felder{"EditPasswortNeu", "EditPasswortNeu2"};
    AlleArten([](QString& p) { return PasswortAendernAbfragen({}, p, true, 8, 20, 1); }, felder);
    AlleArten([](QString& p) { return PasswortAendernAbfragen({}, p, false, 8, 20, 0); }, felder);
    AlleArten([](QString& p) { return BenutzerPasswortAbfragen(QStringLiteral("neues Passwort"), p); }, felder);
}

// ---- sign-in ------------------------------------------------------------------

class InvisiblePasswordsSignIn : public UsersWorld {
protected:
    // One user for each kind, holding it as its hash ("H<n>") and as the plain
    // password of an older file ("K<n>"), and one with a real password.
    void SetUp() override {
        UsersWorld::SetUp();
        QByteArray benutzer;
        const auto eintragen = [&](const QString& aName, const QByteArray& aPasswort) {
            benutzer += (benutzer.isEmpty() ? "" : ",") + QByteArray("{\"Name\":\"") + aName.toLatin1() +
                        "\",\"Beschreibung\":\"\"," + aPasswort + ",\"Rollen\":[\"Gast\"]}";
        };
        for (int i = 0; i < int(std::size(kArten)); ++i) {
            eintragen(Hash(i), "\"PasswortHash\":\"" + PasswortHashErzeugen(kArten[i].text).toLatin1() + "\"");
            eintragen(Klar(i), "\"Passwort\":\"" + JsonText(kArten[i].text) + "\"");
        }
        eintragen(QStringLiteral("Echt"),
                  "\"PasswortHash\":\"" + PasswortHashErzeugen(QStringLiteral("Echt4567")).toLatin1() + "\"");
        m_datei = "{\"Benutzer\":[" + benutzer + "]}";
        folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), m_datei);
        loadGlobals();
    }
    static QString Hash(int i) { return QStringLiteral("H%1").arg(i); }
    static QString Klar(int i) { return QStringLiteral("K%1").arg(i); }
    // The text as a JSON string, every character escaped.
    static QByteArray JsonText(const QString& aText) {
        QByteArray json;
        for (const QChar c : aText)
            json += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
        return json;
    }
    // What the sign-in says to each form.
    static QString Abgewiesen(bool aKlar, int i) {
        return aKlar ? QStringLiteral("Für den Benutzer \"%1\" ist kein Passwort gesetzt. Ein Administrator muss in "
                                      "der Benutzerverwaltung eines vergeben.")
                           .arg(Klar(i))
                     : QStringLiteral("Ein Passwort nur aus Leerzeichen ist kein Passwort. Bitte das Passwort "
                                      "eingeben.");
    }
    QByteArray m_datei;
};

// Given to the program and typed into "Passworteingabe": each kind is refused, for
// the hashed and the plain user alike, nobody is signed in and the file stays.
TEST_F(InvisiblePasswordsSignIn, NoKindSignsInStoredHashedOrPlain) {
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    for (int i = 0; i < int(std::size(kArten)); ++i) {
        for (const bool klar : {false, true}) {
            const QString name = klar ? Klar(i) : Hash(i);
            SCOPED_TRACE(std::string(kArten[i].name) + (klar ? ", als Klartext" : ", als Hash"));
            ASSERT_NE(Benutzerverwaltung->BenutzerSuchen(name), nullptr);
            Benutzersitzung = TUserSession();
            {
                ScopedDialogs boxen;
                boxen->answer(mrOk);
                EXPECT_FALSE(AnmeldungPruefen(name, kArten[i].text));
                EXPECT_EQ(boxen->shownTexts(), QStringList{Abgewiesen(klar, i)});
                EXPECT_EQ(Benutzersitzung.FUserName, QString());
                EXPECT_TRUE(logLines().last().contains(QStringLiteral("; Anmeldung abgewiesen: ")))
                    << logLines().last().toStdString();
            }
            ScopedDialogs boxen;
            boxen->answer(mrOk);
            fenster.each<TFormPasswort>([&](TFormPasswort& form) {
                form.ComboBoxNamen->setCurrentText(name);
                Eintragen(form.EditPasswort, kArten[i].text, false);
                QTest::keyClick(form.EditPasswort, Qt::Key_Return);
                EXPECT_TRUE(form.isVisible());
                EXPECT_EQ(boxen->shownTexts(), QStringList{Abgewiesen(klar, i)});
                EXPECT_EQ(Benutzersitzung.FUserName, QString());
                form.ComboBoxNamen->setCurrentText(QStringLiteral("Echt"));
                FeldUeberschreiben(form.EditPasswort, QStringLiteral("Echt4567"));
                QTest::mouseClick(form.ButtonOk, Qt::LeftButton);
                EXPECT_FALSE(form.isVisible());
            });
            EXPECT_TRUE(Anmelden({}, {}));
            EXPECT_EQ(Benutzersitzung.FUserName, QStringLiteral("Echt"));
            EXPECT_EQ(readFileBytes(dataFile(QStringLiteral("benutzer.json"))), m_datei);
        }
    }
}

// The rule at its edges: what shows anything is a password, a mark on a letter
// included; beyond the first plane it goes by code point.
TEST(InvisiblePasswordsRule, WhatShowsAnythingIsAPassword) {
    for (const Art& art : kArten)
        EXPECT_TRUE(KeinPasswort(art.text)) << art.name;
    const struct {
        const char* fall;
        QString text;
    } passwoerter[] = {
        {"Buchstabe mit Akut", QString::fromUcs4(U"a\u0301")},
        {"Akut vor einem Buchstaben", QString::fromUcs4(U"\u0301a")},
        {"Braille-Punkt 1 U+2801", Mal(U"\u2801", 8)},
        {"Braille-Leerzeichen und ein Zeichen", QString::fromUcs4(U"\u2800\u2800x")},
        {"Notenkopf neben dem leeren U+1D15A", Mal(U"\U0001D15A", 8)},
        {"Zeichen neben dem Khitan-Füller U+16FE3", Mal(U"\U00016FE3", 8)},
        {"Hangul-Silbe nach dem Füller", QString::fromUcs4(U"\u3164\uAC00")},
        {"ein Emoji", QString::fromUcs4(U"\U0001F600")},
    };
    for (const auto& p : passwoerter)
        EXPECT_FALSE(KeinPasswort(p.text)) << p.fall;
}

} // namespace
