/*
 * Reads the structure list, expands its numbered lines and resolves the field positions of the six
 * older tables into the global position records. StrukturverzeichnisEinlesen runs in a fixed
 * order: it resets the counter, loads and expands the list, then calls one resolver per table,
 * each writing through FeldnummerErmitteln into its global record. FeldnummerErmitteln shares the
 * counter StrukturFehler, which decides whether a missing field still raises the error box. All
 * look-ups are exact, case-sensitive matches of whole lines.
 */
#include "coursedata/older_tables_check.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/data/turbodb_reader.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/text/ansi_codec.h"

#include <QFile>

TStrukturSeFach StrukturSeFach;
TStrukturSeKlasse StrukturSeKlasse;
TStrukturSeKurs StrukturSeKurs;
TStrukturSeLehrer StrukturSeLehrer;
TStrukturSeBlockung StrukturSeBlockung;
TStrukturSeSchueler StrukturSeSchueler;
int StrukturFehler = 0;

namespace {

const QString kCrLf = QStringLiteral("\n\r");

// The list as the platform's string list loads a text file: UTF-8 with or without
// byte-order mark when it is valid UTF-8, otherwise the ANSI code page; lines end
// with CR LF, LF or CR.
QStringList ZeilenLaden(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(aDatei));
    const QByteArray bytes = datei.readAll();
    QString text = TextDekodieren(bytes, KodierungErmitteln(bytes));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF must become LF before lone CRs are replaced. In the other order "a\r\nb" would turn
    // into "a\n\nb" and insert an empty line, which would shift every later field position by one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // An empty file splits into one empty string, which the next step removes, so an empty file
    // gives an empty list.
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast(); // the line break of the last line opens no further line
    return zeilen;
}

// Resolves the fields aStamm1..aStammN into aNr[1]..aNr[N] and leaves element 0 untouched. For N =
// 4 and "Merkmal" it looks up Merkmal1 to Merkmal4.
template <int N>
void Nummeriert(OneBased<int, N>& aNr, const QStringList& aListe, const QString& aTabelle, const QString& aStamm) {
    for (int i = 1; i <= N; ++i)
        FeldnummerErmitteln(aNr[i], aListe, aTabelle, aStamm + QString::number(i));
}

} // namespace

void StrukturZeilenErweitern(QStringList& aListe) {
    // The list is copied first because it is rebuilt in place while the copy is walked.
    const QStringList kopie = aListe;
    aListe.clear();
    for (const QString& zeile : kopie) {
        const int raute = int(zeile.indexOf(QLatin1Char('#')));
        if (raute < 0) {
            aListe.append(zeile);
            continue;
        }
        // The stem goes through the ANSI code page and back, so the generated names hold the
        // characters the stem keeps after that round trip.
        const QString stamm = Ansi::decode(Ansi::encode(zeile.left(raute)));
        bool ok = false;
        // For "Fach#20" the stem is "Fach" and n is 20, giving Fach1 to Fach20. A count that does
        // not parse becomes 0, and a count of 0 or less appends nothing, so the line disappears.
        int n = zeile.mid(raute + 1).toInt(&ok);
        if (!ok)
            n = 0;
        for (int i = 1; i <= n; ++i)
            aListe.append(stamm + QString::number(i));
    }
}

void FeldnummerErmitteln(int& aNr, const QStringList& aListe, const QString& aTabelle, const QString& aFeld) {
    aNr = -1;
    // The header must match "[" + table + "]" as a whole line, exactly and case-sensitively.
    const int kopf = int(aListe.indexOf(QLatin1Char('[') + aTabelle + QLatin1Char(']')));
    if (kopf >= 0) {
        // nr counts every line after the header, blank ones included. With "[SeFach]" followed by
        // "Kurzform" and "Langform", Langform gets position 1.
        for (int i = kopf + 1, nr = 0; i < aListe.size(); ++i, ++nr) {
            const QString& zeile = aListe.at(i);
            // The next section header ends the search, so a field listed only under another table
            // is not found.
            if (zeile.startsWith(QLatin1Char('[')))
                break;
            if (zeile == aFeld) {
                aNr = nr;
                return;
            }
        }
    }
    // Only the first miss of a run shows the box, and later misses only raise the counter. A run
    // with three missing fields shows one box and leaves StrukturFehler at 3.
    if (StrukturFehler == 0) {
        const QString text = QStringLiteral("Strukturverzeichnis passt nicht zur Programmdatei!") + kCrLf + kCrLf +
                             QStringLiteral("Fehler in Datei \"") + aTabelle + QStringLiteral("\":") + kCrLf +
                             QStringLiteral("Feld \"") + aFeld + QStringLiteral("\" nicht in Strukturverzeichnis.") +
                             kCrLf + kCrLf + QStringLiteral("Sie sollten diesen Fehler unbedingt beseitigen!") + kCrLf +
                             kCrLf + QStringLiteral("Weitere Informationen anzeigen?");
        // Answering Yes opens the information text, and the counter below rises whatever the
        // answer.
        if (MessageDlg(text, MessageKind::Error, mbYesNo) == mrYes)
            InfoTextOeffnen(QStringLiteral("QvStrukturverzeichnis.txt"));
    }
    ++StrukturFehler;
}

// Each resolver writes into its global position record, and each field name must match a line of
// its section exactly.
void StrukturFachPruefen(const QStringList& aListe) {
    const QString t = QStringLiteral("SeFach");
    TStrukturSeFach& s = StrukturSeFach;
    FeldnummerErmitteln(s.Kurzform, aListe, t, QStringLiteral("Kurzform"));
    FeldnummerErmitteln(s.Langform, aListe, t, QStringLiteral("Langform"));
    FeldnummerErmitteln(s.Art, aListe, t, QStringLiteral("Art"));
    FeldnummerErmitteln(s.Stunden, aListe, t, QStringLiteral("Stunden"));
    FeldnummerErmitteln(s.MinSchueler, aListe, t, QStringLiteral("MinSchueler"));
    FeldnummerErmitteln(s.MaxSchueler, aListe, t, QStringLiteral("MaxSchueler"));
    FeldnummerErmitteln(s.DiffSchueler, aListe, t, QStringLiteral("DiffSchueler"));
    FeldnummerErmitteln(s.MaxKursProSchiene, aListe, t, QStringLiteral("MaxKursProSchiene"));
}

void StrukturKlassePruefen(const QStringList& aListe) {
    const QString t = QStringLiteral("SeKlasse");
    TStrukturSeKlasse& s = StrukturSeKlasse;
    FeldnummerErmitteln(s.Kurzform, aListe, t, QStringLiteral("Kurzform"));
    FeldnummerErmitteln(s.Langform, aListe, t, QStringLiteral("Langform"));
    FeldnummerErmitteln(s.Lehrer, aListe, t, QStringLiteral("Lehrer"));
    FeldnummerErmitteln(s.Lehrer2, aListe, t, QStringLiteral("Lehrer2"));
    FeldnummerErmitteln(s.Stufe, aListe, t, QStringLiteral("Stufe"));
    Nummeriert(s.Fach, aListe, t, QStringLiteral("Fach"));
    Nummeriert(s.FachLehrer, aListe, t, QStringLiteral("FachLehrer"));
}

void StrukturKursPruefen(const QStringList& aListe) {
    const QString t = QStringLiteral("SeKurs");
    TStrukturSeKurs& s = StrukturSeKurs;
    FeldnummerErmitteln(s.Kurzform, aListe, t, QStringLiteral("Kurzform"));
    FeldnummerErmitteln(s.Langform, aListe, t, QStringLiteral("Langform"));
    FeldnummerErmitteln(s.Fach, aListe, t, QStringLiteral("Fach"));
    FeldnummerErmitteln(s.Stunden, aListe, t, QStringLiteral("Stunden"));
    FeldnummerErmitteln(s.Kursleiter, aListe, t, QStringLiteral("Kursleiter"));
    Nummeriert(s.Merkmal, aListe, t, QStringLiteral("Merkmal"));
    Nummeriert(s.MerkmalUnbedingt, aListe, t, QStringLiteral("MerkmalUnbedingt"));
}

void StrukturLehrerPruefen(const QStringList& aListe) {
    const QString t = QStringLiteral("SeLehrer");
    FeldnummerErmitteln(StrukturSeLehrer.Kurzform, aListe, t, QStringLiteral("Kurzform"));
    FeldnummerErmitteln(StrukturSeLehrer.Langform, aListe, t, QStringLiteral("Langform"));
}

void StrukturBlockungPruefen(const QStringList& aListe) {
    const QString t = QStringLiteral("SeBlockung");
    FeldnummerErmitteln(StrukturSeBlockung.Nummer, aListe, t, QStringLiteral("Nummer"));
    Nummeriert(StrukturSeBlockung.Kurs, aListe, t, QStringLiteral("Kurs"));
    Nummeriert(StrukturSeBlockung.Stunden, aListe, t, QStringLiteral("Stunden"));
}

void StrukturSchuelerPruefen(const QStringList& aListe) {
    const QString t = QStringLiteral("SeSchueler");
    TStrukturSeSchueler& s = StrukturSeSchueler;
    FeldnummerErmitteln(s.Id, aListe, t, QStringLiteral("Id"));
    FeldnummerErmitteln(s.Nachname, aListe, t, QStringLiteral("Nachname"));
    FeldnummerErmitteln(s.Vorname, aListe, t, QStringLiteral("Vorname"));
    FeldnummerErmitteln(s.Geburtsdatum, aListe, t, QStringLiteral("Geburtsdatum"));
    FeldnummerErmitteln(s.Geschlecht, aListe, t, QStringLiteral("Geschlecht"));
    FeldnummerErmitteln(s.AdresseOrt, aListe, t, QStringLiteral("AdresseOrt"));
    FeldnummerErmitteln(s.AdressePlz, aListe, t, QStringLiteral("AdressePlz"));
    FeldnummerErmitteln(s.AdresseStrasse, aListe, t, QStringLiteral("AdresseStrasse"));
    FeldnummerErmitteln(s.Klasse, aListe, t, QStringLiteral("Klasse"));
    FeldnummerErmitteln(s.BildungsgangHS, aListe, t, QStringLiteral("BildungsgangHS"));
    FeldnummerErmitteln(s.KeinePruefung, aListe, t, QStringLiteral("KeinePruefung"));
    FeldnummerErmitteln(s.Abschlussart, aListe, t, QStringLiteral("Abschlussart"));
    Nummeriert(s.Merkmal, aListe, t, QStringLiteral("Merkmal"));
    FeldnummerErmitteln(s.Bemerkungen, aListe, t, QStringLiteral("Bemerkungen"));
    Nummeriert(s.Fach, aListe, t, QStringLiteral("Fach"));
    Nummeriert(s.Kurs, aListe, t, QStringLiteral("Kurs"));
    Nummeriert(s.PrFach, aListe, t, QStringLiteral("PrFach"));
    Nummeriert(s.PrKurs, aListe, t, QStringLiteral("PrKurs"));
    Nummeriert(s.PrZusatz, aListe, t, QStringLiteral("PrZusatz"));
    Nummeriert(s.PrNote, aListe, t, QStringLiteral("PrNote"));
    Nummeriert(s.PrSFach, aListe, t, QStringLiteral("PrSFach"));
    Nummeriert(s.PrSNote, aListe, t, QStringLiteral("PrSNote"));
    Nummeriert(s.PrSNoteJ, aListe, t, QStringLiteral("PrSNoteJ"));
    Nummeriert(s.PrSNachtermin, aListe, t, QStringLiteral("PrSNachtermin"));
}

void StrukturverzeichnisEinlesen() {
    // Reset first so that the first missing field of this run, not of an earlier one, raises the
    // error box.
    StrukturFehler = 0;
    // If the file cannot be opened, ZeilenLaden throws a Fehler. Nothing below then runs, and the
    // position records keep the values of the previous check.
    QStringList liste = ZeilenLaden(PfadStrukturen + QStringLiteral("/StrukturenSe6.txt"));
    // Expansion must come before the resolvers, since numbered fields are looked up by expanded
    // names such as Kurs7.
    StrukturZeilenErweitern(liste);
    StrukturFachPruefen(liste);
    StrukturKlassePruefen(liste);
    StrukturKursPruefen(liste);
    StrukturLehrerPruefen(liste);
    StrukturBlockungPruefen(liste);
    StrukturSchuelerPruefen(liste);
    // Runs only after all six tables are resolved, and is skipped when loading throws.
    DatenbankOrdnerFreigeben(PfadStrukturenSe);
}
