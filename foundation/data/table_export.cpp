#include "foundation/data/table_export.h"

#include "foundation/core/clipboard.h"
#include "foundation/files/atomic_file.h"
#include "foundation/text/string_list.h"

#include <vector>

namespace {

// Every line carries a seven-digit prefix while it is collected: the header
// "1000000", a row 1000001 + its key's place in the order list, so that a sorted
// list puts the header first and the rows in the order of the list.
constexpr int PrefixLaenge = 7;
constexpr int KopfPrefix = 1000000;

} // namespace

QStringList ExportZeilen(const MemTable& aTabelle, const QString& aTrennzeichen, const QStringList* aReihenfolge,
                         const QStringList& aFelder) {
    std::vector<int> spalten;
    QString kopf;
    for (const QString& feld : aFelder) {
        const int spalte = aTabelle.indexOf(feld);
        if (spalte < 0)
            continue;
        spalten.push_back(spalte);
        kopf += feld + aTrennzeichen;
    }

    TStringList liste;
    // Only identical lines count as duplicates; lines differing in letter case are
    // different data.
    liste.SetCaseSensitive(true);
    liste.SetSorted(aReihenfolge != nullptr);
    liste.Add(QString::number(KopfPrefix) + kopf);

    for (int r = 0; r < aTabelle.rowCount(); ++r) {
        int nummer = KopfPrefix + 1;
        if (aReihenfolge) {
            const int index = aTabelle.columnCount() > 0 ? int(aReihenfolge->indexOf(aTabelle.asText(r, 0))) : -1;
            if (index < 0)
                continue;
            nummer += index;
        }
        QString zeile = QString::number(nummer);
        for (int spalte : spalten)
            zeile += aTabelle.asText(r, spalte) + aTrennzeichen;
        liste.Add(zeile);
    }

    QStringList zeilen = liste.Texte();
    for (QString& zeile : zeilen)
        zeile.remove(0, PrefixLaenge);
    return zeilen;
}

bool DatenExportieren(const MemTable& aTabelle, const QString& aDatei, const QString& aTrennzeichen,
                      const QStringList* aReihenfolge, const QStringList& aFelder) {
    const QStringList zeilen = ExportZeilen(aTabelle, aTrennzeichen, aReihenfolge, aFelder);
    if (aDatei.isEmpty()) {
        QString text;
        for (const QString& zeile : zeilen)
            text += zeile + QLatin1Char('\n');
        Clipboard::instance().setText(text);
        return true;
    }
    QString text;
    for (const QString& zeile : zeilen)
        text += zeile + QStringLiteral("\r\n");
    return DateiAtomarSchreiben(text.toUtf8(), aDatei);
}
