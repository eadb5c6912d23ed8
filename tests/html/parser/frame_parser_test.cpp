/*
 * Runs the frame parser on small files and checks which sets and frames it hands to its receiver.
 * Outline is that receiver: it writes the calls down as text in their order, so one string shows
 * nesting, attributes and skipped sets. HasFrameSet is asked about the same files, since its
 * answer can differ from that of a full scan.
 */
#include "html/parser/frame_parser.h"

#include "support/scratch_folder.h"
#include "support/test_page.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

// Writes each set as its ROWS, then its children in brackets.
struct Outline : FrameSetReceiver {
    void SetDims(const TAttributeList& attributes) override {
        Text += std::string(attributes.TextOf(SymRows)) + '[';
    }
    void AddFrame(const TAttributeList& attributes, const DocumentHead& head) override {
        Text += head.DocBase + std::string(attributes.TextOf(SymSrc));
    }
    // Returning itself lets one object record all levels in the order of the calls; null refuses
    // the set.
    FrameSetReceiver* AddFrameSet() override { return TakesSets ? this : nullptr; }
    void Parsed(const DocumentHead& /*head*/) override { Text += ']'; }

    std::string Text;
    bool TakesSets = true;
};

TEST(FrameParser, ReadsTheSetsBeforeAnyBodyContent) {
    struct Case {
        std::string Html;
        std::string Sets;
        bool HasFrameSet;
    };
    // Plain text before the first set does no harm, but a P does. A set left open still gets its
    // closing bracket. A BODY inside NOFRAMES makes HasFrameSet say no although the full scan
    // finds the frame. Of 50,000 nested sets 64 are kept, and the frame lands in the innermost of
    // those.
    const Case cases[] = {
        {"<base href=B>text<frameset rows=1><frame src=a><frameset rows=2><frame src=b></frameset>"
         "<noframes><frame src=x></noframes><frame src=c></frameset>",
         "1[Ba2[Bb]Bc]", true},
        {"<frameset><frameset><frame src=a><!-- open", "[[a]]", true},
        {"<p><frameset><frame src=a>", "", false},
        {"<noframes><body></noframes><frameset><frame src=a>", "[a]", false},
        {Repeat("<frameset>", 50000) + "<frame src=a>", Repeat("[", 64) + "a" + Repeat("]", 64),
         true},
    };
    const ScratchFolder folder;
    for (const Case& c : cases) {
        const std::string path = folder.Write("frames.htm", "<title>T</title>" + c.Html);
        Outline outline;
        const FrameScan scan = ParseFrameFile(outline, path);
        EXPECT_EQ(outline.Text, c.Sets);
        EXPECT_EQ(scan.HasFrames, !c.Sets.empty()) << c.Sets;
        EXPECT_EQ(scan.Head.DocTitle, "T");
        EXPECT_EQ(HasFrameSet(path), c.HasFrameSet) << c.Sets;
    }
}

TEST(FrameParser, SkipsASetThatFindsNoRoom) {
    const ScratchFolder folder;
    Outline outline;
    outline.TakesSets = false;
    // The end tag of the third set must not end the skipping of the second, or x would show up.
    // The frame a comes after both and belongs to the outer set again.
    ParseFrameFile(outline, folder.Write("frames.htm",
                                         "<frameset><frameset><frameset></frameset><frame src=x>"
                                         "</frameset><frame src=a></frameset>"));
    EXPECT_EQ(outline.Text, "[a]");
}

}  // namespace
}  // namespace tovrik::html
