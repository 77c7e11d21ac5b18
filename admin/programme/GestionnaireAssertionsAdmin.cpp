/*
 * Routes each failed assertion by the library option: to a breakpoint, to a dialog, or to the
 * handler that was in place before. Everything outside the class (option, debugger, dialog) is
 * reached through the functions of its environment. Installing and removing swap the process's
 * handler and empty the set of ignored addresses. That set is the state shared between threads,
 * and its lock is held only around each access, not while a dialog is open.
 */
#include "admin/programme/GestionnaireAssertionsAdmin.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/processus/Debogueur.h"
#include "ui/dialogues/DialogueAssertion.h"

namespace calvane {

namespace {

constexpr std::string_view KEspaces = " \t\r\n";

// Text of blanks alone gives an empty string. For "  a b " the first kept index is 2 and the last
// 4, so 3 characters are copied: "a b".
std::string SansEspaces(std::string_view ATexte) {
  const size_t debut = ATexte.find_first_not_of(KEspaces);
  if (debut == std::string_view::npos) return {};
  const size_t fin = ATexte.find_last_not_of(KEspaces);
  return std::string(ATexte.substr(debut, fin - debut + 1));
}

}  // namespace

TypeEnvironnementAssertionsAdmin EnvironnementAssertionsProcessus(bool AFenetres) {
  TypeEnvironnementAssertionsAdmin environnement;
  environnement.Option = [] { return OptionsLibrairies().assertions.asm_int_3; };
  environnement.DebogueurAttache = &DebogueurAttache;
  // With no debugger to catch it, SIGTRAP ends the process by default, so both callers ask
  // DebogueurAttache first.
  environnement.PointArret = [] { std::raise(SIGTRAP); };
  environnement.SortieDebogueur = [](const std::string& ALigne) {
    std::fprintf(stderr, "%s\n", ALigne.c_str());
    std::fflush(stderr);
  };
  if (AFenetres)
    environnement.Dialogue = [](const std::string& ATitre, const std::string& ATexte,
                                const std::string& AConfirmation) {
      return DialogueAssertion(ATitre, ATexte, AConfirmation, BoitesAssertionSkin());
    };
  else
    environnement.Dialogue = [](const std::string&, const std::string&, const std::string&) {
      // An immediate answer keeps a run without windows from waiting. It is not the ignore answer,
      // so the address is not remembered.
      return KAssertionContinuer;
    };
  return environnement;
}

TGestionnaireAssertionsAdmin::TGestionnaireAssertionsAdmin(
    TypeEnvironnementAssertionsAdmin AEnvironnement)
    : FEnvironnement(std::move(AEnvironnement)) {}

// The process must not keep a pointer to a handler that is gone.
TGestionnaireAssertionsAdmin::~TGestionnaireAssertionsAdmin() {
  Retirer();
}

void TGestionnaireAssertionsAdmin::Installer() {
  {
    const TVerrouMutex verrou(FVerrou);
    FIgnorees.clear();
  }
  // Without this test a second call would store this handler as its own predecessor, and the
  // standard option would then call itself without end.
  if (GestionnaireAssertion() == this) return;
  FPrecedent = DefinirGestionnaireAssertion(this);
}

void TGestionnaireAssertionsAdmin::Retirer() {
  {
    const TVerrouMutex verrou(FVerrou);
    FIgnorees.clear();
  }
  // If another handler has taken the place since, it is left there and only the ignored set is
  // emptied.
  if (GestionnaireAssertion() != this) return;
  DefinirGestionnaireAssertion(FPrecedent);
  FPrecedent = nullptr;
}

bool TGestionnaireAssertionsAdmin::EstIgnoree(const void* AAdresse) const {
  const TVerrouMutex verrou(FVerrou);
  return FIgnorees.contains(reinterpret_cast<uintptr_t>(AAdresse));
}

void TGestionnaireAssertionsAdmin::TraiterAssertion(const TAssertionEchouee& AAssertion) {
  switch (FEnvironnement.Option()) {
    case TypeOptionAssert::cAssertAsmInt3:
      // With no debugger attached, this option lets the assertion pass without a trace.
      if (FEnvironnement.DebogueurAttache()) FEnvironnement.PointArret();
      return;
    case TypeOptionAssert::cAssertDialogue:
      Dialoguer(AAssertion);
      return;
    case TypeOptionAssert::cAssertStd:
    default:
      // An option value outside the known ones ends here too. The library's standard handling
      // serves when no handler was replaced.
      if (FPrecedent)
        FPrecedent->TraiterAssertion(AAssertion);
      else
        TraiterAssertionStandard(AAssertion);
      return;
  }
}

TGestionnaireAssertionsAdmin::TypeTextes TGestionnaireAssertionsAdmin::Textes(
    const TAssertionEchouee& AAssertion) {
  const std::string ligne = std::to_string(AAssertion.Ligne);
  const std::string lieu =
      std::filesystem::path(std::string(AAssertion.Fichier)).filename().string() + " (ligne " +
      ligne + ")";
  const std::string message(AAssertion.Message);
  const bool vide = SansEspaces(message).empty();
  TypeTextes textes;
  if (vide)
    textes.Titre = "Assertion non valide : " + lieu;
  else if (message == "Echec de l'assertion")
    textes.Titre = message;
  else
    textes.Titre = "Assertion non valide : " + message;
  textes.Texte = lieu + "\r\n\r\n" + (vide ? std::string("(Aucun message)") : message);
  textes.Confirmation = "Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n" +
                        std::string(AAssertion.Fichier) + "\r\nLigne : " + ligne;
  return textes;
}

void TGestionnaireAssertionsAdmin::Dialoguer(const TAssertionEchouee& AAssertion) {
  // Tested first, so an ignored assertion writes nothing to the debugger output either.
  if (EstIgnoree(AAssertion.Adresse)) return;
  const bool debogueur = FEnvironnement.DebogueurAttache();
  if (debogueur)
    FEnvironnement.SortieDebogueur("Assertion non valide " + std::string(AAssertion.Fichier) +
                                   "(" + std::to_string(AAssertion.Ligne) +
                                   ") :" + std::string(AAssertion.Message));
  const TypeTextes textes = Textes(AAssertion);
  switch (FEnvironnement.Dialogue(textes.Titre, textes.Texte, textes.Confirmation)) {
    case KAssertionIgnorer: {
      // Taken only after the dialog has closed, so other threads can consult the set while the
      // user decides.
      const TVerrouMutex verrou(FVerrou);
      FIgnorees.insert(reinterpret_cast<uintptr_t>(AAssertion.Adresse));
      return;
    }
    case KAssertionArreter:
      // Asked again because a debugger may have come or gone while the dialog was open. With none,
      // the program simply goes on.
      if (FEnvironnement.DebogueurAttache()) FEnvironnement.PointArret();
      return;
    default:
      return;
  }
}

}  // namespace calvane
