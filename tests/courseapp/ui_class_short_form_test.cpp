// A class's short form holds what its record keeps: a sixth character typed into
// "Klassendatei" is refused as it comes, a pasted text that does not fit is refused
// whole, each with the message naming the field; what is saved is what the field shows.
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/master_data_window.h"
#include "tests/courseapp/typed_fields_fixture.h"

#include <QToolButton>

namespace {

using TypedClassShortForm = TypedFieldsTest;

struct Kurzformfall {
    const char* name;
    bool einfuegen; // pasted with Ctrl+V, else typed key by key
    QString eingabe;
    QString feld;  // what the field then shows
    bool meldung;  // the field's refusal came
    QString liste; // the classes after "Speichern", saved and opened again
};

} // namespace

TEST_F(TypedClassShortForm, ASixthCharacterIsRefusedTypedOrPasted) {
    const Kurzformfall faelle[] = {
        {"fünf getippt", false, QStringLiteral("9abcd"), QStringLiteral("9abcd"), false, QStringLiteral("9abcd,10a")},
        {"sechs getippt", false, QStringLiteral("9abcde"), QStringLiteral("9abcd"), true, QStringLiteral("9abcd,10a")},
        {"fünf eingefügt", true, QStringLiteral("9abcd"), QStringLiteral("9abcd"), false, QStringLiteral("9abcd,10a")},
        {"sechs eingefügt", true, QStringLiteral("9abcde"), QString(), true, QStringLiteral("10a")},
        {"zehn eingefügt", true, QStringLiteral("9abcdefghi"), QString(), true, QStringLiteral("10a")},
    };
    bool erste = true;
    for (const Kurzformfall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (!erste) {
            TearDown();
            SetUp();
        }
        erste = false;
        boxen.get() = ScriptedDialogs();
        const QString zuLang = ZuLang("Kurzform", 5);
        if (f.meldung)
            boxen->answer(mrOk);
        if (f.feld.isEmpty())
            boxen->answer(mrOk); // an empty short form is named at "Speichern"
        Bedienen({[&](QDialog& d) {
            auto& fenster = dynamic_cast<TStammdatenFenster&>(d);
            Klick(fenster.SpeedButtonNeu);
            auto* kurz = d.findChild<QLineEdit*>(QStringLiteral("EditKurzform"));
            ASSERT_NE(kurz, nullptr);
            kurz->setFocus();
            if (f.einfuegen)
                Einfuegen(kurz, f.eingabe);
            else
                ZeichenTippen(kurz, f.eingabe);
            QApplication::processEvents();
            EXPECT_EQ(kurz->text(), f.feld);
            EXPECT_EQ(boxen->messageTexts(), f.meldung ? QStringList{zuLang} : QStringList{});
            Klick(fenster.SpeedButtonSpeichern);
            if (fenster.Protokoll()->Modus() != TBearbeitungsProtokoll::Anzeige)
                Klick(fenster.SpeedButtonAbbruch);
            fenster.MenuBeenden->trigger();
        }});
        KlassendateiBearbeiten();
        QStringList erwartet;
        if (f.meldung)
            erwartet << zuLang;
        if (f.feld.isEmpty())
            erwartet << Leer("Kurzform");
        EXPECT_EQ(boxen->messageTexts(), erwartet);
        SpeichernUndWiederOeffnen();
        EXPECT_EQ(Klassenliste(), f.liste);
    }
}
