// A password of blanks only (spaces of any kind, tabs, zero-width and other
// characters that show nothing) is no password: every dialog that takes one refuses
// it at its own OK, typed or pasted, and keeps the window open for a real one; at
// sign-in blanks never open an account, whatever hash of blanks an earlier version
// stored for it.
#include "tests/foundation/users_fixture.h"

#include "foundation/ui/login_dialog.h"
#include "foundation/ui/password_dialogs.h"
#include "foundation/ui/widget_dialogs.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/typing_keys.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <functional>
#include <tuple>

namespace {

const QString kLeerVerweigert =
    QStringLiteral("Ein Passwort nur aus Leerzeichen ist kein Passwort. Bitte ein Passwort eingeben.");

// Blanks of each kind, eight of them where a dialog asks for at least eight
// characters. Typed where a keyboard types them, else pasted.
struct LeerForm {
    const char* name;
    QString text;
    bool tippbar;
};

const LeerForm kLeerFormen[] = {
    {"ein Leerzeichen", QStringLiteral(" "), true},
    {"acht Leerzeichen", QString(8, QChar(0x20)), true},
    {"acht geschützte Leerzeichen", QString(8, QChar(0xA0)), true},
    {"acht ideographische Leerzeichen", QString(8, QChar(0x3000)), true},
    {"acht Tabulatoren", QString(8, QChar(0x09)), false},
    {"acht Leerzeichen ohne Breite", QString(8, QChar(0x200B)), false},
    {"Verbinder, Wortverbinder, BOM", QString::fromUtf16(u"\u200C\u200D\u2060\uFEFF\u200C\u200D\u2060\uFEFF"), false},
    {"gemischt", QString::fromUtf16(u" \u00A0\t\u2007\u202F\u205F\u3000\u200B"), false},
};

class BlankPasswordsDialogs : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nDateipasswort=\"quelbron\"\r\n");
    }

    static void Eintragen(QLineEdit* aFeld, const LeerForm& aLeer) {
        aFeld->setFocus();
        aFeld->selectAll();
        if (aLeer.tippbar)
            ZeichenTippen(aFeld, aLeer.text);
        else
            Einfuegen(aFeld, aLeer.text);
        ASSERT_EQ(aFeld->text(), aLeer.text) << "the field did not take the blanks";
    }

    // Puts the blanks into aFelder, presses aOk: the dialog must stay open with the
    // message and the first field focused, its text selected; then a real password
    // typed over it is taken.
    void Pruefen(QDialog& d, const QList<QLineEdit*>& aFelder, QAbstractButton* aOk, const LeerForm& aLeer,
                 ScopedDialogs& aBoxen) {
        for (QLineEdit* feld : aFelder)
            Eintragen(feld, aLeer);
        QTest::mouseClick(aOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "blanks were taken as a password";
        EXPECT_EQ(aBoxen->shownTexts(), QStringList{kLeerVerweigert});
        EXPECT_EQ(QApplication::focusWidget(), aFelder.first());
        EXPECT_EQ(aFelder.first()->selectedText(), aLeer.text);
        for (QLineEdit* feld : aFelder) {
            feld->setFocus();
            feld->selectAll();
            ZeichenTippen(feld, QStringLiteral("Echt4567"));
        }
        QTest::mouseClick(aOk, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        if (d.isVisible())
            d.reject();
    }

    static QLineEdit* Feld(QDialog& d, const char* aName) {
        return d.findChild<QLineEdit*>(QString::fromLatin1(aName));
    }
    static QPushButton* Ok(QDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("ButtonOk")); }

    ScriptedWindows fenster;
};

// The entry dialog as the launcher asks for a new archive password with its limits:
// blanks are refused. As a file's password is asked for to open it, the dialog takes
// what the file was locked with, so that a file an earlier version locked with blanks
// stays readable.
TEST_F(BlankPasswordsDialogs, TheEntryDialogRefusesBlanksOnlyWhereAPasswordIsChosen) {
    for (const bool grenzen : {true, false}) {
        for (const LeerForm& l : kLeerFormen) {
            SCOPED_TRACE(std::string(l.name) + (grenzen ? ", 1 bis 30 Zeichen" : ", zum Öffnen"));
            ScopedDialogs boxen;
            boxen->answer(mrOk);
            fenster.each([&](QDialog& d) {
                if (grenzen) {
                    Pruefen(d, {Feld(d, "EditPasswort")}, Ok(d), l, boxen);
                    return;
                }
                Eintragen(Feld(d, "EditPasswort"), l);
                QTest::mouseClick(Ok(d), Qt::LeftButton);
                EXPECT_FALSE(d.isVisible()) << "the password a file was locked with was refused";
                EXPECT_TRUE(boxen->shownTexts().isEmpty());
                if (d.isVisible())
                    d.reject();
            });
            QString passwort;
            EXPECT_TRUE(grenzen ? PasswortDialogZeigen(QStringLiteral("Eigentlich falsch"), QStringLiteral("Passwort:"),
                                                       passwort, false, 1, 30)
                                : PasswortDialogZeigen(QStringLiteral("Wiederherstellen verschlüsselt"),
                                                       QStringLiteral("Passwort Jahrgangsdatei:"), passwort, true));
            EXPECT_EQ(passwort, grenzen ? QStringLiteral("Echt4567") : l.text);
            EXPECT_EQ(boxen->pending(), grenzen ? 0 : 1);
        }
    }
}

// The change dialog: the year group's new password and that of its copies (8 to 20
// characters, shown in clear), the launcher's archive password, and the users' "neues
// Passwort".
TEST_F(BlankPasswordsDialogs, EveryChangeDialogRefusesBlanks) {
    enum class Art { Jahrgang, Archiv, Benutzer };
    for (const Art art : {Art::Jahrgang, Art::Archiv, Art::Benutzer}) {
        for (const LeerForm& l : kLeerFormen) {
            if (art != Art::Benutzer && l.text.size() < 8)
                continue; // refused as too short
            SCOPED_TRACE(std::string(art == Art::Jahrgang ? "Jahrgang"
                                     : art == Art::Archiv ? "Archiv"
                                                          : "Benutzer") +
                         ", " + l.name);
            ScopedDialogs boxen;
            boxen->answer(mrOk);
            fenster.each([&](QDialog& d) {
                Pruefen(d, {Feld(d, "EditPasswortNeu"), Feld(d, "EditPasswortNeu2")}, Ok(d), l, boxen);
            });
            QString passwort;
            const bool ok = art == Art::Jahrgang ? PasswortAendernAbfragen({}, passwort, true, 8, 20, 1)
                            : art == Art::Archiv ? PasswortAendernAbfragen({}, passwort, false, 8, 20, 0)
                                                 : BenutzerPasswortAbfragen(QStringLiteral("neues Passwort"), passwort);
            EXPECT_TRUE(ok);
            EXPECT_EQ(passwort, QStringLiteral("Echt4567"));
            EXPECT_EQ(boxen->pending(), 0);
        }
    }
}

// The masked input box of the dialog facility asks for the password of a year group
// or timetable project to be restored: it takes what the file was locked with.
TEST_F(BlankPasswordsDialogs, TheMaskedInputBoxOpensWithWhatAFileWasLockedWith) {
    WidgetDialogs widgets;
    for (const LeerForm& l : kLeerFormen) {
        SCOPED_TRACE(l.name);
        ScopedDialogs boxen;
        fenster.each([&](QDialog& d) {
            auto* box = qobject_cast<QInputDialog*>(&d);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->textEchoMode(), QLineEdit::Password);
            Eintragen(d.findChild<QLineEdit*>(), l);
            QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
            if (d.isVisible())
                d.reject();
        });
        QString passwort;
        EXPECT_TRUE(widgets.password(QStringLiteral("Wiederherstellen verschlüsselt"),
                                     QStringLiteral("Passwort Jahrgangsdatei:"), passwort));
        EXPECT_EQ(passwort, l.text);
        EXPECT_TRUE(boxen->shownTexts().isEmpty());
    }
}

// An empty field keeps its meaning (the default file password), and a password with
// a blank in it is a password.
TEST_F(BlankPasswordsDialogs, EmptyAndPasswordsWithBlanksInThemStayAsTheyWere) {
    for (const QString& eingabe : {QString(), QStringLiteral(" Echt 45 "), QString::fromUtf16(u"\u200Bx\u3000")}) {
        SCOPED_TRACE(eingabe.toStdString());
        ScopedDialogs boxen;
        fenster.each([&](QDialog& d) {
            QLineEdit* feld = Feld(d, "EditPasswort");
            feld->clear();
            Einfuegen(feld, eingabe);
            QTest::mouseClick(Ok(d), Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        QString passwort;
        EXPECT_TRUE(PasswortDialogZeigen({}, {}, passwort, false));
        EXPECT_EQ(passwort, eingabe.isEmpty() ? QStringLiteral("quelbron") : eingabe);
        EXPECT_TRUE(boxen->shown().isEmpty());
    }
}

// ---- sign-in ------------------------------------------------------------------

class BlankPasswordsSignIn : public UsersWorld {
protected:
    // Users whose stored hash is one of blanks (as the last version's user dialog
    // stored them), and one with a real password.
    void SetUp() override {
        UsersWorld::SetUp();
        QByteArray benutzer;
        for (const auto& [name, rolle, passwort] : {std::tuple{"Admin", "Administrator", QStringLiteral("   ")},
                                                    {"Eins", "Gast", QStringLiteral(" ")},
                                                    {"Tab", "Gast", QStringLiteral("\t")},
                                                    {"Breit", "Administrator", QString(8, QChar(0x3000))},
                                                    {"Null", "Gast", QString(8, QChar(0x200B))},
                                                    {"Echt", "Gast", QStringLiteral("Echt4567")}}) {
            if (!benutzer.isEmpty())
                benutzer += ',';
            benutzer += QByteArray("{\"Name\":\"") + name + "\",\"Beschreibung\":\"\",\"PasswortHash\":\"" +
                        PasswortHashErzeugen(passwort).toLatin1() + "\",\"Rollen\":[\"" + rolle + "\"]}";
        }
        folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json"), "{\"Benutzer\":[" + benutzer + "]}");
        loadGlobals();
    }
    struct Fall {
        const char* name;
        QString passwort;
    };
    const QList<Fall> faelle = {
        {"Admin", QStringLiteral("   ")},        {"Eins", QStringLiteral(" ")},       {"Tab", QStringLiteral("\t")},
        {"Breit", QString(8, QChar(0x3000))},    {"Null", QString(8, QChar(0x200B))}, {"Admin", QStringLiteral(" ")},
        {"Echt", QString::fromUtf16(u"\u00A0")},
    };
    const QString kAbgewiesen =
        QStringLiteral("Ein Passwort nur aus Leerzeichen ist kein Passwort. Bitte das Passwort eingeben.");
};

// The name and password given to the program (no dialog): refused, the refusal in the
// security log, nobody signed in.
TEST_F(BlankPasswordsSignIn, AGivenPasswordOfBlanksNeverSignsIn) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " \"" + f.passwort.toStdString() + "\"");
        Benutzersitzung = TUserSession();
        ScopedDialogs boxen;
        boxen->answer(mrOk);
        EXPECT_FALSE(AnmeldungPruefen(QString::fromLatin1(f.name), f.passwort));
        EXPECT_EQ(boxen->shownTexts(), QStringList{kAbgewiesen});
        EXPECT_EQ(Benutzersitzung.FUserName, QString());
        EXPECT_TRUE(logLines().last().contains(QStringLiteral("; Anmeldung abgewiesen: kein Passwort eingegeben; ")))
            << logLines().last().toStdString();
    }
    // A real password still signs in.
    ScopedDialogs boxen;
    EXPECT_TRUE(AnmeldungPruefen(QStringLiteral("Echt"), QStringLiteral("Echt4567")));
    EXPECT_EQ(Benutzersitzung.FUserName, QStringLiteral("Echt"));
}

// The sign-in dialog "Passworteingabe": blanks typed or pasted and "&Ok" pressed are
// refused; the right password then signs in.
TEST_F(BlankPasswordsSignIn, TheSignInDialogRefusesBlanks) {
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " \"" + f.passwort.toStdString() + "\"");
        Benutzersitzung = TUserSession();
        ScopedDialogs boxen;
        boxen->answer(mrOk);
        fenster.each<TFormPasswort>([&](TFormPasswort& form) {
            form.ComboBoxNamen->setCurrentText(QString::fromLatin1(f.name));
            form.EditPasswort->clear();
            form.EditPasswort->setFocus();
            Einfuegen(form.EditPasswort, f.passwort);
            ASSERT_EQ(form.EditPasswort->text(), f.passwort);
            QTest::mouseClick(form.ButtonOk, Qt::LeftButton);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(boxen->shownTexts(), QStringList{kAbgewiesen});
            EXPECT_EQ(Benutzersitzung.FUserName, QString());
            form.ComboBoxNamen->setCurrentText(QStringLiteral("Echt"));
            form.EditPasswort->selectAll();
            ZeichenTippen(form.EditPasswort, QStringLiteral("Echt4567"));
            QTest::mouseClick(form.ButtonOk, Qt::LeftButton);
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_TRUE(Anmelden({}, {}));
        EXPECT_EQ(Benutzersitzung.FUserName, QStringLiteral("Echt"));
        EXPECT_EQ(boxen->pending(), 0);
    }
}

// The rule itself: which texts are no password.
TEST(BlankPasswordsRule, OnlyCharactersThatShowNothingMakeNoPassword) {
    for (const LeerForm& l : kLeerFormen)
        EXPECT_TRUE(KeinPasswort(l.text)) << l.name;
    for (const QString& leer :
         {QString(), QString::fromUtf16(u"\u00AD\u034F\u115F\u3164\uFE0F\uFFA0"), QString::fromUtf16(u"\U000E0020")})
        EXPECT_TRUE(KeinPasswort(leer)) << leer.toStdString();
    for (const QString& passwort : {QStringLiteral("a"), QStringLiteral(" a "), QString::fromUtf16(u"\u200B.\u200B"),
                                    QString::fromUtf16(u"\u3000\u00E9"), QString::fromUtf16(u"\U0001F600")})
        EXPECT_FALSE(KeinPasswort(passwort)) << passwort.toStdString();
}

} // namespace
