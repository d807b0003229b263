#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QRect>
#include <QResizeEvent>
#include <QString>

#include <functional>
#include <type_traits>

// The designed geometry a window hands to its base.
struct tFormInitialWerte {
    QString VorDatei;   // position ini
    QString VorSection; // section; empty: the window's name
    int VorPpi = 96;    // display scale
    int VorHoehe = 0;   // designed height and width at 96 ppi
    int VorBreite = 0;
    int VorOben = 0; // designed top and left (child windows)
    int VorLinks = 0;
    int VorMinHoehe = 0; // minimum size; 0 = none
    int VorMinBreite = 0;
};

// What every own window has, whatever Qt window class it is: the position
// remembered per display scale in an ini file, the scaling to the display scale,
// and a minimum size. TFormBasis mixes it into QDialog, QMainWindow or QWidget.
//
// Scaling: PpiSetzen scales what the window holds at that moment (fonts, grid
// sizes, fixed sizes, layout spacing and places of freely placed controls) from the
// scale it stands at to the new one. A window builds its controls with the
// designed 96-ppi figures before it runs its creation sequence; figures it sets
// later are its own to scale with AnzeigeFaktor.
class TFormBasisKern {
public:
    virtual ~TFormBasisKern();

    void InitialWerteVorbelegen(tFormInitialWerte& aWerte);
    void InitialWerteSetzen(const tFormInitialWerte& aWerte);
    void PpiSetzen(int aPpi);
    // 0 restore, 1 store, 2 apply the scaled designed size without reading; false
    // only when the window has neither a section nor a name.
    bool FormularPosition(int aArt);
    bool PositionLesen(const QString& aSection);
    void PositionSpeichern(const QString& aSection);
    void PositionLoeschen(const QString& aSection);
    int GetMinHoehe() const { return FMinHoehe; }
    int GetMinBreite() const { return FMinBreite; }
    int CurrentPPI() const { return FCurrentPPI; }
    QString Datei() const { return FDatei; }
    QString Section() const { return FSection; }

    // Whether the cell-colour grids of this window scale their sizes to the
    // screen's density (the platform form's "Scaled"); on by default.
    bool Scaled() const { return m_scaled; }
    void SetScaled(bool value) { m_scaled = value; }

    // The creation sequence of a base window: designed geometry from the display
    // globals, font swap, scaling to AnzeigeDpi, the stored or scaled place, and
    // last the style's label colours. Windows with grids then call GridStilSetzen.
    void FormularEinrichten(int aHoehe, int aBreite, int aMinHoehe = 0, int aMinBreite = 0);

    // The screen the window is on and the desktop of all screens; tests of
    // placement without a real screen of that size set their own.
    QRect BildschirmRechteck() const;
    QRect DesktopRechteck() const;
    static void BildschirmFuerTestsSetzen(const QRect& aBildschirm, const QRect& aDesktop);

    QWidget* Fenster() const { return m_fenster; }

protected:
    friend void ClientEinrichtenAusfuehren(TFormBasisKern& kern, const tFormInitialWerte& vorgabe);
    explicit TFormBasisKern(QWidget* fenster);
    void VorbelegenBeimErzeugen();
    void MindestgroesseAnwenden();
    // The shared parts of the child windows' operations.
    void ClientInitialisieren(const tFormInitialWerte& aWerte);
    bool ClientPositionenPpi(int aArt);
    // FSection, or the window's name when it is empty; false with neither.
    bool AbschnittBestimmen(QString& aSection);

    QString FDatei;
    QString FSection;
    int FCurrentPPI = 96;
    int FHoehe = 0;
    int FBreite = 0;
    int FMinHoehe = 0;
    int FMinBreite = 0;
    int FOben = 0;
    int FLinks = 0;

private:
    void Skalieren(int alt, int neu);
    void LageAnwenden(int top, int left, int height, int width);

    QWidget* m_fenster;
    int m_skalierungPpi = 96; // the scale the window's contents stand at
    bool m_scaled = true;
};

// Runs a window's close check: a failure in it (a refusal of a save it runs, any
// exception) is shown as the application shows one and keeps the window open, with
// what the user typed, so that closing again asks again. A ProgrammAbbruch passes.
bool SchliessenGeprueft(const std::function<bool()>& aPruefung);

// One close check for every way of closing a window: the close box, and for
// dialogs also Escape (which goes through reject()).
template <class Base, bool IstDialog = std::is_base_of_v<QDialog, Base>> class TFormSchliessen : public Base {
public:
    using Base::Base;

protected:
    // False keeps the window open; so does an exception, which is shown.
    virtual bool SchliessenErlaubt() { return true; }
    void closeEvent(QCloseEvent* event) override {
        if (!SchliessenGeprueft([this] { return SchliessenErlaubt(); })) {
            event->ignore();
            return;
        }
        Base::closeEvent(event);
    }
};

template <class Base> class TFormSchliessen<Base, true> : public Base {
public:
    using Base::Base;
    // The dialog's close box also ends here.
    void reject() override {
        if (SchliessenGeprueft([this] { return SchliessenErlaubt(); }))
            Base::reject();
    }

protected:
    virtual bool SchliessenErlaubt() { return true; }
};

// The base of every own window: TFormBasis<QDialog>, TFormBasis<QMainWindow>.
// Destruction stores the position.
template <class Base> class TFormBasis : public TFormSchliessen<Base>, public TFormBasisKern {
    static_assert(std::is_base_of_v<QWidget, Base>);

public:
    explicit TFormBasis(QWidget* parent = nullptr, Qt::WindowFlags flags = {})
        : TFormSchliessen<Base>(parent, flags), TFormBasisKern(this) {
        VorbelegenBeimErzeugen();
    }
    ~TFormBasis() override { FormularPosition(1); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        MindestgroesseAnwenden();
    }
};

// Child windows that sit inside a tool window and have designed default places.
template <class Base> class TFormBasisClient : public TFormBasis<Base> {
public:
    using TFormBasis<Base>::TFormBasis;

    // The default geometry number aNr of the window (already at the display scale).
    virtual void VorgabePosition(int aNr, tFormInitialWerte& Result) = 0;
    // Refreshes the content, all of it when gesamt.
    virtual void Aktualisieren(bool gesamt) = 0;

    void FormularInitialisieren(const tFormInitialWerte& aWerte) { this->ClientInitialisieren(aWerte); }
    // 0 restore (with the default top and left), 1 store, 2 erase the section
    // (returns false).
    bool FormularPositionenPpi(int aArt) { return this->ClientPositionenPpi(aArt); }
    void PositionSchreiben() { FormularPositionenPpi(1); }
    void PositionZuruecksetzen(int aNr) {
        tFormInitialWerte w;
        VorgabePosition(aNr, w);
        this->move(w.VorLinks, w.VorOben);
        this->resize(w.VorBreite, w.VorHoehe);
    }

    // The creation sequence of a child window with its default geometry aNr.
    void ClientEinrichten(int aNr);
};

// The window of w is a TFormBasis with Scaled on, or no TFormBasis at all.
bool FormularSkaliert(const QWidget* w);

// ---- template parts --------------------------------------------------------

void ClientEinrichtenAusfuehren(TFormBasisKern& kern, const tFormInitialWerte& vorgabe);

template <class Base> void TFormBasisClient<Base>::ClientEinrichten(int aNr) {
    tFormInitialWerte w;
    this->InitialWerteVorbelegen(w);
    VorgabePosition(aNr, w);
    ClientEinrichtenAusfuehren(*this, w);
}
