#pragma once

// The company of Léa's internship, with her internship tutor: "Librairie du Centre", at 12 rue
// des Lilas, whose tutor Marc LEROY (login marc.leroy, password Demo8) follows her February
// internship. Made before the base's image, like the other additions.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no internship.
void AjouterEntrepriseDemo(TBaseXiMrv& ABase);
// With that company, a second internship of Léa's, at another company, "Garage des Tilleuls",
// whose tutor Sophie GIRARD (login sophie.girard, password Demo13) follows it and wrote its
// appraisal: what LEROY must not reach through his intern. Nothing when the base has no internship.
void AjouterAutreEntrepriseDemo(TBaseXiMrv& ABase);

}  // namespace calvane
