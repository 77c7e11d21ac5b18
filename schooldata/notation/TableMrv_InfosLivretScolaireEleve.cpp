#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiInfosLivretScolaireEleve::ChercherInfos(uint32_t AEleve, uint32_t ANiveau) {
  TypeInfosLivretScolaireEleve cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroNiveau = ANiveau;
  return FIndexEleveNiveau->ChercherNumero(cle);
}

std::vector<uint32_t> TXiInfosLivretScolaireEleve::ListerParEleve(uint32_t AEleve) {
  TypeInfosLivretScolaireEleve cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleveNiveau->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInfosLivretScolaireEleve::ListerParNiveauEtAvis(uint32_t ANiveau,
                                                                         uint32_t AAvis) {
  TypeInfosLivretScolaireEleve cle;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroAvisChefDetablissement = AAvis;
  return FIndexNiveauAvis->NumerosPourCle(cle, 2);
}

TypeEnsembleCardinal TXiInfosLivretScolaireEleve::ElevesDeNiveauAvecAvis(uint32_t ANiveau,
                                                                         uint32_t AAvis) {
  TypeInfosLivretScolaireEleve cle;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroAvisChefDetablissement = AAvis;
  TypeEnsembleCardinal eleves;
  for (uint32_t ligne : ListerParNiveauEtAvis(ANiveau, AAvis))
    eleves.Add(Donnees(ligne).NumeroEleve);
  return eleves;
}

void EnregistrerTableMrv_InfosLivretScolaireEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiInfosLivretScolaireEleve>();
}

}  // namespace calvane
