#include "foundation/core/secure_bytes.h"

#include <openssl/crypto.h>

void BytesLoeschen(QByteArray& aBytes) {
    // Only an unshared buffer is ours to overwrite; data() would detach and wipe a copy.
    if (aBytes.isDetached()) {
        auto& d = aBytes.data_ptr();
        const qsizetype vorn = d.freeSpaceAtBegin();
        const qsizetype gesamt = d.constAllocatedCapacity();
        if (gesamt > 0)
            OPENSSL_cleanse(d.data() - vorn, size_t(gesamt));
    }
    aBytes = QByteArray();
}
