/*
 * A modal dialog for changing the logged-in operator's password. The name is shown read-only,
 * followed by boxes for the old password, the new one and its repeat. The old password is checked
 * when focus leaves its box, and the repeat is compared with the new one when focus leaves the
 * repeat box; save runs both checks again before calling Operators::changePassword. checking_ is
 * set while a failed check clears boxes and moves focus, so the leave events this causes do not
 * start another check.
 */
#include "admin/TChangePasswordForm.h"

#include "admin/LeavingBox.h"
#include "admin/Operators.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WindowParts.h"
#include "store/Session.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString WrongPassword = QStringLiteral("密码不正确!,请重新输入正确的密码!");
const QString Mismatch = QStringLiteral("两次输入的密码不一致,请重新输入!!");

// Typed characters are masked, and at most 24 can be entered.
QLineEdit* passwordEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(24);
    return e;
}

} // namespace

TChangePasswordForm::TChangePasswordForm(QWidget* parent)
    : ModalWindow(parent, QStringLiteral("TChangePasswordForm"), QStringLiteral("修改登录密码")),
      nameEdit_(new QLineEdit(Session::operatorName(), this)),
      oldEdit_(passwordEdit("Edit2", this)), newEdit_(passwordEdit("Edit3", this)),
      repeatEdit_(passwordEdit("Edit4", this)), errorLabel_(new QLabel(this)) {
    nameEdit_->setObjectName(QStringLiteral("Edit1"));
    nameEdit_->setReadOnly(true);
    // With no focus policy, Tab and Enter never stop on the name box.
    nameEdit_->setFocusPolicy(Qt::NoFocus);
    errorLabel_->setObjectName(QStringLiteral("Label5"));
    errorLabel_->setStyleSheet(QStringLiteral("color: red"));

    auto* form = new QFormLayout;
    form->addRow(buddyLabel(QStringLiteral("Label1"), QStringLiteral("用户名称"), nameEdit_),
                 nameEdit_);
    form->addRow(buddyLabel(QStringLiteral("Label2"), QStringLiteral("旧 密 码"), oldEdit_),
                 oldEdit_);
    form->addRow(buddyLabel(QStringLiteral("Label3"), QStringLiteral("新 密 码"), newEdit_),
                 newEdit_);
    form->addRow(buddyLabel(QStringLiteral("Label4"), QStringLiteral("重复密码"), repeatEdit_),
                 repeatEdit_);
    form->addRow(errorLabel_);

    auto* close = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("退出"), this);
    auto* save = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("保存"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(close);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The dialog is at least 340×220, or larger if its layout needs more, and cannot be resized.
    setFixedSize(sizeHint().expandedTo({340, 220}));

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &TChangePasswordForm::save);
    // Only the old and repeat boxes are watched; leaving the new box checks nothing.
    oldEdit_->installEventFilter(this);
    repeatEdit_->installEventFilter(this);
    setTabOrder(oldEdit_, newEdit_);
    setTabOrder(newEdit_, repeatEdit_);
    oldEdit_->setFocus();
    EnterFocusChain::install(this);
}

bool TChangePasswordForm::eventFilter(QObject* watched, QEvent* event) {
    // Leaving an old-password box that is blank after trimming raises no error. Every event still
    // goes on to ModalWindow's filter.
    if (leavesBox(event) && !checking_) {
        if (watched == oldEdit_ && !oldEdit_->text().trimmed().isEmpty())
            oldPasswordAccepted();
        else if (watched == repeatEdit_)
            repeatAccepted();
    }
    return ModalWindow::eventFilter(watched, event);
}

bool TChangePasswordForm::oldPasswordAccepted() {
    bool accepted = false;
    // If runAction reports a failure, accepted stays false and the password is treated as wrong.
    runAction(this, [this, &accepted] {
        accepted = Operators::passwordMatches(Session::operatorName(), oldEdit_->text());
    });
    if (accepted) {
        errorLabel_->clear();
        return true;
    }
    checking_ = true;
    oldEdit_->clear();
    oldEdit_->setFocus();
    errorLabel_->setText(WrongPassword);
    checking_ = false;
    return false;
}

bool TChangePasswordForm::repeatAccepted() {
    // Exact comparison with no trimming; two empty boxes count as matching.
    if (repeatEdit_->text() == newEdit_->text())
        return true;
    checking_ = true;
    newEdit_->clear();
    repeatEdit_->clear();
    newEdit_->setFocus();
    Messages::guidance(this, Mismatch);
    checking_ = false;
    return false;
}

void TChangePasswordForm::save() {
    // 保存 checks both again, so an old password never typed or a repeat never left cannot
    // slip through.
    if (!oldPasswordAccepted() || !repeatAccepted())
        return;
    if (!runAction(this, [this] {
            // The repeat box's text is passed as the new password, and repeatAccepted has just
            // confirmed it equals the new box.
            Operators::changePassword(Session::operatorName(), oldEdit_->text(),
                                      repeatEdit_->text());
        }))
        return;
    // Shown only when runAction reports success; the dialog stays open afterwards.
    Messages::guidance(this, QStringLiteral("密码修改成功!下次登录时请使用新的密码!!"));
}
