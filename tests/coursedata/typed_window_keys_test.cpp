// The master-data windows take their fields' rules from the table columns: a key the
// table editor refuses is refused by the window's field alike, and what the record
// keeps is the same width either way.
#include "coursedata/classes_table.h"
#include "coursedata/courses_table.h"
#include "coursedata/master_data_field_limits.h"
#include "coursedata/students_table.h"
#include "coursedata/subjects_table.h"
#include "coursedata/teachers_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One window field: the function giving the limits its dialog checks, paired with a function
// giving the table column that field's value is stored in.
struct FensterSpaltenFall {
    const char* name;
    std::function<TFeldGrenzen()> fenster;
    std::function<MemColumn()> spalte;
};

// The returned function captures only the column name; each call builds a fresh table of type T,
// so the column carries the limits T sets up on construction.
template <typename T> std::function<MemColumn()> SpalteVon(const char* aSpalte) {
    return [aSpalte] {
        const T t;
        return t.Table.column(t.Table.indexOf(QString::fromLatin1(aSpalte)));
    };
}

} // namespace

TEST(TypedWindowKeys, AWindowsFieldJudgesAsTheTableColumnItFeeds) {
    const FensterSpaltenFall faelle[] = {
        {"Fach", Feldgrenzen::FachKurzform, SpalteVon<TMemTableFaecher>("Kurzform")},
        {"Klasse", Feldgrenzen::KlasseKurzformGanz, SpalteVon<TMemTableKlassen>("Kurzform")},
        {"Kurs", Feldgrenzen::KursKurzform, SpalteVon<TMemTableKurse>("Kurzform")},
        {"Lehrer", Feldgrenzen::LehrerKurzform, SpalteVon<TMemTableLehrer>("Kurzform")},
        {"Merkmal", [] { return Feldgrenzen::SchuelerMerkmal(2); }, SpalteVon<TMemTableSchueler>("Merkmal2")},
        {"Langform", Feldgrenzen::LehrerLangform, SpalteVon<TMemTableLehrer>("Langform")},
    };
    const QString blank = QStringLiteral("Im Feld \"%1\" sind Leerzeichen am Anfang oder Ende nicht möglich.");
    for (const FensterSpaltenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TFeldGrenzen fenster = f.fenster();
        const MemColumn spalte = f.spalte();
        EXPECT_EQ(fenster.Breite, spalte.limits.Breite);
        EXPECT_EQ(fenster.Zeichen, spalte.limits.Zeichen);
        for (const QString& text : {QStringLiteral("MA "), QStringLiteral(" MA"), QStringLiteral("M A")}) {
            SCOPED_TRACE(text.toStdString());
            // Only a unique-key column refuses blanks, and only at either end: "MA " and " MA"
            // trim to "MA" and differ, while "M A" trims to itself and is never refused.
            const bool refused = spalte.uniqueKey && text != text.trimmed();
            // The window's limits and the column's limits must give the same verdict, each message
            // naming its own field Name.
            EXPECT_EQ(FeldWertFehler(fenster, text), refused ? blank.arg(fenster.Name) : QString());
            EXPECT_EQ(FeldWertFehler(spalte.limits, text), refused ? blank.arg(spalte.limits.Name) : QString());
        }
    }
}
