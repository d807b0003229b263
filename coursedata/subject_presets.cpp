#include "coursedata/file_objects.h"
#include "coursedata/year_group_change.h"

#include "foundation/core/error.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/text/text_encoding.h"
#include "foundation/text/text_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The states with a preset file of their own; all others read "FachUni.txt".
bool HatEigeneVorbesetzung(int aBl) {
    static constexpr int kLaender[] = {1, 2, 4, 5, 8, 9, 10, 13, 14, 16};
    return std::find(std::begin(kLaender), std::end(kLaender), aBl) != std::end(kLaender);
}

// The file's lines as a plain string list loads them: CR LF, LF or CR end a line, and
// a line break at the end opens no further line. UTF-8 (with or without byte-order
// mark) when the bytes are valid UTF-8, else Windows-1252.
QStringList DateizeilenLesen(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
    const QByteArray bytes = datei.readAll();
    const QString text = TextDekodieren(bytes, KodierungErmitteln(bytes));
    if (text.isEmpty())
        return {};
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\r|\n"));
    QStringList zeilen = text.split(zeilenende);
    if (zeilen.size() > 1 && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

} // namespace

void TFaecherDatei::Vorbesetzen(const QString& aPfad, int aBl) {
    const QString code = HatEigeneVorbesetzung(aBl) ? BundeslandKuerzel(aBl) : QStringLiteral("Uni");
    const QString dateiname = aPfad + QStringLiteral("/Fach") + code + QStringLiteral(".txt");
    if (!QFileInfo(dateiname).isFile())
        return;
    const QStringList zeilen = DateizeilenLesen(dateiname);
    if (zeilen.size() <= 1)
        return;

    QStringList feldnamen;
    TextZerlegen(feldnamen, zeilen.at(0), QLatin1Char(';'), true, true);
    // The column of each field name; -1 for names that are no column.
    std::vector<int> spalten;
    spalten.reserve(std::size_t(feldnamen.size()));
    for (const QString& name : feldnamen)
        spalten.push_back(Data.Table.indexOf(name));

    // The rows are built apart first: a value that does not convert to its column
    // leaves the subjects as they were instead of half filled.
    MemTable neu(Data.Table.name());
    // With the subjects' own limits, so that a value they cannot hold is refused
    // naming its line before anything is replaced.
    for (const MemColumn& spalte : Data.Table.columns())
        neu.setColumnLimits(neu.addColumn(spalte.name, spalte.kind, spalte.size, spalte.required), spalte.limits);
    QStringList teile;
    for (int z = 1; z < zeilen.size(); ++z) {
        TextZerlegen(teile, zeilen.at(z), QLatin1Char(';'), true, true);
        if (teile.size() < feldnamen.size())
            continue;
        const int zeile = neu.appendRow();
        for (int f = 0; f < feldnamen.size(); ++f) {
            if (spalten[std::size_t(f)] < 0)
                continue;
            try {
                neu.setText(zeile, spalten[std::size_t(f)], teile.at(f));
            } catch (const Fehler& e) {
                throw Fehler(
                    QStringLiteral("Vorbesetzung \"%1\", Zeile %2: %3").arg(dateiname).arg(z + 1).arg(e.text()));
            }
        }
    }

    JahrgangGanzAendern([&] {
        Data.Leeren();
        for (int r = 0; r < neu.rowCount(); ++r) {
            const int zeile = Data.Table.appendRow();
            for (int c = 0; c < neu.columnCount(); ++c)
                Data.Table.setValue(zeile, c, neu.value(r, c));
        }
        TableIntoArray();
    });
}
