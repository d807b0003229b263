/*
 * Reads the files of one extension in a folder into entries of name and change time, and keeps a
 * separate vector of indices as the row order, so sorting only permutes indices and never moves
 * the entries. Einlesen resets all state and sets the identity order. Sortieren always starts
 * again from that identity order and reorders by name or change time through ExchangeSort, given a
 * compare and a swap callback on row positions.
 */
#include "foundation/files/backup_file_list.h"

#include "foundation/files/file_helpers.h"
#include "foundation/text/exchange_sort.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <limits>
#include <numeric>

namespace {

// Change times compare in whole seconds; an unreadable one counts as the oldest.
qint64 Sekunden(const QDateTime& aZeit) {
    // The minimum puts an invalid time after every real one in the newest-first order.
    return aZeit.isValid() ? aZeit.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

bool TSicherungsdateiListe::Einlesen(const QString& aPfad, const QString& aErweiterung,
                                     const std::function<void(int)>& aGelesen) {
    m_ordner = PfadtrennerEntfernen(aPfad);
    m_eintraege.clear();
    m_reihenfolge.clear();
    m_modus = SortOrdner;

    bool alleGelesen = true;
    QDirIterator it(m_ordner, {QStringLiteral("*.") + aErweiterung}, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        // The limit is checked before the next file is taken, so exactly 500 files still return
        // true; only a 501st file found makes the result false.
        if (int(m_eintraege.size()) >= MaxDateien) {
            alleGelesen = false;
            break;
        }
        const QFileInfo info = it.fileInfo();
        m_eintraege.push_back({info.fileName(), info.lastModified()});
        if (aGelesen)
            aGelesen(int(m_eintraege.size()));
    }
    m_reihenfolge.resize(m_eintraege.size());
    std::iota(m_reihenfolge.begin(), m_reihenfolge.end(), 0);
    return alleGelesen;
}

void TSicherungsdateiListe::Sortieren(int aModus) {
    m_modus = aModus;
    std::iota(m_reihenfolge.begin(), m_reihenfolge.end(), 0);
    const int letzter = int(m_reihenfolge.size()) - 1;
    const auto tauschen = [this](int i, int j) {
        std::swap(m_reihenfolge[std::size_t(i)], m_reihenfolge[std::size_t(j)]);
    };
    const auto eintrag = [this](int i) -> const Eintrag& {
        return m_eintraege[std::size_t(m_reihenfolge[std::size_t(i)])];
    };
    // Any other mode keeps the identity order, that is the listing order, while m_modus still
    // records the value passed.
    if (aModus == SortName) {
        ExchangeSort(
            0, letzter, [&](int i, int j) { return QString::compare(eintrag(i).Name, eintrag(j).Name) > 0; }, tauschen);
    } else if (aModus == SortGeaendert) {
        ExchangeSort(
            0, letzter,
            [&](int i, int j) {
                const qint64 ti = Sekunden(eintrag(i).Geaendert);
                const qint64 tj = Sekunden(eintrag(j).Geaendert);
                // True means the pair is out of order and gets swapped: i at 100 s and j at 200 s
                // swap, so the newer comes first.
                if (tj != ti)
                    return tj > ti;
                return QString::compare(eintrag(i).Name, eintrag(j).Name) > 0;
            },
            tauschen);
    }
}

QString SicherungszeitText(const QDateTime& aZeit) {
    if (!aZeit.isValid())
        return {};
    return aZeit.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}
