/*
 * Installs Qt's German translations while at least one guard object lives: only the outermost
 * constructor installs them and only the last destructor removes them.
 */
#include "printlists/report/german_dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

int g_tiefe = 0;
std::unique_ptr<QTranslator> g_uebersetzer;

} // namespace

DeutscheDruckdialoge::DeutscheDruckdialoge() {
    if (g_tiefe++ > 0)
        return;
    auto uebersetzer = std::make_unique<QTranslator>();
    // When loading or installing fails, nothing is kept, yet g_tiefe still counts, so the
    // destructors stay balanced.
    if (uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(uebersetzer.get()))
        g_uebersetzer = std::move(uebersetzer);
}

DeutscheDruckdialoge::~DeutscheDruckdialoge() {
    if (--g_tiefe > 0)
        return;
    if (g_uebersetzer) {
        QCoreApplication::removeTranslator(g_uebersetzer.get());
        g_uebersetzer.reset();
    }
}
