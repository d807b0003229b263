#pragma once

#include "foundation/core/random_generator.h"
#include "printlists/report/report.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>
#include <span>
#include <vector>

// Texts readable in the tests' failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// Small reports built in code for the tests of the report layer.
namespace samples {

report::Band* band(report::Report& r, const QString& name, report::BandKind art, double hoehe, int seite = 0);
report::Memo* memo(report::Band& b, const QString& name, const QString& text, double links, double oben, double breite,
                   double hoehe);

// One A4 page (portrait, 10 mm margins) named "Page1", columns as given.
std::unique_ptr<report::Report> leer(int spalten = 1);

// The layout of the string-list report: page header with title and headings, a
// data band "MasterData1" (20 units) with "MemoNr" and "MemoName", a page footer
// "Seite [Seite] von [Seitenanzahl]"; three columns.
std::unique_ptr<report::Report> dreispaltig();
// Shows n rows "1".."n" / "Name 1".."Name n".
void zeilenZeigen(report::Report& r, int n);

// Colours, frame, alignment, wrapping and gap of the memo set away from their
// defaults, each to a value of its own.
void memoAbseitsDerVorgaben(report::Memo& m);

// The texts of every prepared page in reading order.
std::vector<QStringList> seiten(const report::Report& r);

QString datenPfad(const QString& name);

// One or two seeded damages of an XML text: a byte changed, bytes cut out, a piece of
// the text copied elsewhere, or one of aStuecke (hostile attributes and elements)
// put in.
QByteArray xmlMutieren(QByteArray text, RandomGenerator& zufall, std::span<const char* const> aStuecke);

} // namespace samples
