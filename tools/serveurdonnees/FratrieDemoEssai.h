#pragma once

// A second child for Léa's father: Jules PETIT of class 4A ("jules.petit", password "Demo9"),
// with a 9 in the demonstration's first assessment, so that the parents' space has a child
// chooser and each child's pages hold data of their own. Made before the base's image, like
// the other additions.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no class 4A or no responsible person.
void AjouterDeuxiemeEnfantDemo(TBaseXiMrv& ABase);

}  // namespace calvane
