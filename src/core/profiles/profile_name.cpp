/*
 * Checks a new profile's name and password before anything is written, and turns each refusal into
 * a Czech warning in Windows-1250. checkNewProfile tests the empty fields first and then hands
 * over to checkProfileName. The order of its tests decides which refusal is reported when a name
 * breaks several rules. isStorablePassword scrambles with PasswordCodec::Encode, the same call
 * addProfile uses to build the stored line, and looks in the result for bytes that the list reader
 * treats as line or text ends.
 */
#include "profiles/profile_name.h"

#include "profiles/password_codec.h"
#include "text/cp1250.h"

namespace tarak::profiles {

namespace {

// The longest file name Linux file systems take, in bytes.
constexpr std::size_t MaxFolderNameBytes = 255;

std::string cp1250(std::string_view utf8)
{
    return text::fromUtf8(utf8).value();
}

bool isControl(unsigned char c)
{
    // 0x81, 0x83, 0x88, 0x90 and 0x98 are unassigned in Windows-1250 and come
    // out as C1 control characters in a folder name.
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98;
}

}  // namespace

ProfileRefusal checkProfileName(std::string_view name)
{
    if (name.empty())
        return ProfileRefusal::EmptyName;
    if (name.front() == ' ')
        return ProfileRefusal::LeadingSpace;
    // A '.' anywhere is refused, which also rules out the folder names "." and "..".
    if (name.find_first_of(".*?") != std::string_view::npos)
        return ProfileRefusal::ForbiddenCharacter;
    for (const char c : name) {
        // Tested byte by byte on the Windows-1250 text, so a slash or control byte in any position
        // gives UnsafeCharacter.
        if (c == '/' || c == '\\' || isControl(static_cast<unsigned char>(c)))
            return ProfileRefusal::UnsafeCharacter;
    }
    // The limit applies to the UTF-8 form, because that is the folder name. A Windows-1250 byte
    // outside ASCII takes two or three UTF-8 bytes, so a name of fewer than 255 characters can
    // already be too long.
    if (text::toUtf8(name).size() > MaxFolderNameBytes)
        return ProfileRefusal::NameTooLong;
    return ProfileRefusal::None;
}

bool isValidProfileName(std::string_view name)
{
    return checkProfileName(name) == ProfileRefusal::None;
}

ProfileRefusal checkNewProfile(std::string_view name, std::string_view password)
{
    // The empty name is tested here as well, so that it is reported before an empty password.
    if (name.empty())
        return ProfileRefusal::EmptyName;
    if (password.empty())
        return ProfileRefusal::EmptyPassword;
    return checkProfileName(name);
}

bool isStorablePassword(std::string_view password, std::string_view name)
{
    const std::string scrambled = PasswordCodec::Encode(password, name);
    // CR and LF end a line and byte 26 ends the text when parseProfileList reads the file back. A
    // scrambled form holding any of them would come back altered.
    return scrambled.find_first_of(std::string_view("\r\n\x1A", 3)) == std::string::npos;
}

std::filesystem::path profileFolderName(std::string_view name)
{
    // Nothing is escaped. Only the name rules keep the result a single path component, so callers
    // pass names that passed checkProfileName.
    return std::filesystem::path(text::toUtf8(name));
}

UserMessage refusalMessage(ProfileRefusal refusal)
{
    const std::string nameCaption = cp1250("Chyba ve jméně uživatele");
    const std::string passwordCaption = cp1250("Chyba v hesle uživatele");
    switch (refusal) {
    // None has no message and falls through to the empty UserMessage at the end.
    case ProfileRefusal::None:
        break;
    case ProfileRefusal::EmptyName:
        return {UserMessage::Kind::Warning, nameCaption, cp1250("Nebylo zadáno jméno uživatele !!!")};
    case ProfileRefusal::EmptyPassword:
        return {UserMessage::Kind::Warning, passwordCaption, cp1250("Nebylo zadáno heslo uživatele !!!")};
    case ProfileRefusal::LeadingSpace:
        return {UserMessage::Kind::Warning, nameCaption, cp1250("První znak nesmí být mezera !!!")};
    case ProfileRefusal::ForbiddenCharacter:
        return {UserMessage::Kind::Warning, nameCaption, cp1250("Jméno uživatele nesmí obsahovat znaky .?* !!!")};
    case ProfileRefusal::UnsafeCharacter:
        return {UserMessage::Kind::Warning, nameCaption,
                cp1250("Jméno uživatele nesmí obsahovat znaky / a \\ ani řídicí znaky !!!")};
    case ProfileRefusal::NameTooLong:
        return {UserMessage::Kind::Warning, nameCaption, cp1250("Jméno uživatele je příliš dlouhé !!!")};
    // This is the only Plain message, and its caption is left empty.
    case ProfileRefusal::NameExists:
        return {UserMessage::Kind::Plain, {}, cp1250("Toto jméno již existuje, zvolte prosím jiné.")};
    case ProfileRefusal::PasswordNotStorable:
        return {UserMessage::Kind::Warning, passwordCaption,
                cp1250("Toto heslo nelze s tímto jménem uložit, zvolte prosím jiné heslo !!!")};
    }
    return {};
}

UserMessage invalidNameMessage(std::string_view name)
{
    // Uses the same caption as the other name warnings. The name is inserted unchanged, already in
    // Windows-1250, between the quotation marks.
    return {UserMessage::Kind::Warning, cp1250("Chyba ve jméně uživatele"),
        cp1250("Jméno uživatele „") + std::string(name) + cp1250("“ není platné, přihlášení není možné.")};
}

}  // namespace tarak::profiles
