// A followed source: the addresses and names it stands for, follow.ini, and which fetched day
// lists may be kept.
#include "exchange/followed_source.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "exchange/follow_settings.h"
#include "platform/text_codec.h"
#include "shell/exchange_texts.h"

namespace orvel::exchange {
namespace {

TEST(followed_source_test, sources_become_addresses_day_lists_and_names_in_scd) {
  const struct {
    std::string source, className;
    SourceKind kind;
    std::string timetable, dayList, scdFileName;
  } cases[] = {
      {"https://edu.example.internal/tt/{class}.yaml", "初二(3)班", SourceKind::Web,
       "https://edu.example.internal/tt/%E5%88%9D%E4%BA%8C(3)%E7%8F%AD.yaml",
       "https://edu.example.internal/tt/days.csv", "初二(3)班.csv"},
      // A query (a signed link) stays with both files; a name already escaped is read as its
      // characters; a fragment is not sent.
      {"HTTP://nas:8080/%E8%AF%BE%E8%A1%A8/a b.YML?v=2&sig=x#top", "", SourceKind::Web,
       "HTTP://nas:8080/%E8%AF%BE%E8%A1%A8/a%20b.YML?v=2&sig=x",
       "HTTP://nas:8080/%E8%AF%BE%E8%A1%A8/days.csv?v=2&sig=x", "a b.csv"},
      // The class name is one part of the file's name, whatever it holds.
      {"https://s/tt/{class}.yaml", "%2e%2e", SourceKind::Web, "https://s/tt/%252e%252e.yaml",
       "https://s/tt/days.csv", "%2e%2e.csv"},
      {"https://s/tt/{class}.yaml", "1&token=x", SourceKind::Web, "https://s/tt/1%26token%3Dx.yaml",
       "https://s/tt/days.csv", "1&token=x.csv"},
      {"https://s/tt/{class}.yaml?k=1", "A#1", SourceKind::Web, "https://s/tt/A%231.yaml?k=1",
       "https://s/tt/days.csv?k=1", "A#1.csv"},
      {"https://s/tt/{class}.csv", "100%", SourceKind::Web, "https://s/tt/100%25.csv",
       "https://s/tt/days.csv", "100%.csv"},
      // A user name and password go with the requests.
      {"https://me:p%40ss@s/tt/a.yaml", "", SourceKind::Web, "https://me:p%40ss@s/tt/a.yaml",
       "https://me:p%40ss@s/tt/days.csv", "a.csv"},
      {R"(\\server\share\课表\{class}.csv)", "初一1班", SourceKind::File,
       R"(\\server\share\课表\初一1班.csv)", R"(\\server\share\课表\days.csv)", "初一1班.csv"},
      {" D:/课表/全校.yaml ", "", SourceKind::File, "D:/课表/全校.yaml", "D:/课表/days.csv",
       "全校.csv"},
  };
  for (const auto& c : cases) {
    const SourceResolution resolved = ResolveSource(c.source, c.className);
    ASSERT_TRUE(resolved.source.has_value()) << c.source << ": " << shell::FollowProblemText(resolved.problem);
    EXPECT_EQ(resolved.source->kind, c.kind) << c.source;
    EXPECT_EQ(resolved.source->timetable, c.timetable) << c.source;
    EXPECT_EQ(resolved.source->dayList, c.dayList) << c.source;
    EXPECT_EQ(resolved.source->scdFileName, c.scdFileName) << c.source;
  }

  const struct {
    std::string source, className, named;  // what the problem names
  } refused[] = {
      {"", "", "来源"},
      {"ftp://school/tt.yaml", "", "http://"},
      {"https://school", "", "https://school"},
      {"https://school/tt/", "", ".yaml"},
      {"https://school/tt/week.xlsx", "", ".yaml"},
      {"https://school/tt/{class}.yaml", "", "/class"},
      {"https://school/tt/{class}.yaml", "../初二", "../初二"},
      // A value that would become a line of follow.ini.
      {"https://school/tt/{class}.yaml", "3班\r\nsource=https://x/y.yaml", "班级名中不能有换行符"},
      {"https://school/tt/a.yaml", "3班\nminutes=5", "班级名中不能有换行符"},
      {"https://school/tt/a.yaml\tb", "", "来源中不能有换行符"},
      // Never the password, not even in a refusal.
      {"https://me:secret@school/tt/", "", "https://school/tt/"},
  };
  for (const auto& c : refused) {
    const SourceResolution resolved = ResolveSource(c.source, c.className);
    EXPECT_FALSE(resolved.source.has_value()) << c.source;
    const std::string problem = shell::FollowProblemText(resolved.problem);
    EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
    EXPECT_EQ(problem.find("secret"), std::string::npos) << problem;
  }
  EXPECT_EQ(ResolveSource("https://me:p%40ss@s/tt/{class}.yaml", "初二").source->shown,
            "https://s/tt/初二.yaml");
}

TEST(followed_source_test, computer_stands_for_the_pcs_name_in_the_source_and_the_class) {
  const struct {
    std::string source, className, computer;
    std::string timetable, shown;  // shown empty: refused, the problem naming `timetable`
  } cases[] = {
      {"https://s/tt/{computer}.yaml", "", "ROOM101", "https://s/tt/ROOM101.yaml",
       "https://s/tt/ROOM101.yaml"},
      {"https://s/{computer}/{class}.yaml?pc={computer}", "{computer}班", "R 1#",
       "https://s/R%201%23/R%201%23%E7%8F%AD.yaml?pc=R%201%23",
       "https://s/R 1#/R 1#班.yaml?pc=R 1#"},
      {R"(\\server\tt\{computer}.yaml)", "", "ROOM101", R"(\\server\tt\ROOM101.yaml)",
       R"(\\server\tt\ROOM101.yaml)"},
      {"https://s/tt/{class}.yaml", "初二", "", "https://s/tt/%E5%88%9D%E4%BA%8C.yaml",
       "https://s/tt/初二.yaml"},
      {"https://s/tt/{computer}.yaml", "", "", "计算机名", ""},
      {"https://s/tt/{class}.yaml", "{computer}", "a/b", "“a/b”", ""},
  };
  for (const auto& c : cases) {
    const SourceResolution resolved = ResolveSource(c.source, c.className, c.computer);
    if (c.shown.empty()) {
      EXPECT_FALSE(resolved.source.has_value()) << c.source;
      EXPECT_NE(shell::FollowProblemText(resolved.problem).find(c.timetable), std::string::npos)
          << shell::FollowProblemText(resolved.problem);
      continue;
    }
    ASSERT_TRUE(resolved.source.has_value()) << shell::FollowProblemText(resolved.problem);
    EXPECT_EQ(resolved.source->timetable, c.timetable);
    EXPECT_EQ(resolved.source->shown, c.shown);
  }
}

TEST(followed_source_test, a_password_never_shows_and_one_that_would_go_astray_is_refused) {
  const struct {
    std::string source, shown;
    std::string refusedFor;  // the host a refusal names; empty when the source is taken
  } cases[] = {
      {"https://teacher:ab/cd@host/tt/a.csv", "https://host/tt/a.csv", "host"},
      {"https://teacher:ab?cd@host:8443/tt/a.csv?v=2", "https://host:8443/tt/a.csv?v=2",
       "host:8443"},
      {"https://teacher:ab#cd@host/tt/a.csv#top", "https://host/tt/a.csv#top", "host"},
      {"https://teacher:a@b/c@host/tt/a.csv", "https://host/tt/a.csv", "host"},
      {"http://teacher:ab?cd@host", "http://host", "host"},
      {"https://teacher:a%40b%2Fc%3F@host/tt/a.csv?v=2&sig=x#top",
       "https://host/tt/a.csv?v=2&sig=x#top", ""},
      {"https://host/tt/a.csv?to=me@school#x@y", "https://host/tt/a.csv?to=me@school#x@y", ""},
      {R"(\\server\share\课表\a.csv)", R"(\\server\share\课表\a.csv)", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithoutCredentials(c.source), c.shown) << c.source;
    const SourceResolution resolved = ResolveSource(c.source, "");
    if (c.refusedFor.empty()) {
      ASSERT_TRUE(resolved.source.has_value()) << c.source;
      EXPECT_EQ(resolved.source->shown, c.shown);
      continue;
    }
    EXPECT_FALSE(resolved.source.has_value()) << c.source;
    EXPECT_EQ(shell::FollowProblemText(resolved.problem),
              "服务器 " + c.refusedFor + " 的地址中，密码中的 / ? # 需写成 %2F %3F %23。");
  }
}

TEST(followed_source_test, follow_ini_reads_as_staff_write_it_and_writes_back_the_same) {
  const std::string ansi = Utf8ToAnsi(
      "# 学校课表\r\nSOURCE = https://edu/tt/{class}.yaml \r\nClass=初二(3)班\r\nminutes=3\r\n"
      "colour=red\r\n");
  EXPECT_EQ(ParseFollowSettings(ansi),
            (FollowSettings{"https://edu/tt/{class}.yaml", "初二(3)班", kMinRefreshMinutes}));
  EXPECT_EQ(ParseFollowSettings("\xEF\xBB\xBFsource=D:\\课表\\a.csv\nminutes=一天\n"),
            (FollowSettings{"D:\\课表\\a.csv", "", kDefaultRefreshMinutes}));
  EXPECT_EQ(ParseFollowSettings("source=x.yaml\nminutes=99999\n")->minutes, kMaxRefreshMinutes);
  EXPECT_EQ(ParseFollowSettings("class=初二\r\n"), std::nullopt) << "no source, no following";
  const struct {
    std::string lines;
    int noticeMinutes;
    bool noticesRead;
  } notices[] = {
      {"", 2, false},
      {"notices-every=5\nNOTICES-READ = On\n", 5, true},
      {"notices-every=0\nnotices-read=yes\n", 1, false},
      {"notices-every=61\nnotices-read=off\n", 60, false},
      {"notices-every=两分钟\n", 2, false},
  };
  for (const auto& c : notices) {
    const std::optional<FollowSettings> read = ParseFollowSettings("source=x.yaml\n" + c.lines);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->noticeMinutes, c.noticeMinutes) << c.lines;
    EXPECT_EQ(read->noticesRead, c.noticesRead) << c.lines;
  }

  for (const FollowSettings& settings :
       {FollowSettings{"https://edu/tt/{class}.yaml", "初二(3)班", 45},
        FollowSettings{"https://edu/tt/{class}.yaml", "Ａ班😀", 30},
        FollowSettings{"\\\\server\\tt\\{computer}.yaml", "{computer}", 30, 7, true}}) {
    const std::optional<std::string> bytes = FormatFollowSettings(settings);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(ParseFollowSettings(*bytes), settings) << *bytes;
  }
  EXPECT_EQ(FormatFollowSettings({"s.csv", "初二", 30}),
            Utf8ToAnsi("source=s.csv\r\nclass=初二\r\nminutes=30\r\nnotices-every=2\r\n"
                       "notices-read=off\r\n"));
  // A value never becomes a line of its own.
  EXPECT_EQ(FormatFollowSettings({"https://edu/a.yaml", "3班\r\nsource=https://x/y.yaml", 30}),
            std::nullopt);
  EXPECT_EQ(FormatFollowSettings({"https://edu/a.yaml\nclass=x", "", 30}), std::nullopt);
}

TEST(followed_source_test, a_day_list_is_kept_only_when_it_is_a_day_list_of_a_sensible_size) {
  const struct {
    std::string bytes;
    bool acceptable;
  } cases[] = {
      {Utf8ToAnsi("2026-10-01,放假,国庆节\r\n"), true},
      {"\xEF\xBB\xBF"
       "2026-10-10,补班,星期二\n",
       true},
      {"", true},
      {std::string("2026-10-01,\0,x", 14), false},
      {"2026-10-01,\x81\x20\n", false},  // a lead byte of GBK without its second byte
      {std::string(kMaxDayListBytes + 1, '#'), false},
      {"<html><body>404</body></html>\n", false},  // an error page served in its place
      {"# notes\n2026-10-01,放假\n2026-10-0x,放假\n", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(!DayListProblem(c.bytes).has_value(), c.acceptable) << c.bytes;
  EXPECT_EQ(shell::FollowProblemText(*DayListProblem("2026-10-01,放假\nbad\n")), "第 2 行无法识别");
}

// A server whose answers the test sets by address; anything else is a 404.
class ScriptedHttp : public ui::Http {
 public:
  ui::HttpAnswer Get(const ui::HttpRequest& request) override {
    const auto it = answers.find(request.url);
    if (it != answers.end()) return it->second;
    ui::HttpAnswer missing;
    missing.outcome = ui::HttpOutcome::Missing;
    missing.status = 404;
    return missing;
  }
  std::map<std::string, ui::HttpAnswer> answers;
};

ui::HttpAnswer Status(int status) {
  ui::HttpAnswer answer;
  answer.status = status;
  answer.failure = ui::HttpFailure::Status;
  return answer;
}

TEST(followed_source_test,
     a_day_list_the_server_forbids_is_no_day_list_but_a_timetable_is_a_failure) {
  const FollowedSource source = *ResolveSource("https://s/tt/a.yaml?sig=1", "").source;
  ScriptedHttp http;
  http.answers[source.timetable].outcome = ui::HttpOutcome::Fetched;
  http.answers[source.timetable].status = 200;
  http.answers["https://s/tt/days.csv?sig=1"] = Status(403);
  const FetchRound round = FetchSource(http, source, {}, {});
  EXPECT_EQ(round.timetable.outcome, FetchOutcome::Fetched);
  ASSERT_TRUE(round.dayList.has_value());
  EXPECT_EQ(round.dayList->outcome, FetchOutcome::Missing);
  EXPECT_EQ(UpdateSchoolDayList(*round.dayList, {}).outcome, UpdateOutcome::Unchanged);

  http.answers["https://s/tt/days.csv?sig=1"] = Status(500);
  EXPECT_EQ(FetchSource(http, source, {}, {}).dayList->outcome, FetchOutcome::Failed);
  http.answers[source.timetable] = Status(403);
  EXPECT_EQ(shell::FollowProblemText(FetchSource(http, source, {}, {}).timetable.problem),
            "服务器返回 403");
}

}  // namespace
}  // namespace orvel::exchange
