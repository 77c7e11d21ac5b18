#include "shared/communication/ReglagesCommunication.h"

namespace calvane {

namespace {

constexpr TypeCleCommunication kCleIntegree = {0x5E, 0x21, 0x9C, 0x07, 0xB4, 0x3A, 0x4F, 0xD2,
                                               0x8B, 0x16, 0xE0, 0x75, 0x2D, 0xC9, 0x63, 0xA8};

TypeCleCommunication& Cle() {
  static TypeCleCommunication cle = kCleIntegree;
  return cle;
}

}  // namespace

const TypeCleCommunication& CleFixeCommunication() {
  return Cle();
}

void DefinirCleFixeCommunication(const TypeCleCommunication& ACle) {
  Cle() = ACle;
}

void RetablirCleFixeCommunicationIntegree() {
  Cle() = kCleIntegree;
}

}  // namespace calvane
