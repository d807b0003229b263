#pragma once

#include "foundation/core/error.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The maker's web server: scheme and host (and port), without a trailing "/".
// Update texts and setups are fetched from here, and only here are the stored
// access data ever sent.
inline constexpr char UpdateServerVorgabe[] = "https://update.taveno.de";
QString UpdateServer();
// Points the clients at another server (tests use 127.0.0.1); empty restores the
// maker's server.
void UpdateServerSetzen(const QString& aAdresse);
// Root certificates trusted besides the system's own (the tests' own CA).
void HttpZusatzStammzertifikateSetzen(const QList<QSslCertificate>& aZertifikate);

// The server's certificate could not be verified. Never ignored, never overridden.
class HttpZertifikatFehler : public Fehler {
public:
    HttpZertifikatFehler(const QString& aHost, const QString& aGrund);
    const QString& host() const { return m_host; }

private:
    QString m_host;
};

// The answer of one request. StatusCode 0 with Abgebrochen: the caller aborted it.
struct THttpAntwort {
    int StatusCode = 0;
    qint64 ContentLength = -1; // from the header; -1 when the server sent none
    QByteArray Inhalt;         // the body, for requests that keep it in memory
    bool Abgebrochen = false;
};

// The suite's HTTPS client: TLS 1.2 or later, the system's roots, no redirects
// followed, basic authentication answered with Username and Password only for
// https on the configured server. Every call waits for its answer in a local
// event loop, so windows stay responsive. Network failures raise Fehler,
// certificate failures HttpZertifikatFehler; any HTTP status is an answer.
class TDmHttpClient {
public:
    TDmHttpClient();
    virtual ~TDmHttpClient();
    TDmHttpClient(const TDmHttpClient&) = delete;
    TDmHttpClient& operator=(const TDmHttpClient&) = delete;

    QString Username;
    QString Password;
    QString UserAgent; // empty: the client's own

    quint64 ReadCount() const { return FReadCount; }
    // The last server certificate seen.
    QSslCertificate Certificate() const { return FCertificate; }

    // The body in memory (at most aMaxBytes; more raises Fehler).
    THttpAntwort Get(const QString& aUrl, qint64 aMaxBytes = 16 * 1024 * 1024);
    // The body streamed into aDatei + ".part", which replaces aDatei only after a
    // complete answer with status 200; any other outcome removes the ".part" file
    // and leaves aDatei as it was.
    THttpAntwort GetInDatei(const QString& aUrl, const QString& aDatei);
    THttpAntwort Head(const QString& aUrl);
    THttpAntwort Post(const QString& aUrl, const QByteArray& aBodyRequest,
                      const QList<QPair<QString, QString>>& aHeaders, qint64 aMaxBytes = 16 * 1024 * 1024);

    // The same without waiting: aFertig runs on this thread when the request has
    // ended, with the status, or 0 for no answer. The client must outlive it.
    void GetInDateiAsynchron(const QString& aUrl, const QString& aDatei, std::function<void(int aStatus)> aFertig);
    // The body in memory without waiting: aFertig gets the answer, with StatusCode 0
    // when there was none (network or certificate failure, too large, aborted).
    using AntwortFertig = std::function<void(const THttpAntwort& aAntwort)>;
    void GetAsynchron(const QString& aUrl, qint64 aMaxBytes, AntwortFertig aFertig);
    void PostAsynchron(const QString& aUrl, const QByteArray& aBodyRequest,
                       const QList<QPair<QString, QString>>& aHeaders, qint64 aMaxBytes, AntwortFertig aFertig);

    // Aborts the running request (from a progress handler).
    void Abbrechen();

protected:
    // Bytes received so far of the current request.
    virtual void HTTPClientReceiveData(qint64 aEmpfangen);

private:
    enum class Art { Get, Head, Post };
    struct Lauf;
    std::shared_ptr<Lauf> Starten(Art aArt, const QString& aUrl, const QByteArray& aBody,
                                  const QList<QPair<QString, QString>>& aHeaders, const QString& aDatei,
                                  qint64 aMaxBytes);
    THttpAntwort Abschliessen(Lauf& aLauf);
    void Asynchron(std::shared_ptr<Lauf> aLauf, AntwortFertig aFertig);
    THttpAntwort Ausfuehren(Art aArt, const QString& aUrl, const QByteArray& aBody,
                            const QList<QPair<QString, QString>>& aHeaders, const QString& aDatei, qint64 aMaxBytes);
    QNetworkRequest Anfrage(const QString& aUrl) const;

    QNetworkAccessManager* m_manager;
    std::shared_ptr<Lauf> m_laufend;
    quint64 FReadCount = 0;
    QSslCertificate FCertificate;
};

// The update assistant's client: the progress handler is a callback.
class TQvHttpClient : public TDmHttpClient {
public:
    std::function<void(qint64 aEmpfangen)> QvHTTPClientReceiveData;

protected:
    void HTTPClientReceiveData(qint64 aEmpfangen) override;
};

// The message for a failed request: the fixed explanation for a certificate
// failure, the message of any other Fehler, else what the exception says.
QString VerbindungsfehlerText(const std::exception& aFehler);

// "1023 Byte", "1,00 KB", "1,50 MB", "Unbekannt (-1)"; empty from 1 GiB on.
QString DateigroesseText(qint64 n);
