// Result<T>: a value or a reason a user can act on. Expected bad input (a ROM
// that is not the game's, a values file with a typo, a folder that cannot be
// written) travels as a Result, never as an exception. A library whose callers
// tell its refusals apart names its own error type: Result<T, PatchError>.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace rinkedit {

struct Error {
  std::string message;
};

template <class T, class E = Error>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  Result(E error) : v_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return std::holds_alternative<T>(v_); }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<T>(v_); }
  const T& value() const& { return std::get<T>(v_); }
  T&& value() && { return std::get<T>(std::move(v_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const E& error() const { return std::get<E>(v_); }

 private:
  std::variant<T, E> v_;
};

// The Result of an operation that gives nothing back when it succeeds.
template <class E = Error>
class [[nodiscard]] BasicStatus {
 public:
  BasicStatus() = default;
  BasicStatus(E error) : error_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

  static BasicStatus Ok() { return {}; }
  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Requires !ok().
  const E& error() const { return *error_; }

 private:
  std::optional<E> error_;
};

using Status = BasicStatus<>;

}  // namespace rinkedit
