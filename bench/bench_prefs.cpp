// A preference set (an int, then a text) against a bare SQLite upsert of the same rows with the
// same schema and settings, measured alternately in one run. Reports p50 and p99 of both, in
// microseconds, and their ratio (PlayerPrefs / bare).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/PlayerPrefs.h"

namespace {

using Clock = std::chrono::steady_clock;

// The same connection settings and statement PlayerPrefs uses, with nothing around them.
class BareStore {
public:
    explicit BareStore(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // In WAL mode with synchronous FULL, each commit appends to the log and syncs it, so the
        // disk wait is part of every timed write.
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        // The value column has no declared type, so integers and texts are kept as they are bound.
        // WITHOUT ROWID stores the row in the primary key's own tree, leaving one tree to update
        // per upsert.
        sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        // Prepared once and reused, so the timed writes carry no SQL parsing.
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                           "excluded.value",
                           -1, &upsert_, nullptr);
    }
    ~BareStore() {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // unfinalized statements.
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    void SetInt(const std::string& key, int value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(upsert_, 2, value);
        Step();
    }
    void SetText(const std::string& key, const std::string& value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        Step();
    }

private:
    // No transaction is open around the step, so each call commits by itself. The reset is needed
    // before the next bind, which SQLite rejects on a statement that has been stepped but not
    // reset.
    void Step() {
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// Takes its own copy because nth_element reorders it. The index is rounded down without
// interpolation: for 2000 samples, 0.99 * 1999 = 1979.01 picks sorted position 1979.
double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

template <class Work>
double Microseconds(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_PrefsSetVersusBareInsert(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dresscat-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    std::filesystem::create_directories(folder / "prefs");
    engine::PlayerPrefs::Open(folder / "prefs");
    BareStore bare(folder / "bare.sqlite");

    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) keys.push_back("PUX_BallLv" + std::to_string(i));
    const std::string coin = "q8Xy2V9m1hU3sQ0ZbN7kTw==";
    std::vector<double> prefs, raw;
    int i = 0;
    for (auto _ : state) {
        // The 64 keys come round again, so iteration 64 returns to key 0. From there on the writes
        // update existing rows instead of inserting new ones.
        const std::string& key = keys[static_cast<std::size_t>(i) % keys.size()];
        // One sample covers both sets, the int and the text. Timing the two stores back to back in
        // each iteration lets a slow spell of the disk fall on both.
        prefs.push_back(Microseconds([&] {
            engine::PlayerPrefs::SetInt(key, i);
            engine::PlayerPrefs::SetString("Coin", coin);
        }));
        raw.push_back(Microseconds([&] {
            bare.SetInt(key, i);
            bare.SetText("Coin", coin);
        }));
        ++i;
    }
    const double prefs50 = Percentile(prefs, 0.50), prefs99 = Percentile(prefs, 0.99);
    const double raw50 = Percentile(raw, 0.50), raw99 = Percentile(raw, 0.99);
    state.counters["prefs_p50_us"] = prefs50;
    state.counters["prefs_p99_us"] = prefs99;
    state.counters["bare_p50_us"] = raw50;
    state.counters["bare_p99_us"] = raw99;
    state.counters["ratio_p50"] = raw50 > 0 ? prefs50 / raw50 : 0;
    state.counters["ratio_p99"] = raw99 > 0 ? prefs99 / raw99 : 0;

    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}
// A fixed count gives the p99 enough samples to rest on: about 20 of the 2000 lie above it.
BENCHMARK(BM_PrefsSetVersusBareInsert)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
