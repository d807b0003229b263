#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// The archives of the module's earlier versions: ".se6" files with the signature
// "Se6-Archiv" and ".se3" files with "Se3-Archiv", one layout. After the 10
// signature bytes: the entry count N (int32, little-endian), N entries of an unused
// int32, the packed size S (int32), the name length L (int32) and L name bytes in
// the ANSI code page; then the members' packed data in entry order. A member is
// run-length packed: a control byte b >= 128 is followed by b - 128 bytes taken
// unchanged, b from 1 to 127 by one byte repeated b times, b = 0 stands alone.

// The reader's entry table holds at most this many entries.
constexpr int MaxSicherungEintraege = 1000;
// No member of an older year group comes near this once unpacked; a larger one is
// no member of ours and is not written.
constexpr std::int64_t MaxSicherungMitglied = 64 * 1024 * 1024;

// Decodes packed data that arrives in blocks: a run that is not complete at the end
// of a block is carried over, from its control byte, to the next one.
class TLauflaengenEntpacker {
public:
    // The bytes decoded from what was carried over and aBlock.
    QByteArray Entpacken(const QByteArray& aBlock);
    // Bytes of an incomplete run still waiting; they are dropped at the end.
    int Rest() const { return int(m_rest.size()); }

private:
    QByteArray m_rest;
};

// 0 when aDatei does not begin with the signature aKennung, 1 when it does, 2 when
// it begins with "x" followed by it; only the first 9 characters of the signature
// count. A file that cannot be read gives 0.
int SicherungKennungPruefen(const QString& aKennung, const QString& aDatei);

// Writes the member aMitglied (compared with the file-name part of each entry's name,
// both upper-cased) into aZielordner under the stored file-name part, or under
// aZielname when one is given; aEntpacken 1
// unpacks it, any other value copies the packed bytes. False when no entry matches
// or its size is 0 (nothing written); true when written. A damaged header (entry
// count outside 0..1000, a negative size or name length, a header cut short), member
// data that end before the entry's size, a member that unpacks beyond aGrenze
// (bytes) and a failed write are Fehler; nothing is written then. The messages name
// the archive as aAnzeigename (empty: aArchiv), the file the user chose when aArchiv
// is a copy of it.
bool SicherungMitgliedExtrahieren(int aEntpacken, const QString& aKennung, const QString& aArchiv,
                                  const QString& aMitglied, const QString& aZielordner,
                                  const QString& aAnzeigename = QString(), const QString& aZielname = QString(),
                                  qint64 aGrenze = MaxSicherungMitglied);

// Restores the archive aArchiv, whose signature must be aKennung, into the run's work
// folder PfadTempSe: the structure check of the older tables, a work copy "tmp.se6",
// the six older tables, then "Jahrgang.ini", "SeAuswahl.ini" and "configpp.xml" when
// present. With aNachfragen it asks before and reports success after. Problems are
// shown in boxes; true only when all six tables were restored. A damaged archive and
// read and write errors while extracting are raised as Fehler naming aArchiv; the work
// copy and the members taken out so far are removed first.
bool AltsicherungWiederherstellen(const QString& aKennung, bool aNachfragen, const QString& aArchiv);

// The archive whose members the last restore left in the work folder; empty before
// the first or after a failed one. The migration names it in its messages instead of
// the work copies.
QString WiederhergestellteSicherung();

// A reader's message about members that were unpacked from the archive aArchiv into
// aArbeitsordner, told as the user knows them: a quoted path in that folder becomes the
// member's name "aus der Sicherungskopie" aArchiv, and a table reader's leading name
// ("SeSchueler.dat: ...") of one of aMitglieder is named the same way. Unchanged when
// aArchiv or aArbeitsordner is empty.
QString SicherungBenennen(QString aText, const QString& aArchiv, const QString& aArbeitsordner,
                          const QStringList& aMitglieder);
