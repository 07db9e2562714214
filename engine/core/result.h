#pragma once
// Failures at the edges of the program (files, the network, JSON, pictures)
// travel as values: a Result holds either the value asked for or an Error
// whose message is written for the log. Nothing at those edges throws.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace wardlux::engine {

struct Error {
  std::string message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  T& Value() & { return std::get<0>(state_); }
  const T& Value() const& { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &std::get<0>(state_); }
  const T* operator->() const { return &std::get<0>(state_); }
  T& operator*() & { return std::get<0>(state_); }
  const T& operator*() const& { return std::get<0>(state_); }

  const Error& GetError() const { return std::get<1>(state_); }
  const std::string& ErrorMessage() const { return std::get<1>(state_).message; }

 private:
  std::variant<T, Error> state_;
};

// The outcome of an operation that has no value of its own.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)) {}
  static Status Success() { return Status(); }

  bool Ok() const { return !error_.has_value(); }
  explicit operator bool() const { return Ok(); }
  const Error& GetError() const { return *error_; }
  const std::string& ErrorMessage() const { return error_->message; }

 private:
  std::optional<Error> error_;
};

}  // namespace wardlux::engine
