// The dialog facility's print dialog and page set-up with real widgets, as the
// preview reaches them.
#include "tests/printlists/report_ui_fixture.h"

#include "foundation/ui/widget_dialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

namespace {

class ReportPrintDialogs : public ReportUiTest {};

// The print dialog is rejected, so print returns false; the page set-up is accepted without
// changes, so pageSetup returns true and the A5 landscape layout passed in comes back as it was.
TEST_F(ReportPrintDialogs, TheWidgetFacilityShowsQtsDialogsThroughTheModalRunner) {
    WidgetDialogs dialoge;
    Bedienen({[&](QDialog& d) {
                  EXPECT_TRUE(qobject_cast<QPrintDialog*>(&d));
                  d.reject();
              },
              [&](QDialog& d) {
                  EXPECT_TRUE(qobject_cast<QPageSetupDialog*>(&d));
                  d.accept();
              }});
    // A request with three pages is enough for the print dialog to open; its answer is decided by
    // the first step above, not by the request.
    PrintRequest druck;
    druck.pageCount = 3;
    EXPECT_FALSE(dialoge.print(druck));
    QPageLayout layout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(12, 10, 12, 10),
                       QPageLayout::Millimeter);
    EXPECT_TRUE(dialoge.pageSetup(layout));
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
}

} // namespace
