/*
 * Builds and shows the standard error report for procedures. reportCurrentException turns
 * whichever exception is in flight into a classic error number and description, then
 * showErrorReport formats them with errorReportText, adds the line reached and shows the text in a
 * message box.
 */
#include "common/Procedure.h"

#include <new>
#include <stdexcept>

#include "common/MessageBox.h"
#include "common/RuntimeError.h"

namespace orvo {

namespace {

// A value outside the three enumerators falls through to "Module".
const char* unitKindText(UnitKind kind) {
    switch (kind) {
        case UnitKind::Module:
            return "Module";
        case UnitKind::Form:
            return "Form";
        case UnitKind::ClassModule:
            return "Class Module";
    }
    return "Module";
}

}  // namespace

std::string errorReportText(int number, const std::string& description,
                            const std::string& procedure, const Unit& unit) {
    // Error 53, "File not found", procedure "LoadFileToTB" and kModule1 give "Error 53 (File not
    // found) in procedure LoadFileToTB of Module Module1".
    return "Error " + std::to_string(number) + " (" + description + ") in procedure " + procedure +
           " of " + unitKindText(unit.kind) + " " + unit.name;
}

void showErrorReport(int number, const std::string& description, const std::string& procedure,
                     const Unit& unit, int line) {
    std::string text = errorReportText(number, description, procedure, unit);
    if (line > 0) text += " on line " + std::to_string(line);
    msgBox(text, MsgButtons::Ok, MsgIcon::None);
}

void Procedure::reportCurrentException() {
    ++errors_;
    int number = kErrInternal;
    std::string description;
    try {
        // Rethrowing needs an exception in flight, so this may only run inside a catch handler, as
        // guarded calls it.
        throw;
    } catch (const RuntimeError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::bad_alloc&) {
        number = kErrOutOfMemory;
    } catch (const std::overflow_error&) {
        number = kErrOverflow;
    } catch (...) {
        number = kErrInternal;
    }
    // A RuntimeError with an empty description, and every other type, gets the table's text;
    // std::bad_alloc reads "Out of memory".
    if (description.empty()) description = errorDescription(number);
    showErrorReport(number, description, name_, unit_, line_);
}

}  // namespace orvo
