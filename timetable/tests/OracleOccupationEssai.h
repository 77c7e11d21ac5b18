#pragma once

// The occupation rule from its definitions, for the property tests: whether
// a placed course of a resource meets a course of ADuree places at APlace on
// the week, within one day.

#include <algorithm>
#include <cstdint>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "storage/tests/EcoleDemoEssai.h"

namespace calvane::essai {

// ACoursIgnore: the course under evaluation, never in its own way.
inline bool RencontreUnCoursDeLaRessource(TEcoleDemoEssai& AEcole, TypeGenreRessource AGenre,
                                          uint32_t ANumero, uint32_t ACoursIgnore, int32_t ASemaine,
                                          uint32_t APlace, uint32_t ADuree, uint32_t AParJour) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  auto& cours = AEcole.Table<TXiCours>();
  for (uint32_t lien : liens.NumerosDeRessource(AGenre, ANumero)) {
    const TypeRelationCoursRessource& relation = liens.Donnees(lien);
    if (relation.NumeroCours == ACoursIgnore) continue;
    const TypeCours& autre = cours.Donnees(relation.NumeroCours);
    if ((autre.Etat != Pose && autre.Etat != Impose) || autre.Parente == CoursFils) continue;
    TypeDomaine semaines = autre.DomaineCours * relation.DomaineRelation;
    // A course of A or B weeks holds its resources on those weeks only.
    if (autre.Periode == SemaineA || autre.Periode == SemaineB)
      semaines = semaines * ParametresDeBase<TParametresAnnee>(*AEcole.FBase)
                                .GetDomaineFrequence(autre.Periode == SemaineA ? 1 : 2);
    if (!semaines.Contient(ASemaine) || autre.Place / AParJour != APlace / AParJour) continue;
    if (autre.Place < APlace + ADuree && APlace < autre.Place + std::max<uint32_t>(autre.Duree, 1))
      return true;
  }
  return false;
}

}  // namespace calvane::essai
