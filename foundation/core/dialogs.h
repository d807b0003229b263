#pragma once

#include "foundation/core/tcolor.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

// Dialog results as the platform numbers them; callers compare against these.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

// The kind of a message box, which decides its icon and caption.
enum class MessageKind { Information, Warning, Error, Confirmation };

// Buttons of a message box, combinable.
enum MessageButton : unsigned {
    mbOK = 1u << 0,
    mbCancel = 1u << 1,
    mbYes = 1u << 2,
    mbNo = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
};
using MessageButtons = unsigned;
constexpr MessageButtons mbOKCancel = mbOK | mbCancel;
constexpr MessageButtons mbYesNo = mbYes | mbNo;
constexpr MessageButtons mbYesNoCancel = mbYes | mbNo | mbCancel;

struct FileDialogRequest {
    QString caption;
    QString folder;      // start folder
    QString fileName;    // preset name
    QStringList filters; // "Jahrgang (*.jx7)", ...
    int filterIndex = 0; // the filter preset, counted from 1; 0: the first
    QString defaultSuffix;
};

// The print dialog's choice: a printer or a PDF file, the copies and the pages.
struct PrintRequest {
    int pageCount = 0;      // pages of the document, offered as the range
    bool toPdfFile = false; // printing into a PDF file instead of a printer
    QString printerName;
    QString fileName; // the PDF file
    int copies = 1;
    int fromPage = 0; // 1-based; 0 for all pages
    int toPage = 0;
};

// Every message box, question, input box and standard dialog goes through this
// facility. The widget implementation lives in foundation/ui; tests install a
// scripted responder that answers in order and records every text shown.
class DialogFacility {
public:
    virtual ~DialogFacility() = default;

    // A message box; returns the ModalResult of the button pressed.
    virtual int message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption = {}) = 0;
    // An input box with a preset; false when cancelled (the value then stays).
    virtual bool input(const QString& caption, const QString& prompt, QString& value) = 0;
    // The same with a masked field.
    virtual bool password(const QString& caption, const QString& prompt, QString& value) = 0;
    // File dialogs; an empty result means cancelled.
    virtual QString openFile(const FileDialogRequest& request) = 0;
    virtual QString saveFile(const FileDialogRequest& request) = 0;
    virtual QString chooseFolder(const QString& caption, const QString& folder) = 0;
    // The colour dialog; false when cancelled.
    virtual bool chooseColor(TColor& color) = 0;
    // The print dialog (no window calls QPrintDialog itself) and the page set-up
    // (paper, orientation, margins); false when cancelled, which is also the
    // answer of a facility without them.
    virtual bool print(PrintRequest& request);
    virtual bool pageSetup(QPageLayout& layout);

    static DialogFacility& instance();
    // Takes no ownership. Without an installed facility every call is answered
    // as cancelled (a program without windows never blocks on a box).
    static void install(DialogFacility* facility);
};

// Short forms used all over the suite.
void ShowMessage(const QString& text);
int MessageDlg(const QString& text, MessageKind kind, MessageButtons buttons);
