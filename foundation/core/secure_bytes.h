#pragma once

#include <QByteArray>

// Overwrites the bytes with zeros and frees them. A buffer that another QByteArray
// still shares is only released here, so that the other holder keeps its bytes; the
// last holder wipes it.
void BytesLoeschen(QByteArray& aBytes);

// Wipes a secret buffer when it goes out of scope, on every path.
class BytesWischer {
public:
    explicit BytesWischer(QByteArray& aBytes) : m_bytes(aBytes) {}
    ~BytesWischer() { BytesLoeschen(m_bytes); }
    BytesWischer(const BytesWischer&) = delete;
    BytesWischer& operator=(const BytesWischer&) = delete;

private:
    QByteArray& m_bytes;
};
