#pragma once

#include "app/applicationsetup.h"

#include <QTest>

#include <memory>

// A test's main() that sets the application object up as the program does.
#define OSCILORA_PROGRAM_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char *argv[])                                                                 \
    {                                                                                                \
        const std::unique_ptr<QApplication> application = createApplication(argc, argv);            \
        if (!application)                                                                            \
            return 1;                                                                                \
        TestClass test;                                                                              \
        return QTest::qExec(&test, argc, argv);                                                      \
    }
