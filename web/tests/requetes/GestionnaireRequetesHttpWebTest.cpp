// The registry of the web spaces as a whole, and the product's registry with its grade requests:
// its list of names against the committed list, the session's dispatch through the registry's
// controls and handlers, the rights sent once per session after reads and writes that do
// not wait, and its destruction step by step.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <boost/json.hpp>
#include <cstddef>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/invocation/InvocateurMultiple.h"
#include "http/tests/EchangeEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/scolaire/HttpGestionnaireAbonnementXi.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"
#include "web/routes/RoutesWeb.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

using E = TypeHttpErreurRequete;
using TGenreRegistreWeb = TypeGenreEspace;

const char* const KNomsOngletsEssai[] = {"General_Racine",
                                         "General_Accueil_Inutilise",
                                         "General_VieEtablissement",
                                         "General_Notes",
                                         "General_Bulletins",
                                         "General_VieScolaire",
                                         "General_MesDonnees",
                                         "Accueil",
                                         "Actualites",
                                         "Agenda",
                                         "Menus",
                                         "Vacances",
                                         "Releve",
                                         "Bulletin",
                                         "Orientation",
                                         "Saisie_Orientation",
                                         "EmploiDuTemps",
                                         "CahierDeTexte",
                                         "Remplacements",
                                         "Absences",
                                         "Dossier",
                                         "Compte",
                                         "CompteEleve",
                                         "Saisie_Notes",
                                         "Saisie_Notes_Groupe_Inutilise",
                                         "Saisie_AppreciationsBulletin",
                                         "Saisie_AppreciationsBulletin_Groupe_Inutilise",
                                         "Saisie_AppreciationsGenerales",
                                         "Saisie_CahierDeTextes",
                                         "Saisie_Absences",
                                         "Saisie_AppreciationsReleve",
                                         "Saisie_AppreciationsReleve_Groupe_Inutilise",
                                         "General_Options_Generales",
                                         "Telecharger_Calvane_Client_Inutilise",
                                         "FicheBrevet",
                                         "CompteGadget",
                                         "InfoMedicale",
                                         "EquipePedagogique",
                                         "GraphiqueResultat",
                                         "General_Resultats",
                                         "General_Orientations",
                                         "ConseilDeClasse",
                                         "Saisie_AppreciationDeFinDeStage",
                                         "General_DansLaClasse",
                                         "SuiviPluriannuel",
                                         "Competences_Releve",
                                         "InfoScolarite",
                                         "CahierDeTextes_Contenu",
                                         "CahierDeTextes_TravailAFaire",
                                         "InfosPerso",
                                         "B2I_ParEleve",
                                         "B2I_ParPilier",
                                         "General_Stage",
                                         "Saisie_AppreciationsBrevet_ParDiscipline",
                                         "Envoi_Email_Etablissement_Inutilise",
                                         "General_Competences",
                                         "Evaluation",
                                         "General_Brevet",
                                         "General_EquipePedagogique",
                                         "General_EmploiDuTemps",
                                         "EmploiDuTempsClasse",
                                         "General_CahierDeTextes",
                                         "CahierDeTextesClasse",
                                         "FicheScolaire_Inutilise",
                                         "ResultatClasses",
                                         "ListeEvaluation",
                                         "ListePersonnelEtablissement",
                                         "ListeEvaluationHistorique",
                                         "Punitions",
                                         "Entreprise",
                                         "Competences_Grille",
                                         "CahierDeTexte_Progression",
                                         "Dispenses",
                                         "AbsencesEtRetards",
                                         "SuivisAbsenceRetard",
                                         "Affectation_Progression",
                                         "Recapitulatif_Absences",
                                         "TrombinoscopeClasse",
                                         "Saisie_CarnetCorrespondance",
                                         "IManuels",
                                         "IManuels_Inutilise",
                                         "EmploiDuTempsSalle",
                                         "General_Trombinoscope",
                                         "LivretScolaire",
                                         "General_QCM",
                                         "QCM_Saisie",
                                         "QCM_Bibliotheque",
                                         "QCM_Reponse",
                                         "CDT_TAF",
                                         "CDT_Contenu",
                                         "General_Rencontre",
                                         "Rencontre_Indisponibilites",
                                         "Rencontre_Desiderata",
                                         "CreneauxLibres",
                                         "Rencontre_Planning",
                                         "CDT_QCM",
                                         "QCM_BibliothequeNathan",
                                         "EmploiDuTempsProfesseur"};

std::string NomsEspacesEssai(const TypeEnsembleEspacesHttp& AEspaces) {
  if (AEspaces == TGestionnaireRequetesHttp::EspacesSaufCommun()) return "tous sauf Espace_Commun";
  std::string noms;
  for (uint8_t genre = 0; genre <= 13; ++genre)
    if (AEspaces.Contient(genre))
      noms += (noms.empty() ? "" : " ") +
              std::string(NomGenreEspace(static_cast<TypeGenreEspace>(genre)));
  return noms;
}

std::string NomsOngletsEssai(const TypeEnsembleOngletsHttp& AOnglets) {
  std::string noms;
  for (uint8_t onglet = 0; onglet < std::size(KNomsOngletsEssai); ++onglet)
    if (AOnglets.Contient(onglet))
      noms += (noms.empty() ? "" : " ") + std::string(KNomsOngletsEssai[onglet]);
  return noms;
}

// One name of the registry as the committed list writes it.
std::string LigneInscriptionEssai(const TInscriptionRequeteHttp& AInscription) {
  using G = TInscriptionRequeteHttp::TypeGenre;
  std::string ligne = AInscription.Nom + " | ";
  ligne += AInscription.Genre == G::Session        ? "session"
           : AInscription.Genre == G::Consultation ? "lecture"
                                                   : "saisie";
  ligne += " | " + AInscription.Classe;
  if (AInscription.Genre == G::Session) return ligne;
  ligne += " | " + (AInscription.Espaces ? NomsEspacesEssai(*AInscription.Espaces) : "tous");
  ligne += " | " + (AInscription.Onglets ? NomsOngletsEssai(*AInscription.Onglets) : "tous");
  std::string controles;
  for (const std::string& controle : AInscription.Controles)
    controles += (controles.empty() ? "" : " ") + controle;
  ligne += " | " + (controles.empty() ? std::string("-") : controles);
  if (AInscription.Genre == G::Saisie)
    ligne += " | " + std::to_string(AInscription.Code) +
             (AInscription.Attente ? " attente" : " sans attente") +
             (AInscription.Trace ? " trace" : " sans trace");
  return ligne;
}

struct TCasAiguillageWeb;

// A school base with a teacher, the data server's dialogue of the base and the registry of the
// web spaces over them.
class GestionnaireRequetesHttpWebTest : public ::testing::Test {
 protected:
  GestionnaireRequetesHttpWebTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FProfesseur = FPersonnes.Professeur("MARTIN");
    FRegistre = TGestionnaireRequetesHttp::CreerRegistre(DependancesRegistre(),
                                                         TableRoutesWeb(DependancesUtilitaires()));
  }
  ~GestionnaireRequetesHttpWebTest() override { FRegistre.Reset(); }

  TDependancesGestionnaireRequetesHttp DependancesRegistre() {
    return TDependancesGestionnaireRequetesHttp{
        *FBase,
        FBaseScolaire.get(),
        *FRequetes,
        FDialogue,
        {"https://site.essai", "Calvane 2024", "2024", "2024.0.1"},
        &FEvenements,
        nullptr,
        {},
        FHorloge,
        false,
        {},
        {},
        {}};
  }
  TDependancesListeUtilitaires DependancesUtilitaires() {
    return TDependancesListeUtilitaires{
        .Dialogue = FDialogue, .GestionnaireEvenements = &FEvenements, .Horloge = FHorloge};
  }

  // A session past its first call, authenticated as AUtilisateur when asked, the tabs open.
  std::unique_ptr<TSessionUtilisateurXmlMrv> Session(TGenreRegistreWeb AEspace,
                                                     uint32_t AUtilisateur, bool AAuthentifiee,
                                                     TypeEnsembleOngletsHttp AOnglets) {
    auto session = std::make_unique<TSessionUtilisateurXmlMrv>(
        12, AEspace, TypeEtatModeExclusifHttp::emeh_Normal, "defi", "cle", nullptr, nullptr,
        TRef<IGestionnaireRequetesHttp>(FRegistre.get()), &CleRsaEssai(), FHorloge);
    TAppel premier = Appeler(*session, "FonctionParametres",
                             {{"donnees", {{"Uuid", UuidEssai("0123456789abcdef")}}}});
    EXPECT_EQ(premier.Parametres.CodeErreur, E::HttpErreurRequete_Aucune);
    TParametresHttpSessionMrv& parametres = session->ParametresMrv();
    parametres.FNumeroUtilisateur = AUtilisateur;
    parametres.FIdentifie = AAuthentifiee;
    parametres.SetAuthentifie(AAuthentifiee);
    // An authenticated session listens to the changes of what it was sent.
    if (AAuthentifiee) parametres.SetAvecNotifications(true);
    parametres.FOngletsAutorises = AOnglets;
    return session;
  }

  struct TAppel {
    TParametresAppelFonction Parametres;
    boost::json::object Reponse;
  };
  TAppel Appeler(TSessionUtilisateurXmlMrv& ASession, const std::string& ANom,
                 boost::json::object ADonnees) {
    TAppel appel;
    appel.Parametres.Nom = ANom;
    appel.Parametres.DonneesSec = std::move(ADonnees);
    boost::json::object nonSec;
    ASession.Execute(*FConnexion, appel.Parametres, appel.Reponse, nonSec);
    return appel;
  }
  // The call signed with its tab, as the web client sends it.
  static boost::json::object Signee(TypeGenreOngletInternet AOnglet,
                                    boost::json::object AParametres = {}) {
    return {{"_Signature_", {{"onglet", static_cast<int>(AOnglet)}}},
            {"donnees", std::move(AParametres)}};
  }
  static const boost::json::object* Signature(const TAppel& AAppel) {
    const boost::json::value* signature = AAppel.Reponse.if_contains("_Signature_");
    return signature ? signature->if_object() : nullptr;
  }

  // One call of a session as the case sets it: what ran, or how it was refused.
  void VerifierAiguillage(const TCasAiguillageWeb& ACas);

  static TypeEnsembleOngletsHttp Onglets(std::initializer_list<TypeGenreOngletInternet> AOnglets) {
    TypeEnsembleOngletsHttp onglets;
    for (TypeGenreOngletInternet onglet : AOnglets) onglets.Inclure(static_cast<uint8_t>(onglet));
    return onglets;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TGestionnaireInvocateursMultiples FEvenements;
  TXmlDonnee FXmlDialogue{*FBase};
  TUtilitaireHttpDialogueServeurMrv FDialogue{
      *FBase,           FXmlDialogue, &FEvenements, TRef<IBlackListServeurHttp>(),
      [] { return 0; }, {},           FHorloge};
  TRef<TBaseRequetesEssai> FBaseScolaire = Creer<TBaseRequetesEssai>();
  TRef<essai::TRequetesEspacesEssai> FRequetes = Creer<essai::TRequetesEspacesEssai>();
  TRef<TJournalWebEssai> FExceptions = Creer<TJournalWebEssai>("Exceptions");
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai(TRequeteEssai{});
  uint32_t FProfesseur = 0;
  TRef<TGestionnaireRequetesHttp> FRegistre;
};

TEST_F(GestionnaireRequetesHttpWebTest, EveryNameMatchesTheCommittedList) {
  std::vector<std::string> attendues;
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/InscriptionsRequetesHttp.txt");
  ASSERT_TRUE(fichier.is_open());
  for (std::string ligne; std::getline(fichier, ligne);)
    if (!ligne.empty() && ligne[0] != '#') attendues.push_back(ligne);
  std::vector<std::string> inscrites;
  for (const TInscriptionRequeteHttp& inscription : FRegistre->Inscriptions())
    inscrites.push_back(LigneInscriptionEssai(inscription));
  EXPECT_EQ(inscrites, attendues);
  EXPECT_EQ(inscrites.size(), 136u);
}

// A row names its creator: one that leaves it out, or gives none, does not compile.
template <class TRoute, class... TChamps>
concept RouteConstructible = requires(TChamps... AChamps) {
  TRoute{AChamps...};
};

using TFonctionLecture = TCreateurRouteHttp<TRequeteHttpConsultation, TListeUtilitaires>::TFonction;
using TFonctionSaisie = TCreateurRouteHttp<TRequeteHttpSaisie, TListeUtilitaires>::TFonction;

static_assert(RouteConstructible<TRouteLectureWeb, const char*, TFonctionLecture>);
static_assert(!RouteConstructible<TRouteLectureWeb, const char*>);
static_assert(!RouteConstructible<TRouteLectureWeb, const char*, std::nullptr_t>);
static_assert(RouteConstructible<TRouteSaisieWeb, const char*, TFonctionSaisie>);
static_assert(!RouteConstructible<TRouteSaisieWeb, const char*>);
static_assert(!RouteConstructible<TRouteSaisieWeb, const char*, std::nullptr_t>);

// The registry keeps the last row of a name without a word: no name stands in two rows of the
// domains' lists.
TEST_F(GestionnaireRequetesHttpWebTest, NoNameStandsInTwoRowsOfTheTable) {
  const TTableRoutesHttp<TListeUtilitaires> table = TableRoutesCvl(DependancesUtilitaires());
  std::map<std::string, int> rangs;
  size_t lignes = 0;
  const auto compter = [&](const char* ANom) {
    ++rangs[ANom];
    ++lignes;
  };
  for (std::span<const TRouteLectureWeb> liste : table.Lectures)
    for (const TRouteLectureWeb& route : liste) compter(route.Nom);
  for (std::span<const TRouteSaisieWeb> liste : table.Saisies)
    for (const TRouteSaisieWeb& route : liste) compter(route.Nom);
  for (const auto& [nom, nombre] : rangs) EXPECT_EQ(nombre, 1) << nom;
  // The spaces' reads, the grades and the three writes with handlers of their own.
  EXPECT_EQ(lignes, 86u + 15u + 3u);
}

// Each case: a session of a space with open tabs, authenticated or not, a file transfer
// announced or not, then one call: its handler runs, or the call is refused with the code, or
// without running anything.
struct TCasAiguillageWeb {
  const char* Nom;
  TGenreRegistreWeb Espace;
  std::vector<TypeGenreOngletInternet> Onglets;
  bool Authentifiee;
  bool TransfertAnnonce;
  bool Signee;
  E Code;
  bool Expiree;
  // The reply carries the rights message.
  bool DroitsInsuffisants;
};

class AiguillageRequetesHttpWebTest : public GestionnaireRequetesHttpWebTest,
                                      public ::testing::WithParamInterface<TCasAiguillageWeb> {};

using O = TypeGenreOngletInternet;
constexpr TGenreRegistreWeb KPr = TGenreRegistreWeb::Espace_Professeur;

const TCasAiguillageWeb KCasAiguillageWeb[] = {
    // Names are exact: "listeQCM" runs, "ListeQCM" is unknown and ends the session.
    {"listeQCM",
     KPr,
     {O::Onglet_Accueil},
     true,
     false,
     true,
     E::HttpErreurRequete_Aucune,
     false,
     false},
    {"ListeQCM",
     KPr,
     {O::Onglet_Accueil},
     true,
     false,
     true,
     E::HttpErreurRequete_PageExpiree_1,
     true,
     false},
    // No read of the registry lets the common space through; before authentication the
    // dispatcher answers first.
    {"PageActualites",
     TGenreRegistreWeb::Espace_Commun,
     {O::Onglet_Actualites},
     true,
     false,
     true,
     E::HttpErreurRequete_AccesRefuse,
     true,
     false},
    {"Presence",
     TGenreRegistreWeb::Espace_Commun,
     {O::Onglet_Actualites},
     true,
     false,
     false,
     E::HttpErreurRequete_AccesRefuse,
     true,
     false},
    {"PageActualites",
     TGenreRegistreWeb::Espace_Commun,
     {O::Onglet_Actualites},
     false,
     false,
     true,
     E::HttpErreurRequete_Identification,
     false,
     false},
    {"PageAccueil",
     KPr,
     {O::Onglet_Accueil},
     false,
     false,
     true,
     E::HttpErreurRequete_Identification,
     false,
     false},
    // A space or no open tab of the request's ends the session.
    {"PageAccueil",
     TGenreRegistreWeb::Espace_Entreprise,
     {O::Onglet_Accueil},
     true,
     false,
     true,
     E::HttpErreurRequete_AccesRefuse,
     true,
     false},
    {"PageAccueil",
     KPr,
     {O::Onglet_Agenda},
     true,
     false,
     true,
     E::HttpErreurRequete_AccesRefuse,
     true,
     false},
    // The handler itself runs: a call without its week is its own refusal, answered with its
    // text while the session goes on.
    {"RessourcesSaisieCours",
     KPr,
     {O::Onglet_EmploiDuTemps},
     true,
     false,
     true,
     E::HttpErreurRequete_Aucune,
     false,
     false},
    // While a file transfer is open nothing else runs.
    {"RessourcesSaisieCours",
     KPr,
     {O::Onglet_EmploiDuTemps},
     true,
     true,
     true,
     E::HttpErreurRequete_Aucune,
     false,
     false},
    // Without signature: refused with the rights message, but for the four that check none.
    {"PageAccueil",
     KPr,
     {O::Onglet_Accueil},
     true,
     false,
     false,
     E::HttpErreurRequete_Aucune,
     false,
     true},
    {"ListeEmails",
     KPr,
     {O::Onglet_Accueil},
     true,
     false,
     false,
     E::HttpErreurRequete_Aucune,
     false,
     false},
    // These two check no signature: their handlers run.
    {"Presence",
     TGenreRegistreWeb::Espace_Eleve,
     {O::Onglet_Accueil},
     true,
     false,
     false,
     E::HttpErreurRequete_Aucune,
     false,
     false},
    {"RecupererInfosConnexion",
     TGenreRegistreWeb::Espace_Parent,
     {},
     false,
     false,
     false,
     E::HttpErreurRequete_Aucune,
     false,
     false},
    // A plain write's own control: a teacher without the right of grades.
    {"SaisieNotes",
     KPr,
     {O::Onglet_Saisie_Notes},
     true,
     false,
     true,
     E::HttpErreurRequete_Aucune,
     false,
     true},
    {"SaisieNotes",
     TGenreRegistreWeb::Mobile_Professeur,
     {O::Onglet_Saisie_Notes},
     true,
     false,
     true,
     E::HttpErreurRequete_AccesRefuse,
     true,
     false},
};

void GestionnaireRequetesHttpWebTest::VerifierAiguillage(const TCasAiguillageWeb& ACas) {
  const TCasAiguillageWeb& cas = ACas;
  TypeEnsembleOngletsHttp onglets;
  for (TypeGenreOngletInternet onglet : cas.Onglets) onglets.Inclure(static_cast<uint8_t>(onglet));
  auto session = Session(cas.Espace, FProfesseur, cas.Authentifiee, onglets);
  session->ParametresMrv().FTransfertAnnonce = cas.TransfertAnnonce;
  FExceptions->Lignes.clear();
  boost::json::object donnees{{"donnees", boost::json::object()}};
  if (cas.Signee) donnees = Signee(cas.Onglets.empty() ? O::Onglet_Accueil : cas.Onglets[0]);
  TAppel appel = Appeler(*session, cas.Nom, donnees);

  EXPECT_EQ(appel.Parametres.CodeErreur, cas.Code);
  EXPECT_EQ(appel.Parametres.SessionExpiree, cas.Expiree);
  if (cas.DroitsInsuffisants) {
    ASSERT_NE(Signature(appel), nullptr) << boost::json::serialize(appel.Reponse);
    EXPECT_EQ(Signature(appel)->at("MessageErreur"),
              "Vos droits sont insuffisants pour effectuer cette opération.");
    // The refusal is written once.
    EXPECT_EQ(FExceptions->Lignes.size(), 1u);
  }
}

TEST_P(AiguillageRequetesHttpWebTest, RunsOrRefusesTheCall) {
  VerifierAiguillage(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cas, AiguillageRequetesHttpWebTest,
                         ::testing::ValuesIn(KCasAiguillageWeb));

TEST_F(GestionnaireRequetesHttpWebTest, AnAnnouncedFileHoldsEveryOtherCallUntilItsConfirmation) {
  auto session =
      Session(KPr, FProfesseur, true, Onglets({O::Onglet_EmploiDuTemps, O::Onglet_Agenda}));
  const auto accueil = [&] {
    FExceptions->Lignes.clear();
    Appeler(*session, "RessourcesSaisieCours", Signee(O::Onglet_EmploiDuTemps));
    return FExceptions->Lignes.size();
  };
  // An announcement without a file name opens nothing.
  Appeler(*session, "AnnonceTransfertDeFichier", Signee(O::Onglet_Agenda));
  EXPECT_EQ(accueil(), 1u);
  Appeler(*session, "AnnonceTransfertDeFichier",
          Signee(O::Onglet_Agenda, {{"NomFichier", "devoir.pdf"}}));
  EXPECT_EQ(session->ParametresMrv().FIdentifiantTransfertAnnonce, "devoir.pdf");
  EXPECT_EQ(accueil(), 0u);
  Appeler(*session, "ConfirmationTransfertDeFichier", Signee(O::Onglet_Agenda));
  EXPECT_EQ(accueil(), 1u);
}

// The rights of a teacher's page come with the first reply of each session, be it a read, a
// refused read or a write that does not wait; they come again only after their tables changed.
TEST_F(GestionnaireRequetesHttpWebTest, ATeachersRightsComeOncePerSession) {
  const auto autorisations = [](const TAppel& AAppel) {
    const boost::json::object* signature = Signature(AAppel);
    return signature && signature->contains("autorisations");
  };
  auto session = Session(KPr, FProfesseur, true, Onglets({O::Onglet_Accueil}));
  EXPECT_TRUE(autorisations(Appeler(*session, "PageAccueil", Signee(O::Onglet_Accueil))));
  EXPECT_FALSE(autorisations(Appeler(*session, "PageAccueil", Signee(O::Onglet_Accueil))));
  EXPECT_FALSE(autorisations(Appeler(*session, "Navigation", Signee(O::Onglet_Accueil))));

  // The rights' table changes, as the data server's changes notify it: every session forgets
  // them.
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  std::any ligne;
  FBase->Publisher().NotifierTable(&profils, cNotifApresModification, ligne,
                                   profils.Creer(profils.NouvelArticle()));
  EXPECT_TRUE(autorisations(Appeler(*session, "Navigation", Signee(O::Onglet_Accueil))));

  auto refusee = Session(KPr, FProfesseur, true, Onglets({O::Onglet_Accueil}));
  EXPECT_TRUE(
      autorisations(Appeler(*refusee, "PageAccueil", {{"donnees", boost::json::object()}})));

  // The publisher's reads give them as the spaces' own do.
  auto editeur = Session(KPr, FProfesseur, true, Onglets({O::Onglet_Accueil}));
  EXPECT_TRUE(autorisations(Appeler(*editeur, "ExisteIdNathan", Signee(O::Onglet_Accueil))));

  // A write that waits for the data server does not give them.
  auto saisie = Session(KPr, FProfesseur, true, Onglets({O::Onglet_Accueil}));
  EXPECT_FALSE(autorisations(Appeler(*saisie, "SaisieAccueil", Signee(O::Onglet_Accueil))));
  // The parents' space has no rights of its own.
  auto parent = Session(TGenreRegistreWeb::Espace_Parent, 20, true, Onglets({O::Onglet_Accueil}));
  EXPECT_FALSE(autorisations(Appeler(*parent, "PageAccueil", Signee(O::Onglet_Accueil))));
}

TEST_F(GestionnaireRequetesHttpWebTest, AFailingDestructionStepIsJournalledAndTheNextOneRuns) {
  std::vector<std::string> liberes;
  TGestionnaireRequetesHttp::ExecuterEtapesDestruction({
      {"FHttpGestionnaireAbonnementXi", [&] { liberes.push_back("abonnements"); }},
      {"FXmlDonnee", [] { throw EListError("déjà libéré"); }},
      {"FDictionnaireRequetes", [&] { liberes.push_back("requetes"); }},
  });
  EXPECT_EQ(liberes, (std::vector<std::string>{"abonnements", "requetes"}));
  ASSERT_EQ(FExceptions->Lignes.size(), 1u);
  EXPECT_EQ(FExceptions->Lignes[0],
            "TGestionnaireRequetesHttp.Destroy [FXmlDonnee] EListError - déjà libéré");
  // The registry's own destruction frees everything without a word.
  FExceptions->Lignes.clear();
  FRegistre.Reset();
  EXPECT_TRUE(FExceptions->Lignes.empty());
}

// The product's registry: the web spaces' one with the grade requests.
class CvlGestionnaireRequetesHttpTest : public GestionnaireRequetesHttpWebTest {
 protected:
  CvlGestionnaireRequetesHttpTest() {
    FRegistre.Reset();
    FRegistre = TGestionnaireRequetesHttp::CreerRegistre(DependancesRegistre(),
                                                         TableRoutesCvl(DependancesUtilitaires()));
  }

  static std::vector<std::string> ListeEngagee(const std::string& ANomFichier) {
    std::vector<std::string> lignes;
    std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/" + ANomFichier);
    EXPECT_TRUE(fichier.is_open()) << ANomFichier;
    for (std::string ligne; std::getline(fichier, ligne);)
      if (!ligne.empty() && ligne[0] != '#') lignes.push_back(ligne);
    return lignes;
  }
};

TEST_F(CvlGestionnaireRequetesHttpTest, TheGradeRequestsExtendTheCommittedList) {
  std::vector<std::string> attendues = ListeEngagee("InscriptionsRequetesHttp.txt");
  const std::vector<std::string> notation = ListeEngagee("InscriptionsRequetesHttpNotation.txt");
  ASSERT_EQ(notation.size(), 15u);
  attendues.insert(attendues.end(), notation.begin(), notation.end());
  // The three session steps first, then every name in name order.
  const auto nom = [](const std::string& ALigne) { return ALigne.substr(0, ALigne.find(" | ")); };
  std::stable_sort(attendues.begin() + 3, attendues.end(),
                   [&](const std::string& AG, const std::string& AD) { return nom(AG) < nom(AD); });
  std::vector<std::string> inscrites;
  for (const TInscriptionRequeteHttp& inscription : FRegistre->Inscriptions())
    inscrites.push_back(LigneInscriptionEssai(inscription));
  EXPECT_EQ(inscrites, attendues);
  EXPECT_EQ(inscrites.size(), 151u);
  for (const std::string& ligne : notation)
    EXPECT_TRUE(FRegistre->EstRequeteConsultation(nom(ligne)));
}

class AiguillageRequetesNotationTest : public CvlGestionnaireRequetesHttpTest,
                                       public ::testing::WithParamInterface<TCasAiguillageWeb> {};

// Each case: a signed call of a grade request from a space with one open tab: it runs (a page
// answers without error), the spaces' or tabs' control
// refuses the call and ends the session, or, past them, the signature control refuses it in a
// space whose calls name a member (none named here).
enum class TIssueNotation : uint8_t { Lancee, Refusee, SansMembre };

TCasAiguillageWeb CasNotation(const char* ANom, TGenreRegistreWeb AEspace,
                              TypeGenreOngletInternet AOnglet, TIssueNotation AIssue) {
  const bool refusee = AIssue == TIssueNotation::Refusee;
  return {ANom,
          AEspace,
          {AOnglet},
          true,
          false,
          true,
          refusee ? E::HttpErreurRequete_AccesRefuse : E::HttpErreurRequete_Aucune,
          refusee,
          AIssue == TIssueNotation::SansMembre};
}

using I = TIssueNotation;

const TCasAiguillageWeb KCasAiguillageNotation[] = {
    CasNotation("PageNotes", KPr, O::Onglet_Saisie_Notes, I::Lancee),
    CasNotation("PageNotes", TGenreRegistreWeb::Espace_Parent, O::Onglet_Saisie_Notes, I::Refusee),
    CasNotation("PageBulletins", TGenreRegistreWeb::Espace_Parent, O::Onglet_Bulletin,
                I::SansMembre),
    CasNotation("PageBulletins", TGenreRegistreWeb::Espace_Eleve, O::Onglet_Bulletin, I::Lancee),
    CasNotation("PageBulletins", TGenreRegistreWeb::Espace_Parent, O::Onglet_Releve, I::Refusee),
    // Past the controls, the services list answers itself (here refusing a call naming no user).
    CasNotation("ListeServices", KPr, O::Onglet_Agenda, I::Lancee),
    CasNotation("ListeServices", TGenreRegistreWeb::Espace_Etablissement, O::Onglet_Menus,
                I::Lancee),
    CasNotation("GenerationPDF", TGenreRegistreWeb::Espace_Academie, O::Onglet_Agenda,
                I::SansMembre),
    // Past the controls, the document request answers itself (here refusing a timetable
    // without its tab).
    CasNotation("GenerationPDF", TGenreRegistreWeb::Espace_Eleve, O::Onglet_Agenda, I::Lancee),
    CasNotation("GenerationPDF", TGenreRegistreWeb::Mobile_Eleve, O::Onglet_Releve, I::Refusee),
    CasNotation("GenerationPDF", TGenreRegistreWeb::Mobile_Professeur, O::Onglet_Releve,
                I::Refusee),
    CasNotation("GenerationPDF", TGenreRegistreWeb::Espace_Commun, O::Onglet_Releve, I::Refusee),
    CasNotation("PageReleve", TGenreRegistreWeb::Mobile_Eleve, O::Onglet_Releve, I::Lancee),
    CasNotation("PageReleve", TGenreRegistreWeb::Mobile_Parent, O::Onglet_Releve, I::SansMembre),
    CasNotation("PageReleve", TGenreRegistreWeb::Mobile_Professeur, O::Onglet_Releve, I::Refusee),
    CasNotation("PageBulletins", TGenreRegistreWeb::Mobile_Eleve, O::Onglet_Bulletin, I::Refusee),
    CasNotation("PageConseilDeClasse", TGenreRegistreWeb::Espace_Eleve, O::Onglet_Bulletin,
                I::Lancee),
    CasNotation("PageConseilDeClasse", TGenreRegistreWeb::Espace_Parent, O::Onglet_ConseilDeClasse,
                I::SansMembre),
    CasNotation("PageConseilDeClasse", KPr, O::Onglet_ConseilDeClasse, I::Lancee),
    CasNotation("PageConseilDeClasse", KPr, O::Onglet_Releve, I::Refusee),
    CasNotation("MethodeCalculMoyenne", TGenreRegistreWeb::Espace_Entreprise,
                O::Onglet_ResultatClasses, I::SansMembre),
    CasNotation("MethodeCalculMoyenne", TGenreRegistreWeb::Espace_Eleve, O::Onglet_ResultatClasses,
                I::Lancee),
    CasNotation("MethodeCalculMoyenne", KPr, O::Onglet_Bulletin, I::Refusee),
    CasNotation("Graphique", KPr, O::Onglet_GraphiqueResultat, I::Refusee),
    // Past the controls, the graph request answers itself (here that the graph is not published).
    CasNotation("Graphique", TGenreRegistreWeb::Espace_Eleve, O::Onglet_GraphiqueResultat,
                I::Lancee),
};

TEST_P(AiguillageRequetesNotationTest, RunsOrRefusesTheCall) {
  VerifierAiguillage(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cas, AiguillageRequetesNotationTest,
                         ::testing::ValuesIn(KCasAiguillageNotation));

}  // namespace
}  // namespace calvane
