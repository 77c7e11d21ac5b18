#pragma once

// The service of the graded assessments over the school base: it keeps each assessment's
// average and deviations, and the teacher's running statistics of the meta-subject and level
// follow every change of an average or a coefficient. Main thread only.

#include "storage/tables/notation/ServiceDevoir.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRequetesServiceNotation;
class TXiDevoir;
class TXiNoteDEleve;
class TXiMasqueNote;
class TXiRelationDevoirService;

class TServiceDevoir : public TServiceMorvex,
                       public virtual IServiceDevoir,
                       public virtual IServiceDevoirServeur {
  CALVANE_CLASSE(TServiceDevoir, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDevoir, IServiceDevoirServeur)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeDevoir& ADevoir, uint32_t& ANumeroCree) override;
  void CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, TypeNote ACoefficient,
                   bool AVerrouille, bool AFacultatif, bool ABonus, const std::string& ACommentaire,
                   TypeNote ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                   bool AAPSABrevet, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroService, TDateTime ADateDevoir, TypeNote ACoefficient,
             bool AVerrouille, bool AFacultatif, bool ABonus, const std::string& ACommentaire,
             TypeNote ABareme, bool ARamenerSur20, TDateTime ADatePublication, bool AAPSABrevet,
             int32_t ANombreServices, const std::vector<uint32_t>& ATableauServices,
             const std::vector<uint32_t>& ATableauPeriodesNotation1,
             const std::vector<uint32_t>& ATableauPeriodesNotation2,
             uint32_t& ANumeroCree) override;
  void AffecterCorrige(uint32_t ANumeroDevoir, const std::string& ALibelleCorrige,
                       const std::vector<uint8_t>& AStreamCorrige) override;
  void Modifier(uint32_t ANumeroDevoir, TypeDevoir& ADevoir) override;
  void ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService,
                       bool AMettreAJourRelationsDevoirService) override;
  void ModifierDate(uint32_t ANumeroDevoir, TDateTime ADate) override;
  void Antidate(uint32_t ANumeroDevoir, TDateTime ADate) override;
  TRef<IResultat> AntidateTableau(const std::vector<uint32_t>& ATableauDevoirs, TDateTime ADate,
                                  TypeOptionOperationTableau AOption) override;
  void ModifierDatePublication(uint32_t ANumeroDevoir, TDateTime ADatePublication) override;
  void ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, TDateTime ADateDevoir,
                                           TDateTime ADatePublication) override;
  void ModifierCoefficient(uint32_t ANumeroDevoir, TypeNote ACoefficient) override;
  void ModifierCommentaire(uint32_t ANumeroDevoir, const std::string& ACommentaire) override;
  void ModifierBareme(uint32_t ANumeroDevoir, TypeNote ABareme) override;
  void ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) override;
  void ModifierModificationClient(uint32_t ANumeroDevoir, bool AModificationClient) override;
  TRef<IResultat> ModifierModificationClientTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                    bool AModificationClient,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) override;
  TRef<IResultat> ModifierFacultatifTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                            bool AFacultatif, bool AEstBonus,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) override;
  TRef<IResultat> ModifierVerrouillageTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                              bool AVerrouiller,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierPeriode(uint32_t ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                       uint32_t ANumeroPeriodeNotation) override;
  TRef<IResultat> ModifierPeriodeTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                         bool AEstPeriodeNotationPrincipale,
                                         uint32_t ANumeroPeriodeNotation,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierAPSABrevet(uint32_t ANumeroDevoir, bool AAPSABrevet) override;
  TRef<IResultat> ModifierAPSABrevetTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                            bool AAPSABrevet,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, TypeNote ACoefficient,
                           bool AVerrouille, bool AFacultatif, bool ABonus,
                           const std::string& ACommentaire, TypeNote ABareme, bool ARamenerSur20,
                           TDateTime ADatePublication, bool AAPSABrevet,
                           const std::vector<uint32_t>& ATableauServices,
                           const std::vector<uint32_t>& ATableauPeriodesNotation1,
                           const std::vector<uint32_t>& ATableauPeriodesNotation2) override;
  void CalculerMoyenneEtEcartType(uint32_t ANumeroDevoir) override;
  void SupprimerCorrige(uint32_t ANumeroDevoir) override;
  void Supprimer(uint32_t ANumeroDevoir) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                   TypeOptionOperationTableau AOption) override;
  void DupliquerDevoirsVersServiceEtPeriode(const std::vector<uint32_t>& ANumerosDevoirs,
                                            uint32_t ANumeroServiceDest,
                                            uint32_t ANumeroPeriodeDest) override;

  void RecupererCorrige(uint32_t ANumeroDevoir, std::vector<uint8_t>& AStreamCorrige) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiDevoir& Devoirs() const;
  TXiNoteDEleve& Notes() const;
  TXiMasqueNote& Masques() const;
  TXiRelationDevoirService& Liens() const;
  TRequetesServiceNotation& RequetesNotation() const;
  // The row of the teacher's statistics that the assessment counts in, made when missing and
  // its service is there (AAvecCreation); 0 when there is none.
  uint32_t StatistiquesDuDevoir(uint32_t ADevoir, bool AAvecCreation);
};

}  // namespace calvane
