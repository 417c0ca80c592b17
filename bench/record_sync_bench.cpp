// What putting the record on the disk at the end of each send step costs: a
// session of 1,000 sentences with the shipped dictionary, on a real folder
// (not tmpfs, where a sync costs nothing), with and without the sync.

#include "app/login.h"
#include "app/session.h"
#include "engine/system_actions.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

using namespace tarak;

namespace {

class QuietHost final : public app::SessionHost {
public:
    void showMessage(app::MessageKind, std::string_view, std::string_view) override {}
    void showFileError(std::string_view, std::string_view) override {}
};

class NoActions final : public engine::SystemActions {
public:
    void showShutdownDialog() override {}
    void setLockKey(engine::LockKey, bool) override {}
    void openTray() override {}
    void closeTray() override {}
    void wait(int) override {}
};

/// A 1,000-sentence session; `synced` sends through the session (record
/// synced after each step), otherwise straight to the send cycle.
void session1000(benchmark::State& state, bool synced)
{
    // The build folder, on the same disk as the user's data would be.
    const std::filesystem::path data = std::filesystem::current_path() / ("tarak-bench-" + std::to_string(std::random_device{}()));
    FixedClock clock{QDateTime(QDate(2004, 1, 24), QTime(8, 0))};
    SeededRandom random(1);
    QuietHost host;
    NoActions actions;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        app::Session session({TARAK_PROGRAM_DIR, data}, clock, random, host, actions);
        session.prepare();
        app::LoginFlow login(session);
        login.load();
        login.createProfile("Pepa", "heslo");
        login.signIn(login.find("Pepa"), "heslo");
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            const std::string sentence = "ahoj jak se mas " + std::to_string(i);
            if (synced)
                session.send(sentence);
            else
                session.conversation().BitBtnWithColor1Click(sentence);
        }
    }
    std::filesystem::remove_all(data);
}

void BM_Session1000Sentences_RecordSynced(benchmark::State& state) { session1000(state, true); }
void BM_Session1000Sentences_NoSync(benchmark::State& state) { session1000(state, false); }

}  // namespace

BENCHMARK(BM_Session1000Sentences_NoSync)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Session1000Sentences_RecordSynced)->Unit(benchmark::kMillisecond)->Iterations(3);
