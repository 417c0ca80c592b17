#pragma once

#include "platform/audio.h"

#include <optional>
#include <string>
#include <vector>

namespace tarak::test {

/// A sound library that does what the test scripts and logs every call.
class FakeMusicOutput final : public platform::MusicOutput {
public:
    bool library = true;
    InitResult initResult = InitResult::Ready;
    std::optional<music::MusicFormat> nextFormat = music::MusicFormat::Mp3;
    bool playSucceeds = true;
    bool playing = false;
    std::string error = "scripted failure";
    std::vector<std::string> calls;
    std::vector<int> volumes;

    bool libraryAvailable() override { return library; }
    InitResult initialise() override
    {
        calls.push_back("init");
        return initResult;
    }
    std::optional<music::MusicFormat> load(const std::filesystem::path& file) override
    {
        calls.push_back("load " + file.filename().string());
        return nextFormat;
    }
    bool play() override
    {
        calls.push_back("play");
        // A scripted failure leaves `playing` false, so isPlaying reports no track after a start
        // that did not work.
        playing = playSucceeds;
        return playSucceeds;
    }
    void stop() override
    {
        calls.push_back("stop");
        playing = false;
    }
    bool isPlaying() override { return playing; }
    void setVolume(int volume) override { volumes.push_back(volume); }
    std::string lastError() override { return error; }
};

}  // namespace tarak::test
