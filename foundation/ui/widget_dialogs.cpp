/*
 * Implements each dialog call with a modal Qt dialog parented to the active window and run through
 * FensterAusfuehren. Message boxes get German buttons from one table and a result code even when
 * closed without a button. File dialogs return the first selected path or empty, and colour, print
 * and page setup write the choice back only on acceptance.
 */
#include "foundation/ui/widget_dialogs.h"

#include "foundation/text/text_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/view/display_settings.h"
#include "foundation/view/window_geometry.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>

namespace {

QString defaultCaption(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QStringLiteral("Information");
    case MessageKind::Warning:
        return QStringLiteral("Warnung");
    case MessageKind::Error:
        return QStringLiteral("Fehler");
    case MessageKind::Confirmation:
        return QStringLiteral("Bestätigen");
    }
    // Reached only for a value outside the enum; the box then has no caption.
    return {};
}

QMessageBox::Icon icon(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The box's icon at the display scale; its other sizes follow its font.
void IconSkalieren(QMessageBox& box, MessageKind kind) {
    QStyle::StandardPixmap bild = QStyle::SP_MessageBoxInformation;
    switch (kind) {
    case MessageKind::Information:
        break;
    case MessageKind::Warning:
        bild = QStyle::SP_MessageBoxWarning;
        break;
    case MessageKind::Error:
        bild = QStyle::SP_MessageBoxCritical;
        break;
    case MessageKind::Confirmation:
        bild = QStyle::SP_MessageBoxQuestion;
        break;
    }
    QStyle* stil = box.style();
    // The style's icon size scales from 96 dpi to the display's dpi: 32 pixels at 144 dpi becomes
    // 48.
    const int groesse = MulDiv(stil->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box), AnzeigeDpi, 96);
    box.setIconPixmap(stil->standardIcon(bild, nullptr, &box).pixmap(groesse, groesse));
}

QString filterText(const QStringList& filters) {
    return filters.join(QStringLiteral(";;"));
}

bool askText(const QString& caption, const QString& prompt, QString& value, QLineEdit::EchoMode mode) {
    // The value is both the starting text and, only on OK, the result; on cancel it is left
    // unchanged.
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setTextEchoMode(mode);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

} // namespace

int WidgetDialogs::message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption) {
    // The box's label would show an LF CR pair as two breaks.
    QMessageBox box(icon(kind), caption.isEmpty() ? defaultCaption(kind) : caption,
                    ZeilenumbruecheVereinheitlichen(text), QMessageBox::NoButton, QApplication::activeWindow());
    struct Entry {
        MessageButton button;
        const char* label;
        QMessageBox::ButtonRole role;
        int result;
    };
    // The table's order is the order in which the buttons are added to the box.
    static const Entry entries[] = {
        {mbYes, "&Ja", QMessageBox::YesRole, mrYes},
        {mbNo, "&Nein", QMessageBox::NoRole, mrNo},
        {mbOK, "OK", QMessageBox::AcceptRole, mrOk},
        {mbCancel, "Abbrechen", QMessageBox::RejectRole, mrCancel},
        {mbAbort, "&Abbrechen", QMessageBox::RejectRole, mrAbort},
        {mbRetry, "&Wiederholen", QMessageBox::AcceptRole, mrRetry},
        {mbIgnore, "&Ignorieren", QMessageBox::AcceptRole, mrIgnore},
        {mbAll, "&Alle", QMessageBox::AcceptRole, mrAll},
    };
    // At 96 dpi the style's own icon already has the right size.
    if (AnzeigeDpi != 96)
        IconSkalieren(box, kind);
    // No buttons at all would give a box that cannot be answered, so OK is added.
    if (buttons == 0)
        buttons = mbOK;
    QHash<QAbstractButton*, int> results;
    for (const Entry& e : entries) {
        if (buttons & e.button)
            results.insert(box.addButton(QString::fromUtf8(e.label), e.role), e.result);
    }
    FensterAusfuehren(box);
    const auto it = results.constFind(box.clickedButton());
    if (it != results.constEnd())
        return *it;
    // When no added button is recorded as clicked, Cancel wins over No, and No over OK. For
    // example, Yes|No gives mrNo, and Yes|No|Cancel gives mrCancel.
    return (buttons & mbCancel) ? mrCancel : (buttons & mbNo) ? mrNo : mrOk;
}

bool WidgetDialogs::input(const QString& caption, const QString& prompt, QString& value) {
    return askText(caption, prompt, value, QLineEdit::Normal);
}

bool WidgetDialogs::password(const QString& caption, const QString& prompt, QString& value) {
    return askText(caption, prompt, value, QLineEdit::Password);
}

QString WidgetDialogs::openFile(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.caption, request.folder, filterText(request.filters));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The filter index is 1-based; 0 or an index past the list leaves the dialog's default filter.
    if (request.filterIndex > 0 && request.filterIndex <= request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.filterIndex - 1));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Acceptance with no file selected is treated like cancel.
    if (FensterAusfuehren(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString WidgetDialogs::saveFile(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.caption, request.folder, filterText(request.filters));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without a default suffix, a name typed without an extension is returned as typed.
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (FensterAusfuehren(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString WidgetDialogs::chooseFolder(const QString& caption, const QString& folder) {
    QFileDialog dialog(QApplication::activeWindow(), caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    // Only folders are listed, so files cannot be picked by mistake.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (FensterAusfuehren(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool WidgetDialogs::chooseColor(TColor& color) {
    QColorDialog dialog(ZuQColor(color), QApplication::activeWindow());
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    color = AusQColor(dialog.selectedColor());
    return true;
}

bool WidgetDialogs::print(PrintRequest& request) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // A page range is offered only when the caller knows the page count; the range's bounds are at
    // least 1 to 1.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.pageCount > 0);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setMinMax(1, qMax(1, request.pageCount));
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    // Only PDF output reports a file name; a printer gets an empty one.
    request.toPdfFile = printer.outputFormat() == QPrinter::PdfFormat;
    request.fileName = request.toPdfFile ? printer.outputFileName() : QString();
    request.printerName = printer.printerName();
    request.copies = qMax(1, printer.copyCount());
    const bool bereich = printer.printRange() == QPrinter::PageRange;
    // Zero in both page fields means print all pages.
    request.fromPage = bereich ? printer.fromPage() : 0;
    request.toPage = bereich ? printer.toPage() : 0;
    return true;
}

bool WidgetDialogs::pageSetup(QPageLayout& layout) {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog starts from the caller's layout, which is replaced only on acceptance.
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    layout = printer.pageLayout();
    return true;
}
