#pragma once

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "admin/fenetre/ControleServeurAdministrable.h"
#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/fenetre/UtilitairesAffichageAdminServeur.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "shared/differe/GestionTraitementDiffere.h"
#include "shared/images/JeuxCouleurs.h"
#include "shared/internet/ClientSmtp.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"
#include "ui/controls/QSFlatBoutonImage.h"

class QAction;
class QMenu;
class QScrollArea;
class QSystemTrayIcon;

namespace calvane {

struct IServiceProfilsMessagerie;
class TQSSkinPanelArrondi;

// The pictures and colours the start step gives the window.
struct TypePersonnalisationAffichage {
  QImage ImageBarre;
  QImage ImageBandeau;
  QImage ImageProduit;
  QImage ImageVerrouillage;
  TJeuxCouleurs JeuxCouleursAffichage;
  // The current server's banner and the menus it adds; none: no banner.
  TRef<IInstanciateurFrameAdminServeur> InstanciateurFrameBandeau;
  // The extra pages of the Windows-settings screen opened from the menu.
  TypeAffichagesConfigAdminWindows OptionsAdminConfigSuppl = {cawServeurHttp};
};

// The pages of a server kind, made when the server first becomes current.
using TypeCreerCollectionAffichage =
    std::function<std::unique_ptr<TCollectionAffichage>(TGestionServeurAdministre& AGestion)>;

// The program's one window: the server bar, the current server's pages as tabs, and the
// frame of the page shown, the lock picture while locked or a message while the server is off.
class TFormePrincipaleAdminServeur : public QMainWindow {
 public:
  static constexpr const char* KImageVerrouiller = "VerrouillerApplication";
  static constexpr const char* KImageDeverrouiller = "VerrouillerApplicationDeverrouiller";
  static constexpr const char* KTitreMenuAjoutServeur = "Ajouter un serveur.ruz ...";
  static constexpr const char* KTexteExceptionTest =
      "Exception de test du rapport d'erreur (MenuQuelm)";
  static constexpr const char* KTitreAdminConfigWindows = "Administration des paramètres Windows";
  static constexpr const char* KTexteServiceArrete =
      "Le service Windows associé à ce serveur est arrêté, vous devez le redémarrer pour pouvoir "
      "piloter votre serveur";

  TFormePrincipaleAdminServeur(TGestionServeursAdministres& AServeurs,
                               TRef<TVerrouillageAdminAS> AVerrouillage,
                               TRef<IGestionTraitementDiffere> ADifferes, std::string ATitre,
                               QWidget* AParent = nullptr);
  ~TFormePrincipaleAdminServeur() override;

  void Personnaliser(const TypePersonnalisationAffichage& APersonnalisation);
  void SetCreerCollectionAffichage(TypeCreerCollectionAffichage ACreer) {
    FCreerCollection = std::move(ACreer);
  }
  // The program's own options: the bar may show even with one server; the options form
  // edits them.
  void SetOptionsProgramme(TypeOptionsAdminServeur* AOptions) { FOptionsProgramme = AOptions; }
  // Another copy was started in this session: out of the notification area, to the front.
  void AmenerAuPremierPlan();

  // Told once the window has accepted to close.
  std::function<void()> SurFermeture;

  TGestionServeurAdministre* Courant() const { return FCourant; }
  // The display collection of that server, once the window has made it.
  TCollectionAffichage* CollectionDe(TGestionServeurAdministre& AGestion);
  TBarreServeursAdministrables& Barre() const { return *FBarre; }
  QWidget& PanelListeServeurs() const { return *FPanelListeServeurs; }
  QWidget& PanelContainerBandeau() const { return *FPanelContainerBandeau; }
  TQSControleCollectionAffichageAS& ControleCollection() const { return *FControle; }
  TQSSkinPanelArrondi& SkinPanelArrondi() const { return *FSkinPanelArrondi; }
  QLabel& ImageVerrouillage() const { return *FImageVerrouillage; }
  QLabel& ImageProduit() const { return *FImageProduit; }
  QLabel& ImageBandeau() const { return *FImageBandeau; }
  TQSFlatBoutonImage& BtnVerrou() const { return *FBtnVerrou; }
  QLabel& PanelDelaiAvantVerrouillage() const { return *FPanelDelai; }
  // The automatic-lock delays, the current one ticked; choosing another sets it.
  void ConstruireMenuDelai(QMenu& AMenu);
  void RafraichirDelai();
  QWidget* Frame() const { return FFrame; }
  QWidget* Bandeau() const { return FBandeau; }
  QAction& ActionCaptureEcran() const { return *FActionCaptureEcran; }
  QAction& CmdMessagerieElectronique() const { return *FCmdMessagerieElectronique; }
  // The program's mail settings, edited once the current server's super-user is known, saved
  // when confirmed.
  void ActionMessagerieElectronique();
  // The current server's mail profiles, once its super-user is known.
  void ActionProfilsMessagerie();
  void ActionAdminConfigWindows();
  // How the settings are edited (the mail settings dialog by default).
  void SetEditionParametresSmtp(std::function<bool(TypeParametresSmtp&)> AEditer) {
    FEditerParametresSmtp = std::move(AEditer);
  }
  QMenu& MenuQuelm() const { return *FMenuQuelm; }
  QAction& CmdOptionsdebug() const { return *FCmdOptionsdebug; }
  QMenu& CmdFichier() const { return *FCmdFichier; }
  QMenu& CmdAssistance() const { return *FCmdAssistance; }
  QAction& ActionAjoutServeur() const { return *FActionAjoutServeur; }
  QAction& SeparateurAjoutServeur() const { return *FN3; }
  QAction& CmdGererProfilMessagerie() const { return *FCmdGererProfilMessagerie; }
  QAction& CmdAdminConfigWindows() const { return *FCmdAdminConfigWindows; }
  QAction& CmdRepertoireStockageApplication() const { return *FCmdRepertoireStockageApplication; }
  QAction& CmdDeclencherException() const { return *FCmdDeclencherException; }
  QAction& CmdDeclencherExceptionServeur() const { return *FCmdDeclencherExceptionServeur; }
  // The commands' captions, visibility and enabled state for the current server; run before
  // a menu opens and on each idle pass.
  void MettreAJourCommandes();
  // How the commands reach the system; replaceable in tests.
  void SetOuvrirDossier(std::function<void(const std::string&)> AOuvrir) {
    FOuvrirDossier = std::move(AOuvrir);
  }
  void SetAfficherConfigAdminWindows(
      std::function<void(const TypeParamConfigAdminWindows&)> AAfficher) {
    FAfficherConfigAdminWindows = std::move(AAfficher);
  }
  void SetGererProfilsMessagerie(std::function<void(IServiceProfilsMessagerie*)> AGerer) {
    FGererProfilsMessagerie = std::move(AGerer);
  }
  void SetTitreMenuAjoutServeur(std::string ATitre) { FTitreMenuAjoutServeur = std::move(ATitre); }
  // The current server's configuration folder; empty without a server or its information.
  std::string DossierConfigurationCourant();
  // The current server's pages, made on first use.
  TCollectionAffichage* CollectionCourante();

  // The idle step: brings the pages up to date, the tabs with them.
  void Actualiser();
  // The stopped-server display, the lock picture and the tabs' state.
  void AppliquerEtat();
  void ChangerAffichage();

 protected:
  void showEvent(QShowEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void CreerMenus();
  void SurChangementServeurActif(TGestionServeurAdministre* AAncienne,
                                 TGestionServeurAdministre* ANouvelle);
  void QuitterCourant();
  void SurAjoutServeur();
  void SurSuppressionServeur(TGestionServeurAdministre& AGestion);
  void SurChangementEtat(TGestionServeurAdministre& AGestion);
  void SurModificationLibelles(TGestionServeurAdministre& AGestion);
  void MettreAJourVisibiliteBarre(bool ASuppression);
  void SurChangementVerrou(bool AVerrou);
  void AppliquerVerrou();
  void AfficherImageVerrouillage(bool AAfficher);
  void LibererFrame();
  void DemanderChangementAffichage();
  void MettreAJourBouton();
  void BtnVerrouClick();
  void Restaurer();

  class TAbonne;
  class TService;
  class TChangementAffichage;

  TGestionServeursAdministres& FServeurs;
  TRef<TVerrouillageAdminAS> FVerrouillage;
  TRef<IGestionTraitementDiffere> FDifferes;
  std::string FTitre;
  TypeCreerCollectionAffichage FCreerCollection;
  std::map<TGestionServeurAdministre*, std::unique_ptr<TCollectionAffichage>> FCollections;
  TGestionServeurAdministre* FCourant = nullptr;
  TRef<IAbonneGestionServeursAdministres> FAbonneListe;
  TRef<IAbonneGestionServeurAdministre> FAbonneServeur;
  TRef<IServiceQuelm> FService;
  TypePersonnalisationAffichage FPersonnalisation;
  TypeOptionsAdminServeur* FOptionsProgramme = nullptr;
  bool FBarreVisible = true;
  bool FPremierAffichage = true;
  bool FChangementEnCours = false;
  QPointer<QWidget> FFrame;
  QPointer<QWidget> FBandeau;
  // The menu items made for the current server, parents before their items.
  std::vector<QPointer<QAction>> FMenusFusionnes;
  QSize FTailleFrame;

  QWidget* FPanelListeServeurs;
  TBarreServeursAdministrables* FBarre;
  QWidget* FPanelContainerBandeau;
  QLabel* FImageBandeau;
  TQSFlatBoutonImage* FBtnVerrou;
  // The picture the lock button shows now.
  const char* FImageBouton = nullptr;
  QLabel* FPanelDelai;
  QLabel* FImageProduit;
  TQSControleCollectionAffichageAS* FControle;
  QScrollArea* FScrollBoxContainer;
  TQSSkinPanelArrondi* FSkinPanelArrondi;
  QLabel* FImageVerrouillage;
  QMenu* FCmdFichier = nullptr;
  QMenu* FCmdAssistance = nullptr;
  QAction* FN3 = nullptr;
  QAction* FActionAjoutServeur = nullptr;
  QAction* FCmdGererProfilMessagerie = nullptr;
  QAction* FCmdAdminConfigWindows = nullptr;
  QAction* FCmdRepertoireStockageApplication = nullptr;
  QAction* FCmdDeclencherException = nullptr;
  QAction* FCmdDeclencherExceptionServeur = nullptr;
  std::string FTitreMenuAjoutServeur = KTitreMenuAjoutServeur;
  std::function<void(const std::string&)> FOuvrirDossier;
  std::function<void(const TypeParamConfigAdminWindows&)> FAfficherConfigAdminWindows;
  std::function<void(IServiceProfilsMessagerie*)> FGererProfilsMessagerie;
  QAction* FActionCaptureEcran = nullptr;
  QAction* FCmdMessagerieElectronique = nullptr;
  std::function<bool(TypeParametresSmtp&)> FEditerParametresSmtp;
  QMenu* FMenuQuelm = nullptr;
  QAction* FCmdOptionsdebug = nullptr;
  QSystemTrayIcon* FTrayIcon = nullptr;
};

}  // namespace calvane
