#pragma once

namespace calvane {

// What the program ends with once its application has run: 0 when all went well.
class TCodeSortieApplication {
 public:
  virtual ~TCodeSortieApplication() = default;
  int CodeSortie() const { return FCodeSortie; }

 protected:
  void SetCodeSortie(int ACode) { FCodeSortie = ACode; }

 private:
  int FCodeSortie = 0;
};

// Exit codes of the server program.
inline constexpr int KSortieEchec = 1;

}  // namespace calvane
