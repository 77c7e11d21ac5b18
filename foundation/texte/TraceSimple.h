#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/texte/Format.h"

namespace calvane {

// A named trace with an activation level that appends lines to a file, opening
// and closing the file for each line (failures are swallowed). Every trace is in
// a process-wide list so that code can trace by name.
//
// Traces are made with new; deleting one removes it from the list, and those
// still in the list at program end are freed by the finalisation of classes.
class TTraceSimple {
 public:
  // Inactive, indentation 0, control lines on when ACond.
  TTraceSimple(const std::string& ANomTrace, bool ACond, int32_t ANbNiveaux, bool ATraceDatee,
               const std::string& ANomFichier);
  virtual ~TTraceSimple();
  TTraceSimple(const TTraceSimple&) = delete;
  TTraceSimple& operator=(const TTraceSimple&) = delete;

  virtual std::string GetNomFichier() const { return FNomFichierTrace; }

  // A change of level writes "Trace activée (N)." or, for 0 or less, "Trace
  // désactivée." when control lines are on.
  void Activer(int32_t ANiveau);
  void Desactiver();
  // Written when the activation level is at least ANiveau.
  void Tracer(const std::string& ATrace, int32_t ANiveau = 1);
  void TracerSi(const std::string& ATrace, bool ACond, int32_t ANiveau = 1);
  // Formats with Formater, only when the line is written; a bad format raises
  // EConvertError.
  void FormatterEtTracer(std::string_view AFormat,
                         std::initializer_list<TArgumentFormat> AArguments, int32_t ANiveau = 1);
  void Indenter() { FNiveauIndentation += 2; }
  void Desindenter() {
    if (FNiveauIndentation > 1) FNiveauIndentation -= 2;
  }
  // Deletes the trace's file.
  void Effacer();

  const std::string& NomTrace() const { return FNomTrace; }
  int32_t NbNiveaux() const { return FNbNiveaux; }
  int32_t NiveauActivation() const { return FNiveauActivation; }
  int32_t NiveauIndentation() const { return FNiveauIndentation; }

  // Act on the first trace of the list named ANomTrace (case-sensitive); nothing
  // happens when there is none.
  static void Activer(const std::string& ANomTrace, int32_t ANiveau);
  static void Tracer(const std::string& ANomTrace, const std::string& ATrace, int32_t ANiveau);
  static void FormatterEtTracer(const std::string& ANomTrace, std::string_view AFormat,
                                std::initializer_list<TArgumentFormat> AArguments, int32_t ANiveau);

 private:
  void EcrireLigne(const std::string& ATexte);

  std::string FNomTrace;
  std::string FNomFichierTrace;
  int32_t FNbNiveaux;
  int32_t FNiveauActivation = 0;
  int32_t FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
};

}  // namespace calvane
