// Keys an earlier version stored wider than their record ("MUELLER" where a teacher's
// record holds 5 characters; "MUELLER" and "MUELLERS", which cut alike): opening renames
// each once, with every reference, to a form its record holds and no other key has, and
// says so. From then on every command that goes through the records (the renames, the
// records' saves and deletes, the anonymiser) keeps each reference naming the record it
// named in the file. A record's save or delete that finds no row with its key refuses
// naming the record.
#include "coursedata/anonymiser.h"
#include "coursedata/short_form_renames.h"
#include "coursedata/wide_key_renames.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/refusal_text.h"

#include <functional>

using namespace yeargroup;

namespace {

const QString kMatheLang = QStringLiteral("Fach Nr. 002 Ästhetik");

// What the earlier version's file holds; a row is found by aSuchSpalte after the values
// before it were put in.
const std::vector<GespeicherterWert>& Werte() {
    static const std::vector<GespeicherterWert> werte = {
        {TabLehrer, "Kurzform", QStringLiteral("L003"), "Fach1", QStringLiteral("MATHE1")},
        {TabLehrer, "Kurzform", QStringLiteral("L001"), "Kurzform", QStringLiteral("MUELLER")},
        {TabLehrer, "Kurzform", QStringLiteral("L002"), "Kurzform", QStringLiteral("MUELLERS")},
        {TabFaecher, "Kurzform", QStringLiteral("F002"), "Kurzform", QStringLiteral("MATHE1")},
        {TabKurse, "Kurzform", QStringLiteral("KU003"), "Kurzform", QStringLiteral("MA2-LK-01")},
        {TabKurse, "Kurzform", QStringLiteral("KU001"), "Kursleiter", QStringLiteral("MUELLERS")},
        {TabKurse, "Kurzform", QStringLiteral("KU002"), "Fach", QStringLiteral("MATHE1")},
        {TabKlassen, "Kurzform", QStringLiteral("K001"), "Lehrer", QStringLiteral("MUELLER")},
        {TabKlassen, "Kurzform", QStringLiteral("K001"), "Fach4", QStringLiteral("MATHE1")},
        {TabKlassen, "Kurzform", QStringLiteral("K002"), "Lehrer2", QStringLiteral("MUELLERS")},
        {TabKlassen, "Kurzform", QStringLiteral("K002"), "Fachlehrer3", QStringLiteral("MUELLER")},
        // A wide reference that names no record stays as it is.
        {TabKlassen, "Kurzform", QStringLiteral("K003"), "Lehrer2", QStringLiteral("SCHMIDT")},
        {TabKlassen, "Kurzform", QStringLiteral("K003"), "Kurzform", QStringLiteral("10b-Sport12")},
        {TabSchueler, "Id", samples::num(1, 20), "Fach2", QStringLiteral("MATHE1")},
        {TabSchueler, "Id", samples::num(1, 20), "PrFach1", QStringLiteral("MATHE1")},
        {TabSchueler, "Id", samples::num(2, 20), "Kurs1", QStringLiteral("MA2-LK-01")},
        {TabSchueler, "Id", samples::num(3, 20), "Klasse", QStringLiteral("10b-Sport12")},
        {TabSchienen, "Nummer", QStringLiteral("1"), "Kurs1", QStringLiteral("MA2-LK-01")},
        {TabPpFpa, "Fach", QStringLiteral("F001"), "Lehrer2", QStringLiteral("MUELLER")},
        {TabPpFpa, "Fach", QStringLiteral("F002"), "Fach", QStringLiteral("MATHE1")},
        {TabPpFpa, "Fach", QStringLiteral("F003"), "Klasse", QStringLiteral("10b-Sport12")},
        {TabAufsichten, "Raum", QStringLiteral("R003"), "Lehrer1", QStringLiteral("MUELLER")},
        {TabAufsichten, "Raum", QStringLiteral("R001"), "Lehrer3", QStringLiteral("MUELLERS")},
        {TabPruefungen, "PrNr", QStringLiteral("1"), "Lehrer3", QStringLiteral("MUELLERS")},
        {TabPruefungen, "PrNr", QStringLiteral("2"), "Lehrer1", QStringLiteral("MUELLER")},
        {TabPruefungen, "PrNr", QStringLiteral("3"), "Fach", QStringLiteral("MATHE1")},
    };
    return werte;
}

const QString kMeldung = QStringLiteral(
    "Folgende Kürzel waren länger, als ihr Datensatz fassen kann (oder enthielten ein Zeichen, das er nicht "
    "speichern kann), und wurden umbenannt:\r\n"
    "Fach \"MATHE1\" heißt jetzt \"MATHE\"\r\n"
    "Kurs \"MA2-LK-01\" heißt jetzt \"MA2-LK-0\"\r\n"
    "Klasse \"10b-Sport12\" heißt jetzt \"10b-Sport1\"\r\n"
    "Lehrer \"MUELLER\" heißt jetzt \"MUELL\"\r\n"
    "Lehrer \"MUELLERS\" heißt jetzt \"MUEL2\"");

// A record told by a column that none of the commands here changes: teachers by their
// tenth subject (the anonymiser renames them), students by their fifteenth (it gives
// them new Ids), the rest by their long form, room or number.
const char* Kennung(TabNr aTab) {
    return aTab == TabLehrer ? "Fach10" : "Langform";
}

// A reference of the file: the row holding it (by a column no command changes) and the
// record it names there.
struct Verweis {
    TabNr tab;
    const char* zeileSpalte;
    QString zeileWert;
    const char* spalte;
    TabNr ziel;
    QString zielKennung;
};

const std::vector<Verweis>& Verweise() {
    static const QString mueller = QStringLiteral("F011");  // teacher L001, stored as "MUELLER"
    static const QString muellers = QStringLiteral("F012"); // teacher L002, stored as "MUELLERS"
    static const QString kurs = QStringLiteral("Kurs 003");
    static const QString klasse = QStringLiteral("Klasse 003");
    static const std::vector<Verweis> verweise = {
        {TabKurse, "Langform", QStringLiteral("Kurs 001"), "Kursleiter", TabLehrer, muellers},
        {TabKurse, "Langform", QStringLiteral("Kurs 002"), "Fach", TabFaecher, kMatheLang},
        {TabKlassen, "Langform", QStringLiteral("Klasse 001"), "Lehrer", TabLehrer, mueller},
        {TabKlassen, "Langform", QStringLiteral("Klasse 001"), "Fach4", TabFaecher, kMatheLang},
        {TabKlassen, "Langform", QStringLiteral("Klasse 002"), "Lehrer2", TabLehrer, muellers},
        {TabKlassen, "Langform", QStringLiteral("Klasse 002"), "Fachlehrer3", TabLehrer, mueller},
        {TabLehrer, "Fach10", QStringLiteral("F013"), "Fach1", TabFaecher, kMatheLang},
        {TabSchueler, "Fach15", QStringLiteral("F016"), "Fach2", TabFaecher, kMatheLang},
        {TabSchueler, "Fach15", QStringLiteral("F016"), "PrFach1", TabFaecher, kMatheLang},
        {TabSchueler, "Fach15", QStringLiteral("F017"), "Kurs1", TabKurse, kurs},
        {TabSchueler, "Fach15", QStringLiteral("F018"), "Klasse", TabKlassen, klasse},
        {TabSchienen, "Nummer", QStringLiteral("1"), "Kurs1", TabKurse, kurs},
        {TabPpFpa, "Fach", QStringLiteral("F001"), "Lehrer2", TabLehrer, mueller},
        {TabPpFpa, "Klasse", QStringLiteral("10c"), "Fach", TabFaecher, kMatheLang},
        {TabPpFpa, "Fach", QStringLiteral("F003"), "Klasse", TabKlassen, klasse},
        {TabAufsichten, "Raum", QStringLiteral("R003"), "Lehrer1", TabLehrer, mueller},
        {TabAufsichten, "Raum", QStringLiteral("R001"), "Lehrer3", TabLehrer, muellers},
        {TabPruefungen, "PrNr", QStringLiteral("1"), "Lehrer3", TabLehrer, muellers},
        {TabPruefungen, "PrNr", QStringLiteral("2"), "Lehrer1", TabLehrer, mueller},
        {TabPruefungen, "PrNr", QStringLiteral("3"), "Fach", TabFaecher, kMatheLang},
    };
    return verweise;
}

const MemTable& Tabelle(TabNr aTab) {
    return TabDatei(aTab)->Tabelle().Table;
}

QString Zelle(TabNr aTab, int aZeile, const char* aSpalte) {
    const MemTable& t = Tabelle(aTab);
    return aZeile < 0 ? QStringLiteral("<keine Zeile>") : t.asText(aZeile, t.indexOf(QLatin1String(aSpalte)));
}

// Each reference that no longer names the record it named in the file, described.
QStringList Falsch() {
    QStringList falsch;
    for (const Verweis& v : Verweise()) {
        const QString name = Zelle(v.tab, ZeileMit(Tabelle(v.tab), v.zeileSpalte, v.zeileWert), v.spalte);
        const QString kennung = Zelle(v.ziel, ZeileMit(Tabelle(v.ziel), "Kurzform", name), Kennung(v.ziel));
        if (kennung != v.zielKennung)
            falsch.append(QStringLiteral("%1 of %2 names \"%3\" (%4)").arg(v.spalte, v.zeileWert, name, kennung));
    }
    return falsch;
}

// Each key of the four key tables that its record cannot hold or that another key of its
// table has (letters compared without regard to case).
QStringList SchluesselFehler() {
    QStringList fehler;
    for (const auto& [tab, breite] : {std::pair{TabFaecher, 5}, {TabKurse, 8}, {TabKlassen, 10}, {TabLehrer, 5}}) {
        QStringList gesehen;
        const MemTable& t = Tabelle(tab);
        for (int r = 0; r < t.rowCount(); ++r) {
            const QString k = t.asText(r, 0);
            if (k.size() > breite || gesehen.contains(k, Qt::CaseInsensitive))
                fehler.append(k);
            gesehen.append(k);
        }
    }
    return fehler;
}

// Every record of a file object saved back as a window saves it, aAendern having changed
// a field (not its key, so the array keeps its order).
template <typename Datei, typename Arr, typename F>
void AlleZurueckSpeichern(Datei& aDatei, const Arr& aArray, int aAnzahl, F&& aAendern) {
    for (int i = aAnzahl; i >= 1; --i) {
        auto r = aArray[i];
        aAendern(r);
        aDatei.DatensatzSpeichern(r);
    }
}

class WideKeys : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        fuellen(3);
        m_alt = archivSchreiben(QStringLiteral("Alt.zip"), MitGespeichertenWerten(archiv(), Werte()));
    }
    // The earlier version's file opened; what the open showed.
    QStringList altOeffnen(bool* aAngepasst = nullptr) {
        leeren();
        QStringList meldungen;
        EXPECT_TRUE(oeffnen(m_alt, aAngepasst, &meldungen));
        return meldungen;
    }
    static QString Zeile(TabNr aTab, const QString& aKurz, const char* aSpalte) {
        return Zelle(aTab, ZeileMit(Tabelle(aTab), "Kurzform", aKurz), aSpalte);
    }

    QString m_alt;
};

TEST_F(WideKeys, OpeningNamesEachShortenedKeyOnceAndTheCloseAsks) {
    bool angepasst = false;
    EXPECT_EQ(altOeffnen(&angepasst), QStringList{kMeldung});
    // A save now writes other than the file holds.
    EXPECT_TRUE(angepasst);
    EXPECT_EQ(SchluesselFehler(), QStringList{});
    EXPECT_EQ(Falsch(), QStringList{});
    EXPECT_EQ(Zeile(TabKlassen, QStringLiteral("10b-Sport1"), "Lehrer2"), QStringLiteral("SCHMIDT"));
    // The records hold the keys as the tables do.
    EXPECT_GT(LehrerDatei->Arr.Index(QStringLiteral("MUEL2")), 0);
    EXPECT_EQ((*KlassenDatei->Arr.Klassen)[KlassenDatei->Arr.Index(QStringLiteral("K002"))].kLehrer2.toString(),
              QStringLiteral("MUEL2"));

    // Saved so, the file opens as it is, without a word.
    bool wieder = true;
    ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Neu.jx7"), &wieder));
    EXPECT_FALSE(wieder);
    EXPECT_EQ(Falsch(), QStringList{});
}

// Every command after the opening that goes through the records: the renames, a rewrite
// of every table, each record saved back through its file object with a field changed,
// the anonymiser. Each reference names its record before and after a save and reopen.
TEST_F(WideKeys, EveryCommandAfterTheOpeningKeepsEachReferenceOnItsRecord) {
    const struct Fall {
        const char* name;
        std::function<void()> befehl;
        std::function<bool()> gelandet;
    } faelle[] = {
        {"opened", [] {}, [] { return true; }},
        {"both wide teachers renamed",
         [] {
             LehrerKurzformUmbenennen(QStringLiteral("MUELL"), QStringLiteral("MUE9"));
             LehrerKurzformUmbenennen(QStringLiteral("MUEL2"), QStringLiteral("MUE8"));
         },
         [] { return Zeile(TabLehrer, QStringLiteral("MUE8"), "Fach10") == QStringLiteral("F012"); }},
        {"the wide course renamed", [] { KursKurzformUmbenennen(QStringLiteral("MA2-LK-0"), QStringLiteral("MA2-9")); },
         [] { return Zeile(TabKurse, QStringLiteral("MA2-9"), "Langform") == QStringLiteral("Kurs 003"); }},
        {"the class of a wide teacher renamed",
         [] { KlasseKurzformUmbenennen(QStringLiteral("K001"), QStringLiteral("K901")); },
         [] { return Zeile(TabKlassen, QStringLiteral("K901"), "Lehrer") == QStringLiteral("MUELL"); }},
        {"every table rewritten from its records", [] { AlleTabellenAusArray(); }, [] { return true; }},
        {"every record saved back with a field changed",
         [] {
             AlleZurueckSpeichern(*FaecherDatei, *FaecherDatei->Arr.Faecher, FaecherDatei->Arr.AnzFaecher,
                                  [](tRecSeFach& r) { r.fStunden = 7; });
             AlleZurueckSpeichern(*KurseDatei, *KurseDatei->Arr.Kurse, KurseDatei->Arr.AnzKurse,
                                  [](tRecSeKurs& r) { r.kStunden = 6; });
             AlleZurueckSpeichern(*KlassenDatei, *KlassenDatei->Arr.Klassen, KlassenDatei->Arr.AnzKlassen,
                                  [](tRecSeKlasse& r) { r.kStufe = 9; });
             AlleZurueckSpeichern(
                 *LehrerDatei, *LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer,
                 [](tRecSeLehrer& r) { r.lLangform = QStringLiteral("Neu ") + r.lKurzform.toString(); });
             AlleZurueckSpeichern(*SchuelerDatei, *SchuelerDatei->Arr.Schueler, SchuelerDatei->Arr.AnzSchueler,
                                  [](tRecSeSchueler& r) { r.sBemerkungen = QStringLiteral("geändert"); });
         },
         [] {
             return Zeile(TabLehrer, QStringLiteral("MUEL2"), "Langform") == QStringLiteral("Neu MUEL2") &&
                    Zeile(TabFaecher, QStringLiteral("MATHE"), "Stunden") == QStringLiteral("7") &&
                    Zeile(TabKurse, QStringLiteral("MA2-LK-0"), "Stunden") == QStringLiteral("6") &&
                    Zeile(TabKlassen, QStringLiteral("10b-Sport1"), "Stufe") == QStringLiteral("9");
         }},
        {"the data anonymised",
         [this] {
             QString bericht;
             DatenAnonymisieren(jahrgangIni, auswahlIni, bericht);
         },
         [] { return ZeileMit(Tabelle(TabLehrer), "Kurzform", QStringLiteral("MUELL")) < 0; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        RandomGenerator::global().seed(4711);
        ASSERT_EQ(altOeffnen(), QStringList{kMeldung});
        ScopedDialogs dialoge;
        try {
            fall.befehl();
        } catch (const Fehler& f) {
            ADD_FAILURE() << "refused: " << f.text().toStdString();
        }
        EXPECT_TRUE(fall.gelandet());
        EXPECT_EQ(Falsch(), QStringList{});
        EXPECT_EQ(SchluesselFehler(), QStringList{});
        ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Neu.jx7")));
        EXPECT_TRUE(fall.gelandet());
        EXPECT_EQ(Falsch(), QStringList{});
        EXPECT_EQ(dialoge->shownTexts(), QStringList{});
    }
}

// A wide teacher deleted takes its row with it, and the other that cut alike stays.
TEST_F(WideKeys, AWideKeysRecordIsDeletedAndTheOneThatCutAlikeStays) {
    altOeffnen();
    LehrerDatei->DatensatzLoeschen(QStringLiteral("MUEL2"));
    FaecherDatei->DatensatzLoeschen(QStringLiteral("MATHE"));
    EXPECT_LT(ZeileMit(Tabelle(TabLehrer), "Fach10", QStringLiteral("F012")), 0);
    EXPECT_LT(ZeileMit(Tabelle(TabFaecher), "Langform", kMatheLang), 0);
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
    EXPECT_EQ(Zeile(TabLehrer, QStringLiteral("MUELL"), "Fach10"), QStringLiteral("F011"));
}

// The form each key gets: its cut; blanks at its end dropped; where another key has the
// cut already (letter case aside), the cut with the first number none has.
TEST_F(WideKeys, EachKeyGetsAFormItsRecordHoldsAndNoOtherKeyHas) {
    for (const char* k : {"MUELLERS", "muel2", "MUELLER", "ABCD EF", "L1"}) {
        tRecSeLehrer l;
        l.lKurzform = QStringLiteral("X");
        LehrerDatei->Data.DatensatzNeu(l);
        LehrerDatei->Data.Table.setStoredValue(LehrerDatei->Data.Table.rowCount() - 1, 0,
                                               MemValue::fromText(QString::fromLatin1(k)));
    }
    const std::vector<TSchluesselUmbenennung> erwartet = {
        {QStringLiteral("Lehrer"), QStringLiteral("ABCD EF"), QStringLiteral("ABCD"), false, {}},
        {QStringLiteral("Lehrer"), QStringLiteral("MUELLER"), QStringLiteral("MUELL"), false, {}},
        {QStringLiteral("Lehrer"), QStringLiteral("MUELLERS"), QStringLiteral("MUEL3"), false, {}},
    };
    EXPECT_EQ(UeberbreiteSchluesselUmbenennen(nullptr), erwartet);
    EXPECT_EQ(SchluesselFehler(), QStringList{});
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 3 + 5);
    // Nothing left to rename: no word.
    EXPECT_TRUE(UeberbreiteSchluesselUmbenennen(nullptr).empty());
    EXPECT_EQ(UeberbreiteSchluesselMeldung({}), QString());
}

// The migration of an older year group ends with the same renames, named in its note.
TEST_F(WideKeys, TheMigrationsNoteNamesTheRenamedKeys) {
    const AlteDateienFunktion vorher = AlteDateienUebernehmenHook;
    AlteDateienUebernehmenHook = [](const TJahrgangKontext&) {
        LehrerDatei->Data.Table.setStoredValue(0, 0, MemValue::fromText(QStringLiteral("MUELLER")));
        return QStringLiteral("Hinweis");
    };
    const QString hinweis = AlteDateienUebernehmen(kontext);
    AlteDateienUebernehmenHook = vorher;
    EXPECT_EQ(hinweis, QStringLiteral("Hinweis\r\n\r\nFolgende Kürzel waren länger, als ihr Datensatz fassen kann "
                                      "(oder enthielten ein Zeichen, das er nicht speichern kann), und wurden "
                                      "umbenannt:\r\nLehrer \"MUELLER\" heißt jetzt \"MUELL\""));
    EXPECT_EQ(Tabelle(TabLehrer).asText(0, 0), QStringLiteral("MUELL"));
}

class RecordNotFound : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        fuellen(3);
    }
};

// A save or delete whose key no row has is refused naming the record, and nothing
// changes: never reported saved or deleted.
TEST_F(RecordNotFound, ASaveOrDeleteThatFindsNoRowRefusesNamingTheRecord) {
    tRecSeFach fach = samples::fach(1);
    fach.fKurzform = "MATHE";
    tRecSeKurs kurs = samples::kurs(1);
    kurs.kKurzform = "MA2-LK-0";
    tRecSeKlasse klasse = samples::klasse(1);
    klasse.kKurzform = "10b";
    tRecSeLehrer lehrer = samples::lehrer(1);
    lehrer.lKurzform = "MUELL";
    tRecSeSchueler schueler = samples::schueler(9);
    schueler.sNachname = QStringLiteral("Nowak");
    schueler.sVorname = QStringLiteral("Ola");
    const struct Fall {
        const char* datensatz;
        std::function<void()> befehl;
    } faelle[] = {
        {"Fach \"MATHE\"", [&] { FaecherDatei->DatensatzSpeichern(fach); }},
        {"Fach \"MATHE\"", [&] { FaecherDatei->DatensatzLoeschen(QStringLiteral("MATHE")); }},
        {"Kurs \"MA2-LK-0\"", [&] { KurseDatei->DatensatzSpeichern(kurs); }},
        {"Kurs \"MA2-LK-0\"", [&] { KurseDatei->DatensatzLoeschen(QStringLiteral("MA2-LK-0")); }},
        {"Klasse \"10b\"", [&] { KlassenDatei->DatensatzSpeichern(klasse); }},
        {"Klasse \"10b\"", [&] { KlassenDatei->DatensatzLoeschen(QStringLiteral("10b")); }},
        {"Lehrer \"MUELL\"", [&] { LehrerDatei->DatensatzSpeichern(lehrer); }},
        {"Lehrer \"MUELL\"", [&] { LehrerDatei->DatensatzLoeschen(QStringLiteral("MUELL")); }},
        {"Schüler \"Nowak, Ola\"", [&] { SchuelerDatei->DatensatzSpeichern(schueler); }},
        {"Schüler \"Nowak, Ola\"", [&] { SchuelerDatei->DatensatzLoeschen(schueler); }},
    };
    const Stand vorher = stand();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datensatz);
        EXPECT_EQ(FehlerText(fall.befehl), QString::fromUtf8(fall.datensatz) +
                                               QStringLiteral(" nicht gefunden.\r\n\r\nEs wurde nichts geändert."));
        EXPECT_EQ(stand(), vorher);
    }
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 3);
}

} // namespace
