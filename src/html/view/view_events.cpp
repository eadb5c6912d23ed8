/*
 * Carries work and errors from the event loop to the view's handlers. Post queues work as an
 * event, customEvent runs it through Guard, and what it throws goes to ReportError, which queues
 * one delivery for all errors gathered until then. Errors that no handler takes end up in a
 * message box while the view exists.
 */
#include "html/view/view_events.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>

namespace tovrik::html {

struct PostedWork : QEvent {
    explicit PostedWork(std::function<void()> work) : QEvent(User), Work(std::move(work)) {}

    std::function<void()> Work;
};

void ShowErrors(QWidget& parent, const std::vector<std::string>& messages) {
    QStringList lines;
    for (const std::string& message : messages) {
        lines.append(QString::fromStdString(message));
    }
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                lines.join('\n'), QMessageBox::Ok, parent.window());
    // Plain text keeps markup in a message from being interpreted.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ViewEvents::Guard(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
}

void ViewEvents::Post(std::function<void()> work) {
    // The event queue owns the event and deletes it. Work still queued when this object is
    // destroyed is dropped.
    QCoreApplication::postEvent(this, new PostedWork(std::move(work)));
}

void ViewEvents::customEvent(QEvent* event) {
    // The cast holds only for PostedWork, so no other custom event may be sent to this object.
    Guard(static_cast<PostedWork*>(event)->Work);
}

void ViewEvents::ReportError(const std::string& message) {
    // Only the first error queues a delivery. Later ones join the list, and a text already in it
    // is not added again.
    if (Errors.empty()) {
        Post([this] { DeliverErrors(); });
    }
    if (std::ranges::find(Errors, message) == Errors.end()) {
        Errors.push_back(message);
    }
}

void ViewEvents::DeliverErrors() {
    std::vector<std::string> unheard;
    // The list is emptied first, so an error reported by a handler during the loop queues a
    // delivery of its own.
    for (const std::string& message : std::exchange(Errors, {})) {
        // Asked anew for each message, because the handler before may have removed itself or
        // destroyed the view.
        if (!Assigned(&TPageView::OnError)) {
            unheard.push_back(message);
            continue;
        }
        try {
            Fire(&TPageView::OnError, message);
        } catch (const std::exception&) {
            unheard.push_back(message);
        }
    }
    if (View != nullptr && !unheard.empty()) {
        ShowErrors(*View, unheard);
    }
}

void ViewEvents::Detach(std::function<void()> afterHandlers) {
    View = nullptr;
    AfterHandlers = std::move(afterHandlers);
}

void ViewEvents::LeaveHandler() {
    // With two handlers nested, the count falls from 2 to 1 and nothing happens; at 0 the stored
    // work runs. Detached outside a handler, it is not run from here, as Fire no longer calls any.
    if (--HandlersRunning == 0 && AfterHandlers) {
        AfterHandlers();
    }
}

}  // namespace tovrik::html
