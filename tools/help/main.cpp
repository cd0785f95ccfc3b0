// Writes the help page of the preferences window from the window's own tables.
//   orvo_help_page FILE
#include <cstdio>
#include <fstream>

#include "prefs/PrefsHelpPage.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvo_help_page FILE\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << orvo::prefsHelpPage();
    out.close();
    if (!out) {
        std::fprintf(stderr, "orvo_help_page: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
