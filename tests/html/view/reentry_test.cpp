// A host may do anything from inside an event. The sanitizers judge most of this.

#include <QApplication>
#include <QPushButton>

#include "html/view/view_fixture.h"

namespace tovrik::html {
namespace {

using Reaction = std::function<void(TPageView&)>;

// Puts a handler on the event that Event points to, whatever its signature. The generic lambda
// takes any arguments and returns a default value, false for a bool, so the view goes on as if the
// host had not taken the event.
template <auto Event>
void Hook(TPageView& view, const Reaction& react) {
    // The handler outlives this call, so react is captured by value.
    view.*Event = [&view, react](const auto&...) {
        react(view);
        // decltype does not evaluate view, so nothing of it is read after react, which may have
        // deleted it.
        return typename std::remove_reference_t<decltype(view.*Event)>::result_type();
    };
}

struct EventCase {
    const char* Name;
    void (*Install)(TPageView&, const Reaction&);
};

// A new event needs a row here and also something in ReactOnce that fires it, since each case
// expects to have reacted.
constexpr EventCase kEvents[] = {
    {"Covered", Hook<&TPageView::OnHotSpotCovered>},
    {"Click", Hook<&TPageView::OnHotSpotClick>},
    {"Bitmap", Hook<&TPageView::OnBitmapRequest>},
    {"Submit", Hook<&TPageView::OnFormSubmit>},
    {"History", Hook<&TPageView::OnHistoryChange>},
    {"Processing", Hook<&TPageView::OnProcessing>},
    {"Enter", Hook<&TPageView::OnEnter>},
    {"MouseDown", Hook<&TPageView::OnMouseDown>},
    {"MouseMove", Hook<&TPageView::OnMouseMove>},
    {"MouseUp", Hook<&TPageView::OnMouseUp>},
    {"KeyDown", Hook<&TPageView::OnKeyDown>},
    {"KeyPress", Hook<&TPageView::OnKeyPress>},
    {"KeyUp", Hook<&TPageView::OnKeyUp>},
    {"Error", Hook<&TPageView::OnError>},
};

class PageViewReentry : public ViewFixture, public testing::WithParamInterface<EventCase> {
protected:
    // Does all that makes the view fire, and reacts to the first event of the kind under test.
    void ReactOnce(const Reaction& react) {
        // The missing pictures and the dead link are there to cause bitmap requests and an error.
        Folder.Write("next.htm", "<a href=gone.htm>link</a><img src=a.gif><img src=b.gif><input>");
        Open("start.htm", "<a href=next.htm>link</a><p><form><input type=submit></form>");
        View->SetViewImages(true);
        View->SetHistoryMaxCount(5);
        // Replaces the fixture's handler, which would collect the expected errors and fail the
        // test. It must come before Install, which puts its own handler here in the Error case.
        View->OnError = [](const std::string&) {};
        bool reacted = false;
        GetParam().Install(*View, [&](TPageView& view) {
            // The flag is set before react runs, so events that the reaction itself fires do not
            // start it again.
            if (!std::exchange(reacted, true)) {
                react(view);
            }
        });

        Click(Panel().findChild<QPushButton*>()->geometry().center());
        RunEvents();
        MoveTo(kFirstLetter);
        Click(kFirstLetter);
        // The first click leads from start.htm to next.htm and this one tries gone.htm, unless the
        // reaction has changed the page. Input goes through Window, so it can be sent even when
        // the view no longer exists.
        Click(kFirstLetter);
        Key(Qt::Key_A);
        RunEvents();
        EXPECT_TRUE(reacted);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (View) {
            // The installed handler refers to the local reacted, so it has to be replaced before
            // this function returns.
            GetParam().Install(*View, [](TPageView&) {});
        }
    }

    void ExpectUsable() {
        EXPECT_FALSE(View->Processing());
        View->LoadFromBuffer("fresh");
        EXPECT_TRUE(View->Find("fresh", LetterCase::Match));
    }
};

TEST_P(PageViewReentry, TheViewIsDestroyed) {
    const qsizetype widgets = QApplication::topLevelWidgets().size();
    ReactOnce([](TPageView& view) {
        delete &view;
        QCoreApplication::processEvents();
    });
    // View is a QPointer and turns null by itself, which also makes the delete in the fixture's
    // destructor harmless.
    EXPECT_FALSE(View);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), widgets);
}

TEST_P(PageViewReentry, TheViewIsReloadedResizedAndAsked) {
    ReactOnce([](TPageView& view) {
        // Replaces the page while the view is still handling an event that came from it.
        view.LoadFromBuffer("<input>other");
        view.SetDefFontSize(20);
        view.resize(300, 200);
        view.Find("link", LetterCase::Match);
        view.SelectAll();
        view.CopyToClipboard();
        view.SetPosition(view.Position());
        view.grab();
        view.ClearHistory();
        view.Clear();
        QCoreApplication::processEvents();
    });
    EXPECT_LE(Panel().width(), 300);
    ExpectUsable();
}

TEST_P(PageViewReentry, TheHandlerThrows) {
    // ReactOnce catches nothing, so an exception that got through the view would fail the test.
    ReactOnce([](TPageView&) { throw std::runtime_error("refused"); });
    ExpectUsable();
}

// The names become parts of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, PageViewReentry, testing::ValuesIn(kEvents),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace tovrik::html
