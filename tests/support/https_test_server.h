#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

// A key and its certificate, in PEM.
struct TestIdentity {
    QByteArray keyPem;
    QByteArray certPem;
    QSslCertificate certificate() const { return QSslCertificate(certPem); }
};

// A throw-away certificate authority made at test time (EC P-256): no private key
// is ever committed.
class TestCa {
public:
    explicit TestCa(const QString& commonName = QStringLiteral("Taveno Test CA"));

    const TestIdentity& ca() const { return m_ca; }
    // A TLS server certificate for 127.0.0.1 and localhost.
    TestIdentity serverIdentity() const;
    // A signer certificate with the given organisation; codeSigning adds the
    // code-signing extended key usage.
    TestIdentity signerIdentity(const QString& organisation, bool codeSigning = true) const;
    // Writes a detached CMS signature (DER) of file to signatureFile.
    static void signFile(const TestIdentity& signer, const QString& file, const QString& signatureFile);

private:
    TestIdentity m_ca;
};

// A small HTTPS/1.1 server on 127.0.0.1 for the client tests. Each connection
// serves one request and closes. Routes answer GET, HEAD and POST; a route with a
// user answers 401 with a Basic challenge until the right credentials arrive.
class HttpsTestServer : public QTcpServer {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        QString user; // empty: no authentication
        QString password;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray authorization;
        QByteArray userAgent;
        QByteArray contentType;
        QByteArray body;
    };

    explicit HttpsTestServer(const TestIdentity& identity);
    ~HttpsTestServer() override;

    // "https://127.0.0.1:<port>"
    QString baseUrl() const;
    void route(const QByteArray& path, const Route& r) { m_routes.insert(path, r); }
    const QList<Request>& requests() const { return m_requests; }
    QList<Request> requestsFor(const QByteArray& path) const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void answer(class QSslSocket* socket, const QByteArray& head, const QByteArray& body);

    TestIdentity m_identity;
    QHash<QByteArray, Route> m_routes;
    QList<Request> m_requests;
};
