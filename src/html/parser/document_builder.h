#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "html/document/page_content.h"
#include "html/document/section.h"
#include "html/parser/document_head.h"
#include "html/parser/page_memory.h"
#include "html/parser/text_style.h"
#include "html/parser/tokenizer.h"

namespace tovrik::html {

// Turns the tokens of one source into the blocks of one page.
//
// Unless it says otherwise, a Parse function is called with its element's start tag current and
// returns with the token after the element current, and an Add or Start function leaves moving on
// to its caller.
class DocumentBuilder {
public:
    DocumentBuilder(PageContent& page, Tokenizer& tokens);

    DocumentHead Build();

private:
    // Whether the tags that end a table cell end what is being read.
    enum class Scope { Body, Cell };

    // document_builder.cpp: the element loop and the elements that make blocks.
    void ParseBodyContent(Scope scope);
    void HandleCommonTag(int level);
    void StartBody();
    void ParseParagraph(int level);
    void AddBreak(int level);
    void StartHeading(int level);
    void EndHeading();
    void ParsePreformatted(int level);
    // Returns false at the end of the element.
    bool HandlePreTag(int level);
    Alignment GetBlockAlign() const;

    void CloseBlock() { CurrentCell->AddSection(std::move(CurrentSection)); }
    void OpenBlock(int level, Alignment align);
    void NewPreLine(int level);
    TSection& EnsureBlock(int level);
    void AddBlock(std::unique_ptr<TSectionBase> block, std::int64_t cost = PartCost::kSpace);
    void AppendText(TSection& block, std::string_view text);
    void Tell(std::string_view notice);

    // build_inline.cpp: what goes on inside a block.
    void HandleInlineTag(int level, TextKind kind);
    void StartAnchor(int level);
    void AddControl(int level);
    ThtmlForm& AddForm(const TAttributeList& attributes);
    void StartFontRun();
    void StartLink();

    // build_nested.cpp: lists and tables.
    struct ListState;
    struct TableState;
    static bool StartsList(THtmlSymbol sym);
    // A tag that ends the cell breaks the list off, and stays current.
    void ParseList(int level, Scope scope);
    void ParseListContent(ListState& list, Scope scope);
    void ParseListItem(ListState& list);
    void ParseTable();
    void ParseTablePart(TableState& state);
    void ParseCell(TableState& state);
    void ParseCaption(TableState& state);
    void ParseStrayText(TableState& state);
    void EndTableCell();
    // Whether the current tag does. Those of a flattened table only separate blocks.
    bool EndsCell(Scope scope);

    PageContent& Page;
    Tokenizer& Tokens;
    PageMemory Memory;
    TextStyle Style;
    DocumentHead Head;

    TCell* CurrentCell;  // null between the cells of a table
    std::unique_ptr<TSection> CurrentSection;
    Alignment BlockAlign = Alignment::Left;
    ThtmlForm* CurrentForm = nullptr;
    int VisibleControls = 0;
    // The notices given, each once for the page.
    std::set<std::string_view> Told;
    int ListDepth = 0;
    int TableDepth = 0;
    int FlattenedTables = 0;
};

// The ALIGN of a paragraph, heading, row or cell.
std::optional<Alignment> AlignmentOf(const TAttributeList& attributes);

}  // namespace tovrik::html
