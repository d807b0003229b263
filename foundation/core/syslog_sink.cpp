/*
 * Writes program events to the system log through a replaceable global sink. instance returns
 * whichever sink install last set. write opens the log on first use, maps the severity to a syslog
 * priority and logs "eventId message" with control characters blanked.
 */
#include "foundation/core/syslog_sink.h"

#include <syslog.h>

namespace {
SyslogSink g_realSyslog;
SyslogSink* g_currentSyslog = &g_realSyslog;
} // namespace

QString SyslogSink::withoutControlCharacters(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // This covers C0 controls, DEL, C1 controls and the Unicode line and paragraph separators.
        // Each is replaced by one blank, so "a\nb" becomes "a b" and the length stays the same.
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return out;
}

void SyslogSink::write(int eventId, Severity severity, const QString& message) {
    static bool opened = false;
    if (!opened) {
        openlog("Taveno", LOG_PID, LOG_USER);
        opened = true;
    }
    int priority = LOG_INFO;
    if (severity == Severity::Warning)
        priority = LOG_WARNING;
    else if (severity == Severity::Error)
        priority = LOG_ERR;
    const QByteArray text = (QString::number(eventId) + QLatin1Char(' ') + withoutControlCharacters(message)).toUtf8();
    // The message is an argument, never the format.
    syslog(priority, "%s", text.constData());
}

SyslogSink& SyslogSink::instance() {
    return *g_currentSyslog;
}

void SyslogSink::install(SyslogSink* sink) {
    g_currentSyslog = sink ? sink : &g_realSyslog;
}
