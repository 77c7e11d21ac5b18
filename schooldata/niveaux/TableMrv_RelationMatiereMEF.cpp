#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"

#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/parametres/ParametresPrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationMatiereMEF::TXiRelationMatiereMEF(TParametresPrevisionnel& APrevisionnel,
                                             TXiDiscipline& ADisciplines, TXiMatiere& AMatieres,
                                             TXiMEF& AMEFs, TXiPonderation& APonderations)
    : FPrevisionnel(APrevisionnel),
      FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FMEFs(AMEFs),
      FPonderations(APonderations) {
  FIndexMEFMatiereModaliteMere =
      CreerIndex(false, {"NumeroMEF", "NumeroMatiere", "ModaliteDElection", "NumeroRelationMere"});
  FIndexMatiereMEFModaliteMere =
      CreerIndex(false, {"NumeroMatiere", "NumeroMEF", "ModaliteDElection", "NumeroRelationMere"});
  FIndexMEFMatiereModalite = CreerIndex(false, {"NumeroMEF", "NumeroMatiere", "ModaliteDElection"});
  FIndexMEFProgramme =
      CreerIndex(false, {"NumeroMEF", "NumeroMatiere", "ModaliteDElection", "NumeroPonderation",
                         "DureeClasseEtablissement", "DureeDedoubleeEtablissement",
                         "DureeReduiteEtablissement"});
  FIndexDiscipline = CreerIndex(false, {"NumeroDiscipline"});
  FIndexPonderation = CreerIndex(false, {"NumeroPonderation"});
  FIndexMere = CreerIndex(false, {"NumeroRelationMere"});
}

void TXiRelationMatiereMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, true);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroMEF", &FMEFs, false);
  DeclarerReferencement("NumeroPonderation", &FPonderations, false);
  DeclarerReferencement("NumeroRelationMere", this, true);
}

void TXiRelationMatiereMEF::DeclarerValeursInterdites() {
  if (FMatieres.MatiereVide() != 0)
    DeclarerValeurInterdite("NumeroMatiere", FMatieres.MatiereVide());
}

void TXiRelationMatiereMEF::InitialiserNouvelArticle(TypeRelationMatiereMEF& AArticle) const {
  TXiRelationMatiereMEF_Base::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroPonderation = FPonderations.PonderationParDefaut();
  AArticle.EffectifParGroupe = FPrevisionnel.GetNombreElevesParGroupeParDefaut();
}

template <class F>
std::vector<uint32_t> TXiRelationMatiereMEF::Filtrer(std::vector<uint32_t> ARelations,
                                                     F AGarder) const {
  std::erase_if(ARelations, [&](uint32_t ARelation) { return !AGarder(Donnees(ARelation)); });
  return ARelations;
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeDiscipline(uint32_t ADiscipline) {
  TypeRelationMatiereMEF cle;
  cle.NumeroDiscipline = ADiscipline;
  return FIndexDiscipline->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeMatiere(uint32_t AMatiere) {
  TypeRelationMatiereMEF cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiereMEFModaliteMere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeMEF(uint32_t AMEF) {
  TypeRelationMatiereMEF cle;
  cle.NumeroMEF = AMEF;
  return FIndexMEFProgramme->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDePonderation(uint32_t APonderation) {
  TypeRelationMatiereMEF cle;
  cle.NumeroPonderation = APonderation;
  return FIndexPonderation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeMEFAvecEffectif(uint32_t AMEF,
                                                                        uint32_t AEffectif) {
  return Filtrer(RelationsDeMEF(AMEF), [&](const TypeRelationMatiereMEF& ARelation) {
    return ARelation.Effectif == AEffectif;
  });
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeMatiereAvecEffectifParGroupe(
    uint32_t AMatiere, uint32_t AEffectifParGroupe) {
  return Filtrer(RelationsDeMatiere(AMatiere), [&](const TypeRelationMatiereMEF& ARelation) {
    return ARelation.EffectifParGroupe == AEffectifParGroupe;
  });
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeMatiereAvecDiscipline(
    uint32_t AMatiere, uint32_t ADiscipline) {
  return Filtrer(RelationsDeMatiere(AMatiere), [&](const TypeRelationMatiereMEF& ARelation) {
    return ARelation.NumeroDiscipline == ADiscipline;
  });
}

void TXiRelationMatiereMEF::MatieresDeRelation(uint32_t ARelation, uint32_t& AMatiereMere,
                                               uint32_t& AMatiere) const {
  AMatiereMere = 0;
  AMatiere = 0;
  if (!ArticleExiste(ARelation)) return;
  const TypeRelationMatiereMEF& relation = Donnees(ARelation);
  AMatiere = relation.NumeroMatiere;
  AMatiereMere = ArticleExiste(relation.NumeroRelationMere)
                     ? Donnees(relation.NumeroRelationMere).NumeroMatiere
                     : relation.NumeroMatiere;
}

std::unique_ptr<TXiRelationMatiereMEF> TXiRelationMatiereMEF::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationMatiereMEF>(
      ParametresDeBase<TParametresPrevisionnel>(ABase), TableDeBase<TXiDiscipline>(ABase),
      TableDeBase<TXiMatiere>(ABase), TableDeBase<TXiMEF>(ABase),
      TableDeBase<TXiPonderation>(ABase));
}

}  // namespace calvane
