// What the member tables' reader of the installed headers (DeclaredMembers.h)
// must read: overloads counted, fields told from functions, declarations
// carrying a mark of the hold rule (platform/Holds.h), the destructor, and only
// the public members; and the one list of the member tables' classes.
#include "support/DeclaredMembers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace declared_members_tests {

namespace {

TEST(DeclaredMembers, ReadsExactFactsOfTheInstalledHeaders)
{
    using Kind = DeclaredMember::Kind;
    const auto members = DeclaredPublicMembers({"cOrvex", "cAxis", "cCurve", "cNode", "cLegend"});
    const auto at = [&](const std::string& name) {
        const auto found = members.find(name);
        EXPECT_NE(found, members.end()) << name;
        return found == members.end() ? DeclaredMember{} : found->second;
    };
    EXPECT_EQ(at("cOrvex::AddNode").declarations, 8);
    EXPECT_EQ(at("cOrvex::AddNode").kind, Kind::Function);
    // (Its private constructors, which the public ones delegate to, are left out.)
    EXPECT_EQ(at("cNode::cNode").declarations, 3);
    EXPECT_EQ(at("cOrvex::~cOrvex").kind, Kind::Function);
    // A declaration that carries a mark ("ORVEX_SILENT(…) virtual Integer
    // NumberOfCurves();"), and one in a class whose head carries one.
    EXPECT_EQ(at("cOrvex::NumberOfCurves").declarations, 1);
    EXPECT_EQ(at("cOrvex::NumberOfCurves").kind, Kind::Function);
    EXPECT_EQ(DeclaredPublicMembers({"NodeFields"}).count("NodeFields::XValue"), 1U);
    EXPECT_EQ(at("cCurve::Node").kind, Kind::Field);
    // A field whose type is a function's: the host's event.
    EXPECT_EQ(at("cOrvex::Open").kind, Kind::Field);
    EXPECT_EQ(at("cOrvex::Curve").kind, Kind::Field);
    // Not public: the chart's protected and private members.
    EXPECT_EQ(members.count("cOrvex::AddsPointsByValue"), 0U);
    EXPECT_EQ(members.count("cOrvex::RenderChart"), 0U);
    EXPECT_EQ(members.count("cOrvex::turns_"), 0U);
    // The headers a host reaches include the chart's and the platform's.
    const std::vector<std::string> headers = HostHeaders();
    EXPECT_NE(std::find(headers.begin(), headers.end(), "chart/control/cOrvex.h"), headers.end());
    EXPECT_NE(std::find(headers.begin(), headers.end(), "platform/Canvas.h"), headers.end());
    EXPECT_EQ(DeclaredClasses().count("cOrvex"), 1U);
}

// Each class of the member tables is declared by the installed headers, in
// one table only; the chart's table has the chart and the classes it derives
// from.
TEST(DeclaredMembers, TheTablesClassesAreDeclaredEachInOneTable)
{
    const std::set<std::string> declared = DeclaredClasses();
    std::set<std::string> seen;
    for (const MemberTable table : {MemberTable::Chart, MemberTable::Objects})
        for (const std::string& c : TableClasses(table)) {
            EXPECT_EQ(declared.count(c), 1U) << c;
            EXPECT_TRUE(seen.insert(c).second) << c;
        }
    EXPECT_EQ(TableClasses(MemberTable::Chart), (std::vector<std::string>{"cOrvex", "Canvas", "Control"}));
}

}  // namespace

}  // namespace declared_members_tests
