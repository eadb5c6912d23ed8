/*
 * Presents a book's entries as a read-only Qt table. The constructor walks the engine once and
 * keeps the headers; after that the views' calls are answered from those copies, with the text
 * built on request by the display functions. Rows are positions in that list, which is not filled
 * again.
 */
#include "builder/entry_table.h"

#include "builder/display_text.h"
#include "engine/name_packer.h"
#include "ui/conversions.h"

namespace tovrik::builder {

namespace {

// In the order of the Column values, because headerData uses the section number as the index.
constexpr const char* kTitles[EntryTable::ColumnCount] = {"   File Name", " Date", " Time", " Size",
                                                          " %"};

QString CellText(const tRecordHeader& header, int column) {
    switch (column) {
        case EntryTable::Name:
            return ToQString(UnpackName(header.Name));
        case EntryTable::Date:
            return DateText(header.FileTime);
        case EntryTable::Time:
            return TimeText(header.FileTime);
        case EntryTable::Size:
            return ToQString(IntToStrSep(header.OrigSize));
        default:
            // Ratio ends up here, as the only real column without a case of its own.
            return ToQString(RatioText(header.DataLen, header.OrigSize));
    }
}

QVariant Alignment(int column) {
    // Counts on the enum order: Size and the column after it are the numeric ones.
    const bool isNumber = column >= EntryTable::Size;
    return (Qt::AlignVCenter | (isNumber ? Qt::AlignRight : Qt::AlignLeft)).toInt();
}

}  // namespace

EntryTable::EntryTable(tTVRKengine& engine, QObject* parent) : QAbstractTableModel(parent) {
    // An empty result ends the walk, so a book without entries gives a table with no rows.
    for (auto header = engine.ReadFirst(); header; header = engine.ReadNext()) {
        Headers.push_back(*header);
    }
}

std::string EntryTable::EntryName(int row) const {
    // The row is not checked, so it must lie between 0 and rowCount() - 1.
    return UnpackName(Headers[row].Name);
}

int EntryTable::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(Headers.size());
}

int EntryTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EntryTable::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole) {
        return CellText(Headers[index.row()], index.column());
    }
    return role == Qt::TextAlignmentRole ? Alignment(index.column()) : QVariant();
}

QVariant EntryTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return kTitles[section];
    }
    return role == Qt::TextAlignmentRole ? Alignment(section) : QVariant();
}

}  // namespace tovrik::builder
