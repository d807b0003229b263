#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/free_space.h"
#include "printlists/report/exports.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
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

// rename(2): it replaces a file standing at the new name, which QFile::rename refuses.
bool Umbenennen(const QString& aVon, const QString& aNach) {
    return std::rename(QFile::encodeName(aVon).constData(), QFile::encodeName(aNach).constData()) == 0;
}

void Loeschen(const QString& aDatei) {
    ::unlink(QFile::encodeName(aDatei).constData());
}

bool IstDatei(const QString& aDatei) {
    const QFileInfo info(aDatei);
    return info.isFile() || info.isSymLink();
}

// The new pages take their names: the files standing there and the rest of the
// earlier export step aside first, so that a rename that fails can put everything
// back as it was; once all stand they go.
void SeitenEinsetzen(const QStringList& aNeue, const QStringList& aDateien, const QStringList& aAlte) {
    QStringList beiseite;
    QStringList eingesetzt;
    const auto zurueck = [&](const QString& aWo) {
        for (const QString& d : eingesetzt)
            Loeschen(d);
        for (const QString& a : beiseite)
            Umbenennen(AlterSeitenName(a), a);
        for (const QString& n : aNeue)
            Loeschen(n);
        throw Fehler(SchreibFehlerText(aWo));
    };
    for (const QString& a : aAlte) {
        if (!Umbenennen(a, AlterSeitenName(a)))
            zurueck(a);
        beiseite << a;
    }
    for (int i = 0; i < aNeue.size(); ++i) {
        if (!Umbenennen(aNeue.at(i), aDateien.at(i)))
            zurueck(aDateien.at(i));
        eingesetzt << aDateien.at(i);
    }
    for (const QString& a : beiseite)
        Loeschen(AlterSeitenName(a));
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
    QStringList dateien;
    for (int n = 2;; ++n) {
        const QString d = SeitenDatei(aDatei, n, aArt);
        if (!IstDatei(d))
            break;
        dateien << d;
    }
    // A new page's name beyond that run may hold a file, too: it is replaced.
    for (int n = dateien.size() + 2; n <= aAnzahl; ++n) {
        if (const QString d = SeitenDatei(aDatei, n, aArt); IstDatei(d))
            dateien << d;
    }
    return dateien;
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
    QStringList neue;
    try {
        for (int i = 0; i < anzahl; ++i) {
            SeitenFortschritt(aFortschritt, i, anzahl);
            const QByteArray daten = BildBytes(aBericht, i, aArt);
            neue << NeuerSeitenName(dateien.at(i));
            try {
                ExportDateiSchreiben(daten, neue.last());
            } catch (const Fehler&) {
                throw Fehler(SchreibFehlerText(dateien.at(i)));
            }
        }
    } catch (...) {
        for (const QString& n : neue)
            Loeschen(n);
        throw;
    }
    QStringList alte;
    if (IstDatei(aDatei))
        alte << aDatei;
    alte << FruehereSeiten(aArt, aDatei, anzahl);
    SeitenEinsetzen(neue, dateien, alte);
}

} // namespace report
