#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ferrowind::postgres {

/// What a connection string says of one thing.
struct UriSetting {
  /// libpq's.
  std::string keyword;
  std::string value;
  /// A password of some kind.
  bool is_secret = false;
};

/// What `text` says and nothing else, once for each keyword; failures as `ConnectionUri` documents them.
[[nodiscard]] std::vector<UriSetting> SettingsIn(const std::string& text);

/// A connection string "postgresql://USER:PASSWORD@HOST:PORT/DATABASE?KEYWORD=VALUE" (or "postgres://..."),
/// as libpq takes it, with TLS settings and all.
class ConnectionUri {
 public:
  /// A text that libpq does not understand is a failure that quotes nothing of it, for it may hold a password
  /// in any place. So is one with an "@", "/" or "?" that is not where the form has it: within a user's name
  /// or password they are written %40, %2F and %3F, and libpq would take a part of the password for something
  /// else and print it.
  explicit ConnectionUri(const std::string& text);

  /// What the URI says, by libpq's keywords, and where it is silent what this adapter wants: texts as UTF-8,
  /// and an end to the waiting for a server that does not answer.
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& Settings() const { return settings_; }

 private:
  void Set(const char* keyword, const char* value);
  void SetDefault(const char* keyword, const char* value);

  std::vector<std::pair<std::string, std::string>> settings_;
};

/// The settings of a URI as libpq's functions take them. The URI must outlive it.
class ConnectionArguments {
 public:
  explicit ConnectionArguments(const ConnectionUri& uri);
  /// Ended by null, both in the same order.
  [[nodiscard]] const char* const* Keywords() const { return keywords_.data(); }
  [[nodiscard]] const char* const* Values() const { return values_.data(); }

 private:
  std::vector<const char*> keywords_;
  std::vector<const char*> values_;
};

}  // namespace ferrowind::postgres
