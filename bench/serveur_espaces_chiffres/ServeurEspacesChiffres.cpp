// The pupils' space of a small school base over the real login and its enciphered calls, and,
// beside it, the files of a folder, for the load test of enciphered calls
// (bench/charge_appels_chiffres.sh):
//   serveur_espaces_chiffres FOLDER [produit] [attentes]
// With "produit", as the product's spaces server runs: deflate for the clients that accept it,
// and the journal of cipher times active (FOLDER/Performance). With "attentes", its main thread
// also makes a class's report cards and loads a base file again in turn, every second
// (bench/TravauxPrincipauxBanc.h). Whatever the mode, it prints, once stopped, how long its
// main loop went without turning and what held it longest (bench/SondeBoucleBanc.h).
// The RSA pair of the spaces is FOLDER/cle.rsa (drawn when absent), so that the load generator
// can encipher its sessions' vectors; GET /debut-appels tells it that the load's sessions are
// logged in; any other path of GET names a file of FOLDER by its last segment. It listens on
// CHARGE_PORT when set (any free port otherwise) and prints "port N" once it listens, and stops on
// SIGINT or SIGTERM.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/PageEspaceEleveBanc.h"
#include "bench/PublicationEspacesBanc.h"
#include "bench/ServeurDeBanc.h"
#include "bench/SondeBoucleBanc.h"
#include "bench/TravauxPrincipauxBanc.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/commun/CustomJournal.h"
#include "http/compression/CompresseurHttp.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/routeur/TraitementRequeteHttpFichier.h"
#include "http/serveur/ServeurConnexionHttp.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"

namespace calvane {
namespace {

// A file of the folder by its name; nothing outside the folder.
class TFichiersCharge : public TTraitementRequeteHttpFichier {
 public:
  explicit TFichiersCharge(std::filesystem::path ADossier) : FDossier(std::move(ADossier)) {}
  std::string GetNomFichier(IConnexionHttp& AConnexion) override {
    std::string chemin = AConnexion.GetCheminTraitement();
    std::string nom = chemin.substr(chemin.find_last_of("/\\") + 1);
    if (nom.empty() || nom.find("..") != std::string::npos) return {};
    return (FDossier / nom).string();
  }

 private:
  std::filesystem::path FDossier;
};

// The calls, each told to the probe of the main loop.
class TAppelsSondes : public TTraitementRequeteAppelFonction {
 public:
  TAppelsSondes(TRef<IAnalyseRequeteXML> AAnalyse, banc::TSondeBoucleBanc& ASonde)
      : TTraitementRequeteAppelFonction(std::move(AAnalyse)), FSonde(ASonde) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    FSonde.NoterAppel();
    TTraitementRequeteAppelFonction::ComposerReponse(AConnexion);
  }

 private:
  banc::TSondeBoucleBanc& FSonde;
};

// Told by the load generator once its sessions are logged in: the probe's figures are the
// calls' from then on.
class TDebutAppels : public TTraitementRequeteHttp {
 public:
  explicit TDebutAppels(banc::TSondeBoucleBanc& ASonde) : FSonde(ASonde) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    FSonde.CommencerAppels();
    AConnexion.SetTexteReponse("");
  }

 private:
  banc::TSondeBoucleBanc& FSonde;
};

int Executer(const std::string& ADossier, bool AProduit, bool AAttentes) {
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  const TCleRsaEspaces cle = TCleRsaEspaces::ChargerOuCreer(ADossier + "/cle.rsa");
  essai::TBaseEspacesEssai base;
  auto publication = Creer<banc::TPublicationEspacesBanc>();
  TSingletonDictionnaireExtensions::Ajouter<IGestionPublicationServeurHttpEspaces>(publication);
  auto registre = Creer<essai::TRegistreScolaireEssai>(*base.Base, THorlogeSessions::Systeme());
  registre->Requetes->Publies = {TypeGenreEspace::Espace_Eleve};
  registre->Requetes->Onglets[TypeGenreEspace::Espace_Eleve] = {7, 16};
  TOptionsDialogueHttp options;
  options.ChiffrementNumeroRessource = true;
  auto analyse = Creer<TAnalyseRequeteXML>(nullptr, options, &cle, TEtapesSessions::Scolaires());
  analyse->SetGestionnaireRequetes(registre);
  auto aiguilleur = Creer<TAiguilleurHttp>();
  aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/eleve.html",
                          std::make_unique<banc::TPageEspaceEleveBanc>(*analyse));
  aiguilleur->SetTraitementParDefaut(TypeGenreRequeteHttp::GRH_Get,
                                     std::make_unique<TFichiersCharge>(ADossier));
  banc::TSondeBoucleBanc sonde(boucle);
  aiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/debut-appels",
                          std::make_unique<TDebutAppels>(sonde));
  aiguilleur->AjouterFiltre(
      std::make_unique<TFiltreRequeteAppelFonction>(TypeGenreRequeteHttp::GRH_Post),
      std::make_unique<TAppelsSondes>(analyse, sonde));
  TReglagesFileRequetesHttp reglages;
  reglages.MaxConnexions = 4096;
  reglages.MaxAppelsEnAttente = 4096;
  TGestionnaireCompresseursHttp compresseurs;
  compresseurs.AjouterCompresseur(Creer<TZCompresseurHttp>());
  compresseurs.Actif = true;
  TRef<TCustomJournal> performance;
  if (AProduit) {
    performance = Creer<TJournalHttpPeriodiqueSimple>("Performance", true, 10, false, true, true,
                                                      ADossier + "/Performance\\.log");
    performance->SetActif(true);
  }
  // CHARGE_PORT: a port of its own where several people measure on one machine.
  const char* port = std::getenv("CHARGE_PORT");
  const std::string prefixe = std::string("http://+:") + (port ? port : "0") + "/";
  TServeurConnexionHttp serveur(prefixe, nullptr, AProduit ? &compresseurs : nullptr,
                                aiguilleur.get(), &boucle, reglages);
  std::unique_ptr<banc::TTravauxPrincipauxBanc> travaux;
  if (AAttentes)
    travaux =
        std::make_unique<banc::TTravauxPrincipauxBanc>(boucle, sonde, ADossier + "/ecole.base");
  const int code = banc::ServirEnBanc(serveur, boucle, port ? port : "0");
  sonde.Imprimer();
  if (travaux) travaux->Imprimer();
  return code;
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  bool produit = false;
  bool attentes = false;
  bool compris = argc >= 2;
  for (int rang = 2; rang < argc; ++rang) {
    if (std::strcmp(argv[rang], "produit") == 0)
      produit = true;
    else if (std::strcmp(argv[rang], "attentes") == 0)
      attentes = true;
    else
      compris = false;
  }
  if (!compris) {
    std::fprintf(stderr, "usage : serveur_espaces_chiffres DOSSIER [produit] [attentes]\n");
    return 2;
  }
  return calvane::Executer(argv[1], produit, attentes);
}
