#include "schooldata/visu/RequetesVisu_InfosBrevetEleve.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr std::array kTextesBrevetVisu{
    TChaineRessource{"RequetesVisu_InfosBrevetEleve_Valide", 99461, "Validé"},
    TChaineRessource{"RequetesVisu_InfosBrevetEleve_NonValide", 99462, "Non validé"},
    TChaineRessource{"RequetesVisu_InfosBrevetEleve_Absent", 99463, "Absent"},
    TChaineRessource{"RequetesVisu_InfosBrevetEleve_NonRempli", 99464, "Non rempli"}};

}  // namespace

void EnregistrerRequetesVisu_InfosBrevetEleve() {
  DeclarerChainesRessources(kTextesBrevetVisu);
}

std::string TRequetesVisuInfosBrevetEleve::LibelleLangueRegionale(uint32_t AResultat,
                                                                  bool AAvecTexteParDefaut) {
  if (AResultat >= 1 && AResultat <= 3) return ChaineRessource(kTextesBrevetVisu[AResultat - 1]);
  return AAvecTexteParDefaut ? ChaineRessource(kTextesBrevetVisu[3]) : std::string();
}

}  // namespace calvane
