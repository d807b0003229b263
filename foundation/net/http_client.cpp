/*
 * Sends HTTPS requests through one QNetworkAccessManager per client and gathers each reply into a
 * Lauf. Starten checks the address, opens a ".part" file for downloads to a file and wires the
 * reply's signals to the Lauf. Ausfuehren waits in a local event loop, while Asynchron waits for
 * finished; both end in Abschliessen. Abschliessen turns the outcome into Fehler,
 * HttpZertifikatFehler or a THttpAntwort and moves the part file into place. A client runs one
 * request at a time (m_laufend). The server address and the extra root certificates are file-wide
 * state shared by all clients.
 */
#include "foundation/net/http_client.h"

#include "foundation/files/file_steps.h"
#include "foundation/files/folder_account.h"
#include "foundation/text/german_format.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Empty means UpdateServer falls back to UpdateServerVorgabe.
QString g_server;
// Extra root certificates added to the default ones in every request built by Anfrage.
QList<QSslCertificate> g_zusatzStammzertifikate;

// No answer at all within this time ends the request as a network failure.
constexpr int kTransferZeitlimitMs = 60000;

// Parsed anew at each call, so a later UpdateServerSetzen takes effect at once.
QUrl ServerUrl() {
    return QUrl(UpdateServer());
}

// Credentials go only to the configured server, and only over TLS.
bool ZugangsdatenErlaubt(const QUrl& aUrl) {
    const QUrl server = ServerUrl();
    return aUrl.scheme() == QLatin1String("https") && server.scheme() == QLatin1String("https") &&
           aUrl.host().compare(server.host(), Qt::CaseInsensitive) == 0 && aUrl.port(443) == server.port(443);
}

QString VerbindungFehlgeschlagen(const QString& aHost, const QString& aGrund) {
    // Message for failures below HTTP, with host and Qt's error text.
    return QStringLiteral("Die Verbindung zu %1 ist fehlgeschlagen (%2).").arg(aHost, aGrund);
}

bool Umbenennen(const QString& aVon, const QString& aNach) {
    // Wrapped so Abschliessen moves the part file through one place.
    return DateiUmbenennen(aVon, aNach);
}

QString TeilName(const QString& aDatei) {
    // Downloads are written under this name and renamed to aDatei only after a complete 200
    // answer, so aDatei never holds a partial body.
    return aDatei + QStringLiteral(".part");
}

// The part file is made anew through the folder seam, never through a link at its name.
// A QFile on a descriptor knows no name: the name is TeilName's.
bool TeilOeffnen(QFile& aTeil, const QString& aDatei) {
    const int fd =
        ImOrdnerOeffnen(TeilName(aDatei), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // Once open succeeds the QFile owns the descriptor; only on failure is it closed here.
    if (aTeil.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

} // namespace

// One request under way: what its signal handlers collect.
struct TDmHttpClient::Lauf {
    // Set by Starten; Abschliessen clears it after scheduling the reply's deletion.
    QNetworkReply* reply = nullptr;
    QString host;
    QString datei;
    // Open only for a download into a file (datei not empty).
    QFile teil;
    // Body for in-memory requests; stays empty when writing to a file.
    QByteArray inhalt;
    QList<QSslError> zertifikatFehler;
    // -1 means no limit. Head passes 0, so any body byte counts as too large.
    qint64 maxBytes = -1;
    // Set only by this file's own aborts, so Abschliessen can tell them from a network error.
    bool zuGross = false;
    bool schreibfehler = false;
    bool abgebrochen = false;
};

QString UpdateServer() {
    // The default address is used until a non-empty address is set.
    return g_server.isEmpty() ? QString::fromLatin1(UpdateServerVorgabe) : g_server;
}

void UpdateServerSetzen(const QString& aAdresse) {
    g_server = aAdresse;
    while (g_server.endsWith(QLatin1Char('/')))
        g_server.chop(1);
}

void HttpZusatzStammzertifikateSetzen(const QList<QSslCertificate>& aZertifikate) {
    g_zusatzStammzertifikate = aZertifikate;
}

// The host is kept so VerbindungsfehlerText can name it in its longer message.
HttpZertifikatFehler::HttpZertifikatFehler(const QString& aHost, const QString& aGrund)
    : Fehler(QStringLiteral("Das Zertifikat von %1 ist ungültig (%2).").arg(aHost, aGrund)), m_host(aHost) {}

TDmHttpClient::TDmHttpClient() : m_manager(new QNetworkAccessManager) {
    // Redirects are not followed: a 3xx comes back as the answer's status.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager->setTransferTimeout(kTransferZeitlimitMs);
    // Credentials are given only once per reply, only where ZugangsdatenErlaubt holds, and only
    // with a non-empty Username.
    QObject::connect(m_manager, &QNetworkAccessManager::authenticationRequired,
                     [this](QNetworkReply* reply, QAuthenticator* auth) {
                         // A second challenge means the data were refused: answer
                         // nothing, so the request ends with 401.
                         if (reply->property("taveno_auth_tried").toBool() || !ZugangsdatenErlaubt(reply->url()) ||
                             Username.isEmpty())
                             return;
                         // The mark goes on the reply, so every new request gets one attempt of
                         // its own.
                         reply->setProperty("taveno_auth_tried", true);
                         auth->setUser(Username);
                         auth->setPassword(Password);
                     });
}

TDmHttpClient::~TDmHttpClient() {
    delete m_manager;
}

QNetworkRequest TDmHttpClient::Anfrage(const QString& aUrl) const {
    // StrictMode refuses malformed addresses; anything but https with a host raises Fehler before
    // a request exists.
    const QUrl url(aUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        throw Fehler(QStringLiteral("Die Adresse %1 ist keine gültige https-Adresse.").arg(aUrl));
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The TLS version floor and the added roots apply to this request only, not to the global
    // default.
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    if (!g_zusatzStammzertifikate.isEmpty())
        tls.addCaCertificates(g_zusatzStammzertifikate);
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Always fetched from the network, never answered from a cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!UserAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    return request;
}

THttpAntwort TDmHttpClient::Get(const QString& aUrl, qint64 aMaxBytes) {
    return Ausfuehren(Art::Get, aUrl, {}, {}, {}, aMaxBytes);
}

THttpAntwort TDmHttpClient::GetInDatei(const QString& aUrl, const QString& aDatei) {
    return Ausfuehren(Art::Get, aUrl, {}, {}, aDatei, -1);
}

THttpAntwort TDmHttpClient::Head(const QString& aUrl) {
    // HEAD with a limit of 0, so a body would count as too large.
    return Ausfuehren(Art::Head, aUrl, {}, {}, {}, 0);
}

THttpAntwort TDmHttpClient::Post(const QString& aUrl, const QByteArray& aBodyRequest,
                                 const QList<QPair<QString, QString>>& aHeaders, qint64 aMaxBytes) {
    return Ausfuehren(Art::Post, aUrl, aBodyRequest, aHeaders, {}, aMaxBytes);
}

void TDmHttpClient::Abbrechen() {
    // Without a running request this does nothing. The flag is set before abort so Abschliessen
    // reports Abgebrochen instead of a network failure.
    if (m_laufend && m_laufend->reply) {
        m_laufend->abgebrochen = true;
        m_laufend->reply->abort();
    }
}

void TDmHttpClient::HTTPClientReceiveData(qint64 aEmpfangen) {
    // Hook for progress, empty here; TQvHttpClient forwards it.
    Q_UNUSED(aEmpfangen);
}

std::shared_ptr<TDmHttpClient::Lauf> TDmHttpClient::Starten(Art aArt, const QString& aUrl, const QByteArray& aBody,
                                                            const QList<QPair<QString, QString>>& aHeaders,
                                                            const QString& aDatei, qint64 aMaxBytes) {
    // A second request while one runs is refused; a bad address throws from Anfrage before any
    // state changes.
    if (m_laufend)
        throw Fehler(QStringLiteral("Es läuft bereits eine Übertragung."));
    QNetworkRequest request = Anfrage(aUrl);
    auto lauf = std::make_shared<Lauf>();
    lauf->host = request.url().host();
    lauf->datei = aDatei;
    lauf->maxBytes = aMaxBytes;
    FReadCount = 0;

    // The part file is opened before the request is sent, so a file that cannot be written costs
    // no traffic.
    if (!aDatei.isEmpty()) {
        if (!TeilOeffnen(lauf->teil, aDatei))
            throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(TeilName(aDatei)));
    }

    switch (aArt) {
    case Art::Get:
        lauf->reply = m_manager->get(request);
        break;
    case Art::Head:
        lauf->reply = m_manager->head(request);
        break;
    case Art::Post:
        // Extra headers apply only to POST; GET and HEAD ignore aHeaders.
        for (const auto& [name, wert] : aHeaders)
            request.setRawHeader(name.toUtf8(), wert.toUtf8());
        lauf->reply = m_manager->post(request, aBody);
        break;
    }
    // From here Abbrechen can reach the run and a further Starten is refused.
    m_laufend = lauf;

    // Handlers hold the raw Lauf pointer. Abschliessen disconnects them before the caller's
    // shared_ptr can free the Lauf.
    Lauf* l = lauf.get();
    QNetworkReply* reply = l->reply;
    QObject::connect(reply, &QNetworkReply::sslErrors,
                     [l](const QList<QSslError>& errors) { l->zertifikatFehler = errors; });
    QObject::connect(reply, &QNetworkReply::encrypted,
                     [this, reply] { FCertificate = reply->sslConfiguration().peerCertificate(); });
    // readyRead handler: to a file, only blocks of a 200 answer are written, and a short write
    // aborts. In memory, the limit is tested after appending: maxBytes 10 and 11 bytes received
    // aborts.
    QObject::connect(reply, &QNetworkReply::readyRead, [l, reply] {
        const QByteArray block = reply->readAll();
        if (!l->datei.isEmpty()) {
            // Only a 200 body is kept; an error page never reaches the file.
            if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
                l->teil.write(block) != block.size()) {
                l->schreibfehler = true;
                reply->abort();
            }
            return;
        }
        l->inhalt += block;
        if (l->maxBytes >= 0 && l->inhalt.size() > l->maxBytes) {
            l->zuGross = true;
            reply->abort();
        }
    });
    // A negative received value is clamped to 0, so FReadCount never wraps to a huge unsigned
    // count.
    QObject::connect(reply, &QNetworkReply::downloadProgress, [this](qint64 received, qint64) {
        FReadCount = quint64(qMax<qint64>(received, 0));
        HTTPClientReceiveData(received);
    });
    return lauf;
}

THttpAntwort TDmHttpClient::Abschliessen(Lauf& l) {
    // Cleared only if this run is the current one, so a stale Lauf cannot free another request's
    // slot.
    if (m_laufend.get() == &l)
        m_laufend.reset();
    QNetworkReply* reply = l.reply;
    // Every value is read before disconnect and deleteLater; after that the reply must not be
    // touched.
    const QNetworkReply::NetworkError fehler = reply->error();
    const QString fehlerText = reply->errorString();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QVariant laenge = reply->header(QNetworkRequest::ContentLengthHeader);
    reply->disconnect();
    reply->deleteLater();
    l.reply = nullptr;

    const bool inDatei = !l.datei.isEmpty();
    // Closes and deletes the part file, only in file mode.
    auto teilEntfernen = [&] {
        if (inDatei) {
            l.teil.close();
            DateiEntfernen(TeilName(l.datei));
        }
    };

    THttpAntwort antwort;
    // Order matters: write failure and too large come first because their own abort also shows as
    // a network error. Cancel comes next, then certificate, then transport.
    if (l.schreibfehler) {
        teilEntfernen();
        throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(l.datei));
    }
    if (l.zuGross) {
        teilEntfernen();
        throw Fehler(QStringLiteral("Die Antwort von %1 ist zu groß.").arg(l.host));
    }
    if (l.abgebrochen) {
        teilEntfernen();
        antwort.Abgebrochen = true;
        return antwort;
    }
    if (!l.zertifikatFehler.isEmpty() || fehler == QNetworkReply::SslHandshakeFailedError) {
        teilEntfernen();
        QStringList gruende;
        for (const QSslError& e : l.zertifikatFehler)
            gruende << e.errorString();
        // The joined SSL error texts are used; without any, Qt's handshake error text is used.
        throw HttpZertifikatFehler(l.host, gruende.isEmpty() ? fehlerText : gruende.join(QStringLiteral("; ")));
    }
    // Failures below HTTP (connection, DNS, timeout, a body cut short) are no answer.
    if (!status.isValid() || (fehler != QNetworkReply::NoError && int(fehler) < 200)) {
        teilEntfernen();
        throw Fehler(VerbindungFehlgeschlagen(l.host, fehlerText));
    }

    antwort.StatusCode = status.toInt();
    // -1 when the server sent no Content-Length.
    antwort.ContentLength = laenge.isValid() ? laenge.toLongLong() : -1;
    if (!inDatei) {
        // In memory the body is returned for any status, error pages included.
        antwort.Inhalt = l.inhalt;
        return antwort;
    }
    // A non-200 answer, or a body that ended with an error, removes the part file and returns the
    // status without Fehler.
    if (antwort.StatusCode != 200 || fehler != QNetworkReply::NoError) {
        teilEntfernen();
        return antwort;
    }
    // flush and fsync bring the data to disk before the rename makes them visible under the final
    // name.
    const bool geschrieben = l.teil.flush() && ::fsync(l.teil.handle()) == 0;
    l.teil.close();
    // Whether the write or the rename failed, the part file is removed and Fehler is raised.
    if (!geschrieben || !Umbenennen(TeilName(l.datei), l.datei)) {
        DateiEntfernen(TeilName(l.datei));
        throw Fehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(l.datei));
    }
    return antwort;
}

THttpAntwort TDmHttpClient::Ausfuehren(Art aArt, const QString& aUrl, const QByteArray& aBody,
                                       const QList<QPair<QString, QString>>& aHeaders, const QString& aDatei,
                                       qint64 aMaxBytes) {
    std::shared_ptr<Lauf> lauf = Starten(aArt, aUrl, aBody, aHeaders, aDatei, aMaxBytes);
    // A reply that is already finished skips the loop. While the loop runs, other events and
    // signals are handled.
    if (!lauf->reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(lauf->reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return Abschliessen(*lauf);
}

void TDmHttpClient::Asynchron(std::shared_ptr<Lauf> aLauf, AntwortFertig aFertig) {
    // The lambda holds the shared_ptr, so the Lauf lives until the answer is handled. Any
    // std::exception from Abschliessen becomes a default-constructed answer.
    auto abschluss = [this, aLauf, aFertig] {
        THttpAntwort antwort;
        try {
            antwort = Abschliessen(*aLauf);
        } catch (const std::exception&) {
            antwort = THttpAntwort();
        }
        if (aFertig)
            aFertig(antwort);
    };
    // Deferred with a zero timer so aFertig runs only after this call returns. m_manager as
    // context drops the callback if the client is destroyed.
    if (aLauf->reply->isFinished())
        QTimer::singleShot(0, m_manager, abschluss);
    else
        QObject::connect(aLauf->reply, &QNetworkReply::finished, m_manager, abschluss);
}

void TDmHttpClient::GetInDateiAsynchron(const QString& aUrl, const QString& aDatei,
                                        std::function<void(int aStatus)> aFertig) {
    // Only the status code reaches the caller; errors arrive as the default answer's code.
    Asynchron(Starten(Art::Get, aUrl, {}, {}, aDatei, -1), [aFertig](const THttpAntwort& aAntwort) {
        if (aFertig)
            aFertig(aAntwort.StatusCode);
    });
}

void TDmHttpClient::GetAsynchron(const QString& aUrl, qint64 aMaxBytes, AntwortFertig aFertig) {
    Asynchron(Starten(Art::Get, aUrl, {}, {}, {}, aMaxBytes), std::move(aFertig));
}

void TDmHttpClient::PostAsynchron(const QString& aUrl, const QByteArray& aBodyRequest,
                                  const QList<QPair<QString, QString>>& aHeaders, qint64 aMaxBytes,
                                  AntwortFertig aFertig) {
    Asynchron(Starten(Art::Post, aUrl, aBodyRequest, aHeaders, {}, aMaxBytes), std::move(aFertig));
}

void TQvHttpClient::HTTPClientReceiveData(qint64 aEmpfangen) {
    // Forwarded only when a receiver is set.
    if (QvHTTPClientReceiveData)
        QvHTTPClientReceiveData(aEmpfangen);
}

QString VerbindungsfehlerText(const std::exception& aFehler) {
    // Certificate failures get a longer text with the host and possible causes; other Fehler give
    // their own text; any other exception gives what() in the local 8-bit encoding.
    if (const auto* zertifikat = dynamic_cast<const HttpZertifikatFehler*>(&aFehler)) {
        const QString host = zertifikat->host();
        return QStringLiteral("Die sichere Verbindung zu ") + host + QStringLiteral(" konnte nicht geprüft werden.") +
               QStringLiteral("\r\n\r\n") +
               QStringLiteral("Möglicherweise prüft ein Proxy oder eine Firewall Ihrer Schule die Verbindung, "
                              "oder auf diesem Computer fehlen aktuelle Stammzertifikate.") +
               QStringLiteral("\r\n\r\n") +
               QStringLiteral("Bitte wenden Sie sich an Ihre IT-Administration oder laden Sie die Datei über den "
                              "Browser von ") +
               host + QStringLiteral(" herunter.");
    }
    if (const auto* fehler = dynamic_cast<const Fehler*>(&aFehler))
        return fehler->text();
    return QString::fromLocal8Bit(aFehler.what());
}

QString DateigroesseText(qint64 n) {
    // Negative sizes show the number, e.g. "Unbekannt (-1)". Units step by 1024: 1536 gives 1.5
    // formatted with two decimals plus " KB".
    if (n < 0)
        return QStringLiteral("Unbekannt (%1)").arg(n);
    if (n < 1024)
        return QStringLiteral("%1 Byte").arg(n);
    if (n < 1048576)
        return GermanFormat::formatNumber(double(n) / 1024.0, 2) + QStringLiteral(" KB");
    if (n < 1073741824)
        return GermanFormat::formatNumber(double(n) / 1048576.0, 2) + QStringLiteral(" MB");
    return {};
}
