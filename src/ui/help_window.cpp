/*
 * Shows help topics as a list beside a text browser. The list's current row drives the display:
 * ShowContext merely selects a row, and the row's signal calls ShowTopic. Links in the text come
 * back through ShowContext, so the list follows them.
 */
#include "ui/help_window.h"

#include <utility>

#include <QHBoxLayout>
#include <QSplitter>

#include "ui/conversions.h"

namespace tovrik {

namespace {

constexpr QSize kSize(700, 440);
constexpr int kListWidth = 200;
constexpr int kTextMargin = 12;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent, std::vector<HelpTopic> topics)
    : QDialog(parent), Topics(std::move(topics)) {
    setWindowTitle("Help");
    resize(kSize);

    // Row numbers serve as indexes into Topics, so the list must keep the same order and length.
    for (const HelpTopic& topic : Topics) {
        TopicList->addItem(ToQString(topic.Title));
    }
    // The row is -1 when nothing is selected.
    connect(TopicList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            ShowTopic(Topics[row]);
        }
    });

    // Otherwise the browser would try to load the link itself. For "#2230" the fragment is "2230",
    // which becomes context 2230; a fragment that is no number becomes 0.
    TopicText->setOpenLinks(false);
    TopicText->document()->setDocumentMargin(kTextMargin);
    connect(TopicText, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { ShowContext(link.fragment().toInt()); });

    auto* splitter = new QSplitter;
    splitter->addWidget(TopicList);
    splitter->addWidget(TopicText);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kListWidth, kSize.width() - kListWidth});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
}

void HelpWindow::ShowContext(int context) {
    const HelpTopic* topic = FindTopic(Topics, context);
    // The pointer's distance from the start of the vector is the row. With no topics at all, row 0
    // does not exist and the text stays blank.
    TopicList->setCurrentRow(topic == nullptr ? 0 : static_cast<int>(topic - Topics.data()));
}

void HelpWindow::ShowTopic(const HelpTopic& topic) {
    TopicText->setMarkdown(ToQString("## " + topic.Title + '\n' + topic.Text));
}

}  // namespace tovrik
