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
#include "foundation/files/paths.h"
#include "foundation/text/german_format.h"
#include "foundation/text/text_encoding.h"

#include <QSaveFile>

#include <algorithm>
#include <initializer_list>

namespace {

QString Datum(TDateTime aDatum) {
    return GermanFormat::formatDate(DateTimeToDate(aDatum));
}

QString CsvZeile(std::initializer_list<QString> aFelder) {
    QString zeile;
    for (const QString& feld : aFelder)
        zeile += QLatin1Char('"') + feld + QStringLiteral("\";");
    return zeile;
}

QString TabZeile(const QStringList& aFelder) {
    QString zeile;
    for (const QString& feld : aFelder)
        zeile += feld + QLatin1Char('\t');
    for (qsizetype i = aFelder.size(); i < 22; ++i)
        zeile += QLatin1Char('\t');
    return zeile;
}

} // namespace

void AnsiTextdateiSchreiben(const QString& aDatei, const QStringList& aZeilen) {
    QString text;
    for (const QString& zeile : aZeilen)
        text += zeile + QStringLiteral("\r\n");
    // Names of students may hold letters the code page cannot.
    const QByteArray daten = TextKodierenOhneVerlust(text);
    QSaveFile datei(aDatei);
    if (aDatei.isEmpty() || !datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit())
        throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei));
}

QStringList PruefungsplanCsvZeilen() {
    const tPlanungSpeicher& p = *Planung;
    QStringList zeilen;
    zeilen << CsvZeile({QStringLiteral("Nr."), QStringLiteral("Lehrer1"), QStringLiteral("Lehrer2"),
                        QStringLiteral("Lehrer3"), QStringLiteral("Fach"), QStringLiteral("Kurs"),
                        QStringLiteral("Art"), QStringLiteral("Tag"), QStringLiteral("Von"), QStringLiteral("Bis"),
                        QStringLiteral("Raum"), QStringLiteral("Info")});
    int nr = 0;
    for (int b = 1; b <= std::min(p.PpAnzLeisten, MaxLeisten); ++b) {
        const tRecPpLeiste& leiste = p.PpLeisten[b];
        for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
            const tRecPpPruefung& pr = leiste.Pruefung[n];
            if (!ZeitGesetzt(pr.Beginn))
                continue;
            zeilen << CsvZeile({QString::number(++nr), pr.Lehrer[1].toString(), pr.Lehrer[2].toString(),
                                pr.Lehrer[3].toString(), pr.Fach.toString(), QString(), QStringLiteral("Prüfung"),
                                Datum(leiste.Datum), ZeitText(pr.Beginn),
                                ZeitText(ZeitPlusMinuten(pr.Beginn, leiste.DauerP + leiste.DauerB)),
                                leiste.Raum.toString(), QString()});
        }
    }
    for (int j = 1; j <= std::min(p.PpAnzAufsichten, MaxAufsichten); ++j) {
        const tRecSePpAufsicht& auf = p.PpAufsichten[j];
        if (auf.Lehrer[1].isEmpty())
            continue;
        zeilen << CsvZeile({QString::number(++nr), auf.Lehrer[1], auf.Lehrer[2], auf.Lehrer[3], QString(), QString(),
                            QStringLiteral("Aufsicht"), Datum(auf.Datum), ZeitText(auf.ZeitVon), ZeitText(auf.ZeitBis),
                            auf.Raum, QString()});
    }
    return zeilen;
}

void PruefungsplanCsvSchreiben(const QString& aDatei) {
    AnsiTextdateiSchreiben(aDatei, PruefungsplanCsvZeilen());
}

bool PruefungsplanAuslagern() {
    DialogFacility& dialoge = DialogFacility::instance();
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
    if (datei.isEmpty())
        return false;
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
            const int i = PrueflingSuchen(name, p.PpAnzPrueflinge, p.PpPrueflinge);
            if (i == 0)
                continue;
            const tRecPruefling& e = p.PpPrueflinge[i];
            const QString fach = pr.Fach.toString();
            const int position = PrFachPosition(fach, i, p.PpPrueflinge);
            QString zusatz;
            if (pr.Zusatz == 1)
                zusatz = QStringLiteral(" P") + QString::number(position);
            else if (pr.Zusatz == 2)
                zusatz = QStringLiteral(" BL");
            QString ergebnis;
            if (pr.Zusatz == 0 && position > 0)
                ergebnis = NoteText(e.PrNote[position]);
            const int vorbereitung = pr.DauerV > 0 ? pr.DauerV : leiste.DauerV;
            if (zeilen.isEmpty())
                zeilen << TabZeile({QStringLiteral("Nr."), QStringLiteral("Datum"), QStringLiteral("Schüler"),
                                    QStringLiteral("Klasse"), QStringLiteral("Fach"), QStringLiteral("Zusatz"),
                                    QStringLiteral("Gruppe"), QStringLiteral("FPL"), QStringLiteral("Prüfer"),
                                    QStringLiteral("Prot."), QStringLiteral("Vorb.Beginn"), QStringLiteral("Vorb.Raum"),
                                    QStringLiteral("Beginn"), QStringLiteral("Raum"), QStringLiteral("Zuhörer"),
                                    QStringLiteral("Ergebnis")});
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
