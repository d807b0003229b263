// The start window's area "zuletzt verwendet:": its tiles and their handlers.
#include "launcher/ui/start_window.h"

#include "foundation/files/paths.h"
#include "foundation/users/project_status.h"
#include "foundation/users/user_session.h"
#include "launcher/module_starts.h"
#include "launcher/recent_tiles.h"
#include "launcher/ui/recent_tile_frame.h"
#include "launcher/ui/rounded_panel.h"

#include <QFileInfo>
#include <QLabel>
#include <QLayout>

namespace {

// The full path of a tile's file in the module's folder, when the tile names one
// that exists.
QString vorhandeneDatei(const QString& aOrdner, const TFrameZuletzt* aFrame) {
    // The tile's label holds a bare file name. An empty label gives an empty result, as does a
    // path that is not an existing file.
    const QString name = aFrame->LabelDatei->text();
    if (name.isEmpty())
        return {};
    const QString pfad = aOrdner + QLatin1Char('/') + name;
    return QFileInfo(pfad).isFile() ? pfad : QString();
}

} // namespace

void TFormStart::BereichZuletztFuellen() {
    // A set tile 1 means the tiles were already built, so a second call builds nothing. Tiles use
    // indexes 1 to kZuletztKacheln; slot 0 is never used here.
    if (FrameZuletzt[1])
        return;
    for (int i = 1; i <= kZuletztKacheln; ++i) {
        auto* frame = new TFrameZuletzt(FlowPanelZuletzt);
        frame->setObjectName(QStringLiteral("FrameZuletzt") + QString::number(i));
        FlowPanelZuletzt->layout()->addWidget(frame);
        FrameZuletzt[i] = frame;
        connect(frame, &TFrameZuletzt::MausGedrueckt, this, &TFormStart::FrameMouseDown);
        // The tile's module picks the handler: "Tv", "Ot", and every other value goes to the Se
        // handler.
        connect(frame, &TFrameZuletzt::SchliessenGeklickt, this, [this](TFrameZuletzt* f) {
            if (f->Modul() == QStringLiteral("Tv"))
                FrameSchliessenClickTv(f);
            else if (f->Modul() == QStringLiteral("Ot"))
                FrameSchliessenClickOs(f);
            else
                FrameSchliessenClickSe(f);
        });
    }
}

void TFormStart::BereichZuletztAktualisieren() {
    // The content is fetched for the signed-in user.
    const TZuletztInhalt inhalt = ZuletztInhaltErmitteln(Benutzersitzung.FUserName);
    PanelVertretungsplan->setVisible(inhalt.VertretungsplanVorhanden);
    for (int i = 1; i <= kZuletztKacheln; ++i) {
        // All tiles are emptied first, so tiles with no entry this time show nothing. Null tiles
        // are skipped while BereichZuletztFuellen has not yet run.
        if (FrameZuletzt[i])
            FrameZuletzt[i]->Leeren();
    }
    LabelZuletztWzDatei->setText(inhalt.WzDatei);
    LabelZuletztWzZeit->setText(inhalt.WzZeit);
    OffenMarkeZeigen(PanelOffenWz, inhalt.WzOffen);
    // Entries fill tiles from the front: entry 0 goes into tile 1, and so on.
    for (int i = 0; i < inhalt.Kacheln.size(); ++i) {
        if (FrameZuletzt[i + 1])
            FrameZuletzt[i + 1]->Fuellen(inhalt.Kacheln.at(i));
    }
}

// Dispatches on the tile's module in the same way as the close handler.
void TFormStart::FrameMouseDown(TFrameZuletzt* aFrame, Qt::MouseButton aKnopf) {
    if (aFrame->Modul() == QStringLiteral("Tv"))
        FrameMouseDownTv(aFrame, aKnopf);
    else if (aFrame->Modul() == QStringLiteral("Ot"))
        FrameMouseDownOt(aFrame, aKnopf);
    else
        FrameMouseDownSe(aFrame, aKnopf);
}

void TFormStart::FrameMouseDownTv(TFrameZuletzt* aFrame, Qt::MouseButton aKnopf) {
    // Only "Tv" tiles ignore the right button; "Ot" and "Se" tiles start on any button.
    if (aKnopf == Qt::RightButton)
        return;
    const QString pfad = vorhandeneDatei(PfadProjekte, aFrame);
    // A tile whose file no longer exists in PfadProjekte starts nothing.
    if (!pfad.isEmpty())
        ModulStarten([&pfad] { return TvProjektStarten(pfad); });
}

void TFormStart::FrameMouseDownOt(TFrameZuletzt* aFrame, Qt::MouseButton) {
    // "Ot" and "Se" tiles both look up their file in PfadJahrgaenge.
    const QString pfad = vorhandeneDatei(PfadJahrgaenge, aFrame);
    if (!pfad.isEmpty())
        ModulStarten([&pfad] { return OtJahrgangStarten(pfad); });
}

void TFormStart::FrameMouseDownSe(TFrameZuletzt* aFrame, Qt::MouseButton) {
    const QString pfad = vorhandeneDatei(PfadJahrgaenge, aFrame);
    if (!pfad.isEmpty())
        ModulStarten([&pfad] { return SeJahrgangStarten(pfad); });
}

void TFormStart::FrameMouseDownWz() {
    // The folder is added only when a name is shown; with none, WzStarten gets an empty string.
    QString datei = LabelZuletztWzDatei->text();
    if (!datei.isEmpty())
        datei = PfadProjekte + QLatin1Char('/') + datei;
    ModulStarten([&datei] { return WzStarten(datei); });
}

void TFormStart::FrameSchliessen(TFrameZuletzt* aFrame, const QString& aModul) {
    // The entry is removed only when ProjektStatus exists. The area is redrawn either way.
    if (ProjektStatus)
        ProjektStatus->DeleteRecentProject(aModul, Benutzersitzung.FUserName, aFrame->LabelDatei->text());
    BereichZuletztAktualisieren();
}

void TFormStart::FrameSchliessenClickTv(TFrameZuletzt* aFrame) {
    FrameSchliessen(aFrame, QStringLiteral("Tv"));
}

void TFormStart::FrameSchliessenClickOs(TFrameZuletzt* aFrame) {
    FrameSchliessen(aFrame, QStringLiteral("Ot"));
}

void TFormStart::FrameSchliessenClickSe(TFrameZuletzt* aFrame) {
    FrameSchliessen(aFrame, QStringLiteral("Se"));
}
