/*
 * Fills a document from a file, a string or a list of lines, as HTML or as plain text. The public
 * functions only prepare the source; ParseHtml then leaves the work to DocumentBuilder, while
 * ParsePlainText makes one block per line itself.
 */
#include "html/parser/parser.h"

#include "html/parser/document_builder.h"
#include "html/parser/page_memory.h"

namespace tovrik::html {
namespace {

enum class OpenComment { Ends, Throws };

DocumentHead ParseHtml(TSectionList& document, const PageSource& source, OpenComment openComment) {
    Tokenizer tokens(source);
    DocumentHead head = DocumentBuilder(document.Content(), tokens).Build();
    // The tokenizer outlives the builder so that it can be asked this afterwards. The page has
    // been built by then, so the document is already filled when the error is thrown.
    if (openComment == OpenComment::Throws && tokens.EndedInComment()) {
        throw EParseError();
    }
    return head;
}

// Nothing in plain text is markup, not even a comment. A line goes into its block in one piece, so
// none of it is lost to a full block.
void ParsePlainText(TSectionList& document, const PageSource& source) {
    PageContent& page = document.Content();
    TextStyle style(page);
    style.MakeFixed();
    const TFontObj run = style.FirstRun();

    SourceReader reader(source);
    PageMemory memory(page, reader);
    for (std::string line; !reader.AtEnd(); line.clear()) {
        // Each round starts by moving on, which steps over the line end that stopped the round
        // before. An empty line therefore still gets its block.
        for (reader.NextRawChar(); reader.CurChar() != SourceReader::kLineEnd && !reader.AtEnd();
             reader.NextRawChar()) {
            line += reader.CurChar();
        }
        const auto characters = static_cast<std::int64_t>(line.size());
        // The whole line is charged before its block is made. If the share runs out, the source
        // stops and this block is the last one from the text.
        memory.Take(PartCost::kTextBlock + characters + TSection::LineCost(characters));
        auto block = std::make_unique<TPreFormated>(0, run);
        block->AppendText(line);
        page.Body.AddSection(std::move(block));
    }
    memory.EndPage();
}

}  // namespace

DocumentHead ParseHtmlFile(TSectionList& document, const std::string& path) {
    return ParseHtml(document, ReadSourceFile(path, Markup::Html), OpenComment::Ends);
}

DocumentHead ParseHtmlString(TSectionList& document, std::string_view source) {
    return ParseHtml(document, ToHtmlSource(source), OpenComment::Throws);
}

DocumentHead ParseHtmlStrings(TSectionList& document, const std::vector<std::string>& lines) {
    return ParseHtml(document, JoinSourceLines(lines, Markup::Html), OpenComment::Throws);
}

void ParseTextFile(TSectionList& document, const std::string& path) {
    ParsePlainText(document, ReadSourceFile(path, Markup::None));
}

void ParseTextStrings(TSectionList& document, const std::vector<std::string>& lines) {
    ParsePlainText(document, JoinSourceLines(lines, Markup::None));
}

// Nothing is parsed here: the page gets a single left-aligned block that holds the named image.
void MakePicturePage(TSectionList& document, const std::string& name) {
    PageContent& page = document.Content();
    auto block = std::make_unique<TSection>(0, TextStyle(page).FirstRun(), Alignment::Left);
    block->InsertImage(TImageObj(name));
    page.Body.AddSection(std::move(block));
}

}  // namespace tovrik::html
