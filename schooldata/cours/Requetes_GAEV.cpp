/*
 * Classifies a course by whether its pupil parts and groups are GAEV. Each resource gives one
 * state, and CombinerEtatsGAEV folds these into the course's state, or into a father's from its
 * children's. The partitions set is only added to along the way.
 */
#include "schooldata/cours/Requetes_GAEV.h"

namespace calvane {

TypeEtatGAEV TRequetesGAEV::CombinerEtatsGAEV(TypeEtatGAEV AEtat1, TypeEtatGAEV AEtat2) {
  // Neutral is the identity, so a fold can start from it; mixed absorbs the rest: all then none
  // gives mixed, and a later all leaves it mixed.
  if (AEtat1 == eGAEV_Neutre) return AEtat2;
  if (AEtat2 == eGAEV_Neutre || AEtat2 == AEtat1) return AEtat1;
  return eGAEV_Mixte;
}

bool TRequetesGAEV::EstRessourceGAEV(TypeGenreRessource AGenre, uint32_t ANumero) {
  if (AGenre == Groupe) return FEleves.EstGroupeGAEV(ANumero);
  if (AGenre == PartieDivision) return FEleves.EstPartieGAEV(ANumero);
  return false;
}

TypeEtatGAEV TRequetesGAEV::EtatPropre(uint32_t ACours, TypeEnsembleCardinal& APartitions) {
  TypeEtatGAEV etat = eGAEV_Neutre;
  for (uint32_t partie : FRelations.RessourcesDeGenre(ACours, PartieDivision)) {
    const bool gaev = FEleves.EstPartieGAEV(partie);
    if (gaev && FParties.ArticleExiste(partie))
      APartitions.Add(FParties.Donnees(partie).NumeroPartition);
    etat = CombinerEtatsGAEV(etat, gaev ? eGAEV_Tous : eGAEV_Aucun);
  }
  for (uint32_t groupe : FRelations.RessourcesDeGenre(ACours, Groupe))
    etat = CombinerEtatsGAEV(etat, FEleves.EstGroupeGAEV(groupe) ? eGAEV_Tous : eGAEV_Aucun);
  return etat;
}

TypeEtatGAEV TRequetesGAEV::EtatGAEVCours(uint32_t ACours, uint8_t AMode,
                                          TypeEnsembleCardinal& APartitions) {
  if (!FCours.ArticleExiste(ACours)) return eGAEV_Neutre;
  // AMode matters only for a father; other courses answer from their own resources.
  if (FCours.Donnees(ACours).Parente != CoursPere) return EtatPropre(ACours, APartitions);
  if (AMode == 1) return EtatPropre(ACours, APartitions);
  if (AMode != 2) return eGAEV_Neutre;
  TypeEtatGAEV etat = eGAEV_Neutre;
  for (uint32_t fils : FCours.NumerosCoursFils(ACours))
    etat = CombinerEtatsGAEV(etat, EtatPropre(fils, APartitions));
  return etat;
}

bool TRequetesGAEV::EstCoursGAEV(uint32_t ACours, bool APereSeul) {
  TypeEnsembleCardinal partitions;
  // A neutral course, with neither part nor group, is not GAEV.
  return EtatGAEVCours(ACours, APereSeul ? 1 : 2, partitions) == eGAEV_Tous;
}

}  // namespace calvane
