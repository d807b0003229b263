#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_kind.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/folder_account.h"
#include "foundation/files/free_space.h"
#include "foundation/files/leftover_journal.h"
#include "printlists/report/exports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace report {

namespace {

// Page n (1-based) of an export under aDatei.
QString SeitenDatei(const QString& aDatei, int n, ExportArt aArt) {
    if (n == 1)
        return aDatei;
    const QFileInfo info(aDatei);
    QString stamm = aDatei;
    if (!info.suffix().isEmpty())
        stamm.chop(info.suffix().size() + 1);
    const bool eigeneEndung = !info.suffix().isEmpty() && ArtNachEndung(aDatei) == aArt;
    const QString endung = eigeneEndung ? info.suffix() : ExportFormatVon(aArt).endung;
    return stamm + QStringLiteral("_%1.").arg(n) + endung;
}

// A new page is written under this name beside its own, an earlier page waits
// under the other until the new ones stand.
QString NeuerSeitenName(const QString& aDatei) {
    return aDatei + QStringLiteral(".~seite");
}

QString AlterSeitenName(const QString& aDatei) {
    return aDatei + QStringLiteral(".~alt");
}

ExportSchrittFn& SchrittErsatz() {
    static ExportSchrittFn ersatz;
    return ersatz;
}

// rename(2): it replaces a file standing at the new name, which QFile::rename refuses;
// in another's folder with his rights.
bool Umbenennen(const QString& aVon, const QString& aNach) {
    if (const ExportSchrittFn& ersatz = SchrittErsatz(); ersatz && !ersatz(aVon, aNach))
        return false;
    return ImOrdnerUmbenennen(aVon, aNach) == 0;
}

bool IstDatei(const QString& aDatei) {
    const QFileInfo info(aDatei);
    return info.isFile() || info.isSymLink();
}

// True when the file is gone afterwards.
bool Loeschen(const QString& aDatei) {
    if (const ExportSchrittFn& ersatz = SchrittErsatz(); ersatz && !ersatz(aDatei, QString()))
        return !IstDatei(aDatei);
    ImOrdnerEntfernen(aDatei);
    return !IstDatei(aDatei);
}

// Removes the files; a message naming those that stay (a folder turned read-only),
// below aGrund, is thrown.
void Entfernen(const QStringList& aDateien, const QString& aGrund) {
    QStringList geblieben;
    for (const QString& d : aDateien)
        if (!Loeschen(d))
            geblieben << QStringLiteral("\"%1\"").arg(d);
    if (!geblieben.isEmpty())
        throw Fehler(aGrund + QStringLiteral("\n\rDiese Dateien des Exports konnten nicht entfernt werden: %1")
                                  .arg(geblieben.join(QStringLiteral(", "))));
}

// The lock beside the first page: it keeps the journal of what an export's renames
// leave (RestJournal), with the rights of the first page, for as long as there is
// something to mend; an export whose pages stand removes it.
QString ExportSperrdatei(const QString& aDatei) {
    return DateiSperre::SperrdateiZu(aDatei);
}

// Another export of the same name renames its pages in a moment.
constexpr int kExportSperreWarteMs = 5000;

// The lock is held on the file that stands under its name: an export that finished
// while this one waited has removed the one it held.
bool SperreStehtNoch(const DateiSperre& aSperre, const QString& aSperrdatei) {
    struct stat offen {};
    struct stat benannt {};
    return ::fstat(aSperre.deskriptor(), &offen) == 0 && offen.st_nlink > 0 &&
           ::lstat(QFile::encodeName(aSperrdatei).constData(), &benannt) == 0 && benannt.st_dev == offen.st_dev &&
           benannt.st_ino == offen.st_ino;
}

// Takes the export's lock; one removed meanwhile is taken anew where it now stands,
// so that two exports never hold two locks of one name.
std::unique_ptr<DateiSperre> ExportSperreNehmen(const QString& aDatei) {
    const QString sperrdatei = ExportSperrdatei(aDatei);
    for (int versuch = 0; versuch < 8; ++versuch) {
        auto sperre = std::make_unique<DateiSperre>(sperrdatei, kExportSperreWarteMs, aDatei, QStringList{aDatei});
        SperreVerlangen(*sperre, aDatei);
        if (SperreStehtNoch(*sperre, sperrdatei))
            return sperre;
    }
    throw Fehler(QStringLiteral("Die Datei \"%1\" wird gerade von einem anderen Programm bearbeitet. "
                                "Bitte versuchen Sie es noch einmal.")
                     .arg(aDatei));
}

// What stands under the page names of aDatei, found in its folder whatever numbers
// are missing: the pages (1 = aDatei) and what an interrupted export left beside
// them: pages put aside (".~alt"), new pages written (".~seite") and one begun. A
// leftover that no export recorded in the lock's journal, or that someone who may
// not write its page could have made (FremderRestGrund), is no export's: it is left
// as it is and counts for nothing.
struct SeitenStand {
    RestJournal journal;
    std::set<int> seiten;
    std::set<int> alt;
    std::set<int> neu;
    std::set<int> begonnen;
    // The highest number with a leftover, 0 without.
    int HoechsterRest() const {
        int n = 0;
        for (const std::set<int>* r : {&alt, &neu, &begonnen})
            if (!r->empty())
                n = std::max(n, *r->rbegin());
        return n;
    }
    bool HatRest(int n) const { return alt.count(n) || neu.count(n) || begonnen.count(n); }
    // The leftovers not counted, with their pages and why.
    struct Fremd {
        QString rest;
        QString seite;
        QString grund;
    };
    std::vector<Fremd> fremde;
};

// aSperre: the export's lock where it is held, whose journal is read; else the lock
// file is looked at without it.
SeitenStand StandLesen(ExportArt aArt, const QString& aDatei, const DateiSperre* aSperre = nullptr) {
    SeitenStand stand;
    stand.journal = aSperre ? RestJournal::Lesen(*aSperre) : RestJournal::Lesen(ExportSperrdatei(aDatei), {aDatei});
    const QFileInfo info(aDatei);
    const QString erste = info.fileName();
    const QString zweite = QFileInfo(SeitenDatei(aDatei, 2, aArt)).fileName();
    const qsizetype stelle = zweite.lastIndexOf(QStringLiteral("_2."));
    const QString alt = AlterSeitenName(QString()), neu = NeuerSeitenName(QString()),
                  begonnen = AtomarTempName(NeuerSeitenName(QString()));
    const QRegularExpression muster(QStringLiteral("^%1_([1-9][0-9]{0,6})%2(%3|%4|%5)?$")
                                        .arg(QRegularExpression::escape(zweite.left(stelle)),
                                             QRegularExpression::escape(zweite.mid(stelle + 2)),
                                             QRegularExpression::escape(begonnen), QRegularExpression::escape(alt),
                                             QRegularExpression::escape(neu)));
    const QDir ordner(info.absolutePath());
    // Broken links count as files, as they do for the page names themselves.
    for (const QString& name : ordner.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (!IstDatei(ordner.filePath(name)))
            continue;
        int n = 1;
        QString rest;
        if (name.startsWith(erste) && (name.size() == erste.size() || name.mid(erste.size()) == alt ||
                                       name.mid(erste.size()) == neu || name.mid(erste.size()) == begonnen)) {
            rest = name.mid(erste.size());
        } else if (const QRegularExpressionMatch m = muster.match(name); m.hasMatch()) {
            n = m.captured(1).toInt();
            rest = m.captured(2);
            if (n < 2)
                continue;
        } else {
            continue;
        }
        if (rest.isEmpty()) {
            stand.seiten.insert(n);
            continue;
        }
        const QString seite = SeitenDatei(aDatei, n, aArt);
        if (const QString grund = UnverzeichneterRestGrund(stand.journal, ordner.filePath(name), seite);
            !grund.isEmpty()) {
            stand.fremde.push_back({ordner.filePath(name), seite, grund});
            continue;
        }
        if (rest == alt)
            stand.alt.insert(n);
        else if (rest == neu)
            stand.neu.insert(n);
        else
            stand.begonnen.insert(n);
    }
    return stand;
}

// The earlier pages from 2 on that an export of aAnzahl pages replaces or removes:
// those that follow without a gap (where an interrupted export left something of a
// page, that is no gap), and any up to the new count or the highest leftover.
QStringList FruehereSeitenVon(const SeitenStand& aStand, ExportArt aArt, const QString& aDatei, int aAnzahl) {
    std::set<int> nummern;
    for (int n = 2; aStand.seiten.count(n) || aStand.HatRest(n); ++n)
        if (aStand.seiten.count(n))
            nummern.insert(n);
    const int bis = std::max(aAnzahl, aStand.HoechsterRest());
    for (const int n : aStand.seiten)
        if (n >= 2 && n <= bis)
            nummern.insert(n);
    QStringList dateien;
    for (const int n : nummern)
        dateien << SeitenDatei(aDatei, n, aArt);
    return dateien;
}

// An export that was interrupted while its pages took their names is finished
// (once a page was put aside, every new page had been written) or, before that,
// undone; what it began writing goes either way. Where the journal counts for
// nothing, every leftover is set aside under a new name instead, so that no page of
// an interrupted export is lost and the new export can take the names.
void UnterbrochenenExportAufloesen(ExportArt aArt, const QString& aDatei, const DateiSperre* aSperre) {
    const SeitenStand stand = StandLesen(aArt, aDatei, aSperre);
    for (const SeitenStand::Fremd& f : stand.fremde) {
        if (stand.journal.Unvollstaendig())
            RestBeiseitelegen(kEreignisFremderRest, f.rest, f.seite, f.grund);
        else
            FremdenRestMelden(kEreignisFremderRest, f.rest, f.seite, f.grund, false);
    }
    const auto name = [&](int n) { return SeitenDatei(aDatei, n, aArt); };
    QStringList weg;
    for (const int n : stand.begonnen)
        weg << AtomarTempName(NeuerSeitenName(name(n)));
    if (!stand.alt.empty()) {
        // Earlier pages beyond the new ones that were not yet put aside go as well,
        // where whoever could have left what says so may write them.
        if (!stand.neu.empty()) {
            const int anzahl = *stand.neu.rbegin();
            const QStringList neueSeiten = SeitenDateien(aDatei, anzahl, aArt);
            QStringList reste;
            for (const int n : stand.alt)
                reste << AlterSeitenName(name(n));
            for (const int n : stand.neu)
                reste << NeuerSeitenName(name(n));
            for (const QString& d : FruehereSeitenVon(stand, aArt, aDatei, anzahl)) {
                if (neueSeiten.contains(d))
                    continue;
                bool darf = true;
                for (const QString& rest : reste) {
                    if (const QString grund = UnverzeichneterRestGrund(stand.journal, rest, d);
                        darf && !grund.isEmpty()) {
                        FremdenRestMelden(kEreignisFremderRest, rest, d, grund, false);
                        darf = false;
                    }
                }
                if (darf)
                    weg << d;
            }
        }
        for (const int n : stand.neu)
            if (!Umbenennen(NeuerSeitenName(name(n)), name(n)))
                throw Fehler(SchreibFehlerText(name(n)));
        for (const int n : stand.alt)
            weg << AlterSeitenName(name(n));
    } else {
        for (const int n : stand.neu)
            weg << NeuerSeitenName(name(n));
    }
    Entfernen(weg, SchreibFehlerText(aDatei));
}

// The new pages take their names: the files standing there and the rest of the
// earlier export step aside first, so that a rename that fails can put everything
// back as it was; once all stand they go.
void SeitenEinsetzen(const QStringList& aNeue, const QStringList& aDateien, const QStringList& aAlte) {
    QStringList beiseite;
    QStringList eingesetzt;
    const auto zurueck = [&](const QString& aText) {
        for (const QString& d : eingesetzt)
            Loeschen(d);
        for (const QString& a : beiseite)
            Umbenennen(AlterSeitenName(a), a);
        // A new page at a name no earlier page had must go; the others stand back.
        QStringList weg = aNeue;
        for (const QString& d : eingesetzt)
            if (!beiseite.contains(d))
                weg << d;
        Entfernen(weg, aText);
        throw Fehler(aText);
    };
    for (const QString& a : aAlte) {
        // Another's file that stayed under the name (in a sticky folder) is said.
        if (!Umbenennen(a, AlterSeitenName(a)))
            zurueck(SchreibFehlerText(a) + RestHindernis(AlterSeitenName(a), a));
        beiseite << a;
    }
    for (int i = 0; i < aNeue.size(); ++i) {
        if (!Umbenennen(aNeue.at(i), aDateien.at(i)))
            zurueck(SchreibFehlerText(aDateien.at(i)));
        eingesetzt << aDateien.at(i);
    }
    QStringList weg;
    for (const QString& a : beiseite)
        weg << AlterSeitenName(a);
    Entfernen(weg, SchreibFehlerText(aDateien.front()));
    if (!aDateien.isEmpty())
        OrdnerSichern(aDateien.front());
}

// Refuses the picture export before its first page when the pages may not fit.
void BilderPlatzPruefen(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei) {
    const QString ordner = QFileInfo(aDatei).absolutePath();
    const qint64 frei = FreierPlatz(ordner);
    const qint64 bedarf = BilderPlatzBedarf(aBericht, aArt);
    if (frei >= 0 && bedarf > frei)
        throw Fehler(BilderPlatzText(aArt, aBericht.pageCount(), bedarf, ordner, frei));
}

// A4, for comparing the formats' needs.
const QSizeF kVergleichsSeite(794, 1123);

} // namespace

QStringList SeitenDateien(const QString& aDatei, int aAnzahl, ExportArt aArt) {
    QStringList dateien{aDatei};
    for (int n = 2; n <= aAnzahl; ++n)
        dateien << SeitenDatei(aDatei, n, aArt);
    return dateien;
}

QStringList FruehereSeiten(ExportArt aArt, const QString& aDatei, int aAnzahl) {
    const SeitenStand stand = StandLesen(aArt, aDatei);
    QStringList dateien = FruehereSeitenVon(stand, aArt, aDatei, aAnzahl);
    // And what an interrupted export left beside the pages.
    for (const int n : stand.alt)
        dateien << AlterSeitenName(SeitenDatei(aDatei, n, aArt));
    for (const int n : stand.neu)
        dateien << NeuerSeitenName(SeitenDatei(aDatei, n, aArt));
    for (const int n : stand.begonnen)
        dateien << AtomarTempName(NeuerSeitenName(SeitenDatei(aDatei, n, aArt)));
    return dateien;
}

void ExportSchritteErsetzen(ExportSchrittFn aErsatz) {
    SchrittErsatz() = std::move(aErsatz);
}

QString FruehereSeitenFrage(const QStringList& aDateien) {
    constexpr int kGenannt = 10;
    QStringList namen;
    for (const QString& d : aDateien.mid(0, kGenannt))
        namen << QFileInfo(d).fileName();
    QString liste = namen.join(QStringLiteral(", "));
    if (aDateien.size() > kGenannt)
        liste += QStringLiteral(" und %1 weitere").arg(aDateien.size() - kGenannt);
    return QStringLiteral("Die Seiten eines früheren Exports unter diesem Namen werden ersetzt oder gelöscht: %1."
                          "\n\rMöchten Sie fortfahren?")
        .arg(liste);
}

qint64 BildBytesHoechstens(const QSizeF& aGroesse, ExportArt aArt) {
    const QSize punkte = SeitenBildPunkte(aGroesse);
    const qint64 w = std::max(0, punkte.width());
    const qint64 h = std::max(0, punkte.height());
    // Each bound holds for any picture, noise included; headers, tables and the
    // writers' own chunks fit in the fixed part.
    constexpr qint64 kKopf = 16384;
    switch (aArt) {
    case ExportArt::Bmp: // 24 bits, rows padded to four bytes
        return 54 + ((w * 3 + 3) & ~qint64(3)) * h;
    case ExportArt::Png: {
        // A filter byte a row and three bytes a point (the page has no alpha); deflate
        // grows what it cannot pack by a block header now and then, the chunks by 12
        // bytes each.
        const qint64 roh = h * (1 + w * 3);
        return roh + roh / 100 + kKopf;
    }
    case ExportArt::Jpeg: // the encoder's worst case: six bytes a point of whole 16-point blocks
        return ((w + 15) & ~qint64(15)) * ((h + 15) & ~qint64(15)) * 6 + kKopf;
    case ExportArt::Tiff: {
        // LZW: at most a 12-bit code for each byte, three bytes a point.
        const qint64 roh = w * h * 3;
        return roh * 3 / 2 + roh / 100 + h * 16 + kKopf;
    }
    case ExportArt::Gif: // LZW: at most a 12-bit code a point, a length byte each 255
        return w * h * 3 / 2 + w * h / 100 + kKopf;
    default:
        return 0;
    }
}

qint64 BilderPlatzBedarf(const PreparedReport& aBericht, ExportArt aArt) {
    qint64 bedarf = 0;
    for (const PreparedPage& seite : aBericht.pages)
        bedarf += BildBytesHoechstens(seite.size, aArt);
    return bedarf;
}

QString BilderPlatzText(ExportArt aArt, int aSeiten, qint64 aBedarf, const QString& aOrdner, qint64 aFrei) {
    // The format that needs least, when that is less than the chosen one.
    const ExportFormat* sparsamer = nullptr;
    qint64 wenigste = BildBytesHoechstens(kVergleichsSeite, aArt);
    for (const ExportFormat& f : ExportFormate()) {
        if (!IstBildformat(f.art))
            continue;
        if (const qint64 b = BildBytesHoechstens(kVergleichsSeite, f.art); b < wenigste) {
            wenigste = b;
            sparsamer = &f;
        }
    }
    const QString rat =
        sparsamer ? QStringLiteral("einen anderen Ordner oder ein sparsameres Bildformat wie %1").arg(sparsamer->name)
                  : QStringLiteral("einen anderen Ordner");
    return QStringLiteral("Für den Export ist nicht genug Speicherplatz frei: Die %1 Bilddateien brauchen bis zu %2, "
                          "im Ordner \"%3\" sind nur noch %4 frei. Bitte wählen Sie %5.")
        .arg(aSeiten)
        .arg(GroesseText(aBedarf), aOrdner, GroesseText(aFrei), rat);
}

void BilderExportieren(ExportArt aArt, const PreparedReport& aBericht, const QString& aDatei,
                       const ProgressFn& aFortschritt) {
    const int anzahl = aBericht.pageCount();
    if (anzahl == 0)
        return;
    const QStringList dateien = SeitenDateien(aDatei, anzahl, aArt);
    BilderPlatzPruefen(aArt, aBericht, aDatei);
    // Under the lock, where an export ever made one: a lock file appears only with
    // the first renames, so that a cancel before them leaves the folder as it was.
    std::unique_ptr<DateiSperre> sperre;
    const auto sperren = [&] {
        if (!sperre)
            sperre = ExportSperreNehmen(aDatei);
    };
    if (IstDatei(ExportSperrdatei(aDatei)))
        sperren();
    // The earlier pages as an interrupted export left them and once it is resolved.
    QStringList fruehere = FruehereSeitenVon(StandLesen(aArt, aDatei, sperre.get()), aArt, aDatei, anzahl);
    UnterbrochenenExportAufloesen(aArt, aDatei, sperre.get());
    if (sperre)
        RestJournal::Leeren(*sperre);
    fruehere << FruehereSeitenVon(StandLesen(aArt, aDatei), aArt, aDatei, anzahl);
    // The lock stands only while something is left to mend: emptied and removed, while
    // this export holds it, once the pages stand or the folder is as before. One it
    // could not take is another export's and stays as that one keeps it.
    const auto sperreAufgeben = [&] {
        if (!sperre || !sperre->gesperrt())
            return;
        RestJournal::Leeren(*sperre);
        ImOrdnerEntfernen(ExportSperrdatei(aDatei));
    };
    QStringList neue;
    RestJournal journal;
    try {
        for (int i = 0; i < anzahl; ++i) {
            SeitenFortschritt(aFortschritt, i, anzahl);
            const QByteArray daten = BildBytes(aBericht, i, aArt);
            const QString seite = NeuerSeitenName(dateien.at(i));
            // Another's file under the names the page is written to would give the page
            // its owner, or keep the page out: said, and not taken.
            if (const QString imWeg =
                    RestHindernis(seite, dateien.at(i)) + RestHindernis(AtomarTempName(seite), dateien.at(i));
                !imWeg.isEmpty())
                throw Fehler(SchreibFehlerText(dateien.at(i)) + imWeg);
            try {
                ExportDateiSchreiben(daten, seite);
            } catch (const AusgabeAbgebrochen&) {
                throw;
            } catch (const Fehler&) {
                throw Fehler(SchreibFehlerText(dateien.at(i)));
            }
            // Only now: a page not written left nothing of its own under its name.
            neue << seite;
            journal.Eintragen(QFileInfo(seite).fileName(), RestJournal::Pruefsumme(daten));
        }
    } catch (const Fehler& f) {
        sperreAufgeben();
        Entfernen(neue, f.text());
        throw;
    } catch (...) {
        for (const QString& n : neue)
            Loeschen(n);
        throw;
    }
    QStringList alte;
    for (const QString& d : QStringList{aDatei} + fruehere)
        if (!alte.contains(d) && IstDatei(d))
            alte << d;
    // Before the first rename, what a stop on the way would leave.
    try {
        sperren();
        for (const QString& a : alte) {
            // A page this account cannot read is not recorded: put aside, it counts for
            // nothing.
            QByteArray bytes;
            if (DateiGanzLesen(a, bytes))
                journal.Eintragen(QFileInfo(AlterSeitenName(a)).fileName(), RestJournal::Pruefsumme(bytes));
        }
        if (const QString grund = journal.Schreiben(*sperre, ExportSperrdatei(aDatei)); !grund.isEmpty())
            throw Fehler(SchreibFehlerText(aDatei) + QLatin1Char(' ') + grund);
    } catch (const Fehler& f) {
        sperreAufgeben();
        Entfernen(neue, f.text());
        throw;
    }
    // Anything but a refusal stops the export where it is (as a power cut would): the
    // journal then stays for the next one.
    try {
        SeitenEinsetzen(neue, dateien, alte);
    } catch (const Fehler&) {
        sperreAufgeben();
        throw;
    }
    // The pages stand; one that waits for the lock takes a new one.
    sperreAufgeben();
}

} // namespace report
