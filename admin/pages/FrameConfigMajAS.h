#pragma once

#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/pages/FrameConfigMaj.h"
#include "admin/serveurs/ServiceQuelmActualisation.h"
#include "shared/administration/I_ServiceASConfigMaj.h"

namespace calvane {

class TGestionServeurAdministre;

// An administered server's update client as the update frame sees it: the settings, the
// connected flag and the best version are kept from the last refresh, every other operation
// goes to the server's update service. Without the server's connection, nothing is sent and
// the operations that need an answer end silently.
class TClientBasNiveauSvcMajAS : public TObjetInterfacable,
                                 public virtual IClientBasNiveauSvcMaj,
                                 public virtual IActualisable {
  CALVANE_CLASSE(TClientBasNiveauSvcMajAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IClientBasNiveauSvcMaj, IActualisable)

 public:
  explicit TClientBasNiveauSvcMajAS(TGestionServeurAdministre& AGestion) : FGestion(AGestion) {}

  void Actualiser() override;

  TRef<IInformationApplication> GetInformationApplication() override;
  TypeParamClientSvcMaj GetParam() override { return FParam; }
  void SetParam(const TypeParamClientSvcMaj& AParam) override;
  bool EstConnecte() override { return FConnecte; }
  bool EstLancePourMaj() override { return false; }
  TypeVersion GetMeilleureVersion() override { return FMeilleureVersion; }
  void SetMeilleureVersion(const TypeVersion& AVersion) override;
  TypeVersion ChercherDerniereVersion(bool AForcerInterrogation) override;
  bool VersionDisponible(const TypeVersion& AVersion) override;
  void TelechargerVersion(const TypeVersion& AVersion) override;
  int32_t NombreAutresClientsDeMemeExecutable() override;
  void InstallerVersion(const TypeVersion& AVersion) override;
  bool ServiceTelechargementAccessible() override;
  bool DroitDEcrireDans(const std::string& ACheminUnc) override;
  std::string GetJournal(const std::string& ACategories, int32_t AIndiceJournal) override;
  bool InstallerVersionAEchoue(const TypeVersion&, int32_t) override { return false; }
  void Demarrer() override {}
  void Connecter() override {}
  void AttendreConnexionServiceMaj() override;
  void Abonner(const TRef<IAbonneClientBasNiveauSvcMaj>&) override {}
  void Desabonner(const TRef<IAbonneClientBasNiveauSvcMaj>&) override {}

 private:
  // The server's update service; EAbort without the server's connection.
  TRef<IServiceASConfigMaj> Service();

  TGestionServeurAdministre& FGestion;
  TypeParamClientSvcMaj FParam;
  bool FConnecte = false;
  TypeVersion FMeilleureVersion;
};

// The page "Mise à jour automatique" of an administered server: its update client reached
// over the administration pipe.
class TFrameConfigMajAS : public TFrameConfigMaj {
 public:
  TFrameConfigMajAS(QWidget* AOwner, TGestionServeurAdministre& AGestion,
                    Qt::KeyboardModifiers ATouches);
  ~TFrameConfigMajAS() override;

  TClientBasNiveauSvcMajAS& ClientBasNiveau() const { return *FClientBasNiveau; }
  TClientSvcMajGraphique& Client() const { return *FClientGraphique; }

 private:
  TGestionServeurAdministre& FGestion;
  TRef<TClientBasNiveauSvcMajAS> FClientBasNiveau;
  TRef<TClientSvcMajGraphique> FClientGraphique;
};

class TInstanciateurConfigMajAS : public TInstanciateurFrameAS {
 public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  QWidget* CreerFrame(QWidget* AOwner) override;
};

}  // namespace calvane
