/*
 * Ties the name of each calculator window to a small function that creates it, and lists the names
 * of those that no menu opens. Registering builds no window: the constructor runs only when the
 * stored function is called. The third group of registrations and the list at the end hold the
 * same 17 names in the same order, but nothing in the code links them, so a change to one has to
 * be made in the other by hand.
 */
#include "toolbox/ToolboxWindows.h"

#include "platform/FormRegistry.h"
#include "toolbox/TB_Addpos.h"
#include "toolbox/TB_Subpos.h"
#include "toolbox/TB_Binadd.h"
#include "toolbox/TB_Complement.h"
#include "toolbox/TB_DegtoRad.h"
#include "toolbox/TB_DecimaltoBCD.h"
#include "toolbox/TB_HextoDec.h"
#include "toolbox/TB_Rounding.h"
#include "toolbox/TB_Baselen.h"
#include "toolbox/TB_SinAngle.h"
#include "toolbox/TB_Rectadd.h"
#include "toolbox/TB_Rectpol.h"
#include "toolbox/TB_Diff.h"
#include "toolbox/TB_Invert.h"
#include "toolbox/TB_Summ.h"
#include "toolbox/TB_Rectif.h"
#include "toolbox/TB_Heatsink.h"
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

// Fills the registry it is given and keeps no reference to it. The lambdas capture nothing, so
// they stay valid after this function returns.
void registerToolboxWindows(FormRegistry& registry)
{
    // DC calculations.
    registry.registerForm(QStringLiteral("TB_CurrentDiv"), [] { return new TB_CurrentDiv; });
    // The string is the key and the class after new is what gets built. The compiler catches a
    // misspelt class but not a misspelt string, nor a string paired with the wrong class.
    registry.registerForm(QStringLiteral("TB_DCpower"), [] { return new TB_DCpower; });
    // Each call of such a function makes a new object and hands back a plain pointer, so two calls
    // give two separate windows with their own entered values. Nothing here keeps or deletes them.
    registry.registerForm(QStringLiteral("TB_Kirchhoffs"), [] { return new TB_Kirchhoffs; });
    registry.registerForm(QStringLiteral("TB_OhmsLaw"), [] { return new TB_OhmsLaw; });
    // The classes are created without arguments, so a window added here needs a constructor that
    // can be called that way.
    registry.registerForm(QStringLiteral("TB_VoltsDiv"), [] { return new TB_VoltsDiv; });
    // The key repeats the name that the TB_WorkingVIR constructor passes to ToolboxForm; a rename
    // has to cover both places.
    registry.registerForm(QStringLiteral("TB_WorkingVIR"), [] { return new TB_WorkingVIR; });
    registry.registerForm(QStringLiteral("TB_ParallelR"), [] { return new TB_ParallelR; });
    registry.registerForm(QStringLiteral("TB_SeriesR"), [] { return new TB_SeriesR; });
    registry.registerForm(QStringLiteral("TB_Shunts"), [] { return new TB_Shunts; });
    registry.registerForm(QStringLiteral("TB_PrefRvalues"), [] { return new TB_PrefRvalues; });
    registry.registerForm(QStringLiteral("TB_ResistorColourCodes"), [] { return new TB_ResistorColourCodes; });
    // The same holds here: the TB_Wheatstone constructor passes this very name to its base.
    registry.registerForm(QStringLiteral("TB_Wheatstone"), [] { return new TB_Wheatstone; });
    registry.registerForm(QStringLiteral("TB_StarDelta"), [] { return new TB_StarDelta; });

    // AC calculations.
    registry.registerForm(QStringLiteral("TB_AveACVI"), [] { return new TB_AveACVI; });
    // Keys copy the class name to the letter, here with its second underscore.
    registry.registerForm(QStringLiteral("TB_Peak_RMS"), [] { return new TB_Peak_RMS; });
    registry.registerForm(QStringLiteral("TB_PhaseAMP"), [] { return new TB_PhaseAMP; });
    // Capitals vary from name to name, as in TB_Phasecal beside TB_PhaseAMP, so a key is best
    // copied from its class rather than typed from memory.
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

    // Further calculators: numbers, bases, angles, complex numbers,
    // operational amplifiers, rectifiers and heat sinks.  No menu opens them.
    registry.registerForm(QStringLiteral("TB_Addpos"), [] { return new TB_Addpos; });
    // From this group on, a name added or removed here needs the same change in
    // calculatorsWithoutMenu. A name left only in that list would have no function registered here
    // to create its window.
    registry.registerForm(QStringLiteral("TB_Subpos"), [] { return new TB_Subpos; });
    registry.registerForm(QStringLiteral("TB_Binadd"), [] { return new TB_Binadd; });
    registry.registerForm(QStringLiteral("TB_Complement"), [] { return new TB_Complement; });
    registry.registerForm(QStringLiteral("TB_DegtoRad"), [] { return new TB_DegtoRad; });
    registry.registerForm(QStringLiteral("TB_DecimaltoBCD"), [] { return new TB_DecimaltoBCD; });
    registry.registerForm(QStringLiteral("TB_HextoDec"), [] { return new TB_HextoDec; });
    registry.registerForm(QStringLiteral("TB_Rounding"), [] { return new TB_Rounding; });
    registry.registerForm(QStringLiteral("TB_Baselen"), [] { return new TB_Baselen; });
    registry.registerForm(QStringLiteral("TB_SinAngle"), [] { return new TB_SinAngle; });
    registry.registerForm(QStringLiteral("TB_Rectadd"), [] { return new TB_Rectadd; });
    registry.registerForm(QStringLiteral("TB_Rectpol"), [] { return new TB_Rectpol; });
    registry.registerForm(QStringLiteral("TB_Diff"), [] { return new TB_Diff; });
    registry.registerForm(QStringLiteral("TB_Invert"), [] { return new TB_Invert; });
    registry.registerForm(QStringLiteral("TB_Summ"), [] { return new TB_Summ; });
    registry.registerForm(QStringLiteral("TB_Rectif"), [] { return new TB_Rectif; });
    // A further window needs its header included above as well, because new requires the complete
    // class and not just a forward declaration.
    registry.registerForm(QStringLiteral("TB_Heatsink"), [] { return new TB_Heatsink; });
}

// Hands out one shared list, read-only for the caller. It holds names only and does not touch a
// registry, so calling it registers nothing.
const QStringList& calculatorsWithoutMenu()
{
    // Built on the first call and once only, even if several threads arrive together, as the
    // language guarantees for a local static. The order of the entries is part of the result,
    // since the header promises it as the order of a tour; sorting them would change that tour.
    static const QStringList names = {
        QStringLiteral("TB_Addpos"),
        QStringLiteral("TB_Subpos"),
        QStringLiteral("TB_Binadd"),
        QStringLiteral("TB_Complement"),
        QStringLiteral("TB_DegtoRad"),
        QStringLiteral("TB_DecimaltoBCD"),
        QStringLiteral("TB_HextoDec"),
        QStringLiteral("TB_Rounding"),
        QStringLiteral("TB_Baselen"),
        QStringLiteral("TB_SinAngle"),
        QStringLiteral("TB_Rectadd"),
        QStringLiteral("TB_Rectpol"),
        QStringLiteral("TB_Diff"),
        QStringLiteral("TB_Invert"),
        QStringLiteral("TB_Summ"),
        QStringLiteral("TB_Rectif"),
        QStringLiteral("TB_Heatsink"),
    };
    // The reference stays good until the static is destroyed at program exit. A caller that wants
    // to alter the list has to take a copy, which Qt makes cheaply by sharing the data until one
    // side changes.
    return names;
}
