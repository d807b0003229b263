/*
 * Shows the system report in a modal dialog and saves it as a text file. SysteminfoZeilen takes
 * the values from SysteminfoWerteLesen, adds the primary screen's size, colour depth and Ppi, and
 * formats them into lines. SysteminfoZeigen joins those lines into the editor and runs the dialog.
 * Speichern splits the editor's text back into lines for SysteminfoSpeichern, so the file holds
 * what the editor shows at the moment of saving.
 */
#include "launcher/ui/system_info_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/atomic_file.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/view/display_settings.h"
#include "launcher/system_report.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormSysInfo::TFormSysInfo(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormSysInfo"));
    setWindowTitle(QStringLiteral("Systeminformationen"));
    // CustomizeWindowHint with only WindowTitleHint drops the default title-bar buttons, so the
    // two buttons are the way to close the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    MemoSysInfo = new QPlainTextEdit(this);
    MemoSysInfo->setObjectName(QStringLiteral("MemoSysInfo"));
    MemoSysInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoSysInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoSysInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ButtonSpeichern = new QPushButton(QStringLiteral("&Speichern"), this);
    ButtonSpeichern->setObjectName(QStringLiteral("ButtonSpeichern"));
    ButtonBeenden = new QPushButton(QStringLiteral("&Beenden"), this);
    ButtonBeenden->setObjectName(QStringLiteral("ButtonBeenden"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonSpeichern);
    knoepfe->addWidget(ButtonBeenden);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MemoSysInfo, 1);
    layout->addLayout(knoepfe);
    // Both buttons close the window.
    connect(ButtonSpeichern, &QPushButton::clicked, this, [this] {
        // Speichern runs before accept, and the window closes even when saving was cancelled or
        // failed.
        Speichern();
        accept();
    });
    connect(ButtonBeenden, &QPushButton::clicked, this, &QDialog::reject);
    FormularEinrichten(553, 721);
    FormStilAnpassen(this);
}

void TFormSysInfo::Speichern() {
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Datei speichern");
    anfrage.fileName = QStringLiteral("Sysinfo");
    anfrage.filters = {QStringLiteral("Textdatei (*.txt)")};
    anfrage.defaultSuffix = QStringLiteral("txt");
    // An empty name means the save dialog was cancelled.
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    if (datei.isEmpty())
        return;
    // Splitting at '\n' undoes the join in SysteminfoZeigen, giving back one entry per line.
    if (!SysteminfoSpeichern(MemoSysInfo->toPlainText().split(QLatin1Char('\n')), datei))
        FehlerMeldung(MitSchreibfehlerGrund(QStringLiteral("Die Datei %1 kann nicht gespeichert werden.").arg(datei)));
}

QStringList SysteminfoZeilen() {
    TSysteminfoWerte werte = SysteminfoWerteLesen();
    // Without a primary screen, the screen fields keep the values SysteminfoWerteLesen gave them.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        werte.BildschirmBreite = bildschirm->geometry().width();
        werte.BildschirmHoehe = bildschirm->geometry().height();
        werte.Farbtiefe = bildschirm->depth();
    }
    werte.Ppi = BildschirmPpi();
    return SysteminfoErstellen(werte);
}

void SysteminfoZeigen() {
    TFormSysInfo fenster;
    fenster.MemoSysInfo->setPlainText(SysteminfoZeilen().join(QLatin1Char('\n')));
    FensterAusfuehren(fenster);
}
