#include "shared/systeme/ImplParametresServiceNT.h"

namespace calvane {

TParametresServiceNT::TParametresServiceNT(std::string AIdentifiant, std::string ADescription,
                                           std::string AExecutable, std::string ALigneDeCommande,
                                           std::string AGroupe,
                                           std::vector<std::string> ADependances)
    : FIdentifiant(std::move(AIdentifiant)),
      FDescription(std::move(ADescription)),
      FExecutable(std::move(AExecutable)),
      FLigneDeCommande(std::move(ALigneDeCommande)),
      FGroupe(std::move(AGroupe)),
      FDependances(std::move(ADependances)) {}

TParametresServiceNTStd::TParametresServiceNTStd(std::string AIdentifiant, std::string ATitre,
                                                 std::string ADescription, std::string AExecutable,
                                                 std::string ALigneDeCommande, std::string AGroupe,
                                                 std::vector<std::string> ADependances)
    : TParametresServiceNT(std::move(AIdentifiant), std::move(ADescription), std::move(AExecutable),
                           std::move(ALigneDeCommande), std::move(AGroupe),
                           std::move(ADependances)),
      FTitre(std::move(ATitre)) {}

}  // namespace calvane
