#pragma once
// The public members the installed headers declare, read from the headers
// themselves: the headers a host reaches from include/orvex/Orvex.h, and in
// them every public member function (constructors, the destructor and
// operators among them) and every public field of the classes asked for.
//
// A table of tests that must hold for every public member compares its rows
// with this list, so that a member added later fails the table until it has a
// row. The reading is line-based and knows the project's own layout of a
// class (one declaration per statement, comments on the lines above it); it is
// not a C++ parser.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct DeclaredMember {
    enum class Kind { Function, Field };
    Kind kind = Kind::Function;
    // How many declarations of the name the class has (overloads).
    int declarations = 0;
    // Whether a declaration of it is virtual (or an override): a host may
    // override it.
    bool isVirtual = false;
};

// "class::member" → what its declarations say, for every public member of each
// of `classes` (as declared in that class, not inherited). A class the headers
// do not declare is missing from the answer's keys' prefixes; the caller checks.
std::map<std::string, DeclaredMember> DeclaredPublicMembers(const std::vector<std::string>& classes);

// The classes the headers a host reaches declare, by name.
std::set<std::string> DeclaredClasses();

// The tables that run every public member of a class with sinks that record,
// read, delete the chart and throw: the chart's (the chart and the platform
// classes it derives from: tests/chart/control/EveryChartMemberTests.cpp) and
// the objects' (every other object a host holds and the classes they derive
// from: tests/chart/objects/EveryObjectMemberTests.cpp). The one list of which
// table runs which class.
enum class MemberTable { Chart, Objects };
std::vector<std::string> TableClasses(MemberTable table);

// The repository's headers a host reaches from include/orvex/Orvex.h, as paths
// relative to the repository's root ("chart/text/cAxis.h").
std::vector<std::string> HostHeaders();

// The repository's root (the source tree the tests were built from), and the
// small text tools the readers of its sources share.
std::filesystem::path SourceRoot();
std::string ReadFile(const std::filesystem::path& path);
std::string Trimmed(const std::string& s);
// A letter, digit or underscore: a character of a C++ name.
bool IsWord(char c);

// "a b c " of the names, for a failure message.
std::string NameList(const std::set<std::string>& names);
