#include "printlists/report/report_objects.h"

#include "printlists/report/template_limits.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace report {

void ReportObject::setRect(const QRectF& r) {
    left = r.left();
    top = r.top();
    width = r.width();
    height = r.height();
}

void ReportObject::ortUebernehmen(const ReportObject& aOther) {
    name = aOther.name;
    visible = aOther.visible;
    left = aOther.left;
    top = aOther.top;
    width = aOther.width;
    height = aOther.height;
}

namespace {

// Every new memo or shape starts with this look, without a block of its own.
template <typename Stil> const QSharedDataPointer<Stil>& StandardStil() {
    // Never destroyed: objects freed while the program ends still hold it.
    static const auto* stil = new QSharedDataPointer<Stil>(new Stil);
    return *stil;
}

} // namespace

Memo::Memo() : m_style(StandardStil<SharedMemoStyle>()) {}

void Memo::copyFrom(const ReportObject& aOther) {
    const auto& m = static_cast<const Memo&>(aOther);
    ortUebernehmen(m);
    if (!m_text.isSharedWith(m.m_text))
        m_text = m.m_text;
    if (m_style.constData() != m.m_style.constData())
        m_style = m.m_style;
}

void Line::copyFrom(const ReportObject& aOther) {
    const auto& l = static_cast<const Line&>(aOther);
    ortUebernehmen(l);
    penWidth = l.penWidth;
    color = l.color;
}

Shape::Shape() : m_style(StandardStil<SharedShapeStyle>()) {}

void Shape::copyFrom(const ReportObject& aOther) {
    const auto& s = static_cast<const Shape&>(aOther);
    ortUebernehmen(s);
    if (m_style.constData() != s.m_style.constData())
        m_style = s.m_style;
}

void Memo::setText(const QString& text) {
    // Rows set the same shared text again and again (a teacher, a day).
    if (text.isSharedWith(m_text) && text.constData() == m_text.constData() && text.size() == m_text.size())
        return;
    // A cell's text is short: a plain loop finds a carriage return sooner than a search.
    const bool mitRuecklauf = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r'; });
    if (!mitRuecklauf) {
        m_text = text; // the common case: shared, not copied
        return;
    }
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_text = t;
}

QStringList Memo::lines() const {
    return m_text.isEmpty() ? QStringList() : m_text.split(QLatin1Char('\n'));
}

bool Picture::setData(const QByteArray& aDaten) {
    if (aDaten.isEmpty() || aDaten.size() > limits::kMaxBildBytes)
        return false;
    QBuffer puffer;
    puffer.setData(aDaten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    leser.setDecideFormatFromContent(true);
    const QByteArray art = leser.format().toLower();
    if (art != "png" && art != "jpeg" && art != "jpg")
        return false;
    // The size comes from the header: a huge picture is refused before it is decoded.
    const QSize groesse = leser.size();
    if (!groesse.isValid() || groesse.width() > limits::kMaxBildKante || groesse.height() > limits::kMaxBildKante)
        return false;
    QImage bild;
    if (!leser.read(&bild) || bild.isNull())
        return false;
    data = aDaten;
    format = art == "png" ? QByteArray("png") : QByteArray("jpg");
    image = bild;
    return true;
}

Memo* alsMemo(Component* c) {
    return c && c->kind() == Component::Kind::Memo ? static_cast<Memo*>(c) : nullptr;
}

const Memo* alsMemo(const Component* c) {
    return c && c->kind() == Component::Kind::Memo ? static_cast<const Memo*>(c) : nullptr;
}

} // namespace report
