// The plugins where tarak's menu looks for them: pluginy/<name> in the
// program folder of the build, each a program that starts.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const char* const kPlugins[] = {"hlasar", "pasmar", "stahomer"};

fs::path plugin(const char* name)
{
    return fs::path(TARAK_PROGRAM_DIR) / "pluginy" / name;
}

}  // namespace

TEST(ProgramFolder, HoldsEachPluginWhereTheMenuLooks)
{
    for (const char* name : kPlugins) {
        const fs::path path = plugin(name);
        ASSERT_TRUE(fs::is_regular_file(path)) << path;
        EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_exec, fs::perms::none) << path;
    }
}

TEST(ProgramFolder, EachPluginRunsAndKnowsItsVersion)
{
    for (const char* name : kPlugins) {
        QProcess p;
        p.start(QString::fromStdString(plugin(name).string()), {QStringLiteral("--version")});
        ASSERT_TRUE(p.waitForFinished(30000)) << name;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(p.exitCode(), 0) << name << ": " << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.readAllStandardOutput().toStdString(), std::string(name) + " " + TARAK_VERSION + "\n");
    }
}

// Started as the menu starts them, with no arguments: each opens its window
// and stays until it is told to end.
TEST(ProgramFolder, EachPluginOpensItsWindowAndStays)
{
    QTemporaryDir data;
    for (const char* name : kPlugins) {
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        p.setProcessEnvironment(env);
        p.start(QString::fromStdString(plugin(name).string()), {});
        ASSERT_TRUE(p.waitForStarted(10000)) << name;
        EXPECT_FALSE(p.waitForFinished(1500)) << name << " ended: " << p.readAllStandardError().toStdString();
        p.terminate();
        if (!p.waitForFinished(10000))
            p.kill();
        p.waitForFinished();
    }
}
