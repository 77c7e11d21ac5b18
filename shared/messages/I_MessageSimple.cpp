#include "shared/messages/I_MessageSimple.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

TPileGestionMessageSimple::TPileGestionMessageSimple(TRef<IGestionMessageSimple> AGestion) {
  if (AGestion) FPile.push_back(std::move(AGestion));
}

void TPileGestionMessageSimple::Empiler(TRef<IGestionMessageSimple> AGestion) {
  FPile.push_back(std::move(AGestion));
}

void TPileGestionMessageSimple::Depiler() {
  if (!FPile.empty()) FPile.pop_back();
}

int32_t TPileGestionMessageSimple::MessageSimple(int32_t AAfficher, const std::string& AMessage,
                                                 const std::string& ATitre, int32_t AGenre,
                                                 uint16_t ABoutons, int32_t AValeur,
                                                 bool AAjusterLargeur, bool AModal) {
  if (FPile.empty() || !FPile.back()) return KReponseOui;
  // Held while it answers: the implementation may pop itself.
  const TRef<IGestionMessageSimple> sommet = FPile.back();
  return sommet->MessageSimple(AAfficher, AMessage, ATitre, AGenre, ABoutons, AValeur,
                               AAjusterLargeur, AModal);
}

int32_t TPileGestionMessageSimple::MessageTemporise(const std::string& AMessage,
                                                    const std::string& ATitre, int32_t ADelai,
                                                    int32_t ATypeMessage, uint16_t ABoutons,
                                                    bool ADrapeau) {
  if (FPile.empty() || !FPile.back()) return 0;
  const TRef<IGestionMessageSimple> sommet = FPile.back();
  return sommet->MessageTemporise(AMessage, ATitre, ADelai, ATypeMessage, ABoutons, ADrapeau);
}

namespace {
TRef<IPileGestionMessageSimple> Pile() {
  // The registry answers only on the main thread.
  return TSingletonDictionnaireExtensions::Extension<IPileGestionMessageSimple>();
}
}  // namespace

int32_t MessageSimple(int32_t AAfficher, const std::string& AMessage, const std::string& ATitre,
                      int32_t AGenre, uint16_t ABoutons, int32_t AValeur, bool AAjusterLargeur,
                      bool AModal) {
  const TRef<IPileGestionMessageSimple> pile = Pile();
  if (!pile) return KReponseOui;
  return pile->MessageSimple(AAfficher, AMessage, ATitre, AGenre, ABoutons, AValeur,
                             AAjusterLargeur, AModal);
}

int32_t MessageQuestion(const std::string& AMessage, const std::string& ATitre) {
  return MessageSimple(1, AMessage, ATitre, KGenreMessageQuestion, KBoutonsOuiNon, 0, false, true);
}

int32_t MessageErreur(const std::string& AMessage, const std::string& ATitre) {
  return MessageSimple(1, AMessage, ATitre, KGenreMessageErreur, KBoutonsOK, 0, false, true);
}

int32_t MessageInformation(const std::string& AMessage) {
  return MessageSimple(1, AMessage, "", KGenreMessageInformation, KBoutonsOK, 0, false, true);
}

int32_t MessageInformationTitre(const std::string& AMessage, const std::string& ATitre) {
  return MessageSimple(1, AMessage, ATitre, KGenreMessageInformation, KBoutonsOK, 0, false, true);
}

int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre, int32_t ADelai,
                         int32_t ATypeMessage, uint16_t ABoutons, bool ADrapeau) {
  const TRef<IPileGestionMessageSimple> pile = Pile();
  if (!pile) return KReponseOui;
  return pile->MessageTemporise(AMessage, ATitre, ADelai, ATypeMessage, ABoutons, ADrapeau);
}

}  // namespace calvane
