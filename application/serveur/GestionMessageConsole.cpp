/*
 * Stands in for message boxes by printing to standard error and returning an answer at once,
 * without waiting for anyone; both entry points share one helper.
 */
#include "application/serveur/GestionMessageConsole.h"

#include <iostream>

namespace calvane {

namespace {

int32_t Afficher(const std::string& AMessage, const std::string& ATitre, uint16_t ABoutons) {
  if (!ATitre.empty()) std::cerr << ATitre << " : ";
  std::cerr << AMessage << std::endl;
  // Only the lowest bit of ABoutons decides: 5 has it set and gives yes, 4 does not and gives OK.
  // Callers must therefore accept that a yes/no question is always agreed to.
  return (ABoutons & 1) ? KReponseOui : KReponseOK;
}

}  // namespace

int32_t TGestionMessageConsole::MessageSimple(int32_t /*AGenre*/, const std::string& AMessage,
                                              const std::string& ATitre, int32_t /*ATypeMessage*/,
                                              uint16_t ABoutons, int32_t /*AValeur*/,
                                              bool /*ADrapeau1*/, bool /*ADrapeau2*/) {
  return Afficher(AMessage, ATitre, ABoutons);
}

int32_t TGestionMessageConsole::MessageTemporise(const std::string& AMessage,
                                                 const std::string& ATitre, int32_t /*ADelai*/,
                                                 int32_t /*ATypeMessage*/, uint16_t ABoutons,
                                                 bool /*ADrapeau*/) {
  return Afficher(AMessage, ATitre, ABoutons);
}

}  // namespace calvane
