#pragma once

// The server's connection to its data server: find it (stored address or UDP
// discovery), identify as the guest with the super-user as extended login,
// download the published base, and after a loss retry the stored address at
// least 15 seconds apart.

#include <functional>

#include "application/connexion/I_TelechargeurRuzBase.h"
#include "application/connexion/MachineAEtatsClientQuelm.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/messages/MessageAEnvoyer.h"

namespace calvane {

class TMachineAEtatsServeurHttp : public TMachineAEtatsClientQuelm {
  CALVANE_CLASSE(TMachineAEtatsServeurHttp, TMachineAEtatsClientQuelm)

 public:
  using TypeFabriqueBase = std::function<TRef<TRuzBase>()>;
  using TypeHorloge = std::function<TDateTime()>;
  static constexpr const char* kLoginInvite = "INV";
  static constexpr const char* kLoginSuperviseur = "SPR";

  // Without a downloader, each load builds one on the base cache and the stream transfer that
  // are registered; without a factory, the base is a new slot of the list of loaded bases.
  TMachineAEtatsServeurHttp(TRef<IInformationsMachineAEtats> AInformations,
                            TRef<ITelechargeurRuzBase> ATelechargeur, TypeFabriqueBase AFabrique);
  ~TMachineAEtatsServeurHttp() override;

  // The generic start, then a timer of 1000 ms whose only effect is that the
  // idle step runs at least once a second; stopping ends the timer first.
  void Demarrer(IGestionClientDonnees* AModule) override;
  void Arreter() override;

  // The base made by the factory; null until a load succeeded.
  TRef<TRuzBase>& Base() { return FBase; }
  // The loaded base, whether made by the factory or held by the list; null when none.
  TRuzBase* BaseAffichee();
  // Drops the loaded base: the list's slot is freed.
  void FermerBaseAffichee();
  // Minutes between two connection attempts in direct mode, and between two
  // logins after a refusal other than wrong credentials.
  double FDelaiReconnexion = 0.25;
  // The command line's switch `Adresse`: connect on the very first step.
  bool FConnexionImmediate = false;
  // The super-user password stored in the connection parameters.
  TypeMotDePasseChiffre FMotDePasseSPRStocke;
  // The time of the login retries; local time when empty.
  TypeHorloge FHorloge;
  // This machine as the notices name it; the local host when empty.
  std::function<TIdentiteMachine()> FIdentiteMachine;

  // The stored password, replaced by (and replaced with) the one of the
  // service's password file when there is one.
  TypeMotDePasseChiffre GetMotDePasseSPR();
  // The login sequence of the arrival in Connecte.
  void SequenceLogin();
  // Now, or when the retry delay has passed since the last login.
  // ANouvelleLiaison: the first login of a link, never spaced from the last one.
  void EssayerLogin(bool ANouvelleLiaison);
  bool LoginEnAttente() const { return FLoginEnAttente; }
  void ChargerBase();
  // When this server is older than the data server, leaves the super-user a notice there.
  void SignalerVersionServeur();
  void Reconnecter();
  bool PeutSeReconnecter();
  // The stored data server's address and port copied into the connection information; false,
  // and nothing copied, when none is stored.
  bool ReprendreAdresseStockee();

 protected:
  void CreerEtats() override;
  bool ConnexionDirecte() override;
  // Publishes the web spaces when they are not (the automatic-publication choice unchanged),
  // and stops them; a failure leaves the machine where it is.
  void EffectuerActivation() override;
  void EffectuerDesactivation() override;

 private:
  TDateTime Maintenant() const;
  void ArreterMinuterie();
  TRef<ITelechargeurRuzBase> Telechargeur();

  TRef<ITelechargeurRuzBase> FTelechargeur;
  TypeFabriqueBase FFabrique;
  TRef<TRuzBase> FBase;
  // The list's slot of the loaded base; -1 when none.
  int32_t FRangBase = -1;
  bool FLoginEnAttente = false;
  TDateTime FDernierLogin = 0;
  uint64_t FMinuterie = 0;
};

}  // namespace calvane
