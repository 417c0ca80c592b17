/*
 * Declares one function per command-line subcommand. Each takes the arguments after the command
 * name, writes to the streams it is given and returns the exit status.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarak::slovnik {

using Args = std::vector<std::string>;

int pack(const Args& args, std::ostream& err);
int unpack(const Args& args, std::ostream& out, std::ostream& err);
int crc(const Args& args, std::ostream& out, std::ostream& err);
int check(const Args& args, std::ostream& out, std::ostream& err);
int ask(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int encode(const Args& args, std::ostream& err);

}  // namespace tarak::slovnik
