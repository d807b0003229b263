/*
 * Builds FuxMedia-shaped student tables on disk for the import tests, on top of ImportTest's
 * temporary folder. Tabelle lays out wide-string columns, fills one row per Zeile, saves the table
 * as JSON to "fux/schülerdaten.dat" and returns the folder, so a test can pass that folder to the
 * reader.
 */
#pragma once

#include "foundation/data/mem_table_json.h"
#include "tests/imports/import_fixture.h"

#include <vector>

// Stand-in FuxMedia student tables for the tests.
class FuxTest : public ImportTest {
protected:
    // One student's field texts in column order; a nullptr leaves that cell unset.
    struct Zeile {
        const char* geburt;
        const char* name;
        const char* vorname;
        const char* geschlecht;
        const char* stufe;
        const char* plz;
        const char* ort;
        const char* ortsteil;
        const char* klasse;
    };
    // A stand-in student table "schülerdaten.dat" in the folder "fux"; aOhne leaves a field out.
    QString Tabelle(const std::vector<Zeile>& aZeilen,
                    const QString& aStufenfeld = QStringLiteral("Schüler_Klassenstufe"), const QString& aOhne = {}) {
        MemTable t(QStringLiteral("Schueler"));
        // The grade column's name is passed in because the reader looks for a name that depends on
        // the state; the street gets one fixed value for every row.
        const QStringList felder{
            "Schüler_Geburtsdatum", "Schüler_Name",    "Schüler_Vorname",  "Schüler_Geschlecht", aStufenfeld,
            "Schüler_Plz",          "Schüler_Wohnort", "Schüler_Ortsteil", "Schüler_Straße",     "Schüler_Klasse"};
        for (const QString& f : felder) {
            // The column named by aOhne is left out, so a test can check the error for a missing
            // field.
            if (f != aOhne)
                t.addColumn(f, FieldKind::WideString, 100);
        }
        for (const Zeile& z : aZeilen) {
            const int r = t.appendRow();
            const char* werte[] = {z.geburt, z.name, z.vorname,  z.geschlecht,    z.stufe,
                                   z.plz,    z.ort,  z.ortsteil, "Hauptstraße 1", z.klasse};
            for (int i = 0; i < felder.size(); ++i) {
                const int c = t.indexOf(felder.at(i));
                // indexOf is negative for the omitted column, which skips that value.
                if (c >= 0 && werte[i])
                    t.setText(r, c, QString::fromUtf8(werte[i]));
            }
        }
        const QString ordner = folder->makeFolder(QStringLiteral("fux"));
        MemTableJson::SaveToFile(t, ordner + QStringLiteral("/schülerdaten.dat"));
        return ordner;
    }
};
