// "Fachdatei bearbeiten": a long form of 80 characters typed and saved stands in the
// list whole, and the year group saved and opened again still holds all of it.
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/subjects_window.h"
#include "coursedata/year_group_open_save.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QTemporaryDir>
#include <QToolButton>

namespace {

class KeptSubjectsWindow : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        Fach("DE", "Deutsch", 4);
        Fach("MA", "Mathematik", 4);
    }
    static QString Langform(const char* kurz) {
        const int i = FaecherDatei->Arr.Index(QString::fromLatin1(kurz));
        return i > 0 ? (*FaecherDatei->Arr.Faecher)[i].fLangform.toString() : QStringLiteral("<fehlt>");
    }
};

} // namespace

TEST_F(KeptSubjectsWindow, ASavedLongFormOfEightyCharactersComesBackFromTheYearGroupFile) {
    // Eighty characters with umlauts; the end shows how much of it stands.
    QString lang = QStringLiteral("Gesellschaftswissenschaftliches Überblicksfach für Ökologie und Ökonomie ");
    lang += QString(80 - lang.size() - 3, QLatin1Char('x')) + QStringLiteral("|80");
    ASSERT_EQ(lang.size(), 80);

    Bedienen({[&](QDialog& d) {
        TFormFach& f = dynamic_cast<TFormFach&>(d);
        ZeileWaehlen(f.GridFach, 2);
        ASSERT_EQ(f.EditLangform->text(), QStringLiteral("Mathematik"));
        // Typed key by key, the umlauts as their own keys.
        f.EditLangform->setFocus();
        f.EditLangform->selectAll();
        for (const QChar c : lang) {
            if (c.unicode() < 0x80)
                QTest::keyClick(f.EditLangform, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, f.EditLangform, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
        EXPECT_EQ(f.EditLangform->text(), lang);
        Klick(f.SpeedButtonSpeichern);
        EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        // What was saved shows again, in the details and in the list.
        EXPECT_EQ(f.EditLangform->text().toStdString(), lang.toStdString());
        EXPECT_EQ(Spalte(f.GridFach, 1).value(1).toStdString(), lang.toStdString());
        f.MenuBeenden->trigger();
    }});
    FachdateiBearbeiten();
    EXPECT_TRUE(boxen->shownTexts().isEmpty()) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Langform("MA").toStdString(), lang.toStdString());

    // The year group saved and opened again, as "Speichern" and "Öffnen" do.
    EigenerJahrgangKontext jahrgang;
    TJahrgangKontext& kontext = jahrgang.Kontext;
    bool angepasst = true;
    kontext.Angepasst = &angepasst;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Jahrgang10.zip"));
    ASSERT_TRUE(JahrgangsdateiSchreiben(kontext, datei, QString()));
    FaecherDatei->Data.Leeren();
    FaecherDatei->TableIntoArray();
    ASSERT_EQ(Langform("MA"), QStringLiteral("<fehlt>"));
    QString pw;
    ASSERT_TRUE(JahrgangWiederherstellen(kontext, datei, pw, false));
    EXPECT_FALSE(angepasst);
    EXPECT_EQ(Langform("MA").toStdString(), lang.toStdString());
    EXPECT_EQ(Langform("DE"), QStringLiteral("Deutsch"));
    EXPECT_TRUE(boxen->shownTexts().isEmpty()) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();
}
