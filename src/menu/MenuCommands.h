/*
 * Declares a handler for each command of the right-click menu, named after its entry in the main
 * menu model with "_Click" added.
 */
#pragma once

#include "common/LinkProcedures.h"

namespace orvo {

// The commands of the right-click menu.
void mnuAbout_Click();
void mnuProgramPreferences_Click();
void mnuCoffee_Click();
void mnuHelpSplash_Click();
void mnuWidgets_Click();
void mnuSupport_Click();
void mnuHelpHTM_Click();
void mnuAppFolder_Click();
void menuRestart_Click();
void mnuEditWidget_Click();
void mnuSwitchOff_Click();
void mnuTurnFunctionsOn_Click();
void mnuLockWidget_Click();
void mnuHideWidget_Click();
void mnuQuit_Click();

}  // namespace orvo
