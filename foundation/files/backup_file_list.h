#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

// The files of one extension in a backup folder, as the backup chooser lists them:
// at most 500, each with its name and change time, and a row order that can follow
// the folder listing, the names or the change times.
class TSicherungsdateiListe {
public:
    static constexpr int MaxDateien = 500;

    // Sort modes.
    static constexpr int SortOrdner = 0;    // as the folder listing delivered them
    static constexpr int SortName = 1;      // names ascending, ordinal
    static constexpr int SortGeaendert = 2; // newest first, names ascending among equal times

    struct Eintrag {
        QString Name;        // without folder
        QDateTime Geaendert; // invalid when it could not be read
    };

    // Lists the files aPfad + "/*." + aErweiterung (hidden ones too) in the order
    // the folder delivers them; aGelesen is called with the count after each file.
    // False when the folder holds more files than fit (the first 500 are kept). A
    // missing folder lists nothing. The row order becomes the listing order.
    bool Einlesen(const QString& aPfad, const QString& aErweiterung, const std::function<void(int)>& aGelesen = {});

    int Anzahl() const { return int(m_eintraege.size()); }
    QString Ordner() const { return m_ordner; }
    int Modus() const { return m_modus; }
    // The entry shown in row k of the grid (1..Anzahl).
    const Eintrag& Zeile(int k) const { return m_eintraege.at(std::size_t(m_reihenfolge.at(std::size_t(k - 1)))); }

    // Sorts from the listing order by the mode, with the exchange sort.
    void Sortieren(int aModus);

private:
    QString m_ordner;
    std::vector<Eintrag> m_eintraege;
    std::vector<int> m_reihenfolge; // indices into m_eintraege
    int m_modus = SortOrdner;
};

// "dd.MM.yyyy hh:mm:ss"; empty for an unreadable time.
QString SicherungszeitText(const QDateTime& aZeit);
