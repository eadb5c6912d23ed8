#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "html/document/url.h"
#include "html/frames/frame_base.h"
#include "html/frames/frame_sizes.h"
#include "html/parser/frame_parser.h"

namespace tovrik::html {

class TFrame;

// One FRAMESET level: frames and further sets, side by side or one below the other. Children for
// which the set or its top set has no room are not made.
class TSubFrameSet : public TFrameBase, public FrameSetReceiver {
public:
    TSubFrameSet(QWidget& parent, TFrameSet& master, int bevelWidth = 0);

    // Of the frame document that built the set.
    const std::string& Base() const { return FBase; }
    const std::string& BaseTarget() const { return FBaseTarget; }

    void SetDims(const TAttributeList& attributes) override;
    void AddFrame(const TAttributeList& attributes, const DocumentHead& head) override;
    FrameSetReceiver* AddFrameSet() override;
    void Parsed(const DocumentHead& head) override;

    // Replaces all that the set holds by one frame with this file.
    virtual void LoadFromFile(const SplitUrl& file);
    // Whether LoadFromFile has put a page in place of what the frame document made of the set.
    bool HoldsPage() const { return FHoldsPage; }
    void LoadFiles(int nestLevel) override;
    void UnloadFiles() override;
    void ReloadFiles() override;

    void CalcSizes(QSize share) override;
    bool CheckFixedSize() const override;
    std::optional<Border> BorderAt(QPoint point) override;

    // Frames and sets, in the order of the document.
    const std::vector<TFrameBase*>& Children() const { return List; }
    bool Rows() const { return FRows; }
    // A point's place on the axis along which the children are stacked.
    int Along(QPoint point) const { return FRows ? point.y() : point.x(); }
    // The part of the set between two such places.
    QRect Band(int from, int to) const;
    // The places of the set's start and of each child's end.
    const std::vector<int>& Lines() const { return FLines; }
    // The new proportions hold until the next CalcSizes.
    void MoveLine(std::size_t index, int place);

protected:
    void ResizeChildren() override;
    // Shares out the set's real size, so that each page is laid out once, and loads the frames.
    void SizeAndLoad();
    void AddLoneFrame(const SplitUrl& file);

    std::string FBase;
    std::string FBaseTarget;

private:
    bool HasRoom() const;
    void Append(TFrameBase& child);
    void Clear();
    bool HitBorder(QPoint point) const;

    bool FRows = false;
    bool FHoldsPage = false;
    std::vector<TFrameBase*> List;
    std::vector<Dimension> Dims;
    std::vector<int> Sizes;
    std::vector<int> FLines;
};

}  // namespace tovrik::html
