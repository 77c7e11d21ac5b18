// The server program, once logged in to its data server, downloads the published school base
// into the list of loaded bases, keeps an enciphered copy of it, and at its next start asks the
// data server only for what that copy lacks. The loaded base's services that the data server
// runs are answered by the data server's base.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "application/bases/I_ServiceBasePubliee.h"
#include "application/bases/ListeRuzBases.h"
#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/connexion/ParametresConnexionServiceNTClient.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/serveur/ApplicationServeurHttp.h"
#include "application/telechargement/GestionCacheRuzBase.h"
#include "application/tests/serveur/ApplicationSansConsoleEssai.h"
#include "application/tests/serveur/EnvironnementEssai.h"
#include "application/tests/serveur/OperationsAnneeServeurDonneesEssai.h"
#include "foundation/basestockee/RuzBaseEcriture.h"
#include "foundation/invocation/InvocateurLocal.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/Type_GenreEspace.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "shared/communication/RuzInvocateurService.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "storage/tables/courriers/ServiceLettreType.h"
#include "storage/tables/internet/ServiceInternetCategorie.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/violations/MrvGestionViolation.h"

namespace calvane {
namespace {

constexpr const char* kIdentifiantBase = "BASE-PUBLIEE-ESSAI";
constexpr const char* kMatiere = "Histoire des sciences";

TXiMatiere& Matieres(TBaseXi& ABase) {
  return *static_cast<TXiMatiere*>(ABase.GetTableFromType(TXiMatiere::ClasseStatique()));
}

// The image of a school base at AVersion with its settings (a grid with working days, a year),
// filled by ARemplir, written to AFichier.
template <class Remplir>
void EcrireImagePubliee(const TypeVersion& AVersion, const std::filesystem::path& AFichier,
                        Remplir ARemplir) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  base->ReinitialiserParametres();
  TRef<TRuzBaseMrv> image = Creer<TRuzBaseMrv>(*base, 0, Creer<TListeRuzFormatterClassMrv>(),
                                               AVersion, InstanciateursTablesMrv());
  image->InstancierPourVersion(AVersion, false);
  ARemplir(*base);
  TMemoryStream flux;
  EcrireImageBase(*image, flux);
  std::ofstream(AFichier, std::ios::binary) << flux.Octets();
  image.Reset();
}

// The image of a school base at AVersion holding one subject, written to AFichier.
void EcrireBasePubliee(const TypeVersion& AVersion, const std::filesystem::path& AFichier) {
  EcrireImagePubliee(AVersion, AFichier, [](TBaseXiMrv& ABase) {
    TypeMatiere matiere = Matieres(ABase).NouvelArticle();
    matiere.Code = "HSC";
    matiere.Libelle = kMatiere;
    Matieres(ABase).Creer(matiere);
  });
}

// The image of a school base at AVersion holding one photo row of AContenu, written to
// AFichier; answers the photo's Ident. With AEleves, three pupils of which the second has
// that photo.
uint32_t EcrireBaseAvecPhoto(const TypeVersion& AVersion, const std::filesystem::path& AFichier,
                             const std::string& AContenu, bool AEleves = false) {
  uint32_t ident = 0;
  EcrireImagePubliee(AVersion, AFichier, [&](TBaseXiMrv& ABase) {
    auto& fichiers = TableDeBase<TXiFichierExterne>(ABase);
    const uint32_t photo = fichiers.Creer(
        TypeFichierExterne{0, 10, "ELEVES\\2.jpg", static_cast<int64_t>(AContenu.size()),
                           TXiFichierExterne::ChecksumOctets(AContenu)});
    ident = fichiers.Donnees(photo).Ident;
    if (!AEleves) return;
    auto& comptes = TableDeBase<TXiAuthentifiant>(ABase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("eleves");
    const uint32_t numeroCompte = comptes.Creer(compte);
    auto& regimes = TableDeBase<TXiRegimeSortie>(ABase);
    if (regimes.RegimeSortieVide == 0)
      regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& eleves = TableDeBase<TXiEleve>(ABase);
    for (const char* nom : {"ARNAUD", "BERTIN", "CARON"}) {
      TypeEleve eleve = eleves.NouvelArticle();
      eleve.Nom = nom;
      eleve.NumeroAuthentifiant = numeroCompte;
      eleve.NumeroAuthentifiantENT = numeroCompte;
      if (std::string_view(nom) == "BERTIN") eleve.NumeroFichierExternePhoto = photo;
      eleves.Creer(eleve);
    }
  });
  return ident;
}

std::vector<std::string> Lignes(const std::filesystem::path& AFichier) {
  std::vector<std::string> lignes;
  std::ifstream fichier(AFichier);
  for (std::string ligne; std::getline(fichier, ligne);) lignes.push_back(ligne);
  return lignes;
}

// What the server wrote in its exception journals under AFolder, to explain a failed load.
std::string JournauxExceptions(const std::filesystem::path& ADossier) {
  std::string texte;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(ADossier))
    if (entree.is_regular_file() && entree.path().parent_path().filename() == "JournalExceptions")
      for (const std::string& ligne : Lignes(entree.path())) texte += ligne + "\n";
  return texte;
}

// Creates and starts the application against the data server at APort, then runs its loop
// until the base is loaded or ADelai has passed; answers the server's state machine.
TMachineAEtatsServeurHttp* DemarrerJusquABaseChargee(essai::TApplicationSansConsole& AApplication,
                                                     TBouclePrincipale& ABoucle,
                                                     const std::string& APort,
                                                     std::chrono::seconds ADelai) {
  AApplication.CreerObjets();
  TRef<IParametresConnexionServiceNTClient> parametres =
      TSingletonDictionnaireExtensions::Extension<IParametresConnexionServiceNTClient>();
  parametres->SetAdresse("127.0.0.1");
  parametres->SetPort(APort);
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("Secret");
  parametres->SetMotDePasse(motDePasse);
  AApplication.Demarrer();
  auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
  bool echu = false;
  const auto minuterie = ABoucle.DemarrerMinuterie(ADelai, false, [&] { echu = true; });
  while (!machine->EstBaseChargee() && !echu) ABoucle.TraiterUnMessage();
  ABoucle.ArreterMinuterie(minuterie);
  return machine;
}

// One run of the server against the data server at APort: start, wait for the loaded base,
// check it holds the subject, stop and free. Answers whether the base was loaded.
bool ChargerUneFois(const std::string& APort, std::string& AFichierCache) {
  TBouclePrincipale boucle;
  auto application = CreerPossede<essai::TApplicationSansConsole>(
      &boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  TMachineAEtatsServeurHttp* machine =
      DemarrerJusquABaseChargee(*application, boucle, APort, std::chrono::seconds(30));
  const bool chargee = machine->EstBaseChargee();
  if (chargee) {
    const TRef<IListeRuzBases> bases = ListeRuzBases();
    TBaseXi* base = bases->GetBaseXi(0);
    EXPECT_EQ(machine->BaseAffichee(), bases->GetRuzBase(0));
    EXPECT_NE(dynamic_cast<TBaseXiMrv*>(base), nullptr);
    if (base) {
      EXPECT_NE(Matieres(*base).MatiereDeLibelle(kMatiere), 0u);
      // Once read, the base keeps its photos in a folder of its own identifier.
      const auto* mrv = dynamic_cast<TBaseXiMrv*>(base);
      if (mrv && mrv->Blocs().Propriete) {
        const uint32_t identifiant = mrv->Blocs().Propriete->GetIdentificateurBase();
        const std::string photos = TableDeBase<TXiFichierExterne>(*base).GetRepertoireRacine(10);
        EXPECT_TRUE(photos.ends_with(identifiant ? "PHOTO/" + std::to_string(identifiant)
                                                 : std::string("PHOTO")))
            << photos;
        EXPECT_TRUE(std::filesystem::is_directory(photos)) << photos;
      }
    }
    AFichierCache = TSingletonDictionnaireExtensions::Extension<IGestionCacheRuzBase>()->Chemin(
        kIdentifiantBase);
  }
  application->Arreter();
  application->LibererObjets();
  return chargee;
}

TEST(ChargementBaseApplicationServeurHttp, ThePublishedBaseIsLoadedThenCompletedFromItsCopy) {
  essai::TEnvironnementServeur environnement("serveur-chargement");
  EnregistrerUnitesServeur();
  EnregistrerDonneesScolaires();
  EnregistrerStockageScolaire();
  const TypeVersion version = CreerInformationApplicationServeurHttp(TypeVersion{})->Version();
  const std::filesystem::path image = environnement.Dossier() / "publiee.base";
  const std::filesystem::path journal = environnement.Dossier() / "donnees.journal";
  EcrireBasePubliee(version, image);
  TProgrammeEnfant donnees = LancerProgramme(
      CALVANE_SERVEUR_DONNEES_ESSAI,
      {"--version", version.EnChaine(), "--base", image.string(), "--entete", "Base publiée",
       "--identifiant-base", kIdentifiantBase, "--journal", journal.string()},
      std::chrono::seconds(20));
  const TFinProgrammeEnfant fin(donnees);
  ASSERT_EQ(donnees.PremiereLigne.rfind("PORT ", 0), 0u) << donnees.PremiereLigne << donnees.Echec;
  const std::string port = donnees.PremiereLigne.substr(5);

  std::string cache;
  ASSERT_TRUE(ChargerUneFois(port, cache)) << JournauxExceptions(environnement.Dossier());
  ASSERT_FALSE(cache.empty());
  EXPECT_TRUE(std::filesystem::exists(cache));
  // The copy is enciphered: the subject's name is nowhere in clear.
  std::ifstream fichier(cache, std::ios::binary);
  const std::string contenu((std::istreambuf_iterator<char>(fichier)), {});
  EXPECT_EQ(contenu.find(kMatiere), std::string::npos);

  ASSERT_TRUE(ChargerUneFois(port, cache)) << JournauxExceptions(environnement.Dossier());
  std::vector<std::string> bases;
  for (const std::string& ligne : Lignes(journal))
    if (ligne.rfind("BASE ", 0) == 0) bases.push_back(ligne.substr(0, ligne.find(" empreintes")));
  EXPECT_EQ(bases, (std::vector<std::string>{"BASE complete", "BASE minimale"}));
}

// The demo school, with a row in every table that can hold one, goes
// from the data server into the real server's list of bases, and the loaded
// base writes every stored table back as the data server served it.
TEST(ChargementBaseApplicationServeurHttp, TheWholeDemoSchoolIsLoadedAsServed) {
  essai::TEnvironnementServeur environnement("serveur-demo");
  EnregistrerUnitesServeur();
  EnregistrerDonneesScolaires();
  EnregistrerStockageScolaire();
  const TypeVersion version = CreerInformationApplicationServeurHttp(TypeVersion{})->Version();
  essai::TEcoleDemoComplete demo(version, 2, 6);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  const std::filesystem::path image = environnement.Dossier() / "demo.base";
  std::ofstream(image, std::ios::binary)
      .write(reinterpret_cast<const char*>(demo.Image().data()),
             static_cast<std::streamsize>(demo.Image().size()));
  TProgrammeEnfant donnees =
      LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI,
                      {"--version", version.EnChaine(), "--base", image.string(), "--entete",
                       "Base publiée", "--identifiant-base", kIdentifiantBase},
                      std::chrono::seconds(120));
  const TFinProgrammeEnfant fin(donnees);
  ASSERT_EQ(donnees.PremiereLigne.rfind("PORT ", 0), 0u) << donnees.PremiereLigne << donnees.Echec;

  TBouclePrincipale boucle;
  auto application = CreerPossede<essai::TApplicationSansConsole>(
      &boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  TMachineAEtatsServeurHttp* machine = DemarrerJusquABaseChargee(
      *application, boucle, donnees.PremiereLigne.substr(5), std::chrono::seconds(60));
  EXPECT_TRUE(machine->EstBaseChargee()) << JournauxExceptions(environnement.Dossier());
  if (machine->EstBaseChargee()) {
    auto* chargee = dynamic_cast<TRuzBaseMrv*>(ListeRuzBases()->GetRuzBase(0));
    ASSERT_NE(chargee, nullptr);
    // The read of the served base reported nothing.
    ASSERT_NE(chargee->GetDebug(), nullptr);
    EXPECT_EQ(chargee->GetDebug()->ExtraireDerniereErreur(), "");
    const auto& vides = demo.TablesVides();
    int32_t remplies = 0;
    for (TRuzXi* table : chargee->GetTables()) {
      const std::string& nom = table->TCustomRuzDonnee::GetNom();
      auto* stockee = dynamic_cast<TRuzXiClientServeur_*>(table);
      if (essai::EstTableAP(nom) && stockee && stockee->GetXi() &&
          std::find(vides.begin(), vides.end(), nom) == vides.end()) {
        EXPECT_GT(stockee->GetXi()->NombreArticles(), 0u) << nom;
        ++remplies;
      }
      EXPECT_EQ(essai::TBaseEtImageDemo::BlocDe(*table), demo.Source().Bloc(nom)) << nom;
    }
    EXPECT_EQ(remplies, 206);
    // The demo's pupils are there, in both classes.
    EXPECT_EQ(TableDeBase<TXiEleve>(*ListeRuzBases()->GetBaseXi(0)).NombreArticles(), 12u);
  }
  application->Arreter();
  application->LibererObjets();
}

// The demonstration's base (scripts/demo): the stand-in makes it with the school base's writer
// at this program's version and serves it; the server loads it with its pupil, and the pupils'
// and parents' spaces are the published ones.
TEST(ChargementBaseApplicationServeurHttp,
     TheStandInsDemonstrationBaseLoadsWithThePupilsParentsTeachersAndStaffSpaces) {
  essai::TEnvironnementServeur environnement("serveur-base-demo");
  EnregistrerUnitesServeur();
  EnregistrerDonneesScolaires();
  EnregistrerStockageScolaire();
  TProgrammeEnfant donnees =
      LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI, {"--base-demo"}, std::chrono::seconds(60));
  const TFinProgrammeEnfant fin(donnees);
  ASSERT_EQ(donnees.PremiereLigne.rfind("PORT ", 0), 0u) << donnees.PremiereLigne << donnees.Echec;

  TBouclePrincipale boucle;
  auto application = CreerPossede<essai::TApplicationSansConsole>(
      &boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  TMachineAEtatsServeurHttp* machine = DemarrerJusquABaseChargee(
      *application, boucle, donnees.PremiereLigne.substr(5), std::chrono::seconds(60));
  EXPECT_TRUE(machine->EstBaseChargee()) << JournauxExceptions(environnement.Dossier());
  if (machine->EstBaseChargee()) {
    TBaseXi& base = *ListeRuzBases()->GetBaseXi(0);
    EXPECT_EQ(TableDeBase<TXiEleve>(base).NombreArticles(), 1u);
    auto& publication = TableDeBase<TXiPublicationSurInternet>(base);
    EXPECT_TRUE(publication.EspacePublie(Espace_Eleve));
    EXPECT_TRUE(publication.EspacePublie(Espace_Parent));
    EXPECT_TRUE(publication.EspacePublie(Espace_Professeur));
    EXPECT_TRUE(publication.EspacePublie(Espace_Etablissement));
    // What the data server pushes is read in the loaded base.
    const TRef<IGestionnaireInterlocuteurs> interlocuteurs =
        TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
    ASSERT_NE(interlocuteurs, nullptr);
    const TRef<IInterlocuteur> serveur = interlocuteurs->GetInterlocuteur(1);
    ASSERT_NE(serveur, nullptr);
    ASSERT_NE(serveur->GetContexteSerialisation(), nullptr);
    EXPECT_EQ(serveur->GetContexteSerialisation()->GetObjetNomme("ELEVE"),
              ListeRuzBases()->GetRuzBase(0)->GetObjetNomme("ELEVE"));
    EXPECT_NE(ListeRuzBases()->GetRuzBase(0)->GetObjetNomme("ELEVE"), nullptr);
  }
  application->Arreter();
  application->LibererObjets();
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// What a data server holding one photo of the published base leaves in the server's own copy:
// the photo once the base is loaded, and the number of chunks the server asked for.
struct TPhotoRecue {
  bool Presente = false;
  bool SurDisque = false;
  size_t Demandes = 0;
};

// Runs the server against a data server that serves the photo's content (with AOptions), until
// APrete answers true for the number of chunk requests journalled so far, or 20 seconds pass.
// With AEleves, the base holds three pupils, the second with the photo, and AApresReception
// runs on the loaded base once the photo is there.
TPhotoRecue RecevoirPhoto(const std::string& ANom, const std::string& AContenu,
                          const std::vector<std::string>& AOptions,
                          const std::function<bool(bool, size_t)>& APrete,
                          const std::function<void(TBaseXi&)>& AApresReception = {}) {
  essai::TEnvironnementServeur environnement(ANom);
  EnregistrerUnitesServeur();
  EnregistrerDonneesScolaires();
  EnregistrerStockageScolaire();
  const TypeVersion version = CreerInformationApplicationServeurHttp(TypeVersion{})->Version();
  const std::filesystem::path image = environnement.Dossier() / "photo.base";
  const uint32_t ident =
      EcrireBaseAvecPhoto(version, image, AContenu, static_cast<bool>(AApresReception));
  const std::filesystem::path servis = environnement.Dossier() / "servis";
  std::filesystem::create_directories(servis);
  std::ofstream(servis / std::to_string(ident), std::ios::binary) << AContenu;
  const std::filesystem::path journal = environnement.Dossier() / "donnees.journal";
  std::vector<std::string> options = {
      "--version",          version.EnChaine(), "--base",
      image.string(),       "--entete",         "Base publiée",
      "--identifiant-base", kIdentifiantBase,   "--fichiers-externes",
      servis.string(),      "--journal",        journal.string()};
  options.insert(options.end(), AOptions.begin(), AOptions.end());
  TProgrammeEnfant donnees =
      LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI, options, std::chrono::seconds(120));
  const TFinProgrammeEnfant fin(donnees);
  EXPECT_EQ(donnees.PremiereLigne.rfind("PORT ", 0), 0u) << donnees.PremiereLigne << donnees.Echec;
  if (donnees.PremiereLigne.rfind("PORT ", 0) != 0) return {};

  auto demandes = [&journal] {
    size_t nombre = 0;
    for (const std::string& ligne : Lignes(journal))
      if (ligne == "TELECHARGEMENT FICHIER EXTERNE") ++nombre;
    return nombre;
  };
  TPhotoRecue recue;
  TBouclePrincipale boucle;
  auto application = CreerPossede<essai::TApplicationSansConsole>(
      &boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  TMachineAEtatsServeurHttp* machine = DemarrerJusquABaseChargee(
      *application, boucle, donnees.PremiereLigne.substr(5), std::chrono::seconds(30));
  EXPECT_TRUE(machine->EstBaseChargee()) << JournauxExceptions(environnement.Dossier());
  if (TBaseXi* base = machine->EstBaseChargee() ? ListeRuzBases()->GetBaseXi(0) : nullptr) {
    auto& fichiers = TableDeBase<TXiFichierExterne>(*base);
    const uint32_t numero = fichiers.NumeroDIdent(ident);
    EXPECT_NE(numero, 0u);
    bool echu = false;
    const auto minuterie =
        boucle.DemarrerMinuterie(std::chrono::seconds(20), false, [&] { echu = true; });
    while (numero != 0 && !APrete(fichiers.FichierPhysiquePresent(numero), demandes()) && !echu)
      boucle.TraiterUnMessage();
    boucle.ArreterMinuterie(minuterie);
    recue.Presente = numero != 0 && fichiers.FichierPhysiquePresent(numero);
    recue.SurDisque = numero != 0 && std::filesystem::exists(fichiers.CheminPhysique(numero));
    if (AApresReception && recue.Presente) AApresReception(*base);
  }
  application->Arreter();
  application->LibererObjets();
  recue.Demandes = demandes();
  return recue;
}

std::string ContenuPhoto() {
  std::string contenu(70000, '\0');
  for (size_t i = 0; i < contenu.size(); ++i) contenu[i] = static_cast<char>(i * 13 + 1);
  return contenu;
}

// A photo of the published base, which the data server holds, reaches the server's own copy in
// chunks once the base is loaded, with the content the row describes.
TEST(ChargementBaseApplicationServeurHttp, APublishedPhotoIsFetchedIntoTheServersCopy) {
  const TPhotoRecue recue = RecevoirPhoto("serveur-photo", ContenuPhoto(), {},
                                          [](bool APresente, size_t) { return APresente; });
  EXPECT_TRUE(recue.Presente);
  EXPECT_EQ(recue.Demandes, 2u) << "70,000 bytes in two chunks";
}

// A peer asks the loaded base's pupils' photo service for the photos of three pupils of which
// the second has the published photo: the bundle holds that one pupil, its Ident and the photo
// the data server served.
TEST(ChargementBaseApplicationServeurHttp, APeerReadsThePublishedPhotoOfTheSecondPupil) {
  const std::string contenu = ContenuPhoto();
  std::vector<uint8_t> bundle;
  uint32_t identBertin = 0;
  const TPhotoRecue recue = RecevoirPhoto(
      "serveur-photos-eleves", contenu, {}, [](bool APresente, size_t) { return APresente; },
      [&](TBaseXi& ABase) {
        TRuzBase& image = *ListeRuzBases()->GetRuzBase(0);
        auto& eleves = TableDeBase<TXiEleve>(ABase);
        std::vector<uint32_t> numeros;
        for (const uint32_t eleve : eleves.ListeNumeros())
          if (eleves.ArticleExiste(eleve)) numeros.push_back(eleve);
        ASSERT_EQ(numeros.size(), 3u);
        identBertin = eleves.Donnees(numeros[1]).Ident;
        image.EntrerModeLocal();
        TListeProxiesServicesInvocables& locale = *image.GetServicesCourants();
        image.SortirModeLocal();
        auto pair = TProxyGeneriqueServiceInvocable::De<IServicePhotoEleve>(false, 10);
        DeclarerNumerosArticles(*pair->GetInfoServiceInvocable(),
                                {{"LirePhotos", "ANumerosEleves.Elements", "Eleve"}}, image,
                                {{"Eleve", &eleves}});
        pair->SetInvocateur(Creer<TInvocateurLocal>(locale, 10));
        const TRef<IServicePhotoEleve> photos =
            Interroger<IServicePhotoEleve>(TRef<IInterface>(pair.get()));
        ASSERT_TRUE(photos);
        photos->LirePhotos(numeros, bundle);
      });
  ASSERT_TRUE(recue.Presente);
  ASSERT_EQ(bundle.size(), 12 + contenu.size());
  const auto cardinal = [&](size_t APosition) {
    uint32_t valeur = 0;
    std::memcpy(&valeur, bundle.data() + APosition, 4);
    return valeur;
  };
  EXPECT_EQ(cardinal(0), 1u);
  EXPECT_EQ(cardinal(4), identBertin);
  EXPECT_EQ(cardinal(8), contenu.size());
  EXPECT_EQ(std::string(bundle.begin() + 12, bundle.end()), contenu);
}

// A chunk changed on its way leaves nothing in the server's copy: the whole file does not match
// its row, and it is asked again from its start.
TEST(ChargementBaseApplicationServeurHttp, ACorruptedChunkLeavesNothingInTheServersCopy) {
  const TPhotoRecue recue =
      RecevoirPhoto("serveur-photo-corrompue", ContenuPhoto(), {"--bout-corrompu", "1"},
                    [](bool APresente, size_t ADemandes) { return APresente || ADemandes >= 3; });
  EXPECT_FALSE(recue.Presente);
  EXPECT_FALSE(recue.SurDisque);
  EXPECT_GE(recue.Demandes, 3u) << "the second try starts once the first is refused";
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Marks every call made through it as one on a simulation of the base.
class TAnnexesSimulationEssai : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  CALVANE_CLASSE(TAnnexesSimulationEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)

 public:
  TOctets GetDonneesAnnexes() override { return TOctets(kSimulation.begin(), kSimulation.end()); }
  TRef<IInterface> DebutAppel(const TOctets&) override { return nullptr; }
  void FinAppel(const TRef<IInterface>&, bool) override {}

 private:
  static constexpr std::string_view kSimulation = "SIMULATION";
};

// The server loaded with the stand-in's demonstration base, whose news category has an image
// kept by the stand-in; the journal of the stand-in's invocations.
class ServicesBaseServeurDonnees : public testing::Test {
 protected:
  ServicesBaseServeurDonnees() {
    EnregistrerUnitesServeur();
    EnregistrerDonneesScolaires();
    EnregistrerStockageScolaire();
  }
  ~ServicesBaseServeurDonnees() override {
    if (FApplication) {
      FApplication->Arreter();
      FApplication->LibererObjets();
    }
    TerminerProgramme(FDonnees);
  }

  // Starts both, the data server with AOptions too; false when the base did not load.
  bool Demarrer(const std::vector<std::string>& AOptions = {}) {
    std::vector<std::string> arguments = {"--base-demo",
                                          "--base-demo-menus-et-actualites",
                                          "--base-demo-image-categorie",
                                          FImages.string(),
                                          "--journal",
                                          FJournal.string()};
    arguments.insert(arguments.end(), AOptions.begin(), AOptions.end());
    FDonnees = LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI, arguments, std::chrono::seconds(60));
    EXPECT_EQ(FDonnees.PremiereLigne.rfind("PORT ", 0), 0u)
        << FDonnees.PremiereLigne << FDonnees.Echec;
    if (FDonnees.PremiereLigne.rfind("PORT ", 0) != 0) return false;
    FApplication = CreerPossede<essai::TApplicationSansConsole>(
        &FBoucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
    TMachineAEtatsServeurHttp* machine = DemarrerJusquABaseChargee(
        *FApplication, FBoucle, FDonnees.PremiereLigne.substr(5), std::chrono::seconds(60));
    EXPECT_TRUE(machine->EstBaseChargee()) << JournauxExceptions(FEnvironnement.Dossier());
    return machine->EstBaseChargee();
  }

  TRuzBase& Image() { return *ListeRuzBases()->GetRuzBase(0); }
  TXiInternetCategorie& Categories() {
    return TableDeBase<TXiInternetCategorie>(*ListeRuzBases()->GetBaseXi(0));
  }
  uint32_t Categorie() {
    for (const uint32_t numero : Categories().ListeNumeros())
      if (Categories().ArticleExiste(numero)) return numero;
    return 0;
  }

  // The journal lines that followed the first line ending with AMethode, up to the next call.
  std::vector<std::string> SuiteAppel(const std::string& AMethode, size_t AOccurrence = 0) {
    std::vector<std::string> suite;
    bool dedans = false;
    for (const std::string& ligne : Lignes(FJournal)) {
      if (ligne.rfind("SERVICE ", 0) == 0) {
        if (dedans) break;
        dedans = ligne.ends_with(" " + AMethode) && AOccurrence-- == 0;
        if (dedans) suite.push_back(ligne);
      } else if (dedans) {
        suite.push_back(ligne);
      }
    }
    return suite;
  }

  bool AttendreQue(const std::function<bool()>& ACondition) {
    bool echu = false;
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(20), false, [&] { echu = true; });
    while (!ACondition() && !echu) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(minuterie);
    return ACondition();
  }

  essai::TEnvironnementServeur FEnvironnement{"serveur-services-base"};
  std::filesystem::path FImages = FEnvironnement.Dossier() / "images";
  std::filesystem::path FJournal = FEnvironnement.Dossier() / "donnees.journal";
  TProgrammeEnfant FDonnees;
  TBouclePrincipale FBoucle;
  std::unique_ptr<essai::TApplicationSansConsole> FApplication;
};

// The server's own services hand a category's image over to its data server: the call leaves
// as the interface's first method (slot 3) with the file-content authorisation and the base's,
// and the data server's service answers the file it keeps.
TEST_F(ServicesBaseServeurDonnees, ACategorysImageIsReadFromTheDataServer) {
  ASSERT_TRUE(Demarrer());
  const uint32_t categorie = Categorie();
  ASSERT_NE(categorie, 0u);
  // As the server's own code reaches a service of its base.
  Image().EntrerModeLocal();
  const TRef<IServiceInternetCategorieServeur> service =
      Image().GetServicesCourants()->GetProxyParInterface<IServiceInternetCategorieServeur>();
  Image().SortirModeLocal();
  ASSERT_NE(service, nullptr);
  std::vector<uint8_t> octets;
  service->LireImage(categorie, octets);
  std::ifstream fichier(
      FImages / "Categories" / (std::to_string(Categories().Donnees(categorie).Ident) + ".jpg"),
      std::ios::binary);
  const std::string attendu{std::istreambuf_iterator<char>(fichier), {}};
  ASSERT_FALSE(attendu.empty());
  EXPECT_EQ(std::string(octets.begin(), octets.end()), attendu);
  EXPECT_EQ(SuiteAppel("LireImage"),
            (std::vector<std::string>{
                "SERVICE " + IServiceInternetCategorieServeur::IID.Texte() + " METHODE 3 LireImage",
                "AUTORISATIONS 13", "BASE 0"}));
}

// A call on a simulation is answered by the data server's base, which keeps nothing of it; the
// same call without the simulation's annex data is kept there and reaches the server's copy.
TEST_F(ServicesBaseServeurDonnees, ASimulationsCallIsAnsweredWithTheTablesUnchanged) {
  ASSERT_TRUE(Demarrer());
  const uint32_t categorie = Categorie();
  ASSERT_NE(categorie, 0u);
  const std::string nom = Categories().Donnees(categorie).Nom;
  const TRef<IInterlocuteur> serveur =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>()->GetInterlocuteur(
          1);
  ASSERT_NE(serveur, nullptr);
  ASSERT_NE(serveur->ListeProxies(), nullptr);
  const TGUID base = serveur->ListeProxies()
                         ->GetProxyParInterface<IServiceBasePubliee>()
                         ->IdentifiantReseauBasePubliee();
  auto invocateur = Creer<TRuzInvocateurService>(*serveur, 8, base);
  invocateur->SetGestionDonneesAnnexes(Creer<TAnnexesSimulationEssai>());
  auto pair = TProxyGeneriqueServiceInvocable::De<IServiceInternetCategorie>(false, 10);
  DeclarerNumerosArticles(*pair->GetInfoServiceInvocable(),
                          {{"ModifierNom", "ANumeroInternetCategorie", "Categorie"}}, Image(),
                          {{"Categorie", &Categories()}});
  pair->SetInvocateur(invocateur);
  const TRef<IServiceInternetCategorie> service =
      Interroger<IServiceInternetCategorie>(TRef<IInterface>(pair.get()));
  service->ModifierNom(categorie, "Sorties scolaires");
  const std::string appel =
      "SERVICE " + IServiceInternetCategorie::IID.Texte() + " METHODE 5 ModifierNom";
  EXPECT_EQ(SuiteAppel("ModifierNom"), (std::vector<std::string>{appel, "BASE 0"}));

  invocateur->SetGestionDonneesAnnexes(nullptr);
  service->ModifierNom(categorie, "Sorties scolaires");
  // The call's own lines come before its answer; the changed row is pushed after it.
  const std::vector<std::string> suite = SuiteAppel("ModifierNom", 1);
  EXPECT_EQ(
      std::vector<std::string>(suite.begin(), suite.begin() + std::min<size_t>(suite.size(), 2)),
      (std::vector<std::string>{appel, "BASE 1"}));
  EXPECT_TRUE(AttendreQue([&] { return Categories().Donnees(categorie).Nom != nom; }));
  EXPECT_EQ(Categories().Donnees(categorie).Nom, "Sorties scolaires");
  pair->SetInvocateur(nullptr);
  invocateur->Detacher();
}

// The letters' files are read on the data server: the server's call leaves as the first method
// (slot 3) of a reading interface with the file-content authorisation, the row named by its
// number. A read that finds a template's file marks it present there, and the server's copy
// follows; a read that finds none fails and the flag stays down.
class CourriersServeurDonnees : public ServicesBaseServeurDonnees {
 protected:
  bool Demarrer() {
    return ServicesBaseServeurDonnees::Demarrer({"--base-demo-courriers", FLettres.string()});
  }
  TXiLettreType& Lettres() { return TableDeBase<TXiLettreType>(*ListeRuzBases()->GetBaseXi(0)); }
  uint32_t Lettre(const std::string& ALibelle) {
    for (const uint32_t numero : Lettres().ListeNumeros())
      if (Lettres().ArticleExiste(numero) && Lettres().Donnees(numero).Libelle == ALibelle)
        return numero;
    return 0;
  }
  template <class I = IServiceLettreTypeServeur>
  TRef<I> Service() {
    Image().EntrerModeLocal();
    const TRef<I> service = Image().GetServicesCourants()->GetProxyParInterface<I>();
    Image().SortirModeLocal();
    return service;
  }

  std::filesystem::path FLettres = FEnvironnement.Dossier() / "lettres";
};

TEST_F(CourriersServeurDonnees, ATemplatesFileIsReadFromTheDataServer) {
  ASSERT_TRUE(Demarrer());
  const uint32_t lettre = Lettre("Convocation des familles");
  ASSERT_NE(lettre, 0u);
  ASSERT_FALSE(Lettres().Donnees(lettre).FichierPresent);
  const TRef<IServiceLettreTypeServeur> service = Service();
  ASSERT_NE(service, nullptr);
  std::vector<uint8_t> octets;
  service->RecupererStreamFichier(lettre, octets);
  std::ifstream fichier(FLettres / "LettresTypes" / "RESP_Convocation.COU", std::ios::binary);
  const std::string attendu{std::istreambuf_iterator<char>(fichier), {}};
  ASSERT_FALSE(attendu.empty());
  EXPECT_EQ(std::string(octets.begin(), octets.end()), attendu);
  // The flag's change is the one row pushed after the answer.
  const std::vector<std::string> suite = SuiteAppel("RecupererStreamFichier");
  EXPECT_EQ(
      std::vector<std::string>(suite.begin(), suite.begin() + std::min<size_t>(suite.size(), 3)),
      (std::vector<std::string>{
          "SERVICE " + IServiceLettreTypeServeur::IID.Texte() + " METHODE 3 RecupererStreamFichier",
          "AUTORISATIONS 13", "BASE 1"}));
  EXPECT_TRUE(AttendreQue([&] { return Lettres().Donnees(lettre).FichierPresent; }));
}

TEST_F(CourriersServeurDonnees, AMissingFileFailsTheReadAndLeavesTheFlagDown) {
  ASSERT_TRUE(Demarrer());
  const uint32_t perdue = Lettre("Relance des familles");
  const uint32_t presente = Lettre("Convocation des familles");
  ASSERT_NE(perdue, 0u);
  const TRef<IServiceLettreTypeServeur> service = Service();
  ASSERT_NE(service, nullptr);
  std::vector<uint8_t> octets;
  EXPECT_ANY_THROW(service->RecupererStreamFichier(perdue, octets));
  EXPECT_TRUE(octets.empty());
  EXPECT_EQ(SuiteAppel("RecupererStreamFichier"),
            (std::vector<std::string>{"SERVICE " + IServiceLettreTypeServeur::IID.Texte() +
                                          " METHODE 3 RecupererStreamFichier",
                                      "AUTORISATIONS 13", "BASE REFUSE"}));
  // A later successful read's change reaches the copy: by then the failed one would have too.
  service->RecupererStreamFichier(presente, octets);
  EXPECT_TRUE(AttendreQue([&] { return Lettres().Donnees(presente).FichierPresent; }));
  EXPECT_FALSE(Lettres().Donnees(perdue).FichierPresent);
}

// A sent letter's file is read there too, through the sent letters' reading interface.
TEST_F(CourriersServeurDonnees, ASentLettersFileIsReadFromTheDataServer) {
  ASSERT_TRUE(Demarrer());
  auto& envoyees = TableDeBase<TXiLettreEnvoyee>(*ListeRuzBases()->GetBaseXi(0));
  uint32_t envoyee = 0;
  for (const uint32_t numero : envoyees.ListeNumeros())
    if (envoyees.ArticleExiste(numero)) envoyee = numero;
  ASSERT_NE(envoyee, 0u);
  const TRef<IServiceLettreEnvoyeeServeur> service = Service<IServiceLettreEnvoyeeServeur>();
  ASSERT_NE(service, nullptr);
  std::vector<uint8_t> octets;
  service->RecupererStreamFichier(envoyee, octets);
  std::ifstream fichier(FLettres / "LettresEnvoyees" / "Convocation_1.pdf", std::ios::binary);
  const std::string attendu{std::istreambuf_iterator<char>(fichier), {}};
  ASSERT_FALSE(attendu.empty());
  EXPECT_EQ(std::string(octets.begin(), octets.end()), attendu);
  EXPECT_EQ(SuiteAppel("RecupererStreamFichier"),
            (std::vector<std::string>{"SERVICE " + IServiceLettreEnvoyeeServeur::IID.Texte() +
                                          " METHODE 3 RecupererStreamFichier",
                                      "AUTORISATIONS 13", "BASE 0"}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The teaching services a timetable import implies are made on the data server: the server
// asks for those of DUPONT's French lesson, the data server's base makes them, and the rows it
// made reach the server's copy.
TEST_F(ServicesBaseServeurDonnees, TheServicesOfImportedLessonsAreMadeOnTheDataServer) {
  ASSERT_TRUE(Demarrer({"--base-demo-cours-sans-service"}));
  TBaseXi& base = *ListeRuzBases()->GetBaseXi(0);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  auto& cours = TableDeBase<TXiCours>(base);
  auto& services = TableDeBase<TXiService>(base);
  uint32_t francais = 0;
  for (const uint32_t numero : matieres.ListeNumeros().Items())
    if (matieres.ArticleExiste(numero) && matieres.Donnees(numero).Libelle == "FRANCAIS")
      francais = numero;
  ASSERT_NE(francais, 0u);
  uint32_t lecon = 0;
  for (const uint32_t numero : cours.ListeNumeros().Items())
    if (cours.ArticleExiste(numero) && cours.Donnees(numero).NumeroMatiere == francais)
      lecon = numero;
  ASSERT_NE(lecon, 0u);
  const auto servicesDuFrancais = [&] {
    size_t nombre = 0;
    for (const uint32_t numero : services.ListeNumeros().Items())
      if (services.ArticleExiste(numero) && services.Donnees(numero).NumeroMatiere == francais)
        ++nombre;
    return nombre;
  };
  ASSERT_EQ(servicesDuFrancais(), 0u);

  const TRef<IInterlocuteur> serveur =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>()->GetInterlocuteur(
          1);
  ASSERT_NE(serveur, nullptr);
  ASSERT_NE(serveur->ListeProxies(), nullptr);
  const TGUID identifiant = serveur->ListeProxies()
                                ->GetProxyParInterface<IServiceBasePubliee>()
                                ->IdentifiantReseauBasePubliee();
  auto invocateur = Creer<TRuzInvocateurService>(*serveur, 8, identifiant);
  auto pair = TProxyGeneriqueServiceInvocable::De<IServiceService>(false, 10);
  DeclarerNumerosArticles(
      *pair->GetInfoServiceInvocable(),
      {{"InitialiserLesServicesSuiteALImportDesCours", "ANumerosCours.Elements", "Cours"}}, Image(),
      {{"Cours", &cours}});
  pair->SetInvocateur(invocateur);
  const TRef<IServiceService> service = Interroger<IServiceService>(TRef<IInterface>(pair.get()));
  std::vector<uint32_t> crees;
  const TRef<IResultat> resultat =
      service->InitialiserLesServicesSuiteALImportDesCours({lecon}, crees);
  EXPECT_EQ(resultat, nullptr) << resultat->GetMessage();
  EXPECT_EQ(crees.size(), 1u);

  ASSERT_TRUE(AttendreQue([&] { return servicesDuFrancais() > 0; }));
  uint32_t cree = 0;
  for (const uint32_t numero : services.ListeNumeros().Items())
    if (services.ArticleExiste(numero) && services.Donnees(numero).NumeroMatiere == francais)
      cree = numero;
  const TypeService& ligne = services.Donnees(cree);
  EXPECT_EQ(ligne.NumeroClasse, TableDeBase<TXiClasse>(base).ChercherParNom("4A", false));
  EXPECT_EQ(TableDeBase<TXiProfesseur>(base).Donnees(ligne.NumeroProfesseur).Nom, "DUPONT");
  pair->SetInvocateur(nullptr);
  invocateur->Detacher();
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A base whose stored violations are on loads with them on: the server's copy keeps its record
// up, and the record it brings (DUPONT's tolerated second Monday hour) matches the timetable it
// brings.
TEST_F(ServicesBaseServeurDonnees, ABaseWithItsViolationsOnLoadsWithItsRecordInStep) {
  ASSERT_TRUE(Demarrer({"--base-demo-violations"}));
  auto& base = dynamic_cast<TBaseXiMrv&>(*ListeRuzBases()->GetBaseXi(0));
  EXPECT_TRUE(ParametresDeBase<TParametresCalculateur>(base).GetViolationsActives());
  TGestionViolationsBase* gestion = TGestionViolationsBase::De(base);
  ASSERT_NE(gestion, nullptr);
  EXPECT_TRUE(gestion->GestionActive());
  auto& violations = TableDeBase<TXiViolation>(base);
  ASSERT_EQ(violations.ListeNumeros().Count(), 1);
  const TypeViolation& violation = violations.Donnees(violations.ListeNumeros().GetVal(0));
  EXPECT_EQ(violation.FIdentite.FGenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(TableDeBase<TXiProfesseur>(base).Donnees(violation.FIdentite.FNumeroRessource).Nom,
            "DUPONT");
  EXPECT_EQ(violation.FIdentite.FDiagnostic, DiagMaximumHoraireRessourceJourneeAB);
  auto& relations = TableDeBase<TXiRelationViolationCours>(base);
  EXPECT_EQ(relations.RelationsDeViolation(violations.ListeNumeros().GetVal(0)).size(), 2u);
  EXPECT_TRUE(gestion->VerifierCoherenceXis(false, false));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The data server moves its year two weeks later when the server asks: the lessons' rows it
// changed reach the server's copy, whose lesson of week 10 now falls in week 8.
TEST_F(ServicesBaseServeurDonnees, AYearMovedOnTheDataServerMovesTheLessonsOfTheServersCopy) {
  ASSERT_TRUE(Demarrer({"--base-demo-operations-annee"}));
  TBaseXi& base = *ListeRuzBases()->GetBaseXi(0);
  auto& cours = TableDeBase<TXiCours>(base);
  // A lesson of some weeks after the second.
  uint32_t lecon = 0;
  for (const uint32_t numero : cours.ListeNumeros().Items())
    if (cours.ArticleExiste(numero) && cours.Donnees(numero).Etat == Pose &&
        cours.Donnees(numero).DomaineCours != TypeDomaine::Plein() &&
        cours.Donnees(numero).DomaineCours.DerniereSemaine() >= 3)
      lecon = numero;
  ASSERT_NE(lecon, 0u) << "a lesson after week 2";
  const uint32_t identLecon = cours.Donnees(lecon).Ident;
  TypeDomaine attendues;
  for (int32_t semaine = 3; semaine <= 52; ++semaine)
    if (cours.Donnees(lecon).DomaineCours.Contient(semaine)) attendues.AjouterSemaine(semaine - 2);

  essai::DeplacerAnneeSurServeurDonnees(base, Image(), 14);

  EXPECT_TRUE(AttendreQue([&] {
    for (const uint32_t numero : cours.ListeNumeros().Items())
      if (cours.ArticleExiste(numero) && cours.Donnees(numero).Ident == identLecon)
        return cours.Donnees(numero).DomaineCours == attendues;
    return false;
  }));
  const std::vector<std::string> suite = SuiteAppel("AffecterPremiereDateEtDerniere");
  ASSERT_GE(suite.size(), 2u);
  EXPECT_EQ(suite[1].rfind("BASE ", 0), 0u) << suite[1];
  EXPECT_NE(suite[1], "BASE REFUSE");
}

// The year's block changed on the data server reaches the server's copy: its dates move by the
// same two weeks, and its first Monday with them.
TEST_F(ServicesBaseServeurDonnees, AYearMovedOnTheDataServerMovesTheYearOfTheServersCopy) {
  ASSERT_TRUE(Demarrer({"--base-demo-operations-annee"}));
  TBaseXi& base = *ListeRuzBases()->GetBaseXi(0);
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  const TDateTime premiere = annee.GetPremiereDate();
  const TDateTime derniere = annee.GetDerniereDate();

  essai::DeplacerAnneeSurServeurDonnees(base, Image(), 14);

  // The two dates may arrive in notifications of their own: both are waited for.
  EXPECT_TRUE(AttendreQue([&] {
    return annee.GetPremiereDate() == premiere + 14 && annee.GetDerniereDate() == derniere + 14;
  })) << annee.GetPremiereDate()
      << " " << premiere << " " << annee.GetDerniereDate() << " " << derniere;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The lessons of the server's copy still there.
std::vector<uint32_t> LeconsVivantes(TBaseXi& ABase) {
  std::vector<uint32_t> lecons;
  auto& cours = TableDeBase<TXiCours>(ABase);
  for (const uint32_t numero : cours.ListeNumeros().Items())
    if (cours.ArticleExiste(numero)) lecons.push_back(numero);
  return lecons;
}

// The data server changes to the next year keeping nothing: the server's copy gets the new
// year's dates, loses every lesson and keeps its teacher, and holds the change's journal row.
TEST_F(ServicesBaseServeurDonnees, AYearChangeOnTheDataServerReachesTheServersCopy) {
  ASSERT_TRUE(Demarrer({"--base-demo-operations-annee"}));
  TBaseXi& base = *ListeRuzBases()->GetBaseXi(0);
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  ASSERT_FALSE(LeconsVivantes(base).empty());
  TypeChangementAnneeScolaire changement;
  changement.DateDebut = annee.GetPremiereDate() + 364;
  changement.DateFin = annee.GetDerniereDate() + 364;
  changement.SupprimerService = changement.SupprimerSousService = true;
  changement.SupprimerCoursDeDomaineVide = changement.SupprimerGroupes = true;
  changement.IndisponibilitesProfesseurs = changement.IndisponibilitesClasses = dis_Supprimer;
  essai::AppelerSurServeurDonnees<IServiceGestionChangementAnneeScolaire>(
      base, Image(), {"MettreAJourLaBaseSurChangementAnneeScolaire"},
      [&](IServiceGestionChangementAnneeScolaire& AService) {
        TypePartiesAvecDatesDEleveDynArray enErreur;
        AService.MettreAJourLaBaseSurChangementAnneeScolaire(changement, enErreur);
      });

  const auto& journal = TableDeBase<TXiInformationBase>(base);
  const auto changementJournalise = [&] {
    for (const uint32_t numero : journal.ListeNumeros())
      if (journal.ArticleExiste(numero) &&
          journal.Donnees(numero).Operation == IBO_ChangementAnneeScolaire)
        return true;
    return false;
  };
  EXPECT_TRUE(AttendreQue([&] {
    return annee.GetPremiereDate() == changement.DateDebut && LeconsVivantes(base).empty() &&
           changementJournalise();
  })) << annee.GetPremiereDate()
      << " " << LeconsVivantes(base).size();
  EXPECT_EQ(annee.GetDerniereDate(), changement.DateFin);
  bool dupont = false;
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    dupont |= professeurs.ArticleExiste(numero) && professeurs.Donnees(numero).Nom == "DUPONT";
  EXPECT_TRUE(dupont);
  const std::vector<std::string> suite = SuiteAppel("MettreAJourLaBaseSurChangementAnneeScolaire");
  ASSERT_GE(suite.size(), 2u);
  EXPECT_EQ(suite[1].rfind("BASE ", 0), 0u) << suite[1];
  EXPECT_NE(suite[1], "BASE REFUSE");
}

// The data server converts its base to two places a sequence: the server's copy gets the new
// grid, and its lessons their new places and durations (the Thursday 08:00 lesson, place 30 of
// ten a day, lands at 60 of twenty, two places long).
TEST_F(ServicesBaseServeurDonnees, AGridConversionOnTheDataServerReachesTheServersCopy) {
  ASSERT_TRUE(Demarrer({"--base-demo-operations-annee"}));
  TBaseXi& base = *ListeRuzBases()->GetBaseXi(0);
  const auto& grille = ParametresDeBase<TParametresGrille>(base);
  ASSERT_EQ(grille.GetPlacesParSequence(), 1u);
  ASSERT_EQ(grille.GetPlacesParJour(), 10u);
  auto& cours = TableDeBase<TXiCours>(base);
  uint32_t jeudi = 0;
  for (const uint32_t numero : LeconsVivantes(base))
    if (cours.Donnees(numero).Place == 30) jeudi = cours.Donnees(numero).Ident;
  ASSERT_NE(jeudi, 0u);
  TypeParametresGrilleConversion cible;
  cible.JoursOuvres = {true, true, true, true, true, false, false};
  cible.PremierJourSemaine = grille.GetPremierJourSemaine();
  cible.PlacesParSequence = 2;
  cible.DureeSequence = TypeDuree::Heures(1);
  essai::AppelerSurServeurDonnees<IServiceGestionConversionBase>(
      base, Image(), {},
      [&](IServiceGestionConversionBase& AService) { AService.LancerConversion(cible); });

  const auto leconDuJeudi = [&]() -> const TypeCours* {
    for (const uint32_t numero : LeconsVivantes(base))
      if (cours.Donnees(numero).Ident == jeudi) return &cours.Donnees(numero);
    return nullptr;
  };
  EXPECT_TRUE(AttendreQue([&] {
    return grille.GetPlacesParSequence() == 2 && leconDuJeudi() && leconDuJeudi()->Place == 60;
  })) << grille.GetPlacesParSequence();
  EXPECT_EQ(grille.GetPlacesParJour(), 20u);
  ASSERT_NE(leconDuJeudi(), nullptr);
  EXPECT_EQ(leconDuJeudi()->Duree, 2u);
  const std::vector<std::string> suite = SuiteAppel("LancerConversion");
  ASSERT_GE(suite.size(), 2u);
  EXPECT_EQ(suite[1].rfind("BASE ", 0), 0u) << suite[1];
  EXPECT_NE(suite[1], "BASE REFUSE");
}

}  // namespace
}  // namespace calvane
