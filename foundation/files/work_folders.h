#pragma once

#include <QString>

#include <memory>

class QLockFile;

// aText followed by 10 decimal digits drawn from the run-time random generator.
QString ZufallsZiffernAnhaengen(const QString& aText);

// Deletes, with their contents, the folders aName + "_" + exactly 10 digits in
// aOrdner that were last written more than 24 whole hours ago, unless a running
// program still holds the folder's lock file.
void AlteArbeitsordnerLoeschen(const QString& aName, const QString& aOrdner);

// Some folder in aOrdner or below it (links are not followed) is the work folder of
// a running program: its lock file is held. Checked before the whole tree goes.
bool ArbeitsordnerDarinBenutzt(const QString& aOrdner);

// A run's own work folder aName + "_" + 10 digits: created exclusively (other
// digits are drawn when the name is taken), mode 0700, holding a lock file for as
// long as the object lives, so that the clean-up of other runs passes it by.
class TArbeitsordner {
public:
    // Raises Fehler when the folder cannot be created.
    TArbeitsordner(const QString& aName, const QString& aOrdner);
    // Releases the lock; the folder stays (a later run removes it after 24 hours).
    ~TArbeitsordner();
    TArbeitsordner(const TArbeitsordner&) = delete;
    TArbeitsordner& operator=(const TArbeitsordner&) = delete;

    QString Pfad() const { return m_pfad; }
    // Removes the folder with its contents and releases the lock.
    void Entfernen();

    // Name of the lock file inside each work folder.
    static QString Sperrdateiname();

private:
    QString m_pfad;
    std::unique_ptr<QLockFile> m_sperre;
};

// This run's work folder, kept for the whole run: created under PfadTemp, its
// path returned (the course program's start-up assigns it to PfadTempSe).
QString ArbeitsordnerAnlegen(const QString& aName);
// Removes this run's work folder (only its own); nothing when there is none.
void ArbeitsordnerEntfernen();
