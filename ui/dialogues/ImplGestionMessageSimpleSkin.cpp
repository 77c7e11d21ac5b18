/*
 * Turns message requests into skinned windows and returns the answer they give. A numeric kind
 * picks the window class, a bit set picks the buttons, and the std::string entry points convert
 * their arguments and forward to the QString ones. A caller's control takes a separate path: it is
 * lent to the window, shown modally and handed back. Otherwise the window is created, given its
 * texts and then shown by Montrer, which also settles who frees it.
 */
#include "ui/dialogues/ImplGestionMessageSimpleSkin.h"

#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>

#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/UtilitairesAffichage.h"
#include "ui/dialogues/QSMessagesAvecDelai.h"
#include "ui/dialogues/QSSkinBoiteDeDialogue.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {
namespace {

using enum TQSBDBouton;

// Null when no skin service is registered; the windows are then built without a skin. The pointer
// is borrowed, and nothing here frees it.
TQSbsSkinData* SkinDesMessages() {
  const TRef<IGestionSkin> skins = TSingletonDictionnaireExtensions::Extension<IGestionSkin>();
  return skins ? skins->GetSkinData(1) : nullptr;
}

// The window of the kind: the plain classes around a caller's control, else the check-box
// classes, timed or not.
template <class Information, class Confirmation, class MrFiche, class Boite>
TQSCustomBoiteDeDialogue* CreerFenetre(uint8_t AGenre, TQSBDBoutons ABoutons, const QString& ATitre,
                                       TQSbsSkinData* ASkin) {
  switch (AGenre) {
    // Kinds 0 and 3 drop the caller's buttons and are not given the title here; DonnerTextes
    // supplies it later.
    case 0:
    case 3:
      return new Information(nullptr, TQSBDBoutons{}, ASkin);
    case 1:
      return new Confirmation(nullptr, ABoutons, ASkin);
    case 4:
      return new MrFiche(nullptr, ATitre, ASkin);
    default:
      return new Boite(nullptr, ABoutons, ATitre, ASkin);
  }
}

TQSCustomBoiteDeDialogue* CreerFenetreControle(uint8_t AGenre, TQSBDBoutons ABoutons,
                                               const QString& ATitre, TQSbsSkinData* ASkin) {
  // Builds the empty frame that will hold the caller's control; AfficherMessage reaches it through
  // Cadre().
  const TClasseCadre cadre = [](QWidget* AParent) { return new TQSFrame(AParent); };
  switch (AGenre) {
    case 0:
    case 3:
      return new TQSInformation(nullptr, cadre, ASkin);
    case 1:
      return new TQSConfirmation(nullptr, ABoutons, cadre, ASkin);
    case 4:
      return new TQSMrFiche(nullptr, ATitre, cadre, ASkin);
    default:
      return new TQSSkinBoiteDeDialogue(nullptr, ABoutons, ATitre, cadre, ASkin);
  }
}

// Shows the window; the modal one is freed after, the other frees itself when closed.
int32_t Montrer(TQSCustomBoiteDeDialogue* AFenetre, bool AModal) {
  // Owns the window only in the modal case, so it is freed even if Afficher throws. When not modal
  // the pointer stays null and the window must not be touched after it closes.
  std::unique_ptr<TQSCustomBoiteDeDialogue> possession(AModal ? AFenetre : nullptr);
  if (!AModal) AFenetre->setAttribute(Qt::WA_DeleteOnClose);
  return AFenetre->Afficher(AModal);
}

// Kinds 0, 1 and 3 get their title here because CreerFenetre did not pass it to their
// constructors; the other kinds already have it. The reference cast throws std::bad_cast if the
// window has no check-box message area.
void DonnerTextes(TQSCustomBoiteDeDialogue* AFenetre, uint8_t AGenre, const QString& AMessage,
                  const QString& ATitre) {
  TQSCustomNCheckBox& textes = dynamic_cast<INCheckBoxable&>(*AFenetre).NCheckBox();
  if (AGenre == 0 || AGenre == 1 || AGenre == 3) textes.SetTitreMessage(ATitre);
  textes.SetTexteMessage(AMessage);
}

}  // namespace

TQSBDBoutons TGestionMessageSimpleSkin::Boutons(uint16_t ABoutons) {
  // Tests one bit of the caller's mask: element 3 is the bit 0x08.
  const auto membre = [ABoutons](int AElement) { return (ABoutons & (1U << AElement)) != 0; };
  TQSBDBoutons boutons;
  if (membre(0)) boutons.Inclure(QSBYes);
  if (membre(1)) boutons.Inclure(QSBNo);
  if (membre(2)) boutons.Inclure(QSBCancel);
  // "&Valider" only beside "&Annuler"; alone it closes.
  if (membre(3)) boutons.Inclure((ABoutons & 0x1FF) == 0x0C ? QSBOK : QSBFermer);
  if (membre(4)) boutons.Inclure(QSBRetry);
  if (membre(6)) boutons.Inclure(QSBYesToAll);
  if (membre(7)) boutons.Inclure(QSBNoToAll);
  return boutons;
}

// Lines are measured in the regular face and the title in bold, so the font changes between the
// two. Example: a widest line of 200 gives 230, which stays at 300; a bold title of 380 then
// brings the result to 410.
int TGestionMessageSimpleSkin::LargeurAjustee(const QString& AMessage, const QString& ATitre) {
  QFont police("Arial");
  police.setPointSize(9);
  int largeur = 300;
  // The pair \r\n comes first in the pattern so that it counts as one break and not two.
  for (const QString& ligne : AMessage.split(QRegularExpression("\r\n|\r|\n")))
    largeur = std::max(largeur, TQSRetaillageObjet::LargeurTexteSelonPolice(police, ligne) + 30);
  police.setBold(true);
  return std::max(largeur, TQSRetaillageObjet::LargeurTexteSelonPolice(police, ATitre) + 30);
}

int32_t TGestionMessageSimpleSkin::AfficherMessage(bool AAfficher, const QString& AMessage,
                                                   const QString& ATitre, uint8_t AGenre,
                                                   uint16_t ABoutons, QWidget* AControle,
                                                   bool AAjusterLargeur, bool AModal) {
  // The answer given when nothing is to be shown: OK for kinds 3 and 4, Oui for the others, kind 0
  // included. No window is built in that case.
  const int32_t parDefaut = (AGenre == 3 || AGenre == 4) ? KReponseOK : KReponseOui;
  if (!AAfficher) return parDefaut;
  const TQSBDBoutons boutons = Boutons(ABoutons);
  TQSbsSkinData* skin = SkinDesMessages();
  if (AControle) {
    TQSCustomBoiteDeDialogue* fenetre = CreerFenetreControle(AGenre, boutons, ATitre, skin);
    // The window is sized around the control's current size before the layout takes hold of it.
    fenetre->SetClientHeight(AControle->height());
    fenetre->SetClientWidth(AControle->width());
    // Parent, geometry and visibility are read before addWidget, which gives the control a new
    // parent and so loses them. isHidden is used because it tells whether the control itself was
    // hidden, even if its parent is not on screen.
    QWidget* parent = AControle->parentWidget();
    const QRect place = AControle->geometry();
    const bool visible = !AControle->isHidden();
    auto* disposition = new QVBoxLayout(fenetre->Cadre());
    // Without margins the control fills the whole frame, which was sized to match it.
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(AControle);
    AControle->show();
    // Shown modally whatever asked: the control is the caller's and comes back on return.
    const std::unique_ptr<TQSCustomBoiteDeDialogue> possession(fenetre);
    const int32_t resultat = fenetre->Afficher(true);
    // The control must leave the window before possession goes out of scope: a Qt parent deletes
    // its children, and the caller's control would go with the frame. setParent also hides the
    // widget, hence the restored geometry and visibility afterwards.
    disposition->removeWidget(AControle);
    AControle->setParent(parent);
    AControle->setGeometry(place);
    AControle->setVisible(visible);
    return resultat;
  }
  TQSCustomBoiteDeDialogue* fenetre =
      CreerFenetre<TQSInformationNCheckBox, TQSConfirmationNCheckBox, TQSMrFicheNCheckBox,
                   TQSSkinBoiteDeDialogueNCheckBox>(AGenre, boutons, ATitre, skin);
  if (AAjusterLargeur)
    dynamic_cast<INCheckBoxable&>(*fenetre).NCheckBox().SetLargeur(
        LargeurAjustee(AMessage, ATitre));
  DonnerTextes(fenetre, AGenre, AMessage, ATitre);
  return Montrer(fenetre, AModal);
}

int32_t TGestionMessageSimpleSkin::AfficherMessageAvecDelai(const QString& AMessage,
                                                            const QString& ATitre, uint32_t ADelai,
                                                            uint8_t AGenre, uint16_t ABoutons,
                                                            bool AModal) {
  TQSCustomBoiteDeDialogue* fenetre =
      CreerFenetre<TQSInformationNCheckBoxAvecDelai, TQSConfirmationNCheckBoxAvecDelai,
                   TQSMrFicheNCheckBoxAvecDelai, TQSSkinBoiteDeDialogueNCheckBoxAvecDelai>(
          AGenre, Boutons(ABoutons), ATitre, SkinDesMessages());
  // SetDelai is called only for a delay above zero, and before the window is shown. The cast
  // relies on each of the four timed classes implementing IDelai.
  if (ADelai > 0) dynamic_cast<IDelai&>(*fenetre).SetDelai(ADelai);
  DonnerTextes(fenetre, AGenre, AMessage, ATitre);
  return Montrer(fenetre, AModal);
}

// The unnamed argument is the control, which is ignored: nullptr is passed on, so this entry takes
// the text path. The kind is narrowed to eight bits, so 260 would act as 4.
int32_t TGestionMessageSimpleSkin::MessageSimple(int32_t AAfficher, const std::string& AMessage,
                                                 const std::string& ATitre, int32_t AGenre,
                                                 uint16_t ABoutons, int32_t, bool AAjusterLargeur,
                                                 bool AModal) {
  return AfficherMessage(AAfficher != 0, QString::fromStdString(AMessage),
                         QString::fromStdString(ATitre), static_cast<uint8_t>(AGenre), ABoutons,
                         nullptr, AAjusterLargeur, AModal);
}

int32_t TGestionMessageSimpleSkin::MessageTemporise(const std::string& AMessage,
                                                    const std::string& ATitre, int32_t ADelai,
                                                    int32_t AGenre, uint16_t ABoutons,
                                                    bool AModal) {
  return AfficherMessageAvecDelai(QString::fromStdString(AMessage), QString::fromStdString(ATitre),
                                  static_cast<uint32_t>(std::max(ADelai, 0)),
                                  static_cast<uint8_t>(AGenre), ABoutons, AModal);
}

}  // namespace calvane
