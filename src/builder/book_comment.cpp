/*
 * Fills in a book's signature with the help of a dialog that the caller supplies. Editing falls
 * back to creating when the owner differs, and both end in AskForComment, which alone stores new
 * lines.
 */
#include "builder/book_comment.h"

#include <utility>

#include "ui/product.h"

namespace tovrik::builder {

namespace {

void AskForComment(CommentMode mode, tSignatureBlock& signature, const CommentDialog& dialog) {
    // Set before the dialog opens, so that it shows this version, and so that Cancel leaves just
    // the lines as they were.
    signature.WriterVersion = kProductVersion;
    if (auto lines = dialog(mode, signature)) {
        signature.Lines = std::move(*lines);
    }
}

}  // namespace

void CreateBookComment(tSignatureBlock& signature, const std::string& ownerName,
                       const CommentDialog& dialog) {
    signature = {.OwnerName = ownerName};
    AskForComment(CommentMode::Create, signature, dialog);
}

void EditBookComment(tSignatureBlock& signature, const std::string& ownerName,
                     const CommentDialog& dialog) {
    if (signature.OwnerName == ownerName) {
        AskForComment(CommentMode::Edit, signature, dialog);
    } else {
        CreateBookComment(signature, ownerName, dialog);
    }
}

void ViewBookComment(const tSignatureBlock& signature, const CommentDialog& dialog) {
    dialog(CommentMode::View, signature);
}

}  // namespace tovrik::builder
