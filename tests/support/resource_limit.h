// A lower soft limit of this process (setrlimit) for one scope. What such a
// limit refuses it refuses to every user, root included, where permission
// bits stop only others: the tests run as root in CI.
#pragma once

#include <sys/resource.h>

namespace test_support {

class ResourceLimit {
 public:
  using Resource = decltype(RLIMIT_NOFILE);

  ResourceLimit(Resource resource, rlim_t soft) : resource_(resource) {
    if (::getrlimit(resource_, &old_) != 0) return;
    rlimit limit = old_;
    limit.rlim_cur = soft;
    set_ = ::setrlimit(resource_, &limit) == 0;
  }
  ~ResourceLimit() {
    if (set_) ::setrlimit(resource_, &old_);
  }
  ResourceLimit(const ResourceLimit&) = delete;
  ResourceLimit& operator=(const ResourceLimit&) = delete;

  // Whether the limit was set: a test asserts it, so that it never passes
  // without the limit it needs.
  bool Set() const { return set_; }

 private:
  Resource resource_;
  rlimit old_{};
  bool set_ = false;
};

}  // namespace test_support
