/*
 * Builds a dialog that shows a book's comment as a page, above the version and owner lines and an
 * OK button. Everything happens in the constructor, and the comment is loaded last, into a view
 * that already has its settings, picture handler and place in the layout.
 */
#include "viewer/comment_form.h"

#include <utility>

#include <QGridLayout>

#include "html/parser/parser.h"
#include "ui/controls.h"
#include "ui/help.h"
#include "ui/product.h"

namespace tovrik::viewer {
namespace {

constexpr QSize kInitialSize(500, 358);
constexpr int kHelpContext = 2120;

html::TPageView* MakePageView(html::TGetBitmapEvent onBitmapRequest) {
    auto* view = new html::TPageView;
    view->SetSettings(
        {.Defaults = {.FontName = "MS Sans Serif", .FontSize = 10}, .ViewImages = true});
    view->SetBorderStyle(html::TPageBorderStyle::htSingle);
    // Has to be set before any text is loaded, so that no request for a picture comes too early.
    view->OnBitmapRequest = std::move(onBitmapRequest);
    return view;
}

}  // namespace

TFileComment_frm::TFileComment_frm(QWidget* parent, const tSignatureBlock& signature,
                                   html::TGetBitmapEvent onBitmapRequest)
    : QDialog(parent) {
    setWindowTitle("File Comment");
    SetHelpContext(*this, kHelpContext);

    html::TPageView* pageView = MakePageView(std::move(onBitmapRequest));
    auto* grid = new QGridLayout(this);
    grid->addWidget(pageView, 0, 0, 1, 2);
    grid->addWidget(MakeWrappingLabel(VersionLine(signature.WriterVersion)), 1, 0);
    grid->addWidget(MakeWrappingLabel(OwnerLine(signature.OwnerName)), 2, 0);
    QPushButton* okButton = MakeOkButton(*this);
    QFont bold = okButton->font();
    bold.setBold(true);
    okButton->setFont(bold);
    // Spans the rows of both labels. Only row 0 stretches, so added height goes to the comment.
    grid->addWidget(okButton, 1, 1, 2, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    resize(kInitialSize);
    CenterOnScreen(*this);

    // An exception that left the constructor would mean no dialog at all.
    try {
        pageView->LoadStrings(signature.Lines);
    } catch (const html::EParseError&) {
        // What came before the open comment is shown, and the book is none the worse.
    }
    pageView->setFocus();
}

}  // namespace tovrik::viewer
