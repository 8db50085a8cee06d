#include "reference/Reference.h"

// Atoms drawn by their electron shells: a neutral atom holds as many
// electrons as its atomic number, filled K (2), L (8), M (18) outward, and
// its core shows the charge of its valence electrons.
namespace {

using namespace reference;

struct Atom {
    int subTopic;
    int number;                // atomic number: the electrons of the neutral atom
    std::vector<int> shells;   // K, L, M, N
};

const Atom Atoms[] = {{2, 6, {2, 4}}, {3, 14, {2, 8, 4}}, {4, 29, {2, 8, 18, 1}}, {5, 32, {2, 8, 18, 4}}};
const char* const ShellNames[] = {"K", "L", "M", "N"};

QString shellLine(int shell) { return QStringLiteral("^%1 -  (?<v>\\d+)$").arg(QString::fromUtf8(ShellNames[shell])); }

Table atoms()
{
    Table table{QStringLiteral("AtomicStructures"), {}, {}};
    for (const Atom& atom : Atoms) {
        const double electrons = atom.number;
        const double valence = atom.shells.back();
        table.rows.push_back({atom.subTopic, QStringLiteral("^(?<v>\\d+) electrons in orbit$"), "",
                              "electrons = atomic number", [electrons](const Inputs&) { return Expect(electrons); }});
        table.rows.push_back({atom.subTopic, QStringLiteral("^(?<v>\\+\\d+)$"), "", "core charge = valence electrons",
                              [valence](const Inputs&) { return Expect(valence); }});
        QStringList operands;
        for (size_t shell = 0; shell < atom.shells.size(); ++shell) {
            const double count = atom.shells[shell];
            table.rows.push_back({atom.subTopic, shellLine(static_cast<int>(shell)), "",
                                  QStringLiteral("%1 shell holds %2").arg(ShellNames[shell]).arg(count),
                                  [count](const Inputs&) { return Expect(count); }});
            operands << shellLine(static_cast<int>(shell));
        }
        table.relations.push_back({atom.subTopic, QStringLiteral("electrons = K + L + M + N"), operands,
                                   QStringLiteral("^(?<v>\\d+) electrons in orbit$"), "", sum});
    }
    // The silicon crystal: every core shows silicon's four valence electrons.
    table.rows.push_back({6, QStringLiteral("^(?<v>\\+\\d+)$"), "", "silicon core charge = 4 valence electrons",
                          [](const Inputs&) { return Expect(4.0); }});
    return table;
}

[[maybe_unused]] const bool registered = addTable(atoms());

} // namespace
