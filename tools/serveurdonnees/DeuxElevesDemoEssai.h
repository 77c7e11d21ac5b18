#pragma once

// A second pupil for the demonstration base: Tom BERNARD of class 4A, so that a roll call holds
// two pupils, with his pupil login "tom.bernard" (password "Demo6"), and an absence motive
// "Malade" that a roll call may give, and a second teacher, Claire MOREAU ("claire.moreau",
// password "Demo7"), with DUPONT's rights but none of his services or lessons. Made before the
// base's image, like the other additions.

#include <cstdint>

namespace calvane {

class TBaseXiMrv;

// A pupil of no class yet, with a pupil login (compared as the demonstration's are).
uint32_t CreerEleveDemo(TBaseXiMrv& ABase, const char* ALogin, const char* AMotDePasse,
                        const char* ANom, const char* APrenom);

// A teacher with DUPONT's rights and a teacher login (compared as the demonstration's are), of
// no service yet; 0 when the base has no DUPONT.
uint32_t CreerProfesseurDemo(TBaseXiMrv& ABase, const char* ALogin, const char* AMotDePasse,
                             const char* ANom, const char* APrenom);

// The pupil in the class from the start of the year on.
void InscrireEleveDemo(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse);

// The pupil's grade (out of 20) in the demonstration's first assessment; nothing when the base
// has no assessment.
void NoterPremierDevoirDemo(TBaseXiMrv& ABase, uint32_t AEleve, int32_t ANote);

// Nothing when the base has no class 4A.
void AjouterDeuxiemeEleveDemo(TBaseXiMrv& ABase);

}  // namespace calvane
