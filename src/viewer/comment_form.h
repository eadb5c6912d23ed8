#pragma once

#include <QDialog>

#include "engine/signature_block.h"
#include "html/view/page_view.h"

namespace tovrik::viewer {

// A book's comment, with its owner and the version that wrote it. Make one for each book: the view
// remembers pictures by name, and another book may use the same names.
class TFileComment_frm : public QDialog {
public:
    TFileComment_frm(QWidget* parent, const tSignatureBlock& signature,
                     html::TGetBitmapEvent onBitmapRequest);
};

}  // namespace tovrik::viewer
