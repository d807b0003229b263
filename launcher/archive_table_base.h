#pragma once

#include <QString>

// One table file of a module archive, as the archive classes hold them.
class TBasisClassTv {
public:
    virtual ~TBasisClassTv() = default;
    virtual void DateiLeeren() = 0;
    virtual void Einlesen(const QString& aDatei) = 0;
    virtual void Schreiben(const QString& aDatei) = 0;
};
