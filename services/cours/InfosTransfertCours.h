#pragma once

// The week-level arrangements of courses that follow their weeks to another course: tags,
// memos, homework-book entries, call registers and, between historical courses, substitution
// links and cancellations. Collected from one or several sources, then attached once to a
// target; created, filled, applied and freed by one operation, inside the caller's
// transaction. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/temps/VecteurSemaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"

namespace calvane {

class TBaseXiMrv;

class TInfosTransfertCours {
 public:
  // ACoursNormalForce, when not 0, is the normal course of every link to a historical source.
  TInfosTransfertCours(TBaseXiMrv& ABase, const TListeProxiesServicesInvocables& AListe,
                       uint32_t ACoursNormalForce);
  TInfosTransfertCours(const TInfosTransfertCours&) = delete;
  TInfosTransfertCours& operator=(const TInfosTransfertCours&) = delete;

  // What the source has on the weeks; a substitute-like source gives up its memos and
  // homework-book entries there. Links and cancellations are taken only from a historical
  // source being split or compacted; the link to AIgnorerCours is not carried over.
  void AjouterInfos(uint32_t ACoursSource, const TypeDomaine& ADomaineSource,
                    uint32_t AIgnorerCours, bool AEnCoursFractionnementCompactage);
  void EffectuerTransfert(uint32_t ACoursCible, const TypeDomaine& ADomaineCible);

 private:
  void CreerOuEtendreLien(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine);
  void ModifierDomaineLien(uint32_t ALien, const TypeDomaine& AEnleve, const TypeDomaine& AAjoute);
  void SupprimerLien(uint32_t ALien);

  TBaseXiMrv& FBase;
  const TListeProxiesServicesInvocables& FListe;
  TypeStatutCours FStatutSource = EnseignementNormal;
  TVecteurSemaineCardinal FEtiquettes;
  std::vector<std::string> FLibellesMemos;
  std::vector<TypeDomaine> FDomainesMemos;
  std::vector<uint32_t> FCahiersDetaches;
  TypeDomaine FDomaineAppel;
  TypeDomaine FDomaineAppelSaisieProf;
  std::vector<TypeRelationCoursSubstitut> FNormauxHistorises;
  std::vector<TypeRelationCoursSubstitut> FSubstituts;
  std::vector<TypeAnnulationCours> FAnnulations;
  uint32_t FCoursNormalForce = 0;
};

// Cancels the course, for each absence of one of its resources met at the place, on the
// weeks that absence hits (never under a bank holiday; a father too).
void AnnulerCoursPourAbsences(TBaseXiMrv& ABase, const TListeProxiesServicesInvocables& AListe,
                              uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree);

}  // namespace calvane
