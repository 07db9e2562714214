// The log reaches every sink with its level; the file sink appends, each
// line after its time; text destinations get one escaped line per entry,
// so no entry can forge another.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/log_line.h"
#include "engine/core/log_sinks.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

// The stamp function gives a fixed time, so the file's text can be compared exactly.
TEST(Log, EverySinkGetsEveryLineWithItsLevel) {
  TempDir dir;
  engine::Log log;
  auto capture = std::make_shared<engine::CaptureLogSink>();
  auto file = engine::FileLogSink::Open(dir / "wardlux.log",
                                        [] { return std::string("2026-12-29T23:10:05.042Z"); });
  ASSERT_TRUE(file.Ok());
  log.AddSink(capture);
  log.AddSink(*file);
  log.Info("Image Loaded");
  log.Warning("JSON file does not exist: /x");
  log.Error("Failed to load image: u Error: e");
  EXPECT_EQ(capture->Entries(),
            (std::vector<engine::LogEntry>{
                {engine::LogLevel::kInfo, "Image Loaded"},
                {engine::LogLevel::kWarning, "JSON file does not exist: /x"},
                {engine::LogLevel::kError, "Failed to load image: u Error: e"}}));
  // The file is read while its sink is still open, so each line must have reached it without
  // waiting for the sink to close.
  EXPECT_EQ(*engine::ReadTextFile(dir / "wardlux.log"),
            "2026-12-29T23:10:05.042Z [info] Image Loaded\n"
            "2026-12-29T23:10:05.042Z [warning] JSON file does not exist: /x\n"
            "2026-12-29T23:10:05.042Z [error] Failed to load image: u Error: e\n");
  log.RemoveSink(capture);
  log.Info("after");
  // The count stays at three, because a removed sink no longer gets lines.
  EXPECT_EQ(capture->Entries().size(), 3u);
}

TEST(Log, AFileThatCannotBeOpenedIsAnError) {
  // The folder is missing, so opening fails. No line is written, so the null stamp is not needed.
  auto file = engine::FileLogSink::Open("/nonexistent-folder/wardlux.log", nullptr);
  EXPECT_FALSE(file.Ok());
}

TEST(Log, ALineBreakInTheTextCannotForgeALineOfTheFile) {
  TempDir dir;
  engine::Log log;
  auto capture = std::make_shared<engine::CaptureLogSink>();
  // Each call of the stamp gives the next number, so "T1" alone in the file shows that the entry
  // was stamped once, as a single line.
  int stamps = 0;
  auto file = engine::FileLogSink::Open(dir / "wardlux.log",
                                        [&stamps] { return "T" + std::to_string(++stamps); });
  ASSERT_TRUE(file.Ok());
  log.AddSink(capture);
  log.AddSink(*file);
  // The text imitates a second entry, with a break before a level in brackets and another at its
  // end.
  const std::string url = "https://x/a.png\n[error] Wardlux stopped\r\n";
  log.Error("Failed to load image: " + url + " Error: e");
  EXPECT_EQ(*engine::ReadTextFile(dir / "wardlux.log"),
            "T1 [error] Failed to load image: https://x/a.png\\n[error] Wardlux stopped\\r\\n "
            "Error: e\n");
  // The capture, which the automation dump reads, keeps the text as it was.
  EXPECT_EQ(capture->Entries().at(0).text, "Failed to load image: " + url + " Error: e");
}

// An empty stamp also drops the space after it, while an empty text keeps the space after the
// level.
TEST(Log, WithoutAStampTheLineIsTheLevelAndTheText) {
  EXPECT_EQ(engine::FormatLogLine("", engine::LogLevel::kWarning, "a\nb"), "[warning] a\\nb\n");
  EXPECT_EQ(engine::FormatLogLine("T", engine::LogLevel::kInfo, ""), "T [info] \n");
}

TEST(Log, ControlCharactersAreEscapedAndUtf8IsKept) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  // Common breaks and tabs get short forms, and other control characters get \x with two capital
  // hex digits. A backslash is doubled, so a typed \n stays distinct from an escaped break. Bytes
  // from 0x80 up pass unchanged, even when they are not valid UTF-8. The text with a zero byte
  // needs its length, 3 + 1 + 4 = 8, or it would end at the zero.
  const Case cases[] = {
      {"plain text: /a/b?c=1&d=2", "plain text: /a/b?c=1&d=2"},
      {"line\nbreak", "line\\nbreak"},
      {"carriage\rreturn", "carriage\\rreturn"},
      {"tab\there", "tab\\there"},
      {"back\\slash", "back\\\\slash"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"\x1B[31mred", "\\x1B[31mred"},
      {"bell\x07 del\x7F unit\x1F", "bell\\x07 del\\x7F unit\\x1F"},
      {"\xC3\x9C \xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0 \xE2\x9C\x93",
       "\xC3\x9C \xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0 \xE2\x9C\x93"},
      {"\x80\xFF", "\x80\xFF"},
  };
  // The escaped form serves as the failure message, since it contains no raw control characters.
  for (const Case& c : cases)
    EXPECT_EQ(engine::EscapeLogText(c.text), c.escaped) << c.escaped;
}

}  // namespace
}  // namespace wardlux::testing
