#pragma once

#include <string>

namespace ferrowind {

/// The text with "***" in place of every password that a connection string in it may hold: between user and
/// host of a URI ("scheme://user:secret@host"), and as the value of a keyword that ends in "password" or
/// "pwd"
/// ("password=secret", "password='two words'", "?sslpassword=secret&").
[[nodiscard]] std::string PasswordFree(const std::string& text);

}  // namespace ferrowind
