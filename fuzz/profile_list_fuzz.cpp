// profily.txt: the profile list and the password check behind the sign-in.
// Round trip: the list written again reads back the same.

#include "fuzz_support.h"
#include "profiles/password_codec.h"
#include "profiles/profile_list.h"
#include "profiles/profile_name.h"

using namespace tarak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto entries = profiles::parseProfileList(fuzz::asText(data, size));
    for (const auto& entry : entries) {
        TARAK_FUZZ_CHECK(!entry.name.empty() && entry.name.find('*') == std::string::npos);
        const std::string plain = profiles::PasswordCodec::Decode(entry.scrambled, entry.name);
        TARAK_FUZZ_CHECK(profiles::PasswordCodec::Encode(plain, entry.name) == entry.scrambled);
        if (profiles::isValidProfileName(entry.name))
            TARAK_FUZZ_CHECK(!profiles::profileFolderName(entry.name).empty());
    }
    TARAK_FUZZ_CHECK(profiles::parseProfileList(profiles::serialiseProfileList(entries)) == entries);
    return 0;
}
