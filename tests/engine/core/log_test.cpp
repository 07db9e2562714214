// The log reaches every sink with its level; the file sink appends.

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/log_sinks.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

TEST(Log, EverySinkGetsEveryLineWithItsLevel) {
  TempDir dir;
  engine::Log log;
  auto capture = std::make_shared<engine::CaptureLogSink>();
  auto file = engine::FileLogSink::Open(dir / "wardlux.log");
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
  EXPECT_EQ(*engine::ReadTextFile(dir / "wardlux.log"),
            "[info] Image Loaded\n[warning] JSON file does not exist: /x\n"
            "[error] Failed to load image: u Error: e\n");
  log.RemoveSink(capture);
  log.Info("after");
  EXPECT_EQ(capture->Entries().size(), 3u);
}

TEST(Log, AFileThatCannotBeOpenedIsAnError) {
  auto file = engine::FileLogSink::Open("/nonexistent-folder/wardlux.log");
  EXPECT_FALSE(file.Ok());
}

}  // namespace
}  // namespace wardlux::testing
