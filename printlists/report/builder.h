#pragma once

#include "printlists/report/prepared.h"
#include "printlists/report/report_page.h"

#include <QString>
#include <QStringList>

namespace report {

class Report;

// Builds the pages of a report by hand: the build handler shows bands by name, and
// each shown band's objects are copied with their values of that moment to the
// current place. Headers are copied when a page or column starts, footers when it
// ends.
class Builder {
public:
    Builder(Report& aReport, PreparedReport& aZiel);

    // Shows a data or child band (and the child bands that follow it); a header or
    // footer band only makes sure a page is started.
    void ShowBand(const QString& aName);
    void ShowBand(Band& aBand);
    void NewPage();
    void NewColumn();
    // A group of the list starts here: an outline entry on the page where the next
    // data band lands. A call that repeats the last entry of its level (no higher
    // group between) continues that group and adds nothing.
    void Gliederung(const QString& aText, int aEbene = 0);

    Report& report() { return m_report; }
    Page& templatePage() { return *m_vorlage; }
    int pageNo() const;                               // 1-based; 0 before the first page
    int column() const { return m_spalte; }           // 0-based
    double position() const { return m_y; }           // from the page's top edge
    double freeSpace() const;                         // down to the footers
    bool columnEmpty() const { return m_spalteLeer; } // no data band in this column yet

    // Called by the report around each template page.
    void beginTemplatePage(Page& aSeite);
    void finish();
    // The pages of the report's previous building: their objects take the values of
    // the new ones, so that building again allocates and frees almost nothing.
    void reuse(std::vector<PreparedPage>&& aAlteSeiten);

private:
    struct Lauf { // bands kept with the next one, not yet followed
        bool aktiv = false;
        int ersteObjekt = 0;
        int ersteBand = 0;
        double y = 0;
    };

    const Page& vorlage() const;
    void seiteSicherstellen();
    void seiteBeginnen();
    void seiteBeenden();
    void spalteBeginnen();
    void spalteBeenden();
    void naechsteSpalte(bool aLaufMitnehmen);
    double seitenUnterkante() const; // above the bottom margin
    double unterkante() const;       // lowest place for a data band
    double fussHoehe(BandKind art) const;
    double hoeheMitKindern(const Band& aBand, int aTiefe = 0) const;
    void flussBandZeigen(Band& aBand);
    void festesBandSetzen(Band& aBand, double aLinks);
    void kinderZeigen(const Band& aBand, bool aImFluss, double aLinks);
    void bandSetzen(const Band& aBand, double aLinks, double aY, double aHoehe);
    void gliederungSetzen(int aBand);
    void automatischeBaender(BandKind art, double aLinks);
    std::unique_ptr<ReportObject> kopie(const ReportObject& aObjekt);

    Report& m_report;
    PreparedReport& m_ziel;
    Page* m_vorlage = nullptr;
    PreparedPage* m_seite = nullptr;
    bool m_erstesBlatt = true; // the report title still to come
    int m_spalte = 0;
    double m_y = 0;
    double m_spaltenOben = 0;
    double m_datenOben = 0;   // below the column headers
    bool m_spalteLeer = true; // nothing shown in this column yet
    Lauf m_lauf;
    int m_tiefe = 0;
    size_t m_objekteVorigeSeite = 0; // room reserved on the next page
    size_t m_baenderVorigeSeite = 0;
    Page m_standardSeite; // for a report without template pages
    struct GliederungsOrt {
        int eintrag = 0;
        int band = 0; // the placed band of the current page it starts with
    };
    std::vector<int> m_gliederungOffen; // entries waiting for their band
    std::vector<GliederungsOrt> m_gliederungAufSeite;
    QStringList m_gliederungLetzte; // the last text of each level
    // The previous building's pages, taken over in the order they were built.
    std::vector<PreparedPage> m_alteSeiten;
    size_t m_alteSeite = 0;
    size_t m_altesObjekt = 0;
};

} // namespace report
