/*
 * Lays bands out onto prepared pages by hand. For each template page the report calls
 * beginTemplatePage, the build handler shows bands, and finish ends the last page. Pages open with
 * the report title (first sheet only), the page header and the column header, and close with their
 * footers on the bottom margin. Data bands flow down the column and break to the next column or
 * page, carrying a run of keep-with-next bands along. Outline entries wait until the next data
 * band fixes their page.
 */
#include "printlists/report/builder.h"

#include "foundation/core/error.h"
#include "printlists/report/report.h"
#include "printlists/report/template_limits.h"

#include <algorithm>
#include <cstdint>

namespace report {

namespace {

// Slack for rounding when checking whether a band fits.
constexpr double kToleranz = 1e-6;

} // namespace

Builder::Builder(Report& aReport, PreparedReport& aZiel) : m_report(aReport), m_ziel(aZiel) {}

const Page& Builder::vorlage() const {
    // Before any beginTemplatePage, size, margins and bands come from the default page.
    return m_vorlage ? *m_vorlage : m_standardSeite;
}

int Builder::pageNo() const {
    // A page is appended when it starts, so the current page counts: on the first page this is 1.
    return int(m_ziel.pages.size());
}

double Builder::freeSpace() const {
    return m_seite ? unterkante() - m_y : 0;
}

void Builder::beginTemplatePage(Page& aSeite) {
    // The previous template's page ends with that template's footers before the new template takes
    // over.
    if (m_seite)
        seiteBeenden();
    m_vorlage = &aSeite;
    m_erstesBlatt = true;
}

void Builder::finish() {
    if (!m_seite && m_ziel.pages.empty())
        seiteBeginnen(); // an empty build still gives one page
    if (m_seite)
        seiteBeenden();
    // Groups that no band followed point at the last page.
    for (const int i : m_gliederungOffen)
        m_ziel.outline[size_t(i)].page = pageNo() - 1;
    m_gliederungOffen.clear();
}

void Builder::Gliederung(const QString& aText, int aEbene) {
    const int ebene = std::clamp(aEbene, 0, limits::kMaxGliederungsEbene);
    // Every row of a group names it again: the text kept is already in its final form.
    if (m_gliederungLetzte.size() > ebene && m_gliederungLetzte.at(ebene) == aText)
        return;
    // Stored texts are simplified and cut to the name limit, so a repeat is recognised in either
    // form.
    const QString text = aText.simplified().left(limits::kMaxNameLaenge);
    if (m_gliederungLetzte.size() > ebene && m_gliederungLetzte.at(ebene) == text)
        return;
    if (m_ziel.outline.size() >= size_t(limits::kMaxGliederung))
        return;
    while (m_gliederungLetzte.size() <= ebene)
        m_gliederungLetzte.append(QString());
    m_gliederungLetzte[ebene] = text;
    // Deeper levels are forgotten. Example: last texts A, x; Gliederung(B, 0) leaves only B, so a
    // later (x, 1) is added again.
    m_gliederungLetzte.erase(m_gliederungLetzte.begin() + ebene + 1, m_gliederungLetzte.end());
    // The page is provisional (the current one, or 0 before any page); the next placed data band
    // or finish sets it.
    m_ziel.outline.push_back({text, std::max(0, pageNo() - 1), ebene});
    m_gliederungOffen.push_back(int(m_ziel.outline.size()) - 1);
}

// Called just before a data band is placed: waiting entries take the current page and remember the
// band index, so a carried run can take them along.
void Builder::gliederungSetzen(int aBand) {
    for (const int i : m_gliederungOffen) {
        m_ziel.outline[size_t(i)].page = pageNo() - 1;
        m_gliederungAufSeite.push_back({i, aBand});
    }
    m_gliederungOffen.clear();
}

void Builder::ShowBand(const QString& aName) {
    Band* band = nullptr;
    // The current template page is searched first, then the whole report; an unknown name throws.
    for (const auto& b : vorlage().bands) {
        if (NameGleich(b->name, aName)) {
            band = b.get();
            break;
        }
    }
    if (!band)
        band = m_report.findBand(aName);
    if (!band)
        throw Fehler(QStringLiteral("Band ") + aName + QStringLiteral(" nicht gefunden."));
    ShowBand(*band);
}

void Builder::ShowBand(Band& aBand) {
    seiteSicherstellen();
    // Headers and footers come by themselves when a page or column starts or ends.
    if (aBand.isHeader() || aBand.isFooter())
        return;
    flussBandZeigen(aBand);
}

void Builder::NewPage() {
    // Without an open page this only starts one, so no empty page comes first.
    if (!m_seite) {
        seiteBeginnen();
        return;
    }
    seiteBeenden();
    seiteBeginnen();
}

void Builder::NewColumn() {
    if (!m_seite) {
        seiteBeginnen();
        return;
    }
    // A forced break leaves the run of kept bands behind; only flussBandZeigen carries it.
    naechsteSpalte(false);
}

void Builder::seiteSicherstellen() {
    if (!m_seite)
        seiteBeginnen();
}

void Builder::seiteBeginnen() {
    if (m_ziel.pages.size() >= size_t(limits::kMaxVorbereiteteSeiten))
        throw Fehler(QStringLiteral("Der Bericht hätte mehr als %1 Seiten und wird nicht angezeigt.")
                         .arg(limits::kMaxVorbereiteteSeiten));
    m_ziel.pages.emplace_back();
    m_seite = &m_ziel.pages.back();
    // Pages of a list hold about as many objects as the one before.
    m_seite->objects.reserve(m_objekteVorigeSeite);
    m_seite->bands.reserve(m_baenderVorigeSeite);
    m_seite->size = vorlage().size();
    m_gliederungAufSeite.clear();
    m_y = vorlage().marginTop;
    // The report title comes only on the first sheet of each template page; beginTemplatePage sets
    // the flag again.
    if (m_erstesBlatt) {
        m_erstesBlatt = false;
        automatischeBaender(BandKind::ReportTitle, vorlage().marginLeft);
    }
    automatischeBaender(BandKind::PageHeader, vorlage().marginLeft);
    m_spaltenOben = m_y;
    m_spalte = 0;
    spalteBeginnen();
}

void Builder::seiteBeenden() {
    spalteBeenden();
    // Page footers sit on the bottom margin, however far the data reached.
    m_y = seitenUnterkante() - fussHoehe(BandKind::PageFooter);
    automatischeBaender(BandKind::PageFooter, vorlage().marginLeft);
    m_objekteVorigeSeite = m_seite->objects.size();
    m_baenderVorigeSeite = m_seite->bands.size();
    m_seite = nullptr;
}

void Builder::spalteBeginnen() {
    m_y = m_spaltenOben;
    // A column start ends any run; naechsteSpalte sets it again when it carries one.
    m_lauf = {};
    automatischeBaender(BandKind::ColumnHeader, vorlage().columnLeft(m_spalte));
    m_datenOben = m_y;
    m_spalteLeer = true;
}

void Builder::spalteBeenden() {
    m_y = seitenUnterkante() - fussHoehe(BandKind::PageFooter) - fussHoehe(BandKind::ColumnFooter);
    automatischeBaender(BandKind::ColumnFooter, vorlage().columnLeft(m_spalte));
    m_lauf = {};
}

void Builder::naechsteSpalte(bool aLaufMitnehmen) {
    // The bands kept with the one that did not fit go along to the new column.
    std::vector<std::unique_ptr<ReportObject>> objekte;
    std::vector<PlacedBand> baender;
    double laufHoehe = 0;
    const double altLinks = vorlage().columnLeft(m_spalte);
    const double altY = m_lauf.y;
    // The run is the tail of the page from the indices saved when it began; it is cut off here,
    // and laufHoehe keeps its height.
    if (aLaufMitnehmen) {
        auto& o = m_seite->objects;
        std::move(o.begin() + m_lauf.ersteObjekt, o.end(), std::back_inserter(objekte));
        o.erase(o.begin() + m_lauf.ersteObjekt, o.end());
        baender.assign(m_seite->bands.begin() + m_lauf.ersteBand, m_seite->bands.end());
        m_seite->bands.erase(m_seite->bands.begin() + m_lauf.ersteBand, m_seite->bands.end());
        laufHoehe = m_y - m_lauf.y;
    }
    // Groups that start in the carried bands go along with them.
    std::vector<GliederungsOrt> gliederung;
    if (aLaufMitnehmen) {
        auto& g = m_gliederungAufSeite;
        const int erste = m_lauf.ersteBand;
        // Entries of bands before the run stay in place in their order; the rest move along, with
        // band indices made relative to the run.
        const auto mit =
            std::stable_partition(g.begin(), g.end(), [erste](const GliederungsOrt& o) { return o.band < erste; });
        for (auto it = mit; it != g.end(); ++it)
            gliederung.push_back({it->eintrag, it->band - erste});
        g.erase(mit, g.end());
    }

    // The next column of the template, else a new page with its headers.
    if (m_spalte + 1 < vorlage().columns) {
        spalteBeenden();
        ++m_spalte;
        spalteBeginnen();
    } else {
        seiteBeenden();
        seiteBeginnen();
    }

    if (aLaufMitnehmen) {
        // Example: a run at y 500 in a column at left 20, moved to a column at left 300 whose data
        // start at 80, gives dx 280 and dy -420.
        const double dx = vorlage().columnLeft(m_spalte) - altLinks;
        const double dy = m_y - altY;
        // The carried bands stay a run, now starting at the data top, so flussBandZeigen never
        // carries them a second time.
        m_lauf = {true, int(m_seite->objects.size()), int(m_seite->bands.size()), m_y};
        const int basis = int(m_seite->objects.size());
        // Placed bands index into the page's objects: each index is rebased from the run's first
        // old object to the new page's end.
        int alteBasis = baender.empty() ? 0 : baender.front().firstObject;
        for (auto& o : objekte) {
            o->left += dx;
            o->top += dy;
            m_seite->objects.push_back(std::move(o));
        }
        const int bandBasis = int(m_seite->bands.size());
        for (PlacedBand b : baender) {
            b.firstObject = b.firstObject - alteBasis + basis;
            m_seite->bands.push_back(b);
        }
        for (const GliederungsOrt& o : gliederung) {
            m_ziel.outline[size_t(o.eintrag)].page = pageNo() - 1;
            m_gliederungAufSeite.push_back({o.eintrag, bandBasis + o.band});
        }
        m_y += laufHoehe;
        m_spalteLeer = false;
    }
}

double Builder::seitenUnterkante() const {
    return vorlage().size().height() - vorlage().marginBottom;
}

double Builder::unterkante() const {
    return seitenUnterkante() - fussHoehe(BandKind::PageFooter) - fussHoehe(BandKind::ColumnFooter);
}

double Builder::hoeheMitKindern(const Band& aBand, int aTiefe) const {
    // Invisible bands add nothing; the depth limit stops a chain of children that name each other
    // as parent.
    if (!aBand.visible || aTiefe > limits::kMaxBaender)
        return 0;
    double hoehe = aBand.height;
    for (const auto& b : vorlage().bands) {
        if (b->bandKind == BandKind::Child && NameGleich(b->parentName, aBand.name) && b.get() != &aBand)
            hoehe += hoeheMitKindern(*b, aTiefe + 1);
    }
    return hoehe;
}

double Builder::fussHoehe(BandKind art) const {
    double hoehe = 0;
    for (const auto& b : vorlage().bands) {
        if (b->bandKind == art)
            hoehe += hoeheMitKindern(*b);
    }
    return hoehe;
}

void Builder::automatischeBaender(BandKind art, double aLinks) {
    for (const auto& b : vorlage().bands) {
        if (b->bandKind == art)
            festesBandSetzen(*b, aLinks);
    }
}

void Builder::festesBandSetzen(Band& aBand, double aLinks) {
    if (!aBand.visible)
        return;
    if (aBand.height > 0) {
        bandSetzen(aBand, aLinks, m_y, aBand.height);
        m_y += aBand.height;
    }
    kinderZeigen(aBand, false, aLinks);
}

void Builder::flussBandZeigen(Band& aBand) {
    if (!aBand.visible)
        return;
    double hoehe = aBand.height;
    if (hoehe > 0) {
        bool erstesMal = true;
        // A column that holds nothing yet takes the band anyway, so this loop ends; only the first
        // break may carry the run, and only a run not starting at the data top.
        while (m_y + hoehe > unterkante() + kToleranz && !m_spalteLeer) {
            const bool mitnehmen = erstesMal && m_lauf.aktiv && m_lauf.y > m_datenOben + kToleranz;
            naechsteSpalte(mitnehmen);
            erstesMal = false;
        }
        // Higher than a whole column: placed on its fresh column and cut there.
        if (m_y + hoehe > unterkante() + kToleranz)
            hoehe = std::max(0.0, unterkante() - m_y);
        const int ersteObjekt = int(m_seite->objects.size());
        const int ersteBand = int(m_seite->bands.size());
        const double y = m_y;
        gliederungSetzen(ersteBand);
        bandSetzen(aBand, vorlage().columnLeft(m_spalte), m_y, hoehe);
        m_y += hoehe;
        m_spalteLeer = false;
        // The run starts at the first of consecutive keep-with-next bands; any other band ends it.
        if (aBand.keepWithNext) {
            if (!m_lauf.aktiv)
                m_lauf = {true, ersteObjekt, ersteBand, y};
        } else {
            m_lauf = {};
        }
    }
    // Children flow after their band, even after one of height 0.
    kinderZeigen(aBand, true, 0);
}

void Builder::kinderZeigen(const Band& aBand, bool aImFluss, double aLinks) {
    // m_tiefe counts nested child calls and is lowered on every path, so the limit stops a parent
    // cycle without unbalancing it.
    if (++m_tiefe <= limits::kMaxBaender) {
        for (const auto& b : vorlage().bands) {
            if (b->bandKind != BandKind::Child || !NameGleich(b->parentName, aBand.name) || b.get() == &aBand)
                continue;
            if (aImFluss)
                flussBandZeigen(*b);
            else
                festesBandSetzen(*b, aLinks);
        }
    }
    --m_tiefe;
}

void Builder::reuse(std::vector<PreparedPage>&& aAlteSeiten) {
    m_alteSeiten = std::move(aAlteSeiten);
    aAlteSeiten.clear();
    m_alteSeite = 0;
    m_altesObjekt = 0;
    m_ziel.pages.reserve(m_alteSeiten.size());
}

std::unique_ptr<ReportObject> Builder::kopie(const ReportObject& aObjekt) {
    // A list built again shows the same bands in the same order: the old object at
    // the same place is mostly of the same kind.
    while (m_alteSeite < m_alteSeiten.size()) {
        auto& alte = m_alteSeiten[m_alteSeite].objects;
        if (m_altesObjekt >= alte.size()) {
            ++m_alteSeite;
            m_altesObjekt = 0;
            continue;
        }
        // The old objects lie apart in memory: one a few places ahead is fetched early.
        if (const size_t voraus = m_altesObjekt + 4; voraus < alte.size()) {
            const char* p = reinterpret_cast<const char*>(alte[voraus].get());
            __builtin_prefetch(p);
            __builtin_prefetch(p + 64);
            __builtin_prefetch(p + 128);
        }
        // Releasing an old memo's text touches its own block: fetch that one early too.
        if (const size_t naechst = m_altesObjekt + 2; naechst < alte.size()) {
            const ReportObject* o = alte[naechst].get();
            if (o && o->kind() == ReportObject::Kind::Memo) {
                // The block's header lies just before its first element; an empty list has none.
                if (const auto anfang =
                        reinterpret_cast<std::uintptr_t>(static_cast<const Memo*>(o)->text().constData()))
                    __builtin_prefetch(reinterpret_cast<const void*>(anfang - 16), 1);
            }
        }
        std::unique_ptr<ReportObject>& alt = alte[m_altesObjekt++];
        if (alt && alt->kind() == aObjekt.kind()) {
            alt->copyFrom(aObjekt);
            return std::move(alt);
        }
        break;
    }
    return aObjekt.clone();
}

void Builder::bandSetzen(const Band& aBand, double aLinks, double aY, double aHoehe) {
    PlacedBand platz{aBand.bandKind, aBand.name, int(m_seite->objects.size()), 0};
    // A shortened band drops objects starting at or below the cut and clips those crossing it:
    // placed at 200, an object at top 150 becomes 50 high.
    const bool gekuerzt = aHoehe < aBand.height;
    for (const auto& o : aBand.objects) {
        if (!o->visible || (gekuerzt && o->top >= aHoehe))
            continue;
        auto kopie = this->kopie(*o);
        if (gekuerzt && kopie->top + kopie->height > aHoehe)
            kopie->height = aHoehe - kopie->top;
        kopie->left += aLinks;
        kopie->top += aY;
        m_seite->objects.push_back(std::move(kopie));
        ++platz.objectCount;
    }
    m_seite->bands.push_back(platz);
}

} // namespace report
