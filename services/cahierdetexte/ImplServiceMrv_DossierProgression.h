#pragma once

// The service of the progression folders. A top folder has a rank from 1 and no father; a
// sub-folder has rank 0 and one father link. Main thread only.

#include "services/cahierdetexte/ProgrammesOfficiels.h"
#include "storage/tables/cahierdetexte/ServiceDossierProgression.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiRelationDossierProgression;

class TServiceDossierProgression : public TServiceMorvex,
                                   public virtual IServiceDossierProgression {
  CALVANE_CLASSE(TServiceDossierProgression, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDossierProgression)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeDossierProgression& ADossierProgression, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProgression, const std::string& ATitre, int32_t AOrdre,
             uint32_t& ANumeroCree) override;
  void CreerDePere(uint32_t ANumeroProgression, const std::string& ATitre,
                   uint32_t ANumeroDossierPere, uint32_t& ANumeroCree) override;
  // Two folders with a content each (and a lesson and a homework when homework is kept in
  // progressions).
  void CreerParDefaut(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur) override;
  void CopierSurProgression(uint32_t ANumeroDossier, uint32_t ANumeroDossierPere,
                            uint32_t ANumeroProgression, uint32_t ANumeroProfesseur,
                            int32_t ADecalageOrdre, uint32_t& ANumeroCree) override;
  void ModifierTitre(uint32_t ANumeroDossierProgression, const std::string& ATitre) override;
  void ModifierOrdre(uint32_t ANumeroDossierProgression, int32_t AOrdre,
                     bool AGestionContinuiteOrdre) override;
  void ConvertirDeSousDossierEnDossier(uint32_t ANumeroDossierProgression) override;
  void ConvertirDeDossierEnSousDossier(uint32_t ANumeroDossierProgression,
                                       uint32_t ANumeroDossierPere) override;
  void Supprimer(uint32_t ANumeroDossierProgression, bool ASuppressionFichierExterne) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDossiersProgression,
                                   bool ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;
  // From the curricula beside the program; empty, or nothing done, without them.
  std::vector<TStringMatiereProgramme> ListeMatieres(uint32_t ANumeroNiveau) override;
  std::vector<std::string> ListeNiveaux() override;
  void AjouterProgramme(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur,
                        uint32_t ANumeroNiveau, const std::string& AStrMatiereXML) override;

  // The same three over curricula already read.
  std::vector<TStringMatiereProgramme> ListeMatieresDe(const TProgrammesOfficiels& AProgrammes,
                                                       uint32_t ANumeroNiveau);
  std::vector<std::string> ListeNiveauxDe(const TProgrammesOfficiels& AProgrammes);
  void AjouterProgrammeDe(const TProgrammesOfficiels& AProgrammes, uint32_t ANumeroProgression,
                          uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau,
                          const std::string& AStrMatiereXML);

 protected:
  void DeclarerProxies() override;

 private:
  TXiDossierProgression& Dossiers() const;
  TXiRelationDossierProgression& Relations() const;
  // Every top folder from rank AOrdre on moves up one rank.
  void RenumeroterDepuis(uint32_t AProgression, int32_t AOrdre);
  std::vector<uint32_t> DossiersRacines(uint32_t AProgression);
};

}  // namespace calvane
