#include "courseapp/ui/students_pane.h"

#include "courseapp/ui/students_window.h"
#include "foundation/view/display_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

TSchuelerFensterteil::TSchuelerFensterteil(TFormSchueler* aFenster, QWidget* aFlaeche, const QString& aName,
                                           const QString& aTitel, int aHoehe, int aBreite, int aOben, int aLinks)
    : TFormBasisClient<QWidget>(aFlaeche), m_fenster(aFenster), m_vorgabe{aHoehe, aBreite, aOben, aLinks} {
    setObjectName(aName);
    setWindowTitle(aTitel);
    setAutoFillBackground(true);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(1, 1, 1, 1);
    rahmen->setSpacing(0);
    auto* leiste = new QFrame(this);
    leiste->setObjectName(QStringLiteral("Titelleiste"));
    leiste->setAutoFillBackground(true);
    QPalette p = leiste->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText));
    leiste->setPalette(p);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(4, 1, 1, 1);
    zeile->addWidget(new QLabel(aTitel, leiste), 1);
    ButtonSchliessen = new QToolButton(leiste);
    ButtonSchliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    ButtonSchliessen->setText(QStringLiteral("×"));
    ButtonSchliessen->setAutoRaise(true);
    zeile->addWidget(ButtonSchliessen);
    rahmen->addWidget(leiste);
    Inhalt = new QWidget(this);
    rahmen->addWidget(Inhalt, 1);
    connect(ButtonSchliessen, &QToolButton::clicked, this, [this] { m_fenster->FensterteilSchliessen(this); });
}

void TSchuelerFensterteil::VorgabePosition(int, tFormInitialWerte& Result) {
    auto skaliert = [](int v) { return int(std::lround(v * AnzeigeFaktor)); };
    Result.VorHoehe = skaliert(m_vorgabe[0]);
    Result.VorBreite = skaliert(m_vorgabe[1]);
    Result.VorOben = skaliert(m_vorgabe[2]);
    Result.VorLinks = skaliert(m_vorgabe[3]);
}

void TSchuelerFensterteil::Minimieren() {
    if (m_minimiert)
        return;
    m_hoehe = height();
    m_minimiert = true;
    Inhalt->hide();
    resize(width(), layout()->minimumSize().height());
}

void TSchuelerFensterteil::Wiederherstellen() {
    if (!m_minimiert)
        return;
    m_minimiert = false;
    Inhalt->show();
    resize(width(), m_hoehe);
}

void TSchuelerFensterteil::Beobachten(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textChanged, this, [this, w] { Geaendert(w); });
    else if (auto* c = qobject_cast<QComboBox*>(w))
        connect(c, &QComboBox::currentTextChanged, this, [this, w] { Geaendert(w); });
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        connect(b, &QAbstractButton::toggled, this, [this, w] { Geaendert(w); });
}

void TSchuelerFensterteil::Geaendert(QWidget* w) {
    const QWidget* fokus = QApplication::focusWidget();
    if (fokus && (fokus == w || w->isAncestorOf(fokus)))
        m_fenster->BearbeitungBeginnen(this);
}
