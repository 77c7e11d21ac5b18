#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calvane {

// One event of a server's journal as the journal page shows it.
struct TypeEvenementJournalLu {
  std::string Date;
  int32_t Statut = -1;
  std::string Categorie;
  std::string Message;
};

// One journal file: its events oldest first, and whether another journal follows.
struct TypeJournalLu {
  std::vector<TypeEvenementJournalLu> Evenements;
  bool JournalSuivant = false;
};

// A journal holds at most this many events; a text beyond it, or beyond its size, is refused.
inline constexpr size_t KEvenementsJournalMax = 100000;
inline constexpr size_t KTailleJournalMax = size_t{16} << 20;

// Reads a journal document (ROOT, its EVENTS/EVENT and JOURNALSUIVANT); false when the text is
// not one or passes the bounds, AJournal then empty.
bool LireJournalEvenements(const std::string& ATexte, TypeJournalLu& AJournal);

// "dd/mm/yyyy hh:nn:ss" of an XML date-time as the server wrote it (its own local time);
// "???" when it cannot be read.
std::string DateJournalAffichee(const std::string& ADate);

}  // namespace calvane
