/*
 * Records which label a course carries in which week, and answers queries by course, by label or
 * by set of weeks. Three indexes serve the lookups; the one on course and week is unique, so a
 * week lookup yields at most one row. Queries over a set of weeks either filter the rows of the
 * course or walk the week numbers and look each one up. A relation number of 0 means that no row
 * was found.
 */
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"

#include <set>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Weeks are looked at up to the last one a week vector can hold.
constexpr uint32_t KDerniereSemaineEtiquettes = 55;

}  // namespace

TXiRelationCoursEtiquette::TXiRelationCoursEtiquette(TXiCours& ACours,
                                                     TXiEtiquetteCours& AEtiquettes)
    : FCours(ACours), FEtiquettes(AEtiquettes) {
  FIndexCoursEtiquette = CreerIndex(false, {"NumeroCours", "NumeroEtiquetteCours", "Semaine"});
  FIndexEtiquetteCours = CreerIndex(false, {"NumeroEtiquetteCours", "NumeroCours", "Semaine"});
  FIndexCoursSemaine = CreerIndex(true, {"NumeroCours", "Semaine"});
}

void TXiRelationCoursEtiquette::DeclarerReferencements() {
  DeclarerReferencement("NumeroCours", &FCours, false);
  DeclarerReferencement("NumeroEtiquetteCours", &FEtiquettes, false);
}

// The 2 limits the match to course and week, so the zeros given for the row number and the label
// play no part.
uint32_t TXiRelationCoursEtiquette::RelationDeCoursEtSemaine(uint32_t ACours, uint32_t ASemaine) {
  return FIndexCoursSemaine->ChercherNumero(TypeRelationCoursEtiquette{0, ACours, 0, ASemaine}, 2);
}

std::vector<uint32_t> TXiRelationCoursEtiquette::RelationsDeCours(uint32_t ACours) {
  return FIndexCoursEtiquette->NumerosPourCle(TypeRelationCoursEtiquette{0, ACours, 0, 0}, 1);
}

std::vector<uint32_t> TXiRelationCoursEtiquette::RelationsDEtiquette(uint32_t AEtiquette) {
  return FIndexEtiquetteCours->NumerosPourCle(TypeRelationCoursEtiquette{0, 0, AEtiquette, 0}, 1);
}

// Filters the rows of the course instead of walking the weeks. The result keeps the index order,
// by label and then by week, so it is not in plain week order.
std::vector<uint32_t> TXiRelationCoursEtiquette::RelationsDeCoursSurDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> relations;
  for (uint32_t numero : RelationsDeCours(ACours))
    if (ADomaine.Contient(static_cast<int32_t>(Donnees(numero).Semaine)))
      relations.push_back(numero);
  return relations;
}

uint32_t TXiRelationCoursEtiquette::EtiquetteDeRelation(uint32_t ARelation) const {
  return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroEtiquetteCours : 0;
}

uint32_t TXiRelationCoursEtiquette::EtiquetteDeCoursEtSemaine(uint32_t ACours, uint32_t ASemaine) {
  return EtiquetteDeRelation(RelationDeCoursEtSemaine(ACours, ASemaine));
}

// Writes only the weeks that have a row. The other entries keep what the caller put there, so a
// reused vector must be reset first if old labels are not wanted.
void TXiRelationCoursEtiquette::EtiquettesParSemaine(TVecteurSemaineCardinal& AEtiquettes,
                                                     uint32_t ACours, const TypeDomaine& ADomaine) {
  for (uint32_t semaine = 1; semaine <= KDerniereSemaineEtiquettes; ++semaine) {
    if (!ADomaine.Contient(static_cast<int32_t>(semaine))) continue;
    const uint32_t relation = RelationDeCoursEtSemaine(ACours, semaine);
    // The second test keeps the index within the vector before it is narrowed to uint8_t.
    if (relation != 0 && semaine <= static_cast<uint32_t>(TVecteurSemaineCardinal::kNombreSemaines))
      AEtiquettes.SetValeur(static_cast<uint8_t>(semaine), Donnees(relation).NumeroEtiquetteCours);
  }
}

bool TXiRelationCoursEtiquette::EtiquetteUniqueSurDomaine(uint32_t ACours,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t& AEtiquette) {
  AEtiquette = 0;
  bool unique = false;
  std::set<uint32_t> etiquettes;
  for (uint32_t semaine = 1; semaine <= KDerniereSemaineEtiquettes; ++semaine) {
    if (!ADomaine.Contient(static_cast<int32_t>(semaine))) continue;
    const uint32_t relation = RelationDeCoursEtSemaine(ACours, semaine);
    if (relation != 0) etiquettes.insert(Donnees(relation).NumeroEtiquetteCours);
    // Labels 12 and 12 on weeks 3 and 4 keep the set at size 1 and the walk goes on; labels 12 and
    // 15 bring it to 2 and end it. A week of the set without a row ends it too.
    unique = relation != 0 && etiquettes.size() == 1;
    if (!unique) return false;
  }
  // The only write of a label: on each path that answers false, AEtiquette keeps the 0 set at the
  // start.
  if (unique) AEtiquette = *etiquettes.begin();
  return unique;
}

std::unique_ptr<TXiRelationCoursEtiquette> TXiRelationCoursEtiquette::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationCoursEtiquette>(TableDeBase<TXiCours>(ABase),
                                                 TableDeBase<TXiEtiquetteCours>(ABase));
}

}  // namespace calvane
