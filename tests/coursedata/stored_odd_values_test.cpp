// A year group of an earlier version may hold values the rules of today refuse when
// typed: a key with a blank at an end, a value at and beyond its field's width, a
// subject kind outside the window's list. Every command that writes those tables again
// carries such a value as it is: nothing is refused, every value the command did not
// change is kept byte for byte through a save and a reopen, and every reference names
// an existing record. A key wider than its record ("MUELLER" as a teacher, as a class
// teacher, a course leader and an examination's teacher) is renamed once, at opening,
// with its references, and then carried as the others.
#include "coursedata/short_form_renames.h"
#include "coursedata/students_table_writer.h"
#include "foundation/files/basic_data.h"
#include "tests/coursedata/year_group_world.h"

#include <QHash>

#include <functional>
#include <map>

using namespace yeargroup;

namespace {

// The odd values; a row is found by aSuchSpalte after the values before it were put in.
const std::vector<GespeicherterWert>& Werte() {
    static const std::vector<GespeicherterWert> werte = {
        /*0*/ {TabLehrer, "Kurzform", QStringLiteral("L002"), "Kurzform", QStringLiteral("MUELLER")},
        /*1*/ {TabLehrer, "Kurzform", QStringLiteral("MUELLER"), "Fach1", QStringLiteral("BIOLOGIE")},
        /*2*/ {TabFaecher, "Kurzform", QStringLiteral("F001"), "Kurzform", QStringLiteral("BIOLOGIE")},
        /*3*/ {TabFaecher, "Kurzform", QStringLiteral("F002"), "Art", QStringLiteral("31")},
        /*4*/ {TabKlassen, "Kurzform", QStringLiteral("K001"), "Lehrer", QStringLiteral("MUELLER")},
        /*5*/ {TabKurse, "Kurzform", QStringLiteral("KU001"), "Kurzform", QStringLiteral("MA2 ")},
        /*6*/ {TabKurse, "Kurzform", QStringLiteral("MA2 "), "Kursleiter", QStringLiteral("MUELLER")},
        /*7*/ {TabKurse, "Kurzform", QStringLiteral("KU002"), "Kurzform", QStringLiteral("MA-LK-1234")},
        /*8*/ {TabSchueler, "Id", samples::num(1, 20), "Kurs1", QStringLiteral("MA2 ")},
        /*9*/ {TabSchueler, "Id", samples::num(2, 20), "Kurs1", QStringLiteral("MA-LK-1234")},
        /*10*/ {TabPruefungen, "PrNr", QStringLiteral("1"), "Gruppe", QStringLiteral("Gruppe-15-Zeich")},
        /*11*/ {TabPruefungen, "PrNr", QStringLiteral("2"), "Gruppe", QStringLiteral("Gruppe-10Z")},
        /*12*/ {TabPruefungen, "PrNr", QStringLiteral("2"), "Lehrer1", QStringLiteral("MUELLER")},
        /*13*/ {TabSchueler, "Id", samples::num(3, 20), "Bemerkungen", QString(120, QLatin1Char('b'))},
        /*14*/ {TabSchueler, "Id", samples::num(2, 20), "Bemerkungen", QString(100, QLatin1Char('c'))},
    };
    return werte;
}

// The values among them that name a record, and the table of that record.
const std::map<int, TabNr>& Verweise() {
    static const std::map<int, TabNr> verweise = {{1, TabFaecher}, {4, TabLehrer}, {6, TabLehrer},
                                                  {8, TabKurse},   {9, TabKurse},  {12, TabLehrer}};
    return verweise;
}

// The keys wider than their record as the opening renames them, with every reference.
QString Geoeffnet(const QString& aWert) {
    static const QHash<QString, QString> umbenannt = {{QStringLiteral("MUELLER"), QStringLiteral("MUELL")},
                                                      {QStringLiteral("BIOLOGIE"), QStringLiteral("BIOLO")},
                                                      {QStringLiteral("MA-LK-1234"), QStringLiteral("MA-LK-12")}};
    return umbenannt.value(aWert, aWert);
}

const MemTable& Tabelle(TabNr aTab) {
    return TabDatei(aTab)->Tabelle().Table;
}

// What a command changes of the odd values: value i's row is found by another text,
// or value i is another now.
struct Aenderung {
    std::optional<QString> suchWert;
    std::optional<QString> wert;
};
using Aenderungen = std::map<int, Aenderung>;

class StoredOddValues : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        fuellen(3);
        m_alt = archivSchreiben(QStringLiteral("Alt.zip"), MitGespeichertenWerten(archiv(), Werte()));
        oeffnenWieGespeichert();
    }
    void oeffnenWieGespeichert() {
        leeren();
        QStringList meldungen;
        ASSERT_TRUE(oeffnen(m_alt, nullptr, &meldungen));
        ASSERT_EQ(meldungen.size(), 1);
        for (const char* alt : {"MUELLER", "BIOLOGIE", "MA-LK-1234"})
            EXPECT_TRUE(meldungen.at(0).contains(QString::fromLatin1(alt))) << alt;
    }

    // Each odd value as the table now holds it; "<fehlt>" when its row is gone.
    static std::string Gespeichert(const Aenderungen& aAenderungen) {
        QStringList texte;
        for (int i = 0; i < int(Werte().size()); ++i) {
            const GespeicherterWert& w = Werte()[std::size_t(i)];
            const auto a = aAenderungen.find(i);
            QString such = Geoeffnet(QLatin1String(w.suchSpalte) == QLatin1String(w.spalte) ? w.wert : w.suchWert);
            if (a != aAenderungen.end() && a->second.suchWert)
                such = *a->second.suchWert;
            else if (a != aAenderungen.end() && a->second.wert && QLatin1String(w.suchSpalte) == w.spalte)
                such = *a->second.wert;
            const MemTable& t = Tabelle(w.tab);
            const int r = ZeileMit(t, w.suchSpalte, such);
            texte.append(r < 0 ? QStringLiteral("<fehlt>") : t.asText(r, t.indexOf(QLatin1String(w.spalte))));
        }
        return texte.join(QStringLiteral(" | ")).toStdString();
    }
    static std::string Erwartet(const Aenderungen& aAenderungen) {
        QStringList texte;
        for (int i = 0; i < int(Werte().size()); ++i) {
            const auto a = aAenderungen.find(i);
            texte.append(a != aAenderungen.end() && a->second.wert ? *a->second.wert
                                                                   : Geoeffnet(Werte()[std::size_t(i)].wert));
        }
        return texte.join(QStringLiteral(" | ")).toStdString();
    }
    // The references among the odd values that name no record of their table.
    static QStringList Verwaist(const Aenderungen& aAenderungen) {
        QStringList verwaist;
        const QStringList werte = QString::fromStdString(Gespeichert(aAenderungen)).split(QStringLiteral(" | "));
        for (const auto& [i, tab] : Verweise()) {
            if (ZeileMit(Tabelle(tab), "Kurzform", werte.at(i)) < 0)
                verwaist.append(QStringLiteral("%1 \"%2\"").arg(Werte()[std::size_t(i)].spalte, werte.at(i)));
        }
        return verwaist;
    }

    QString m_alt;
};

// Every command that writes the tables again: a window's save of another field (the
// record stored back), each table rewritten from its records, every rename cascade,
// the blocking's and the planning's write-back of the students' columns and the
// planning's save of the examinations.
TEST_F(StoredOddValues, EveryCommandCarriesWhatTheFileHoldsAndEveryReferenceStays) {
    ASSERT_EQ(Gespeichert({}), Erwartet({}));
    ASSERT_EQ(Verwaist({}), QStringList{});
    const struct Fall {
        const char* name;
        std::function<void()> befehl;
        Aenderungen aenderungen;
    } faelle[] = {
        {"every table rewritten from its records", [] { AlleTabellenAusArray(); }, {}},
        {"records stored back with another field changed",
         [] {
             tRecSeFach fach = (*FaecherDatei->Arr.Faecher)[FaecherDatei->Arr.Index(QStringLiteral("F002"))];
             fach.fStunden = 4;
             FaecherDatei->DatensatzSpeichern(fach);
             tRecSeKurs kurs = (*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index(QStringLiteral("MA2 "))];
             kurs.kLangform = QStringLiteral("Mathematik 2");
             KurseDatei->DatensatzSpeichern(kurs);
             tRecSeKlasse klasse = (*KlassenDatei->Arr.Klassen)[KlassenDatei->Arr.Index(QStringLiteral("K001"))];
             klasse.kLangform = QStringLiteral("Klasse eins");
             KlassenDatei->DatensatzSpeichern(klasse);
             tRecSeLehrer lehrer = (*LehrerDatei->Arr.Lehrer)[LehrerDatei->Arr.Index(QStringLiteral("MUELL"))];
             lehrer.lLangform = QStringLiteral("Herr Müller");
             LehrerDatei->DatensatzSpeichern(lehrer);
             for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i) {
                 tRecSeSchueler s = (*SchuelerDatei->Arr.Schueler)[i];
                 s.sBemerkungen = QStringLiteral("geändert");
                 SchuelerDatei->DatensatzSpeichern(s);
             }
         },
         {{13, {{}, QStringLiteral("geändert")}}, {14, {{}, QStringLiteral("geändert")}}}},
        {"a subject renamed", [] { FachKurzformUmbenennen(QStringLiteral("F003"), QStringLiteral("F903")); }, {}},
        {"a class renamed",
         [] { KlasseKurzformUmbenennen(QStringLiteral("K001"), QStringLiteral("K901")); },
         {{4, {QStringLiteral("K901"), {}}}}},
        {"a course renamed", [] { KursKurzformUmbenennen(QStringLiteral("KU003"), QStringLiteral("KU903")); }, {}},
        {"the course with a blank renamed",
         [] { KursKurzformUmbenennen(QStringLiteral("MA2 "), QStringLiteral("MA9")); },
         {{5, {{}, QStringLiteral("MA9")}}, {6, {QStringLiteral("MA9"), {}}}, {8, {{}, QStringLiteral("MA9")}}}},
        {"a teacher renamed", [] { LehrerKurzformUmbenennen(QStringLiteral("L003"), QStringLiteral("L903")); }, {}},
        {"the wide teacher renamed",
         [] { LehrerKurzformUmbenennen(QStringLiteral("MUELL"), QStringLiteral("MEIER")); },
         {{0, {{}, QStringLiteral("MEIER")}},
          {1, {QStringLiteral("MEIER"), {}}},
          {4, {{}, QStringLiteral("MEIER")}},
          {6, {{}, QStringLiteral("MEIER")}},
          {12, {{}, QStringLiteral("MEIER")}}}},
        {"the students' columns written back (blocking, planning)",
         [] {
             TMemTableSchueler& t = SchuelerDatei->Data;
             QList<int> spalten;
             for (int k = 1; k <= 15; ++k)
                 spalten << t.FiSeSu_Fach[k] << t.FiSeSu_Kurs[k];
             tArrSeSchueler& arr = *SchuelerDatei->Arr.Schueler;
             for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i)
                 arr[i].sKurs[15] = QStringLiteral("NEU");
             SchuelerTabelleSchreiben(t, arr, SchuelerDatei->Arr.AnzSchueler, spalten);
         },
         {}},
        {"the examinations saved by the planning",
         [] {
             PruefungenDatei->TableIntoArray();
             (*PruefungenDatei->Arr.Pruefungen)[1].Raum = QStringLiteral("Aula");
             PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen);
         },
         {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        oeffnenWieGespeichert();
        ScopedDialogs dialoge;
        try {
            fall.befehl();
        } catch (const Fehler& f) {
            ADD_FAILURE() << "refused: " << f.text().toStdString();
        }
        EXPECT_EQ(Gespeichert(fall.aenderungen), Erwartet(fall.aenderungen));
        EXPECT_EQ(Verwaist(fall.aenderungen), QStringList{});
        ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Neu.jx7")));
        EXPECT_EQ(Gespeichert(fall.aenderungen), Erwartet(fall.aenderungen));
        EXPECT_EQ(Verwaist(fall.aenderungen), QStringList{});
        EXPECT_EQ(dialoge->shownTexts(), QStringList{});
    }
}

// A value typed or brought in is still judged: the table refuses a group wider than
// its field where no rewritten row held it, and a cell given a new value too wide.
TEST_F(StoredOddValues, AValueNoRowHeldIsStillJudged) {
    PruefungenDatei->TableIntoArray();
    (*PruefungenDatei->Arr.Pruefungen)[2].Gruppe = QStringLiteral("Neue-Gruppe-15Z");
    EXPECT_THROW(PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen),
                 Fehler);
    MemTable& t = KurseDatei->Data.Table;
    EXPECT_THROW(
        t.setText(ZeileMit(t, "Kurzform", QStringLiteral("KU003")), t.indexOf("Kursleiter"), QStringLiteral("MUELLER")),
        Fehler);
}

} // namespace

// The kind a user types into the subjects table: in state 13 the window's 30 kinds,
// in any other what the examination subjects take (written 0 to 100, oral 1 to 255).
TEST(StoredKinds, ATypedKindIsJudgedByTheStatesKinds) {
    const struct Fall {
        int bundesland;
        const char* art;
        const char* fehler;
    } faelle[] = {
        {13, "30", ""},
        {13, "31", "Im Feld \"Art\" sind nur die Werte 0 bis 30 möglich."},
        {5, "31", ""},
        {5, "100", ""},
        {5, "255", ""},
        {5, "256", "Im Feld \"Art\" sind nur die Werte 0 bis 255 möglich."},
        {5, "-1", "Im Feld \"Art\" sind nur die Werte 0 bis 255 möglich."},
    };
    const int vorher = Grunddaten.Bundesland;
    TMemTableFaecher faecher;
    faecher.Table.appendRow();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.bundesland) + ": " + f.art);
        Grunddaten.Bundesland = f.bundesland;
        EXPECT_EQ(faecher.Table.typedValueError(0, faecher.FiSeFa_Art, QString::fromLatin1(f.art)),
                  QString::fromUtf8(f.fehler));
    }
    Grunddaten.Bundesland = vorher;
}
