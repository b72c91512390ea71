#include "host/admin/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

#include "host/admin/book_commands.h"
#include "host/admin/call_command_line.h"
#include "host/admin/command_set.h"
#include "host/admin/currency_commands.h"
#include "host/admin/database_commands.h"
#include "host/admin/history_commands.h"
#include "host/admin/planning_commands.h"
#include "host/admin/text_escapes.h"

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
  1  not done: the reason is on standard error. A check found faults, a plan
     differs from its calendar, a review warns, a database could not be
     created or copied, or the command line is wrong
  2  the procedure returned another value than 0
  3  the call failed; the failure's number and text are on standard error

EXAMPLES
  ferrowindctl init sqlite:calendars.db
  ferrowindctl check sqlite:calendars.db
  ferrowindctl status sqlite:calendars.db --format json
  ferrowindctl copy sqlite:calendars.db postgresql://anna@server/calendars
  ferrowindctl upgrade sqlite:calendars.db
  ferrowindctl plan sqlite:calendars.db EUR 2028
  ferrowindctl apply sqlite:calendars.db ALL 2028..2030
  ferrowindctl review sqlite:calendars.db
  ferrowindctl why sqlite:calendars.db EUR 2028-04-14
  ferrowindctl history sqlite:calendars.db --since 2026-11-01 --calendar USD/2026
  ferrowindctl undo sqlite:calendars.db 80
  ferrowindctl as-of sqlite:calendars.db USD 2026 2026-11-01T08:30:00
  ferrowindctl book show sqlite:calendars.db EUR
  ferrowindctl book set sqlite:calendars.db EUR EUR.txt
  ferrowindctl currency retire sqlite:calendars.db XYZ 2029-12-31
  ferrowindctl call sqlite:calendars.db CldGetMain ID1=978 Year1=2026
  ferrowindctl call sqlite:calendars.db CldAllInfo --format json
  ferrowindctl call sqlite:calendars.db CldIUMain ID1=840 Year1=2028
  ferrowindctl call sqlite:calendars.db CldIUMain ID1=978 Year1=2026 \
      TID1=1 ID2=1 Day1=1 ODate=2026-01-01 "Comment=Stock-taking"

"ferrowindctl COMMAND --help" tells more of a command.)";

/// The program's arguments and its commands.
class CommandLine {
 public:
  CommandLine() {
    app_.set_version_flag("--version", "ferrowindctl " FERROWIND_VERSION, "Print the version and exit");
    app_.require_subcommand(1);
    app_.footer(kManual);
    AddDatabaseCommands(commands_);
    AddBookCommands(commands_);
    AddPlanningCommands(commands_);
    AddCurrencyCommands(commands_);
    AddHistoryCommands(commands_);
    AddCallCommand(commands_);
  }

  ExitStatus Run(std::vector<std::string> arguments, const CommandSurroundings& surroundings) {
    for (const std::string& argument : arguments) {
      // The parser would take this for a list of arguments, "[]" for none at all.
      if (argument.starts_with('[')) {
        return Refuse("\"" + argument + "\" is neither a URL nor a name", surroundings.errors);
      }
    }
    try {
      // The parser takes them from the back.
      std::reverse(arguments.begin(), arguments.end());
      app_.parse(std::move(arguments));
    } catch (const CLI::CallForHelp&) {
      surroundings.out << app_.help();
      return ExitStatus::kDone;
    } catch (const CLI::CallForVersion& version) {
      surroundings.out << version.what() << '\n';
      return ExitStatus::kDone;
    } catch (const CLI::ExtrasError&) {
      return Refuse(UnexpectedArguments(), surroundings.errors);
    } catch (const CLI::ConversionError& error) {
      return Refuse(NoNumber(error.what()), surroundings.errors);
    } catch (const CLI::ParseError& error) {
      return Refuse(error.what(), surroundings.errors);
    }
    return commands_.RunChosen(surroundings);
  }

 private:
  /// Names unknown options, but no other argument: that may be a URL in the wrong place.
  std::string UnexpectedArguments() const {
    std::string options;
    for (const std::string& argument : app_.remaining(true)) {
      if (argument.starts_with('-')) options += " " + argument.substr(0, argument.find('='));
    }
    return options.empty() ? "There are more arguments than the command takes"
                           : "There is no option" + options;
  }

  /// The parser's "Could not convert: NUMBER = abc" in words; all that it converts are whole numbers.
  static std::string NoNumber(const std::string& text) {
    const std::size_t colon = text.find(": ");
    const std::size_t equals = text.find(" = ");
    if (colon == std::string::npos || equals == std::string::npos || equals < colon) return text;
    return "\"" + text.substr(equals + 3) + "\" is no whole number, as " +
           text.substr(colon + 2, equals - colon - 2) + " is";
  }

  /// The program's name, with the command behind it that the arguments name.
  [[nodiscard]] std::string NamedCommand() const {
    std::string name = "ferrowindctl";
    const CLI::App* command = &app_;
    while (!command->get_subcommands().empty()) {
      command = command->get_subcommands().front();
      name += ' ' + command->get_name();
    }
    return name;
  }

  [[nodiscard]] ExitStatus Refuse(const std::string& text, std::ostream& errors) const {
    errors << "ferrowindctl: " << text << "\nRun \"" << NamedCommand() << " --help\" for how to use it.\n";
    return ExitStatus::kNotDone;
  }

  CLI::App app_{"Creates, checks and copies the calendar databases of Ferrowind, and calls their procedures.",
                "ferrowindctl"};
  CommandSet commands_{app_};
};

}  // namespace

ExitStatus RunCommandLine(const std::vector<std::string>& arguments, const platform::EngineRegistry& engines,
                          std::ostream& out, std::ostream& errors) {
  try {
    const ExitStatus status = CommandLine().Run(arguments, {engines, out, errors});
    out.flush();
    if (out) return status;
    errors << "ferrowindctl: cannot write the output"
           << (status == ExitStatus::kDone ? "; all the rest is done" : "") << '\n';
  } catch (const std::exception& error) {
    errors << "ferrowindctl: " << OneLine(error.what()) << '\n';
  }
  return ExitStatus::kNotDone;
}

}  // namespace ferrowind::host
