#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace calvane {

// The answers of the assertion dialog.
inline constexpr uint8_t KAssertionContinuer = 0;
inline constexpr uint8_t KAssertionArreter = 1;
inline constexpr uint8_t KAssertionIgnorer = 2;

// The boxes that the assertion dialog asks, apart from the windows so that a test answers them.
struct TypeBoitesAssertion {
  // The assertion box: KReponseOui "Arrêter (INT3)", KReponseNon "Continuer", KReponseAnnuler
  // "Tjs ignorer"; any other answer (closed without a button) goes on.
  std::function<int32_t(const std::string& ATitre, const std::string& ATexte)> Assertion;
  // The box "Confirmation": true for Yes.
  std::function<bool(const std::string& ATexte)> Confirmation;
  // The box "Opération impossible".
  std::function<void(const std::string& ATexte)> Impossible;
  std::function<bool()> DebogueurAttache;
};

// Asks until the user settles: stop in the debugger (only once one is attached), go on, or
// ignore this assertion from now on (once confirmed). KAssertion* answer.
uint8_t DialogueAssertion(const std::string& ATitre, const std::string& ATexte,
                          const std::string& AConfirmation, const TypeBoitesAssertion& ABoites);

// What "Opération impossible" says: no debugger, and the process to attach one to.
std::string TexteAucunDebogueur(const std::string& ANomProgramme, int64_t AProcessus);

// The program's skinned windows over the process's own debugger state. Off the main thread no
// window can open: the assertion box answers "Continuer".
TypeBoitesAssertion BoitesAssertionSkin();

}  // namespace calvane
