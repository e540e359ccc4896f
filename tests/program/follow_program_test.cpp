// A classroom PC that follows the timetable its school publishes (follow.ini): fetched in the
// background after the window is up, refreshed every period, kept when a fetch fails, managed
// while followed; the network is the headless backend's server in memory.
#include <gtest/gtest.h>
#include <algorithm>

#include "cses_week.h"
#include "exchange/notice_file.h"
#include "panel_fixture.h"
#include "platform/headless/user_actions.h"
#include "timetable/timetable_reader.h"

namespace orvel::test {
namespace {

using headless::TrayOpKind;

// The class name goes into the address percent-encoded: 初二3班.
constexpr std::string_view kFollowIni =
    "source=https://school.example/tt/{class}.yaml\r\nclass=初二3班\r\nminutes=30\r\n";
const std::string kUrl = "https://school.example/tt/%E5%88%9D%E4%BA%8C3%E7%8F%AD.yaml";
const std::string kDaysUrl = "https://school.example/tt/days.csv";
constexpr std::string_view kShownSource = "https://school.example/tt/初二3班.yaml";
constexpr std::string_view kDays = "# 国庆\r\n2026-10-01,放假,国庆节\r\n";

// The week with 体育 (Saturday's second class) become 美术.
std::string Changed(std::string week) {
  for (std::size_t at = week.find("体育"); at != std::string::npos; at = week.find("体育"))
    week.replace(at, std::string_view("体育").size(), "美术");
  return week;
}

class FollowTest : public ::testing::Test {
 protected:
  // Wednesday 10 September 2025, 10:00.
  static constexpr std::chrono::year_month_day kWednesday{
      std::chrono::year{2025}, std::chrono::month{9}, std::chrono::day{10}};

  // The program folder with the PC's own timetable and follow.ini, and the program built on
  // it, not started yet: the test sets up the server first.
  void Prepare(std::string_view followIni = kFollowIni) {
    WriteTimetable(folder.path(), "Schedule.csv", WeekTable());
    SettingsFile().Write(folder.path());
    WriteAnsiFile(folder.path() / "follow.ini", followIni);
    app = std::make_unique<PanelProgram>(folder.path());
    app->platform.SetNow(kWednesday, 10 * 3600);
  }
  headless::HeadlessHttp& Http() { return app->platform.http(); }
  std::string Tip() {
    const headless::ShellIconRecord* icon = app->platform.tray().Icon(app->window());
    return icon ? AnsiToUtf8(icon->tipAnsi) : "<no icon>";
  }
  std::size_t Balloons() { return BalloonTexts().size(); }
  std::vector<std::string> BalloonTexts() {
    std::vector<std::string> texts;
    for (const headless::TrayOp& op : app->platform.tray().Ops())
      if (op.kind == TrayOpKind::Modify) texts.push_back(AnsiToUtf8(op.record.balloonTextAnsi));
    return texts;
  }
  // The right-click menu with its item picked by caption (or none); the lines it showed about
  // the source, between the first separator and "立即更新".
  std::vector<std::string> PickFromMenu(const std::string& caption) {
    app->dialogs().QueueMenuCaption(caption);
    EXPECT_TRUE(headless::RightClickCell(app->platform, app->grid(), 1, 2));
    const std::vector<std::string>& items = app->dialogs().Menus().back().captions;
    const auto first = std::find(items.begin(), items.end(), "");
    const auto now = std::find(items.begin(), items.end(), "立即更新");
    if (first == items.end() || now < first) return {};
    return std::vector<std::string>(first + 1, now);
  }
  static std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // What the timetable's rounds asked, and how each was answered: notices.csv has a timer of
  // its own.
  std::vector<std::pair<ui::HttpRequest, ui::HttpOutcome>> RoundRequests() {
    std::vector<std::pair<ui::HttpRequest, ui::HttpOutcome>> asked;
    for (std::size_t i = 0; i < Http().Requests().size(); ++i)
      if (Http().Requests()[i].url.find("notices.csv") == std::string::npos)
        asked.emplace_back(Http().Requests()[i], Http().Outcomes()[i]);
    return asked;
  }
  std::filesystem::path Scd(const std::string& name) const {
    return folder.path() / "scd" / PathFromUtf8(name);
  }

  ProgramFolder folder;
  std::unique_ptr<PanelProgram> app;
};

TEST_F(FollowTest, the_school_timetable_arrives_in_the_background_and_follows_its_changes) {
  Prepare();
  Http().Serve(kUrl, std::string(kAlternatingWeek), "\"v1\"");
  Http().Serve(kDaysUrl, std::string(kDays), "\"d1\"");
  app->Start();

  // The window is up with what the PC had before anything was asked of the server.
  EXPECT_TRUE(Http().Requests().empty());
  EXPECT_EQ(app->Cells(), WeekTable());

  app->platform.Advance(1);
  EXPECT_EQ(app->Cells(), kAlternatingTable);
  EXPECT_EQ(app->state().values.ScdFileName, "初二3班.csv");
  EXPECT_TRUE(ReadTimetable(Scd("初二3班.csv"), Edition::Grid).has_value());
  EXPECT_EQ(Bytes(folder.path() / "days.school.csv"), kDays);
  EXPECT_EQ(Tip(), "Tessaly2\n已同步 10:00");
  EXPECT_EQ(Balloons(), 0u);

  // Unchanged: one conditional request of each file a period, 30 minutes and at most a fifth
  // more, answered 304; nothing on disk changes.
  const auto files = folder.Snapshot();
  const std::size_t asked = RoundRequests().size();
  app->platform.Advance(29 * 60);
  EXPECT_EQ(RoundRequests().size(), asked);
  app->platform.Advance(7 * 60);
  // The exam list beside it, which this source does not publish, is asked for too.
  const auto round = RoundRequests();
  ASSERT_EQ(round.size(), asked + 3);
  EXPECT_EQ(round[asked].first.url, kUrl);
  EXPECT_EQ(round[asked].first.etag, "\"v1\"");
  EXPECT_EQ(round[asked + 1].first.etag, "\"d1\"");
  EXPECT_EQ(round[asked + 2].first.url, "https://school.example/tt/exams.json");
  EXPECT_EQ(round[asked].second, ui::HttpOutcome::Unchanged);
  EXPECT_EQ(folder.Snapshot(), files);

  // Changed on the server: the next period shows the new cell, and the new day list decides
  // today.
  Http().Serve(kUrl, Changed(std::string(kAlternatingWeek)), "\"v2\"");
  ASSERT_TRUE(app->state().SchoolDayOn(kWednesday).lessons);
  Http().Serve(kDaysUrl, "2025-09-10,放假,校庆\r\n", "\"d2\"");
  app->platform.Advance(36 * 60);
  EXPECT_FALSE(app->state().SchoolDayOn(kWednesday).lessons);
  EXPECT_EQ(app->Cells()[2][7], "美术");
  EXPECT_EQ(ReadTimetable(Scd("初二3班.csv"), Edition::Grid)->cell(2, 7), "美术");
}

TEST_F(FollowTest, failures_leave_the_copy_and_each_new_kind_of_failure_shows_one_balloon) {
  Prepare();
  Http().Serve(kUrl, std::string(kAlternatingWeek), "\"v1\"");
  app->Start();
  app->platform.Advance(1);
  const auto files = folder.Snapshot();
  const auto fetchNow = [&] {
    const std::vector<std::string> menu = PickFromMenu("立即更新");
    app->platform.Advance(1);
    return menu;
  };

  Http().Fail(kUrl, ui::HttpFailure::CannotConnect);
  fetchNow();
  EXPECT_EQ(Tip(), "Tessaly2\n同步失败：无法连接服务器");
  EXPECT_EQ(fetchNow(), (std::vector<std::string>{"课表来源：" + std::string(kShownSource),
                                                  "上次同步：10:00", "同步失败：无法连接服务器"}));
  EXPECT_EQ(Balloons(), 1u) << "once, however often it fails so";
  Http().Serve(kUrl, "version: 1\nschedules: [", "\"bad\"");
  fetchNow();
  EXPECT_EQ(Balloons(), 2u) << "a failure of another kind";
  EXPECT_EQ(Tip().rfind("Tessaly2\n同步失败：课表文件有误：", 0), 0u) << Tip();
  EXPECT_EQ(app->Cells(), kAlternatingTable);
  EXPECT_EQ(folder.Snapshot(), files);

  // Once it works again, the next failure is news again.
  Http().Serve(kUrl, std::string(kAlternatingWeek), "\"v1\"");
  fetchNow();
  EXPECT_EQ(Tip(), "Tessaly2\n已同步 10:00");
  Http().Fail(kUrl, ui::HttpFailure::CannotConnect);
  fetchNow();
  EXPECT_EQ(Balloons(), 3u);
}

// The grid window, counting the times a round reads the followed copy back from disk.
struct CountingWindow : grid::FrmSchedule {
  using FrmSchedule::FrmSchedule;
  TimetableRead LoadTimetableQuietly(const std::string& name) override {
    ++readBack;
    return FrmSchedule::LoadTimetableQuietly(name);
  }
  int readBack = 0;
};

TEST_F(FollowTest, a_fetched_timetable_shows_as_the_round_read_it_and_is_not_read_again) {
  WriteTimetable(folder.path(), "Schedule.csv", WeekTable());
  SettingsFile().Write(folder.path());
  WriteAnsiFile(folder.path() / "follow.ini", kFollowIni);
  headless::HeadlessPlatform platform(folder.path());
  shell::Program<CountingWindow> program(platform);
  platform.SetNow(kWednesday, 10 * 3600);
  platform.http().Serve(kUrl, std::string(kAlternatingWeek), "\"v1\"");
  program.Start();
  platform.Advance(1);
  ASSERT_EQ(GridCells(program.window().MSFlexGrid1), kAlternatingTable);

  platform.http().Serve(kUrl, Changed(std::string(kAlternatingWeek)), "\"v2\"");
  platform.Advance(36 * 60);
  EXPECT_EQ(GridCells(program.window().MSFlexGrid1)[2][7], "美术");
  EXPECT_EQ(program.state().values.ScdFileName, "初二3班.csv");
  EXPECT_EQ(program.window().readBack, 0);
  EXPECT_EQ(
      AnsiToUtf8(platform.tray().Icon(program.window())->tipAnsi).rfind("Tessaly2\n已同步 ", 0),
      0u);
  EXPECT_TRUE(platform.dialogs().Messages().empty());
}

TEST_F(FollowTest, a_followed_timetable_refuses_the_panels_file_commands_and_imports) {
  Prepare();
  Http().Serve(kUrl, std::string(kAlternatingWeek), "\"v1\"");
  app->Start();
  app->platform.Advance(1);
  const auto files = folder.Snapshot();
  const std::string refusal =
      "此课表由学校统一管理（来源：" + std::string(kShownSource) + "），如需修改请联系管理员。";

  panel::FrmControl& p = app->Open();
  p.FileSchedule.UserChoose(0);
  for (ui::Button* button : {&p.CmdSaveFile, &p.CmdSaveAs, &p.CmdNewFile, &p.CmdLoadFile}) {
    SCOPED_TRACE(button->Caption());
    const std::size_t shown = app->dialogs().Messages().size();
    button->UserClick();
    ASSERT_EQ(app->dialogs().Messages().size(), shown + 1);
    EXPECT_EQ(app->dialogs().Messages().back().text, refusal);
  }
  EXPECT_TRUE(app->dialogs().Inputs().empty()) << "no name was asked for";
  // The window's imports: a dropped file and the menu's.
  const ProgramFolder desktop;
  const std::filesystem::path dropped = desktop.path() / "放下.yaml";
  std::ofstream(dropped, std::ios::binary) << kAlternatingWeek;
  ASSERT_TRUE(headless::DropFiles(app->window(), {Utf8FromPath(dropped)}));
  EXPECT_EQ(app->dialogs().Messages().back().text, refusal);
  PickFromMenu("导入课表...");
  EXPECT_EQ(app->dialogs().Messages().back().text, refusal);
  EXPECT_TRUE(app->dialogs().FileDialogs().empty());
  EXPECT_EQ(folder.Snapshot(), files);
  EXPECT_EQ(app->Cells(), kAlternatingTable);
}

TEST_F(FollowTest, an_offline_start_shows_the_last_good_copy_and_says_where_it_comes_from) {
  WriteTimetable(folder.path(), "初二3班.csv", FullWeekTable());
  Prepare();
  Http().Fail(kUrl, ui::HttpFailure::CannotConnect);
  app->Start();
  EXPECT_EQ(app->Cells(), FullWeekTable());

  const std::string source = "课表来源：" + std::string(kShownSource);
  EXPECT_EQ(PickFromMenu(""), (std::vector<std::string>{source, "正在同步…"}));
  app->platform.Advance(1);
  EXPECT_EQ(app->Cells(), FullWeekTable());
  EXPECT_EQ(PickFromMenu(""),
            (std::vector<std::string>{source, "尚未同步", "同步失败：无法连接服务器"}));

  // Back on line, "立即更新" brings it without waiting for the period.
  Http().Serve(kUrl, std::string(kAlternatingWeek), "\"v1\"");
  PickFromMenu("立即更新");
  app->platform.Advance(1);
  EXPECT_EQ(app->Cells(), kAlternatingTable);
  EXPECT_EQ(Tip(), "Tessaly2\n已同步 10:00");
}

TEST_F(FollowTest, a_teachers_own_file_is_kept_once_and_the_sources_password_never_shows) {
  WriteTimetable(folder.path(), "初二3班.csv", FullWeekTable());
  const std::string own = Bytes(Scd("初二3班.csv"));
  Prepare("source=https://me:s3cret@school.example/tt/{class}.yaml\r\nclass=初二3班\r\n");
  const std::string url = "https://me:s3cret@school.example/tt/%E5%88%9D%E4%BA%8C3%E7%8F%AD.yaml";
  Http().Serve(url, std::string(kAlternatingWeek), "\"v1\"");
  app->Start();
  app->platform.Advance(1);

  EXPECT_EQ(app->Cells(), kAlternatingTable);
  EXPECT_EQ(Bytes(Scd("初二3班.csv.bak")), own);
  EXPECT_EQ(BalloonTexts(),
            (std::vector<std::string>{
                "学校的课表已写入 scd\\初二3班.csv，原来的同名课表另存为 scd\\初二3班.csv.bak。"}));

  // Changed at the school, then unreachable: the copy is the program's own, so nothing more is
  // kept; the failure's balloon, the tip, the menu and a refusal name the source without the
  // password.
  Http().Serve(url, Changed(std::string(kAlternatingWeek)), "\"v2\"");
  PickFromMenu("立即更新");
  app->platform.Advance(1);
  EXPECT_EQ(app->Cells()[2][7], "美术");
  Http().Fail(url, ui::HttpFailure::CannotConnect);
  PickFromMenu("立即更新");
  app->platform.Advance(1);
  const ProgramFolder desktop;
  const std::filesystem::path dropped = desktop.path() / "放下.csv";
  std::ofstream(dropped, std::ios::binary) << "2,3\r\n节次,时间,一\r\n1,8:00-8:45,语文\r\n";
  ASSERT_TRUE(headless::DropFiles(app->window(), {Utf8FromPath(dropped)}));
  std::vector<std::string> shown = BalloonTexts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "来源：https://school.example/tt/初二3班.yaml\n无法连接服务器");
  const std::vector<std::string> menu = PickFromMenu("");
  shown.insert(shown.end(), menu.begin(), menu.end());
  shown.push_back(Tip());
  shown.push_back(app->dialogs().Messages().back().text);
  for (const std::string& text : shown) EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(Scd("初二3班.csv.2.bak")));
}

TEST_F(FollowTest, notices_come_on_their_own_period_parsed_once_and_kept_beside_the_program) {
  Prepare();
  Http().Serve(kUrl, std::string(kAlternatingWeek), "\"v1\"");
  const std::string url = "https://school.example/tt/notices.csv";
  const std::string urgent =
      "开始,结束,级别,内容,对象\r\n"
      "2025-09-10 10:00,2025-09-10 12:00,紧急,\"第三节课后, 全校到操场集合\"\r\n";
  Http().Serve(url, urgent, "\"n1\"");
  std::vector<std::vector<Notice>> taken;
  app->program.shell().follow().SetNoticesTaker(
      [&](const exchange::NoticeFileRead& read) { taken.push_back(read.notices.value()); });
  const std::filesystem::path copy = folder.path() / "notices.school.csv";
  const auto noticeAsks = [&] {
    std::vector<std::pair<std::string, ui::HttpOutcome>> asks;
    for (std::size_t i = 0; i < Http().Requests().size(); ++i)
      if (Http().Requests()[i].url == url)
        asks.emplace_back(Http().Requests()[i].etag, Http().Outcomes()[i]);
    return asks;
  };
  app->Start();
  app->platform.Advance(1);
  ASSERT_EQ(taken.size(), 1u);
  ASSERT_EQ(taken[0].size(), 1u);
  EXPECT_EQ(taken[0][0].text, "第三节课后, 全校到操场集合");
  EXPECT_EQ(taken[0][0].level, NoticeLevel::Urgent);
  EXPECT_EQ(Bytes(copy), urgent);
  EXPECT_EQ(exchange::ReadNoticeFile(Bytes(copy)).notices, taken[0]);

  // Unchanged: one conditional request every two minutes and at most ten seconds, long before
  // the timetable's round.
  const std::size_t rounds = RoundRequests().size();
  app->platform.Advance(118);
  EXPECT_EQ(noticeAsks().size(), 1u);
  app->platform.Advance(14);
  ASSERT_EQ(noticeAsks().size(), 2u);
  EXPECT_EQ(noticeAsks()[1], std::make_pair(std::string("\"n1\""), ui::HttpOutcome::Unchanged));
  EXPECT_EQ(taken.size(), 1u);
  EXPECT_EQ(RoundRequests().size(), rounds);

  // Changed: the next period hands the new list over; a file refused whole keeps the copy and
  // is told in the tip; withdrawn, the copy goes and no notice is left.
  const std::string ordinary =
      "2025-09-10 13:00,2025-09-10 17:00,普通,考场表已发到各班邮箱,初二3班;初二4班\r\n";
  Http().Serve(url, ordinary, "\"n2\"");
  app->platform.Advance(131);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[1][0].audience, (std::vector<std::string>{"初二3班", "初二4班"}));
  EXPECT_EQ(Bytes(copy), ordinary);
  Http().Serve(url, std::string(exchange::kMaxNoticeFileBytes + 1, '#'), "\"n3\"");
  app->platform.Advance(131);
  EXPECT_EQ(taken.size(), 2u);
  EXPECT_EQ(Bytes(copy), ordinary);
  EXPECT_NE(Tip().find("notices.csv"), std::string::npos) << Tip();
  Http().Remove(url);
  app->platform.Advance(131);
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_TRUE(taken[2].empty());
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_EQ(Tip(), "Tessaly2\n已同步 10:08");
}

TEST_F(FollowTest, a_share_followed_by_computer_name_gets_its_read_receipt_when_asked_for) {
  const ProgramFolder share;
  std::filesystem::create_directories(share.path() / "tt");
  std::ofstream(share.path() / "tt" / "CLASSROOM-PC.yaml", std::ios::binary) << kAlternatingWeek;
  const std::filesystem::path receipts = share.path() / "tt" / "notices.read" / "CLASSROOM-PC.csv";
  Notice notice;
  notice.start = {kWednesday, 10 * 3600};
  notice.text = "第三节课后, 全校到操场集合";
  for (const bool asked : {false, true}) {
    Prepare("source=" + Utf8FromPath(share.path()) + "/tt/{computer}.yaml\r\nclass={computer}\r\n" +
            (asked ? "notices-read=on\r\n" : ""));
    app->Start();
    app->platform.Advance(1);
    EXPECT_EQ(app->state().values.ScdFileName, "CLASSROOM-PC.csv");
    app->program.shell().follow().SendReadReceipt(notice, {kWednesday, 10 * 3600 + 65});
    app->platform.Advance(1);
    EXPECT_EQ(std::filesystem::exists(receipts), asked);
  }
  EXPECT_EQ(Bytes(receipts),
            "\xEF\xBB\xBF"
            "2025-09-10 10:01,CLASSROOM-PC,CLASSROOM-PC,2025-09-10 10:00,"
            "\"第三节课后, 全校到操场集合\"\r\n");
}

}  // namespace
}  // namespace orvel::test
