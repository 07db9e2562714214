// Speed of the JSON mapper on category feeds as the catalog reads them: a
// 100-entry and a 10,000-entry feed, wrapped as {"data":...} and mapped onto
// entries, reported in bytes of feed text per second. Writing the favourites
// file is measured alongside.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace {

struct Game {
  std::string Name;
  std::string IconUrl;
  WARDLUX_JSON(Game, Name, IconUrl)
};

struct Wrapper {
  std::vector<Game> data;
  WARDLUX_JSON(Wrapper, data)
};

struct SaveData {
  std::vector<Game> savedGames;
  WARDLUX_JSON(SaveData, savedGames)
};

// Entries shaped like the content server's: a numeric item ID and an icon
// URL on the content host, with the ID and a hash in the path.
std::vector<Game> MakeEntries(int count) {
  std::vector<Game> entries;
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

std::string MakeFeed(int count) {
  Wrapper wrapper{MakeEntries(count)};
  std::string json = wardlux::engine::ToJson(wrapper);
  // The bare array, as the server sends it.
  return json.substr(std::string("{\"data\":").size(), json.size() - 9);
}

// The feed is wrapped once, outside the loop: the wrapping is the catalog's
// own work, and a per-iteration copy of a megabyte would mostly measure the
// allocator.
void BM_ParseFeed(benchmark::State& state) {
  const std::string feed = MakeFeed(static_cast<int>(state.range(0)));
  const std::string text = "{\"data\":" + feed + "}";
  for (auto _ : state) {
    wardlux::engine::Result<Wrapper> parsed = wardlux::engine::FromJson<Wrapper>(text);
    if (!parsed.Ok() || parsed->data.size() != static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the feed did not parse");
      break;
    }
    benchmark::DoNotOptimize(parsed->data.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(feed.size()));
  state.counters["feed_bytes"] = static_cast<double>(feed.size());
}
BENCHMARK(BM_ParseFeed)->Arg(100)->Arg(10000);

void BM_WriteFavourites(benchmark::State& state) {
  const SaveData saved{MakeEntries(static_cast<int>(state.range(0)))};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string json = wardlux::engine::ToJson(saved);
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteFavourites)->Arg(100)->Arg(10000);

}  // namespace
