#pragma once

// Small helpers shared by the core tests.

#include "engine/system_actions.h"
#include "io/random.h"
#include "text/cp1250.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tarak::test {

/// Windows-1250 text from a UTF-8 literal.
inline std::string cp(std::string_view utf8) { return text::w1250(utf8); }

/// A random generator that gives the values a test lists, in order.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom(std::initializer_list<int> values) : m_values(values) {}
    void push(int v) { m_values.push_back(v); }
    int below(int n) override
    {
        if (m_values.empty()) {
            ADD_FAILURE() << "no scripted value left for below(" << n << ")";
            return 0;
        }
        const int v = m_values.front();
        m_values.pop_front();
        EXPECT_LT(v, std::max(n, 1)) << "scripted value out of range for below(" << n << ")";
        return v;
    }
    std::size_t left() const { return m_values.size(); }

private:
    std::deque<int> m_values;
};

/// A byte string from byte values (for bytes a literal cannot show plainly).
inline std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int v : values)
        out += static_cast<char>(v);
    return out;
}

/// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("tarak-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// Commands of answers that do nothing.
class NoActions final : public engine::SystemActions {
public:
    void showShutdownDialog() override {}
    void setLockKey(engine::LockKey, bool) override {}
    void openTray() override {}
    void closeTray() override {}
    void wait(int) override {}
};

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace tarak::test
