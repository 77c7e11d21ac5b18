#pragma once

// The service of the course contents, in homework-book entries and progression folders. Main
// thread only.

#include "services/cahierdetexte/ServiceMrv_ContenuDeCours.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceContenuDeCours : public TServiceMorvex, public virtual IServiceContenuDeCours {
  CALVANE_CLASSE(TServiceContenuDeCours, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceContenuDeCours)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeContenuDeCours& AContenuDeCours, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroCategorie, const std::string& ATitre, const std::string& ALibelle,
             uint32_t& ANumeroCree) override;
  // The new content goes last among the entry's.
  void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie,
                            const std::string& ATitre, const std::string& ALibelle,
                            uint32_t& ANumeroCree, uint32_t& ANumeroRelationCreee) override;
  void CreerDeDossierProgression(uint32_t ANumeroDossierProgression, uint32_t ANumeroProfesseur,
                                 const std::string& ATitre, uint32_t& ANumeroCree) override;
  void CopierSurCahierDeTexte(uint32_t ANumeroContenu, uint32_t ANumeroCahier,
                              uint32_t& ANumeroCree) override;
  void CopierSurDossierProgression(uint32_t ANumeroContenu, uint32_t ANumeroDossierProgression,
                                   uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                TypeOptionTitreContenu AOptionTitre,
                                const TypeCoursDomaine& ATableauCoursDomaine) override;
  void ModifierSurModele(uint32_t ANumeroContenuDeCours,
                         const TypeContenuDeCours& AContenuDeCours) override;
  void ModifierTitre(uint32_t ANumeroContenuDeCours, const std::string& ATitre) override;
  void ModifierLibelle(uint32_t ANumeroContenuDeCours, const std::string& ALibelle) override;
  void ModifierCategorie(uint32_t ANumeroContenuDeCours, uint32_t ANumeroCategorie) override;
  // An entry whose only element it was goes with it.
  void Supprimer(uint32_t ANumeroContenuDeCours, bool ASuppressionFichierExterne) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauContenusDeCours,
                                   bool ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiContenuDeCours& Contenus() const;
};

}  // namespace calvane
