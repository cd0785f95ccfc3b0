// Writes keys to a settings file, one write each, as a copy of the program would:
//   orvo_ini_writer FILE PREFIX COUNT
#include <windows.h>

#include <cstdlib>
#include <string>

#include "settings/IniFile.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i)
        orvo::sPutINISetting("Software\\Orvo", argv[2] + std::to_string(i), std::to_string(i),
                             argv[1]);
    // What found the lock busy is written at the next chance, as the widget's settings
    // timer does.
    while (!orvo::flushPendingINISettings()) ::Sleep(20);
    return 0;
}
