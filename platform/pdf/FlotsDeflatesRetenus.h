#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace calvane {

// The streams that the drawing library deflated while it wrote the documents of a run, kept by
// their bytes before deflating: a later document that deflates the same bytes (the font subsets
// that every card of a class shares) is given them again instead of deflating them anew. zlib's
// output depends only on its input and level, so every document keeps its bytes.
//
// The drawing library deflates its streams itself: this unit defines zlib's deflateInit_, deflate
// and deflateEnd over the library's for the whole process. A stream is kept only when it is begun
// on a thread while a TActivation of that thread names a TFlotsDeflatesRetenus; every other
// stream (the replies' compression, qpdf's, a thread without an activation) goes straight to
// zlib; zlib's own one-call compress goes through these definitions too, and is kept the same way
// under an activation. A kept stream takes its input whole and gives its bytes at Z_FINISH; any
// other flush is refused with Z_STREAM_ERROR, which the drawing library never asks. Used by one
// thread at a time.
class TFlotsDeflatesRetenus {
 public:
  TFlotsDeflatesRetenus() = default;
  TFlotsDeflatesRetenus(const TFlotsDeflatesRetenus&) = delete;
  TFlotsDeflatesRetenus& operator=(const TFlotsDeflatesRetenus&) = delete;

  // While it lives, the streams begun on its thread are kept in AFlots (none when null); the
  // activation it hides comes back at its end.
  class TActivation {
   public:
    explicit TActivation(TFlotsDeflatesRetenus* AFlots);
    ~TActivation();
    TActivation(const TActivation&) = delete;
    TActivation& operator=(const TActivation&) = delete;

   private:
    TFlotsDeflatesRetenus* FPrecedents;
  };

  // The deflated bytes of AEntree at ANiveau, or null when not kept; counts what it gives.
  const std::vector<uint8_t>* Trouver(int ANiveau, std::string_view AEntree);
  // Keeps ASortie for AEntree at ANiveau; past KMaxOctets kept (inputs and outputs), all the
  // streams kept are dropped first.
  void Garder(int ANiveau, std::string_view AEntree, std::vector<uint8_t> ASortie);

  size_t Nombre() const { return FFlots.size(); }
  // Streams given again since the start.
  size_t Redonnes() const { return FRedonnes; }
  static constexpr size_t KMaxOctets = size_t{8} << 20;

 private:
  std::string& Cle(int ANiveau, std::string_view AEntree);

  std::unordered_map<std::string, std::vector<uint8_t>> FFlots;
  std::string FCle;
  size_t FOctets = 0;
  size_t FRedonnes = 0;
};

}  // namespace calvane
