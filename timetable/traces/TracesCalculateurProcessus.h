#pragma once

// The engine's process-wide trace objects for the life of a program: the
// tracer and the 21 debug profiles, made when it starts and freed at its end.

namespace calvane {

class TTracesCalculateurProcessus {
 public:
  TTracesCalculateurProcessus();
  ~TTracesCalculateurProcessus();
  TTracesCalculateurProcessus(const TTracesCalculateurProcessus&) = delete;
  TTracesCalculateurProcessus& operator=(const TTracesCalculateurProcessus&) = delete;
};

}  // namespace calvane
