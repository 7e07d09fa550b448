// scoped_env.h: an environment variable set (or removed) for a scope, then put back.
//   ScopedEnv home("HOME", dir);   ScopedEnv none("XDG_CONFIG_HOME", std::nullopt);
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace gs::test {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace gs::test
