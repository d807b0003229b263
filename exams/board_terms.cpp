/*
 * Sets the board terms used in captions and messages from a federal-state code. The defaults are
 * written first, then the overrides for the three states with their own words. An unknown code
 * keeps the defaults.
 */
#include "exams/board_terms.h"

QString RolleLeiter;
QString BegriffKurz;
QString BegriffeKurz;
QString BegriffLang;
QString BegriffeLang;
int PlanFachVon = 1;
int PlanFachBis = 5;

void KommissionBegriffeSetzen(int aBundesland) {
    RolleLeiter = QStringLiteral("Leiter");
    BegriffKurz = QStringLiteral("Ausschuss");
    BegriffeKurz = QStringLiteral("Ausschüsse");
    BegriffLang = QStringLiteral("Fachprüfungsausschuss");
    BegriffeLang = QStringLiteral("Fachprüfungsausschüsse");
    switch (aBundesland) {
    case 9: // Niedersachsen
        RolleLeiter = QStringLiteral("FPL");
        break;
    case 13: // Sachsen
        RolleLeiter = QStringLiteral("Vorsitz");
        BegriffLang = QStringLiteral("Fachausschuss");
        BegriffeLang = QStringLiteral("Fachausschüsse");
        break;
    case 16: // Thüringen
        RolleLeiter = QStringLiteral("Vorsitz");
        BegriffKurz = QStringLiteral("Kommission");
        BegriffeKurz = QStringLiteral("Kommissionen");
        BegriffLang = QStringLiteral("Fachprüfungskommission");
        BegriffeLang = QStringLiteral("Fachprüfungskommissionen");
        break;
    default:
        break;
    }
    // Reset on every call whatever the state, so the plannable subject positions are always 1 to
    // 5.
    PlanFachVon = 1;
    PlanFachBis = 5;
}
