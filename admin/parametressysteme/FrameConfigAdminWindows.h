#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/internet/Certificat.h"
#include "shared/internet/TestAccesInternet.h"
#include "shared/systeme/AdminConfigHttp.h"
#include "shared/systeme/ServiceControlManager.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"

class QLabel;
class QMenu;
class QTableWidget;

namespace calvane {

class TQSbsSkinButton;
class TQSbsSkinEdit;
class TQSbsSkinPageControl;
class TQSbsSkinSpinEdit;
class TQSbsSkinTabSheet;
class TQSSkinCheckBox;

// Which actions a service in that state allows: started only from stopped or paused, stopped
// only while running, deleted only when stopped or paused.
struct TypeActionsService {
  bool Lancer = false;
  bool Arreter = false;
  bool Supprimer = false;
};
TypeActionsService ActionsServicePossibles(uint32_t AEtat);

// What the frame needs of the machine, given at creation so that tests bring their own.
struct TypeEnvironnementConfigAdminWindows {
  bool EstAdministrateur = false;
  // The HTTP configuration table (empty: the machine's).
  std::string FichierConfigHttp;
  bool IPV4Actif = true;
  bool IPV6Actif = true;
  // The certificate the user chooses in the store (null: none chosen); by default our picker.
  std::function<TRef<ICertificat>(IMagasinCertificats& AMagasin, QWidget* AParent)>
      ChoisirCertificat;
  // The password of a PKCS#12 file to import (nullopt: cancelled); by default a masked entry.
  std::function<std::optional<std::string>(QWidget* AParent)> DemanderMotDePasse;
  // The sites of the internet access test.
  TypeSitesTestAccesInternet Sites;
  // Whether the test is to be traced (by default: exactly Ctrl and Alt held), in which folder
  // (empty: the user's temporary one), and how the trace is opened at the end (by default with
  // the desktop's program for it).
  std::function<bool()> TraceTestDemandee;
  std::string DossierTemporaire;
  std::function<void(const std::string& AChemin)> OuvrirTraceTest;
  // How the waits of a service's state change pass.
  TServiceControlManager::TypeAttente Attente;
};

// The four pages of the machine's settings (URL reservations, certificate bindings, HTTP
// proxy, services), and the work of a settings request.
class TFrameConfigAdminWindows : public QWidget {
 public:
  // Raises "Aucun des deux protocoles IP V4 et IP V6 n'est activé sur ce poste" when neither
  // IP version is there.
  TFrameConfigAdminWindows(QWidget* AParent, TypeEnvironnementConfigAdminWindows AEnvironnement);
  ~TFrameConfigAdminWindows() override;

  // Applies the request; answers whether some page is to be shown.
  bool Appliquer(const TypeParamConfigAdminWindows& AParametres);
  void Rafraichir();
  // Keeps the first message of a series and shows it once the loop handles its events.
  void SignalerMessage(const std::string& AMessage, int32_t AGenre);
  // Whether the window may close: asks when the reserved HTTPS prefix's port has no binding.
  bool ConfirmerFermeture();
  void ToucheRelachee(int ATouche);

  bool EstAdministrateur() const { return FEnvironnement.EstAdministrateur; }
  const TypeParamConfigAdminWindows& Parametres() const { return FParametres; }
  const std::string& MessageEnAttente() const { return FMessageEnAttente; }
  const std::vector<TypeReservationUrl>& Reservations() const { return FReservations; }
  const std::vector<std::string>& DroitsReservations() const { return FDroitsReservations; }
  const std::vector<TypeLiaisonCertificat>& Liaisons() const { return FLiaisons; }
  const std::vector<TypeInfosServiceNT>& Services() const { return FServices; }
  bool PageVisible(const TQSbsSkinTabSheet* APage) const;

  // Reservations.
  bool SelectionnerReservation(const std::string& APrefixe);
  void CreerNouvelleReservation(const std::string& APrefixe);
  void SupprimerReservationSelectionnee();
  // Replaces the reservation's descriptor with the one the permissions editor gave back.
  void ModifierDroitsReservation(int32_t AIndex, const std::string& ASddlEdite);
  // Bindings.
  void CreerLiaisons();
  void AfficherCertificatLiaison(int32_t AIndex);
  void SupprimerLiaisonSelectionnee();
  void ImporterCertificats(const std::string& AFichier, const std::string& AMotDePasse);
  // The file chosen in the import dialog: a PEM file at once, a PKCS#12 one after its password.
  void ImporterFichierCertificats(const std::string& AFichier);
  // Proxy.
  void AfficherProxy(const TypeInfoProxyHttp& AInfo);
  TypeInfoProxyHttp LireProxySaisi() const;
  void ModifierConfigWinHttp();
  // Tests the internet access with the settings shown; an administrator is offered settings
  // that work when there are some.
  void TesterConnexionInternet();
  // Services.
  void ActualiserServices();
  void ListeServicesSurSelection();
  bool ChangerEtatService(const TypeInfosServiceNT& AService, uint32_t AEtatCible);
  bool ChangerEtatServiceParIdentifiant(const std::string& AIdentifiant, uint32_t AEtatCible);
  bool ExecuterActionServiceWindows(const TypeParamGestionServiceWindows& AParam, bool ASilencieux);
  // The actions on the selected service: 4 start, 1 stop, 0 delete.
  bool ActionServicePossible(uint32_t AEtatCible) const;
  void ExecuterActionService(uint32_t AEtatCible);

  TQSbsSkinPageControl* Onglets() const { return FOnglets; }
  TQSbsSkinTabSheet* OngletReservations() const { return FOngletReservations; }
  TQSbsSkinTabSheet* OngletLiaisons() const { return FOngletLiaisons; }
  TQSbsSkinTabSheet* OngletProxy() const { return FOngletProxy; }
  TQSbsSkinTabSheet* OngletServices() const { return FOngletServices; }
  QLabel* LabelExplicationReservations() const { return FLabelExplicationReservations; }
  QTableWidget* ListeReservations() const { return FListeReservations; }
  QTableWidget* ListeLiaisons() const { return FListeLiaisons; }
  QTableWidget* ListeServices() const { return FListeServices; }
  TQSbsSkinSpinEdit* EdPortTcp() const { return FEdPortTcp; }
  TQSbsSkinButton* BtnCreerLiaisons() const { return FBtnCreerLiaisons; }
  TQSbsSkinButton* BtnImportCertificats() const { return FBtnImport; }
  TQSSkinCheckBox* CbWinHttpAccesDirect() const { return FCbAccesDirect; }
  TQSbsSkinEdit* EdWinHttpProxy() const { return FEdProxy; }
  TQSbsSkinEdit* EdWinHttpProxyBypass() const { return FEdProxyBypass; }
  TQSbsSkinButton* BtnModifierConfigWinHttp() const { return FBtnModifierProxy; }
  QWidget* PanelProxyWinHttp() const { return FPanelProxy; }
  QLabel* LabelContenuDescription() const { return FLabelDescription; }
  TQSbsSkinEdit* EditExecutable() const { return FEditExecutable; }
  QMenu* MenuServices() const { return FMenuServices; }

 protected:
  void keyReleaseEvent(QKeyEvent* AEvenement) override;

 private:
  // A skinned button with that caption, at its ideal width, running AAction when clicked.
  static TQSbsSkinButton* CreerBouton(const QString& ACaption, QWidget* AParent,
                                      std::function<void()> AAction);
  void CreerPageReservations();
  void CreerPageLiaisons();
  void CreerPageProxy();
  void CreerPageServices();
  void AfficherExplicationReservations();
  void ReserverUrlDemandee();
  void LireReservations();
  void LireLiaisons();
  void LireProxy();
  void AfficherMessageEnAttente();
  // Runs the change, then reads the machine's settings again in every case; a failure is shown
  // with its text. Answers whether the change went through.
  bool ModifierPuisRafraichir(const std::function<void()>& AModification);
  void AppliquerLectureSeule();

  TypeEnvironnementConfigAdminWindows FEnvironnement;
  TypeParamConfigAdminWindows FParametres;
  std::unique_ptr<TAdminConfigHttp> FAdminConfigHttp;
  std::vector<TypeReservationUrl> FReservations;
  std::vector<std::string> FDroitsReservations;
  std::vector<TypeLiaisonCertificat> FLiaisons;
  std::vector<TypeInfosServiceNT> FServices;
  std::vector<std::string> FTitresColonnes;
  std::string FMessageEnAttente;
  int32_t FGenreMessageEnAttente = 0;

  TQSbsSkinPageControl* FOnglets = nullptr;
  TQSbsSkinTabSheet* FOngletReservations = nullptr;
  TQSbsSkinTabSheet* FOngletLiaisons = nullptr;
  TQSbsSkinTabSheet* FOngletProxy = nullptr;
  TQSbsSkinTabSheet* FOngletServices = nullptr;
  TQSbsSkinButton* FBtnFermer = nullptr;
  QLabel* FLabelExplicationReservations = nullptr;
  QTableWidget* FListeReservations = nullptr;
  QTableWidget* FListeLiaisons = nullptr;
  TQSbsSkinSpinEdit* FEdPortTcp = nullptr;
  TQSbsSkinButton* FBtnCreerLiaisons = nullptr;
  TQSbsSkinButton* FBtnImport = nullptr;
  QWidget* FPanelProxy = nullptr;
  TQSSkinCheckBox* FCbAccesDirect = nullptr;
  QWidget* FPanelWinHttpConfig = nullptr;
  TQSbsSkinEdit* FEdProxy = nullptr;
  TQSbsSkinEdit* FEdProxyBypass = nullptr;
  TQSbsSkinButton* FBtnModifierProxy = nullptr;
  TQSbsSkinButton* FBtnTesterConnexion = nullptr;
  QTableWidget* FListeServices = nullptr;
  QLabel* FLabelDescription = nullptr;
  TQSbsSkinEdit* FEditExecutable = nullptr;
  QMenu* FMenuServices = nullptr;
};

}  // namespace calvane
