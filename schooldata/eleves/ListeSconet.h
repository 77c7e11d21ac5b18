#pragma once

// The shape of the small reference lists that carry a national-database code:
// a unique long label, a short label and the code, which may repeat.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

template <class T>
class TXiListeSconet : public TXiMrv<T> {
 public:
  TXiListeSconet() {
    FIndexLibelleLong = this->CreerIndex(true, {"LibelleLong"});
    FIndexCodeSconet = this->CreerIndex(false, {"CodeSconet"});
  }

  uint32_t DeLibelleLong(const std::string& ALibelleLong) {
    T cle{};
    cle.LibelleLong = ALibelleLong;
    return FIndexLibelleLong->ChercherNumero(cle);
  }
  std::vector<uint32_t> DeCodeSconet(const std::string& ACodeSconet) {
    T cle{};
    cle.CodeSconet = ACodeSconet;
    return FIndexCodeSconet->NumerosPourCle(cle);
  }

  typename TXiMrv<T>::TIndex* IndexLibelleLong() const { return FIndexLibelleLong; }
  typename TXiMrv<T>::TIndex* IndexCodeSconet() const { return FIndexCodeSconet; }

 private:
  typename TXiMrv<T>::TIndex* FIndexLibelleLong;
  typename TXiMrv<T>::TIndex* FIndexCodeSconet;
};

}  // namespace calvane
