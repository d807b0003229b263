/*
 * The designer's property panel: a stack of three forms, for a page, a band and an object, that
 * zeigen fills from the selected component and uebernehmen writes back. zeigen remembers the page
 * index, the name and which form it showed (m_art 0, 1 or 2), and uebernehmen acts on exactly that
 * state, so a call to zeigen must come first. The write-back is a single change through
 * VorlagenBearbeitung::aendern, followed by a rename as a step of its own. Millimetre fields
 * convert to report units, and a field left untouched keeps its stored value exactly.
 */
#include "printlists/report/ui/designer_properties.h"

#include "foundation/ui/named_widgets.h"
#include "foundation/ui/typed_fields.h"
#include "printlists/report/template_edit.h"
#include "printlists/report/template_limits.h"
#include "printlists/report/units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace report {

namespace {

// Two decimals in millimetres, with the upper bound being limits::kMaxBetrag converted from units.
// The lower bound defaults to its negative, so positions may be negative, while margins and sizes
// pass 0.
QDoubleSpinBox* Mm(QWidget* eltern, const char* name, double min = -limits::kMaxBetrag / kEinheitenProMm) {
    auto* s = Benannt(new QDoubleSpinBox(eltern), QLatin1String(name));
    s->setDecimals(2);
    s->setRange(min, limits::kMaxBetrag / kEinheitenProMm);
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

// The value of a millimetre field in units; a field left as shown keeps the exact
// value it was shown from.
double Einheiten(const QDoubleSpinBox* s, double bisher) {
    // The field shows the value rounded to two decimals, so 12.3456 mm is shown as 12.35. If the
    // field still reads 12.35 (within 0.001), the stored value comes back unchanged instead of
    // 12.35 mm converted. Without this, every apply would snap values to the displayed precision.
    const double gezeigt = std::round(EinheitenZuMm(bisher) * 100) / 100;
    return std::abs(s->value() - gezeigt) < 0.001 ? bisher : MmZuEinheiten(s->value());
}

} // namespace

// The forms are added to the stack in the order page, band, object, and that order is the index
// both m_art and setCurrentIndex use.
DesignerEigenschaften::DesignerEigenschaften(QWidget* parent) : QWidget(parent) {
    Seiten = new QStackedWidget(this);

    auto* seite = new QWidget;
    auto* fs = new QFormLayout(seite);
    ComboPapier = Benannt(new QComboBox, "ComboPapier");
    // The item order must follow the Paper enum, because zeigen and uebernehmen cast between the
    // combo index and the enum directly. The same holds for ComboLage with Orientation and
    // ComboAusrichtung with HAlign.
    ComboPapier->addItems({QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A5"), QStringLiteral("Letter")});
    ComboLage = Benannt(new QComboBox, "ComboLage");
    ComboLage->addItems({QStringLiteral("Hochformat"), QStringLiteral("Querformat")});
    SpinRandLinks = Mm(seite, "SpinRandLinks", 0);
    SpinRandOben = Mm(seite, "SpinRandOben", 0);
    SpinRandRechts = Mm(seite, "SpinRandRechts", 0);
    SpinRandUnten = Mm(seite, "SpinRandUnten", 0);
    SpinSpalten = Zahlfeld(seite, QStringLiteral("SpinSpalten"),
                           TFeldGrenzen::Zahl(QStringLiteral("Spalten"), 1, limits::kMaxSpalten));
    fs->addRow(QStringLiteral("Papier:"), ComboPapier);
    fs->addRow(QStringLiteral("Ausrichtung:"), ComboLage);
    fs->addRow(QStringLiteral("Rand links:"), SpinRandLinks);
    fs->addRow(QStringLiteral("Rand oben:"), SpinRandOben);
    fs->addRow(QStringLiteral("Rand rechts:"), SpinRandRechts);
    fs->addRow(QStringLiteral("Rand unten:"), SpinRandUnten);
    fs->addRow(QStringLiteral("Spalten:"), SpinSpalten);

    auto* band = new QWidget;
    auto* fb = new QFormLayout(band);
    EditBandName = Benannt(new QLineEdit, "EditBandName");
    SpinBandHoehe = Mm(band, "SpinBandHoehe", 0);
    CheckBandSichtbar = Benannt(new QCheckBox(QStringLiteral("sichtbar")), "CheckBandSichtbar");
    CheckZusammen = Benannt(new QCheckBox(QStringLiteral("mit dem nächsten Band zusammenhalten")), "CheckZusammen");
    fb->addRow(QStringLiteral("Name:"), EditBandName);
    fb->addRow(QStringLiteral("Höhe:"), SpinBandHoehe);
    fb->addRow(CheckBandSichtbar);
    fb->addRow(CheckZusammen);

    auto* objekt = new QWidget;
    auto* fo = new QFormLayout(objekt);
    EditName = Benannt(new QLineEdit, "EditName");
    SpinLinks = Mm(objekt, "SpinLinks");
    SpinOben = Mm(objekt, "SpinOben");
    SpinBreite = Mm(objekt, "SpinBreite");
    SpinHoehe = Mm(objekt, "SpinHoehe");
    CheckSichtbar = Benannt(new QCheckBox(QStringLiteral("sichtbar")), "CheckSichtbar");
    MemoText = Benannt(new QPlainTextEdit, "MemoText");
    MemoText->setMaximumHeight(90);
    SpinSchrift = Benannt(new QDoubleSpinBox, "SpinSchrift");
    SpinSchrift->setRange(limits::kMinSchrift, limits::kMaxSchrift);
    SpinSchrift->setDecimals(1);
    SpinSchrift->setSuffix(QStringLiteral(" pt"));
    CheckFett = Benannt(new QCheckBox(QStringLiteral("fett")), "CheckFett");
    CheckKursiv = Benannt(new QCheckBox(QStringLiteral("kursiv")), "CheckKursiv");
    ComboAusrichtung = Benannt(new QComboBox, "ComboAusrichtung");
    ComboAusrichtung->addItems(
        {QStringLiteral("links"), QStringLiteral("zentriert"), QStringLiteral("rechts"), QStringLiteral("Blocksatz")});
    CheckRahmen = Benannt(new QCheckBox(QStringLiteral("Rahmen")), "CheckRahmen");
    CheckUmbruch = Benannt(new QCheckBox(QStringLiteral("Zeilenumbruch")), "CheckUmbruch");
    SpinLinienbreite = Benannt(new QDoubleSpinBox, "SpinLinienbreite");
    // Line width is bounded below by Line::kMinBreite and above by 100. It is in the line's own
    // units, not millimetres.
    SpinLinienbreite->setRange(Line::kMinBreite, 100);
    fo->addRow(QStringLiteral("Name:"), EditName);
    fo->addRow(QStringLiteral("Links:"), SpinLinks);
    fo->addRow(QStringLiteral("Oben:"), SpinOben);
    fo->addRow(QStringLiteral("Breite:"), SpinBreite);
    fo->addRow(QStringLiteral("Höhe:"), SpinHoehe);
    fo->addRow(CheckSichtbar);
    m_memoHinweis = new QLabel(QStringLiteral("Text:"));
    fo->addRow(m_memoHinweis, MemoText);
    fo->addRow(QStringLiteral("Schriftgröße:"), SpinSchrift);
    fo->addRow(CheckFett);
    fo->addRow(CheckKursiv);
    fo->addRow(QStringLiteral("Ausrichtung:"), ComboAusrichtung);
    fo->addRow(CheckRahmen);
    fo->addRow(CheckUmbruch);
    fo->addRow(QStringLiteral("Linienbreite:"), SpinLinienbreite);

    Seiten->addWidget(seite);
    Seiten->addWidget(band);
    Seiten->addWidget(objekt);
    ButtonUebernehmen = Benannt(new QPushButton(QStringLiteral("Übernehmen")), "ButtonUebernehmen");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Seiten);
    layout->addWidget(ButtonUebernehmen);
    layout->addStretch();
    connect(ButtonUebernehmen, &QPushButton::clicked, this, &DesignerEigenschaften::uebernehmenGeklickt);
}

// A name that is empty or unknown, together with a valid page index, shows the page form. A found
// component shows the band or object form according to its kind. If there is neither, the visible
// form stays as it was.
void DesignerEigenschaften::zeigen(Report& aReport, int aSeite, const QString& aName) {
    m_name = aName;
    m_seite = aSeite;
    Component* c = aName.isEmpty() ? nullptr : aReport.find(aName);
    if (!c && aSeite >= 0 && aSeite < int(aReport.pages.size())) {
        const Page& p = *aReport.pages[size_t(aSeite)];
        m_art = 0;
        // The page form is keyed by m_seite alone; the name is cleared so that nothing is looked
        // up or renamed for it.
        m_name.clear();
        ComboPapier->setCurrentIndex(int(p.paper));
        ComboLage->setCurrentIndex(int(p.orientation));
        SpinRandLinks->setValue(EinheitenZuMm(p.marginLeft));
        SpinRandOben->setValue(EinheitenZuMm(p.marginTop));
        SpinRandRechts->setValue(EinheitenZuMm(p.marginRight));
        SpinRandUnten->setValue(EinheitenZuMm(p.marginBottom));
        SpinSpalten->setValue(p.columns);
        Seiten->setCurrentIndex(0);
        return;
    }
    if (!c)
        return;
    // The static casts depend on kind() naming the concrete type of the component.
    if (c->kind() == Component::Kind::Band) {
        const auto& b = static_cast<const Band&>(*c);
        m_art = 1;
        EditBandName->setText(b.name);
        SpinBandHoehe->setValue(EinheitenZuMm(b.height));
        CheckBandSichtbar->setChecked(b.visible);
        CheckZusammen->setChecked(b.keepWithNext);
        Seiten->setCurrentIndex(1);
        return;
    }
    const auto& o = static_cast<const ReportObject&>(*c);
    m_art = 2;
    EditName->setText(o.name);
    SpinLinks->setValue(EinheitenZuMm(o.left));
    SpinOben->setValue(EinheitenZuMm(o.top));
    SpinBreite->setValue(EinheitenZuMm(o.width));
    SpinHoehe->setValue(EinheitenZuMm(o.height));
    CheckSichtbar->setChecked(o.visible);
    // For non-memos, the memo fields are disabled but keep whatever they last showed. uebernehmen
    // writes them only when alsMemo finds a memo, so those stale values are never applied.
    const Memo* m = alsMemo(c);
    for (QWidget* w : std::initializer_list<QWidget*>{MemoText, SpinSchrift, CheckFett, CheckKursiv, ComboAusrichtung,
                                                      CheckRahmen, CheckUmbruch})
        w->setEnabled(m != nullptr);
    SpinLinienbreite->setEnabled(o.kind() == Component::Kind::Line);
    if (m) {
        MemoText->setPlainText(m->text());
        SpinSchrift->setValue(m->style().font.size);
        CheckFett->setChecked(m->style().font.bold);
        CheckKursiv->setChecked(m->style().font.italic);
        ComboAusrichtung->setCurrentIndex(int(m->style().hAlign));
        // The box shows checked only when every side is framed; a partly framed memo shows
        // unchecked.
        CheckRahmen->setChecked(m->style().frameSides == FrameAll);
        CheckUmbruch->setChecked(m->style().wordWrap);
    }
    if (o.kind() == Component::Kind::Line)
        SpinLinienbreite->setValue(static_cast<const Line&>(o).penWidth);
    Seiten->setCurrentIndex(2);
}

void DesignerEigenschaften::uebernehmen(VorlagenBearbeitung& aBearbeitung) {
    // The lambda reads these copies and the widgets at the moment aendern runs it, not the
    // members.
    const QString name = m_name;
    const int seite = m_seite;
    const int art = m_art;
    aBearbeitung.aendern(QStringLiteral("Eigenschaften"), [&](Report& r) {
        if (art == 0) {
            // The index is checked again because the report may have lost pages since zeigen ran.
            if (seite < 0 || seite >= int(r.pages.size()))
                return;
            Page& p = *r.pages[size_t(seite)];
            p.paper = Paper(ComboPapier->currentIndex());
            p.orientation = Orientation(ComboLage->currentIndex());
            p.marginLeft = Einheiten(SpinRandLinks, p.marginLeft);
            p.marginTop = Einheiten(SpinRandOben, p.marginTop);
            p.marginRight = Einheiten(SpinRandRechts, p.marginRight);
            p.marginBottom = Einheiten(SpinRandUnten, p.marginBottom);
            p.columns = SpinSpalten->value();
            return;
        }
        // The component is looked up by the name zeigen recorded. If it has been renamed or
        // deleted since, the edit changes nothing.
        Component* c = r.find(name);
        if (!c)
            return;
        if (art == 1) {
            auto& b = static_cast<Band&>(*c);
            b.height = Einheiten(SpinBandHoehe, b.height);
            b.visible = CheckBandSichtbar->isChecked();
            b.keepWithNext = CheckZusammen->isChecked();
            return;
        }
        auto& o = static_cast<ReportObject&>(*c);
        // All four values go through setRect together, each unchanged field keeping its exact
        // stored value.
        o.setRect(QRectF(Einheiten(SpinLinks, o.left), Einheiten(SpinOben, o.top), Einheiten(SpinBreite, o.width),
                         Einheiten(SpinHoehe, o.height)));
        o.visible = CheckSichtbar->isChecked();
        if (Memo* m = alsMemo(c)) {
            m->setText(MemoText->toPlainText());
            m->editStyle().font.size = SpinSchrift->value();
            m->editStyle().font.bold = CheckFett->isChecked();
            m->editStyle().font.italic = CheckKursiv->isChecked();
            m->editStyle().hAlign = HAlign(ComboAusrichtung->currentIndex());
            // frameSides is rewritten only when the box disagrees with the current all-sides
            // state. So a memo framed on, say, left and top keeps that frame when applied with the
            // box still unchecked; toggling the box sets all sides or none.
            if (CheckRahmen->isChecked() != (m->style().frameSides == FrameAll))
                m->editStyle().frameSides = CheckRahmen->isChecked() ? unsigned(FrameAll) : 0u;
            m->editStyle().wordWrap = CheckUmbruch->isChecked();
        }
        if (o.kind() == Component::Kind::Line)
            static_cast<Line&>(o).setPenWidth(SpinLinienbreite->value());
    });
    // A new name is a step of its own, so that child bands follow a band's name.
    const QString neu = art == 1 ? EditBandName->text() : (art == 2 ? EditName->text() : name);
    // A rename happens only for a band or an object whose name field differs from the recorded
    // name. m_name then follows it, so a second apply finds the component under its new name.
    if (art != 0 && neu != name) {
        aBearbeitung.umbenennen(name, neu);
        m_name = neu;
    }
}

} // namespace report
