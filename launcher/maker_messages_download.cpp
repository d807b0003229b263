/*
 * Downloads the maker's messages as a chain of asynchronous HTTP requests held in one Lauf object.
 * A multipart POST asks for the list, and listeErhalten parses the reply. naechsteDatei then
 * requests the files one at a time, and dateiErhalten writes each answer into PfadMitteilungen
 * before the next is requested. g_lauf owns the current run, and each handler first checks through
 * laeuftNoch that its run is still current and not aborted. beenden clears MitteilungenLaeuft,
 * sets MitteilungenFertig only when a list was served, and deletes the run in a later event.
 */
#include "launcher/maker_messages_download.h"

#include "foundation/core/error.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/paths.h"
#include "foundation/net/http_client.h"
#include "foundation/text/ansi_codec.h"
#include "launcher/launcher_state.h"
#include "launcher/maker_messages.h"

#include <QTimer>

#include <memory>

namespace {

// Caps on what the server may send: the list of names and each file.
constexpr qint64 kAntwortMax = 64 * 1024;
constexpr qint64 kDateiMax = 256 * 1024;
constexpr int kNamenMax = 100;
// The POST body is just the closing boundary, an empty multipart form.
constexpr char kFormGrenze[] = "----TavenoFormGrenze7f3a91c2";

// naechster is the index of the next name to request; abgebrochen is set by the abort.
struct Lauf {
    TDmHttpClient client;
    QStringList namen;
    int naechster = 0;
    bool abgebrochen = false;
};

// Only one run exists at a time; handlers compare their own pointer with it to find out whether
// their run still counts.
std::unique_ptr<Lauf> g_lauf;

void beenden(bool aFertig) {
    MitteilungenLaeuft = false;
    if (aFertig)
        MitteilungenFertig = true;
    // The client may be inside its own answer handler: it goes after this event.
    Lauf* alt = g_lauf.release();
    // g_lauf is empty from here on, so a late handler of this run finds its pointer does not match
    // and does nothing.
    QTimer::singleShot(0, [alt] { delete alt; });
}

void naechsteDatei(Lauf* aLauf);

// Handlers of a request that ended; false when the chain has been stopped.
bool laeuftNoch(Lauf* aLauf) {
    if (g_lauf.get() != aLauf)
        return false;
    // The flag comes from MitteilungenHerunterladenAbbrechen; the run ends without
    // MitteilungenFertig.
    if (aLauf->abgebrochen) {
        beenden(false);
        return false;
    }
    return true;
}

void dateiErhalten(Lauf* aLauf, const QString& aName, const THttpAntwort& aAntwort) {
    if (!laeuftNoch(aLauf))
        return;
    if (aAntwort.StatusCode == 200) {
        // The folder is created only when a file has actually come with status 200.
        OrdnerPfadAnlegen(PfadMitteilungen);
        // A file that cannot be written is skipped like one that did not come.
        DateiAtomarSchreiben(aAntwort.Inhalt, PfadMitteilungen + QLatin1Char('/') + aName);
    }
    naechsteDatei(aLauf);
}

void naechsteDatei(Lauf* aLauf) {
    // Names whose request cannot even be started are skipped. A started request returns here, and
    // its handler continues the chain.
    while (aLauf->naechster < aLauf->namen.size()) {
        // The index moves on before the request, so the handler's call continues with the
        // following name.
        const QString name = aLauf->namen[aLauf->naechster++];
        try {
            aLauf->client.GetAsynchron(MitteilungenBasisAdresse() + name, kDateiMax,
                                       [aLauf, name](const THttpAntwort& a) { dateiErhalten(aLauf, name, a); });
            return;
        } catch (const Fehler&) {
            // This one cannot be asked for; the next follows.
        }
    }
    // Reached after the last name, and also when the reply listed no valid name, so
    // MitteilungenFertig is set then as well.
    beenden(true);
}

void listeErhalten(Lauf* aLauf, const THttpAntwort& aAntwort) {
    if (!laeuftNoch(aLauf))
        return;
    // Any status but 200 is treated like the reply "1", which lists nothing.
    const QString antwort = aAntwort.StatusCode == 200 ? Ansi::decode(aAntwort.Inhalt) : QStringLiteral("1");
    if (antwort == QLatin1String("1") || antwort.size() <= 4) {
        beenden(false);
        return;
    }
    aLauf->namen = MitteilungenAntwortAuswerten(antwort);
    naechsteDatei(aLauf);
}

} // namespace

QString MitteilungenBasisAdresse() {
    return UpdateServer() + QStringLiteral("/mitteilungen/Version7/");
}

QStringList MitteilungenAntwortAuswerten(const QString& aAntwort) {
    if (aAntwort == QLatin1String("1") || aAntwort.size() <= 4)
        return {};
    // The reply "a;b;" becomes "a;b" and then the entries "a" and "b".
    QStringList eintraege = aAntwort.left(aAntwort.size() - 1).split(QLatin1Char(';'));
    std::sort(eintraege.begin(), eintraege.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList namen;
    for (const QString& eintrag : eintraege) {
        // The cap counts the names kept, not the entries read.
        if (namen.size() >= kNamenMax)
            break;
        if (!MitteilungDateinameGueltig(eintrag))
            continue;
        // Sorting without regard to case puts names that differ only in case next to each other,
        // so only the first of them is kept.
        if (!namen.isEmpty() && namen.last().compare(eintrag, Qt::CaseInsensitive) == 0)
            continue;
        namen.append(eintrag);
    }
    return namen;
}

void MitteilungenHerunterladenStarten(bool aAutomatisch) {
    if (aAutomatisch && !MitteilungenAutomatischLesen())
        return;
    if (MitteilungenLaeuft)
        return;
    MitteilungenLaeuft = true;
    // Reset at the start, so that the flag reports only this run.
    MitteilungenFertig = false;
    g_lauf = std::make_unique<Lauf>();
    Lauf* lauf = g_lauf.get();
    lauf->client.UserAgent = QStringLiteral("Taveno");
    const QByteArray grenze(kFormGrenze);
    try {
        lauf->client.PostAsynchron(MitteilungenBasisAdresse() + QStringLiteral("msgview.php"), "--" + grenze + "--\r\n",
                                   {{QStringLiteral("Content-Type"),
                                     QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(grenze)}},
                                   kAntwortMax, [lauf](const THttpAntwort& a) { listeErhalten(lauf, a); });
    } catch (const Fehler&) {
        // When the POST cannot be started, the run ends at once and nothing is marked as done.
        beenden(false);
    }
}

void MitteilungenHerunterladenAbbrechen() {
    if (!g_lauf)
        return;
    g_lauf->abgebrochen = true;
    g_lauf->client.Abbrechen();
    // If the client's abort already ran a handler, laeuftNoch has ended the run and g_lauf is
    // empty; otherwise the run is ended here.
    if (g_lauf)
        beenden(false);
}
