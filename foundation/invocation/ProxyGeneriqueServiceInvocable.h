#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ConcentrateurDInterface.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {

class TProxyGeneriqueServiceInvocable;

// The concentrator of a generic proxy: every call made on the service interface
// is marshalled and sent through the proxy's invoker. Aggregated into the proxy:
// its counting and queries are the proxy's.
class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
  CALVANE_CLASSE(TConcentrateurServiceInvocable, TConcentrateurDInterface)

 public:
  explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable& AProxy)
      : FProxy(AProxy) {}
  void Invoquer(int32_t AIndice, const TCadreAppel& ACadre) override;

 private:
  TProxyGeneriqueServiceInvocable& FProxy;
};

// A proxy that implements the described interface: calls made on it are sent
// through its invoker (the parameters that go, in order; then those that come
// back, in reverse order), and Executer runs an incoming call on the
// implementation through the interface's skeleton. Written as the base's fields
// then the description, so that the peer rebuilds it.
class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable,
                                        public virtual IAvecInfoServiceInvocable {
  CALVANE_OBJET_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)

 public:
  TProxyGeneriqueServiceInvocable();
  TProxyGeneriqueServiceInvocable(TRef<IInfoServiceInvocable> ADescription,
                                  bool AAsynchronePossible, int32_t ATypesDeClient);
  ~TProxyGeneriqueServiceInvocable() override;

  // The proxy of interface I over its description table.
  template <class I>
  static TRef<TProxyGeneriqueServiceInvocable> De(bool AAsynchronePossible, int32_t ATypesDeClient);

  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FDescription; }
  // True when no parameter of any method comes back (strict).
  bool EstAsynchronePossible() { return FDescription && FDescription->EstAsynchronePossible(true); }
  int32_t NombreMethodes() override { return FDescription ? FDescription->GetNombreMethodes() : 0; }

  // Reads the parameters in place and writes the result into the same bytes.
  TOctets Executer(int32_t AMethode, const TRef<IContexteSerialisation>& AContexte,
                   TOctets AParametres) override;

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 protected:
  // Its own interfaces, then the service interface through the concentrator.
  bool TrouverInterface(const TGUID& AIid, void** AObj) override;

 private:
  friend class TConcentrateurServiceInvocable;

  void Initialiser(TRef<IInfoServiceInvocable> ADescription);
  // Sends the call of a method made on the service interface.
  void AppelerADistance(int32_t AIndice, const TCadreAppel& ACadre);
  TInfoMethodeServiceInvocable& Methode(int32_t AIndice);
  // The method, refused with an Exception when it does not match its local
  // declaration: checked against `table` when given, else the binding's mark.
  TInfoMethodeServiceInvocable& MethodeConformeDIndice(
      int32_t AIndice, const TTableServiceInvocable* ATable = nullptr);

  TRef<IInfoServiceInvocable> FDescription;
  std::unique_ptr<TConcentrateurServiceInvocable> FConcentrateur;

  // Kept between calls, so that a warm call allocates nothing: the bytes of
  // the outgoing calls (parameters, then the result read in place), and per
  // method the containers of an incoming call, made once from the description.
  // A call made while another uses them (a nested call) uses its own.
  struct TCadreExecution;
  TMemoryStream FFluxAppel;
  bool FFluxAppelOccupe = false;
  std::vector<std::unique_ptr<TCadreExecution>> FCadres;

  // A method whose values are all plain bytes (ordinals, Boolean, floats,
  // Int64, GUIDs: raw serialisers bound to a native type of the same size)
  // goes straight between the call's values and the stream, as the same bytes
  // that its serialisers would write, without formatter nor containers.
  static constexpr size_t kParametresDirects = 8;
  static constexpr size_t kTailleDirecte = 16;
  struct TParametreDirect {
    uint8_t Taille = 0;
    bool Entrant = false;
    bool Sortant = false;
    bool Booleen = false;  // any byte from the peer reads as 0 or 1
  };
  struct TPlanDirect {
    bool Calcule = false;
    bool Direct = false;
    // Checked against the interface's table by the skeleton side.
    bool VerifieContreTable = false;
    uint8_t Nombre = 0;
    int32_t TailleEntrante = 0;
    int32_t TailleSortante = 0;
    std::array<TParametreDirect, kParametresDirects> Parametres{};
  };
  TPlanDirect& PlanDirect(int32_t AIndice, const TInfoMethodeServiceInvocable& AMethode);
  std::vector<TPlanDirect> FPlans;
};

}  // namespace calvane

#include "foundation/invocation/InfoServiceInvocableAuto.h"

namespace calvane {

template <class I>
TRef<TProxyGeneriqueServiceInvocable> TProxyGeneriqueServiceInvocable::De(bool AAsynchronePossible,
                                                                          int32_t ATypesDeClient) {
  return Creer<TProxyGeneriqueServiceInvocable>(TInfoServiceInvocableAuto::De<I>(),
                                                AAsynchronePossible, ATypesDeClient);
}

}  // namespace calvane
