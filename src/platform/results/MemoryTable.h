#pragma once

#include "platform/results/ResultColumn.h"

#include <QVariant>
#include <functional>
#include <vector>

class MemoryTable;

// A field of rows held in memory: values of its kind as columnValue gives them (Money for
// money, a double for other numbers, a QDate, a QString), or no value. A calculated field
// stores nothing and is worked out from the row's other fields each time it is read.
struct MemoryField {
    QString name;
    ValueKind kind = ValueKind::Text;
    int maxLength = 0; // characters of a text field; 0: no limit
    std::function<QVariant(const MemoryTable& table, int row)> calculated;
};

// Rows a window holds until it saves them (the lines of a budget, of a project issue, a
// summary): typed fields in a fixed order, calculated fields, find by key and column sums.
class MemoryTable {
public:
    explicit MemoryTable(std::vector<MemoryField> fields);

    const std::vector<MemoryField>& fields() const { return fields_; }
    int fieldIndex(const QString& name) const; // -1 when there is none
    int rowCount() const { return static_cast<int>(rows_.size()); }

    QVariant value(int row, const QString& field) const;
    // Converts the value to the field's kind: a Money, a number or its text ("1,234.5") for
    // numbers, a QDate or ISO text for dates; an empty text is no value, and a text is cut
    // to its length. False (nothing changed) for a text that is no number or date.
    bool setValue(int row, const QString& field, const QVariant& value);
    // Appends a row with every field empty and returns its index.
    int appendRow();
    void removeRow(int row);
    void clear();

    // The first row whose field equals the key; -1 when there is none.
    int find(const QString& field, const QVariant& key) const;
    // The sum of a number field over all rows: Money for money, a double otherwise.
    QVariant sum(const QString& field) const;
    // The footer of each column over all rows, as footerValues gives it for a statement.
    std::vector<QVariant> footerValues(const ResultColumns& columns) const;

private:
    const MemoryField& field(const QString& name) const;

    std::vector<MemoryField> fields_;
    std::vector<std::vector<QVariant>> rows_;
};
