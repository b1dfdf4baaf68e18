// The cost of applying a configuration document: the built-in one into a fresh tree, and
// documents of growing size made only of keys the game ignores, to show the merge stays
// linear in the text whatever a server sends.
#include <benchmark/benchmark.h>

#include <string>

#include "game/ads/BuiltInRemoteConfig.h"
#include "game/ads/RemoteConfigMerge.h"

namespace {

std::string UnknownKeysDocument(std::size_t bytes) {
  std::string text = "{\"Other_Varibles\":{";
  for (int i = 0; text.size() < bytes; ++i) {
    if (i > 0) text += ',';
    text += "\"Unused_Key_" + std::to_string(i) + "\":{\"AdStatus\":true,\"AdType\":\"MAX\",\"Delay\":" +
            std::to_string(i % 100) + ".5}";
  }
  return text + "}}";
}

void BM_MergeBuiltInDocument(benchmark::State& state) {
  const auto text = game::BuiltInRemoteConfig::Text();
  for (auto _ : state) {
    game::RemoteValuesLoad tree;
    benchmark::DoNotOptimize(game::RemoteConfigMerge::Merge(text, tree).ok);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MergeBuiltInDocument)->Unit(benchmark::kMicrosecond);

void BM_MergeUnknownKeys(benchmark::State& state) {
  const std::string text = UnknownKeysDocument(static_cast<std::size_t>(state.range(0)));
  game::RemoteValuesLoad tree;
  for (auto _ : state) benchmark::DoNotOptimize(game::RemoteConfigMerge::Merge(text, tree).ok);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_MergeUnknownKeys)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
