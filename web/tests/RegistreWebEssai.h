#pragma once

// The request registry of the web spaces over a test's base, with sessions whose calls go
// through the session's dispatch, the registry's controls and the handlers as a browser's do.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/invocation/InvocateurMultiple.h"
#include "http/tests/EchangeEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"
#include "sessions/securite/PorteeProfesseurHttp.h"
#include "sessions/tests/SessionsEssai.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"
#include "web/routes/RoutesWeb.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/WebEssai.h"

namespace calvane {

// The relations of the sessions' stand-in, with teachers who reach what the school base's
// teaching gives them, as on the server.
class TBaseRequetesWebEssai : public TBaseRequetesEssai {
 public:
  explicit TBaseRequetesWebEssai(TBaseXiMrv& ABase) : FBaseXi(ABase) {}
  bool ProfesseurAtteintRessource(uint32_t AProfesseur, uint8_t AGenre, uint32_t ANumero) override {
    return ProfesseurAtteintRessourceHttp(FBaseXi, AProfesseur, AGenre, ANumero);
  }
  bool ProfesseurDonneCours(uint32_t AProfesseur, uint32_t AIdentCours) override {
    return ProfesseurDonneCoursHttp(FBaseXi, AProfesseur, AIdentCours);
  }

 private:
  TBaseXiMrv& FBaseXi;
};

class TRegistreWebEssai {
 public:
  // ANotation: the server's registry, with the grade requests.
  explicit TRegistreWebEssai(TBaseXiMrv& ABase, THorlogeWebEssai& AHorloge, bool ANotation = false)
      : FBaseWeb(ABase), FHorlogeWeb(AHorloge) {
    TDependancesGestionnaireRequetesHttp dependances{
        FBaseWeb,
        FBaseScolaireWeb.get(),
        *FRequetesWeb,
        FDialogueWeb,
        {"https://site.essai", "Calvane 2024", "2024", "2024.0.1"},
        &FEvenementsWeb,
        nullptr,
        {},
        FHorlogeWeb,
        false,
        {},
        {},
        {}};
    TDependancesListeUtilitaires utilitaires{.Dialogue = FDialogueWeb,
                                             .GestionnaireEvenements = &FEvenementsWeb,
                                             .ChiffrerAttributPage = false,
                                             .Horloge = FHorlogeWeb};
    FRegistreWeb = TGestionnaireRequetesHttp::CreerRegistre(
        std::move(dependances), ANotation ? TableRoutesCvl(std::move(utilitaires))
                                          : TableRoutesWeb(std::move(utilitaires)));
  }
  ~TRegistreWebEssai() { FRegistreWeb.Reset(); }

  // A session of the space past its first call, authenticated as AUtilisateur, the tabs open;
  // with ACryptage, the rows of its replies and calls are enciphered as a browser's are.
  std::unique_ptr<TSessionUtilisateurXmlMrv> SessionWeb(
      TypeGenreEspace AEspace, uint32_t AUtilisateur,
      std::initializer_list<TypeGenreOngletInternet> AOnglets,
      TRef<ICryptageXml> ACryptage = TRef<ICryptageXml>()) {
    auto session = std::make_unique<TSessionUtilisateurXmlMrv>(
        12, AEspace, TypeEtatModeExclusifHttp::emeh_Normal, "defi", "cle", std::move(ACryptage),
        nullptr, TRef<IGestionnaireRequetesHttp>(FRegistreWeb.get()), &CleRsaEssai(), FHorlogeWeb);
    AppelWeb(*session, "FonctionParametres",
             {{"donnees", {{"Uuid", UuidEssai("0123456789abcdef")}}}});
    TParametresHttpSessionMrv& parametres = session->ParametresMrv();
    parametres.FNumeroUtilisateur = AUtilisateur;
    parametres.FIdentifie = true;
    parametres.SetAuthentifie(true);
    TypeEnsembleOngletsHttp onglets;
    for (TypeGenreOngletInternet onglet : AOnglets) onglets.Inclure(static_cast<uint8_t>(onglet));
    parametres.FOngletsAutorises = onglets;
    return session;
  }

  struct TAppelWeb {
    TParametresAppelFonction Parametres;
    boost::json::object Reponse;
    // The reply's data ("donnees"), empty when there is none.
    boost::json::object Donnees() const {
      const boost::json::value* donnees = Reponse.if_contains("donnees");
      return donnees && donnees->is_object() ? donnees->as_object() : boost::json::object{};
    }
    const boost::json::object* Signature() const {
      const boost::json::value* signature = Reponse.if_contains("_Signature_");
      return signature ? signature->if_object() : nullptr;
    }
    bool Erreur() const {
      const boost::json::object* signature = Signature();
      return signature && signature->contains("Erreur");
    }
  };
  TAppelWeb AppelWeb(TSessionUtilisateurXmlMrv& ASession, const std::string& ANom,
                     boost::json::object ADonnees) {
    TAppelWeb appel;
    appel.Parametres.Nom = ANom;
    appel.Parametres.DonneesSec = std::move(ADonnees);
    boost::json::object nonSec;
    ASession.Execute(*FConnexionWeb, appel.Parametres, appel.Reponse, nonSec);
    return appel;
  }
  // The call signed with its tab (and the member in the spaces that name one).
  static boost::json::object SigneeWeb(TypeGenreOngletInternet AOnglet,
                                       boost::json::object AParametres = {},
                                       boost::json::object AMembre = {}) {
    boost::json::object signature{{"onglet", static_cast<int>(AOnglet)}};
    if (!AMembre.empty()) signature["membre"] = std::move(AMembre);
    return {{"_Signature_", std::move(signature)}, {"donnees", std::move(AParametres)}};
  }

  TGestionnaireRequetesHttp& RegistreWeb() const { return *FRegistreWeb; }
  // From now on the entries reach this data server, which records them.
  TServiceTrelvixEssai& ServiceWeb() {
    if (!FServiceWeb) FServiceWeb = Creer<TServiceTrelvixEssai>();
    return *FServiceWeb;
  }
  TUtilitaireHttpDialogueServeurMrv& DialogueWeb() { return FDialogueWeb; }
  // The publication settings and the links between people that the registry reads.
  essai::TRequetesEspacesEssai& RequetesWeb() const { return *FRequetesWeb; }

 private:
  TBaseXiMrv& FBaseWeb;
  THorlogeWebEssai& FHorlogeWeb;
  TGestionnaireInvocateursMultiples FEvenementsWeb;
  TXmlDonnee FXmlDialogueWeb{FBaseWeb};
  // The data server that the entries reach once a test asks for it; none by default.
  TRef<TServiceTrelvixEssai> FServiceWeb;
  TUtilitaireHttpDialogueServeurMrv FDialogueWeb{
      FBaseWeb,
      FXmlDialogueWeb,
      &FEvenementsWeb,
      TRef<IBlackListServeurHttp>(),
      [] { return 0; },
      [this] {
        return FServiceWeb ? Interroger<IServiceTrelvix>(FServiceWeb.get())
                           : TRef<IServiceTrelvix>();
      },
      FHorlogeWeb};
  TRef<TBaseRequetesEssai> FBaseScolaireWeb = Creer<TBaseRequetesWebEssai>(FBaseWeb);
  TRef<essai::TRequetesEspacesEssai> FRequetesWeb = Creer<essai::TRequetesEspacesEssai>();
  TRef<TEchangeConnexionHttp> FConnexionWeb = EchangeEssai(TRequeteEssai{});
  TRef<TGestionnaireRequetesHttp> FRegistreWeb;
};

}  // namespace calvane
