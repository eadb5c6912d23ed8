#pragma once

#include <string_view>

#include <QWidget>

namespace tovrik {

// On screen from its construction to its destruction. It waits for nothing, takes no focus, and
// steps aside for a modal window, to stay in sight beside it; failing room, it goes behind.
class TSplashForm : public QWidget {
public:
    explicit TSplashForm(std::string_view title);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void StepAside();

    QString Title;
};

}  // namespace tovrik
