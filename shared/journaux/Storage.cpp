#include "shared/journaux/Storage.h"

#include <cstdio>

#include "foundation/serialisation/Flux.h"

namespace calvane {

TStringBuffer::~TStringBuffer() {
  if (!FBuffer.empty() && FFlush) {
    try {
      FFlush(FBuffer);
    } catch (...) {
      // A destructor does not report: the line is lost.
    }
  }
}

void TStringBuffer::adln() {
  std::string ligne;
  ligne.swap(FBuffer);
  if (FFlush) FFlush(ligne);
}

TDebugStorage::TDebugStorage()
    : TStringBuffer(
          [](const std::string& ALigne) { std::fprintf(stderr, "%s\n", ALigne.c_str()); }) {}

void TUTF8StreamStorage::clear() {
  FStream.SetSize(0);
}

void TUTF8StreamStorage::ad(std::string_view AStr) {
  if (!AStr.empty()) FStream.WriteBuffer(AStr);
}

void TDualStorage::clear() {
  FStorage1->clear();
  FStorage2->clear();
}
void TDualStorage::ad(std::string_view AStr) {
  FStorage1->ad(AStr);
  FStorage2->ad(AStr);
}
void TDualStorage::ad_() {
  FStorage1->ad_();
  FStorage2->ad_();
}
void TDualStorage::adln() {
  FStorage1->adln();
  FStorage2->adln();
}

TDbgStorage::TDbgStorage()
    : TDualStorage(nullptr, std::make_unique<TNilStorage>()),
      FMemStream(std::make_unique<TMemoryStream>()) {
  FStorage1 = std::make_unique<TMemStreamStorage>(*FMemStream);
}

TDbgStorage::~TDbgStorage() {
  // The memory storage writes to FMemStream: it goes first.
  FStorage1.reset();
}

void TDbgStorage::adln() {
  if (!FLineEnd.empty()) {
    const std::string fin = std::move(FLineEnd);
    FLineEnd.clear();
    TDualStorage::ad(fin);
  }
  TDualStorage::adln();
}

}  // namespace calvane
