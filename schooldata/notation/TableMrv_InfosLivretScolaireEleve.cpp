#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TypeEnsembleCardinal TXiInfosLivretScolaireEleve::ElevesDeNiveauAvecAvis(uint32_t ANiveau,
                                                                         uint32_t AAvis) {
  TypeInfosLivretScolaireEleve cle;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroAvisChefDetablissement = AAvis;
  TypeEnsembleCardinal eleves;
  for (uint32_t ligne : FIndexNiveauAvis->NumerosPourCle(cle, 2))
    eleves.Add(Donnees(ligne).NumeroEleve);
  return eleves;
}

void EnregistrerTableMrv_InfosLivretScolaireEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiInfosLivretScolaireEleve>();
}

}  // namespace calvane
