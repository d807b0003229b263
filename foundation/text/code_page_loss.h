#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A file that another program reads in the system's code page (Windows-1252) is
// written in it, where a letter the code page has not becomes "?". Before such a
// file is written, the user is told which records lose which letters and may stop.

// The characters of aText that Windows-1252 has not, each once, in the order met.
QStringList NichtAnsiZeichen(const QString& aText);

class AnsiVerluste {
public:
    // Notes the letters of aText the code page has not under the record aDatensatz; the
    // texts of one record are noted one after the other under its description.
    void Pruefen(const QString& aDatensatz, const QString& aText);
    bool Leer() const { return m_eintraege.isEmpty(); }
    // The question: ten records at most, each with its letters, and how many more.
    QString Frage() const;
    // Asks (warning, OK and Cancel) when a letter would be lost; true when none is or
    // the user goes on with OK.
    bool Bestaetigt() const;

private:
    struct Eintrag {
        QString datensatz;
        QStringList zeichen;
    };
    QList<Eintrag> m_eintraege;
};
