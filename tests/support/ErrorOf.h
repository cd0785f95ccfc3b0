#pragma once

#include "common/RuntimeError.h"

namespace orvo::test {

// The number of the error the action raises, or 0 when it raises none.
int errorOf(auto&& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace orvo::test
