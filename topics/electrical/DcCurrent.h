#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <cstdint>

// "DC Current": how parallel branches divide a current and how Kirchhoff's
// current law balances the currents at a node.  Every set-up restores all
// eleven values, whichever sub-topic it shows.
class DcCurrent : public ValueButtonForm<DcCurrent> {
    Q_OBJECT
public:
    DcCurrent();

    // The results the last drawing kept, readable for tests.
    float equivalentResistance() const { return EquivalentResistance; }
    float branchCurrent(int index) const;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawCurrentDivider();
    void DrawFurtherCurrentDividing();
    void DrawKirchhoffCurrentLaw();
    void DrawFurtherCurrentLaw();


    float BatteryVoltage = 12;
    float SupplyCurrent = 0.1f;
    float NetworkVoltage = 100;
    float Resistance1 = 1000;
    float Resistance2 = 4700;
    float Resistance3 = 5600;
    float Resistance4 = 5000;
    float Resistance5 = 6800;
    float Resistance6 = 100;
    float CurrentA = 0.2f;
    float CurrentB = 0.3f;

    // Results kept from one drawing to the next.
    float EquivalentResistance = 0;
    float BranchCurrent1 = 0;
    float BranchCurrent2 = 0;
    float BranchCurrent3 = 0;
};
