// How fast tarak answers, loads its dictionary and checks its integrity.

#include "app/integrity.h"
#include "engine/dictionary_file.h"
#include "engine/dictionary_loader.h"
#include "engine/reply.h"
#include "io/files.h"
#include "text/cp1250.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

using namespace tarak;

namespace {

/// A dictionary shaped like the shipped one, scaled: `scale` 1 gives 370
/// synonym lines and 860 phrase lines (1-4 words over 1,500 words) with about
/// 2,000 answers, about 3,200 lines in all.
struct Synthetic {
    std::vector<std::string> lines;
    std::vector<std::string> sentences;  // half of them hit a phrase
};

// Every synthetic word is "slovo" plus a number, so the vocabulary is "slovo0" to "slovo1499".
std::string word(int i) { return "slovo" + std::to_string(i); }

Synthetic makeSynthetic(int scale)
{
    // A fixed seed gives the same dictionary and sentences on every run, so results from different
    // runs can be compared.
    std::mt19937 gen(42);
    const int vocabulary = 1500;
    // A number from 0 to n-1, e.g. any(4) gives 0, 1, 2 or 3.
    auto any = [&](int n) { return int(gen() % unsigned(n)); };
    Synthetic s;
    for (int i = 0; i < 370 * scale; ++i)
        s.lines.push_back(word(any(vocabulary)) + "=var" + std::to_string(i) + "a,var" + std::to_string(i) + "b");
    std::vector<std::string> phrases;
    for (int i = 0; i < 860 * scale; ++i) {
        std::string phrase;
        const int words = 1 + any(4);
        for (int w = 0; w < words; ++w)
            phrase += (w ? " " : "") + word(any(vocabulary));
        phrases.push_back(phrase);
        // One time in four (any(4) == 0) the phrase line gets an "&m." suffix naming a further
        // random word.
        s.lines.push_back(std::string("#o") + (any(2) ? "." : "?") + phrase + (any(4) ? "" : "&m." + word(any(vocabulary))));
        // Each phrase line is followed by 1 to 4 answer lines that quote the phrase.
        const int answers = 1 + any(4);
        for (int a = 0; a < answers; ++a)
            s.lines.push_back("Odpoved " + std::to_string(a) + " na " + phrase);
    }
    for (int i = 0; i < 200; ++i) {
        // Even sentences wrap a known phrase in extra words, and odd ones use no vocabulary words
        // at all, so both the matching path and the no-match path are timed.
        if (i % 2 == 0)
            s.sentences.push_back("no tak " + phrases[std::size_t(any(int(phrases.size())))] + " ne?");
        else
            s.sentences.push_back("tohle slovnik " + std::to_string(i) + " vubec nezna");
    }
    return s;
}

// The memory, transcript and seeded random persist across iterations, as in a running
// conversation, and normalising each sentence is part of the timed work.
void answer(benchmark::State& state, const engine::Dictionary& dictionary, const std::vector<std::string>& sentences)
{
    engine::EngineMemory memory;
    engine::Transcript transcript;
    SeededRandom random(1);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string sentence = text::normalise(sentences[i++ % sentences.size()]);
        auto outcome = engine::CteniSlovniku(dictionary, sentence, "muz", memory, random, transcript);
        benchmark::DoNotOptimize(outcome);
        // The transcript is cleared once it passes 1,000 entries, so its growth over millions of
        // iterations does not show in the timing.
        if (transcript.size() > 1000)
            transcript.clear();
    }
    // One item is one answered sentence, so the report reads as sentences per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_AnswerSynthetic(benchmark::State& state)
{
    const auto synthetic = makeSynthetic(int(state.range(0)));
    // The lines are copied because synthetic is const; a scale of 100 gives about 320,000 lines.
    const engine::Dictionary dictionary{std::vector<std::string>(synthetic.lines)};
    state.counters["lines"] = double(dictionary.size());
    answer(state, dictionary, synthetic.sentences);
}
BENCHMARK(BM_AnswerSynthetic)->Arg(1)->Arg(10)->Arg(100);

void BM_AnswerShipped(benchmark::State& state)
{
    auto lines = engine::readDictionaryFile(std::filesystem::path(TARAK_PROGRAM_DIR) / "slovnik.trx");
    // Without a built slovnik.trx in the program folder, the benchmark reports an error instead of
    // timing nothing.
    if (!lines) {
        state.SkipWithError("slovnik.trx is not built");
        return;
    }
    const engine::Dictionary dictionary{std::move(*lines)};
    // The sentences with diacritics go through text::w1250, and the plain ASCII ones are used as
    // written; "asdf qwer zxcv" stands for a sentence the dictionary does not know.
    const std::vector<std::string> sentences = {text::w1250("Ahoj, jak se máš?"), "co delas", "kolik je ti let?",
        text::w1250("Mám rád fotbal"), "napis vtip", "jsem smutny", text::w1250("Kdo tě naprogramoval?"),
        "asdf qwer zxcv", text::w1250("Jaké bude zítra počasí?"), "dobrou noc"};
    state.counters["lines"] = double(dictionary.size());
    answer(state, dictionary, sentences);
}
BENCHMARK(BM_AnswerShipped);

void BM_LoadDictionary(benchmark::State& state)
{
    const auto synthetic = makeSynthetic(int(state.range(0)));
    // The scale is part of the file name, so each argument has its own file.
    const auto path = std::filesystem::temp_directory_path() / ("tarak-bench-" + std::to_string(state.range(0)) + ".trx");
    // The file is written once, outside the loop, so only reading and building the dictionary is
    // timed.
    io::writeFileAtomically(path, engine::writeDictionaryBytes("bench", synthetic.lines));
    std::optional<engine::Dictionary> dictionary;
    for (auto _ : state) {
        state.PauseTiming();
        dictionary.reset();  // freeing the previous one is not part of loading
        state.ResumeTiming();
        // The empty second member means no user dictionary is given.
        dictionary = engine::loadDictionary({path, {}});
        benchmark::DoNotOptimize(dictionary);
    }
    state.counters["lines"] = double(synthetic.lines.size());
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadDictionary)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_FileCrc32(benchmark::State& state)
{
    // The file is 100 MiB: one 1 MiB block of pseudo-random bytes written 100 times.
    const auto path = std::filesystem::temp_directory_path() / "tarak-bench-100mb.bin";
    {
        std::ofstream out(path, std::ios::binary);
        std::string block(1 << 20, '\0');
        std::mt19937 gen(9);
        for (char& c : block)
            c = char(gen());
        for (int i = 0; i < 100; ++i)
            out.write(block.data(), std::streamsize(block.size()));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(app::FileCrc32(path));
    // Each iteration reads 100 × 2^20 = 104,857,600 bytes.
    state.SetBytesProcessed(state.iterations() * 100 * (1 << 20));
    std::filesystem::remove(path);
}
BENCHMARK(BM_FileCrc32)->Unit(benchmark::kMillisecond);

}  // namespace

// Google Benchmark's own main runs every benchmark registered above.
BENCHMARK_MAIN();
