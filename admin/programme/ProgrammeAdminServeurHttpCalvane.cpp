#include "admin/programme/ProgrammeAdminServeurHttpCalvane.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "admin/dialogues/DlgVerificationMDP.h"
#include "admin/dialogues/Fiche_SaisieLibellesServeurAdministre.h"
#include "admin/dialogues/GestionRapportErreurAdminServeur.h"
#include "admin/fenetre/FormePrincipaleAdminServeur.h"
#include "admin/fenetre/FrameBandeauServeurHttp.h"
#include "admin/instance/FournisseurNomUniqueApplication.h"
#include "admin/maj/ClientBasNiveauSvcMajGraphique.h"
#include "admin/pages/PagesServeurHttp.h"
#include "admin/parametressysteme/FicheConfigAdminWindows.h"
#include "admin/programme/ApplicationQtAdmin.h"
#include "admin/programme/DroitsDossierDonnees.h"
#include "admin/programme/MessageApplicationPatience.h"
#include "admin/programme/ObjetsApplicationAdmin.h"
#include "admin/programme/PassesBoucleQt.h"
#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/serveurs/I_NotifieurSignalementServeurAdministrable.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/temps/OutilDuree.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "platform/processus/SignauxArret.h"
#include "shared/administration/I_MessagesServeur.h"
#include "shared/administration/I_NotificationsProgression.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/administration/I_ServiceASAuthentification.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/administration/I_ServiceSignalerServeurAdministrable.h"
#include "shared/administration/ReglagesAuthentificationAdministration.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/application/ParametresMessagerieMachine.h"
#include "shared/application/RepertoiresApplication.h"
#include "shared/communication/NomTube.h"
#include "shared/differe/GestionTraitementDiffere.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/options/OptionsWrapperLibrairies.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"
#include "ui/aide/ImplMonsieurFiche.h"
#include "ui/dialogues/ImplGestionMessageSimpleSkin.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionCacheImages.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

namespace {

// The super-user's password in its dialog, the user name fixed.
bool SaisieMotDePasseSPR(const std::string& AUtilisateur, std::string& AMotDePasse) {
  std::string utilisateur;
  return TDlgVerificationMDP::Executer({}, {}, QString::fromStdString(AUtilisateur), true,
                                       utilisateur, AMotDePasse);
}

// The largest number of servers of this product: no practical limit.
constexpr int32_t KNombreMaximumServeurs = 2147483647;

// The name that the servers of the version call: the same form as their own pipes'.
std::string NomTubeSignalementAdministration(IInformationApplication& AInformation) {
  return NomTubeServeurAdministre(AInformation.MotProduit(), KComposantAdministration,
                                  KPaysAdministration, AInformation.Version());
}

// The product's pictures beside the program (a missing one is left out) and its colours.
TypePersonnalisationAffichage PersonnalisationAffichage(const TModuleRessources& AModule) {
  const auto png = [&AModule](const std::string& ANom) {
    TQSPngImage image;
    return ChargerPng(AModule, ANom, image) ? QImageDe(image.Image(), true) : QImage();
  };
  TypePersonnalisationAffichage personnalisation;
  personnalisation.ImageBarre = png("IconeTrv");
  personnalisation.ImageBandeau = png("IconeTrv64");
  personnalisation.ImageProduit = png("IconeLogoCV");
  TImage32 verrouillage;
  if (ChargerJPEG(AModule, "AccueilReseauTrv", verrouillage))
    personnalisation.ImageVerrouillage = QImageDe(verrouillage);
  personnalisation.JeuxCouleursAffichage = JeuCouleursOlive();
  personnalisation.InstanciateurFrameBandeau = TRef<IInstanciateurFrameAdminServeur>(
      Creer<TInstanciateurFrameBandeauServeurHttpCalvane>().get());
  return personnalisation;
}

TRef<IInformationApplication> CreerInformationApplicationAdministration() {
  return Creer<TInformationApplicationCV>(TypeVersion{}, GA_ADMINSERVEURHTTP);
}

// The elevated mode: decodes its request, applies it, and shows the pages it asks for. With no
// request, every page under the program's file name.
int ExecuterConfigAdminWindows(int AArgc, char** AArgv, const std::string& ARequete,
                               TInterceptionSignauxArret& ASignaux) {
  TypeParamConfigAdminWindows parametres;
  try {
    if (ARequete.empty()) {
      parametres.Affichages = {cawServeurHttp, cawProxyWinhttp, cawServices};
      parametres.Titre = std::filesystem::path(CheminExecutable()).filename().string();
    } else {
      parametres = TypeParamConfigAdminWindowsH::DepuisTexte(ARequete);
    }
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "%s\n", erreur.what());
    return 1;
  }
  TApplicationQtAdmin application(AArgc, AArgv);
  TBouclePrincipale boucle(cbParDefaut);
  const TRelaisErreursQt relais(application, boucle);
  const TPassesBoucleQt passes(boucle);
  TServicesApplication::Installer(&boucle);
  // SIGTERM and Ctrl-C (a session's end) close the program as its window's closing does, and
  // one that came before, from the program's start on, ends it as soon as the window runs.
  const TInterceptionSignauxArret::TLiaison arret(ASignaux, [&boucle] { boucle.Quitter(); });
  using D = TSingletonDictionnaireExtensions;
  const TRef<TGestionSkinOutils> skins = Creer<TGestionSkinOutils>(
      TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string()));
  D::AjouterExtension(IGestionSkin::IID, TRef<IInterface>(skins.get()));
  const TRef<TPileGestionMessageSimple> messages = Creer<TPileGestionMessageSimple>();
  if (!std::getenv("CALVANE_MESSAGES_SANS_FENETRE"))
    messages->Empiler(TRef<IGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(true).get()));
  D::AjouterExtension(IPileGestionMessageSimple::IID, TRef<IInterface>(messages.get()));
  DemarrerClientMajModeEleve(CreerInformationApplicationAdministration());
  int code = 0;
  try {
    TFicheConfigAdminWindows fiche(nullptr, EnvironnementConfigAdminWindows());
    if (fiche.Appliquer(parametres)) {
      fiche.show();
      fiche.exec();
    } else {
      QApplication::processEvents();
    }
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "%s\n", erreur.what());
    MessageErreur(erreur.what(), {});
    code = 1;
  }
  D::SupprimerExtension(IClientSvcMaj::IID);
  D::SupprimerExtension(IPileGestionMessageSimple::IID);
  D::SupprimerExtension(IGestionSkin::IID);
  TServicesApplication::Installer(nullptr);
  return code;
}

void EnregistrerUnites() {
  EnregistrerCanalAdministration();
  EnregistrerServiceSignalerServeurAdministrable();
  EnregistrerNotifieurSignalementServeurAdministrable();
  EnregistrerFournisseurNomUniqueApplication();
}

int ExecuterModeNormal(int AArgc, char** AArgv, TInterceptionSignauxArret& ASignaux) {
  EnregistrerUnites();
  try {
    ChargerReglagesAuthentificationAdministration(FichierReglagesAuthentificationAdministration());
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "%s\n", erreur.what());
    return 1;
  }
  // One loop for Qt's events and ours: the loop lives on the context that Qt's dispatcher runs,
  // and its passes run in Qt's own loops too.
  TApplicationQtAdmin application(AArgc, AArgv);
  TBouclePrincipale boucle(cbParDefaut);
  // SIGTERM and Ctrl-C end the main loop as closing the window does: the servers' connections
  // close and the stop steps run; a signal that came before, from the program's start on, ends
  // the loop as soon as it runs.
  const TInterceptionSignauxArret::TLiaison arret(ASignaux, [&boucle] { boucle.Quitter(); });
  const TRelaisErreursQt relais(application, boucle);
  const TPassesBoucleQt passes(boucle);
  TServicesApplication::Installer(&boucle);
  using D = TSingletonDictionnaireExtensions;
  // Every message of the program opens its skinned window. A run without anyone at the screen
  // (CALVANE_MESSAGES_SANS_FENETRE) keeps the stack empty: each message gets its default answer.
  const TRef<TPileGestionMessageSimple> messages = Creer<TPileGestionMessageSimple>();
  const bool fenetres = !std::getenv("CALVANE_MESSAGES_SANS_FENETRE");
  if (fenetres)
    messages->Empiler(TRef<IGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(true).get()));
  D::AjouterExtension(IPileGestionMessageSimple::IID, TRef<IInterface>(messages.get()));
  // The common options beside the program (the report endpoint's test address among them).
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>(
      EnvironnementOptionsProcessus());
  // The libraries' switches too: how a failed assertion is handled among them.
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>(EnvironnementOptionsProcessus());
  const TRef<IInformationApplication> information = CreerInformationApplicationAdministration();
  D::AjouterExtension(IInformationApplication::IID, TRef<IInterface>(information.get()));
  // The data folder stays the account's own: nothing is granted to others. A folder that
  // cannot be made is one the account may not write in, which the check tells.
  const std::string dossier =
      RepertoireApplication(*information, LireRacinesDonnees(), RR_DonneesCommunes, 4, 0);
  try {
    std::error_code inutile;
    std::filesystem::create_directories(dossier, inutile);
    VerifierDroitsDossierDonnees(dossier, ActionsDroitsDossierDonnees());
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), information->Titre());
    std::fprintf(stderr, "%s\n", erreur.what());
    D::SupprimerExtension(IInformationApplication::IID);
    D::SupprimerExtension(IPileGestionMessageSimple::IID);
    boucle.DefinirCrochetException(nullptr);
    TServicesApplication::Installer(nullptr);
    return 1;
  }
  // The window, once made: the servers' commands show their pages in its tab strip.
  TFormePrincipaleAdminServeur* fenetre = nullptr;
  const TModuleRessources module(std::filesystem::path(CheminExecutable()).parent_path().string());
  TypeCreationObjetsApplicationAdmin creation;
  creation.Information = information;
  creation.DossierDonnees = dossier;
  creation.Module = module;
  creation.NomTubeSignalement = NomTubeSignalementAdministration(*information);
  creation.NombreMaximumServeurs = KNombreMaximumServeurs;
  creation.Assertions = EnvironnementAssertionsProcessus(fenetres);
  creation.Instanciateur =
      [&fenetre](const std::string& ANomTube, const std::string& AGUID,
                 const TRef<IVerrouillageAdministrationAuthentification>& AVerrouillage) {
        auto gestion = std::make_unique<TGestionServeurAdministreServeurHttpCalvane>(
            ANomTube, AGUID, AVerrouillage);
        gestion->SetSaisieMotDePasse(SaisieMotDePasseSPR);
        gestion->ConnexionServeurSecondaire().SetSaisieMotDePasse(SaisieMotDePasseSPR);
        gestion->SetSaisieLibelles(&TFicheSaisieLibellesServeurAdministre::Saisir);
        // Nothing of the server pops up over a minimised program.
        gestion->SetFenetreReduite(
            [&fenetre] { return fenetre != nullptr && fenetre->isMinimized(); });
        RelierPagesAFenetre(*gestion, [&fenetre] { return fenetre; });
        return gestion;
      };
  int code = 0;
  {
    TObjetsApplicationAdmin objets(std::move(creation));
    // The mail page edits the machine's mail settings, which the servers read; the program
    // kept a copy of its own in its data folder before.
    SelectionnerParametresMessagerieMachine(*information, dossier + "/Commun/Config.xcfg");
    // The errors that reach the loop are shown in their box, which offers to send a report.
    if (fenetres)
      boucle.DefinirCrochetException([&objets](std::exception_ptr AErreur) {
        objets.Rapports().OnGestionExceptionApplication(AErreur);
      });
    // The program's own switches, for the run: their defaults, then the option file when there
    // is one.
    TypeOptionsAdminServeur optionsProgramme;
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperAdminServeur>(
        EnvironnementOptionsProcessus(), optionsProgramme, TypeOptionsAdminServeur{});
    TFournisseurNomUniqueApplication& fournisseur = objets.Fournisseur();
    try {
      // A second copy of the session ends without a word; the first one hears of it.
      if (fournisseur.VerifierInstanceUnique(1, false, true)) {
        objets.Serveurs().Charger();
        // The main window lives while the list does; closing it ends the program.
        TFormePrincipaleAdminServeur forme(objets.Serveurs(), objets.Verrouillage(),
                                           TRef<IGestionTraitementDiffere>(objets.Differes().get()),
                                           information->Titre());
        forme.setObjectName(QString::fromStdString(fournisseur.GetNomCourt()));
        forme.SetOptionsProgramme(&optionsProgramme);
        forme.SetCreerCollectionAffichage(&CreerCollectionAffichageServeurHttp);
        fenetre = &forme;
        forme.Personnaliser(PersonnalisationAffichage(module));
        // A copy started later in this session brings this one to the front.
        fournisseur.SetSurActivation([&forme](const std::string& ASession) {
          if (ASession == TFournisseurNomUniqueApplication::Session()) forme.AmenerAuPremierPlan();
        });
        forme.SurFermeture = [&boucle] { boucle.Quitter(); };
        forme.show();
        boucle.Executer();
        fournisseur.SetSurActivation(nullptr);
        fenetre = nullptr;
      }
    } catch (const std::exception& erreur) {
      fenetre = nullptr;
      std::fprintf(stderr, "%s\n", erreur.what());
      // The start failed: the user reads why before the program ends.
      if (fenetres) AfficherMessageApplication("Erreur", erreur.what());
      code = 1;
    }
    objets.Arreter();
    boucle.DefinirCrochetException(nullptr);
    LibererParametresMessagerieMachine();
  }
  D::SupprimerExtension(IInformationApplication::IID);
  D::SupprimerExtension(IPileGestionMessageSimple::IID);
  TServicesApplication::Installer(nullptr);
  return code;
}

}  // namespace

int ExecuterAdminServeurHttpCalvane(int AArgc, char** AArgv) {
  // First of all: a stop signal of the program's first moments is held until the loop it ends
  // exists, rather than ending the program before its stop steps can run.
  TInterceptionSignauxArret signaux;
  if (AArgc > 1 && std::string(AArgv[1]) == KMotConfigAdminWindows)
    return ExecuterConfigAdminWindows(AArgc, AArgv, AArgc > 2 ? AArgv[2] : "", signaux);
  return ExecuterModeNormal(AArgc, AArgv, signaux);
}

}  // namespace calvane
