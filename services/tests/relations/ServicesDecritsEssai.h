#pragma once

// The test school of the services made from a descriptor: a school base, its stored image
// (which gives the base its transactions and the rows their Idents) and a list of proxies.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/internet/ServicesInternet.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

class TServicesDecritsEssai : public testing::Test {
 protected:
  TServicesDecritsEssai() {
    EnregistrerServicesLiens();
    EnregistrerServicesInternet();
  }
  ~TServicesDecritsEssai() override { FListe.Vider(); }

  template <class S>
  TRef<S> Service() {
    return TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
  }
  template <class X>
  size_t NombreLignes() {
    const TypeListeCardinal numeros = FEssai.Table<X>().ListeNumeros();
    return static_cast<size_t>(std::distance(numeros.begin(), numeros.end()));
  }
  // The message of what the call raised; empty when it went through.
  static std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  TBaseXiMrvEssai FEssai;
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
};

}  // namespace calvane::essai
