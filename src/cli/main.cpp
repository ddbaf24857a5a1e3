#include "cli/CliApp.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
