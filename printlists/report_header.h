#pragma once

#include <QString>

namespace report {
class Band;
class Component;
class Memo;
class Report;
} // namespace report

// What every list does with its report: the standard header, named objects, and
// two small layout operations.
namespace drucklisten {

// "MemoTitel" (left as designed when aTitel is empty), "MemoSchulname",
// "MemoDatum" (today) and "MemoJahrgang" ("Jahrgangsstufe " + aJahrgang); each
// only when the report has a memo of that name.
void ReportKopfFuellen(report::Report* aReport, const QString& aTitel, int aJahrgang);

// The report's object of that name (a page, band or object); null without a report.
// A missing object is the Fehler "Objekt <name> nicht gefunden.", which stops the
// list.
report::Component* ReportObjektSuchen(report::Report* aReport, const QString& aName);
report::Memo* ReportMemoSuchen(report::Report* aReport, const QString& aName);
report::Band* ReportBandSuchen(report::Report* aReport, const QString& aName);

// Moves every object of the band whose left edge lies right of aPosition
// (strictly) by aAbstand to the right.
void BandObjekteVerschieben(report::Band* aBand, double aAbstand, double aPosition);

// aText := the memo's first line (empty without lines; a tab in it a blank), with a
// tab after it unless aLetzte; for the rows of a clipboard copy.
void MemoTabellenText(const report::Memo* aMemo, bool aLetzte, QString& aText);

// The decimal text of a row's number. A list numbers every row and builds again on
// each change of the preview: each number's text is made once and then shared.
QString ZeilenNummer(int aNummer);

} // namespace drucklisten
