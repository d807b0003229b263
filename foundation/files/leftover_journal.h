#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <sys/stat.h>

class DateiSperre;

// What a save of several renames leaves beside its files when it is stopped, each
// name with the SHA-256 digest of its bytes, recorded before its first rename in the
// save's lock file. Only those who may write the files the lock guards can write it
// (it has their owner, group and mode), so that no one else can make a leftover look
// like one of a save: who may write a leftover now says nothing of who wrote it.
class RestJournal {
public:
    // The hex digest a leftover of the bytes aInhalt is recorded with.
    static QByteArray Pruefsumme(const QByteArray& aInhalt);

    // aRest (a bare name in the lock's folder) will hold aPruefsumme.
    void Eintragen(const QString& aRest, const QByteArray& aPruefsumme) { FEintraege.insert(aRest, aPruefsumme); }
    bool Leer() const { return FEintraege.isEmpty(); }

    // Writes the entries into the lock aSperre holds, flushed to disk. Empty when
    // done; else why not, in German, naming the lock file aSperrdatei.
    QString Schreiben(const DateiSperre& aSperre, const QString& aSperrdatei) const;
    // The entries the lock holds (none where it cannot be read or holds none).
    static RestJournal Lesen(const DateiSperre& aSperre);
    // The same without taking the lock, for a look before a save (none where the
    // lock file is missing or no regular file of one name).
    static RestJournal Lesen(const QString& aSperrdatei);
    // Empties the lock once the save has ended or its leftovers are dealt with.
    static void Leeren(const DateiSperre& aSperre);

    // Whether aRest, looked at as aInfo (lstat), is a leftover this journal holds:
    // its name and the digest of its bytes as they stand. Empty when so; else why
    // not, in German (for FremdenRestMelden).
    QString NichtVerzeichnetGrund(const struct stat& aInfo, const QString& aRest) const;
    // The same for what stands at aRest now.
    QString NichtVerzeichnetGrund(const QString& aRest) const;

private:
    QHash<QString, QByteArray> FEintraege;
};

// Why a leftover aRest of a save of aDatei is not acted upon: not recorded in
// aJournal, or could have been made by someone who may not write aDatei
// (FremderRestGrund). Empty when it is one of the program's own.
QString UnverzeichneterRestGrund(const RestJournal& aJournal, const struct stat& aInfo, const QString& aRest,
                                 const QString& aDatei);
QString UnverzeichneterRestGrund(const RestJournal& aJournal, const QString& aRest, const QString& aDatei);
