#pragma once

#include <string>

#include "http/espaces/Type_HttpErreurRequete.h"

namespace calvane {

// The JSON reply of a request that a session cannot serve.
class TSessionErreur {
 public:
  TSessionErreur() = delete;
  // {"Erreur":{"G":code,"Titre":title,"Message":message}}
  static std::string RenvoyerErreur(TypeHttpErreurRequete AGenreErreur);
  static std::string Titre(TypeHttpErreurRequete AGenreErreur);
  static std::string Message(TypeHttpErreurRequete AGenreErreur);
};

}  // namespace calvane
