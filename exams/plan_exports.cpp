/*
 * Builds and writes the plan's two exports from the planning memory. PruefungsplanCsvDatensaetze
 * walks the bars and slots, then the supervisions, into field lists, each with a readable record
 * name. PruefungsplanCsvZeilen quotes these lists, and PruefungsplanZeichenBestaetigt feeds the
 * same fields to the code-page check. PruefungsplanCsvSchreiben encodes the lines into the file
 * through DateiSchreiben, and PruefungsplanAuslagern runs these steps after storing the plan and
 * asking for a file name. GesamtpruefungslisteText builds the tab-separated examination list for
 * the clipboard.
 */
#include "exams/plan_exports.h"

#include "coursedata/date_time_value.h"
#include "coursedata/student_rail_helpers.h"
#include "exams/plan_loading.h"
#include "exams/plan_lookups.h"
#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "foundation/core/clipboard.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/paths.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/text/code_page_loss.h"
#include "foundation/text/german_format.h"
#include "foundation/text/text_encoding.h"

#include <algorithm>
#include <vector>

namespace {

// The date part of a TDateTime in the German day format.
QString Datum(TDateTime aDatum) {
    return GermanFormat::formatDate(DateTimeToDate(aDatum));
}

// Each field is put in quotes and followed by a semicolon, the last one included; for example
// {"1","Mu"} gives "1";"Mu"; as the line.
QString CsvZeile(const QStringList& aFelder) {
    QString zeile;
    for (const QString& feld : aFelder)
        zeile += QLatin1Char('"') + feld + QStringLiteral("\";");
    return zeile;
}

QString TabZeile(const QStringList& aFelder) {
    QString zeile;
    // A tab inside a value (a name imported with one) would split its field.
    for (const QString& feld : aFelder)
        zeile += QString(feld).replace(QLatin1Char('\t'), QLatin1Char(' ')) + QLatin1Char('\t');
    // Pads the line to 22 tab-ended fields. The list passes 16 fields, so each of its lines ends
    // with 6 more empty fields.
    for (qsizetype i = aFelder.size(); i < 22; ++i)
        zeile += QLatin1Char('\t');
    return zeile;
}

// Every line, the last one included, ends with CRLF, unlike GesamtpruefungslisteText, which only
// puts CRLF between lines.
QString MitZeilenenden(const QStringList& aZeilen) {
    QString text;
    for (const QString& zeile : aZeilen)
        text += zeile + QStringLiteral("\r\n");
    return text;
}

// A failed write becomes a Fehler whose text names the file and the reason for the write error;
// PruefungsplanAuslagern catches it and shows it.
void DateiSchreiben(const QString& aDatei, const QByteArray& daten) {
    if (!DateiAtomarSchreiben(daten, aDatei))
        throw Fehler(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei)));
}

// A row of the substitution-plan file and how the user knows the record it stands for.
struct CsvDatensatz {
    // The row's fields exactly as they are written to the file.
    QStringList felder;
    // The label under which the code-page check reports a field of this row.
    QString name;
};

// The name joins number, kind, day and start, e.g. number 3 of an examination gives "Nr. 3
// (Prüfung " followed by the day, the start and ")".
CsvDatensatz Datensatz(int aNr, const QString& aArt, const QString& aTag, const QString& aVon,
                       const QStringList& aFelder) {
    return {aFelder, QStringLiteral("Nr. %1 (%2 %3 %4)").arg(aNr).arg(aArt, aTag, aVon)};
}

std::vector<CsvDatensatz> PruefungsplanCsvDatensaetze() {
    const tPlanungSpeicher& p = *Planung;
    std::vector<CsvDatensatz> zeilen;
    // The header row has 12 fields, matching the 12 fields of every data row below.
    zeilen.push_back(
        {{QStringLiteral("Nr."), QStringLiteral("Lehrer1"), QStringLiteral("Lehrer2"), QStringLiteral("Lehrer3"),
          QStringLiteral("Fach"), QStringLiteral("Kurs"), QStringLiteral("Art"), QStringLiteral("Tag"),
          QStringLiteral("Von"), QStringLiteral("Bis"), QStringLiteral("Raum"), QStringLiteral("Info")},
         QStringLiteral("Kopfzeile")});
    // One running number covers examinations and supervisions, so supervisions continue counting
    // after the last examination.
    int nr = 0;
    for (int b = 1; b <= std::min(p.PpAnzLeisten, MaxLeisten); ++b) {
        const tRecPpLeiste& leiste = p.PpLeisten[b];
        for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
            const tRecPpPruefung& pr = leiste.Pruefung[n];
            // A slot without a start gets no row and takes no number.
            if (!ZeitGesetzt(pr.Beginn))
                continue;
            ++nr;
            const QString art = QStringLiteral("Prüfung");
            const QString tag = Datum(leiste.Datum);
            const QString von = ZeitText(pr.Beginn);
            // Kurs and Info stay empty. The end is the start plus the bar's DauerP and DauerB in
            // minutes, e.g. 08:00 with 20 and 10 gives 08:30.
            zeilen.push_back(Datensatz(nr, art, tag, von,
                                       {QString::number(nr), pr.Lehrer[1].toString(), pr.Lehrer[2].toString(),
                                        pr.Lehrer[3].toString(), pr.Fach.toString(), QString(), art, tag, von,
                                        ZeitText(ZeitPlusMinuten(pr.Beginn, leiste.DauerP + leiste.DauerB)),
                                        leiste.Raum.toString(), QString()}));
        }
    }
    for (int j = 1; j <= std::min(p.PpAnzAufsichten, MaxAufsichten); ++j) {
        const tRecSePpAufsicht& auf = p.PpAufsichten[j];
        // A supervision gets a row only with a teacher in place 1; teachers in places 2 and 3
        // alone give none.
        if (auf.Lehrer[1].isEmpty())
            continue;
        ++nr;
        const QString art = QStringLiteral("Aufsicht");
        const QString tag = Datum(auf.Datum);
        const QString von = ZeitText(auf.ZeitVon);
        zeilen.push_back(Datensatz(nr, art, tag, von,
                                   {QString::number(nr), auf.Lehrer[1], auf.Lehrer[2], auf.Lehrer[3], QString(),
                                    QString(), art, tag, von, ZeitText(auf.ZeitBis), auf.Raum, QString()}));
    }
    return zeilen;
}

} // namespace

void AnsiTextdateiSchreiben(const QString& aDatei, const QStringList& aZeilen) {
    // Names of students may hold letters the code page cannot.
    DateiSchreiben(aDatei, TextKodierenOhneVerlust(MitZeilenenden(aZeilen)));
}

QStringList PruefungsplanCsvZeilen() {
    QStringList zeilen;
    for (const CsvDatensatz& d : PruefungsplanCsvDatensaetze())
        zeilen << CsvZeile(d.felder);
    return zeilen;
}

// Builds the records a second time so each field is checked under its record's name. AnsiVerluste
// gathers every loss and asks the user once, in Bestaetigt.
bool PruefungsplanZeichenBestaetigt() {
    AnsiVerluste verluste;
    for (const CsvDatensatz& d : PruefungsplanCsvDatensaetze()) {
        for (const QString& feld : d.felder)
            verluste.Pruefen(d.name, feld);
    }
    return verluste.Bestaetigt();
}

void PruefungsplanCsvSchreiben(const QString& aDatei) {
    // The substitution-plan module reads the code page: a letter it has not is "?".
    DateiSchreiben(aDatei, Ansi::encode(MitZeilenenden(PruefungsplanCsvZeilen())));
}

bool PruefungsplanAuslagern() {
    DialogFacility& dialoge = DialogFacility::instance();
    // Cancel ends before anything is stored. OK stores the plan even if the save dialog is then
    // cancelled.
    if (dialoge.message(MessageKind::Warning, QStringLiteral("Änderungen werden gespeichert."), mbOKCancel) != mrOk)
        return false;
    PruefungsplanSpeichern();
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Speichern unter");
    anfrage.folder = PfadAustauschPruefung;
    anfrage.fileName = QStringLiteral("pruefung.csv");
    anfrage.filters = QStringList{QStringLiteral("Textdateien (*.csv)")};
    anfrage.defaultSuffix = QStringLiteral("csv");
    const QString datei = dialoge.saveFile(anfrage);
    // An empty name means the save dialog was cancelled. A declined code-page question also ends
    // without writing the file.
    if (datei.isEmpty() || !PruefungsplanZeichenBestaetigt())
        return false;
    // A write error is shown to the user and reported as no export.
    try {
        PruefungsplanCsvSchreiben(datei);
    } catch (const Fehler& f) {
        dialoge.message(MessageKind::Error, f.text(), mbOK);
        return false;
    }
    dialoge.message(MessageKind::Information, QStringLiteral("Export abgeschlossen."), mbOK);
    return true;
}

QString GesamtpruefungslisteText() {
    const tPlanungSpeicher& p = *Planung;
    QStringList zeilen;
    for (int b = 1; b <= std::min(p.PpAnzLeisten, MaxLeisten); ++b) {
        const tRecPpLeiste& leiste = p.PpLeisten[b];
        for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
            const tRecPpPruefung& pr = leiste.Pruefung[n];
            if (!ZeitGesetzt(pr.Beginn))
                continue;
            const QString name = pr.Schueler;
            // The examinee is found by the name stored in the slot; a slot whose name matches no
            // examinee is left out.
            const int i = PrueflingSuchen(name, p.PpAnzPrueflinge, p.PpPrueflinge);
            if (i == 0)
                continue;
            const tRecPruefling& e = p.PpPrueflinge[i];
            const QString fach = pr.Fach.toString();
            // Position of the slot's subject among the examinee's examinations; the grade test
            // below treats 0 as not found.
            const int position = PrFachPosition(fach, i, p.PpPrueflinge);
            QString zusatz;
            // Kind 1 shows as " P" followed by the position (position 4 gives " P4"), kind 2 as "
            // BL", and kind 0 adds nothing.
            if (pr.Zusatz == 1)
                zusatz = QStringLiteral(" P") + QString::number(position);
            else if (pr.Zusatz == 2)
                zusatz = QStringLiteral(" BL");
            QString ergebnis;
            // Only a regular examination whose subject is found among the examinee's examinations
            // shows a grade.
            if (pr.Zusatz == 0 && position > 0)
                ergebnis = NoteText(e.PrNote[position]);
            // A slot's own preparation time wins over the bar's. For example, a start at 09:00
            // with a preparation time of 20 gives a preparation start of 08:40.
            const int vorbereitung = pr.DauerV > 0 ? pr.DauerV : leiste.DauerV;
            // The title line is added only when the first data line comes, so a plan without such
            // lines gives an empty text.
            if (zeilen.isEmpty())
                zeilen << TabZeile({QStringLiteral("Nr."), QStringLiteral("Datum"), QStringLiteral("Schüler"),
                                    QStringLiteral("Klasse"), QStringLiteral("Fach"), QStringLiteral("Zusatz"),
                                    QStringLiteral("Gruppe"), QStringLiteral("FPL"), QStringLiteral("Prüfer"),
                                    QStringLiteral("Prot."), QStringLiteral("Vorb.Beginn"), QStringLiteral("Vorb.Raum"),
                                    QStringLiteral("Beginn"), QStringLiteral("Raum"), QStringLiteral("Zuhörer"),
                                    QStringLiteral("Ergebnis")});
            // The running number is the list's size before appending. With the title line already
            // in place, this counts the data lines from 1.
            zeilen << TabZeile({QString::number(zeilen.size()), Datum(leiste.Datum), name, e.Klasse.toString(), fach,
                                zusatz, pr.Gruppe.toString(), pr.Lehrer[1].toString(), pr.Lehrer[2].toString(),
                                pr.Lehrer[3].toString(), ZeitText(ZeitPlusMinuten(pr.Beginn, -vorbereitung)),
                                leiste.VRaum.toString(), ZeitText(pr.Beginn), leiste.Raum.toString(),
                                ZuhoererText(pr.Zuhoerer), ergebnis});
        }
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

void GesamtpruefungslisteKopieren() {
    Clipboard::instance().setText(GesamtpruefungslisteText());
}
