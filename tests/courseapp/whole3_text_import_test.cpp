// The delimited-text import of a school's files that hold values their fields cannot
// take (a Boolean "vielleicht", a grade "gut", a birth date "31.02.2010", a class
// level "x"), from each window that starts it: the records come in with those fields
// empty (a student already there keeps what it held), one list names every such
// value with its line and field, and "Abbrechen" there puts the whole import back:
// tables, records, the links it remembered; closing asks nothing, the file stays.
#include "foundation/ui/list_order_dialog.h"
#include "tests/courseapp/whole_commands_fixture.h"

#include <QListWidget>

namespace {

QString Beispiel(const char* aName) {
    return QStringLiteral(TEST_DATA_DIR "/textimport/") + QString::fromLatin1(aName);
}

// The first row whose field aFeld holds aWert, or -1.
int ZeileMit(const MemTable& aTabelle, const char* aFeld, const QString& aWert) {
    const int spalte = aTabelle.indexOf(QString::fromLatin1(aFeld));
    for (int r = 0; r < aTabelle.rowCount(); ++r) {
        if (aTabelle.asText(r, spalte) == aWert)
            return r;
    }
    return -1;
}

// A student's row by first name among the students named aNachname.
int Schueler(const QString& aNachname, const QString& aVorname) {
    const MemTable& t = SchuelerDatei->Data.Table;
    const TMemTableSchueler& s = SchuelerDatei->Data;
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.asText(r, s.FiSeSu_Nachname) == aNachname && t.asText(r, s.FiSeSu_Vorname) == aVorname)
            return r;
    }
    return -1;
}

bool Leer(int aZeile, const char* aFeld) {
    const MemTable& t = SchuelerDatei->Data.Table;
    return aZeile >= 0 && t.isNull(aZeile, t.indexOf(QString::fromLatin1(aFeld)));
}

class WholeTextImport : public WholeCommands {
public:
    struct Fall {
        std::string name;
        const char* menue;                     // the main window's menu item
        std::function<void(QDialog&)> fenster; // starts the import in the window it opens, if any
        std::function<QString()> datei;        // the file, made while the year group is open
        QStringList liste;                     // the values listed
        std::function<void()> pruefen;         // after "OK": what came in
    };

    // The import as the user runs it: the fields of equal names linked, every record
    // marked and read, and the list of the values left empty answered with aOk.
    Aenderung Importieren(const Fall& aFall, bool aOk, QStringList& aListe) {
        return [this, aFall, aOk, &aListe](THauptForm& f, Zusagen& z) {
            z.eingaben = {aFall.datei(), QStringLiteral(";")};
            const ScriptedWindows::Step link = [](QDialog& d) {
                auto& l = dynamic_cast<TFormImportTextdatei2&>(d);
                l.ButtonGleicheNamen->click();
                l.ButtonWeiter->click();
            };
            const ScriptedWindows::Step datensaetze = [](QDialog& d) {
                auto& r = dynamic_cast<TFormImportDatensaetze&>(d);
                if (auto* k = dynamic_cast<TFormImportTextKlassenAnzeigen*>(&r))
                    if (k->CheckBoxNurGewaehlte->isChecked())
                        k->CheckBoxNurGewaehlte->click();
                r.ButtonAlles->click();
                r.ButtonEinlesen->click();
            };
            const ScriptedWindows::Step liste = [aOk, &aListe](QDialog& d) {
                auto& l = dynamic_cast<TFormSort1&>(d);
                EXPECT_EQ(l.windowTitle(), QStringLiteral("Werte nicht übernommen"));
                EXPECT_TRUE(l.LabelText->text().contains(QStringLiteral("\"Abbrechen\" nimmt ihn ganz zurück")));
                for (int i = 0; i < l.ListBox1->count(); ++i)
                    aListe.append(l.ListBox1->item(i)->text());
                QTest::mouseClick(aOk ? l.ButtonOk : l.ButtonAbbrechen, Qt::LeftButton);
            };
            if (aFall.fenster) {
                const auto starten = aFall.fenster;
                fenster.script({[starten](QDialog& d) {
                                    starten(d);
                                    if (d.isVisible())
                                        d.close();
                                },
                                link, datensaetze, liste});
            } else {
                fenster.script({link, datensaetze, liste});
            }
            try {
                f.Aktion(QString::fromLatin1(aFall.menue))->trigger();
            } catch (const Fehler& fehler) {
                ADD_FAILURE() << "the import stopped: " << fehler.text().toStdString();
            }
            EXPECT_TRUE(fenster.allShown());
            EXPECT_EQ(z.eingaben, QStringList()) << "every file and text asked for";
        };
    }

    // Each file of a school, from the window that imports it.
    std::vector<Fall> Faelle() {
        const auto klassen = [](QDialog& d) { dynamic_cast<TFormKlasse&>(d).MenuImport->trigger(); };
        const auto schueler = [](QDialog& d) { d.findChild<QAction*>(QStringLiteral("MenuImportText"))->trigger(); };
        // A student already there, whose birth date and track the file cannot replace.
        auto vorher = std::make_shared<tRecSeSchueler>();
        return {
            {"classes, level \"x\"",
             "MenuKlassen",
             klassen,
             [] { return Beispiel("klassen.csv"); },
             {QStringLiteral("Zeile 3, Feld \"Stufe\": \"x\"")},
             [] {
                 const MemTable& k = KlassenDatei->Data.Table;
                 const int stufe = k.indexOf(QStringLiteral("Stufe"));
                 const int r = ZeileMit(k, "Kurzform", QStringLiteral("7r"));
                 ASSERT_GE(r, 0);
                 EXPECT_TRUE(k.isNull(r, stufe));
                 EXPECT_EQ(k.asText(r, k.indexOf(QStringLiteral("Langform"))), QStringLiteral("Klasse 7r"));
                 EXPECT_EQ(k.asInt(ZeileMit(k, "Kurzform", QStringLiteral("7s")), stufe), 7);
                 // A file in the Windows code page, as many school programs write it.
                 EXPECT_EQ(
                     k.asText(ZeileMit(k, "Kurzform", QStringLiteral("7q")), k.indexOf(QStringLiteral("Langform"))),
                     QStringLiteral("Klasse 7q Größe"));
             }},
            {"students, Boolean, grade and date",
             "MenuSchueler",
             schueler,
             [] { return Beispiel("schueler.csv"); },
             {QStringLiteral("Zeile 3, Feld \"Geburtsdatum\": \"31.02.2010\""),
              QStringLiteral("Zeile 3, Feld \"BildungsgangHS\": \"vielleicht\""),
              QStringLiteral("Zeile 3, Feld \"PrNote1\": \"gut\"")},
             [] {
                 const TMemTableSchueler& s = SchuelerDatei->Data;
                 const int ben = Schueler(QStringLiteral("Textmann"), QStringLiteral("Ben"));
                 ASSERT_GE(ben, 0);
                 EXPECT_TRUE(Leer(ben, "Geburtsdatum"));
                 EXPECT_TRUE(Leer(ben, "BildungsgangHS"));
                 EXPECT_TRUE(Leer(ben, "PrNote1"));
                 EXPECT_EQ(s.Table.asText(ben, s.FiSeSu_Klasse), QStringLiteral("10t"));
                 const int ada = Schueler(QStringLiteral("Textmann"), QStringLiteral("Ada"));
                 EXPECT_TRUE(s.Table.asBool(ada, s.FiSeSu_BildungsgangHS));
                 EXPECT_EQ(s.Table.asInt(ada, s.FiSeSu_PrNote[1]), 2);
                 // A date as its field writes it.
                 EXPECT_EQ(
                     s.Table.asText(Schueler(QStringLiteral("Textmann"), QStringLiteral("Cem")), s.FiSeSu_Geburtsdatum),
                     QStringLiteral("01.02.2010"));
             }},
            {"students by class",
             "MenuImportText",
             nullptr,
             [] { return Beispiel("schueler_nach_klassen.csv"); },
             {QStringLiteral("Zeile 3, Feld \"Geburtsdatum\": \"morgen\""),
              QStringLiteral("Zeile 3, Feld \"KeinePruefung\": \"ja\""),
              QStringLiteral("Zeile 4, Feld \"PrSNote1\": \"sehr gut\"")},
             [] {
                 const int jan = Schueler(QStringLiteral("Klassert"), QStringLiteral("Jan"));
                 ASSERT_GE(jan, 0);
                 EXPECT_TRUE(SchuelerDatei->Data.Table.asText(jan, SchuelerDatei->Data.FiSeSu_Geburtsdatum).isEmpty());
                 EXPECT_TRUE(Leer(jan, "KeinePruefung"));
                 EXPECT_EQ(SchuelerDatei->Data.Table.asInt(jan, SchuelerDatei->Data.FiSeSu_PrSNote[1]), 2);
                 EXPECT_TRUE(Leer(Schueler(QStringLiteral("Klassert"), QStringLiteral("Kai")), "PrSNote1"));
             }},
            {"a student updated",
             "MenuSchueler",
             schueler,
             [this, vorher] {
                 *vorher = (*SchuelerDatei->Arr.Schueler)[1];
                 return folder->writeFile(QStringLiteral("import/aenderung.csv"),
                                          (QStringLiteral("Nachname;Vorname;Geburtsdatum;BildungsgangHS;Merkmal1\r\n") +
                                           vorher->sNachname + QLatin1Char(';') + vorher->sVorname +
                                           QStringLiteral(";unbekannt;vielleicht;M\r\n"))
                                              .toUtf8());
             },
             {QStringLiteral("Zeile 2, Feld \"Geburtsdatum\": \"unbekannt\""),
              QStringLiteral("Zeile 2, Feld \"BildungsgangHS\": \"vielleicht\"")},
             [vorher] {
                 const TMemTableSchueler& s = SchuelerDatei->Data;
                 const int r = Schueler(vorher->sNachname, vorher->sVorname);
                 ASSERT_GE(r, 0);
                 EXPECT_EQ(s.Table.asText(r, s.FiSeSu_Merkmal[1]), QStringLiteral("M"));
                 EXPECT_EQ(s.Table.asText(r, s.FiSeSu_Geburtsdatum), vorher->sGeburtsdatum.toString());
                 EXPECT_EQ(s.Table.asBool(r, s.FiSeSu_BildungsgangHS), vorher->sBildungsgangHS);
             }},
        };
    }
};

// "OK": imported, the values empty, each named with its line and field; closing asks
// whether to store it.
TEST_F(WholeTextImport, EachFileComesInWithTheValuesItsFieldsCannotTakeLeftEmptyAndListed) {
    for (const Fall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        QStringList liste;
        const Aenderung importieren = Importieren(fall, true, liste);
        Pruefen(
            [&](THauptForm& f, Zusagen& z) {
                importieren(f, z);
                fall.pruefen();
            },
            mrNo);
        EXPECT_EQ(liste, fall.liste);
    }
}

// "Abbrechen" in the list: everything as before the import.
TEST_F(WholeTextImport, AbbrechenInTheListPutsTheWholeImportBack) {
    for (const Fall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        const QByteArray vorher = readFileBytes(jahrgang10);
        QStringList liste;
        const Aenderung importieren = Importieren(fall, false, liste);
        const Geschlossen g = Schliessen(
            [&](THauptForm& f, Zusagen& z) {
                const QByteArray stand = JahrgangInhaltStand();
                const QByteArray arrays = ArrayStand();
                const QStringList verbindungen = JahrgangIni->ReadSectionValues(QStringLiteral("Importverbindungen"));
                importieren(f, z);
                EXPECT_EQ(JahrgangInhaltStand(), stand) << "the year group as before the import";
                EXPECT_EQ(ArrayStand(), arrays) << "the records and their counts as before the import";
                EXPECT_EQ(JahrgangIni->ReadSectionValues(QStringLiteral("Importverbindungen")), verbindungen);
                EXPECT_FALSE(JahrgangUngespeichert());
            },
            false);
        EXPECT_EQ(liste, fall.liste);
        EXPECT_EQ(g.boxen, QStringList()) << "closing asks nothing";
        EXPECT_EQ(readFileBytes(jahrgang10), vorher);
    }
}

// A value refused where it enters the import's own table, as a table refuses one
// beyond its field, is left empty and listed like any other; the import goes on.
TEST_F(WholeTextImport, AValueTheImportTableRefusesIsLeftEmptyAndListed) {
    Fall fall = Faelle()[1];
    QStringList liste;
    const Aenderung importieren = Importieren(fall, true, liste);
    Pruefen(
        [&](THauptForm& f, Zusagen& z) {
            TabellenSchreibVetoFuerTests = [](const MemTable& aTabelle, int aZeile, int aSpalte) {
                return aTabelle.name() == QLatin1String("Import") && aZeile == 0 &&
                               aTabelle.column(aSpalte).name == QLatin1String("Klasse")
                           ? QStringLiteral("Im Feld \"Klasse\" ist dieser Wert nicht möglich.")
                           : QString();
            };
            importieren(f, z);
            TabellenSchreibVetoFuerTests = nullptr;
            const int ada = Schueler(QStringLiteral("Textmann"), QStringLiteral("Ada"));
            ASSERT_GE(ada, 0);
            EXPECT_TRUE(SchuelerDatei->Data.Table.asText(ada, SchuelerDatei->Data.FiSeSu_Klasse).isEmpty());
        },
        mrNo);
    ASSERT_FALSE(liste.isEmpty());
    EXPECT_EQ(liste.first(), QStringLiteral("Zeile 2, Feld \"Klasse\": \"10t\""));
}

} // namespace
