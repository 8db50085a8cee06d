// The order in which a call's arguments are evaluated is left to the
// compiler, and g++ and clang choose differently: a call whose arguments
// draw twice (two texts printed, a width taken from one print and the end of
// another) would draw one way with each.  The test command builds with clang
// only, so this reads the program's sources for such calls.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cctype>
#include <string>
#include <vector>

namespace {

bool identifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text with comments, string and character literals blanked out, lines
// kept where they were.
std::string codeOnly(const std::string& text)
{
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto blank = [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to && k < out.size(); ++k)
                if (out[k] != '\n')
                    out[k] = ' ';
        };
        if (out.compare(i, 2, "//") == 0) {
            const std::size_t end = out.find('\n', i);
            blank(i, end == std::string::npos ? out.size() : end);
            i = end == std::string::npos ? out.size() : end;
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = out.find("*/", i + 2);
            const std::size_t to = end == std::string::npos ? out.size() : end + 2;
            blank(i, to);
            i = to - 1;
        } else if (out[i] == '"' || (out[i] == '\'' && (i == 0 || !identifierChar(out[i - 1])))) {
            const char quote = out[i];
            std::size_t k = i + 1;
            while (k < out.size() && out[k] != quote && out[k] != '\n')
                k += out[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k;
        }
    }
    return out;
}

// A call that draws: the library's printing and drawing functions and the
// windows' own label, value and fraction helpers.
bool drawingName(const std::string& name)
{
    const auto startsUpper = [&](const char* prefix) {
        const std::size_t n = std::char_traits<char>::length(prefix);
        return name.size() > n && name.compare(0, n, prefix) == 0 && std::isupper(static_cast<unsigned char>(name[n]));
    };
    return startsUpper("Print") || startsUpper("Draw") || startsUpper("draw") || startsUpper("Plot")
           || name == "label" || name == "value" || name == "fraction";
}

// The lines of calls with two or more arguments that each draw.  A lambda's
// body in an argument is its own code and does not count.
std::vector<int> callsDrawingInTwoArguments(const std::string& text)
{
    const std::string code = codeOnly(text);
    struct Group {
        bool call = false;          // a call's parentheses, not a body or a condition
        bool argumentDraws = false; // the argument being read
        int drawingArguments = 0;
        int line = 0;
    };
    std::vector<Group> groups;
    std::vector<int> found;
    int line = 1;
    const auto endArgument = [&]() {
        Group& g = groups.back();
        g.drawingArguments += g.argumentDraws ? 1 : 0;
        g.argumentDraws = false;
    };
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\n') {
            ++line;
        } else if (identifierChar(c) && (i == 0 || !identifierChar(code[i - 1]))) {
            std::size_t end = i;
            while (end < code.size() && identifierChar(code[end]))
                ++end;
            std::size_t next = end;
            while (next < code.size() && (code[next] == ' ' || code[next] == '\t'))
                ++next;
            const bool member = (i >= 1 && code[i - 1] == '.') || (i >= 2 && code.compare(i - 2, 2, "->") == 0);
            if (next < code.size() && code[next] == '(' && !member && drawingName(code.substr(i, end - i))) {
                // Every group up to the nearest body has this argument drawing.
                for (auto g = groups.rbegin(); g != groups.rend() && g->call; ++g)
                    g->argumentDraws = true;
            }
            i = end - 1;
        } else if (c == '(') {
            std::size_t back = i;
            while (back > 0 && (code[back - 1] == ' ' || code[back - 1] == '\t'))
                --back;
            std::size_t start = back;
            while (start > 0 && identifierChar(code[start - 1]))
                --start;
            const std::string name = code.substr(start, back - start);
            const bool keyword = name == "if" || name == "while" || name == "for" || name == "switch"
                                 || name == "return" || name == "catch" || name == "sizeof";
            groups.push_back({!keyword, false, 0, line});
        } else if (c == '{' || c == '[') {
            groups.push_back({false, false, 0, line});
        } else if (c == ',' && !groups.empty() && groups.back().call) {
            endArgument();
        } else if ((c == ')' || c == '}' || c == ']') && !groups.empty()) {
            if (groups.back().call) {
                endArgument();
                if (groups.back().drawingArguments >= 2)
                    found.push_back(groups.back().line);
            }
            groups.pop_back();
        }
    }
    return found;
}

} // namespace

TEST(ArgumentOrder, CallsWhoseArgumentsDrawTwiceAreFound)
{
    const struct {
        const char* code;
        std::vector<int> lines;
    } cases[] = {
        {"int w = std::max(PrintTextWidth(1, 2, a), label(3, 4, b));", {1}},
        {"f(1,\n  drawBar(2), g(DrawCircle(3)));", {1}},
        {"end = label(value(10, 20, a), 30, b);", {}},                     // nested: the inner one first
        {"f(label(1, 2, a) && label(3, 4, b));", {}},                      // one argument, in order
        {"f(x.value(), y.value());", {}},                                   // members are no drawing
        {"run([&] { label(1, 2, a); label(3, 4, b); }, 5);", {}},         // a lambda's body
        {"f(label(1, 2, a) /* , label( */, 3);", {}},                      // comments
        {"f(\"label(\", label(1, 2, a));", {}},                            // texts
        {"if (label(1, 2, a) > 0 && label(3, 4, b) > 0) {}", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(callsDrawingInTwoArguments(c.code), c.lines) << c.code;
}

TEST(ArgumentOrder, NoCallOfTheProgramDrawsInTwoOfItsArguments)
{
    QStringList faults;
    int files = 0;
    for (const char* folder : {"platform", "library", "shell", "contents", "topics", "toolbox", "editors", "app"}) {
        QDirIterator it(QStringLiteral(TUTOR_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            for (int line : callsDrawingInTwoArguments(file.readAll().toStdString()))
                faults << path + QLatin1Char(':') + QString::number(line);
        }
    }
    EXPECT_GT(files, 300) << "sources not found under " TUTOR_SOURCE_DIR;
    EXPECT_TRUE(faults.isEmpty()) << "calls that draw in two arguments, drawn in a different order by g++ and clang:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}
