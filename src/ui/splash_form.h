#pragma once

#include <string_view>

#include <QWidget>

namespace tovrik {

// On screen from its construction to its destruction. It waits for nothing, takes no focus, and
// gets out of the way of a modal window.
class TSplashForm : public QWidget {
public:
    explicit TSplashForm(std::string_view title);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString Title;
};

}  // namespace tovrik
