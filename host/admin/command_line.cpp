#include "host/admin/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <ostream>

#include "host/admin/call_command.h"
#include "host/admin/check_command.h"
#include "host/admin/copy_command.h"
#include "host/admin/history_command.h"
#include "host/admin/init_command.h"
#include "host/admin/status_command.h"
#include "host/admin/upgrade_command.h"

namespace ferrowind::host {
namespace {

constexpr const char* kManual = R"(DATABASES
  URL names the database: sqlite:PATH is a file, relative to the current folder
  unless PATH begins with "/"; postgresql://USER:PASSWORD@HOST:PORT/NAME is a
  database on a PostgreSQL server, with the signs "@", "/", "?" and "%" of a
  password written %40, %2F, %3F and %25. The URL is never printed.

EXIT STATUS
  0  done: the database was created, copied, is in order, or the procedure
     returned 0
  1  not done: the reason is on standard error. A check found faults, a
     database could not be created or copied, or the command line is wrong
  2  the procedure returned another value than 0
  3  the call failed; the failure's number and text are on standard error

EXAMPLES
  ferrowindctl init sqlite:calendars.db
  ferrowindctl check sqlite:calendars.db
  ferrowindctl status sqlite:calendars.db --format json
  ferrowindctl copy sqlite:calendars.db postgresql://anna@server/calendars
  ferrowindctl upgrade sqlite:calendars.db
  ferrowindctl history sqlite:calendars.db --since 2026-11-01 --calendar USD/2026
  ferrowindctl call sqlite:calendars.db CldGetMain ID1=978 Year1=2026
  ferrowindctl call sqlite:calendars.db CldAllInfo --format json
  ferrowindctl call sqlite:calendars.db CldIUMain ID1=840 Year1=2028
  ferrowindctl call sqlite:calendars.db CldIUMain ID1=978 Year1=2026 \
      TID1=1 ID2=1 Day1=1 ODate=2026-01-01 "Comment=Stock-taking"

"ferrowindctl COMMAND --help" tells more of a command.)";

constexpr const char* kInitManual =
    R"(The database is created whole or not at all: it is built in a file beside PATH
and gets its name when it is finished. What exists under that name stays as it
is, and the command ends with status 1. Only the owner may read and write the
file. On a server the database of that name must exist and be empty, and the
user must own it and be allowed to create roles; operators' logins are then made
members of the role ferrowind_operator.

It holds the currencies, the holiday types and the built-in rule, the delivered
holiday rules, and the calendars of EUR, USD, GBP, JPY and CHF for 2026 and
2027 with their weekends and bank holidays. --empty leaves out the rules and
the calendars.)";

constexpr const char* kCheckManual =
    R"(Nothing is changed. The schema must be of this program's version, the catalogue
of procedures complete, every calendar must have all its days, and the rule of
every day must exist. Each fault is a line on standard output, and the status
is then 1.)";

constexpr const char* kCallManual =
    R"(Each NAME=VALUE sets the parameter NAME (with or without "@", in any letter
case) to what stands behind the first "=", read by the type that the procedure
declares: text as it is, a whole number, or a date YYYY-MM-DD. "NAME=" is an
empty text; NAME alone is no value (NULL), as is a parameter that is not named.
A name that the procedure does not have, or a value that does not fit, is an
error that names it, and nothing is called.

FORMATS
  table  the return value and each record set in columns, for people: texts
         over 60 columns are cut, control characters are shown as escapes
  json   {"return": 0, "results": [{"fields": [...], "rows": [[...]]}]} on one
         line, dates as "YYYY-MM-DD", no value as null
  csv    as RFC 4180, an empty line between the tables: one with the field
         "return", then one for each record set. No value is an empty field,
         an empty text is ""; in a table of a single field both are "")";

constexpr const char* kCopyManual =
    R"(Everything goes along: currencies, holiday types and rules (removed ones too), the setting, calendars,
days and the history. FROM is read as it is at one moment, and others may go on working with it. What was
written is compared with it, and only then do others see it, all at once: a copy that fails, differs or is
stopped leaves TO as it was.

TO must be empty: a file that does not exist, a database on a server that has nothing in it, or a calendar
database that holds what "init --empty" delivers and nothing else, not even an entry in its history. Roles and
rights of a server are not copied; TO has its own. Both must be of this program's schema version ("upgrade"
brings an older one there). On a server the user must be one who could create the database.

How far it is stands on standard error while that is a terminal.)";

constexpr const char* kStatusManual =
    R"(Prints two tables: the version of the schema, the engine and its version, and how many currencies, rules
(all of them, and those removed), calendars, days and entries of the history there are; and for each year the
number of its calendars. A database of an older schema has an empty cell for what it does not know. On a
server the user must be one who could create the database.

FORMATS
  table  columns, for people
  json   {"results": [{"fields": [...], "rows": [[...]]}]} on one line
  csv    as RFC 4180, an empty line between the tables)";

constexpr const char* kUpgradeManual =
    R"(Brings a database that an older version of this program made to this program's
version: schema, procedures and, on a server, rights. Calendars and rules stay
as they are. It happens in one transaction: an upgrade that fails or is stopped
leaves the database as it was. A database of this version is left alone, and a
newer one is refused. Back up the database first all the same, and upgrade when
no operator is at work. On a server the user must be one who could create the
database.)";

constexpr const char* kHistoryManual =
    R"(Lists the calls that changed something, the oldest first: when, by whom, the
procedure and its parameters, the calendar that it was for, if it was for one,
what it returned and how many rows it changed. "By whom" is the login on a
server, and the operating system's user in a file. On a server the user must be
one who could create the database.

--since takes a date YYYY-MM-DD or a date and time YYYY-MM-DDTHH:MM:SS. All
times are UTC.

FORMATS
  table  columns, for people: parameters as NAME=VALUE, without those that had
         no value; texts over 60 columns are cut
  json   {"results": [{"fields": [...], "rows": [[...]]}]} on one line, the
         parameters as the text of a JSON object
  csv    as RFC 4180, the parameters as the text of a JSON object)";

const std::map<std::string, OutputFormat> kFormats = {
    {"table", OutputFormat::kTable}, {"json", OutputFormat::kJson}, {"csv", OutputFormat::kCsv}};

/// The commands and the variables that their arguments are read into.
class CommandLine {
 public:
  CommandLine() {
    app_.set_version_flag("--version", "ferrowindctl " FERROWIND_VERSION, "Print the version and exit");
    app_.require_subcommand(1);
    app_.footer(kManual);

    init_->footer(kInitManual);
    init_->add_option("URL", init_command_.url, "The database to create")->required();
    init_->add_flag("--empty", init_command_.is_empty, "Without holiday rules and calendars");

    check_->footer(kCheckManual);
    check_->add_option("URL", check_command_.url, "The database to check")->required();

    copy_->footer(kCopyManual);
    copy_->add_option("FROM", copy_command_.from, "The URL of the database to copy")->required();
    copy_->add_option("TO", copy_command_.to, "The URL of the database that it is copied to")->required();

    status_->footer(kStatusManual);
    status_->add_option("URL", status_command_.url, "The database to look at")->required();
    AddFormat(*status_);

    upgrade_->footer(kUpgradeManual);
    upgrade_->add_option("URL", upgrade_command_.url, "The database to upgrade")->required();

    history_->footer(kHistoryManual);
    history_->add_option("URL", history_command_.url, "The database to look into")->required();
    history_->add_option("--since", history_command_.since, "Entries from then on")
        ->option_text("DATE-OR-TIME");
    history_->add_option("--calendar", history_command_.calendar, "Changes of this calendar alone")
        ->option_text("USD/2026");
    AddFormat(*history_);

    call_->footer(kCallManual);
    call_->add_option("URL", call_command_.url, "The database to call it in")->required();
    call_->add_option("PROCEDURE", call_command_.procedure, "The name of the procedure")->required();
    call_->add_option("ARGUMENT", call_command_.arguments, "Its parameters, each NAME=VALUE")
        ->option_text("NAME=VALUE");
    AddFormat(*call_);
  }

  ExitStatus Run(std::vector<std::string> arguments, const platform::EngineRegistry& engines,
                 std::ostream& out, std::ostream& errors) {
    for (const std::string& argument : arguments) {
      // The parser would take this for a list of arguments, "[]" for none at all.
      if (argument.starts_with('['))
        return Refuse("\"" + argument + "\" is neither a URL nor a name", errors);
    }
    try {
      // The parser takes them from the back.
      std::reverse(arguments.begin(), arguments.end());
      app_.parse(std::move(arguments));
    } catch (const CLI::CallForHelp&) {
      out << app_.help();
      return ExitStatus::kDone;
    } catch (const CLI::CallForVersion& version) {
      out << version.what() << '\n';
      return ExitStatus::kDone;
    } catch (const CLI::ExtrasError&) {
      return Refuse(UnexpectedArguments(), errors);
    } catch (const CLI::ParseError& error) {
      return Refuse(error.what(), errors);
    }
    if (init_->parsed()) return init_command_.Run(engines, errors);
    if (check_->parsed()) return check_command_.Run(engines, out);
    if (copy_->parsed()) return copy_command_.Run(engines, out, errors);
    if (status_->parsed()) {
      status_command_.format = kFormats.at(format_);
      return status_command_.Run(engines, out);
    }
    if (upgrade_->parsed()) return upgrade_command_.Run(engines, out);
    if (history_->parsed()) {
      history_command_.format = kFormats.at(format_);
      return history_command_.Run(engines, out);
    }
    call_command_.format = kFormats.at(format_);
    return call_command_.Run(engines, out, errors);
  }

 private:
  void AddFormat(CLI::App& command) {
    command.add_option("--format", format_, "table (the default), json or csv")
        ->check(CLI::IsMember(kFormats))
        ->option_text("FORMAT");
  }

  /// Names unknown options, but no other argument: that may be a URL in the wrong place.
  std::string UnexpectedArguments() const {
    std::string options;
    for (const std::string& argument : app_.remaining(true)) {
      if (argument.starts_with('-')) options += " " + argument.substr(0, argument.find('='));
    }
    return options.empty() ? "There are more arguments than the command takes"
                           : "There is no option" + options;
  }

  static ExitStatus Refuse(const std::string& text, std::ostream& errors) {
    errors << "ferrowindctl: " << text << "\nRun \"ferrowindctl --help\" for how to use it.\n";
    return ExitStatus::kNotDone;
  }

  CLI::App app_{"Creates, checks and copies the calendar databases of Ferrowind, and calls their procedures.",
                "ferrowindctl"};
  CLI::App* init_ = app_.add_subcommand("init", "Create a database");
  CLI::App* check_ = app_.add_subcommand("check", "Look for faults in a database");
  CLI::App* copy_ = app_.add_subcommand("copy", "Copy a database to another one, of any engine");
  CLI::App* status_ = app_.add_subcommand("status", "Tell what a database is and holds");
  CLI::App* upgrade_ = app_.add_subcommand("upgrade", "Bring an older database to this version");
  CLI::App* history_ = app_.add_subcommand("history", "List who changed what, and when");
  CLI::App* call_ = app_.add_subcommand("call", "Call a procedure and print what it gives");
  InitCommand init_command_;
  CheckCommand check_command_;
  CopyCommand copy_command_;
  StatusCommand status_command_;
  UpgradeCommand upgrade_command_;
  HistoryCommand history_command_;
  CallCommand call_command_;
  std::string format_ = "table";
};

}  // namespace

ExitStatus RunCommandLine(const std::vector<std::string>& arguments, const platform::EngineRegistry& engines,
                          std::ostream& out, std::ostream& errors) {
  try {
    const ExitStatus status = CommandLine().Run(arguments, engines, out, errors);
    out.flush();
    if (out) return status;
    errors << "ferrowindctl: cannot write the output\n";
  } catch (const std::exception& error) {
    errors << "ferrowindctl: " << error.what() << '\n';
  }
  return ExitStatus::kNotDone;
}

}  // namespace ferrowind::host
