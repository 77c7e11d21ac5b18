#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "foundation/erreurs/Assertion.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "platform/threads/Mutex.h"

namespace calvane {

// What the program's assertion handler reads and does around it.
struct TypeEnvironnementAssertionsAdmin {
  // The libraries' option "assertions.asm_int_3", read at each assertion.
  std::function<TypeOptionAssert()> Option;
  std::function<bool()> DebogueurAttache;
  // The breakpoint trap (only called with a debugger attached).
  std::function<void()> PointArret;
  // One line to the debugger output.
  std::function<void(const std::string& ALigne)> SortieDebogueur;
  // The assertion dialog: title, text, confirmation of ignoring it; a KAssertion* answer.
  std::function<uint8_t(const std::string& ATitre, const std::string& ATexte,
                        const std::string& AConfirmation)>
      Dialogue;
};

// The running process: the global option, the process status, SIGTRAP, the error output, and
// the skinned dialog, or, with no windows, "Continuer" at once.
TypeEnvironnementAssertionsAdmin EnvironnementAssertionsProcessus(bool AFenetres);

// The administration program's assertion handler: follows the option, and in dialog mode
// remembers the assertions that the user chose to ignore for the rest of the run.
class TGestionnaireAssertionsAdmin final : public TGestionnaireAssertion {
 public:
  struct TypeTextes {
    std::string Titre;
    std::string Texte;
    std::string Confirmation;
  };

  explicit TGestionnaireAssertionsAdmin(TypeEnvironnementAssertionsAdmin AEnvironnement);
  ~TGestionnaireAssertionsAdmin();
  TGestionnaireAssertionsAdmin(const TGestionnaireAssertionsAdmin&) = delete;
  TGestionnaireAssertionsAdmin& operator=(const TGestionnaireAssertionsAdmin&) = delete;

  // Empties the ignored assertions and takes the process's place, keeping the handler it
  // replaces; installed already, it keeps the one it kept the first time.
  void Installer();
  // Empties the ignored assertions and, while it is the process's handler, puts the kept one
  // back.
  void Retirer();
  bool EstIgnoree(const void* AAdresse) const;

  void TraiterAssertion(const TAssertionEchouee& AAssertion) override;

  // What the dialog shows for an assertion.
  static TypeTextes Textes(const TAssertionEchouee& AAssertion);

 private:
  void Dialoguer(const TAssertionEchouee& AAssertion);

  TypeEnvironnementAssertionsAdmin FEnvironnement;
  TGestionnaireAssertion* FPrecedent = nullptr;
  mutable TMutex FVerrou;
  // Whole addresses: a 32-bit set would take two assertions of a 64-bit program for one.
  std::set<uintptr_t> FIgnorees CALVANE_GARDE_PAR(FVerrou);
};

}  // namespace calvane
