// Writes, from the preferences window's own tables, its help page and the designed
// place of each of its controls (for the tests that click the built window).
//   orvo_prefs_docs PAGE LAYOUT
#include <cstdio>
#include <fstream>
#include <string>

#include "prefs/PrefsHelpPage.h"
#include "prefs/PrefsLayout.h"

namespace {

bool write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return true;
    std::fprintf(stderr, "orvo_prefs_docs: cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvo_prefs_docs PAGE LAYOUT\n");
        return 2;
    }
    const bool page = write(argv[1], orvo::prefsHelpPage());
    const bool layout = write(argv[2], orvo::prefsLayoutJson());
    return page && layout ? 0 : 1;
}
