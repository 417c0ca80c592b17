/*
 * Command-line entry point: the first argument names a subcommand, and that subcommand's function
 * receives the remaining arguments and the standard streams. The function's return value becomes
 * the process exit status. Only --help, -h and --version are handled here directly.
 */
#include "commands.h"
#include "tarak_build_info.h"

#include <cstring>
#include <iostream>

namespace {

constexpr const char* kUsage = R"(Použití:
  tarak-slovnik pack [--header TEXT] VSTUP VÝSTUP
      každý neprázdný řádek souboru VSTUP (UTF-8) se stane řádkem slovníku VÝSTUP
  tarak-slovnik unpack SOUBOR
      vypíše řádky slovníku v UTF-8
  tarak-slovnik crc SLOVNÍK KONTROLNÍ_SOUBOR
      zapíše kontrolní součet slovníku do kontrolního souboru (tarak.crc)
  tarak-slovnik check SOUBOR
      najde chyby ve slovníku; s chybou skončí kódem 1
  tarak-slovnik ask SLOVNÍK [--user-dictionary SOUBOR] [--gender muz|zena] [--seed N] [--explain] [VĚTA ...]
      odpoví na věty (bez vět čte řádky ze standardního vstupu); vypíše
      index fráze (-1 bez shody) TAB odpověď TAB příkaz; s --explain pod každou
      odpovědí odsazeně vysvětlí, jak ji slovník našel
  tarak-slovnik encode VSTUP VÝSTUP
      převede textový soubor z UTF-8 do Windows-1250 s konci řádků CR LF
  tarak-slovnik --version
      vypíše verzi
)";

}  // namespace

int main(int argc, char** argv)
{
    // The streams are used alone, never mixed with C stdio: unsynchronised,
    // they read and write in blocks.
    std::ios::sync_with_stdio(false);
    // Usage with no arguments at all is an error, printed to stderr with status 2. Asked for with
    // --help or -h, it is ordinary output on stdout with status 0.
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        (argc < 2 ? std::cerr : std::cout) << kUsage;
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    if (command == "--version") {
        std::cout << "tarak-slovnik " << tarak::build::kVersion << '\n';
        return 0;
    }
    // Args holds argv[2] up to the end. For `pack a b`, argc is 4 and args is {"a", "b"}.
    const tarak::slovnik::Args args(argv + 2, argv + argc);
    using namespace tarak::slovnik;
    if (command == "pack")
        return pack(args, std::cerr);
    if (command == "unpack")
        return unpack(args, std::cout, std::cerr);
    if (command == "crc")
        return crc(args, std::cout, std::cerr);
    if (command == "check")
        return check(args, std::cout, std::cerr);
    if (command == "ask")
        return ask(args, std::cin, std::cout, std::cerr);
    if (command == "encode")
        return encode(args, std::cerr);
    // An unknown name fails every comparison above and gets the same status 2 as a missing
    // command.
    std::cerr << "tarak-slovnik: neznámý příkaz \"" << command << "\"\n" << kUsage;
    return 2;
}
