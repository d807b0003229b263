#include "courseapp/core/teachers_exchange.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "coursedata/older_archives.h"
#include "coursedata/wide_key_renames.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/atomic_file.h"

namespace {

constexpr int FaecherProLehrer = 10;
constexpr int KurzLaenge = 5;
const QString TvV6Kennung = QStringLiteral("Tv6-Archiv");
const QString TvLehrerTabelle = QStringLiteral("TvLehrer.dat");

// Trimmed as the timetable module writes its texts: control characters and blanks.
QString Getrimmt(const QString& s) {
    qsizetype a = 0;
    qsizetype e = s.size();
    while (a < e && s[a] <= QLatin1Char(' '))
        ++a;
    while (e > a && s[e - 1] <= QLatin1Char(' '))
        --e;
    return s.mid(a, e - a);
}

// A field of a row by name; a field the file lacks reads as empty.
class TvZeile {
public:
    TvZeile(const MemTable& t, int zeile) : m_t(t), m_zeile(zeile) {}
    QString Feld(const QString& name) const {
        const int c = m_t.indexOf(name);
        return c < 0 ? QString() : Getrimmt(m_t.asText(m_zeile, c));
    }

private:
    const MemTable& m_t;
    int m_zeile;
};

// Notes a value the import stores otherwise than the file brought it.
void Vermerken(std::vector<TLehrerImportAenderung>* aGeaendert, const QString& aDatensatz, const QString& aFeld,
               const QString& aWert, const QString& aGespeichert) {
    if (aGeaendert && aWert != aGespeichert)
        aGeaendert->push_back({aDatensatz, aFeld, aWert, aGespeichert, QString()});
}

// A long form as the teachers' table keeps it, noted when that is not the whole.
QString LangformBehalten(const QString& aKurz, const QString& aLangform,
                         std::vector<TLehrerImportAenderung>* aGeaendert) {
    const MemColumn& spalte = LehrerDatei->Data.Table.column(LehrerDatei->Data.FiSeLe_Langform);
    const QString behalten = columnKeptText(spalte, aLangform);
    Vermerken(aGeaendert, aKurz, spalte.name, aLangform, behalten);
    return behalten;
}

// Whether another teacher holds aKurz (letter case aside, as the opening judges): then the
// teacher is that one and no second record of the short form is made; noted where the
// forms differ.
bool LehrerVorhanden(const QString& aKurz, std::vector<TLehrerImportAenderung>* aGeaendert) {
    const MemTable& t = LehrerDatei->Data.Table;
    const int zeile = t.rowHoldingKey(aKurz);
    if (zeile < 0)
        return false;
    if (aGeaendert && t.asText(zeile, 0) != aKurz)
        aGeaendert->push_back({aKurz, t.column(0).name, aKurz, QString(), t.asText(zeile, 0)});
    return true;
}

void FaecherSetzen(const TvZeile& z, tRecSeLehrer& l, const QString& aKurz,
                   std::vector<TLehrerImportAenderung>* aGeaendert) {
    for (int n = 1; n <= FaecherProLehrer; ++n) {
        const QString feld = QStringLiteral("Fach%1").arg(n);
        const QString fach = z.Feld(feld);
        l.lFach[n] = fach.left(KurzLaenge);
        Vermerken(aGeaendert, aKurz, feld, fach, l.lFach[n].toString());
    }
}

void DateiSchreiben(const QByteArray& daten, const QString& datei) {
    if (!DateiAtomarSchreiben(daten, datei))
        throw Fehler(MitSchreibfehlerGrund(QStringLiteral("Datei %1 konnte nicht geschrieben werden.").arg(datei)));
}

} // namespace

int TvLehrerUebernehmen(const MemTable& aTvLehrer, bool aNurFaecher, std::vector<TLehrerImportAenderung>* aGeaendert) {
    // The timetable's teachers are taken all or not at all.
    return JahrgangGanzAendern([&] {
        int anzahl = 0;
        for (int r = 0; r < aTvLehrer.rowCount(); ++r) {
            const TvZeile z(aTvLehrer, r);
            const QString kurz = z.Feld(QStringLiteral("Kurzform"));
            if (kurz.isEmpty())
                continue;
            // Looked up as it would be stored, so that a long short form is not added twice.
            const int i = LehrerDatei->Arr.Index(kurz.left(KurzLaenge), false);
            if (aNurFaecher) {
                if (i < 1)
                    continue;
                tRecSeLehrer l = (*LehrerDatei->Arr.Lehrer)[i];
                FaecherSetzen(z, l, kurz, aGeaendert);
                LehrerDatei->DatensatzSpeichern(l);
            } else {
                if (i > 0 || LehrerVorhanden(kurz.left(KurzLaenge), aGeaendert))
                    continue;
                if (LehrerDatei->Arr.AnzLehrer >= MaxLehrer)
                    break;
                tRecSeLehrer l;
                l.lKurzform = kurz.left(KurzLaenge);
                Vermerken(aGeaendert, kurz, QStringLiteral("Kurzform"), kurz, l.lKurzform.toString());
                l.lLangform = LangformBehalten(kurz,
                                               (z.Feld(QStringLiteral("Geschlecht")) == QLatin1String("w")
                                                    ? QStringLiteral("Frau ")
                                                    : QStringLiteral("Herr ")) +
                                                   z.Feld(QStringLiteral("Nachname")),
                                               aGeaendert);
                FaecherSetzen(z, l, kurz, aGeaendert);
                LehrerDatei->DatensatzNeu(l);
            }
            ++anzahl;
        }
        return anzahl;
    });
}

int TvLehrerHinzufuegen(const TLehrerDatei& aGelesen, std::vector<TLehrerImportAenderung>* aGeaendert) {
    // The archive's teachers are added all or not at all.
    return JahrgangGanzAendern([&] {
        int anzahl = 0;
        for (int i = 1; i <= aGelesen.Arr.AnzLehrer; ++i) {
            tRecSeLehrer l = (*aGelesen.Arr.Lehrer)[i];
            if (LehrerDatei->Arr.Index(l.lKurzform.toString(), false) > 0 ||
                LehrerVorhanden(l.lKurzform.toString(), aGeaendert))
                continue;
            l.lLangform = LangformBehalten(l.lKurzform.toString(), l.lLangform, aGeaendert);
            LehrerDatei->DatensatzNeu(l);
            ++anzahl;
        }
        return anzahl;
    });
}

bool TvV6LehrerEntpacken(const QString& aArchiv, const QString& aOrdner) {
    if (SicherungKennungPruefen(TvV6Kennung, aArchiv) != 1) {
        MessageDlg(QStringLiteral("Datei %1 ist keine gültige Sicherungskopie.").arg(aArchiv), MessageKind::Error,
                   mbOK);
        return false;
    }
    if (!SicherungMitgliedExtrahieren(1, TvV6Kennung, aArchiv, TvLehrerTabelle, aOrdner)) {
        MessageDlg(QStringLiteral("Datei %1 nicht in Sicherungskopie vorhanden.").arg(TvLehrerTabelle),
                   MessageKind::Error, mbOK);
        return false;
    }
    return true;
}

void LehrerJsonSchreiben(const QString& aDatei) {
    MemTableJson::SaveToFile(LehrerDatei->Data.Table, aDatei);
}

void LehrerZipSchreiben(const QString& aDatei) {
    TZipSchreiber zip;
    QByteArray archiv;
    if (!zip.Hinzufuegen(QStringLiteral("Lehrerdatei.json"), MemTableJson::SaveToStream(LehrerDatei->Data.Table)) ||
        !zip.Erzeugen(archiv))
        throw Fehler(QStringLiteral("Zip-Datei %1 konnte nicht erzeugt werden.").arg(aDatei));
    DateiSchreiben(archiv, aDatei);
}

int LehrerJsonEinlesen(const QString& aDatei) {
    // The exchange file replaces the teachers whole or not at all.
    return JahrgangGanzAendern([&] {
        const MemTable gelesen = MemTableJson::LoadFromFile(aDatei);
        // Copied aside first: a value that does not fit must not leave the table half emptied.
        TMemTableLehrer neu;
        const int anzahl = neu.VonTableKopieren(gelesen, true);
        if (anzahl == 0 && gelesen.indexOf(neu.Table.column(0).name) < 0)
            return 0;
        LehrerDatei->Data.Table = neu.Table;
        LehrerDatei->TableIntoArray();
        // A short form its record cannot hold is renamed as at opening, and said so.
        if (const QString umbenannt = UeberbreiteSchluesselMeldung(UeberbreiteSchluesselUmbenennen(JahrgangIni));
            !umbenannt.isEmpty())
            MessageDlg(umbenannt, MessageKind::Information, mbOK);
        return anzahl;
    });
}
