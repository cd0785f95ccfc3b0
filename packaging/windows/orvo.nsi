; The Windows installer of Orvo, built on Linux with NSIS (makensis):
;   makensis -DPROGRAM_DIR=<program folder> -DOUTFILE=<installer> -DVERSION=<x.y.z>
;            -DLICENSE_FILE=<LICENSE> -DSIDE_PICTURE=<164 x 314 BMP> orvo.nsi
; It installs for the user alone, without administrator rights, into the user's
; programs folder, with a Start-menu entry and an uninstaller listed in "Apps &
; features". Starting with Windows is left to the preferences' check box; the
; uninstaller takes the program folder and that start-up value away and leaves the
; user's settings file alone. A running widget is asked to close first, as its Quit
; command does (its place stored); an install over a running copy starts the new one.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define PRODUCT "Orvo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvo"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; The caption of the widget's windows.
!define WIDGET_CAPTION "planet Widget"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${PROGRAM_DIR}\resources\images\orvo.ico"
!define MUI_UNICON "${PROGRAM_DIR}\resources\images\orvo.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_WELCOMEPAGE_TEXT "This will install ${PRODUCT} ${VERSION}, a planet for your desktop.$\r$\n$\r$\nIf ${PRODUCT} is running, it is closed first, its place kept, and started again afterwards.$\r$\n$\r$\nClick Next to continue."
!define MUI_FINISHPAGE_RUN "$INSTDIR\planet.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var widgetWasRunning

; Asks every running widget to close as its Quit command does (a close request to each
; window with its caption), then waits until the program file can be replaced: the
; program has ended. Sets widgetWasRunning to 1 when one ran, and leaves the error
; flag set when the file is still in use after 15 seconds.
!macro CLOSE_RUNNING_WIDGET un
Function ${un}closeRunningWidget
    StrCpy $widgetWasRunning 0
    StrCpy $1 0
    ${Do}
        FindWindow $1 "" "${WIDGET_CAPTION}" "" $1
        ${If} $1 == 0
            ${Break}
        ${EndIf}
        StrCpy $widgetWasRunning 1
        SendMessage $1 ${WM_CLOSE} 0 0 /TIMEOUT=2000
    ${Loop}
    ; Its windows go when it ends (a program file may open for writing before that).
    StrCpy $2 0
    ${Do}
        FindWindow $1 "" "${WIDGET_CAPTION}"
        ${If} $1 == 0
        ${OrIf} $2 >= 75
            ${Break}
        ${EndIf}
        IntOp $2 $2 + 1
        Sleep 200
    ${Loop}
    ${If} $widgetWasRunning == 1
        Sleep 1000
    ${EndIf}
    ClearErrors
    ${IfNot} ${FileExists} "$INSTDIR\planet.exe"
        Return
    ${EndIf}
    StrCpy $2 0
    ${Do}
        ClearErrors
        FileOpen $3 "$INSTDIR\planet.exe" a
        ${IfNot} ${Errors}
            FileClose $3
            Return
        ${EndIf}
        IntOp $2 $2 + 1
        ${If} $2 >= 75
            SetErrors
            Return
        ${EndIf}
        Sleep 200
    ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_WIDGET ""
!insertmacro CLOSE_RUNNING_WIDGET "un."

Section "Orvo"
    SetShellVarContext current
    Call closeRunningWidget
    ${If} ${Errors}
        MessageBox MB_ICONEXCLAMATION|MB_OK "${PRODUCT} is still running from $INSTDIR and could not be closed. Close it, then run this installer again." /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}
    SetOutPath "$INSTDIR"
    File /r "${PROGRAM_DIR}\*.*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\planet.exe" "" "$INSTDIR\planet.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Orvo developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\planet.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; The widget that ran before runs again: at once when nothing is asked, else from
    ; the finish page's box, ticked.
    ${If} $widgetWasRunning == 1
    ${AndIf} ${Silent}
        Exec '"$INSTDIR\planet.exe"'
    ${EndIf}
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Call un.closeRunningWidget
    ${If} ${Errors}
        ; Nothing is taken away while the program runs: the uninstaller and its entry
        ; stay for another try.
        MessageBox MB_ICONEXCLAMATION|MB_OK "${PRODUCT} is still running from $INSTDIR and could not be closed, so it was not uninstalled. Close it, then uninstall it again." /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}
    ; Started with Windows no more; the settings file in the user's application data stays.
    DeleteRegValue HKCU "${RUN_KEY}" "planetWidget"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    RMDir /r "$INSTDIR"
    ${If} ${FileExists} "$INSTDIR\*.*"
        MessageBox MB_ICONEXCLAMATION|MB_OK "Some files in $INSTDIR could not be removed. The uninstall entry stays, so that ${PRODUCT} can be uninstalled again once they are free." /SD IDOK
        SetErrorLevel 2
    ${Else}
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
