#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// Times a piece of work with the monotonic high-resolution clock and writes it for traces:
// "Total = 1.235 ms (name)".
class TChronometre {
 public:
  // AFrequence: ticks of the counter per second.
  explicit TChronometre(std::string AName = {}, int64_t AFrequence = FrequenceCompteur());
  virtual ~TChronometre() = default;

  // Once started, a second Start keeps the first start.
  void Start();
  void Stop();
  // Stops, writes the time since the start, and leaves the started state as it was.
  std::string TraceDebug();
  // "999.000 ns", "1.235 ms", "5000.000 s"; empty when the frequency is 0.
  std::string TexteDuree(int64_t ATicks) const;

  static int64_t FrequenceCompteur();

 protected:
  virtual int64_t LireCompteur();

 private:
  std::string FName;
  bool FStarted = false;
  int64_t FPerfCountOnStart = 0;
  int64_t FPerfCountOnStop = 0;
  int64_t FFrequence = 0;
  int64_t FMultiplicateur = 1'000'000'000;
};

}  // namespace calvane
