/*
 * Reads lists and tables, which may hold each other, into sections and cells. Both parsers work on
 * the shared token stream: each handler either moves past its tag or leaves a tag it cannot use
 * for its caller. CurrentCell and CurrentSection say where content goes, so a table saves the
 * outer cell, alignment and style and puts them back at its end. ListDepth and TableDepth limit
 * the recursion; what lies deeper is read as part of the list or cell around it.
 */
#include <algorithm>
#include <utility>

#include "html/document/list_items.h"
#include "html/document/table.h"
#include "html/parser/document_builder.h"
#include "html/parser/elements.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

bool IsOneOf(THtmlSymbol sym, std::initializer_list<THtmlSymbol> symbols) {
    return std::ranges::find(symbols, sym) != symbols.end();
}

// Any of them ends the innermost list, whatever its kind.
bool EndsList(THtmlSymbol sym) {
    return IsOneOf(sym, {SymOlEnd, SymUlEnd, SymDirEnd, SymMenuEnd, SymDlEnd, SymBlockquoteEnd});
}

// No value if the attribute is missing or has another word, so that a cell can fall back on its
// row and a row on the middle.
std::optional<VerticalAlign> VerticalAlignOf(const TAttributeList& attributes) {
    using enum VerticalAlign;
    return attributes.Keyword<VerticalAlign>(
        SymVAlign, {{"top", Top}, {"middle", Middle}, {"bottom", Bottom}});
}

}  // namespace

// What the items of one list share while it is read. Its level stays, while the level for
// following blocks changes with each item.
struct DocumentBuilder::ListState {
    enum class Mark { None, Bullet, Number };

    ListState(int level, THtmlSymbol sym, const TAttributeList& attributes)
        : Level(level), ItemLevel(level) {
        if (sym == SymOl) {
            const TAttribute* start = attributes.Lookup(SymStart);
            // START may be 0, but a negative or missing one begins the list at 1.
            Number = start != nullptr && start->AttrValue >= 0 ? start->AttrValue : 1;
            ItemMark = Mark::Number;
        } else if (sym == SymUl && attributes.Has(SymPlain)) {
            ItemMark = Mark::None;
        }
    }

    const int Level;
    int ItemLevel;  // of the blocks that follow the last item
    Mark ItemMark = Mark::Bullet;
    std::int64_t Number = 0;
};

// Lives as long as ParseTable reads one table. The row's alignments stay here for cells that have
// none of their own.
struct DocumentBuilder::TableState {
    ThtmlTable& Table;
    TCell& OuterCell;
    bool FirstRow = true;  // still unused, so that a TR need not add one
    std::optional<Alignment> RowAlign;
    VerticalAlign RowVAlign = VerticalAlign::Middle;
};

bool DocumentBuilder::StartsList(THtmlSymbol sym) {
    return IsOneOf(sym, {SymOl, SymUl, SymDir, SymMenu, SymDl, SymBlockquote});
}

void DocumentBuilder::ParseList(int level, Scope scope) {
    if (Tokens.CurSym() == SymBlockquote) {
        CloseBlock();
    }
    // Has to read the tag's attributes before NextToken moves on.
    ListState list(level, Tokens.CurSym(), Tokens.Attributes());
    Tokens.NextToken();
    // A list that ends at once leaves no trace in the document.
    if (EndsList(Tokens.CurSym())) {
        Tokens.NextToken();
        return;
    }

    ++ListDepth;
    ParseListContent(list, scope);
    --ListDepth;
}

void DocumentBuilder::ParseListContent(ListState& list, Scope scope) {
    // Counts the lists open at this level, including those too deep to be parsed by a call of
    // their own. At the limit, a further UL raises it from 1 to 2, that list's end tag brings it
    // back to 1, and the next end tag to 0, which ends this list.
    for (int open = 1; open > 0 && Tokens.CurSym() != SymEof;) {
        const THtmlSymbol sym = Tokens.CurSym();
        if (sym == SymLi || sym == SymDt || sym == SymDd) {
            ParseListItem(list);
        } else if (StartsList(sym) && ListDepth < kMaxNesting) {
            ParseList(list.Level + 1, scope);
        } else if (StartsList(sym) || EndsList(sym)) {
            // The end of this list, or a tag of one too deep to be a list of its own.
            open += EndsList(sym) ? -1 : 1;
            CloseBlock();
            Tokens.NextToken();
        } else if (EndsCell(scope)) {
            return;
        } else {
            // An item that holds only a table still shows its mark.
            if (sym == SymTable && CurrentSection) {
                CurrentSection->EnsureText();
            }
            HandleCommonTag(list.ItemLevel);
        }
    }
}

// Reads only the tag that starts the item.
void DocumentBuilder::ParseListItem(ListState& list) {
    const THtmlSymbol sym = Tokens.CurSym();
    // A DT stands one level further out than its DD: in a list of level 2 they get the levels 1
    // and 2. Blocks that follow the item use the same level.
    list.ItemLevel = sym == SymDt ? list.Level - 1 : list.Level;
    if (sym != SymLi || list.ItemMark == ListState::Mark::None) {
        OpenBlock(list.ItemLevel, Alignment::Left);
    } else if (list.ItemMark == ListState::Mark::Number) {
        CloseBlock();
        Memory.Take(PartCost::kTextBlock);
        // The item gets the number as it stands, and the next one is higher by one: START=5 gives
        // 5, 6, 7. DT and DD never come here and use up no number.
        CurrentSection = std::make_unique<TOListItem>(list.Level, list.Number++, Style.FirstRun());
    } else {
        CloseBlock();
        Memory.Take(PartCost::kTextBlock);
        CurrentSection = std::make_unique<TUListItem>(list.Level, Style.FirstRun());
    }

    if (sym == SymLi) {
        Tokens.SkipWhite();
    }
    Tokens.NextToken();
    // A paragraph here would part the text from its mark.
    if (sym == SymLi && Tokens.CurSym() == SymP) {
        Tokens.NextToken();
    }
}

void DocumentBuilder::ParseTable() {
    // Closes the text before the table while the outer cell is still current, so that it lands
    // there.
    CloseBlock();
    if (TableDepth == kMaxNesting) {
        // Too deep for a table of its own: only the tag is skipped, and the content flows into the
        // cell around it. The count lets EndsCell tell the inner tags from those of the real
        // table.
        ++FlattenedTables;
        Tokens.NextToken();
        return;
    }

    // With no current cell, the first EndTableCell in the table has nothing to close and leaves
    // the outer cell alone. A table can start only where a cell is current, as state refers to it.
    TCell* const outerCell = std::exchange(CurrentCell, nullptr);
    const Alignment outerAlign = BlockAlign;
    const FontStyle outerStyle = Style.StyleBits;
    Memory.Take(PartCost::kTable);
    auto table = std::make_unique<ThtmlTable>(Tokens.Attributes(), BlockAlign);
    TableState state{*table, *outerCell};

    ++TableDepth;
    for (Tokens.NextToken(); Tokens.CurSym() != SymTableEnd && Tokens.CurSym() != SymEof;) {
        ParseTablePart(state);
    }
    --TableDepth;
    // Flattened tables without an end tag are over when the table around them is. A count left
    // standing would make the outer table's cell tags be ignored.
    FlattenedTables = 0;
    // Closes the last cell if its end tag was missing.
    EndTableCell();

    CurrentCell = outerCell;
    // Added only now, after the stray text that ParseStrayText has put into the same cell, which
    // is why that text stands in front.
    CurrentCell->AddSection(std::move(table));
    BlockAlign = outerAlign;
    Style.StyleBits = outerStyle;
    Tokens.NextToken();
}

void DocumentBuilder::ParseTablePart(TableState& state) {
    switch (Tokens.CurSym()) {
        case SymTd:
        case SymTh:
            // The cell, caption and text cases return without the NextToken below, since they stop
            // at a tag that is still to be handled.
            return ParseCell(state);
        case SymCaption:
            return ParseCaption(state);
        case SymText:
            return ParseStrayText(state);
        case SymTr:
            EndTableCell();
            // The grid's first row is there from the start. The first TR uses it, and each later
            // one adds a row. If cells come before any TR, ParseCell has cleared the flag, so that
            // TR starts a second row.
            if (!std::exchange(state.FirstRow, false)) {
                Memory.Take(PartCost::kSpace);
                state.Table.Grid.AddRow();
            }
            state.RowAlign = AlignmentOf(Tokens.Attributes());
            state.RowVAlign = VerticalAlignOf(Tokens.Attributes()).value_or(VerticalAlign::Middle);
            break;
        case SymTdEnd:
        case SymThEnd:
            EndTableCell();
            break;
        default:
            break;
    }
    Tokens.NextToken();
}

void DocumentBuilder::ParseCell(TableState& state) {
    EndTableCell();
    state.FirstRow = false;
    const TAttributeList& attributes = Tokens.Attributes();
    const bool header = Tokens.CurSym() == SymTh;
    // Set for both kinds of cell, so that a TD does not take over bold from a TH before it or from
    // the text around the table.
    Style.StyleBits.Bold = header;
    // The cell's own alignment counts first, then the row's, and last the default of its kind:
    // centred for TH, left for TD.
    BlockAlign =
        AlignmentOf(attributes)
            .value_or(state.RowAlign.value_or(header ? Alignment::Center : Alignment::Left));

    const VerticalAlign vAlign = VerticalAlignOf(attributes).value_or(state.RowVAlign);
    Memory.Take(PartCost::kCell);
    CurrentCell = &state.Table.Grid.AddCell(TCellObj(vAlign, attributes)).Cell;
    Tokens.NextToken();
    ParseBodyContent(Scope::Cell);
}

void DocumentBuilder::ParseCaption(TableState& state) {
    EndTableCell();
    if (Tokens.Attributes().Has(SymAlign)) {
        // Any ALIGN other than "bottom" puts the caption on top, and without one the table keeps
        // its setting.
        state.Table.TopCaption = !SameText(Tokens.Attributes().TextOf(SymAlign), "bottom");
    }
    CurrentCell = &state.Table.Caption;
    BlockAlign = Alignment::Center;
    Tokens.NextToken();
    ParseBodyContent(Scope::Cell);
    EndTableCell();
}

// What stands between the cells goes in front of the table.
void DocumentBuilder::ParseStrayText(TableState& state) {
    EndTableCell();
    // ParseTable still holds the outer cell for later; here it is borrowed for this text and let
    // go again by EndTableCell.
    CurrentCell = &state.OuterCell;
    ParseBodyContent(Scope::Cell);
    EndTableCell();
}

void DocumentBuilder::EndTableCell() {
    // May be called when no cell is open, which lets each part of a table begin with it whether or
    // not an end tag came before.
    if (CurrentCell != nullptr) {
        CloseBlock();
        CurrentCell = nullptr;
    }
}

// Not a plain question: within flattened tables it also counts and closes blocks. With one such
// table open, its TD only parts the text, its end tag lowers the count to 0, and the next TD ends
// the real cell.
bool DocumentBuilder::EndsCell(Scope scope) {
    const THtmlSymbol sym = Tokens.CurSym();
    if (scope != Scope::Cell || !IsOneOf(sym, {SymTd, SymTdEnd, SymTh, SymThEnd, SymTr, SymCaption,
                                               SymCaptionEnd, SymTableEnd})) {
        return false;
    }
    if (FlattenedTables == 0) {
        return true;
    }
    FlattenedTables -= sym == SymTableEnd ? 1 : 0;
    CloseBlock();
    return false;
}

}  // namespace tovrik::html
