#include "toolbox/ToolboxWindows.h"

#include "platform/FormRegistry.h"
#include "toolbox/TB_AveACVI.h"
#include "toolbox/TB_Capscalc.h"
#include "toolbox/TB_CurrentDiv.h"
#include "toolbox/TB_DCpower.h"
#include "toolbox/TB_Indcalc.h"
#include "toolbox/TB_Kirchhoffs.h"
#include "toolbox/TB_OhmsLaw.h"
#include "toolbox/TB_ParallelC.h"
#include "toolbox/TB_ParallelR.h"
#include "toolbox/TB_ParImped.h"
#include "toolbox/TB_Peak_RMS.h"
#include "toolbox/TB_PhaseAMP.h"
#include "toolbox/TB_Phasecal.h"
#include "toolbox/TB_PrefRvalues.h"
#include "toolbox/TB_RatioVip.h"
#include "toolbox/TB_RCcalc.h"
#include "toolbox/TB_RCpower.h"
#include "toolbox/TB_ResistorColourCodes.h"
#include "toolbox/TB_RLcalc.h"
#include "toolbox/TB_RLpower.h"
#include "toolbox/TB_SeriesCap.h"
#include "toolbox/TB_SeriesR.h"
#include "toolbox/TB_SeriImped.h"
#include "toolbox/TB_Shunts.h"
#include "toolbox/TB_StarDelta.h"
#include "toolbox/TB_VoltsDiv.h"
#include "toolbox/TB_Wheatstone.h"
#include "toolbox/TB_WorkingVIR.h"

void registerToolboxWindows(FormRegistry& registry)
{
    // DC calculations.
    registry.registerForm(QStringLiteral("TB_CurrentDiv"), [] { return new TB_CurrentDiv; });
    registry.registerForm(QStringLiteral("TB_DCpower"), [] { return new TB_DCpower; });
    registry.registerForm(QStringLiteral("TB_Kirchhoffs"), [] { return new TB_Kirchhoffs; });
    registry.registerForm(QStringLiteral("TB_OhmsLaw"), [] { return new TB_OhmsLaw; });
    registry.registerForm(QStringLiteral("TB_VoltsDiv"), [] { return new TB_VoltsDiv; });
    registry.registerForm(QStringLiteral("TB_WorkingVIR"), [] { return new TB_WorkingVIR; });
    registry.registerForm(QStringLiteral("TB_ParallelR"), [] { return new TB_ParallelR; });
    registry.registerForm(QStringLiteral("TB_SeriesR"), [] { return new TB_SeriesR; });
    registry.registerForm(QStringLiteral("TB_Shunts"), [] { return new TB_Shunts; });
    registry.registerForm(QStringLiteral("TB_PrefRvalues"), [] { return new TB_PrefRvalues; });
    registry.registerForm(QStringLiteral("TB_ResistorColourCodes"), [] { return new TB_ResistorColourCodes; });
    registry.registerForm(QStringLiteral("TB_Wheatstone"), [] { return new TB_Wheatstone; });
    registry.registerForm(QStringLiteral("TB_StarDelta"), [] { return new TB_StarDelta; });

    // AC calculations.
    registry.registerForm(QStringLiteral("TB_AveACVI"), [] { return new TB_AveACVI; });
    registry.registerForm(QStringLiteral("TB_Peak_RMS"), [] { return new TB_Peak_RMS; });
    registry.registerForm(QStringLiteral("TB_PhaseAMP"), [] { return new TB_PhaseAMP; });
    registry.registerForm(QStringLiteral("TB_Phasecal"), [] { return new TB_Phasecal; });
    registry.registerForm(QStringLiteral("TB_Capscalc"), [] { return new TB_Capscalc; });
    registry.registerForm(QStringLiteral("TB_Indcalc"), [] { return new TB_Indcalc; });
    registry.registerForm(QStringLiteral("TB_ParallelC"), [] { return new TB_ParallelC; });
    registry.registerForm(QStringLiteral("TB_SeriesCap"), [] { return new TB_SeriesCap; });
    registry.registerForm(QStringLiteral("TB_RatioVip"), [] { return new TB_RatioVip; });
    registry.registerForm(QStringLiteral("TB_RCcalc"), [] { return new TB_RCcalc; });
    registry.registerForm(QStringLiteral("TB_RCpower"), [] { return new TB_RCpower; });
    registry.registerForm(QStringLiteral("TB_RLcalc"), [] { return new TB_RLcalc; });
    registry.registerForm(QStringLiteral("TB_RLpower"), [] { return new TB_RLpower; });
    registry.registerForm(QStringLiteral("TB_SeriImped"), [] { return new TB_SeriImped; });
    registry.registerForm(QStringLiteral("TB_ParImped"), [] { return new TB_ParImped; });
}
