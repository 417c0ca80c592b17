// The start of tarak after an update that died between replacing the
// dictionary and its checksum: the pair is finished or rolled back before the
// integrity check, so the program starts.

#include "test_support.h"

#include "app/integrity.h"
#include "app/session.h"
#include "engine/dictionary_file.h"
#include "io/files.h"

using namespace tarak;
using tarak::test::writeBytes;

namespace {

class MessageHost final : public app::SessionHost {
public:
    void showMessage(app::MessageKind, std::string_view caption, std::string_view text) override
    {
        shown.push_back(text::toUtf8(caption) + ": " + text::toUtf8(text));
    }
    void showFileError(std::string_view caption, std::string_view text) override { showMessage({}, caption, text); }
    std::vector<std::string> shown;
};

struct Interrupted {
    const char* what;
    bool newChecksumBeside;  ///< tarak.crc.novy for the new dictionary is there
    bool oldDictionaryKept;  ///< slovnik.trx.stary holds the old dictionary
    bool expectNew;          ///< the new pair stands after the start
};

class InterruptedUpdate : public ::testing::TestWithParam<Interrupted> {};

TEST_P(InterruptedUpdate, IsRepairedBeforeTheIntegrityCheck)
{
    const auto& c = GetParam();
    test::TempDir dir;
    const auto program = dir / "program";
    std::filesystem::create_directories(program);
    const std::string oldDictionary = engine::writeDictionaryBytes("h", {"#o.stary", "Stary"});
    const std::string newDictionary = engine::writeDictionaryBytes("h", {"#o.novy", "Novy"});
    // The new dictionary is already in place, its checksum is not.
    writeBytes(program / "slovnik.trx", newDictionary);
    writeBytes(dir / "stary", oldDictionary);
    const auto values = [&](const std::filesystem::path& dictionary) {
        return app::ChecksumValues{"1", "0", std::to_string(app::FileCrc32(dictionary)), "0", "0", "0", "0"};
    };
    ASSERT_TRUE(app::writeChecksumFile(program / "tarak.crc", values(dir / "stary")));
    if (c.newChecksumBeside) {
        ASSERT_TRUE(app::writeChecksumFile(program / "tarak.crc.novy", values(program / "slovnik.trx")));
    }
    if (c.oldDictionaryKept)
        writeBytes(program / "slovnik.trx.stary", oldDictionary);

    FixedClock clock{QDateTime(QDate(2004, 1, 24), QTime(8, 0))};
    SeededRandom random(1);
    MessageHost host;
    test::NoActions actions;
    app::Session session({program, dir / "data"}, clock, random, host, actions);
    EXPECT_TRUE(session.startChecks()) << c.what << (host.shown.empty() ? "" : ": " + host.shown[0]);
    EXPECT_TRUE(host.shown.empty()) << c.what;
    EXPECT_EQ(*io::readFile(program / "slovnik.trx"), c.expectNew ? newDictionary : oldDictionary) << c.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program), std::filesystem::directory_iterator()), 2)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, InterruptedUpdate,
    ::testing::Values(Interrupted{"both kept: the new pair is finished", true, true, true},
        Interrupted{"only the new checksum: finished", true, false, true},
        Interrupted{"only the old dictionary: rolled back", false, true, false}));

}  // namespace
