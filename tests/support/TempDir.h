#pragma once

#include <string>

namespace orvo::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

void writeFile(const std::string& path, const std::string& content);
std::string readFile(const std::string& path);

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
