#include "schooldata/moyennes/Eleve.h"

#include <cmath>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {

std::vector<uint32_t> TEleve::ListeNumeroServicesPeresEleve(TBaseXi& ABase, uint32_t AEleve,
                                                            TDateTime AJusquA, TDateTime ADepuis) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  std::vector<uint32_t> peres;
  if (!eleves.Courant().Acceder(AEleve)) return peres;
  PourChaqueServiceDeLEleve(
      ABase,
      [&](TBaseXi&, void*) {
        const uint32_t service = services.Courant().NumeroArticleCourant();
        if (services.EstUnServiceDeMatiere(service) && services.Donnees(service).Visible)
          peres.push_back(service);
        return false;
      },
      nullptr, false, AJusquA, ADepuis);
  return peres;
}

int32_t NombreSanctionsEleve(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA) {
  auto& sanctions = TableDeBase<TXiSanction>(ABase);
  const uint32_t eleve = TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant();
  const TDateTime depuis = std::floor(ADepuis), jusqua = std::floor(AJusquA);
  int32_t nombre = 0;
  for (const uint32_t sanction : sanctions.SanctionsDEleve(eleve)) {
    const TDateTime jour = std::floor(sanctions.Donnees(sanction).DateDemande);
    if (depuis <= jour && jour <= jusqua) ++nombre;
  }
  return nombre;
}

int32_t NombreSanctionsClasse(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA) {
  int32_t nombre = 0;
  PourChaqueEleveDeClasse(
      ABase,
      [&](TBaseXi& ABaseEleve, void*) {
        nombre += NombreSanctionsEleve(ABaseEleve, ADepuis, AJusquA);
        return false;
      },
      nullptr, false, AJusquA, ADepuis);
  return nombre;
}

bool AjouterEleveCourant(TBaseXi& ABase, void* ADonnees) {
  static_cast<TypeEnsembleCardinal*>(ADonnees)->Add(
      TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant());
  return false;
}

}  // namespace calvane
