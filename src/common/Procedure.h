#pragma once

#include <string>
#include <utility>

#include "common/Process.h"

namespace orvo {

enum class UnitKind { Module, Form, ClassModule };

// The code unit a procedure belongs to, as the error report names it.
struct Unit {
    UnitKind kind;
    const char* name;
};

inline constexpr Unit kModMain{UnitKind::Module, "modMain"};
inline constexpr Unit kModule1{UnitKind::Module, "Module1"};
inline constexpr Unit kModule2{UnitKind::Module, "Module2"};
inline constexpr Unit kModule3{UnitKind::Module, "Module3"};
inline constexpr Unit kModTooltips{UnitKind::Module, "modTooltips"};

// "Error 6 (Overflow) in procedure x of Module modMain"
std::string errorReportText(int number, const std::string& description,
                            const std::string& procedure, const Unit& unit);

// Shows the standard error report for an error caught inside a procedure; a line
// number above 0 is added at the end.
void showErrorReport(int number, const std::string& description, const std::string& procedure,
                     const Unit& unit, int line = 0);

// The error handling of one procedure. `run` executes the body and, on an error,
// shows the standard report and leaves the procedure; `step` does the same for one
// statement and lets the procedure carry on with the next one.
//
//     Procedure proc{"readSettingsFile", kModMain};
//     proc.run([&] { ... });
class Procedure {
  public:
    Procedure(const char* name, Unit unit) : name_(name), unit_(unit) {}

    // True when the body completed without an error.
    template <class Body>
    bool run(Body&& body) {
        return guarded([&] { std::forward<Body>(body)(); });
    }

    template <class Body>
    void step(Body&& body) {
        guarded([&] { std::forward<Body>(body)(); });
    }

    // Number of errors reported so far by this procedure.
    int errorCount() const { return errors_; }

    // Marks the numbered line the procedure has reached; a report then ends with
    // " on line " and that number.
    void line(int number) { line_ = number; }

  private:
    template <class Body>
    bool guarded(Body&& body) {
        try {
            body();
            return true;
        } catch (const ProcessExit&) {
            throw;
        } catch (...) {
            reportCurrentException();
            return false;
        }
    }
    void reportCurrentException();

    const char* name_;
    Unit unit_;
    int errors_ = 0;
    int line_ = 0;
};

}  // namespace orvo
