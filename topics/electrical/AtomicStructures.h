#pragma once

#include "shell/SubTopicRow.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

// "Atomic Structures": the hydrogen atom, electron shells, the carbon,
// silicon, copper and germanium atoms with their orbits, covalent bonds in a
// silicon crystal, and pure, N-type and P-type material.  The window takes no
// values; its value panel shows only on the last sub-topic, whose one action
// button steps through the three materials.
class AtomicStructures : public SubTopicTableForm<AtomicStructures> {
    Q_OBJECT
public:
    AtomicStructures();

    void Proc_1() override;
    void results() override;

    // The particles of a nucleus: (x offset, y offset, colour code) triples
    // in entries 1 to 126, read from NucleonTableText when the window loads.
    std::array<int16_t, 127> NucleonTable{};
    // The material of the last sub-topic: 0 pure silicon, 1 N-type, 2 P-type.
    // It lasts while the window is open.
    int16_t MaterialState = 0;

    static const QString NucleonTableText;

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void fillNucleonTable();

    // Sub-topics 0 and 1.
    void DrawHydrogenAtom();
    void DrawElectronShells();
    // Sub-topics 2 to 5: one element from the table of elements.
    void DrawElementAtom(int element);
    void DrawNucleus(int entries);
    void DrawNucleon(int16_t x, int16_t y, int32_t colour);
    void DrawOrbit(double tilt, double a, double b, int16_t electrons, int32_t colour);
    void Resultshell(int16_t k, int16_t l, int16_t m, int16_t n);
    void DrawValenceDiagram(int16_t x, int16_t y, int32_t colour, int16_t electrons, const QString& name);

    // Sub-topics 6 and 7.
    void DrawCovalentBonds();
    void DrawDopedMaterials();
    void DrawValenceAtom(int16_t x, int16_t y, int16_t electrons, const QString& name);
    void DrawBondedAtom(int16_t x, int16_t y);
    // An atom of the lattice; without its nucleus where a dopant's stands.
    void DrawLatticeAtom(int16_t x, int16_t y, bool withNucleus = true, bool withLowerElectron = true);
    void drawDopedBlock(int16_t material);
    void drawLatticeKey();

    // The shared parts of every atom figure.
    // The point 30 units from (x, y) at the angle (degrees), found by an
    // invisible radius: the drawing position where the radius ends.
    QPoint valencePoint(int16_t x, int16_t y, double angle);
    // An electron: a disc of radius 5 with a white "-" centred at its
    // centre + (dashX, -dashUp).
    void drawElectron(int16_t x, int16_t y, int32_t colour, int16_t dashX, int16_t dashUp);
    // A nucleus: an outlined disc of radius 8 with its charge centred
    // textUp units above its centre.
    void drawNucleus(int16_t x, int16_t y, int32_t colour, const QString& charge, int16_t textUp,
                     int32_t textColour);
};
