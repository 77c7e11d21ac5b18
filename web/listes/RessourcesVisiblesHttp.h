#pragma once

#include <cstdint>

#include "http/espaces/Type_GenreEspace.h"

namespace calvane {

class TBaseXiMrv;
class TUtilitaireListeDeProfesseur;

// Whether the user of a teachers' or staff space may name that class (or group, with AGroupe) in
// a call: a teacher the classes and groups his space offers him (his main-teacher classes, those
// of his services and courses); a staff member the classes and groups linked to him, and a group
// one of whose classes is linked to him. Nobody in another space; never a missing row. Main
// thread only.
bool EstClasseOuGroupeVisible(TBaseXiMrv& ABaseXi, const TUtilitaireListeDeProfesseur& AProfesseurs,
                              TypeGenreEspace AEspace, uint32_t AUtilisateur, bool AGroupe,
                              uint32_t ARessource);

}  // namespace calvane
