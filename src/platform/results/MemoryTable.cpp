/*
 * Holds rows of QVariant values in memory, one vector per row in field order, converting each
 * value written through setValue to its field's kind. Reads go through value, which calls a
 * calculated field's function instead of reading storage; calculated fields keep an unused invalid
 * slot in each row. Field lookup is a linear search by name, and an unknown name throws
 * invalid_argument. Sums and footers read through value, so calculated fields can be summed.
 */
#include "platform/results/MemoryTable.h"

#include "platform/results/ResultFooter.h"
#include "store/Decimal.h"
#include "store/Money.h"

#include <QDate>
#include <optional>
#include <stdexcept>

namespace {

// Only a real QString counts as text; a QByteArray or a number is converted instead of parsed.
bool isText(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QString>();
}

std::optional<QVariant> numberValue(ValueKind kind, const QVariant& value) {
    if (kind == ValueKind::Money) {
        if (value.metaType() == QMetaType::fromType<Money>())
            return value;
        if (!isText(value))
            return QVariant::fromValue(Money::fromDouble(value.toDouble()));
        if (const std::optional<Money> parsed = Money::parse(value.toString()))
            return QVariant::fromValue(*parsed);
        return std::nullopt;
    }
    if (!isText(value))
        return value.toDouble();
    if (const std::optional<Decimal> parsed = Decimal::parse(value.toString()))
        return parsed->toDouble();
    return std::nullopt;
}

// The value as a field of that kind holds it; nullopt when it cannot be one.
std::optional<QVariant> typedValue(const MemoryField& field, const QVariant& value) {
    // Null or blank text, such as "  ", clears the field: an empty QString for a text field, an
    // invalid QVariant for the others.
    if (value.isNull() || (isText(value) && value.toString().trimmed().isEmpty()))
        return field.kind == ValueKind::Text ? QVariant(QString()) : QVariant();
    switch (field.kind) {
    case ValueKind::Money:
    case ValueKind::Quantity:
    case ValueKind::Price:
        return numberValue(field.kind, value);
    case ValueKind::Date: {
        const QDate date =
            isText(value) ? QDate::fromString(value.toString(), Qt::ISODate) : value.toDate();
        return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
    }
    // toBool takes any value, so a yes/no field never refuses.
    case ValueKind::YesNo:
        return value.toBool();
    case ValueKind::Text:
        break;
    }
    const QString text = value.toString();
    // The cut counts UTF-16 units: with maxLength 3, "abcdef" stores "abc". Text fields never
    // refuse.
    return field.maxLength > 0 ? text.left(field.maxLength) : text;
}

} // namespace

MemoryTable::MemoryTable(std::vector<MemoryField> fields) : fields_(std::move(fields)) {}

int MemoryTable::fieldIndex(const QString& name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

const MemoryField& MemoryTable::field(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw std::invalid_argument("no field " + name.toStdString());
    return fields_[index];
}

// For a stored field, at() throws out_of_range for a row past the end; a calculated field's
// function receives the row unchecked.
QVariant MemoryTable::value(int row, const QString& name) const {
    const MemoryField& f = field(name);
    if (f.calculated)
        return f.calculated(*this, row);
    return rows_.at(row).at(fieldIndex(name));
}

// On refusal nothing is stored and the previous value stays.
bool MemoryTable::setValue(int row, const QString& name, const QVariant& value) {
    const MemoryField& f = field(name);
    if (f.calculated)
        throw std::invalid_argument("calculated field " + name.toStdString());
    const std::optional<QVariant> typed = typedValue(f, value);
    if (!typed)
        return false;
    rows_.at(row).at(fieldIndex(name)) = *typed;
    return true;
}

int MemoryTable::appendRow() {
    // A new row holds one invalid QVariant per field, so a text field reads invalid, not "", until
    // it is set.
    rows_.emplace_back(fields_.size());
    return rowCount() - 1;
}

void MemoryTable::removeRow(int row) {
    // Expects 0 <= row < rowCount(); the index is not checked here.
    rows_.erase(rows_.begin() + row);
}

void MemoryTable::clear() {
    rows_.clear();
}

// Compares through value with QVariant equality, so calculated fields can be searched too; the
// first match wins.
int MemoryTable::find(const QString& name, const QVariant& key) const {
    for (int row = 0; row < rowCount(); ++row)
        if (value(row, name) == key)
            return row;
    return -1;
}

QVariant MemoryTable::sum(const QString& name) const {
    if (field(name).kind == ValueKind::Money) {
        Money total;
        for (int row = 0; row < rowCount(); ++row)
            total += value(row, name).value<Money>();
        return QVariant::fromValue(total);
    }
    double total = 0;
    for (int row = 0; row < rowCount(); ++row)
        total += value(row, name).toDouble();
    return total;
}

// Captions and empty footers come from the shared footerValues; Sum columns are summed here over
// the rows in memory instead of by a query.
std::vector<QVariant> MemoryTable::footerValues(const ResultColumns& columns) const {
    return ::footerValues(columns,
                          [this](const ResultColumn& column) { return sum(column.field); });
}
