/*
 * Pairs the names of eight mechanics windows with small factories that build them. Each lambda
 * captures nothing and creates a fresh window whenever it is called, so the caller receives a raw
 * pointer and with it the question of ownership.
 */
#include "topics/mechanics/MechanicsWindows.h"

#include "platform/FormRegistry.h"
#include "topics/mechanics/AreaOccupied.h"
#include "topics/mechanics/CompoundMeasures.h"
#include "topics/mechanics/Geometry.h"
#include "topics/mechanics/Machines.h"
#include "topics/mechanics/Optics.h"
#include "topics/mechanics/MotionForce.h"
#include "topics/mechanics/SurfaceAreaSymmetry.h"
#include "topics/mechanics/Volume.h"

void registerMechanicsTopicWindows(FormRegistry& registry)
{
    // One registration line per window, in contents order.
    registry.registerForm(QStringLiteral("AreaOccupied"), [] { return new AreaOccupied; });
    registry.registerForm(QStringLiteral("SurfaceAreaSymmetry"), [] { return new SurfaceAreaSymmetry; });
    registry.registerForm(QStringLiteral("Volume"), [] { return new Volume; });
    registry.registerForm(QStringLiteral("CompoundMeasures"), [] { return new CompoundMeasures; });
    registry.registerForm(QStringLiteral("Geometry"), [] { return new Geometry; });
    // The key is spelled as in MotionForce.cpp, where it also feeds formNumberOf and the base
    // constructor; a rename has to reach all three.
    registry.registerForm(QStringLiteral("MotionForce"), [] { return new MotionForce; });
    registry.registerForm(QStringLiteral("Machines"), [] { return new Machines; });
    registry.registerForm(QStringLiteral("Optics"), [] { return new Optics; });
}
