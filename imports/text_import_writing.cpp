#include "imports/text_import_writing.h"

#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "imports/import_targets.h"

#include <QHash>

namespace {

QString OhneRand(const QString& aText) {
    qsizetype a = 0;
    qsizetype e = aText.size();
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
        aZiel.deleteRow(neu);
        const QString text = QStringLiteral("Datensatz ") + aImport.asText(aZeile, 0) + QStringLiteral(", ") +
                             (aImport.columnCount() > 1 ? aImport.asText(aZeile, 1) : QString()) +
                             QStringLiteral(": ") + f.text();
        return DialogFacility::instance().message(MessageKind::Warning, text, mbOKCancel) != mrCancel;
    }
}

bool IdVergeben(const MemTable& aZiel, int aZeile, int aIdSpalte) {
    const QString id = aZiel.asText(aZeile, aIdSpalte);
    if (id.isEmpty())
        return true;
    for (int r = 0; r < aZiel.rowCount(); ++r) {
        if (r != aZeile && aZiel.asText(r, aIdSpalte) == id)
            return true;
    }
    return false;
}

} // namespace

bool TextImportSchuelerAktualisieren(const MemTable& aImport, int aZeile, MemTable& aSchueler) {
    const TMemTableSchueler& s = SchuelerDatei->Data;
    const QString nachname = OhneRand(aImport.asText(aZeile, s.FiSeSu_Nachname));
    const QString vorname = OhneRand(aImport.asText(aZeile, s.FiSeSu_Vorname));
    if (nachname.isEmpty())
        return false;
    int gefunden = -1;
    for (int r = 0; r < aSchueler.rowCount() && gefunden < 0; ++r) {
        if (aSchueler.asText(r, s.FiSeSu_Nachname).compare(nachname, Qt::CaseInsensitive) == 0 &&
            aSchueler.asText(r, s.FiSeSu_Vorname).compare(vorname, Qt::CaseInsensitive) == 0)
            gefunden = r;
    }
    if (gefunden < 0)
        return false;
    std::vector<MemValue> vorher;
    for (int c = 0; c < aSchueler.columnCount(); ++c)
        vorher.push_back(aSchueler.value(gefunden, c));
    try {
        for (int c = 0; c < aImport.columnCount(); ++c) {
            const MemValue& v = aImport.value(aZeile, c);
            if (c != s.FiSeSu_Id && !v.isNull() && !v.toText().isEmpty())
                aSchueler.setValue(gefunden, c, v);
        }
    } catch (const Fehler& f) {
        for (int c = 0; c < aSchueler.columnCount(); ++c)
            aSchueler.setValue(gefunden, c, vorher[std::size_t(c)]);
        DialogFacility::instance().message(MessageKind::Warning,
                                           QStringLiteral("Schüler ") + nachname + QStringLiteral(", ") + vorname +
                                               QStringLiteral(": ") + f.text(),
                                           mbOK);
    }
    return true;
}

bool TextImportSchluesselVorhanden(const MemTable& aImport, int aZeile, const MemTable& aZiel) {
    const QString schluessel = aImport.asText(aZeile, 0);
    for (int r = 0; r < aZiel.rowCount(); ++r) {
        if (aZiel.asText(r, 0) == schluessel)
            return true;
    }
    return false;
}

void TextImportDatensaetzeSchreiben(int aArt, const MemTable& aImport, const TImportDatensaetze& aDatensaetze) {
    const TImportZiel ziel = ImportZiel(aArt);
    MemTable& tabelle = *ziel.Tabelle;
    const int anzahl = std::min(aImport.rowCount(), int(aDatensaetze.size()));
    for (int r = 1; r <= anzahl; ++r) {
        if (!aDatensaetze[std::size_t(r - 1)].Gewaehlt)
            continue;
        const int zeile = r - 1;
        if (aArt == ImportZielSchueler && TextImportSchuelerAktualisieren(aImport, zeile, tabelle))
            continue;
        if (TextImportSchluesselVorhanden(aImport, zeile, tabelle))
            continue;
        if (tabelle.rowCount() >= ziel.Kapazitaet) {
            int ausgelassen = 0;
            for (int k = r; k <= anzahl; ++k)
                ausgelassen += aDatensaetze[std::size_t(k - 1)].Gewaehlt ? 1 : 0;
            KapazitaetErreichtMelden(ziel.ZuVieleText, ausgelassen);
            return;
        }
        const bool weiter = Anhaengen(tabelle, aImport, zeile, [&](int neu) {
            for (int c = 0; c < aImport.columnCount(); ++c)
                tabelle.setValue(neu, c, aImport.value(zeile, c));
            if (aImport.asText(zeile, 0).isEmpty())
                tabelle.setText(neu, 0, QString::number(r));
        });
        if (!weiter)
            return;
    }
}

void TextImportKlassenSchreiben(const MemTable& aImport, const TImportDatensaetze& aDatensaetze,
                                const std::vector<int>& aGezeigt) {
    const TImportZiel ziel = ImportZiel(ImportZielSchueler);
    MemTable& tabelle = *ziel.Tabelle;
    const TMemTableSchueler& s = SchuelerDatei->Data;
    QStringList faecher;
    // Fields 2 to 4 of a row as one key, each cut as the records keep it. Looked up in
    // a hash of the shown records, so that a file of many rows is matched in one pass
    // and not against every shown record again.
    const auto schluessel = [&](int zeile) {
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
        const QString text = d.Texte[1] + QChar(0) + d.Texte[2] + QChar(0) + d.Texte[3] + QChar(0);
        // The first shown record of equal texts holds the mark.
        if (!gezeigt.contains(text))
            gezeigt.insert(text, &d);
    }
    const auto datensatzVon = [&](int zeile) { return gezeigt.value(schluessel(zeile), nullptr); };
    for (int zeile = 0; zeile < aImport.rowCount(); ++zeile) {
        const TImportDatensatz* datensatz = datensatzVon(zeile);
        if (!datensatz || !datensatz->Gewaehlt)
            continue;
        for (int i = 1; i <= 15; ++i) {
            const QString fach = aImport.asText(zeile, s.FiSeSu_Fach[i]);
            if (!fach.isEmpty() && !faecher.contains(fach, Qt::CaseInsensitive))
                faecher.append(fach);
        }
        if (TextImportSchuelerAktualisieren(aImport, zeile, tabelle))
            continue;
        if (tabelle.rowCount() >= ziel.Kapazitaet) {
            int ausgelassen = 0;
            for (int k = zeile; k < aImport.rowCount(); ++k) {
                const TImportDatensatz* d = datensatzVon(k);
                ausgelassen += d && d->Gewaehlt ? 1 : 0;
            }
            KapazitaetErreichtMelden(ziel.ZuVieleText, ausgelassen);
            break;
        }
        const bool weiter = Anhaengen(tabelle, aImport, zeile, [&](int neu) {
            for (int c = 0; c < aImport.columnCount(); ++c)
                tabelle.setText(neu, c, aImport.asText(zeile, c));
            // Two rows of one Id would overwrite each other at the next save.
            if (IdVergeben(tabelle, neu, s.FiSeSu_Id))
                tabelle.setText(neu, s.FiSeSu_Id, SchuelerDatei->ErzeugeSchuelerId());
        });
        if (!weiter)
            break;
    }
    TextImportFaecherAnlegen(faecher);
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
    if (aFaecher.isEmpty())
        return;
    TClassFaecher kopie;
    FaecherDatei->InClassKopieren(kopie);
    QStringList neu;
    for (const QString& fach : aFaecher) {
        if (kopie.Index(fach) == 0)
            neu.append(fach);
    }
    if (!neu.isEmpty() &&
        DialogFacility::instance().message(MessageKind::Information, NeueFaecherText(neu), mbYesNoCancel) == mrCancel)
        return;
    TMemTableFaecher& daten = FaecherDatei->Data;
    for (int i = 0; i < neu.size(); ++i) {
        if (daten.Table.rowCount() >= MaxFaecher) {
            KapazitaetErreichtMelden(QStringLiteral("Zu viele Fächer in Fachdatei (max. %1).").arg(MaxFaecher),
                                     int(neu.size()) - i);
            break;
        }
        const int zeile = daten.Table.appendRow();
        daten.Table.setText(zeile, daten.FiSeFa_Kurzform, neu.at(i));
        daten.Table.setInt(zeile, daten.FiSeFa_Stunden, 2);
    }
    FaecherDatei->TableIntoArray();
}
