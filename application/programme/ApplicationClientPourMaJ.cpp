#include "application/programme/ApplicationClientPourMaJ.h"

#include <iostream>

#include "foundation/erreurs/Exception.h"

namespace calvane {

TApplicationClientPourMaJ::TApplicationClientPourMaJ(TBouclePrincipale* ABoucle,
                                                     TRef<IInformationApplication> AInformation,
                                                     uint8_t AGenreApplication, int32_t ANombre,
                                                     std::string ANomApplication,
                                                     TypeProduitQuelmSorbalint AProduit,
                                                     TRef<IContexteExecution> AContexte)
    : TApplicationQuelm(ABoucle),
      FInformation(std::move(AInformation)),
      FGenreApplication(AGenreApplication),
      FNombre(ANombre),
      FNomApplication(std::move(ANomApplication)),
      FProduit(AProduit),
      FContexte(std::move(AContexte)) {}

void TApplicationClientPourMaJ::Demarrer() {
  TApplicationQuelm::Demarrer();
  std::cerr << "Le client de mise à jour n'est pas disponible dans ce programme." << std::endl;
  SetCodeSortie(KSortieEchec);
  throw EAbort();
}

}  // namespace calvane
