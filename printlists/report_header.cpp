/*
 * Fills a report's standard header memos and looks up its named objects, turning a missing object,
 * or one of the wrong kind, into a Fehler that ends the list. ReportObjektSuchen is the single
 * lookup; the memo and band lookups add a kind check on top. Two small layout helpers shift band
 * objects and build tab-separated row text, and ZeilenNummer keeps one shared text per row number.
 */
#include "printlists/report_header.h"

#include "foundation/core/clock.h"
#include "foundation/core/error.h"
#include "foundation/files/basic_data.h"
#include "foundation/text/german_format.h"
#include "printlists/report/report.h"

#include <vector>

namespace drucklisten {

namespace {

// The message names the object, so the user can see which part of the designed report is missing.
[[noreturn]] void ObjektFehlt(const QString& aName) {
    throw Fehler(QStringLiteral("Objekt ") + aName + QStringLiteral(" nicht gefunden."));
}

// Unlike ReportMemoSuchen, a memo the report lacks is skipped silently; the header memos are
// optional.
void MemoSetzen(report::Report& aReport, const QString& aName, const QString& aText) {
    if (report::Memo* memo = aReport.findMemo(aName))
        memo->setText(aText);
}

} // namespace

void ReportKopfFuellen(report::Report* aReport, const QString& aTitel, int aJahrgang) {
    if (!aReport)
        return;
    if (!aTitel.isEmpty())
        MemoSetzen(*aReport, QStringLiteral("MemoTitel"), aTitel);
    MemoSetzen(*aReport, QStringLiteral("MemoSchulname"), Schulname);
    MemoSetzen(*aReport, QStringLiteral("MemoDatum"), GermanFormat::formatDate(Clock::instance().today()));
    MemoSetzen(*aReport, QStringLiteral("MemoJahrgang"), QStringLiteral("Jahrgangsstufe %1").arg(aJahrgang));
}

report::Component* ReportObjektSuchen(report::Report* aReport, const QString& aName) {
    if (!aReport)
        return nullptr;
    report::Component* objekt = aReport->find(aName);
    // With a report given, the result is therefore never null: a missing name throws instead.
    if (!objekt)
        ObjektFehlt(aName);
    return objekt;
}

report::Memo* ReportMemoSuchen(report::Report* aReport, const QString& aName) {
    report::Component* objekt = ReportObjektSuchen(aReport, aName);
    report::Memo* memo = report::alsMemo(objekt);
    // A null result only means there was no report; an object of another kind throws the same
    // error as a missing one.
    if (objekt && !memo)
        ObjektFehlt(aName);
    return memo;
}

report::Band* ReportBandSuchen(report::Report* aReport, const QString& aName) {
    report::Component* objekt = ReportObjektSuchen(aReport, aName);
    // The kind check is what makes the static_cast below valid.
    if (objekt && objekt->kind() != report::Component::Kind::Band)
        ObjektFehlt(aName);
    return static_cast<report::Band*>(objekt);
}

void BandObjekteVerschieben(report::Band* aBand, double aAbstand, double aPosition) {
    if (!aBand || aAbstand == 0)
        return;
    for (const auto& objekt : aBand->objects) {
        // Strictly right: with aPosition 0, an object at left 0 stays, and one at left 5 moves to
        // 15 when aAbstand is 10.
        if (objekt->left > aPosition)
            objekt->left += aAbstand;
    }
}

void MemoTabellenText(const report::Memo* aMemo, bool aLetzte, QString& aText) {
    // section(…, 0, 0) keeps the text before the first line break, so "a\nb" gives "a" and an
    // empty text gives an empty cell.
    aText = aMemo ? aMemo->text().section(QLatin1Char('\n'), 0, 0) : QString();
    // A tab inside the text (a name imported with one) would split its cell.
    aText.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (!aLetzte)
        aText += QLatin1Char('\t');
}

QString ZeilenNummer(int aNummer) {
    // Grows to the highest number asked for; entries added by resize start as null strings.
    static std::vector<QString> s_texte;
    constexpr int kHoechstens = 100000;
    // Numbers outside 0..99999 are made anew on each call and are never cached.
    if (aNummer < 0 || aNummer >= kHoechstens)
        return QString::number(aNummer);
    if (size_t(aNummer) >= s_texte.size())
        s_texte.resize(size_t(aNummer) + 1);
    QString& text = s_texte[size_t(aNummer)];
    // QString::number never returns a null string, so a null entry marks one not yet filled.
    if (text.isNull())
        text = QString::number(aNummer);
    return text;
}

} // namespace drucklisten
