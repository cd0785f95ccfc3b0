#pragma once

#include <stdexcept>
#include <string>

namespace orvo {

// Classic runtime error numbers, so reports read the same on every system.
enum ErrorNumber : int {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrOutOfMemory = 7,
    kErrSubscriptOutOfRange = 9,
    kErrDivisionByZero = 11,
    kErrTypeMismatch = 13,
    kErrInternal = 51,
    kErrBadFileNameOrNumber = 52,
    kErrFileNotFound = 53,
    kErrFileAlreadyOpen = 55,
    kErrDeviceIO = 57,
    kErrDiskFull = 61,
    kErrInputPastEnd = 62,
    kErrPermissionDenied = 70,
    kErrPathFileAccess = 75,
    kErrPathNotFound = 76,
    kErrObjectNotSet = 91,
    kErrInvalidPropertyValue = 380,
    kErrObjectRequired = 424,
};

// The description that goes with a classic error number ("Overflow" for 6).
std::string errorDescription(int number);

// An error raised by a procedure; the number and description appear in the error report.
class RuntimeError : public std::runtime_error {
  public:
    explicit RuntimeError(int number);
    RuntimeError(int number, std::string description);

    int number() const { return number_; }
    const std::string& description() const { return description_; }

  private:
    int number_;
    std::string description_;
};

[[noreturn]] void raiseError(int number);

}  // namespace orvo
