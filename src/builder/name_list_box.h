#pragma once

#include <string>
#include <vector>

#include <QListView>

namespace tovrik::builder {

// A list of names, several of which can be selected. The names keep their bytes, whatever the
// screen makes of them, and only the rows in sight cost anything. A name too long for its row is
// cut short in the middle, and shows whole in a tip.
class NameListBox : public QListView {
public:
    NameListBox();

    const std::vector<std::string>& Names() const;
    // Clears the selection.
    void SetNames(std::vector<std::string> names);

    std::vector<std::string> SelectedNames() const;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    class Model;

    Model* Rows;
};

}  // namespace tovrik::builder
