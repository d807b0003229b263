// Year groups of an earlier version whose keys are not unique as their records hold
// them: two rows of one key, a wide key whose cut a reference to no record holds, wide
// keys named in the timetable plan and in the settings. Opening makes every key unique
// and keeps every reference on the record it named, wherever the reference stands; a
// record's save or delete that finds its key twice is refused naming the record.
#include "coursedata/key_references.h"
#include "coursedata/short_form_renames.h"
#include "coursedata/timetable_plan_line.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/refusal_text.h"

#include <algorithm>
#include <functional>

using namespace yeargroup;

namespace {

std::string Text(const QStringList& aZeilen) {
    return aZeilen.join(QLatin1Char('\n')).toStdString();
}

const MemTable& Tabelle(TabNr aTab) {
    return TabDatei(aTab)->Tabelle().Table;
}

// A record told by a column no opening changes: the students by their surname, the
// others by their long form.
const char* Kennung(TabNr aTab) {
    return aTab == TabSchueler ? "Nachname" : "Langform";
}

QString Zelle(const MemTable& t, int aZeile, const char* aSpalte) {
    return aZeile < 0 ? QStringLiteral("<keine Zeile>") : t.asText(aZeile, t.indexOf(QLatin1String(aSpalte)));
}

// The records a reference names: whose key it holds exactly. A reference the opening
// left behind (its old key, or one in another letter case) names none, so a place left
// out of the program's list fails here.
QStringList Benannt(TabNr aZiel, const QString& aVerweis) {
    const MemTable& t = Tabelle(aZiel);
    QStringList benannt;
    for (int r = 0; r < t.rowCount(); ++r) {
        const QString k = t.asText(r, 0);
        if (!k.isEmpty() && k == aVerweis)
            benannt.append(Zelle(t, r, Kennung(aZiel)));
    }
    return benannt;
}

// A place that names a key, read as it stands now, and the record it named in the file
// (empty: none).
struct Verweis {
    QString ort;
    std::function<QString(const TMemIniFile&)> lesen;
    TabNr ziel;
    QString kennung;
};

Verweis InTabelle(TabNr aTab, const char* aZeileSpalte, const QString& aZeileWert, const char* aSpalte, TabNr aZiel,
                  const QString& aKennung) {
    return {QStringLiteral("%1 of %2").arg(QLatin1String(aSpalte), aZeileWert),
            [=](const TMemIniFile&) {
                const MemTable& t = Tabelle(aTab);
                return Zelle(t, ZeileMit(t, aZeileSpalte, aZeileWert), aSpalte);
            },
            aZiel, aKennung};
}

// Field aFeld (1: course, 4: teacher) of the plan line under aSchluessel.
Verweis ImPlan(const char* aSchluessel, int aFeld, TabNr aZiel, const QString& aKennung) {
    return {QStringLiteral("plan line %1 field %2").arg(QLatin1String(aSchluessel)).arg(aFeld),
            [=](const TMemIniFile& ini) {
                return ini.ReadString(PlanSektion(), QLatin1String(aSchluessel), QString())
                    .split(QLatin1Char(';'))
                    .value(aFeld - 1);
            },
            aZiel, aKennung};
}

Verweis InEinstellung(const char* aSektion, const char* aSchluessel, TabNr aZiel, const QString& aKennung) {
    return {QStringLiteral("[%1] %2").arg(QLatin1String(aSektion), QLatin1String(aSchluessel)),
            [=](const TMemIniFile& ini) {
                return ini.ReadString(QString::fromUtf8(aSektion), QString::fromUtf8(aSchluessel), QString());
            },
            aZiel, aKennung};
}

// Each key of the five keyed tables that its record cannot hold or that another key of
// its table has (letters compared without regard to case).
QStringList SchluesselFehler() {
    QStringList fehler;
    for (const TabNr tab : {TabFaecher, TabKurse, TabKlassen, TabLehrer, TabSchueler}) {
        QStringList gesehen;
        const MemTable& t = Tabelle(tab);
        for (int r = 0; r < t.rowCount(); ++r) {
            const QString k = t.asText(r, 0);
            if (columnKeptText(t.column(0), k) != k || gesehen.contains(k, Qt::CaseInsensitive))
                fehler.append(k);
            gesehen.append(k);
        }
    }
    return fehler;
}

// The records of every table, each told by what it holds beside its key and the keys
// it names: what must be there after opening as before.
QStringList Kennungen(const std::function<const MemTable&(TabNr)>& aTabelle) {
    QStringList kennungen;
    for (const TabNr tab : {TabFaecher, TabKurse, TabKlassen, TabLehrer, TabSchueler}) {
        const MemTable& t = aTabelle(tab);
        for (int r = 0; r < t.rowCount(); ++r)
            kennungen.append(t.name() + QLatin1Char(' ') + Zelle(t, r, Kennung(tab)));
    }
    for (const TabNr tab : {TabSchienen, TabPpFpa, TabAufsichten, TabPruefungen})
        kennungen.append(aTabelle(tab).name() + QStringLiteral(" rows %1").arg(aTabelle(tab).rowCount()));
    kennungen.sort();
    return kennungen;
}

// A row of the table copied with a few values changed, put behind the rows.
struct ZweiteZeile {
    TabNr tab;
    const char* suchSpalte;
    QString suchWert;
    std::vector<std::pair<const char*, QString>> werte;
};

QByteArray MitZweitenZeilen(const QByteArray& aArchiv, const std::vector<ZweiteZeile>& aZeilen) {
    return MitgliederAendern(aArchiv, [&](const QString& name, const QByteArray& daten) -> std::optional<QByteArray> {
        std::optional<MemTable> t;
        for (const ZweiteZeile& z : aZeilen) {
            if (name != Tabelle(z.tab).name() + QStringLiteral(".json"))
                continue;
            if (!t)
                t = MemTableJson::LoadFromStream(daten);
            const int von = ZeileMit(*t, z.suchSpalte, z.suchWert);
            EXPECT_GE(von, 0) << z.suchSpalte;
            const int neu = t->appendRow();
            for (int c = 0; c < t->columnCount(); ++c)
                t->setStoredValue(neu, c, t->value(von, c));
            for (const auto& [spalte, wert] : z.werte)
                t->setStoredValue(neu, t->indexOf(QLatin1String(spalte)), MemValue::fromText(wert));
        }
        return t ? MemTableJson::SaveToStream(*t) : daten;
    });
}

// The tables a file holds, as its members.
std::vector<MemTable> ArchivTabellen(const QByteArray& aArchiv) {
    TZipLeser leser;
    EXPECT_TRUE(leser.Oeffnen(aArchiv));
    std::vector<MemTable> tabellen;
    for (TBasisDatei* datei : TabellenDateien()) {
        QByteArray daten;
        EXPECT_TRUE(leser.Lesen(datei->Tabelle().Table.name() + QStringLiteral(".json"), daten));
        tabellen.push_back(MemTableJson::LoadFromStream(daten));
    }
    return tabellen;
}

const QString kLehrer1 = QStringLiteral("Łucja Nowak 001");
const QString kLehrer2 = QStringLiteral("Łucja Nowak 002");
const QString kLehrer3 = QStringLiteral("Łucja Nowak 003");
const QString kFach1 = QStringLiteral("Fach Nr. 001 Ästhetik");
const QString kFach2 = QStringLiteral("Fach Nr. 002 Ästhetik");
const QString kStudent1 = QStringLiteral("Müller001");
const QString kStudent2 = QStringLiteral("Müller002");
const QString kStudent3 = QStringLiteral("Müller003");

const QString kUeberbreit = QStringLiteral(
    "Folgende Kürzel waren länger, als ihr Datensatz fassen kann (oder enthielten ein Zeichen, das er nicht "
    "speichern kann), und wurden umbenannt:");
const QString kDoppelt = QStringLiteral("Folgende Kürzel standen mehrfach in ihrer Tabelle; der erste Datensatz "
                                        "behält sein Kürzel, jeder weitere wurde umbenannt:");

// One year group of an earlier version: what its tables and settings hold beside the
// samples, each reference and the record it names, and the message its opening shows
// (%1: the new Id of a student whose Id another row had).
struct Fall {
    const char* name;
    std::vector<GespeicherterWert> werte;
    std::vector<ZweiteZeile> zweite;
    std::vector<std::pair<QString, QString>> einstellungen; // "Sektion/Schluessel", value
    std::vector<Verweis> verweise;
    QString meldung;
};

std::vector<Fall> Faelle() {
    const auto werte = [](TabNr tab, const char* such, const QString& wert, const char* spalte, const char* neu) {
        return GespeicherterWert{tab, such, wert, spalte, QString::fromUtf8(neu)};
    };
    std::vector<Fall> faelle;
    faelle.push_back(
        {"two rows of one key",
         {werte(TabKlassen, "Kurzform", QStringLiteral("K001"), "Lehrer", "L002"),
          werte(TabKurse, "Kurzform", QStringLiteral("KU001"), "Kursleiter", "L002"),
          werte(TabKurse, "Kurzform", QStringLiteral("KU002"), "Fach", "F002"),
          werte(TabSchueler, "Id", samples::num(1, 20), "PrSFach1", "F002"),
          werte(TabSchueler, "Id", samples::num(1, 20), "Kurs1", "KU003"),
          werte(TabSchueler, "Id", samples::num(2, 20), "Klasse", "K003"),
          werte(TabSchienen, "Nummer", QStringLiteral("1"), "Kurs1", "KU003"),
          werte(TabPruefungen, "PrNr", QStringLiteral("1"), "Lehrer1", "L002")},
         {{TabLehrer, "Kurzform", QStringLiteral("L002"), {{"Langform", QStringLiteral("Zweiter L002")}}},
          {TabFaecher, "Kurzform", QStringLiteral("F002"), {{"Langform", QStringLiteral("Zweites F002")}}},
          {TabKurse, "Kurzform", QStringLiteral("KU003"), {{"Langform", QStringLiteral("Zweiter KU003")}}},
          {TabKlassen, "Kurzform", QStringLiteral("K003"), {{"Langform", QStringLiteral("Zweite K003")}}},
          // Letters compared without regard to case: "k002" cannot be told from "K002".
          {TabKlassen,
           "Kurzform",
           QStringLiteral("K002"),
           {{"Kurzform", QStringLiteral("k002")}, {"Langform", QStringLiteral("Klein k002")}}},
          {TabSchueler, "Id", samples::num(1, 20), {{"Nachname", QStringLiteral("Zweiter")}}}},
         {{QStringLiteral("Plan/1"), QStringLiteral("KU003;1;2;L002;R1;0;")},
          {QStringLiteral("Einstellungen/FachVor1"), QStringLiteral("F002")},
          {QStringLiteral("Merken/Letzter Lehrer"), QStringLiteral("L002")}},
         {InTabelle(TabKlassen, "Langform", QStringLiteral("Klasse 001"), "Lehrer", TabLehrer, kLehrer2),
          InTabelle(TabKurse, "Langform", QStringLiteral("Kurs 001"), "Kursleiter", TabLehrer, kLehrer2),
          InTabelle(TabKurse, "Langform", QStringLiteral("Kurs 002"), "Fach", TabFaecher, kFach2),
          InTabelle(TabSchueler, "Nachname", kStudent1, "PrSFach1", TabFaecher, kFach2),
          InTabelle(TabSchueler, "Nachname", kStudent1, "Kurs1", TabKurse, QStringLiteral("Kurs 003")),
          InTabelle(TabSchueler, "Nachname", kStudent2, "Klasse", TabKlassen, QStringLiteral("Klasse 003")),
          InTabelle(TabSchienen, "Nummer", QStringLiteral("1"), "Kurs1", TabKurse, QStringLiteral("Kurs 003")),
          InTabelle(TabPruefungen, "PrNr", QStringLiteral("1"), "Lehrer1", TabLehrer, kLehrer2),
          ImPlan("1", 1, TabKurse, QStringLiteral("Kurs 003")), ImPlan("1", 4, TabLehrer, kLehrer2),
          InEinstellung("Einstellungen", "FachVor1", TabFaecher, kFach2),
          InEinstellung("Merken", "Letzter Lehrer", TabLehrer, kLehrer2)},
         kDoppelt + QStringLiteral("\r\nFach \"F002\" heißt jetzt \"F0022\""
                                   "\r\nKurs \"KU003\" heißt jetzt \"KU0032\""
                                   "\r\nKlasse \"K003\" heißt jetzt \"K0032\""
                                   "\r\nKlasse \"k002\" heißt jetzt \"k0022\""
                                   "\r\nLehrer \"L002\" heißt jetzt \"L0022\""
                                   "\r\nSchüler \"Zweiter, Ünal\" hat jetzt die Id \"%1\"")});
    faelle.push_back(
        {"a wide key whose cut a reference to no record holds",
         {werte(TabLehrer, "Kurzform", QStringLiteral("L001"), "Kurzform", "MUELLER"),
          werte(TabKlassen, "Kurzform", QStringLiteral("K001"), "Lehrer", "MUELL"),
          werte(TabKlassen, "Kurzform", QStringLiteral("K002"), "Lehrer2", "MUELLER"),
          werte(TabKurse, "Kurzform", QStringLiteral("KU001"), "Kursleiter", "MUELLX"),
          werte(TabFaecher, "Kurzform", QStringLiteral("F002"), "Kurzform", "MATHE1"),
          werte(TabKurse, "Kurzform", QStringLiteral("KU002"), "Fach", "MATHE"),
          werte(TabSchueler, "Id", samples::num(1, 20), "PrSFach2", "MATHE1"),
          werte(TabKlassen, "Kurzform", QStringLiteral("K003"), "Kurzform", "10b-Sport12"),
          werte(TabSchueler, "Id", samples::num(2, 20), "Klasse", "10b-Sport1"),
          werte(TabSchueler, "Id", samples::num(3, 20), "Klasse", "10b-Sport12"),
          werte(TabKurse, "Kurzform", QStringLiteral("KU003"), "Kurzform", "MA2-LK-01"),
          werte(TabSchienen, "Nummer", QStringLiteral("1"), "Kurs1", "MA2-LK-0"),
          werte(TabSchueler, "Id", samples::num(3, 20), "Kurs2", "MA2-LK-01")},
         {},
         {},
         {InTabelle(TabKlassen, "Langform", QStringLiteral("Klasse 001"), "Lehrer", TabLehrer, QString()),
          InTabelle(TabKlassen, "Langform", QStringLiteral("Klasse 002"), "Lehrer2", TabLehrer, kLehrer1),
          InTabelle(TabKurse, "Langform", QStringLiteral("Kurs 001"), "Kursleiter", TabLehrer, QString()),
          InTabelle(TabKurse, "Langform", QStringLiteral("Kurs 002"), "Fach", TabFaecher, QString()),
          InTabelle(TabSchueler, "Nachname", kStudent1, "PrSFach2", TabFaecher, kFach2),
          InTabelle(TabSchueler, "Nachname", kStudent2, "Klasse", TabKlassen, QString()),
          InTabelle(TabSchueler, "Nachname", kStudent3, "Klasse", TabKlassen, QStringLiteral("Klasse 003")),
          InTabelle(TabSchienen, "Nummer", QStringLiteral("1"), "Kurs1", TabKurse, QString()),
          InTabelle(TabSchueler, "Nachname", kStudent3, "Kurs2", TabKurse, QStringLiteral("Kurs 003"))},
         kUeberbreit + QStringLiteral("\r\nFach \"MATHE1\" heißt jetzt \"MATH2\""
                                      "\r\nKurs \"MA2-LK-01\" heißt jetzt \"MA2-LK-2\""
                                      "\r\nKlasse \"10b-Sport12\" heißt jetzt \"10b-Sport2\""
                                      "\r\nLehrer \"MUELLER\" heißt jetzt \"MUEL2\"")});
    faelle.push_back({"wide keys named in the timetable plan",
                      {werte(TabKurse, "Kurzform", QStringLiteral("KU001"), "Kurzform", "DE1-LK-01"),
                       werte(TabKurse, "Kurzform", QStringLiteral("KU002"), "Kurzform", "DE1-LK-02"),
                       werte(TabLehrer, "Kurzform", QStringLiteral("L001"), "Kurzform", "MUELLER"),
                       werte(TabLehrer, "Kurzform", QStringLiteral("L002"), "Kurzform", "MUELLERS"),
                       werte(TabLehrer, "Kurzform", QStringLiteral("L003"), "Kurzform", "SCHMI")},
                      {{TabLehrer,
                        "Kurzform",
                        QStringLiteral("SCHMI"),
                        {{"Kurzform", QStringLiteral("SCHMIDT")}, {"Langform", QStringLiteral("Schmidt")}}}},
                      {{QStringLiteral("Plan/1"), QStringLiteral("DE1-LK-02;1;2;MUELLERS;R1;0;")},
                       {QStringLiteral("Plan/2"), QStringLiteral("DE1-LK-01;2;3;MUELLER;R2;0;")},
                       {QStringLiteral("Plan/3"), QStringLiteral("MA2;4;5;SCHMIDT")},
                       // A lesson of a course and a teacher that are no more.
                       {QStringLiteral("Plan/4"), QStringLiteral("DE1-LK-2;1;1;MUEL2;R3;0;")}},
                      {ImPlan("1", 1, TabKurse, QStringLiteral("Kurs 002")), ImPlan("1", 4, TabLehrer, kLehrer2),
                       ImPlan("2", 1, TabKurse, QStringLiteral("Kurs 001")), ImPlan("2", 4, TabLehrer, kLehrer1),
                       ImPlan("3", 4, TabLehrer, QStringLiteral("Schmidt")), ImPlan("4", 1, TabKurse, QString()),
                       ImPlan("4", 4, TabLehrer, QString())},
                      kUeberbreit + QStringLiteral("\r\nKurs \"DE1-LK-01\" heißt jetzt \"DE1-LK-0\""
                                                   "\r\nKurs \"DE1-LK-02\" heißt jetzt \"DE1-LK-3\""
                                                   "\r\nLehrer \"MUELLER\" heißt jetzt \"MUELL\""
                                                   "\r\nLehrer \"MUELLERS\" heißt jetzt \"MUEL3\""
                                                   "\r\nLehrer \"SCHMIDT\" heißt jetzt \"SCHM2\"")});
    faelle.push_back({"wide keys named in the settings",
                      {werte(TabFaecher, "Kurzform", QStringLiteral("F001"), "Kurzform", "MATHE1"),
                       werte(TabLehrer, "Kurzform", QStringLiteral("L001"), "Kurzform", "MUELLER")},
                      {},
                      {{QStringLiteral("Einstellungen/FachVor3"), QStringLiteral("MATHE1")},
                       {QStringLiteral("Einstellungen/FachVor4"), QStringLiteral("MATHE")},
                       {QStringLiteral("Merken/Letzter Lehrer"), QStringLiteral("MUELLER")},
                       {QStringLiteral("MerkenAnzeigePp/SchuelerFachName"), QStringLiteral("MATHE1")},
                       {QStringLiteral("SortierungFach/1"), QStringLiteral("F003")},
                       {QStringLiteral("SortierungFach/2"), QStringLiteral("MATHE1")},
                       {QStringLiteral("PlnImport/FachTavo1"), QStringLiteral("MATHE1")},
                       {QStringLiteral("PlnImport/FachPln1"), QStringLiteral("ma")}},
                      {InEinstellung("Einstellungen", "FachVor3", TabFaecher, kFach1),
                       InEinstellung("Einstellungen", "FachVor4", TabFaecher, QString()),
                       InEinstellung("Merken", "Letzter Lehrer", TabLehrer, kLehrer1),
                       InEinstellung("MerkenAnzeigePp", "SchuelerFachName", TabFaecher, kFach1),
                       InEinstellung("SortierungFach", "1", TabFaecher, QStringLiteral("Fach Nr. 003 Ästhetik")),
                       InEinstellung("SortierungFach", "2", TabFaecher, kFach1),
                       InEinstellung("PlnImport", "FachTavo1", TabFaecher, kFach1)},
                      kUeberbreit + QStringLiteral("\r\nFach \"MATHE1\" heißt jetzt \"MATH2\""
                                                   "\r\nLehrer \"MUELLER\" heißt jetzt \"MUELL\"")});
    return faelle;
}

class FileIdKeys : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        RandomGenerator::global().seed(4711);
        fuellen(3);
    }
    // The earlier version's file of the case; the tables it holds.
    QString altSchreiben(const Fall& aFall) {
        for (const auto& [wo, wert] : aFall.einstellungen)
            jahrgangIni.WriteString(wo.section(QLatin1Char('/'), 0, 0), wo.section(QLatin1Char('/'), 1), wert);
        const QByteArray alt = MitZweitenZeilen(MitGespeichertenWerten(archiv(), aFall.werte), aFall.zweite);
        m_vorher = ArchivTabellen(alt);
        return archivSchreiben(QStringLiteral("Alt.zip"), alt);
    }
    // Opened; what the opening showed.
    QStringList altOeffnen(const QString& aDatei) {
        leeren();
        QStringList meldungen;
        EXPECT_TRUE(oeffnen(aDatei, nullptr, &meldungen));
        return meldungen;
    }
    // Each reference that does not name the record it named in the file, described.
    QStringList Falsch(const Fall& aFall) const {
        QStringList falsch;
        for (const Verweis& v : aFall.verweise) {
            const QString wert = v.lesen(jahrgangIni);
            const QStringList benannt = Benannt(v.ziel, wert);
            const QStringList erwartet = v.kennung.isEmpty() ? QStringList{} : QStringList{v.kennung};
            if (benannt != erwartet)
                falsch.append(
                    QStringLiteral("%1 holds \"%2\" naming (%3)").arg(v.ort, wert, benannt.join(QStringLiteral(", "))));
        }
        return falsch;
    }
    QStringList KennungenVorher() const {
        return Kennungen([this](TabNr tab) -> const MemTable& { return m_vorher.at(std::size_t(tab)); });
    }

    std::vector<MemTable> m_vorher;
};

// After opening every reference names the record it named before, nothing is lost, the
// keys are unique and one message says what was renamed; saved and opened again,
// nothing more is said.
TEST_F(FileIdKeys, OpeningMakesEveryKeyUniqueAndKeepsEveryReferenceOnItsRecord) {
    for (const Fall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        jahrgangIni.Clear();
        fuellen(3);
        const QString alt = altSchreiben(fall);
        const QStringList meldungen = altOeffnen(alt);
        const int zweiter = ZeileMit(Tabelle(TabSchueler), "Nachname", QStringLiteral("Zweiter"));
        const QString neueId = zweiter < 0 ? QString() : Tabelle(TabSchueler).asText(zweiter, 0);
        EXPECT_EQ(meldungen,
                  QStringList{fall.meldung.contains(QLatin1String("%1")) ? fall.meldung.arg(neueId) : fall.meldung});
        EXPECT_EQ(Text(SchluesselFehler()), "");
        EXPECT_EQ(Text(Falsch(fall)), "");
        EXPECT_EQ(Text(Kennungen(Tabelle)), Text(KennungenVorher()));
        for (const auto& [wo, wert] : fall.einstellungen)
            EXPECT_FALSE(jahrgangIni.ReadString(wo.section(QLatin1Char('/'), 0, 0), wo.section(QLatin1Char('/'), 1), {})
                             .isEmpty())
                << wo.toStdString();

        bool wieder = true;
        ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Neu.jx7"), &wieder));
        EXPECT_FALSE(wieder);
        EXPECT_EQ(Text(Falsch(fall)), "");
    }
}

// Of two records a file held under one key, each is saved and deleted on its own: the
// other stays as it was.
TEST_F(FileIdKeys, SavingOrDeletingEitherOfTwoRecordsOfOneKeyKeepsTheOther) {
    const Fall fall = Faelle().front();
    const QString alt = altSchreiben(fall);
    for (const bool zweiten : {false, true}) {
        SCOPED_TRACE(zweiten ? "the second saved" : "the first saved");
        altOeffnen(alt);
        const MemTable& t = Tabelle(TabLehrer);
        const QString erster = Zelle(t, ZeileMit(t, "Langform", kLehrer2), "Kurzform");
        const QString anderer = Zelle(t, ZeileMit(t, "Langform", QStringLiteral("Zweiter L002")), "Kurzform");
        ASSERT_NE(erster, anderer);
        tRecSeLehrer rec = (*LehrerDatei->Arr.Lehrer)[LehrerDatei->Arr.Index(zweiten ? anderer : erster)];
        rec.lLangform = QStringLiteral("Gespeichert");
        LehrerDatei->DatensatzSpeichern(rec);
        EXPECT_EQ(Zelle(t, ZeileMit(t, "Kurzform", erster), "Langform"),
                  zweiten ? kLehrer2 : QStringLiteral("Gespeichert"));
        EXPECT_EQ(Zelle(t, ZeileMit(t, "Kurzform", anderer), "Langform"),
                  zweiten ? QStringLiteral("Gespeichert") : QStringLiteral("Zweiter L002"));

        LehrerDatei->DatensatzLoeschen(zweiten ? anderer : erster);
        EXPECT_EQ(t.rowCount(), 3);
        EXPECT_GE(ZeileMit(t, "Langform", zweiten ? kLehrer2 : QStringLiteral("Zweiter L002")), 0);
    }
}

class FileIdKeysTwice : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        fuellen(3);
        for (const TabNr tab : {TabFaecher, TabKurse, TabKlassen, TabLehrer, TabSchueler}) {
            MemTable& t = TabDatei(tab)->Tabelle().Table;
            const int zweite = t.appendRow();
            for (int c = 0; c < t.columnCount(); ++c)
                t.setStoredValue(zweite, c, t.value(1, c));
            TabDatei(tab)->TableIntoArray();
        }
    }
};

// A save or delete that finds two rows with its key is refused naming the record, and
// nothing changes: it would write or delete a record the user did not mean.
TEST_F(FileIdKeysTwice, ASaveOrDeleteThatFindsItsKeyTwiceIsRefusedNamingTheRecord) {
    const tRecSeFach fach = samples::fach(2);
    const tRecSeKurs kurs = samples::kurs(2);
    const tRecSeKlasse klasse = samples::klasse(2);
    const tRecSeLehrer lehrer = samples::lehrer(2);
    const tRecSeSchueler schueler = samples::schueler(2);
    int nr = 0;
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler && nr == 0; ++i)
        nr = (*SchuelerDatei->Arr.Schueler)[i].sId == schueler.sId ? i : 0;
    const struct Fall {
        const char* datensatz;
        std::function<void()> befehl;
    } faelle[] = {
        {"Fach \"F002\"", [&] { FaecherDatei->DatensatzSpeichern(fach); }},
        {"Fach \"F002\"", [&] { FaecherDatei->DatensatzLoeschen(QStringLiteral("F002")); }},
        {"Kurs \"KU002\"", [&] { KurseDatei->DatensatzSpeichern(kurs); }},
        {"Kurs \"KU002\"", [&] { KurseDatei->DatensatzLoeschen(QStringLiteral("KU002")); }},
        {"Klasse \"K002\"", [&] { KlassenDatei->DatensatzSpeichern(klasse); }},
        {"Klasse \"K002\"", [&] { KlassenDatei->DatensatzLoeschen(QStringLiteral("K002")); }},
        {"Lehrer \"L002\"", [&] { LehrerDatei->DatensatzSpeichern(lehrer); }},
        {"Lehrer \"L002\"", [&] { LehrerDatei->DatensatzLoeschen(QStringLiteral("L002")); }},
        {"Schüler \"Müller002, Ünal\"", [&] { SchuelerDatei->DatensatzSpeichern(schueler); }},
        {"Schüler \"Müller002, Ünal\"", [&] { SchuelerDatei->DatensatzLoeschen(schueler); }},
        {"Schüler \"Müller002, Ünal\"",
         [&] {
             SchuelerDatei->DatenfeldSpeichern(nr, SchuelerDatei->Data.FiSeSu_Bemerkungen,
                                               MemValue::fromText(QStringLiteral("neu")));
         }},
    };
    ASSERT_GT(nr, 0);
    const Stand vorher = stand();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datensatz);
        const QString text = FehlerText(fall.befehl);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(fall.datensatz) + QStringLiteral(" mehrfach vorhanden.")))
            << text.toStdString();
        EXPECT_EQ(stand(), vorher);
    }
}

class FileIdKeysList : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        fuellen(3);
    }
};

// Each column the one list of references names is a column of its table: a name it
// does not find would leave that reference behind at every rename.
TEST_F(FileIdKeysList, EveryColumnOfTheListIsAColumnOfItsTable) {
    int spalten = 0;
    for (const TSchluesselVerweis& verweis : SchluesselVerweise()) {
        const MemTable& t = verweis.Tabelle().Table;
        for (const QString& name : verweis.Spalten) {
            const QString spalte = name.endsWith(QLatin1Char('#')) ? name.chopped(1) + QStringLiteral("1") : name;
            EXPECT_GE(t.indexOf(spalte), 0) << t.name().toStdString() << " " << spalte.toStdString();
        }
        spalten += int(VerweisSpalten(verweis, t).size());
    }
    // Subjects 20 + 1 + 15 + 5 + 4 + 10 + 1 + 1, courses 15 + 20, classes 1 + 1,
    // teachers 1 + 22 + 6 + 3 + 6.
    EXPECT_EQ(spalten, 57 + 35 + 2 + 38);
}

// The cascade's step of each entry renames exactly the columns the entry names, so the
// window's rename and the opening's follow the same references.
TEST_F(FileIdKeysList, EachStepOfTheCascadeRenamesExactlyTheColumnsOfItsEntry) {
    const QString alt = QStringLiteral("Q1");
    const QString neu = QStringLiteral("Q2");
    for (const TSchluesselVerweis& verweis : SchluesselVerweise()) {
        if (!verweis.Umbenennen)
            continue;
        MemTable& t = verweis.Tabelle().Table;
        SCOPED_TRACE(t.name().toStdString() + " " + verweis.Spalten.join(u',').toStdString());
        fuellen(3);
        const std::vector<int> spalten = VerweisSpalten(verweis, t);
        // Every text of the row that could hold the key: a step that reaches a column
        // its entry does not name changes it.
        for (int c = 1; c < t.columnCount(); ++c) {
            if (isTextKind(t.column(c).kind) && columnKeptText(t.column(c), alt) == alt)
                t.setStoredValue(1, c, MemValue::fromText(alt));
        }
        for (const int c : spalten)
            t.setText(1, c, alt);
        for (TBasisDatei* datei : TabellenDateien())
            datei->TableIntoArray();
        MemTable erwartet = t;
        for (const int c : spalten)
            erwartet.setText(1, c, neu);
        verweis.Umbenennen(alt, neu);
        EXPECT_EQ(TabZeilen(t), TabZeilen(erwartet));
    }
}

} // namespace
