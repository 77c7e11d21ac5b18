#pragma once

// The time stamps of the mail batches of one sender. Two batches of one second
// get a counter after the stamp, so that their message identifiers stay apart;
// the stamps are kept apart only among the batches of one such object, which
// lives as long as the sender that makes them. Main thread.

#include <cstdint>
#include <ctime>
#include <string>

namespace calvane {

class THorodatageLotsCourriers {
 public:
  // The stamp of a batch created at AMaintenant.
  std::string Suivant(const std::tm& AMaintenant);

 private:
  std::string FDernier;
  int32_t FCompteur = 0;
};

}  // namespace calvane
