#include "application/routes/GestionServeurHttpCalvane.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "http/espaces/CvlTraitementRequeteTest.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/espaces/TraitementRequeteAccueilENT.h"
#include "http/espaces/TraitementRequeteAnalyse.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/espaces/TraitementRequeteAppelGadget.h"
#include "http/espaces/TraitementRequeteBlacklistEnCours.h"
#include "http/espaces/TraitementRequeteConnexionEnt.h"
#include "http/espaces/TraitementRequeteConnexionsEnCours.h"
#include "http/espaces/TraitementRequeteConsultationRequetes.h"
#include "http/espaces/TraitementRequeteDonneesUtilisateur.h"
#include "http/espaces/TraitementRequeteEspace.h"
#include "http/espaces/TraitementRequeteEspaceEnt.h"
#include "http/espaces/TraitementRequeteFichierBase64.h"
#include "http/espaces/TraitementRequeteFichiersExternes.h"
#include "http/espaces/TraitementRequeteInstallGadget.h"
#include "http/espaces/TraitementRequeteMessage.h"
#include "http/espaces/TraitementRequetePolling.h"
#include "http/espaces/TraitementRequeteUploadFichier.h"
#include "http/espaces/TraitementRequeteUrlUnique.h"
#include "http/espaces/TraitementRequeteVersion.h"
#include "http/espaces/Type_GenreEspace.h"
#include "http/journaux/JournalHttpCommun.h"
#include "http/nathan/GestionFormulairelNathan.h"
#include "http/nathan/TraitementRequeteTestNathan.h"
#include "web/fichiers/TraitementRequeteFichierHttpPublie.h"

namespace calvane {

namespace {

using G = TypeGenreRequeteHttp;

std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return ATexte;
}

// A handler that the layers above did not supply.
class TTraitementRequeteAbsent : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override { AConnexion.RepondreNonTrouve(); }
};

class TFiltreRequeteExtension : public TFiltreTraitementRequeteHttp {
 public:
  explicit TFiltreRequeteExtension(std::string AExtension)
      : TFiltreTraitementRequeteHttp(G::GRH_Get), FExtension(std::move(AExtension)) {}
  bool EstConcernePar(const std::string& AChemin) override {
    return Minuscules(AChemin).ends_with(FExtension);
  }

 protected:
  std::string FExtension;
};

// Calendar links: the extension ".ics" in any case, and "ical/", as it is written, from the
// second character.
class TFiltreRequeteFichierCalendrier : public TFiltreRequeteExtension {
 public:
  TFiltreRequeteFichierCalendrier() : TFiltreRequeteExtension(".ics") {}
  bool EstConcernePar(const std::string& AChemin) override {
    return TFiltreRequeteExtension::EstConcernePar(AChemin) && AChemin.compare(1, 5, "ical/") == 0;
  }
};

bool OptionProduit(const std::string& ANom) {
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  return options && options->Option(ANom);
}

std::unique_ptr<TTraitementRequeteHttp> Fabriquer(
    const TCollaborateursEspacesCalvane::TFabrique& AFabrique) {
  std::unique_ptr<TTraitementRequeteHttp> traitement = AFabrique ? AFabrique() : nullptr;
  return traitement ? std::move(traitement) : std::make_unique<TTraitementRequeteAbsent>();
}

}  // namespace

TGestionServeurHttpCalvane::TGestionServeurHttpCalvane(
    TRef<IPersistanceParametresApplicatif> APersistance, std::string ARepertoireJournaux,
    TRef<IParametresPublicationServeurHttp> AParametres, bool AServeurBrisquel,
    TBouclePrincipale* ABoucle, TCollaborateursEspacesCalvane ACollaborateurs)
    : TGestionServeurHttpEspaces(std::move(APersistance), std::move(ARepertoireJournaux),
                                 std::move(AParametres), AServeurBrisquel, ABoucle),
      FCollaborateurs(std::move(ACollaborateurs)) {}

TGestionServeurHttpCalvane::~TGestionServeurHttpCalvane() {
  if (FCollaborateurs.CollecteurStatistiques)
    for (const char* nom : {"Evenements", "Connexions"})
      if (TRef<IFournisseurLogStatistiques> fournisseur =
              Interroger<IFournisseurLogStatistiques>(TCustomJournal::GetJournalParNom(nom)))
        FCollaborateurs.CollecteurStatistiques->Enlever(fournisseur);
  FCollaborateurs.CollecteurStatistiques = nullptr;
}

TTraitementRequeteHttp* TGestionServeurHttpCalvane::TraitementEspace(uint32_t AGenreEspace) const {
  auto trouve = FTraitementsEspaces.find(AGenreEspace);
  return trouve == FTraitementsEspaces.end() ? nullptr : trouve->second;
}

void TGestionServeurHttpCalvane::CreerJournaux(const std::string& ARepertoire) {
  TGestionServeurHttpEspaces::CreerJournaux(ARepertoire);
  if (FCollaborateurs.CollecteurStatistiques)
    for (const char* nom : {"Evenements", "Connexions"})
      if (TRef<IFournisseurLogStatistiques> fournisseur =
              Interroger<IFournisseurLogStatistiques>(TCustomJournal::GetJournalParNom(nom)))
        FCollaborateurs.CollecteurStatistiques->Ajouter(fournisseur);

  AjouterJournalCree(
      Creer<TTraceHttpICS>("TracesICS", "", true, 5, true, ARepertoire + "TracesICS\\.txt"), true,
      std::string(KNoeudJournalTracesICS));
  auto actif = [](auto AJournal) {
    AJournal->SetActif(true);
    return AJournal;
  };
  AjouterJournalCree(actif(Creer<TJournalHttpPeriodiqueSimple>("ClientCas", true, 5, false, true,
                                                               true, ARepertoire + "SSO\\.log")),
                     false, "");
  for (const char* nom : {"ConnexionsENTSansCAS", "EvenementsENTSansCAS"})
    AjouterJournalCree(
        actif(Creer<TJournalHttp>(nom, "", true, 5, true, ARepertoire + nom + "\\.log")), false,
        "");
  AjouterJournalCree(Creer<TJournalHttpPeriodiqueSimple>("TracesWeb", true, 5, false, true, true,
                                                         ARepertoire + "WebService\\Traces\\.log"),
                     false, "");
  AjouterJournalCree(actif(Creer<TJournalHttpXml>("Nathan", "", "", true, "", true, 5, true, "",
                                                  "Nathan", ARepertoire + "Nathan\\.xml")),
                     false, "");
}

void TGestionServeurHttpCalvane::EnregistrerTraitements() {
  TAiguilleurHttp& aiguilleur = Aiguilleur();
  const TCollaborateursEspacesCalvane& c = FCollaborateurs;
  TRef<IAnalyseRequeteXML> analyse = c.AnalyseRequete;
  TRef<IPublicationPagesEspaces> publication = c.Publication;

  auto espace = [&](uint32_t AGenre,
                    const char* AOption) -> std::unique_ptr<TTraitementRequeteHttp> {
    std::unique_ptr<TTraitementRequeteHttp> traitement;
    if (AGenre == Espace_Commun)
      traitement = std::make_unique<TTraitementRequetePageCommune>(publication, analyse);
    else if (AGenre == Mobile_Commun)
      traitement = std::make_unique<TTraitementRequetePageCommuneMobile>(publication, analyse);
    else
      traitement =
          std::make_unique<TTraitementRequeteEspace>(AGenre, 0, analyse, publication, AOption);
    FTraitementsEspaces[AGenre] = traitement.get();
    return traitement;
  };
  static constexpr std::pair<uint32_t, const char*> espaces[] = {
      {Espace_Commun, "PublierPageCommune"},    {Mobile_Commun, "PublierPageCommune"},
      {Espace_Professeur, "PublierProfesseur"}, {Espace_Parent, "PublierParent"},
      {Espace_Eleve, "PublierEleve"},           {Espace_Entreprise, "PublierEntreprise"},
      {Espace_Academie, "PublierAcademie"},     {Espace_Etablissement, "PublierEtablissement"},
      {Mobile_Eleve, "PublierEleve"},           {Mobile_Parent, "PublierParent"},
      {Mobile_Professeur, "PublierProfesseur"}};
  for (const auto& [genre, option] : espaces)
    aiguilleur.AjouterLien(G::GRH_Get, PageDEspace(genre), espace(genre, option));

  bool debug = OptionProduit("debug");
  aiguilleur.AjouterLien(G::GRH_Get, "ConnexionEnCours.html",
                         std::make_unique<TTraitementRequeteConnexionsEnCours>(analyse));
  aiguilleur.AjouterLien(G::GRH_Get, "BlacklistEnCours.html",
                         std::make_unique<TTraitementRequeteBlacklistEnCours>());
  aiguilleur.AjouterLien(G::GRH_Get, "Test.html",
                         std::make_unique<TTraitementRequeteTest>(publication, analyse));
  aiguilleur.AjouterLien(G::GRH_Get, "version.xml", std::make_unique<TTraitementRequeteVersion>());
  aiguilleur.AjouterLien(G::GRH_Get, "espaceent", std::make_unique<TTraitementRequeteEspaceEnt>());
  aiguilleur.AjouterLien(G::GRH_Get, "connexionent",
                         std::make_unique<TTraitementRequeteConnexionEnt>(publication, analyse));
  aiguilleur.AjouterLien(G::GRH_Post, "uploadfichier",
                         std::make_unique<TTraitementRequeteUploadFichier>(analyse));
  aiguilleur.AjouterLien(
      G::GRH_Post, "fichierbase64",
      std::make_unique<TTraitementRequeteFichierBase64>(analyse, c.MaxPixelsImage));
  if (debug)
    aiguilleur.AjouterLien(G::GRH_Post, "TestNathan",
                           std::make_unique<TTraitementRequeteTestNathan>());

  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteNathan>(G::GRH_Get),
                           std::make_unique<TTraitementRequeteNathan>(analyse));
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteNathan>(G::GRH_Post),
                           std::make_unique<TTraitementRequeteNathan>(analyse));
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteAppelFonction>(G::GRH_Post),
                           std::make_unique<TTraitementRequeteAppelFonction>(analyse));
  if (OptionProduit("ActiverPolling"))
    aiguilleur.AjouterFiltre(
        std::make_unique<TFiltreRequetePolling>(G::GRH_Post),
        std::make_unique<TTraitementRequetePolling>(analyse, [] { return true; }));
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteAppelGadget>(G::GRH_Post),
                           std::make_unique<TTraitementRequeteAppelGadget>(analyse));
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteUploadFichier>(G::GRH_Post),
                           std::make_unique<TTraitementRequeteUploadFichier>(analyse));
  aiguilleur.AjouterFiltre(
      std::make_unique<TFiltreRequeteFichierBase64>(G::GRH_Post),
      std::make_unique<TTraitementRequeteFichierBase64>(analyse, c.MaxPixelsImage));
  aiguilleur.AjouterFiltre(
      std::make_unique<TFiltreRequetePrefixe>(G::GRH_Post, "/configurationClientCAS"),
      Fabriquer(c.ConfigurationClientCAS));
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteDonneesUtilisateur>(),
                           std::make_unique<TTraitementRequeteDonneesUtilisateur>());
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteFichierTraduction>(),
                           Fabriquer(c.FichierTraduction));
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteInstallGadget>(),
                           std::make_unique<TTraitementRequeteInstallGadget>());
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteFichierCalendrier>(),
                           Fabriquer(c.FichierCalendrier));
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteFichiersExternes>(),
                           std::make_unique<TTraitementRequeteFichiersExternes>(
                               publication, analyse, false, c.Cryptage));
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteAccueilENT>(),
                           std::make_unique<TTraitementRequeteAccueilENT>(publication));
  aiguilleur.AjouterLien(G::GRH_Get, "ParamClient.pccvn", Fabriquer(c.InstallClientRiche));
  aiguilleur.AjouterLien(G::GRH_Get, "ParamClient.pczav", Fabriquer(c.InstallClientRiche));
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteUrlUnique>(G::GRH_Get),
                           std::make_unique<TTraitementRequeteUrlUnique>(analyse));
  aiguilleur.AjouterLien(G::GRH_Get, "message.html",
                         std::make_unique<TTraitementRequeteMessage>(publication));
  if (std::unique_ptr<TTraitementRequeteConsultationJournalHttp> consultation =
          PrendreTraitementConsultation())
    aiguilleur.AjouterLien(G::GRH_Get, "log.html", std::move(consultation));
  if (debug)
    aiguilleur.AjouterFiltre(
        std::make_unique<TFiltreRequeteFichierRequetes>(),
        std::make_unique<TTraitementRequeteConsultationRequetes>(c.DossierDonnees));
  aiguilleur.SetTraitementParDefaut(G::GRH_Get, Fabriquer(c.FichierHttpPublie));
}

void TGestionServeurHttpCalvane::DemarrerAnalyse() {
  if (FCollaborateurs.DemarrerAnalyse) FCollaborateurs.DemarrerAnalyse();
}

void TGestionServeurHttpCalvane::ArreterAnalyse() {
  if (FCollaborateurs.ArreterAnalyse) FCollaborateurs.ArreterAnalyse();
}

bool TGestionServeurHttpCalvane::FichiersIncorrects(std::string& AMessage) {
  return FCollaborateurs.FichiersIncorrects && FCollaborateurs.FichiersIncorrects(AMessage);
}

void TGestionServeurHttpCalvane::SignalerErreurPublication(const std::string& ATexte1,
                                                           const std::string& ATexte2) {
  if (FCollaborateurs.JournalEvenementsAdmin)
    FCollaborateurs.JournalEvenementsAdmin(ATexte1 + " - " + ATexte2);
  if (FCollaborateurs.NotifieurMessages) FCollaborateurs.NotifieurMessages(ATexte2, ATexte1);
}

namespace {

TypeLoginChiffre& LoginServeur() {
  static TypeLoginChiffre login;
  return login;
}

}  // namespace

void MemoriserLoginServeur(const TypeUtilisateur& ALigne) {
  LoginServeur() = ALigne.LoginUtilisateur;
}

uint32_t RetrouverLoginServeur(TXiUtilisateur& ATable) {
  if (!ATable.FParLogin || LoginServeur().FValeurChiffree.empty()) return 0;
  return ATable.ChercherParLogin(LoginServeur());
}

uint32_t RetrouverLoginServeur() {
  TBaseXiUTI* base = BaseUtilisateurs();
  if (!base || !base->Utilisateurs) return 0;
  return RetrouverLoginServeur(*base->Utilisateurs);
}

bool GestionModeExclusifClient(TRef<IGestionModeExclusifClient>& AGestion) {
  AGestion = TSingletonDictionnaireExtensions::Extension<IGestionModeExclusifClient>();
  return static_cast<bool>(AGestion);
}

}  // namespace calvane
