/*
 * Keeps the last mask made for a teacher alone on a course and gives it again while the run, the
 * course, the weeks and the form asked stay the same. Masque reads the weeks of the teacher's
 * relations first, since they, not his number, decide whether the kept mask fits.
 */
#include "timetable/masque/MrvMasqueProfesseurPartage.h"

#include <span>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/masque/MrvRelationsCoursParRessource.h"

namespace calvane {

const TMasqueCours* TMasqueProfesseurPartage::Masque(
    TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t AProfesseur,
    bool ASurUneSeulePlace, const TypeDomaine& ADomaine,
    const TRelationsCoursParRessource* ARelationsParRessource, uint64_t APassage) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  if (AProfesseur == 0 || !cours.ArticleExiste(ACours) ||
      cours.Donnees(ACours).Parente == CoursPere)
    return nullptr;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  // His relations as the mask finds them.
  std::vector<uint32_t> parIndex;
  std::span<const uint32_t> liens;
  if (ARelationsParRessource && ARelationsParRessource->Couvre(ACours)) {
    liens = ARelationsParRessource->Relations(Professeur, AProfesseur);
  } else {
    parIndex = relations.NumerosDeCoursEtRessource(ACours, Professeur, AProfesseur);
    liens = parIndex;
  }
  // Read at every call, even when the mask is reused, because these weeks are part of the
  // comparison.
  FLues.clear();
  for (uint32_t relation : liens) FLues.push_back(relations.Donnees(relation).DomaineRelation);
  // ABase and ADateEffet are not compared, so a change of either needs a new APassage.
  if (FMasque && APassage == FPassage && ACours == FCours &&
      ASurUneSeulePlace == FSurUneSeulePlace && ADomaine == FDomaine && FLues == FSemaines)
    return FMasque.get();
  // This frees the previous mask: a pointer returned earlier is valid only until a call that makes
  // a new one.
  FMasque = std::make_unique<TMasqueCours>(ABase, ADateEffet, ACours, AProfesseur, AProfesseur,
                                           Professeur, Professeur, ASurUneSeulePlace, ADomaine,
                                           ARelationsParRessource);
  ++FFaits;
  FPassage = APassage;
  FCours = ACours;
  FSurUneSeulePlace = ASurUneSeulePlace;
  FDomaine = ADomaine;
  FSemaines.swap(FLues);
  return FMasque.get();
}

}  // namespace calvane
