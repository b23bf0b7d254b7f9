#pragma once

#include "platform/widgets/ModalWindow.h"
#include "queries/DocumentQueries.h"
#include "store/Money.h"

class DataGrid;
class QLineEdit;

// The view window of one document, read only: its header fields beside their labels, its
// lines in the grid the document window shows, 打印 and 退出.
class DocumentViewForm : public ModalWindow {
    Q_OBJECT
public:
    DocumentViewForm(const DocumentQuery& query, const QString& number, QWidget* parent = nullptr);

    DataGrid* grid() const { return grid_; }

private:
    QWidget* buildHeader();
    QWidget* buildButtons();
    void showDocument();
    void print();

    const DocumentQuery& query_;
    QString number_;
    Money amount_;
    std::vector<QLineEdit*> fields_; // one per header field
    DataGrid* grid_;
};
