#pragma once

class QTranslator;

// Qt's German translation that every test program's main installs, as the programs'
// mains do; a test that needs Qt's own texts removes it for its scope.
QTranslator& QtDeutsch();
