#pragma once

// The operations of the portals' web service: a portal that has authenticated one of its users
// sends the user's identifier enciphered with the secret it shares with the school, and gets
// back, enciphered the same way, a page that opens the user's web space on a one-time token.
// Every failure is answered by an enciphered error page. Main thread; keeps no state.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "http/espaces/I_GestionParametresENT.h"
#include "http/ent/InvocateurSoapSvcW.h"
#include "sessions/ent/MrvHttpEnt.h"

namespace calvane {

// The three operations in their order; the kind is also the ENT resource kind of the space.
enum TypeOperationPremierePage : uint8_t { OPP_Professeur, OPP_Parent, OPP_Eleve };

class ICvSvcWPageImpl {
 public:
  // AAdressePublique: the web spaces' public address; AJetonsENT: the token manager of the
  // request registry of the attached base (null while none is attached).
  ICvSvcWPageImpl(TRef<IGestionParametresENT> AParametres,
                  std::function<std::string()> AAdressePublique,
                  std::function<TMrvHttpEnt*()> AJetonsENT);

  TMrvHttpEnt* GetHttpEnt() const { return FJetonsENT ? FJetonsENT() : nullptr; }

  std::string GetPremierePageProfesseur(const std::string& AIdentifiant,
                                        const std::optional<TypeMarquageXiti>& AMarquageXITI);
  std::string GetPremierePageParent(const std::string& AIdentifiant,
                                    const std::optional<TypeMarquageXiti>& AMarquageXITI);
  std::string GetPremierePageEleve(const std::string& AIdentifiant,
                                   const std::optional<TypeMarquageXiti>& AMarquageXITI);

  // Adds the three operations to the service's invoker; they read "AIdentifiant" and the
  // members of "AMarquageXITI".
  void Enregistrer(TInvocateurSoapSvcW& AInvocateur);

  // The clear page for a result: an error text, or the token.
  static std::string PageDeResultat(const std::string& AResultat, TypeOperationPremierePage AGenre,
                                    const std::string& AAdressePublique);

 private:
  std::string PremierePage(TypeOperationPremierePage AGenre, const std::string& AIdentifiant,
                           const std::optional<TypeMarquageXiti>& AMarquageXITI);

  TRef<IGestionParametresENT> FParametres;
  std::function<std::string()> FAdressePublique;
  std::function<TMrvHttpEnt*()> FJetonsENT;
};

// The marking a call carries in "AMarquageXITI.<member>"; none without the parameter.
std::optional<TypeMarquageXiti> MarquageXitiDeParametres(
    const TInvocateurSoapSvcW::TParametres& AParametres);

}  // namespace calvane
