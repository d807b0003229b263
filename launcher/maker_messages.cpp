/*
 * Reads the maker's message files in PfadMitteilungen either into a count of unread messages or
 * into MitteilungenTabelle for the messages window. It also keeps the per-user read flags and the
 * automatic-download switch in ini files. MitteilungenEinlesen lists the files, then
 * MitteilungDateiEinlesen checks each file's name and first line and finds up to ten sections by
 * their header lines. It filters them by federal state and module and numbers the messages on
 * across files through one shared counter. Per-user file names are obtained lazily through
 * lokaleDatei.
 */
#include "launcher/maker_messages.h"

#include "foundation/files/basic_data.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/text/exchange_sort.h"
#include "launcher/launcher_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

TMitteilungenTabelle* MitteilungenTabelle = nullptr;

namespace {

// The per-user file names are set only once the temporary folder exists. A module
// program may make that folder after the launcher started, so they are worked out
// when they are first needed.
const QString& lokaleDatei(const QString& aDatei) {
    // An empty name is filled only when the temporary folder exists; otherwise it stays empty. The
    // returned reference then holds whatever TemporaerePfadeSichern set.
    if (aDatei.isEmpty() && QFileInfo(PfadTemp).isDir())
        TemporaerePfadeSichern();
    return aDatei;
}

// A message file is small; anything larger is no message file of the maker.
constexpr qint64 kMitteilungDateiMax = 256 * 1024;

// kopf(3) gives "[Mitteilung3Kopf]"; the same form marks where section 2 ends.
QString kopf(int k) {
    return QStringLiteral("[Mitteilung%1Kopf]").arg(k);
}

// Whole-line match without regard to case; the first matching index, or -1.
int zeileSuchen(const QStringList& aZeilen, const QString& aText) {
    for (int i = 0; i < aZeilen.size(); ++i)
        if (aZeilen[i].compare(aText, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool bundeslandPasst(const QString& aFilter) {
    return aFilter.isEmpty() ||
           aFilter.contains(BundeslandKuerzel(Grunddaten.Bundesland) + QLatin1Char('+'), Qt::CaseInsensitive);
}

// Substring tests without regard to case, so "TvOt" passes when either module is present. An empty
// filter always passes.
bool modulPasst(const QString& aFilter, bool aTv, bool aOt) {
    if (aFilter.isEmpty())
        return true;
    if (aTv && aFilter.contains(QLatin1String("Tv"), Qt::CaseInsensitive))
        return true;
    return aOt && aFilter.contains(QLatin1String("Ot"), Qt::CaseInsensitive);
}

} // namespace

bool MitteilungDateinameGueltig(const QString& aName, QDate* aDatum) {
    // The pattern checks only digits; QDate then refuses impossible days, e.g. month 02 with day
    // 30.
    static const QRegularExpression muster(QStringLiteral("^Msg([0-9]{4})-([0-9]{2})-([0-9]{2})\\.[tT][xX][tT]$"));
    const QRegularExpressionMatch m = muster.match(aName);
    if (!m.hasMatch())
        return false;
    const QDate datum(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!datum.isValid())
        return false;
    if (aDatum)
        *aDatum = datum;
    return true;
}

QStringList MitteilungDateienListen() {
    if (PfadMitteilungen.isEmpty())
        return {};
    QDir ordner(PfadMitteilungen);
    QStringList namen;
    // Looser than MitteilungDateinameGueltig, so any "msg…txt" file is listed. The strict name
    // check runs per file in MitteilungDateiEinlesen. Hidden and system files are listed too.
    static const QRegularExpression muster(QStringLiteral("^msg.*\\.txt$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : ordner.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (muster.match(name).hasMatch())
            namen.append(name);
    // The same order on every run, whatever the file system lists.
    std::sort(namen.begin(), namen.end());
    return namen;
}

int MitteilungDateiEinlesen(const QString& aDatei, bool aNurZaehlen, bool aTvVorhanden, bool aOtVorhanden,
                            int& aAnzahl) {
    QDate datum;
    if (!MitteilungDateinameGueltig(QFileInfo(aDatei).fileName(), &datum))
        return 0;
    QFile datei(aDatei);
    // A file over 256 KiB is skipped without being read; 0 then adds no unread messages.
    if (datei.size() > kMitteilungDateiMax || !datei.open(QIODevice::ReadOnly))
        return 0;
    const QStringList zeilen = IniSyntax::ZeilenTrennen(TextMitKennungDekodieren(datei.readAll()));
    // After one leading character, the next ten must equal the file name's date as yyyy-MM-dd; a
    // file whose first line does not match is ignored completely.
    if (zeilen.isEmpty() || zeilen[0].mid(1, 10) != datum.toString(QStringLiteral("yyyy-MM-dd")))
        return 0;

    int ungelesen = 0;
    // Stops once aAnzahl reaches Max (100), counting messages of all files read so far; later
    // messages are dropped.
    for (int k = 1; k <= 10 && aAnzahl < TMitteilungenTabelle::Max; ++k) {
        const int anfang = zeileSuchen(zeilen, kopf(k));
        if (anfang < 0)
            continue;
        int ende = zeileSuchen(zeilen, kopf(k + 1));
        // When the next section's header is missing, or lies before this one, the section runs to
        // the end of the file. This is the usual case for section 10, whose kopf(11) never exists.
        if (ende <= anfang)
            ende = int(zeilen.size());
        // A header with no line after it is no message.
        if (ende - anfang <= 1)
            continue;

        QString art, modul, bl;
        QStringList text;
        const QString textKopf = QStringLiteral("[Mitteilung%1Text]").arg(k);
        for (int i = anfang + 1; i < ende; ++i) {
            const QString& zeile = zeilen[i];
            // Case-sensitive prefix tests; the value starts after the key and one separator
            // character, so "art=V" gives "V" and "modul=Tv" gives "Tv". "art" is tested first, so
            // a line starting with "art" never sets the other keys.
            if (zeile.startsWith(QLatin1String("art")))
                art = zeile.mid(4);
            else if (zeile.startsWith(QLatin1String("modul")))
                modul = zeile.mid(6);
            else if (zeile.startsWith(QLatin1String("bl")))
                bl = zeile.mid(3);
            else if (zeile == textKopf) {
                text.clear();
                // Text lines run from the text header to the next line starting with "["; a
                // repeated text header replaces the earlier text.
                for (int j = i + 1; j < ende && !zeilen[j].startsWith(QLatin1Char('[')); ++j)
                    text.append(zeilen[j]);
            }
        }
        // A filtered message is neither numbered nor counted as unread.
        if (!bundeslandPasst(bl) || !modulPasst(modul, aTvVorhanden, aOtVorhanden))
            continue;

        // The counter rises before it is used as a position, so entries fill 1 to Max and position
        // 0 stays empty.
        ++aAnzahl;
        // The read flag is looked up in counting mode too, since the unread count needs it.
        const bool gelesen = MitteilungGelesen(datum, k);
        if (!gelesen)
            ++ungelesen;
        // In counting mode, or with no table allocated, messages are only counted.
        if (!aNurZaehlen && MitteilungenTabelle) {
            tRecMitteilung& m = MitteilungenTabelle->Eintrag[aAnzahl];
            m.Gelesen = gelesen;
            m.Datum = datum;
            m.Nummer = k;
            m.Art = art;
            m.Modul = modul;
            m.Text = text.join(QLatin1Char('\n'));
            MitteilungenTabelle->Anzahl = aAnzahl;
        }
    }
    return ungelesen;
}

int MitteilungenEinlesen(bool aNurZaehlen, bool aTvVorhanden, bool aOtVorhanden) {
    if (!aNurZaehlen && MitteilungenTabelle)
        *MitteilungenTabelle = TMitteilungenTabelle();
    // One counter for all files keeps positions running on from file to file.
    int anzahl = 0;
    int ungelesen = 0;
    for (const QString& name : MitteilungDateienListen())
        ungelesen += MitteilungDateiEinlesen(PfadMitteilungen + QLatin1Char('/') + name, aNurZaehlen, aTvVorhanden,
                                             aOtVorhanden, anzahl);
    return ungelesen;
}

void MitteilungenSortieren(TMitteilungenTabelle& aTabelle) {
    // Messages are compared by Julian day, and within a day by number in reverse order. Empty
    // positions have a null date and count as day 0, below any valid date, so they gather at one
    // end. All Max positions are sorted, empty ones included.
    const auto tag = [](const tRecMitteilung& m) { return m.Datum.isValid() ? m.Datum.toJulianDay() : 0; };
    ExchangeSortArray(aTabelle.Eintrag, 1, TMitteilungenTabelle::Max,
                      [&](const tRecMitteilung& a, const tRecMitteilung& b) {
                          return tag(a) < tag(b) || (tag(a) == tag(b) && b.Nummer < a.Nummer);
                      });
}

QString MitteilungSchluessel(const QDate& aDatum, int aNummer) {
    // Day 5 of month 3 with number 2 gives "05.03." followed by the year and "-2".
    return aDatum.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') + QString::number(aNummer);
}

bool MitteilungGelesen(const QDate& aDatum, int aNummer) {
    // Only the value 1 means read; a missing key gives 0.
    return IniZahlLesen(lokaleDatei(DateiMerkinfoLokal), QStringLiteral("MerkNachrichten"),
                        MitteilungSchluessel(aDatum, aNummer), 0) == 1;
}

void MitteilungGelesenSchreiben(const QDate& aDatum, int aNummer) {
    IniZahlSchreiben(lokaleDatei(DateiMerkinfoLokal), QStringLiteral("MerkNachrichten"),
                     MitteilungSchluessel(aDatum, aNummer), 1);
}

bool MitteilungenAutomatischLesen() {
    return IniSchalterLesen(lokaleDatei(DateiMerkenLokal), QStringLiteral("Nachrichten"), QStringLiteral("Automatisch"),
                            true);
}

void MitteilungenAutomatischSchreiben(bool aWert) {
    IniZahlSchreiben(lokaleDatei(DateiMerkenLokal), QStringLiteral("Nachrichten"), QStringLiteral("Automatisch"),
                     aWert ? 1 : 0);
}

// Exact, case-sensitive codes; any other code gives an empty string.
QString MitteilungArtText(const QString& aArt) {
    if (aArt == QLatin1String("V"))
        return QStringLiteral("Veranstaltung");
    if (aArt == QLatin1String("S"))
        return QStringLiteral("Schulung");
    if (aArt == QLatin1String("U"))
        return QStringLiteral("Update");
    if (aArt == QLatin1String("I"))
        return QStringLiteral("Information");
    return {};
}

QString MitteilungModulText(const QString& aModul) {
    if (aModul == QLatin1String("Tv"))
        return QStringLiteral("Stundenplanung");
    if (aModul == QLatin1String("Ot"))
        return QStringLiteral("Abiturverwaltung");
    return {};
}
