#pragma once

#include <QDialog>

// The base of every window the program opens modally: it carries its class name as
// objectName (so tests and the command table can find it), has the given caption and frees
// itself when it closes. However it is closed (its 退出 button, Esc, the close box), it
// first asks mayClose(), so a window with unsaved work asks the user once in every case.
class ModalWindow : public QDialog {
    Q_OBJECT
public:
    ModalWindow(QWidget* parent, const QString& className, const QString& caption = {});

    // Esc and the close box come here as well as the window's own exit button.
    void reject() override;

protected:
    // Whether the window may close now; a window with unsaved work asks here and tidies up
    // on Yes. The default closes at once.
    virtual bool mayClose() { return true; }
};
