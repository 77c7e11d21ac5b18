#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// Button sets: bit 0 Yes, bit 1 No, bit 2 Cancel, bit 3 OK.
inline constexpr uint16_t KBoutonsOuiNon = 3;
inline constexpr uint16_t KBoutonsOK = 8;
inline constexpr uint16_t KBoutonsOKAnnuler = 12;
// Answers, as the button identifiers.
inline constexpr int32_t KReponseOK = 1;
inline constexpr int32_t KReponseAnnuler = 2;
inline constexpr int32_t KReponseOui = 6;
inline constexpr int32_t KReponseNon = 7;
// Message kinds.
inline constexpr int32_t KGenreMessageErreur = 0;
inline constexpr int32_t KGenreMessageQuestion = 1;
inline constexpr int32_t KGenreMessageInformation = 3;
inline constexpr int32_t KGenreMessageConfirmation = 5;

// Shows messages (the skinned dialogs of the administration program). AAfficher false shows
// nothing; AGenre is the kind (KGenreMessage...); AModal false lets an information wait its
// turn and return at once.
struct IGestionMessageSimple : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}");
  virtual int32_t MessageSimple(int32_t AAfficher, const std::string& AMessage,
                                const std::string& ATitre, int32_t AGenre, uint16_t ABoutons,
                                int32_t AValeur, bool AAjusterLargeur, bool AModal) = 0;
  // A message that closes itself after ADelai milliseconds.
  virtual int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre,
                                   int32_t ADelai, int32_t ATypeMessage, uint16_t ABoutons,
                                   bool ADrapeau) = 0;
};

// A stack of implementations: the top one answers, so a screen may install its own for a
// while.
struct IPileGestionMessageSimple : virtual IGestionMessageSimple {
  static constexpr TGUID IID = TGUID::Depuis("{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}");
  virtual void Empiler(TRef<IGestionMessageSimple> AGestion) = 0;
  virtual void Depiler() = 0;
};

class TPileGestionMessageSimple : public TObjetInterfacable,
                                  public virtual IPileGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IPileGestionMessageSimple, IGestionMessageSimple)
 public:
  explicit TPileGestionMessageSimple(TRef<IGestionMessageSimple> AGestion = nullptr);
  void Empiler(TRef<IGestionMessageSimple> AGestion) override;
  void Depiler() override;
  // 6 when the stack is empty.
  int32_t MessageSimple(int32_t AAfficher, const std::string& AMessage, const std::string& ATitre,
                        int32_t AGenre, uint16_t ABoutons, int32_t AValeur, bool AAjusterLargeur,
                        bool AModal) override;
  // 0 when the stack is empty.
  int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre, int32_t ADelai,
                           int32_t ATypeMessage, uint16_t ABoutons, bool ADrapeau) override;

 private:
  std::vector<TRef<IGestionMessageSimple>> FPile;
};

// Through the stack registered in the interface registry. Off the main thread, or when none
// is registered, nothing is shown and the answer is 6.
int32_t MessageSimple(int32_t AAfficher, const std::string& AMessage, const std::string& ATitre,
                      int32_t AGenre, uint16_t ABoutons, int32_t AValeur, bool AAjusterLargeur,
                      bool AModal);
// Yes/No question: 6 (yes) or 7 (no).
int32_t MessageQuestion(const std::string& AMessage, const std::string& ATitre);
int32_t MessageErreur(const std::string& AMessage, const std::string& ATitre);
int32_t MessageInformation(const std::string& AMessage);
int32_t MessageInformationTitre(const std::string& AMessage, const std::string& ATitre);
int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre, int32_t ADelai,
                         int32_t ATypeMessage, uint16_t ABoutons, bool ADrapeau);

}  // namespace calvane
