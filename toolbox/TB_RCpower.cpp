/*
 * Describes a resistor and capacitor in series as a constant Circuit, with capacitive reactance,
 * labels and examples, and passes it to SeriesPowerForm, adding no calculation here.
 */
#include "toolbox/TB_RCpower.h"

#include "toolbox/Reactance.h"

namespace {

const SeriesPowerForm::Circuit RcCircuit{
    "Capacitance C",
    &valueKinds::Capacitance,
    reactance::capacitive,
    "(VC\u00B2 + VR\u00B2)",
    60,
    "R and C",
    7,
    "Freq = 5kHz : C = 100nF : R = 1kOhms : Irms = 20mA",
    "Freq = 1.5kHz : C = 470nF : R = 1kOhms : Irms = 20mA",
    false,
};

} // namespace

TB_RCpower::TB_RCpower()
    : SeriesPowerForm(QStringLiteral("TB_RCpower"), QStringLiteral("Power Factors in RC Circuit."), RcCircuit)
{
}
