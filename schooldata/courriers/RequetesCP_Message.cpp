/*
 * Turns the number of a template or of a sent letter into a label to show. Each lookup tests that
 * the row exists before reading it, so a number left behind by a deleted row gives a fallback
 * text.
 */
#include "schooldata/courriers/RequetesCP_Message.h"

#include "schooldata/courriers/TableCP_LettreType.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"

namespace calvane {

std::string TRequetesMessage::LibelleLettreType(uint32_t ALettre,
                                                const std::string& ADefaut) const {
  if (!FLettresTypes.ArticleExiste(ALettre)) return ADefaut;
  return FLettresTypes.Donnees(ALettre).Libelle;
}

std::string TRequetesMessage::LibelleLettreTypeOuSupprime(uint32_t ALettre,
                                                          bool ASignalerSuppression) const {
  return LibelleLettreType(ALettre, ASignalerSuppression ? "Supprimé" : "");
}

// Reads the label held in the sent letter's own row, not the template table, so the answer does
// not depend on the template still existing.
std::string TRequetesMessage::LibelleLettreEnvoyee(uint32_t ALettreEnvoyee) const {
  if (!FLettresEnvoyees.ArticleExiste(ALettreEnvoyee)) return {};
  return FLettresEnvoyees.Donnees(ALettreEnvoyee).LibelleLettreType;
}

}  // namespace calvane
