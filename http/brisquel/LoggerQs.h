#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/collections/Ensemble.h"

namespace calvane {

// The kinds of message of the web-spaces server's logger.
enum TypeOptionLogQs : uint8_t {
  loDestEvent,  // messages are handed to the event below
  loWsockErr,   // socket errors
  loWsockInfo,  // life of the listener and of the connections
  loSslErr,
  loSslInfo,
  loProtSpecErr,  // requests refused for their form
  loProtSpecInfo,
};

using TypeEnsembleOptionsLogQs = TEnsemble<TypeOptionLogQs, loDestEvent, loProtSpecInfo>;

// The logger of the web-spaces server: a message of a selected kind goes to SurMessage when
// the event destination is selected too.
class TLoggerQs {
 public:
  TypeEnsembleOptionsLogQs Options;
  std::function<void(const std::string& AMessage)> SurMessage;

  void Journaliser(TypeOptionLogQs AGenre, const std::string& AMessage) const {
    if (Options.Contient(AGenre) && Options.Contient(loDestEvent) && SurMessage)
      SurMessage(AMessage);
  }
};

}  // namespace calvane
