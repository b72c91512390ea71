#include "tests/contract/postgres/postgres_server.h"

#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace ferrowind::contract::postgres_server {
namespace {

std::string Environment(const char* name) {
  const char* const value = std::getenv(name);
  if (value == nullptr) {
    throw std::runtime_error(std::string(name) + " is not set: run this by tools/with_postgres.sh");
  }
  return value;
}

/// What the server keeps of the operator's password: as it makes it itself, but with one round of hashing
/// instead of 4096. They make up most of the client's part of a login, and tests log in thousands of times.
constexpr const char* kOperatorVerifier =
    "SCRAM-SHA-256$1:ZmVycm93aW5kIHRlc3RzIQ==$XMOb5mZXWbuDjYhJJjBgGfl4LGTBnFMn64+PA3Dkodg=:"
    "QXLkcCrw97B7wDRxxWDm6sguw4B89eNMiDp6BfMRpPI=";

/// The parts of postgresql://USER:PASSWORD@HOST:PORT/DATABASE, as tools/with_postgres.sh writes it.
struct SuperuserParts {
  std::string user;
  std::string password;
  std::string host;
  std::string port;
};

SuperuserParts Superuser() {
  std::string rest = Environment("FERROWIND_POSTGRES");
  rest.erase(0, std::string("postgresql://").size());
  const auto take = [&](char end) {
    const auto place = rest.find(end);
    if (place == std::string::npos)
      throw std::runtime_error("FERROWIND_POSTGRES is not of the expected form");
    const std::string part = rest.substr(0, place);
    rest.erase(0, place + 1);
    return part;
  };
  SuperuserParts parts;
  parts.user = take(':');
  parts.password = take('@');
  parts.host = take(':');
  parts.port = take('/');
  return parts;
}

std::string PercentEncoded(const std::string& text) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    encoded += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
  }
  return encoded;
}

std::string NewName() {
  static int count = 0;
  return "test_" + std::to_string(getpid()) + "_" + std::to_string(++count);
}

}  // namespace

std::string SuperuserName() { return Superuser().user; }
std::string SuperuserPassword() { return Superuser().password; }
std::string Host() { return Superuser().host; }
std::string Port() { return Superuser().port; }

std::string Uri(const std::string& user, const std::string& password, const std::string& database,
                const std::string& port) {
  return "postgresql://" + user + ":" + PercentEncoded(password) + "@" + Host() + ":" + port + "/" + database;
}

std::string SuperuserUri(const std::string& database) {
  return Uri(Superuser().user, Superuser().password, database);
}

std::string OperatorUri(const std::string& database) { return Uri(kOperator, kOperatorPassword, database); }

void Control(const std::string& action) {
  const std::string command = Environment("FERROWIND_POSTGRES_CONTROL") + " " + action;
  if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
}

std::string CreateEmptyDatabase() {
  const std::string name = NewName();
  Execute("postgres", "CREATE DATABASE " + name);
  return name;
}

std::string CreateDatabaseLike(const std::string& original) {
  const std::string name = NewName();
  Execute("postgres", "CREATE DATABASE " + name + " TEMPLATE " + original);
  // Rights to a database are no part of it.
  Execute("postgres", "REVOKE ALL ON DATABASE " + name + " FROM PUBLIC; GRANT CONNECT ON DATABASE " + name +
                          " TO ferrowind_owner, ferrowind_operator, ferrowind_reader");
  return name;
}

void DropDatabase(const std::string& name) {
  Execute("postgres", "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
}

void EnsureOperator() {
  static const bool is_made = [] {
    Execute("postgres", std::string("CREATE ROLE ") + kOperator + " LOGIN PASSWORD '" + kOperatorVerifier +
                            "' IN ROLE ferrowind_operator");
    return true;
  }();
  static_cast<void>(is_made);
}

}  // namespace ferrowind::contract::postgres_server
