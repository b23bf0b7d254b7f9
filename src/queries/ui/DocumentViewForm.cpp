/*
 * Shows one document read-only from a DocumentQuery: its header fields as labelled boxes, its
 * lines in a grid, and 打印 and 退出 buttons. The constructor builds the header before calling
 * showDocument, because showDocument fills fields_ by index and every box must already exist.
 * showDocument reads the header row by number, fills the boxes, stores the amount and loads the
 * lines; print reuses that stored amount.
 */
#include "queries/ui/DocumentViewForm.h"

#include "documents/ui/DocumentLineColumns.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/WindowParts.h"
#include "queries/ui/QueryPrinting.h"
#include "store/Sql.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

// Number of label-and-box pairs per layout row.
constexpr int FieldsPerRow = 3;

} // namespace

DocumentViewForm::DocumentViewForm(const DocumentQuery& query, const QString& number,
                                   QWidget* parent)
    : ModalWindow(parent, query.view.className, query.view.title), query_(query), number_(number) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(query.view.title, this, 10));
    layout->addWidget(buildHeader());
    grid_ = new DataGrid(QStringLiteral("DBGridEh1"), documentLineColumns(), this);
    grid_->setFrozenColumns(1);
    layout->addWidget(grid_, 1);
    layout->addWidget(buildButtons());
    resize(860, 520);
    showDocument();
}

QWidget* DocumentViewForm::buildHeader() {
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    for (const ViewField& field : query_.view.fields) {
        const int index = int(fields_.size());
        auto* text = new QLineEdit;
        text->setObjectName(QStringLiteral("cxTextEdit%1").arg(index + 1));
        text->setReadOnly(true);
        // Each field takes two layout columns, label then box. For example, index 4 lands in row
        // 1, with its label in column 2 and its box in column 3.
        const int row = index / FieldsPerRow;
        const int column = index % FieldsPerRow * 2;
        grid->addWidget(buddyLabel(QStringLiteral("Label%1").arg(index + 1),
                                   field.label + QStringLiteral(":"), text),
                        row, column);
        grid->addWidget(text, row, column + 1);
        fields_.push_back(text);
    }
    return header;
}

QWidget* DocumentViewForm::buildButtons() {
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    auto* print = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("打印"));
    auto* exit = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("退出"));
    row->addStretch();
    row->addWidget(print);
    row->addWidget(exit);
    connect(print, &QPushButton::clicked, this, [this] { this->print(); });
    connect(exit, &QPushButton::clicked, this, &DocumentViewForm::reject);
    return buttons;
}

void DocumentViewForm::showDocument() {
    const DocumentView& view = query_.view;
    runAction(this, [&] {
        // The document number is bound as a parameter; only the table and column names from the
        // query data are formatted into the text.
        QSqlQuery header = Sql::exec(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                         .arg(view.headerTable, view.numberColumn),
                                     {number_});
        // If no header row is found, every box stays empty and amount_ keeps its default, but the
        // lines are still loaded.
        if (header.next()) {
            for (size_t i = 0; i < view.fields.size(); ++i) {
                const QString& column = view.fields[i].column;
                const QVariant value = header.value(column);
                // A column is shown as yyyy-MM-dd when its name exactly equals the query's date
                // column or appears in dateColumns; any other column shows its plain text.
                const bool isDate =
                    column == query_.query.dateColumn || view.dateColumns.contains(column);
                fields_[i]->setText(isDate ? Sql::date(value).toString(QStringLiteral("yyyy-MM-dd"))
                                           : value.toString());
            }
            amount_ = Sql::money(header.value(query_.amountColumn));
        }
        // The lines in the order they were entered.
        grid_->setQuery(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid")
                            .arg(view.lineTable, view.numberColumn),
                        {number_});
    });
}

void DocumentViewForm::print() {
    runAction(this, [this] { printQueriedDocument(query_, number_, amount_, this); });
}
