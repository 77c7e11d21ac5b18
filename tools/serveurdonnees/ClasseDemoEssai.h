#pragma once

// A class added to the demonstration base beside 4A: its level, its constraints, and the terms
// of another class.

#include <cstdint>

namespace calvane {

class TBaseXiMrv;
struct TypeClasse;
struct TypeNiveau;

// The level ANiveau and the class AClasse of that level made, with constraints of its own and
// the term settings of the class AModele; the class's number.
uint32_t CreerClasseDemo(TBaseXiMrv& ABase, const TypeNiveau& ANiveau, TypeClasse AClasse,
                         uint32_t AModele);

}  // namespace calvane
