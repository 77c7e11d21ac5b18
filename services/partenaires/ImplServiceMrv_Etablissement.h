#pragma once

// The establishments the base knows: creation, field setters, contact details kept through the
// contact-details service (the row made on the first change), and the deletion that first
// clears or removes whatever names the establishment, all or nothing. It also answers, locally
// only, whether an establishment may go. Main thread only.

#include <functional>

#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceEtablissement : public TServiceMorvex,
                              public virtual IServiceEtablissement,
                              public virtual IServiceIntegriteEtablissement {
  CALVANE_CLASSE(TServiceEtablissement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEtablissement, IServiceIntegriteEtablissement)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, const std::string& ANumeroRNE,
             TypeUtilisationsEtablissement AUtilisation, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroEtablissement,
                         const TypeEtablissement& AEtablissement) override;
  void ModifierNom(uint32_t ANumeroEtablissement, const std::string& ANom) override;
  void ModifierAbreviation(uint32_t ANumeroEtablissement, const std::string& AAbreviation) override;
  void ModifierSigle(uint32_t ANumeroEtablissement, const std::string& ASigle) override;
  void ModifierGenreEtablissement(uint32_t ANumeroEtablissement,
                                  uint32_t ANumeroGenreEtablissement) override;
  void ModifierAcademie(uint32_t ANumeroEtablissement, const std::string& AAcademie) override;
  void ModifierZone(uint32_t ANumeroEtablissement, uint32_t ANumeroZone) override;
  void ModifierStatut(uint32_t ANumeroEtablissement, TypeStatutEtablissement AStatut) override;
  void ModifierUtilisation(uint32_t ANumeroEtablissement,
                           TypeUtilisationsEtablissement AUtilisation) override;
  void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const std::string& ANumeroRNE) override;
  void ModifierCoordonnees(uint32_t ANumeroEtablissement,
                           const TypeCoordonneesEtablissement& ACoordonnees) override;
  void ModifierAdresse1(uint32_t ANumeroEtablissement, const std::string& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroEtablissement, const std::string& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroEtablissement, const std::string& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroEtablissement, const std::string& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroEtablissement, const std::string& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroEtablissement, uint32_t ANumeroVille) override;
  void ModifierDepartement(uint32_t ANumeroEtablissement, uint32_t ANumeroDepartement) override;
  void ModifierPays(uint32_t ANumeroEtablissement, uint32_t ANumeroPays) override;
  void ModifierTelSecretariat(uint32_t ANumeroEtablissement,
                              const std::string& ATelephoneSecretariat) override;
  void ModifierTelScolarite(uint32_t ANumeroEtablissement,
                            const std::string& ATelephoneScolarite) override;
  void ModifierFax(uint32_t ANumeroEtablissement, const std::string& AFax) override;
  void ModifierEmail(uint32_t ANumeroEtablissement, const std::string& AEmail,
                     bool ACorrDefautEmailAutorise) override;
  void ModifierSiteInternet(uint32_t ANumeroEtablissement,
                            const std::string& ASiteInternet) override;
  void Supprimer(uint32_t ANumeroEtablissement) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEtablissements,
                                   TypeOptionOperationTableau AOption) override;

  bool EstSupprimable(uint32_t ANumeroEtablissement, bool& AUtiliseParEleves) override;

 protected:
  void DeclarerProxies() override;

 private:
  template <class F>
  void ModifierChamp(uint32_t ANumeroEtablissement, F&& AChangement);
  // AExistant changes the establishment's contact row through the contact-details service;
  // without one, ANouveau fills the default row that is created and attached, and
  // AApresCreation, when given, then changes that new row through the service.
  void ModifierContact(
      uint32_t ANumeroEtablissement,
      const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
      const std::function<void(TypeCoordonnees&)>& ANouveau,
      const std::function<void(IServiceCoordonnees&, uint32_t)>& AApresCreation = nullptr);
};

}  // namespace calvane
