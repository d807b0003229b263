#include "printlists/report/ui/page_progress.h"

#include "foundation/ui/question_boxes.h"

#include <QCoreApplication>

#include <algorithm>

namespace report {

SeitenFortschrittsBox::SeitenFortschrittsBox(const QString& aTaetigkeit) : m_taetigkeit(aTaetigkeit) {}

SeitenFortschrittsBox::~SeitenFortschrittsBox() {
    schliessen();
}

void SeitenFortschrittsBox::schliessen() {
    InfoBoxSchliessen(m_box);
}

int& SeitenFortschrittsBox::Wartezeit() {
    static int ms = 1000;
    return ms;
}

ProgressFn SeitenFortschrittsBox::fortschritt() {
    return [this](int aFertig, int aAlle) { return melden(aFertig, aAlle); };
}

bool SeitenFortschrittsBox::melden(int aFertig, int aAlle) {
    const QString text = QStringLiteral("%1 …\nSeite %2 von %3")
                             .arg(m_taetigkeit)
                             .arg(std::clamp(aFertig + 1, 1, std::max(1, aAlle)))
                             .arg(aAlle);
    if (!m_uhr.isValid())
        m_uhr.start(); // the work starts with its first step, after any dialog before it
    if (!m_box) {
        // Shown once the work is long, or its pace so far says it will be. The pace
        // counts only after a quarter of the wait: the first pages, slow while fonts
        // load and caches fill, would foretell a long wait for work that ends at once.
        const qint64 ms = m_uhr.elapsed();
        const qint64 schwelle = Wartezeit();
        const bool lang = ms >= schwelle ||
                          (aFertig > 0 && ms * 4 >= schwelle && ms * std::max(aAlle, aFertig) / aFertig >= schwelle);
        if (!lang) {
            // Painted, but no click may start something else in the middle of the work.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        }
        InfoBoxZeigen(m_box, text);
    }
    return InfoBoxAktualisieren(m_box, true, text);
}

} // namespace report
