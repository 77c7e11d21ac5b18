#pragma once

#include <exception>
#include <string>

#include "platform/objet/Classe.h"

namespace calvane {

// Root of every error of the system, the platform's included. The message is UTF-8 text
// shown to users, so it is French like the rest of the vocabulary.
class Exception : public std::exception {
 public:
  explicit Exception(std::string AMessage = {}) : FMessage(std::move(AMessage)) {}

  static const TClasse& ClasseStatique() {
    static const TClasse classe{"Exception", nullptr};
    return classe;
  }
  virtual const TClasse& Classe() const { return ClasseStatique(); }

  const std::string& Message() const { return FMessage; }
  void SetMessage(std::string AMessage) { FMessage = std::move(AMessage); }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

// Declares a plain exception class with the base's constructors.
#define CALVANE_EXCEPTION(NomClasse, ClasseParente) \
  class NomClasse : public ClasseParente {          \
    CALVANE_CLASSE(NomClasse, ClasseParente)        \
   public:                                          \
    using ClasseParente::ClasseParente;             \
  }

// A failure of a platform service (system call, library) or a call that breaks its
// contract (wrong thread, missing argument).
CALVANE_EXCEPTION(EErreurPlateforme, Exception);

}  // namespace calvane
