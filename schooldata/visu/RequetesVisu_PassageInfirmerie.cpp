#include "schooldata/visu/RequetesVisu_PassageInfirmerie.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

namespace {

constexpr std::array kTextesPassageInfirmerieVisu{TChaineRessource{
    "RequetesVisu_PassageInfirmerie_Reserve", 99460, "Réservé exclusivement à l'infirmerie"}};

}  // namespace

void EnregistrerRequetesVisu_PassageInfirmerie() {
  DeclarerChainesRessources(kTextesPassageInfirmerieVisu);
}

std::string TRequetesVisuPassageInfirmerie::CommentairePassage(uint32_t ANumero,
                                                               bool AAccesConfidentiel,
                                                               bool ASurUneLigne) const {
  const TypePassageInfirmerie* passage = LigneVisu(FSources.Passages, ANumero);
  if (!passage) return {};
  if (passage->CommentaireConfidentiel && !AAccesConfidentiel)
    return ChaineRessource(kTextesPassageInfirmerieVisu[0]);
  return ASurUneLigne ? SurUneLigneVisu(passage->Commentaire) : passage->Commentaire;
}

}  // namespace calvane
