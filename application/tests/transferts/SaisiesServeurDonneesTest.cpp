// The entries of the web spaces as the stand-in data server receives them: the base's
// dialogue sends each of its six kinds of call through a proxy over the logged-in session,
// and the stand-in journals the service and slot of every invocation: the interface's own
// methods travel from slot 3, after the three of the base interface.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/transferts/SessionServeurDonneesEssai.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "http/sortant/I_CompteRenduTraitementDecale.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "sessions/dialogue/ParametresHttpRequeteCP.h"
#include "sessions/dialogue/ParametresHttpSession.h"
#include "sessions/reponses/XmlDonnee.h"
#include "shared/communication/RuzInvocateurService.h"
#include "web/saisie/I_ServiceTrelvix.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"

namespace calvane {
namespace {

class SaisiesServeurDonnees : public essai::SessionServeurDonnees {
 protected:
  SaisiesServeurDonnees() { EnregistrerServiceTrelvix(); }
  ~SaisiesServeurDonnees() override {
    if (FProxy) FProxy->SetInvocateur({});
  }

  // The proxy of the data server's service over the session's interlocutor.
  void Relier() {
    TRef<IInterlocuteur> interlocuteur =
        TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>()
            ->GetInterlocuteur(kInterlocuteurServeurDonnees);
    ASSERT_TRUE(interlocuteur);
    FProxy = TProxyGeneriqueServiceInvocable::De<IServiceTrelvix>(false, -1);
    FProxy->SetInvocateur(Creer<TRuzInvocateurService>(*interlocuteur, 0, TGUID{}));
  }

  // The journal lines of the invocations, until ANombre have come.
  essai::TLignes Invocations(size_t ANombre) {
    essai::TLignes invocations;
    AttendreQue([&] {
      for (const std::string& ligne : Journal())
        if (ligne.rfind("SERVICE ", 0) == 0) invocations.push_back(ligne);
      return invocations.size() >= ANombre;
    });
    return invocations;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TProxyGeneriqueServiceInvocable> FProxy;
  TUtilitaireHttpDialogueServeurMrv FDialogue{
      *FBase,
      FXmlDonnee,
      nullptr,
      TRef<IBlackListServeurHttp>(),
      [] { return 5; },
      [this] { return Interroger<IServiceTrelvix>(FProxy); },
      THorlogeSessions::Systeme()};
};

TEST_F(SaisiesServeurDonnees, ChaqueAppelDuDialogueArriveSousSonNumeroDeMethode) {
  ASSERT_NO_FATAL_FAILURE(Ouvrir({}));
  ASSERT_NO_FATAL_FAILURE(Relier());
  Journal();

  boost::json::object racine{{"donnees", {{"x", 1}}}};
  boost::json::object reponse;
  auto session =
      Creer<TParametresHttpSession>(1234, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                    TRef<ICryptageXml>(), nullptr, THorlogeSessions::Systeme());
  TParametresHttpRequeteCP parametres(*session, "SaisieNote", racine, nullptr, reponse, nullptr,
                                      nullptr, THorlogeSessions::Systeme());
  uint32_t idSaisie = 0;
  ASSERT_TRUE(FDialogue.SaisieTrelvix(parametres, true, 0, "Note", "", false, idSaisie));
  ASSERT_TRUE(FDialogue.ModifierLoginCAS(9, Espace_Etablissement, "jdupont"));
  uint32_t idRecuperation = 0;
  ASSERT_TRUE(FDialogue.SaisieRecupMotDePasse(nullptr, 1234, 12, 4, "N0uveau!", idRecuperation));
  ASSERT_TRUE(FDialogue.ModifierIDNathan(1234, "ABC-1", 6, Creer<TCompteRenduTraitementDecale>()));
  ASSERT_TRUE(FDialogue.Authentification_PourServeur(8, Espace_Parent));
  FBase->Blocs().Configuration->SetClotureAutomatiqueVerrouSemaines(true);
  FDialogue.MAJSemainesClotureesSiClotureAutomatique();

  const std::string service = "SERVICE {08A26AF4-B970-40BC-9FC4-B90FA2041CFD} METHODE ";
  EXPECT_EQ(Invocations(6),
            (essai::TLignes{service + "3 SaisieTrelvix", service + "4 ModifierLoginCAS",
                            service + "5 RecupererInfosConnexion", service + "6 ModifierIDNathan",
                            service + "7 Authentification",
                            service + "8 MAJSemainesClotureesSiClotureAutomatique"}));
  // Two entries, two identifiers in one sequence; both wait for the data server's answer.
  EXPECT_EQ(idRecuperation, idSaisie + 1);
  EXPECT_EQ(FDialogue.GetNbrSaisiesEnAttente(), 2u);
}

TEST_F(SaisiesServeurDonnees, RienNArriveEnModeExclusif) {
  ASSERT_NO_FATAL_FAILURE(Ouvrir({}));
  ASSERT_NO_FATAL_FAILURE(Relier());
  FDialogue.SetModeExclusif(true);
  uint32_t idRecuperation = 0;
  EXPECT_FALSE(FDialogue.SaisieRecupMotDePasse(nullptr, 1234, 12, 4, "x", idRecuperation));
  EXPECT_FALSE(FDialogue.Authentification_PourServeur(8, Espace_Parent));
  // The mobile space's logins are never told, even outside exclusive mode.
  FDialogue.SetModeExclusif(false);
  EXPECT_FALSE(FDialogue.Authentification_PourServeur(8, Mobile_Eleve));
  // A call that does reach it closes the sequence: nothing came before it.
  ASSERT_TRUE(FDialogue.ModifierLoginCAS(9, Espace_Etablissement, "jdupont"));
  EXPECT_EQ(Invocations(1), essai::TLignes{"SERVICE {08A26AF4-B970-40BC-9FC4-B90FA2041CFD} "
                                           "METHODE 4 ModifierLoginCAS"});
}

// What the data server raised, as the server's start-up registrations rebuild it: the class's
// name and its message.
std::pair<std::string, std::string> ExceptionDuServeur(IServiceTrelvix& AService) {
  EnregistrerUnitesServeur();
  try {
    AService.ModifierLoginCAS("{}", 5);
  } catch (const EExceptionSerialisable& e) {
    return {std::string(e.Classe().Nom), e.Message()};
  } catch (const std::exception& e) {
    return {"autre", e.what()};
  }
  return {"aucune", ""};
}

TEST_F(SaisiesServeurDonnees, ADeclaredExceptionRaisedOnTheDataServerArrivesAsItsOwnClass) {
  ASSERT_NO_FATAL_FAILURE(Ouvrir({"--exception-service", "EExceptionCryptageDechiffrement:Ident"}));
  ASSERT_NO_FATAL_FAILURE(Relier());
  EXPECT_EQ(ExceptionDuServeur(*Interroger<IServiceTrelvix>(FProxy)),
            std::make_pair(std::string("EExceptionCryptageDechiffrement"), std::string("Ident")));
}

TEST_F(SaisiesServeurDonnees, AnUndeclaredExceptionRaisedOnTheDataServerArrivesAsTheBaseClass) {
  ASSERT_NO_FATAL_FAILURE(Ouvrir({"--exception-service", "Exception:ordinaire"}));
  ASSERT_NO_FATAL_FAILURE(Relier());
  EXPECT_EQ(ExceptionDuServeur(*Interroger<IServiceTrelvix>(FProxy)),
            std::make_pair(std::string("EExceptionSerialisable"), std::string("ordinaire")));
}

}  // namespace
}  // namespace calvane
