#pragma once

// What an entry carried out on the kept demonstration base answers when the data server gives
// its reasons for a refusal: the commands that tell the clients what it changed, or, when it
// changed nothing, the error elements of the answer's "Messages_Erreur" (each with its kind "G"
// and, where the kind's text names one, the row's label "L").

#include <boost/json/array.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

struct TResultatSaisieDemo {
  std::optional<std::vector<std::vector<uint8_t>>> Commandes;
  boost::json::array MessagesErreur;
  // What a refused entry changed all the same and the clients are told before its refusal.
  std::vector<std::vector<uint8_t>> CommandesDuRefus;
};

// The kind of the error element of a refusal for want of rights.
inline constexpr int64_t KErreurSaisieInterdictionDroits = 0;

}  // namespace calvane
