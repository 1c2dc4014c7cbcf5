/*
 * Finds the headers reachable from include/orvex/Orvex.h and reads them character by character
 * into a map from class name to public members. HostHeaders follows the quoted includes, and
 * AllClasses runs a HeaderReader over each header once and keeps the result for later queries. The
 * reader gathers statement text in pending_, keeps the open braces as a stack in levels_, and
 * hands a declaration to Record at its first brace or semicolon, where NameOf picks out name and
 * kind. Classes are keyed by their bare names, so two of the same name share one entry.
 */
#include "DeclaredMembers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;


// `head` without the hold rule's marks (ORVEX_SILENT("…") and its kin,
// platform/Holds.h), wherever they stand.
std::string WithoutMarks(std::string head)
{
    static const std::regex mark(R"(\bORVEX_(SILENT|HELD_BY_WORK|PRIVATE_PART)\b)");
    for (std::smatch m; std::regex_search(head, m, mark);) {
        const std::size_t at = std::size_t(m.position(0));
        std::size_t i = at + std::size_t(m.length(0));
        if (i < head.size() && head[i] == '(') {
            for (int depth = 0; i < head.size(); ++i) {
                // Jumps to the closing quote, so that a bracket inside the quoted text is not
                // counted: in ("a) b") the argument ends at the second closing bracket.
                if (head[i] == '"') i = head.find('"', i + 1);
                if (i == std::string::npos) break;
                if (head[i] == '(') ++depth;
                if (head[i] == ')' && --depth == 0) break;
            }
            i = std::min(i + 1, head.size());
        }
        head.erase(at, i - at);
    }
    return head;
}

// `head` without a leading "template <…>", attributes, marks and Qt macros.
std::string WithoutPrefixes(std::string head)
{
    head = WithoutMarks(head);
    // Each pass trims the head and removes at most one prefix, because the tests below look only
    // at its start. Prefixes may therefore come in any order and number.
    for (bool again = true; again;) {
        again = false;
        head = Trimmed(head);
        if (head.rfind("template", 0) == 0 && head.size() > 8 && !IsWord(head[8])) {
            std::size_t i = head.find('<');
            // Nested lists are counted: in "template <template <class> class C>" the depth goes 1,
            // 2, 1, 0, and only the last bracket ends the prefix.
            int depth = 0;
            for (; i < head.size(); ++i) {
                if (head[i] == '<') ++depth;
                if (head[i] == '>' && --depth == 0) break;
            }
            head = head.substr(std::min(i + 1, head.size()));
            again = true;
        } else if (head.rfind("[[", 0) == 0) {
            // An attribute ("[[no_unique_address]] Look<…> TextSize;").
            const std::size_t end = head.find("]]");
            head = end == std::string::npos ? std::string() : head.substr(end + 2);
            again = true;
        } else if (head.rfind("Q_", 0) == 0) {
            // A macro such as Q_OBJECT takes no semicolon, so its text stands in front of the next
            // declaration. Its bracketed arguments, if it has any, go with it.
            std::size_t i = 0;
            while (i < head.size() && IsWord(head[i])) ++i;
            if (i < head.size() && head[i] == '(') i = head.find(')', i) + 1;
            head = head.substr(std::min(i, head.size()));
            again = true;
        }
    }
    return head;
}

// The name a member declaration head declares, and whether it is a function;
// "" for a head that declares no member (a type, a using, a friend).
std::pair<std::string, DeclaredMember::Kind> NameOf(const std::string& rawHead)
{
    const std::string head = WithoutPrefixes(rawHead);
    static const std::regex notMember(
        R"(^(using|friend|typedef|static_assert|enum|class|struct|union|namespace|public|protected|private)\b)");
    // The kind given here matters although the name is empty: Open takes Field to mean that a
    // brace is part of the statement, so an enum's list runs on to its semicolon.
    if (head.empty() || std::regex_search(head, notMember)) return {"", DeclaredMember::Kind::Field};
    // An operator: its name runs from "operator" to the parameters' bracket.
    if (const auto op = head.find("operator"); op != std::string::npos && (op == 0 || !IsWord(head[op - 1]))) {
        std::size_t open = head.find('(', op + 8);
        // In "operator()(int)" the first pair of brackets is the name itself, so the parameters
        // start at the next opening bracket after it.
        if (head.compare(op + 8, 2, "()") == 0 || Trimmed(head.substr(op + 8, open - op - 8)).empty())
            open = head.find('(', head.find(')', op) + 1);
        std::string name = "operator" + Trimmed(head.substr(op + 8, open - op - 8));
        // Spaces are dropped so that "operator ==" and "operator==" give the same key.
        name.erase(std::remove_if(name.begin() + 8, name.end(), [](char c) { return c == ' '; }), name.end());
        if (IsWord(name[8])) name.insert(8, " ");  // a conversion: "operator bool"
        return {name, DeclaredMember::Kind::Function};
    }
    // A function when a bracket opens outside template arguments, before any
    // initialiser.
    int angle = 0;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const char c = head[i];
        // Brackets inside template arguments do not make a function: in "std::function<void(int)>
        // f" the bracket opens at angle 1, is passed over, and f is found as a field below.
        if (c == '<') ++angle;
        if (c == '>') --angle;
        if (c == '=' || c == '{' || c == '[') break;
        if (c == '(' && angle == 0) {
            std::size_t end = i;
            while (end > 0 && head[end - 1] == ' ') --end;
            std::size_t begin = end;
            while (begin > 0 && (IsWord(head[begin - 1]) || head[begin - 1] == '~')) --begin;
            return {head.substr(begin, end - begin), DeclaredMember::Kind::Function};
        }
    }
    // A field: the last name before its initialiser or bound.
    std::size_t end = head.find_first_of("={[");
    if (end == std::string::npos) end = head.size();
    while (end > 0 && !IsWord(head[end - 1])) --end;
    std::size_t begin = end;
    while (begin > 0 && IsWord(head[begin - 1])) --begin;
    return {head.substr(begin, end - begin), DeclaredMember::Kind::Field};
}

// One header's classes and their public members, read statement by statement.
class HeaderReader {
public:
    // Both arguments are kept by reference and must outlive the reader. Members are added to what
    // `classes` already holds, so one map can collect many headers.
    HeaderReader(const std::string& text, std::map<std::string, std::map<std::string, DeclaredMember>>& classes)
        : text_(text), classes_(classes)
    {
    }

    void Read()
    {
        // Each branch leaves i_ on the last character it has used, since the loop itself steps
        // past that one.
        for (i_ = 0; i_ < text_.size(); ++i_) {
            const char c = text_[i_];
            if (c == '/' && Next() == '/') {
                const std::size_t end = text_.find('\n', i_);
                comment_ += text_.substr(i_, end - i_) + "\n";
                i_ = end == std::string::npos ? text_.size() : end;
            } else if (c == '/' && Next() == '*') {
                const std::size_t end = text_.find("*/", i_ + 2);
                comment_ += text_.substr(i_, end - i_);
                i_ = end == std::string::npos ? text_.size() : end + 1;
            } else if (c == '#' && AtLineStart()) {
                i_ = text_.find('\n', i_);
                if (i_ == std::string::npos) i_ = text_.size();
            } else if (c == '"' || (c == '\'' && !(i_ > 0 && std::isxdigit(static_cast<unsigned char>(text_[i_ - 1]))))) {
                SkipLiteral(c);
            } else if (c == '{') {
                Open();
            } else if (c == '}') {
                Close();
            } else if (c == ';') {
                EndStatement();
            } else if (c == ':' && Next() != ':' && (i_ == 0 || text_[i_ - 1] != ':') && AccessSpecifier()) {
                continue;
            } else {
                pending_ += c;
            }
        }
    }

private:
    enum class Scope { Namespace, Class, Other };
    struct Level {
        Scope scope;
        std::string name;
        bool publicAccess = false;
        // An Other level whose end continues the statement (a brace initialiser,
        // a constructor's initialiser list) rather than ending it (a body).
        bool continues = false;
    };

    char Next() const { return i_ + 1 < text_.size() ? text_[i_ + 1] : '\0'; }
    bool AtLineStart() const
    {
        for (std::size_t k = i_; k > 0; --k) {
            if (text_[k - 1] == '\n') return true;
            if (text_[k - 1] != ' ' && text_[k - 1] != '\t') return false;
        }
        return true;
    }
    void SkipLiteral(char quote)
    {
        // Only the two quotes reach pending_, so braces, semicolons and brackets inside a literal
        // cannot disturb the reading of the statement.
        pending_ += quote;
        for (++i_; i_ < text_.size() && text_[i_] != quote; ++i_)
            if (text_[i_] == '\\') ++i_;
        pending_ += quote;
    }
    bool InClass() const { return !levels_.empty() && levels_.back().scope == Scope::Class; }

    // "public:" and its kin at a class's level.
    bool AccessSpecifier()
    {
        if (!InClass() || recorded_) return false;
        static const std::regex access(R"(^(Q_\w+\s*)*(public|protected|private)(\s+(Q_SLOTS|slots))?$)");
        std::smatch m;
        const std::string head = Trimmed(pending_);
        if (!std::regex_match(head, m, access)) return false;
        levels_.back().publicAccess = m[2] == "public";
        pending_.clear();
        comment_.clear();
        return true;
    }

    void Record()
    {
        if (recorded_) return;
        // Set before the checks below, so a statement is looked at once even when nothing is
        // stored. "int x{1};" reaches here at the brace and again at the semicolon, yet counts as
        // one declaration.
        recorded_ = true;
        if (!InClass() || !levels_.back().publicAccess) return;
        const std::string head = Trimmed(pending_);
        if (head.find("= delete") != std::string::npos) return;
        const auto [name, kind] = NameOf(head);
        if (name.empty()) return;
        DeclaredMember& member = classes_[levels_.back().name][name];
        member.kind = kind;
        ++member.declarations;
        static const std::regex virtualWord(R"(\b(virtual|override|final)\b)");
        // One virtual overload marks the whole name, and a later overload that is not virtual does
        // not clear it.
        member.isVirtual = member.isVirtual || (kind == DeclaredMember::Kind::Function && std::regex_search(head, virtualWord));
    }

    void EndStatement()
    {
        Record();
        pending_.clear();
        comment_.clear();
        recorded_ = false;
    }

    void Open()
    {
        const std::string head = WithoutPrefixes(pending_);
        // The skipped words before the name are matched lazily. In "class Foo final" the name is
        // therefore Foo; a greedy match would skip Foo and take "final" as the name.
        static const std::regex classHead(R"(^(class|struct)\s+(?:\w+\s+)*?(\w+)\s*(final\s*)?(:[^(]*)?$)");
        std::smatch m;
        if (!recorded_ && std::regex_match(head, m, classHead)) {
            levels_.push_back({Scope::Class, m[2], m[1] == "struct"});
            // Makes the entry even if no public member follows, so that DeclaredClasses lists the
            // class too.
            classes_[m[2]];
            pending_.clear();
            comment_.clear();
            return;
        }
        if (!recorded_ && head.rfind("namespace", 0) == 0) {
            levels_.push_back({Scope::Namespace, "", false});
            pending_.clear();
            comment_.clear();
            return;
        }
        // (A friend function defined in the class has a body too.)
        const bool friendFunction = head.rfind("friend", 0) == 0 && head.find('(') != std::string::npos;
        const bool function = !recorded_ ? NameOf(head).second == DeclaredMember::Kind::Function || friendFunction
                                         : pending_.find('(') != std::string::npos;
        // A constructor's initialiser list member ("b_{2}") ends in a name; a
        // body follows a bracket or a qualifier.
        const std::string t = Trimmed(pending_);
        static const std::regex bodyFollows(R"((\)|const|noexcept|override|final|\>|\]|\})$)");
        const bool initialiser = !function || (recorded_ && !std::regex_search(t, bodyFollows));
        // Must come before the push: Record looks at the innermost level, and with the new one on
        // top it would no longer see the class.
        Record();
        levels_.push_back({Scope::Other, "", false, initialiser});
    }

    void Close()
    {
        if (levels_.empty()) return;
        const Level closed = levels_.back();
        levels_.pop_back();
        if (closed.scope == Scope::Other && closed.continues) {
            // The braces mark the end of an initialiser. In "Foo(int a) : b_{2}, c_{a} {}" they
            // follow c_, so the next opening brace comes after a "}" and bodyFollows takes it as
            // the body.
            pending_ += "{}";
            return;
        }
        if (closed.scope == Scope::Other) {
            // A body: the statement ends here unless an initialiser list goes on.
            std::size_t k = i_ + 1;
            while (k < text_.size() && std::isspace(static_cast<unsigned char>(text_[k]))) ++k;
            // After "b_{2}" in that list a comma comes next, so recorded_ stays set and the rest
            // is not recorded as a new member.
            if (k < text_.size() && (text_[k] == ',' || text_[k] == '{')) return;
            if (k < text_.size() && text_[k] == ';') i_ = k;
        }
        pending_.clear();
        comment_.clear();
        recorded_ = false;
    }

    const std::string& text_;
    std::map<std::string, std::map<std::string, DeclaredMember>>& classes_;
    std::vector<Level> levels_;
    std::string pending_;
    std::string comment_;
    bool recorded_ = false;
    std::size_t i_ = 0;
};

const std::map<std::string, std::map<std::string, DeclaredMember>>& AllClasses()
{
    // Built on the first call and kept until the program ends, so references into it stay valid
    // and later changes to the headers are not seen.
    static const auto classes = [] {
        std::map<std::string, std::map<std::string, DeclaredMember>> all;
        for (const std::string& header : HostHeaders()) {
            const std::string text = ReadFile(SourceRoot() / header);
            HeaderReader(text, all).Read();
        }
        return all;
    }();
    return classes;
}

}  // namespace

std::vector<std::string> HostHeaders()
{
    const fs::path root = SourceRoot();
    std::vector<std::string> found;
    std::vector<std::string> todo{"include/orvex/Orvex.h"};
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    while (!todo.empty()) {
        const std::string header = todo.back();
        todo.pop_back();
        // A header may be waiting more than once, and headers may include each other; skipping
        // those already found is what ends the loop.
        if (std::find(found.begin(), found.end(), header) != found.end()) continue;
        found.push_back(header);
        std::istringstream lines(ReadFile(root / header));
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            // A path is tried from the root first and then beside the including header.
            // Normalising turns "chart/text/../curves/cCurve.h" into "chart/curves/cCurve.h". An
            // include found in neither place is passed over.
            const fs::path besides = fs::path(header).parent_path() / m[1].str();
            if (fs::exists(root / m[1].str()))
                todo.push_back(m[1].str());
            else if (fs::exists(root / besides))
                todo.push_back(besides.lexically_normal().generic_string());
        }
    }
    return found;
}

std::set<std::string> DeclaredClasses()
{
    std::set<std::string> names;
    for (const auto& [name, members] : AllClasses()) names.insert(name);
    return names;
}

std::map<std::string, DeclaredMember> DeclaredPublicMembers(const std::vector<std::string>& classes)
{
    std::map<std::string, DeclaredMember> found;
    for (const std::string& name : classes) {
        const auto c = AllClasses().find(name);
        // An unknown class adds nothing, just like a class without public members; DeclaredClasses
        // tells the two apart.
        if (c == AllClasses().end()) continue;
        for (const auto& [member, what] : c->second) found[name + "::" + member] = what;
    }
    return found;
}

std::vector<std::string> TableClasses(MemberTable table)
{
    if (table == MemberTable::Chart) return {"cOrvex", "Canvas", "Control"};
    return {"cCurve", "cNode", "NodeFields", "GraphObjectFields", "cGraphObject", "cAxis", "cLegend",
            "cText", "cStyledText", "cStyleRun", "cCurveSeparator", "goPolygon", "Polygon", "Array"};
}

std::string NameList(const std::set<std::string>& names)
{
    std::string out;
    for (const std::string& n : names) out += n + " ";
    return out;
}

// The repository's root, as the build gives it (this file's own name may be
// relative to where it was compiled: a compiler cache rewrites it so).
std::filesystem::path SourceRoot() { return std::filesystem::path(ORVEX_SOURCE_ROOT); }

// A file that cannot be opened gives an empty string, the same answer as an empty file.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // For "  a b " the first kept index is 2 and the last is 4, so the length is 4 - 2 + 1 = 3.
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The cast is needed because std::isalnum is undefined for negative values, which a plain char can
// hold for bytes outside ASCII.
bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
