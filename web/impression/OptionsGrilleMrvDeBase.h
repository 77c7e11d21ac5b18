#pragma once

namespace calvane {

class TBaseXiMrv;
class TOptionsImprimableGrilleMrv;

// The defaults a school grid takes from the base's weekly grid: the printed hours, the places
// per day and per sequence, the breaks and the half-board period.
void InitialiserOptionsGrilleMrvDeBase(TOptionsImprimableGrilleMrv& AOptions, TBaseXiMrv& ABase);

}  // namespace calvane
