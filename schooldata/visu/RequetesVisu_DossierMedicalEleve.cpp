/*
 * Reads single fields of a pupil's medical file. Each method fetches the row again through
 * LigneVisu and gives an empty text when there is none.
 */
#include "schooldata/visu/RequetesVisu_DossierMedicalEleve.h"

#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

std::string TRequetesVisuDossierMedicalEleve::NomMedecin(uint32_t ANumero) const {
  const TypeDossierMedical* dossier = LigneVisu(FDossiers, ANumero);
  return dossier ? dossier->NomMedecin : std::string();
}

std::string TRequetesVisuDossierMedicalEleve::TelephoneMedecin(uint32_t ANumero) const {
  const TypeDossierMedical* dossier = LigneVisu(FDossiers, ANumero);
  return dossier ? dossier->TelephoneMedecin : std::string();
}

std::string TRequetesVisuDossierMedicalEleve::CommentaireParentMedical(uint32_t ANumero,
                                                                       bool ASurUneLigne) const {
  const TypeDossierMedical* dossier = LigneVisu(FDossiers, ANumero);
  if (!dossier) return {};
  // Only the one-line form goes through SurUneLigneVisu; the other returns the comment with its
  // line breaks.
  return ASurUneLigne ? SurUneLigneVisu(dossier->CommentaireParent) : dossier->CommentaireParent;
}

}  // namespace calvane
