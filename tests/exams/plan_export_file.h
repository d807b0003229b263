#pragma once

// The substitution-plan file the exam plan is exported to, as the tests read it.
#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes; "<fehlt>" where there is no file.
inline QByteArray ExportLesen(const QString& aDatei) {
    QFile f(aDatei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// The file's heading line.
inline const QByteArray kExportKopf =
    "\"Nr.\";\"Lehrer1\";\"Lehrer2\";\"Lehrer3\";\"Fach\";\"Kurs\";\"Art\";\"Tag\";\"Von\";\"Bis\";"
    "\"Raum\";\"Info\";\r\n";
