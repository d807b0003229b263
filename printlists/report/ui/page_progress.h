#pragma once

#include "foundation/core/process_events.h"

#include <QElapsedTimer>
#include <QString>

class TFormInfoBox;

namespace report {

// The progress of a long export or print in the suite's progress box: once the work
// has gone on for about a second, or surely will, the box shows what is done
// ("Seite 3 von 270") and "Abbrechen". Every step keeps the windows painted; until
// the box is there they take no input, afterwards the box keeps it to itself.
class SeitenFortschrittsBox {
public:
    // aTaetigkeit heads the box: "Exportieren", "Drucken".
    explicit SeitenFortschrittsBox(const QString& aTaetigkeit);
    ~SeitenFortschrittsBox();
    SeitenFortschrittsBox(const SeitenFortschrittsBox&) = delete;
    SeitenFortschrittsBox& operator=(const SeitenFortschrittsBox&) = delete;

    // For the writers: false once "Abbrechen" was pressed.
    ProgressFn fortschritt();
    // Before a message about the work: the box goes at once, not at the end of the scope.
    void schliessen();

    // Milliseconds of work before the box appears; tests set 0 to see it at once.
    static int& Wartezeit();

private:
    bool melden(int aFertig, int aAlle);

    QString m_taetigkeit;
    QElapsedTimer m_uhr;
    TFormInfoBox* m_box = nullptr;
};

} // namespace report
