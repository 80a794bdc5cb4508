// Runs a fuzz target without libFuzzer (the ordinary gcc build): every seed once, then random mutations
// of the seeds until the time is up. Deterministic for a given --seed, so a crash is found again by rerunning.
// usage: fuzz_TARGET [--seconds S] [--seed N] FILE_OR_FOLDER...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Inputs grow no larger than this many bytes.
constexpr size_t kLongestInput = 65536;
// Bytes that mean something to scripts and file formats: line ends, quotes, brackets, signs, zero, all ones.
constexpr std::string_view kTelling = std::string_view("\n \"(),#-.9e\0\xff", 14);

void readSeeds(const std::filesystem::path& from, std::vector<std::string>& seeds) {
  std::error_code error;
  if (std::filesystem::is_directory(from, error)) {
    for (const auto& entry : std::filesystem::directory_iterator(from, error)) readSeeds(entry.path(), seeds);
    return;
  }
  std::ifstream in(from, std::ios::binary);
  if (in) seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t below(std::mt19937_64& random, size_t n) { return n == 0 ? 0 : static_cast<size_t>(random() % n); }

std::string mutate(std::string input, const std::vector<std::string>& seeds, std::mt19937_64& random) {
  const size_t edits = 1 + below(random, 4);
  for (size_t e = 0; e < edits; ++e) {
    const size_t at = below(random, input.size() + 1);
    const size_t span = 1 + below(random, 16);
    switch (below(random, 6)) {
      case 0:
        if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << below(random, 8)));
        break;
      case 1:
        input.insert(at, 1, kTelling[below(random, kTelling.size())]);
        break;
      case 2:
        input.erase(at, span);
        break;
      case 3: {
        const std::string& other = seeds[below(random, seeds.size())];
        const size_t from = below(random, other.size());
        input.insert(at, other.substr(from, span * 4));
        break;
      }
      case 4:
        input.insert(at, input.substr(at, span));
        break;
      default:
        for (size_t i = at; i < at + span && i < input.size(); ++i) input[i] = static_cast<char>(random());
        break;
    }
  }
  if (input.size() > kLongestInput) input.resize(kLongestInput);
  return input;
}

void run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 3;
  uint64_t seed = 1;
  std::vector<std::string> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) seconds = std::stod(argv[++i]);
    else if (arg == "--seed" && i + 1 < argc) seed = std::stoull(argv[++i]);
    else readSeeds(arg, seeds);
  }
  if (seeds.empty()) seeds.emplace_back();
  std::mt19937_64 random(seed);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  long executions = 0;
  for (const std::string& s : seeds) {
    run(s);
    ++executions;
  }
  while (elapsed() < seconds) {
    run(mutate(seeds[below(random, seeds.size())], seeds, random));
    ++executions;
  }
  std::printf("fuzz: %ld inputs in %.1f s (%zu seeds, seed %llu), no crash\n", executions, elapsed(), seeds.size(),
              static_cast<unsigned long long>(seed));
  return 0;
}
