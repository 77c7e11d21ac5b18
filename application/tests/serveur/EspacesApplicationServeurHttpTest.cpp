// The server program, once its data server has served the school base, publishes the web
// spaces on its port: a space page opens a session, and a browser written in the test runs
// the first call, the login and the challenge through the server's own session table.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "application/bases/ListeRuzBases.h"
#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/connexion/ParametresConnexionServiceNTClient.h"
#include "application/options/OptionsWrapperCommunProduitsServeurHttp.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "application/routes/GestionServeurHttpCalvane.h"
#include "application/serveur/AnalyseRequeteServeur.h"
#include "application/serveur/ApplicationServeurHttp.h"
#include "application/serveur/HoteConsoleServeurHttp.h"
#include "application/tests/serveur/ApplicationSansConsoleEssai.h"
#include "application/tests/serveur/EnvironnementEssai.h"
#include "application/tests/serveur/OperationsAnneeServeurDonneesEssai.h"
#include "foundation/basestockee/RuzBaseEcriture.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/formatage/HttpChaine.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Hexa.h"
#include "http/commun/CustomJournal.h"
#include "http/console/I_GestionParametresServiceWebAdmin.h"
#include "http/cryptage/HttpCryptage.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/espaces/Type_GenreEspace.h"
#include "http/espaces/Type_HttpErreurRequete.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/crypto/HacheurCrypto.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "platform/images/ImageBitmap.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "platform/processus/ProgrammeLance.h"
#include "platform/reseau/ServeurTcp.h"
#include "printing/engine/ImpressionBloc.h"
#include "printing/engine/ImpressionMecanisme.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/qcm/DessinTexteStyle.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/I_NotifieurCSSaisieTrelvix.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/tests/ClientEssai.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "shared/internet/Certificat.h"
#include "shared/internet/StockageParametresInternet.h"
#include "shared/systeme/AdminConfigHttp.h"
#include "shared/tests/internet/ServeurSmtpEssai.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "timetable/creneaux/MrvCreneauLibre.h"
#include "transport/client/ProxiesBaseCliente.h"
#include "web/ical/CleCalendrier.h"
#include "schooldata/notation/BaseCouranteNotes.h"
#include "schooldata/notation/TestsBaseCouranteNotes.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "web/notation/RequeteHttpGenerationPDF.h"
#include "web/notation/RequeteHttpGraphique.h"
#include "web/saisie/I_ServiceTrelvix.h"
#include "web/tests/ical/LecteurIcalEssai.h"
// The base-administration and forecast services.
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "services/administration/ServiceMrv_ClasseHistorique.h"
#include "services/administration/ServiceMrv_GestionDEP.h"
#include "storage/tables/journal/ServiceInformationBase.h"
#include "storage/tables/previsionnel/ServiceClassePrev.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tables/previsionnel/ServiceStructurePRV.h"

namespace calvane {
namespace {

constexpr const char* kLoginEleve = "lea.petit";
constexpr const char* kMotDePasseEleve = "Secret1";
constexpr const char* kCourrielEleve = "lea@famille.test";
// The key of the challenge: the login as the account compares it (lower case), then the password.
constexpr const char* kCleEleve = "lea.petitSecret1";
constexpr const char* kLoginParent = "paul.petit";
constexpr const char* kCleParent = "paul.petitSecret2";

// How the pupils' space holds its timetable tab: published among its tabs, not published, or
// published under a heading that is not.
enum class TypeEmploiDuTempsEleves { Publie, NonPublie, SousTitreNonPublie };

// A published school base: its settings, the pupils' space published with a few tabs and the
// parents' space with the absences and account tabs; the pupil Léa with a login account, her
// father Paul with his, and Zoé MARTIN of another family.
std::string ImageBaseEspaces(const TypeVersion& AVersion, TypeEmploiDuTempsEleves AEmploiDuTemps) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  base->ReinitialiserParametres();
  TRef<TRuzBaseMrv> image = Creer<TRuzBaseMrv>(*base, 0, Creer<TListeRuzFormatterClassMrv>(),
                                               AVersion, InstanciateursTablesMrv());
  image->InstancierPourVersion(AVersion, false);
  auto& publication = TableDeBase<TXiPublicationSurInternet>(*base);
  auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice, bool APublie = true) {
    TypePublicationSurInternet ligne;
    ligne.IdentPere = APere;
    ligne.Nom = ANom;
    ligne.Indice = AIndice;
    ligne.Publie = APublie;
    return publication.Donnees(publication.Creer(ligne)).Ident;
  };
  const uint32_t espaceEleves = noeud(0, "Espace", Espace_Eleve);
  const uint32_t onglets = noeud(espaceEleves, "Onglet", 0);
  {
    // A pupil may have a forgotten password's key mailed, once the server can send mail.
    TypePublicationSurInternet recuperation;
    recuperation.IdentPere = espaceEleves;
    recuperation.Nom = "AutoriserRecuperationMPD";
    recuperation.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
    recuperation.Valeur = "true";
    recuperation.Publie = true;
    publication.Creer(recuperation);
  }
  for (uint32_t onglet : {7, 12}) noeud(onglets, "Onglet", onglet);
  const uint32_t emploiDuTemps = NumeroOnglet(TypeGenreOngletInternet::Onglet_EmploiDuTemps);
  switch (AEmploiDuTemps) {
    case TypeEmploiDuTempsEleves::Publie:
      noeud(onglets, "Onglet", emploiDuTemps);
      break;
    case TypeEmploiDuTempsEleves::NonPublie:
      noeud(onglets, "Onglet", emploiDuTemps, false);
      break;
    case TypeEmploiDuTempsEleves::SousTitreNonPublie:
      noeud(noeud(onglets, "Onglet",
                  NumeroOnglet(TypeGenreOngletInternet::Onglet_General_EmploiDuTemps), false),
            "Onglet", emploiDuTemps);
      break;
  }
  const uint32_t ongletsParents = noeud(noeud(0, "Espace", Espace_Parent), "Onglet", 0);
  // The modern languages list is still a stand-in: the listener test of a stand-in read calls it.
  for (TypeGenreOngletInternet onglet :
       {TypeGenreOngletInternet::Onglet_Absences, TypeGenreOngletInternet::Onglet_Compte,
        TypeGenreOngletInternet::Onglet_Menus, TypeGenreOngletInternet::Onglet_InfoScolarite})
    noeud(ongletsParents, "Onglet", static_cast<uint32_t>(onglet));
  // Lunches are published on weekdays; one is on the menu, the Monday of week 2.
  const uint32_t menus =
      noeud(noeud(0, "Onglets", 0), "Onglet", NumeroOnglet(TypeGenreOngletInternet::Onglet_Menus));
  const auto variable = [&](const char* ANom, uint8_t AType, const char* AValeur) {
    TypePublicationSurInternet ligne;
    ligne.IdentPere = menus;
    ligne.Nom = ANom;
    ligne.TypeVariable = AType;
    ligne.Valeur = AValeur;
    ligne.Publie = true;
    publication.Creer(ligne);
  };
  variable("AvecRepas", TXiPublicationSurInternet::KTypeBooleen, "true");
  variable("JoursActif", TXiPublicationSurInternet::KTypeEnsemble, "[1..5]");
  auto& repas = TableDeBase<TXiInternetRepas>(*base);
  TypeInternetRepas menu = repas.NouvelArticle();
  menu.Date = ParametresDeBase<TParametresAnnee>(*base).GetDateDebutPremiereSemaine() + 7;
  menu.Nom = "Menu du lundi";
  menu.Publie = true;
  auto& aliments = TableDeBase<TXiInternetAliment>(*base);
  TypeInternetAliment aliment = aliments.NouvelArticle();
  aliment.Nom = "Gratin";
  aliment.Plat = PlatPrincipal;
  TypeInternetRelationRepasAliment lien;
  lien.NumeroInternetRepas = repas.Creer(menu);
  lien.NumeroInternetAliment = aliments.Creer(aliment);
  TableDeBase<TXiInternetRelationRepasAliment>(*base).Creer(lien);

  auto& comptes = TableDeBase<TXiAuthentifiant>(*base);
  auto creerCompte = [&comptes](TypeGenreConnexion AGenre, const char* ALogin,
                                const char* AMotDePasse) {
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.GenreConnexion = AGenre;
    compte.Login.Creer(ALogin);
    compte.Login.FModeComparaison = 3;
    compte.MotDePasse.Creer(AMotDePasse);
    return comptes.Creer(compte);
  };
  auto& regimes = TableDeBase<TXiRegimeSortie>(*base);
  if (regimes.RegimeSortieVide == 0)
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  auto& eleves = TableDeBase<TXiEleve>(*base);
  auto creerEleve = [&eleves](const char* ANom, const char* APrenom, uint32_t ACompte) {
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    eleve.NumeroAuthentifiant = ACompte;
    eleve.NumeroAuthentifiantENT = ACompte;
    return eleves.Creer(eleve);
  };
  const uint32_t lea =
      creerEleve("PETIT", "Léa", creerCompte(GConnex_Eleves, kLoginEleve, kMotDePasseEleve));
  {
    auto& coordonnees = TableDeBase<TXiCoordonnees>(*base);
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.Email = kCourrielEleve;
    TypeEleve eleve = eleves.Donnees(lea);
    eleve.NumeroCoordonnees = coordonnees.Creer(adresse);
    eleves.Modifier(lea, eleve);
  }
  creerEleve("MARTIN", "Zoé", creerCompte(GConnex_Eleves, "zoe.martin", "Secret3"));
  auto& responsables = TableDeBase<TXiResponsable>(*base);
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Nom = "PETIT";
  responsable.Prenoms = "Paul";
  responsable.NumeroAuthentifiant = responsable.NumeroAuthentifiantENT =
      creerCompte(GConnex_Resp, kLoginParent, "Secret2");
  TypeRelationEleveResponsable relation;
  relation.NumeroEleve = lea;
  relation.NumeroResponsable = responsables.Creer(responsable);
  relation.AccesEspaceParents = true;
  TableDeBase<TXiRelationEleveResponsable>(*base).Creer(relation);

  TMemoryStream flux;
  EcrireImageBase(*image, flux);
  image.Reset();
  return std::string(flux.Octets());
}

// The image is made once per version and timetable tab, as every case reads the same; each case
// writes its own file of it, which its stand-in serves and may change.
void EcrireBaseEspaces(const TypeVersion& AVersion, const std::filesystem::path& AFichier,
                       TypeEmploiDuTempsEleves AEmploiDuTemps) {
  static std::map<std::pair<std::string, TypeEmploiDuTempsEleves>, std::string> images;
  auto [image, nouvelle] = images.try_emplace({AVersion.EnChaine(), AEmploiDuTemps});
  if (nouvelle) image->second = ImageBaseEspaces(AVersion, AEmploiDuTemps);
  std::ofstream(AFichier, std::ios::binary) << image->second;
}

// The browser's "Uuid": the vector in a PKCS#1 type-2 block under the page's public key
// (big-endian hexadecimal numbers), in base64.
std::string UuidDePage(const std::string& AModulo, const std::string& AExposant,
                       const std::string& AVecteur) {
  BIGNUM* modulo = nullptr;
  BIGNUM* exposant = nullptr;
  BN_hex2bn(&modulo, AModulo.c_str());
  BN_hex2bn(&exposant, AExposant.c_str());
  const size_t taille = AModulo.size() / 2;
  std::vector<unsigned char> bloc(taille, 0);
  bloc[1] = 2;
  const size_t bourrage = taille - 3 - AVecteur.size();
  for (size_t i = 0; i < bourrage; ++i)
    while (bloc[2 + i] == 0) RAND_bytes(&bloc[2 + i], 1);
  std::copy(AVecteur.begin(), AVecteur.end(), bloc.begin() + 3 + bourrage);
  BIGNUM* clair = BN_bin2bn(bloc.data(), static_cast<int>(taille), nullptr);
  BIGNUM* chiffre = BN_new();
  BN_CTX* contexte = BN_CTX_new();
  BN_mod_exp(chiffre, clair, exposant, modulo, contexte);
  std::vector<unsigned char> octets(taille);
  BN_bn2binpad(chiffre, octets.data(), static_cast<int>(taille));
  BN_CTX_free(contexte);
  for (BIGNUM* nombre : {modulo, exposant, clair, chiffre}) BN_free(nombre);
  std::string base64(4 * ((taille + 2) / 3) + 1, '\0');
  base64.resize(static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                                    octets.data(), static_cast<int>(taille))));
  return base64;
}

// The challenge deciphered under the user's key: its odd positions, enciphered again.
std::string ReponseAuChallenge(const std::string& AChallenge, const std::string& AVecteur,
                               const std::string& ACle = kCleEleve) {
  const std::string entrelace = TClientEssai::Dechiffrer(AChallenge, ACle, AVecteur);
  std::string clair;
  for (size_t i = 0; i < entrelace.size(); i += 2) clair += entrelace[i];
  return TClientEssai::Chiffrer(clair, ACle, AVecteur);
}

// What the server's journals under AFolder hold, every file one after the other.
std::string TexteJournaux(const std::filesystem::path& ADossier) {
  TCustomJournal::ViderJournaux();
  std::string texte;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(ADossier))
    if (entree.is_regular_file()) {
      std::ifstream fichier(entree.path());
      texte.append(std::istreambuf_iterator<char>(fichier), {});
    }
  return texte;
}

std::string Capture(const std::string& ATexte, const std::string& AMotif) {
  std::smatch trouve;
  return std::regex_search(ATexte, trouve, std::regex(AMotif)) ? trouve[1].str() : std::string();
}

class EspacesApplicationServeurHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerUnitesServeur();
    EnregistrerDonneesScolaires();
    EnregistrerStockageScolaire();
    const TypeVersion version = CreerInformationApplicationServeurHttp(TypeVersion{})->Version();
    // The stand-in's own demonstration base needs no base written here.
    std::vector<std::string> options = {"--base-demo", "--journal", FJournalDonnees.string()};
    if (!FBaseDemo) {
      const std::filesystem::path image = FEnvironnement.Dossier() / "espaces.base";
      EcrireBaseEspaces(version, image, FEmploiDuTempsEleves);
      options = {"--version", version.EnChaine(), "--base", image.string()};
      options.insert(options.end(), {"--entete", "Base publiée", "--identifiant-base",
                                     "BASE-ESPACES", "--journal", FJournalDonnees.string()});
    }
    options.insert(options.end(), FOptionsDonnees.begin(), FOptionsDonnees.end());
    FDonnees = LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI, options, std::chrono::seconds(120));
    FDonneesLance = true;
    ASSERT_EQ(FDonnees.PremiereLigne.rfind("PORT ", 0), 0u) << FDonnees.PremiereLigne;

    OptionsCommunProduitsServeurHttp().ChiffrementNumeroRessource = !FNumerosEnClair;
    FApplication = CreerPossede<essai::TApplicationSansConsole>(
        &FBoucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
    FApplication->CreerObjets();
    TRef<IParametresConnexionServiceNTClient> connexion =
        TSingletonDictionnaireExtensions::Extension<IParametresConnexionServiceNTClient>();
    connexion->SetAdresse("127.0.0.1");
    connexion->SetPort(FDonnees.PremiereLigne.substr(5));
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer("Secret");
    connexion->SetMotDePasse(motDePasse);
    // Any free port; the administrator chose automatic publication.
    auto* parametres = dynamic_cast<TParametresPublicationServeurHttpXCFG*>(
        TSingletonDictionnaireExtensions::Extension<IParametresPublicationServeurHttp>().get());
    ASSERT_NE(parametres, nullptr);
    parametres->SetPort("0");
    FPublication = dynamic_cast<TGestionPublicationServeurHttpEspacesMrv*>(
        TSingletonDictionnaireExtensions::Extension<IGestionPublicationServeurHttpEspacesMrv>()
            .get());
    ASSERT_NE(FPublication, nullptr);
    FPublication->SetPublicationAutomatique(true);
    if (FHttps) PublierEnHttps(*parametres);
    AvantDemarrage();
    FApplication->Demarrer();
    FDemarree = true;

    auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
        TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
    bool echu = false;
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(60), false, [&] { echu = true; });
    while (!(machine->EstBaseChargee() && FPublication->GetEstPublie()) && !echu)
      FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(minuterie);
    ASSERT_TRUE(machine->EstBaseChargee());
    ASSERT_TRUE(FPublication->GetEstPublie());
    ASSERT_NE(machine->BaseAffichee(), nullptr);
    FBaseServeur = machine->BaseAffichee()->GetBaseXi();
    ASSERT_NE(FBaseServeur, nullptr);
    auto* serveur = dynamic_cast<TGestionServeurHttpCalvane*>(
        TSingletonDictionnaireExtensions::Extension<IServeurHttpEspaces>().get());
    ASSERT_NE(serveur, nullptr);
    ASSERT_NE(serveur->ServeurConnexion(), nullptr);
    FPort = serveur->ServeurConnexion()->PortEcoute();
    ASSERT_NE(FPort, 0);
  }

  void TearDown() override {
    if (FDemarree) FApplication->Arreter();
    if (FApplication) FApplication->LibererObjets();
    FApplication.reset();
    if (FDonneesLance) TerminerProgramme(FDonnees.Processus);
    OptionsCommunProduitsServeurHttp().ChiffrementNumeroRessource =
        TypeOptionsCommunProduitsServeurHttp{}.ChiffrementNumeroRessource;
  }

  virtual void AvantDemarrage() {}

  // The shared folder's server pair: a self-signed certificate for server authentication.
  static std::string FichierDonneesTls(const std::string& ANom) {
    std::string dossier = CALVANE_TEST_DATA;
    return dossier.replace(dossier.rfind("application/tests/data"), 11, "shared") + "/" + ANom;
  }

  // The administrator's HTTPS settings: the pair in the machine's personal store, bound to every
  // IPv4 address of the port, and the prefix reserved.
  void PublierEnHttps(TParametresPublicationServeurHttpXCFG& AParametres) {
    auto lire = [](const std::string& AFichier) {
      std::ifstream flux(AFichier);
      return std::string(std::istreambuf_iterator<char>(flux), {});
    };
    const auto certificat =
        OuvrirMagasinCertificats("MY", true)
            ->Ajouter(CertificatDepuisPem(lire(FichierDonneesTls("certificat-essai.pem")) +
                                          lire(FichierDonneesTls("cle-essai.pem"))));
    TypeLiaisonCertificat liaison;
    liaison.MasqueReseau = "0.0.0.0:0";
    liaison.TypeAdresse = 2;
    certificat->Empreinte(liaison.Sha1Certificat);
    TAdminConfigHttp config;
    config.CreerLiaisonCertificat(liaison);
    config.CreerReservation({"https://+:0/calvane/", "D:(A;;GX;;;WD)", {}});
    FEmpreinte = HexaDepuisOctets20(liaison.Sha1Certificat.Valeur);
    AParametres.SetHttps(true);
  }

  // What the "Exceptions" journal holds once its lines are written.
  std::string JournalExceptions() {
    TCustomJournal::ViderJournaux();
    std::string exceptions;
    const std::filesystem::path dossier =
        std::filesystem::path(FApplication->DossierDonnees()) / "Journaux" / "Exceptions";
    if (std::filesystem::exists(dossier))
      for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
        std::ifstream fichier(entree.path());
        exceptions.append(std::istreambuf_iterator<char>(fichier), {});
      }
    return exceptions;
  }

  // Runs the browser on its own thread while the main loop serves it.
  void AvecNavigateur(const std::function<void()>& ANavigateur) {
    std::atomic<bool> fini = false;
    std::string erreur;
    std::thread navigateur([&] {
      try {
        ANavigateur();
      } catch (const std::exception& erreurLevee) {
        erreur = erreurLevee.what();
      }
      fini = true;
      FBoucle.Poster([] {});
    });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fini && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnMessage();
    navigateur.join();
    EXPECT_EQ(erreur, "");
  }

  TReponseClientHttp Requete(const std::string& AVerbe, const std::string& AChemin,
                             const std::string& ACorps = {}) {
    TClientHttpSimple client("127.0.0.1", FPort, FHttps,
                             FHttps ? FichierDonneesTls("certificat-essai.pem") : std::string());
    // Over TLS the browser trusts the server it was told of, known by its thumbprint.
    if (FHttps && client.EmpreinteSha1Serveur() != FEmpreinte)
      throw std::runtime_error("certificat inattendu : " + client.EmpreinteSha1Serveur());
    client.EnvoyerBrut(AVerbe + " " + AChemin +
                       " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
                       "User-Agent: Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 "
                       "Firefox/128.0\r\n"
                       "Content-Length: " +
                       std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps);
    return client.LireReponse();
  }

  // The body of a call whose deciphered data are ADonnees as they stand, as the browser sends
  // it. Over TLS the data travel in clear: the same data, laid out as the browser lays them
  // out, without the cipher.
  std::string CorpsAppel(const TClientEssai& ANavigateur, const std::string& ANom,
                         const boost::json::object& ADonnees, const std::string& ACleOrdre) {
    const std::string corps = ANavigateur.CorpsRacine(ANom, ADonnees, ACleOrdre);
    if (!FHttps) return corps;
    boost::json::object racine = boost::json::parse(corps).as_object();
    // What the browser sends compressed is the hexadecimal text of its data, deflated.
    const std::string chiffre(racine["donneesSec"].as_string());
    std::string clair = TClientEssai::Aes(TClientEssai::DepuisHexa(chiffre.substr(32)),
                                          ANavigateur.Cle, ANavigateur.Vecteur, false);
    if (ANavigateur.Compression) clair = TClientEssai::DepuisHexa(TClientEssai::Inflate(clair));
    racine["donneesSec"] = boost::json::parse(clair);
    return boost::json::serialize(racine);
  }

  // The data of a reply, deciphered under the key and vector unless they came in clear.
  boost::json::object DonneesReponse(boost::json::object& ARacine, const std::string& ACle,
                                     const std::string& AVecteur, bool ACompression) {
    if (FHttps) return ARacine["donneesSec"].as_object();
    return boost::json::parse(
               TClientEssai::Dechiffrer(std::string(ARacine["donneesSec"].as_string()), ACle,
                                        AVecteur, ACompression))
        .as_object();
  }

  // One named call whose deciphered data are ADonnees as they stand (a signature, a repeated
  // wait): the root of the reply as it comes; the counter moves by two.
  boost::json::object AppelerSansDechiffrer(TClientEssai& ANavigateur, const std::string& ANom,
                                            const boost::json::object& ADonnees) {
    const std::string corps = CorpsAppel(ANavigateur, ANom, ADonnees, ANavigateur.Cle);
    const TReponseClientHttp reponse =
        Requete("POST", "/calvane" + ANavigateur.Chemin(ANavigateur.Cle), corps);
    if (reponse.Statut != 200) throw std::runtime_error(ANom + ": " + reponse.Raison);
    ANavigateur.Compteur += 2;
    return boost::json::parse(reponse.Corps).as_object();
  }

  // The same call: its deciphered data.
  boost::json::object AppelerRacine(TClientEssai& ANavigateur, const std::string& ANom,
                                    const boost::json::object& ADonnees) {
    boost::json::object racine = AppelerSansDechiffrer(ANavigateur, ANom, ADonnees);
    if (!racine.contains("donneesSec"))
      throw std::runtime_error(ANom + ": " + boost::json::serialize(racine));
    return DonneesReponse(racine, ANavigateur.Cle, ANavigateur.Vecteur, ANavigateur.Compression);
  }

  // One named call with its parameters under "donnees", as the web client sends them: what
  // its handler answered ("donnees" of the reply data).
  boost::json::object Appeler(TClientEssai& ANavigateur, const std::string& ANom,
                              const boost::json::object& AParametres) {
    boost::json::object donnees;
    donnees["donnees"] = AParametres;
    return TClientEssai::Reponse(AppelerRacine(ANavigateur, ANom, donnees));
  }

  // The space's page, then the first call with the vector under the page's public key: what
  // the first call answered.
  boost::json::object Ouvrir(TClientEssai& ANavigateur, const std::string& AVecteur,
                             const std::string& APage = "eleve.html") {
    const TReponseClientHttp page = Requete("GET", "/calvane/" + APage);
    if (page.Statut != 200) throw std::runtime_error("page: " + page.Raison);
    ANavigateur.Session = static_cast<uint32_t>(std::stoul(Capture(page.Corps, "h:([0-9]+)")));
    boost::json::object premier;
    premier["Uuid"] = UuidDePage(Capture(page.Corps, "MR:'([0-9A-F]+)'"),
                                 Capture(page.Corps, "ER:'([0-9A-F]+)'"), AVecteur);
    boost::json::object donnees;
    donnees["donnees"] = premier;
    const std::string corps = CorpsAppel(ANavigateur, "FonctionParametres", donnees, "");
    const std::string chemin = "/calvane" + ANavigateur.Chemin("");
    ANavigateur.Vecteur = AVecteur;
    const TReponseClientHttp reponse = Requete("POST", chemin, corps);
    boost::json::object racine = boost::json::parse(reponse.Corps).as_object();
    if (!racine.contains("donneesSec")) throw std::runtime_error("first call: " + reponse.Corps);
    ANavigateur.Compteur += 2;
    return TClientEssai::Reponse(DonneesReponse(racine, "", AVecteur, ANavigateur.Compression));
  }

  // The space's page, the login and the answer to the challenge; the browser then holds the
  // session's key. The reply of the login.
  boost::json::object SeConnecter(TClientEssai& ANavigateur, const std::string& APage,
                                  const std::string& ALogin, const std::string& ACle) {
    Ouvrir(ANavigateur, "VecteurNavigateu", APage);
    boost::json::object identification;
    identification["Identifiant"] = ALogin;
    identification["PourENT"] = false;
    boost::json::object identifie = Appeler(ANavigateur, "Identification", identification);
    if (!identifie.contains("Challenge"))
      throw std::runtime_error("identification: " + boost::json::serialize(identifie));
    boost::json::object reponse;
    reponse["Challenge"] = ReponseAuChallenge(std::string(identifie.at("Challenge").as_string()),
                                              ANavigateur.Vecteur, ACle);
    boost::json::object authentifie = Appeler(ANavigateur, "Authentification", reponse);
    if (!authentifie.contains("Cle"))
      throw std::runtime_error("authentification: " + boost::json::serialize(authentifie));
    ANavigateur.Cle = TClientEssai::Dechiffrer(std::string(authentifie.at("Cle").as_string()), ACle,
                                               ANavigateur.Vecteur);
    return authentifie;
  }

  // Whether the stand-in's journal comes to hold the line within the delay.
  bool JournalDonneesContient(const std::string& ALigne,
                              std::chrono::seconds ADelai = std::chrono::seconds(10)) {
    const auto limite = std::chrono::steady_clock::now() + ADelai;
    // The loop wakes at least every 50 ms while it serves the exchanges.
    const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
    bool trouve = false;
    while (!trouve) {
      std::ifstream journal(FJournalDonnees);
      for (std::string ligne; !trouve && std::getline(journal, ligne);) trouve = ligne == ALigne;
      if (trouve || std::chrono::steady_clock::now() > limite) break;
      FBoucle.TraiterUnMessage();
    }
    FBoucle.ArreterMinuterie(reveil);
    return trouve;
  }

  // The row of the loaded base's pupil of that name.
  uint32_t EleveDuServeur(const std::string& ANom) {
    auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
    for (uint32_t numero : eleves)
      if (eleves.Donnees(numero).Nom == ANom) return numero;
    return 0;
  }

  // A write of the parents' space signed with the member and the tab.
  static boost::json::object SaisieSignee(uint32_t AMembre, TypeGenreOngletInternet AOnglet) {
    boost::json::object membre;
    membre["N"] = std::to_string(AMembre);
    membre["G"] = GenreMembreHttp_Eleve;
    boost::json::object signature;
    signature["membre"] = std::move(membre);
    signature["onglet"] = static_cast<int64_t>(AOnglet);
    boost::json::object donnees;
    donnees["_Signature_"] = std::move(signature);
    donnees["donnees"] = boost::json::object();
    return donnees;
  }

  // The session's numbers travel in clear, so that a browser may name any row.
  bool FNumerosEnClair = false;
  // The spaces are published over HTTPS with the certificate of that thumbprint.
  bool FHttps = false;
  std::string FEmpreinte;
  // The stand-in's options beyond the base it serves.
  std::vector<std::string> FOptionsDonnees;
  // The stand-in serves its demonstration base instead of the one written here.
  bool FBaseDemo = false;
  TypeEmploiDuTempsEleves FEmploiDuTempsEleves = TypeEmploiDuTempsEleves::Publie;
  essai::TEnvironnementServeur FEnvironnement{"serveur-espaces"};
  // What the stand-in data server served, one line per order or invocation.
  std::filesystem::path FJournalDonnees = FEnvironnement.Dossier() / "serveur-donnees.journal";
  TProgrammeEnfant FDonnees;
  bool FDonneesLance = false;
  TBouclePrincipale FBoucle;
  std::unique_ptr<essai::TApplicationSansConsole> FApplication;
  bool FDemarree = false;
  TGestionPublicationServeurHttpEspacesMrv* FPublication = nullptr;
  uint16_t FPort = 0;
  TBaseXi* FBaseServeur = nullptr;
};

// A server whose sessions do not encipher row numbers: what a browser names is what the
// controls see.
class EspacesApplicationServeurHttpNumerosEnClair : public EspacesApplicationServeurHttp {
 protected:
  EspacesApplicationServeurHttpNumerosEnClair() { FNumerosEnClair = true; }
};

// The spaces published over HTTPS with the certificate that the administrator bound to the port.
class EspacesApplicationServeurHttps : public EspacesApplicationServeurHttp {
 protected:
  EspacesApplicationServeurHttps() { FHttps = true; }
};

TEST_F(EspacesApplicationServeurHttps, AParentLogsInOverTlsWithTheBoundCertificate) {
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object authentifie =
        SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    EXPECT_EQ(navigateur.Cle.size(), 16u) << boost::json::serialize(authentifie);
  });
  // Plain HTTP is not answered on the port.
  AvecNavigateur([&] {
    TClientHttpSimple client("127.0.0.1", FPort, false, std::string(), 2000);
    client.EnvoyerBrut("GET /calvane/parent.html HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_THROW(client.LireReponse(), std::exception);
  });
}

// The portals' web service of the ENT integration without CAS, on a port of its own.
class EspacesApplicationServeurHttpENT : public EspacesApplicationServeurHttp {
 protected:
  static constexpr const char* KRealm = "Web Services Calvane";
  static constexpr const char* KPortail = "portail";
  static constexpr const char* KMotDePassePortail = "s3cret";

  void AvantDemarrage() override {
    // A port free now, other than the spaces' own.
    TServeurTcp libre(FBoucle.Poste(), {});
    libre.Demarrer("127.0.0.1", 0);
    FPortENT = libre.Port();
    libre.Arreter();
    const TRef<IGestionParametresENT> ent =
        TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
    ASSERT_NE(ent, nullptr);
    ent->SetPublicationENT(true);
    ent->SetPortPriveWSENT(std::to_string(FPortENT));
    ent->SetIPEntranteENT("10.0.0.7;127.0.0.1");
    ent->SetNomIdentifiantENT(KPortail);
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer(KMotDePassePortail);
    ent->SetMotDePasseIdentifiantENT(motDePasse);
  }

  static std::string Md5(const std::string& ATexte) {
    THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
    hacheur.Ajouter(ATexte.data(), ATexte.size());
    std::string hexa;
    for (uint8_t octet : hacheur.Empreinte()) {
      static constexpr char KChiffres[] = "0123456789abcdef";
      hexa += KChiffres[octet >> 4];
      hexa += KChiffres[octet & 0x0F];
    }
    return hexa;
  }

  // A portal's SOAP call through the service's port, with the Authorization header given.
  TReponseClientHttp AppelPortail(const std::string& AAutorisation) {
    const std::string enveloppe =
        "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<NS1:GetPremierePageEleve xmlns:NS1=\"urn:CvSvcWDonnees-PortPage\">"
        "<AIdentifiant>lea.petit</AIdentifiant></NS1:GetPremierePageEleve></SOAP-ENV:Body>"
        "</SOAP-ENV:Envelope>";
    TClientHttpSimple client("127.0.0.1", FPortENT);
    std::string requete = "POST /ICvSvcWPage HTTP/1.1\r\nHost: ent.exemple\r\n";
    if (!AAutorisation.empty()) requete += "Authorization: " + AAutorisation + "\r\n";
    requete +=
        "SOAPAction: \"urn:CvSvcWDonnees-PortPage#GetPremierePageEleve\"\r\nContent-Type: "
        "text/xml\r\nContent-Length: " +
        std::to_string(enveloppe.size()) + "\r\n\r\n" + enveloppe;
    client.EnvoyerBrut(requete);
    return client.LireReponse();
  }

  // The answer to the challenge of a first call, as RFC 2617 computes it with qop "auth".
  static std::string AutorisationDigest(const std::string& AChallenge) {
    const std::string nonce = Capture(AChallenge, "nonce=\"([^\"]*)\"");
    const std::string opaque = Capture(AChallenge, "opaque=\"([^\"]*)\"");
    const std::string ha1 = Md5(std::string(KPortail) + ":" + KRealm + ":" + KMotDePassePortail);
    const std::string ha2 = Md5("POST:/ICvSvcWPage");
    const std::string reponse = Md5(ha1 + ":" + nonce + ":00000001:0a4f113b:auth:" + ha2);
    return std::string("Digest username=\"") + KPortail + "\", realm=\"" + KRealm + "\", nonce=\"" +
           nonce + "\", uri=\"/ICvSvcWPage\", algorithm=MD5, " +
           "cnonce=\"0a4f113b\", nc=00000001, qop=auth, response=\"" + reponse + "\", opaque=\"" +
           opaque + "\"";
  }

  uint16_t FPortENT = 0;
};

TEST_F(EspacesApplicationServeurHttpENT, ThePublicationRunsThePortalsWebServiceUntilTheSpacesStop) {
  AvecNavigateur([&] {
    const TReponseClientHttp challenge = AppelPortail("");
    ASSERT_EQ(challenge.Statut, 401) << challenge.Corps;
    const std::string demande = challenge.Entete("WWW-Authenticate");
    EXPECT_EQ(Capture(demande, "realm=\"([^\"]*)\""), KRealm) << demande;
    const TReponseClientHttp reponse = AppelPortail(AutorisationDigest(demande));
    EXPECT_EQ(reponse.Statut, 200) << reponse.Corps;
    EXPECT_NE(reponse.Corps.find("SOAP-ENV:Envelope"), std::string::npos) << reponse.Corps;
  });
  const std::string journaux =
      TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux");
  EXPECT_NE(journaux.find("Démarrage du ServiceWeb pour L'ENT sur le port \"" +
                          std::to_string(FPortENT) + "\""),
            std::string::npos)
      << journaux;
  FPublication->Arreter(false);
  AvecNavigateur([&] { EXPECT_THROW(AppelPortail(""), std::exception); });
}

TEST_F(EspacesApplicationServeurHttp, TheLoadedBasesSpacesArePublishedAndTheirRootRedirects) {
  AvecNavigateur([&] {
    const TReponseClientHttp racine = Requete("GET", "/calvane");
    EXPECT_EQ(racine.Statut, 301);
    EXPECT_TRUE(racine.Entete("Location").ends_with("/calvane/")) << racine.Entete("Location");
    const TReponseClientHttp page = Requete("GET", "/calvane/eleve.html");
    EXPECT_EQ(page.Statut, 200);
    EXPECT_NE(Capture(page.Corps, "h:([0-9]+)"), "") << page.Corps;
    EXPECT_EQ(Capture(page.Corps, "MR:'([0-9A-F]+)'").size(), 256u) << page.Corps;
    // The page's scripts come from the web client's declaration and are served.
    const std::string script = Capture(page.Corps, "src=\"(E_3_C_[0-9A-F]+/[^\"]+\\.js)\"");
    ASSERT_NE(script, "") << page.Corps;
    EXPECT_EQ(Requete("GET", "/calvane/" + script).Statut, 200) << script;
    // The page announces the cipher and compression that the sessions expect.
    EXPECT_EQ(page.Corps.find("sCrA"), std::string::npos);
    EXPECT_EQ(page.Corps.find("sCoA"), std::string::npos);
  });
  // The spaces of the parents and pupils are published in the base, the teachers' is not.
  EXPECT_TRUE(FPublication->EspacePublie(Espace_Eleve));
  EXPECT_FALSE(FPublication->EspacePublie(Espace_Professeur));
  EXPECT_EQ(FPublication->EspacesPublies(), (std::vector<uint32_t>{Espace_Parent, Espace_Eleve}));
}

TEST_F(EspacesApplicationServeurHttp, APupilLogsInByChallengeThroughTheServersSessions) {
  AvecNavigateur([&] {
    TClientEssai navigateur;
    boost::json::object parametres = Ouvrir(navigateur, "VecteurNavigateu");
    EXPECT_TRUE(parametres.contains("General")) << boost::json::serialize(parametres);

    // Before any identification, the login's answer is refused.
    boost::json::object avant;
    avant["Challenge"] = "00";
    boost::json::object refus = Appeler(navigateur, "Authentification", avant);
    ASSERT_TRUE(refus.contains("Acces")) << boost::json::serialize(refus);
    EXPECT_EQ(refus.at("Acces").at("G"), 1);
    EXPECT_FALSE(refus.contains("Cle"));

    boost::json::object identification;
    identification["Identifiant"] = kLoginEleve;
    identification["PourENT"] = false;
    boost::json::object identifie = Appeler(navigateur, "Identification", identification);
    ASSERT_TRUE(identifie.contains("Challenge")) << boost::json::serialize(identifie);

    boost::json::object reponse;
    reponse["Challenge"] =
        ReponseAuChallenge(std::string(identifie.at("Challenge").as_string()), navigateur.Vecteur);
    boost::json::object authentifie = Appeler(navigateur, "Authentification", reponse);
    ASSERT_TRUE(authentifie.contains("Cle")) << boost::json::serialize(authentifie);
    const std::string cle = TClientEssai::Dechiffrer(std::string(authentifie.at("Cle").as_string()),
                                                     kCleEleve, navigateur.Vecteur);
    EXPECT_EQ(cle.size(), 16u);
  });
  // The refused answer was the call's error of identification (code 8).
  TCustomJournal::ViderJournaux();
  std::string evenements;
  for (const auto& entree : std::filesystem::directory_iterator(
           std::filesystem::path(FApplication->DossierDonnees()) / "Journaux" / "Evenements")) {
    std::ifstream fichier(entree.path());
    evenements.append(std::istreambuf_iterator<char>(fichier), {});
  }
  EXPECT_NE(
      evenements.find("NO=\"3\" A=\"Authentification\" ERR=\"HttpErreurRequete_Identification\""),
      std::string::npos)
      << evenements;
}

// The spaces' server names the product and its version in every reply, and the loaded base
// gives each space the name its pages show ("l'Espace Parents").
// The school's mail settings point at a scripted SMTP server on the loopback.
class EspacesApplicationServeurHttpCourriel : public EspacesApplicationServeurHttp {
 protected:
  void AvantDemarrage() override {
    TypeParametresSmtp smtp = ParametresSmtpParDefaut();
    smtp.Confirmes = true;
    smtp.NomServeur = "127.0.0.1";
    smtp.PortTcpServeur = FServeurSmtp.Serveur->Port();
    smtp.NomExpediteur = "Lycée Essai";
    smtp.AdresseExpediteur = "vie.scolaire@lycee.test";
    smtp.IgnorerStartTls = true;
    smtp.TimeOut = 10000;
    TStockageParametresInternet::Ecrire(smtp);
  }
  // Step 1 of the recovery in a new session of the pupils' space: the reply's data.
  boost::json::object DemanderCle() {
    boost::json::object donnees;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      Ouvrir(navigateur, "VecteurNavigateu");
      boost::json::object parametres;
      parametres["etape"] = 1;
      parametres["donnee"] =
          boost::json::serialize(boost::json::object{{"courriel", kCourrielEleve}});
      donnees = Appeler(navigateur, "RecupererInfosConnexion", parametres);
    });
    return donnees;
  }

  TServeurSmtpEssai FServeurSmtp{TServeurSmtpEssai::TOptions{false, false, {}}};
};

// A pupil who forgot her password asks for a key through the listener: one mail in one SMTP
// session, its subject encoded, dated and identified, with the key; without a mail server the
// reply says so.
TEST_F(EspacesApplicationServeurHttpCourriel, TheRecoveryKeyIsMailedThroughTheBatchSender) {
  const boost::json::object envoye = DemanderCle();
  ASSERT_TRUE(envoye.contains("MailEnvoye")) << boost::json::serialize(envoye);
  EXPECT_EQ(envoye.at("MailEnvoye"), true) << boost::json::serialize(envoye);
  EXPECT_EQ(envoye.at("ErreurSMTP"), false);
  const std::vector<std::string> recus = FServeurSmtp.DonneesRecues();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_NE(recus[0].find("TO: <lea@famille.test>"), std::string::npos) << recus[0];
  EXPECT_TRUE(std::regex_search(recus[0], std::regex(R"(\r\nSubject: [^\r]*=\?utf-8\?Q\?)")))
      << recus[0];
  EXPECT_TRUE(std::regex_search(
      recus[0], std::regex(R"(\r\nDate: [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} )")))
      << recus[0];
  EXPECT_TRUE(std::regex_search(recus[0], std::regex(R"(\r\nMessage-ID: <[0-9]{15}\.[^>]+@)")))
      << recus[0];
  EXPECT_TRUE(std::regex_search(recus[0], std::regex(": [A-Za-z0-9]{4}(-[A-Za-z0-9]{4}){3}<br>")))
      << recus[0];
  size_t sessions = 0;
  for (const std::string& ligne : FServeurSmtp.LignesRecues())
    if (ligne.starts_with("EHLO")) ++sessions;
  EXPECT_EQ(sessions, 1u);

  FServeurSmtp.Serveur.reset();
  const boost::json::object refuse = DemanderCle();
  ASSERT_TRUE(refuse.contains("MailEnvoye")) << boost::json::serialize(refuse);
  EXPECT_EQ(refuse.at("MailEnvoye"), false) << boost::json::serialize(refuse);
  EXPECT_EQ(refuse.at("ErreurSMTP"), true);
}

TEST_F(EspacesApplicationServeurHttp, RepliesNameTheProductAndTheBaseNamesTheSpaces) {
  TAnalyseRequeteXMLMrv* analyse = FApplication->AnalyseRequete();
  ASSERT_NE(analyse, nullptr);
  EXPECT_EQ(analyse->NomEspace(Espace_Parent), "Espace Parents");
  EXPECT_EQ(analyse->NomEspace(Mobile_Eleve), "Mobile Élèves");
  const TRef<IInformationApplication> information = InformationApplication();
  ASSERT_TRUE(information);
  const std::string nom = information->MotProduit() + " " + information->Version().EnChaine();
  AvecNavigateur([&] {
    for (const char* chemin : {"/calvane/eleve.html", "/calvane", "/calvane/absente.html"})
      EXPECT_EQ(Requete("GET", chemin).Entete("Server"), nom) << chemin;
  });
}

// A user's connection token named by the page address opens its space's page once: the page
// carries the token's number under the session's cipher and the token's key, with which the
// browser identifies and answers the challenge.
TEST_F(EspacesApplicationServeurHttp, AUserTokenOpensItsSpacesPageOnceAndLogsIn) {
  TAnalyseRequeteXMLMrv* analyse = FApplication->AnalyseRequete();
  ASSERT_NE(analyse, nullptr);
  ASSERT_NE(analyse->Registre(), nullptr);
  auto* eleves =
      dynamic_cast<TXiEleve*>(analyse->BaseXi()->GetTableFromType(TXiEleve::ClasseStatique()));
  ASSERT_NE(eleves, nullptr);
  uint32_t numeroEleve = 0;
  for (uint32_t numero : eleves->ListeNumeros())
    if (eleves->Donnees(numero).Nom == "PETIT") numeroEleve = numero;
  ASSERT_NE(numeroEleve, 0u);
  TypeMrvJetonConnexionUtilisateur description;
  description.NumeroArticleUtilisateur = numeroEleve;
  description.GenreUtilisateur = 3;
  description.GenreEspace = Espace_Eleve;
  description.ModaliteAcces = TypeHttpAcces::HttpAcces_ConnexionJetonDirect;
  description.PageValide = true;
  std::string identification;
  std::string cleJeton;
  ASSERT_TRUE(analyse->Registre()->JetonUtilisateur().CreerJetonEspace(description, identification,
                                                                       cleJeton));
  AvecNavigateur([&] {
    const TReponseClientHttp page =
        Requete("GET", "/calvane/eleve.html?identifiant=" + identification);
    ASSERT_EQ(page.Statut, 200);
    EXPECT_EQ(Capture(page.Corps, "f:'([^']*)'"), cleJeton) << page.Corps;
    const std::string numeroJeton = Capture(page.Corps, "e:'([^']*)'");
    ASSERT_NE(numeroJeton, "") << page.Corps;

    TClientEssai navigateur;
    navigateur.Session = static_cast<uint32_t>(std::stoul(Capture(page.Corps, "h:([0-9]+)")));
    boost::json::object premier;
    premier["Uuid"] = UuidDePage(Capture(page.Corps, "MR:'([0-9A-F]+)'"),
                                 Capture(page.Corps, "ER:'([0-9A-F]+)'"), "VecteurNavigateu");
    // The first call goes under the default vector; the page's vector follows it.
    const std::string corpsPremier = navigateur.Corps("FonctionParametres", premier, "");
    const std::string cheminPremier = "/calvane" + navigateur.Chemin("");
    navigateur.Vecteur = "VecteurNavigateu";
    const TReponseClientHttp reponsePremier = Requete("POST", cheminPremier, corpsPremier);
    ASSERT_EQ(reponsePremier.Statut, 200) << reponsePremier.Corps;
    navigateur.Compteur += 2;

    boost::json::object demande;
    demande["Identifiant"] = numeroJeton;
    demande["PourENT"] = false;
    boost::json::object identifie = Appeler(navigateur, "Identification", demande);
    ASSERT_TRUE(identifie.contains("Challenge")) << boost::json::serialize(identifie);
    const std::string entrelace = TClientEssai::Dechiffrer(
        std::string(identifie.at("Challenge").as_string()), cleJeton, navigateur.Vecteur);
    std::string clair;
    for (size_t i = 0; i < entrelace.size(); i += 2) clair += entrelace[i];
    boost::json::object reponse;
    reponse["Challenge"] = TClientEssai::Chiffrer(clair, cleJeton, navigateur.Vecteur);
    boost::json::object authentifie = Appeler(navigateur, "Authentification", reponse);
    EXPECT_TRUE(authentifie.contains("Cle")) << boost::json::serialize(authentifie);

    // The link is used up: the same address no longer opens a session.
    const TReponseClientHttp encore =
        Requete("GET", "/calvane/eleve.html?identifiant=" + identification);
    EXPECT_EQ(encore.Corps.find("MR:'"), std::string::npos) << encore.Corps;
  });
  // The token went with the login.
  EXPECT_FALSE(
      analyse->Registre()->JetonUtilisateur().EstJetonIdentificationValide(identification));
}

TEST_F(EspacesApplicationServeurHttp, LosingTheDataServerStopsThePublicationButKeepsTheChoice) {
  TerminerProgramme(FDonnees.Processus);
  FDonneesLance = false;
  bool echu = false;
  const auto minuterie =
      FBoucle.DemarrerMinuterie(std::chrono::seconds(30), false, [&] { echu = true; });
  while (FPublication->GetEstPublie() && !echu) FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(minuterie);
  EXPECT_FALSE(FPublication->GetEstPublie());
  EXPECT_TRUE(FPublication->GetPublicationAutomatique());
}

TEST_F(EspacesApplicationServeurHttpNumerosEnClair,
       AParentNamingAnotherFamilysPupilIsRefusedAndKeepsHisSession) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t zoe = EleveDuServeur("MARTIN");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(zoe, 0u);
  boost::json::object autreFamille, sonEnfant;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object connexion =
        SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    // The parent's set-up lists his child, so that the login gets through.
    EXPECT_NE(boost::json::serialize(connexion).find("listeRessources"), std::string::npos)
        << boost::json::serialize(connexion);
    autreFamille = AppelerRacine(navigateur, "SaisieVieScolaire",
                                 SaisieSignee(zoe, TypeGenreOngletInternet::Onglet_Absences));
    // The session goes on: the same write for his own child passes the controls.
    sonEnfant = AppelerRacine(navigateur, "SaisieVieScolaire",
                              SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
  });
  ASSERT_TRUE(autreFamille.contains("_Signature_")) << boost::json::serialize(autreFamille);
  EXPECT_EQ(autreFamille.at("_Signature_").at("Erreur"), true);
  EXPECT_EQ(autreFamille.at("_Signature_").at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  // The session answered the next call, and its controls let it through to the write itself.
  const boost::json::object* signature =
      sonEnfant.if_contains("_Signature_") ? sonEnfant.at("_Signature_").if_object() : nullptr;
  EXPECT_EQ(sonEnfant.at("nom"), "SaisieVieScolaire");
  EXPECT_TRUE(!signature || !signature->contains("MessageErreur"))
      << boost::json::serialize(sonEnfant);
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("EExceptionSecuriteHttp - TControleSecuriteSignatureXml"),
            std::string::npos);
}

TEST_F(EspacesApplicationServeurHttpNumerosEnClair,
       AnAuthenticatedCallWithoutSignatureIsRefusedWithItsReasonJournalled) {
  boost::json::object sansSignature;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    boost::json::object donnees;
    donnees["donnees"] = boost::json::object();
    sansSignature = AppelerRacine(navigateur, "SaisieVieScolaire", donnees);
  });
  ASSERT_TRUE(sansSignature.contains("_Signature_")) << boost::json::serialize(sansSignature);
  EXPECT_EQ(sansSignature.at("_Signature_").at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("TControleSecuriteSignatureXml - Manque le noeud signature sur requete "
                      "authentifiée"),
            std::string::npos);
}

TEST_F(EspacesApplicationServeurHttpNumerosEnClair, ATabOutsideTheSessionsSetEndsTheSession) {
  const uint32_t lea = EleveDuServeur("PETIT");
  boost::json::object horsOnglets, ensuite;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    // The medical tab is not published for the parents.
    horsOnglets =
        AppelerSansDechiffrer(navigateur, "SaisieInfoMedicales",
                              SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale));
    ensuite = AppelerSansDechiffrer(navigateur, "SaisieVieScolaire",
                                    SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
  });
  ASSERT_TRUE(horsOnglets.contains("Erreur")) << boost::json::serialize(horsOnglets);
  EXPECT_EQ(horsOnglets.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_AccesRefuse));
  // The session is gone: the next call finds none.
  ASSERT_TRUE(ensuite.contains("Erreur")) << boost::json::serialize(ensuite);
  EXPECT_EQ(ensuite.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_PageExpiree_1));
}

// The server's registry holds the grade requests: a parent's call of the teachers' grade sheet
// is known, and refused by its spaces' control rather than as an unknown name.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair,
       AParentsCallOfTheGradeSheetIsRefusedByItsSpaces) {
  const uint32_t lea = EleveDuServeur("PETIT");
  boost::json::object notes;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    notes = AppelerSansDechiffrer(navigateur, "PageNotes",
                                  SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Saisie_Notes));
  });
  ASSERT_TRUE(notes.contains("Erreur")) << boost::json::serialize(notes);
  EXPECT_EQ(notes.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_AccesRefuse));
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("TControleSecuriteEspacesAutorises"),
            std::string::npos);
}

// The loaded base works through the data server's services for the published base, fetched by
// the proxy exchange; a parent's entry for his child, once through the controls, reaches the
// data server as the web-entry call.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, AWebEntryReachesTheDataServerThroughTheBase) {
  auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
  TListeProxiesServicesInvocables* courante = machine->BaseAffichee()->GetServicesCourants();
  ASSERT_NE(dynamic_cast<TProxiesBaseCliente*>(courante), nullptr);
  EXPECT_TRUE(courante->ProxyRecense(IServiceTrelvix::IID));
  const uint32_t lea = EleveDuServeur("PETIT");
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    AppelerRacine(navigateur, "SaisieVieScolaire",
                  SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
  });
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceTrelvix::IID.Texte() +
                                     " METHODE 3 SaisieTrelvix"));
}

// A login tells the data server through the web dialogue's service, during the call: the one
// service whose synchronous calls a web call may wait for, so nothing is refused.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, ALoginTellsTheDataServerWithoutARefusal) {
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
  });
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceTrelvix::IID.Texte() +
                                     " METHODE 7 Authentification"));
  const std::string exceptions = JournalExceptions();
  EXPECT_EQ(exceptions.find("Ordre synchrone"), std::string::npos) << exceptions;
}

// Binds the model to quiz ANumeroQCM with a new document "Fractions" and adds one short-answer
// question, kept until the next save; false when the question is refused.
bool AjouterQuestionCourte(TQuestionnaire& AQuestionnaire, uint32_t ANumeroQCM) {
  AQuestionnaire.AssignerQCM(ANumeroQCM);
  AQuestionnaire.NouveauDocument("Fractions", 0, 0);
  TQuestion question;
  question.FType = GEQ_ShortAnswer;
  question.FNameID = "moitie";
  question.AjouterTagElement({});
  AQuestionnaire.SetModeCache(true);
  return AQuestionnaire.AjouterQuestion(question, -1);
}

// The quiz services always run on the data server: the loaded base's client list holds them,
// and a quiz model bound to a quiz of the base sends its content with the added question there
// as the replacement of the quiz's file, then the quiz's row.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, AQuizsNewContentIsSavedOnTheDataServer) {
  auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
  TListeProxiesServicesInvocables* courante = machine->BaseAffichee()->GetServicesCourants();
  ASSERT_NE(dynamic_cast<TProxiesBaseCliente*>(courante), nullptr);
  EXPECT_TRUE(courante->ProxyRecense(IServiceQCM::IID));
  EXPECT_TRUE(courante->ProxyRecense(IServiceQCMServeur::IID));
  auto* base = dynamic_cast<TBaseXiMrv*>(FBaseServeur);
  ASSERT_NE(base, nullptr);
  // A publisher's quiz as the base received it, whose file is not here yet.
  TypeQCM qcm = TableDeBase<TXiQCM>(*base).NouvelArticle();
  qcm.Libelle = "Fractions";
  qcm.GenreAuteur = qcm.GenreProprietaire = GPQ_Editeur;
  qcm.NumeroAuteur = qcm.NumeroProprietaire =
      TableDeBase<TXiQCMEditeur>(*base).Creer(TypeQCMEditeur{0, "Editions"});
  qcm.NumeroFichierExterne = TableDeBase<TXiFichierExterne>(*base).Creer(
      TypeFichierExterne{0, 12, "EDITEURS\\1\\fractions.xml", 0, ""});
  const uint32_t numero = TableDeBase<TXiQCM>(*base).Creer(qcm);

  TQuestionnaire questionnaire(*base);
  // Kept for one save below, whose outcome this case does not judge: the stand-in journals the
  // quiz calls and sends no row back.
  ASSERT_TRUE(AjouterQuestionCourte(questionnaire, numero));
  try {
    questionnaire.EnregistrerContenu();
  } catch (const std::exception&) {
  }
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceQCM::IID.Texte() +
                                     " METHODE 10 ModifierContenuSurLeServeur"));
  EXPECT_TRUE(
      JournalDonneesContient("SERVICE " + IServiceQCM::IID.Texte() + " METHODE 5 Modifier"));
}

// What the base's entry notifier delivers to its subscribers.
class TNotifieurSaisieEspacesEssai : public TObjetInterfacable,
                                     public virtual INotifieurCSSaisieTrelvix {
  CALVANE_CLASSE(TNotifieurSaisieEspacesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSSaisieTrelvix)

 public:
  void Saisie(uint32_t ANumeroSession, uint32_t AIdSaisie, const std::string& AJSON,
              int32_t AIdentConnexion) override {
    Appels.push_back(std::to_string(ANumeroSession) + "," + std::to_string(AIdSaisie) + "," +
                     AJSON + "," + std::to_string(AIdentConnexion));
  }
  void TraceExceptionSaisie(const std::string&, int32_t) override {}
  void ReponseModifierIDNathan(uint32_t, uint32_t, bool, int32_t) override {}

  std::vector<std::string> Appels;
};

// A data server that answers every web entry.
class EspacesApplicationServeurHttpReponseSaisie
    : public EspacesApplicationServeurHttpNumerosEnClair {
 protected:
  EspacesApplicationServeurHttpReponseSaisie() {
    FOptionsDonnees = {"--reponse-saisie", R"({"Reponse":{"ok":2}})"};
  }
};

// The data server's answer to a parent's entry comes back as a notification of the base over
// the same connection; the browser, repeating the waiting call, gets it as the entry's report.
TEST_F(EspacesApplicationServeurHttpReponseSaisie, TheDataServersAnswerToAnEntryReachesTheBrowser) {
  const uint32_t lea = EleveDuServeur("PETIT");
  // The proxy exchange handed out the base's entry notifier as one of its events.
  EXPECT_TRUE(
      FBaseServeur->Invocateurs().ListeProxies().ProxyRecense(INotifieurCSSaisieTrelvix::IID));
  TRef<TNotifieurSaisieEspacesEssai> sonde = Creer<TNotifieurSaisieEspacesEssai>();
  FBaseServeur->Invocateurs().InvocateurDe<INotifieurCSSaisieTrelvix>()->Abonner(
      TRef<IInterface>(static_cast<INotifieurCSSaisieTrelvix*>(sonde.get())));
  boost::json::object premiere;
  std::vector<boost::json::object> repetitions;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    const boost::json::object saisie = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences);
    premiere = AppelerRacine(navigateur, "SaisieVieScolaire", saisie);
    if (!premiere.contains("_SignatureAttente_")) return;
    boost::json::object repetition = saisie;
    repetition["_SignatureAttente_"] = premiere.at("_SignatureAttente_");
    // The answer may come after a few repeats, each while the server waits for it.
    for (int essai = 0; essai < 20; ++essai) {
      repetitions.push_back(AppelerRacine(navigateur, "SaisieVieScolaire", repetition));
      if (!repetitions.back().contains("_SignatureAttente_")) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  // The base's subscribers heard the answer once, for the entry's connection.
  ASSERT_EQ(sonde->Appels.size(), 1u);
  EXPECT_TRUE(sonde->Appels[0].ends_with(R"(,1,{"Reponse":{"ok":2}},5)")) << sonde->Appels[0];

  ASSERT_TRUE(premiere.contains("_SignatureAttente_")) << boost::json::serialize(premiere);
  EXPECT_FALSE(premiere.contains("RapportSaisie"));
  ASSERT_FALSE(repetitions.empty());
  const boost::json::object& derniere = repetitions.back();
  ASSERT_TRUE(derniere.contains("RapportSaisie")) << boost::json::serialize(derniere);
  EXPECT_EQ(boost::json::serialize(derniere.at("RapportSaisie")), R"({"ok":2})");
  EXPECT_FALSE(derniere.contains("_SignatureAttente_"));
  EXPECT_TRUE(JournalDonneesContient("REPONSE SAISIE"));
}

// The stand-in's demonstration base, as scripts/demo serves it.
class EspacesApplicationServeurHttpBaseDemo : public EspacesApplicationServeurHttp {
 protected:
  EspacesApplicationServeurHttpBaseDemo() { FBaseDemo = true; }
};

// A browser that sends every call's parameters under "donnees" logs in with the accounts of
// the demonstration base to its published spaces, the mobile ones with their desktop ones.
TEST_F(EspacesApplicationServeurHttpBaseDemo,
       ItsPupilAndHerFatherLogInToTheirDesktopAndMobileSpaces) {
  struct Cas {
    const char* Page;
    const char* Login;
    const char* Cle;  // the login as its account compares it, then the password
    TypeGenreEspace Espace;
  };
  const Cas cas[] = {
      {"eleve.html", "lea.petit", "lea.petitDemo1", Espace_Eleve},
      {"parent.html", "paul.petit", "paul.petitDemo2", Espace_Parent},
      {"mobile.eleve.html", "lea.petit", "lea.petitDemo1", Mobile_Eleve},
      {"mobile.parent.html", "paul.petit", "paul.petitDemo2", Mobile_Parent},
  };
  TAnalyseRequeteXMLMrv* analyse = FApplication->AnalyseRequete();
  ASSERT_NE(analyse, nullptr);
  for (const Cas& c : cas) {
    TClientEssai navigateur;
    AvecNavigateur([&] { SeConnecter(navigateur, c.Page, c.Login, c.Cle); });
    EXPECT_EQ(navigateur.Cle.size(), 16u) << c.Login;
    TSessionXML* session = analyse->TrouverSession(navigateur.Session);
    ASSERT_NE(session, nullptr) << c.Login;
    EXPECT_TRUE(session->SessionUtilisateur().Parametres().FAuthentifie) << c.Login;
    EXPECT_EQ(session->SessionUtilisateur().GenreEspace(), c.Espace) << c.Login;
    EXPECT_EQ(session->SessionUtilisateur().Parametres().FCleAES, navigateur.Cle) << c.Login;
  }
}

// The mobile pupils' space is published with the pupils' space: its page opens a session whose
// first call is answered with the space's parameters, not refused as unpublished.
TEST_F(EspacesApplicationServeurHttpBaseDemo, TheMobilePupilsSpaceAnswersItsFirstCall) {
  boost::json::object parametres;
  std::string erreur;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const TReponseClientHttp page = Requete("GET", "/calvane/mobile.eleve.html");
    if (page.Corps.find("MR:'") == std::string::npos) throw std::runtime_error(page.Corps);
    navigateur.Session = static_cast<uint32_t>(std::stoul(Capture(page.Corps, "h:([0-9]+)")));
    boost::json::object premier;
    premier["Uuid"] = UuidDePage(Capture(page.Corps, "MR:'([0-9A-F]+)'"),
                                 Capture(page.Corps, "ER:'([0-9A-F]+)'"), "VecteurNavigateu");
    const std::string corps = navigateur.Corps("FonctionParametres", premier, "");
    const TReponseClientHttp reponse = Requete("POST", "/calvane" + navigateur.Chemin(""), corps);
    const boost::json::object racine = boost::json::parse(reponse.Corps).as_object();
    if (const boost::json::value* refus = racine.if_contains("Erreur")) {
      erreur = boost::json::serialize(*refus);
      return;
    }
    parametres = TClientEssai::Reponse(
        boost::json::parse(
            TClientEssai::Dechiffrer(std::string(racine.at("donneesSec").as_string()), "",
                                     "VecteurNavigateu", navigateur.Compression))
            .as_object());
  });
  EXPECT_EQ(erreur, "");
  EXPECT_TRUE(parametres.contains("General")) << boost::json::serialize(parametres);
  EXPECT_TRUE(parametres.contains("Nom")) << boost::json::serialize(parametres);
}

// A loaded base that leaves the list while the data server is there (as the connection machine
// drops the shown base before loading the next) is signalled to it as unloaded.
TEST_F(EspacesApplicationServeurHttp, ABaseLeavingTheListSignalsItsUnloadingToTheDataServer) {
  EXPECT_FALSE(JournalDonneesContient("DECHARGEMENT BASE", std::chrono::seconds(0)));
  // The spaces stop before the base they serve goes.
  FPublication->Arreter(false);
  const TRef<IListeRuzBases> liste = ListeRuzBases();
  const int32_t rang = liste->GetRangBaseAffichee();
  ASSERT_TRUE(liste->Existe(rang));
  liste->SupprimerBase(rang);
  EXPECT_TRUE(JournalDonneesContient("DECHARGEMENT BASE"));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The spaces' read requests are reached from a browser's calls through the listener and the
// session's dispatch: a pupil's language services asked without naming the pupil answer
// "Erreur" and the handler journals why, and a name that differs by its case only is unknown and
// ends the session.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, TheSpacesReadsAreReachedThroughTheListener) {
  TAnalyseRequeteXMLMrv* analyse = FApplication->AnalyseRequete();
  ASSERT_NE(analyse, nullptr);
  // The server's registry is made with the grade requests too.
  ASSERT_NE(analyse->Registre(), nullptr);
  ASSERT_TRUE(analyse->Registre()->EstRequeteConsultation("PageReleve"));
  const uint32_t lea = EleveDuServeur("PETIT");
  boost::json::object presence, casse, ensuite;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    presence = AppelerRacine(navigateur, "PageCompetences_ListeLVE",
                             SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
    casse = AppelerSansDechiffrer(navigateur, "pageCompetences_ListeLVE",
                                  SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
    ensuite = AppelerSansDechiffrer(navigateur, "PageCompetences_ListeLVE",
                                    SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Absences));
  });
  ASSERT_TRUE(presence.contains("_Signature_")) << boost::json::serialize(presence);
  EXPECT_EQ(presence.at("_Signature_").at("Erreur"), true);
  EXPECT_FALSE(presence.at("_Signature_").as_object().contains("MessageErreur"));
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("EExceptionConsultationHttp - TRequeteHttpListeLVE - Eleve"),
            std::string::npos);
  ASSERT_TRUE(casse.contains("Erreur")) << boost::json::serialize(casse);
  EXPECT_EQ(casse.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_PageExpiree_1));
  ASSERT_TRUE(ensuite.contains("Erreur")) << boost::json::serialize(ensuite);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A call of the pupils' space signed with its tab only: the member is the pupil herself.
boost::json::object SigneeEleve(TypeGenreOngletInternet AOnglet, boost::json::object AParametres) {
  boost::json::object signature;
  signature["onglet"] = static_cast<int64_t>(AOnglet);
  boost::json::object donnees;
  donnees["_Signature_"] = std::move(signature);
  donnees["donnees"] = std::move(AParametres);
  return donnees;
}

// The subjects of the lessons of a "ListeCours", in order.
std::vector<std::string> MatieresDesCours(const boost::json::object& AReponse) {
  std::vector<std::string> matieres;
  const boost::json::value* liste = AReponse.if_contains("ListeCours");
  if (liste == nullptr || !liste->is_array()) return matieres;
  for (const boost::json::value& cours : liste->as_array())
    for (const boost::json::value& contenu : cours.at("Contenus").as_array())
      if (contenu.at("G") == static_cast<int>(TypeHttpRessource::HttpRessource_Matiere))
        matieres.emplace_back(contenu.at("L").as_string());
  return matieres;
}

// A browser logged in as the demonstration base's pupil reads her week through the listener,
// the session's dispatch and the registry: the Monday mathematics lesson of her class.
TEST_F(EspacesApplicationServeurHttpBaseDemo, ThePupilsTimetableIsReadThroughTheListener) {
  boost::json::object emploiDuTemps;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    emploiDuTemps = AppelerRacine(
        navigateur, "PageEmploiDuTemps",
        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object()));
  });
  ASSERT_TRUE(emploiDuTemps.contains("donnees")) << boost::json::serialize(emploiDuTemps);
  const boost::json::object& donnees = emploiDuTemps.at("donnees").as_object();
  EXPECT_FALSE(emploiDuTemps.contains("_Signature_") &&
               emploiDuTemps.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(emploiDuTemps);
  EXPECT_EQ(MatieresDesCours(donnees), std::vector<std::string>{"MATHEMATIQUES"})
      << boost::json::serialize(donnees);
  ASSERT_EQ(donnees.at("ListeCours").as_array().size(), 1u);
  const std::string date(donnees.at("ListeCours").at(0).at("DateDuCours").at("V").as_string());
  EXPECT_EQ(date.substr(date.size() - 8), "08:00:00") << date;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Her home page, through the same road, shows the timetable widget of the tabs her school
// publishes (home and timetable) with the page that opens the whole timetable.
// Her homework book over the year holds the exercises set at the first maths lesson, and her
// agenda her class's outing, both through the listener, the session's dispatch and the registry.
TEST_F(EspacesApplicationServeurHttpBaseDemo, ThePupilsHomeworkAndAgendaAreReadThroughTheListener) {
  boost::json::object cahier, agenda;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object domaine{{"_T", 8}, {"V", "[1..52]"}};
    cahier = AppelerRacine(navigateur, "PageCahierDeTexte",
                           SigneeEleve(TypeGenreOngletInternet::Onglet_CahierDeTexte,
                                       boost::json::object{{"Domaine", domaine}}));
    agenda = AppelerRacine(navigateur, "PageAgenda",
                           SigneeEleve(TypeGenreOngletInternet::Onglet_Agenda,
                                       boost::json::object{{"NumeroSemaine", 0}}));
  });
  for (const boost::json::object* reponse : {&cahier, &agenda}) {
    ASSERT_TRUE(reponse->contains("donnees")) << boost::json::serialize(*reponse);
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  }
  const auto& travaux =
      cahier.at("donnees").at("ListeTravauxAFaire").at("TravailAFaire").as_array();
  ASSERT_EQ(travaux.size(), 1u) << boost::json::serialize(cahier);
  EXPECT_EQ(travaux[0].at("Descriptif").at("V"), "<p>Exercices 1 à 3 page 12</p>");
  EXPECT_EQ(travaux[0].at("Matiere").at("L"), "MATHEMATIQUES");
  const auto& evenements = agenda.at("donnees").at("ListeEvenements").as_array();
  ASSERT_EQ(evenements.size(), 1u) << boost::json::serialize(agenda);
  EXPECT_EQ(evenements[0].at("L"), "Sortie au musée");
  EXPECT_EQ(agenda.at("donnees").at("DomaineDePresence").at("V"), "[28]");
}

TEST_F(EspacesApplicationServeurHttpBaseDemo, ThePupilsHomePageIsReadThroughTheListener) {
  boost::json::object accueil;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    accueil =
        AppelerRacine(navigateur, "PageAccueil",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_Accueil, boost::json::object()));
  });
  ASSERT_TRUE(accueil.contains("donnees")) << boost::json::serialize(accueil);
  EXPECT_FALSE(accueil.contains("_Signature_") &&
               accueil.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(accueil);
  const boost::json::object& donnees = accueil.at("donnees").as_object();
  EXPECT_EQ(MatieresDesCours(donnees), std::vector<std::string>{"MATHEMATIQUES"})
      << boost::json::serialize(donnees);
  ASSERT_TRUE(donnees.contains("PageZAV")) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("PageZAV").at("Onglet"),
            static_cast<int>(TypeGenreOngletInternet::Onglet_EmploiDuTemps));
  // The school publishes its agenda to pupils, not the homework tab of the home page.
  EXPECT_TRUE(donnees.contains("Agenda"));
  EXPECT_FALSE(donnees.contains("travailAFaire"));
  EXPECT_TRUE(donnees.contains("listeExecutionsQCM"));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The pupils' timetable tab as the school publishes it decides whether her timetable call
// passes the session's tab control.
template <TypeEmploiDuTempsEleves AEmploiDuTemps>
class EspacesApplicationServeurHttpEmploiDuTemps : public EspacesApplicationServeurHttp {
 protected:
  EspacesApplicationServeurHttpEmploiDuTemps() { FEmploiDuTempsEleves = AEmploiDuTemps; }
};
using EspacesApplicationServeurHttpEmploiDuTempsNonPublie =
    EspacesApplicationServeurHttpEmploiDuTemps<TypeEmploiDuTempsEleves::NonPublie>;
using EspacesApplicationServeurHttpEmploiDuTempsSousTitre =
    EspacesApplicationServeurHttpEmploiDuTemps<TypeEmploiDuTempsEleves::SousTitreNonPublie>;

TEST_F(EspacesApplicationServeurHttpEmploiDuTempsNonPublie, ThePupilsTimetableCallIsRefused) {
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", kLoginEleve, kCleEleve);
    reponse = AppelerSansDechiffrer(navigateur, "PageEmploiDuTemps",
                                    SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, {}));
  });
  ASSERT_TRUE(reponse.contains("Erreur")) << boost::json::serialize(reponse);
  EXPECT_EQ(reponse.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_AccesRefuse));
}

TEST_F(EspacesApplicationServeurHttpEmploiDuTempsSousTitre,
       ThePupilsTimetableCallIsAnsweredUnderAnUnpublishedHeading) {
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", kLoginEleve, kCleEleve);
    reponse = AppelerRacine(navigateur, "PageEmploiDuTemps",
                            SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, {}));
  });
  EXPECT_TRUE(reponse.contains("donnees")) << boost::json::serialize(reponse);
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
}

// A calendar program subscribed to the demonstration base's teacher and pupil fetches their
// feeds through the listener: the Monday lesson at 08:00 in each timetable, the teacher's
// agenda, and nothing for a token the installation's key did not make.
TEST_F(EspacesApplicationServeurHttpBaseDemo, CalendarProgramsFetchTheTeachersAndThePupilsFeeds) {
  std::string dossier = FApplication->DossierDonnees();
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  const TGUID cle = ChargerOuCreerCleCalendrier(dossier + "Cles/CleCalendrierEspaces.cle");
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  uint32_t dupont = 0;
  for (uint32_t numero : professeurs)
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(dupont, 0u);
  ASSERT_NE(lea, 0u);
  const auto lien = [](const std::string& ANom, const std::string& AJeton,
                       const std::string& AParam) {
    return "/calvane/ical/" + ANom + ".ics?icalsecurise=" + AJeton +
           (AParam.empty() ? std::string() : "&param=" + HexadecimalEssai(AParam));
  };
  TReponseClientHttp professeur, eleve, agenda, etranger;
  AvecNavigateur([&] {
    professeur = Requete("GET", lien("Emploi", THttpCryptage::ChiffrementIcal(dupont, 3, cle), ""));
    eleve = Requete("GET", lien("Lea", THttpCryptage::ChiffrementIcal(lea, 4, cle), "fh=0&o=0"));
    agenda = Requete("GET", lien("Agenda", THttpCryptage::ChiffrementIcal(dupont, 3, cle), "o=1"));
    etranger = Requete("GET", lien("Emploi", THttpCryptage::ChiffrementIcal(0, 3, cle), ""));
  });
  for (const TReponseClientHttp* reponse : {&professeur, &eleve}) {
    ASSERT_EQ(reponse->Statut, 200) << reponse->Corps;
    EXPECT_NE(reponse->Entete("Content-Type").find("text/calendar"), std::string::npos);
    const std::optional<std::vector<TEvenementLu>> evenements = LireCalendrier(reponse->Corps);
    ASSERT_TRUE(evenements.has_value()) << reponse->Corps;
    size_t lecons = 0;
    for (const TEvenementLu& evenement : *evenements) {
      if (evenement.JourEntier) continue;
      ++lecons;
      EXPECT_EQ(evenement.Debut.substr(8), "T080000") << evenement.Debut;
      EXPECT_EQ(evenement.Fin.substr(8), "T090000") << evenement.Fin;
      EXPECT_NE(evenement.Resume.find("MATHEMATIQUES"), std::string::npos) << evenement.Resume;
    }
    EXPECT_GE(lecons, 30u) << "one Monday lesson per school week";
  }
  ASSERT_EQ(agenda.Statut, 200) << agenda.Corps;
  EXPECT_NE(agenda.Corps.find("PRODID;LANGUAGE=fr:©Quelm-Sorbalint - CalVane"), std::string::npos)
      << agenda.Corps;
  EXPECT_TRUE(LireCalendrier(agenda.Corps).has_value());
  EXPECT_EQ(etranger.Statut, 404);
}

// The text of the XML reply of a read that answers in XML.
std::string XmlDeReponse(const boost::json::object& AReponse) {
  const boost::json::value* xml = AReponse.if_contains("xml");
  const boost::json::value* texte =
      xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
  return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
}

// The demonstration base's teacher calls the roll of his Monday lesson through the listener,
// the session's dispatch and the registry: the call sheet of the lesson he reads in his
// timetable lists its pupil, and the sheet's entry reaches the data server.
TEST_F(EspacesApplicationServeurHttpBaseDemo, ATeachersRollCallGoesThroughTheListener) {
  boost::json::object emploiDuTemps, feuille, saisie;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    emploiDuTemps = AppelerRacine(
        navigateur, "PageEmploiDuTemps",
        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object()));
    const boost::json::value* liste =
        emploiDuTemps.at("donnees").as_object().if_contains("ListeCours");
    if (!liste || !liste->is_array() || liste->as_array().empty()) return;
    const boost::json::object& cours = liste->as_array().front().as_object();
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Absences, boost::json::object());
    appel["xml"] = "<PageSaisieAbsences><Cours N=\"" + std::string(cours.at("N").as_string()) +
                   "\" G=\"" + boost::json::serialize(cours.at("G")) + "\"/><Date>" +
                   std::string(cours.at("DateDuCours").at("V").as_string()) +
                   "</Date></PageSaisieAbsences>";
    feuille = AppelerRacine(navigateur, "PageSaisieAbsences", appel);
    saisie = AppelerRacine(
        navigateur, "SaisieAbsences",
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Absences, boost::json::object()));
  });
  ASSERT_FALSE(feuille.empty()) << boost::json::serialize(emploiDuTemps);
  EXPECT_FALSE(feuille.contains("_Signature_") &&
               feuille.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(feuille);
  const std::string xml = XmlDeReponse(feuille);
  // The lesson is Monday's first slot, for Léa's class.
  EXPECT_NE(xml.find("<ListeEleves><Eleve "), std::string::npos)
      << xml << boost::json::serialize(emploiDuTemps);
  EXPECT_NE(xml.find("L=\"PETIT Léa\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Colonne G=\"13\">Absence</Colonne>"), std::string::npos) << xml;
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceTrelvix::IID.Texte() +
                                     " METHODE 3 SaisieTrelvix"))
      << boost::json::serialize(saisie);
}

// The teacher's roll call of his Monday lesson, as his browser takes it: the lesson read in his
// timetable, its call sheet, and the entry of the sheet's pupils, each ticked absent or not.
class EspacesApplicationServeurHttpAppelDemo : public EspacesApplicationServeurHttpBaseDemo {
 protected:
  // The call sheet of the lesson (its reply's XML); the lesson is kept for the entry.
  std::string Feuille(TClientEssai& ANavigateur) {
    const boost::json::object emploiDuTemps = AppelerRacine(
        ANavigateur, "PageEmploiDuTemps",
        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object()));
    const boost::json::value* liste =
        emploiDuTemps.at("donnees").as_object().if_contains("ListeCours");
    if (!liste || !liste->is_array() || liste->as_array().empty())
      throw std::runtime_error("no lesson: " + boost::json::serialize(emploiDuTemps));
    FCours = liste->as_array().front().as_object();
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Absences, boost::json::object());
    appel["xml"] = "<PageSaisieAbsences><Cours N=\"" + std::string(FCours.at("N").as_string()) +
                   "\" G=\"" + boost::json::serialize(FCours.at("G")) + "\"/><Date>" +
                   std::string(FCours.at("DateDuCours").at("V").as_string()) +
                   "</Date></PageSaisieAbsences>";
    return XmlDeReponse(AppelerRacine(ANavigateur, "PageSaisieAbsences", appel));
  }

  // The entry of the sheet: the pupils as the sheet names them, each with its tick; the report
  // the browser gets once it has repeated the waiting call until the answer is there.
  boost::json::object Saisir(TClientEssai& ANavigateur,
                             const std::vector<std::pair<std::string, bool>>& AEleves) {
    boost::json::array eleves;
    for (const auto& [numero, absent] : AEleves)
      eleves.push_back(boost::json::object{{"N", numero}, {"G", 4}, {"Absent", absent}});
    boost::json::object cours{{"N", FCours.at("N")}, {"G", FCours.at("G")}};
    const boost::json::object saisie = SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_Absences,
        {{"Cours", cours}, {"Date", FCours.at("DateDuCours")}, {"ListeEleves", eleves}});
    return SaisirEtAttendre(ANavigateur, "SaisieAbsences", saisie);
  }

  // A write, repeated with its waiting signature until the data server's answer is there.
  boost::json::object SaisirEtAttendre(TClientEssai& ANavigateur, const std::string& ANom,
                                       const boost::json::object& ASaisie) {
    boost::json::object reponse = AppelerRacine(ANavigateur, ANom, ASaisie);
    boost::json::object repetition = ASaisie;
    // Each repeat is one exchange with the server, which meanwhile hears the data server.
    for (int essai = 0; essai < 500 && reponse.contains("_SignatureAttente_"); ++essai) {
      repetition["_SignatureAttente_"] = reponse.at("_SignatureAttente_");
      reponse = AppelerRacine(ANavigateur, ANom, repetition);
    }
    return reponse;
  }

  // The homework of the lesson in week 2, each due on the given date.
  boost::json::object Travaux(const std::vector<std::pair<std::string, std::string>>& ATravaux,
                              int64_t ASemaine = 2) {
    boost::json::array travaux;
    for (const auto& [texte, pourLe] : ATravaux)
      travaux.push_back(boost::json::object{
          {"Descriptif", texte}, {"PourLe", boost::json::object{{"_T", 7}, {"V", pourLe}}}});
    boost::json::object cours{{"N", FCours.at("N")}, {"G", FCours.at("G")}};
    return SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes,
        {{"Cours", cours}, {"NumeroSemaine", ASemaine}, {"ListeTravailAFaire", travaux}});
  }

  // Each report tells the browser its entry was refused.
  static void VerifierRefus(const std::vector<boost::json::object>& ARapports) {
    for (const boost::json::object& rapport : ARapports) {
      ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
      EXPECT_TRUE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
          << boost::json::serialize(rapport);
    }
  }

  // The absences of the loaded base's pupil.
  size_t AbsencesDuServeur(uint32_t AEleve) {
    return TableDeBase<TXiAbsenceEleve>(*FBaseServeur).AbsencesDEleve(AEleve).size();
  }

  boost::json::object FCours;
};

// The pupil's row on the sheet (its "N").
std::string EleveDeFeuille(const std::string& AXml) {
  return Capture(AXml, "<ListeEleves><Eleve N=\"([^\"]+)\"");
}

// Whether the sheet's pupil has an absence in the lesson.
bool AbsentSurFeuille(const std::string& AXml) {
  return std::regex_search(AXml, std::regex("<Eleve N=[^>]*L=\"PETIT Léa\"[^>]*>.*<Absence "));
}

// The teacher ticks Léa absent and sends the sheet: the data server makes the absence and its
// change comes back to the loaded base, the entry's report reaches the browser, and the sheet
// read again shows her absent; unticked, the absence goes the same way.
TEST_F(EspacesApplicationServeurHttpAppelDemo, ATickedAbsenceComesBackOnTheSheet) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_EQ(AbsencesDuServeur(lea), 0u);
  TClientEssai navigateur;
  std::string avant, apres;
  boost::json::object rapport;
  AvecNavigateur([&] {
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    avant = Feuille(navigateur);
    rapport = Saisir(navigateur, {{EleveDeFeuille(avant), true}});
    apres = Feuille(navigateur);
  });
  ASSERT_FALSE(EleveDeFeuille(avant).empty()) << avant;
  EXPECT_FALSE(AbsentSurFeuille(avant)) << avant;
  // The absence and its follow-up.
  EXPECT_TRUE(JournalDonneesContient("APPEL 2"));
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_EQ(AbsencesDuServeur(lea), 1u);
  EXPECT_TRUE(AbsentSurFeuille(apres)) << apres;

  // Sent again ticked, the sheet changes nothing; unticked, the absence goes.
  std::string retire;
  AvecNavigateur([&] {
    rapport = Saisir(navigateur, {{EleveDeFeuille(apres), true}});
    rapport = Saisir(navigateur, {{EleveDeFeuille(apres), false}});
    retire = Feuille(navigateur);
  });
  EXPECT_TRUE(JournalDonneesContient("APPEL 0"));
  EXPECT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_EQ(AbsencesDuServeur(lea), 0u);
  EXPECT_FALSE(AbsentSurFeuille(retire)) << retire;
}

// The lesson's Monday in Léa's February internship (2 to 13 February of the year's second
// calendar year), written as the lesson's date is: "dd/mm/yyyy hh:mm:ss".
std::string LundiDuStageDeLea(const std::string& ADateDuCours) {
  const int annee = std::stoi(ADateDuCours.substr(6, 4));
  const int mois = std::stoi(ADateDuCours.substr(3, 2));
  const std::chrono::year an{mois >= 8 ? annee + 1 : annee};
  std::chrono::sys_days jour{an / std::chrono::February / 2};
  while (std::chrono::weekday{jour} != std::chrono::Monday) jour += std::chrono::days{1};
  const std::chrono::year_month_day date{jour};
  char texte[11];
  std::snprintf(texte, sizeof texte, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
  return texte + ADateDuCours.substr(10);
}

// Ticked absent on a lesson of her internship, Léa is left alone by the absence service: the
// entry is answered, and no absence comes back.
TEST_F(EspacesApplicationServeurHttpAppelDemo, APupilInInternshipGetsNoAbsence) {
  const uint32_t lea = EleveDuServeur("PETIT");
  TClientEssai navigateur;
  boost::json::object rapport;
  AvecNavigateur([&] {
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    const std::string feuille = Feuille(navigateur);
    FCours["DateDuCours"] = boost::json::object{
        {"_T", 7},
        {"V", LundiDuStageDeLea(std::string(FCours.at("DateDuCours").at("V").as_string()))}};
    rapport = Saisir(navigateur, {{EleveDeFeuille(feuille), true}});
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_TRUE(JournalDonneesContient("APPEL 0"));
  EXPECT_EQ(AbsencesDuServeur(lea), 0u);
}

// An entry that does not read changes nothing and is reported to the browser as refused: a row
// the session's cipher did not make, row 0, a tick that is not a Boolean.
TEST_F(EspacesApplicationServeurHttpAppelDemo, ARollCallThatDoesNotReadIsRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    const std::string feuille = Feuille(navigateur);
    const std::string numero = EleveDeFeuille(feuille);
    std::string faux = numero;
    faux[0] = faux[0] == 'A' ? 'B' : 'A';
    rapports.push_back(Saisir(navigateur, {{faux, true}}));
    rapports.push_back(Saisir(navigateur, {{"0", true}}));
    boost::json::object cours{{"N", FCours.at("N")}, {"G", FCours.at("G")}};
    const boost::json::object sansListe = SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_Absences,
        {{"Cours", cours},
         {"Date", FCours.at("DateDuCours")},
         {"ListeEleves", boost::json::array{boost::json::object{{"N", numero}, {"Absent", 1}}}}});
    rapports.push_back(SaisirEtAttendre(navigateur, "SaisieAbsences", sansListe));
  });
  ASSERT_EQ(rapports.size(), 3u);
  VerifierRefus(rapports);
  EXPECT_TRUE(JournalDonneesContient("APPEL REFUSE"));
  EXPECT_EQ(AbsencesDuServeur(lea), 0u);
}

// The teacher sets homework from his lesson of week 2: the data server puts it in the lesson's
// entry for that week with its due date, the rows come back to the loaded base, and Léa's
// homework book lists it beside the exercises of week 1, its markup as text.
TEST_F(EspacesApplicationServeurHttpAppelDemo, HomeworkSetByTheTeacherReachesThePupil) {
  boost::json::object rapport, cahier;
  std::string pourLe;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    Feuille(professeur);
    // Due on the day of the lesson of this week, later than the exercises of week 1.
    const std::string jour(FCours.at("DateDuCours").at("V").as_string());
    pourLe = jour.substr(0, jour.find(' '));
    rapport = SaisirEtAttendre(professeur, "SaisieCahierDeTextes",
                               Travaux({{"Lire le chapitre <2>", pourLe}}));
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object domaine{{"_T", 8}, {"V", "[1..52]"}};
    cahier = AppelerRacine(eleve, "PageCahierDeTexte",
                           SigneeEleve(TypeGenreOngletInternet::Onglet_CahierDeTexte,
                                       boost::json::object{{"Domaine", domaine}}));
  });
  EXPECT_TRUE(JournalDonneesContient("CAHIER DE TEXTES 3"));
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"));
  ASSERT_TRUE(cahier.contains("donnees")) << boost::json::serialize(cahier);
  const auto& travaux =
      cahier.at("donnees").at("ListeTravauxAFaire").at("TravailAFaire").as_array();
  ASSERT_EQ(travaux.size(), 2u) << boost::json::serialize(cahier);
  EXPECT_EQ(travaux[1].at("Descriptif").at("V"), "<p>Lire le chapitre &lt;2&gt;</p>");
  EXPECT_EQ(travaux[1].at("Matiere").at("L"), "MATHEMATIQUES");
  const std::string date(travaux[1].at("PourLe").at("V").as_string());
  EXPECT_EQ(date.substr(0, date.find(' ')), pourLe);
}

// Homework that does not read changes nothing and is reported as refused: no homework, an empty
// text, no due date, a week outside the lesson's.
TEST_F(EspacesApplicationServeurHttpAppelDemo, HomeworkThatDoesNotReadIsRefused) {
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    Feuille(professeur);
    for (const boost::json::object& saisie :
         {Travaux({}), Travaux({{"", "14/09/2026"}}), Travaux({{"Lire", ""}}),
          Travaux({{"Lire", "14/09/2026"}}, 0), Travaux({{"Lire", "14/09/2026"}}, 63)})
      rapports.push_back(SaisirEtAttendre(professeur, "SaisieCahierDeTextes", saisie));
  });
  ASSERT_EQ(rapports.size(), 5u);
  VerifierRefus(rapports);
  EXPECT_TRUE(JournalDonneesContient("CAHIER DE TEXTES REFUSE"));
  size_t travaux = 0;
  for ([[maybe_unused]] uint32_t numero : TableDeBase<TXiTravailAFaire>(*FBaseServeur)) ++travaux;
  EXPECT_EQ(travaux, 1u);
}

// The same roll call over the base whose parents may file medical items, rows in clear.
class EspacesApplicationServeurHttpAppelPuisSaisiesDemo
    : public EspacesApplicationServeurHttpAppelDemo {
 protected:
  EspacesApplicationServeurHttpAppelPuisSaisiesDemo() {
    FNumerosEnClair = true;
    FOptionsDonnees = {"--base-demo-infos-medicales"};
  }
};

// The stand-in's school-life and homework services join the services its base already runs:
// after a roll call and homework set, the teacher's details entry and a parent's medical entry
// still find the teachers' and the medical services, and each change reaches the loaded base.
TEST_F(EspacesApplicationServeurHttpAppelPuisSaisiesDemo, LaterEntriesStillFindTheBasesServices) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  auto& infos = TableDeBase<TXiInfoMedicale>(*FBaseServeur);
  uint32_t arachide = 0;
  for (uint32_t numero : infos)
    if (infos.Donnees(numero).Libelle == "Arachide") arachide = numero;
  ASSERT_NE(arachide, 0u);
  boost::json::object medicale = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale);
  medicale["donnees"] = boost::json::object{
      {"Eleve", boost::json::object{{"N", std::to_string(eleves.IdentDeNumero(lea))}}},
      {"InfosMedicalesAAjouter", boost::json::array{boost::json::object{
                                     {"N", std::to_string(infos.IdentDeNumero(arachide))}}}}};
  const boost::json::object informations =
      SigneeEleve(TypeGenreOngletInternet::Onglet_InfosPerso,
                  {{"Informations", boost::json::object{{"EMail", "jean.dupont@college.example"}}},
                   {"Autorisations", boost::json::object{{"EMailParentAutorise", true}}}});
  boost::json::object appel, travaux, details, dossier;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    appel = Saisir(professeur, {{EleveDeFeuille(Feuille(professeur)), true}});
    const std::string jour(FCours.at("DateDuCours").at("V").as_string());
    travaux = SaisirEtAttendre(professeur, "SaisieCahierDeTextes",
                               Travaux({{"Relire la leçon", jour.substr(0, jour.find(' '))}}));
    details = SaisirEtAttendre(professeur, "SaisieInformations", informations);
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    dossier = SaisirEtAttendre(parent, "SaisieInfoMedicales", medicale);
  });
  for (const boost::json::object* rapport : {&appel, &travaux, &details, &dossier}) {
    ASSERT_TRUE(rapport->contains("RapportSaisie")) << boost::json::serialize(*rapport);
    EXPECT_FALSE(rapport->at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(*rapport);
  }
  EXPECT_TRUE(JournalDonneesContient("APPEL 2"));
  EXPECT_TRUE(JournalDonneesContient("CAHIER DE TEXTES 3"));
  EXPECT_TRUE(JournalDonneesContient("INFORMATIONS 2"));
  EXPECT_TRUE(JournalDonneesContient("INFOS MEDICALES 3"));
  EXPECT_EQ(AbsencesDuServeur(lea), 1u);
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  bool consent = false;
  for (uint32_t numero : professeurs)
    consent |= professeurs.Donnees(numero).DestinataireInfosParent;
  EXPECT_TRUE(consent);
  EXPECT_NE(eleves.Donnees(lea).NumeroDossierMedical, 0u);
}

// The two-pupils base, whose second teacher Claire MOREAU has DUPONT's rights and none of his
// services or lessons, with the parents' medical tab; rows in clear, so that a browser may
// name any of them.
class EspacesApplicationServeurHttpDeuxProfesseursDemo
    : public EspacesApplicationServeurHttpAppelDemo {
 protected:
  EspacesApplicationServeurHttpDeuxProfesseursDemo() {
    FNumerosEnClair = true;
    FOptionsDonnees = {"--base-demo-deux-eleves", "--base-demo-infos-medicales"};
  }

  // A row of the loaded base as a browser names it in clear: its Ident.
  template <class X>
  boost::json::object Ligne(uint32_t ANumero) {
    return {{"N", std::to_string(TableDeBase<X>(*FBaseServeur).IdentDeNumero(ANumero))}};
  }

  // DUPONT's maths service of 4A and its assessment.
  std::pair<uint32_t, uint32_t> ServiceEtDevoirDeDupont() {
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
    uint32_t dupont = 0;
    for (uint32_t numero : professeurs)
      if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
    auto& services = TableDeBase<TXiService>(*FBaseServeur);
    uint32_t service = 0;
    for (uint32_t numero : services)
      if (services.Donnees(numero).NumeroProfesseur == dupont &&
          services.Donnees(numero).GenreService == GS_Matiere)
        service = numero;
    auto& devoirs = TableDeBase<TXiDevoir>(*FBaseServeur);
    uint32_t devoir = 0;
    for (uint32_t numero : devoirs)
      if (devoirs.Donnees(numero).NumeroService == service) devoir = numero;
    return {service, devoir};
  }

  // How many lines of the stand-in's journal are that one.
  size_t LignesJournalDonnees(const std::string& ALigne) {
    std::ifstream journal(FJournalDonnees);
    size_t nombre = 0;
    for (std::string ligne; std::getline(journal, ligne);) nombre += ligne == ALigne;
    return nombre;
  }

  static bool Refusee(const boost::json::object& AReponse) {
    const boost::json::value* signature = AReponse.if_contains("_Signature_");
    return signature && signature->is_object() && signature->as_object().contains("Erreur") &&
           !AReponse.contains("_SignatureAttente_") && !AReponse.contains("RapportSaisie");
  }
  static bool Acceptee(const boost::json::object& AReponse) {
    return AReponse.contains("RapportSaisie") &&
           !AReponse.at("RapportSaisie").as_object().contains("_erreurSaisie_");
  }
};

// Claire MOREAU, who teaches neither DUPONT's maths service nor his lessons, cannot grade in
// them, call their roll or set their homework, and Paul, signed as Léa's father, cannot file
// Tom's medical items: each write is refused with the rights message, never reaches the data
// server and is journalled in Exceptions; the same writes by DUPONT and by Paul for Léa go
// through.
TEST_F(EspacesApplicationServeurHttpDeuxProfesseursDemo,
       WritesNamingAnotherTeachersServiceOrAnotherFamilysPupilAreRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  const auto [service, devoir] = ServiceEtDevoirDeDupont();
  ASSERT_NE(tom, 0u);
  ASSERT_NE(service, 0u);
  ASSERT_NE(devoir, 0u);
  auto& infos = TableDeBase<TXiInfoMedicale>(*FBaseServeur);
  uint32_t arachide = 0;
  for (uint32_t numero : infos)
    if (infos.Donnees(numero).Libelle == "Arachide") arachide = numero;
  ASSERT_NE(arachide, 0u);
  const auto notes = [&](uint32_t AEleve) {
    return SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_Notes,
        {{"Service", Ligne<TXiService>(service)},
         {"Devoir", Ligne<TXiDevoir>(devoir)},
         {"ListeEleves", boost::json::array{boost::json::object{
                             {"N", Ligne<TXiEleve>(AEleve).at("N")}, {"Note", 12}}}}});
  };
  const auto medicale = [&](uint32_t AEleve) {
    boost::json::object saisie = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale);
    saisie["donnees"] = boost::json::object{
        {"Eleve", Ligne<TXiEleve>(AEleve)},
        {"InfosMedicalesAAjouter", boost::json::array{Ligne<TXiInfoMedicale>(arachide)}}};
    return saisie;
  };

  std::vector<std::pair<std::string, boost::json::object>> refusees;
  std::vector<std::pair<std::string, boost::json::object>> acceptees;
  AvecNavigateur([&] {
    TClientEssai dupont;
    SeConnecter(dupont, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    const std::string feuille = Feuille(dupont);
    const std::string jour(FCours.at("DateDuCours").at("V").as_string());
    const boost::json::object travaux =
        Travaux({{"Relire la leçon", jour.substr(0, jour.find(' '))}});

    TClientEssai moreau;
    SeConnecter(moreau, "professeur.html", "claire.moreau", "claire.moreauDemo7");
    refusees.emplace_back("SaisieNotes", SaisirEtAttendre(moreau, "SaisieNotes", notes(lea)));
    refusees.emplace_back("SaisieAbsences", Saisir(moreau, {{EleveDeFeuille(feuille), true}}));
    refusees.emplace_back("SaisieCahierDeTextes",
                          SaisirEtAttendre(moreau, "SaisieCahierDeTextes", travaux));
    TClientEssai paul;
    SeConnecter(paul, "parent.html", "paul.petit", "paul.petitDemo2");
    refusees.emplace_back("SaisieInfoMedicales",
                          SaisirEtAttendre(paul, "SaisieInfoMedicales", medicale(tom)));

    // Made after the refused ones, the accepted writes tell when the stand-in has heard all.
    acceptees.emplace_back("SaisieNotes", SaisirEtAttendre(dupont, "SaisieNotes", notes(lea)));
    acceptees.emplace_back("SaisieAbsences", Saisir(dupont, {{EleveDeFeuille(feuille), true}}));
    acceptees.emplace_back("SaisieCahierDeTextes",
                           SaisirEtAttendre(dupont, "SaisieCahierDeTextes", travaux));
    acceptees.emplace_back("SaisieInfoMedicales",
                           SaisirEtAttendre(paul, "SaisieInfoMedicales", medicale(lea)));
  });
  ASSERT_EQ(refusees.size(), 4u);
  ASSERT_EQ(acceptees.size(), 4u);
  for (const auto& [nom, reponse] : refusees) {
    EXPECT_TRUE(Refusee(reponse)) << nom << " " << boost::json::serialize(reponse);
    EXPECT_EQ(reponse.at("_Signature_").at("MessageErreur"),
              boost::json::value("Vos droits sont insuffisants pour effectuer cette opération."))
        << nom;
  }
  for (const auto& [nom, reponse] : acceptees)
    EXPECT_TRUE(Acceptee(reponse)) << nom << " " << boost::json::serialize(reponse);
  EXPECT_TRUE(JournalDonneesContient("APPEL 2"));
  EXPECT_TRUE(JournalDonneesContient("CAHIER DE TEXTES 3"));
  EXPECT_TRUE(JournalDonneesContient("INFOS MEDICALES 3"));
  // One entry of each kind reached the data server: the accepted one.
  for (const char* genre : {"1", "6", "5", "13"})
    EXPECT_EQ(LignesJournalDonnees(std::string("SAISIE GENRE ") + genre), 1u) << genre;
  EXPECT_EQ(TableDeBase<TXiEleve>(*FBaseServeur).Donnees(tom).NumeroDossierMedical, 0u);

  const std::string journaux =
      TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux");
  for (const char* refus : {"TControleSecuriteContenuSaisie - SaisieNotes - Service  - "
                            "Espace_Professeur - ",
                            "TControleSecuriteContenuSaisie - SaisieAbsences - Cours  - "
                            "Espace_Professeur - ",
                            "TControleSecuriteContenuSaisie - SaisieCahierDeTextes - Cours  - "
                            "Espace_Professeur - ",
                            // The parent naming another family's pupil is stopped by the
                            // signature check, before the content check.
                            "TControleSecuriteSignatureXml - SaisieInfoMedicales - Eleve  - "
                            "Espace_Parent - "})
    EXPECT_NE(journaux.find(refus), std::string::npos) << refus << "\n" << journaux;
}

// The demonstration base's teacher opens the homework-book form of the Monday lesson he reads
// in his timetable, for the second week of the year, through the listener, the session's
// dispatch and the registry: its dates, its class with its pupil and the next lesson's date.
TEST_F(EspacesApplicationServeurHttpBaseDemo, ATeachersHomeworkBookFormGoesThroughTheListener) {
  boost::json::object emploiDuTemps, formulaire;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    emploiDuTemps = AppelerRacine(
        navigateur, "PageEmploiDuTemps",
        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object()));
    const boost::json::value* liste =
        emploiDuTemps.at("donnees").as_object().if_contains("ListeCours");
    if (!liste || !liste->is_array() || liste->as_array().empty()) return;
    const boost::json::object& cours = liste->as_array().front().as_object();
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes, boost::json::object());
    appel["xml"] = "<PageSaisieCahierDeTextes><Cours N=\"" +
                   std::string(cours.at("N").as_string()) + "\" G=\"" +
                   boost::json::serialize(cours.at("G")) +
                   "\"/><NumeroSemaine>2</NumeroSemaine></PageSaisieCahierDeTextes>";
    formulaire = AppelerRacine(navigateur, "PageSaisieCahierDeTextes", appel);
  });
  ASSERT_FALSE(formulaire.empty()) << boost::json::serialize(emploiDuTemps);
  EXPECT_FALSE(formulaire.contains("_Signature_") &&
               formulaire.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(formulaire);
  const std::string xml = XmlDeReponse(formulaire);
  EXPECT_NE(xml.find("<DateCoursDeb T=\"7\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"4A\"><Eleve G=\"4\" "), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"PETIT Léa\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<DateTravailAFaire T=\"7\">"), std::string::npos) << xml;
}

// The demonstration base's teacher opens the file-entry window through the listener, the
// session's dispatch and the registry: its categories of reasons come back.
TEST_F(EspacesApplicationServeurHttpBaseDemo, ATeachersFileWindowGoesThroughTheListener) {
  boost::json::object fenetre;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Dossier, boost::json::object());
    appel["xml"] = "<PageDossiers_Fenetre/>";
    fenetre = AppelerRacine(navigateur, "PageDossiers_Fenetre", appel);
  });
  ASSERT_FALSE(fenetre.empty());
  EXPECT_FALSE(fenetre.contains("_Signature_") &&
               fenetre.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(fenetre);
  const std::string xml = XmlDeReponse(fenetre);
  EXPECT_NE(xml.find("<PageDossiers_FenetreReponse><Categorie G=\"0\""), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<Responsable"), std::string::npos) << xml;
}

// The console's CAS service sets the national number of the base's principal establishment: the
// data server writes it through the base's establishment service and the console then reads it
// back from the rows it pushed.
TEST_F(EspacesApplicationServeurHttpBaseDemo,
       TheConsolesCasEntrySetsThePrincipalEstablishmentsNumber) {
  // The administrator made the server administrable on a port free now.
  const TRef<IGestionParametresServiceWebAdmin> administration =
      TSingletonDictionnaireExtensions::Extension<IGestionParametresServiceWebAdmin>();
  ASSERT_NE(administration, nullptr);
  administration->SetAdministrable(true);
  std::string arret;
  // A port found free may be taken by another test process before the console binds it:
  // another console is tried on another free port then.
  TRef<THoteConsoleServeurHttp> console;
  uint16_t port = 0;
  for (int essai = 0; essai < 5 && (!console || console->PortEcoute() != port); ++essai) {
    TServeurTcp libre(FBoucle.Poste(), {});
    libre.Demarrer("127.0.0.1", 0);
    port = libre.Port();
    libre.Arreter();
    administration->SetPortTcp(std::to_string(port));
    console = nullptr;
    console = Creer<THoteConsoleServeurHttp>(
        &FBoucle, FApplication->DossierDonnees(), Creer<TPersistanceMemoire>(),
        [&arret](const std::string& ATexte) { arret = ATexte; });
    console->Demarrer(std::to_string(port));
  }
  ASSERT_EQ(console->PortEcoute(), port) << arret;
  const auto appeler = [&](const std::string& AOperation, const std::string& AParametres) {
    const std::string espace = "urn:CvSvcAdminServeurHttp-PortGestionCAS";
    const std::string enveloppe =
        "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<e:Body><ns:" +
        AOperation + " xmlns:ns=\"" + espace + "\">" + AParametres + "</ns:" + AOperation +
        "></e:Body></e:Envelope>";
    TReponseClientHttp reponse;
    AvecNavigateur([&] {
      TClientHttpSimple client("127.0.0.1", console->PortEcoute());
      client.EnvoyerBrut(
          "POST /calvane/administration/serveurhttp/ISWGestionCAS HTTP/1.1\r\n"
          "Host: localhost\r\nSOAPAction: \"" +
          espace + "#" + AOperation + "\"\r\nContent-Type: text/xml\r\nContent-Length: " +
          std::to_string(enveloppe.size()) + "\r\n\r\n" + enveloppe);
      reponse = client.LireReponse();
    });
    return reponse;
  };
  const std::string avant = appeler("GetNumeroEtablissement", "").Corps;
  ASSERT_EQ(avant.find("0750042Z"), std::string::npos) << avant;

  const TReponseClientHttp saisie =
      appeler("SaisieParametresIdentificationUtilisateurs",
              "<AInfosExport><Destinataire>DEC_Aucun</Destinataire></AInfosExport>"
              "<AModePremiereConnexion>MPC_ChercherParIdentite</AModePremiereConnexion>"
              "<ANumeroEtablissement>0750042Z</ANumeroEtablissement>");
  ASSERT_EQ(saisie.Statut, 200) << saisie.Corps;
  EXPECT_EQ(saisie.Corps.find("Fault"), std::string::npos) << saisie.Corps;
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceEtablissement::IID.Texte() +
                                     " METHODE 14 ModifierNumeroRNE"));
  EXPECT_TRUE(JournalDonneesContient("ETABLISSEMENT 1"));
  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceParametresTachesAuto::IID.Texte() +
                                     " METHODE 5 ModifierInfoExportCasIdProduit"));
  // The changed row reaches the loaded base as the data server's notification.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  const auto* requetes =
      dynamic_cast<TBaseXiMrv*>(FBaseServeur)->Requetes<TRequetesEtablissementBase>();
  ASSERT_NE(requetes, nullptr);
  while (requetes->NumeroRNEPrincipal() != "0750042Z" && std::chrono::steady_clock::now() < limite)
    FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(reveil);
  EXPECT_EQ(requetes->NumeroRNEPrincipal(), "0750042Z");

  const TReponseClientHttp lu = appeler("GetNumeroEtablissement", "");
  EXPECT_NE(lu.Corps.find(">0750042Z<"), std::string::npos) << lu.Corps;
  console->Arreter();
}

// The demonstration base's pupil reads her missed-hours summary through the listener, the
// session's dispatch and the registry; the school publishes no school life to pupils there.
TEST_F(EspacesApplicationServeurHttpBaseDemo, APupilsMissedHoursSummaryGoesThroughTheListener) {
  boost::json::object recapitulatif;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Absences, boost::json::object());
    appel["xml"] =
        "<RecapitulatifAbsenceEleve><DateDebut>01/09/2025 00:00:00</DateDebut>"
        "<DateFin>30/06/2026 00:00:00</DateFin></RecapitulatifAbsenceEleve>";
    recapitulatif = AppelerRacine(navigateur, "RecapitulatifAbsenceEleve", appel);
  });
  EXPECT_FALSE(recapitulatif.contains("_Signature_") &&
               recapitulatif.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(recapitulatif);
  EXPECT_NE(XmlDeReponse(recapitulatif)
                .find("<RecapitulatifAbsenceEleveReponse><Message T=\"3\">Il n'y a aucune donnée "
                      "publiée.</Message></RecapitulatifAbsenceEleveReponse>"),
            std::string::npos)
      << boost::json::serialize(recapitulatif);
}

// The demonstration base with the row numbers in clear, as the stand-in reads the entries.
class EspacesApplicationServeurHttpBaseDemoNumerosEnClair : public EspacesApplicationServeurHttp {
 protected:
  EspacesApplicationServeurHttpBaseDemoNumerosEnClair() {
    FBaseDemo = true;
    FNumerosEnClair = true;
  }

  // Publishes the tab in the teachers' space of the loaded base; false when the space has no
  // list of tabs.
  bool PublierOngletProfesseur(TypeGenreOngletInternet AOnglet) {
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBaseServeur);
    uint32_t espace = 0, onglets = 0;
    for (uint32_t numero : publication) {
      const TypePublicationSurInternet& ligne = publication.Donnees(numero);
      if (ligne.IdentPere == 0 && ligne.Nom == "Espace" && ligne.Indice == Espace_Professeur)
        espace = ligne.Ident;
    }
    for (uint32_t numero : publication) {
      const TypePublicationSurInternet& ligne = publication.Donnees(numero);
      if (espace != 0 && ligne.IdentPere == espace && ligne.Nom == "Onglet" && ligne.Indice == 0)
        onglets = ligne.Ident;
    }
    if (onglets == 0) return false;
    TypePublicationSurInternet onglet;
    onglet.IdentPere = onglets;
    onglet.Nom = "Onglet";
    onglet.Indice = NumeroOnglet(AOnglet);
    onglet.Publie = true;
    publication.Creer(onglet);
    return true;
  }

  // Whether the loaded base comes to hold that password for the login's account.
  bool CompteAvecMotDePasse(const std::string& ALogin, const std::string& AMotDePasse) {
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBaseServeur);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
    bool trouve = false;
    while (!trouve && std::chrono::steady_clock::now() < limite) {
      for (uint32_t compte : comptes)
        if (comptes.Donnees(compte).Login.EnClair() == ALogin &&
            comptes.Donnees(compte).MotDePasse.MemeValeurQue(AMotDePasse))
          trouve = true;
      if (!trouve) FBoucle.TraiterUnMessage();
    }
    FBoucle.ArreterMinuterie(reveil);
    return trouve;
  }
};

// The demonstration base with the teacher's quiz "Fractions", its content kept by the stand-in.
class EspacesApplicationServeurHttpBaseDemoQCM
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  EspacesApplicationServeurHttpBaseDemoQCM() {
    FOptionsDonnees = {"--base-demo-qcm", FDossierQCM.string()};
  }
  std::filesystem::path FDossierQCM = FEnvironnement.Dossier() / "qcm";
};

// A quiz model bound to the loaded base's quiz adds a question: the data server's quiz service
// stores the new content in the quiz's file and recounts its questions, and the quiz's row
// reaches the loaded base with the new count.
TEST_F(EspacesApplicationServeurHttpBaseDemoQCM,
       AQuizsNewContentIsStoredAndCountedOnTheDataServer) {
  auto& qcms = TableDeBase<TXiQCM>(*FBaseServeur);
  uint32_t numero = 0;
  for (const uint32_t candidat : qcms)
    if (qcms.Donnees(candidat).Libelle == "Fractions") numero = candidat;
  ASSERT_NE(numero, 0u);
  ASSERT_EQ(qcms.Donnees(numero).NombreQuestionsTotal, 0);
  auto* base = dynamic_cast<TBaseXiMrv*>(FBaseServeur);
  ASSERT_NE(base, nullptr);
  TQuestionnaire questionnaire(*base);
  ASSERT_TRUE(AjouterQuestionCourte(questionnaire, numero));
  EXPECT_NO_THROW(questionnaire.EnregistrerContenu());

  EXPECT_TRUE(JournalDonneesContient("SERVICE " + IServiceQCM::IID.Texte() +
                                     " METHODE 10 ModifierContenuSurLeServeur"));
  EXPECT_FALSE(JournalDonneesContient("BASE REFUSE", std::chrono::seconds(0)));
  // The stand-in's quiz file holds the content sent, the added question with it.
  const std::vector<uint8_t> envoye = questionnaire.SerialiserContenu();
  std::vector<std::vector<uint8_t>> fichiers;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(FDossierQCM))
    if (entree.is_regular_file() && entree.path().filename() == "fractions.xml") {
      std::ifstream fichier(entree.path(), std::ios::binary);
      fichiers.emplace_back(std::istreambuf_iterator<char>(fichier),
                            std::istreambuf_iterator<char>());
    }
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0], envoye);
  // The recount, the data server's own, comes back as the row.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  while (qcms.Donnees(numero).NombreQuestionsTotal != 1 &&
         std::chrono::steady_clock::now() < limite)
    FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(reveil);
  EXPECT_EQ(qcms.Donnees(numero).NombreQuestionsTotal, 1);
}

// The same base with the row numbers enciphered, as the web client gets them.
class EspacesApplicationServeurHttpBaseDemoQCMChiffree
    : public EspacesApplicationServeurHttpBaseDemoQCM {
 protected:
  EspacesApplicationServeurHttpBaseDemoQCMChiffree() { FNumerosEnClair = false; }
};

// The demonstration base's teacher exports his quiz from his quizzes' tab through the listener,
// naming it as the tab's list gave it: the link, named after the quiz, gives the quiz's XML file
// once; the pupil's space has no export.
TEST_F(EspacesApplicationServeurHttpBaseDemoQCMChiffree,
       ATeacherExportsHisQuizOnceThroughTheListener) {
  auto& qcms = TableDeBase<TXiQCM>(*FBaseServeur);
  uint32_t numero = 0;
  for (const uint32_t candidat : qcms)
    if (qcms.Donnees(candidat).Libelle == "Fractions") numero = candidat;
  ASSERT_NE(numero, 0u);
  // The server's copy of the quiz's file comes from the data server.
  const auto present = [&] {
    try {
      return qcms.Fichiers().LireFluxFichier(qcms.Donnees(numero).NumeroFichierExterne) != nullptr;
    } catch (const std::exception&) {
      return false;
    }
  };
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  while (!present() && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(reveil);
  ASSERT_TRUE(present());
  // The copy holds the stand-in's bytes as they stand.
  std::string stocke;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(FDossierQCM))
    if (entree.is_regular_file() && entree.path().filename() == "fractions.xml") {
      std::ifstream lu(entree.path(), std::ios::binary);
      stocke.assign(std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>());
    }
  ASSERT_FALSE(stocke.empty());
  EXPECT_EQ(qcms.Fichiers().LireFluxFichier(qcms.Donnees(numero).NumeroFichierExterne)->Octets(),
            stocke);
  boost::json::object quiz;
  const auto demande = [&] {
    return SigneeEleve(TypeGenreOngletInternet::Onglet_QCM_Saisie, {{"qcm", quiz}});
  };
  boost::json::object liste, reponse, eleve;
  TReponseClientHttp fichier, encore;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    liste = TClientEssai::Reponse(AppelerRacine(
        navigateur, "listeQCM", SigneeEleve(TypeGenreOngletInternet::Onglet_QCM_Saisie, {})));
    if (const boost::json::value* qcmsListes = liste.if_contains("listeQCM");
        qcmsListes && qcmsListes->is_array())
      for (const boost::json::value& element : qcmsListes->as_array())
        if (element.is_object() && element.as_object().contains("G") &&
            element.at("G").as_int64() == 55 && element.at("L") == "Fractions")
          quiz = {{"N", element.at("N")}, {"G", 55}};
    if (quiz.empty()) return;
    reponse = TClientEssai::Reponse(AppelerRacine(navigateur, "ExportQCM", demande()));
    if (!reponse.contains("url")) return;
    const std::string url(reponse.at("url").at("V").as_string());
    fichier = Requete("GET", "/calvane/" + url);
    encore = Requete("GET", "/calvane/" + url);
  });
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    eleve = AppelerSansDechiffrer(navigateur, "ExportQCM", demande());
  });
  ASSERT_FALSE(quiz.empty()) << boost::json::serialize(liste);
  // The list names the quiz enciphered, not by its row.
  EXPECT_NE(quiz.at("N"), boost::json::value(std::to_string(numero)));
  ASSERT_TRUE(reponse.contains("url")) << boost::json::serialize(reponse);
  const std::string url(reponse.at("url").at("V").as_string());
  EXPECT_EQ(url.rfind("UrlUnique/Fractions.xml?S=", 0), 0u) << url;
  EXPECT_EQ(reponse.at("filtrees").as_int64(), 0);
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  // The quiz without questions, written out anew.
  EXPECT_EQ(fichier.Corps, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz/>\n");
  EXPECT_EQ(encore.Statut, 404);
  EXPECT_EQ(boost::json::serialize(eleve).find("UrlUnique"), std::string::npos)
      << boost::json::serialize(eleve);
}

// The quizzes' base whose data server holds the publisher "Nathan"'s folder with one quiz file.
class EspacesApplicationServeurHttpBaseDemoQCMEditeurs
    : public EspacesApplicationServeurHttpBaseDemoQCM {
 protected:
  EspacesApplicationServeurHttpBaseDemoQCMEditeurs() {
    const std::filesystem::path editeur = FDossierEditeurs / "Editeurs" / "Nathan";
    std::filesystem::create_directories(editeur);
    std::ofstream(editeur / "volcans.xml")
        << "<quiz><question type=\"category\"><category><text>Volcans</text></category>"
           "</question><question type=\"shortanswer\"><name><text>Q</text></name><questiontext>"
           "<text>Lave ?</text></questiontext><answer fraction=\"100\"><text>basalte</text>"
           "</answer></question></quiz>";
    FOptionsDonnees.insert(FOptionsDonnees.end(),
                           {"--base-demo-editeurs-qcm", FDossierEditeurs.string()});
  }
  std::filesystem::path FDossierEditeurs = FEnvironnement.Dossier() / "editeurs";
};

// The data server's load installs the publisher's quiz file through its quiz service: the loaded
// base holds the publisher's quiz with its question and the name of the file it came from, the
// data server keeps its content among the quizzes' files, and a teacher finds it in the
// publisher's list of his quizzes' tab through the listener.
TEST_F(EspacesApplicationServeurHttpBaseDemoQCMEditeurs,
       APublishersQuizFileBecomesAQuizThatTeachersFind) {
  auto& qcms = TableDeBase<TXiQCM>(*FBaseServeur);
  const uint32_t editeur = TableDeBase<TXiQCMEditeur>(*FBaseServeur).EditeurDeNom("Nathan");
  ASSERT_NE(editeur, 0u);
  const uint32_t volcans = qcms.QCMDeFichier(GPQ_Editeur, editeur, "volcans.xml");
  ASSERT_NE(volcans, 0u);
  EXPECT_EQ(qcms.Donnees(volcans).Libelle, "Volcans");
  EXPECT_EQ(qcms.Donnees(volcans).NombreQuestionsTotal, 1);
  size_t contenus = 0;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(FDossierQCM))
    if (entree.is_regular_file() && entree.path().filename() == "volcans.xml") ++contenus;
  EXPECT_EQ(contenus, 1u);

  boost::json::object liste;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    liste = TClientEssai::Reponse(AppelerRacine(
        navigateur, "listeQCMCumuls",
        SigneeEleve(TypeGenreOngletInternet::Onglet_QCM_Saisie, {{"qcmNathan", true}})));
  });
  bool trouve = false;
  if (const boost::json::value* lignes = liste.if_contains("listeQCM");
      lignes && lignes->is_array())
    for (const boost::json::value& element : lignes->as_array())
      trouve = trouve || (element.is_object() && element.as_object().contains("G") &&
                          element.at("G").as_int64() == 55 && element.at("L") == "Volcans");
  EXPECT_TRUE(trouve) << boost::json::serialize(liste);
}

// The demonstration base's school-life staff member reads the follow-ups of Léa's day through
// the listener, the session's dispatch and the registry: she follows Léa's class and may enter
// them; Léa has none.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheStaffsFollowUpsOfAPupilsDayGoThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  boost::json::object suivis;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "viescolaire.html", "claire.martin", "claire.martinDemo4");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_SuivisAbsenceRetard, boost::json::object());
    appel["xml"] = "<PageSuivisAbsenceRetard><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><DateDebut>08/12/2025</DateDebut>"
                   "<AvecListeMedias>true</AvecListeMedias></PageSuivisAbsenceRetard>";
    suivis = AppelerRacine(navigateur, "PageSuivisAbsenceRetard", appel);
  });
  ASSERT_FALSE(suivis.empty());
  EXPECT_FALSE(suivis.contains("_Signature_") &&
               suivis.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(suivis);
  const std::string xml = XmlDeReponse(suivis);
  EXPECT_NE(xml.find("<PageSuivisAbsenceRetardReponse><Liste/><ListeMedias/>"), std::string::npos)
      << xml << boost::json::serialize(suivis);
}

// The demonstration base's teacher lists the services of his class through the listener, the
// session's dispatch and the grades registry: his mathematics, co-taught with two colleagues,
// with its two co-teachers' lines inside it, then a colleague's French of the same class, which
// he sees as the class's principal teacher.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersServicesListGoesThroughTheListener) {
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& classes = TableDeBase<TXiClasse>(*FBaseServeur);
  auto& matieres = TableDeBase<TXiMatiere>(*FBaseServeur);
  auto& services = TableDeBase<TXiService>(*FBaseServeur);
  uint32_t dupont = 0, quatriemeA = 0, maths = 0;
  for (uint32_t numero : professeurs)
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  for (uint32_t numero : classes)
    if (classes.Donnees(numero).Nom == "4A") quatriemeA = numero;
  for (uint32_t numero : matieres)
    if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") maths = numero;
  ASSERT_TRUE(dupont != 0 && quatriemeA != 0 && maths != 0);
  auto professeur = [&](const char* ANom) {
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Ident = professeurs.NouvelIdent();
    ligne.Nom = ANom;
    return professeurs.TCustomXi::Creer(&ligne);
  };
  auto service = [&](TypeGenreService AGenre, uint32_t AMatiere, uint32_t AProfesseur,
                     uint32_t APere) {
    TypeService ligne = services.NouvelArticle();
    ligne.GenreService = AGenre;
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroProfesseur = AProfesseur;
    ligne.NumeroClasse = quatriemeA;
    ligne.IdentServicePere = APere == 0 ? 0 : services.IdentDeNumero(APere);
    ligne.EstIssuDeCoEnseignement = APere != 0;
    const uint32_t numero = services.Creer(ligne);
    if (APere == 0) {
      ligne = services.Donnees(numero);
      ligne.IdentServicePere = ligne.Ident;
      ligne.EstEnCoEnseignement = AMatiere == maths;
      services.Modifier(numero, ligne);
    }
    return numero;
  };
  auto sousMatiere = [&](const char* ALibelle) {
    TypeSousMatiere ligne;
    ligne.NumeroMatiereMere = maths;
    ligne.Libelle = ALibelle;
    return TableDeBase<TXiSousMatiere>(*FBaseServeur).Creer(ligne);
  };
  TypeMatiere francais = matieres.NouvelArticle();
  francais.Code = francais.Libelle = "FRANCAIS";
  // The demonstration base's own maths service of 4A, co-taught here by two sub-subjects.
  uint32_t mathematiques = 0;
  for (uint32_t numero : services) {
    const TypeService& ligne = services.Donnees(numero);
    if (ligne.GenreService == GS_Matiere && ligne.NumeroMatiere == maths &&
        ligne.NumeroProfesseur == dupont && ligne.NumeroClasse == quatriemeA)
      mathematiques = numero;
  }
  ASSERT_NE(mathematiques, 0u);
  TypeService coEnseigne = services.Donnees(mathematiques);
  coEnseigne.EstEnCoEnseignement = true;
  services.Modifier(mathematiques, coEnseigne);
  const uint32_t algebre =
      service(GS_SousMatiere, sousMatiere("Algèbre"), professeur("DURAND"), mathematiques);
  const uint32_t geometrie =
      service(GS_SousMatiere, sousMatiere("Géométrie"), professeur("LEROY"), mathematiques);
  const uint32_t lettres = service(GS_Matiere, matieres.Creer(francais), professeur("MOREAU"), 0);

  boost::json::object liste;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Notes, boost::json::object());
    appel["xml"] = "<ListeServices><Professeur N=\"" + std::to_string(dupont) +
                   "\" G=\"3\"/><Ressource N=\"" + std::to_string(quatriemeA) +
                   "\" G=\"1\"/><Onglet G=\"" +
                   std::to_string(NumeroOnglet(TypeGenreOngletInternet::Onglet_Saisie_Notes)) +
                   "\"/></ListeServices>";
    liste = AppelerRacine(navigateur, "ListeServices", appel);
  });
  ASSERT_FALSE(liste.empty());
  EXPECT_FALSE(liste.contains("_Signature_") &&
               liste.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(liste);
  const std::string xml = XmlDeReponse(liste);
  const auto ouverture = [](uint32_t AService) {
    return "<Service N=\"" + std::to_string(AService) + "\"";
  };
  EXPECT_NE(xml.find("<ListeServicesReponse><Liste>" + ouverture(mathematiques)), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Professeur L=\"3 co-enseignants\"/>"), std::string::npos) << xml;
  EXPECT_LT(xml.find(ouverture(algebre)), xml.find(ouverture(geometrie))) << xml;
  // The colleague's French after the co-taught maths, beside the teacher's own French.
  EXPECT_LT(xml.find("</Service></Service>"), xml.find(ouverture(lettres))) << xml;
  EXPECT_NE(xml.find(ouverture(lettres)), std::string::npos) << xml;
}

// The demonstration base's teacher lists the pupils of his support course of 4A for a week
// through the listener: Léa is in the course's part, the whole week.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ASupportCoursePupilListGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBaseServeur);
  uint32_t coursSoutien = 0;
  for (uint32_t lien : liens)
    if (liens.Donnees(lien).GenreRessource == TypeGenreRessource::PartieDivision)
      coursSoutien = liens.Donnees(lien).NumeroCours;
  ASSERT_TRUE(lea != 0 && coursSoutien != 0);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object());
    appel["xml"] =
        "<ListeElevesGAEV><cours N=\"" +
        std::to_string(TableDeBase<TXiCours>(*FBaseServeur).IdentDeNumero(coursSoutien)) +
        "\"/><numeroSemaine>10</numeroSemaine></ListeElevesGAEV>";
    reponse = AppelerRacine(navigateur, "ListeElevesGAEV", appel);
  });
  ASSERT_FALSE(reponse.empty());
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const std::string xml = XmlDeReponse(reponse);
  const std::string eleve =
      "<Eleve N=\"" + std::to_string(TableDeBase<TXiEleve>(*FBaseServeur).IdentDeNumero(lea)) +
      "\"";
  ASSERT_NE(xml.find(eleve), std::string::npos) << xml;
  const std::string suite = xml.substr(xml.find(eleve));
  EXPECT_EQ(suite.find("<classe T=\"3\">4A</classe>"), suite.find("<classe")) << xml;
  EXPECT_NE(suite.find("<estTotalementDesGroupes T=\"2\">true"), std::string::npos) << xml;
  EXPECT_NE(suite.find("<estLibre T=\"2\">false"), std::string::npos) << xml;
}

// The demonstration base's first pillar, stage and evaluation, and the call of a pupil's
// competence page on them, which the teacher's and the parent's pages both send.
struct TCompetencesDemo {
  explicit TCompetencesDemo(TBaseXi& ABase) {
    const auto premier = [](auto& ATable) {
      for (uint32_t numero : ATable) return numero;
      return 0u;
    };
    Pilier = premier(TableDeBase<TXiPilierDeCompetence>(ABase));
    Palier = premier(TableDeBase<TXiPalier>(ABase));
    auto& evaluations = TableDeBase<TXiEvaluation>(ABase);
    Evaluation = premier(evaluations);
    Service = Evaluation != 0 ? evaluations.GetService(Evaluation) : 0;
  }
  bool Complet() const { return Pilier != 0 && Palier != 0 && Evaluation != 0 && Service != 0; }
  std::string XmlPageCompetences(TBaseXi& ABase, uint32_t AEleve) const {
    return "<PageCompetences><Eleve N=\"" + Ident<TXiEleve>(ABase, AEleve) +
           "\" G=\"4\"/><Pilier N=\"" + Ident<TXiPilierDeCompetence>(ABase, Pilier) +
           "\"/><Palier N=\"" + Ident<TXiPalier>(ABase, Palier) + "\"/><Service N=\"" +
           Ident<TXiService>(ABase, Service) + "\"/></PageCompetences>";
  }
  template <class TXi>
  static std::string Ident(TBaseXi& ABase, uint32_t ANumero) {
    return std::to_string(TableDeBase<TXi>(ABase).IdentDeNumero(ANumero));
  }
  uint32_t Pilier = 0, Palier = 0, Evaluation = 0, Service = 0;
};

// The demonstration base's teacher reads Léa's mathematics competences at the third stage, then
// the results of his mental-arithmetic evaluation of 4A, through the listener, the session's
// dispatch and the spaces' registry, the tabs published for him.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersCompetencePagesGoThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  auto& paliers = TableDeBase<TXiPalier>(*FBaseServeur);
  auto& evaluations = TableDeBase<TXiEvaluation>(*FBaseServeur);
  const TCompetencesDemo competences(*FBaseServeur);
  const uint32_t palier = competences.Palier;
  const uint32_t evaluation = competences.Evaluation;
  ASSERT_TRUE(lea != 0 && competences.Complet());
  boost::json::object page, resultats;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Competences_Releve, boost::json::object());
    appel["xml"] = competences.XmlPageCompetences(*FBaseServeur, lea);
    page = AppelerRacine(navigateur, "PageCompetences", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Evaluation, boost::json::object());
    appel["xml"] = "<PageCompetencesParEvaluation><Palier N=\"" +
                   std::to_string(paliers.IdentDeNumero(palier)) + "\"/><Evaluation N=\"" +
                   std::to_string(evaluations.IdentDeNumero(evaluation)) +
                   "\" G=\"29\"/><Ressource N=\"" +
                   std::to_string(TableDeBase<TXiClasse>(*FBaseServeur)
                                      .IdentDeNumero(evaluations.ClasseDeLEvaluation(evaluation))) +
                   "\" G=\"1\"/></PageCompetencesParEvaluation>";
    resultats = AppelerRacine(navigateur, "PageCompetencesParEvaluation", appel);
  });
  for (const boost::json::object* reponse : {&page, &resultats}) {
    ASSERT_FALSE(reponse->empty());
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  }
  const std::string xml = XmlDeReponse(page);
  EXPECT_NE(xml.find("<Eleve N=\"" + std::to_string(eleves.IdentDeNumero(lea)) + "\""),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("L=\"Calculer mentalement\""), std::string::npos) << xml;
  // The evaluation follows its competence, with Léa's result in it.
  EXPECT_NE(xml.find("L=\"Calcul mental\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("Très à l'aise"), std::string::npos) << xml;
  const std::string parEvaluation = XmlDeReponse(resultats);
  EXPECT_NE(parEvaluation.find("<Eleve N=\"" + std::to_string(eleves.IdentDeNumero(lea)) +
                               "\" L=\"PETIT Léa\"><Competence G=\"25\""),
            std::string::npos)
      << parEvaluation;
  EXPECT_NE(parEvaluation.find("Très à l'aise"), std::string::npos) << parEvaluation;
}

// Léa's father reads her mathematics competences through the listener, his call naming her as
// the pupil he follows: her validation on the pillar and her result in the evaluation.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AParentReadsHisChildsCompetencesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  const TCompetencesDemo competences(*FBaseServeur);
  ASSERT_TRUE(lea != 0 && competences.Complet());
  boost::json::object page;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
    boost::json::object appel =
        SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Competences_Releve);
    appel["xml"] = competences.XmlPageCompetences(*FBaseServeur, lea);
    page = AppelerRacine(navigateur, "PageCompetences", appel);
  });
  ASSERT_FALSE(page.empty());
  EXPECT_FALSE(page.contains("_Signature_") &&
               page.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(page);
  const std::string xml = XmlDeReponse(page);
  EXPECT_NE(xml.find("<Eleve N=\"" + std::to_string(eleves.IdentDeNumero(lea)) + "\""),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("L=\"Acquis\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("Très à l'aise"), std::string::npos) << xml;
}

// The demonstration base's teacher opens a pupil's follow-up over the years through the
// listener, the session's dispatch and the grades registry, the tab published for him: the base
// keeps no history, so the page says it is not available.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersMultiYearFollowUpGoesThroughTheListener) {
  ASSERT_TRUE(PublierOngletProfesseur(TypeGenreOngletInternet::Onglet_SuiviPluriannuel));
  const uint32_t lea = EleveDuServeur("PETIT");

  boost::json::object suivi;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_SuiviPluriannuel, boost::json::object());
    appel["xml"] = "<PageSuiviPluriannuel><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/></PageSuiviPluriannuel>";
    suivi = AppelerRacine(navigateur, "PageSuiviPluriannuel", appel);
  });
  ASSERT_FALSE(suivi.empty());
  EXPECT_FALSE(suivi.contains("_Signature_") &&
               suivi.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(suivi);
  EXPECT_NE(XmlDeReponse(suivi).find(
                ">Le suivi pluriannuel n'est pas disponible pour cet élève</Message>"),
            std::string::npos)
      << boost::json::serialize(suivi);
}

// A pupil changes her password from her account tab: the entry reaches the data server, whose
// change of her account comes back to the loaded base, and she logs in with the new password;
// the old one no longer opens her space.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       APupilChangesHerPasswordAndLogsInWithTheNewOne) {
  boost::json::object changement;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    auto chiffrer = [&](const std::string& AClair) {
      return TClientEssai::Chiffrer(AClair, navigateur.Cle, navigateur.Vecteur);
    };
    changement = AppelerRacine(
        navigateur, "SaisieMotDePasse",
        SigneeEleve(TypeGenreOngletInternet::Onglet_Compte,
                    {{"ancienMDP", chiffrer("Demo1")}, {"nouveauMDP", chiffrer("Nouveau34")}}));
  });
  EXPECT_FALSE(changement.contains("_Signature_") &&
               changement.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(changement);
  EXPECT_FALSE(changement.contains("donnees") &&
               changement.at("donnees").as_object().contains("erreurMDP"))
      << boost::json::serialize(changement);
  ASSERT_TRUE(JournalDonneesContient("SAISIE GENRE 9"));
  ASSERT_TRUE(JournalDonneesContient("MOT DE PASSE MODIFIE"));
  ASSERT_TRUE(CompteAvecMotDePasse("lea.petit", "Nouveau34"));

  TClientEssai nouveau;
  AvecNavigateur([&] { SeConnecter(nouveau, "eleve.html", "lea.petit", "lea.petitNouveau34"); });
  EXPECT_EQ(nouveau.Cle.size(), 16u);
  std::string refus;
  AvecNavigateur([&] {
    TClientEssai ancien;
    try {
      SeConnecter(ancien, "eleve.html", "lea.petit", "lea.petitDemo1");
    } catch (const std::exception& erreur) {
      refus = erreur.what();
    }
  });
  // The challenge comes under the new password: the old one cannot even read it.
  EXPECT_FALSE(refus.empty());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The recipients' list of the parents' space goes through the listener without a signed call:
// for his own child the parent gets the school's address and her class's staff, for another
// family's pupil the rights message.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, AFamilysRecipientsAreReadForItsOwnPupilOnly) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t zoe = EleveDuServeur("MARTIN");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(zoe, 0u);
  boost::json::object sienne, autre;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    const auto appel = [&](uint32_t AEleve) {
      boost::json::object donnees = SaisieSignee(AEleve, TypeGenreOngletInternet::Onglet_Accueil);
      donnees["xml"] = "<ListeEmails><Ressource G=\"34\"/></ListeEmails>";
      return AppelerRacine(navigateur, "ListeEmails", donnees);
    };
    sienne = appel(lea);
    autre = appel(zoe);
  });
  EXPECT_FALSE(sienne.contains("_Signature_") &&
               sienne.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(sienne);
  const std::string xml = XmlDeReponse(sienne);
  EXPECT_NE(xml.find("<UrlEmail"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ListeRessources"), std::string::npos) << xml;
  ASSERT_TRUE(autre.contains("_Signature_")) << boost::json::serialize(autre);
  EXPECT_EQ(autre.at("_Signature_").at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A parent reads the canteen menus of a week through the listener: the published lunch of its
// Monday with its dish.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, AParentReadsTheWeeksMenusThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    boost::json::object donnees = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Menus);
    donnees["xml"] = "<PageMenus><NumeroSemaine>2</NumeroSemaine></PageMenus>";
    reponse = AppelerRacine(navigateur, "PageMenus", donnees);
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const std::string xml = XmlDeReponse(reponse);
  EXPECT_NE(xml.find("<AvecRepasMidi T=\"2\">true</AvecRepasMidi>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Repas G=\"0\" L=\"Menu du lundi\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"Gratin\""), std::string::npos) << xml;
}

// A document kind standing in for the timetable and report-card printables: one block whose
// styled text names the document's pupil.
class TImprimableDocumentEssai : public TImprimable {
 public:
  TImprimableDocumentEssai(TRapport& ARapport, std::string ATexte)
      : TImprimable(ARapport), FTexte(std::move(ATexte)) {}
  bool ImprimerBloc(TBlocImpression& ABloc, bool) override {
    int32_t statut = 0;
    DessinerTexteStyleDansRect(ABloc.Canvas(), ABloc.FRect, 0, FTexte, statut, false, "...");
    return true;
  }
  void CalculerTailleBloc(bool, bool, TSize& ATailleBloc,
                          TypePositionnementBloc& APositionnementBloc) override {
    APositionnementBloc = impActionForcerAGauche | impActionForcerUtilisationTotalBloc;
    ATailleBloc = {FRapport->DecoupageRegulierDeLaPage(1, 1, nullptr).cx, 600};
  }
  void InitialiserImpression() override {
    TImprimable::InitialiserImpression();
    FImprime = false;
  }
  void AvancerBloc() override { FImprime = true; }
  bool DonneesEpuisees() override { return FImprime; }
  void NouveauDocument(int32_t, std::string& ANomDocument) override { ANomDocument = "essai"; }

 private:
  std::string FTexte;
  bool FImprime = false;
};

class TGestionDocumentEssai : public TGestionGenerationPDF {
 public:
  using TGestionGenerationPDF::TGestionGenerationPDF;
  void Initialiser() override {
    new TImprimableDocumentEssai(FRapport, "Document de \a/B\b" + GetNomRessource() + "\a\\B\b");
  }
  std::string GetNomRessource() override {
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    return FParametresPDF.NumeroRessource != 0 ? eleves.Donnees(FParametresPDF.NumeroRessource).Nom
                                               : std::string();
  }
};

// The parameters of the stand-in: the base's, then the pupil or class the request names.
class TParametresDocumentEssai : public TParametresGenerationPDF {
 public:
  void Lire(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON) override {
    TParametresGenerationPDF::Lire(AXmlDonnee, AJSON);
    const bool classe = AJSON.contains("classe");
    GenreRessource = static_cast<uint8_t>(classe ? TypeHttpRessource::HttpRessource_Classe
                                                 : TypeHttpRessource::HttpRessource_Eleve);
  }
};

std::string ExecuterLecteurPdf(const std::vector<std::string>& AArguments) {
  TProgrammeLance programme(AArguments, {});
  programme.AttendreFin(std::chrono::minutes(1));
  return programme.Sortie();
}

// A pupil's timetable PDF comes through the listener as a one-time download of the pupil's own
// document; a report card is refused in the pupils' space and stores nothing.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, APupilDownloadsItsTimetableAsAProtectedPdf) {
  TGestionnaireRequetesHttp* registre = FApplication->AnalyseRequete()->Registre();
  ASSERT_NE(registre, nullptr);
  auto* requete =
      dynamic_cast<TRequeteHttpGenerationPDF*>(registre->GetRequeteConsultation("GenerationPDF"));
  ASSERT_NE(requete, nullptr);
  const TGenreGenerationPDF essai{
      [] { return std::make_unique<TParametresDocumentEssai>(); },
      [](TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t AUtilisateur,
         uint8_t AGenre, TRapport& ARapport) -> std::unique_ptr<TGestionGenerationPDF> {
        return std::make_unique<TGestionDocumentEssai>(ABase, AParametres, AUtilisateur, AGenre,
                                                       ARapport);
      }};
  requete->DefinirGenre(TypeHttpGenerationPDF::ZAV, essai);
  requete->DefinirGenre(TypeHttpGenerationPDF::Bulletin, essai);
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);

  auto demande = [&](TypeHttpGenerationPDF AGenre, TypeGenreOngletInternet AOnglet, bool AClasse) {
    boost::json::object donnees = SaisieSignee(lea, AOnglet);
    boost::json::object& parametres = donnees["donnees"].as_object();
    parametres["genreGenerationPDF"] = static_cast<int64_t>(AGenre);
    parametres["options"] = {{"portrait", false}, {"taillePolice", 10}, {"taillePoliceMin", 8}};
    if (AClasse) parametres["classe"] = boost::json::object{{"N", "1"}};
    return donnees;
  };
  boost::json::object bulletin, edt, edtRacine;
  TReponseClientHttp fichier, encore;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", kLoginEleve, kCleEleve);
    bulletin = AppelerRacine(
        navigateur, "GenerationPDF",
        demande(TypeHttpGenerationPDF::Bulletin, TypeGenreOngletInternet::Onglet_Releve, false));
    edtRacine = AppelerRacine(
        navigateur, "GenerationPDF",
        demande(TypeHttpGenerationPDF::ZAV, TypeGenreOngletInternet::Onglet_EmploiDuTemps, false));
    edt = TClientEssai::Reponse(edtRacine);
    ASSERT_TRUE(edt.contains("url")) << boost::json::serialize(edtRacine);
    // A raw string travels as its kind and value.
    const std::string url(edt.at("url").at("V").as_string());
    fichier = Requete("GET", "/calvane/" + url);
    encore = Requete("GET", "/calvane/" + url);
  });
  EXPECT_FALSE(TClientEssai::Reponse(bulletin).contains("url")) << boost::json::serialize(bulletin);
  EXPECT_NE(boost::json::serialize(bulletin).find("Erreur"), std::string::npos)
      << boost::json::serialize(bulletin);
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("EExceptionSecuriteHttp - PDF bulletin non autorisé"),
            std::string::npos);
  const std::string url(edt.at("url").at("V").as_string());
  // The document's name is escaped in its address: the browser fetches it as it stands.
  EXPECT_EQ(url.rfind("UrlUnique/Emploi%20du%20temps%20de%20PETIT.pdf?S=", 0), 0u) << url;
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  EXPECT_EQ(encore.Statut, 404);
  ASSERT_EQ(fichier.Corps.rfind("%PDF-", 0), 0u);
  const std::filesystem::path pdf = FEnvironnement.Dossier() / "edt.pdf";
  std::ofstream(pdf, std::ios::binary) << fichier.Corps;
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/pdftotext", pdf.string(), "-"}).find("Document de PETIT"),
            std::string::npos);
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", pdf.string()})
                .find("No syntax or stream encoding errors found"),
            std::string::npos);
  // A4 in landscape, as the request did not ask for portrait.
  EXPECT_THAT(ExecuterLecteurPdf({"/usr/bin/pdfinfo", pdf.string()}),
              ::testing::ContainsRegex("Page size: +842 x 595 pts"));
  const std::string droits =
      ExecuterLecteurPdf({"/usr/bin/qpdf", "--show-encryption", pdf.string()});
  EXPECT_NE(droits.find("print high resolution: allowed"), std::string::npos) << droits;
  EXPECT_NE(droits.find("modify anything: not allowed"), std::string::npos) << droits;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base's teacher opens a pupil's sheet through the listener: her names and
// class, her details and her father, as his profile allows.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherReadsAPupilsSheetThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object fiche;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    fiche = AppelerRacine(navigateur, "FicheEleve",
                          SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Absences,
                                      {{"Eleve", {{"N", std::to_string(lea)}, {"G", 4}}},
                                       {"AvecEleve", true},
                                       {"AvecResponsables", true},
                                       {"AvecAutresContacts", true}}));
  });
  ASSERT_FALSE(fiche.empty());
  EXPECT_FALSE(fiche.contains("_Signature_") &&
               fiche.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(fiche);
  const boost::json::object& donnees = fiche.at("donnees").as_object();
  EXPECT_EQ(donnees.at("Identite").at("nom"), "PETIT") << boost::json::serialize(donnees);
  EXPECT_TRUE(donnees.at("Identite").as_object().contains("adresse1"));
  EXPECT_FALSE(donnees.at("Scolarite").at("classe").as_string().empty())
      << boost::json::serialize(donnees);
  // Her father has no legal rank there: he is among her other contacts.
  ASSERT_TRUE(donnees.contains("AutresContacts")) << boost::json::serialize(donnees);
  ASSERT_EQ(donnees.at("AutresContacts").as_array().size(), 1u) << boost::json::serialize(donnees);
  EXPECT_NE(donnees.at("AutresContacts").at(0).at("nom").as_string().find("PETIT"),
            std::string::npos)
      << boost::json::serialize(donnees);
  EXPECT_TRUE(donnees.at("Responsables").as_array().empty()) << boost::json::serialize(donnees);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A parent of the demonstration base opens the orientation requests of his child through the
// listener: her class takes the first round's requests.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AParentOpensTheOrientationRequestsPageThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
    reponse = AppelerRacine(navigateur, "PageOrientations",
                            SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Saisie_Orientation));
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  ASSERT_TRUE(reponse.contains("donnees")) << boost::json::serialize(reponse);
  const boost::json::object& donnees = reponse.at("donnees").as_object();
  ASSERT_TRUE(donnees.contains("Parametres")) << boost::json::serialize(reponse);
  EXPECT_EQ(donnees.at("Parametres").at("Affichage"), 1) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("Parametres").at("AvecSaisieT2"), true) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("Niveau").at("L"), "4EME") << boost::json::serialize(donnees);
}

// The demonstration base's teacher looks at his class's photos over the first term through the
// listener: Léa, without a photo.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherReadsHisClassPhotosThroughTheListener) {
  uint32_t classe = 0, trimestre = 0;
  auto& classes = TableDeBase<TXiClasse>(*FBaseServeur);
  for (uint32_t numero : classes)
    if (classes.Donnees(numero).Nom == "4A") classe = numero;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBaseServeur);
  for (uint32_t numero : periodes)
    if (periodes.Donnees(numero).Libelle == "Trimestre 1") trimestre = numero;
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(classe, 0u);
  ASSERT_NE(trimestre, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_TrombinoscopeClasse, boost::json::object());
    appel["xml"] = "<PageTrombinoscope><Classe N=\"" + std::to_string(classe) +
                   "\" G=\"1\"/><Periode N=\"" + std::to_string(trimestre) +
                   "\"/></PageTrombinoscope>";
    reponse = AppelerRacine(navigateur, "PageTrombinoscope", appel);
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const std::string xml = XmlDeReponse(reponse);
  const size_t ressource = xml.find("<Ressource G=\"4\" N=\"" + std::to_string(lea) + "\"");
  ASSERT_NE(ressource, std::string::npos) << xml;
  EXPECT_NE(xml.find("<ExistePhoto T=\"2\">false</ExistePhoto>", ressource), std::string::npos)
      << xml;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base's parent opens his personal information through the listener: his
// name and his link to Léa, whose legal guardian he is not.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AParentReadsHisPersonalInformationThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
    boost::json::object donnees = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfosPerso);
    donnees["xml"] = "<PageInfosPerso/>";
    reponse = AppelerRacine(navigateur, "PageInfosPerso", donnees);
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const std::string xml = XmlDeReponse(reponse);
  EXPECT_NE(xml.find("<Nom T=\"3\">PETIT</Nom><Prenoms T=\"3\">Paul</Prenoms>"), std::string::npos)
      << xml;
  const size_t eleve = xml.find("<Eleve G=\"4\" N=\"" + std::to_string(lea) + "\"");
  ASSERT_NE(eleve, std::string::npos) << xml;
  EXPECT_NE(xml.find("<ResponsableLegal T=\"2\">false</ResponsableLegal>", eleve),
            std::string::npos)
      << xml;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The identifiers of the demonstration's 4A, first term and maths service; empty when missing.
struct TNotationDemo {
  std::string Classe;
  std::string Trimestre;
  std::string Service;
};
template <class TBase>
TNotationDemo NotationDemo(TBase& ABase) {
  auto ident = [](auto& ATable, auto AEstCelle) -> std::string {
    for (uint32_t numero : ATable)
      if (AEstCelle(ATable.Donnees(numero))) return std::to_string(ATable.Donnees(numero).Ident);
    return {};
  };
  return {ident(TableDeBase<TXiClasse>(ABase),
                [](const TypeClasse& AClasse) { return AClasse.Nom == "4A"; }),
          ident(TableDeBase<TXiPeriodeNotation>(ABase),
                [](const TypePeriodeNotation& AP) {
                  return AP.OrigineCreation == OCPN_Pre_Trimestre1;
                }),
          ident(TableDeBase<TXiService>(ABase),
                [](const TypeService& AS) { return AS.GenreService == GS_Matiere; })};
}

// The demonstration base's teacher, principal teacher of 4A, reads its first-term results and
// the formula of Léa's maths average through the listener, the session's dispatch and the
// grades registry; Léa reads the formula of the same average, her first-term report card and
// her transcript from her space.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheClassResultsAndAnAveragesFormulaGoThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  const std::string& classe = demo.Classe;
  const std::string& trimestre = demo.Trimestre;
  const std::string& service = demo.Service;
  ASSERT_FALSE(classe.empty() || trimestre.empty() || service.empty());
  const std::string parametresFormule =
      "<MethodeCalculMoyenne><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Classe N=\"" +
      classe + "\"/><Service N=\"" + service + "\"/><Periode N=\"" + trimestre +
      "\" G=\"2\"/><MoyenneNette>true</MoyenneNette></MethodeCalculMoyenne>";
  boost::json::object resultats, formule, formuleEleve, bulletin, releve;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_ResultatClasses, boost::json::object());
    appel["xml"] = "<ResultatsClasses><Classe N=\"" + classe + "\" G=\"1\"/><Periode N=\"" +
                   trimestre + "\" G=\"2\"/></ResultatsClasses>";
    resultats = AppelerRacine(professeur, "ResultatsClasses", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = parametresFormule;
    formule = AppelerRacine(professeur, "MethodeCalculMoyenne", appel);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = parametresFormule;
    formuleEleve = AppelerRacine(eleve, "MethodeCalculMoyenne", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Bulletin, boost::json::object());
    appel["xml"] = "<PageBulletins><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Periode N=\"" + trimestre + "\" G=\"2\"/></PageBulletins>";
    bulletin = AppelerRacine(eleve, "PageBulletins", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = "<PageReleve><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Periode N=\"" +
                   trimestre + "\" G=\"2\"/></PageReleve>";
    releve = AppelerRacine(eleve, "PageReleve", appel);
  });
  for (const boost::json::object* reponse :
       {&resultats, &formule, &formuleEleve, &bulletin, &releve})
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  const boost::json::value* donnees = resultats.if_contains("donnees");
  ASSERT_TRUE(donnees && donnees->is_object()) << boost::json::serialize(resultats);
  const boost::json::value* eleves = donnees->as_object().if_contains("ListeEleves");
  ASSERT_TRUE(eleves && eleves->is_array() && eleves->as_array().size() == 1u)
      << boost::json::serialize(resultats);
  const boost::json::object& ligne = eleves->as_array().front().as_object();
  EXPECT_EQ(ligne.at("L"), "PETIT Léa") << boost::json::serialize(ligne);
  // Her maths, then her French.
  ASSERT_EQ(ligne.at("MoyService").as_array().size(), 2u) << boost::json::serialize(ligne);
  EXPECT_EQ(ligne.at("MoyService").as_array().front().at("L"), "15.00");
  EXPECT_EQ(ligne.at("MoyService").as_array().back().at("L"), "12.50");
  // He is 4A's principal teacher and the school shows general averages.
  EXPECT_EQ(donnees->as_object().at("AvecMoyenneGenerale"), true);
  EXPECT_NE(XmlDeReponse(formule).find("15.00"), std::string::npos) << XmlDeReponse(formule);
  EXPECT_NE(XmlDeReponse(formuleEleve).find("<FormuleHTML T=\"21\">"), std::string::npos)
      << boost::json::serialize(formuleEleve);
  // Her report card, made in 4A, holds the maths line.
  const std::string xml = XmlDeReponse(bulletin);
  EXPECT_NE(xml.find("<Editable T=\"2\">false</Editable><Classe N=\"" + classe + "\" L=\"4A\"/>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<ListeServices><Service N=\"" + service + "\""), std::string::npos) << xml;
  // Her transcript lists the assessment with her 15.
  const std::string xmlReleve = XmlDeReponse(releve);
  EXPECT_NE(xmlReleve.find("<Note T=\"10\">15,00</Note>"), std::string::npos) << xmlReleve;
}

// The demonstration base's teacher reads 4A's first-term council through the listener: the
// class's lines without a pupil named, then the class's absences footer before the general
// line. Léa's space, naming the class but not herself, gets no council.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheClassCouncilGoesThroughTheListenerForTheTeacherOnly) {
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Classe.empty() || demo.Trimestre.empty() || demo.Service.empty());
  boost::json::object appel =
      SigneeEleve(TypeGenreOngletInternet::Onglet_ConseilDeClasse, boost::json::object());
  appel["xml"] = "<PageConseilDeClasse><Classe N=\"" + demo.Classe + "\" G=\"1\"/><Periode N=\"" +
                 demo.Trimestre + "\" G=\"2\"/></PageConseilDeClasse>";
  boost::json::object conseil, refus;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    conseil = AppelerRacine(professeur, "PageConseilDeClasse", appel);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    refus = AppelerRacine(eleve, "PageConseilDeClasse", appel);
  });
  const std::string xml = XmlDeReponse(conseil);
  EXPECT_NE(xml.find("<ListeServices><Service N=\"" + demo.Service + "\""), std::string::npos)
      << xml;
  // The demonstration's template shows the class's absences and lateness.
  const size_t pied = xml.find(
      "<ListeAbsences><NombreAbsences T=\"1\">0</NombreAbsences>"
      "<NombreRetards T=\"1\">0</NombreRetards><DureeCoursManques");
  EXPECT_NE(pied, std::string::npos) << xml;
  EXPECT_LT(pied, xml.find("<General>")) << xml;
  EXPECT_NE(xml.find("<UniquementAbsInjustifiees T=\"2\">false</UniquementAbsInjustifiees>"),
            std::string::npos)
      << xml;
  const std::string xmlRefus = XmlDeReponse(refus);
  EXPECT_EQ(xmlRefus.find("<ListeServices>"), std::string::npos) << xmlRefus;
  EXPECT_EQ(xmlRefus.find("<General>"), std::string::npos) << xmlRefus;
}

// The demonstration's teacher reads the booklet's evaluation levels and the maths
// appreciations of 4A; Léa reads her own booklet from her space.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheSchoolBookletGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Classe.empty() || demo.Service.empty());
  boost::json::object niveaux, appreciations, livret;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    niveaux = AppelerRacine(
        professeur, "ListeCompetencesLivretScolaire",
        SigneeEleve(TypeGenreOngletInternet::Onglet_LivretScolaire, boost::json::object()));
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_LivretScolaire, boost::json::object());
    appel["xml"] = "<LivretScolaire><GenreAffichage>1</GenreAffichage><Classe N=\"" + demo.Classe +
                   "\" G=\"1\"/><Service N=\"" + demo.Service +
                   "\"/><AvecDonneesClasse>true</AvecDonneesClasse></LivretScolaire>";
    appreciations = AppelerRacine(professeur, "LivretScolaire", appel);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_LivretScolaire, boost::json::object());
    appel["xml"] = "<LivretScolaire><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Classe N=\"" + demo.Classe + "\"/></LivretScolaire>";
    livret = AppelerRacine(eleve, "LivretScolaire", appel);
  });
  for (const boost::json::object* reponse : {&niveaux, &appreciations, &livret})
    ASSERT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  const boost::json::object& donneesNiveaux = niveaux.at("donnees").as_object();
  const boost::json::object listes =
      boost::json::parse(donneesNiveaux.at("Donnees").at("V").as_string()).as_object();
  EXPECT_EQ(listes.at("listeEvaluationsLS").as_array().size(), 5u);
  EXPECT_EQ(listes.at("listeEvaluationsLSLV").as_array().size(), 7u);
  // Léa alone in 4A: her four lines, her name on the middle one, and the class's results.
  const boost::json::value attendu = boost::json::parse(R"({"titre":"1 Élève","listeLivret":[
    {"G":1,"nombreLignes":4,"derniereligne":false,"eleve":{"L":"PETIT Léa","N":"1"},
     "periode":{"L":"Trim1","N":"1","G":0},"rangEleve":1,"rangTotal":1,
     "moyEleve":{"_T":10,"V":"15,00"},"appr":" Très bon trimestre"},
    {"G":2,"nombreLignes":4,"derniereligne":false,"L":"PETIT Léa","titreDiscipline":true,
     "eleve":{"L":"PETIT Léa","N":"1"},"periode":{"L":"Trim2","N":"2","G":1},"rangTotal":1,
     "moyEleve":{"_T":10,"V":""},"appr":""},
    {"G":3,"nombreLignes":4,"derniereligne":false,"eleve":{"L":"PETIT Léa","N":"1"},
     "periode":{"L":"Trim3","N":"3","G":2},"rangTotal":1,"moyEleve":{"_T":10,"V":""},"appr":""},
    {"G":4,"nombreLignes":4,"derniereligne":true,"eleve":{"L":"PETIT Léa","N":"1"},
     "periode":{"L":"Année","N":"6","G":5},"rangEleve":1,"rangTotal":1,
     "moyEleve":{"_T":10,"V":"15,00"},"livretEditable":true,"apprAnnuelle":{"editable":true}}],
   "service":{"N":"1","listeMoyenne":[
    {"G":1,"nombreLignes":4,"derniereligne":false,"periode":{"L":"Trim1","N":"1","G":0},
     "moyClasse":{"_T":10,"V":"15,00"},"sup12":100.0,"tabMoyennes":["15,00"]},
    {"G":2,"nombreLignes":4,"derniereligne":false,"L":"Résultats de la classe",
     "titreDiscipline":true,"periode":{"L":"Trim2","N":"2","G":1},
     "moyClasse":{"_T":10,"V":""},"tabMoyennes":[""]},
    {"G":3,"nombreLignes":4,"derniereligne":false,"periode":{"L":"Trim3","N":"3","G":2},
     "moyClasse":{"_T":10,"V":""},"tabMoyennes":[""]},
    {"G":4,"nombreLignes":4,"derniereligne":true,"periode":{"L":"Année","N":"6","G":5},
     "moyClasse":{"_T":10,"V":"15,00"},"sup12":100.0,"tabMoyennes":["15,00"]}]}})");
  EXPECT_EQ(appreciations.at("donnees"), attendu) << boost::json::serialize(appreciations);
  // Her own booklet: no course of study, so the standard one, its maths block and its footer.
  const boost::json::object& donnees = livret.at("donnees").as_object();
  EXPECT_EQ(donnees.at("avecFiliere"), false);
  const boost::json::object& eleve = donnees.at("eleve").as_object();
  EXPECT_EQ(eleve.at("libelleEnseignement"), "Livret scolaire standard (sans filière)");
  const boost::json::array& lignes = eleve.at("listeLivret").as_array();
  // Four lines for maths, four for French.
  ASSERT_EQ(lignes.size(), 8u) << boost::json::serialize(eleve);
  EXPECT_EQ(lignes[0].at("L"), "MATHEMATIQUES");
  EXPECT_EQ(lignes[0].at("moyEleve").at("V"), "15,00");
  EXPECT_EQ(lignes[1].at("L"), "DUPONT");
  EXPECT_EQ(lignes[3].at("derniereligne"), true);
  EXPECT_EQ(donnees.at("classe").at("nombrePeriodes"), 4);
  EXPECT_EQ(donnees.at("classe").at("listeLivret").as_array().size(), 8u);
  EXPECT_EQ(donnees.at("piedDePage").at("nbElevesTotal"), 1);
}

// Léa and her maths teacher open her exam sheet through the listener: 4A is no final-year class,
// so both read only the message, the teacher with the sheet editable.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair, AnExamSheetGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object duProfesseur, deLeleve;
  AvecNavigateur([&] {
    const auto fiche = [&](const char* APage, const char* AIdentifiant, const char* AMotDePasse) {
      TClientEssai client;
      SeConnecter(client, APage, AIdentifiant, AMotDePasse);
      boost::json::object appel =
          SigneeEleve(TypeGenreOngletInternet::Onglet_FicheBrevet, boost::json::object());
      appel["xml"] =
          "<PageFicheBrevet><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/></PageFicheBrevet>";
      return AppelerRacine(client, "PageFicheBrevet", appel);
    };
    duProfesseur = fiche("professeur.html", "jean.dupont", "jean.dupontDemo3");
    deLeleve = fiche("eleve.html", "lea.petit", "lea.petitDemo1");
  });
  for (const auto& [reponse, editable] :
       {std::pair{&duProfesseur, "true"}, std::pair{&deLeleve, "false"}}) {
    ASSERT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
    const std::string xml = XmlDeReponse(*reponse);
    EXPECT_NE(xml.find(std::string("<Editable T=\"2\">") + editable + "</Editable>"),
              std::string::npos)
        << xml;
    EXPECT_NE(
        xml.find("<Message T=\"3\">Seuls les élèves de troisième ont une fiche brevet</Message>"),
        std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("ListeDisciplines"), std::string::npos) << xml;
  }
}

// The demonstration's teacher opens the grade sheet of his maths service of 4A for the first
// term through the listener: its class, Léa and the assessment with her 15.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersGradeSheetGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  const std::string& classe = demo.Classe;
  const std::string& trimestre = demo.Trimestre;
  const std::string& service = demo.Service;
  ASSERT_FALSE(classe.empty() || trimestre.empty() || service.empty());
  boost::json::object feuille;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Notes, boost::json::object());
    appel["xml"] = "<PageNotes><Ressource N=\"" + classe + "\" G=\"1\"/><Service N=\"" + service +
                   "\"/><Periode N=\"" + trimestre + "\" G=\"2\"/></PageNotes>";
    feuille = AppelerRacine(professeur, "PageNotes", appel);
  });
  EXPECT_FALSE(feuille.contains("_Signature_") &&
               feuille.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(feuille);
  const std::string xml = XmlDeReponse(feuille);
  EXPECT_NE(xml.find("<ListeClasses><Classe N=\"" + classe + "\" L=\"4A\"><Service N=\"" + service +
                     "\"/>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<ListeEleves><Eleve N=\"" + std::to_string(lea) + "\""), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Note T=\"10\">15,00</Note>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ServiceEntier N=\"" + service + "\""), std::string::npos) << xml;
  // The maths service heads its tree, attached to nothing; 4A has no coefficient set.
  const size_t arbre = xml.find("<Service N=\"" + service + "\"", xml.find("<ServiceEntier"));
  ASSERT_NE(arbre, std::string::npos) << xml;
  EXPECT_NE(
      xml.find("<AfficherCoefficientGeneral T=\"2\">true</AfficherCoefficientGeneral>", arbre),
      std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<NumeroRattachement T=\"1\">0</NumeroRattachement>", arbre),
            std::string::npos)
      << xml;
}

// Léa reads her class's first-term council through the listener: the maths line with the
// class's appraisal of the service.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair, AClassCouncilGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  const std::string& classe = demo.Classe;
  const std::string& trimestre = demo.Trimestre;
  const std::string& service = demo.Service;
  ASSERT_FALSE(classe.empty() || trimestre.empty() || service.empty());
  boost::json::object conseil;
  AvecNavigateur([&] {
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Bulletin, boost::json::object());
    appel["xml"] = "<PageConseilDeClasse><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Classe N=\"" + classe + "\"/><Periode N=\"" + trimestre +
                   "\" G=\"2\"/></PageConseilDeClasse>";
    conseil = AppelerRacine(eleve, "PageConseilDeClasse", appel);
  });
  EXPECT_FALSE(conseil.contains("_Signature_") &&
               conseil.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(conseil);
  const std::string xml = XmlDeReponse(conseil);
  EXPECT_NE(xml.find("<ListeServices><Service N=\"" + service + "\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Appreciation G=\"9\""), std::string::npos) << xml;
}

// The demonstration's teacher, 4A's principal teacher, opens the appraisal-entry pages of his
// maths service of 4A for the first term, report card's and transcript's, and 4A's general
// appraisals through the listener: each lists Léa.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersAppraisalPagesGoThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  const std::string& classe = demo.Classe;
  const std::string& trimestre = demo.Trimestre;
  const std::string& service = demo.Service;
  ASSERT_FALSE(classe.empty() || trimestre.empty() || service.empty());
  const std::string parametresService = "<Ressource N=\"" + classe + "\" G=\"1\"/><Service N=\"" +
                                        service + "\"/><Periode N=\"" + trimestre + "\" G=\"2\"/>";
  boost::json::object bulletin, releve, generales;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel = SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin, boost::json::object());
    appel["xml"] =
        "<PageAppreciationsBulletin>" + parametresService + "</PageAppreciationsBulletin>";
    bulletin = AppelerRacine(professeur, "PageAppreciationsBulletin", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_AppreciationsReleve,
                        boost::json::object());
    appel["xml"] = "<PageAppreciationsReleve>" + parametresService + "</PageAppreciationsReleve>";
    releve = AppelerRacine(professeur, "PageAppreciationsReleve", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_AppreciationsGenerales,
                        boost::json::object());
    appel["xml"] =
        "<PageAppreciationsGenerales><Classe N=\"" + classe + "\"/><Periode N=\"" + trimestre +
        "\" G=\"2\"/><Appreciation G=\"1\"/><EstUneRubrique T=\"2\">true</EstUneRubrique>"
        "</PageAppreciationsGenerales>";
    generales = AppelerRacine(professeur, "PageAppreciationsGenerales", appel);
  });
  const std::string eleve = "<Eleve N=\"" + std::to_string(lea) + "\"";
  for (const boost::json::object* reponse : {&bulletin, &releve, &generales}) {
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
    EXPECT_NE(XmlDeReponse(*reponse).find(eleve), std::string::npos)
        << boost::json::serialize(*reponse);
  }
  const std::string xmlBulletin = XmlDeReponse(bulletin);
  EXPECT_NE(xmlBulletin.find("<Service N=\"" + service + "\"/><NombreDevoirs T=\"3\">1/1"),
            std::string::npos)
      << xmlBulletin;
  EXPECT_NE(xmlBulletin.find("<AppreciationClasse>"), std::string::npos) << xmlBulletin;
  EXPECT_NE(XmlDeReponse(releve).find("L=\"Appréciation du relevé de notes\""), std::string::npos)
      << XmlDeReponse(releve);
  // Her general average over maths and French.
  EXPECT_NE(XmlDeReponse(generales).find("<MoyenneEleve T=\"10\">13,75</MoyenneEleve>"),
            std::string::npos)
      << XmlDeReponse(generales);
}

// The demonstration base's teacher, the free-slot tab and right given to him, searches the places
// of the second week where he and every room are free for one slot, through the listener, the
// session's dispatch and the registry: the search runs on the loaded base's substitutes' set, one
// answer per place of the week, he is named busy at his weekly Monday 08:00 lesson, and the base's
// courses stay as they were; without the week the call is refused.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersFreeSlotSearchGoesThroughTheListener) {
  ASSERT_TRUE(PublierOngletProfesseur(TypeGenreOngletInternet::Onglet_CreneauxLibres));
  // Jean Dupont's profile lets him search free slots.
  auto& profs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBaseServeur);
  uint32_t dupont = 0;
  for (uint32_t prof : profs) {
    if (profs.Donnees(prof).Nom != "DUPONT") continue;
    dupont = prof;
    TypeAutorisationProfesseur profil;
    const uint32_t numeroProfil = profs.Donnees(prof).NumeroAutorisation;
    ASSERT_TRUE(profils.LireArticleSiExistant(numeroProfil, profil));
    profil.AutInternet.AutGestionSemaine.RechercherCreneauLibre = true;
    profils.Modifier(numeroProfil, profil);
  }
  auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
  const auto coursAvant = cours.ListeNumeros().Items();
  const uint32_t dernierIdentAvant = cours.DernierIdent();

  boost::json::object reponse;
  std::string sansSemaine;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object parametres;
    parametres["numeroSemaine"] = 2;
    parametres["dureeEnPlaces"] = 1;
    parametres["capaciteSalle"] = 0;
    reponse =
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
    parametres.erase("numeroSemaine");
    // Refused with its text; the session goes on.
    sansSemaine = boost::json::serialize(
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres)));
  });
  ASSERT_FALSE(reponse.empty());
  ASSERT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const boost::json::object& donnees = reponse.at("donnees").as_object();
  const boost::json::array& places = donnees.at("places").as_array();
  EXPECT_EQ(places.size(),
            ParametresDeBase<TParametresGrille>(*FBaseServeur).GetPlacesParSemaine());
  bool uneLibre = false;
  for (const boost::json::value& place : places) {
    const int64_t res = place.at("res").as_int64();
    EXPECT_GE(res, 0);
    EXPECT_LE(res, 4);
    if (res == rrToutes) {
      uneLibre = true;
      EXPECT_FALSE(place.as_object().contains("lP")) << boost::json::serialize(place);
    }
  }
  EXPECT_TRUE(uneLibre) << boost::json::serialize(donnees);
  // His own Monday 08:00 lesson, weekly, keeps him busy there.
  const boost::json::object& lecon = places.at(0).as_object();
  EXPECT_EQ(lecon.at("res").as_int64(), rrAucune) << boost::json::serialize(lecon);
  ASSERT_TRUE(lecon.contains("lP")) << boost::json::serialize(lecon);
  const boost::json::array& occupes = lecon.at("lP").as_array();
  ASSERT_EQ(occupes.size(), 1u);
  TypeEnsembleCardinal raisons;
  ASSERT_TRUE(
      THttpChaine::StringToEnsembleCardinal(occupes.at(0).at("d").as_string().c_str(), raisons));
  EXPECT_TRUE(raisons.Contains(static_cast<uint32_t>(DiagOccupe))) << boost::json::serialize(lecon);
  ASSERT_TRUE(donnees.contains("listeProfesseursD")) << boost::json::serialize(lecon);
  const boost::json::array& nommes = donnees.at("listeProfesseursD").as_array();
  ASSERT_EQ(nommes.size(), 1u);
  EXPECT_EQ(occupes.at(0).at("G").as_int64(), 0);
  // Numbers travel in clear here: the busy teacher is named by his own ident.
  EXPECT_EQ(nommes.at(0).at("N").as_string(), std::to_string(profs.Donnees(dupont).Ident))
      << boost::json::serialize(nommes);
  // The demonstration base has no room.
  EXPECT_TRUE(donnees.at("salles").as_array().empty());
  EXPECT_EQ(cours.ListeNumeros().Items(), coursAvant);
  EXPECT_EQ(cours.DernierIdent(), dernierIdentAvant);
  EXPECT_NE(sansSemaine.find(
                R"("_Signature_":{"Erreur":true,"MessageErreur":"numeroSemaine non trouvée")"),
            std::string::npos)
      << sansSemaine;
}

// The same teacher opens the free-slot form through the listener: it lists the teachers and
// classes to choose from and his cancelled Monday lesson with its class; searching where to put
// that lesson back searches for its class too, and its own place, which the lesson no longer
// holds, is free for both.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersFreeSlotFormAndACancelledLessonGoThroughTheListener) {
  ASSERT_TRUE(PublierOngletProfesseur(TypeGenreOngletInternet::Onglet_CreneauxLibres));
  auto& profs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBaseServeur);
  uint32_t dupont = 0;
  for (uint32_t prof : profs)
    if (profs.Donnees(prof).Nom == "DUPONT") dupont = prof;
  ASSERT_NE(dupont, 0u);
  TypeAutorisationProfesseur profil;
  const uint32_t numeroProfil = profs.Donnees(dupont).NumeroAutorisation;
  ASSERT_TRUE(profils.LireArticleSiExistant(numeroProfil, profil));
  profil.AutInternet.AutGestionSemaine.RechercherCreneauLibre = true;
  profils.Modifier(numeroProfil, profil);
  auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBaseServeur);
  uint32_t lundi = 0;
  for (uint32_t lien : liens) {
    const TypeRelationCoursRessource& relation = liens.Donnees(lien);
    if (relation.GenreRessource == TypeGenreRessource::Professeur &&
        relation.NumeroRessource == dupont && cours.Donnees(relation.NumeroCours).Place == 0 &&
        cours.Donnees(relation.NumeroCours).DomaineCours.Contient(2))
      lundi = relation.NumeroCours;
  }
  ASSERT_NE(lundi, 0u);

  boost::json::object formulaire;
  boost::json::object recherche;
  boost::json::object avecClasse;
  const auto donnees4A = [](const boost::json::object& AFormulaire) {
    boost::json::object classe;
    for (const boost::json::value& element :
         AFormulaire.at("donnees").at("listeClasses").as_array())
      if (element.at("L") == "4A") classe = element.as_object();
    classe["G"] = 1;
    return classe;
  };
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object parametres;
    parametres["demandeRessources"] = true;
    parametres["demandeCoursAnnule"] = true;
    parametres["coursAnnule"] = {{"N", std::to_string(lundi)}};
    parametres["semaineCoursAnnule"] = 2;
    formulaire =
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
    parametres.erase("demandeRessources");
    parametres.erase("demandeCoursAnnule");
    parametres["numeroSemaine"] = 2;
    parametres["dureeEnPlaces"] = 1;
    parametres["capaciteSalle"] = 0;
    recherche =
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
    // The class chosen in the form, without the lesson to put back.
    parametres.erase("coursAnnule");
    parametres.erase("semaineCoursAnnule");
    parametres["classes"] = boost::json::array{donnees4A(formulaire)};
    avecClasse =
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
  });
  ASSERT_TRUE(formulaire.contains("donnees")) << boost::json::serialize(formulaire);
  const boost::json::object& donnees = formulaire.at("donnees").as_object();
  const auto libelles = [](const boost::json::value& AListe) {
    std::vector<std::string> resultat;
    for (const boost::json::value& element : AListe.as_array())
      resultat.emplace_back(element.at("L").as_string());
    return resultat;
  };
  ASSERT_TRUE(donnees.contains("listeProfesseurs")) << boost::json::serialize(donnees);
  const std::vector<std::string> professeurs = libelles(donnees.at("listeProfesseurs"));
  EXPECT_NE(std::find(professeurs.begin(), professeurs.end(), "DUPONT Jean"), professeurs.end())
      << boost::json::serialize(donnees);
  ASSERT_TRUE(donnees.contains("listeClasses")) << boost::json::serialize(donnees);
  const std::vector<std::string> classes = libelles(donnees.at("listeClasses"));
  EXPECT_NE(std::find(classes.begin(), classes.end(), "4A"), classes.end())
      << boost::json::serialize(donnees);
  ASSERT_TRUE(donnees.contains("coursAnnule")) << boost::json::serialize(donnees);
  EXPECT_EQ(libelles(donnees.at("coursAnnule").at("ListeClasses")), std::vector<std::string>{"4A"})
      << boost::json::serialize(donnees);
  EXPECT_FALSE(donnees.contains("places"));

  ASSERT_TRUE(recherche.contains("donnees")) << boost::json::serialize(recherche);
  ASSERT_FALSE(recherche.contains("_Signature_") &&
               recherche.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(recherche);
  const boost::json::array& places = recherche.at("donnees").at("places").as_array();
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(places.at(0).at("res").as_int64(), rrToutes) << boost::json::serialize(recherche);
  // Chosen without the lesson to put back, 4A is named busy at its Monday lesson.
  ASSERT_TRUE(avecClasse.contains("donnees")) << boost::json::serialize(avecClasse);
  const boost::json::object& lundiAvecClasse =
      avecClasse.at("donnees").at("places").at(0).as_object();
  ASSERT_TRUE(lundiAvecClasse.contains("lC")) << boost::json::serialize(lundiAvecClasse);
  EXPECT_EQ(avecClasse.at("donnees").at("listeClassesD").at(0).at("N"),
            donnees4A(formulaire).at("N"));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base's teacher opens his textbooks' page through the listener: his maths
// textbook with his licence key and Léa's, given to 4A, and 4A with Léa among his classes.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherReadsHisTextbooksThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    reponse = AppelerRacine(
        navigateur, "ManuelsEleves",
        SigneeEleve(TypeGenreOngletInternet::Onglet_IManuels, {{"AvecClassesGroupes", true}}));
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  EXPECT_FALSE(reponse.contains("_SignatureAttente_")) << boost::json::serialize(reponse);
  ASSERT_TRUE(reponse.contains("donnees")) << boost::json::serialize(reponse);
  const boost::json::object& donnees = reponse.at("donnees").as_object();
  EXPECT_EQ(donnees.at("ExisteIdNathan"), true) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("AutoriserConnexionIManuel"), true);
  ASSERT_EQ(donnees.at("listeManuels").as_array().size(), 1u) << boost::json::serialize(donnees);
  const boost::json::object& manuel = donnees.at("listeManuels").at(0).as_object();
  EXPECT_EQ(manuel.at("EAN"), "9782091000001");
  EXPECT_EQ(manuel.at("cle"), "DEMO-PROF-0001");
  ASSERT_EQ(manuel.at("listeEleves").as_array().size(), 1u);
  EXPECT_EQ(manuel.at("listeEleves").at(0).at("N").as_string(), std::to_string(lea));
  EXPECT_EQ(manuel.at("listeEleves").at(0).at("cle"), "DEMO-ELEVE-0001");
  ASSERT_EQ(manuel.at("listeClassesGroupes").as_array().size(), 1u);
  EXPECT_EQ(manuel.at("listeClassesGroupes").at(0).at("L"), "4A");
  // 4A is his: nothing outside his teaching.
  EXPECT_TRUE(donnees.at("listeClassesGroupeHorsEnseignement").as_array().empty())
      << boost::json::serialize(donnees);
  const boost::json::array& classes = donnees.at("listeClassesGroupes").as_array();
  ASSERT_EQ(classes.size(), 1u) << boost::json::serialize(donnees);
  EXPECT_EQ(classes.at(0).at("niveau").at("L"), "4EME");
  ASSERT_EQ(classes.at(0).at("listeEleves").as_array().size(), 1u);
  EXPECT_EQ(classes.at(0).at("listeEleves").at(0).at("N").as_string(), std::to_string(lea));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base's teacher opens Léa's internship through the listener: the page's
// lists (the internship events), then the internship with its follow-up visit.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherReadsAPupilsInternshipThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  uint32_t stage = 0;
  auto& stages = TableDeBase<TXiStage>(*FBaseServeur);
  for (uint32_t numero : stages)
    if (stages.Donnees(numero).NumeroEleve == lea) stage = numero;
  ASSERT_NE(lea, 0u);
  ASSERT_NE(stage, 0u);
  boost::json::object general, page;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel = SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_AppreciationDeFinDeStage, boost::json::object());
    appel["xml"] = "<PageStage/>";
    general = AppelerRacine(navigateur, "PageStage.General", appel);
    appel["xml"] = "<PageAppreciationFinDeStage><Stage N=\"" + std::to_string(stage) +
                   "\"/><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/></PageAppreciationFinDeStage>";
    page = AppelerRacine(navigateur, "PageAppreciationFinDeStage", appel);
  });
  for (const boost::json::object* reponse : {&general, &page})
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  const std::string listes = XmlDeReponse(general);
  EXPECT_NE(listes.find("L=\"Visite en entreprise\""), std::string::npos) << listes;
  const std::string xml = XmlDeReponse(page);
  EXPECT_NE(xml.find("L=\"Découverte du commerce\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<AvecEdition T=\"2\">true</AvecEdition>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Léa est bien accueillie."), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"Stage d'observation\""), std::string::npos) << xml;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base's teacher opens his home page for the week of 4A's outing through the
// listener: 4A is listed with that week, as its Monday lesson is cancelled.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersHomePageTellsOfHisClassesAbsencesThroughTheListener) {
  auto& absences = TableDeBase<TXiAbsenceRessource>(*FBaseServeur);
  auto* base = dynamic_cast<TBaseXiMrv*>(&*FBaseServeur);
  auto* places = base ? base->Requetes<TRequetesPlaces>() : nullptr;
  ASSERT_NE(places, nullptr);
  int32_t semaine = 0;
  for (uint32_t numero : absences) {
    bool ouvert = false;
    places->PlaceSemaineEtSemaine(absences.Donnees(numero).PlaceDebut, semaine, ouvert);
  }
  ASSERT_GT(semaine, 0);
  const TDateTime lundi =
      ParametresDeBase<TParametresAnnee>(*FBaseServeur).GetDateDebutPremiereSemaine() +
      7.0 * (semaine - 1);
  boost::json::object accueil;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object parametres;
    TJSONUtilitaire::SetDateTime(&parametres, "Date", true, lundi + 0.5);
    accueil = AppelerRacine(navigateur, "PageAccueil",
                            SigneeEleve(TypeGenreOngletInternet::Onglet_Accueil, parametres));
  });
  ASSERT_TRUE(accueil.contains("donnees")) << boost::json::serialize(accueil);
  const boost::json::object& donnees = accueil.at("donnees").as_object();
  ASSERT_TRUE(donnees.contains("absencesDeClasses")) << boost::json::serialize(donnees);
  const boost::json::array& classes = donnees.at("absencesDeClasses").as_array();
  ASSERT_EQ(classes.size(), 1u) << boost::json::serialize(donnees);
  EXPECT_EQ(classes.at(0).at("L"), "4A");
  ASSERT_EQ(classes.at(0).at("absences").as_array().size(), 1u);
  EXPECT_EQ(classes.at(0).at("absences").at(0).at("semaine"), semaine);
  EXPECT_FALSE(classes.at(0).at("absences").at(0).at("duree").as_string().empty())
      << boost::json::serialize(donnees);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// What a parent downloads through "GenerationPDF": the address, the PDF's bytes and the text
// pdftotext reads from it, the file kept among the build's artefacts.
struct TDocumentTelecharge {
  std::string Url;
  std::string Texte;
  std::filesystem::path Chemin;
  boost::json::object Reponse;
};

// The demonstration base's parent downloads Léa's first-term report card and transcript as PDFs
// through the listener: the web report card of her class's template, with her name, both
// subjects, their grades and appraisals, and her transcript with each grade, its date and the
// transcript appraisals; the files pass qpdf's check and their first pages render.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AParentDownloadsHisChildsReportCardAndTranscriptAsPdfs) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Trimestre.empty());
  const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
  auto telecharger = [&](TClientEssai& ANavigateur, TypeHttpGenerationPDF AGenre,
                         TypeGenreOngletInternet AOnglet, const char* AFichier) {
    boost::json::object donnees = SaisieSignee(lea, AOnglet);
    boost::json::object& parametres = donnees["donnees"].as_object();
    parametres["genreGenerationPDF"] = static_cast<int64_t>(AGenre);
    parametres["eleve"] = boost::json::object{{"N", std::to_string(lea)}};
    parametres["periode"] = boost::json::object{{"N", demo.Trimestre}};
    parametres["options"] = {{"portrait", true},         {"taillePolice", 9.5},
                             {"taillePoliceMin", 7},     {"taillePolicePied", 7.25},
                             {"taillePolicePiedMin", 6}, {"hauteurServiceMin", 12},
                             {"hauteurServiceMax", 20},  {"adapterHauteurService", false}};
    TDocumentTelecharge document;
    document.Reponse = AppelerRacine(ANavigateur, "GenerationPDF", donnees);
    const boost::json::object reponse = TClientEssai::Reponse(document.Reponse);
    if (!reponse.contains("url")) return document;
    document.Url = std::string(reponse.at("url").at("V").as_string());
    const TReponseClientHttp fichier = Requete("GET", "/calvane/" + document.Url);
    if (fichier.Statut != 200 || fichier.Corps.rfind("%PDF-", 0) != 0) return document;
    document.Chemin = artefacts / AFichier;
    std::ofstream(document.Chemin, std::ios::binary) << fichier.Corps;
    return document;
  };
  TDocumentTelecharge bulletin, releve;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
    bulletin = telecharger(navigateur, TypeHttpGenerationPDF::Bulletin,
                           TypeGenreOngletInternet::Onglet_Bulletin, "bulletin-demo.pdf");
    releve = telecharger(navigateur, TypeHttpGenerationPDF::ReleveDeNotes,
                         TypeGenreOngletInternet::Onglet_Releve, "releve-demo.pdf");
  });
  // The file passes qpdf's check, holds the texts and its first page renders as a picture.
  auto verifier = [&](const TDocumentTelecharge& ADocument, const char* AImage,
                      std::initializer_list<const char*> AAttendus) {
    EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", ADocument.Chemin.string()})
                  .find("No syntax or stream encoding errors found"),
              std::string::npos);
    const std::string texte =
        ExecuterLecteurPdf({"/usr/bin/pdftotext", ADocument.Chemin.string(), "-"});
    for (const char* attendu : AAttendus)
      EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    const std::filesystem::path image = artefacts / AImage;
    ExecuterLecteurPdf({"/usr/bin/pdftoppm", "-png", "-singlefile", "-f", "1", "-l", "1",
                        ADocument.Chemin.string(), image.string()});
    EXPECT_TRUE(std::filesystem::exists(image.string() + ".png"));
  };
  ASSERT_FALSE(bulletin.Chemin.empty()) << boost::json::serialize(bulletin.Reponse);
  EXPECT_EQ(bulletin.Url.rfind("UrlUnique/Bulletin%20de%20PETIT%20L", 0), 0u) << bulletin.Url;
  EXPECT_NE(bulletin.Url.find(".pdf?S="), std::string::npos) << bulletin.Url;
  verifier(bulletin, "bulletin-demo-page1",
           {"PETIT Léa", "MATHEMATIQUES", "Français", "15.00", "12.50", "Très bon trimestre",
            "Des progrès en rédaction"});
  ASSERT_FALSE(releve.Chemin.empty()) << boost::json::serialize(releve.Reponse);
  EXPECT_EQ(releve.Url.rfind("UrlUnique/Relev%C3%A9%20de%20notes%20de%20PETIT%20L", 0), 0u)
      << releve.Url;
  // One grade column: the grades' title is shortened.
  verifier(releve, "releve-demo-page1",
           {"PETIT Léa", "MATHEMATIQUES", "Français", "15.00", "12.50", "Résultats solides",
            "Lectures régulières", "Dev"});
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base's pupil downloads her timetable of the third week as a PDF through the
// listener: one grid titled with her name and the week's dates, her Monday maths lesson in its
// cell; the file passes qpdf's check and its page renders.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair, APupilDownloadsHerWeeksTimetableAsPdf) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
  boost::json::object racine;
  TReponseClientHttp fichier;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object donnees = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_EmploiDuTemps);
    boost::json::object& parametres = donnees["donnees"].as_object();
    parametres["genreGenerationPDF"] = static_cast<int64_t>(TypeHttpGenerationPDF::ZAV);
    parametres["numeroSemaine"] = 3;
    parametres["options"] = {{"portrait", false},
                             {"taillePolice", 10},
                             {"taillePoliceMin", 6},
                             {"couleur", 1},
                             {"renvoi", 1}};
    racine = AppelerRacine(navigateur, "GenerationPDF", donnees);
    const boost::json::object reponse = TClientEssai::Reponse(racine);
    if (!reponse.contains("url")) return;
    fichier = Requete("GET", "/calvane/" + std::string(reponse.at("url").at("V").as_string()));
  });
  const boost::json::object reponse = TClientEssai::Reponse(racine);
  ASSERT_TRUE(reponse.contains("url")) << boost::json::serialize(racine);
  const std::string url(reponse.at("url").at("V").as_string());
  EXPECT_EQ(url.rfind("UrlUnique/Emploi%20du%20temps%20de%20PETIT%20L", 0), 0u) << url;
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  ASSERT_EQ(fichier.Corps.rfind("%PDF-", 0), 0u);
  const std::filesystem::path pdf = artefacts / "emploi-du-temps-demo.pdf";
  std::ofstream(pdf, std::ios::binary) << fichier.Corps;
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", pdf.string()})
                .find("No syntax or stream encoding errors found"),
            std::string::npos);
  const std::string texte = ExecuterLecteurPdf({"/usr/bin/pdftotext", pdf.string(), "-"});
  // Week 3 of a year starting on 1 September: the week of the third Monday of the year.
  auto* base = dynamic_cast<TBaseXiMrv*>(&*FBaseServeur);
  ASSERT_NE(base, nullptr);
  const auto* places = base->Requetes<TRequetesPlaces>();
  ASSERT_NE(places, nullptr);
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(places->DateDuJourSemaine(0, 3), annee, mois, jour);
  for (const std::string& attendu : {std::string("PETIT Léa - du ") + std::to_string(jour),
                                     std::string("MATHEMATIQUES"), std::string("8h00")})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  const std::filesystem::path image = artefacts / "emploi-du-temps-demo-page1";
  ExecuterLecteurPdf({"/usr/bin/pdftoppm", "-png", "-singlefile", "-f", "1", "-l", "1",
                      pdf.string(), image.string()});
  EXPECT_TRUE(std::filesystem::exists(image.string() + ".png"));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// "jj/mm/aaaa" of a date.
std::string DateEnTexteEssai(TDateTime ADate) {
  const std::chrono::year_month_day jour{std::chrono::sys_days{std::chrono::year{1899} / 12 / 30} +
                                         std::chrono::days{static_cast<int64_t>(ADate)}};
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02u/%02u/%04d", static_cast<unsigned>(jour.day()),
                static_cast<unsigned>(jour.month()), static_cast<int>(jour.year()));
  return texte;
}

// The demonstration's teacher enters grades of his maths service, rows in clear.
class EspacesApplicationServeurHttpNotesDemo
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  // An entry repeated with its waiting signature until the data server's answer is there.
  boost::json::object SaisirNotes(
      TClientEssai& ANavigateur, const boost::json::object& ADonnees,
      const std::string& ANom = "SaisieNotes",
      TypeGenreOngletInternet AOnglet = TypeGenreOngletInternet::Onglet_Saisie_Notes) {
    return SaisirJusquALaReponse(ANavigateur, ANom, SigneeEleve(AOnglet, ADonnees));
  }
  boost::json::object SaisirJusquALaReponse(TClientEssai& ANavigateur, const std::string& ANom,
                                            const boost::json::object& ASaisie) {
    boost::json::object reponse = AppelerRacine(ANavigateur, ANom, ASaisie);
    boost::json::object repetition = ASaisie;
    for (int essai = 0; essai < 500 && reponse.contains("_SignatureAttente_"); ++essai) {
      repetition["_SignatureAttente_"] = reponse.at("_SignatureAttente_");
      reponse = AppelerRacine(ANavigateur, ANom, repetition);
    }
    return reponse;
  }
  size_t NombreDevoirs() {
    size_t nombre = 0;
    for ([[maybe_unused]] uint32_t numero : TableDeBase<TXiDevoir>(*FBaseServeur)) ++nombre;
    return nombre;
  }
  std::string Ident(const TXiClientServeur_& ATable, uint32_t ANumero) {
    return std::to_string(ATable.IdentDeNumero(ANumero));
  }
};

// The teacher grades Léa 17.5 in a new maths assessment of the first term: the data server makes
// it through its assessment and grade services, the rows come back to the loaded base with the
// assessment's average, and Léa's next transcript shows the grade.
TEST_F(EspacesApplicationServeurHttpNotesDemo,
       AGradeEnteredByTheTeacherShowsOnThePupilsTranscript) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Trimestre.empty() || demo.Service.empty());
  auto& devoirs = TableDeBase<TXiDevoir>(*FBaseServeur);
  const size_t avant = NombreDevoirs();
  const TDateTime date = devoirs.Donnees(*devoirs.begin()).DateDevoir + 1;
  const boost::json::object donnees{
      {"Service", boost::json::object{{"N", demo.Service}}},
      {"Periode", boost::json::object{{"N", demo.Trimestre}}},
      {"Date", boost::json::object{{"_T", 7}, {"V", DateEnTexteEssai(date)}}},
      {"Commentaire", "Interrogation"},
      {"ListeEleves",
       boost::json::array{boost::json::object{
           {"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)}, {"Note", 17.5}}}}};
  boost::json::object rapport, releve;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    rapport = SaisirNotes(professeur, donnees);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = "<PageReleve><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Periode N=\"" +
                   demo.Trimestre + "\" G=\"2\"/></PageReleve>";
    releve = AppelerRacine(eleve, "PageReleve", appel);
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  ASSERT_EQ(NombreDevoirs(), avant + 1);
  uint32_t nouveau = 0;
  for (const uint32_t numero : devoirs)
    if (devoirs.Donnees(numero).Commentaire == "Interrogation") nouveau = numero;
  ASSERT_NE(nouveau, 0u);
  EXPECT_EQ(devoirs.Donnees(nouveau).Moyenne, ComposerNote(17, 50));
  const std::string xml = XmlDeReponse(releve);
  EXPECT_NE(xml.find("<Note T=\"10\">17,50</Note>"), std::string::npos) << xml;
}

// The teacher changes Léa's 15 in the maths assessment to 16.25: the data server changes the
// grade and the assessment's average, and her next transcript shows the new grade.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AChangedGradeShowsOnThePupilsTranscript) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  auto& devoirs = TableDeBase<TXiDevoir>(*FBaseServeur);
  auto& services = TableDeBase<TXiService>(*FBaseServeur);
  uint32_t controle = 0;
  for (const uint32_t numero : devoirs)
    if (std::to_string(services.IdentDeNumero(devoirs.Donnees(numero).NumeroService)) ==
        demo.Service)
      controle = numero;
  ASSERT_NE(controle, 0u);
  const boost::json::object donnees{
      {"Service", boost::json::object{{"N", demo.Service}}},
      {"Devoir", boost::json::object{{"N", Ident(devoirs, controle)}}},
      {"ListeEleves",
       boost::json::array{boost::json::object{
           {"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)}, {"Note", 16.25}}}}};
  boost::json::object rapport, releve;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    rapport = SaisirNotes(professeur, donnees);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = "<PageReleve><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Periode N=\"" +
                   demo.Trimestre + "\" G=\"2\"/></PageReleve>";
    releve = AppelerRacine(eleve, "PageReleve", appel);
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_EQ(devoirs.Donnees(controle).Moyenne, ComposerNote(16, 25));
  const std::string xml = XmlDeReponse(releve);
  EXPECT_NE(xml.find("<Note T=\"10\">16,25</Note>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<Note T=\"10\">15,00</Note>"), std::string::npos) << xml;
}

// An entry that does not read, or that the services refuse, changes nothing and is reported to
// the browser as refused: a grade above the scale, a pupil row the base lacks.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AGradeEntryThatDoesNotReadIsRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  auto& devoirs = TableDeBase<TXiDevoir>(*FBaseServeur);
  const size_t avant = NombreDevoirs();
  const std::string eleve = Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea);
  auto donnees = [&](const std::string& AEleve, double ANote) {
    return boost::json::object{
        {"Service", boost::json::object{{"N", demo.Service}}},
        {"Periode", boost::json::object{{"N", demo.Trimestre}}},
        {"Date",
         boost::json::object{
             {"_T", 7}, {"V", DateEnTexteEssai(devoirs.Donnees(*devoirs.begin()).DateDevoir)}}},
        {"ListeEleves", boost::json::array{boost::json::object{{"N", AEleve}, {"Note", ANote}}}}};
  };
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    rapports.push_back(SaisirNotes(professeur, donnees(eleve, 21)));
    rapports.push_back(SaisirNotes(professeur, donnees("999999", 12)));
  });
  ASSERT_EQ(rapports.size(), 2u);
  for (const boost::json::object& rapport : rapports) {
    ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
    EXPECT_TRUE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(rapport);
  }
  EXPECT_TRUE(JournalDonneesContient("NOTES REFUSE"));
  EXPECT_EQ(NombreDevoirs(), avant);
}

// The teacher writes Léa's first-term maths appraisal: the data server makes it through its
// appraisal service, the row comes back to the loaded base, and her father's next report card
// shows it.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AnAppraisalShowsOnTheParentsNextReportCard) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Trimestre.empty() || demo.Service.empty());
  const boost::json::object donnees{
      {"Service", boost::json::object{{"N", demo.Service}}},
      {"Periode", boost::json::object{{"N", demo.Trimestre}}},
      {"ListeEleves", boost::json::array{boost::json::object{
                          {"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)},
                          {"Appreciation", "Un trimestre solide"}}}}};
  boost::json::object rapport, bulletin;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    rapport = SaisirNotes(professeur, donnees, "SaisieAppreciations",
                          TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin);
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    boost::json::object appel = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Bulletin);
    appel["xml"] = "<PageBulletins><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Periode N=\"" + demo.Trimestre + "\" G=\"2\"/></PageBulletins>";
    bulletin = AppelerRacine(parent, "PageBulletins", appel);
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_TRUE(JournalDonneesContient("APPRECIATIONS 1"));
  const std::string xml = XmlDeReponse(bulletin);
  EXPECT_NE(xml.find("Un trimestre solide"), std::string::npos) << xml;
}

// The teacher writes Léa's first-term maths transcript appraisal on the transcript's tab: the
// data server changes the transcript's own appraisal and her next transcript shows it; an entry of
// that tab naming a report card's appraisal column is refused and changes nothing.
TEST_F(EspacesApplicationServeurHttpNotesDemo, ATranscriptAppraisalShowsOnThePupilsTranscript) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Trimestre.empty() || demo.Service.empty());
  auto donnees = [&](const std::string& ATexte, std::optional<int64_t> ARang) {
    boost::json::object eleve{{"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)},
                              {"Appreciation", ATexte}};
    if (ARang) eleve["Rang"] = *ARang;
    return boost::json::object{{"Service", boost::json::object{{"N", demo.Service}}},
                               {"Periode", boost::json::object{{"N", demo.Trimestre}}},
                               {"ListeEleves", boost::json::array{eleve}}};
  };
  auto& appreciations = TableDeBase<TXiAppreciation>(*FBaseServeur);
  const size_t avant = appreciations.NombreArticles();
  boost::json::object refus, rapport, releve;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    refus = SaisirNotes(professeur, donnees("Colonne du bulletin", 1), "SaisieAppreciationReleve",
                        TypeGenreOngletInternet::Onglet_Saisie_AppreciationsReleve);
    rapport = SaisirNotes(professeur, donnees("Des efforts à poursuivre", std::nullopt),
                          "SaisieAppreciationReleve",
                          TypeGenreOngletInternet::Onglet_Saisie_AppreciationsReleve);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = "<PageReleve><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Periode N=\"" +
                   demo.Trimestre + "\" G=\"2\"/></PageReleve>";
    releve = AppelerRacine(eleve, "PageReleve", appel);
  });
  ASSERT_TRUE(refus.contains("RapportSaisie")) << boost::json::serialize(refus);
  EXPECT_TRUE(refus.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(refus);
  EXPECT_TRUE(JournalDonneesContient("APPRECIATIONS RELEVE REFUSE"));
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_TRUE(JournalDonneesContient("APPRECIATIONS RELEVE 1"));
  // The demonstration's "Résultats solides" is the one changed.
  EXPECT_EQ(appreciations.NombreArticles(), avant);
  std::vector<uint32_t> rangs;
  for (const uint32_t numero : appreciations)
    if (appreciations.Donnees(numero).Intitule == "Des efforts à poursuivre")
      rangs.push_back(appreciations.Donnees(numero).Rang);
  EXPECT_EQ(rangs, std::vector<uint32_t>{0});
  const std::string xml = XmlDeReponse(releve);
  EXPECT_NE(xml.find("Des efforts à poursuivre"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Résultats solides"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Colonne du bulletin"), std::string::npos) << xml;
}

// The teacher writes his maths class's appraisal alone on the report-card appraisals tab: the
// data server makes the class's appraisal of the service, without pupil, and his page read again
// shows it under the class's block.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AClassAppraisalOfTheServiceIsReadBack) {
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Classe.empty() || demo.Trimestre.empty() || demo.Service.empty());
  const boost::json::object donnees{{"Service", boost::json::object{{"N", demo.Service}}},
                                    {"Periode", boost::json::object{{"N", demo.Trimestre}}},
                                    {"AppreciationClasse", "Une classe attentive"}};
  auto& appreciations = TableDeBase<TXiAppreciation>(*FBaseServeur);
  const size_t avant = appreciations.NombreArticles();
  boost::json::object rapport, page;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    rapport = SaisirNotes(professeur, donnees, "SaisieAppreciations",
                          TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin);
    boost::json::object appel = SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin, boost::json::object());
    appel["xml"] = "<PageAppreciationsBulletin><Ressource N=\"" + demo.Classe +
                   "\" G=\"1\"/><Service N=\"" + demo.Service + "\"/><Periode N=\"" +
                   demo.Trimestre + "\" G=\"2\"/></PageAppreciationsBulletin>";
    page = AppelerRacine(professeur, "PageAppreciationsBulletin", appel);
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  ASSERT_EQ(appreciations.NombreArticles(), avant + 1);
  std::vector<std::pair<uint32_t, uint32_t>> creees;
  for (const uint32_t numero : appreciations)
    if (appreciations.Donnees(numero).Intitule == "Une classe attentive")
      creees.emplace_back(appreciations.Donnees(numero).NumeroEleve,
                          appreciations.Donnees(numero).Rang);
  EXPECT_EQ(creees, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 9}}));
  const std::string xml = XmlDeReponse(page);
  EXPECT_NE(xml.find("<Appreciation T=\"3\">Une classe attentive</Appreciation>"),
            std::string::npos)
      << xml;
}

// 4A's principal teacher writes Léa's first-term overall appraisal (slot 3): the data server
// makes the class's appraisal without service and her father's next report card shows it; an
// entry for the period record's slot 8 is refused and changes nothing.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AGeneralAppraisalShowsOnTheParentsReportCard) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Classe.empty() || demo.Trimestre.empty());
  auto donnees = [&](const std::string& ATexte, int64_t ARang) {
    return boost::json::object{
        {"Classe", boost::json::object{{"N", demo.Classe}}},
        {"Periode", boost::json::object{{"N", demo.Trimestre}}},
        {"ListeEleves", boost::json::array{boost::json::object{
                            {"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)},
                            {"Appreciation", ATexte},
                            {"Rang", ARang}}}}};
  };
  auto& appreciations = TableDeBase<TXiAppreciation>(*FBaseServeur);
  const size_t avant = appreciations.NombreArticles();
  boost::json::object refus, rapport, bulletin;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    refus =
        SaisirNotes(professeur, donnees("Fiche de la période", 8), "SaisieAppreciationsGenerales",
                    TypeGenreOngletInternet::Onglet_Saisie_AppreciationsGenerales);
    rapport = SaisirNotes(professeur, donnees("Un bel ensemble", 3), "SaisieAppreciationsGenerales",
                          TypeGenreOngletInternet::Onglet_Saisie_AppreciationsGenerales);
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    boost::json::object appel = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Bulletin);
    appel["xml"] = "<PageBulletins><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Periode N=\"" + demo.Trimestre + "\" G=\"2\"/></PageBulletins>";
    bulletin = AppelerRacine(parent, "PageBulletins", appel);
  });
  ASSERT_TRUE(refus.contains("RapportSaisie")) << boost::json::serialize(refus);
  EXPECT_TRUE(refus.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(refus);
  EXPECT_TRUE(JournalDonneesContient("APPRECIATIONS GENERALES REFUSE"));
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  ASSERT_EQ(appreciations.NombreArticles(), avant + 1);
  std::vector<std::pair<uint32_t, uint32_t>> creees;
  for (const uint32_t numero : appreciations)
    if (appreciations.Donnees(numero).Intitule == "Un bel ensemble")
      creees.emplace_back(appreciations.Donnees(numero).NumeroService,
                          appreciations.Donnees(numero).Rang);
  EXPECT_EQ(creees, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
  const std::string xml = XmlDeReponse(bulletin);
  EXPECT_NE(xml.find("Un bel ensemble"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Fiche de la période"), std::string::npos) << xml;
}

// The teacher gives a new e-mail address in his own details and lets parents write to him: the
// data server changes them through its teachers' service, the rows come back to the loaded base,
// and Léa's father's next teaching-team page shows the address, which it did not before.
TEST_F(EspacesApplicationServeurHttpNotesDemo, ATeachersAddressShowsToParentsOnceHeConsents) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const auto equipe = [&](TClientEssai& AParent) {
    boost::json::object appel =
        SaisieSignee(lea, TypeGenreOngletInternet::Onglet_EquipePedagogique);
    appel["xml"] = "<PageEquipePedagogique><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/></PageEquipePedagogique>";
    return XmlDeReponse(AppelerRacine(AParent, "PageEquipePedagogique", appel));
  };
  const boost::json::object donnees{
      {"Informations", boost::json::object{{"EMail", "jean.dupont@college.example"}}},
      {"Autorisations", boost::json::object{{"EMailParentAutorise", true}}}};
  std::string avant, apres;
  boost::json::object rapport;
  AvecNavigateur([&] {
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    avant = equipe(parent);
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    rapport = SaisirNotes(professeur, donnees, "SaisieInformations",
                          TypeGenreOngletInternet::Onglet_InfosPerso);
    TClientEssai parentApres;
    SeConnecter(parentApres, "parent.html", "paul.petit", "paul.petitDemo2");
    apres = equipe(parentApres);
  });
  EXPECT_NE(avant.find("DUPONT"), std::string::npos) << avant;
  EXPECT_EQ(avant.find("MailProfesseur"), std::string::npos) << avant;
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_TRUE(JournalDonneesContient("INFORMATIONS 2"));
  EXPECT_NE(apres.find(">jean.dupont@college.example</MailProfesseur>"), std::string::npos)
      << apres;
}

// An entry whose address is longer than a contact row holds, or that changes nothing, is
// refused and leaves the teachers and their contact rows as they were.
TEST_F(EspacesApplicationServeurHttpNotesDemo, ATeachersDetailsEntryThatDoesNotReadIsRefused) {
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBaseServeur);
  size_t lignesAvant = 0;
  for ([[maybe_unused]] uint32_t numero : coordonnees) ++lignesAvant;
  const boost::json::object tropLong{
      {"Informations", boost::json::object{{"EMail", std::string(300, 'a') + "@example"}}}};
  const boost::json::object vide{{"Informations", boost::json::object{}}};
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    rapports.push_back(SaisirNotes(professeur, tropLong, "SaisieInformations",
                                   TypeGenreOngletInternet::Onglet_InfosPerso));
    rapports.push_back(SaisirNotes(professeur, vide, "SaisieInformations",
                                   TypeGenreOngletInternet::Onglet_InfosPerso));
  });
  for (const boost::json::object& rapport : rapports) {
    ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
    EXPECT_TRUE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(rapport);
  }
  EXPECT_TRUE(JournalDonneesContient("INFORMATIONS REFUSE"));
  size_t lignesApres = 0;
  for ([[maybe_unused]] uint32_t numero : coordonnees) ++lignesApres;
  EXPECT_EQ(lignesApres, lignesAvant);
  for (uint32_t numero : professeurs)
    EXPECT_FALSE(professeurs.Donnees(numero).DestinataireInfosParent);
}

// The demonstration's teacher enters his pupils' school-life files, rows in clear.
class EspacesApplicationServeurHttpDossiersDemo : public EspacesApplicationServeurHttpNotesDemo {
 protected:
  EspacesApplicationServeurHttpDossiersDemo() { FOptionsDonnees = {"--base-demo-dossiers"}; }
  // The teacher's files page of the pupil, as XML.
  std::string PageDossiers(TClientEssai& AProfesseur, uint32_t AEleve) {
    boost::json::object appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Dossier, {});
    appel["xml"] =
        "<PageDossiers><Eleve N=\"" + std::to_string(AEleve) + "\" G=\"4\"/></PageDossiers>";
    return XmlDeReponse(AppelerRacine(AProfesseur, "PageDossiers", appel));
  }
  boost::json::object SaisieDossier(uint32_t AEleve, uint32_t AMotif, const std::string& ADate,
                                    const std::string& ACommentaire) {
    return {
        {"Eleve", boost::json::object{{"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), AEleve)}}},
        {"Motif",
         boost::json::object{{"N", Ident(TableDeBase<TXiObjetDossier>(*FBaseServeur), AMotif)}}},
        {"Date", boost::json::object{{"_T", 7}, {"V", ADate}}},
        {"Commentaire", ACommentaire}};
  }
};

// The teacher opens a behaviour file for Léa, then changes its comment: the data server makes and
// changes it through the file service, and his next files page shows it with him as its teacher.
TEST_F(EspacesApplicationServeurHttpDossiersDemo, ATeachersFileEntryShowsOnHisNextFilesPage) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& motifs = TableDeBase<TXiObjetDossier>(*FBaseServeur);
  uint32_t motif = 0;
  for (const uint32_t numero : motifs)
    if (motif == 0 && motifs.Donnees(numero).GenreCategorieDossier == CD_Comportement)
      motif = numero;
  ASSERT_NE(motif, 0u);
  auto& dossiers = TableDeBase<TXiDossier>(*FBaseServeur);
  std::string avant, apres, change;
  boost::json::object rapport, modification;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    avant = PageDossiers(professeur, lea);
    rapport = SaisirNotes(professeur, SaisieDossier(lea, motif, "05/10/2026", "Bavardages répétés"),
                          "SaisieDossiersVieScolaire", TypeGenreOngletInternet::Onglet_Dossier);
    apres = PageDossiers(professeur, lea);
    uint32_t fait = 0;
    for (const uint32_t numero : dossiers)
      if (dossiers.Donnees(numero).NumeroEleve == lea) fait = numero;
    if (fait == 0) return;
    boost::json::object donnees =
        SaisieDossier(lea, motif, "06/10/2026", "Bavardages, parents vus");
    donnees["Dossier"] = boost::json::object{{"N", Ident(dossiers, fait)}};
    modification = SaisirNotes(professeur, donnees, "SaisieDossiersVieScolaire",
                               TypeGenreOngletInternet::Onglet_Dossier);
    change = PageDossiers(professeur, lea);
  });
  EXPECT_NE(avant.find("Aucun dossier particulier"), std::string::npos) << avant;
  for (const boost::json::object& reponse : {rapport, modification}) {
    ASSERT_TRUE(reponse.contains("RapportSaisie")) << boost::json::serialize(reponse);
    EXPECT_FALSE(reponse.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(reponse);
  }
  EXPECT_TRUE(JournalDonneesContient("DOSSIERS 1"));
  EXPECT_NE(apres.find("Bavardages répétés"), std::string::npos) << apres;
  EXPECT_NE(apres.find("<Date T=\"7\">05/10/2026</Date>"), std::string::npos) << apres;
  EXPECT_NE(apres.find("DUPONT"), std::string::npos) << apres;
  EXPECT_NE(change.find("Bavardages, parents vus"), std::string::npos) << change;
  EXPECT_EQ(change.find("Bavardages répétés"), std::string::npos) << change;
  size_t fichesDeLea = 0;
  for (const uint32_t numero : dossiers) fichesDeLea += dossiers.Donnees(numero).NumeroEleve == lea;
  EXPECT_EQ(fichesDeLea, 1u);
}

// An entry that names no reason, a reason the base does not hold, another pupil's file, or that
// a parent sends is refused, and no file is made.
TEST_F(EspacesApplicationServeurHttpDossiersDemo, AFileEntryThatDoesNotReadIsRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& motifs = TableDeBase<TXiObjetDossier>(*FBaseServeur);
  ASSERT_NE(motifs.begin(), motifs.end());
  const uint32_t motif = *motifs.begin();
  boost::json::object sansMotif = SaisieDossier(lea, motif, "05/10/2026", "x");
  sansMotif.erase("Motif");
  boost::json::object motifInconnu = SaisieDossier(lea, motif, "05/10/2026", "x");
  motifInconnu["Motif"] = boost::json::object{{"N", "424242"}};
  boost::json::object sansDate = SaisieDossier(lea, motif, "05/10/2026", "x");
  sansDate.erase("Date");
  boost::json::object autreDossier = SaisieDossier(lea, motif, "05/10/2026", "x");
  autreDossier["Dossier"] = boost::json::object{{"N", "424242"}};
  auto& dossiers = TableDeBase<TXiDossier>(*FBaseServeur);
  size_t avant = 0;
  for ([[maybe_unused]] uint32_t numero : dossiers) ++avant;
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    for (const boost::json::object& donnees : {sansMotif, motifInconnu, sansDate, autreDossier})
      rapports.push_back(SaisirNotes(professeur, donnees, "SaisieDossiersVieScolaire",
                                     TypeGenreOngletInternet::Onglet_Dossier));
  });
  for (const boost::json::object& rapport : rapports) {
    ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
    EXPECT_TRUE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(rapport);
  }
  EXPECT_TRUE(JournalDonneesContient("DOSSIERS REFUSE"));
  size_t apres = 0;
  for ([[maybe_unused]] uint32_t numero : dossiers) ++apres;
  EXPECT_EQ(apres, avant);
}

class EspacesApplicationServeurHttpInfosMedicalesDemo
    : public EspacesApplicationServeurHttpNotesDemo {
 protected:
  EspacesApplicationServeurHttpInfosMedicalesDemo() {
    FOptionsDonnees = {"--base-demo-infos-medicales"};
  }
  // "label:ticked" of each allergy of Léa's medical page.
  std::vector<std::string> Allergies(TClientEssai& AParent, uint32_t AEleve) {
    boost::json::object appel = SaisieSignee(AEleve, TypeGenreOngletInternet::Onglet_InfoMedicale);
    appel["xml"] = "<PageInfoMedicales><Eleve N=\"" + std::to_string(AEleve) +
                   "\" G=\"4\"/></PageInfoMedicales>";
    const boost::json::object page =
        TClientEssai::Reponse(AppelerRacine(AParent, "PageInfoMedicales", appel));
    std::vector<std::string> liste;
    if (const boost::json::value* allergies = page.if_contains("Allergies"))
      for (const boost::json::value& element : allergies->as_array())
        liste.push_back(std::string(element.at("L").as_string()) + ":" +
                        std::string(element.at("Actif").at("V").as_string()));
    return liste;
  }
};

// Léa has no medical file: her father ticks the peanut allergy in the medical tab, the data
// server files it through the medical services, making her file, and his next medical page
// shows it ticked.
TEST_F(EspacesApplicationServeurHttpInfosMedicalesDemo,
       AParentsAllergyEntryShowsOnHisNextMedicalPage) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  ASSERT_EQ(eleves.Donnees(lea).NumeroDossierMedical, 0u);
  auto& infos = TableDeBase<TXiInfoMedicale>(*FBaseServeur);
  uint32_t arachide = 0;
  for (uint32_t numero : infos)
    if (infos.Donnees(numero).Libelle == "Arachide") arachide = numero;
  ASSERT_NE(arachide, 0u);
  boost::json::object saisie = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale);
  saisie["donnees"] =
      boost::json::object{{"Eleve", boost::json::object{{"N", Ident(eleves, lea)}}},
                          {"InfosMedicalesAAjouter",
                           boost::json::array{boost::json::object{{"N", Ident(infos, arachide)}}}}};
  std::vector<std::string> avant, apres;
  boost::json::object rapport;
  AvecNavigateur([&] {
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    avant = Allergies(parent, lea);
    rapport = SaisirJusquALaReponse(parent, "SaisieInfoMedicales", saisie);
    TClientEssai parentApres;
    SeConnecter(parentApres, "parent.html", "paul.petit", "paul.petitDemo2");
    apres = Allergies(parentApres, lea);
  });
  EXPECT_EQ(avant, std::vector<std::string>{"Arachide:false"});
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_TRUE(JournalDonneesContient("INFOS MEDICALES 3"));
  EXPECT_NE(eleves.Donnees(lea).NumeroDossierMedical, 0u);
  EXPECT_EQ(apres, std::vector<std::string>{"Arachide:true"});
}

// An entry naming an item the base does not hold, or no item at all, is refused and makes no
// medical file.
TEST_F(EspacesApplicationServeurHttpInfosMedicalesDemo, AMedicalEntryThatDoesNotReadIsRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  const boost::json::object inconnu{
      {"Eleve", boost::json::object{{"N", Ident(eleves, lea)}}},
      {"InfosMedicalesAAjouter", boost::json::array{boost::json::object{{"N", "424242"}}}}};
  const boost::json::object vide{{"Eleve", boost::json::object{{"N", Ident(eleves, lea)}}}};
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    for (const boost::json::object& donnees : {inconnu, vide}) {
      boost::json::object saisie = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfoMedicale);
      saisie["donnees"] = donnees;
      rapports.push_back(SaisirJusquALaReponse(parent, "SaisieInfoMedicales", saisie));
    }
  });
  for (const boost::json::object& rapport : rapports) {
    ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
    EXPECT_TRUE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(rapport);
  }
  EXPECT_TRUE(JournalDonneesContient("INFOS MEDICALES REFUSE"));
  EXPECT_EQ(eleves.Donnees(lea).NumeroDossierMedical, 0u);
}

// The demonstration base's teacher downloads Léa's school record booklet as a PDF through the
// listener: her course of study has no booklet teachings, so it is the booklet without course of
// study, landscape without "portrait", headed by her name and class, with her maths lines per
// term and the year, her averages and the teachers' appraisals; the file passes qpdf's check and
// its first page renders.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherDownloadsAPupilsSchoolBookletAsAPdf) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
  boost::json::object racine;
  TReponseClientHttp fichier;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object donnees = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_LivretScolaire);
    boost::json::object& parametres = donnees["donnees"].as_object();
    parametres["genreGenerationPDF"] = static_cast<int64_t>(TypeHttpGenerationPDF::LivretScolaire);
    parametres["eleve"] = boost::json::object{{"N", std::to_string(lea)}};
    racine = AppelerRacine(professeur, "GenerationPDF", donnees);
    const boost::json::object reponse = TClientEssai::Reponse(racine);
    if (!reponse.contains("url")) return;
    fichier = Requete("GET", "/calvane/" + std::string(reponse.at("url").at("V").as_string()));
  });
  const boost::json::object reponse = TClientEssai::Reponse(racine);
  ASSERT_TRUE(reponse.contains("url")) << boost::json::serialize(racine);
  const std::string url(reponse.at("url").at("V").as_string());
  EXPECT_EQ(url.rfind("UrlUnique/Livret%20scolaire%20de%20PETIT%20L", 0), 0u) << url;
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  ASSERT_EQ(fichier.Corps.rfind("%PDF-", 0), 0u);
  const std::filesystem::path pdf = artefacts / "livret-scolaire-demo.pdf";
  std::ofstream(pdf, std::ios::binary) << fichier.Corps;
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", pdf.string()})
                .find("No syntax or stream encoding errors found"),
            std::string::npos);
  const std::string texte = ExecuterLecteurPdf({"/usr/bin/pdftotext", pdf.string(), "-"});
  for (const char* attendu :
       {"PETIT Léa", "Classe de 4A", "MATHEMATIQUES", "Trim1", "Année", "15.00",
        "Très bon trimestre", "Moyennes générales", "Appréciations des professeurs", "100.0%"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // Wider than tall.
  const std::string infos = ExecuterLecteurPdf({"/usr/bin/pdfinfo", pdf.string()});
  double largeur = 0, hauteur = 0;
  const size_t taille = infos.find("Page size:");
  ASSERT_NE(taille, std::string::npos) << infos;
  std::sscanf(infos.c_str() + taille, "Page size: %lf x %lf", &largeur, &hauteur);
  EXPECT_GT(largeur, hauteur) << infos;
  // The page header's logo: the default header's picture, the first page's only image.
  const std::string images =
      ExecuterLecteurPdf({"/usr/bin/pdfimages", "-list", "-f", "1", "-l", "1", pdf.string()});
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 3) << images;
  const std::filesystem::path image = artefacts / "livret-scolaire-demo-page1";
  ExecuterLecteurPdf({"/usr/bin/pdftoppm", "-png", "-singlefile", "-f", "1", "-l", "1",
                      pdf.string(), image.string()});
  EXPECT_TRUE(std::filesystem::exists(image.string() + ".png"));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base's pupil, once her space opens the results graph and the radar and the
// evolution are published, downloads her first term's radar through the listener, a PNG of the
// asked size whose maths axis carries the meta-subject's colour, and the evolution of her year;
// the deviations kind is drawn as her radar.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair, APupilDownloadsHerRadarAsAPicture) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Trimestre.empty());
  constexpr TColor KCouleurMaths = 0x22AA22;
  auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBaseServeur);
  const auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice, uint8_t AType,
                         const char* AValeur) {
    TypePublicationSurInternet ligne;
    ligne.IdentPere = APere;
    ligne.Nom = ANom;
    ligne.Indice = AIndice;
    ligne.TypeVariable = AType;
    ligne.Valeur = AValeur;
    ligne.Publie = true;
    return publication.Donnees(publication.Creer(ligne)).Ident;
  };
  const uint32_t graphique = NumeroOnglet(TypeGenreOngletInternet::Onglet_GraphiqueResultat);
  uint32_t ongletsEleve = 0, parametres = 0;
  for (uint32_t numero : publication) {
    const TypePublicationSurInternet& ligne = publication.Donnees(numero);
    if (ligne.IdentPere == 0 && ligne.Nom == "Espace" && ligne.Indice == Espace_Eleve)
      for (uint32_t fils : publication)
        if (publication.Donnees(fils).IdentPere == ligne.Ident &&
            publication.Donnees(fils).Nom == "Onglet")
          ongletsEleve = publication.Donnees(fils).Ident;
    if (ligne.IdentPere == 0 && ligne.Nom == "Onglets") parametres = ligne.Ident;
  }
  ASSERT_NE(ongletsEleve, 0u);
  noeud(ongletsEleve, "Onglet", graphique, TXiPublicationSurInternet::KTypeCategorie, "");
  if (parametres == 0)
    parametres = noeud(0, "Onglets", 0, TXiPublicationSurInternet::KTypeCategorie, "");
  const uint32_t parametresGraphique =
      noeud(parametres, "Onglet", graphique, TXiPublicationSurInternet::KTypeCategorie, "");
  for (const uint32_t genre : {uint32_t{impAraignee}, uint32_t{impHistogrammeEvolution}})
    noeud(parametresGraphique, "Graphe", genre, TXiPublicationSurInternet::KTypeBooleen, "True");
  // Maths and French become meta-subjects of their own colours.
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(*FBaseServeur);
  auto& matieres = TableDeBase<TXiMatiere>(*FBaseServeur);
  for (const auto& [libelle, couleur] :
       {std::pair{"MATHEMATIQUES", KCouleurMaths}, std::pair{"Français", TColor{0x2266DD}}}) {
    TypeMetaMatiere meta = metaMatieres.NouvelArticle();
    meta.Libelle = libelle;
    meta.CouleurMeta = couleur;
    const uint32_t numeroMeta = metaMatieres.Creer(meta);
    for (uint32_t numero : matieres) {
      TypeMatiere matiere = matieres.Donnees(numero);
      if (matiere.Libelle != libelle) continue;
      matiere.NumeroMetaMatiere = numeroMeta;
      matieres.Modifier(numero, matiere);
    }
  }
  boost::json::object racine, evolution, ecart;
  TReponseClientHttp fichier, fichierEvolution, fichierEcart;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object donnees =
        SaisieSignee(lea, TypeGenreOngletInternet::Onglet_GraphiqueResultat);
    boost::json::object& parametresAppel = donnees["donnees"].as_object();
    parametresAppel["typeGraphe"] = 0;
    parametresAppel["largeur"] = 640;
    parametresAppel["hauteur"] = 480;
    parametresAppel["periode"] = boost::json::object{{"N", demo.Trimestre}, {"G", 1}};
    racine = AppelerRacine(navigateur, "Graphique", donnees);
    const boost::json::object reponse = TClientEssai::Reponse(racine);
    if (reponse.contains("url"))
      fichier = Requete("GET", "/calvane/" + std::string(reponse.at("url").at("V").as_string()));
    // The evolution over the year; the session keeps one file for download at a time.
    parametresAppel["typeGraphe"] = 3;
    parametresAppel.erase("periode");
    evolution = AppelerRacine(navigateur, "Graphique", donnees);
    const boost::json::object reponseEvolution = TClientEssai::Reponse(evolution);
    if (reponseEvolution.contains("url"))
      fichierEvolution =
          Requete("GET", "/calvane/" + std::string(reponseEvolution.at("url").at("V").as_string()));
    // The deviations kind, drawn as the radar.
    parametresAppel["typeGraphe"] = 2;
    parametresAppel["periode"] = boost::json::object{{"N", demo.Trimestre}, {"G", 1}};
    ecart = AppelerRacine(navigateur, "Graphique", donnees);
    const boost::json::object reponseEcart = TClientEssai::Reponse(ecart);
    if (reponseEcart.contains("url"))
      fichierEcart =
          Requete("GET", "/calvane/" + std::string(reponseEcart.at("url").at("V").as_string()));
  });
  ASSERT_EQ(fichierEcart.Statut, 200) << boost::json::serialize(ecart);
  const std::unique_ptr<TImageBitmap> imageEcart = TImageBitmap::Charger(
      std::vector<uint8_t>(fichierEcart.Corps.begin(), fichierEcart.Corps.end()), 10'000'000);
  ASSERT_NE(imageEcart, nullptr);
  EXPECT_EQ(imageEcart->Largeur(), 640);
  EXPECT_EQ(imageEcart->Hauteur(), 480);
  ASSERT_EQ(fichierEvolution.Statut, 200) << boost::json::serialize(evolution);
  const std::unique_ptr<TImageBitmap> imageEvolution = TImageBitmap::Charger(
      std::vector<uint8_t>(fichierEvolution.Corps.begin(), fichierEvolution.Corps.end()),
      10'000'000);
  ASSERT_NE(imageEvolution, nullptr);
  EXPECT_EQ(imageEvolution->Largeur(), 640);
  const boost::json::object reponse = TClientEssai::Reponse(racine);
  ASSERT_TRUE(reponse.contains("url")) << boost::json::serialize(racine);
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  const std::vector<uint8_t> octets(fichier.Corps.begin(), fichier.Corps.end());
  const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
  std::ofstream(artefacts / "radar-demo.png", std::ios::binary) << fichier.Corps;
  const std::unique_ptr<TImageBitmap> image = TImageBitmap::Charger(octets, 10'000'000);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Largeur(), 640);
  EXPECT_EQ(image->Hauteur(), 480);
  int32_t pixels = 0;
  for (const uint32_t pixel : image->PixelsARGB()) {
    const int rouge = static_cast<int>((pixel >> 16) & 0xFF) - (KCouleurMaths & 0xFF);
    const int vert = static_cast<int>((pixel >> 8) & 0xFF) - ((KCouleurMaths >> 8) & 0xFF);
    const int bleu = static_cast<int>(pixel & 0xFF) - ((KCouleurMaths >> 16) & 0xFF);
    if (std::abs(rouge) + std::abs(vert) + std::abs(bleu) < 90) ++pixels;
  }
  EXPECT_GT(pixels, 20);
}

// The demonstration base's teacher asks on his timetable tab where his Monday 08:00
// lesson of the second week could go, through the listener, the session's dispatch and the
// registry: refused until his profile lets him move his lessons, then one answer per place of the
// week from the loaded base's substitutes' set, and the trial of the lesson leaves no course
// behind.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersLessonEvaluationGoesThroughTheListener) {
  auto& profs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBaseServeur);
  uint32_t dupont = 0;
  for (uint32_t prof : profs)
    if (profs.Donnees(prof).Nom == "DUPONT") dupont = prof;
  ASSERT_NE(dupont, 0u);
  const uint32_t numeroProfil = profs.Donnees(dupont).NumeroAutorisation;
  auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBaseServeur);
  uint32_t lundi = 0;
  for (uint32_t lien : liens) {
    const TypeRelationCoursRessource& relation = liens.Donnees(lien);
    if (relation.GenreRessource == TypeGenreRessource::Professeur &&
        relation.NumeroRessource == dupont && cours.Donnees(relation.NumeroCours).Place == 0)
      lundi = relation.NumeroCours;
  }
  ASSERT_NE(lundi, 0u);
  const auto coursAvant = cours.ListeNumeros().Items();

  boost::json::object parametres;
  parametres["numeroSemaine"] = 2;
  parametres["cours"] = {{"N", std::to_string(lundi)}};
  const auto evaluer = [&] {
    boost::json::object reponse;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
      reponse =
          AppelerRacine(navigateur, "EvaluationCours",
                        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, parametres));
    });
    return reponse;
  };
  const boost::json::object sansDroit = evaluer();
  TypeAutorisationProfesseur profil;
  ASSERT_TRUE(profils.LireArticleSiExistant(numeroProfil, profil));
  profil.AutInternet.AutGestionSemaine.DeplacerMesCours = true;
  profils.Modifier(numeroProfil, profil);
  const boost::json::object reponse = evaluer();
  ASSERT_TRUE(sansDroit.contains("_Signature_")) << boost::json::serialize(sansDroit);
  EXPECT_TRUE(sansDroit.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(sansDroit);
  ASSERT_FALSE(reponse.empty());
  ASSERT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const boost::json::array& places = reponse.at("donnees").at("places").as_array();
  ASSERT_EQ(places.size(),
            ParametresDeBase<TParametresGrille>(*FBaseServeur).GetPlacesParSemaine());
  // Its own place is free to it.
  EXPECT_FALSE(places[0].as_object().contains("diag")) << boost::json::serialize(places[0]);
  EXPECT_EQ(cours.ListeNumeros().Items(), coursAvant);
}

// Léa given a course of study of the origin, whose one booklet teaching is maths (her class's
// maths service): the teacher's download of her booklet through the listener, its text.
class EspacesApplicationServeurHttpLivretFiliere
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  std::string LivretDeLea(TypeOrigineCreationFiliere AOrigine, const char* ANom) {
    return LivretDeLeaEnPdf(FiliereDeLea(AOrigine), ANom);
  }

  // Léa's course of study of the origin, its one booklet teaching maths.
  uint32_t FiliereDeLea(TypeOrigineCreationFiliere AOrigine) {
    const uint32_t lea = EleveDuServeur("PETIT");
    EXPECT_NE(lea, 0u);
    auto& filieres = TableDeBase<TXiFiliere>(*FBaseServeur);
    TypeFiliere filiere = filieres.NouvelArticle();
    filiere.OrigineCreation = AOrigine;
    filiere.LibelleCourt = "FILIERE LEA";
    const uint32_t numeroFiliere = filieres.Creer(filiere);
    auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
    TypeEleve eleve = eleves.Donnees(lea);
    eleve.NumeroFiliere = numeroFiliere;
    eleves.Modifier(lea, eleve);
    auto& metaMatieres = TableDeBase<TXiMetaMatiere>(*FBaseServeur);
    TypeMetaMatiere meta = metaMatieres.NouvelArticle();
    meta.Libelle = "MATHEMATIQUES";
    const uint32_t numeroMeta = metaMatieres.Creer(meta);
    TableDeBase<TXiEnseignementLivretScolaire>(*FBaseServeur)
        .Creer(TypeEnseignementLivretScolaire{0, numeroFiliere, numeroMeta, EnsCommun, 1});
    auto& services = TableDeBase<TXiService>(*FBaseServeur);
    auto& matieres = TableDeBase<TXiMatiere>(*FBaseServeur);
    for (const uint32_t service : services) {
      const TypeService& article = services.Donnees(service);
      if (article.GenreService != GS_Matiere || !matieres.ArticleExiste(article.NumeroMatiere) ||
          matieres.Donnees(article.NumeroMatiere).Libelle != "MATHEMATIQUES")
        continue;
      TableDeBase<TXiCorrespondanceLivretScolaire>(*FBaseServeur)
          .Creer(TypeCorrespondanceLivretScolaire{0, numeroMeta, EnsCommun, service, lea});
      break;
    }
    return lea;
  }

  std::string LivretDeLeaEnPdf(uint32_t AEleve, const char* ANom) {
    boost::json::object racine;
    TReponseClientHttp fichier;
    AvecNavigateur([&] {
      TClientEssai professeur;
      SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
      boost::json::object donnees =
          SaisieSignee(AEleve, TypeGenreOngletInternet::Onglet_LivretScolaire);
      boost::json::object& parametres = donnees["donnees"].as_object();
      parametres["genreGenerationPDF"] =
          static_cast<int64_t>(TypeHttpGenerationPDF::LivretScolaire);
      parametres["eleve"] = boost::json::object{{"N", std::to_string(AEleve)}};
      racine = AppelerRacine(professeur, "GenerationPDF", donnees);
      const boost::json::object reponse = TClientEssai::Reponse(racine);
      if (!reponse.contains("url")) return;
      fichier = Requete("GET", "/calvane/" + std::string(reponse.at("url").at("V").as_string()));
    });
    EXPECT_TRUE(TClientEssai::Reponse(racine).contains("url")) << boost::json::serialize(racine);
    EXPECT_EQ(fichier.Statut, 200) << fichier.Raison;
    if (fichier.Corps.rfind("%PDF-", 0) != 0) return {};
    const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
    const std::filesystem::path pdf = artefacts / (std::string(ANom) + ".pdf");
    std::ofstream(pdf, std::ios::binary) << fichier.Corps;
    EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", pdf.string()})
                  .find("No syntax or stream encoding errors found"),
              std::string::npos);
    const std::filesystem::path image = artefacts / (std::string(ANom) + "-page1");
    ExecuterLecteurPdf({"/usr/bin/pdftoppm", "-png", "-singlefile", "-f", "1", "-l", "1",
                        pdf.string(), image.string()});
    EXPECT_TRUE(std::filesystem::exists(image.string() + ".png"));
    return ExecuterLecteurPdf({"/usr/bin/pdftotext", pdf.string(), "-"});
  }
};

// A Terminale S pupil: the baccalaureate cover, then the inner page of maths with her terms,
// the group's figures and the competence scale.
TEST_F(EspacesApplicationServeurHttpLivretFiliere, AGeneralStreamPupilsBookletPrintsItsInnerPage) {
  const std::string texte = LivretDeLea(OCF_Pre_Lycee_TerS, "livret-scolaire-filiere-generale");
  for (const char* attendu :
       {"du baccalauréat", "scientifique S", "vie et de la terre", "Classe terminale série S",
        "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S", "MATHEMATIQUES", "Trim1",
        "Effectif du groupe :", "Répartition des moyennes",
        "Compétences attendues :", "professeur(s)"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

// The teacher reads Léa's stream booklet: the common teachings' title, then maths with her
// terms and the year, her first term's average and the group's share above 12.
TEST_F(EspacesApplicationServeurHttpLivretFiliere, TheStreamBookletsLinesGoThroughTheListener) {
  const uint32_t lea = FiliereDeLea(OCF_Pre_Lycee_TerS);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Classe.empty());
  boost::json::object livret;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_LivretScolaire, boost::json::object());
    appel["xml"] = "<LivretScolaire><GenreAffichage>0</GenreAffichage><Eleve N=\"" +
                   std::to_string(lea) + "\" G=\"4\"/><Classe N=\"" + demo.Classe +
                   "\" G=\"1\"/><AvecDonneesClasse>true</AvecDonneesClasse></LivretScolaire>";
    livret = AppelerRacine(professeur, "LivretScolaire", appel);
  });
  ASSERT_TRUE(livret.contains("donnees")) << boost::json::serialize(livret);
  const boost::json::object& donnees = livret.at("donnees").as_object();
  EXPECT_EQ(donnees.at("avecFiliere"), true) << boost::json::serialize(donnees);
  const boost::json::array& lignes = donnees.at("eleve").at("listeLivret").as_array();
  ASSERT_EQ(lignes.size(), 5u) << boost::json::serialize(donnees);
  EXPECT_EQ(lignes[0].at("L").as_string(),
            "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S");
  EXPECT_EQ(lignes[1].at("L").as_string(), "MATHEMATIQUES");
  EXPECT_EQ(lignes[1].at("periode").at("L").as_string(), "Trim1");
  EXPECT_EQ(lignes[1].at("moyEleve").at("V").as_string(), "15,00");
  EXPECT_EQ(lignes[4].at("periode").at("L").as_string(), "Année");
  EXPECT_EQ(lignes[4].at("derniereligne"), true);
  const boost::json::array& classe = donnees.at("classe").at("listeLivret").as_array();
  ASSERT_EQ(classe.size(), 5u);
  EXPECT_DOUBLE_EQ(classe[1].at("sup12").as_double(), 100.0);
}

// A second-year CAP pupil: the CAP cover, then the vocational table.
TEST_F(EspacesApplicationServeurHttpLivretFiliere, ACAPPupilsBookletPrintsTheVocationalTable) {
  const std::string texte = LivretDeLea(OCF_Pre_Pro_CAP2Services, "livret-scolaire-filiere-cap");
  for (const char* attendu :
       {"CERTIFICAT D'APTITUDE PROFESSIONNELLE", "CLASSE DE DEUXIÈME ANNÉE DE CAP",
        "Nom, prénom de l'élève", "Effectif de la division", "ÉVALUATION CHIFFRÉE",
        "APPRÉCIATION DES PROFESSEURS", "Trim1", "15.00"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  EXPECT_EQ(texte.find("Compétences attendues"), std::string::npos) << texte;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base with a second pupil of 4A, Tom, and the motive "Malade"; numbers
// travel in clear, so that the entry may name the motive's row.
class EspacesApplicationServeurHttpAppelDeuxElevesDemo
    : public EspacesApplicationServeurHttpAppelDemo {
 protected:
  EspacesApplicationServeurHttpAppelDeuxElevesDemo() {
    FOptionsDonnees = {"--base-demo-vie-scolaire", "--base-demo-deux-eleves"};
    FNumerosEnClair = true;
  }

  // The entry of the sheet with the motive the new absences take.
  boost::json::object SaisirAvecMotif(TClientEssai& ANavigateur,
                                      const std::vector<std::string>& AAbsents, uint32_t AMotif) {
    boost::json::array eleves;
    for (const std::string& numero : AAbsents)
      eleves.push_back(boost::json::object{{"N", numero}, {"G", 4}, {"Absent", true}});
    boost::json::object cours{{"N", FCours.at("N")}, {"G", FCours.at("G")}};
    const boost::json::object saisie =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Absences,
                    {{"Cours", cours},
                     {"Date", FCours.at("DateDuCours")},
                     {"ListeEleves", eleves},
                     {"Motif", boost::json::object{{"N", std::to_string(AMotif)}}}});
    return SaisirEtAttendre(ANavigateur, "SaisieAbsences", saisie);
  }

  // The pupil's presence page over one day ("dd/mm/yyyy hh:mm:ss"), as its XML.
  std::string Presence(TClientEssai& ANavigateur, const std::string& AJour) {
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Absences, boost::json::object());
    appel["xml"] = "<PagePresence><DateDebut>" + AJour + "</DateDebut><DateFin>" + AJour +
                   "</DateFin></PagePresence>";
    return XmlDeReponse(AppelerRacine(ANavigateur, "PagePresence", appel));
  }
};

// The pupil of the sheet that bears the label.
std::string EleveNommeSurFeuille(const std::string& AXml, const std::string& ALibelle) {
  return Capture(AXml, "<Eleve N=\"([^\"]+)\"[^>]*L=\"" + ALibelle + "\"");
}

// The teacher ticks both pupils of the sheet absent, with the motive "Malade", on a Monday of
// Léa's internship: Tom gets the absence and its motive, which his next presence page shows and
// his page before did not; Léa, in internship, gets none.
TEST_F(EspacesApplicationServeurHttpAppelDeuxElevesDemo,
       TwoPupilsTickedGiveTheOneNotInInternshipAnAbsenceHisPresencePageShows) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  ASSERT_NE(tom, 0u);
  auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBaseServeur);
  uint32_t malade = 0;
  for (const uint32_t numero : motifs)
    if (motifs.Donnees(numero).Libelle == "Malade") malade = numero;
  ASSERT_NE(malade, 0u);
  std::string feuille, jour, avant, apres;
  boost::json::object rapport;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    feuille = Feuille(professeur);
    jour = LundiDuStageDeLea(std::string(FCours.at("DateDuCours").at("V").as_string()));
    FCours["DateDuCours"] = boost::json::object{{"_T", 7}, {"V", jour}};
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "tom.bernard", "tom.bernardDemo6");
    avant = Presence(eleve, jour);
    rapport = SaisirAvecMotif(
        professeur,
        {EleveNommeSurFeuille(feuille, "PETIT Léa"), EleveNommeSurFeuille(feuille, "BERNARD Tom")},
        motifs.Donnees(malade).Ident);
    apres = Presence(eleve, jour);
  });
  ASSERT_FALSE(EleveNommeSurFeuille(feuille, "BERNARD Tom").empty()) << feuille;
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  EXPECT_EQ(AbsencesDuServeur(lea), 0u);
  const std::vector<uint32_t> absences =
      TableDeBase<TXiAbsenceEleve>(*FBaseServeur).AbsencesDEleve(tom);
  ASSERT_EQ(absences.size(), 1u);
  EXPECT_EQ(TableDeBase<TXiAbsenceEleve>(*FBaseServeur).Donnees(absences[0]).NumeroMotif, malade);
  // An absence of the page is an event row, with its kind; the page's permissions name the kind
  // too, without one.
  EXPECT_EQ(avant.find("<Absence G="), std::string::npos) << avant;
  EXPECT_NE(apres.find("<Absence G="), std::string::npos) << apres;
  EXPECT_NE(apres.find("Malade"), std::string::npos) << apres;
}

// The data server runs the base-administration and forecast services: the loaded base's client
// list holds them, and a forecast class made through it is made on the data server, whose new
// row reaches the loaded base.
TEST_F(EspacesApplicationServeurHttpBaseDemo,
       TheForecastAndAdministrationServicesRunOnTheDataServer) {
  auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
  TListeProxiesServicesInvocables* courante = machine->BaseAffichee()->GetServicesCourants();
  ASSERT_NE(dynamic_cast<TProxiesBaseCliente*>(courante), nullptr);
  for (const TGUID& service :
       {IServiceClassePrev::IID, IServiceServicePrevisionnel::IID, IServiceStructurePRV::IID,
        IServiceClasseHistorique::IID, IServiceInformationBase::IID, IServiceGestionDEP::IID})
    EXPECT_TRUE(courante->ProxyRecense(service)) << service.Texte();
  ASSERT_TRUE(courante->ProxyRecense(IServiceClassePrev::IID));
  uint32_t cree = 0;
  // The stand-in sends the new row as a notification beside its answer: when the answer is read
  // first, the created number, which travels as the row's Ident, names no row of the loaded base
  // yet. The row itself is what this case judges.
  try {
    courante->GetProxyParInterface<IServiceClassePrev>()->Creer("Atelier", true, cree);
  } catch (const EExceptionArticleInexistant&) {
  }
  EXPECT_TRUE(
      JournalDonneesContient("SERVICE " + IServiceClassePrev::IID.Texte() + " METHODE 4 Creer"));
  auto& classes = TableDeBase<TXiClassePrev>(*FBaseServeur);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  while (classes.ClassePrevDeNom("Atelier") == 0 && std::chrono::steady_clock::now() < limite)
    FBoucle.TraiterUnMessage();
  FBoucle.ArreterMinuterie(reveil);
  EXPECT_NE(classes.ClassePrevDeNom("Atelier"), 0u);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base with the year's and the grid's operations run on the data server.
class EspacesApplicationServeurHttpOperationsAnneeDemo
    : public EspacesApplicationServeurHttpBaseDemo {
 protected:
  EspacesApplicationServeurHttpOperationsAnneeDemo() {
    FOptionsDonnees = {"--base-demo-operations-annee"};
  }

  // Pumps the main loop until ACondition holds, 20 seconds at most; whether it holds.
  bool AttendreQue(const std::function<bool()>& ACondition) {
    bool echu = false;
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(20), false, [&] { echu = true; });
    while (!ACondition() && !echu) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(minuterie);
    return ACondition();
  }

  TRuzBase& ImageServeur() {
    auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
        TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
    return *machine->BaseAffichee();
  }
};

// The teacher's lessons of a "PageEmploiDuTemps" reply, as "subject date" in reply order.
std::vector<std::string> LeconsDeLaSemaine(const boost::json::object& AReponse) {
  std::vector<std::string> lecons;
  const boost::json::value* donnees = AReponse.if_contains("donnees");
  const boost::json::value* liste =
      donnees && donnees->is_object() ? donnees->as_object().if_contains("ListeCours") : nullptr;
  if (!liste || !liste->is_array()) return lecons;
  for (const boost::json::value& cours : liste->as_array()) {
    std::string lecon;
    for (const boost::json::value& contenu : cours.at("Contenus").as_array())
      if (contenu.at("G") == static_cast<int>(TypeHttpRessource::HttpRessource_Matiere))
        lecon = std::string(contenu.at("L").as_string());
    lecons.push_back(lecon + " " + std::string(cours.at("DateDuCours").at("V").as_string()));
  }
  std::sort(lecons.begin(), lecons.end());
  return lecons;
}

// The data server moves its year two weeks later: the teacher's next timetable of week 1, read
// through the listener, shows the lessons his week 3 showed before, on the same days, his
// week-3 history lesson among them.
TEST_F(EspacesApplicationServeurHttpOperationsAnneeDemo,
       AYearMovedTwoWeeksLaterShowsTheThirdWeeksLessonsInTheFirst) {
  const auto semaine = [](uint32_t ANumero) {
    return SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps,
                       boost::json::object{{"NumeroSemaine", ANumero}});
  };
  TClientEssai navigateur;
  boost::json::object premiereAvant, troisiemeAvant;
  AvecNavigateur([&] {
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    premiereAvant = AppelerRacine(navigateur, "PageEmploiDuTemps", semaine(1));
    troisiemeAvant = AppelerRacine(navigateur, "PageEmploiDuTemps", semaine(3));
  });
  const std::vector<std::string> troisieme = LeconsDeLaSemaine(troisiemeAvant);
  ASSERT_EQ(troisieme.size(), 2u) << boost::json::serialize(troisiemeAvant);
  EXPECT_EQ(troisieme[0].rfind("HISTOIRE ", 0), 0u) << troisieme[0];
  EXPECT_EQ(troisieme[1].rfind("MATHEMATIQUES ", 0), 0u) << troisieme[1];
  const std::vector<std::string> premiere = LeconsDeLaSemaine(premiereAvant);
  ASSERT_EQ(premiere.size(), 1u) << boost::json::serialize(premiereAvant);
  EXPECT_EQ(premiere[0].rfind("MATHEMATIQUES ", 0), 0u) << premiere[0];

  const auto& annee = ParametresDeBase<TParametresAnnee>(*FBaseServeur);
  const TDateTime debut = annee.GetPremiereDate();
  essai::DeplacerAnneeSurServeurDonnees(*FBaseServeur, ImageServeur(), 14);
  auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
  ASSERT_TRUE(AttendreQue([&] {
    if (annee.GetPremiereDate() != debut + 14) return false;
    for (const uint32_t numero : cours.ListeNumeros().Items())
      if (cours.ArticleExiste(numero) && cours.Donnees(numero).Place == 30)
        return cours.Donnees(numero).DomaineCours.Contient(1);
    return false;
  }));

  boost::json::object premiereApres;
  AvecNavigateur(
      [&] { premiereApres = AppelerRacine(navigateur, "PageEmploiDuTemps", semaine(1)); });
  EXPECT_EQ(LeconsDeLaSemaine(premiereApres), troisieme) << boost::json::serialize(premiereApres);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A calendar link opens a timetable to whoever holds it, without a login: Tom's timetable page
// gives him his own link, never Léa's; and a tampered link's error reply shows nothing of what
// the token deciphers to.
TEST_F(EspacesApplicationServeurHttpAppelDeuxElevesDemo,
       ACalendarLinkIsMadeOnlyForThePupilThePageShowsAndATamperedOneTellsNothing) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(tom, 0u);
  const auto page = [](uint32_t AEleve) {
    return SigneeEleve(
        TypeGenreOngletInternet::Onglet_EmploiDuTemps,
        {{"Ressource", {{"N", std::to_string(AEleve)}, {"G", 4}}}, {"NumeroSemaine", 1}});
  };
  boost::json::object sienne, autre;
  TReponseClientHttp alteree;
  std::string jeton;
  AvecNavigateur([&] {
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "tom.bernard", "tom.bernardDemo6");
    sienne = AppelerRacine(eleve, "PageEmploiDuTemps", page(tom));
    autre = AppelerRacine(eleve, "PageEmploiDuTemps", page(lea));
    const boost::json::value* lien =
        sienne.at("donnees").as_object().if_contains("ParametreExportiCal");
    if (lien == nullptr) return;
    jeton = std::string(lien->at("V").as_string());
    std::string faux = jeton;
    faux[5] = faux[5] == '0' ? '1' : '0';
    alteree = Requete("GET", "/calvane/ical/Tom.ics?icalsecurise=" + faux);
  });
  ASSERT_FALSE(jeton.empty()) << boost::json::serialize(sienne);
  EXPECT_FALSE(autre.at("donnees").as_object().contains("ParametreExportiCal"))
      << boost::json::serialize(autre);
  EXPECT_NE(alteree.Statut, 200);
  EXPECT_EQ(alteree.Corps.find(jeton.substr(6)), std::string::npos) << alteree.Corps;
  EXPECT_NE(alteree.Corps.find("<p>Le texte déchiffré n'est pas une valeur entière correcte</p>"),
            std::string::npos)
      << alteree.Corps;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The grade module's report code counts a printed report card's punishments in the base the
// server publishes: two of Léa's in the period count, one before it does not.
TEST_F(EspacesApplicationServeurHttpBaseDemo, TheGradeModuleCountsPunishmentsInThePublishedBase) {
  ASSERT_EQ(TSingletonBaseCouranteNotes::Instance().Base(), static_cast<TBaseXi*>(FBaseServeur));
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TDateTime debut = EncoderDate(2025, 10, 1), fin = EncoderDate(2025, 10, 31);
  auto& natures = TableDeBase<TXiNaturePunition>(*FBaseServeur);
  TypeNaturePunition retenue = natures.NouvelArticle();
  retenue.Libelle = "Retenue";
  const uint32_t nature = natures.Creer(retenue);
  auto& punitions = TableDeBase<TXiPunition>(*FBaseServeur);
  for (const TDateTime date : {debut - 3, debut + 2, fin}) {
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = lea;
    punition.NumeroNaturePunition = nature;
    punition.DateDemande = date;
    punitions.Creer(punition);
  }
  TableDeBase<TXiEleve>(*FBaseServeur).Courant().Acceder(lea);
  EXPECT_EQ(NombrePunitionsEleveCourantEntre(debut, fin), 2);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Whether a call's reply carries the error of its handler.
bool AvecErreur(const boost::json::object& AReponse) {
  const boost::json::value* signature = AReponse.if_contains("_Signature_");
  return signature && signature->is_object() && signature->as_object().contains("Erreur");
}

// A call signed with the tab and, in a parent's space, with the child followed.
boost::json::object SigneeMembre(TypeGenreOngletInternet AOnglet, const boost::json::value* AMembre,
                                 boost::json::object AParametres) {
  boost::json::object appel = SigneeEleve(AOnglet, std::move(AParametres));
  if (AMembre) appel["_Signature_"].as_object()["membre"] = *AMembre;
  return appel;
}

// The demonstration as scripts/demo serves it: school life published to the families, the
// medical tab beside it.
class EspacesApplicationServeurHttpVieScolaireDemo : public EspacesApplicationServeurHttpAppelDemo {
 protected:
  EspacesApplicationServeurHttpVieScolaireDemo() {
    FOptionsDonnees = {"--base-demo-vie-scolaire", "--base-demo-infos-medicales"};
  }

  // The family's presence page over the lesson's day, as its XML; a parent names the child.
  std::string Presence(TClientEssai& ANavigateur, const boost::json::value* AMembre) {
    const std::string jour(FCours.at("DateDuCours").at("V").as_string());
    boost::json::object appel = SigneeMembre(TypeGenreOngletInternet::Onglet_Absences, AMembre, {});
    appel["xml"] = "<PagePresence><DateDebut>" + jour.substr(0, 10) + " 00:00:00</DateDebut>" +
                   "<DateFin>" + jour.substr(0, 10) + " 23:59:00</DateFin></PagePresence>";
    return XmlDeReponse(AppelerRacine(ANavigateur, "PagePresence", appel));
  }
};

// The teacher's roll call that marks Léa absent reaches her school-life tab and her father's;
// before it, both say there is nothing that day, not that nothing is published.
TEST_F(EspacesApplicationServeurHttpVieScolaireDemo,
       TheRollCallsAbsenceReachesThePupilAndHerFather) {
  std::string avantEleve, avantParent, apresEleve, apresParent;
  boost::json::object rapport;
  AvecNavigateur([&] {
    TClientEssai professeur, eleve, parent;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    const std::string feuille = Feuille(professeur);
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    const boost::json::object parametres =
        SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    const boost::json::value& lea = parametres.at("ressource").at("listeRessources").at(0);
    avantEleve = Presence(eleve, nullptr);
    avantParent = Presence(parent, &lea);
    rapport = Saisir(professeur, {{EleveDeFeuille(feuille), true}});
    apresEleve = Presence(eleve, nullptr);
    apresParent = Presence(parent, &lea);
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  for (const std::string* avant : {&avantEleve, &avantParent}) {
    EXPECT_EQ(avant->find("<Absence G="), std::string::npos) << *avant;
    EXPECT_EQ(avant->find("aucune donnée publiée"), std::string::npos) << *avant;
  }
  for (const std::string* apres : {&apresEleve, &apresParent})
    EXPECT_NE(apres->find("<Absence G="), std::string::npos) << *apres;
}

// The staff member follows up Léa's lateness of the sixth Monday with her father: the day's
// follow-ups show the lateness as the head line, then the phone call with its staff member,
// its father and its comment.
TEST_F(EspacesApplicationServeurHttpVieScolaireDemo, TheStaffReadsTheFollowUpOfLeasLateness) {
  using O = TypeGenreOngletInternet;
  const uint32_t lea = EleveDuServeur("PETIT");
  auto& retards = TableDeBase<TXiRetard>(*FBaseServeur);
  const std::vector<uint32_t> retardsLea = retards.RetardsDEleve(lea);
  ASSERT_EQ(retardsLea.size(), 1u);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(*FBaseServeur),
                         TableDeBase<TXiLibelleHoraire>(*FBaseServeur),
                         ParametresDeBase<TParametresGrille>(*FBaseServeur),
                         ParametresDeBase<TParametresAnnee>(*FBaseServeur));
  const std::string jour = THttpChaine::TDateTimeToString(
      false, std::floor(places.DateHeureDePlace(retards.Place(retardsLea[0]), false)));
  std::string xml;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object parametres =
        SeConnecter(navigateur, "viescolaire.html", "claire.martin", "claire.martinDemo4");
    const boost::json::value& classe =
        parametres.at("Ressource").at("Ressource").at("Classe").at(0);
    boost::json::object appel = SigneeEleve(O::Onglet_SuivisAbsenceRetard, {});
    appel["xml"] = "<ListeEleves><Ressource N=\"" + std::string(classe.at("N").as_string()) +
                   "\" G=\"1\"/></ListeEleves>";
    const boost::json::object eleves = AppelerRacine(navigateur, "ListeEleves", appel);
    const boost::json::value& eleve = eleves.at("donnees").at("listeEleves").at(0);
    appel["xml"] = "<PageSuivisAbsenceRetard><Eleve N=\"" + std::string(eleve.at("N").as_string()) +
                   "\" G=\"4\"/><DateDebut>" + jour + "</DateDebut></PageSuivisAbsenceRetard>";
    xml = XmlDeReponse(AppelerRacine(navigateur, "PageSuivisAbsenceRetard", appel));
  });
  const size_t tete = xml.find("<estPere");
  const size_t appelPere = xml.find("PETIT Paul");
  ASSERT_NE(tete, std::string::npos) << jour << " " << xml;
  ASSERT_NE(appelPere, std::string::npos) << xml;
  EXPECT_LT(tete, appelPere) << xml;
  EXPECT_NE(xml.find("de 10"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Téléphone"), std::string::npos) << xml;
  EXPECT_NE(xml.find("MARTIN Claire"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Le père confirme : bus en retard"), std::string::npos) << xml;
}

// The demonstration's mail goes to the mail-server stand-in of tools/, which keeps each mail
// in a folder, as scripts/demo sets it.
class EspacesApplicationServeurHttpCourrielDemo
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  void AvantDemarrage() override {
    FCourriels = LancerProgramme(CALVANE_SERVEUR_COURRIEL_ESSAI, {FDossierCourriels.string()},
                                 std::chrono::seconds(30));
    FCourrielsLance = true;
    ASSERT_EQ(FCourriels.PremiereLigne.rfind("PORT ", 0), 0u) << FCourriels.PremiereLigne;
    TypeParametresSmtp smtp = ParametresSmtpParDefaut();
    smtp.Confirmes = true;
    smtp.NomServeur = "127.0.0.1";
    smtp.PortTcpServeur = static_cast<uint16_t>(std::stoul(FCourriels.PremiereLigne.substr(5)));
    smtp.NomExpediteur = "Collège de la Démonstration";
    smtp.AdresseExpediteur = "vie.scolaire@college.demo";
    smtp.IgnorerStartTls = true;
    smtp.TimeOut = 10000;
    TStockageParametresInternet::Ecrire(smtp);
  }

  void TearDown() override {
    EspacesApplicationServeurHttpBaseDemoNumerosEnClair::TearDown();
    if (FCourrielsLance) TerminerProgramme(FCourriels.Processus);
  }

  // The mails the stand-in kept, in the order they came.
  std::vector<std::string> Courriels() const {
    std::vector<std::string> courriels;
    for (int numero = 1;; ++numero) {
      std::ifstream fichier(FDossierCourriels / ("courriel-" + std::to_string(numero) + ".eml"));
      if (!fichier) return courriels;
      courriels.emplace_back(std::istreambuf_iterator<char>(fichier),
                             std::istreambuf_iterator<char>());
    }
  }

  std::filesystem::path FDossierCourriels = FEnvironnement.Dossier() / "courriels";
  TProgrammeEnfant FCourriels;
  bool FCourrielsLance = false;
};

// Léa forgot her password: the pupils' space mails her the security key and her login through
// the school's mail server, she gives the key back with a new password, the data server takes
// it, and she logs in with it; the old one no longer opens her space.
TEST_F(EspacesApplicationServeurHttpCourrielDemo, AForgottenPasswordIsRecoveredByMail) {
  boost::json::object etape1, reponse, etape3;
  std::vector<std::string> courriels;
  std::string cle;
  TClientEssai navigateur;
  AvecNavigateur([&] {
    Ouvrir(navigateur, "VecteurNavigateu");
    etape1 = Appeler(
        navigateur, "RecupererInfosConnexion",
        {{"etape", 1},
         {"donnee",
          boost::json::serialize(boost::json::object{{"courriel", "lea.petit@famille.demo"}})}});
    courriels = Courriels();
    if (courriels.size() != 1) return;
    cle = Capture(courriels[0], ": ([A-Za-z0-9]{4}(?:-[A-Za-z0-9]{4}){3})<br>");
    // The new password goes under the installation's public key, as the page gives it.
    const TReponseClientHttp page = Requete("GET", "/calvane/eleve.html");
    const std::string donnee =
        UuidDePage(Capture(page.Corps, "MR:'([0-9A-F]+)'"), Capture(page.Corps, "ER:'([0-9A-F]+)'"),
                   boost::json::serialize(boost::json::object{
                       {"codeSecurite", cle}, {"iv", navigateur.Vecteur}, {"mdp", "Nouveau34"}}));
    reponse = AppelerRacine(navigateur, "RecupererInfosConnexion",
                            {{"donnees", boost::json::object{{"etape", 3}, {"donnee", donnee}}}});
  });
  // The data server takes the password and tells the server, then answers the recovery. Each
  // call of the recovery weighs on the address's standing: the browser asks again for that
  // answer after longer and longer pauses, while the server's loop runs.
  EXPECT_TRUE(JournalDonneesContient("MOT DE PASSE MODIFIE"));
  EXPECT_TRUE(CompteAvecMotDePasse("lea.petit", "Nouveau34"));
  std::chrono::milliseconds pause(50);
  for (int essai = 0; essai < 8 && reponse.contains("_SignatureAttente_"); ++essai, pause *= 2) {
    bool echu = false;
    const auto reveil = FBoucle.DemarrerMinuterie(pause, false, [&] { echu = true; });
    while (!echu) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(reveil);
    const boost::json::object attente{{"_SignatureAttente_", reponse.at("_SignatureAttente_")},
                                      {"donnees", boost::json::object()}};
    AvecNavigateur(
        [&] { reponse = AppelerRacine(navigateur, "RecupererInfosConnexion", attente); });
  }
  etape3 = TClientEssai::Reponse(reponse);
  EXPECT_EQ(etape1.at("MailEnvoye"), true) << boost::json::serialize(etape1);
  ASSERT_EQ(courriels.size(), 1u);
  EXPECT_NE(courriels[0].find("TO: <lea.petit@famille.demo>"), std::string::npos) << courriels[0];
  EXPECT_NE(courriels[0].find("lea.petit"), std::string::npos) << courriels[0];
  ASSERT_FALSE(cle.empty()) << courriels[0];
  EXPECT_EQ(etape3.at("Etape"), 3) << boost::json::serialize(etape3);
  EXPECT_EQ(etape3.at("EstEchec"), false) << boost::json::serialize(etape3);

  std::string nouveau, ancien;
  AvecNavigateur([&] {
    TClientEssai eleve;
    try {
      SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitNouveau34");
    } catch (const std::exception& erreur) {
      nouveau = erreur.what();
    }
    TClientEssai autre;
    try {
      SeConnecter(autre, "eleve.html", "lea.petit", "lea.petitDemo1");
      ancien = "admis";
    } catch (const std::exception& erreur) {
      ancien = erreur.what();
    }
  });
  EXPECT_EQ(nouveau, "");
  EXPECT_NE(ancien, "admis");
}

// The three mobile spaces of the demonstration publish their tabs: the pupil's and her father's
// those their spaces publish, the teacher's those his profile opens; each tab's page then
// answers through the listener, without error and without ending the session.
TEST_F(EspacesApplicationServeurHttpBaseDemo, EachMobileSpacePublishesItsTabsAndEachTabAnswers) {
  using O = TypeGenreOngletInternet;
  struct Cas {
    const char* Page;
    const char* Login;
    const char* Cle;
    std::vector<int64_t> Onglets;
  };
  const std::vector<int64_t> famille = {7, 16, 89, 88, 12};
  const Cas cas[] = {
      {"mobile.eleve.html", "lea.petit", "lea.petitDemo1", famille},
      {"mobile.parent.html", "paul.petit", "paul.petitDemo2", famille},
      {"mobile.professeur.html", "jean.dupont", "jean.dupontDemo3", {16, 10, 29}},
  };
  for (const Cas& c : cas) {
    std::vector<int64_t> onglets;
    std::map<int64_t, boost::json::object> reponses;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      const boost::json::object parametres = SeConnecter(navigateur, c.Page, c.Login, c.Cle);
      for (const auto& onglet : parametres.at("Mobile").at("Onglet").as_array())
        onglets.push_back(onglet.at("G").as_int64());
      // The parent follows his child; the pupil's transcript is of her first grading period.
      const boost::json::value* enfant = nullptr;
      if (const auto* ressource =
              parametres.at("ressource").as_object().if_contains("listeRessources"))
        enfant = &ressource->as_array().at(0);
      const boost::json::value& decrit = parametres.at("Ressource").at("Ressource");
      const boost::json::object& eleve =
          (decrit.is_array() ? decrit.as_array().at(0) : decrit).as_object();
      std::string periode;
      if (const auto* liste = eleve.if_contains("Onglet"))
        for (const auto& onglet : liste->as_array())
          if (onglet.at("G").as_int64() == NumeroOnglet(O::Onglet_Releve) &&
              onglet.as_object().contains("Periode"))
            periode = onglet.at("Periode").at(0).at("N").as_string();
      for (const int64_t numero : onglets) {
        const auto onglet = static_cast<O>(numero);
        boost::json::object appel = SigneeMembre(onglet, enfant, {});
        std::string nom;
        switch (onglet) {
          case O::Onglet_Accueil:
            nom = "PageAccueil";
            break;
          case O::Onglet_EmploiDuTemps:
            nom = "PageEmploiDuTemps";
            break;
          case O::Onglet_CDT_Contenu:
          case O::Onglet_CDT_TAF:
            nom = "PageCahierDeTexte";
            appel["donnees"] =
                boost::json::object{{"Domaine", boost::json::object{{"_T", 8}, {"V", "[1..52]"}}}};
            break;
          case O::Onglet_Releve:
            nom = "PageReleve";
            appel["xml"] = "<PageReleve><Eleve N=\"" + std::string(eleve.at("N").as_string()) +
                           "\" G=\"4\"/><Periode N=\"" + periode + "\" G=\"2\"/></PageReleve>";
            break;
          case O::Onglet_Menus:
            nom = "PageMenus";
            appel["xml"] = "<PageMenus><NumeroSemaine>2</NumeroSemaine></PageMenus>";
            break;
          case O::Onglet_Saisie_Absences:
            nom = "PageMobileListeCours";
            break;
          default:
            throw std::runtime_error("onglet sans page : " + std::to_string(numero));
        }
        reponses[numero] = AppelerRacine(navigateur, nom, appel);
      }
    });
    EXPECT_EQ(onglets, c.Onglets) << c.Page;
    for (const auto& [onglet, reponse] : reponses)
      EXPECT_FALSE(AvecErreur(reponse))
          << c.Page << " " << onglet << " " << boost::json::serialize(reponse);
  }
}

// The staff member's first display offers the classes she follows; she takes the pupils of
// one, then the follow-ups of the chosen pupil's day, without any error; the same day without
// a pupil is still refused.
TEST_F(EspacesApplicationServeurHttpBaseDemo,
       TheStaffChoosesAPupilOfHerClassThenReadsHerFollowUps) {
  using O = TypeGenreOngletInternet;
  boost::json::array classes;
  boost::json::object eleves, suivis, sansEleve;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object parametres =
        SeConnecter(navigateur, "viescolaire.html", "claire.martin", "claire.martinDemo4");
    classes = parametres.at("Ressource").at("Ressource").at("Classe").as_array();
    const boost::json::value& classe = classes.at(0);
    boost::json::object appel = SigneeEleve(O::Onglet_SuivisAbsenceRetard, {});
    appel["xml"] = "<ListeEleves><Ressource N=\"" + std::string(classe.at("N").as_string()) +
                   "\" G=\"1\"/></ListeEleves>";
    eleves = AppelerRacine(navigateur, "ListeEleves", appel);
    const boost::json::value& lea = eleves.at("donnees").at("listeEleves").at(0);
    const std::string jour =
        "<DateDebut>08/12/2025</DateDebut><AvecListeMedias>true</AvecListeMedias>";
    appel["xml"] = "<PageSuivisAbsenceRetard><Eleve N=\"" + std::string(lea.at("N").as_string()) +
                   "\" G=\"4\"/>" + jour + "</PageSuivisAbsenceRetard>";
    suivis = AppelerRacine(navigateur, "PageSuivisAbsenceRetard", appel);
    appel["xml"] = "<PageSuivisAbsenceRetard>" + jour + "</PageSuivisAbsenceRetard>";
    sansEleve = AppelerRacine(navigateur, "PageSuivisAbsenceRetard", appel);
  });
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0].at("L"), "4A");
  EXPECT_EQ(classes[0].at("G"), 1);
  EXPECT_EQ(classes[0].at("estResponsable"), true);
  ASSERT_FALSE(AvecErreur(eleves)) << boost::json::serialize(eleves);
  const auto& liste = eleves.at("donnees").at("listeEleves").as_array();
  ASSERT_EQ(liste.size(), 1u) << boost::json::serialize(eleves);
  EXPECT_EQ(liste[0].at("L"), "PETIT Léa");
  EXPECT_FALSE(AvecErreur(suivis)) << boost::json::serialize(suivis);
  EXPECT_NE(XmlDeReponse(suivis).find("<Liste/><ListeMedias/>"), std::string::npos)
      << boost::json::serialize(suivis);
  EXPECT_TRUE(AvecErreur(sansEleve)) << boost::json::serialize(sansEleve);
}

// The teacher's evaluations tab opens on a stage: the stages of his class, then the page of
// the first one for his class, without any error; the page without a stage is refused.
TEST_F(EspacesApplicationServeurHttpBaseDemo, TheTeachersEvaluationsOpenOnAStageOfHisClass) {
  using O = TypeGenreOngletInternet;
  boost::json::object paliers, evaluations, sansPalier;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object parametres =
        SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::value classe;
    for (const auto& onglet : parametres.at("Ressource").at("Ressource").at("Onglet").as_array())
      if (onglet.at("G").as_int64() == NumeroOnglet(O::Onglet_Evaluation))
        classe = onglet.at("Classe").at(0);
    const std::string ressource =
        "<Ressource N=\"" + std::string(classe.at("N").as_string()) + "\" G=\"1\"/>";
    boost::json::object appel = SigneeEleve(O::Onglet_Evaluation, {});
    appel["xml"] = "<ListePaliers><Onglet G=\"56\"/>" + ressource + "</ListePaliers>";
    paliers = AppelerRacine(navigateur, "ListePaliers", appel);
    const std::string palier = Capture(XmlDeReponse(paliers), "<Palier[^>]* N=\"([0-9A-F]+)\"");
    appel["xml"] =
        "<PageEvaluations><Palier N=\"" + palier + "\"/>" + ressource + "</PageEvaluations>";
    evaluations = AppelerRacine(navigateur, "PageEvaluations", appel);
    appel["xml"] = "<PageEvaluations>" + ressource + "</PageEvaluations>";
    sansPalier = AppelerRacine(navigateur, "PageEvaluations", appel);
  });
  ASSERT_FALSE(AvecErreur(paliers)) << boost::json::serialize(paliers);
  EXPECT_NE(XmlDeReponse(paliers).find("Palier 3"), std::string::npos)
      << boost::json::serialize(paliers);
  EXPECT_FALSE(AvecErreur(evaluations)) << boost::json::serialize(evaluations);
  EXPECT_NE(XmlDeReponse(evaluations).find("PETIT"), std::string::npos)
      << boost::json::serialize(evaluations);
  EXPECT_TRUE(AvecErreur(sansPalier)) << boost::json::serialize(sansPalier);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The demonstration base with Tom BERNARD, a pupil of 4A of another family; numbers travel in
// clear, so that a browser may name Tom's row as any independent client could.
class EspacesApplicationServeurHttpLecturesDeuxEleves
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  EspacesApplicationServeurHttpLecturesDeuxEleves() {
    FOptionsDonnees = {"--base-demo-deux-eleves"};
  }
};

// One read naming a pupil, in the form a client may choose.
struct TLectureNommantEleve {
  const char* Requete;
  TypeGenreOngletInternet Onglet;
  // "%" stands for the pupil's number; empty for no XML.
  const char* Xml;
  // The "donnees" of the call, "%" for the pupil's number.
  const char* Donnees;
};

const TLectureNommantEleve KLecturesNommantEleve[] = {
    {"PageReleve", TypeGenreOngletInternet::Onglet_Releve,
     R"(<PageReleve xmlns="urn:x"><Periode N="#" G="2"/><Eleve N="%" G="4"/></PageReleve>)", "{}"},
    {"PageBulletins", TypeGenreOngletInternet::Onglet_Bulletin,
     R"(<p:PageBulletins xmlns:p="urn:x"><p:Periode N="#" G="2"/><p:Eleve N="%" G="4"/></p:PageBulletins>)",
     "{}"},
    {"PageConseilDeClasse", TypeGenreOngletInternet::Onglet_ConseilDeClasse,
     R"(<PageConseilDeClasse xmlns="urn:x"><Eleve N="%" G="4"/></PageConseilDeClasse>)", "{}"},
    {"PageFicheBrevet", TypeGenreOngletInternet::Onglet_FicheBrevet,
     R"(<PageFicheBrevet xmlns="urn:x"><Eleve N="%" G="4"/></PageFicheBrevet>)", "{}"},
    {"LivretScolaire", TypeGenreOngletInternet::Onglet_LivretScolaire,
     R"(<LivretScolaire xmlns="urn:x"><Eleve N="%" G="4"/></LivretScolaire>)", "{}"},
    {"GenerationPDF", TypeGenreOngletInternet::Onglet_Bulletin, "",
     R"({"genreGenerationPDF":1,"eleve":{"N":"%","G":4},"periode":{"N":"#"}})"},
    {"PageReleve", TypeGenreOngletInternet::Onglet_Releve, "", R"({"eleve":{"N":"%","G":4}})"},
};

// "%" stands for the pupil, "#" for the period.
std::string AvecNumero(std::string ATexte, uint32_t ANumero, const std::string& APeriode) {
  for (size_t place = ATexte.find('%'); place != std::string::npos; place = ATexte.find('%'))
    ATexte.replace(place, 1, std::to_string(ANumero));
  for (size_t place = ATexte.find('#'); place != std::string::npos; place = ATexte.find('#'))
    ATexte.replace(place, 1, APeriode);
  return ATexte;
}

// Paul, Léa's father, and Léa herself name Tom in every read of his transcript, report card,
// council, exam sheet, booklet and PDF, in a namespaced, prefixed or JSON form: each call is
// answered with the rights message and nothing of Tom (his 18, which his own transcript shows), and
// each refusal is journalled with the space, the request and the user.
TEST_F(EspacesApplicationServeurHttpLecturesDeuxEleves, NeitherThePupilNorHerFatherReadsTom) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(tom, 0u);
  const std::string trimestre = NotationDemo(*FBaseServeur).Trimestre;
  ASSERT_FALSE(trimestre.empty());
  std::vector<std::pair<std::string, boost::json::object>> reponses;
  std::string releveDeTom;
  AvecNavigateur([&] {
    // Tom reads his own transcript, with his 18.
    TClientEssai lui;
    SeConnecter(lui, "eleve.html", "tom.bernard", "tom.bernardDemo6");
    boost::json::object sien = SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, {});
    sien["xml"] = AvecNumero(
        R"(<PageReleve><Eleve N="%" G="4"/><Periode N="#" G="2"/></PageReleve>)", tom, trimestre);
    releveDeTom = XmlDeReponse(AppelerRacine(lui, "PageReleve", sien));
    for (const TLectureNommantEleve& lecture : KLecturesNommantEleve) {
      // A new session for each call: a refusal of the space or tab controls would end it.
      TClientEssai parent, eleve;
      SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
      SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
      boost::json::object duParent = SaisieSignee(lea, lecture.Onglet);
      boost::json::object deLeleve = SigneeEleve(lecture.Onglet, boost::json::object());
      for (boost::json::object* appel : {&duParent, &deLeleve}) {
        if (*lecture.Xml) (*appel)["xml"] = AvecNumero(lecture.Xml, tom, trimestre);
        (*appel)["donnees"] = boost::json::parse(AvecNumero(lecture.Donnees, tom, trimestre));
      }
      for (auto [nom, client, appel] :
           {std::tuple{"parent ", &parent, &duParent}, std::tuple{"eleve ", &eleve, &deLeleve}}) {
        try {
          reponses.emplace_back(nom + std::string(lecture.Requete),
                                AppelerRacine(*client, lecture.Requete, *appel));
        } catch (const std::runtime_error& refus) {
          reponses.emplace_back(nom + std::string(lecture.Requete),
                                boost::json::object{{"refusAcces", refus.what()}});
        }
      }
    }
  });
  EXPECT_NE(releveDeTom.find("<Note T=\"10\">18,00</Note>"), std::string::npos) << releveDeTom;
  // Where the demonstration leaves a page's tab unpublished for the space (the parents' exam
  // sheet and booklet), the tab control refuses the call first and ends the session, which tells no
  // more.
  std::set<std::string> refusParOnglet;
  for (const auto& [nom, reponse] : reponses) {
    const std::string texte = boost::json::serialize(reponse);
    EXPECT_EQ(texte.find("BERNARD"), std::string::npos) << nom << " " << texte;
    EXPECT_EQ(texte.find("18,00"), std::string::npos) << nom << " " << texte;
    if (reponse.contains("refusAcces")) {
      EXPECT_NE(texte.find(R"(\"G\":4)"), std::string::npos) << nom << " " << texte;
      refusParOnglet.insert(nom);
      continue;
    }
    ASSERT_TRUE(reponse.contains("_Signature_")) << nom << " " << texte;
    EXPECT_EQ(reponse.at("_Signature_").as_object().if_contains("MessageErreur")
                  ? reponse.at("_Signature_").at("MessageErreur")
                  : boost::json::value(),
              "Vos droits sont insuffisants pour effectuer cette opération.")
        << nom << " " << texte;
    EXPECT_EQ(XmlDeReponse(reponse), "") << nom;
  }
  EXPECT_EQ(refusParOnglet,
            (std::set<std::string>{"parent LivretScolaire", "parent PageFicheBrevet"}));
  // Each refusal is one line naming the control, the request, the space and the user.
  std::istringstream journal(JournalExceptions());
  std::map<std::string, int> refus;
  for (std::string ligne; std::getline(journal, ligne);)
    for (const char* espace : {"Espace_Parent", "Espace_Eleve"})
      for (const char* requete : {"PageReleve", "PageBulletins", "PageConseilDeClasse",
                                  "PageFicheBrevet", "LivretScolaire", "GenerationPDF"})
        if (ligne.find(std::string("TControleSecuriteSignatureXml - ") + requete + " - ") !=
                std::string::npos &&
            ligne.find(std::string(" - ") + espace + " - ") != std::string::npos)
          ++refus[std::string(espace) + " " + requete];
  for (const auto& [espace, client] :
       {std::pair{"Espace_Parent", "parent "}, std::pair{"Espace_Eleve", "eleve "}})
    for (const TLectureNommantEleve& lecture : KLecturesNommantEleve)
      if (!refusParOnglet.contains(client + std::string(lecture.Requete)))
        EXPECT_GE(refus[std::string(espace) + " " + lecture.Requete], 1)
            << espace << " " << lecture.Requete;
}

}  // namespace
}  // namespace calvane
