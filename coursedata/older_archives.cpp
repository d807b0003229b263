/*
 * Restores an older backup archive into the work folder PfadTempSe. The archive holds a signature
 * (ten bytes, optionally preceded by "x"), a little-endian entry count, one header per entry (an
 * unused word, the packed size, the name length and the name), and then the packed data of the
 * entries in header order. SicherungMitgliedExtrahieren finds one member by file name, skips the
 * packed bytes of the entries before it, run-length decodes it block by block through
 * TLauflaengenEntpacker and writes it under a size cap. AltsicherungWiederherstellen drives this
 * for a fixed member list and records the archive, which SicherungBenennen then uses to phrase
 * messages.
 */
#include "coursedata/older_archives.h"

#include "coursedata/older_tables_check.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/data/turbodb_reader.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/folder_account.h"
#include "foundation/files/paths.h"
#include "foundation/files/size_cap.h"
#include "foundation/text/ansi_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

// Only the first nine characters of the signature are compared; the entry count starts right after
// these ten bytes.
constexpr int kKennungLaenge = 10;
// Packed bytes read per step; a run code split across two blocks is completed from the unpacker's
// remainder.
constexpr qint64 kBlock = 10000;
// Names of the older files are short; a longer one means a damaged header.
constexpr int kMaxNamenLaenge = 4096;

// What a restore takes out, in this order: the six older tables, then the files
// that may be missing.
const char* const kMitglieder[] = {"SeSchueler.dat", "SeFach.dat",   "SeKurs.dat",    "SeLehrer.dat", "SeKlasse.dat",
                                   "SeBlockung.dat", "Jahrgang.ini", "SeAuswahl.ini", "configpp.xml"};
// The first six names in kMitglieder are the tables, whose absence is reported; the rest are
// extracted without a message when missing.
constexpr int kTabellen = 6;

const QString kArchivUngueltig = QStringLiteral("Datei %1 ist keine gültige Sicherungskopie.");

// An entry header as the archive lists it: the packed size, and the name cut down to its part
// after the last slash or backslash.
struct Eintrag {
    qint32 groesse = 0;
    QString name; // the file-name part as stored
};

// A name that leaves the work folder, or anything but a plain file name, is no
// member we write.
bool IstSchlichterName(const QString& aName) {
    // Only letters, digits, underscore, point and hyphen are allowed, so no separator, drive or
    // space reaches the written path; "." and ".." match the pattern and are therefore refused
    // separately.
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    return aName != QLatin1String(".") && aName != QLatin1String("..") && muster.match(aName).hasMatch();
}

QString Dateinamensteil(const QString& aName) {
    // Whichever separator comes last counts; with none, both searches give -1 and the whole name
    // stays. For example, "C:\Daten\SeKurs.dat" gives "SeKurs.dat".
    const qsizetype trenner = std::max(aName.lastIndexOf(QLatin1Char('\\')), aName.lastIndexOf(QLatin1Char('/')));
    return aName.mid(trenner + 1);
}

bool GanzLesen(QFile& aDatei, char* aZiel, qint64 aLaenge) {
    // A short read counts as failure, so a header cut off by the end of the file is caught.
    return aDatei.read(aZiel, aLaenge) == aLaenge;
}

bool Int32Lesen(QFile& aDatei, qint32& aWert) {
    unsigned char b[4];
    if (!GanzLesen(aDatei, reinterpret_cast<char*>(b), 4))
        return false;
    // Little-endian: the bytes 01 00 00 00 give 1.
    aWert = qint32(quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
    return true;
}

// Offset of the signature: 1 for a file that begins with "x" and then the signature.
qint64 KennungVersatz(const QString& aKennung, const QString& aArchiv) {
    return SicherungKennungPruefen(aKennung, aArchiv) == 2 ? 1 : 0;
}

void DateiBeschreibbar(const QString& aDatei) {
    DateiBeschreibbarMachen(aDatei);
}

} // namespace

// A code byte b of 128 or more is followed by b-128 literal bytes, and one from 1 to 127 by a
// single byte repeated b times; a zero byte is skipped. For example, 131 A B C gives "ABC", and 4
// * gives "****".
QByteArray TLauflaengenEntpacker::Entpacken(const QByteArray& aBlock) {
    // Bytes left over from the previous block come first.
    const QByteArray daten = m_rest + aBlock;
    QByteArray aus;
    const auto* p = reinterpret_cast<const unsigned char*>(daten.constData());
    const qsizetype n = daten.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned b = p[i];
        if (b >= 128) {
            const qsizetype laenge = qsizetype(b) - 128;
            // An incomplete literal run is kept, from its code byte on, for the next call.
            if (i + 1 + laenge > n)
                break;
            aus.append(reinterpret_cast<const char*>(p + i + 1), laenge);
            i += 1 + laenge;
        } else if (b > 0) {
            if (i + 1 >= n)
                break;
            aus.append(qsizetype(b), char(p[i + 1]));
            i += 2;
        } else {
            ++i;
        }
    }
    // Everything from i on, which is empty when the data ended on a code boundary.
    m_rest = daten.mid(i);
    return aus;
}

// Returns 1 when the file begins with the signature, 2 when it begins with "x" and then the
// signature, and 0 otherwise or when the file cannot be opened. An empty signature never matches.
int SicherungKennungPruefen(const QString& aKennung, const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        return 0;
    // Eleven bytes are read so that a signature behind the leading "x" is covered.
    const QByteArray anfang = datei.read(kKennungLaenge + 1);
    const QByteArray kennung = Ansi::encode(aKennung.left(9));
    if (kennung.isEmpty())
        return 0;
    if (anfang.startsWith(kennung))
        return 1;
    if (anfang.startsWith('x') && anfang.mid(1).startsWith(kennung))
        return 2;
    return 0;
}

// aEntpacken 1 run-length decodes the member; any other value copies the bytes as they are.
// Returns false when no plain-named entry matches aMitglied (ignoring case) or its packed size is
// 0. Throws Fehler for a damaged or unreadable archive, a failed write, or a member over the size
// cap.
bool SicherungMitgliedExtrahieren(int aEntpacken, const QString& aKennung, const QString& aArchiv,
                                  const QString& aMitglied, const QString& aZielordner, const QString& aAnzeigename,
                                  const QString& aZielname, qint64 aGrenze) {
    const QString anzeige = aAnzeigename.isEmpty() ? aArchiv : aAnzeigename;
    const auto nichtLesbar = [&] {
        return Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(anzeige));
    };
    QFile archiv(aArchiv);
    if (!archiv.open(QIODevice::ReadOnly))
        throw nichtLesbar();
    const auto ungueltig = [&] { return Fehler(kArchivUngueltig.arg(anzeige)); };

    // The header follows the signature, one byte later for an archive that begins with "x".
    const qint64 versatz = KennungVersatz(aKennung, aArchiv);
    qint32 anzahl = 0;
    if (!archiv.seek(versatz + kKennungLaenge) || !Int32Lesen(archiv, anzahl))
        throw ungueltig();
    // A negative or oversized count marks a damaged header, not a list to walk.
    if (anzahl < 0 || anzahl > MaxSicherungEintraege)
        throw ungueltig();

    const QString gesucht = aMitglied.toUpper();
    qint64 vorher = 0; // packed bytes of the entries before the member
    int gefunden = -1;
    Eintrag mitglied;
    // Every header is read, even after the match, because the data begin only after the last
    // header.
    for (int e = 0; e < anzahl; ++e) {
        qint32 unbenutzt = 0;
        Eintrag eintrag;
        qint32 laenge = 0;
        if (!Int32Lesen(archiv, unbenutzt) || !Int32Lesen(archiv, eintrag.groesse) || !Int32Lesen(archiv, laenge))
            throw ungueltig();
        if (eintrag.groesse < 0 || laenge < 0 || laenge > kMaxNamenLaenge)
            throw ungueltig();
        QByteArray name(laenge, '\0');
        if (laenge > 0 && !GanzLesen(archiv, name.data(), laenge))
            throw ungueltig();
        eintrag.name = Dateinamensteil(Ansi::decode(name));
        // The first plain-named match wins; later entries are still read but not taken.
        if (gefunden < 0 && IstSchlichterName(eintrag.name) && eintrag.name.toUpper() == gesucht) {
            gefunden = e;
            mitglied = eintrag;
        }
        // Sizes are summed only up to the match, because entries lie in the data in header order.
        // For example, sizes 100 and 250 before the member put its data at kopfEnde + 350.
        if (gefunden < 0)
            vorher += eintrag.groesse;
    }
    if (gefunden < 0 || mitglied.groesse == 0)
        return false;

    const qint64 kopfEnde = archiv.pos();
    if (!aZielname.isEmpty())
        mitglied.name = aZielname;
    const QString zielDatei = QDir(aZielordner).filePath(mitglied.name);
    // A file of the same name in another letter case would be found by the readers
    // in its place.
    const QStringList alte = QDir(aZielordner).entryList(QDir::Files | QDir::Hidden);
    for (const QString& alt : alte) {
        // The exact name is left in place; only names differing in case are removed.
        if (alt != mitglied.name && alt.compare(mitglied.name, Qt::CaseInsensitive) == 0)
            ImOrdnerEntfernen(QDir(aZielordner).filePath(alt));
    }

    // The target file is replaced only at ersetzen, after every block has been written and the
    // size checked.
    AtomareErsetzung aus(zielDatei);
    if (!aus.offen())
        throw Fehler(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(zielDatei)));
    // Skips over the packed data of the earlier entries.
    archiv.seek(kopfEnde + vorher);

    TLauflaengenEntpacker entpacker;
    qint64 offen = mitglied.groesse;
    qint64 geschrieben = 0;
    while (offen > 0) {
        // Reads at most what the entry has left, so the next entry's bytes are never taken.
        const QByteArray block = archiv.read(std::min(offen, kBlock));
        if (block.isEmpty())
            break;
        offen -= block.size();
        const QByteArray teil = aEntpacken == 1 ? entpacker.Entpacken(block) : block;
        geschrieben += teil.size();
        // The cap is checked on the unpacked bytes, since a small packed member can unpack far
        // larger. The limit is the smaller of aGrenze and MaxSicherungMitglied, checked before
        // each block is written.
        MitgliedgroessePruefen(mitglied.name, anzeige, geschrieben, std::min<qint64>(aGrenze, MaxSicherungMitglied));
        if (!aus.schreiben(teil))
            throw Fehler(MitSchreibfehlerGrund(
                QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(zielDatei)));
    }
    if (archiv.error() != QFileDevice::NoError)
        throw nichtLesbar();
    // Data that end before the recorded size: the archive is cut short, and a short
    // table would be taken for a whole one.
    if (offen > 0)
        throw ungueltig();
    if (!aus.ersetzen())
        throw Fehler(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(zielDatei)));
    return true;
}

namespace {
// The archive of the last restore that got through extraction; it is cleared when a restore
// starts, so it stays empty after one that stops early.
QString& LetzteSicherung() {
    static QString archiv;
    return archiv;
}
} // namespace

QString WiederhergestellteSicherung() {
    return LetzteSicherung();
}

// Quoted paths "<work folder>/<name>" become "<name>" followed by " aus der Sicherungskopie" and
// the archive. A text starting with a member name and ": " gets that name quoted the same way, or
// loses the prefix when its rest already names that member. The text is unchanged without an
// archive or a work folder.
QString SicherungBenennen(QString aText, const QString& aArchiv, const QString& aArbeitsordner,
                          const QStringList& aMitglieder) {
    if (aArchiv.isEmpty() || aArbeitsordner.isEmpty())
        return aText;
    const QString inArchiv = QStringLiteral(" aus der Sicherungskopie \"%1\"").arg(aArchiv);
    const QRegularExpression pfad(QLatin1Char('"') + QRegularExpression::escape(QDir(aArbeitsordner).path()) +
                                  QStringLiteral("/([^\"/]+)\""));
    QStringList benannt;
    // The search goes on one past the match start, because the replacement has changed the text
    // after it.
    for (QRegularExpressionMatch treffer = pfad.match(aText); treffer.hasMatch();
         treffer = pfad.match(aText, treffer.capturedStart() + 1)) {
        benannt.append(treffer.captured(1));
        aText.replace(treffer.capturedStart(), treffer.capturedLength(),
                      QLatin1Char('"') + treffer.captured(1) + QLatin1Char('"') + inArchiv);
    }
    for (const QString& name : aMitglieder) {
        const QString vorne = name + QStringLiteral(": ");
        if (!aText.startsWith(vorne, Qt::CaseInsensitive))
            continue;
        // The rest already names the member in the archive: once is enough.
        if (benannt.contains(aText.left(name.size()), Qt::CaseInsensitive))
            return aText.mid(vorne.size());
        return QLatin1Char('"') + aText.left(name.size()) + QLatin1Char('"') + inArchiv + aText.mid(name.size());
    }
    return aText;
}

// Returns true only when all six tables were found; it returns false on a failed copy, a wrong
// signature or a declined confirmation.
bool AltsicherungWiederherstellen(const QString& aKennung, bool aNachfragen, const QString& aArchiv) {
    LetzteSicherung().clear();
    if (PfadTempSe.isEmpty())
        throw Fehler(QStringLiteral("Es ist kein Arbeitsordner für die Wiederherstellung angelegt."));
    StrukturverzeichnisEinlesen();
    DatenbankOrdnerFreigeben(PfadTempSe);

    // Extraction reads this copy, never aArchiv itself; aArchiv only names the archive in
    // messages.
    const QString kopie = PfadTempSe + QStringLiteral("/tmp.se6");
    // A copy left from before is made writable, so the new copy can overwrite it.
    DateiBeschreibbar(kopie);
    if (DateiKopieren(aArchiv, kopie) != 1) {
        MessageDlg(QStringLiteral("Fehler beim Kopieren! Sicherungsdatei %1 Datei nicht einlesbar.").arg(aArchiv),
                   MessageKind::Error, mbOK);
        return false;
    }
    DateiBeschreibbar(kopie);

    // The copy is removed on every way out, also when an extraction raises.
    struct KopieEntfernen {
        QString datei;
        ~KopieEntfernen() { DateiEntfernen(datei); }
    } aufraeumen{kopie};

    // The signature is checked on the copy, because the copy is the file that the extraction
    // reads.
    if (SicherungKennungPruefen(aKennung, kopie) == 0) {
        MessageDlg(kArchivUngueltig.arg(aArchiv), MessageKind::Error, mbOK);
        return false;
    }
    if (aNachfragen && MessageDlg(QStringLiteral("Aktuelle Daten werden überschrieben!\r\nWollen Sie das wirklich?"),
                                  MessageKind::Confirmation, mbOKCancel) != mrOk)
        return false;

    // Members of an earlier restore that this archive may lack must not be taken
    // over with it.
    const auto mitgliederEntfernen = [] {
        for (const char* name : kMitglieder)
            DateiEntfernen(DateiImOrdner(PfadTempSe, QString::fromLatin1(name)));
    };
    mitgliederEntfernen();

    bool fehlt = false;
    try {
        TemporaererMauszeiger sanduhr;
        for (int i = 0; i < kTabellen; ++i) {
            const QString name = QString::fromLatin1(kMitglieder[i]);
            if (!SicherungMitgliedExtrahieren(1, aKennung, kopie, name, PfadTempSe, aArchiv)) {
                MessageDlg(QStringLiteral("Datei ") + name + QStringLiteral(" nicht in Sicherungskopie vorhanden."),
                           MessageKind::Error, mbOK);
                fehlt = true;
            }
        }
        // These members are optional, so a false return from them is not reported.
        for (int i = kTabellen; i < int(std::size(kMitglieder)); ++i)
            SicherungMitgliedExtrahieren(1, aKennung, kopie, QString::fromLatin1(kMitglieder[i]), PfadTempSe, aArchiv);
    } catch (const Fehler&) {
        // A damaged archive leaves nothing of it behind.
        mitgliederEntfernen();
        // Rethrown after the cleanup, so the caller reports the damaged archive.
        throw;
    }
    DateiEntfernen(kopie);
    DatenbankOrdnerFreigeben(PfadTempSe);

    // Set even when tables were missing, so later messages still name the archive.
    LetzteSicherung() = aArchiv;
    if (fehlt)
        MessageDlg(QStringLiteral("Es konnten nicht alle Dateien wiederhergestellt werden."), MessageKind::Information,
                   mbOK);
    else if (aNachfragen)
        MessageDlg(QStringLiteral("Wiederherstellung erfolgreich."), MessageKind::Information, mbOK);
    return !fehlt;
}
