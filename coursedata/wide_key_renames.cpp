#include "coursedata/wide_key_renames.h"

#include "coursedata/file_objects.h"
#include "coursedata/year_group_change.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>

namespace {

// The columns of one table that name a key.
struct TVerweisSpalten {
    TMemTableBasis* Tabelle;
    std::vector<int> Spalten;
};

// One kind of key: its table (the key in its first column) and every column that names it.
struct TSchluesselArt {
    TMemTableBasis* Tabelle;
    std::vector<TVerweisSpalten> Verweise;
};

// The columns of aTabelle named aNamen, a name ending in "#" standing for its numbered
// columns from 1 on.
TVerweisSpalten SpaltenNamens(TMemTableBasis& aTabelle, std::initializer_list<const char*> aNamen) {
    TVerweisSpalten verweis{&aTabelle, {}};
    const MemTable& t = aTabelle.Table;
    for (const char* name : aNamen) {
        const QString n = QString::fromLatin1(name);
        if (!n.endsWith(QLatin1Char('#'))) {
            if (t.indexOf(n) >= 0)
                verweis.Spalten.push_back(t.indexOf(n));
            continue;
        }
        for (int i = 1; t.indexOf(n.chopped(1) + QString::number(i)) >= 0; ++i)
            verweis.Spalten.push_back(t.indexOf(n.chopped(1) + QString::number(i)));
    }
    return verweis;
}

// The references of the short-form renames (short_form_renames.cpp), and the boards' and
// examinations' subjects and the boards' classes, which a stored key kept naming.
std::vector<TSchluesselArt> SchluesselArten() {
    TMemTableBasis& klassen = KlassenDatei->Data;
    TMemTableBasis& kurse = KurseDatei->Data;
    TMemTableBasis& schueler = SchuelerDatei->Data;
    TMemTableBasis& lehrer = LehrerDatei->Data;
    TMemTableBasis& fpa = PpFpaDatei->Data;
    TMemTableBasis& pruefungen = PruefungenDatei->Data;
    return {
        {&FaecherDatei->Data,
         {SpaltenNamens(klassen, {"Fach#"}), SpaltenNamens(kurse, {"Fach"}),
          SpaltenNamens(schueler, {"Fach#", "PrFach#", "PrSFach#"}), SpaltenNamens(lehrer, {"Fach#"}),
          SpaltenNamens(fpa, {"Fach"}), SpaltenNamens(pruefungen, {"Fach"})}},
        {&kurse, {SpaltenNamens(schueler, {"Kurs#"}), SpaltenNamens(SchienenDatei->Data, {"Kurs#"})}},
        {&klassen, {SpaltenNamens(schueler, {"Klasse"}), SpaltenNamens(fpa, {"Klasse"})}},
        {&lehrer,
         {SpaltenNamens(klassen, {"Lehrer", "Lehrer2", "Fachlehrer#"}), SpaltenNamens(kurse, {"Kursleiter"}),
          SpaltenNamens(fpa, {"Lehrer#"}), SpaltenNamens(PpAufsichtenDatei->Data, {"Lehrer#"}),
          SpaltenNamens(pruefungen, {"Lehrer#"})}},
    };
}

// Keys are told apart without regard to letter case, as the windows look them up.
QString Vergleichsform(const QString& aSchluessel) {
    return aSchluessel.toUpper();
}

QString OhneBlankAmEnde(QString aText) {
    while (!aText.isEmpty() && aText.back() == QLatin1Char(' '))
        aText.chop(1);
    return aText;
}

// The new key of each key of the table that its record cannot hold, by old key.
std::map<QString, QString> NeueSchluessel(const MemTable& aTabelle) {
    const MemColumn& spalte = aTabelle.column(0);
    const int breite = spalte.limits.Breite;
    QSet<QString> vergeben;
    QStringList alt;
    for (int r = 0; r < aTabelle.rowCount(); ++r) {
        if (aTabelle.isNull(r, 0))
            continue;
        const QString schluessel = aTabelle.asText(r, 0);
        if (columnKeptText(spalte, schluessel) == schluessel)
            vergeben.insert(Vergleichsform(schluessel));
        else if (!alt.contains(schluessel))
            alt.append(schluessel);
    }
    alt.sort();
    std::map<QString, QString> neu;
    for (const QString& schluessel : alt) {
        const QString gehalten = OhneBlankAmEnde(columnKeptText(spalte, schluessel));
        QString kandidat = gehalten;
        for (int n = 2; kandidat.isEmpty() || vergeben.contains(Vergleichsform(kandidat)); ++n) {
            const QString nummer = QString::number(n);
            const int platz = breite > 0 ? std::max(int(breite - nummer.size()), 0) : int(gehalten.size());
            kandidat = OhneBlankAmEnde(gehalten.left(platz)) + nummer;
        }
        vergeben.insert(Vergleichsform(kandidat));
        neu.emplace(schluessel, kandidat);
    }
    return neu;
}

// Every cell of the columns that holds an old key exactly takes its new one.
void ZellenUmbenennen(MemTable& aTabelle, const std::vector<int>& aSpalten, const std::map<QString, QString>& aNeu) {
    for (int r = 0; r < aTabelle.rowCount(); ++r) {
        for (const int c : aSpalten) {
            if (aTabelle.value(r, c).type() != MemValue::Type::Text)
                continue;
            const auto it = aNeu.find(aTabelle.asText(r, c));
            if (it != aNeu.end())
                aTabelle.setStoredValue(r, c, MemValue::fromText(it->second));
        }
    }
}

} // namespace

std::vector<TSchluesselUmbenennung> UeberbreiteSchluesselUmbenennen() {
    std::vector<TSchluesselUmbenennung> umbenannt;
    if (!FaecherDatei)
        return umbenannt;
    for (const TSchluesselArt& art : SchluesselArten()) {
        MemTable& tabelle = art.Tabelle->Table;
        const std::map<QString, QString> neu = NeueSchluessel(tabelle);
        if (neu.empty())
            continue;
        ZellenUmbenennen(tabelle, {0}, neu);
        for (const TVerweisSpalten& verweis : art.Verweise)
            ZellenUmbenennen(verweis.Tabelle->Table, verweis.Spalten, neu);
        for (const auto& [alt, nach] : neu)
            umbenannt.push_back({DatensatzArt(tabelle.name()), alt, nach});
    }
    if (!umbenannt.empty()) {
        for (TBasisDatei* datei : TabellenDateien())
            datei->TableIntoArray();
    }
    return umbenannt;
}

QString UeberbreiteSchluesselMeldung(const std::vector<TSchluesselUmbenennung>& aUmbenannt) {
    if (aUmbenannt.empty())
        return QString();
    QString text = QStringLiteral("Folgende Kürzel waren länger, als ihr Datensatz fassen kann (oder enthielten ein "
                                  "Zeichen, das er nicht speichern kann), und wurden umbenannt:");
    for (const TSchluesselUmbenennung& u : aUmbenannt)
        text += QStringLiteral("\r\n%1 \"%2\" heißt jetzt \"%3\"").arg(u.Art, u.Alt, u.Neu);
    return text;
}
