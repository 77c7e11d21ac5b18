#pragma once

// The academy's pedagogical inspector of mathematics, Hélène VIDAL (login helene.vidal, password
// Demo11), who inspects DUPONT, the base's mathematics teacher, and reads his homework book, which
// he lets her read; and Luc FABRE, a history teacher (login luc.fabre, password Demo12) whom she
// does not inspect. Made before the base's image, like the other additions.

#include <cstdint>

namespace calvane {

class TBaseXiMrv;

struct TypeAcademieDemo {
  uint32_t Inspecteur = 0;
  uint32_t ProfesseurInspecte = 0;
  uint32_t ProfesseurNonInspecte = 0;
};

// Nothing (zeros) when the base has no DUPONT.
TypeAcademieDemo AjouterAcademieDemo(TBaseXiMrv& ABase);

}  // namespace calvane
