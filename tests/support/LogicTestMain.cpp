#include <QCoreApplication>
#include <gtest/gtest.h>

// Logic tests run without any GUI module: a logic library that reaches for a widget does not
// link into them.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
