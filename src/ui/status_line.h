#pragma once

#include <string>

#include <QDeadlineTimer>
#include <QWidget>

namespace tovrik {

// One line of plain text that is cheap to change, and never makes its window wider.
class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent = nullptr);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string text);

    // For work that keeps the event loop waiting: paints now, unless the last such painting was
    // too short a time ago for the eye to follow.
    void ShowAtOnce(std::string text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string FCaption;
    QDeadlineTimer NextPainting;
};

}  // namespace tovrik
