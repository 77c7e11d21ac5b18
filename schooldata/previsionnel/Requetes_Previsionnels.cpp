#include "schooldata/previsionnel/Requetes_Previsionnels.h"

#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"

namespace calvane {

uint32_t TRequetesPrevisionnels::NiveauCommunDAlignement(uint32_t AAlignement) {
  bool premier = true;
  uint32_t niveau = 0;
  for (uint32_t numero : FServices.ServicesDAlignement(AAlignement)) {
    TypeServicePrevisionnel service;
    if (!FServices.LireArticleSiExistant(numero, service)) continue;
    TypeClassePrev classe;
    const uint32_t niveauClasse =
        FClassesPrev.LireArticleSiExistant(service.NumeroClassePrev, classe) ? classe.NumeroNiveau
                                                                             : 0;
    if (premier) {
      niveau = niveauClasse;
      premier = false;
    } else if (niveau != niveauClasse) {
      return 0;
    }
  }
  return niveau;
}

}  // namespace calvane
