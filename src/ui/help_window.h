#pragma once

#include <vector>

#include <QDialog>
#include <QListWidget>
#include <QTextBrowser>

#include "ui/help_file.h"

namespace tovrik {

// The list of a help file's topics, beside the text of the chosen one.
class HelpWindow : public QDialog {
public:
    HelpWindow(QWidget* parent, std::vector<HelpTopic> topics);

    // The first topic stands in for a missing one.
    void ShowContext(int context);

private:
    void ShowTopic(const HelpTopic& topic);

    std::vector<HelpTopic> Topics;
    QListWidget* TopicList = new QListWidget;
    QTextBrowser* TopicText = new QTextBrowser;
};

}  // namespace tovrik
