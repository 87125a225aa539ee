// How long the reader takes per file of the sample corpus, from the file and
// from memory (the difference is the cost of file access).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/JpegXml.h"

namespace {

// Walks the corpus folder with its subfolders and returns the paths of the JPEG files, sorted.
std::vector<std::string> corpus() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TESSALY_CORPUS_DIR)) {
    std::string ext = entry.path().extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 0x7F can be.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (entry.is_regular_file() && (ext == ".jpg" || ext == ".jpeg")) files.push_back(entry.path().string());
  }
  // Directory iteration order is unspecified; sorting gives both benchmarks the same sequence on
  // every run.
  std::sort(files.begin(), files.end());
  return files;
}

void BM_XMLtranslateCorpusFiles(benchmark::State& state) {
  const auto files = corpus();
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& file : files) {
      // A new reader for each file keeps state from carrying over, so its construction is timed
      // too.
      tessaly::JpegXml reader;
      bool changes = false;
      const std::string text = reader.XMLtranslate(file, tessaly::DecodeOptions{}, changes);
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  // One iteration is a pass over the whole corpus, so the time shown is per pass and the item rate
  // counts files.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * files.size()));
  // bytes grows over all iterations: 3 passes over 10 files divide it by 30.
  state.counters["text_bytes_per_file"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations() * files.size());
}
BENCHMARK(BM_XMLtranslateCorpusFiles)->Unit(benchmark::kMillisecond);

// Loads every file before the timed loop, so disk reads stay out of the measurement.
void BM_XMLtranslateCorpusInMemory(benchmark::State& state) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& file : corpus()) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    files.emplace_back(file, content.str());
  }
  for (auto _ : state) {
    for (const auto& [name, bytes] : files) {
      tessaly::JpegXml reader;
      bool changes = false;
      benchmark::DoNotOptimize(reader.XMLtranslate(name, bytes, tessaly::DecodeOptions{}, changes).data());
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * files.size()));
}
BENCHMARK(BM_XMLtranslateCorpusInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
