#pragma once

#include "foundation/core/tcolor.h"
#include "printlists/report/object_blocks.h"
#include "printlists/report/object_name.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace report {

// Everything of a report that has a name: pages, bands and the objects in bands.
class Component {
public:
    enum class Kind { Page, Band, Memo, Line, Shape, Picture };

    virtual ~Component() = default;
    virtual Kind kind() const = 0;

    ObjectName name;
    bool visible = true;

protected:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = default;
};

// An object placed in a band; its position is relative to the band while it is in
// one and relative to the page once it is placed on a prepared page.
class ReportObject : public Component {
public:
    virtual std::unique_ptr<ReportObject> clone() const = 0;
    // Takes over every value of aOther, which is of the same kind: a page built
    // again reuses the objects of the page before instead of new ones.
    virtual void copyFrom(const ReportObject& aOther) = 0;
    // A list's pages hold tens of thousands of them: they come from blocks of their own.
    static void* operator new(std::size_t aGroesse) { return objektbloecke::Holen(aGroesse); }
    static void operator delete(void* aObjekt, std::size_t aGroesse) noexcept {
        objektbloecke::Zurueckgeben(aObjekt, aGroesse);
    }

    QRectF rect() const { return QRectF(left, top, width, height); }
    void setRect(const QRectF& r);

    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

protected:
    // Name, visibility and place of aOther; a name shared already is left alone.
    void ortUebernehmen(const ReportObject& aOther);
};

enum class HAlign : std::uint8_t { Left, Center, Right, Justify };
enum class VAlign : std::uint8_t { Top, Center, Bottom };

// Sides of a frame, combinable.
enum FrameSide : unsigned { FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// How a memo looks. A list's pages hold tens of thousands of copies of a few template
// memos: the copies share their template's look instead of holding it each.
struct MemoStyle {
    FontSpec font;
    double frameWidth = 1;
    double gap = 2; // inner distance of the text from the frame
    TColor textColor = clBlack;
    TColor fillColor = clNone;
    TColor frameColor = clBlack;
    unsigned frameSides = 0;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    bool operator==(const MemoStyle&) const = default;
};

struct SharedMemoStyle : QSharedData, MemoStyle {};

class Memo final : public ReportObject {
public:
    Memo();
    Kind kind() const override { return Kind::Memo; }
    std::unique_ptr<ReportObject> clone() const override { return std::make_unique<Memo>(*this); }
    void copyFrom(const ReportObject& aOther) override; // keep in step with the members

    // The lines joined by line feeds; setting turns CR LF and CR into LF. The text is
    // kept whole: a list sets a memo on every row and a shared string costs no copy.
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // The text's lines; an empty text has none.
    QStringList lines() const;
    void setLines(const QStringList& aZeilen) { m_text = aZeilen.join(QLatin1Char('\n')); }

    const MemoStyle& style() const { return *m_style.constData(); }
    // The look to change: one shared with copies is copied first.
    MemoStyle& editStyle() { return *m_style.data(); }
    // Takes aVorbild's look, shared with it.
    void shareStyle(const Memo& aVorbild) { m_style = aVorbild.m_style; }
    // Set again on every row of a list: an unchanged value leaves a shared look shared.
    void setBold(bool aFett) {
        if (style().font.bold != aFett)
            editStyle().font.bold = aFett;
    }
    void setFontSize(double aGroesse) {
        if (style().font.size != aGroesse)
            editStyle().font.size = aGroesse;
    }
    void setWordWrap(bool aUmbruch) {
        if (style().wordWrap != aUmbruch)
            editStyle().wordWrap = aUmbruch;
    }
    void setFillColor(TColor aFarbe) {
        if (style().fillColor != aFarbe)
            editStyle().fillColor = aFarbe;
    }

private:
    QSharedDataPointer<SharedMemoStyle> m_style;
    QString m_text;
};

// A straight line from (left, top) to (left + width, top + height).
class Line final : public ReportObject {
public:
    static constexpr double kMinBreite = 0.5;
    Kind kind() const override { return Kind::Line; }
    std::unique_ptr<ReportObject> clone() const override { return std::make_unique<Line>(*this); }
    void copyFrom(const ReportObject& aOther) override; // keep in step with the members
    void setPenWidth(double w) { penWidth = w < kMinBreite ? kMinBreite : w; }

    double penWidth = 1;
    TColor color = clBlack;
};

enum class ShapeKind { Rectangle, RoundRectangle, Ellipse };

// How a shape looks, shared by the copies of a template shape like a memo's look.
struct ShapeStyle {
    ShapeKind shape = ShapeKind::Rectangle;
    double frameWidth = 1;
    TColor frameColor = clBlack;
    TColor fillColor = clNone;
    bool operator==(const ShapeStyle&) const = default;
};

struct SharedShapeStyle : QSharedData, ShapeStyle {};

class Shape final : public ReportObject {
public:
    Shape();
    Kind kind() const override { return Kind::Shape; }
    std::unique_ptr<ReportObject> clone() const override { return std::make_unique<Shape>(*this); }
    void copyFrom(const ReportObject& aOther) override; // keep in step with the members

    const ShapeStyle& style() const { return *m_style.constData(); }
    // The look to change: one shared with copies is copied first.
    ShapeStyle& editStyle() { return *m_style.data(); }

private:
    QSharedDataPointer<SharedShapeStyle> m_style;
};

// A picture kept inside the template: its encoded bytes (written back unchanged)
// and the decoded image.
class Picture final : public ReportObject {
public:
    Kind kind() const override { return Kind::Picture; }
    std::unique_ptr<ReportObject> clone() const override { return std::make_unique<Picture>(*this); }
    void copyFrom(const ReportObject& aOther) override { *this = static_cast<const Picture&>(aOther); }
    // Decodes aDaten; false (nothing changed) when it is no picture within the limits.
    bool setData(const QByteArray& aDaten);

    QByteArray data;
    QByteArray format; // "png" or "jpg"
    QImage image;
    bool keepAspect = true;
};

static_assert(alignof(Memo) <= objektbloecke::kAusrichtung && alignof(Line) <= objektbloecke::kAusrichtung &&
                  alignof(Shape) <= objektbloecke::kAusrichtung && alignof(Picture) <= objektbloecke::kAusrichtung,
              "report objects come from blocks aligned for doubles and pointers");

Memo* alsMemo(Component* c);
const Memo* alsMemo(const Component* c);

} // namespace report
