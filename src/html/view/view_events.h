#pragma once

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QObject>
#include <QScopeGuard>

#include "html/view/page_view.h"

namespace tovrik::html {

// The message box for errors that no handler takes. It does not wait for the user.
void ShowErrors(QWidget& parent, const std::vector<std::string>& messages);

// The way from a view's workings to its host. A handler may do anything, even destroy the view;
// from then on nothing is fired.
class ViewEvents : public QObject {
public:
    explicit ViewEvents(TPageView& view) : View(&view) {}

    template <typename Event>
    bool Assigned(Event TPageView::*event) const {
        return View != nullptr && View->*event;
    }

    // Without a handler the answer is the default of its type.
    template <typename Event, typename... Arguments>
    typename Event::result_type Fire(Event TPageView::*event, const Arguments&... arguments) {
        if (!Assigned(event)) {
            return typename Event::result_type();
        }
        ++HandlersRunning;
        const auto leave = qScopeGuard([this] { LeaveHandler(); });
        const Event handler = View->*event;  // the member may be replaced while it runs
        if constexpr (std::is_invocable_v<Event, TPageView&, Arguments...>) {
            return handler(*View, arguments...);
        } else {
            return handler(arguments...);
        }
    }

    // Runs what Qt's event loop has called for. Whatever it throws is reported.
    void Guard(const std::function<void()>& work);
    // The same, once the event under way is over.
    void Post(std::function<void()> work);
    void ReportError(const std::string& message);

    bool ViewGone() const { return View == nullptr; }
    bool InHandler() const { return HandlersRunning > 0; }
    // The view is being destroyed. If that is inside a handler, `afterHandlers` runs when the last
    // one has returned.
    void Detach(std::function<void()> afterHandlers);

protected:
    void customEvent(QEvent* event) override;

private:
    void LeaveHandler();
    void DeliverErrors();

    TPageView* View;
    int HandlersRunning = 0;
    std::function<void()> AfterHandlers;
    std::vector<std::string> Errors;
};

}  // namespace tovrik::html
