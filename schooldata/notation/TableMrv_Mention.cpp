/*
 * Indexes the mentions by unique label and by origin, the second index holding only the predefined
 * ones.
 */
#include "schooldata/notation/TableMrv_Mention.h"

namespace calvane {

TXiMention::TXiMention() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiMention::PredicatOrigineMention);
}

// Origins 1 to 4 are indexed, once each; 0, the user origin, stays out, so many mentions can carry
// it.
int32_t TXiMention::PredicatOrigineMention(const TypeMention& AMention) const {
  return AMention.OrigineCreation >= OCMent_Expl_Felicitations &&
                 AMention.OrigineCreation <= OCMent_Expl_AvertissementDeConduite
             ? modeUnique
             : modeNonIndexe;
}

std::string TXiMention::Libelle(uint32_t AMention) const {
  const TypeMention* mention = AMention == 0 ? nullptr : Article(AMention, 0);
  return mention ? mention->Libelle : std::string();
}

uint32_t TXiMention::MentionDOrigine(TypeOrigineCreationMention AOrigine) const {
  // User mentions are not in this index.
  if (AOrigine == OCMent_Utilisateur) return 0;
  TypeMention cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

}  // namespace calvane
