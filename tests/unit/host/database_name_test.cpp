#include "host/desktop/database_name.h"

#include <gtest/gtest.h>

namespace ferrowind::host {
namespace {

TEST(DatabaseName, OfAFileIsTheFilesOwn) {
  EXPECT_EQ(DatabaseName("sqlite:/home/anna/desk calendars.sqlite"), "desk calendars.sqlite");
  EXPECT_EQ(DatabaseName("sqlite:calendars.db"), "calendars.db");
  EXPECT_EQ(DatabaseName("sqlite:/home/anna/"), "/home/anna/");
}

TEST(DatabaseName, OnAServerIsItsOwnAndTheServers) {
  EXPECT_EQ(DatabaseName("postgresql://db.bank.example/calendars"), "calendars on db.bank.example");
  EXPECT_EQ(DatabaseName("postgres://anna:secret@db.bank.example:5433/calendars?sslmode=require"),
            "calendars on db.bank.example");
  EXPECT_EQ(DatabaseName("postgresql://anna@[::1]:5432/bank%20days"), "bank days on ::1");
}

TEST(DatabaseName, WithoutNameOrServerSaysWhichIsMeant) {
  EXPECT_EQ(DatabaseName("postgresql:///calendars"), "calendars on this computer");
  EXPECT_EQ(DatabaseName("postgresql://db.bank.example"), "The default database on db.bank.example");
  EXPECT_EQ(DatabaseName("postgresql://?host=/tmp"), "The default database on this computer");
}

TEST(DatabaseName, APasswordIsNeverInIt) {
  for (const char* url :
       {"postgresql://anna:secret@host/name", "postgresql://anna:secret@host?password=secret",
        "odbc://anna:secret@host/name", "postgresql:password=secret", "postgresql://anna:se/secret@host/name",
        "postgresql://anna:se?secret@host/name", "postgresql://anna:se@secret@host/name",
        "postgresql://host/name?pass%77ord=%73ecret", "postgresql://host/name?sslpassword=a secret",
        "postgresql://h/secret%"}) {
    EXPECT_EQ(DatabaseName(url).find("secret"), std::string::npos) << DatabaseName(url);
  }
}

TEST(DatabaseName, WhatIsNoConnectionStringIsNamedAsItIs) {
  EXPECT_EQ(DatabaseName("calendars"), "calendars");
  EXPECT_EQ(DatabaseName("sqlite:"), "sqlite:");
  EXPECT_EQ(DatabaseName(""), "");
}

TEST(DatabaseName, DecodesWhatIsEncodedAndStaysOnOneLine) {
  EXPECT_EQ(DatabaseName("postgresql://h/100%25"), "100% on h");
  EXPECT_EQ(DatabaseName("postgresql://h/a%0Ab"), "a\\nb on h");
}

}  // namespace
}  // namespace ferrowind::host
