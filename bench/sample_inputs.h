#pragma once

// Inputs that several benchmarks build alike: a text filled up to a size cap, and the
// rows of the sample student list of the report benchmarks.
#include "printlists/report/report.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

// aEinheit(i) repeated between aAnfang and aEnde while the whole stays within aGrenze.
inline QByteArray BisZurGrenzeFuellen(qint64 aGrenze, const QByteArray& aAnfang,
                                      const std::function<QByteArray(int)>& aEinheit, const QByteArray& aEnde) {
    QByteArray text = aAnfang;
    text.reserve(aGrenze);
    for (int i = 0;; ++i) {
        const QByteArray einheit = aEinheit(i);
        if (text.size() + einheit.size() + aEnde.size() > aGrenze)
            break;
        text += einheit;
    }
    return text + aEnde;
}

// The data band "MasterData1" of the sample list: 25 memos of 40 units with a ruling
// line below; gives the memos in column order.
inline std::vector<report::Memo*> SchuelerZeilenband(report::Page& aSeite) {
    using namespace report;
    Band* daten = aSeite.addBand(QStringLiteral("MasterData1"), BandKind::Data, 20);
    std::vector<Memo*> zellen;
    for (int i = 0; i < 25; ++i) {
        Memo* m = daten->addMemo(QStringLiteral("Zelle%1").arg(i));
        m->setRect(QRectF(i * 40, 0, 40, 20));
        m->editStyle().font.size = 8;
        m->editStyle().frameSides = FrameLeft;
        zellen.push_back(m);
    }
    daten->addLine(QStringLiteral("LinieUnten"))->setRect(QRectF(0, 20, 1000, 0));
    return zellen;
}

// The texts of student row aNr.
inline void SchuelerZeileSetzen(const std::vector<report::Memo*>& aZellen, int aNr) {
    aZellen[0]->setText(QString::number(aNr));
    aZellen[1]->setText(QStringLiteral("Schülerin Müller-Lüdenscheidt %1").arg(aNr));
    for (int i = 2; i < 25; ++i)
        aZellen[size_t(i)]->setText(i % 3 ? QStringLiteral("Ma%1").arg(i) : QStringLiteral("x"));
}
