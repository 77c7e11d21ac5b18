#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// Kinds of the events of the system's journal (syslog priorities).
enum class TypeEvenementJournalSysteme : uint8_t {
  Erreur,
  Avertissement,
  Information,
  SuccesSecurite,
  EchecSecurite
};

// Writes one event to the system's journal under the source name; security
// events go to the authorisation facility. Failures are ignored.
void EcrireJournalSysteme(const std::string& ASource, TypeEvenementJournalSysteme AGenre,
                          int32_t AIdentifiant, const std::string& AMessage);

// Tells the person who started the program, and the system journal, a message of a program
// that has no window: "title : text" on the standard error and in the journal (information).
void SignalerMessageSysteme(const std::string& ATitre, const std::string& ATexte);

}  // namespace calvane
