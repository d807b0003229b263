#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DateiOffenSperre;

// Who has which project open: every program records each opening in the shared
// "Access.ini" of the data folder, and a program that opens a project reads it
// first, so that a project somebody else edits is opened read-only. The same
// manager keeps the per-user list of recent projects, "Recent.ini".
//
// Module codes: "Tv" timetable, "Wz" substitution plan (one work file, so all its
// lines count as one project), "Ot" upper school, "Se" course management.
//
// Access lines: "file"; "module"; "user"; "dd.mm.yyyy hh:nn"; "Bearbeiten|Lesen".
// Recent lines (newest first, at most seven): "user"; "module"; "file"; "date".
//
// Every change to either file happens under an exclusive lock on a side file
// ("Access.ini.lock", "Recent.ini.lock"), so that programs on several
// workstations lose no line; the access file is rewritten through "Access.ini.tmp"
// and renamed over, so a reader never finds it missing or half written.
class TProjectStatusManager {
public:
    // Creates both files empty when missing (never raises for that), then drops the
    // access lines older than a day. Raises Fehler when the purge cannot rewrite.
    TProjectStatusManager(const QString& AccessFileName, const QString& RecentFileName);

    // Registers the opening of FileName (its folder is dropped) and returns:
    // 0 free, 1 held by others for reading, 2 held for editing (by others: the
    // access is logged as "Lesen" and Benutzersitzung.FUserRight drops to 1; by
    // the signed-in user: "... ist bereits eingeloggt"), 3 no access file. Where
    // FileName is the path of a file whose file system takes locks, whether it is held
    // is known by the file's lock (open_file_lock.h), not by the lines naming it; the
    // lines only name who. With aSperre, the program's lock on the file is taken there
    // in the same step as that judgement, under the access file's lock, and kept in
    // aSperre: for editing unless another program edits the file or the user only
    // reads (Benutzersitzung.FUserRight 1). Where the file takes no locks, aSperre holds
    // none and the names decide.
    int OpenProject(const QString& aModul, const QString& FileName, const QString& UserName, const QString& UserRight,
                    QString& meldung, DateiOffenSperre* aSperre = nullptr);
    // Removes the user's lines of that project and module (exact comparisons; for
    // "Wz" all the user's "Wz" lines).
    void CloseProject(const QString& aModul, const QString& FileName, const QString& UserName);
    int SwitchProject(const QString& aModul, const QString& FileNameFrom, const QString& FileNameTo,
                      const QString& UserName, const QString& UserRights, QString& meldung,
                      DateiOffenSperre* aSperre = nullptr);
    // 0 no line, 1 read only, 2 edited, 3 no access file; Users receives the user of
    // every matching line in file order.
    int IsProjectOpen(const QString& FileName, const QString& Modul, QStringList& Users) const;
    int IstWzGeoeffnet(QString& aBenutzer) const;
    // The file, user and right ("Bearbeiten" or "Lesen") of every line of the module,
    // in file order.
    struct Zugriff {
        QString Datei;
        QString Benutzer;
        QString Recht;
    };
    QList<Zugriff> ModuleAccess(const QString& Modul) const;
    // Appends one access line and puts the project at the top of the recent list.
    void LogProjectAccess(const QString& FileName, const QString& UserName, const QString& Modul,
                          const QString& Rights);
    void DeleteAccessProjects(const QString& Modul);
    void DeleteRecentProjects(const QString& Modul, const QString& UserName);
    // "Tv", "Ot" and "Se" only; a "Wz" tile goes with DeleteRecentProjects.
    void DeleteRecentProject(const QString& Modul, const QString& UserName, const QString& ProjectName);
    // All lines of the recent file, whoever they belong to.
    QStringList ListRecentLines(const QString& UserName) const;

    static QString RecentExtractUser(const QString& Line);
    static QString RecentExtractModul(const QString& Line);
    static QString RecentExtractFileName(const QString& Line);
    static QString RecentExtractDate(const QString& Line);

    // Field aNr (from 0) of an access or recent line: split at every ";", double
    // quotes removed, blanks trimmed; empty when missing.
    static QString FeldLesen(const QString& Line, int aNr);

    // When true, nothing is written and nothing purged.
    bool ModusArchiv = false;
    // How long a change waits for another program's lock before it raises.
    int SperreWarteMs = 10000;
    // Called by an opening right after it judged whether the file is held; lets tests
    // put a second opening into that moment.
    static inline void (*NachUrteilHook)() = nullptr;

private:
    void Bereinigen();
    int StatusLesen(const QString& FileName, const QString& Modul, QStringList& Users) const;
    void ZugriffAnhaengen(const QString& FileName, const QString& UserName, const QString& Modul,
                          const QString& Rights);
    void RecentAktualisieren(const QString& FileName, const QString& Modul, const QString& UserName);

    QString FAccessFile;
    QString FRecentFile;
};

// The process-wide manager of the running program; created by its start-up.
extern TProjectStatusManager* ProjektStatus;
