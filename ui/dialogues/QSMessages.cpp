/*
 * Gives dialog boxes the look and behaviour of a kind of message. Each concrete kind's constructor
 * calls CreerMessage, which runs the kind's overrides for colours and title picture and then fits
 * the window to its frame. Afficher sends every message through one shared pile: an information is
 * queued, the others are shown at once, and FInformation, set during the appearance step, decides
 * which. When the window appears, the kind picks the button that takes the focus.
 */
#include "ui/dialogues/QSMessages.h"

#include <QApplication>
#include <QLabel>
#include <filesystem>

#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/Processus.h"
#include "shared/application/InformationApplication.h"
#include "shared/images/JeuxCouleurs.h"
#include "ui/dialogues/PileMessagesEnAttente.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/skin/GestionCacheImages.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {
namespace {

constexpr TColor KTitreInformation = 0x0099CC99;
constexpr TColor KTitreConfirmation = 0x009999CC;
constexpr TColor KTitreMrFiche = 0x0077E4FC;
// The assistant's strip of pictures and the one its messages show.
constexpr int KTailleImageMrFiche = 18;
// Counted from zero: picture 3 starts at x = 3 * 18 = 54, so the strip must be at least 4 * 18 =
// 72 pixels wide.
constexpr int KImageMrFiche = 3;

// The program's picture of that name laid on the band's colour (the edges of a PNG blend into
// it; the fuchsia of a bitmap is its transparent colour); empty when the program has none.
TImage32 ImageDeBande(const std::string& ANom, TypeClasseGraphique AClasse, TColor AFond) {
  const TRef<IGestionCacheImages> images =
      TSingletonDictionnaireExtensions::Extension<IGestionCacheImages>();
  if (!images) return {};
  const TGraphique* graphique = images->GetImage(AClasse, ANom);
  // The cache stands a 2 x 2 picture for a missing one.
  if (!graphique || graphique->Image.Largeur() <= 2) return {};
  TImage32 image = graphique->Image;
  const uint32_t fond = TImage32::PixelDeCouleur(AFond);
  for (uint32_t& pixel : image.Pixels()) {
    if (AClasse != TypeClasseGraphique::Png) {
      // The comparison comes before the alpha is forced; a fuchsia pixel takes the band's colour,
      // and every pixel ends opaque whatever alpha the bitmap held.
      if (TImage32::CouleurDePixel(pixel) == clFuchsia) pixel = fond;
      pixel |= 0xFF000000;
      continue;
    }
    const uint32_t alpha = pixel >> 24;
    uint32_t melange = 0xFF000000;
    for (const int decalage : {0, 8, 16}) {
      const uint32_t source = (pixel >> decalage) & 0xFF;
      const uint32_t dessous = (fond >> decalage) & 0xFF;
      // Straight alpha blend of one channel, with 127 added to round to the nearest value: source
      // 200 over 100 at alpha 128 gives (25600 + 12700 + 127) / 255 = 150. Alpha 0 leaves the
      // band's colour, 255 the picture's.
      melange |= ((source * alpha + dessous * (255 - alpha) + 127) / 255) << decalage;
    }
    pixel = melange;
  }
  return image;
}

}  // namespace

TQSCustomMessage::TQSCustomMessage(QWidget* AOwner) : TQSCustomBoiteDeDialogue(AOwner) {}

TQSCustomMessage::TQSCustomMessage(QWidget* AOwner, TQSBDBoutons ABoutons, const QString& ACaption,
                                   TClasseCadre AClasseCadre, TQSbsSkinData* ASkinData)
    : TQSCustomBoiteDeDialogue(AOwner, ABoutons, ACaption, std::move(AClasseCadre), ASkinData) {}

// Must be called from the body of the kind's own constructor: in a base constructor the virtual
// calls would stop at the base versions. Overrides in a class derived further from a kind are not
// reached either, as that part does not exist yet. Sizing comes last, once the borders and the
// panel's margin are set.
void TQSCustomMessage::CreerMessage() {
  InitialiserApparence();
  InitialiserImage();
  AjusterTailleAuCadre();
}

QString TQSCustomMessage::CaptionDuType(const QString& AType) {
  const TRef<IInformationApplication> information = InformationApplication();
  // A registered title is used as it is; otherwise the executable's name loses its folder and
  // extension, so Outil.exe gives "Information - Outil".
  const std::string nom = information ? information->Titre()
                                      : std::filesystem::path(CheminExecutable()).stem().string();
  return AType + " - " + QString::fromStdString(nom);
}

TColor TQSCustomMessage::CouleurTitre() const {
  return PanelTitre()->Couleur();
}

void TQSCustomMessage::InitialiserApparence() {
  TQSCustomPanelTitre* titre = PanelTitre();
  // A kind that wants the title's close button must turn it on after CreerMessage, since this
  // turns it off.
  titre->SetBoutonFermer(false);
  QFont police = titre->font();
  police.setPointSize(9);
  police.setBold(true);
  titre->setFont(police);
  QPalette palette = titre->Libelle()->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  titre->Libelle()->setPalette(palette);
  // The body stands out white from the window, 6 pixels inside its rounded panel.
  PanelClient()->SetCouleur(clWhite);
  PanelClient()->SetParentRayonCourbure(true);
  PanelClient()->SetParentCoinsArrondis(true);
  PanelClient()->SetBorderWidth(6);
  SetBordure(true);
  SetLargeurBordure(3);
  FQSSkinInformations.SetOnInitialiseSkinData(
      [this](TQSbsSkinData* ASkinData) { SurChangementSkin(ASkinData); });
  const TJeuxCouleurs& jeu =
      GetQSSkinData() ? GetQSSkinData()->SkinJeuxCouleurs() : JeuCouleursSouris();
  titre->SetCouleur(jeu.CouleurClaire);
  SetColor(jeu.CouleurLight);
  GetCouleurBordure()->SetCouleurActive(jeu.CouleurFoncee);
  GetCouleurBordure()->SetCouleurInactive(jeu.CouleurFoncee);
  FInformation = false;
}

// Leaves the title bar alone, so the kind's own colour survives a change of skin. With no skin
// data the window colour stays too.
void TQSCustomMessage::SurChangementSkin(TQSbsSkinData* ASkinData) {
  if (ASkinData) SetColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
  // The border stays grey whatever the skin.
  GetCouleurBordure()->SetCouleurActive(JeuCouleursSouris().CouleurFoncee);
  GetCouleurBordure()->SetCouleurInactive(JeuCouleursSouris().CouleurFoncee);
  PlacerBoutons();
}

// Close takes the focus here only as the sole button. {Yes, No} focuses Yes; a set such as {OK,
// Cancel} matches neither case and the focus is left alone.
void TQSCustomMessage::DonnerFocusBoutonParDefaut() {
  if (Boutons() == TQSBDBoutons{TQSBDBouton::QSBFermer})
    DonnerFocusBouton(TQSBDBouton::QSBFermer);
  else if (Boutons().Contient(TQSBDBouton::QSBYes))
    DonnerFocusBouton(TQSBDBouton::QSBYes);
}

void TQSCustomMessage::showEvent(QShowEvent* AEvenement) {
  TQSCustomBoiteDeDialogue::showEvent(AEvenement);
  DonnerFocusBoutonParDefaut();
}

int TQSCustomMessage::Afficher(bool AModal) {
  TPileMessagesEnAttente& pile = TSingletonPileMessagesEnAttente::Instance();
  if (!FInformation) {
    pile.MontrerMessage(this);
  } else {
    pile.Empiler(this);
    if (!AModal) {
      // Shown by the idle pass; its owner must not free it.
      setAttribute(Qt::WA_DeleteOnClose);
      return 0;
    }
    // A modal information keeps its caller here while the pile reports a message on screen.
    // WaitForMoreEvents sleeps between events instead of spinning, and a message whose button was
    // clicked is hidden so that the wait can move on.
    TQSCustomBoiteDeDialogue* affiche = nullptr;
    while (pile.MessageAfficheVisible(affiche)) {
      if (affiche->BoutonClique() != TQSBDBouton::QSBAucun) affiche->hide();
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  if (pile.MessagesEnAttente()) pile.AfficherMessagesEnAttente();
  return ResultatModal(BoutonClique());
}

TQSMessagesInformations::TQSMessagesInformations(QWidget* AOwner, const QString& ACaption,
                                                 TClasseCadre AClasseCadre,
                                                 TQSbsSkinData* ASkinData)
    : TQSCustomMessage(AOwner, {TQSBDBouton::QSBFermer}, ACaption, std::move(AClasseCadre),
                       ASkinData) {}

// Fixed on Close even when a derived window has added other buttons, where the base rule could
// choose Yes or nothing.
void TQSMessagesInformations::DonnerFocusBoutonParDefaut() {
  DonnerFocusBouton(TQSBDBouton::QSBFermer);
}

TQSInformation::TQSInformation(QWidget* AOwner, TClasseCadre AClasseCadre, TQSbsSkinData* ASkinData)
    : TQSMessagesInformations(AOwner, CaptionDuType("Information"), std::move(AClasseCadre),
                              ASkinData) {
  CreerMessage();
  PanelTitre()->SetBoutonFermer(true);
}

void TQSInformation::InitialiserApparence() {
  // The base comes first: it sets the title colour and clears FInformation, which would undo the
  // two lines below.
  TQSCustomMessage::InitialiserApparence();
  PanelTitre()->SetCouleur(KTitreInformation);
  FInformation = true;
}

TQSConfirmation::TQSConfirmation(QWidget* AOwner, TQSBDBoutons ABoutons, TClasseCadre AClasseCadre,
                                 TQSbsSkinData* ASkinData)
    : TQSCustomMessage(AOwner, ABoutons, CaptionDuType("Confirmation"), std::move(AClasseCadre),
                       ASkinData) {
  CreerMessage();
}

void TQSInformation::InitialiserImage() {
  PanelTitre()->SetImage(
      ImageDeBande("MessageInformationIcone", TypeClasseGraphique::Png, KTitreInformation));
}

void TQSConfirmation::InitialiserApparence() {
  TQSCustomMessage::InitialiserApparence();
  PanelTitre()->SetCouleur(KTitreConfirmation);
}

TQSMrFiche::TQSMrFiche(QWidget* AOwner, const QString& ACaption, TClasseCadre AClasseCadre,
                       TQSbsSkinData* ASkinData)
    : TQSMessagesInformations(AOwner, ACaption, std::move(AClasseCadre), ASkinData) {
  CreerMessage();
  PanelTitre()->SetBoutonFermer(true);
}

void TQSConfirmation::InitialiserImage() {
  PanelTitre()->SetImage(
      ImageDeBande("MessageConfirmationIcone", TypeClasseGraphique::Png, KTitreConfirmation));
}

void TQSMrFiche::InitialiserImage() {
  const TImage32 bande = ImageDeBande("MonsieurFiche", TypeClasseGraphique::Bitmap, KTitreMrFiche);
  // Also rejects the empty image returned for a missing strip; SetImage is then not called and the
  // title bar is left as it was.
  if (bande.Largeur() < (KImageMrFiche + 1) * KTailleImageMrFiche ||
      bande.Hauteur() < KTailleImageMrFiche)
    return;
  PanelTitre()->SetImage(bande.Copie(KImageMrFiche * KTailleImageMrFiche, 0, KTailleImageMrFiche,
                                     KTailleImageMrFiche));
}

// FInformation stays false here, so an assistant message is shown at once and not queued.
void TQSMrFiche::InitialiserApparence() {
  TQSCustomMessage::InitialiserApparence();
  PanelTitre()->SetCouleur(KTitreMrFiche);
}

}  // namespace calvane
