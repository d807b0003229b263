// Every place of the year group that names a key, written out here on its own (not read
// from the program's list): a wide key named in each of them is renamed there at
// opening, exactly as its record's new key, so a place the program's list lacks leaves
// the old key behind and fails.
#include "coursedata/timetable_plan_line.h"
#include "tests/coursedata/year_group_world.h"

using namespace yeargroup;

namespace {

enum class Art { Fach, Kurs, Klasse, Lehrer };

// A column (a name ending in "#": each of its numbered columns from 1 on) of a table
// that names a key of aArt.
struct Spalte {
    TabNr tab;
    const char* name;
    Art art;
};

const Spalte kSpalten[] = {
    {TabKlassen, "Fach#", Art::Fach},        {TabKurse, "Fach", Art::Fach},
    {TabSchueler, "Fach#", Art::Fach},       {TabSchueler, "PrFach#", Art::Fach},
    {TabSchueler, "PrSFach#", Art::Fach},    {TabLehrer, "Fach#", Art::Fach},
    {TabPpFpa, "Fach", Art::Fach},           {TabPruefungen, "Fach", Art::Fach},
    {TabSchueler, "Kurs#", Art::Kurs},       {TabSchienen, "Kurs#", Art::Kurs},
    {TabSchueler, "Klasse", Art::Klasse},    {TabPpFpa, "Klasse", Art::Klasse},
    {TabKurse, "Kursleiter", Art::Lehrer},   {TabKlassen, "Lehrer", Art::Lehrer},
    {TabKlassen, "Lehrer2", Art::Lehrer},    {TabKlassen, "Fachlehrer#", Art::Lehrer},
    {TabPpFpa, "Lehrer#", Art::Lehrer},      {TabAufsichten, "Lehrer#", Art::Lehrer},
    {TabPruefungen, "Lehrer#", Art::Lehrer},
};

// A setting that names a key: section, key (exact case), kind.
struct Einstellung {
    const char* sektion;
    const char* schluessel;
    Art art;
};

const Einstellung kEinstellungen[] = {
    {"Einstellungen", "FachVor1", Art::Fach},
    {"Einstellungen", "FachVor20", Art::Fach},
    {"SortierungFach", "1", Art::Fach},
    {"SortierungFach", "Zweite", Art::Fach},
    {"MerkenAnzeigePp", "SchuelerFachName", Art::Fach},
    {"PlnImport", "FachTavo1", Art::Fach},
    {"PlnImport", "FachTavo100", Art::Fach},
    {"Merken", "Letzter Lehrer", Art::Lehrer},
};

// The wide key each kind's first record gets, and the table of its records.
QString BreiterSchluessel(Art aArt) {
    switch (aArt) {
    case Art::Fach:
        return QStringLiteral("MATHE1");
    case Art::Kurs:
        return QStringLiteral("MA2-LK-01");
    case Art::Klasse:
        return QStringLiteral("10b-Sport12");
    case Art::Lehrer:
        break;
    }
    return QStringLiteral("MUELLER");
}

TabNr Tabelle(Art aArt) {
    switch (aArt) {
    case Art::Fach:
        return TabFaecher;
    case Art::Kurs:
        return TabKurse;
    case Art::Klasse:
        return TabKlassen;
    case Art::Lehrer:
        break;
    }
    return TabLehrer;
}

// The columns of aTabelle a Spalte names.
std::vector<int> Spalten(const MemTable& aTabelle, const char* aName) {
    const QString name = QString::fromUtf8(aName);
    if (!name.endsWith(QLatin1Char('#')))
        return {aTabelle.indexOf(name)};
    std::vector<int> spalten;
    for (int i = 1; aTabelle.indexOf(name.chopped(1) + QString::number(i)) >= 0; ++i)
        spalten.push_back(aTabelle.indexOf(name.chopped(1) + QString::number(i)));
    return spalten;
}

class OpenByFileKeyPlaces : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        fuellen(3);
    }
};

// The wide key of each kind stands in every place of the kind, in the file's first row
// of each table; after opening each place holds exactly the record's new key.
TEST_F(OpenByFileKeyPlaces, EveryPlaceThatNamesAWideKeyTakesItsNewKeyExactly) {
    const QString plan = BreiterSchluessel(Art::Kurs) + QStringLiteral(";1;2;") + BreiterSchluessel(Art::Lehrer) +
                         QStringLiteral(";R1;0;");
    jahrgangIni.WriteString(PlanSektion(), QStringLiteral("1"), plan);
    for (const Einstellung& e : kEinstellungen)
        jahrgangIni.WriteString(QString::fromUtf8(e.sektion), QString::fromUtf8(e.schluessel),
                                BreiterSchluessel(e.art));
    // Every record told by what no opening changes: each kind's first by its long form.
    QHash<int, QString> langform;
    for (const Art art : {Art::Fach, Art::Kurs, Art::Klasse, Art::Lehrer})
        langform.insert(int(art), TabDatei(Tabelle(art))->Tabelle().Table.asText(0, 1));
    const QByteArray alt =
        MitgliederAendern(archiv(), [&](const QString& name, const QByteArray& daten) -> std::optional<QByteArray> {
            bool tabelle = false;
            for (TBasisDatei* d : TabellenDateien())
                tabelle = tabelle || name == d->Tabelle().Table.name() + QStringLiteral(".json");
            if (!tabelle)
                return daten;
            MemTable t = MemTableJson::LoadFromStream(daten);
            bool geaendert = false;
            for (const Art art : {Art::Fach, Art::Kurs, Art::Klasse, Art::Lehrer}) {
                if (name == TabDatei(Tabelle(art))->Tabelle().Table.name() + QStringLiteral(".json")) {
                    t.setStoredValue(0, 0, MemValue::fromText(BreiterSchluessel(art)));
                    geaendert = true;
                }
            }
            for (const Spalte& s : kSpalten) {
                if (name != TabDatei(s.tab)->Tabelle().Table.name() + QStringLiteral(".json"))
                    continue;
                for (const int c : Spalten(t, s.name)) {
                    EXPECT_GE(c, 0) << s.name;
                    t.setStoredValue(0, c, MemValue::fromText(BreiterSchluessel(s.art)));
                }
                geaendert = true;
            }
            return geaendert ? MemTableJson::SaveToStream(t) : daten;
        });
    const QString datei = archivSchreiben(QStringLiteral("Stellen.zip"), alt);
    leeren();
    QStringList meldungen;
    ASSERT_TRUE(oeffnen(datei, nullptr, &meldungen));

    QHash<int, QString> neu;
    for (const Art art : {Art::Fach, Art::Kurs, Art::Klasse, Art::Lehrer}) {
        const MemTable& t = TabDatei(Tabelle(art))->Tabelle().Table;
        const int zeile = ZeileMit(t, t.column(1).name.toUtf8().constData(), langform.value(int(art)));
        ASSERT_GE(zeile, 0);
        neu.insert(int(art), t.asText(zeile, 0));
        ASSERT_NE(neu.value(int(art)), BreiterSchluessel(art));
    }
    QStringList falsch;
    for (const Spalte& s : kSpalten) {
        const MemTable& t = TabDatei(s.tab)->Tabelle().Table;
        for (const int c : Spalten(t, s.name)) {
            if (t.asText(0, c) != neu.value(int(s.art)))
                falsch.append(t.name() + QLatin1Char(' ') + t.column(c).name + QStringLiteral(" holds ") +
                              t.asText(0, c));
        }
    }
    for (const Einstellung& e : kEinstellungen) {
        const QString wert = jahrgangIni.ReadString(QString::fromUtf8(e.sektion), QString::fromUtf8(e.schluessel), {});
        if (wert != neu.value(int(e.art)))
            falsch.append(QStringLiteral("[%1] %2 holds %3")
                              .arg(QLatin1String(e.sektion), QString::fromUtf8(e.schluessel), wert));
    }
    const QStringList felder = jahrgangIni.ReadString(PlanSektion(), QStringLiteral("1"), {}).split(QLatin1Char(';'));
    if (felder.value(0) != neu.value(int(Art::Kurs)) || felder.value(3) != neu.value(int(Art::Lehrer)))
        falsch.append(QStringLiteral("plan line 1 holds ") + felder.join(QLatin1Char(';')));
    EXPECT_EQ(falsch.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
