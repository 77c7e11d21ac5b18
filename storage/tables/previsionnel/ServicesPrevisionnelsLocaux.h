#pragma once

// What the forecast readers and the empty-forecast-class manager ask of the
// forecast services: the services the base lists do it; without them the
// classes are made and the course levels set on the tables themselves, and a
// class's level is only asked for. Every request is recorded.

#include <cstdint>
#include <string>
#include <vector>

namespace calvane {

class TRuzBaseMrv;

class TServicesPrevisionnelsLocaux {
 public:
  explicit TServicesPrevisionnelsLocaux(TRuzBaseMrv& ABase) : FBase(ABase) {}

  // The new forecast class's number; raises when the table is missing.
  uint32_t CreerClassePrev(const std::string& ANom, bool APourClassePrevVide);
  void InitialiserNiveauClassePrev(uint32_t ANumeroClassePrev);
  // Raises EExceptionArticleInexistant for a missing course.
  void ModifierNiveauCoursPrevisionnel(uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroNiveau);

  // One line per request, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TRuzBaseMrv& FBase;
  std::vector<std::string> FJournal;
};

}  // namespace calvane
