// The helpers that every request of a base shares: the container's order, the password rules,
// the orientation options of a level, the link of a school-life event to its tab, and the
// identity-service account, whose password keeps the reply out of the debug copies.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "platform/fichiers/Arborescence.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireHttpLiveEdu.h"
#include "web/utilitaires/UtilitaireHttpOrientations.h"
#include "web/utilitaires/UtilitaireHttpSaisieMotDePasse.h"
#include "web/utilitaires/UtilitaireHttpVieScolaire.h"

namespace calvane {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts from its own base with the
// special rows and the teacher DURAND. A test may therefore rewrite the school's settings or add
// rows without restoring them. The process-wide library options are outside the fixture and have
// to be put back by hand.
class UtilitairesEspacesTest : public ::testing::Test {
 protected:
  UtilitairesEspacesTest() {
    // The member initialisers have already run here, so the helper container exists before these
    // rows do. The rows are written to the base that the helpers hold by reference.
    CreerLignesSpecialesWebEssai(*FBase);
    FProfesseur = FPersonnes.Professeur("DURAND");
  }
  // The reference reaches the base's own settings object, so what a test sets here is what the
  // password helper reads on its next call.
  TParametresConfiguration& Configuration() {
    return ParametresDeBase<TParametresConfiguration>(*FBase);
  }
  // The set starts empty and replaces the school's previous one, so an option that is not listed
  // is switched off. The minimum length is replaced in the same call.
  void Options(std::initializer_list<TypeOptionGenerationMotDePasse> AOptions, int32_t AMinimum) {
    TypeOptionsGenerationMotDePasse options;
    for (TypeOptionGenerationMotDePasse option : AOptions) options.Inclure(option);
    Configuration().SetOptionsGenerationMotDePasse(options);
    Configuration().SetTailleMinMotDePasse(AMinimum);
  }

  // Must stay the first member: the ones below take a reference to the base in their initialisers.
  // Members are built in order of declaration and destroyed in reverse, so the base also outlives
  // them.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  THorlogeWebEssai FHorloge;
  TPersonnesWebEssai FPersonnes{*FBase};
  TGestionnaireInvocateursMultiples FEvenements;
  // Declared before the container, which receives it by reference, and after the event manager,
  // whose address it takes.
  TUtilitaireHttpDialogueServeurMrv FDialogue{
      *FBase,           FXmlDonnee, &FEvenements, TRef<IBlackListServeurHttp>(),
      [] { return 0; }, {},         FHorloge};
  // The page attribute is left unencrypted so that a test can parse it as JSON; the key is still
  // supplied. The dialogue helper is handed in ready-made while the container has the other
  // helpers to provide.
  TRef<TListeUtilitaires> FUtilitaires =
      Creer<TListeUtilitaires>(*FBase, FXmlDonnee,
                               TDependancesListeUtilitaires{.Dialogue = FDialogue,
                                                            .GestionnaireEvenements = &FEvenements,
                                                            .ChiffrerAttributPage = false,
                                                            .ClePage = "0123456789ABCDEF",
                                                            .Horloge = FHorloge});
  uint32_t FProfesseur = 0;
};

TEST_F(UtilitairesEspacesTest, TheContainerMakesEveryHelperInOrder) {
  // The comparison covers order as well as content, so moving, adding or dropping one of the 24
  // names fails the test. The dialogue helper is listed in seventh place although it was built
  // outside the container.
  EXPECT_EQ(FUtilitaires->NomsUtilitaires(),
            (std::vector<std::string>{"TUtilitaireHttpDroits",
                                      "TUtilitaireHttpCacheBaseXi",
                                      "TUtilitaireDivers",
                                      "TUtilitaireHttpAbsence",
                                      "TUtilitaireHttpActualite",
                                      "TUtilitaireHttpAgenda",
                                      "TUtilitaireHttpDialogueServeurMrv",
                                      "TUtilitaireHttpBulletin",
                                      "TUtilitaireHttpQCM",
                                      "TUtilitaireHttpCahierDeTextes",
                                      "TUtilitaireHttpAttente",
                                      "TUtilitaireHttpEmploiDuTemps",
                                      "TUtilitaireHttpListePeriodesNotation",
                                      "TUtilitaireHttpListe",
                                      "TUtilitaireListeDeProfesseur",
                                      "TUtilitaireHttpListeDEleve",
                                      "TUtilitaireHttpCompetences",
                                      "TUtilitaireHttpLiveEdu",
                                      "TUtilitaireHttpNotificationDonnee",
                                      "TUtilitaireHttpOrientations",
                                      "TUtilitaireHttpPage",
                                      "TUtilitaireHttpVieScolaire",
                                      "TUtilitaireHttpFichiersExternes",
                                      "TUtilitaireHttpSaisieMotDePasse"}));
  // Compares addresses: the container must hand back the very object it was given, not a second
  // dialogue helper with a state of its own.
  EXPECT_EQ(&FUtilitaires->DialogueServeur(), &FDialogue);
}

TEST_F(UtilitairesEspacesTest, ThePasswordRulesGiveTheSchoolsLengthAndOptions) {
  // The minimum of 9 differs from the 6 and 4 used by the other password tests, so the 9 in the
  // reply can be traced to this setting.
  Options({OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
           OGMDP_AvecControleIdentifiantDifferent},
          9);
  boost::json::object objet;
  FUtilitaires->SaisieMotDePasse().AjouterReglesSaisieMDP(objet);
  // The options travel as a set written in ranges: three options give members 0, 1 and 4, and the
  // two neighbours are folded into 0..1. The maximum of 32 is not set here but supplied by the
  // helper. The comparison is on text, so the order of the keys counts too.
  EXPECT_EQ(boost::json::serialize(objet),
            R"({"reglesSaisieMDP":{"min":9,"max":32,"regles":{"_T":18,"V":"[0..1,4]"}}})");
}

// One password with the options in force and the verdict expected. Echecs lists the broken options
// exactly; a password that is merely too short is refused with an empty list, because length is
// not an option.
struct TCasMotDePasse {
  const char* Libelle;
  std::vector<TypeOptionGenerationMotDePasse> Options;
  const char* MotDePasse;
  bool Valide;
  std::vector<TypeOptionGenerationMotDePasse> Echecs;
};

TEST_F(UtilitairesEspacesTest, APasswordIsCheckedAgainstTheSchoolsRules) {
  using V = std::vector<TypeOptionGenerationMotDePasse>;
  // Apart from the first, the passwords have at least the 6 characters required, so the options
  // alone decide. "ab1" has 3 and is refused with no option named, while "......" has exactly 6
  // and passes because no option asks for a letter or a digit.
  const TCasMotDePasse cas[] = {
      // No option: the length alone.
      {"court sans option", {}, "ab1", false, {}},
      {"long sans option", {}, "......", true, {}},
      {"sans chiffre",
       {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre},
       "abcdefg",
       false,
       V{OGMDP_AvecAuMoinsUnChiffre}},
      {"lettre et chiffre",
       {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre},
       "abc1234",
       true,
       {}},
      {"sans majuscule",
       {OGMDP_AvecMelangeMinusculeMajuscule},
       "abc1234",
       false,
       V{OGMDP_AvecMelangeMinusculeMajuscule}},
      {"sans caractère spécial",
       {OGMDP_AvecAuMoinsUnCaractereSpecial},
       "Abc1234",
       false,
       V{OGMDP_AvecAuMoinsUnCaractereSpecial}},
      // The user's own name is forbidden only with the identifier option.
      {"nom interdit",
       {OGMDP_AvecControleIdentifiantDifferent},
       "DURAND",
       false,
       V{OGMDP_AvecControleIdentifiantDifferent}},
      {"nom permis", {}, "DURAND", true, {}},
  };
  for (const TCasMotDePasse& c : cas) {
    SCOPED_TRACE(c.Libelle);
    TypeOptionsGenerationMotDePasse options;
    for (TypeOptionGenerationMotDePasse option : c.Options) options.Inclure(option);
    // Set again on each turn, an empty set included, so that the options of one case do not carry
    // over to the next.
    Configuration().SetOptionsGenerationMotDePasse(options);
    // DURAND has exactly 6 letters, so the name reaches the identifier rule instead of being
    // stopped by its length. A higher minimum would make the last case fail.
    Configuration().SetTailleMinMotDePasse(6);
    // A new set for each password, so that a failure reported for an earlier case cannot satisfy
    // this one.
    TypeOptionsGenerationMotDePasse echecs;
    EXPECT_EQ(FUtilitaires->SaisieMotDePasse().VerifierMotDePasse(
                  FProfesseur, TypeHttpRessource::HttpRessource_Enseignant, echecs, c.MotDePasse),
              c.Valide);
    TypeOptionsGenerationMotDePasse attendus;
    for (TypeOptionGenerationMotDePasse option : c.Echecs) attendus.Inclure(option);
    // Equality of the sets, not mere presence: a password without a digit must report the digit
    // option and no other one.
    EXPECT_EQ(echecs, attendus);
  }
}

// Whoever changes his password, the school's identifier rule forbids his name and his login:
// a company tutor's and an inspector's as much as a teacher's.
TEST_F(UtilitairesEspacesTest, EveryKindOfUserHasHisNameAndLoginForbidden) {
  // The shortest password tried, "LEROY" or "Paule", has 5 characters, so with a minimum of 4 a
  // refusal comes from the identifier rule and not from the length.
  Options({OGMDP_AvecControleIdentifiantDifferent}, 4);
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  // Creates a login row and returns its number; a person's row refers to its login by that number,
  // so the login has to be created first.
  const auto compte = [&](const char* ALogin) {
    TypeAuthentifiant ligne = comptes.NouvelArticle();
    ligne.Login.Creer(ALogin);
    return comptes.Creer(ligne);
  };
  auto& entreprises = TableDeBase<TXiEntreprise>(*FBase);
  auto& tuteurs = TableDeBase<TXiMaitreDeStage>(*FBase);
  TypeMaitreDeStage tuteur = tuteurs.NouvelArticle();
  tuteur.Nom = "LEROY";
  tuteur.Prenoms = "Paule";
  // Both account fields point to the same login row, so the expected result does not depend on
  // which of the two the check follows.
  tuteur.NumeroAuthentifiant = tuteur.NumeroAuthentifiantENT = compte("pleroy");
  // The company is created inside the assignment because the tutor's row needs its number before
  // it is itself created.
  tuteur.NumeroEntreprise = entreprises.Creer(entreprises.NouvelArticle());
  const uint32_t numeroTuteur = tuteurs.Creer(tuteur);
  auto& inspecteurs = TableDeBase<TXiInspecteurPedagogique>(*FBase);
  TypeInspecteurPedagogique inspecteur = inspecteurs.NouvelArticle();
  inspecteur.Nom = "MOREAU";
  inspecteur.Prenom = "Yves";
  inspecteur.NumeroAuthentifiant = inspecteur.NumeroAuthentifiantENT = compte("ymoreau");
  const uint32_t numeroInspecteur = inspecteurs.Creer(inspecteur);
  struct Cas {
    TypeHttpRessource Genre;
    uint32_t Utilisateur;
    const char* MotDePasse;
  };
  // The kind of user and the number go together: the number is a row of the table which that kind
  // designates. First name, family name and login are each tried for the tutor.
  const Cas cas[] = {
      {TypeHttpRessource::HttpRessource_Enseignant, FProfesseur, "DURAND"},
      {TypeHttpRessource::HttpRessource_MaitreDeStage, numeroTuteur, "LEROY"},
      {TypeHttpRessource::HttpRessource_MaitreDeStage, numeroTuteur, "Paule"},
      {TypeHttpRessource::HttpRessource_MaitreDeStage, numeroTuteur, "pleroy"},
      {TypeHttpRessource::HttpRessource_InspecteurPedagogique, numeroInspecteur, "MOREAU"},
      {TypeHttpRessource::HttpRessource_InspecteurPedagogique, numeroInspecteur, "ymoreau"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.MotDePasse);
    TypeOptionsGenerationMotDePasse echecs;
    EXPECT_FALSE(FUtilitaires->SaisieMotDePasse().VerifierMotDePasse(c.Utilisateur, c.Genre, echecs,
                                                                     c.MotDePasse));
    // Asks for the identifier option by name, since a refusal alone would not tell which rule was
    // broken.
    EXPECT_TRUE(echecs.Contient(OGMDP_AvecControleIdentifiantDifferent));
  }
  // Another person's name is no identifier of the tutor.
  TypeOptionsGenerationMotDePasse echecs;
  // The same word was refused to the inspector above, so acceptance here shows that the rule
  // compares with the names of the user passed in and not with a list common to the school.
  EXPECT_TRUE(FUtilitaires->SaisieMotDePasse().VerifierMotDePasse(
      numeroTuteur, TypeHttpRessource::HttpRessource_MaitreDeStage, echecs, "MOREAU"));
  EXPECT_TRUE(echecs.Vide());
}

// Maximum and Options are what the call must write into its two output arguments; Options is a
// mask with one bit per option sent to the client.
struct TCasOrientation {
  const char* Libelle;
  bool NiveauExistant;
  TypeGenreOrientation Etape;
  bool Resultat;
  int32_t Maximum;
  uint32_t Options;
};

TEST_F(UtilitairesEspacesTest, ALevelsOrientationOptionsFollowTheStep) {
  auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
  TypeNiveau ligne = niveaux.NouvelArticle();
  // Entry 0 serves the first family request and entry 1 the second. Different maxima, 3 and 2, and
  // different options make a mix-up of the two entries visible in the results.
  ligne.NombreMaxDemandeFamille[0] = 3;
  ligne.NombreMaxDemandeFamille[1] = 2;
  ligne.OptionsDemandeFamille[0] = (1u << ODF_AvecSpecialite) | (1u << ODF_AvecCommentaireCE);
  ligne.OptionsDemandeFamille[1] = 1u << ODF_AvecOptions;
  // Every decision option, the zone too, which the client does not get.
  ligne.OptionsDecisionOrientation[0] = 0x7E;
  // The later decision steps read this entry. Two options are set but the expected mask is 0x01, a
  // single bit, because the zone is left out.
  ligne.OptionsDecisionOrientation[1] = (1u << ODO_AvecSpecialite) | (1u << ODO_AvecZone);
  const uint32_t niveau = niveaux.Creer(ligne);
  // The client's mask is not a copy of the stored one. For the council's opinion, 0x7E has six
  // bits, 1 to 6, and gives 0x4F, which has five, bits 0 to 3 and 6: one option is dropped and the
  // rest are renumbered. The council's steps give a maximum of 1, whatever the family maxima of 3
  // and 2.
  const TCasOrientation cas[] = {
      {"niveau inconnu", false, CO_AvisConseil, false, 0, 0},
      {"première demande", true, CO_DemandeFamilleT2, true, 3, 0x21},
      {"seconde demande", true, CO_DemandeFamilleT3, true, 2, 0x02},
      {"avis du conseil", true, CO_AvisConseil, true, 1, 0x4F},
      {"décision", true, CO_DecisionConseil, true, 1, 0x01},
      {"orientation effective", true, CO_OrientationEffective, true, 1, 0x01},
      {"aucune étape", true, CO_Aucune, true, 0, 0},
  };
  for (const TCasOrientation& c : cas) {
    SCOPED_TRACE(c.Libelle);
    // Neither -1 nor 99 is an expected value, so an output that the call leaves unwritten is
    // caught, even where 0 is expected.
    int32_t maximum = -1;
    uint32_t options = 99;
    // Number 999 plays the unknown level: the call returns false and still sets both outputs to 0.
    // A known level without a step also gives 0 and 0, but returns true, so the result is what
    // tells the two apart.
    EXPECT_EQ(FUtilitaires->Orientations().GetOptionsOrientation(c.NiveauExistant ? niveau : 999,
                                                                 c.Etape, maximum, options),
              c.Resultat);
    EXPECT_EQ(maximum, c.Maximum);
    EXPECT_EQ(options, c.Options);
  }
}

TEST_F(UtilitairesEspacesTest, AnEventElementEndsWithItsLinkToTheSchoolLifeTab) {
  const uint32_t eleve = FPersonnes.Eleve("PETIT");
  boost::json::object parent;
  boost::json::object* element = FUtilitaires->VieScolaire().AjouterElementEvenement(
      parent, eleve, TypeHttpRessource::HttpRessource_Eleve, eleve);
  // Fatal on failure, because the pointer is dereferenced just below.
  ASSERT_NE(element, nullptr);
  (*element)["DateDebut"] = "01/10/2025";
  // Called after the event's own attributes are filled in: the link is appended, and its place at
  // the end depends on this order.
  FUtilitaires->VieScolaire().AjouterAttributPage(*element, eleve,
                                                  TypeHttpRessource::HttpRessource_Eleve);
  // Stepping back from the end of an empty object would be undefined, so the test stops here in
  // that case.
  ASSERT_FALSE(element->empty());
  // Boost.JSON objects keep their members in insertion order, which is why the last member is the
  // one most recently added.
  EXPECT_EQ(std::prev(element->end())->key(), "page");
  // The link is a string that itself contains JSON, not a nested object, so it has to be parsed a
  // second time. This works because the fixture leaves the attribute unencrypted.
  const boost::json::object page =
      boost::json::parse(std::string(element->at("page").as_string())).as_object();
  EXPECT_EQ(page.at("Onglet"), 19);
  EXPECT_EQ(page.at("Affichage"), 1);
  // The Absence field carries the kind of resource as an integer, here the pupil's, not the number
  // of an absence.
  EXPECT_EQ(page.at("Absence"), static_cast<int>(TypeHttpRessource::HttpRessource_Eleve));
  EXPECT_TRUE(page.contains("Membre"));
  // No pupil, no link.
  boost::json::object sansEleve;
  // The call must leave the element without the key instead of adding an empty link.
  FUtilitaires->VieScolaire().AjouterAttributPage(sansEleve, 9999,
                                                  TypeHttpRessource::HttpRessource_Eleve);
  EXPECT_FALSE(sansEleve.contains("page"));
}

// The account's password travels to the browser, as the account page shows it; a debug copy of
// the reply would keep it on the server's disk.
TEST_F(UtilitairesEspacesTest, AReplyWithTheAccountsPasswordLeavesNoDebugCopy) {
  auto& comptes = TableDeBase<TXiLiveEdu>(*FBase);
  TypeLiveEdu compte;
  compte.Email = "durand@exemple.fr";
  compte.MotDePasse.Creer("Secret-42");
  compte.Etat = ELE_Normal;
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  // The whole row is read, changed and written back, so the teacher's other columns keep their
  // values when the account's number is added.
  TypeProfesseur professeur = professeurs.Donnees(FProfesseur);
  professeur.NumeroLiveEdu = comptes.Creer(compte);
  professeurs.Modifier(FProfesseur, professeur);

  // Creating a file is a way of obtaining a path that no other run is using.
  std::string dossier =
      arborescence::CreerFichierUnique(arborescence::DossierTemporaire(), "debug-liveedu-");
  // The file has to go, because the same path must become a folder that holds the copies.
  arborescence::Supprimer(dossier);
  auto session = Creer<TParametresHttpSessionMrv>(9, TypeGenreEspace::Espace_Professeur, nullptr,
                                                  TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                                  TRef<ICryptageXml>(), nullptr, FHorloge);
  session->FDossierDebug = dossier;
  // The flag belongs to the whole process and not to the fixture, so its value is kept and put
  // back for the tests that follow.
  const bool debug = OptionsLibrairies().debug;
  OptionsLibrairies().debug = true;
  // Plays one complete request on the shared session, with or without the account in its reply.
  // The session and the page name are the same both times, so the two replies would be copied to
  // the same file.
  const auto repondre = [&](bool AAvecCompte) {
    boost::json::object racine{{"donnees", boost::json::object()}};
    boost::json::object reponse;
    TParametresHttpConsultation parametres(*session, "PageCompte", racine, nullptr, reponse,
                                           nullptr, nullptr, FHorloge);
    if (AAvecCompte)
      FUtilitaires->LiveEdu().AjouterCompteLiveEdu(parametres, parametres.FJSONReponse,
                                                   TypeHttpRessource::HttpRessource_Enseignant,
                                                   FProfesseur);
    // Ends the request; the debug copy is looked for after this step, and the reply is returned
    // once it is complete.
    parametres.Terminer();
    return reponse;
  };
  boost::json::object avecCompte = repondre(true);
  // Read into a local before the folder is removed; the expectation itself waits until the
  // clean-up is done.
  const bool copieAvecCompte =
      std::filesystem::exists(dossier + "/Requetes/PageCompteReponse.json");
  // Emptied between the two requests, otherwise a copy left by the first could pass for one of the
  // second.
  std::filesystem::remove_all(dossier);
  // The control run: it shows that copies are really being written with these settings, without
  // which the missing file of the first run would prove nothing.
  repondre(false);
  const bool copieSansCompte =
      std::filesystem::exists(dossier + "/Requetes/PageCompteReponse.json");
  // Restored before the expectations, which may throw when a key is absent, so that a failure does
  // not leave the debug mode on.
  OptionsLibrairies().debug = debug;
  std::filesystem::remove_all(dossier);

  // The reply itself must still carry the password in clear; withholding the copy must not alter
  // what the browser receives.
  const boost::json::value& donnees = JSONReponseAppel(avecCompte);
  EXPECT_EQ(donnees.at("WindowsLiveID"), "durand@exemple.fr");
  EXPECT_EQ(donnees.at("MotDePasse"), "Secret-42");
  EXPECT_EQ(donnees.at("EtatLiveEdu"), static_cast<int>(ELE_Normal));
  EXPECT_FALSE(copieAvecCompte);
  // Any other reply of the same request is copied.
  EXPECT_TRUE(copieSansCompte);
  // Without an account nothing is written.
  EXPECT_EQ(FUtilitaires->LiveEdu().NumeroLiveEduUtilisateur(
                TypeHttpRessource::HttpRessource_Classe, FProfesseur),
            0u);
}

}  // namespace
}  // namespace calvane
