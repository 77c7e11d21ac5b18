#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

class TProxyGeneriqueServiceInvocable;

// The warm incoming calls of plain values of one generic proxy: per slot, the
// code compiled for its method, run on the call's bytes and on the current
// implementation, once a first call checked the method against the
// interface's table; none for any slot once the implementation or the
// description changes. Kept by the proxy and found by its list with it, so
// that the list's entry runs such a call inline, in the code that calls it.
// A call counts itself here, which keeps the proxy (its last release waits)
// and the implementations it replaced meanwhile until the last one returns.
class TExecutionsChaudes {
 public:
  // A power of two in size: reached by index on every call.
  struct alignas(32) TExecution {
    void (*Executer)(void* ACible, std::vector<uint8_t>& AOctets,
                     TExecutionsChaudes& AAppels) = nullptr;
    // The implementation as a pointer of the service interface.
    void* Cible = nullptr;
    // The parameters' bytes; more than any bytes hold while there is no
    // code, so that a call tests the size alone.
    size_t TailleEntrante = SIZE_MAX;
  };

  explicit TExecutionsChaudes(TProxyGeneriqueServiceInvocable& AProxy) : FProxy(AProxy) {}
  TExecutionsChaudes(const TExecutionsChaudes&) = delete;
  TExecutionsChaudes& operator=(const TExecutionsChaudes&) = delete;

  // Runs a warm call on its bytes, which take its result; false (nothing
  // done) when the slot has none or the bytes do not hold its parameters.
  // The compiled code counts the call (TEnCours): nothing is left to do
  // after it, which the caller may then end with.
  [[gnu::always_inline]] bool Executer(int32_t AIndice, std::vector<uint8_t>& AOctets) {
    if (static_cast<size_t>(AIndice) >= FExecutions.size()) [[unlikely]]
      return false;
    const TExecution& execution = FExecutions[static_cast<size_t>(AIndice)];
    if (AOctets.size() < execution.TailleEntrante) [[unlikely]]
      return false;
    execution.Executer(execution.Cible, AOctets, *this);
    return true;
  }

  // A call counted for its life, by the compiled code that runs it.
  struct TEnCours {
    TExecutionsChaudes& Executions;
    [[gnu::always_inline]] explicit TEnCours(TExecutionsChaudes& AExecutions)
        : Executions(AExecutions) {
      ++Executions.FAppels;
    }
    [[gnu::always_inline]] ~TEnCours() {
      if (--Executions.FAppels == 0 && Executions.FSuiteDifferee) [[unlikely]]
        Executions.TerminerAppels();
    }
    TEnCours(const TEnCours&) = delete;
    TEnCours& operator=(const TEnCours&) = delete;
  };

 private:
  friend class TProxyGeneriqueServiceInvocable;

  // None for any slot.
  void Vider() { FExecutions.clear(); }
  // A slot's execution, among `ANombre` slots.
  void Noter(size_t AIndice, size_t ANombre, const TExecution& AExecution) {
    if (FExecutions.size() != ANombre) FExecutions.resize(ANombre);
    FExecutions[AIndice] = AExecution;
  }

  // What waited for the end of the proxy's calls, once none runs (may free the proxy).
  [[gnu::noinline, gnu::cold]] void TerminerAppels();

  TProxyGeneriqueServiceInvocable& FProxy;
  std::vector<TExecution> FExecutions;
  // The direct calls running on the proxy's implementation.
  int32_t FAppels = 0;
  // Something waits for the end of those calls: the proxy's last release, or
  // the implementations it replaced meanwhile.
  bool FSuiteDifferee = false;
};

}  // namespace calvane
