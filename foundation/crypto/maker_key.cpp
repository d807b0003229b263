/*
 * Keeps the maker's public key for the run: the Base64 text built in here is decoded into one
 * function-local static, which the getters read and the setter and reset overwrite.
 */
#include "foundation/crypto/maker_key.h"

#include "foundation/crypto/crypto_primitives.h"

#include <QString>

namespace {

// Only the public part is built in; the private part stays with the maker.
const char kHerstellerSchluesselBase64[] =
    "UlNBMQAMAAADAAAAgAEAAAAAAAAAAAAAAQABtZmyWabcB/FM295RKsaEsdHhPudZp5W7tGeXnd7ARNHyuzzq9yxJVTYrRT/FfINu"
    "r9wToPqYdXUNmBrVvghuksrPeg3dDd93F1fZVyvvG51QlWvoobjvYq3Vc//IgclRSvnCxn+qTBfrGmmVcl6umULAqxGd4REc20qD"
    "QR22Jfva3MMXR8vL6dYXchBtaqLudPZ81PV7xkxv9/f/K5/09gCSIjR7rZh1NU5bjqmQjFbxAcsq6vb3DGm2lV/x5kp8lvHTz/ya"
    "Kv6ivHal9+9agVoPR08o9dZC9wKLnI74JXyk4ZlsdGntX3KhJ39EcruPPfJijV6iBZnPw7mQfeuiIPLO/bj5GCO00SeLwlFQu+oj"
    "TqEKPOu2uYYtjuJVeU6flN5qIgg9cArh2KU3VBwBfKm++JyAeK1mwXPA/IZqpNo7jktViYmILBYEW+VWFIAc517Y3X97k5iAPnfB"
    "mSh64TvWlgoIezwJ2x8hdu2oxnNs14s8uUdOmOUxWCxtpKlD";

// Initialized once, on the first call from any of the four functions below, and shared by all of
// them; a key set here stays until it is set or reset again.
QByteArray& schluessel() {
    static QByteArray key = Base64ZuBytes(QString::fromLatin1(kHerstellerSchluesselBase64));
    return key;
}

} // namespace

QByteArray HerstellerSchluessel() {
    return schluessel();
}

bool HerstellerSchluesselVorhanden() {
    return !schluessel().isEmpty();
}

void HerstellerSchluesselSetzen(const QByteArray& aOeffentlich) {
    schluessel() = aOeffentlich;
}

void HerstellerSchluesselZuruecksetzen() {
    schluessel() = Base64ZuBytes(QString::fromLatin1(kHerstellerSchluesselBase64));
}
