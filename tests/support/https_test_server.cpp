/*
 * Builds throw-away EC P-256 certificates with OpenSSL and serves canned HTTPS answers through Qt.
 * Certificates pass between calls only as PEM text in TestIdentity: makeCertificate generates a
 * key and certificate, signs it with the issuer's key or its own, and returns PEM; TestCa parses
 * the CA's PEM back into OpenSSL objects for each new leaf and frees them afterwards. The server
 * wraps each accepted socket in TLS with one identity and buffers bytes until a full head and its
 * Content-Length body have arrived. It then records the request, answers from the route table and
 * disconnects once the answer has drained.
 */
#include "tests/support/https_test_server.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Serial number for the next certificate, shared by every TestCa in the process; each certificate
// takes the current value and increments it, so certificates made in one run get distinct serials.
int g_serial = 1;

// Turns a failed OpenSSL step into an exception carrying a short label of that step, so callers
// need no error-code plumbing.
void check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(what);
}

// Issuer and subject are set in the context so that values such as "hash" for the subject key
// identifier can be derived from the certificate; X509_add_ext stores its own copy, which is why
// the local extension is freed at the end.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// QByteArray(data, n) copies the BIO's bytes, so the caller may free the BIO right after.
QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(n));
}

// Raw OpenSSL key and certificate; whoever holds one owns both pointers and must release them
// through freeMade.
struct Made {
    EVP_PKEY* key;
    X509* cert;
};

// Writes the private key unencrypted (no cipher, no password) and the certificate, each into its
// own memory BIO.
TestIdentity toIdentity(const Made& m) {
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyBio, m.key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO* certBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, m.cert);
    TestIdentity id{bioBytes(keyBio), bioBytes(certBio)};
    BIO_free(keyBio);
    BIO_free(certBio);
    return id;
}

// The memory BIOs only point into the QByteArrays, which outlive them; a failed read of either
// part throws after both BIOs are freed.
Made parse(const TestIdentity& id) {
    BIO* keyBio = BIO_new_mem_buf(id.keyPem.constData(), int(id.keyPem.size()));
    BIO* certBio = BIO_new_mem_buf(id.certPem.constData(), int(id.certPem.size()));
    Made m{PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr),
           PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr)};
    BIO_free(keyBio);
    BIO_free(certBio);
    check(m.key && m.cert, "parse identity");
    return m;
}

void freeMade(Made& m) {
    EVP_PKEY_free(m.key);
    X509_free(m.cert);
}

// A certificate for a fresh key, signed by issuer (itself when issuer is null).
TestIdentity makeCertificate(const Made* issuer, const QList<QPair<const char*, QString>>& subject,
                             const QList<QPair<int, const char*>>& extensions) {
    // Version value 2 is X.509 v3, which the extensions need; validity starts an hour in the past
    // so a check made right after creation already finds the certificate valid, and ends seven
    // days ahead.
    Made m{EVP_EC_gen("P-256"), X509_new()};
    check(m.key && m.cert, "key");
    X509_set_version(m.cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(m.cert), g_serial++);
    X509_gmtime_adj(X509_getm_notBefore(m.cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(m.cert), 7 * 86400);
    X509_set_pubkey(m.cert, m.key);
    X509_NAME* name = X509_get_subject_name(m.cert);
    // Entries are appended in list order; length -1 makes OpenSSL measure the UTF-8 text itself.
    for (const auto& [field, value] : subject) {
        const QByteArray utf8 = value.toUtf8();
        X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(utf8.constData()),
                                   -1, -1, 0);
    }
    // For a self-signed certificate (issuer null) the issuer name is its own subject and its own
    // key signs it.
    X509* issuerCert = issuer ? issuer->cert : m.cert;
    X509_set_issuer_name(m.cert, X509_get_subject_name(issuerCert));
    for (const auto& [nid, value] : extensions)
        addExtension(m.cert, issuerCert, nid, value);
    // X509_sign returns the signature size, so anything not above zero is a failure.
    check(X509_sign(m.cert, issuer ? issuer->key : m.key, EVP_sha256()) > 0, "sign");
    TestIdentity id = toIdentity(m);
    freeMade(m);
    return id;
}

} // namespace

TestCa::TestCa(const QString& commonName) {
    m_ca = makeCertificate(nullptr, {{"CN", commonName}},
                           {{NID_basic_constraints, "critical,CA:TRUE"},
                            {NID_key_usage, "critical,keyCertSign,cRLSign"},
                            {NID_subject_key_identifier, "hash"}});
}

// Each call makes a fresh key and serial; the alternative names cover both the loopback IP and
// "localhost", so clients may connect by either.
TestIdentity TestCa::serverIdentity() const {
    Made ca = parse(m_ca);
    TestIdentity id = makeCertificate(&ca, {{"CN", QStringLiteral("127.0.0.1")}},
                                      {{NID_basic_constraints, "CA:FALSE"},
                                       {NID_ext_key_usage, "serverAuth"},
                                       {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"}});
    freeMade(ca);
    return id;
}

// With codeSigning false the certificate gets emailProtection instead, same CA and same subject,
// for tests that need a signer lacking code signing. The subject for organisation "Muster" is
// O=Muster, CN=Muster Code.
TestIdentity TestCa::signerIdentity(const QString& organisation, bool codeSigning) const {
    Made ca = parse(m_ca);
    QList<QPair<int, const char*>> extensions{{NID_basic_constraints, "CA:FALSE"},
                                              {NID_key_usage, "critical,digitalSignature"}};
    extensions.append({NID_ext_key_usage, codeSigning ? "codeSigning" : "emailProtection"});
    TestIdentity id =
        makeCertificate(&ca, {{"O", organisation}, {"CN", organisation + QStringLiteral(" Code")}}, extensions);
    freeMade(ca);
    return id;
}

// CMS_DETACHED leaves the file's bytes out of the signature and CMS_BINARY signs them without
// line-ending translation; no certificates beyond the signer's own are added (null chain). The
// result is written as DER.
void TestCa::signFile(const TestIdentity& signer, const QString& file, const QString& signatureFile) {
    Made m = parse(signer);
    BIO* data = BIO_new_file(QFile::encodeName(file).constData(), "rb");
    check(data != nullptr, "open data");
    CMS_ContentInfo* cms = CMS_sign(m.cert, m.key, nullptr, data, CMS_DETACHED | CMS_BINARY);
    check(cms != nullptr, "cms sign");
    BIO* out = BIO_new_file(QFile::encodeName(signatureFile).constData(), "wb");
    check(out && i2d_CMS_bio(out, cms) == 1, "write signature");
    BIO_free(out);
    CMS_ContentInfo_free(cms);
    BIO_free(data);
    freeMade(m);
}

// Port 0 lets the system choose a free port; baseUrl reads it back through serverPort().
HttpsTestServer::HttpsTestServer(const TestIdentity& identity) : m_identity(identity) {
    if (!listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("listen");
}

HttpsTestServer::~HttpsTestServer() {
    close();
}

QString HttpsTestServer::baseUrl() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

// Exact path match, in arrival order.
QList<HttpsTestServer::Request> HttpsTestServer::requestsFor(const QByteArray& path) const {
    QList<Request> result;
    for (const Request& r : m_requests)
        if (r.path == path)
            result << r;
    return result;
}

// The socket is a child of the server, so it is destroyed with the server at the latest; the
// buffer is shared with the lambda so it lives exactly as long as the connection's handler.
void HttpsTestServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_identity.certificate());
    socket->setPrivateKey(QSslKey(m_identity.keyPem, QSsl::Ec));
    socket->setProtocol(QSsl::TlsV1_2OrLater);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        // Until the blank line ending the head arrives, the bytes stay buffered for the next
        // readyRead.
        const int end = int(buffer->indexOf("\r\n\r\n"));
        if (end < 0)
            return;
        const QByteArray head = buffer->left(end);
        qsizetype length = 0;
        // Header names compare case-insensitively and 15 is the length of "content-length:";
        // without the header the body length is 0. Example: head ending at offset 100 with
        // Content-Length 5 waits for 100 + 4 + 5 = 109 bytes.
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buffer->size() < end + 4 + length)
            return;
        answer(socket, head, buffer->mid(end + 4, length));
        buffer->clear();
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

// The request line "GET /x HTTP/1.1" gives method and path; trimming each line also drops the
// '\r'.
void HttpsTestServer::answer(QSslSocket* socket, const QByteArray& head, const QByteArray& body) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request request{first.value(0), first.value(1), {}, {}, {}, body};
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        const int colon = int(line.indexOf(':'));
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "authorization")
            request.authorization = value;
        else if (name == "user-agent")
            request.userAgent = value;
        else if (name == "content-type")
            request.contentType = value;
    }
    m_requests << request;

    // An unknown path answers 404. A route with a user expects "Basic " plus base64 of
    // "user:password", e.g. user "a" and password "b" give "Basic YTpi"; anything else turns the
    // route's answer into 401 with a challenge.
    int status = 404;
    QByteArray content = "not found";
    QByteArray extra;
    const auto it = m_routes.constFind(request.path);
    if (it != m_routes.constEnd()) {
        status = it->status;
        content = it->body;
        const QByteArray expected = "Basic " + (it->user + QLatin1Char(':') + it->password).toUtf8().toBase64();
        if (!it->user.isEmpty() && request.authorization != expected) {
            status = 401;
            content = "unauthorized";
            extra = "WWW-Authenticate: Basic realm=\"Taveno\"\r\n";
        }
    }
    // Content-Length gives the content's size even for HEAD, whose body is omitted below.
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) +
                          " X\r\nContent-Length: " + QByteArray::number(content.size()) +
                          "\r\nContent-Type: application/octet-stream\r\n" + extra + "Connection: close\r\n\r\n";
    if (request.method != "HEAD")
        response += content;
    socket->write(response);
    // Disconnects once both the plain and the encrypted queue are empty, so the whole answer has
    // been handed to the connection before it closes.
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket](qint64) {
        if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0)
            socket->disconnectFromHost();
    });
}
