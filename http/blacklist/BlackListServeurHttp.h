#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/blacklist/ListeAdressesMachine.h"
#include "http/blacklist/Type_EnregistrementBlacklist.h"
#include "http/blacklist/Type_EvenementAccesSurSite.h"
#include "http/blacklist/Type_InfosBlackList.h"
#include "http/commun/PlageAdressesIp.h"
#include "http/echanges/I_ConnexionHttp.h"

namespace calvane {

// Refuses service for a while to the web clients that behave suspiciously, and keeps the
// security settings of the spaces.
struct IBlackListServeurHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E11D5201-9005-40F1-A2D8-69F9F9EAC7F8}");
  virtual int32_t GetDureeExpirationSession() = 0;
  virtual void SetDureeExpirationSession(int32_t AMinutes) = 0;
  virtual bool GetQuarantaineIPSuspecte() = 0;
  virtual void SetQuarantaineIPSuspecte(bool AValeur) = 0;
  virtual int32_t GetDureeQuarantaineIPSuspecte() = 0;
  virtual void SetDureeQuarantaineIPSuspecte(int32_t ACode) = 0;
  virtual int32_t GetNombreTentativesAvantBlacklistage() = 0;
  virtual void SetNombreTentativesAvantBlacklistage(int32_t ANombre) = 0;
  virtual std::vector<std::string> GetIPAdressesPrivilegiees() = 0;
  virtual bool AjouterIPAdressePrivilegiee(const std::string& AAdresse) = 0;
  virtual void SupprimerIPAdressePrivilegiee(const std::string& AAdresse) = 0;
  virtual bool ModifierIPAdressePrivilegiee(const std::string& AAncienne,
                                            const std::string& ANouvelle) = 0;
  virtual void SignalerEvenement(IConnexionHttp* AConnexion,
                                 TypeEvenementAccesSurSite AEvenement) = 0;
  virtual void SignalerEvenementInfos(const TypeInfosBlackList& AInfos,
                                      TypeEvenementAccesSurSite AEvenement) = 0;
  virtual TypeInfosBlackList GetInfosBlackList(IConnexionHttp* AConnexion) = 0;
  virtual std::string GetXml() = 0;
  virtual bool EstBlackListe(IConnexionHttp& AConnexion) = 0;
  virtual bool AccesRefuseParDefaut(IConnexionHttp& AConnexion) = 0;
  virtual bool EstDisponible() = 0;
  virtual void EffacerBlackList() = 0;
  virtual void Actualiser() = 0;

 protected:
  ~IBlackListServeurHttp() = default;
};

// Whether a client reaches the spaces straight from a public proxy that the security settings
// forbid ("IPPROXYINTERDITES").
struct IProxysInterditsServeurHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3C7F2A90-6D15-4E8B-9A43-B2E05C1D7F68}");
  virtual bool EstProxyInterdit(IConnexionHttp& AConnexion) = 0;

 protected:
  ~IProxysInterditsServeurHttp() = default;
};

// The blacklist of the web spaces. Each reported event adds to or takes from a score per
// client key; above the threshold the key is in quarantine, and its requests are refused
// until the quarantine duration has passed since its last event. Every event is journalled
// in "Blacklist". Rows live in memory only. Main thread only.
class TBlackListServeurHttp : public TObjetInterfacable,
                              public virtual IBlackListServeurHttp,
                              public virtual IProxysInterditsServeurHttp {
  CALVANE_CLASSE(TBlackListServeurHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBlackListServeurHttp, IProxysInterditsServeurHttp)

 public:
  static constexpr int32_t KSeuilSansReponse = 2000;
  static constexpr int32_t KDureePurge = 30;

  // AProxysDeConfiance: the proxies whose forwarded-for header is believed; none trusted when
  // absent or empty. The settings are read from AStockage (when given) at once.
  explicit TBlackListServeurHttp(TRef<IPersistanceParametresApplicatif> AStockage,
                                 std::optional<TPlagesAdressesIp> AProxysDeConfiance = {});

  int32_t GetDureeExpirationSession() override;
  void SetDureeExpirationSession(int32_t AMinutes) override;
  bool GetQuarantaineIPSuspecte() override { return FQuarantaineIPSuspecte; }
  void SetQuarantaineIPSuspecte(bool AValeur) override;
  int32_t GetDureeQuarantaineIPSuspecte() override { return FDureeQuarantaineIPSuspecte; }
  void SetDureeQuarantaineIPSuspecte(int32_t ACode) override;
  int32_t GetNombreTentativesAvantBlacklistage() override {
    return FNombreTentativesAvantBlacklistage;
  }
  void SetNombreTentativesAvantBlacklistage(int32_t ANombre) override;
  std::vector<std::string> GetIPAdressesPrivilegiees() override;
  bool AjouterIPAdressePrivilegiee(const std::string& AAdresse) override;
  void SupprimerIPAdressePrivilegiee(const std::string& AAdresse) override;
  bool ModifierIPAdressePrivilegiee(const std::string& AAncienne,
                                    const std::string& ANouvelle) override;
  void SignalerEvenement(IConnexionHttp* AConnexion, TypeEvenementAccesSurSite AEvenement) override;
  void SignalerEvenementInfos(const TypeInfosBlackList& AInfos,
                              TypeEvenementAccesSurSite AEvenement) override;
  TypeInfosBlackList GetInfosBlackList(IConnexionHttp* AConnexion) override;
  std::string GetXml() override;
  bool EstBlackListe(IConnexionHttp& AConnexion) override;
  bool AccesRefuseParDefaut(IConnexionHttp&) override { return false; }
  bool EstDisponible() override { return true; }
  void EffacerBlackList() override;
  void Actualiser() override {}
  // The address the request comes from (not the forwarded-for text, which the client writes)
  // is one of the forbidden proxies; a privileged address never is.
  bool EstProxyInterdit(IConnexionHttp& AConnexion) override;

  int32_t GetSeuil() const { return FSeuil; }
  // Minutes of a quarantine duration code (30 for an unknown code).
  static int32_t MinutesDeQuarantaine(int32_t ACode);
  // The row of a client key; nothing when the key has none.
  std::optional<TypeEnregistrementBlackList> Enregistrement(const std::string& ACle) const;
  // The journal line of a row for an event.
  static std::string LigneJournal(const TypeEnregistrementBlackList& ALigne,
                                  TypeEvenementAccesSurSite AEvenement);

 protected:
  // The present local moment; tests give their own.
  virtual TDateTime Maintenant();

 private:
  struct TLigne {
    uint32_t Numero = 0;
    TypeEnregistrementBlackList Donnees;
    // Its place in FParDate.
    std::multimap<TDateTime, std::string>::iterator PositionDate;
  };

  void ChargerParametres();
  void SauverParametres();
  void Purger();
  bool EstProxyDeConfiance(const std::string& AAdresse) const;
  // The origin behind a trusted proxy: the last forwarded-for entry that is not itself one
  // of the trusted proxies (the entries before it were written by the client).
  // AChaine receives the trusted proxies after it, joined by ", ".
  std::string AdresseOrigine(const std::string& AXForwardedFor, const std::string& APair,
                             std::string& AChaine) const;
  static std::string CleDeRecherche(const std::string& ACle);
  int32_t MinutesDepuis(TDateTime AMoment);

  TRef<IPersistanceParametresApplicatif> FStockage;
  std::optional<TPlagesAdressesIp> FProxysDeConfiance;
  // Keyed by the lowered client key.
  std::map<std::string, TLigne> FLignes;
  // Lowered keys by moment of last event, oldest first: the purge's order.
  std::multimap<TDateTime, std::string> FParDate;
  uint32_t FNumeroSuivant = 1;

  int32_t FDureeExpirationSession = 30;
  int32_t FSeuil = 800;
  bool FQuarantaineIPSuspecte = true;
  int32_t FDureeQuarantaineIPSuspecte = 1;
  int32_t FNombreTentativesAvantBlacklistage = 4;
  TListeAdressesMachine FIPsPrivilegiees;
  std::set<std::string> FIPProxyInterdites;
};

}  // namespace calvane
