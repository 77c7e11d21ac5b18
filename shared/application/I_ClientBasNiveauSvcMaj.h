#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Version.h"
#include "shared/administration/Type_ParamClientSvcMaj.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

// Told, in this process, that the update service stops the program for an installation.
struct IAbonneClientBasNiveauSvcMaj : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{87AE5C1E-082B-4FB0-B295-C196F794376D}");
  virtual void SurArretPourMaj() = 0;
};

// The program's side of the update service: the channel, the settings and the service's
// operations, each forwarded with this process's identifier.
struct IClientBasNiveauSvcMaj : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{04ACE108-3DF2-4D02-9BFC-D3BAC006B3F0}");
  virtual TRef<IInformationApplication> GetInformationApplication() = 0;
  virtual TypeParamClientSvcMaj GetParam() = 0;
  virtual void SetParam(const TypeParamClientSvcMaj& AParam) = 0;
  virtual bool EstConnecte() = 0;
  virtual bool EstLancePourMaj() = 0;
  virtual TypeVersion GetMeilleureVersion() = 0;
  virtual void SetMeilleureVersion(const TypeVersion& AVersion) = 0;
  virtual TypeVersion ChercherDerniereVersion(bool AForcerInterrogation) = 0;
  virtual bool VersionDisponible(const TypeVersion& AVersion) = 0;
  virtual void TelechargerVersion(const TypeVersion& AVersion) = 0;
  virtual int32_t NombreAutresClientsDeMemeExecutable() = 0;
  virtual void InstallerVersion(const TypeVersion& AVersion) = 0;
  virtual bool ServiceTelechargementAccessible() = 0;
  virtual bool DroitDEcrireDans(const std::string& ACheminUnc) = 0;
  virtual std::string GetJournal(const std::string& ACategories, int32_t AIndiceJournal) = 0;
  virtual bool InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) = 0;
  virtual void Demarrer() = 0;
  virtual void Connecter() = 0;
  // Waits for the channel to the service, at most the connection delay; returns at once when
  // connected.
  virtual void AttendreConnexionServiceMaj() = 0;
  virtual void Abonner(const TRef<IAbonneClientBasNiveauSvcMaj>& AAbonne) = 0;
  virtual void Desabonner(const TRef<IAbonneClientBasNiveauSvcMaj>& AAbonne) = 0;
};

}  // namespace calvane
