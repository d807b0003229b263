#include "foundation/data/zip_archive.h"

#include "foundation/files/atomic_file.h"
#include "foundation/files/file_rights.h"

#include <QFile>

#include <sys/stat.h>
#include <zip.h>

bool ZipMitgliedNameSicher(const QString& aName) {
    if (aName.isEmpty() || aName.size() > 1024)
        return false;
    for (const QChar c : aName) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
    }
    // A leading "/" or a doubled or trailing one gives an empty part.
    const QStringList teile = aName.split(QLatin1Char('/'));
    for (const QString& teil : teile) {
        if (teil.isEmpty() || teil == QLatin1String(".") || teil == QLatin1String(".."))
            return false;
    }
    return true;
}

// ---- writing

bool TZipSchreiber::Hinzufuegen(const QString& aName, const QByteArray& aDaten) {
    if (!ZipMitgliedNameSicher(aName))
        return false;
    for (const Mitglied& m : m_mitglieder) {
        if (m.name == aName)
            return false;
    }
    m_mitglieder.append(Mitglied{aName, aDaten});
    return true;
}

namespace {

// The end record of an archive without entries; libzip deletes such an archive
// instead of writing it.
QByteArray LeeresArchiv() {
    QByteArray ende(22, '\0');
    ende[0] = 'P';
    ende[1] = 'K';
    ende[2] = 5;
    ende[3] = 6;
    return ende;
}

// The whole content of a buffer source after the archive on it was closed.
bool QuelleAuslesen(zip_source_t* aQuelle, QByteArray& aDaten) {
    if (zip_source_is_deleted(aQuelle)) {
        aDaten = LeeresArchiv();
        return true;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(aQuelle, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(INT32_MAX))
        return false;
    if (zip_source_open(aQuelle) != 0)
        return false;
    aDaten = QByteArray(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_source_read(aQuelle, aDaten.data(), st.size);
    zip_source_close(aQuelle);
    if (n != zip_int64_t(st.size)) {
        aDaten.clear();
        return false;
    }
    return true;
}

} // namespace

bool TZipSchreiber::Erzeugen(QByteArray& aArchiv) const {
    aArchiv.clear();
    zip_error_t fehler;
    zip_error_init(&fehler);
    zip_source_t* quelle = zip_source_buffer_create(nullptr, 0, 0, &fehler);
    zip_error_fini(&fehler);
    if (!quelle)
        return false;
    zip_error_init(&fehler);
    zip_t* archiv = zip_open_from_source(quelle, ZIP_TRUNCATE, &fehler);
    zip_error_fini(&fehler);
    if (!archiv) {
        zip_source_free(quelle);
        return false;
    }
    // The buffer must outlive the archive, whose closing writes into it.
    zip_source_keep(quelle);

    bool ok = true;
    for (const Mitglied& m : m_mitglieder) {
        // The member bytes are only referenced; the list outlives zip_close.
        zip_source_t* daten = zip_source_buffer(archiv, m.daten.constData(), zip_uint64_t(m.daten.size()), 0);
        if (!daten) {
            ok = false;
            break;
        }
        const QByteArray name = m.name.toUtf8();
        const zip_int64_t index = zip_file_add(archiv, name.constData(), daten, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(daten);
            ok = false;
            break;
        }
        // Deflate explicitly: the default method would store members that do not shrink.
        // The fastest level: the table texts repeat so much that higher levels gain
        // little and cost several times as long.
        if (zip_set_file_compression(archiv, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) != 0) {
            ok = false;
            break;
        }
    }
    // Only a successful close has written the archive; a failed one leaves it open.
    if (!ok || zip_close(archiv) != 0) {
        zip_discard(archiv);
        zip_source_free(quelle);
        return false;
    }
    ok = QuelleAuslesen(quelle, aArchiv);
    zip_source_free(quelle);
    return ok;
}

// ---- reading

struct TZipLeser::Impl {
    TZipGrenzen grenzen;
    QByteArray bytes;
    zip_t* archiv = nullptr;
    qint64 gelesen = 0;
};

TZipLeser::TZipLeser(const TZipGrenzen& aGrenzen) : d(std::make_unique<Impl>()) {
    d->grenzen = aGrenzen;
}

TZipLeser::~TZipLeser() {
    Schliessen();
}

bool TZipLeser::Offen() const {
    return d->archiv != nullptr;
}

void TZipLeser::Schliessen() {
    if (d->archiv) {
        zip_discard(d->archiv);
        d->archiv = nullptr;
    }
    d->bytes.clear();
    d->gelesen = 0;
}

bool TZipLeser::Oeffnen(const QByteArray& aArchiv) {
    Schliessen();
    if (aArchiv.isEmpty())
        return false;
    d->bytes = aArchiv;
    zip_error_t fehler;
    zip_error_init(&fehler);
    zip_source_t* quelle = zip_source_buffer_create(d->bytes.constData(), zip_uint64_t(d->bytes.size()), 0, &fehler);
    zip_error_fini(&fehler);
    if (!quelle) {
        d->bytes.clear();
        return false;
    }
    zip_error_init(&fehler);
    d->archiv = zip_open_from_source(quelle, ZIP_RDONLY | ZIP_CHECKCONS, &fehler);
    zip_error_fini(&fehler);
    if (!d->archiv) {
        zip_source_free(quelle);
        d->bytes.clear();
        return false;
    }
    const zip_int64_t anzahl = zip_get_num_entries(d->archiv, 0);
    if (anzahl < 0 || anzahl > d->grenzen.MaxMitglieder) {
        Schliessen();
        return false;
    }
    return true;
}

QStringList TZipLeser::Namen() const {
    QStringList namen;
    if (!d->archiv)
        return namen;
    const zip_int64_t anzahl = zip_get_num_entries(d->archiv, 0);
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const char* name = zip_get_name(d->archiv, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (name)
            namen.append(QString::fromUtf8(name));
    }
    return namen;
}

qint64 TZipLeser::indexVon(const QString& aName) const {
    if (!d->archiv || aName.isEmpty())
        return -1;
    const QByteArray name = aName.toUtf8();
    return zip_name_locate(d->archiv, name.constData(), ZIP_FL_ENC_GUESS);
}

bool TZipLeser::Enthaelt(const QString& aName) const {
    return indexVon(aName) >= 0;
}

int TZipLeser::Methode(const QString& aName) const {
    const qint64 index = indexVon(aName);
    if (index < 0)
        return -1;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(d->archiv, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_COMP_METHOD))
        return -1;
    return int(st.comp_method);
}

bool TZipLeser::Lesen(const QString& aName, QByteArray& aDaten) {
    aDaten.clear();
    const qint64 index = indexVon(aName);
    if (index < 0)
        return false;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(d->archiv, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return false;
    // The recorded size decides before anything is unpacked; the read below holds the
    // member to it.
    if (st.size > zip_uint64_t(d->grenzen.MaxMitglied) || st.size > zip_uint64_t(INT32_MAX - 1) ||
        d->gelesen + qint64(st.size) > d->grenzen.MaxGesamt)
        return false;
    zip_file_t* datei = zip_fopen_index(d->archiv, zip_uint64_t(index), 0);
    if (!datei)
        return false;
    QByteArray daten(qsizetype(st.size), Qt::Uninitialized);
    zip_int64_t gesamt = 0;
    bool ok = true;
    while (gesamt < zip_int64_t(st.size)) {
        const zip_int64_t n = zip_fread(datei, daten.data() + gesamt, st.size - zip_uint64_t(gesamt));
        if (n <= 0) {
            ok = false;
            break;
        }
        gesamt += n;
    }
    // Reading to the end checks the checksum; a member longer than recorded fails too.
    if (ok) {
        char mehr = 0;
        ok = zip_fread(datei, &mehr, 1) == 0;
    }
    if (zip_fclose(datei) != 0)
        ok = false;
    if (!ok)
        return false;
    d->gelesen += gesamt;
    aDaten = daten;
    return true;
}

// ---- unpacking into a folder

namespace {

// A real folder stands at the name, no link.
bool ZipOrdnerStehtDa(const QString& aOrdner) {
    struct stat st {};
    return ::lstat(QFile::encodeName(aOrdner).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool ZipMitgliedAblegen(const QString& aZielordner, const QString& aName, const QByteArray& aDaten) {
    if (!ZipMitgliedNameSicher(aName) || aZielordner.isEmpty())
        return false;
    // The target is taken as given; every folder and the file below it are made
    // through the folder seam, which judges the way to each of them.
    const QStringList teile = aName.split(QLatin1Char('/'));
    QString ordner = aZielordner;
    for (qsizetype i = 0; i + 1 < teile.size(); ++i) {
        ordner += QLatin1Char('/') + teile.at(i);
        // A link among the member's folders could lead out of the target.
        if (!ZipOrdnerStehtDa(ordner) && !(OrdnerAnlegen(ordner) && ZipOrdnerStehtDa(ordner)))
            return false;
    }
    const QString ziel = ordner + QLatin1Char('/') + teile.last();
    struct stat st {};
    if (::lstat(QFile::encodeName(ziel).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    return DateiAtomarSchreiben(aDaten, ziel, 0600);
}
