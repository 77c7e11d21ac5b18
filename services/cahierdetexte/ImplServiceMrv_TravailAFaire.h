#pragma once

// The service of the homework, in homework-book entries and progression folders. Main thread
// only.

#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceTravailAFaire : public TServiceMorvex, public virtual IServiceTravailAFaire {
  CALVANE_CLASSE(TServiceTravailAFaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceTravailAFaire)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The due date keeps the day only.
  void Creer(const std::string& ALibelle, TDateTime ADate, TypeGenreTravailAFaire AGenreTAF,
             uint32_t& ANumeroCree) override;
  void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenreTAF,
                            const std::string& ALibelle, TDateTime ADate, uint32_t& ANumeroCree,
                            uint32_t& ANumeroRelationCreee) override;
  void CreerDeDossierProgression(uint32_t ANumeroDossierProgression, uint32_t ANumeroProfesseur,
                                 TypeGenreTravailAFaire AGenreTAF, const std::string& ATitre,
                                 uint32_t& ANumeroCree) override;
  // The copy has the same pupils when asked; its title stays empty.
  void CopierSurCahierDeTexte(uint32_t ANumeroTravail, uint32_t ANumeroCahier, bool AActualiserDate,
                              bool ACopierRelationTAFEleve, uint32_t& ANumeroCree) override;
  void CopierSurDossierProgression(uint32_t ANumeroTravail, uint32_t ANumeroDossierProgression,
                                   uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  void ActualiserDatesTAFDeCahierDeTexte(uint32_t ANumeroCahier) override;
  void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                const TypeCoursDomaine& ATableauCoursDomaine) override;
  void Modifier(uint32_t ANumeroTravailAFaire, TypeTravailAFaire& ATravailAFaire) override;
  void ModifierLibelle(uint32_t ANumeroTravailAFaire, const std::string& ALibelle) override;
  void ModifierDate(uint32_t ANumeroTravailAFaire, TDateTime ADate) override;
  void ModifierTitre(uint32_t ANumeroTravailAFaire, const std::string& ATitre) override;
  // With its pupil links and its entry links; an entry left empty goes too.
  void Supprimer(uint32_t ANumeroTravailAFaire, bool ASuppressionFichierExterne) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauTravailAFaire,
                                   bool ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiTravailAFaire& Travaux() const;
};

}  // namespace calvane
