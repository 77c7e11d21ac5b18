/*
 * Runs the assertion dialog as a loop over four callbacks, so that the decisions stay apart from
 * the windows that ask for them. The loop maps the assertion box's answer to a KAssertion* code,
 * and shows that box again when a confirmation is refused or no debugger is attached.
 * BoitesAssertionSkin fills the callbacks with real message windows.
 */
#include "ui/dialogues/DialogueAssertion.h"

#include <filesystem>
#include <memory>

#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/Debogueur.h"
#include "platform/processus/Processus.h"
#include "platform/processus/ThreadPrincipal.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/dialogues/QSMessagesNCheckBox.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

namespace {

using enum TQSBDBouton;

int32_t BoiteAssertionSkin(const std::string& ATitre, const std::string& ATexte) {
  // Off the main thread the answer is "Continuer" at once, which DialogueAssertion turns into
  // KAssertionContinuer without calling its other boxes.
  if (!EstThreadPrincipal()) return KReponseNon;
  const TRef<IGestionSkin> skins = TSingletonDictionnaireExtensions::Extension<IGestionSkin>();
  const QString titre = QString::fromStdString(ATitre);
  auto fenetre = std::make_unique<TQSSkinBoiteDeDialogueNCheckBox>(
      nullptr, TQSBDBoutons{QSBYes, QSBNo, QSBCancel}, titre,
      skins ? skins->GetSkinData(1) : nullptr);
  // SetLibelleBouton does nothing for a button that does not exist, so the three kinds must be in
  // the set given to the constructor.
  fenetre->SetLibelleBouton(QSBYes, QString::fromUtf8("Arrêter (INT3)"));
  fenetre->SetLibelleBouton(QSBNo, "Continuer");
  fenetre->SetLibelleBouton(QSBCancel, "Tjs ignorer");
  fenetre->NCheckBox().SetTexteMessage(QString::fromStdString(ATexte));
  return fenetre->Afficher(true);
}

}  // namespace

// ABoites must have its four callbacks set, since calling an empty std::function throws. Example:
// "Oui" with no debugger calls Impossible, the assertion box returns, then "Non" ends with
// KAssertionContinuer.
uint8_t DialogueAssertion(const std::string& ATitre, const std::string& ATexte,
                          const std::string& AConfirmation, const TypeBoitesAssertion& ABoites) {
  for (;;) {
    switch (ABoites.Assertion(ATitre, ATexte)) {
      case KReponseAnnuler:
        if (ABoites.Confirmation(AConfirmation +
                                 "\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)"))
          return KAssertionIgnorer;
        // Leaves the switch only, so a refused confirmation asks the assertion question again.
        break;
      case KReponseOui:
        // Tested again at each "Oui", so a debugger attached while the boxes were up is found on
        // the next try.
        if (ABoites.DebogueurAttache()) return KAssertionArreter;
        ABoites.Impossible(TexteAucunDebogueur(
            std::filesystem::path(CheminExecutable()).filename().string(), IdentifiantProcessus()));
        break;
      default:
        return KAssertionContinuer;
    }
  }
}

// With "prog" and 4312 the last line reads "prog (4312)".
std::string TexteAucunDebogueur(const std::string& ANomProgramme, int64_t AProcessus) {
  return "Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus "
         "actuel.\r\n\r\n" +
         ANomProgramme + " (" + std::to_string(AProcessus) + ")";
}

TypeBoitesAssertion BoitesAssertionSkin() {
  TypeBoitesAssertion boites;
  boites.Assertion = &BoiteAssertionSkin;
  // An answer other than Yes counts as a refusal and leads back to the assertion box.
  boites.Confirmation = [](const std::string& ATexte) {
    return MessageQuestion(ATexte, "Confirmation") == KReponseOui;
  };
  boites.Impossible = [](const std::string& ATexte) {
    MessageErreur(ATexte, "Opération impossible");
  };
  boites.DebogueurAttache = &DebogueurAttache;
  return boites;
}

}  // namespace calvane
