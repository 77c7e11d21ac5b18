#pragma once

#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/droits/UtilitaireHttpDroitCS.h"

namespace calvane {

// Which tabs the user of a web session may open: teachers and staff members by the web rights
// of their profile (a tab without a rule is open to them), every other kind of user all of
// them. One per school base, first of its helpers. Main thread only.
class TUtilitaireHttpDroits : public TUtilitaireHttpDroitCS {
  CALVANE_CLASSE(TUtilitaireHttpDroits, TUtilitaireHttpDroitCS)

 public:
  using TUtilitaireHttpDroitCS::TUtilitaireHttpDroitCS;

  bool EstOngletAutorise(uint32_t AUtilisateur, TypeHttpRessource AGenre,
                         TypeGenreOngletInternet AOnglet) const;
  bool OngletAutoriseProfesseur(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet) const;
  bool OngletAutorisePersonnel(uint32_t APersonnel, TypeGenreOngletInternet AOnglet) const;
};

}  // namespace calvane
