#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/texte/Ressources.h"
#include "http/tests/EchangeEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "sessions/authentification/GestionJetonConnexionUtilisateur.h"
#include "sessions/authentification/MiseEnPlaceEspace.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/saisie/ResultatSaisieHttp.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/saisie/I_ServiceTrelvix.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

std::unique_ptr<EExceptionSerialisable> TraverserEnregistrements(const std::exception& AException) {
  TMemoryStream flux;
  {
    TBinaryFormatter ecriture(flux);
    EcrireException(ecriture, AException);
  }
  TMemoryStream lecture(Vue(Contenu(flux)));
  TBinaryFormatter formateur(lecture);
  return LireException(formateur);
}

TEST(EnregistrementsDemarrage, DeclaredClassesCrossAsThemselvesAndOthersAreRefused) {
  EnregistrerUnitesServeur();
  EnregistrerUnitesServeur();
  std::unique_ptr<EExceptionSerialisable> relue =
      TraverserEnregistrements(EExceptionCryptageDechiffrement("DeChiffrementIdent"));
  EXPECT_NE(dynamic_cast<EExceptionCryptageDechiffrement*>(relue.get()), nullptr);
  EXPECT_EQ(relue->Message(), "DeChiffrementIdent");

  std::unique_ptr<EExceptionSerialisable> simple = TraverserEnregistrements(Exception("ordinaire"));
  EXPECT_EQ(std::string(simple->Classe().Nom), "EExceptionSerialisable");
  EXPECT_EQ(simple->Message(), "ordinaire");

  // A peer naming a class that nobody declared gets an error and nothing is made.
  TMemoryStream inconnu(Vue(Chaine("ECLASSEINCONNUEDUPAIR") + Chaine("message")));
  TBinaryFormatter formateur(inconnu);
  EXPECT_THROW(LireException(formateur), Exception);
}

TEST(EnregistrementsDemarrage, EntryResultKeepsItsMessageAfterTheResult) {
  EnregistrerUnitesServeur();
  TRef<IResultat> resultat = Creer<TResultatSaisieHttp>("Saisie refusée");
  TMemoryStream flux;
  {
    TBinaryFormatter ecriture(flux);
    ecriture.EcrireObjet(resultat.get(), TFSTout::Format());
  }
  EXPECT_EQ(Contenu(flux), Chaine("TRESULTATSAISIEHTTP") + Entier(0) + Chaine("Saisie refusée"));
  TMemoryStream lecture(Vue(Contenu(flux)));
  TBinaryFormatter formateur(lecture);
  TRef<IResultat> relu = Interroger<IResultat>(formateur.LireObjet(TFSTout::Format()));
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->GetMessage(), "Saisie refusée");
}

TEST(EnregistrementsDemarrage, WebEntryServiceIsDescribedForTheDataServer) {
  EnregistrerUnitesServeur();
  EXPECT_NE(TRegistreInterfacesInvocables::Trouver(IServiceTrelvix::IID), nullptr);
}

// The web helpers' texts are declared with the server's units, so that translations find them.
TEST(EnregistrementsDemarrage, TheWebHelpersTextsAreDeclared) {
  EnregistrerUnitesServeur();
  const TypeModule principal = TRessources::ModulePrincipal();
  for (const auto& [identifiant, texte] :
       {std::pair<int32_t, const char*>{84504, "Année complète"}, {84505, "Aujourd'hui"}})
    EXPECT_EQ(TRessources::Chaine(principal, identifiant).value_or("?"), texte) << identifiant;
}

// Printed pages find their fonts, a school header without a logo its default one, and a report
// card its trend pictures.
TEST(EnregistrementsDemarrage, ThePrintingResourcesAreAmongTheProgramsResources) {
  EnregistrerUnitesServeur();
  const TypeModule principal = TRessources::ModulePrincipal();
  for (const char* nom : {"PolicesImpression", "LogoParDefaut", "EvolutionEnHausse",
                          "EvolutionStable", "EvolutionEnBaisse"}) {
    const std::optional<std::string_view> octets = TRessources::DonneesBrutes(principal, nom);
    ASSERT_TRUE(octets.has_value()) << nom;
    EXPECT_FALSE(octets->empty()) << nom;
  }
}

// The set-up of the spaces asks the web pages' rules once the server's units are declared: a
// tab without a rule is open to a teacher, the marks tab follows his (here empty) web profile.
TEST(EnregistrementsDemarrage, TheSpaceSetUpAsksTheWebPagesRules) {
  EnregistrerUnitesServeur();
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  TRequetesEspacesBase requetes(*base);
  EXPECT_TRUE(requetes.ProfesseurADroitOnglet(9999, 16));
  EXPECT_FALSE(requetes.ProfesseurADroitOnglet(9999, 23));
  EXPECT_TRUE(requetes.PersonnelADroitOnglet(9999, 16));
  EXPECT_FALSE(requetes.EleveAvecCompetences(9999));
}

// The set-up of AUtilisateur's session in AEspace with the one published tab AOnglet, as the
// authentication runs it; its reply goes to AReponse.
bool MiseEnPlaceEnregistrementsEssai(TBaseXiMrv& ABase, TypeGenreEspace AEspace,
                                     uint32_t AUtilisateur, uint8_t AOnglet,
                                     boost::json::object& AReponse) {
  TRef<TRequetesEspacesBase> requetes = Creer<TRequetesEspacesBase>(ABase);
  THorlogeWebEssai horloge;
  TRef<TGestionJetonconnexionUtilisateur> jetons =
      Creer<TGestionJetonconnexionUtilisateur>(horloge);
  TRef<TEchangeConnexionHttp> connexion = EchangeEssai({});
  TRef<TParametresHttpSessionMrv> session = Creer<TParametresHttpSessionMrv>(
      7, AEspace, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "ChallengeEssai16",
      "CleAESEssai12345", nullptr, nullptr, horloge);
  session->FNumeroUtilisateur = AUtilisateur;
  session->FOngletsAutorises.Inclure(AOnglet);
  boost::json::object racine, nonChiffree, donnees;
  const boost::json::value fichiers;
  TParametresConsultationHttp consultation{
      *session, *connexion, racine, nonChiffree, fichiers, donnees, "Authentification"};
  TXmlDonnee xmlDonnee{ABase};
  TContexteRequetesAuthentification contexte{ABase, xmlDonnee, *jetons, *requetes};
  const bool admis = TMiseEnPlaceEspace(contexte).MettreEnPlace(consultation);
  AReponse = consultation.ReponseAppel();
  return admis;
}

// A teacher's set-up writes the web teacher lists once the server's units are declared: his
// description lists the classes of the base.
TEST(EnregistrementsDemarrage, ATeachersSetUpListsTheClassesOfTheBase) {
  EnregistrerUnitesServeur();
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  CreerLignesSpecialesWebEssai(*base);
  TPersonnesWebEssai personnes{*base};
  TableDeBase<TXiClasse>(*base).NumeroClasseVide = personnes.Classe("");
  personnes.Classe("3A");
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*base);
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.Libelle = "Web";
  profil.AutInternet = {};
  profil.AutInternet.SaisieNotes = true;
  profils.Creer(profil);
  const uint32_t professeur = personnes.Professeur("DUPONT");
  boost::json::object reponse;
  MiseEnPlaceEnregistrementsEssai(*base, TypeGenreEspace::Espace_Professeur, professeur, 16,
                                  reponse);
  const boost::json::value* liste =
      reponse.at("Ressource").at("Ressource").as_object().if_contains("ListeClassesBase");
  ASSERT_TRUE(liste) << boost::json::serialize(reponse);
  EXPECT_EQ(liste->at(0).at("Classe").at(0).at("L").as_string(), "3A");
}

// A pupil's set-up writes the web pupil lists once the server's units are declared: his
// description holds his grade tabs.
TEST(EnregistrementsDemarrage, APupilsSetUpListsHisGradeTabs) {
  EnregistrerUnitesServeur();
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  CreerLignesSpecialesWebEssai(*base);
  TPersonnesWebEssai personnes{*base};
  const uint32_t eleve = personnes.Eleve("LEA");
  boost::json::object reponse;
  ASSERT_TRUE(
      MiseEnPlaceEnregistrementsEssai(*base, TypeGenreEspace::Espace_Eleve, eleve, 12, reponse));
  const boost::json::value* onglets =
      reponse.at("Ressource").at("Ressource").as_object().if_contains("Onglet");
  ASSERT_TRUE(onglets) << boost::json::serialize(reponse);
  EXPECT_FALSE(onglets->as_array().empty());
}

// Every unit's texts are declared at start, and an identifier claimed under two names raises:
// the server's start would fail.
TEST(EnregistrementsDemarrageProcessusNeuf, NoTwoUnitsClaimOneTextIdentifier) {
  EXPECT_NO_THROW({
    EnregistrerDonneesScolaires();
    EnregistrerUnitesServeur();
  });
}

}  // namespace
}  // namespace calvane
