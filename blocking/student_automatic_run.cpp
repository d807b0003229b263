// The phases of the student automatic: forced assignments, filling and improving.
#include "blocking/student_automatic.h"

#include "foundation/core/clock.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/text/german_format.h"

#include <QTime>

#include <algorithm>

namespace {

constexpr int kMaxErzwungen = 3000;
constexpr int kSweeps = 10;
constexpr int kSchuelerJeNachrichten = 4; // pending messages every this many students

} // namespace

bool TSchuelerAutomatik::SaEinzigeMoeglichkeitSuchen(int& s, int& f) {
    // A student's possible courses change only with the student's own assignments (or the
    // selections, which recompute everybody), so the students before the last one found
    // still have none with a single slot.
    for (s = std::max(m_suchStart, 1); s <= m_anzSchueler; ++s) {
        if (!SchuelerGewaehlt[s])
            continue;
        for (f = 1; f <= m_anzFaecher; ++f) {
            if (!FachGewaehlt[f] || m_wahlPosition[s][f] == 0)
                continue;
            if (SaMoeglich(s, f).Anzahl == 1) {
                m_suchStart = s;
                return true;
            }
        }
    }
    s = 0;
    f = 0;
    return false;
}

void TSchuelerAutomatik::NachrichtenAb(int& zaehler, int alle) {
    if (++zaehler % alle == 0)
        processEventsIfSet(NachrichtenVerarbeiten);
}

int TSchuelerAutomatik::Sweep(bool veraendern, int& zaehler) {
    int schritte = 0;
    int erfolge = 0;
    for (int s = 1; s <= m_anzSchueler; ++s) {
        if (SaSchuelerOptimieren(s, veraendern))
            ++erfolge;
        NachrichtenAb(schritte, kSchuelerJeNachrichten);
    }
    zaehler += erfolge;
    return erfolge;
}

void TSchuelerAutomatik::SchuelerautomatikLauf() {
    const QDateTime anfang = Clock::instance().now();
    {
        TemporaererMauszeiger sanduhr;
        SaNeuBerechnen(1, m_anzSchueler);

        for (int mal = 0; mal < kMaxErzwungen; ++mal) {
            int s = 0;
            int f = 0;
            if (!SaEinzigeMoeglichkeitSuchen(s, f))
                break;
            if (!SaSchuelerZuteilen(s, f, SaMoeglich(s, f).Kurs[1]))
                break;
            ++AnzOhneFreiraum;
            SaNeuBerechnen(s, s);
            if (mal % kSchuelerJeNachrichten == 0)
                processEventsIfSet(NachrichtenVerarbeiten);
        }

        if (!OhneFreiraum) {
            Sweep(false, AnzZugeteilt);
            if (Veraendern) {
                // A sweep that moves nobody leaves everything as it was, and so would
                // every sweep after it.
                for (int i = 0; i < kSweeps; ++i) {
                    if (Sweep(true, AnzOptimiert) == 0)
                        break;
                }
                // One sweep per selected subject with the selection narrowed to it; the
                // selection comes back also when the run ends by an exception.
                struct AuswahlZurueck {
                    OneBased<bool, MaxBlockFaecher>& auswahl;
                    OneBased<bool, MaxBlockFaecher> gemerkt;
                    ~AuswahlZurueck() { auswahl = gemerkt; }
                } zurueck{FachGewaehlt, FachGewaehlt};
                for (int f = 1; f <= m_anzFaecher; ++f) {
                    if (!zurueck.gemerkt[f])
                        continue;
                    FachGewaehlt = OneBased<bool, MaxBlockFaecher>();
                    FachGewaehlt[f] = true;
                    Sweep(true, AnzOptimiert);
                }
            }
        }
    }
    const qint64 dauer = anfang.msecsTo(Clock::instance().now());
    DialogFacility::instance().message(MessageKind::Information, Zusammenfassung(dauer), mbOK);
    processEventsIfSet(NachrichtenVerarbeiten);
}

QString TSchuelerAutomatik::Zusammenfassung(qint64 aMillisekunden) const {
    const QString umbruch = QStringLiteral("\n\r");
    const QTime zeit = QTime(0, 0).addMSecs(std::max<qint64>(aMillisekunden, 0));
    return QStringLiteral("Zuteilung beendet.") + umbruch + umbruch + QStringLiteral("Gesamtzeit: ") +
           GermanFormat::formatTime(zeit) + umbruch + QString::number(AnzOhneFreiraum) +
           QStringLiteral(" Kurse ohne Freiraum zugeteilt.") + umbruch + QString::number(AnzZugeteilt) +
           QStringLiteral(" Schüler zugeteilt.") + umbruch + QString::number(AnzOptimiert) +
           QStringLiteral(" Schüler optimiert.");
}
