#include "foundation/users/rights_files.h"

#include "foundation/core/error.h"
#include "foundation/data/json_cursor.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/size_cap.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

std::function<void()> RechtedateiVorErsetzen;

namespace {

// Another writer renames its file in a moment; one that holds the lock longer hangs.
constexpr int kRechteSperreWarteMs = 5000;

[[noreturn]] void nichtLesbar(const QString& aDatei) {
    throw Fehler(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(aDatei));
}

// Only a name that is not there at all; a link is there, wherever it leads.
bool nameFehlt(const QByteArray& aPfad) {
    struct stat info {};
    return ::lstat(aPfad.constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

std::optional<QByteArray> RechtedateiLesen(const QString& aDatei) {
    // Opened without waiting: a named pipe would otherwise hold the start until some
    // program writes into it. What is opened is checked, not the name.
    const QByteArray pfad = QFile::encodeName(aDatei);
    const int fd = ::open(pfad.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (nameFehlt(pfad))
            return std::nullopt;
        nichtLesbar(aDatei);
    }
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        nichtLesbar(aDatei);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        nichtLesbar(aDatei);
    if (!S_ISREG(info.st_mode))
        throw Fehler(
            QStringLiteral("Die Datei \"%1\" ist keine gewöhnliche Datei und wird nicht gelesen.").arg(aDatei));
    DateigroessePruefen(aDatei, qint64(info.st_size), RechtedateiHoechstgroesse);
    // A file that grew since it was looked at is still read no further than the cap.
    QByteArray text = datei.read(RechtedateiHoechstgroesse + 1);
    if (datei.error() != QFileDevice::NoError)
        nichtLesbar(aDatei);
    DateigroessePruefen(aDatei, text.size(), RechtedateiHoechstgroesse);
    return text;
}

JsonValue RechtedateiParsen(const QByteArray& aText) {
    // The reader names a fault of the form itself first; a byte inside a string that
    // is no UTF-8 is named after it, where it stands.
    JsonCursor cursor(aText, JsonValue::Limits());
    cursor.beginDocument();
    JsonValue wurzel = JsonValue::read(cursor);
    cursor.endDocument();
    cursor.checkUtf8();
    return wurzel;
}

QString RechtedateiFehlerText(const QString& aDatei, const QString& aGrund) {
    return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: ").arg(aDatei) + aGrund;
}

RechtedateiGeaendert::RechtedateiGeaendert(const QString& aDatei)
    : Fehler(QStringLiteral("Die Datei \"%1\" wurde inzwischen von einem anderen Programm geändert. Ihre Änderung "
                            "wurde nicht gespeichert, damit die des anderen Programms nicht verloren geht; angezeigt "
                            "wird jetzt der Stand der Datei. Bitte wiederholen Sie Ihre Änderung.")
                 .arg(aDatei)) {}

QByteArray RechtedateiText(const JsonValue& aWurzel) {
    return QByteArray("\xEF\xBB\xBF") + aWurzel.toJson();
}

namespace {

// What a writer of several files says when one cannot be written: the others stay
// as they were, and the user must know that nothing of the change was saved.
Fehler nichtGeschrieben(const QList<RechtedateiAenderung>& aAenderungen, qsizetype aDatei,
                        const QString& aZusatz = QString()) {
    QString text = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aAenderungen[aDatei].Datei);
    QStringList andere;
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        if (i != aDatei)
            andere.append(QLatin1Char('"') + aAenderungen[i].Datei + QLatin1Char('"'));
    }
    if (!andere.isEmpty())
        text += QStringLiteral(" Die Änderung wurde deshalb auch in %1 nicht gespeichert.")
                    .arg(andere.join(QStringLiteral(" und ")));
    return Fehler(MitSchreibfehlerGrund(text) + aZusatz);
}

// Whether the program may create files in the folder of aDatei.
bool ordnerBeschreibbar(const QString& aDatei) {
    const QByteArray ordner = QFile::encodeName(QFileInfo(aDatei).absolutePath());
    return ::faccessat(AT_FDCWD, ordner.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// A file of a change kept under a second name while the next ones take their
// places, so that it can be put back as it was (owner, group and mode included).
class RechtedateiRuecklage {
public:
    explicit RechtedateiRuecklage(const QString& aDatei)
        : FDatei(QFile::encodeName(aDatei)), FAlt(QFile::encodeName(Name(aDatei))) {}
    static QString Name(const QString& aDatei) { return aDatei + QStringLiteral(".~alt"); }
    ~RechtedateiRuecklage() {
        if (FGehalten)
            ::unlink(FAlt.constData());
    }
    RechtedateiRuecklage(const RechtedateiRuecklage&) = delete;
    RechtedateiRuecklage& operator=(const RechtedateiRuecklage&) = delete;

    // aVorhanden: the file stands now (else putting back removes the new one).
    bool Halten(bool aVorhanden) {
        FVorhanden = aVorhanden;
        if (!aVorhanden)
            return true;
        FGehalten = ::link(FDatei.constData(), FAlt.constData()) == 0;
        return FGehalten;
    }
    bool Zuruecklegen() {
        if (!FVorhanden)
            return ::unlink(FDatei.constData()) == 0 || errno == ENOENT;
        if (::rename(FAlt.constData(), FDatei.constData()) != 0)
            return false;
        FGehalten = false;
        return true;
    }
    QString Alt() const { return QFile::decodeName(FAlt); }

private:
    QByteArray FDatei;
    QByteArray FAlt;
    bool FVorhanden = false;
    bool FGehalten = false;
};

// The files a save of several writes, in the folder of aDatei.
QStringList rechtedateienIm(const QString& aDatei) {
    const QString ordner = QFileInfo(aDatei).absolutePath() + QLatin1Char('/');
    return {ordner + QStringLiteral("rollen.json"), ordner + QStringLiteral("benutzer.json")};
}

bool rechteNameDa(const QString& aPfad) {
    struct stat info {};
    return ::lstat(QFile::encodeName(aPfad).constData(), &info) == 0;
}

// Under the lock: what a save that stopped before its end left. A temporary file of a
// rights file that still stands never took its place, so the files that did are put
// back from what was kept of them; where none stands, every rename happened and what
// was kept goes. The temporaries (they hold hashes) go as well: no save is at work.
void unterbrochenenAbschliessen(const QString& aDatei) {
    const QStringList dateien = rechtedateienIm(aDatei);
    bool offen = false;
    for (const QString& datei : dateien)
        offen = offen || rechteNameDa(AtomarTempName(datei));
    bool geaendert = false;
    for (const QString& datei : dateien) {
        const QByteArray alt = QFile::encodeName(RechtedateiRuecklage::Name(datei));
        // The kept file may be the file itself still (stopped before the first rename).
        if (offen && rechteNameDa(RechtedateiRuecklage::Name(datei)))
            geaendert = ::rename(alt.constData(), QFile::encodeName(datei).constData()) == 0 || geaendert;
        geaendert = ::unlink(alt.constData()) == 0 || geaendert;
        geaendert = ::unlink(QFile::encodeName(AtomarTempName(datei)).constData()) == 0 || geaendert;
    }
    if (geaendert)
        OrdnerSichern(aDatei);
}

} // namespace

void RechtedateienUnterbrochenAbschliessen(const QString& aDatei) {
    const QStringList dateien = rechtedateienIm(aDatei);
    if (std::none_of(dateien.begin(), dateien.end(),
                     [](const QString& d) { return rechteNameDa(RechtedateiRuecklage::Name(d)); }))
        return;
    try {
        // The lock, once taken, does it.
        const RechteSperre sperre(aDatei);
    } catch (const Fehler&) {
        // Without the lock (no right to write) the files are read as they stand.
    }
}

std::optional<QList<QByteArray>> RechtedateienSchreiben(const QList<RechtedateiAenderung>& aAenderungen) {
    if (aAenderungen.isEmpty())
        return QList<QByteArray>();
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        if (!ordnerBeschreibbar(aAenderungen[i].Datei))
            throw nichtGeschrieben(aAenderungen, i);
    }
    // Made before the lock: hashing the plain passwords of a file takes its time.
    QList<QByteArray> texte;
    for (const RechtedateiAenderung& aenderung : aAenderungen)
        texte.append(RechtedateiText(aenderung.Wurzel()));

    const RechteSperre sperre(aAenderungen.first().Datei);
    std::vector<bool> vorhanden;
    for (const RechtedateiAenderung& aenderung : aAenderungen) {
        // Where no file stands any more, no save of another program is written over.
        const std::optional<QByteArray> jetzt = RechtedateiLesen(aenderung.Datei);
        if (jetzt && jetzt != aenderung.Stand)
            return std::nullopt;
        vorhanden.push_back(jetzt.has_value());
    }
    std::vector<std::unique_ptr<AtomareErsetzung>> ersatz;
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        ersatz.push_back(std::make_unique<AtomareErsetzung>(aAenderungen[i].Datei));
        AtomareErsetzung& neu = *ersatz.back();
        if (!neu.offen() || !neu.schreiben(texte[i]) || !neu.sichern())
            throw nichtGeschrieben(aAenderungen, i);
    }
    // Every file but the last is kept until all have taken their places.
    std::vector<std::unique_ptr<RechtedateiRuecklage>> ruecklagen;
    for (qsizetype i = 0; i + 1 < aAenderungen.size(); ++i) {
        ruecklagen.push_back(std::make_unique<RechtedateiRuecklage>(aAenderungen[i].Datei));
        if (!ruecklagen.back()->Halten(vorhanden[size_t(i)]))
            throw nichtGeschrieben(aAenderungen, i);
    }
    // Puts back the files before aBis; what cannot be put back is named.
    const auto zuruecklegen = [&](qsizetype aBis) {
        QString zusatz;
        for (qsizetype i = aBis - 1; i >= 0; --i) {
            if (!ruecklagen[size_t(i)]->Zuruecklegen())
                zusatz += QStringLiteral(" Die Datei \"%1\" konnte nicht zurückgesetzt werden; ihr voriger Stand "
                                         "liegt in \"%2\".")
                              .arg(aAenderungen[i].Datei, ruecklagen[size_t(i)]->Alt());
        }
        OrdnerSichern(aAenderungen.first().Datei);
        return zusatz;
    };
    for (qsizetype i = 0; i < aAenderungen.size(); ++i) {
        try {
            if (RechtedateiVorErsetzen)
                RechtedateiVorErsetzen();
        } catch (...) {
            zuruecklegen(i);
            throw;
        }
        if (!ersatz[size_t(i)]->ersetzen())
            throw nichtGeschrieben(aAenderungen, i, zuruecklegen(i));
    }
    return texte;
}

std::optional<QByteArray> RechtedateiSchreiben(const QString& aDatei, const std::function<JsonValue()>& aWurzel,
                                               const RechtedateiStand& aStand) {
    const std::optional<QList<QByteArray>> geschrieben = RechtedateienSchreiben({{aDatei, aWurzel, aStand}});
    if (!geschrieben)
        return std::nullopt;
    return geschrieben->first();
}

bool RechtedateiSpeichern(const QString& aDatei, const std::function<JsonValue()>& aWurzel, RechtedateiStand& aGelesen,
                          bool aGeaendert, const std::function<void()>& aNeuLaden) {
    const std::optional<QByteArray> geschrieben = RechtedateiSchreiben(aDatei, aWurzel, aGelesen);
    if (!geschrieben) {
        aNeuLaden();
        if (aGeaendert)
            throw RechtedateiGeaendert(aDatei);
        return false;
    }
    aGelesen = geschrieben;
    return true;
}

bool RechtedateiHaelt(const QString& aDatei, const RechtedateiStand& aStand) {
    try {
        return RechtedateiLesen(aDatei) == aStand;
    } catch (const Fehler&) {
        return false;
    }
}

namespace {

// The rights locks this thread holds, by lock file, with their depth.
thread_local QHash<QString, int> t_rechteSperren;

} // namespace

RechteSperre::RechteSperre(const QString& aDatei)
    : FSperrdatei(QFileInfo(aDatei).absolutePath() + QStringLiteral("/Rechte.lock")) {
    if (t_rechteSperren.value(FSperrdatei) == 0) {
        FSperre = std::make_unique<AenderungsSperre>(aDatei, FSperrdatei, kRechteSperreWarteMs);
        // Before anything under the lock looks at the files.
        unterbrochenenAbschliessen(aDatei);
    }
    ++t_rechteSperren[FSperrdatei];
}

RechteSperre::~RechteSperre() {
    if (--t_rechteSperren[FSperrdatei] == 0)
        t_rechteSperren.remove(FSperrdatei);
}
