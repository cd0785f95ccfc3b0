#include <QApplication>

#include "app/modMain.h"
#include "runtime/QtFileDialog.h"
#include "runtime/QtFontDialog.h"
#include "runtime/QtMessageBox.h"
#include "runtime/QtSystemTheme.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Orvo");
    QApplication::setQuitOnLastWindowClosed(false);
    orvo::QtMessageBox messageBoxes;
    orvo::setMessageBoxService(&messageBoxes);
    orvo::QtFileDialog fileDialogs;
    orvo::setFileDialogService(&fileDialogs);
    orvo::QtFontDialog fontDialogs;
    orvo::setFontDialogService(&fontDialogs);
    orvo::QtSystemTheme systemTheme;
    orvo::setSystemThemeService(&systemTheme);
    return orvo::Main(argc, argv);
}
