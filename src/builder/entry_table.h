#pragma once

#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "engine/engine.h"

namespace tovrik::builder {

// A book's directory as it was when the table was made. A cell gets its text when it is shown.
class EntryTable : public QAbstractTableModel {
public:
    enum Column { Name, Date, Time, Size, Ratio, ColumnCount };

    EntryTable(tTVRKengine& engine, QObject* parent);

    std::string EntryName(int row) const;

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<tRecordHeader> Headers;
};

}  // namespace tovrik::builder
