/*
 * Checks a file against a detached CMS signature stored beside it under the same name plus ".sig",
 * using a CA store loaded from the system folder. It then requires exactly one signer, whose
 * certificate allows code signing and whose organisation or common name equals the expected name.
 * SignaturGueltig does this without any message, and SignaturPruefen adds the error box.
 * SetupGeprueftStarten copies the file and its signature into a fresh work folder, checks the copy
 * and starts that copy, so the program that runs is the one that was checked. OpenSSL objects are
 * held in unique_ptr with their own free functions, so every early return releases them.
 */
#include "foundation/crypto/signature_check.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/environment.h"
#include "foundation/core/error.h"
#include "foundation/core/shell.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/folder_account.h"
#include "foundation/files/paths.h"
#include "foundation/files/work_folders.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// pem.h before cms.h: the CMS reading functions are declared only then.
#include <openssl/pem.h>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

// The largest signature file read; SignaturLesen refuses a bigger one before opening it.
constexpr qint64 kMaxSignaturBytes = 1024 * 1024;

// Turns an OpenSSL free function into a stateless deleter type, so each smart pointer holds only
// the raw pointer.
template <class T, void (*F)(T*)> struct Freigabe {
    void operator()(T* p) const { F(p); }
};
// BIO_free returns int, so it cannot be the void-returning template argument and is wrapped here.
void BioFrei(BIO* b) {
    BIO_free(b);
}
using BioPtr = std::unique_ptr<BIO, Freigabe<BIO, BioFrei>>;
using StorePtr = std::unique_ptr<X509_STORE, Freigabe<X509_STORE, X509_STORE_free>>;
using CmsPtr = std::unique_ptr<CMS_ContentInfo, Freigabe<CMS_ContentInfo, CMS_ContentInfo_free>>;

// Only the first entry with that NID is used; an absent entry or a failed conversion gives an
// empty string. The UTF-8 buffer OpenSSL allocates is freed once its text has been copied.
QString NamensEintrag(const X509_NAME* name, int nid) {
    const int index = X509_NAME_get_index_by_NID(name, nid, -1);
    if (index < 0)
        return {};
    const ASN1_STRING* daten = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index));
    unsigned char* utf8 = nullptr;
    const int laenge = ASN1_STRING_to_UTF8(&utf8, daten);
    if (laenge < 0)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), laenge);
    OPENSSL_free(utf8);
    return text;
}

// The signer may sign code, and its name is the one expected.
bool UnterzeichnerPasst(X509* signer, const QString& aHerausgeber) {
    // Extended key usage is mandatory, so a certificate without that extension is refused. Plain
    // key usage is checked only when the extension is present.
    const uint32_t flags = X509_get_extension_flags(signer);
    if (!(flags & EXFLAG_XKUSAGE) || !(X509_get_extended_key_usage(signer) & XKU_CODE_SIGN))
        return false;
    if ((flags & EXFLAG_KUSAGE) && !(X509_get_key_usage(signer) & KU_DIGITAL_SIGNATURE))
        return false;
    // The comparison is exact and case-sensitive. An empty expected name cannot match an empty
    // entry, because SignaturGueltig refuses that name first.
    const X509_NAME* subject = X509_get_subject_name(signer);
    return NamensEintrag(subject, NID_organizationName) == aHerausgeber ||
           NamensEintrag(subject, NID_commonName) == aHerausgeber;
}

CmsPtr SignaturLesen(const QString& aSignaturDatei) {
    QFile datei(aSignaturDatei);
    if (datei.size() > kMaxSignaturBytes || !datei.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = datei.readAll();
    // The memory BIO reads straight from `bytes`; `bio` is declared later and so is destroyed
    // first.
    BioPtr bio(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
    if (!bio)
        return nullptr;
    // A PEM file is recognised by its header line; anything else is read as DER.
    if (bytes.startsWith("-----BEGIN"))
        return CmsPtr(PEM_read_bio_CMS(bio.get(), nullptr, nullptr, nullptr));
    return CmsPtr(d2i_CMS_bio(bio.get(), nullptr));
}

QString FehlerText(const QString& aDatei, const QString& aHerausgeber) {
    return QStringLiteral("Die Datei") + QStringLiteral("\r\n") + aDatei + QStringLiteral("\r\n") +
           QStringLiteral("wird nicht gestartet, da ihre digitale Signatur ungültig ist ") +
           QStringLiteral("oder nicht von ") + aHerausgeber + QStringLiteral(" stammt.");
}

// A new file only, never through a link at its name; the mode set on its own descriptor.
bool PrivatKopieren(const QString& aVon, const QString& aNach, mode_t aModus) {
    QByteArray daten;
    if (!DateiGanzLesen(aVon, daten))
        return false;
    // O_EXCL fails if anything already exists at the name, and O_NOFOLLOW refuses a symbolic link
    // there. The file is created 0600 and only given aModus through its descriptor after the data
    // is written and before fsync.
    const int fd = ImOrdnerOeffnen(aNach, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = DateiBytesSchreiben(fd, daten) && ::fchmod(fd, aModus) == 0 && ::fsync(fd) == 0;
    // close runs even after a failed write, so the descriptor never stays open; either failure
    // gives false.
    return ::close(fd) == 0 && ok;
}

} // namespace

QString SuiteZertifikatDatei() {
    return PfadSystem + QLatin1Char('/') + QLatin1String(SuiteZertifikatDateiname);
}

bool SignaturGueltig(const QString& aDatei, const QString& aHerausgeber) {
    if (aHerausgeber.isEmpty() || !QFileInfo(aDatei).isFile())
        return false;
    StorePtr store(X509_STORE_new());
    // A missing or unreadable CA file makes every check fail.
    if (!store || X509_STORE_load_file(store.get(), QFile::encodeName(SuiteZertifikatDatei()).constData()) != 1)
        return false;
    // The code-signing usage is checked below on the signer itself; no revocation check.
    X509_STORE_set_purpose(store.get(), X509_PURPOSE_ANY);

    CmsPtr cms = SignaturLesen(aDatei + QStringLiteral(".sig"));
    if (!cms)
        return false;
    BioPtr inhalt(BIO_new_file(QFile::encodeName(aDatei).constData(), "rb"));
    if (!inhalt)
        return false;
    // With no extra certificates passed, the chain is built from those in the signature up to the
    // store. CMS_BINARY hashes the file's bytes as they are, without line-ending translation.
    if (CMS_verify(cms.get(), nullptr, store.get(), inhalt.get(), nullptr, CMS_BINARY) != 1)
        return false;

    // The stack from CMS_get0_signers is new, but its certificates are not owned, so only the
    // stack is freed.
    STACK_OF(X509)* signer = CMS_get0_signers(cms.get());
    bool ok = signer && sk_X509_num(signer) == 1 && UnterzeichnerPasst(sk_X509_value(signer, 0), aHerausgeber);
    sk_X509_free(signer);
    return ok;
}

bool SignaturPruefen(const QString& aDatei, const QString& aHerausgeber) {
    if (SignaturGueltig(aDatei, aHerausgeber))
        return true;
    MessageDlg(FehlerText(aDatei, aHerausgeber), MessageKind::Error, mbOK);
    return false;
}

bool SetupGeprueftStarten(const QString& aDatei, const QString& aHerausgeber) {
    // An empty PfadTemp falls back to the system's temporary folder.
    QString basis = PfadTemp;
    if (basis.isEmpty())
        basis = Environment::instance().specialFolder(SpecialFolder::Temp);
    const QString name = QFileInfo(aDatei).fileName();
    QString kopie;
    try {
        // The folder outlives this call: the setup runs from it. Its lock ends
        // here, so a later run's clean-up removes it after a day.
        TArbeitsordner ordner(QStringLiteral("Setup"), basis);
        kopie = ordner.Pfad() + QLatin1Char('/') + name;
        if (!PrivatKopieren(aDatei, kopie, 0700) ||
            !PrivatKopieren(aDatei + QStringLiteral(".sig"), kopie + QStringLiteral(".sig"), 0600)) {
            // A missing signature is a failed check, not a copy problem.
            if (!QFileInfo(aDatei + QStringLiteral(".sig")).isFile() && QFileInfo(kopie).isFile()) {
                MessageDlg(FehlerText(aDatei, aHerausgeber), MessageKind::Error, mbOK);
                return false;
            }
            MessageDlg(QStringLiteral("Die Datei %1 kann nicht kopiert werden.").arg(aDatei), MessageKind::Error, mbOK);
            return false;
        }
    } catch (const Fehler& f) {
        MessageDlg(f.text(), MessageKind::Error, mbOK);
        return false;
    }
    // The copy is checked, not the original, so a change to the original after copying cannot
    // reach the start.
    if (!SignaturGueltig(kopie, aHerausgeber)) {
        MessageDlg(FehlerText(aDatei, aHerausgeber), MessageKind::Error, mbOK);
        return false;
    }
    // The setup starts in its own folder and gets no arguments.
    return Shell::instance().start(kopie, {}, QFileInfo(kopie).absolutePath());
}
