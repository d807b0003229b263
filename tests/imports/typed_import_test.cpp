// An import that brings a value longer than its field or a letter its code page cannot
// hold tells the user which records and fields the year group keeps otherwise, and a
// short form cut to an existing one never makes a second record.
#include "courseapp/core/import_services.h"
#include "imports/fuxmedia_import.h"
#include "imports/import_changes.h"
#include "imports/import_targets.h"
#include "imports/pln_import.h"
#include "imports/primeline_xml_import.h"
#include "imports/text_import_writing.h"
#include "tests/imports/fux_fixture.h"
#include "tests/imports/primeline_fixture.h"
#include "tests/imports/sax_fixture.h"
#include "tests/imports/text_import_fixture.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Every message about changed values starts with this heading; each entry then follows on its own
// line after "\n\r".
const QString TypedKopf = QStringLiteral("Folgende Werte konnten nicht unverändert übernommen werden:\n\r");

// A remark of n characters whose end shows its length.
QString TypedBemerkung(int n) {
    // For n = 101 the end is "|101" (four characters), so 97 'b's precede it. Cut to 100
    // characters, the text ends in "|10", which shows that it was shortened.
    const QString ende = QStringLiteral("|") + QString::number(n);
    return QString(n - ende.size(), QLatin1Char('b')) + ende;
}

class TypedImportText : public TextImportWindows {
protected:
    // Teachers are read from the array at indexes 1 to AnzLehrer.
    static QStringList Kurzformen() {
        QStringList k;
        for (int i = 1; i <= LehrerDatei->Arr.AnzLehrer; ++i)
            k.append((*LehrerDatei->Arr.Lehrer)[i].lKurzform.toString());
        return k;
    }
};

// The class is cut to 10 characters, letters outside the code page in AdresseOrt are stored as
// "?", and the 101-character remark is cut to 100. The second row's remark of exactly 100
// characters is not named.
TEST_F(TypedImportText, TheStudentsWindowNamesEveryFieldItCutOrChanged) {
    const QString pfad = TextDatei(QStringLiteral("schueler.csv"),
                                   {QStringLiteral("Nachname;Vorname;Klasse;AdresseOrt;Bemerkungen"),
                                    QStringLiteral("Nowak;Łucja;10a-Bilingual;Łódź;") + TypedBemerkung(101),
                                    QStringLiteral("Schmidt;Anna;10a;Dresden;") + TypedBemerkung(100)});
    Datei(pfad);
    GleicheNamenAllesEinlesen();
    EXPECT_TRUE(TextdateiImportieren(5, false));
    EXPECT_EQ(dialogs->messageTexts().join(QStringLiteral("|")).toStdString(),
              (QStringList{QStringLiteral("2 Datensätze werden eingelesen."),
                           TypedKopf +
                               QStringLiteral("\n\rNowak, Łucja – Feld \"AdresseOrt\": die Zeichen \"Ł\", "
                                              "\"ź\" nicht speicherbar, gespeichert als \"?ód?\"") +
                               QStringLiteral("\n\rNowak, Łucja – Feld \"Klasse\": auf 10 Zeichen gekürzt") +
                               QStringLiteral("\n\rNowak, Łucja – Feld \"Bemerkungen\": auf 100 Zeichen gekürzt"),
                           QStringLiteral("Einlesen beendet.")})
                  .join(QStringLiteral("|"))
                  .toStdString());
    // What the message names is what the year group keeps; the rest is whole.
    SchuelerDatei->TableIntoArray();
    const TClassSchueler& a = SchuelerDatei->Arr;
    // After TableIntoArray the record array holds exactly the shortened and replaced values the
    // message names, and the second student's remark is whole.
    const tRecSeSchueler& nowak = (*a.Schueler)[a.IndexName(QStringLiteral("Nowak, Łucja"))];
    EXPECT_EQ(nowak.sKlasse.toString(), QStringLiteral("10a-Biling"));
    EXPECT_EQ(nowak.sWohnort.toString(), QStringLiteral("?ód?"));
    EXPECT_EQ(nowak.sBemerkungen, TypedBemerkung(101).left(100));
    const tRecSeSchueler& schmidt = (*a.Schueler)[a.IndexName(QStringLiteral("Schmidt, Anna"))];
    EXPECT_EQ(schmidt.sBemerkungen, TypedBemerkung(100));
}

// "ABCDEXY" cut to "ABCDE" would equal the existing teacher, so it is not read. "ŞBC" becomes a
// new "?BC", and "ĞBC" then maps to that same "?BC" and is refused. "QQQQQQ" is only cut. The
// existing teacher keeps "Frau Abel".
TEST_F(TypedImportText, NoSecondTeacherOfOneShortFormByAnySpelling) {
    tRecSeLehrer abcde;
    abcde.lKurzform = QStringLiteral("ABCDE");
    abcde.lLangform = QStringLiteral("Frau Abel");
    LehrerDatei->DatensatzNeu(abcde);
    MemTable import = ImportTabelleErzeugen(ImportZielLehrer);
    const TMemTableLehrer& l = LehrerDatei->Data;
    for (const char* kurz : {"ABCDEXY", "ŞBC", "ĞBC", "QQQQQQ"}) {
        const int r = import.appendRow();
        import.setText(r, l.FiSeLe_Kurzform, QString::fromUtf8(kurz));
        import.setText(r, l.FiSeLe_Langform, QStringLiteral("Herr ") + QString::fromUtf8(kurz));
    }
    TImportDatensaetze d = ImportDatensaetzeLesen(import);
    for (TImportDatensatz& x : d)
        x.Gewaehlt = true;
    dialogs->answer(mrOk);
    TextImportDatensaetzeSchreiben(ImportZielLehrer, import, d);
    LehrerDatei->TableIntoArray();
    EXPECT_EQ(Kurzformen(), (QStringList{"?BC", "ABCDE", "QQQQQ"}));
    EXPECT_EQ(LehrerDatei->Arr.KurzformZuLangform(QStringLiteral("ABCDE")), QStringLiteral("Frau Abel"));
    EXPECT_EQ(dialogs->messageTexts().join(QStringLiteral("|")).toStdString(),
              (TypedKopf +
               QStringLiteral("\n\rABCDEXY – Feld \"Kurzform\": nicht eingelesen, denn gespeichert als \"ABCDE\" wäre "
                              "es ein vorhandener Datensatz") +
               QStringLiteral("\n\rŞBC – Feld \"Kurzform\": das Zeichen \"Ş\" nicht speicherbar, gespeichert als "
                              "\"?BC\"") +
               QStringLiteral("\n\rĞBC – Feld \"Kurzform\": nicht eingelesen, denn gespeichert als \"?BC\" wäre es ein "
                              "vorhandener Datensatz") +
               QStringLiteral("\n\rQQQQQQ – Feld \"Kurzform\": auf 5 Zeichen gekürzt"))
                  .toStdString());
}

// The queued answers are the file path, an empty delimiter, OK for the message, and then ";". The
// window script confirms that two columns are offered and cancels, so the import returns false
// after exactly one message.
TEST_F(TypedImportText, AnEmptyDelimiterIsNamedAndAskedAgain) {
    const QString pfad = TextDatei(QStringLiteral("klassen.csv"), {QStringLiteral("Kürzel;Stufe"), "10a;10"});
    dialogs->answerText(pfad);
    dialogs->answerText(QString());
    dialogs->answer(mrOk);
    dialogs->answerText(QStringLiteral(";"));
    fenster.script({[](QDialog& d) {
        auto& f = dynamic_cast<TFormImportTextdatei2&>(d);
        EXPECT_EQ(f.ListBoxImport->count(), 2) << "the file's columns are offered";
        f.ButtonAbbrechen->click();
    }});
    EXPECT_FALSE(TextdateiImportieren(2, false));
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_EQ(dialogs->messageTexts().first(),
              QStringLiteral("Ohne Trennzeichen können die Felder der Datei nicht getrennt werden. Bitte ein "
                             "Trennzeichen eingeben."));
}

class TypedImportSax : public SaxTest {};

// "MUELLERA" and "MUELLERB" both cut to "MUELL" and make one teacher, who keeps the first person's
// name. Both are still named as cut, and the class short form is cut to 10 characters.
TEST_F(TypedImportSax, ShortFormsCutToTheRecordAreNamedAndMakeOneTeacher) {
    namespace SB = SaxBeispiel;
    const auto person = [](const char* aId, const char* aKurz, const char* aName) {
        return SB::Person(QString::fromUtf8(aId), QString::fromUtf8(aKurz), QString::fromUtf8(aName),
                          QStringLiteral("männl."), {SB::Gruppierung(QStringLiteral("01.08.2020"), QString())});
    };
    Lesen(SB::Dokument(person("P1", "MUELLERA", "Erster") + person("P2", "MUELLERB", "Zweiter") +
                           person("P3", "ŞBC", "Dritter"),
                       SB::Klasse("K1", "2025/2026", "Klasse10abcd", "10", {}), {}));
    SaxFortschrittProtokoll box;
    SaxLehrerSchreiben(box, aenderungen);
    SaxKlassenSchreiben(box, aenderungen);
    ASSERT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
    EXPECT_EQ(LehrerDatei->Arr.KurzformZuLangform(QStringLiteral("MUELL")), QStringLiteral("Herr Erster"));
    EXPECT_EQ(LehrerDatei->Arr.KurzformZuLangform(QStringLiteral("?BC")), QStringLiteral("Herr Dritter"));
    EXPECT_EQ(aenderungen.Text().toStdString(),
              (TypedKopf + QStringLiteral("\n\rMUELLERA – Feld \"Kurzform\": auf 5 Zeichen gekürzt") +
               QStringLiteral("\n\rMUELLERB – Feld \"Kurzform\": auf 5 Zeichen gekürzt") +
               QStringLiteral("\n\rŞBC – Feld \"Kurzform\": das Zeichen \"Ş\" nicht speicherbar, gespeichert als "
                              "\"?BC\"") +
               QStringLiteral("\n\rKlasse10abcd – Feld \"Kurzform\": auf 10 Zeichen gekürzt"))
                  .toStdString());
}

class TypedImportFux : public FuxTest {};

// The place joined with its district goes past 30 characters and is cut, and "10a-Bili" is cut to
// 5. The second student brings nothing to report, and the first of the two messages lists the
// changes.
TEST_F(TypedImportFux, APlaceWithItsDistrictAndALongClassAreNamed) {
    const QString ordner =
        Tabelle({{"01.02.2010", "Nowak", "Ola", "w", "10", "1067", "Dresden-Neustadt", "Innere Neustadt", "10a-Bili"},
                 {"03.04.2010", "Weiß", "Anna", "w", "10", "01234", "Ort", "", "10a"}});
    const TFuxSchuelerListe l = FuxmediaTabelleLesen(ordner, QStringLiteral("schülerdaten.dat"), 13);
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    FuxmediaSchuelerUebernehmen(l, TFuxFilter{false, 10, {}});
    ASSERT_EQ(dialogs->messageTexts().size(), 2);
    EXPECT_EQ(dialogs->messageTexts().first().toStdString(),
              (TypedKopf + QStringLiteral("\n\rNowak, Ola – Feld \"AdresseOrt\": auf 30 Zeichen gekürzt") +
               QStringLiteral("\n\rNowak, Ola – Feld \"Klasse\": auf 5 Zeichen gekürzt"))
                  .toStdString());
}

class TypedImportPrimeline : public PrimelineTest {};

// The street of 61 characters is cut to 50, and the place's letters outside the code page become
// "?". Of the three messages, the second lists these changes.
TEST_F(TypedImportPrimeline, AStudentsPlaceAndStreetAreNamed) {
    const QString strasse = QStringLiteral("Straße der Deutsch-Sowjetischen Freundschaft 100, Hinterhaus");
    const QString datei = XmlDatei(
        QStringLiteral("schueler.xml"),
        PrimelineXml(
            QStringLiteral("schueler"),
            {{{"Klasse", "10a"}, {"Nachname", "Nowak"}, {"Vorname", "Ola"}, {"Wohnort", "Łódź"}, {"Strae", strasse}}}));
    TPrimelineImport import;
    ASSERT_TRUE(import.SchuelerLesen(datei, [](QStringList&) { return true; }));
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    EXPECT_TRUE(import.SchuelerUebernehmen({true, true, false}, {}));
    ASSERT_EQ(dialogs->messageTexts().size(), 3);
    EXPECT_EQ(dialogs->messageTexts().at(1).toStdString(),
              (TypedKopf +
               QStringLiteral("\n\rNowak, Ola – Feld \"AdresseOrt\": die Zeichen \"Ł\", \"ź\" nicht speicherbar, "
                              "gespeichert als \"?ód?\"") +
               QStringLiteral("\n\rNowak, Ola – Feld \"AdresseStrasse\": auf 50 Zeichen gekürzt"))
                  .toStdString());
}

// The course's subject name gives both short and long form. The short form has "Č" replaced and is
// cut to five characters, giving "?ešti". The Yes answer creates the subject, and the third of the
// four messages lists the changes.
TEST_F(TypedImportPrimeline, ASubjectCreatedFromItsNameNamesTheLettersItLoses) {
    const QString datei = XmlDatei(
        QStringLiteral("schueler.xml"),
        PrimelineXml(QStringLiteral("schueler"),
                     {{{"Klasse", "10a"}, {"Nachname", "Nowak"}, {"Vorname", "Ola"}, {"Kurs1Fach", "Čeština"}}}));
    TPrimelineImport import;
    ASSERT_TRUE(import.SchuelerLesen(datei, [](QStringList&) { return true; }));
    dialogs->answer(mrOk);
    dialogs->answer(mrYes);
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    EXPECT_TRUE(import.SchuelerUebernehmen({true, true, true}, {}));
    ASSERT_EQ(dialogs->messageTexts().size(), 4);
    EXPECT_EQ(dialogs->messageTexts().at(2).toStdString(),
              (TypedKopf +
               QStringLiteral("\n\rČeština – Feld \"Kurzform\": das Zeichen \"Č\" nicht speicherbar, gespeichert als "
                              "\"?ešti\"") +
               QStringLiteral("\n\rČeština – Feld \"Langform\": das Zeichen \"Č\" nicht speicherbar, gespeichert als "
                              "\"?eština\""))
                  .toStdString());
    ASSERT_EQ(FaecherDatei->Arr.AnzFaecher, 1);
    EXPECT_EQ(FaecherDatei->Arr.Kurzform(1), QStringLiteral("?ešti"));
}

class TypedImportPln : public ImportTest {};

// The 101-character surname is cut to 100, and the 13-character class to 10. The second student's
// values fit and are not named.
TEST_F(TypedImportPln, ALongClassAndLongNamesAreNamed) {
    TClassSchueler kopie;
    SchuelerDatei->InClassKopieren(kopie);
    const QString nachname = QString(101, QLatin1Char('N'));
    const TPlnSchuelerListe liste =
        PlnZeilenLesen({QStringLiteral("NAM,1,Ola,") + nachname + QStringLiteral(",01.02.2010,10a-Kurs-Zwei,w"),
                        QStringLiteral("NAM,2,Ben,Groß,03.04.2010,10a,m")},
                       kopie);
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    EXPECT_TRUE(PlnNeueSchuelerAnlegen(liste, kopie, {nullptr, [](const QString&) { return true; }, nullptr}));
    ASSERT_EQ(dialogs->messageTexts().size(), 3);
    // The message shows the long name shortened; the record keeps its 100 characters.
    const QString name = nachname.left(29) + QStringLiteral("…");
    EXPECT_EQ(dialogs->messageTexts().at(1).toStdString(),
              (TypedKopf + QStringLiteral("\n\r") + name +
               QStringLiteral(" – Feld \"Nachname\": auf 100 Zeichen gekürzt") + QStringLiteral("\n\r") + name +
               QStringLiteral(" – Feld \"Klasse\": auf 10 Zeichen gekürzt"))
                  .toStdString());
}

} // namespace
