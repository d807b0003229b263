#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

class DateiSperre;

// What a save of several renames leaves beside its files when it is stopped, each
// name with the SHA-256 digest of its bytes, recorded before its first rename in the
// save's lock file. Only those who may write the files the lock guards can write it
// (it has their owner, group and mode; a lock others could have written is set aside
// before it is taken, SperreFremdGrund), so that no one else can make a leftover look
// like one of a save: who may write a leftover now says nothing of who wrote it.
// A journal that cannot be read whole counts as none: nothing is acted upon or
// removed for it, what a stopped save may have left is set aside (RestBeiseitelegen).
class RestJournal {
public:
    // The hex digest a leftover of the bytes aInhalt is recorded with.
    static QByteArray Pruefsumme(const QByteArray& aInhalt);

    // aRest (a bare name in the lock's folder) will hold aPruefsumme.
    void Eintragen(const QString& aRest, const QByteArray& aPruefsumme) { FEintraege.insert(aRest, aPruefsumme); }
    bool Leer() const { return FEintraege.isEmpty(); }
    // Not read whole (too large, a broken line, a read error), or from a lock that was
    // set aside as one others could have written: it counts as none. Why, in German.
    bool Unvollstaendig() const { return !FUnvollstaendig.isEmpty(); }
    const QString& UnvollstaendigGrund() const { return FUnvollstaendig; }
    // Why it counts for nothing where it stands for aDatei (its lock could have been
    // written by someone who may not write aDatei), in German; empty where it counts.
    QString NichtFuerGrund(const QString& aDatei) const;

    // Writes the entries into the lock aSperre holds, flushed to disk. Empty when
    // done; else why not, in German, naming the lock file aSperrdatei.
    QString Schreiben(const DateiSperre& aSperre, const QString& aSperrdatei) const;
    // The entries the lock holds (none where it holds none, Unvollstaendig where it
    // cannot be read whole or the lock taken set another one aside).
    static RestJournal Lesen(const DateiSperre& aSperre);
    // The same without taking the lock, for a look before a save (none where the
    // lock file is missing; Unvollstaendig where it is no regular file of one name or
    // someone who may not write one of aDateien could have written it).
    static RestJournal Lesen(const QString& aSperrdatei, const QStringList& aDateien);
    // Empties the lock once the save has ended or its leftovers are dealt with.
    static void Leeren(const DateiSperre& aSperre);
    // Leaves a line in the lock that no journal holds, so that the next holder, too,
    // takes it for none (while leftovers stay that could not be set aside).
    static void UnvollstaendigLassen(const DateiSperre& aSperre);

    // Whether aRest, looked at as aInfo (lstat), is a leftover this journal holds:
    // its name and the digest of its bytes as they stand. Empty when so; else why
    // not, in German (for FremdenRestMelden). Bytes this account may not read match
    // no digest, unless aNurName: a mark or a temporary that is never put in place,
    // whose name alone says what it stands for.
    QString NichtVerzeichnetGrund(const struct stat& aInfo, const QString& aRest, bool aNurName = false) const;
    // The same for what stands at aRest now.
    QString NichtVerzeichnetGrund(const QString& aRest, bool aNurName = false) const;

private:
    static RestJournal ausDeskriptor(int aFd);
    static RestJournal unvollstaendig(const QString& aGrund);

    QHash<QString, QByteArray> FEintraege;
    QString FUnvollstaendig;
    QHash<QString, QString> FNichtFuer;
};

// Why the lock file aSperrdatei (looked at as aInfo) cannot keep the journal of
// aDateien: someone who may not write one of them could have written it (its owner,
// group, mode or access list; FremderRestGrund). Empty when it can.
// The members of root's group and of the files' own groups count as their writers: a
// lock is made with the files' group, and a member who may not write a file still
// cannot make a leftover that passes for it (FremderRestGrund).
QString SperreFremdGrund(const struct stat& aInfo, const QString& aSperrdatei, const QStringList& aDateien);
// The same for one of them, aDatei.
QString SperreFremdGrund(const struct stat& aInfo, const QString& aSperrdatei, const QString& aDatei,
                         const QStringList& aDateien);

// Renames aName beside itself to "<aName>.beiseite" (".beiseite2", ... where that is
// taken; never over another name), in the folder's account. The new name; empty with
// errno where it could not be.
QString Beiseitelegen(const QString& aName);

// A leftover aRest of a save of aDatei that counts for nothing (aGrund) where nothing
// may be removed for it: set aside, and the system log (event aEreignis) says so, or
// that it stays. True when it was set aside.
bool RestBeiseitelegen(int aEreignis, const QString& aRest, const QString& aDatei, const QString& aGrund);

// Why a leftover aRest of a save of aDatei is not acted upon: not recorded in
// aJournal, or could have been made by someone who may not write aDatei
// (FremderRestGrund). Empty when it is one of the program's own.
QString UnverzeichneterRestGrund(const RestJournal& aJournal, const struct stat& aInfo, const QString& aRest,
                                 const QString& aDatei, bool aNurName = false);
QString UnverzeichneterRestGrund(const RestJournal& aJournal, const QString& aRest, const QString& aDatei,
                                 bool aNurName = false);
