#include <iostream>

#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"

int main() {
    using namespace orvo;
    gblProductSuffix = "\\Orvo";
    gblSettingsSection = "Software" + gblProductSuffix;
    getToolSettingsFile();
    readSettingsFile(gblSettingsSection, gblSettingsFile);
    validateInputs();
    std::cout << "Orvo settings: " << gblSettingsFile << '\n';
    return 0;
}
