#pragma once

#include <QString>
#include <cstdint>

#include "shared/messages/I_MessageSimple.h"
#include "ui/dialogues/QSBoiteDeDialogue.h"

namespace calvane {

// The program's plain message service: each request becomes a skinned message window of its
// kind (0 an error, 1 a confirmation, 3 an information, 4 the help assistant, any other a plain
// box with the caller's buttons), answering the result of the button pressed.
class TGestionMessageSimpleSkin : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  explicit TGestionMessageSimpleSkin(bool AEstGraphique) : FEstGraphique(AEstGraphique) {}

  // With a control, it is shown as the window's body and given back to its parent after.
  int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre,
                          uint8_t AGenre, uint16_t ABoutons, QWidget* AControle,
                          bool AAjusterLargeur, bool AModal);
  // ADelai 0: no time-out.
  int32_t AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelai,
                                   uint8_t AGenre, uint16_t ABoutons, bool AModal);
  bool EstGraphique() const { return FEstGraphique; }

  // The service's button set in the dialog boxes' buttons.
  static TQSBDBoutons Boutons(uint16_t ABoutons);
  // At least 300: the widest line of the message in Arial 9 and the title in bold, + 30.
  static int LargeurAjustee(const QString& AMessage, const QString& ATitre);

  // The shared face: AAfficher non-zero shows; no control crosses it.
  int32_t MessageSimple(int32_t AAfficher, const std::string& AMessage, const std::string& ATitre,
                        int32_t AGenre, uint16_t ABoutons, int32_t AControle, bool AAjusterLargeur,
                        bool AModal) override;
  int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre, int32_t ADelai,
                           int32_t AGenre, uint16_t ABoutons, bool AModal) override;

 private:
  bool FEstGraphique;
};

}  // namespace calvane
