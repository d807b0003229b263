/*
 * Runs the start-up fetch of a module's update text as a self-deleting object, so the caller never
 * waits. The module number selects both the address and the target file, and VersionsInfoGeladen
 * is the only signal back to the caller.
 */
#include "foundation/net/update_info_check.h"

#include "foundation/files/file_rights.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/net/http_client.h"

#include <QFileInfo>
#include <QObject>

bool VersionsInfoGeladen = false;

namespace {

// One fetch; frees itself once it has ended.
class TVersionsInfoAbruf : public QObject {
public:
    // Created with new and never given a parent. Beenden alone ends its life, and it is reached on
    // any HTTP status, on no answer, and when starting throws, so the flag is set in every case.
    void Starten(const QString& aAdresse, const QString& aDatei) {
        m_client.UserAgent = QStringLiteral("Taveno");
        try {
            if (!aDatei.isEmpty())
                OrdnerPfadAnlegen(QFileInfo(aDatei).absolutePath());
            // The status is ignored because only the end of the fetch matters. The client is a
            // member, so it outlives the callback as it requires.
            m_client.GetInDateiAsynchron(aAdresse, aDatei, [this](int) { Beenden(); });
        } catch (const std::exception&) {
            Beenden();
        }
    }

private:
    void Beenden() {
        VersionsInfoGeladen = true;
        // deleteLater rather than delete, because Beenden runs inside m_client's callback and an
        // immediate delete would destroy the client while its code is still running.
        deleteLater();
    }

    TDmHttpClient m_client;
};

} // namespace

QString VersionsInfoDatei(int aModul) {
    switch (aModul) {
    case 2:
        return PfadUpdatesDownload + QStringLiteral("/Tv/updatetv.txt");
    case 5:
        return PfadUpdatesDownload + QStringLiteral("/Ot/updateot.txt");
    case 8:
        return PfadUpdatesDownload + QStringLiteral("/Se/updatese7.txt");
    default:
        return {};
    }
}

QString VersionsInfoAdresse(int aModul) {
    switch (aModul) {
    case 2:
        return UpdateServer() + QStringLiteral("/texte/tv7/updatetv7.txt");
    case 5:
        return UpdateServer() + QStringLiteral("/texte/ot7/updateot7.txt");
    case 8:
        return UpdateServer() + QStringLiteral("/texte/se7/updatese7.txt");
    default:
        return {};
    }
}

bool VersionsInfoStarten(bool aAutomatisch, int aModul) {
    VersionsInfoGeladen = false;
    // Short-circuit evaluation: a manual check never reads the switch.
    if (!aAutomatisch ||
        IniSchalterLesen(DateiMerkenLokal, QStringLiteral("Versionsinfo"), QStringLiteral("Automatisch"), true))
        (new TVersionsInfoAbruf)->Starten(VersionsInfoAdresse(aModul), VersionsInfoDatei(aModul));
    return false;
}
