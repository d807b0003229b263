/*
 * Feeds broken input to each reader of outside data, JSON parsing and SafeXml::Laden, and compares
 * the full German text of the Fehler it throws. Cases cover data without a name and data named as
 * a file. Some cases take Qt's German translator away first. As the expected texts show, an XML
 * message adds Qt's own parser reason only while that translation is installed, and otherwise ends
 * after the position or the file name.
 */
#include "foundation/core/error.h"
#include "foundation/data/ordered_json.h"
#include "foundation/data/safe_xml.h"
#include "tests/support/qt_german.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Returns the thrown Fehler's text. If nothing is thrown it returns "<keine Meldung>", so a reader
// that fails to refuse its input shows up as a text mismatch. Exceptions of other types pass
// through.
QString Meldung(const std::function<void()>& aLesen) {
    try {
        aLesen();
    } catch (const Fehler& f) {
        return f.text();
    }
    return QStringLiteral("<keine Meldung>");
}

// Builds aTiefe nested elements; for example, 2 gives "<a><a></a></a>". The cases use 501, one
// level past the 500 named in the expected message.
QByteArray Verschachtelt(int aTiefe) {
    return QByteArray("<a>").repeated(aTiefe) + QByteArray("</a>").repeated(aTiefe);
}

// Every message of the readers of outside data is German and grammatical, whether
// the data came without a name or from a file, and whether Qt's own German texts are
// installed or not.
TEST(RobustMessages, ReadersSpeakGrammaticalGermanOnly) {
    // An internal DTD declaring one entity that is also used. The expected message shows the
    // document is refused for the declaration itself.
    const QByteArray entitaet = "<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>";
    struct Fall {
        const char* was;
        std::function<void()> lesen;
        bool mitQtDeutsch;
        QString meldung;
    };
    const Fall faelle[] = {
        {"a JSON text with a stray umlaut byte", [] { JsonValue::parse("[\xC3]"); }, true,
         QStringLiteral("Die JSON-Daten sind ungültig (Zeile 1, Spalte 2): unerwartetes Zeichen, das nicht in UTF-8 "
                        "kodiert ist.")},
        {"a JSON text with a control byte", [] { JsonValue::parse("[\x01]"); }, true,
         QStringLiteral("Die JSON-Daten sind ungültig (Zeile 1, Spalte 2): unerwartetes Steuerzeichen.")},
        {"unnamed XML nested too deep", [] { SafeXml::Laden(Verschachtelt(501)); }, true,
         QStringLiteral("Die XML-Daten sind zu tief verschachtelt (mehr als 500 Ebenen) und werden nicht gelesen.")},
        {"a named XML file nested too deep", [] { SafeXml::Laden(Verschachtelt(501), QStringLiteral("p.xml")); }, true,
         QStringLiteral("Die Datei \"p.xml\" ist zu tief verschachtelt (mehr als 500 Ebenen) und wird nicht "
                        "gelesen.")},
        {"unnamed XML declaring entities", [&] { SafeXml::Laden(entitaet); }, true,
         QStringLiteral("Die XML-Daten enthalten Entitätsdeklarationen und werden nicht gelesen.")},
        {"unnamed XML cut short", [] { SafeXml::Laden("<a><b>"); }, true,
         QStringLiteral("Die XML-Daten sind kein gültiges XML-Dokument (Zeile 1, Spalte 6): Vorzeitiges Ende des "
                        "Dokuments.")},
        {"a named XML file cut short, Qt's German texts missing",
         [] { SafeXml::Laden("<a><b>", QStringLiteral("p.xml")); }, false,
         QStringLiteral("Die Datei \"p.xml\" ist kein gültiges XML-Dokument (Zeile 1, Spalte 6).")},
        {"a named text that is no XML, Qt's German texts missing",
         [] { SafeXml::Laden("kein xml", QStringLiteral("p.xml")); }, false,
         QStringLiteral("Die Datei \"p.xml\" ist kein gültiges XML-Dokument.")},
        {"a named text that is no XML", [] { SafeXml::Laden("kein xml", QStringLiteral("p.xml")); }, true,
         QStringLiteral("Die Datei \"p.xml\" ist kein gültiges XML-Dokument: Öffnendes Element erwartet.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The translator is removed only around the read and installed again straight after it, so
        // later cases that expect Qt's German reasons still find it.
        if (!f.mitQtDeutsch)
            QCoreApplication::removeTranslator(&QtDeutsch());
        const QString text = Meldung(f.lesen);
        if (!f.mitQtDeutsch)
            QCoreApplication::installTranslator(&QtDeutsch());
        // Compared as std::string so gtest prints both texts on a mismatch.
        EXPECT_EQ(text.toStdString(), f.meldung.toStdString());
    }
}

} // namespace
