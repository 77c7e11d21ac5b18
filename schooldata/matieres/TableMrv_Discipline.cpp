#include "schooldata/matieres/TableMrv_Discipline.h"

#include "foundation/chiffrement/LoginChiffre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDiscipline::TXiDiscipline(TXiDisciplineGEP& ADisciplinesGEP) : FDisciplinesGEP(ADisciplinesGEP) {
  FIndexNom = CreerIndex(true, {"Nom"});
  FIndexDisciplineGEP = CreerIndex(false, {"NumeroDisciplineGEP"});
  FIndexLibelle = CreerIndex(false, {"Libelle"});
  FIndexLibelleNom = CreerIndex(false, {"Libelle", "Nom"});
}

void TXiDiscipline::DeclarerReferencements() {
  DeclarerReferencement("NumeroDisciplineGEP", &FDisciplinesGEP, true);
}

std::vector<uint32_t> TXiDiscipline::DisciplinesDeDisciplineGEP(uint32_t ANumeroDisciplineGEP) {
  TypeDiscipline cle;
  cle.NumeroDisciplineGEP = ANumeroDisciplineGEP;
  return FIndexDisciplineGEP->NumerosPourCle(cle);
}

std::string TXiDiscipline::LibelleSelonMode(uint32_t ANumero, uint8_t AMode,
                                            const std::string& ASeparateur) const {
  TypeDiscipline discipline;
  if (!LireArticleSiExistant(ANumero, discipline)) return {};
  const std::string nom(ChaineSansBlancs(discipline.Nom));
  const std::string libelle(ChaineSansBlancs(discipline.Libelle));
  switch (AMode) {
    case 0:
      return nom;
    case 1:
      return libelle;
    case 2:
      return discipline.Libelle.empty() ? nom : nom + ASeparateur + libelle;
    case 3:
      return discipline.Nom.empty() ? libelle : libelle + ASeparateur + nom;
    case 4:
      return discipline.Libelle.empty() ? nom : libelle;
    default:
      return {};
  }
}

std::unique_ptr<TXiDiscipline> TXiDiscipline::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDiscipline>(TableDeBase<TXiDisciplineGEP>(ABase));
}

}  // namespace calvane
