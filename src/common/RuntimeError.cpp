/*
 * Maps classic error numbers to their descriptions and builds the RuntimeError that carries both.
 * raiseError throws one, and Procedure's report reads the number and description back from it.
 */
#include "common/RuntimeError.h"

#include <map>

namespace orvo {

std::string errorDescription(int number) {
    // Built once, on the first call. Numbers without a named constant appear as literals beside
    // the ones that have one.
    static const std::map<int, std::string> descriptions = {
        {3, "Return without GoSub"},
        {kErrInvalidCall, "Invalid procedure call or argument"},
        {kErrOverflow, "Overflow"},
        {kErrOutOfMemory, "Out of memory"},
        {kErrSubscriptOutOfRange, "Subscript out of range"},
        {10, "This array is fixed or temporarily locked"},
        {kErrDivisionByZero, "Division by zero"},
        {kErrTypeMismatch, "Type mismatch"},
        {14, "Out of string space"},
        {28, "Out of stack space"},
        {35, "Sub or Function not defined"},
        {48, "Error in loading DLL"},
        {kErrInternal, "Internal error"},
        {kErrBadFileNameOrNumber, "Bad file name or number"},
        {kErrFileNotFound, "File not found"},
        {54, "Bad file mode"},
        {kErrFileAlreadyOpen, "File already open"},
        {kErrDeviceIO, "Device I/O error"},
        {58, "File already exists"},
        {kErrDiskFull, "Disk full"},
        {kErrInputPastEnd, "Input past end of file"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {kErrPermissionDenied, "Permission denied"},
        {71, "Disk not ready"},
        {kErrPathFileAccess, "Path/File access error"},
        {kErrPathNotFound, "Path not found"},
        {kErrObjectNotSet, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {kErrInvalidPropertyValue, "Invalid property value"},
        {kErrObjectRequired, "Object required"},
        {429, "ActiveX component can't create object"},
        {438, "Object doesn't support this property or method"},
    };
    auto it = descriptions.find(number);
    // Any number not in the table, such as 1000, gets this generic description rather than an
    // empty one.
    return it != descriptions.end() ? it->second : "Application-defined or object-defined error";
}

// Delegates so that RuntimeError(6) carries "Overflow" both in description() and in what().
RuntimeError::RuntimeError(int number) : RuntimeError(number, errorDescription(number)) {}

RuntimeError::RuntimeError(int number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

void raiseError(int number) {
    throw RuntimeError(number);
}

}  // namespace orvo
