#pragma once

#include "platform/widgets/Messages.h"

// Asked before a window holding unsaved work closes; true when the user lets the work go.
inline bool confirmDropUnsaved(QWidget* parent) {
    return Messages::confirm(parent, QStringLiteral("数据还没有保存,真的要退出吗？"),
                             QStringLiteral("警告信息"));
}
