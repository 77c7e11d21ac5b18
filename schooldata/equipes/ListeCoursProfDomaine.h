#pragma once

// For one team computation: the weeks already counted for a teacher in a
// course, so that a teacher reached through a class and again through one of
// its parts has each week of the course counted once.

#include <cstdint>
#include <map>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TListeCoursProfDomaine {
 public:
  // Adds ADomaine to the weeks already stored for the teacher in the course.
  void AjouterUnDomaineAuProfPourLeCours(uint32_t ANumeroCours, uint32_t ANumeroProf,
                                         const TypeDomaine& ADomaine) {
    FCours[ANumeroCours][ANumeroProf].AjouterDomaine(ADomaine);
  }
  // The empty week set when nothing is stored.
  TypeDomaine DomainePourLeProfesseurEtLeCours(uint32_t ANumeroCours, uint32_t ANumeroProf) const {
    const auto cours = FCours.find(ANumeroCours);
    if (cours == FCours.end()) return {};
    const auto prof = cours->second.find(ANumeroProf);
    return prof == cours->second.end() ? TypeDomaine() : prof->second;
  }

 private:
  std::map<uint32_t, std::map<uint32_t, TypeDomaine>> FCours;
};

}  // namespace calvane
