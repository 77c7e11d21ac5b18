#pragma once

#include <QComboBox>
#include <QLabel>
#include <array>
#include <string>

#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/pages/ActualisableFrame.h"
#include "admin/pages/VclSaisiePort.h"
#include "shared/administration/I_ServiceASPublicationServeurHttp.h"
#include "ui/controls/QSFrame.h"

namespace calvane {

class TGestionServeurAdministreServeurHttpCalvane;
class TGestionASPublicationServeurHttp;
class TGestionASConnexionServeurSecondaire;
class TQSbsSkinButton;
class TQSbsSkinPanelEdit;
class TQSFlatBoutonImage;
class TQSSkinRadioButton;
class TContenuAffAdresseIP;
class TListeSelec;

// The prefix the server needs reserved to publish: scheme, the listening address or "+" for
// every address, the port, then the root without its leading "/".
std::string GetPrefixeUrl(bool ASecurise, const std::string& AAdresseEcoute,
                          const std::string& APort, const std::string& ARacine);
// The public address the server uses when none is set: no port when it is the protocol's own.
std::string GetUrlPubliqueParDefaut(const TypeParametresPublicationAS& AParametres);
// AAdresse joined with a space's page: a trailing "/" dropped, a query moved behind the page.
std::string JoindreUrlPage(const std::string& AAdresse, const std::string& APage);

// The page "Paramètres de publication": protocol, port, root, listening address and public
// address of a web server, the addresses of its spaces and the URL-prefix reservation. Every
// change goes to the server at once; nothing can change while it publishes.
class TFrameParametresPublicationHttpAS : public TQSSkinFrame {
 public:
  static constexpr int32_t KNombreEspaces = 10;

  TFrameParametresPublicationHttpAS(QWidget* AOwner,
                                    TGestionServeurAdministreServeurHttpCalvane& AGestion);
  ~TFrameParametresPublicationHttpAS() override;

  void Actualiser();
  void SetSaisie(TypeSaisieTexteEnPlace ASaisie) { FSaisie = std::move(ASaisie); }
  // How a space's address is opened (the default browser by default).
  void SetOuvrir(std::function<void(const std::string& AUrl)> AOuvrir) {
    FOuvrir = std::move(AOuvrir);
  }

  // Whether the user may change the machine's settings, asked at each refresh of the
  // reservation button (the system's test by default).
  void SetEstAdministrateur(std::function<bool()> AEstAdministrateur) {
    FEstAdministrateur = std::move(AEstAdministrateur);
    majBtnReserverURL();
  }

  void rbHttpClick();
  void rbHttpsClick();
  void EdtPortClick(TQSbsSkinPanelEdit& AChamp);
  void EdtRacineClick(TQSbsSkinPanelEdit& AChamp);
  void RadioBoutonAdresseServeurClick();
  void CBPCRUniquementAdresseClick();
  void BtnReserverUrlClick(bool ACtrl);
  // The help sheet on a port already in use, when the help service is there.
  void Btn1CRPortClick();
  void EditURLServeurExterneClick();
  void LabelURLClick(int32_t AEspace);

  bool PlusieursAdresses() const { return FPlusieursAdresses; }
  QWidget& Pnl1CR() const { return *FPnl1CR; }
  QWidget& PnlPCR() const { return *FPnlPCR; }
  TQSSkinRadioButton& rbHTTP() const { return *FRbHttp[FPlusieursAdresses ? 1 : 0]; }
  TQSSkinRadioButton& rbHTTPS() const { return *FRbHttps[FPlusieursAdresses ? 1 : 0]; }
  TQSbsSkinPanelEdit& EdtPort() const { return *FEdtPort[FPlusieursAdresses ? 1 : 0]; }
  TQSbsSkinPanelEdit& EdtRacine() const { return *FEdtRacine[FPlusieursAdresses ? 1 : 0]; }
  TQSbsSkinPanelEdit& Edt1CRAdresseIP() const { return *FEdt1CRAdresseIP; }
  TQSSkinRadioButton& RBPCRToutesLesAdresses() const { return *FRBPCRToutesLesAdresses; }
  TQSSkinRadioButton& RBPCRUniquementAdresse() const { return *FRBPCRUniquementAdresse; }
  QComboBox& CBPCRUniquementAdresse() const { return *FCBPCRUniquementAdresse; }
  TQSbsSkinButton& BtnReserverUrl() const { return *FBtnReserverUrl; }
  // On the several-addresses layout.
  TListeSelec* ListeAdresses() const { return FListeAdresses; }
  TQSFlatBoutonImage& BtnPort() const { return *FBtnPort[FPlusieursAdresses ? 1 : 0]; }
  TQSbsSkinPanelEdit& EditURLServeurExterne() const { return *FEditURLServeurExterne; }
  QLabel& LabelURL(int32_t AEspace) const { return *FLabelsURL[static_cast<size_t>(AEspace)]; }

 private:
  void Afficher();
  void ActualiserEtatEdition(bool APublie);
  void majBtnReserverURL();
  // Sends a change to the server, refreshes the pages, then the reservation button (AAvecBouton),
  // each step only while this page is still there.
  template <class F>
  void Envoyer(F AEnvoi, bool AAvecBouton);
  // HTTPS (ASecurise) or HTTP, taking its default port along from the other's.
  void ChoisirProtocole(bool ASecurise);
  void ActualiserListeAdresses();
  void RemplirComboBoxURLServeurInterne(const std::string& AAdresseEcoute);
  void AfficherUrlsEspaces(const std::string& AAdresse);
  void ConstruireDisposition(int32_t AIndice, QWidget& APanel, bool APlusieurs);

  TGestionServeurAdministreServeurHttpCalvane& FGestion;
  TGestionASPublicationServeurHttp& FPublication;
  TGestionASConnexionServeurSecondaire& FConnexion;
  TRef<TActualisableFrame> FActualisable;
  TypeSaisieTexteEnPlace FSaisie = &SaisieTexteEnPlace;
  std::function<void(const std::string& AUrl)> FOuvrir;
  std::function<bool()> FEstAdministrateur;
  bool FPlusieursAdresses = false;
  bool FRemplissage = false;

  QWidget* FPnl1CR;
  QWidget* FPnlPCR;
  std::array<TQSSkinRadioButton*, 2> FRbHttp{};
  std::array<TQSSkinRadioButton*, 2> FRbHttps{};
  std::array<TQSbsSkinPanelEdit*, 2> FEdtPort{};
  std::array<TQSbsSkinPanelEdit*, 2> FEdtRacine{};
  std::array<TQSbsSkinPanelEdit*, 2> FEdtNom{};
  std::array<TQSFlatBoutonImage*, 2> FBtnPort{};
  QWidget* FPnlPCRListe = nullptr;
  TRef<TContenuAffAdresseIP> FContenuAdresses;
  TListeSelec* FListeAdresses = nullptr;
  TQSbsSkinPanelEdit* FEdt1CRAdresseIP = nullptr;
  TQSSkinRadioButton* FRBPCRToutesLesAdresses = nullptr;
  TQSSkinRadioButton* FRBPCRUniquementAdresse = nullptr;
  QComboBox* FCBPCRUniquementAdresse = nullptr;
  TQSbsSkinButton* FBtnReserverUrl;
  TQSbsSkinPanelEdit* FEditURLServeurExterne;
  std::array<QLabel*, KNombreEspaces> FLabelsURL{};
};

class TInstanciateurParametresPublicationHttpAS : public TInstanciateurFrameAS {
 public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  QWidget* CreerFrame(QWidget* AOwner) override;
};

}  // namespace calvane
