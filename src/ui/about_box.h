#pragma once

#include <string_view>

#include <QDialog>

namespace tovrik {

// The product's picture, name and version; centred on the screen. Use `show` or `exec`.
class TAboutBox : public QDialog {
public:
    TAboutBox(QWidget* parent, std::string_view productName, int helpContext);
};

}  // namespace tovrik
