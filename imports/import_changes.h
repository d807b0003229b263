#pragma once

#include "coursedata/records.h"
#include "coursedata/short_string.h"
#include "foundation/data/mem_table.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The values an import could not store as its file brought them: which record, which
// field and what the field keeps instead (cut to its width, or a letter its code page
// cannot hold turned into "?"). The import shows them once it has written, so that no
// value is changed without a word.
class TImportAenderungen {
public:
    struct Aenderung {
        QString Datensatz; // the record as the user knows it: "Nachname, Vorname", a short form
        QString Feld;
        QString Wert;             // as the file brought it
        QString Gespeichert;      // as the field keeps it
        bool Ausgelassen = false; // not taken: kept so, the key names an existing record
        QString Vergeben;         // the key another record holds, for which this one was renamed
    };

    // Notes the field when what it keeps differs from what the file brought.
    void Vergleichen(const QString& aDatensatz, const QString& aFeld, const QString& aWert,
                     const QString& aGespeichert);
    // A record not taken because its key, as the record keeps it, names an existing one.
    void Ausgelassen(const QString& aDatensatz, const QString& aFeld, const QString& aWert,
                     const QString& aGespeichert);
    // A key the file brings that another record of aTabelle holds in another letter case
    // would make a second record of it: the record is not taken, and noted with the key
    // that holds it. True when so.
    bool SchluesselAnderswoVergeben(const QString& aDatensatz, const MemTable& aTabelle, const QString& aSchluessel);
    // Notes that a new record took aFrei for aWunsch (or, where aFrei is empty, was not
    // taken), which another record holds as aVergeben.
    void SchluesselVergeben(const QString& aDatensatz, const QString& aFeld, const QString& aWunsch,
                            const QString& aFrei, const QString& aVergeben);
    // aWert as a table column of aSpalte's kind and width keeps it; noted when that differs.
    QString Spalte(const QString& aDatensatz, const QString& aFeld, const QString& aWert, const MemColumn& aSpalte);
    // aWert into a record text of N characters; noted when the record keeps it otherwise.
    template <int N>
    void Setzen(ShortString<N>& aZiel, const QString& aWert, const QString& aDatensatz, const QString& aFeld) {
        aZiel = aWert;
        Vergleichen(aDatensatz, aFeld, aWert, aZiel.toString());
    }

    // A student's surname and first name into the record; noted where the students'
    // table keeps them otherwise. The record is named "Nachname, Vorname" as the file has it.
    void SchuelerNamenSetzen(tRecSeSchueler& aRec, const QString& aNachname, const QString& aVorname);
    // A teacher's long form into the record; noted where the teachers' table keeps it otherwise.
    void LehrerLangformSetzen(tRecSeLehrer& aRec, const QString& aDatensatz, const QString& aLangform);

    bool Leer() const { return m_liste.empty(); }
    const std::vector<Aenderung>& Liste() const { return m_liste; }
    // The German message naming every record and field (the first 40, then how many more).
    QString Text() const;
    // Shows Text() as a warning when something was changed.
    void Melden() const;

private:
    std::vector<Aenderung> m_liste;
    QSet<QString> m_gemeldet;
};

// aText as the column aSpalte keeps it: its code page and the width of its limits.
QString SpalteBehaelt(const QString& aText, const MemColumn& aSpalte);

// A student as the changes name it: "Nachname, Vorname".
QString ImportSchuelerName(const QString& aNachname, const QString& aVorname);

// How a changed value is described: "auf 10 Zeichen gekürzt", or the letters the code
// page cannot hold and what was stored.
QString ImportAenderungText(const TImportAenderungen::Aenderung& aAenderung);
