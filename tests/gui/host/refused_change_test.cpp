// What an operator of the desktop learns of a change that the database refuses, and of one that it makes.
#include <QApplication>
#include <chrono>
#include <optional>

#include "ferrowind/adapters/sqlite/database_handle.h"

#include "tests/gui/host/host_desk.h"

namespace ferrowind::gui {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

class RefusedChange : public HostTest {
 protected:
  /// Another program that writes the database, as long as it lives.
  class OtherProgram {
   public:
    explicit OtherProgram(const std::string& path) : database_(path) { database_.Execute("BEGIN IMMEDIATE"); }

   private:
    sqlite::DatabaseHandle database_;
  };

  static void SelectRules(QWidget& holidays, int count) {
    WalkToRow(GridIn(holidays), 0);
    Press(GridIn(holidays), Qt::Key_Down, Qt::ShiftModifier, count - 1);
  }
  static std::string RuleAt(QWidget& holidays, int row) { return CellText(GridIn(holidays), row, "Name"); }
};

TEST_F(RefusedChange, AnExceptionInAReadOnlyFileStaysToldAfterTheDaysWereReadAgain) {
  OpenCalendars();
  SetReadOnly(true);
  PickForDay(5, "ID_Except");
  const auto told = AllOf(StartsWith("14:05:10: Except Thursday 6 January 2028, USD: refused.\n"),
                          HasSubstr(DatabasePath() + " is read-only"));
  EXPECT_THAT(TroubleIn(Calendars()), told);
  ClickTool(Calendars(), "ID_Refresh");
  ClickNode(Find<QTreeView>(Calendars(), "tvCalendar"), {"USD"});
  EXPECT_THAT(TroubleIn(Calendars()), told);
  SetReadOnly(false);
  ClickNode(Find<QTreeView>(Calendars(), "tvCalendar"), {"USD", "2028"});
  EXPECT_THAT(TroubleIn(Calendars()), told);
  PickForDay(5, "ID_Except");
  EXPECT_THAT(TroubleIn(Calendars()), IsEmpty());
  EXPECT_EQ(NoteIn(Calendars()), "Excepted Thursday 6 January 2028, USD");
  EXPECT_EQ(StatusLine(), "Excepted Thursday 6 January 2028, USD");
}

TEST_F(RefusedChange, TheNoteOfASuccessStaysInTheWindowInWhichItWasTold) {
  OpenCalendars();
  PickForDay(5, "ID_Except");
  QWidget other;
  other.resize(600, 400);
  other.show();
  Activate(other);
  QCoreApplication::processEvents();
  EXPECT_THAT(NoteIn(other), IsEmpty());
  EXPECT_EQ(NoteIn(Calendars()), "Excepted Thursday 6 January 2028, USD");
  SetReadOnly(true);
  ReturnToCalendars();
  PickForDay(6, "ID_Except");
  Activate(other);
  QCoreApplication::processEvents();
  EXPECT_THAT(TroubleIn(other), HasSubstr("is read-only")) << "a trouble goes with the operator";
  SetReadOnly(false);
}

TEST_F(RefusedChange, AnAssignmentCountsTheDaysThatItSet) {
  OpenCalendars();
  InHolidays([this](QWidget& holidays) {
    WalkToRow(GridIn(holidays), RowOf(GridIn(holidays), "Name", "Saturday"));
    script_.Expect("fmAssignPreview", [](QWidget& preview) { ClickButton(preview, "cmdAssign"); });
    ClickButton(holidays, "cmdAction5");
  });
  EXPECT_EQ(NoteIn(Calendars()), "Assigned \"Saturday\" to USD 2028: 53 days set");
}

TEST_F(RefusedChange, AnAssignmentToALockedFileNamesTheRulesAndWaitsOnceForThemAll) {
  OpenCalendars();
  std::string first;
  std::string last;
  InHolidays([&](QWidget& holidays) {
    SelectRules(holidays, 5);
    first = RuleAt(holidays, 0);
    last = RuleAt(holidays, 4);
    const OtherProgram other(DatabasePath());
    int times = 0;
    const auto action_began = news_.OnAction([&times] { ++times; });
    script_.Expect("fmAssignPreview", [](QWidget& preview) { ClickButton(preview, "cmdAssign"); });
    ClickButton(holidays, "cmdAction5");
    EXPECT_EQ(times, 1) << "each one may wait again";
    EXPECT_EQ(patience_->Left(), std::chrono::milliseconds(0));
  });
  EXPECT_THAT(TroubleIn(Calendars()),
              AllOf(StartsWith("14:05:10: Assign 5 rules to USD 2028: no day set, 5 refused.\n"),
                    HasSubstr("is locked by another program"), HasSubstr(": \"" + first + "\", "),
                    ::testing::EndsWith(", \"" + last + '"')));
}

TEST_F(RefusedChange, TheCursorShowsThatTheProgramWorks) {
  OpenCalendars();
  std::optional<Qt::CursorShape> shape;
  const auto busy = news_.OnBusy([&](bool is_busy) {
    if (is_busy && QApplication::overrideCursor() != nullptr) shape = QApplication::overrideCursor()->shape();
  });
  ClickTool(Calendars(), "ID_Refresh");
  EXPECT_EQ(shape, Qt::WaitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RefusedChange, TheQuestionBeforeARemovalHasItsRulesInTheLineOfTheHost) {
  OpenCalendars();
  InHolidays([this](QWidget& holidays) {
    SelectRules(holidays, 2);
    const std::string text =
        "To be removed (2): \"" + RuleAt(holidays, 0) + "\", \"" + RuleAt(holidays, 1) + "\"";
    script_.Expect("fmMessage", [&, text](QWidget& question) {
      EXPECT_EQ(TextOfMessage(question), "Are you sure ?");
      EXPECT_EQ(NoteIn(holidays), text);
      EXPECT_EQ(StatusLine(), text);
      PressButton(question, "Cancel");
    });
    ClickButton(holidays, "cmdAction2");
    EXPECT_THAT(NoteIn(holidays), IsEmpty());
    EXPECT_THAT(StatusLine(), IsEmpty());
  });
}

TEST_F(RefusedChange, ARemovalThatTheComponentReportsIsNotToldASecondTime) {
  OpenCalendars();
  InHolidays([this](QWidget& holidays) {
    SelectRules(holidays, 2);
    const OtherProgram other(DatabasePath());
    script_.Expect("fmMessage", [](QWidget& question) { PressButton(question, "Ok"); });
    ExpectMessage(HasSubstr("is locked by another program"));
    ExpectMessage("Tessaro Calendar. Can't remove holiday");
    ClickButton(holidays, "cmdAction2");
    EXPECT_THAT(TroubleIn(holidays), IsEmpty());
  });
  EXPECT_THAT(TroubleIn(Calendars()), IsEmpty());
  EXPECT_THAT(TroubleIn(*back_office_), IsEmpty());
}

TEST_F(RefusedChange, ANewCalendarThatExistsSaysSoBesidesTheBeep) {
  OpenCalendars();
  script_.Expect("fmSelectYear", [](QWidget& dialog) {
    TypeInto(dialog, "txtYear", "2028");
    ClickButton(dialog, "cmdCreate");
  });
  ClickTool(Calendars(), "ID_New");
  ReturnToCalendars();
  EXPECT_EQ(TroubleIn(Calendars()), "14:05:10: New calendar USD 2028: refused.\nThe calendar exists already");
}

TEST_F(RefusedChange, RefreshAndTheRulesTellOfADatabaseThatIsAwayAndForgetItWhenItIsBack) {
  OpenCalendars();
  TakeDatabaseAway();
  ClickTool(Calendars(), "ID_Refresh");
  EXPECT_THAT(TroubleIn(Calendars()),
              AllOf(StartsWith("14:05:10: Refresh: the database did not do what was asked."),
                    HasSubstr("there is no such file")));
  PickForDay(5, "ID_AssignMany");
  EXPECT_EQ(WindowOnShow("fmEnterHolidays"), nullptr);
  EXPECT_THAT(
      TroubleIn(Calendars()),
      AllOf(StartsWith("14:05:10: Assign holiday, USD 2028: the database did"), Not(HasSubstr("Refresh"))));
  BringDatabaseBack();
  ClickTool(Calendars(), "ID_Refresh");
  EXPECT_THAT(TroubleIn(Calendars()), IsEmpty());
}

TEST_F(RefusedChange, AStartWithoutItsDictionaryTellsTheCauseInTheHost) {
  TakeDatabaseAway();
  ExpectMessage("Tessaro Calendar. Can't load currency");
  back_office_->OpenCalendars();
  EXPECT_THAT(TroubleIn(*back_office_),
              AllOf(StartsWith("14:05:10: Open calendars: "), HasSubstr("there is no such file")));
}

TEST_F(RefusedChange, AStartWithAnAddressOfNoEngineTellsTheCauseWithoutItsPassword) {
  WorkOn("odbc://anna:secret@host/x");
  ExpectMessage("Tessaro Calendar. Can't load currency");
  back_office_->OpenCalendars();
  EXPECT_THAT(TroubleIn(*back_office_), AllOf(HasSubstr("odbc"), Not(HasSubstr("secret"))));
}

TEST_F(RefusedChange, ATroubleIsToldInOneWindowAtATime) {
  OpenCalendars();
  TakeDatabaseAway();
  ClickTool(Calendars(), "ID_Refresh");
  EXPECT_THAT(TroubleIn(Calendars()), HasSubstr("no such file"));
  EXPECT_THAT(TroubleIn(*back_office_), IsEmpty());
  Calendars().close();
  EXPECT_THAT(TroubleIn(*back_office_), HasSubstr("no such file"));
  BringDatabaseBack();
}

TEST_F(RefusedChange, ShiftEscDismissesTheTroubleAndLeavesTheKeyboardWhereItIs) {
  OpenCalendars();
  SetReadOnly(true);
  PickForDay(5, "ID_Except");
  ASSERT_THAT(TroubleIn(Calendars()), Not(IsEmpty()));
  QWidget* const focused = QApplication::focusWidget();
  Press(Days(), Qt::Key_Escape, Qt::ShiftModifier);
  QCoreApplication::processEvents();
  EXPECT_THAT(TroubleIn(Calendars()), IsEmpty());
  EXPECT_EQ(news_.Trouble(), "");
  EXPECT_EQ(QApplication::focusWidget(), focused);
  SetReadOnly(false);
}

}  // namespace
}  // namespace ferrowind::gui
