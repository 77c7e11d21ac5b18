#pragma once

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
#include "application/tests/serveur/HorlogeJourDuCoursEssai.h"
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
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionMecanisme.h"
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
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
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
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/BaseCouranteNotes.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notation/TestsBaseCouranteNotes.h"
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
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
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
#include "web/notation/RequeteHttpGenerationPDF.h"
#include "web/notation/RequeteHttpGraphique.h"
#include "web/saisie/I_ServiceTrelvix.h"
#include "web/tests/ical/LecteurIcalEssai.h"
// The base-administration and forecast services.
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "services/administration/ServiceMrv_ClasseHistorique.h"
#include "services/administration/ServiceMrv_GestionDEP.h"
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "storage/tables/journal/ServiceInformationBase.h"
#include "storage/tables/previsionnel/ServiceClassePrev.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"

namespace calvane::espaces_essai {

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
inline std::string ImageBaseEspaces(const TypeVersion& AVersion,
                                    TypeEmploiDuTempsEleves AEmploiDuTemps) {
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
inline void EcrireBaseEspaces(const TypeVersion& AVersion, const std::filesystem::path& AFichier,
                              TypeEmploiDuTempsEleves AEmploiDuTemps) {
  static std::map<std::pair<std::string, TypeEmploiDuTempsEleves>, std::string> images;
  auto [image, nouvelle] = images.try_emplace({AVersion.EnChaine(), AEmploiDuTemps});
  if (nouvelle) image->second = ImageBaseEspaces(AVersion, AEmploiDuTemps);
  std::ofstream(AFichier, std::ios::binary) << image->second;
}

// The browser's "Uuid": the vector in a PKCS#1 type-2 block under the page's public key
// (big-endian hexadecimal numbers), in base64.
inline std::string UuidDePage(const std::string& AModulo, const std::string& AExposant,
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
inline std::string ReponseAuChallenge(const std::string& AChallenge, const std::string& AVecteur,
                                      const std::string& ACle = kCleEleve) {
  const std::string entrelace = TClientEssai::Dechiffrer(AChallenge, ACle, AVecteur);
  std::string clair;
  for (size_t i = 0; i < entrelace.size(); i += 2) clair += entrelace[i];
  return TClientEssai::Chiffrer(clair, ACle, AVecteur);
}

// What the server's journals under AFolder hold, every file one after the other.
inline std::string TexteJournaux(const std::filesystem::path& ADossier) {
  TCustomJournal::ViderJournaux();
  std::string texte;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(ADossier))
    if (entree.is_regular_file()) {
      std::ifstream fichier(entree.path());
      texte.append(std::istreambuf_iterator<char>(fichier), {});
    }
  return texte;
}

inline std::string Capture(const std::string& ATexte, const std::string& AMotif) {
  std::smatch trouve;
  return std::regex_search(ATexte, trouve, std::regex(AMotif)) ? trouve[1].str() : std::string();
}

// Defined below, with the other signatures of a call.
inline boost::json::object SigneeEleve(TypeGenreOngletInternet AOnglet,
                                       boost::json::object AParametres);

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
        &FBoucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}),
        FHorlogeServeur ? *FHorlogeServeur : THorlogeSessions::Systeme());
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

  // Léa's home page, as her browser reads it once she has logged in to the pupils' space.
  boost::json::object AccueilDeLea() {
    boost::json::object accueil;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
      accueil = AppelerRacine(
          navigateur, "PageAccueil",
          SigneeEleve(TypeGenreOngletInternet::Onglet_Accueil, boost::json::object()));
    });
    return accueil;
  }

  // A request of the node form that DUPONT sends on that tab once logged in to the teachers'
  // space, its parameters the element AXml: its reply data.
  boost::json::object AppelXmlDeDupont(const std::string& ANom, TypeGenreOngletInternet AOnglet,
                                       const std::string& AXml) {
    boost::json::object reponse;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
      boost::json::object appel = SigneeEleve(AOnglet, boost::json::object());
      appel["xml"] = AXml;
      reponse = AppelerRacine(navigateur, ANom, appel);
    });
    return reponse;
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

  // The reply of a login to the space's page in a browser of its own.
  boost::json::object ReponseConnexion(const std::string& APage, const std::string& ALogin,
                                       const std::string& ACle) {
    boost::json::object reponse;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      reponse = SeConnecter(navigateur, APage, ALogin, ACle);
    });
    return reponse;
  }

  // The third-year level of the loaded base, made when it has none.
  uint32_t NiveauTroisieme() {
    auto& niveaux = TableDeBase<TXiNiveau>(*FBaseServeur);
    if (const uint32_t niveau = niveaux.Niveau3eme(); niveau != 0) return niveau;
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.OrigineCreation = OCN_Pre_3EME;
    niveau.Libelle = "3EME";
    return niveaux.Creer(niveau);
  }

  // A maths grading service of the teacher of that name in a new class without pupils, of the
  // level given: a teacher's grade tabs list the classes of his services, and a tab without a
  // class of his is taken from him at login.
  void ServiceDansNouvelleClasse(const std::string& ANomProfesseur, const std::string& ANomClasse,
                                 uint32_t ANiveau = 0) {
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
    auto& matieres = TableDeBase<TXiMatiere>(*FBaseServeur);
    uint32_t professeur = 0, maths = 0;
    for (uint32_t numero : professeurs)
      if (professeurs.Donnees(numero).Nom == ANomProfesseur) professeur = numero;
    for (uint32_t numero : matieres)
      if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") maths = numero;
    ASSERT_TRUE(professeur != 0 && maths != 0);
    auto& classes = TableDeBase<TXiClasse>(*FBaseServeur);
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = ANomClasse;
    classe.NumeroNiveau = ANiveau;
    auto& contraintes = TableDeBase<TXiContraintesClasse>(*FBaseServeur);
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    auto& services = TableDeBase<TXiService>(*FBaseServeur);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = maths;
    service.NumeroProfesseur = professeur;
    service.NumeroClasse = classes.Creer(classe);
    ASSERT_NE(service.NumeroClasse, 0u);
    ASSERT_NE(services.Creer(service), 0u);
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
  // The server's clock; the machine's without it. It outlives the application.
  std::unique_ptr<THorlogeSessions> FHorlogeServeur;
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

// The stand-in's demonstration base, as scripts/demo serves it.
class EspacesApplicationServeurHttpBaseDemo : public EspacesApplicationServeurHttp {
 protected:
  EspacesApplicationServeurHttpBaseDemo() { FBaseDemo = true; }
};

// A call of the pupils' space signed with its tab only: the member is the pupil herself.
inline boost::json::object SigneeEleve(TypeGenreOngletInternet AOnglet,
                                       boost::json::object AParametres) {
  boost::json::object signature;
  signature["onglet"] = static_cast<int64_t>(AOnglet);
  boost::json::object donnees;
  donnees["_Signature_"] = std::move(signature);
  donnees["donnees"] = std::move(AParametres);
  return donnees;
}

// The subjects of the lessons of a "ListeCours", in order.
inline std::vector<std::string> MatieresDesCours(const boost::json::object& AReponse) {
  std::vector<std::string> matieres;
  const boost::json::value* liste = AReponse.if_contains("ListeCours");
  if (liste == nullptr || !liste->is_array()) return matieres;
  for (const boost::json::value& cours : liste->as_array())
    for (const boost::json::value& contenu : cours.at("Contenus").as_array())
      if (contenu.at("G") == static_cast<int>(TypeHttpRessource::HttpRessource_Matiere))
        matieres.emplace_back(contenu.at("L").as_string());
  return matieres;
}

// Whether the login's reply switches that tab off.
inline bool OngletInactif(const boost::json::object& AAuthentification,
                          TypeGenreOngletInternet AOnglet) {
  if (const boost::json::value* liste = AAuthentification.if_contains("OngletInactif"))
    for (const boost::json::value& onglet : liste->as_array())
      if (onglet.at("G") == static_cast<int64_t>(NumeroOnglet(AOnglet))) return true;
  return false;
}

// The text of the XML reply of a read that answers in XML.
inline std::string XmlDeReponse(const boost::json::object& AReponse) {
  const boost::json::value* xml = AReponse.if_contains("xml");
  const boost::json::value* texte =
      xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
  return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
}

// The teacher's roll call of his Monday lesson, as his browser takes it: the lesson read in his
// timetable, its call sheet, and the entry of the sheet's pupils, each ticked absent or not. The
// server's today is that Monday, the only day his profile lets him call its roll, until a test
// moves it to the day of another lesson.
class EspacesApplicationServeurHttpAppelDemo : public EspacesApplicationServeurHttpBaseDemo {
 protected:
  EspacesApplicationServeurHttpAppelDemo() {
    auto horloge = std::make_unique<essai::THorlogeJourDuCours>();
    FJourDuCours = horloge.get();
    FHorlogeServeur = std::move(horloge);
  }

  // The server's moment as a lesson's date is written: "dd/mm/yyyy hh:mm:ss".
  std::string MomentDuServeur() const {
    return std::string(
        TJSONUtilitaire::CreerDateTime(true, FJourDuCours->Maintenant()).at("V").as_string());
  }
  // The server's today becomes the day of AMoment, written as a lesson's date. Before any login:
  // a session would expire across the leap.
  void AuJour(const std::string& AMoment) {
    const boost::json::object date{{"Date", boost::json::object{{"_T", 7}, {"V", AMoment}}}};
    TDateTime jour = 0;
    if (!TJSONUtilitaire::GetDateTime(&date, "Date", true, jour))
      throw std::runtime_error("no day: " + AMoment);
    FJourDuCours->Placer(jour);
  }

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
  essai::THorlogeJourDuCours* FJourDuCours = nullptr;
};

// The pupil's row on the sheet (its "N").
inline std::string EleveDeFeuille(const std::string& AXml) {
  return Capture(AXml, "<ListeEleves><Eleve N=\"([^\"]+)\"");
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
    return PublierOngletDEspace(Espace_Professeur, AOnglet);
  }

  // The loaded base's teacher of that name may search free slots; his number, 0 when no teacher
  // of that name has a profile.
  uint32_t AutoriserRechercheCreneauLibre(const std::string& ANom) {
    auto& profs = TableDeBase<TXiProfesseur>(*FBaseServeur);
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBaseServeur);
    uint32_t autorise = 0;
    for (uint32_t prof : profs) {
      if (profs.Donnees(prof).Nom != ANom) continue;
      TypeAutorisationProfesseur profil;
      const uint32_t numeroProfil = profs.Donnees(prof).NumeroAutorisation;
      if (!profils.LireArticleSiExistant(numeroProfil, profil)) continue;
      profil.AutInternet.AutGestionSemaine.RechercherCreneauLibre = true;
      profils.Modifier(numeroProfil, profil);
      autorise = prof;
    }
    return autorise;
  }

  // The tab published in that space of the loaded base; false when its tab tree is missing.
  bool PublierOngletDEspace(TypeGenreEspace AEspace, TypeGenreOngletInternet AOnglet) {
    auto& publication = TableDeBase<TXiPublicationSurInternet>(*FBaseServeur);
    uint32_t espace = 0, onglets = 0;
    for (uint32_t numero : publication) {
      const TypePublicationSurInternet& ligne = publication.Donnees(numero);
      if (ligne.IdentPere == 0 && ligne.Nom == "Espace" && ligne.Indice == AEspace)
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

inline std::string ExecuterLecteurPdf(const std::vector<std::string>& AArguments) {
  TProgrammeLance programme(AArguments, {});
  programme.AttendreFin(std::chrono::minutes(1));
  return programme.Sortie();
}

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

// Whether a call's reply carries the error of its handler.
inline bool AvecErreur(const boost::json::object& AReponse) {
  const boost::json::value* signature = AReponse.if_contains("_Signature_");
  return signature && signature->is_object() && signature->as_object().contains("Erreur");
}

// A call signed with the tab and, in a parent's space, with the child followed.
inline boost::json::object SigneeMembre(TypeGenreOngletInternet AOnglet,
                                        const boost::json::value* AMembre,
                                        boost::json::object AParametres) {
  boost::json::object appel = SigneeEleve(AOnglet, std::move(AParametres));
  if (AMembre) appel["_Signature_"].as_object()["membre"] = *AMembre;
  return appel;
}

}  // namespace calvane::espaces_essai
