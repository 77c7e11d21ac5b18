#include "application/programme/ApplicationMinAffichageMessage.h"

#include <iostream>

#include "foundation/erreurs/Exception.h"

namespace calvane {

TApplicationMinAffichageMessage::TApplicationMinAffichageMessage(TBouclePrincipale* ABoucle,
                                                                 std::string ATexte,
                                                                 std::string ATitre)
    : TApplicationQuelm(ABoucle), FTexte(std::move(ATexte)), FTitre(std::move(ATitre)) {}

void TApplicationMinAffichageMessage::Demarrer() {
  TApplicationQuelm::Demarrer();
  std::cerr << FTitre << "\n" << FTexte << std::endl;
  SetCodeSortie(KSortieEchec);
  throw EAbort();
}

}  // namespace calvane
