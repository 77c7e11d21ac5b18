/*
 * Formats caught exceptions and plain texts as single entries and passes them to a periodic
 * journal that is activated on construction. Both public writers go through Ecrire, which swallows
 * whatever the journal throws.
 */
#include "application/journaux/JournalException.h"

#include <cstdint>
#include <cstdio>

#include "http/commun/CustomJournal.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

TJournalException::TJournalException(const std::string& ADossier)
    : FJournal(Creer<TJournalHttpPeriodiqueSimple>(kNom, true, 5, false, true, false,
                                                   ADossier + kNom + "/.log")) {
  FJournal->SetActif(true);
}

TJournalException::~TJournalException() = default;

std::string TJournalException::Ligne(const std::exception& AErreur, const std::string& AContexte) {
  // An exception from outside the Exception hierarchy has no class name to offer, so it is logged
  // as "std::exception".
  const auto* erreur = dynamic_cast<const Exception*>(&AErreur);
  const std::string classe =
      erreur ? std::string(erreur->Classe().Nom) : std::string("std::exception");
  // Eight hexadecimal digits and the terminating zero; the cast below keeps the low 32 bits of a
  // longer address.
  char adresse[9];
  std::snprintf(adresse, sizeof adresse, "%08X",
                static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&AErreur)));
  return "[" + AContexte + "][" + classe + "][" + adresse + "] " + AErreur.what();
}

void TJournalException::JournaliserException(const std::exception& AErreur,
                                             const std::string& AContexte) {
  Ecrire(Ligne(AErreur, AContexte));
}

void TJournalException::JournaliserTexte(const std::string& ATexte1, const std::string& ATexte2) {
  Ecrire("[" + ATexte1 + "] " + ATexte2);
}

void TJournalException::Ecrire(const std::string& ALigne) {
  try {
    FJournal->EcrireLigne(ALigne);
  } catch (...) {
    // The journal of failures must not become one.
  }
}

}  // namespace calvane
