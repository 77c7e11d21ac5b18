/*
 * Shows and edits how the HTTP server is published: protocol, port, root, listening address,
 * public URL and the links to the spaces. Two layouts are built, one for a machine with a single
 * address and one for several; both are kept filled while only one is visible. A change made by
 * the user goes through Envoyer, which sends it, forces a refresh from the server and, where
 * needed, rewrites the reservation button. Refreshes arrive through Actualiser, called by an
 * object registered with FGestion from the constructor to the destructor. The free functions at
 * the top compose the URLs that the page shows, compares and asks Windows to reserve.
 */
#include "admin/pages/FrameParametresPublicationHttpAS.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "admin/fenetre/SurvieAppelServeur.h"
#include "admin/pages/ContenuAdressesIP.h"
#include "admin/pages/DessinBouclier.h"
#include "admin/parametressysteme/AdministrateurWindows.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Format.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/reseau/QSIPAddress.h"
#include "ui/controls/QSEcranPatience.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/I_MonsieurFiche.h"
#include "ui/formes/QSSkinPanelTitre.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

namespace {

// The one key for both the tooltip of the port's help button and the sheet that the button opens.
constexpr const char* KFichePortPris = "MFichePortPris";

// The help button of a port field: the assistant's picture of the skin and the sheet's title,
// when both the skins and the help sheets are there.
void PreparerBoutonAidePort(TQSFlatBoutonImage& ABouton) {
  const TRef<IGestionSkin> skins = TSingletonDictionnaireExtensions::Extension<IGestionSkin>();
  const TRef<IMonsieurFiche> fiches = TSingletonDictionnaireExtensions::Extension<IMonsieurFiche>();
  if (!skins || !fiches) return;
  // When the skin has no such picture, a "?" caption keeps the button recognisable.
  if (const TImage32* image = skins->GetImageSkin("MonsieurFiche", 1))
    ABouton.SetImage(*image, false);
  else
    ABouton.SetCaption(QStringLiteral("?"));
  std::string titre;
  fiches->GetTitreFiche(KFichePortPris, titre);
  ABouton.setToolTip(QString::fromStdString(titre));
}

// A row of the list of spaces. Page is appended to the public address by JoindreUrlPage, so it
// starts with "/"; an empty Page means the address itself.
struct TypeEspace {
  const char* Titre;
  const char* Page;
};

// The common page first, then each space and its mobile version.
const TypeEspace KEspaces[TFrameParametresPublicationHttpAS::KNombreEspaces] = {
    {"Page commune", ""},
    {"Espace Professeurs", "/professeur.html"},
    {"Version mobile", "/mobile.professeur.html"},
    {"Espace Vie scolaire", "/viescolaire.html"},
    {"Espace Parents", "/parent.html"},
    {"Version mobile", "/mobile.parent.html"},
    {"Espace Elèves", "/eleve.html"},
    {"Version mobile", "/mobile.eleve.html"},
    {"Espace Entreprise", "/entreprise.html"},
    {"Espace Académie", "/academie.html"},
};

// Removes one leading "/" at most: "/calvane" gives "calvane", and "calvane" stays as it is. The
// callers write their own "/" in front of the root.
std::string SansBarreInitiale(const std::string& ARacine) {
  return !ARacine.empty() && ARacine.front() == '/' ? ARacine.substr(1) : ARacine;
}

// Works byte by byte, which is enough for its use here, comparing the ASCII scheme of a URL. The
// unsigned char matters: toupper is undefined for negative values other than EOF.
std::string Majuscules(std::string ATexte) {
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(),
                 [](unsigned char ACaractere) { return std::toupper(ACaractere); });
  return ATexte;
}

// A skinned radio button of the panel; the buttons of one group index exclude each other.
TQSSkinRadioButton* BoutonRadio(const QString& ACaption, QWidget& APanel, int AGroupe) {
  auto* bouton = new TQSSkinRadioButton(&APanel);
  bouton->SetCaption(ACaption);
  bouton->SetGroupeIndex(AGroupe);
  // Keeps the grid from squeezing the button below the size it has once captioned.
  bouton->setMinimumSize(bouton->size());
  return bouton;
}

TQSbsSkinPanelEdit* ChampPublication(QWidget* AParent, int ALargeur) {
  auto* champ = new TQSbsSkinPanelEdit(AParent);
  champ->setFixedSize(ALargeur, 19);
  return champ;
}

// The root's entry lets through letters, digits, "_" and "." only.
bool CaractereRacine(QChar ACaractere) {
  // The test below 128 comes before isalnum, whose argument must fit an unsigned char; it also
  // shuts out accented letters whatever the locale.
  return ACaractere == '_' || ACaractere == '.' ||
         (ACaractere.unicode() < 128 && std::isalnum(static_cast<int>(ACaractere.unicode())));
}

// Clicks on the spaces' address labels.
class TFiltreLiens : public QObject {
 public:
  // Created without a parent, so whoever creates it has to give it one or delete it.
  explicit TFiltreLiens(std::function<void(QObject*)> AClic)
      : QObject(nullptr), FClic(std::move(AClic)) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::MouseButtonRelease) FClic(AObjet);
    // The event goes on to the label as usual; the filter only listens.
    return QObject::eventFilter(AObjet, AEvenement);
  }

 private:
  std::function<void(QObject*)> FClic;
};

}  // namespace

std::string GetPrefixeUrl(bool ASecurise, const std::string& AAdresseEcoute,
                          const std::string& APort, const std::string& ARacine) {
  std::string prefixe = ASecurise ? "https://" : "http://";
  prefixe += !AAdresseEcoute.empty() && AAdresseEcoute != "0.0.0.0" ? AAdresseEcoute : "+";
  prefixe += ":" + APort + "/";
  if (!ARacine.empty()) prefixe += SansBarreInitiale(ARacine) + "/";
  return prefixe;
}

// The public address that follows from the other settings. Afficher and EditURLServeurExterneClick
// compare with it to leave the field blank when nothing was personalised, so a change of its form
// would make default addresses appear as personalised ones.
std::string GetUrlPubliqueParDefaut(const TypeParametresPublicationAS& AParametres) {
  std::string url = AParametres.Securise ? "https://" : "http://";
  url += AParametres.NomMachine;
  const char* portDefaut = AParametres.Securise ? "443" : "80";
  // The port is left out when it is the protocol's own: over HTTP, port 80 adds only "/", while
  // 8080 adds ":8080/". Over HTTPS it is 443 that disappears.
  url += AParametres.PortEcoute != portDefaut ? ":" + AParametres.PortEcoute + "/" : "/";
  return url + SansBarreInitiale(AParametres.Racine);
}

// Puts the page before the query string. "poste/calvane/?a=1" with "/parent.html" is cut into
// "poste/calvane/" and "?a=1", loses its final "/" and gives "poste/calvane/parent.html?a=1".
std::string JoindreUrlPage(const std::string& AAdresse, const std::string& APage) {
  std::string adresse = AAdresse;
  std::string requete;
  if (const size_t question = adresse.find('?'); question != std::string::npos) {
    requete = adresse.substr(question);
    adresse.resize(question);
  }
  // The page brings its own "/", so the one ending the address would be doubled.
  if (!adresse.empty() && adresse.back() == '/') adresse.pop_back();
  return adresse + APage + requete;
}

// The widgets must all exist before the first Actualiser, which writes to both layouts and to
// every label. The frame is registered for refreshes only after that.
TFrameParametresPublicationHttpAS::TFrameParametresPublicationHttpAS(
    QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TQSSkinFrame(AOwner),
      FGestion(AGestion),
      FPublication(AGestion.PublicationServeurHttp()),
      FConnexion(AGestion.ConnexionServeurSecondaire()),
      FOuvrir([](const std::string& AUrl) { ExplorerDossier(AUrl); }) {
  setObjectName(QStringLiteral("FrameParametresPublicationHttpAS"));
  resize(600, 560);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(CreerTitreDeCadre(this, QStringLiteral("Paramètres de publication")));
  disposition->addWidget(new QLabel(QStringLiteral("Configuration du serveur HTTP"), this));

  // Both layouts are built whatever the number of addresses, so the loops over the indices 0 and 1
  // always find their widgets.
  FPnl1CR = new QWidget(this);
  FPnlPCR = new QWidget(this);
  ConstruireDisposition(0, *FPnl1CR, false);
  ConstruireDisposition(1, *FPnlPCR, true);
  disposition->addWidget(FPnl1CR);
  disposition->addWidget(FPnlPCR);
  // The layout follows the machine's addresses when the page is made, once.
  FPlusieursAdresses = FPublication.ParametresPublication().ListeAdressesEcoutes.size() >= 2;
  // The hidden layout takes no room: the page's height, set once it is built, leaves it out.
  (FPlusieursAdresses ? FPnl1CR : FPnlPCR)->hide();

  auto* prefixe = new QWidget(this);
  auto* lignePrefixe = new QVBoxLayout(prefixe);
  auto* labelPrefixe =
      new QLabel(QStringLiteral("Pour pouvoir publier la base, vous devez "
                                "impérativement réserver le préfixe de votre URL."),
                 prefixe);
  labelPrefixe->setWordWrap(true);
  FBtnReserverUrl = new TQSbsSkinButton(prefixe);
  FBtnReserverUrl->OnClick = [this](QObject*) {
    // Ctrl is read at the moment of the click; BtnReserverUrlClick uses it to show more in the
    // Windows settings.
    BtnReserverUrlClick(QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
  };
  lignePrefixe->addWidget(labelPrefixe);
  FBtnReserverUrl->setFixedSize(420, 23);
  lignePrefixe->addWidget(FBtnReserverUrl);
  disposition->addWidget(prefixe);

  auto* exterieur = new QWidget(this);
  auto* grille = new QGridLayout(exterieur);
  grille->addWidget(new QLabel(QStringLiteral("Adresse publique"), exterieur), 0, 0, 1, 2);
  auto* labelUrlPublique = new QLabel(
      QString::fromStdString(Formater("URL publique de \"%s\"", {std::string("CALVANE.ruz")})),
      exterieur);
  grille->addWidget(labelUrlPublique, 1, 0);
  FEditURLServeurExterne = ChampPublication(exterieur, 320);
  FEditURLServeurExterne->OnClick = [this](QObject*) { EditURLServeurExterneClick(); };
  grille->addWidget(FEditURLServeurExterne, 1, 1);
  grille->addWidget(new QLabel(QStringLiteral("Adresse des différents Espaces :"), exterieur), 2, 0,
                    1, 2);
  // One filter serves all the labels; the label that received the event is looked up to find its
  // space.
  auto* liens = new TFiltreLiens([this](QObject* ALabel) {
    for (int32_t espace = 0; espace < KNombreEspaces; ++espace)
      if (FLabelsURL[static_cast<size_t>(espace)] == ALabel) LabelURLClick(espace);
  });
  // The frame becomes the filter's owner and deletes it with itself.
  liens->setParent(this);
  for (int32_t espace = 0; espace < KNombreEspaces; ++espace) {
    grille->addWidget(new QLabel(QString::fromUtf8(KEspaces[espace].Titre), exterieur), 3 + espace,
                      0);
    auto* label = new QLabel(exterieur);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(liens);
    FLabelsURL[static_cast<size_t>(espace)] = label;
    grille->addWidget(label, 3 + espace, 1);
  }
  disposition->addWidget(exterieur);
  disposition->addStretch();
  // Every row at its own height: a page smaller than its rows would squash them.
  const QSize taille = disposition->sizeHint();
  resize(std::max(width(), taille.width()), taille.height());

  // Holds a callback to this frame and is kept as a member, because the destructor needs the same
  // object to withdraw it.
  FActualisable = ::calvane::Creer<TActualisableFrame>([this] { Actualiser(); });
  Actualiser();
  FGestion.AjouterActualisable(TRef<IActualisable>(FActualisable.get()), false);
}

// FGestion must not keep a callback to a frame that is gone, so the object is told to forget it
// and is then withdrawn, with the same arguments as at its registration.
TFrameParametresPublicationHttpAS::~TFrameParametresPublicationHttpAS() {
  FActualisable->Oublier();
  FGestion.EnleverActualisable(TRef<IActualisable>(FActualisable.get()), false);
}

// Builds one layout in its panel: index 0 for a single network card, index 1 for several. The
// paired fields go in arrays under AIndice, while the IP address field exists only in the first
// layout, and the listening choice and the address list only in the second.
void TFrameParametresPublicationHttpAS::ConstruireDisposition(int32_t AIndice, QWidget& APanel,
                                                              bool APlusieurs) {
  auto* grille = new QGridLayout(&APanel);
  const std::string titre = APlusieurs ? "Le poste abritant \"%s\" a plusieurs cartes réseaux"
                                       : "Le poste abritant \"%s\" a une seule carte réseau";
  grille->addWidget(
      new QLabel(QString::fromStdString(Formater(titre, {std::string("CALVANE.ruz")})), &APanel), 0,
      0, 1, 3);
  // The row moves on with the last widget of each line. With one card, the protocol, IP address,
  // name, port and root take rows 1 to 5; with several, there is no IP address row and the
  // listening choice ends on row 6.
  int ligne = 1;
  grille->addWidget(new QLabel(QStringLiteral("Choix du protocole :"), &APanel), ligne, 0);
  // The protocol and the listening address are two choices of the same panel: two groups.
  FRbHttp[AIndice] = BoutonRadio(QStringLiteral("HTTP"), APanel, 0);
  FRbHttps[AIndice] = BoutonRadio(QStringLiteral("HTTPS"), APanel, 0);
  grille->addWidget(FRbHttp[AIndice], ligne, 1);
  grille->addWidget(FRbHttps[AIndice], ligne++, 2);
  FRbHttp[AIndice]->OnClick = [this](QObject*) { rbHttpClick(); };
  FRbHttps[AIndice]->OnClick = [this](QObject*) { rbHttpsClick(); };
  if (!APlusieurs) {
    grille->addWidget(new QLabel(QStringLiteral("Adresse IP :"), &APanel), ligne, 0);
    FEdt1CRAdresseIP = ChampPublication(&APanel, 160);
    grille->addWidget(FEdt1CRAdresseIP, ligne++, 1, 1, 2);
  }
  grille->addWidget(new QLabel(QStringLiteral("Nom :"), &APanel), ligne, 0);
  FEdtNom[AIndice] = ChampPublication(&APanel, 240);
  grille->addWidget(FEdtNom[AIndice], ligne++, 1, 1, 2);
  grille->addWidget(new QLabel(QStringLiteral("Port d'écoute :"), &APanel), ligne, 0);
  FEdtPort[AIndice] = ChampPublication(&APanel, 80);
  grille->addWidget(FEdtPort[AIndice], ligne, 1);
  FBtnPort[AIndice] = new TQSFlatBoutonImage(&APanel);
  FBtnPort[AIndice]->setObjectName(AIndice == 0 ? QStringLiteral("Btn1CRPort")
                                                : QStringLiteral("BtnPCRPort"));
  FBtnPort[AIndice]->setFixedSize(22, 22);
  FBtnPort[AIndice]->OnClick = [this](QObject*) { Btn1CRPortClick(); };
  PreparerBoutonAidePort(*FBtnPort[AIndice]);
  grille->addWidget(FBtnPort[AIndice], ligne++, 2, Qt::AlignLeft);
  grille->addWidget(new QLabel(QStringLiteral("Racine :"), &APanel), ligne, 0);
  FEdtRacine[AIndice] = ChampPublication(&APanel, 240);
  grille->addWidget(FEdtRacine[AIndice], ligne++, 1, 1, 2);
  // The handlers get the field of their own layout, captured by pointer, so one method serves both
  // layouts.
  TQSbsSkinPanelEdit* port = FEdtPort[AIndice];
  TQSbsSkinPanelEdit* racine = FEdtRacine[AIndice];
  port->OnClick = [this, port](QObject*) { EdtPortClick(*port); };
  racine->OnClick = [this, racine](QObject*) { EdtRacineClick(*racine); };
  if (APlusieurs) {
    grille->addWidget(new QLabel(QStringLiteral("Ecouter sur"), &APanel), ligne, 0);
    FRBPCRToutesLesAdresses = BoutonRadio(QStringLiteral("Toutes les adresses"), APanel, 1);
    FRBPCRUniquementAdresse = BoutonRadio(QStringLiteral("Uniquement l'adresse"), APanel, 1);
    FCBPCRUniquementAdresse = new QComboBox(&APanel);
    grille->addWidget(FRBPCRToutesLesAdresses, ligne++, 1, 1, 2);
    grille->addWidget(FRBPCRUniquementAdresse, ligne, 1);
    grille->addWidget(FCBPCRUniquementAdresse, ligne++, 2);
    FRBPCRToutesLesAdresses->OnClick = [this](QObject*) { RadioBoutonAdresseServeurClick(); };
    FRBPCRUniquementAdresse->OnClick = [this](QObject*) { RadioBoutonAdresseServeurClick(); };
    // activated comes only from the user's choice, not from a setCurrentIndex in the code.
    QObject::connect(FCBPCRUniquementAdresse, &QComboBox::activated, this,
                     [this] { CBPCRUniquementAdresseClick(); });
    // The machine's addresses, shown for reading.
    FPnlPCRListe = new QWidget(&APanel);
    FPnlPCRListe->setObjectName(QStringLiteral("PnlPCRListe"));
    FPnlPCRListe->setFixedSize(200, 80);
    // Beside the other rows, in column 3: at this point ligne is 7, so the list starts on row 1
    // and spans 6 rows.
    grille->addWidget(FPnlPCRListe, 1, 3, ligne - 1, 1, Qt::AlignTop);
    FContenuAdresses = ::calvane::Creer<TContenuAffAdresseIP>(
        FPublication.ParametresPublication().ListeAdressesEcoutes);
    FListeAdresses = new TListeSelec(FPnlPCRListe);
    FListeAdresses->FixerColonnes({0}, {200});
    FListeAdresses->FixerColonnesEditables({0}, {0});
    FListeAdresses->FixerLignesTitre({1});
    FListeAdresses->Placer(*FPnlPCRListe, 0, 0);
    auto* remplissage = new QVBoxLayout(FPnlPCRListe);
    remplissage->setContentsMargins(0, 0, 0, 0);
    remplissage->addWidget(FListeAdresses);
    // The same minimum and maximum pin the list to the height of its panel.
    FListeAdresses->SetHauteurMin(FPnlPCRListe->height());
    FListeAdresses->SetHauteurMax(FPnlPCRListe->height());
    FListeAdresses->setEnabled(false);
  }
}

// Follows the current number of addresses, whereas the choice of layout was made once at
// construction.
void TFrameParametresPublicationHttpAS::ActualiserListeAdresses() {
  if (!FListeAdresses) return;
  FListeAdresses->setEnabled(FPublication.ParametresPublication().ListeAdressesEcoutes.size() > 1);
  FListeAdresses->Initialiser(FContenuAdresses.get(), olsHintsContenu | olsTitresGras);
}

// The whole refresh. The frame is enabled only while a base is loaded; enabling it in Qt leaves
// alone the children that were disabled one by one, and ActualiserEtatEdition then settles those.
void TFrameParametresPublicationHttpAS::Actualiser() {
  Afficher();
  setEnabled(FConnexion.InfosEtatConnexionServeur().BaseChargee);
  ActualiserEtatEdition(FPublication.InfosEtat().Publie);
  ActualiserListeAdresses();
}

// Copies the record into both layouts, the hidden one included, with the silent setters for the
// radio buttons so that showing a value is not taken for a click.
void TFrameParametresPublicationHttpAS::Afficher() {
  const TypeParametresPublicationAS& parametres = FPublication.ParametresPublication();
  AfficherUrlsEspaces(parametres.AdressePublique);
  for (int indice = 0; indice < 2; ++indice) {
    FRbHttps[indice]->SetCheckedSilencieux(parametres.Securise);
    FRbHttp[indice]->SetCheckedSilencieux(!parametres.Securise);
    FEdtPort[indice]->SetTexte(QString::fromStdString(parametres.PortEcoute));
    FEdtNom[indice]->SetTexte(QString::fromStdString(parametres.NomMachine));
    FEdtRacine[indice]->SetTexte(QString::fromStdString(parametres.Racine));
  }
  // With no address known, the field keeps its text; front() on an empty list would be undefined.
  if (!parametres.ListeAdressesEcoutes.empty())
    FEdt1CRAdresseIP->SetTexte(QString::fromStdString(parametres.ListeAdressesEcoutes.front()));
  // A public address equal to the default one is shown as an empty field, so that only a
  // personalised one stands out. The labels of the spaces show the address in both cases.
  FEditURLServeurExterne->SetTexte(parametres.AdressePublique != GetUrlPubliqueParDefaut(parametres)
                                       ? QString::fromStdString(parametres.AdressePublique)
                                       : QString());
  if (FPlusieursAdresses) {
    // An empty listening address means all of them: the combo is still filled, but disabled.
    RemplirComboBoxURLServeurInterne(parametres.AdresseEcoute);
    FRBPCRToutesLesAdresses->SetCheckedSilencieux(parametres.AdresseEcoute.empty());
    FRBPCRUniquementAdresse->SetCheckedSilencieux(!parametres.AdresseEcoute.empty());
    FCBPCRUniquementAdresse->setEnabled(!parametres.AdresseEcoute.empty());
  }
}

// Refills the combo in the order of the machine's addresses, which RadioBoutonAdresseServeurClick
// relies on to turn the position back into an address. FRemplissage makes
// CBPCRUniquementAdresseClick do nothing in the meantime.
void TFrameParametresPublicationHttpAS::RemplirComboBoxURLServeurInterne(
    const std::string& AAdresseEcoute) {
  FRemplissage = true;
  const QSignalBlocker blocage(FCBPCRUniquementAdresse);
  FCBPCRUniquementAdresse->clear();
  const auto& adresses = FPublication.ParametresPublication().ListeAdressesEcoutes;
  if (adresses.size() >= 2) {
    for (const std::string& adresse : adresses)
      FCBPCRUniquementAdresse->addItem(QString::fromStdString(adresse));
    // The first address is the fallback when AAdresseEcoute is empty or no longer in the list, so
    // the search below can start at 1. If the third address is the one listened on, position 2
    // ends up selected.
    FCBPCRUniquementAdresse->setCurrentIndex(0);
    for (size_t indice = 1; indice < adresses.size(); ++indice)
      if (adresses[indice] == AAdresseEcoute)
        FCBPCRUniquementAdresse->setCurrentIndex(static_cast<int>(indice));
  } else {
    FRBPCRToutesLesAdresses->SetCheckedSilencieux(true);
    FRBPCRUniquementAdresse->SetCheckedSilencieux(false);
  }
  FRemplissage = false;
}

// Publishing locks the settings and opens the links: the labels of the spaces work only while the
// pages are served, the opposite of the fields.
void TFrameParametresPublicationHttpAS::ActualiserEtatEdition(bool APublie) {
  for (int indice = 0; indice < 2; ++indice) {
    FEdtPort[indice]->setEnabled(!APublie);
    FEdtRacine[indice]->setEnabled(!APublie);
    FRbHttp[indice]->setEnabled(!APublie);
    FRbHttps[indice]->setEnabled(!APublie);
    // The name and the single IP address come from the machine and are never edited here.
    FEdtNom[indice]->setEnabled(false);
  }
  FEdt1CRAdresseIP->setEnabled(false);
  FRBPCRToutesLesAdresses->setEnabled(!APublie);
  FRBPCRUniquementAdresse->setEnabled(!APublie);
  FBtnReserverUrl->setEnabled(!APublie);
  FEditURLServeurExterne->setEnabled(!APublie);
  for (QLabel* label : FLabelsURL) label->setEnabled(APublie);
  majBtnReserverURL();
}

// The common page shows the address untouched, query and final "/" included; the other labels go
// through JoindreUrlPage.
void TFrameParametresPublicationHttpAS::AfficherUrlsEspaces(const std::string& AAdresse) {
  for (int32_t espace = 0; espace < KNombreEspaces; ++espace) {
    const char* page = KEspaces[espace].Page;
    FLabelsURL[static_cast<size_t>(espace)]->setText(
        QString::fromStdString(*page == '\0' ? AAdresse : JoindreUrlPage(AAdresse, page)));
  }
}

// Composes the caption with the same prefix that BtnReserverUrlClick asks to reserve; the two
// calls must keep the same arguments, or the button would announce something else than it does.
void TFrameParametresPublicationHttpAS::majBtnReserverURL() {
  const TypeParametresPublicationAS& parametres = FPublication.ParametresPublication();
  FBtnReserverUrl->SetCaption(QString::fromStdString(
      " " + Formater("Réserver le préfixe d'URL %s",
                     {GetPrefixeUrl(parametres.Securise, parametres.AdresseEcoute,
                                    parametres.PortEcoute, parametres.Racine)})));
  // FEstAdministrateur, when set, answers in place of Windows; the result decides how the shield
  // is drawn.
  AjouterDessinBouclierSurBoutonPrefixeURL(
      *FBtnReserverUrl, FEstAdministrateur ? FEstAdministrateur() : EstAdministrateurWindows());
}

// The single way out for the user's changes. Both the sending and the forced refresh can end the
// frame's life, so each is checked before going on. AAvecBouton is true for what enters the URL
// prefix: protocol, listening address, port and root.
template <class F>
void TFrameParametresPublicationHttpAS::Envoyer(F AEnvoi, bool AAvecBouton) {
  if (!SurvitAAppel(*this, AEnvoi)) return;
  if (!SurvitAAppel(*this, [this] { FGestion.ForcerActualisation(true); })) return;
  if (AAvecBouton) majBtnReserverURL();
}

// Going to HTTPS with port 80 sends 443 and then the protocol; with port 8080, only the protocol
// is sent and the port stays. The way back swaps 443 for 80 in the same manner.
void TFrameParametresPublicationHttpAS::ChoisirProtocole(bool ASecurise) {
  Envoyer(
      [this, ASecurise] {
        // The other protocol's default port gives way to this one's.
        if (FPublication.ParametresPublication().PortEcoute == (ASecurise ? "80" : "443") &&
            !SurvitAAppel(*this, [&] { FPublication.SetPortEcoute(ASecurise ? "443" : "80"); }))
          return;
        // Reached only if the frame outlived the change of port. The early return above leaves
        // just this function; Envoyer then makes its own check before refreshing.
        FPublication.SetSecurise(ASecurise);
      },
      true);
}

void TFrameParametresPublicationHttpAS::rbHttpsClick() {
  ChoisirProtocole(true);
}

void TFrameParametresPublicationHttpAS::rbHttpClick() {
  ChoisirProtocole(false);
}

// The entry works on a copy of the text, so a cancelled or refused value leaves the field and the
// server as they were.
void TFrameParametresPublicationHttpAS::EdtPortClick(TQSbsSkinPanelEdit& AChamp) {
  if (!FSaisie) return;
  std::string texte = AChamp.Texte().toStdString();
  if (!FSaisie(AChamp, texte, 5)) return;
  // Only a number from 0 to 65535 is validated.
  if (texte.empty() || texte.size() > 5 ||
      !std::all_of(texte.begin(), texte.end(),
                   [](unsigned char ACaractere) { return std::isdigit(ACaractere); }) ||
      std::stoi(texte) > 65535) {
    MessageErreur(Formater("%s n'est pas un numéro de port valide.", {texte}), "");
    return;
  }
  // Drops leading zeros: "00080" becomes "80". The port is compared as text with "80" and "443"
  // elsewhere, so both writings must not coexist.
  texte = std::to_string(std::stoi(texte));
  AChamp.SetTexte(QString::fromStdString(texte));
  // Capturing the local text by reference is fine because Envoyer runs the function before it
  // returns.
  Envoyer([&] { FPublication.SetPortEcoute(texte); }, true);
}

// Filters the text rather than refusing it: "/mon site" becomes "monsite", which the field then
// shows. An empty root is accepted.
void TFrameParametresPublicationHttpAS::EdtRacineClick(TQSbsSkinPanelEdit& AChamp) {
  if (!FSaisie) return;
  std::string texte = AChamp.Texte().toStdString();
  if (!FSaisie(AChamp, texte, 255)) return;
  // What the keyboard filter lets through; an injected entry gets the same rule.
  texte.erase(std::remove_if(texte.begin(), texte.end(),
                             [](unsigned char ACaractere) {
                               // Bytes from 128 up are parts of UTF-8 sequences, so an accented
                               // letter is removed whole and not turned into another character.
                               return ACaractere >= 128 || !CaractereRacine(QChar(ACaractere));
                             }),
              texte.end());
  AChamp.SetTexte(QString::fromStdString(texte));
  Envoyer([&] { FPublication.SetRacine(texte); }, true);
}

// Sends the address selected in the combo, or an empty one for all addresses; GetPrefixeUrl then
// writes "+" in the prefix.
void TFrameParametresPublicationHttpAS::RadioBoutonAdresseServeurClick() {
  const bool une = FRBPCRUniquementAdresse->Checked();
  // Comes before setFocus, since a disabled widget cannot take the focus.
  FCBPCRUniquementAdresse->setEnabled(une);
  std::string adresse;
  if (une) {
    FCBPCRUniquementAdresse->setFocus();
    const auto& adresses = FPublication.ParametresPublication().ListeAdressesEcoutes;
    const int indice = FCBPCRUniquementAdresse->currentIndex();
    // An empty combo has the position -1, and the list may have become shorter since it was
    // filled; in both cases the address stays empty.
    if (indice >= 0 && static_cast<size_t>(indice) < adresses.size())
      adresse = adresses[static_cast<size_t>(indice)];
  }
  Envoyer([&] { FPublication.SetAdresseEcoute(adresse); }, true);
}

// A choice in the combo counts only while "Uniquement l'adresse" is checked; otherwise nothing is
// sent and just the button is redrawn.
void TFrameParametresPublicationHttpAS::CBPCRUniquementAdresseClick() {
  if (FRemplissage) return;
  if (FRBPCRUniquementAdresse->Checked()) {
    const std::string adresse = FCBPCRUniquementAdresse->currentText().toStdString();
    Envoyer([&] { FPublication.SetAdresseEcoute(adresse); }, true);
    return;
  }
  majBtnReserverURL();
}

// Hands the Windows settings mode the prefix to reserve and a filter made from the root: "calvane"
// gives "/calvane/". The HTTP server's part is shown for HTTPS, or on demand with Ctrl held down.
void TFrameParametresPublicationHttpAS::BtnReserverUrlClick(bool ACtrl) {
  const TypeParametresPublicationAS& parametres = FPublication.ParametresPublication();
  TypeParamConfigAdminWindows requete;
  requete.Titre = "Configuration du serveur HTTP";
  if (parametres.Securise || ACtrl) requete.Affichages.Inclure(cawServeurHttp);
  requete.UrlAReserver = GetPrefixeUrl(parametres.Securise, parametres.AdresseEcoute,
                                       parametres.PortEcoute, parametres.Racine);
  requete.FiltreReservations = "/" + parametres.Racine + "/";
  FGestion.DemanderConfigAdminWindows(requete);
}

// Does nothing when the help sheets are not there.
void TFrameParametresPublicationHttpAS::Btn1CRPortClick() {
  if (const TRef<IMonsieurFiche> fiches =
          TSingletonDictionnaireExtensions::Extension<IMonsieurFiche>())
    fiches->AfficherFiche(KFichePortPris);
}

void TFrameParametresPublicationHttpAS::EditURLServeurExterneClick() {
  if (!FSaisie) return;
  std::string texte = FEditURLServeurExterne->Texte().toStdString();
  if (!FSaisie(*FEditURLServeurExterne, texte, 255)) return;
  std::string formatee;
  // Only the success of the parsing matters here; the formatted address is not used.
  if (TIPAddress::TryParse(texte, formatee) == nullptr)
    texte.erase(std::remove(texte.begin(), texte.end(), ' '), texte.end());
  const std::string majuscules = Majuscules(texte);
  if (!texte.empty() && majuscules.rfind("HTTPS://", 0) != 0 && majuscules.rfind("HTTP://", 0) != 0)
    texte = "http://" + texte;
  FEditURLServeurExterne->SetTexte(
      texte != GetUrlPubliqueParDefaut(FPublication.ParametresPublication())
          ? QString::fromStdString(texte)
          : QString());
  // The public address is no part of the reserved prefix, so the button has nothing to update.
  Envoyer([&] { FPublication.SetAdressePublique(texte); }, false);
}

// Opens exactly the text shown by the label. A disabled label, which is the case while nothing is
// published, or an empty one is ignored, as is a space outside the list.
void TFrameParametresPublicationHttpAS::LabelURLClick(int32_t AEspace) {
  if (AEspace < 0 || AEspace >= KNombreEspaces) return;
  QLabel* label = FLabelsURL[static_cast<size_t>(AEspace)];
  if (!label->isEnabled() || label->text().isEmpty() || !FOuvrir) return;
  FOuvrir(label->text().toStdString());
}

// The page exists only for this kind of server: with any other Gestion, or a null one, the cast
// gives null and no frame is created.
QWidget* TInstanciateurParametresPublicationHttpAS::CreerFrame(QWidget* AOwner) {
  auto* serveur = dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(Gestion);
  if (serveur == nullptr) return nullptr;
  return TQSSkinFrame::Creer<TFrameParametresPublicationHttpAS>(AOwner, *serveur);
}

}  // namespace calvane
