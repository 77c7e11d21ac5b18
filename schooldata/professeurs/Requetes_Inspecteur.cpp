/*
 * Goes from an inspector to his disciplines and from each discipline to its teachers; the
 * yes-or-no question is answered by searching that same list.
 */
#include "schooldata/professeurs/Requetes_Inspecteur.h"

#include <algorithm>
#include <set>

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"

namespace calvane {

std::vector<uint32_t> TRequetesInspecteur::ProfesseursDInspecteur(uint32_t AInspecteur) {
  // An inspector missing from his table gets an empty list, even if relation rows still carry his
  // number.
  if (!FInspecteurs.ArticleExiste(AInspecteur)) return {};
  // The set both sorts and removes repeats: disciplines bringing teachers 7, 2 and 7, 9 give 2, 7,
  // 9.
  std::set<uint32_t> professeurs;
  for (uint32_t discipline : FRelationsInspecteurs.DisciplinesDInspecteur(AInspecteur)) {
    if (!FDisciplines.ArticleExiste(discipline)) continue;
    for (uint32_t professeur : FRelationsProfesseurs.ProfesseursDeDiscipline(discipline))
      professeurs.insert(professeur);
  }
  return {professeurs.begin(), professeurs.end()};
}

bool TRequetesInspecteur::EstProfesseurDInspecteur(uint32_t AProfesseur, uint32_t AInspecteur) {
  // Number 0 is refused for either side before any table is read.
  if (AProfesseur == 0 || AInspecteur == 0) return false;
  const std::vector<uint32_t> professeurs = ProfesseursDInspecteur(AInspecteur);
  // The binary search is correct only because the list arrives in increasing order.
  return std::binary_search(professeurs.begin(), professeurs.end(), AProfesseur);
}

}  // namespace calvane
