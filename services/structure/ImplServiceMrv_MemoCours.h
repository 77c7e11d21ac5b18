/*
 * Declares the service that sets, clears, trims, moves and copies the memos of courses by week.
 * The public methods take a course number and a set of weeks, and the private helpers do the
 * writing on the memo table.
 */
#pragma once

// The service of the memos of courses. Main thread only.

#include "services/structure/ServiceMrv_MemoCours.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// A forward declaration is enough, as the class is used here just as a reference return type.
class TXiMemoCours;

class TServiceMemoCours : public TServiceMorvex, public virtual IServiceMemoCours {
  CALVANE_CLASSE(TServiceMemoCours, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMemoCours)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Affecter(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                const std::string& ALibelle) override;
  void Enlever(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override;
  // An empty ALibelle removes memos instead of setting them. The pairs that failed come back in
  // ACoursEtDomainesEnEchec, which is cleared on entry.
  TRef<IResultat> AffecterEnleverTableau(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         const std::string& ALibelle,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) override;
  // Cuts the memos to the weeks the course has now, so it belongs after a change to those weeks.
  void CorrigerDomainesPourCours(uint32_t ANumeroCours) override;
  void SupprimerDeCours(uint32_t ANumeroCours) override;
  // Shares Reporter with the copying method below; the one difference is that here the initial
  // course loses the weeks taken.
  void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
      uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial, uint32_t ANumeroCoursFinal,
      const TypeDomaine& ADomaineFinal) override;
  void CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
      uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial, uint32_t ANumeroCoursFinal,
      const TypeDomaine& ADomaineFinal) override;
  // ALibelles and ADomaines must have the same length, or the call throws.
  void Remplacer(uint32_t ANumeroCoursFinal, const TypeDomaine& ADomaineFinal,
                 const std::vector<std::string>& ALibelles,
                 const std::vector<TypeDomaine>& ADomaines) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Looked up from the base at each call, so no table reference is stored in the service.
  TXiMemoCours& Memos() const;
  void CreerMemo(const std::string& ALibelle, uint32_t ACours, const TypeDomaine& ADomaine);
  void ModifierDomaineMemo(uint32_t AMemo, const TypeDomaine& ADomaine);
  void SupprimerMemo(uint32_t AMemo);
  // Moves (or copies) the memos of the initial course met by ADomaineInitial.
  void Reporter(uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial,
                uint32_t ANumeroCoursFinal, const TypeDomaine& ADomaineFinal, bool ADeplacer);
};

}  // namespace calvane
