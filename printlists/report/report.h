#pragma once

#include "printlists/report/prepared.h"
#include "printlists/report/report_page.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace report {

class Builder;

// A report: its template pages with bands and objects, the build handler that
// shows the bands in code, and the pages it prepared.
// Whether two component names are the same, as the report compares them: ignoring case.
bool NameGleich(const QString& a, const QString& b);

class Report {
public:
    using BuildHandler = std::function<void(Builder&)>;
    // Lays the list out again on aNeu, a fresh report that carries this one's name,
    // source and the set-up chosen (einrichtung): loads the template, fits the list to
    // its page and sets the handler, asking nothing. False: it cannot.
    using Neuaufbau = std::function<bool(Report& aNeu)>;

    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // A deep copy of the template (pages, bands, objects, source); neither the
    // handler nor prepared pages come along.
    std::unique_ptr<Report> copy() const;
    // Takes over the template of aOther; the handler stays. The set-up chosen for
    // this report goes to the new template pages, one by one.
    void replaceTemplate(Report&& aOther);
    // Takes over a report built again: template, handler, source, set-up and
    // prepared pages. The name and the rebuild stay.
    void uebernehmen(Report&& aNeu);

    // Names are compared without regard to case. Null when there is none.
    Component* find(const QString& aName) const;
    Band* findBand(const QString& aName) const;
    ReportObject* findObject(const QString& aName) const;
    Memo* findMemo(const QString& aName) const;
    bool nameTaken(const QString& aName) const;
    // A name not yet used: aStem followed by the lowest free number from 1.
    QString freeName(const QString& aStem) const;

    // Run-time creation; a name that is empty, too long or taken is a Fehler.
    Memo* createMemo(Band& aBand, const QString& aName);
    Line* createLine(Band& aBand, const QString& aName);

    // Runs the handler once per template page; a Fehler in it (or more than the
    // page limit) leaves no prepared pages and goes on to the caller.
    void prepare();
    const PreparedReport& prepared() const { return m_prepared; }
    void clearPrepared() { m_prepared.pages.clear(); }

    std::vector<std::unique_ptr<Page>> pages;
    BuildHandler onBuild;
    // Set where the list is run; none for pages that cannot be built again.
    Neuaufbau neuAufbauen;
    // Paper, orientation and margins chosen in the preview, one per template page;
    // empty while the template's own hold.
    std::vector<SeitenEinrichtung> einrichtung;

    // Where the template came from: a file (editable in the designer) or a report
    // designed into the program (a Qt resource, or built in code).
    QString sourcePath;
    bool designed() const;
    // The list's name (its catalogue name or title); the prepared pages carry it.
    QString name;

private:
    PreparedReport m_prepared;
};

// Every component of the report in template order (pages, their bands, the bands'
// objects).
void AlleKomponenten(const Report& aReport, const std::function<void(Component&)>& aTun);

} // namespace report
