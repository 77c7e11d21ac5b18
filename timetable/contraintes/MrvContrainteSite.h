#pragma once

// The cousin level of a teacher, a class or a class part whose courses sit
// on several sites: changes of site only across a pause in pause mode, time
// to travel between sites, at most so many changes a day and a week, and a
// replacing teacher only beside its own courses on the same site.

#include <cstdint>
#include <vector>

#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

// Sorted, without 0.
using TypeSites = std::vector<uint32_t>;

// False when either is empty or both are the same single site; two sets of
// several sites always differ.
bool SitesDifferents(const TypeSites& AGauche, const TypeSites& ADroite);
// The course's own site and those of its rooms.
TypeSites SitesDuCours(TBaseXiMrv& ABase, uint32_t ACours);

class TContrainteSite : public TContrainteIndirecteCours {
 public:
  explicit TContrainteSite(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  struct TypeOccupationSite {
    bool Present = false;
    TypeSites Sites;
    bool ConflitAvantCAE = false;
    bool ConflitApresCAE = false;
    uint32_t Duree = 0;
  };
  // The longest route from each site of ADe to each different site of AVers,
  // in places; false when one is missing, ATrouve false when none is needed.
  bool DureeTrajet(const TypeSites& ADe, const TypeSites& AVers, uint32_t& APlaces,
                   bool& ATrouve) const;
  TypeOccupationSite& Occupation(uint32_t APlace, int32_t ASemaine) {
    return FOccupationSites[APlace * 53 + static_cast<uint32_t>(ASemaine)];
  }
  void InterdirePlage(TValeursPlaces& AValeursPlaces, int32_t ASemaine, uint32_t ADebut,
                      uint32_t AFin, TypeDiagnostic ADiagnostic);
  void RefuserHorsMemeSite(TValeursPlaces& AValeursPlaces, int32_t ASemaine);

  mutable TypeSites FTousSitesCAE;
  mutable bool FAvecMaxHebdo = false;
  mutable int32_t FMaxChangements = 0;
  mutable int32_t FMaxChangementsHebdo = -1;
  // The course's sites at its start and at its end; a parent course counts
  // every site of its children for both.
  TypeSites FPremiersSites;
  TypeSites FDerniersSites;
  // Per place of the week and week 0..52, the cousin starting there.
  std::vector<TypeOccupationSite> FOccupationSites;
};

}  // namespace calvane
