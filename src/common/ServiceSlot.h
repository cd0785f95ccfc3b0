#pragma once

namespace orvo {

// Where a replaceable service is found: the one installed (a test's recorder, or the
// program's own on its toolkit), or else the default given at construction.
template <typename Service>
class ServiceSlot {
  public:
    explicit ServiceSlot(Service& fallback) : fallback_(fallback) {}

    Service& get() const { return installed_ ? *installed_ : fallback_; }
    // nullptr goes back to the default.
    void install(Service* service) { installed_ = service; }

  private:
    Service& fallback_;
    Service* installed_ = nullptr;
};

}  // namespace orvo
