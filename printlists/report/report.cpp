#include "printlists/report/report.h"

#include "foundation/core/error.h"
#include "printlists/report/builder.h"
#include "printlists/report/template_limits.h"

#include <algorithm>

namespace report {

Report::Report() = default;
Report::~Report() = default;

std::unique_ptr<Report> Report::copy() const {
    auto kopie = std::make_unique<Report>();
    for (const auto& p : pages)
        kopie->pages.push_back(std::make_unique<Page>(*p));
    kopie->sourcePath = sourcePath;
    kopie->name = name;
    return kopie;
}

void Report::replaceTemplate(Report&& aOther) {
    pages = std::move(aOther.pages);
    sourcePath = aOther.sourcePath;
    // Pages, outline and name of the old template go with it.
    m_prepared = PreparedReport();
    // Every list loads its template here before it fits itself to the page, so a
    // list built again for a set-up is laid out on the paper chosen.
    if (einrichtung.size() == pages.size()) {
        for (size_t i = 0; i < pages.size(); ++i)
            EinrichtungAnwenden(*pages[i], einrichtung[i]);
    }
}

void Report::uebernehmen(Report&& aNeu) {
    pages = std::move(aNeu.pages);
    onBuild = std::move(aNeu.onBuild);
    sourcePath = aNeu.sourcePath;
    einrichtung = aNeu.einrichtung;
    m_prepared = std::move(aNeu.m_prepared);
}

void AlleKomponenten(const Report& aReport, const std::function<void(Component&)>& aTun) {
    for (const auto& p : aReport.pages) {
        aTun(*p);
        for (const auto& b : p->bands) {
            aTun(*b);
            for (const auto& o : b->objects)
                aTun(*o);
        }
    }
}

// Case folding maps each UTF-16 unit to one unit, so names of other lengths never
// match; the length test spares most of the folding compares of a lookup.
bool NameGleich(const QString& a, const QString& b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

Component* Report::find(const QString& aName) const {
    for (const auto& p : pages) {
        if (NameGleich(p->name, aName))
            return p.get();
        for (const auto& b : p->bands) {
            if (NameGleich(b->name, aName))
                return b.get();
            for (const auto& o : b->objects) {
                if (NameGleich(o->name, aName))
                    return o.get();
            }
        }
    }
    return nullptr;
}

Band* Report::findBand(const QString& aName) const {
    Component* c = find(aName);
    return c && c->kind() == Component::Kind::Band ? static_cast<Band*>(c) : nullptr;
}

ReportObject* Report::findObject(const QString& aName) const {
    Component* c = find(aName);
    if (!c || c->kind() == Component::Kind::Band || c->kind() == Component::Kind::Page)
        return nullptr;
    return static_cast<ReportObject*>(c);
}

Memo* Report::findMemo(const QString& aName) const {
    return alsMemo(find(aName));
}

bool Report::nameTaken(const QString& aName) const {
    return find(aName) != nullptr;
}

QString Report::freeName(const QString& aStem) const {
    for (int i = 1;; ++i) {
        const QString name = aStem + QString::number(i);
        if (!nameTaken(name))
            return name;
    }
}

namespace {

void NeuenNamenPruefen(const Report& aReport, const QString& aName) {
    if (aName.isEmpty() || aName.size() > limits::kMaxNameLaenge)
        throw Fehler(QStringLiteral("Der Name \"%1\" ist für ein Berichtsobjekt nicht zulässig.").arg(aName));
    if (aReport.nameTaken(aName))
        throw Fehler(QStringLiteral("Der Name \"%1\" ist im Bericht schon vergeben.").arg(aName));
}

} // namespace

Memo* Report::createMemo(Band& aBand, const QString& aName) {
    NeuenNamenPruefen(*this, aName);
    return aBand.addMemo(aName);
}

Line* Report::createLine(Band& aBand, const QString& aName) {
    NeuenNamenPruefen(*this, aName);
    return aBand.addLine(aName);
}

bool Report::designed() const {
    return sourcePath.isEmpty() || sourcePath.startsWith(QLatin1Char(':'));
}

void Report::prepare() {
    PreparedReport ergebnis;
    Builder builder(*this, ergebnis);
    builder.reuse(std::move(m_prepared.pages));
    m_prepared.pages.clear();
    // Each template page starts on a page of its own: the pages begun while its
    // handler ran are its pages.
    size_t zugeordnet = 0;
    const auto zuordnen = [&](int vorlage) {
        for (; zugeordnet < ergebnis.pages.size(); ++zugeordnet)
            ergebnis.pages[zugeordnet].templatePage = vorlage;
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        builder.beginTemplatePage(*pages[i]);
        if (onBuild)
            onBuild(builder);
        zuordnen(int(i));
    }
    builder.finish();
    zuordnen(std::max(0, int(pages.size()) - 1));
    ergebnis.name = name;
    m_prepared = std::move(ergebnis);
}

} // namespace report
