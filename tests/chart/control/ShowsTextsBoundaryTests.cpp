// The one boundary, read from the sources: every public member function an
// audited class declares "Shows texts" opens the hold as the first statement
// of each of its definitions in chart/ and in the platform's files of the
// chart's base classes (platform/Canvas*, platform/Control*: in a .cpp, or
// inline in a header), and every definition there whose first statement opens
// the hold is of a member declared "Shows texts". A member that forwards to its own overload or to a
// member of the same class passes because what it calls is checked: such
// forwarders are listed below with the call they make.
//
// kAuditedClasses lists the classes whose members have been audited against
// this rule; a class joins the list once every one of its public members
// opens the hold or cannot show a text, so the list grows as the audits land.
#include "support/DeclaredMembers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kAuditedClasses{
    "cOrvex",      "cCurve",          "cNode",     "NodeFields", "GraphObjectFields", "cGraphObject", "cAxis",
    "cLegend",     "cText",           "cStyledText", "cStyleRun", "cCurveSeparator",  "goPolygon",    "Polygon",
    "Canvas",      "Control"};

// A definition whose whole body is one call of another member of its class
// that is itself checked: "class::member", its parameter list as written, and
// the call its body makes.
struct Forwarder {
    std::string member;
    std::string parameters;
    std::string call;
};
const std::vector<Forwarder> kForwarders{
    {"cOrvex::DeleteAllNodes", "", "ClearAllNodes()"},
    {"cOrvex::DrawGraph", "Boolean", "DrawGraph()"},
    {"cGraphObject::goDraw", "Graphics&", "goDraw(&g)"},
    {"cGraphObject::goDraw", "const Ref<Graphics>&", "goDraw(g.Raw())"},
    {"cText::ChangeText", "const String&, Graphics&", "ChangeText(s, &g)"},
    {"cText::ChangeText", "const String&, const Ref<Graphics>&", "ChangeText(s, g.Raw())"},
    {"cText::RefreshText", "Graphics&", "RefreshText(&g)"},
    {"cText::RefreshText", "const Ref<Graphics>&", "RefreshText(g.Raw())"},
};

// A constructor that delegates to another of its class, which is checked, and
// does nothing more (an empty body): "class::member" and its parameters.
const std::vector<std::pair<std::string, std::string>> kDelegatingConstructors{
    {"cAxis::cAxis", "cOrvex*"},
};

// The static members of a point's field blocks that tell the point's curves
// of a write or a read (the watched fields call them at every write): what
// they cause is the curve's work, which the curve holds where it is told
// (NodeFieldChanged, PlaceDue: an OutsideWork) and the event loop shows, so
// they open nothing themselves; a hold at every field write would cost more
// than the write.
const std::set<std::string> kHeldByTheCurvesWork{
    "GraphObjectFields::FieldWritten", "GraphObjectFields::FieldReading", "NodeFields::FieldWritten",
    "NodeFields::FieldWriting"};

// One definition of a member function found in the sources.
struct Definition {
    std::string member;      // "class::member"
    std::string parameters;  // as written, the types only where the names are left out
    std::string body;        // from the first statement on, comments blanked
    std::string where;       // file:offset
};

// The text with comments, string and character literals and preprocessor
// lines blanked (same length, line breaks kept).
std::string Blanked(const std::string& text)
{
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        std::size_t end = i;
        if (c == '/' && next == '/')
            end = out.find('\n', i);
        else if (c == '/' && next == '*')
            end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
        else if (c == '#' && (i == 0 || out.find_last_not_of(" \t", i - 1) == std::string::npos ||
                              out[out.find_last_not_of(" \t", i - 1)] == '\n'))
            end = out.find('\n', i);
        else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(out[i - 1]))))) {
            end = i + 1;
            while (end < out.size() && out[end] != c) end += out[end] == '\\' ? 2 : 1;
            ++end;
        } else
            continue;
        if (end == std::string::npos || end > out.size()) end = out.size();
        if (end <= i) end = i + 1;
        for (std::size_t k = i; k < end; ++k)
            if (out[k] != '\n') out[k] = ' ';
        i = end - 1;
    }
    return out;
}

std::size_t Matching(const std::string& s, std::size_t open)
{
    const char o = s[open];
    const char c = o == '(' ? ')' : o == '{' ? '}' : o == '[' ? ']' : '>';
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == o) ++depth;
        if (s[i] == c && --depth == 0) return i;
    }
    return std::string::npos;
}

// From just after a parameter list: the offset of the body's opening brace
// (skipping qualifiers and a constructor's initialiser list), or npos when a
// ';' or '=' comes first (a declaration, a deleted or defaulted member).
std::size_t BodyAfter(const std::string& s, std::size_t i)
{
    static const std::set<std::string> qualifiers{"const", "noexcept", "override", "final", "mutable"};
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ';' || c == '=' || c == '}') return std::string::npos;
        if (c == '(') {
            i = Matching(s, i);
            if (i == std::string::npos) return i;
            continue;
        }
        if (c != '{') continue;
        std::size_t k = i;
        while (k > 0 && std::isspace(static_cast<unsigned char>(s[k - 1]))) --k;
        std::size_t w = k;
        while (w > 0 && IsWord(s[w - 1])) --w;
        if (w < k && !qualifiers.count(s.substr(w, k - w))) {
            // An initialiser's braces: "value_{2}".
            i = Matching(s, i);
            if (i == std::string::npos) return i;
            continue;
        }
        return i;
    }
    return std::string::npos;
}

// The parameter list as written, names dropped where a type precedes them
// ("const String& name" → "const String&"), spaces squeezed.
std::string ParameterTypes(const std::string& raw)
{
    std::string out;
    std::stringstream parts(raw);
    for (std::string part; std::getline(parts, part, ',');) {
        part = Trimmed(part.substr(0, part.find('=')));
        std::size_t end = part.size();
        std::size_t begin = end;
        while (begin > 0 && IsWord(part[begin - 1])) --begin;
        // Drop the last word when something other than a qualifier stands before it.
        if (begin > 0) part = Trimmed(part.substr(0, begin));
        if (!out.empty()) out += ", ";
        out += part;
    }
    return std::regex_replace(out, std::regex(R"(\s+)"), " ");
}

Definition Make(const std::string& member, const std::string& s, std::size_t open, std::size_t close,
                std::size_t body, const std::string& where)
{
    const std::size_t end = Matching(s, body);
    return {member, ParameterTypes(s.substr(open + 1, close - open - 1)),
            Trimmed(s.substr(body + 1, (end == std::string::npos ? s.size() : end) - body - 1)), where};
}

// The definitions in a .cpp: "class::member(…) … { … }" at namespace scope.
void DefinitionsOutOfClass(const std::string& s, const std::string& file, std::vector<Definition>& out)
{
    static const std::regex qualified(R"(\b(\w+)::(~?\w+)\s*\()");
    std::vector<bool> atTop(s.size() + 1, true);
    {
        // Depth counted over every brace but a namespace's.
        std::vector<bool> kinds;  // true: a namespace's brace
        int depth = 0;
        std::size_t statement = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            atTop[i] = depth == 0;
            if (s[i] == '{') {
                const bool ns = s.substr(statement, i - statement).find("namespace") != std::string::npos;
                kinds.push_back(ns);
                if (!ns) ++depth;
            } else if (s[i] == '}' && !kinds.empty()) {
                if (!kinds.back()) --depth;
                kinds.pop_back();
            }
            if (s[i] == ';' || s[i] == '{' || s[i] == '}') statement = i + 1;
        }
    }
    for (auto it = std::sregex_iterator(s.begin(), s.end(), qualified); it != std::sregex_iterator(); ++it) {
        const std::size_t at = static_cast<std::size_t>(it->position(0));
        if (!atTop[at]) continue;
        const std::size_t open = at + static_cast<std::size_t>(it->length(0)) - 1;
        const std::size_t close = Matching(s, open);
        if (close == std::string::npos) continue;
        const std::size_t body = BodyAfter(s, close + 1);
        if (body == std::string::npos) continue;
        out.push_back(Make((*it)[1].str() + "::" + (*it)[2].str(), s, open, close, body,
                           file + ":" + std::to_string(at)));
    }
}

// The definitions inline in a header's class bodies.
void DefinitionsInClass(const std::string& s, const std::string& file, std::vector<Definition>& out)
{
    static const std::regex classHead(R"(\b(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?(?::[^;{()]*)?\{)");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), classHead); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1].str();
        const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0)) - 1;
        const std::size_t close = Matching(s, open);
        if (close == std::string::npos) continue;
        // The class's own level: one brace in.
        for (std::size_t i = open + 1; i < close; ++i) {
            if (s[i] == '{') {
                i = std::min(Matching(s, i), close);
                continue;
            }
            if (s[i] != '(' || i == 0) continue;
            std::size_t end = i;
            while (end > 0 && s[end - 1] == ' ') --end;
            std::size_t begin = end;
            while (begin > 0 && (IsWord(s[begin - 1]) || s[begin - 1] == '~')) --begin;
            const std::size_t paren = Matching(s, i);
            if (begin == end || paren == std::string::npos) continue;
            const std::size_t body = BodyAfter(s, paren + 1);
            if (body != std::string::npos && body < close) {
                out.push_back(
                    Make(name + "::" + s.substr(begin, end - begin), s, i, paren, body, file + ":" + std::to_string(i)));
                i = std::min(Matching(s, body), close);
            } else {
                i = paren;
            }
        }
    }
}

const std::vector<Definition>& Definitions()
{
    static const std::vector<Definition> all = [] {
        std::vector<Definition> found;
        std::vector<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "chart")) paths.push_back(entry.path());
        // The chart's base classes, from the platform layer.
        for (const auto& entry : fs::directory_iterator(SourceRoot() / "platform")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Canvas", 0) == 0 || name.rfind("Control", 0) == 0) paths.push_back(entry.path());
        }
        for (const fs::path& path : paths) {
            const std::string file = fs::relative(path, SourceRoot()).generic_string();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            const std::string text = Blanked(ReadFile(path));
            if (path.extension() == ".cpp") DefinitionsOutOfClass(text, file, found);
            if (path.extension() == ".h") DefinitionsInClass(text, file, found);
        }
        return found;
    }();
    return all;
}

bool OpensTheBoundary(const Definition& d)
{
    return d.body.rfind("const InterfaceCall ", 0) == 0 || d.body.rfind("const MessageBatch ", 0) == 0;
}

const Forwarder* ForwarderOf(const Definition& d)
{
    for (const Forwarder& f : kForwarders)
        if (f.member == d.member && f.parameters == d.parameters) return &f;
    return nullptr;
}

TEST(ShowsTextsBoundary, TheReaderFindsTheDefinitionsItIsShown)
{
    std::map<std::string, int> counts;
    std::map<std::string, bool> opens;
    for (const Definition& d : Definitions()) {
        ++counts[d.member];
        opens[d.member + "(" + d.parameters + ")"] = OpensTheBoundary(d);
    }
    // Out of class, overloads and all; a constructor; inline forwarders.
    EXPECT_EQ(counts["cOrvex::AddNode"], 8);
    EXPECT_EQ(counts["cOrvex::cOrvex"], 1);
    EXPECT_EQ(counts["cOrvex::~cOrvex"], 1);
    // The chart's base classes, read from the platform layer.
    EXPECT_EQ(counts["Canvas::Open"], 1);
    EXPECT_EQ(counts["Control::SetBounds"], 1);
    EXPECT_EQ(counts["Canvas::Event_Paint"], 1);
    EXPECT_EQ(counts["Window::Show"], 0);  // the rest of platform/ is not read
    EXPECT_EQ(opens.at("Canvas::PaintNow()"), true);
    EXPECT_EQ(opens.at("Canvas::Refresh()"), false);
    EXPECT_EQ(opens.at("cOrvex::ChartResized()"), true);
    EXPECT_EQ(opens.at("cOrvex::SetRange(Integer, Integer)"), false);
    EXPECT_EQ(opens.at("cOrvex::AddNode(Integer, const Ref<cNode>&)"), true);
    EXPECT_EQ(opens.at("cOrvex::DrawGraph(Boolean)"), false);
    EXPECT_EQ(opens.count("cGraphObject::goDraw(Graphics&)"), 1U);
}

TEST(ShowsTextsBoundary, EveryMemberDeclaredShowsTextsOpensTheBoundaryFirst)
{
    const std::map<std::string, DeclaredMember> declared = DeclaredPublicMembers(kAuditedClasses);
    ASSERT_FALSE(declared.empty());
    std::set<std::string> undefined, opensNothing, badForwarders;
    for (const auto& [name, member] : declared) {
        if (member.kind != DeclaredMember::Kind::Function || !member.showsTexts) continue;
        if (kHeldByTheCurvesWork.count(name)) continue;
        int found = 0;
        for (const Definition& d : Definitions()) {
            if (d.member != name) continue;
            ++found;
            const bool delegates = std::find(kDelegatingConstructors.begin(), kDelegatingConstructors.end(),
                                             std::pair{d.member, d.parameters}) != kDelegatingConstructors.end();
            if (const Forwarder* f = ForwarderOf(d)) {
                if (Trimmed(d.body) != f->call + ";") badForwarders.insert(d.where + " " + name);
            } else if (delegates) {
                if (!Trimmed(d.body).empty()) badForwarders.insert(d.where + " " + name);
            } else if (!OpensTheBoundary(d)) {
                opensNothing.insert(d.where + " " + name + "(" + d.parameters + ")");
            }
        }
        if (found == 0) undefined.insert(name);
    }
    EXPECT_EQ(NameList(undefined), "");
    EXPECT_EQ(NameList(opensNothing), "");
    EXPECT_EQ(NameList(badForwarders), "");
}

TEST(ShowsTextsBoundary, EveryPublicMemberThatOpensTheBoundaryIsDeclaredShowsTexts)
{
    const std::map<std::string, DeclaredMember> declared = DeclaredPublicMembers(kAuditedClasses);
    std::set<std::string> undeclared;
    for (const Definition& d : Definitions()) {
        const auto m = declared.find(d.member);
        if (m == declared.end() || !OpensTheBoundary(d)) continue;
        if (!m->second.showsTexts) undeclared.insert(d.member);
    }
    EXPECT_EQ(NameList(undeclared), "");
    // A listed forwarder's target is itself declared "Shows texts".
    for (const Forwarder& f : kForwarders) {
        const std::string target = f.member.substr(0, f.member.find("::") + 2) + f.call.substr(0, f.call.find('('));
        ASSERT_TRUE(declared.count(target)) << target;
        EXPECT_TRUE(declared.at(target).showsTexts) << target;
        EXPECT_TRUE(declared.at(f.member).showsTexts) << f.member;
    }
}

}  // namespace
