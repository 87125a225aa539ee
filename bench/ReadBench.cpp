// How long the reader takes per file of the sample corpus, from the file and
// from memory (the difference is the cost of file access), and how long a
// load for an edit takes: the tree built as the reader goes against the text
// written and parsed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/JpegXml.h"
#include "document/LoadJpeg.h"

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

std::vector<std::pair<std::string, std::string>> corpusInMemory() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& file : corpus()) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    files.emplace_back(file, content.str());
  }
  return files;
}

void BM_XMLtranslateCorpusInMemory(benchmark::State& state) {
  const auto files = corpusInMemory();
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

// Every corpus file loaded for an edit, from memory, by load.
template <tessaly::LoadedJpeg (*Load)(const std::string&, std::string_view, const tessaly::DecodeOptions&)>
void BM_LoadCorpus(benchmark::State& state) {
  const auto files = corpusInMemory();
  for (auto _ : state) {
    for (const auto& [name, bytes] : files) {
      const tessaly::LoadedJpeg loaded = Load(name, bytes, tessaly::DecodeOptions{});
      benchmark::DoNotOptimize(loaded.doc.raw());
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * files.size()));
}
// The tree built as the reader goes, and the text written and parsed.
BENCHMARK(BM_LoadCorpus<tessaly::LoadJpegDocument>)->Name("BM_LoadCorpusAsTree")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCorpus<tessaly::LoadJpegDocumentThroughText>)
    ->Name("BM_LoadCorpusThroughText")
    ->Unit(benchmark::kMillisecond);

}  // namespace
