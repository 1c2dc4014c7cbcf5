// What the member tables' reader of the installed headers (DeclaredMembers.h)
// must read: overloads counted, fields told from functions, the "Shows texts"
// comment above a declaration, the destructor, and only the public members.
#include "support/DeclaredMembers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
    EXPECT_TRUE(at("cOrvex::AddNode").showsTexts);
    EXPECT_EQ(at("cNode::cNode").declarations, 3);
    EXPECT_EQ(at("cOrvex::~cOrvex").kind, Kind::Function);
    EXPECT_TRUE(at("cAxis::Event_Draw").showsTexts);
    EXPECT_TRUE(at("cLegend::Event_TextDraw").showsTexts);
    EXPECT_FALSE(at("cOrvex::SetRange").showsTexts);
    EXPECT_EQ(at("cCurve::Node").kind, Kind::Field);
    // A field whose type is a function's: the host's event.
    EXPECT_EQ(at("cOrvex::Open").kind, Kind::Field);
    EXPECT_TRUE(at("cOrvex::Open").showsTexts);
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

}  // namespace
