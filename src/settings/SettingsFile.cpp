/*
 * Finds or creates the per-user settings folder and file, then fills the global settings from that
 * file and finally puts defaults into settings left empty. getToolSettingsFile builds the folder
 * from the shell's application data folder plus gblProductSuffix and stores both paths in globals.
 * readSettingsFile walks settingsTable in its order, reading, defaulting or skipping each key.
 * validateInputs then fills defaults. Failures go through raiseError inside a Procedure run.
 */
#include "settings/SettingsFile.h"

#include "common/FileChecks.h"
#include "common/Procedure.h"
#include "common/RuntimeError.h"
#include "platform/Platform.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"

namespace orvo {

namespace {
// Shell folder number that fSpecialFolder resolves to the per-user application data folder.
constexpr int kCsidlAppData = 26;
}

void getToolSettingsFile() {
    Procedure{"getToolSettingsFile", kModMain}.run([] {
        gblSettingsDir =
            platform::nativeSeparators(fSpecialFolder(kCsidlAppData) + gblProductSuffix);
        gblSettingsFile = gblSettingsDir + platform::nativeSeparators("\\settings.ini");
        if (!fDirExists(gblSettingsDir) && !platform::createDirectory(gblSettingsDir)) {
            // When the folder cannot be created, the parent decides the error: a parent that
            // exists means access was refused, and a missing parent means the path is not found.
            const bool parentExists = fDirExists(fSpecialFolder(kCsidlAppData));
            raiseError(parentExists ? kErrPathFileAccess : kErrPathNotFound);
        }
        if (!fFExists(gblSettingsFile) && !platform::createEmptyFile(gblSettingsFile)) {
            raiseError(kErrPathFileAccess);
        }
        platform::removeStaleTemporaryFiles(gblSettingsFile);
    });
}

void readSettingsFile(const std::string& section, const std::string& file) {
    Procedure{"readSettingsFile", kModMain}.run([&] {
        // A missing file leaves every setting as it was, so validateInputs supplies the defaults.
        if (!fFExists(file)) return;
        if (!fIniFileReadable(file)) {
            // The user's file is there but cannot be read: not a first run, and
            // nothing is written to it.
            gblFirstTimeRun = "false";
            raiseError(kErrPathFileAccess);
        }
        // A Read key that is absent comes back as "" from fGetINISetting and is only given its
        // default later by validateInputs.
        for (const SettingEntry& entry : settingsTable()) {
            switch (entry.atStart) {
                case AtStart::Read:
                    *entry.value = fGetINISetting(section, entry.key, file);
                    break;
                case AtStart::SetDefault:
                    *entry.value = entry.defaultValue;
                    break;
                case AtStart::Skip:
                    break;
            }
        }
    });
}

void validateInputs() {
    Procedure{"validateInputs", kModMain}.run([] {
        for (const SettingEntry& entry : settingsTable()) {
            // A default of "" starts with the terminating zero, so keys without a default stay
            // empty. For example, an empty gaugeSize becomes "25" while landscapeHoffset stays "".
            if (entry.value->empty() && *entry.defaultValue) *entry.value = entry.defaultValue;
        }
    });
}

}  // namespace orvo
