#pragma once

#include <string>

namespace orvo::test {

// Points HOME and XDG_CONFIG_HOME at a folder for the life of the object.
class ScopedHome {
  public:
    explicit ScopedHome(const std::string& home);
    ~ScopedHome();

  private:
    std::string oldHome_, oldConfig_;
    bool hadHome_, hadConfig_;
};

}  // namespace orvo::test
