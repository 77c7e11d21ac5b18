#pragma once

// The service of the links between progression folders and their elements, and the hand-out
// of elements to a course and week of the homework book, each copy remembering the element it
// comes from. Main thread only.

#include "services/cahierdetexte/ServiceMrv_RelationDossierProgressionElement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationDossierProgressionElement
    : public TServiceMorvex,
      public virtual IServiceRelationDossierProgressionElement {
  CALVANE_CLASSE(TServiceRelationDossierProgressionElement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationDossierProgressionElement)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationDossierProgressionElement& ARelationDossierProgressionElement,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroDossierProgression, TypeGenreElementCDT AGenreElementCDT,
             uint32_t ANumeroElementCDT, uint32_t ANumeroProfesseur,
             uint32_t& ANumeroCree) override;
  void ModifierOrdre(uint32_t ANumeroRelationDossierProgressionElement, int32_t AOrdre,
                     bool AGestionContinuiteOrdre) override;
  void ModifierPublic(uint32_t ANumeroRelationDossierProgressionElement, bool AEstPublic) override;
  void ChangerNumeroDossierProgression(uint32_t ANumeroRelationDossierProgressionElement,
                                       uint32_t ANumeroNouveauDossierProgression) override;
  void EchangerOrdre(uint32_t ANumeroRelationSource, uint32_t ANumeroRelationTarget) override;
  // A second hand-out of an element to the same course and week replaces the first.
  void AffecterAuCoursEtSemaine(
      uint32_t ANumeroProfesseur, uint32_t ANumeroCours, int32_t ANumeroSemaine,
      TDateTime ADateProchainCours, TypeOptionTitreContenu AOptionTitre,
      const std::vector<uint32_t>& ATableauRelationsDossierProgressionElement) override;
  // The elements handed out from the link stay, no longer pointing to it.
  void Supprimer(uint32_t ANumeroRelationDossierProgressionElement) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsDossierProgressionElement,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationDossierProgressionElement& Liens() const;
  void FermerTrou(uint32_t ADossier, int32_t AOrdre);
};

}  // namespace calvane
