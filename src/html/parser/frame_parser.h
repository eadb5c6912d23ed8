#pragma once

#include <string>

#include "html/document/attributes.h"
#include "html/parser/document_head.h"

namespace tovrik::html {

// Takes one FRAMESET level: first its dimensions, then its children in order, then Parsed. The
// head is what the document has said up to that point.
class FrameSetReceiver {
public:
    virtual ~FrameSetReceiver() = default;

    virtual void SetDims(const TAttributeList& attributes) = 0;
    virtual void AddFrame(const TAttributeList& attributes, const DocumentHead& head) = 0;
    // The receiver of a nested set, owned by this one; null to have that set skipped whole.
    virtual FrameSetReceiver* AddFrameSet() = 0;
    virtual void Parsed(const DocumentHead& head) = 0;
};

struct FrameScan {
    bool HasFrames = false;
    DocumentHead Head;
};

// Both take a host path and throw EInOutError when the file cannot be read.

// Reads the frame sets that come before any body content. Sets nested too deep give their frames
// to the set around them.
FrameScan ParseFrameFile(FrameSetReceiver& frameSet, const std::string& path);

// Whether the file's first structural element is a FRAMESET.
bool HasFrameSet(const std::string& path);

}  // namespace tovrik::html
