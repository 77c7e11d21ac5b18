#pragma once

// The punishments given to pupils: creation on a model with what the nature and the course give
// it, the setters, the motive and the pupil files it keeps, deletion with what points to it, the
// purge and the de-personalisation. Main thread only.

#include <functional>

#include "services/interfaces/viescolaire/ServicePunition.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRequetesPunition;

class TServicePunition : public TServiceMorvex, public TServicePunitionNonApplicable {
  CALVANE_CLASSE(TServicePunition, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePunition)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The clock that dates the purge; the system's local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 protected:
  void DeclarerProxies() override;

 private:
  TXiPunition& Punitions() const;
  TRequetesPunition& Requetes() const;
  // The duration, subject and teacher of an exclusion from the pupil's course at its place.
  void RemplirSelonCours(TypePunition& APunition) const;
  // Takes the punishment out of the pupils' files.
  void RetirerDesDossiers(uint32_t APunition);
  // The grid entry over pupils who already have an exclusion at APlace: each is moved,
  // shortened, lengthened, deleted or given the motive.
  void ModifierExclusionsALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace,
                                  uint32_t ANumeroMotif, uint32_t ANumeroProfesseur,
                                  bool APourTouteLExclusion);
  // The pupil's exclusion covering the place next to the entry, when he has no course there.
  uint32_t ExclusionVoisine(uint32_t AEleve, uint32_t APlace) const;
  // The pupil's course at a year place; 0 when the base keeps no courses.
  uint32_t CoursDEleve(uint32_t AEleve, uint32_t APlace) const;

  std::function<TDateTime()> FMaintenant;

 public:
  // The operations of the interface, in its order.
  void GererExclusionDeCoursPourLesEleves(const std::vector<uint32_t>& ATableauEleves,
                                          uint32_t APlaceDebut, uint32_t APlaceFinTheorique,
                                          uint32_t ANumeroMotif, uint32_t ANumeroProfesseur,
                                          bool APourTouteLExclusion, bool APublie) override;
  void CreerSurModele(TypePunition& APunition, bool AAffecterDureeSelonCours,
                      uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroPunition, TypePunition& APunition) override;
  void ModifierPublicationWeb(uint32_t ANumeroPunition, bool APublicationWeb) override;
  void ModifierNature(uint32_t ANumeroPunition, uint32_t ANumeroNaturePunition) override;
  void ModifierObjetDossier(uint32_t ANumeroPunition, uint32_t ANumeroObjetDossier,
                            uint32_t ANumeroProfesseur) override;
  void ModifierLettreType(uint32_t ANumeroPunition, uint32_t ANumeroLettreType) override;
  TRef<IResultat> ModifierLettreTypeTableau(const std::vector<uint32_t>& ATableauPunitions,
                                            uint32_t ANumeroLettreType,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierSMSType(uint32_t ANumeroPunition, uint32_t ANumeroSMSType) override;
  TRef<IResultat> ModifierSMSTypeTableau(const std::vector<uint32_t>& ATableauPunitions,
                                         uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierPlaceDemandee(uint32_t ANumeroPunition, uint32_t APlace) override;
  void ModifierDuree(uint32_t ANumeroPunition, uint32_t ADuree) override;
  void ModifierPlaceEtDureeExclusion(uint32_t ANumeroPunition, uint32_t APlace,
                                     uint32_t ADuree) override;
  void ModifierDateDemande(uint32_t ANumeroPunition, TDateTime ADate) override;
  void ModifierCommentaireDemande(uint32_t ANumeroPunition,
                                  const std::string& ACommentaire) override;
  void ModifierCirconstance(uint32_t ANumeroPunition, const std::string& ACirconstance) override;
  void ModifierRetenueMultiple(uint32_t ANumeroPunition, bool ARetenueMultiple) override;
  void ModifierDemandeurs(uint32_t ANumeroPunition, uint32_t ANumeroPersonnelDemandeur,
                          uint32_t ANumeroProfesseurDemandeur) override;
  void ModifierEtatLettreEnvoyee(uint32_t ANumeroPunition, bool ALettreEnvoyee) override;
  TRef<IResultat> ModifierEtatLettreEnvoyeeDuTableau(const std::vector<uint32_t>& ATableauPunitions,
                                                     bool ALettreEnvoyee,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierEtatSMSEnvoye(uint32_t ANumeroPunition, bool ASMSEnvoye) override;
  TRef<IResultat> ModifierEtatSMSEnvoyeDuTableau(const std::vector<uint32_t>& ATableauPunitions,
                                                 bool ASMSEnvoye,
                                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DepersonnaliserTableau(const std::vector<uint32_t>& ATableauPunitions,
                                         TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroPunition) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPunitions,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  void SupprimerToutesLesPunitionsDePlusDUnAn() override;
};

}  // namespace calvane
