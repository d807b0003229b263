/*
 * Builds and shows the about dialog for a module number. Two free functions map the number to a
 * label and to the program file whose modification date becomes the version suffix. The
 * constructor builds the widgets and layout, Fuellen writes the texts from those two functions,
 * and a repeating timer closes the dialog when the close flag is set. ModulInfoZeigen creates the
 * dialog on the stack and hands it to FensterAusfuehren.
 */
#include "foundation/ui/about_box.h"

#include "foundation/core/environment.h"
#include "foundation/ui/modal_exec.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The label is owned by parent, so it is deleted with the dialog, and its object name lets
// findChild look it up.
QLabel* Beschriftung(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

QString ModulInfoBezeichnung(int aModulNr) {
    // Numbers 6 and 61 share one label. Number 4 has a label but no program file of its own below,
    // and any other number gets the general label.
    switch (aModulNr) {
    case 2:
        return QStringLiteral("Modul Stundenplan");
    case 3:
        return QStringLiteral("Modul Vertretungsplan");
    case 4:
        return QStringLiteral("Modul Aufsichtsplan");
    case 5:
        return QStringLiteral("Modul Oberstufenverwaltung");
    case 6:
    case 61:
        return QStringLiteral("Modul Kursblockung");
    case 8:
        return QStringLiteral("Modul Selvaro / Prüfungsplanung");
    default:
        return QStringLiteral("Modulverwaltung");
    }
}

QString ModulInfoProgrammdatei(int aModulNr) {
    const QFileInfo eigene(Environment::instance().programFile());
    const QString ordner = eigene.absolutePath() + QLatin1Char('/');
    // Programs carry no ".exe"; the blocking libraries are shared objects.
    switch (aModulNr) {
    case 2:
        return ordner + QStringLiteral("Tavrel7");
    case 3:
        return ordner + QStringLiteral("Miskor7");
    case 5:
        return ordner + QStringLiteral("Parelo7");
    case 6:
        return ordner + QStringLiteral("libDravin7.so");
    case 8:
        return ordner + QStringLiteral("Selvaro7");
    case 61:
        return ordner + QStringLiteral("libDravin7Hj.so");
    default:
        return eigene.absoluteFilePath();
    }
}

TFormModulInfo::TFormModulInfo(int aModulNr, int aSchliessen, QWidget* parent)
    : TFormBasis<QDialog>(parent,
                          Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_modulNr(aModulNr), m_schliessen(aSchliessen) {
    setObjectName(QStringLiteral("FormModulInfo"));
    setWindowTitle(QStringLiteral("Info über Quorvant"));

    // Every widget gets the dialog as its parent, so Qt deletes it together with the dialog. The
    // object names repeat the member names.
    Image1 = Beschriftung(QStringLiteral("Image1"), {}, this);
    Image1->setFixedSize(64, 64);
    LabelProdukt = Beschriftung(QStringLiteral("LabelProdukt"), {}, this);
    QFont gross = LabelProdukt->font();
    gross.setPointSize(gross.pointSize() + 4);
    gross.setBold(true);
    LabelProdukt->setFont(gross);
    LabelVersionTitel = Beschriftung(QStringLiteral("LabelVersionTitel"), QStringLiteral("Version"), this);
    LabelVersion = Beschriftung(QStringLiteral("LabelVersion"), {}, this);
    LabelModul = Beschriftung(QStringLiteral("LabelModul"), {}, this);
    LabelCompile = Beschriftung(QStringLiteral("LabelCompile"), {}, this);
    LabelFirma = Beschriftung(QStringLiteral("LabelFirma"), QStringLiteral("© Morlitz Software GmbH"), this);
    LabelAdresse = Beschriftung(QStringLiteral("LabelAdresse"), QStringLiteral("Taveno Schulsoftware"), this);
    LabelKontakt = Beschriftung(QStringLiteral("LabelKontakt"), QStringLiteral("https://www.taveno.de"), this);
    ButtonOk = new QPushButton(QStringLiteral("OK"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setDefault(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The interval is the three seconds the header promises. The timer repeats, so with
    // aSchliessen 0 it keeps firing and does nothing each time.
    Timer1->setInterval(3000);

    auto* text = new QGridLayout;
    text->addWidget(LabelProdukt, 0, 0, 1, 2);
    text->addWidget(LabelVersionTitel, 1, 0);
    text->addWidget(LabelVersion, 1, 1);
    text->addWidget(LabelModul, 2, 0, 1, 2);
    text->addWidget(LabelCompile, 3, 0, 1, 2);
    auto* oben = new QHBoxLayout;
    oben->addWidget(Image1, 0, Qt::AlignTop);
    oben->addLayout(text, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(LabelFirma);
    layout->addWidget(LabelAdresse);
    layout->addWidget(LabelKontakt);
    layout->addStretch();
    layout->addLayout(knoepfe);

    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (m_schliessen != 0)
            accept();
    });
    FormularEinrichten(260, 380);
    // Fuellen needs the labels created above, and the timer starts only after the texts are set.
    Fuellen();
    Timer1->start();
}

void TFormModulInfo::Fuellen() {
    LabelCompile->setText(QStringLiteral("(r)"));
    LabelProdukt->setText(QStringLiteral("Taveno Quorvant"));
    LabelModul->setText(ModulInfoBezeichnung(m_modulNr));
    const QFileInfo datei(ModulInfoProgrammdatei(m_modulNr));
    // A missing file leaves the date empty, so the version reads "7 ()". Otherwise it shows two
    // digits each for the year, month and day of the file's last change.
    const QString datum = datei.exists() ? datei.lastModified().date().toString(QStringLiteral("yyMMdd")) : QString();
    LabelVersion->setText(QStringLiteral("7") + QStringLiteral(" (") + datum + QStringLiteral(")"));
}

void ModulInfoZeigen(int aModulNr, int aSchliessen) {
    // The dialog lives on the stack and is destroyed when this function returns.
    TFormModulInfo form(aModulNr, aSchliessen);
    FensterAusfuehren(form);
}
