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
    double equivalentResistance() const { return EquivalentResistance; }
    double branchCurrent(int index) const;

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


    double BatteryVoltage = 12;
    double SupplyCurrent = 0.1;
    double NetworkVoltage = 100;
    double Resistance1 = 1000;
    double Resistance2 = 4700;
    double Resistance3 = 5600;
    double Resistance4 = 5000;
    double Resistance5 = 6800;
    double Resistance6 = 100;
    double CurrentA = 0.2;
    double CurrentB = 0.3;

    // Results kept from one drawing to the next.
    double EquivalentResistance = 0;
    double BranchCurrent1 = 0;
    double BranchCurrent2 = 0;
    double BranchCurrent3 = 0;
};
