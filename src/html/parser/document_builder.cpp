/*
 * Builds the blocks of a page from its tokens, in source order. ParseBodyContent loops over the
 * elements and passes those that may also stand in a list to HandleCommonTag. CurrentSection is
 * the one block still open: text goes into it, and CloseBlock moves it to CurrentCell before
 * another block is made. A new block takes its first run from Style, so a font change has to come
 * before OpenBlock. Memory is charged along the way and can stop the source, which ends the loops
 * early.
 */
#include "html/parser/document_builder.h"

#include "html/document/left_out.h"
#include "html/document/spacing.h"
#include "html/parser/elements.h"

namespace tovrik::html {
namespace {

using enum THtmlSymbol;

// A CLEAR with no value, or with one other than left or right, gives All, so CLEAR=all needs no
// entry in the table. None is left for tags without the attribute.
Clearance ClearanceOf(const TAttributeList& attributes) {
    if (!attributes.Has(SymClear)) {
        return Clearance::None;
    }
    return attributes
        .Keyword<Clearance>(SymClear, {{"left", Clearance::Left}, {"right", Clearance::Right}})
        .value_or(Clearance::All);
}

}  // namespace

std::optional<Alignment> AlignmentOf(const TAttributeList& attributes) {
    return attributes.Keyword<Alignment>(
        SymAlign,
        {{"left", Alignment::Left}, {"center", Alignment::Center}, {"right", Alignment::Right}});
}

DocumentBuilder::DocumentBuilder(PageContent& page, Tokenizer& tokens)
    : Page(page), Tokens(tokens), Memory(page, tokens), Style(page), CurrentCell(&page.Body) {}

DocumentHead DocumentBuilder::Build() {
    // A block is open before the first token is read, so text ahead of any tag has somewhere to
    // go. EndPage has to follow CloseBlock, or its line would stand above the last block.
    OpenBlock(0, BlockAlign);
    Tokens.NextToken();
    ParseBodyContent(Scope::Body);
    CloseBlock();
    Memory.EndPage();
    return std::move(Head);
}

// Ends behind the end tag of BODY, or with the tag that ends the cell current.
void DocumentBuilder::ParseBodyContent(Scope scope) {
    while (Tokens.CurSym() != SymEof && Tokens.CurSym() != SymBodyEnd) {
        const THtmlSymbol sym = Tokens.CurSym();
        if (sym == SymTitle) {
            ParseTitle(Tokens, Head);
        } else if (sym == SymBase) {
            ParseBaseTag(Tokens, Head);
        } else if (sym == SymBody) {
            StartBody();
            Tokens.NextToken();
        } else if (StartsList(sym)) {
            ParseList(1, scope);
        } else if (EndsCell(scope)) {
            return;
        } else {
            HandleCommonTag(0);
        }
    }
    Tokens.NextToken();
}

// Takes what may stand in a list as well as outside, drops anything else, and moves on.
void DocumentBuilder::HandleCommonTag(int level) {
    // The cases that return call Parse functions, which have already moved on. Reaching the
    // NextToken at the end as well would lose the token after the element.
    switch (const THtmlSymbol sym = Tokens.CurSym()) {
        case SymP:
        case SymPEnd:
            return ParseParagraph(level);
        case SymPre:
            return ParsePreformatted(level);
        case SymTable:
            return ParseTable();
        case SymText:
            AppendText(EnsureBlock(level), Tokens.TokenText());
            break;
        case SymBr:
            AddBreak(level);
            break;
        case SymHr:
            AddBlock(std::make_unique<THorzLine>(Tokens.Attributes()), PartCost::kRule);
            break;
        case SymPage:
            AddBlock(std::make_unique<TPage>());
            break;
        case SymCenter:
        case SymCenterEnd:
            BlockAlign = sym == SymCenter ? Alignment::Center : Alignment::Left;
            OpenBlock(level, BlockAlign);
            break;
        case SymAddress:
            Style.PushNewFont();
            Style.TopFont().Style.Italic = true;
            OpenBlock(level, BlockAlign);
            break;
        case SymAddressEnd:
            CloseBlock();
            Style.PopFont();
            break;
        case SymHeading:
            StartHeading(level);
            break;
        case SymHeadingEnd:
            EndHeading();
            break;
        default:
            HandleInlineTag(level, TextKind::Flowing);
    }
    Tokens.NextToken();
}

// BODY counts only before the first block, and discards the text that came ahead of it.
void DocumentBuilder::StartBody() {
    if (!CurrentCell->Empty()) {
        return;
    }
    for (const TAttribute& attribute : Tokens.Attributes()) {
        const std::optional<TColor> color = ColorFromString(attribute.AttrText);
        if (attribute.AttrSym == SymBackground) {
            Page.BackgroundName = attribute.Utf8Text();
        } else if (attribute.AttrSym == SymText && color) {
            Page.Defaults.FontColor = Style.TopFont().Color = *color | kPaletteRelative;
        } else if (attribute.AttrSym == SymBgColor && color) {
            Page.Defaults.Background = *color | kPaletteRelative;
        } else if (attribute.AttrSym == SymLink && color) {
            Page.Defaults.HotSpotColor = *color | kPaletteRelative;
        }
    }

    auto first = std::make_unique<TSection>(0, Style.BodyRun(), BlockAlign);
    // The old block is dropped without being added to the cell. Its anchor moves to the new block
    // so that it is not lost, and its controls leave their forms first, since a form would
    // otherwise keep controls whose block is gone.
    if (CurrentSection) {
        first->Anchor = CurrentSection->Anchor;
        for (const InlineControl& control : CurrentSection->Content().Controls()) {
            control.Object->MyForm.RemoveControl(*control.Object);
        }
    }
    CurrentSection = std::move(first);
}

// Any run of P tags makes one space, and the last of them aligns the paragraph.
void DocumentBuilder::ParseParagraph(int level) {
    AddBlock(std::make_unique<TParagraphSpace>());
    Alignment align = BlockAlign;
    while (Tokens.CurSym() == SymP || Tokens.CurSym() == SymPEnd) {
        align = Tokens.CurSym() == SymP ? GetBlockAlign() : BlockAlign;
        // Blanks go before the next token is read, or the space between two P tags would come back
        // as text and end the run.
        Tokens.SkipWhite();
        Tokens.NextToken();
    }
    OpenBlock(level, align);
}

// The new block keeps the alignment of the one it breaks, so a BR in a right-aligned paragraph
// stays right even while BlockAlign is Left. CLEAR applies to the block below the break and is
// therefore set after OpenBlock.
void DocumentBuilder::AddBreak(int level) {
    Alignment align = BlockAlign;
    if (CurrentSection) {
        CurrentSection->EnsureText();
        align = CurrentSection->Justify;
    }
    OpenBlock(level, align);
    CurrentSection->ClearMode = ClearanceOf(Tokens.Attributes());
}

void DocumentBuilder::StartHeading(int level) {
    if (Style.PushNewFont()) {
        Style.MakeHeading(Tokens.HeadingLevel());
        AddBlock(std::make_unique<THeadingSpace>(Tokens.HeadingLevel()));
        OpenBlock(level, GetBlockAlign());
    }
}

void DocumentBuilder::EndHeading() {
    // An end tag for which no font can be popped adds no space. The space closes the heading's
    // block, so later text gets a fresh one from EnsureBlock.
    if (Style.PopFont()) {
        AddBlock(std::make_unique<THeadingSpace>(Tokens.HeadingLevel()));
    }
}

// Each line becomes a block. The text is read by characters, since every blank counts.
void DocumentBuilder::ParsePreformatted(int level) {
    Style.PushNewFont();
    Style.MakeFixed();
    NewPreLine(level);
    Tokens.InPre = true;
    // Only a tag or an entity is read as a token here. For the text a, line end, b, the NewPreLine
    // above opens the block for a and the line end opens the one for b. A PRE without an end tag
    // stops with the source.
    for (bool open = true; open && !Tokens.AtEnd();) {
        if (Tokens.Accept(Tokenizer::kLineEnd)) {
            NewPreLine(level);
        } else if (Tokens.CurChar() == '<') {
            open = HandlePreTag(level);
        } else if (Tokens.CurChar() == '&') {
            Tokens.NextToken();
            AppendText(*CurrentSection, Tokens.TokenText());
        } else {
            AppendText(*CurrentSection, Tokens.TakePreText());
        }
    }
    CloseBlock();
    Tokens.InPre = false;
    Style.PopFont();
    Tokens.NextToken();
}

bool DocumentBuilder::HandlePreTag(int level) {
    Tokens.NextToken();
    const THtmlSymbol sym = Tokens.CurSym();
    if (sym == SymP || sym == SymBr) {
        NewPreLine(level);
        // A line end right behind the tag belongs to the same break. Left in place, it would make
        // the loop open a second block.
        Tokens.Accept(Tokenizer::kLineEnd);
    } else {
        HandleInlineTag(level, TextKind::Preformatted);
    }
    return sym != SymPreEnd;
}

Alignment DocumentBuilder::GetBlockAlign() const {
    return AlignmentOf(Tokens.Attributes()).value_or(BlockAlign);
}

void DocumentBuilder::OpenBlock(int level, Alignment align) {
    CloseBlock();
    Memory.Take(PartCost::kTextBlock);
    CurrentSection = std::make_unique<TSection>(level, Style.FirstRun(), align);
}

void DocumentBuilder::NewPreLine(int level) {
    CloseBlock();
    Memory.Take(PartCost::kTextBlock);
    CurrentSection = std::make_unique<TPreFormated>(level, Style.FirstRun());
}

TSection& DocumentBuilder::EnsureBlock(int level) {
    if (!CurrentSection) {
        OpenBlock(level, BlockAlign);
    }
    return *CurrentSection;
}

void DocumentBuilder::AddBlock(std::unique_ptr<TSectionBase> block, std::int64_t cost) {
    CloseBlock();
    Memory.Take(cost);
    CurrentCell->AddSection(std::move(block));
}

void DocumentBuilder::AppendText(TSection& block, std::string_view text) {
    if (block.Full()) {
        if (!text.empty()) {
            Tell(kTextLeftOut);
        }
        return;
    }
    const auto characters = static_cast<std::int64_t>(text.size());
    Memory.Take(characters + TSection::LineCost(characters));
    block.AppendText(text);
}

void DocumentBuilder::Tell(std::string_view notice) {
    // The insert runs first, so a notice counts as told even when the host has no handler. Told
    // keeps views, not copies, so a notice must outlive the builder, as a constant does.
    if (Told.insert(notice).second && Page.Host.ReportError) {
        Page.Host.ReportError(std::string(notice));
    }
}

}  // namespace tovrik::html
