// The user's name of a print list is kept as the year group's settings give it back:
// blanks at its ends, which the settings drop when read, are not taken.
#include "foundation/files/mem_ini.h"
#include "tests/printlists/print_list_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Types aText key by key, letters outside Latin-1 too, as a keyboard layout sends them.
void Tippen(QWidget* aFeld, const QString& aText) {
    for (const QChar c : aText) {
        QKeyEvent druck(QEvent::KeyPress, c == QLatin1Char(' ') ? Qt::Key_Space : 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(aFeld, &druck);
        QKeyEvent los(QEvent::KeyRelease, c == QLatin1Char(' ') ? Qt::Key_Space : 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(aFeld, &los);
    }
}

class Typed3ListInfoName : public PrintListTest {};

TEST_F(Typed3ListInfoName, TheNameIsTakenAsTheSettingsKeepIt) {
    const struct {
        const char* getippt;
        const char* gespeichert;
    } faelle[] = {
        {"Wahlen", "Wahlen"},
        {"  Meine Liste  ", "Meine Liste"},
        {"Fächer ő ğ", "Fächer ő ğ"},
        {"   ", ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        tRecDruckliste liste{3,
                             true,
                             QStringLiteral("Formulare"),
                             QStringLiteral("Fachwahlstatistik"),
                             QStringLiteral("Statistik"),
                             QString()};
        Bedienen({[&](QDialog& d) {
            auto* benutzer = Kind<QLineEdit>(d, "EditNameBenutzer");
            benutzer->setFocus();
            benutzer->selectAll();
            Tippen(benutzer, QString::fromUtf8(fall.getippt));
            QTest::keyClick(benutzer, Qt::Key_Return);
        }});
        ASSERT_TRUE(::DrucklisteInfoBearbeiten(liste));
        EXPECT_EQ(liste.dlTextBenutzer, QString::fromUtf8(fall.gespeichert));

        // What the year group's settings give back after a save and an open.
        TMemIniFile geschrieben;
        geschrieben.WriteString(QStringLiteral("Drucklisten"), QStringLiteral("Ben_Fachwahlstatistik"),
                                liste.dlTextBenutzer);
        TMemIniFile gelesen;
        gelesen.SetStrings(geschrieben.GetStrings());
        EXPECT_EQ(gelesen.ReadString(QStringLiteral("Drucklisten"), QStringLiteral("Ben_Fachwahlstatistik"), {}),
                  liste.dlTextBenutzer);
    }
}

} // namespace
