#pragma once

// The service that gives a person an identity-service account: the account service of the
// base makes the account (the enciphered password passes through unread), the person's row
// takes its number; an account the person held before stays in the accounts' table. Main
// thread only.

#include "services/internet/ServiceMrv_LiveEduUtilisateur.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceLiveEduUtilisateur : public TServiceMorvex,
                                   public virtual IServiceLiveEduUtilisateur {
  CALVANE_CLASSE(TServiceLiveEduUtilisateur, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceLiveEduUtilisateur)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerLiveEduProfesseur(uint32_t ANumeroProfesseur, const std::string& AEmail,
                              const TypeMotDePasseChiffre& AMotDePasse) override;
  void CreerLiveEduEleve(uint32_t ANumeroEleve, const std::string& AEmail,
                         const TypeMotDePasseChiffre& AMotDePasse) override;
  void CreerLiveEduResponsable(uint32_t ANumeroResponsable, const std::string& AEmail,
                               const TypeMotDePasseChiffre& AMotDePasse) override;
  void CreerLiveEduPersonnel(uint32_t ANumeroPersonnel, const std::string& AEmail,
                             const TypeMotDePasseChiffre& AMotDePasse) override;

 protected:
  void DeclarerProxies() override;

 private:
  template <class X>
  void CreerPour(uint32_t ANumero, const std::string& AEmail,
                 const TypeMotDePasseChiffre& AMotDePasse);
};

}  // namespace calvane
