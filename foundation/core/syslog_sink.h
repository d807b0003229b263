#pragma once

#include <QString>

// The system event log (syslog with ident "Taveno"). Control characters are
// replaced before writing, so no one can forge a line. Tests install a recorder.
class SyslogSink {
public:
    enum class Severity { Information, Warning, Error };

    virtual ~SyslogSink() = default;
    // The event id is put at the start of the message.
    virtual void write(int eventId, Severity severity, const QString& message);

    static SyslogSink& instance();
    // Takes no ownership; nullptr restores the real sink.
    static void install(SyslogSink* sink);

    // Replaces every control character (and DEL) by a blank.
    static QString withoutControlCharacters(const QString& text);
};
