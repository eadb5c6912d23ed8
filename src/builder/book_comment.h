#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/signature_block.h"

namespace tovrik::builder {

enum class CommentMode { Create, Edit, View };

// Shows a signature and waits. Returns the comment's lines after OK, and nothing after Cancel.
using CommentDialog = std::function<std::optional<std::vector<std::string>>(
    CommentMode mode, const tSignatureBlock& signature)>;

// Both make the signature this program's and the owner's, whatever becomes of the dialog. Create
// begins an empty comment, and so does Edit for another owner's book; Edit keeps the owner's own.
void CreateBookComment(tSignatureBlock& signature, const std::string& ownerName,
                       const CommentDialog& dialog);
void EditBookComment(tSignatureBlock& signature, const std::string& ownerName,
                     const CommentDialog& dialog);

void ViewBookComment(const tSignatureBlock& signature, const CommentDialog& dialog);

}  // namespace tovrik::builder
