#pragma once

// What the families of 4A may ask for next year in the demonstration base: the level 4EME
// leads to "2GT", offered by LYCEE HUGO, and to "CAP", whose speciality "CUISINE" LYCEE HUGO
// offers too. In the first round, open all year, a family ranks two requests, each with its
// speciality, the establishment it would like and a comment.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no level 4EME.
void AjouterOrientationsDemo(TBaseXiMrv& ABase);

}  // namespace calvane
