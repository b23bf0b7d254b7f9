/*
 * Swaps only the application font's family, keeping its size and other settings.
 */
#include "platform/widgets/ProgramFont.h"

#include <QApplication>
#include <QFont>

void useProgramFont() {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC")});
    QApplication::setFont(font);
}
