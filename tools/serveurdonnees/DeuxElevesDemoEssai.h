#pragma once

// A second pupil for the demonstration base: Tom BERNARD of class 4A, so that a roll call holds
// two pupils, with his pupil login "tom.bernard" (password "Demo6"), and an absence motive
// "Malade" that a roll call may give, and a second teacher, Claire MOREAU ("claire.moreau",
// password "Demo7"), with DUPONT's rights but none of his services or lessons. Made before the
// base's image, like the other additions.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no class 4A.
void AjouterDeuxiemeEleveDemo(TBaseXiMrv& ABase);

}  // namespace calvane
