#include <QApplication>

#include "app/modMain.h"
#include "runtime/QtMessageBox.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Orvo");
    QApplication::setQuitOnLastWindowClosed(false);
    orvo::QtMessageBox messageBoxes;
    orvo::setMessageBoxService(&messageBoxes);
    return orvo::Main(argc, argv);
}
