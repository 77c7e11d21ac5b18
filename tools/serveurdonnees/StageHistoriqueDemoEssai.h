#pragma once

// A class of the demonstration base whose only internship is of a past year: class "3B" with
// Paul ROUX, whose internship "Stage de troisième" of last year belongs to no session of this
// year. Made before the base's image, like the other additions.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no internship type or no class with a level, whose level 3B takes.
void AjouterStageHistoriqueDemo(TBaseXiMrv& ABase);

}  // namespace calvane
