#pragma once

// The calculation tracer switched on for the life of the object, with the given categories,
// its lines kept in Lignes; the tracer as it was (made for the occasion or not) afterwards.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/OptionsLibrairies.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane::essai {

class TCaptureTraces {
 public:
  explicit TCaptureTraces(TypeTracesCalculateur ACategories)
      : FCree(TTracesCalculateur::Instance() == nullptr) {
    if (FCree) TTracesCalculateur::Creer();
    TTracesCalculateur& traceur = *TTracesCalculateur::Instance();
    FSortie = traceur.Sortie;
    FActives = traceur.TracesActives;
    FInterrupteur = OptionsLibrairies().trace.actif;
    traceur.Sortie = [this](std::string_view ALigne) { Lignes.emplace_back(ALigne); };
    traceur.TracesActives = ACategories;
    OptionsLibrairies().trace.actif = true;
  }
  ~TCaptureTraces() {
    OptionsLibrairies().trace.actif = FInterrupteur;
    TTracesCalculateur& traceur = *TTracesCalculateur::Instance();
    traceur.Sortie = FSortie;
    traceur.TracesActives = FActives;
    if (FCree) TTracesCalculateur::Liberer();
  }
  TCaptureTraces(const TCaptureTraces&) = delete;
  TCaptureTraces& operator=(const TCaptureTraces&) = delete;

  std::vector<std::string> Lignes;

 private:
  bool FCree;
  bool FInterrupteur = false;
  TTracesCalculateur::TSortie FSortie;
  TypeTracesCalculateur FActives = 0;
};

}  // namespace calvane::essai
