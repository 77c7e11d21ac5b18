#pragma once

#include <array>
#include <memory>
#include <typeinfo>
#include <vector>

#include "foundation/invocation/ConcentrateurDInterface.h"
#include "foundation/invocation/EmetteurDirect.h"
#include "foundation/invocation/ExecutionsChaudes.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {

class TProxyGeneriqueServiceInvocable;
struct TAppelDirectTable;
class TInvocateurLocal;

// The concentrator of a generic proxy: every call made on the service interface
// is marshalled and sent through the proxy's invoker. Aggregated into the proxy:
// its counting and queries are the proxy's.
class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
  CALVANE_CLASSE(TConcentrateurServiceInvocable, TConcentrateurDInterface)

 public:
  explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable& AProxy);
  // Holds the proxy for the call, which may let it go.
  void Invoquer(int32_t AIndice, const TCadreAppel& ACadre) override;

 private:
  TProxyGeneriqueServiceInvocable& FProxy;
};

// A proxy that implements the described interface: calls made on it are sent
// through its invoker (the parameters that go, in order; then those that come
// back, in reverse order), and Executer runs an incoming call on the
// implementation through the interface's skeleton. Written as the base's fields
// then the description, so that the peer rebuilds it.
class TProxyGeneriqueServiceInvocable final : public TProxyServiceInvocable,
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

  // The proxy as a generic one, or null; cheap enough for every call.
  static TProxyGeneriqueServiceInvocable* DeProxy(IProxyServiceInvocable* AProxy) {
    if (!AProxy || typeid(*AProxy) != typeid(TProxyGeneriqueServiceInvocable)) return nullptr;
    // The complete object is exactly this class: its address is the object's.
    return static_cast<TProxyGeneriqueServiceInvocable*>(dynamic_cast<void*>(AProxy));
  }

  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FDescription; }
  // The warm calls sent by the entries and those run on the implementation
  // hold nothing: a last release made while one of them runs (the call
  // letting its own proxy go) waits for the end of the last of them.
  int32_t _Release() override {
    if (CompteurReferences() == 1 && (FExecutionsChaudes.FAppels > 0 || FEmetteur.FOccupe))
        [[unlikely]]
      return DiffererLiberation();
    return TObjetInterfacable::_Release();
  }
  // Aggregated, the proxy is counted by its container, whose last release
  // cannot wait: its calls then take the paths that hold it.
  bool SetConteneur(IInterface* AConteneur, bool ADeleguerInterrogation) override;
  // Also forgets the interface pointer found on the former implementation.
  void SetImplementation(TRef<IInterface> AImplementation) override;
  // Also notes whether the invoker is a local one.
  void SetInvocateur(TRef<IInvocateurService> AInvocateur) override;
  // True when no parameter of any method comes back (strict).
  bool EstAsynchronePossible() { return FDescription && FDescription->EstAsynchronePossible(true); }
  int32_t NombreMethodes() override { return FDescription ? FDescription->GetNombreMethodes() : 0; }

  // Reads the parameters in place and writes the result into the same bytes.
  TOctets Executer(int32_t AMethode, const TRef<IContexteSerialisation>& AContexte,
                   TOctets AParametres) override;
  // The same on bytes that stay the caller's: the parameters in, the result out.
  // Holds this proxy for the call, which may remove it from its list.
  void ExecuterEnPlace(int32_t AMethode, const TRef<IContexteSerialisation>& AContexte,
                       TOctets& AOctets);

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 protected:
  // Its own interfaces, then the service interface through the concentrator.
  bool TrouverInterface(const TGUID& AIid, void** AObj) override;

 private:
  friend class TConcentrateurServiceInvocable;
  friend class TEmetteurDirect;
  // Runs an incoming call's warm form in its own entry.
  friend class TListeProxiesServicesInvocables;

  void Initialiser(TRef<IInfoServiceInvocable> ADescription);
  // Sends the call of a method made on the service interface.
  void AppelerADistance(int32_t AIndice, const TCadreAppel& ACadre);
  // A warm call of plain values to a generic proxy of this process through a
  // local invoker: the same bytes, written, read and answered by the code
  // compiled for the method (the other proxy's relay). False (nothing done)
  // when the call must take the general path. Nothing of this proxy is
  // touched once the call is made: the call may let it go.
  bool AppelerLocalDirect(int32_t AIndice, const TCadreAppel& ACadre);
  // The receiving side of that call: true when the method's plan is warm for
  // exactly that compiled call on the current implementation.
  bool PretPourAppelDirect(int32_t AIndice, const TAppelDirectTable& AAppel) const;
  void ExecuterDirectLocal(int32_t AIndice, const TCadreAppel& ACadre);
  // An incoming call that is not a warm one of plain values: checked against
  // the interface's table, then run by plan or through the containers.
  void ExecuterSelonTable(int32_t AIndice, const TRef<IContexteSerialisation>& AContexte,
                          TOctets& AParametres);
  TInfoMethodeServiceInvocable& Methode(int32_t AIndice) {
    if (FInfo && AIndice >= 3 && static_cast<size_t>(AIndice) < FInfo->FMethodes.size()) [[likely]]
      return *FInfo->FMethodes[static_cast<size_t>(AIndice)];
    return MethodeDecrite(AIndice);
  }
  // The same through the description's interface; refuses an unknown slot.
  TInfoMethodeServiceInvocable& MethodeDecrite(int32_t AIndice);
  int32_t NombreMethodesDecrites() {
    return FInfo ? static_cast<int32_t>(FInfo->FMethodes.size())
                 : FDescription->GetNombreMethodes();
  }
  // The implementation as a pointer of the service interface, found once per
  // implementation.
  void* CibleImplementation(const TTableServiceInvocable& ATable);
  // The method, refused with an Exception when it does not match its local
  // declaration: checked against `table` when given, else the binding's mark.
  TInfoMethodeServiceInvocable& MethodeConformeDIndice(
      int32_t AIndice, const TTableServiceInvocable* ATable = nullptr);

  TRef<IInfoServiceInvocable> FDescription;
  // The description when it is a plain one: read without virtual calls.
  TInfoServiceInvocable* FInfo = nullptr;
  std::unique_ptr<TConcentrateurServiceInvocable> FConcentrateur;

  // Kept between calls, so that a warm call allocates nothing: the bytes of
  // the outgoing calls (parameters, then the result read in place), and per
  // method the containers of an incoming call, made once from the description.
  // A call made while another uses them (a nested call) uses its own.
  struct TCadreExecution;
  TMemoryStream FFluxAppel;
  // The same for the calls of plain values (its bytes), which the entries of
  // the interface send themselves once warm; in use while either is.
  TEmetteurDirect FEmetteur{*this, FGuidService};
  // The invoker when it is a local one (set with it), whose calls take the
  // bytes in place.
  TInvocateurLocal* FInvocateurLocal = nullptr;
  // The generic proxy that the local invoker's list held for this service, at
  // that list's version: found again only when the list has changed.
  TProxyGeneriqueServiceInvocable* FServeurLocal = nullptr;
  uint64_t FVersionServeurLocal = 0;
  TRef<IInterface> FCibleTenue;
  IInterface* FImplementationCible = nullptr;
  void* FCible = nullptr;
  std::vector<std::unique_ptr<TCadreExecution>> FCadres;
  // Replaced while a direct call ran on them (counted by the warm
  // executions): held until the last of them returns, so that none of them
  // needs to hold them.
  std::vector<TRef<IInterface>> FImplementationsRetenues;
  // The last release, made while a call that holds nothing ran: completed
  // once no such call runs.
  bool FLiberationDifferee = false;
  bool FAgrege = false;
  friend class TExecutionsChaudes;
  int32_t DiffererLiberation();
  // Once no call that holds nothing runs any more: lets go of the
  // implementations replaced meanwhile, then completes a last release that
  // waited (which may free this proxy).
  void TerminerAppels();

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
  // A power of two in size: the plans are reached by index on every call.
  struct alignas(64) TPlanDirect {
    bool Calcule = false;
    bool Direct = false;
    // Checked against the interface's table by the skeleton side.
    bool VerifieContreTable = false;
    // Checked against its local declaration by the sending side, with a
    // compiled call of the plan's layout.
    bool EnvoiDirect = false;
    // A serialiser of the method writes according to the whole call: it is
    // shown the call before the values are written.
    bool SelonAppel = false;
    uint8_t Nombre = 0;
    // The method's special authorisations, sent as flags with its calls.
    uint32_t Autorisations = 0;
    int32_t TailleEntrante = 0;
    int32_t TailleSortante = 0;
    std::array<TParametreDirect, kParametresDirects> Parametres{};
    // The same layout made by the code compiled for the method, when it is.
    const TAppelDirectTable* Appel = nullptr;
  };
  TPlanDirect& PlanDirect(int32_t AIndice, const TInfoMethodeServiceInvocable& AMethode) {
    if (static_cast<size_t>(AIndice) < FPlans.size() &&
        FPlans[static_cast<size_t>(AIndice)].Calcule) [[likely]]
      return FPlans[static_cast<size_t>(AIndice)];
    return CalculerPlanDirect(AIndice, AMethode);
  }
  TPlanDirect& CalculerPlanDirect(int32_t AIndice, const TInfoMethodeServiceInvocable& AMethode);
  // Whether the entries send the warm calls themselves: through an invoker
  // that takes their bytes as they are.
  bool EnvoiParEntrees() const { return FInvocateur && !FInvocateurLocal && !FAgrege; }
  // The slots that the entries send themselves, from the plans and the invoker.
  void RecalculerEnvoisParEntrees();
  // A slot whose plan is warm for sending: the entries send its calls when
  // the invoker allows it.
  void NoterEnvoiDirect(int32_t AIndice);
  // The method's plan when it is checked against the interface's table and
  // has a compiled call, on the implementation whose interface pointer is
  // known; else null.
  const TPlanDirect* PlanCompileVerifie(int32_t AIndice) const;
  // An incoming call of plain values through the plan; its bytes take the result.
  void ExecuterParPlan(int32_t AIndice, const TPlanDirect& APlan,
                       const TTableServiceInvocable& ATable, void* ACible, TOctets& AOctets);
  // An incoming call through the method's containers and the formatter.
  TOctets ExecuterParConteneurs(int32_t AIndice, TInfoMethodeServiceInvocable& AMethode,
                                const TTableServiceInvocable& ATable, void* ACible,
                                const TRef<IContexteSerialisation>& AContexte, TOctets AParametres);
  // The compiled call of the method when it has the plan's layout.
  const TAppelDirectTable* AppelCompile(const TPlanDirect& APlan, int32_t AIndice);
  // A call whose method's plan is warm for sending: the method was checked
  // against its local declaration by the first call, on the same description.
  bool AppelerDirectChaud(int32_t AIndice, const TCadreAppel& ACadre);
  void AppelerDirect(int32_t AIndice, const TPlanDirect& APlan, const TCadreAppel& ACadre);
  // The same while a nested call holds the kept bytes: on bytes of its own.
  void AppelerDirectImbrique(int32_t AIndice, const TPlanDirect& APlan, const TCadreAppel& ACadre);
  void AppelerDirectSur(int32_t AIndice, const TPlanDirect& APlan, const TCadreAppel& ACadre,
                        TOctets& AOctets);
  // The other calls: their values written and read by their serialisers. Kept
  // apart, so that a direct call does not pay for their frame.
  void AppelerParSerialisateurs(int32_t AIndice, TInfoMethodeServiceInvocable& AMethode,
                                const TPlanDirect& APlan, const TCadreAppel& ACadre);
  // A result shorter than its direct plan, read by the serialisers, which raise.
  void LireRetourCourt(TInfoMethodeServiceInvocable& AMethode, const TCadreAppel& ACadre,
                       TOctets& AOctets);
  // The same for a call sent by the entries, whose result's bytes go to `AResultat`.
  void LireResultatCourt(int32_t AIndice, void* AResultat, TOctets& AOctets);
  // Sends the bytes of a call through the invoker; they come back holding the
  // result. A local invoker takes them in place.
  void Envoyer(int32_t AIndice, uint32_t AAutorisations, TOctets& AOctets);
  // Reads the values that come back through their serialisers, which raise
  // on bytes that do not hold them.
  void LireRetour(TInfoMethodeServiceInvocable& AMethode, const TCadreAppel& ACadre,
                  TMemoryStream& AFlux, const TRef<IContexteSerialisation>& AContexte);
  std::vector<TPlanDirect> FPlans;
  // The warm incoming calls of plain values, which the list runs itself.
  TExecutionsChaudes FExecutionsChaudes{*this};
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
