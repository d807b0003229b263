// The classes window's text import of a file with a class without a short form, run
// twice as a user would: the row's number is held the second time, so the new class
// takes a free form and the list names it; each class the imports made is then deleted
// and changed in the window, and a new class typed in another letter case is refused.
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/edit_protocol.h"
#include "imports/ui/import_hooks.h"
#include "imports/ui/record_windows.h"
#include "imports/ui/text_import_window.h"
#include "tests/courseapp/master_data_fixture.h"

namespace {

class OpenByFileClassesImport : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        ImportHooksInstallieren();
        TextImportLaufBeginnen();
        tRecSeKlasse k;
        k.kKurzform = QStringLiteral("10a");
        k.kLangform = QStringLiteral("Klasse 10a");
        k.kStufe = 10;
        KlassenDatei->DatensatzNeu(k);
    }
    void TearDown() override {
        ImportHooksEntfernen();
        MasterDataWindowTest::TearDown();
    }
    static TFormKlasse& Fenster(QDialog& d) { return dynamic_cast<TFormKlasse&>(d); }

    // "Import aus Textdatei" in the classes window: the file and the delimiter answered,
    // equal names linked, every record read; the boxes answered OK.
    void Importieren(const QString& aDatei, int aBoxen) {
        boxen->answerText(aDatei);
        boxen->answerText(QStringLiteral(";"));
        for (int i = 0; i < aBoxen; ++i)
            boxen->answer(mrOk);
        Bedienen({[](QDialog& d) {
                      Fenster(d).MenuImport->trigger();
                      EXPECT_FALSE(d.isVisible()) << "the window closes after an import";
                  },
                  [](QDialog& d) {
                      auto& l = dynamic_cast<TFormImportTextdatei2&>(d);
                      l.ButtonGleicheNamen->click();
                      l.ButtonWeiter->click();
                  },
                  [](QDialog& d) {
                      auto& r = dynamic_cast<TFormImportDatensaetze&>(d);
                      r.ButtonAlles->click();
                      r.ButtonEinlesen->click();
                  }});
        KlassendateiBearbeiten();
        EXPECT_EQ(boxen->pending(), 0);
    }
    // The row of the class in the window's list (the grid's first row is its title).
    static int Zeile(TFormKlasse& k, const QString& aKurz) { return int(Spalte(k.GridKlasse, 0).indexOf(aKurz)) + 1; }
};

TEST_F(OpenByFileClassesImport, ARowWithoutShortFormImportedTwiceGetsAFreeNamedKeyAndEachClassIsDeletedAndSaved) {
    const QString datei =
        folder->writeFile(QStringLiteral("import/klassen.csv"),
                          QStringLiteral("Kurzform;Langform;Stufe\r\n7r;Klasse 7r;7\r\n;Ohne Kürzel;7\r\n").toUtf8());
    Importieren(datei, 3);
    Importieren(datei, 4);
    const QStringList texte = boxen->shownTexts();
    EXPECT_TRUE(texte.contains(QStringLiteral("Folgende Werte konnten nicht unverändert übernommen werden:\n\r\n\r"
                                              "Zeile 2 – Feld \"Kurzform\": gespeichert als \"22\", denn \"2\" ist "
                                              "bereits vergeben")))
        << texte.join(QLatin1Char('|')).toStdString();
    QStringList kurz;
    for (int i = 1; i <= KlassenDatei->Arr.AnzKlassen; ++i)
        kurz.append((*KlassenDatei->Arr.Klassen)[i].kKurzform.toString());
    kurz.sort();
    EXPECT_EQ(kurz, (QStringList{"10a", "2", "22", "7r"}));

    // Each class the imports made is changed and saved, then deleted, in the window.
    Bedienen({[this](QDialog& d) {
        TFormKlasse& k = Fenster(d);
        for (const QString& klasse : {QStringLiteral("2"), QStringLiteral("22")}) {
            SCOPED_TRACE(klasse.toStdString());
            ZeileWaehlen(k.GridKlasse, Zeile(k, klasse));
            ASSERT_EQ(k.Protokoll()->Panel(2)->text(), klasse);
            Tippen(k.EditLangform, QStringLiteral("Neu ") + klasse);
            Klick(k.SpeedButtonSpeichern);
            EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
            boxen->answer(mrYes);
            Klick(k.SpeedButtonLoeschen);
            EXPECT_EQ(Zeile(k, klasse), 0);
        }
        // A new class of a held short form in another letter case is refused.
        Klick(k.SpeedButtonNeu);
        Tippen(k.EditKurzform, QStringLiteral("7R"));
        boxen->answer(mrOk);
        Klick(k.SpeedButtonSpeichern);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Neu);
        Tippen(k.EditKurzform, QStringLiteral("7s"));
        Klick(k.SpeedButtonSpeichern);
        EXPECT_EQ(k.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
        k.MenuBeenden->trigger();
    }});
    const int vorher = int(boxen->shownTexts().size());
    KlassendateiBearbeiten();
    const QStringList danach = boxen->shownTexts().mid(vorher);
    EXPECT_FALSE(danach.join(QLatin1Char('|')).contains(QStringLiteral("mehrfach vorhanden")))
        << danach.join(u'|').toStdString();
    EXPECT_TRUE(danach.contains(QStringLiteral("Kurzform 7R bereits vorhanden!"))) << danach.join(u'|').toStdString();
    kurz.clear();
    for (int i = 1; i <= KlassenDatei->Arr.AnzKlassen; ++i)
        kurz.append((*KlassenDatei->Arr.Klassen)[i].kKurzform.toString());
    kurz.sort();
    EXPECT_EQ(kurz, (QStringList{"10a", "7r", "7s"}));
}

} // namespace
