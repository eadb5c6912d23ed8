#pragma once

#include <string>

#include <QWidget>

namespace tovrik {

// One line of plain text that is cheap to change, and never makes its window wider.
class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent = nullptr);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string text);

    // For work that keeps the event loop waiting: paints now. Each text says what is under way, so
    // none is merged with the next, however soon that comes.
    void ShowAtOnce(std::string text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string FCaption;
};

}  // namespace tovrik
