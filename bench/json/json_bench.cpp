// Speed of the JSON mapper on category feeds as the catalog reads them: a
// 100-entry and a 10,000-entry feed, mapped onto the catalog's entries
// through the app's array helper (which wraps the bare array as
// {"data":...}), reported in bytes of feed text per second.
//
// The reference beside it in the same run is what a plain program would
// write with simdjson's On-Demand API: one parser kept between calls, the
// feed copied into a padded string, and a loop over the array reading each
// object's Name and IconUrl into a record of two strings. It checks
// nothing the mapper checks (unknown members, nesting, what follows the
// array), so it is the floor the mapper is measured against. Before
// timing, both are checked to give the same records.
//
// The engine's own mapper is also measured on the wrapped text, without the
// helper; writing the favourites file is measured alongside.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalog/game.h"
#include "app/catalog/json_array_helper.h"
#include "engine/json/json.h"

namespace wardlux::bench {
namespace {

struct Entry {
  std::string Name;
  std::string IconUrl;
  WARDLUX_JSON(Entry, Name, IconUrl)
};

struct Wrapper {
  std::vector<Entry> data;
  WARDLUX_JSON(Wrapper, data)
};

struct SaveData {
  std::vector<Entry> savedGames;
  WARDLUX_JSON(SaveData, savedGames)
};

// Entries shaped like the content server's: a numeric item ID and an icon
// URL on the content host, with the ID and a hash in the path.
std::vector<Entry> MakeEntries(int count) {
  std::vector<Entry> entries;
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (int i = 0; i < count; ++i) {
    const std::string id = std::to_string(1000000 + next() % 900000000);
    char hash[9];
    std::snprintf(hash, sizeof(hash), "%08x", next());
    entries.push_back(
        {id, "https://content.wardlux.example/apps/Wardlux/icons/" + id + "_" + hash + ".png"});
  }
  return entries;
}

// The bare array, as the server sends it.
std::string MakeFeed(int count) {
  Wrapper wrapper{MakeEntries(count)};
  std::string json = engine::ToJson(wrapper);
  return json.substr(std::string("{\"data\":").size(), json.size() - 9);
}

// The plain On-Demand loop. Any failure gives no records.
bool ReadPlain(simdjson::ondemand::parser& parser, const std::string& feed,
               std::vector<Entry>& out) {
  out.clear();
  const simdjson::padded_string padded(feed);
  simdjson::ondemand::document document;
  if (parser.iterate(padded).get(document) != simdjson::SUCCESS)
    return false;
  simdjson::ondemand::array array;
  if (document.get_array().get(array) != simdjson::SUCCESS)
    return false;
  for (auto element : array) {
    simdjson::ondemand::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS)
      return false;
    Entry entry;
    std::string_view name;
    std::string_view iconUrl;
    if (object["Name"].get_string().get(name) != simdjson::SUCCESS ||
        object["IconUrl"].get_string().get(iconUrl) != simdjson::SUCCESS) {
      return false;
    }
    entry.Name = name;
    entry.IconUrl = iconUrl;
    out.push_back(std::move(entry));
  }
  return true;
}

bool SameRecords(const std::vector<app::Game>& ours, const std::vector<Entry>& plain) {
  if (ours.size() != plain.size())
    return false;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    if (ours[i].Name != plain[i].Name || ours[i].IconUrl != plain[i].IconUrl || ours[i].Icon)
      return false;
  }
  return true;
}

void SetFeedCounters(benchmark::State& state, const std::string& feed) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(feed.size()));
  state.counters["feed_bytes"] = static_cast<double>(feed.size());
}

// The catalog's own path: the helper wraps the feed and maps it.
void BM_MapFeed(benchmark::State& state) {
  const std::string feed = MakeFeed(static_cast<int>(state.range(0)));
  {
    simdjson::ondemand::parser parser;
    std::vector<Entry> plain;
    auto ours = app::JsonArrayHelper::FromJsonArray<app::Game>(feed);
    if (!ReadPlain(parser, feed, plain) || !ours.Ok() || !SameRecords(*ours, plain)) {
      state.SkipWithError("the mapper and the plain loop disagree on the feed");
      return;
    }
  }
  for (auto _ : state) {
    engine::Result<std::vector<app::Game>> entries =
        app::JsonArrayHelper::FromJsonArray<app::Game>(feed);
    benchmark::DoNotOptimize(entries);
  }
  SetFeedCounters(state, feed);
}
BENCHMARK(BM_MapFeed)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_MapFeedReference(benchmark::State& state) {
  const std::string feed = MakeFeed(static_cast<int>(state.range(0)));
  simdjson::ondemand::parser parser;
  for (auto _ : state) {
    std::vector<Entry> entries;
    if (!ReadPlain(parser, feed, entries)) {
      state.SkipWithError("the plain loop failed");
      break;
    }
    benchmark::DoNotOptimize(entries);
  }
  SetFeedCounters(state, feed);
}
BENCHMARK(BM_MapFeedReference)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The engine's mapper alone on text wrapped once, outside the loop.
void BM_ParseFeed(benchmark::State& state) {
  const std::string feed = MakeFeed(static_cast<int>(state.range(0)));
  const std::string text = "{\"data\":" + feed + "}";
  for (auto _ : state) {
    engine::Result<Wrapper> parsed = engine::FromJson<Wrapper>(text);
    if (!parsed.Ok() || parsed->data.size() != static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the feed did not parse");
      break;
    }
    benchmark::DoNotOptimize(parsed->data.data());
  }
  SetFeedCounters(state, feed);
}
BENCHMARK(BM_ParseFeed)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WriteFavourites(benchmark::State& state) {
  const SaveData saved{MakeEntries(static_cast<int>(state.range(0)))};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string json = engine::ToJson(saved);
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteFavourites)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wardlux::bench
