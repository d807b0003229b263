/*
 * Writes the chosen rows of a filled import table into the target table given by ImportZiel, or
 * into the students together with the subjects they name. Each row is matched to an existing
 * record (a student by name, others by the kept form of its column 0 key) and then merged or
 * skipped, or else appended through Anhaengen. Anhaengen removes the row again when a value is
 * refused and lets the user stop. TImportBehalten gives the kept forms, and TImportAenderungen
 * collects every difference and skip for a single report by Melden.
 */
#include "imports/text_import_writing.h"

#include "coursedata/file_objects.h"
#include "coursedata/wide_key_renames.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "imports/import_changes.h"
#include "imports/import_kept_values.h"
#include "imports/import_targets.h"

#include <QHash>
#include <QSet>

namespace {

QString OhneRand(const QString& aText) {
    qsizetype a = 0;
    qsizetype e = aText.size();
    // Every character up to the space, control characters included, counts as margin: "\t Meier
    // \r" gives "Meier".
    while (a < e && aText.at(a) <= QLatin1Char(' '))
        ++a;
    while (e > a && aText.at(e - 1) <= QLatin1Char(' '))
        --e;
    return aText.mid(a, e - a);
}

// Appends the import row; false when the user ends the writing after an error.
template <typename Setzen> bool Anhaengen(MemTable& aZiel, const MemTable& aImport, int aZeile, Setzen&& setzen) {
    const int neu = aZiel.appendRow();
    try {
        setzen(neu);
        return true;
    } catch (const Fehler& f) {
        // Removing the row keeps the target free of a half-written record; the message names the
        // record by the import's first two columns.
        aZiel.deleteRow(neu);
        const QString text = QStringLiteral("Datensatz ") + aImport.asText(aZeile, 0) + QStringLiteral(", ") +
                             (aImport.columnCount() > 1 ? aImport.asText(aZeile, 1) : QString()) +
                             QStringLiteral(": ") + f.text();
        // Only Cancel ends the writing; OK goes on with the next row.
        return DialogFacility::instance().message(MessageKind::Warning, text, mbOKCancel) != mrCancel;
    }
}

// The record as the user knows it: a student by name, a class or teacher by short form.
QString DatensatzName(int aArt, const MemTable& aImport, int aZeile) {
    // The import table's columns are indexed like the target's, so the students' field numbers
    // read the names from the import row.
    if (aArt != ImportZielSchueler)
        return aImport.asText(aZeile, 0);
    const TMemTableSchueler& s = SchuelerDatei->Data;
    return aImport.asText(aZeile, s.FiSeSu_Nachname) + QStringLiteral(", ") + aImport.asText(aZeile, s.FiSeSu_Vorname);
}

// Notes every text column of aSpalten whose value the target row keeps otherwise than
// the file brought it.
void Vergleichen(TImportAenderungen& aAenderungen, TImportBehalten& aBehalten, int aArt, const MemTable& aImport,
                 int aZeile, const MemTable& aZiel, int aZielZeile, const std::vector<int>& aSpalten) {
    const QStringList behalten = aBehalten.Texte(aZiel, aZielZeile);
    const QString name = DatensatzName(aArt, aImport, aZeile);
    for (int c : aSpalten) {
        // Null import values and non-text columns are not compared; behalten.value gives an empty
        // text for a column beyond its list.
        if (isTextKind(aZiel.column(c).kind) && !aImport.isNull(aZeile, c))
            aAenderungen.Vergleichen(name, aZiel.column(c).name, aImport.asText(aZeile, c), behalten.value(c));
    }
}

// A text as the target's record keeps it; the changes are listed afterwards.
MemValue Behalten(const MemColumn& aSpalte, const MemValue& aWert) {
    // Numbers, dates and null values pass unchanged; only a text value in a text column is cut to
    // what the column keeps.
    if (!isTextKind(aSpalte.kind) || aWert.type() != MemValue::Type::Text)
        return aWert;
    return MemValue::fromText(columnKeptText(aSpalte, aWert.toText()));
}

std::vector<int> AlleSpalten(const MemTable& aImport) {
    std::vector<int> spalten;
    for (int c = 0; c < aImport.columnCount(); ++c)
        spalten.push_back(c);
    return spalten;
}

} // namespace

bool TextImportSchuelerAktualisieren(const MemTable& aImport, int aZeile, MemTable& aSchueler,
                                     TImportAenderungen* aAenderungen, TImportBehalten* aBehalten) {
    const TMemTableSchueler& s = SchuelerDatei->Data;
    const QString nachname = OhneRand(aImport.asText(aZeile, s.FiSeSu_Nachname));
    const QString vorname = OhneRand(aImport.asText(aZeile, s.FiSeSu_Vorname));
    // Without a last name no student is searched for, and the caller goes on to treat the row as a
    // new one.
    if (nachname.isEmpty())
        return false;
    // The names as the table keeps them: a name longer than its column finds its cut form.
    const QString nachnameGespeichert = SpalteBehaelt(nachname, aSchueler.column(s.FiSeSu_Nachname));
    const QString vornameGespeichert = SpalteBehaelt(vorname, aSchueler.column(s.FiSeSu_Vorname));
    int gefunden = -1;
    // The first row matching both names, letter case ignored, is the student; later rows of the
    // same names are never updated.
    for (int r = 0; r < aSchueler.rowCount() && gefunden < 0; ++r) {
        if (aSchueler.asText(r, s.FiSeSu_Nachname).compare(nachnameGespeichert, Qt::CaseInsensitive) == 0 &&
            aSchueler.asText(r, s.FiSeSu_Vorname).compare(vornameGespeichert, Qt::CaseInsensitive) == 0)
            gefunden = r;
    }
    if (gefunden < 0)
        return false;
    // The whole row is saved first, so that a value refused part-way through can put back every
    // column, not only those already set.
    std::vector<MemValue> vorher;
    for (int c = 0; c < aSchueler.columnCount(); ++c)
        vorher.push_back(aSchueler.value(gefunden, c));
    std::vector<int> kopiert;
    try {
        for (int c = 0; c < aImport.columnCount(); ++c) {
            const MemValue& v = aImport.value(aZeile, c);
            // Empty file values are never written, so a blank cell keeps what the student has; the
            // Id is never overwritten.
            if (c != s.FiSeSu_Id && !v.isNull() && !v.toText().isEmpty()) {
                aSchueler.setValue(gefunden, c, Behalten(aSchueler.column(c), v));
                kopiert.push_back(c);
            }
        }
    } catch (const Fehler& f) {
        for (int c = 0; c < aSchueler.columnCount(); ++c)
            aSchueler.setStoredValue(gefunden, c, vorher[std::size_t(c)]);
        DialogFacility::instance().message(MessageKind::Warning,
                                           QStringLiteral("Schüler ") + nachname + QStringLiteral(", ") + vorname +
                                               QStringLiteral(": ") + f.text(),
                                           mbOK);
        // Returning true after the failure still marks the student as found, so the caller does
        // not append the row as a new student.
        return true;
    }
    // Only the columns actually copied are compared, so an existing value the file left blank is
    // not reported.
    if (aAenderungen && aBehalten)
        Vergleichen(*aAenderungen, *aBehalten, ImportZielSchueler, aImport, aZeile, aSchueler, gefunden, kopiert);
    return true;
}

bool TextImportSchluesselVorhanden(const MemTable& aImport, int aZeile, const QSet<QString>& aSchluessel,
                                   TImportBehalten& aBehalten) {
    return aSchluessel.contains(aBehalten.Schluessel(aImport.asText(aZeile, 0)));
}

QSet<QString> TextImportSchluessel(const MemTable& aZiel, TImportBehalten& aBehalten) {
    QSet<QString> schluessel;
    for (int r = 0; r < aZiel.rowCount(); ++r)
        schluessel.insert(aBehalten.Schluessel(aZiel.asText(r, 0)));
    return schluessel;
}

std::vector<int> TextImportDatensaetzeSchreiben(int aArt, const MemTable& aImport,
                                                const TImportDatensaetze& aDatensaetze) {
    const TImportZiel ziel = ImportZiel(aArt);
    std::vector<int> genommen;
    MemTable& tabelle = *ziel.Tabelle;
    TImportBehalten behalten(aArt);
    TImportAenderungen aenderungen;
    // The keys as the records keep them: a key cut to an existing one is that record's.
    QSet<QString> schluessel = TextImportSchluessel(tabelle, behalten);
    const std::vector<int> spalten = AlleSpalten(aImport);
    // aDatensaetze holds one mark per import row, indexed from 0 while r counts from 1; rows
    // beyond either list are ignored.
    const int anzahl = std::min(aImport.rowCount(), int(aDatensaetze.size()));
    for (int r = 1; r <= anzahl; ++r) {
        if (!aDatensaetze[std::size_t(r - 1)].Gewaehlt)
            continue;
        const int zeile = r - 1;
        // A student found by name is updated in place and counts as taken; only an unknown student
        // goes on to the key checks.
        if (aArt == ImportZielSchueler &&
            TextImportSchuelerAktualisieren(aImport, zeile, tabelle, &aenderungen, &behalten)) {
            genommen.push_back(zeile);
            continue;
        }
        if (TextImportSchluesselVorhanden(aImport, zeile, schluessel, behalten)) {
            // Another key of the file that only its cut form makes an existing one.
            const QString roh = aImport.asText(zeile, 0);
            const QString gespeichert = behalten.Schluessel(roh);
            // Only a key that differs from its cut form is noted; an exact duplicate is skipped
            // silently.
            if (gespeichert != roh)
                aenderungen.Ausgelassen(DatensatzName(aArt, aImport, zeile), tabelle.column(0).name, roh, gespeichert);
            continue;
        }
        const bool leererSchluessel = aImport.asText(zeile, 0).isEmpty();
        // A row without a key takes its number, in a free form where another record has
        // that; a key of the file another record holds in another letter case is that
        // record's, and the row is not taken.
        const QString gewuenscht =
            leererSchluessel ? QString::number(r) : Behalten(tabelle.column(0), aImport.value(zeile, 0)).toText();
        if (!leererSchluessel && aArt != ImportZielSchueler &&
            aenderungen.SchluesselAnderswoVergeben(DatensatzName(aArt, aImport, zeile), tabelle, gewuenscht))
            continue;
        // When the table is full, every chosen row from r on, this one included, is counted and
        // reported once, and the loop ends: full at r = 4 with rows 4, 5 and 7 chosen reports 3.
        if (tabelle.rowCount() >= ziel.Kapazitaet) {
            int ausgelassen = 0;
            for (int k = r; k <= anzahl; ++k)
                ausgelassen += aDatensaetze[std::size_t(k - 1)].Gewaehlt ? 1 : 0;
            KapazitaetErreichtMelden(ziel.ZuVieleText, ausgelassen);
            break;
        }
        // Only a keyless row outside the students can collide with its number: if row 7's "7" is
        // already a record's key, a free form is taken, and the holder's key is kept for the
        // report.
        const int halter = leererSchluessel && aArt != ImportZielSchueler ? tabelle.rowHoldingKey(gewuenscht) : -1;
        const QString frei = halter < 0 ? gewuenscht : FreierSchluessel(tabelle, gewuenscht);
        const QString vergeben = halter < 0 ? QString() : tabelle.asText(halter, 0);
        int neu = -1;
        // neu is set only at the end of the setter, so it stays -1 when a value was refused and
        // Anhaengen removed the row.
        const bool weiter = Anhaengen(tabelle, aImport, zeile, [&](int z) {
            tabelle.setText(z, 0, frei);
            for (int c = 1; c < aImport.columnCount(); ++c)
                tabelle.setValue(z, c, Behalten(tabelle.column(c), aImport.value(zeile, c)));
            neu = z;
        });
        if (neu >= 0 && neu < tabelle.rowCount()) {
            genommen.push_back(zeile);
            // Adding the new key makes any later row of the file with the same key count as
            // present and be skipped.
            schluessel.insert(behalten.Schluessel(tabelle.asText(neu, 0)));
            if (halter >= 0)
                aenderungen.SchluesselVergeben(QStringLiteral("Zeile %1").arg(r), tabelle.column(0).limits.Name,
                                               gewuenscht, frei, vergeben);
            Vergleichen(aenderungen, behalten, aArt, aImport, zeile, tabelle, neu,
                        leererSchluessel ? std::vector<int>(spalten.begin() + 1, spalten.end()) : spalten);
        }
        // A Cancel after a failure stops before the next row, and the report below still lists
        // what was written.
        if (!weiter)
            break;
    }
    aenderungen.Melden();
    return genommen;
}

std::vector<int> TextImportKlassenSchreiben(const MemTable& aImport, const TImportDatensaetze& aDatensaetze,
                                            const std::vector<int>& aGezeigt) {
    // A row is written only when the shown record whose fields 2 to 4 equal its own is chosen;
    // aGezeigt holds the indices of the shown records within aDatensaetze.
    const TImportZiel ziel = ImportZiel(ImportZielSchueler);
    std::vector<int> genommen;
    MemTable& tabelle = *ziel.Tabelle;
    const TMemTableSchueler& s = SchuelerDatei->Data;
    TImportBehalten behalten(ImportZielSchueler);
    TImportAenderungen aenderungen;
    const std::vector<int> spalten = AlleSpalten(aImport);
    QStringList faecher;
    // Fields 2 to 4 of a row as one key, each cut as the records keep it. Looked up in
    // a hash of the shown records, so that a file of many rows is matched in one pass
    // and not against every shown record again.
    const auto schluessel = [&](int zeile) {
        // The NUL separators keep "ab" + "c" apart from "a" + "bc". A missing column still adds
        // its separator, so "5", "a" and "" give 5\0a\0\0.
        QString text;
        for (int f = 1; f < 4; ++f) {
            if (f < aImport.columnCount())
                text += aImport.value(zeile, f).toText().left(50);
            text += QChar(0);
        }
        return text;
    };
    QHash<QString, const TImportDatensatz*> gezeigt;
    gezeigt.reserve(qsizetype(aGezeigt.size()));
    for (int nr : aGezeigt) {
        const TImportDatensatz& d = aDatensaetze[std::size_t(nr)];
        // Built like the row key but without the cut to 50, so a row matches only when its cut
        // fields equal the shown texts.
        const QString text = d.Texte[1] + QChar(0) + d.Texte[2] + QChar(0) + d.Texte[3] + QChar(0);
        // The first shown record of equal texts holds the mark.
        if (!gezeigt.contains(text))
            gezeigt.insert(text, &d);
    }
    const auto datensatzVon = [&](int zeile) { return gezeigt.value(schluessel(zeile), nullptr); };
    for (int zeile = 0; zeile < aImport.rowCount(); ++zeile) {
        const TImportDatensatz* datensatz = datensatzVon(zeile);
        // A row that matches no shown record, or one left unchosen, is not written and adds no
        // subject.
        if (!datensatz || !datensatz->Gewaehlt)
            continue;
        // The subjects as the students' records keep them, so that a subject is created
        // under the short form the students name.
        for (int i = 1; i <= 15; ++i) {
            const QString fach = aImport.asText(zeile, s.FiSeSu_Fach[i]);
            const QString gespeichert = SpalteBehaelt(fach, tabelle.column(s.FiSeSu_Fach[i])).left(StrKurzFa::Capacity);
            // Subjects are gathered for every chosen row, also for the row that then meets the
            // full table; names that differ only in letter case are gathered once.
            if (!fach.isEmpty() && !faecher.contains(gespeichert, Qt::CaseInsensitive))
                faecher.append(gespeichert);
        }
        if (TextImportSchuelerAktualisieren(aImport, zeile, tabelle, &aenderungen, &behalten)) {
            genommen.push_back(zeile);
            continue;
        }
        // The count starts at the current row, which is chosen and not yet written.
        if (tabelle.rowCount() >= ziel.Kapazitaet) {
            int ausgelassen = 0;
            for (int k = zeile; k < aImport.rowCount(); ++k) {
                const TImportDatensatz* d = datensatzVon(k);
                ausgelassen += d && d->Gewaehlt ? 1 : 0;
            }
            KapazitaetErreichtMelden(ziel.ZuVieleText, ausgelassen);
            break;
        }
        int neu = -1;
        const bool weiter = Anhaengen(tabelle, aImport, zeile, [&](int z) {
            for (int c = 0; c < aImport.columnCount(); ++c) {
                if (c != s.FiSeSu_Id)
                    tabelle.setText(z, c, columnKeptText(tabelle.column(c), aImport.asText(zeile, c)));
            }
            // Two rows of one Id would overwrite each other at the next save.
            const QString id = columnKeptText(tabelle.column(s.FiSeSu_Id), aImport.asText(zeile, s.FiSeSu_Id));
            // An empty Id, or one that rowHoldingKey finds held, is replaced by a newly generated
            // Id.
            tabelle.setText(z, s.FiSeSu_Id,
                            id.isEmpty() || tabelle.rowHoldingKey(id, z) >= 0 ? SchuelerDatei->ErzeugeSchuelerId()
                                                                              : id);
            neu = z;
        });
        if (neu >= 0 && neu < tabelle.rowCount()) {
            genommen.push_back(zeile);
            // The Id is left out of the comparison, because it may have been replaced by a
            // generated one.
            std::vector<int> ohneId;
            for (int c : spalten) {
                if (c != s.FiSeSu_Id)
                    ohneId.push_back(c);
            }
            Vergleichen(aenderungen, behalten, ImportZielSchueler, aImport, zeile, tabelle, neu, ohneId);
        }
        if (!weiter)
            break;
    }
    aenderungen.Melden();
    // Subjects are created after the changes are reported, from all the rows gathered before any
    // stop.
    TextImportFaecherAnlegen(faecher);
    return genommen;
}

QString NeueFaecherText(const QStringList& aNeu) {
    QString text = QStringLiteral("Folgende Fächer werden neu angelegt:\n\r\n\r");
    for (int i = 0; i < aNeu.size(); ++i) {
        if (i > 0)
            text += (i + 1) % 30 == 0 ? QStringLiteral(",\n\r") : QStringLiteral(",");
        text += aNeu.at(i);
    }
    return text;
}

void TextImportFaecherAnlegen(const QStringList& aFaecher) {
    // Without subjects there is no dialog and no rebuild of the array.
    if (aFaecher.isEmpty())
        return;
    // A subject held in another letter case is the one the students name: a second
    // record of it could not be told from the first.
    QStringList neu;
    for (const QString& fach : aFaecher) {
        if (FaecherDatei->Data.Table.rowHoldingKey(fach) < 0)
            neu.append(fach);
    }
    // Cancel returns before anything is added, and the subject file stays as it was.
    if (!neu.isEmpty() &&
        DialogFacility::instance().message(MessageKind::Information, NeueFaecherText(neu), mbYesNoCancel) == mrCancel)
        return;
    TMemTableFaecher& daten = FaecherDatei->Data;
    for (int i = 0; i < neu.size(); ++i) {
        // At the subject limit the names not yet added are counted and reported, and the rest are
        // not created.
        if (daten.Table.rowCount() >= MaxFaecher) {
            KapazitaetErreichtMelden(QStringLiteral("Zu viele Fächer in Fachdatei (max. %1).").arg(MaxFaecher),
                                     int(neu.size()) - i);
            break;
        }
        const int zeile = daten.Table.appendRow();
        daten.Table.setText(zeile, daten.FiSeFa_Kurzform, neu.at(i));
        // Every new subject starts with 2 in FiSeFa_Stunden.
        daten.Table.setInt(zeile, daten.FiSeFa_Stunden, 2);
    }
    // The array is rebuilt once after the loop, also when no subject was added.
    FaecherDatei->TableIntoArray();
}
