#include "foundation/ui/time_field.h"

#include "foundation/text/typed_time.h"

namespace {

bool ZeitTrenner(QChar c) {
    return c == QLatin1Char(':') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

} // namespace

TZeitfeld::TZeitfeld(const QString& aFeldname, QWidget* parent) : TTippfeld(parent), m_feldname(aFeldname) {
    setDisplayFormat(QStringLiteral("HH:mm"));
    // A time set by the window replaces what was typed.
    connect(this, &QTimeEdit::timeChanged, this, [this] { WertGesetzt(); });
}

bool TZeitfeld::ZeichenNehmen(QChar aZeichen) const {
    // Anything printable, so that a text that is no time is seen and refused, never
    // dropped key by key.
    return aZeichen.isPrint();
}

bool TZeitfeld::Setzen(const QString& aEingabe) {
    const QTime zeit = GetippteUhrzeit(aEingabe);
    if (!zeit.isValid())
        return false;
    setTime(zeit);
    return true;
}

QString TZeitfeld::FehlerText(const QString& aEingabe) const {
    return UhrzeitFehler(aEingabe, m_feldname);
}

void TZeitfeld::Getippt() {
    qsizetype ziffern = 0;
    bool trenner = false;
    for (const QChar c : Eingabe()) {
        trenner = trenner || ZeitTrenner(c);
        ziffern += c.isDigit() ? 1 : 0;
    }
    AbschnittWaehlen(trenner || ziffern > 2 ? MinuteSection : HourSection);
}

bool TZeitfeld::PfeilNimmt(const QString& aEingabe) const {
    return GetippteUhrzeit(aEingabe).isValid();
}
