/*
 * Replaces the personal data of a year group with invented data. Students get new names, sexes,
 * shuffled birth dates and new ids; teachers get invented names and new abbreviations. References
 * to those names and abbreviations are then rewritten in the tables visited, in the saved
 * selections and in the timetable plan. DatenAnonymisieren runs AnonymAlles inside
 * JahrgangGanzAendern, and AnonymAlles loads the name lists and tables and then runs its steps in
 * a fixed order on one TAnonymisierungsLauf. The run's maps from old to new values are filled by
 * the earlier steps and read by the later ones, while TNamenErfinder keeps the names and
 * abbreviations already in use so no invented value repeats one.
 */
#include "coursedata/anonymiser.h"

#include "coursedata/file_objects.h"
#include "coursedata/students_table.h"
#include "coursedata/wide_key_renames.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"

#include <functional>
#include <vector>

namespace {

// A name file with fewer lines than this gets the built-in names appended.
constexpr int kMindestNamen = 10;
// Random draws tried before NamenErfinden falls back to numbered names.
constexpr int kVersuche = 500;

QString NamensPaar(const QString& aNachname, const QString& aVorname) {
    // Gives "Nachname, Vorname". This form is both the key in BenutzteNamen and the new value
    // stored in SchuelerMap.
    return aNachname + QStringLiteral(", ") + aVorname;
}

// Blanks and control characters at both ends.
QString Beschneiden(const QString& aText) {
    qsizetype a = 0;
    qsizetype e = aText.size();
    // Code units up to 0x20 count as blanks. That covers spaces, tabs and the \r left over when
    // CRLF text is split at \n.
    while (a < e && aText.at(a).unicode() <= 0x20)
        ++a;
    while (e > a && aText.at(e - 1).unicode() <= 0x20)
        --e;
    return aText.mid(a, e - a);
}

// The teacher field of a timetable plan line "Kurs;Tag;Stunde;Lehrer;Raum;Woche;":
// its fourth field, which a line with fewer than four ";" does not have.
bool PlanLehrerFeld(const QString& aWert, QStringList& aFelder) {
    // Example: "K1;Mo;3;ABC;R2;A;" has six semicolons and gives seven fields, with the teacher at
    // index 3. A value with fewer than four semicolons leaves aFelder untouched.
    if (aWert.count(QLatin1Char(';')) < 4)
        return false;
    aFelder = aWert.split(QLatin1Char(';'));
    return true;
}

// Every abbreviation field outside the teachers table, in the order the run visits
// them: classes (tutor, second tutor, 20 subject teachers), courses, boards,
// supervisions, examinations.
void KuerzelFelderBesuchen(const std::function<void(QString&, bool&)>& aBesuch, bool& aKlassen, bool& aKurse,
                           bool& aKommissionen, bool& aAufsichten, bool& aPruefungen) {
    // Typed fields are turned into text and visited. They are written back, and their table flag
    // set, only when the visitor reports a replacement, so unvisited fields keep their exact
    // value.
    const auto kurz = [&](auto& feld, bool& geaendert) {
        QString wert = feld.toString();
        bool ersetzt = false;
        aBesuch(wert, ersetzt);
        if (ersetzt) {
            feld = wert;
            geaendert = true;
        }
    };
    // Plain text fields are visited in place. A flag, once set, stays set.
    const auto text = [&](QString& feld, bool& geaendert) {
        bool ersetzt = false;
        aBesuch(feld, ersetzt);
        geaendert = geaendert || ersetzt;
    };
    TClassKlassen& kl = KlassenDatei->Arr;
    // The arrays are used from index 1 to their count.
    for (int i = 1; i <= kl.AnzKlassen; ++i) {
        tRecSeKlasse& k = (*kl.Klassen)[i];
        kurz(k.kLehrer, aKlassen);
        kurz(k.kLehrer2, aKlassen);
        for (int f = 1; f <= 20; ++f)
            kurz(k.kFachlehrer[f], aKlassen);
    }
    TClassKurse& ku = KurseDatei->Arr;
    for (int i = 1; i <= ku.AnzKurse; ++i)
        kurz((*ku.Kurse)[i].kKursleiter, aKurse);
    TClassPpFpa& fpa = PpFpaDatei->Arr;
    for (int i = 1; i <= fpa.AnzPpFpa; ++i) {
        for (int l = 1; l <= 6; ++l)
            kurz((*fpa.PpFpa)[i].Lehrer[l], aKommissionen);
    }
    TClassPpAufsichten& au = PpAufsichtenDatei->Arr;
    for (int i = 1; i <= au.AnzAufsichten; ++i) {
        for (int l = 1; l <= 3; ++l)
            text((*au.Aufsichten)[i].Lehrer[l], aAufsichten);
    }
    TClassPruefungen& pr = PruefungenDatei->Arr;
    for (int i = 1; i <= pr.AnzPruefungen; ++i) {
        for (int l = 1; l <= 6; ++l)
            kurz((*pr.Pruefungen)[i].Lehrer[l], aPruefungen);
    }
}

// A table whose rows do not all fit its array would keep real names in the rows
// beyond; nothing is changed then.
void KapazitaetPruefen(const TMemTableBasis& aTabelle, int aAnzahl, const QString& aName) {
    // Rows beyond the array count would never be visited. For example, 801 rows against a count of
    // 800 throw here, before any step has changed a record.
    if (aTabelle.Table.rowCount() > aAnzahl)
        throw Fehler(QStringLiteral("Die Daten können nicht anonymisiert werden, da die Tabelle ") + aName +
                     QStringLiteral(" mehr Datensätze enthält, als bearbeitet werden können.\n\r"
                                    "Es wurde nichts geändert."));
}

} // namespace

const QStringList& EingebauteNachnamen() {
    // Built on first use and shared by all calls. Appended whenever the name file gives fewer than
    // kMindestNamen names.
    static const QStringList namen =
        QStringLiteral(
            "Bauer Becker Berger Braun Fischer Franke Frank Fuchs Graf Hahn Hartmann Hoffmann Jung Keller Klein Koch "
            "Kraus Lange Lehmann Lorenz Neumann Otto Peters Richter Roth Schulz Vogel Wagner Weber Winkler")
            .split(QLatin1Char(' '));
    return namen;
}

const QStringList& EingebauteVornamenM() {
    static const QStringList namen = QStringLiteral("Anton Ben David Elias Felix Finn Jakob Jonas Leon Lukas Max "
                                                    "Moritz Niklas Noah Oskar Paul Philipp Simon Theo Tim")
                                         .split(QLatin1Char(' '));
    return namen;
}

const QStringList& EingebauteVornamenW() {
    static const QStringList namen = QStringLiteral("Anna Clara Emilia Emma Greta Hanna Ida Jana Lea Lena Lina "
                                                    "Luisa Marie Mia Nele Paula Sophie Lotta Tilda Zoe")
                                         .split(QLatin1Char(' '));
    return namen;
}

// One name per line, each trimmed, with empty lines dropped and the encoding detected from the
// bytes. A missing file leaves only the built-in names, so the list is never empty.
void NamenslisteLaden(QStringList& aListe, const QString& aDatei, const QStringList& aEingebaut) {
    aListe.clear();
    QByteArray bytes;
    if (DateiGanzLesen(aDatei, bytes)) {
        const QString text = TextDekodieren(bytes, KodierungErmitteln(bytes));
        for (const QString& zeile : text.split(QLatin1Char('\n'))) {
            const QString name = Beschneiden(zeile);
            if (!name.isEmpty())
                aListe.append(name);
        }
    }
    // Example: a file with four names keeps those four and gets the built-in names after them.
    if (aListe.size() < kMindestNamen)
        aListe.append(aEingebaut);
}

TErfundenerName TNamenErfinder::NamenErfinden() {
    TErfundenerName name;
    // Each try draws a surname, then lets a draw of 0 or 1 choose a female or male first name,
    // which also sets the sex. The first pair not yet in BenutzteNamen is recorded and returned.
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        name.Nachname = Nachnamen.at(m_zufall.below(int(Nachnamen.size())));
        if (m_zufall.below(2) == 0) {
            name.Vorname = VornamenW.at(m_zufall.below(int(VornamenW.size())));
            name.Geschlecht = QStringLiteral("w");
        } else {
            name.Vorname = VornamenM.at(m_zufall.below(int(VornamenM.size())));
            name.Geschlecht = QStringLiteral("m");
        }
        const QString paar = NamensPaar(name.Nachname, name.Vorname);
        if (!BenutzteNamen.contains(paar)) {
            BenutzteNamen.insert(paar);
            return name;
        }
    }
    // After kVersuche clashes, numbered pairs such as "Nachname001" and "Vorname001" are tried
    // until one is free. NamenNummer persists, so later calls go on counting. The sex stays as set
    // by the last random try.
    QString paar;
    do {
        ++NamenNummer;
        // Pads to three digits: 7 becomes "007", while 1234 stays as it is.
        const QString nummer = QString::number(NamenNummer).rightJustified(3, QLatin1Char('0'));
        name.Nachname = QStringLiteral("Nachname") + nummer;
        name.Vorname = QStringLiteral("Vorname") + nummer;
        paar = NamensPaar(name.Nachname, name.Vorname);
    } while (BenutzteNamen.contains(paar));
    BenutzteNamen.insert(paar);
    return name;
}

QString TNamenErfinder::KuerzelErfinden(const QString& aNachname) {
    QString basis = aNachname;
    basis.remove(QLatin1Char(' '));
    basis.remove(QLatin1Char('-'));
    QString kuerzel;
    // Tries the first 3, then 4, then 5 letters, compared upper case so case never makes two
    // abbreviations different. For example, "Hoffmann" gives "Hof", or "Hoff" if HOF is taken. The
    // returned abbreviation keeps the name's case.
    for (int laenge = 3; laenge <= 5 && kuerzel.isEmpty(); ++laenge) {
        if (basis.size() >= laenge && !BenutzteKuerzel.contains(basis.left(laenge).toUpper()))
            kuerzel = basis.left(laenge);
    }
    // When every prefix is taken, or the name has fewer than three letters, a number from 2 upward
    // ends the abbreviation and keeps it at five characters at most. Examples: "Hoffmann" gives
    // "Hoff2" and later "Hof10"; "Wu" gives "Wu2".
    for (int n = 2; kuerzel.isEmpty(); ++n) {
        const QString zahl = QString::number(n);
        const QString versuch = basis.left(5 - zahl.size()) + zahl;
        if (!BenutzteKuerzel.contains(versuch.toUpper()))
            kuerzel = versuch;
    }
    BenutzteKuerzel.insert(kuerzel.toUpper());
    return kuerzel;
}

namespace {

// One run's state, shared by its steps.
struct TAnonymisierungsLauf {
    // The inventor draws from the same generator as the birth-date shuffle.
    TAnonymisierungsLauf(TMemIniFile& aJahrgang, TMemIniFile& aAuswahl, RandomGenerator& aZufall)
        : JahrgangIni(aJahrgang), AuswahlIni(aAuswahl), Zufall(aZufall), Erfinder(aZufall) {}

    TMemIniFile& JahrgangIni;
    TMemIniFile& AuswahlIni;
    RandomGenerator& Zufall;
    TNamenErfinder Erfinder;
    QHash<QString, QString> SchuelerMap; // old name pair -> new one
    QHash<QString, QString> KuerzelMap;  // old abbreviation -> new one
    // Keys of the Plan section, read once in AnonymKuerzelErfinden and reused by AnonymPlanLehrer.
    QStringList PlanSchluessel;
    int AnzSchueler = 0;
    // Counts each replaced field, so one abbreviation used in five places adds five.
    int AnzVerweise = 0;
    int AnzPruefungen = 0;
    // These flags mark the tables whose arrays changed and must be written back.
    bool Klassen = false, Kurse = false, Kommissionen = false, Aufsichten = false, Pruefungen = false;

    // Invents a name for the owner of the abbreviation and derives the new abbreviation from its
    // surname. Callers outside the teachers table discard the name.
    TErfundenerName NeuesKuerzel(const QString& aAlt) {
        const TErfundenerName name = Erfinder.NamenErfinden();
        KuerzelMap.insert(aAlt, Erfinder.KuerzelErfinden(name.Nachname));
        return name;
    }

    // Empty and unmapped values stay as they are. The lookup is exact, case included.
    void KuerzelErsetzen(QString& aWert, bool& aErsetzt) {
        if (aWert.isEmpty())
            return;
        const auto it = KuerzelMap.constFind(aWert);
        if (it == KuerzelMap.constEnd())
            return;
        aWert = *it;
        aErsetzt = true;
        ++AnzVerweise;
    }

    void KuerzelFelder(const std::function<void(QString&, bool&)>& aBesuch) {
        KuerzelFelderBesuchen(aBesuch, Klassen, Kurse, Kommissionen, Aufsichten, Pruefungen);
    }
};

const QString kAnonymPlan = QStringLiteral("Plan");

void AnonymTabellenLaden() {
    // Every array is filled first; the capacity checks below then throw before any step changes
    // data.
    SchuelerDatei->TableIntoArray();
    LehrerDatei->TableIntoArray();
    KlassenDatei->TableIntoArray();
    KurseDatei->TableIntoArray();
    PpFpaDatei->TableIntoArray();
    PpAufsichtenDatei->TableIntoArray();
    PruefungenDatei->TableIntoArray();
    KapazitaetPruefen(SchuelerDatei->Data, SchuelerDatei->Arr.AnzSchueler, QStringLiteral("Schüler"));
    KapazitaetPruefen(LehrerDatei->Data, LehrerDatei->Arr.AnzLehrer, QStringLiteral("Lehrer"));
    KapazitaetPruefen(KlassenDatei->Data, KlassenDatei->Arr.AnzKlassen, QStringLiteral("Klassen"));
    KapazitaetPruefen(KurseDatei->Data, KurseDatei->Arr.AnzKurse, QStringLiteral("Kurse"));
    KapazitaetPruefen(PpFpaDatei->Data, PpFpaDatei->Arr.AnzPpFpa, QStringLiteral("Prüfungskommissionen"));
    KapazitaetPruefen(PpAufsichtenDatei->Data, PpAufsichtenDatei->Arr.AnzAufsichten, QStringLiteral("Aufsichten"));
    KapazitaetPruefen(PruefungenDatei->Data, PruefungenDatei->Arr.AnzPruefungen, QStringLiteral("Prüfungen"));
}

// Names and abbreviations already in the year group are never invented again.
void AnonymBelegtesMerken(TAnonymisierungsLauf& aLauf) {
    const TClassSchueler& schueler = SchuelerDatei->Arr;
    const TClassLehrer& lehrer = LehrerDatei->Arr;
    const TClassPruefungen& pruefungen = PruefungenDatei->Arr;
    for (int i = 1; i <= schueler.AnzSchueler; ++i)
        aLauf.Erfinder.BenutzteNamen.insert(schueler.Name(i));
    for (int i = 1; i <= pruefungen.AnzPruefungen; ++i) {
        const QString s = (*pruefungen.Pruefungen)[i].Schueler;
        if (!s.isEmpty())
            aLauf.Erfinder.BenutzteNamen.insert(s);
    }
    // Stored upper case, because KuerzelErfinden compares in upper case.
    for (int i = 1; i <= lehrer.AnzLehrer; ++i)
        aLauf.Erfinder.BenutzteKuerzel.insert((*lehrer.Lehrer)[i].lKurzform.toString().toUpper());
}

void AnonymSchueler(TAnonymisierungsLauf& aLauf) {
    TClassSchueler& schueler = SchuelerDatei->Arr;
    // Index 0 stays unused, so the vector follows the 1-based array.
    std::vector<QString> geburtsdaten(std::size_t(schueler.AnzSchueler) + 1);
    for (int i = 1; i <= schueler.AnzSchueler; ++i)
        geburtsdaten[std::size_t(i)] = (*schueler.Schueler)[i].sGeburtsdatum.toString();
    // Each position i, from the last down to 2, swaps with a position drawn by between(1, i). The
    // birth dates stay in the year group but change owners.
    for (int i = schueler.AnzSchueler; i >= 2; --i)
        std::swap(geburtsdaten[std::size_t(i)], geburtsdaten[std::size_t(aLauf.Zufall.between(1, i))]);

    // Ids are read from every table row, so new ids avoid all existing ones. Each new id is added
    // at once, so no two new ids clash either.
    QSet<QString> ids;
    for (int r = 0; r < SchuelerDatei->Data.Table.rowCount(); ++r)
        ids.insert(SchuelerDatei->Data.Table.asText(r, SchuelerDatei->Data.FiSeSu_Id));
    for (int i = 1; i <= schueler.AnzSchueler; ++i) {
        tRecSeSchueler& s = (*schueler.Schueler)[i];
        // A name is drawn for every student, even one whose old name is already mapped, so each
        // student record gets its own invented name.
        const TErfundenerName neu = aLauf.Erfinder.NamenErfinden();
        const QString alt = schueler.Name(i);
        // The first of equal names decides.
        if (!aLauf.SchuelerMap.contains(alt))
            aLauf.SchuelerMap.insert(alt, NamensPaar(neu.Nachname, neu.Vorname));
        s.sNachname = neu.Nachname;
        s.sVorname = neu.Vorname;
        s.sGeschlecht = neu.Geschlecht;
        s.sGeburtsdatum = geburtsdaten[std::size_t(i)];
        // Address and remarks are cleared, not invented.
        s.sWohnort.clear();
        s.sPLZ.clear();
        s.sStrasse.clear();
        s.sBemerkungen.clear();
        // Only students who had an id get a new one; an empty id stays empty.
        if (!s.sId.isEmpty()) {
            s.sId = SchuelerIdErzeugen(ids);
            ids.insert(s.sId);
        }
        ++aLauf.AnzSchueler;
    }
    SchuelerDatei->Data.FromArray(schueler.Schueler, schueler.AnzSchueler);
}

// Every abbreviation, in the teachers table, in the other tables and in the plan,
// gets a new one made from an invented surname; the teachers get invented names.
void AnonymKuerzelErfinden(TAnonymisierungsLauf& aLauf) {
    TClassLehrer& lehrer = LehrerDatei->Arr;
    for (int i = 1; i <= lehrer.AnzLehrer; ++i) {
        tRecSeLehrer& l = (*lehrer.Lehrer)[i];
        const QString alt = l.lKurzform.toString();
        // A second teacher with the same (or no) abbreviation keeps no real name either.
        const TErfundenerName name = !alt.isEmpty() && !aLauf.KuerzelMap.contains(alt) ? aLauf.NeuesKuerzel(alt)
                                                                                       : aLauf.Erfinder.NamenErfinden();
        // The long form becomes "Vorname Nachname" of the invented person. The abbreviation itself
        // is replaced in AnonymKuerzelErsetzen.
        l.lLangform = name.Vorname + QLatin1Char(' ') + name.Nachname;
    }
    // Adds abbreviations found only outside the teachers table. This visit never reports a
    // replacement, so the table flags stay false.
    aLauf.KuerzelFelder([&](QString& wert, bool&) {
        if (!wert.isEmpty() && !aLauf.KuerzelMap.contains(wert))
            aLauf.NeuesKuerzel(wert);
    });
    // The plan's teacher abbreviations join the same map, so one old abbreviation gets the same
    // new one everywhere.
    aLauf.PlanSchluessel = aLauf.JahrgangIni.ReadSection(kAnonymPlan);
    for (const QString& schluessel : aLauf.PlanSchluessel) {
        QStringList felder;
        if (PlanLehrerFeld(aLauf.JahrgangIni.ReadString(kAnonymPlan, schluessel, QString()), felder)) {
            const QString alt = felder.at(3);
            if (!alt.isEmpty() && !aLauf.KuerzelMap.contains(alt))
                aLauf.NeuesKuerzel(alt);
        }
    }
}

// Reads the map built by AnonymKuerzelErfinden and replaces every mapped field in one pass,
// starting with the teachers.
void AnonymKuerzelErsetzen(TAnonymisierungsLauf& aLauf) {
    const auto ersetzen = [&](QString& wert, bool& ersetzt) { aLauf.KuerzelErsetzen(wert, ersetzt); };
    TClassLehrer& lehrer = LehrerDatei->Arr;
    for (int i = 1; i <= lehrer.AnzLehrer; ++i) {
        QString wert = (*lehrer.Lehrer)[i].lKurzform.toString();
        bool ersetzt = false;
        ersetzen(wert, ersetzt);
        if (ersetzt)
            (*lehrer.Lehrer)[i].lKurzform = wert;
    }
    // This pass sets the table flags and counts AnzVerweise.
    aLauf.KuerzelFelder(ersetzen);
    // The teachers' long forms changed in any case. A key two rows held already (a file
    // whose doubles were not mended) is carried as two rows of its new key; any other
    // second row of a key is refused by the table.
    TMemTableLehrer& daten = LehrerDatei->Data;
    // Counts the rows with a non-empty key. For example, three keyed rows with only two distinct
    // keys take the WieGelesen path.
    int mitSchluessel = 0;
    for (int r = 0; r < daten.Table.rowCount(); ++r)
        mitSchluessel += daten.Table.asText(r, 0).isEmpty() ? 0 : 1;
    if (VergebeneSchluessel(daten.Table).size() < mitSchluessel)
        daten.WieGelesen([&] { daten.FromArray(lehrer.Lehrer, lehrer.AnzLehrer); });
    else
        daten.FromArray(lehrer.Lehrer, lehrer.AnzLehrer);
    // Tables without a replaced field are not written back.
    if (aLauf.Klassen)
        KlassenDatei->Data.FromArray(KlassenDatei->Arr.Klassen, KlassenDatei->Arr.AnzKlassen);
    if (aLauf.Kurse)
        KurseDatei->Data.FromArray(KurseDatei->Arr.Kurse, KurseDatei->Arr.AnzKurse);
    if (aLauf.Kommissionen)
        PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, PpFpaDatei->Arr.AnzPpFpa);
    if (aLauf.Aufsichten)
        PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten);
}

void AnonymPruefungen(TAnonymisierungsLauf& aLauf) {
    TClassPruefungen& pruefungen = PruefungenDatei->Arr;
    for (int i = 1; i <= pruefungen.AnzPruefungen; ++i) {
        tRecSePruefung& p = (*pruefungen.Pruefungen)[i];
        const QString alt = p.Schueler;
        if (alt.isEmpty())
            continue;
        // An examination student who is not among the current students still gets an invented
        // name. It is stored in the map, so later occurrences and the selections match.
        auto it = aLauf.SchuelerMap.constFind(alt);
        if (it == aLauf.SchuelerMap.constEnd()) {
            const TErfundenerName name = aLauf.Erfinder.NamenErfinden();
            it = aLauf.SchuelerMap.insert(alt, NamensPaar(name.Nachname, name.Vorname));
        }
        p.Schueler = *it;
        aLauf.Pruefungen = true;
        ++aLauf.AnzPruefungen;
    }
    if (aLauf.Pruefungen)
        PruefungenDatei->Data.FromArray(pruefungen.Pruefungen, pruefungen.AnzPruefungen);
}

// Saved selections: known students renamed, any other name dropped.
void AnonymAuswahlen(TAnonymisierungsLauf& aLauf) {
    TMemIniFile& ini = aLauf.AuswahlIni;
    // A value equal to an old name pair is rewritten. Any other value containing ", " counts as a
    // name and its key is deleted; all other values stay.
    for (const QString& sektion : ini.ReadSections()) {
        for (const QString& schluessel : ini.ReadSection(sektion)) {
            const QString wert = ini.ReadString(sektion, schluessel, QString());
            const auto it = aLauf.SchuelerMap.constFind(wert);
            if (it != aLauf.SchuelerMap.constEnd())
                ini.WriteString(sektion, schluessel, *it);
            else if (wert.contains(QStringLiteral(", ")))
                ini.DeleteKey(sektion, schluessel);
        }
    }
}

void AnonymPlanLehrer(TAnonymisierungsLauf& aLauf) {
    for (const QString& schluessel : aLauf.PlanSchluessel) {
        QStringList felder;
        // The same filter AnonymKuerzelErfinden used, so only lines it mapped can match.
        if (!PlanLehrerFeld(aLauf.JahrgangIni.ReadString(kAnonymPlan, schluessel, QString()), felder))
            continue;
        bool ersetzt = false;
        // Rewrites the line only when the teacher field was mapped. join puts the other fields
        // back unchanged.
        aLauf.KuerzelErsetzen(felder[3], ersetzt);
        if (ersetzt)
            aLauf.JahrgangIni.WriteString(kAnonymPlan, schluessel, felder.join(QLatin1Char(';')));
    }
}

void AnonymSchulnummer(TMemIniFile& aJahrgangIni) {
    const QString portal = QStringLiteral("Schulportal");
    const QString disch = QStringLiteral("Disch");
    QString nummer = aJahrgangIni.ReadString(portal, disch, QString());
    if (nummer.isEmpty())
        return;
    // A quoted value keeps its quotes: only the number is blanked.
    const bool zitiert = nummer.size() >= 2 && nummer.startsWith(QLatin1Char('"')) && nummer.endsWith(QLatin1Char('"'));
    const qsizetype von = zitiert ? 1 : 0;
    const qsizetype bis = zitiert ? nummer.size() - 1 : nummer.size();
    // Every character becomes '9', so the length stays: "123456" gives "999999".
    for (qsizetype i = von; i < bis; ++i)
        nummer[i] = QLatin1Char('9');
    aJahrgangIni.WriteString(portal, disch, nummer);
}

QString AnonymBericht(const TAnonymisierungsLauf& aLauf) {
    const QString zeilenende = QStringLiteral("\r\n");
    // Lines end in \r\n. The abbreviation count is the map's size, so it includes abbreviations
    // found only in other tables or in the plan.
    return QStringLiteral("Der Jahrgang wurde anonymisiert:") + zeilenende +
           QStringLiteral("  %1 Schüler (Namen, Geschlecht, Geburtsdaten, Adressen)").arg(aLauf.AnzSchueler) +
           zeilenende +
           QStringLiteral("  %1 Lehrerkürzel mit %2 Verweisen").arg(aLauf.KuerzelMap.size()).arg(aLauf.AnzVerweise) +
           zeilenende + QStringLiteral("  %1 Prüfungen").arg(aLauf.AnzPruefungen) + zeilenende + zeilenende +
           QStringLiteral("Unverändert sind Klassen, Fächer, Kurse, Räume, Termine und Noten.") + zeilenende +
           QStringLiteral("Bitte die Langformen von Kursen und Klassen auf Lehrernamen prüfen.") + zeilenende;
}

// Declared here so DatenAnonymisieren can refer to it before its body.
void AnonymAlles(TMemIniFile& aJahrgangIni, TMemIniFile& aAuswahlIni, QString& aBericht);

} // namespace

void DatenAnonymisieren(TMemIniFile& aJahrgangIni, TMemIniFile& aAuswahlIni, QString& aBericht) {
    // Invented data replace all real data or none: a refusal at any step leaves the year group as it was.
    JahrgangGanzAendern([&] { AnonymAlles(aJahrgangIni, aAuswahlIni, aBericht); }, aJahrgangIni, aAuswahlIni);
}

namespace {

void AnonymAlles(TMemIniFile& aJahrgangIni, TMemIniFile& aAuswahlIni, QString& aBericht) {
    TAnonymisierungsLauf lauf(aJahrgangIni, aAuswahlIni, RandomGenerator::global());
    // The three name files are looked for in PfadVorbesetzenOt.
    const QString ordner = PfadVorbesetzenOt + QLatin1Char('/');
    NamenslisteLaden(lauf.Erfinder.Nachnamen, ordner + QLatin1String(DateiDemoNachnamen), EingebauteNachnamen());
    NamenslisteLaden(lauf.Erfinder.VornamenM, ordner + QLatin1String(DateiDemoVornamenM), EingebauteVornamenM());
    NamenslisteLaden(lauf.Erfinder.VornamenW, ordner + QLatin1String(DateiDemoVornamenW), EingebauteVornamenW());
    // Must come before AnonymBelegtesMerken, which reads the filled arrays.
    AnonymTabellenLaden();
    AnonymBelegtesMerken(lauf);
    // The order of the steps is the order of the random draws.
    AnonymSchueler(lauf);
    AnonymKuerzelErfinden(lauf);
    // Must follow AnonymKuerzelErfinden, which fills the map this step reads.
    AnonymKuerzelErsetzen(lauf);
    // Runs after AnonymSchueler, so examination names reuse the student mapping.
    AnonymPruefungen(lauf);
    // Follows AnonymPruefungen, which may add names to the map.
    AnonymAuswahlen(lauf);
    // Uses the plan keys and map entries gathered by AnonymKuerzelErfinden.
    AnonymPlanLehrer(lauf);
    AnonymSchulnummer(aJahrgangIni);
    aBericht = AnonymBericht(lauf);
}

} // namespace
