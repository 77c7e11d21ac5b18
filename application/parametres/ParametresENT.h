#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "shared/administration/GenreRessourceENT.h"

namespace calvane {

// The ENT integration settings of the server, in the section PARAMETRESENT of the parameter
// file: CAS single sign-on (AVECCAS) or the SOAP web service that the portal calls with its own
// login (SANSCAS). Every write is saved at once and told to the blacklist. Main thread only.
class TParametresENT : public TObjetInterfacable, public virtual IGestionParametresENT {
  CALVANE_CLASSE(TParametresENT, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresENT)

 public:
  static constexpr int32_t KVersionSection = 4;
  static constexpr int32_t KNombreGenresRessourceENT = 3;

  // AAdressePublique gives the publication's public address at each read; AServeurBrisquel is
  // the product option that publishes through the server of its own. The settings are loaded
  // at once.
  TParametresENT(TRef<IPersistanceParametresApplicatif> APersistance,
                 std::function<std::string()> AAdressePublique, bool AServeurBrisquel,
                 TRef<IBlackListServeurHttp> ABlackList = nullptr);

  // The CAS description for the portals: <Reponse><CASActive/><URLCAS/><URLService/></Reponse>.
  std::string DescriptionCAS();
  TypeParamAuthCas GetParamAuthCas() override;
  void SetParamAuthCas(const TypeParamAuthCas& AParametres) override;
  bool GetPublicationENT() override { return FActivationENT; }
  void SetPublicationENT(bool AValeur) override;
  std::string GetPortPriveWSENT() override { return FPortPriveWS; }
  void SetPortPriveWSENT(const std::string& APort) override;
  std::string GetAdressePubliqueWSENT() override { return FIPPubliqueWS; }
  void SetAdressePubliqueWSENT(const std::string& AAdresse) override;
  std::string GetPortPublicWSENT() override { return FPortPubliqueWS; }
  void SetPortPublicWSENT(const std::string& APort) override;
  std::string GetIPEntranteENT() override { return FIPEntranteENT; }
  void SetIPEntranteENT(const std::string& AAdresse) override;
  bool GetLogTotalENT() override { return FLogTotalWS; }
  void SetLogTotalENT(bool AValeur) override;
  std::string GetNomIdentifiantENT() override { return FLoginENT; }
  void SetNomIdentifiantENT(const std::string& ANom) override;
  TypeMotDePasseChiffre GetMotDePasseIdentifiantENT() override { return FMotDePasseENT; }
  void SetMotDePasseIdentifiantENT(const TypeMotDePasseChiffre& AMotDePasse) override;
  // A kind outside 0..2 reads false (0) and is not stored.
  bool GetRessourceENTPubliee(int32_t AGenre) override;
  void SetRessourceENTPubliee(int32_t AGenre, bool AValeur) override;
  uint32_t GetTypeIdentifiantRessourceENT(int32_t AGenre) override;
  void SetTypeIdentifiantRessourceENT(int32_t AGenre, uint32_t AType) override;
  int32_t NombreGenresRessourceENT() const { return KNombreGenresRessourceENT; }
  bool AvecMotDePasseENT() const { return !FMotDePasseENT.FValeurChiffree.empty(); }
  bool UtilisateurENTExiste() const { return AvecMotDePasseENT() && !FLoginENT.empty(); }

  void Sauver();

 private:
  void Charger();
  void CorrigerCas(TypeParamAuthCas& AParametres) const;
  void Signaler();

  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::function<std::string()> FAdressePublique;
  bool FServeurBrisquel;
  TRef<IBlackListServeurHttp> FBlackList;
  TypeParamAuthCas FParamAuthCas;
  bool FActivationENT = false;
  std::string FPortPriveWS = "8080";
  std::string FIPPubliqueWS;
  std::string FPortPubliqueWS = "8080";
  std::string FIPEntranteENT;
  bool FLogTotalWS = false;
  TypeMotDePasseChiffre FMotDePasseENT;
  std::string FLoginENT;
  std::array<bool, KNombreGenresRessourceENT> FPublicationRessourceENT{true, true, true};
  std::array<uint32_t, KNombreGenresRessourceENT> FTypeIdentifiantRessourceENT{0, 0, 0};
};

// Whether the monthly warning on the end of ENT integration without CAS is due at that moment
// of a run: only while the web service is on, and on the 7th of the month (any day with the
// debug option).
bool AlerteFinENTSansCASDue(bool AActivationENT, TDateTime AMaintenant, bool ADebug);
// The first run of the warning task: today at 05:00, or tomorrow when that has passed; now with
// the debug option.
TDateTime PremiereExecutionAlerteFinENTSansCAS(TDateTime AMaintenant, bool ADebug);
// The warning's text.
std::string TexteAlerteFinENTSansCAS();

}  // namespace calvane
