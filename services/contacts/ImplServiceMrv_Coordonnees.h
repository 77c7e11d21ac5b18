#pragma once

// The contact-details rows people and establishments reference: field setters, the mobile
// phone's dialling-code rule, the e-mail consent that follows an address appearing or going, a
// person's move to other contact details, and the deletion that first detaches the row's
// holders, all or nothing. Main thread only.

#include "schooldata/contacts/ServiceCoordonnees.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCoordonnees : public TServiceMorvex, public virtual IServiceCoordonnees {
  CALVANE_CLASSE(TServiceCoordonnees, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCoordonnees)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) override;
  void ModifierAdresse1(uint32_t ANumeroCoordonnees, const std::string& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroCoordonnees, const std::string& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroCoordonnees, const std::string& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroCoordonnees, const std::string& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroCoordonnees, const std::string& ACodePostal) override;
  void ModifierNumeroVille(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) override;
  TRef<IResultat> ModifierNumeroVilleTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                             uint32_t ANumeroVille,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierNumeroDepartement(uint32_t ANumeroCoordonnees, uint32_t ANumeroDepartement) override;
  TRef<IResultat> ModifierNumeroDepartementTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                                   uint32_t ANumeroDepartement,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierNumeroPays(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) override;
  TRef<IResultat> ModifierNumeroPaysTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                            uint32_t ANumeroPays,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierAdressePrivee(uint32_t ANumeroCoordonnees, bool AAdressePrivee) override;
  void ModifierTelephoneFixe(uint32_t ANumeroCoordonnees,
                             const std::string& ATelephoneFixe) override;
  void ModifierTelephonePortable(uint32_t ANumeroCoordonnees,
                                 const TypeTelephonePortable& ATelephonePortable) override;
  void ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise) override;
  void ModifierAutreTelephone(uint32_t ANumeroCoordonnees,
                              const std::string& AAutreTelephone) override;
  void ModifierEmail(uint32_t ANumeroCoordonnees, const std::string& AEmail,
                     bool ACorrDefautEmailAutorise) override;
  void ModifierEmailAutorise(uint32_t ANumeroCoordonnees, bool AEmailAutorise) override;
  void ModifierCourrierPapierAutorise(uint32_t ANumeroCoordonnees,
                                      bool ACourrierPapierAutorise) override;
  void ModifierSiteInternet(uint32_t ANumeroCoordonnees, const std::string& ASiteInternet) override;
  TRef<IResultat> MettreAJourIndicatifsTelephonique(const std::string& AAncienIndicatif,
                                                    const std::string& ANouvelIndicatif,
                                                    TypeOptionOperationTableau AOption) override;
  void FaireSurChangement(uint32_t ANumeroOldCoordonnees, uint32_t ANumeroNewCoordonnees,
                          bool AAvecSuppression) override;
  void Supprimer(uint32_t ANumeroCoordonnees) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCoordonnees,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  template <class F>
  void ModifierChamp(uint32_t ANumeroCoordonnees, F&& AChangement);
};

}  // namespace calvane
