#pragma once

// The service of the progressions. A progression has one or more teachers, one of them at least
// an owner; deleting it for one of several teachers takes only that teacher's link. Main thread
// only.

#include "schooldata/cahierdetexte/ServiceMrv_Progression.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiRelationProgressionProfesseur;

class TServiceProgression : public TServiceMorvex, public virtual IServiceProgression {
  CALVANE_CLASSE(TServiceProgression, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceProgression)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeProgression& AProgression, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ATitre, uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
             uint32_t ANumeroProfesseur, const std::string& AReferenceBO,
             bool AArborescenceParDefaut, uint32_t& ANumeroCree) override;
  void CreerDeProfesseur(uint32_t ANumeroProfesseur, const std::string& ATitre,
                         uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                         const std::string& AReferenceBO, bool AArborescenceParDefaut,
                         uint32_t& ANumeroCree) override;
  // One progression per set of teachers, level and subject: a second call finds the first.
  void CreerParDefautDeService(uint32_t ANumeroService, uint32_t& ANumeroCree) override;
  void CreerParDefaut() override;
  void CopierProgressionSrceSurDest(uint32_t ANumeroProgressionSrce,
                                    uint32_t ANumeroProgressionDest,
                                    uint32_t ANumeroProfesseur) override;
  void ModifierTitre(uint32_t ANumeroProgression, const std::string& ATitre) override;
  void ModifierReferenceBO(uint32_t ANumeroProgression, const std::string& AReferenceBO) override;
  void ModifierPublication(uint32_t ANumeroProgression, bool AEstPublic) override;
  TRef<IResultat> ModifierPublicationTableau(const std::vector<uint32_t>& ATableauProgressions,
                                             bool AEstPublic,
                                             TypeOptionOperationTableau AOption) override;
  void SupprimerPourLeProfesseur(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur,
                                 bool ASuppressionFichierExterne) override;
  TRef<IResultat> SupprimerTableauPourLeProfesseur(
      const std::vector<uint32_t>& ATableauProgressions, uint32_t ANumeroProfesseur,
      bool ASuppressionFichierExterne, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerPourLesProfesseursTableau(
      const std::vector<uint32_t>& ATableauProfesseurs, uint32_t ANumeroProgression,
      bool ASuppressionFichierExterne, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProgressions,
                                   bool ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiProgression& Progressions() const;
  TXiRelationProgressionProfesseur& Professeurs() const;
  void SupprimerProgression(uint32_t AProgression, bool ASuppressionFichierExterne);
  // The last owner's link going, every other teacher becomes an owner.
  void SupprimerLienProfesseur(uint32_t ALien);
};

}  // namespace calvane
