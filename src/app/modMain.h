#pragma once

#include <string>

namespace orvo {

// The command line after the program path, as one text.
inline std::string gblCommandLine;

// The process entry: takes the command line and runs the start-up.
int Main(int argc, char** argv);

void main_routine();
void initialiseGlobalVars();
void createFormOnCurrentDisplay();
void adjustMainControls();
void setWindowZordering();
void setHidingTime();
void configureTimers();
void loadPrefsFormAfterFirstFrame();
void handleUnhideMode(const std::string& commandLine);
void checkFirstTime();

// The text of the scroll-wheel list entry with the stored index ("0" up, "1" down).
std::string scrollWheelDirectionText(const std::string& index);

}  // namespace orvo
