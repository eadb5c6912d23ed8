#pragma once

#include <functional>
#include <string>

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/progress_panel.h"
#include "ui/status_line.h"

namespace tovrik {

// The strip at the bottom of a main window: hints, messages, and the ruler of a book being opened.
// Give it to an engine as its progress panel.
class StatusPanel : public QStatusBar, public ProgressPanel {
public:
    // Becomes the window's status bar, and so belongs to it.
    explicit StatusPanel(QMainWindow& window);

    const std::string& Caption() const { return Line->Caption(); }
    // Painted at once.
    void SetCaption(const std::string& caption) override;

    void ShowProgress(const std::string& ruler, const std::string& message) override;
    void HideProgress() override;

    // The long hint of the menu item or control under the pointer; empty when it leaves.
    std::function<void(const std::string& hint)> OnHint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    StatusLine* Line;
    // Made on first use.
    QLabel* RulerPanel = nullptr;
};

}  // namespace tovrik
