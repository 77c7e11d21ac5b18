/*
 * Implements the record-level substitute interface with bodies that read and write no base.
 * Numbers come back as 0, lists, weeks and result references come back empty, and restoring a
 * course answers true. A test derives from the struct, overrides the operations it wants to
 * observe, and hands the object to code that expects an IServiceSubstitutDirect. There is no
 * state, so calls may come in any order. Output arguments keep what the caller put in them, except
 * the course number of the subject change, which is set to 0.
 */
#pragma once

// The record-level substitute service's operations that a test stand-in does not look at:
// each answers nothing. A stand-in derives from it and writes the operations it follows.

#include "services/cours/ServiceMrv_Substitut_Direct.h"

namespace calvane::essai {

struct TServiceSubstitutDirectNeutre : virtual IServiceSubstitutDirect {
  uint32_t CreerSubstitutPlace(uint32_t, const TypeDomaine&, const TypeDomaine&, uint32_t, uint32_t,
                               TypeForcageSubstitut, const TypeDomaine&, TypeRoleSubstitut,
                               bool) override {
    // The tests of the real service read 0 as "no course was made", so a caller following that
    // convention sees a creation that produced nothing.
    return 0;
  }
  void FairePlaceSubstitut(uint32_t, const TypeDomaine&, uint32_t, uint32_t, TypeForcageSubstitut,
                           uint32_t, const TypeDomaine&, bool, bool) override {}
  void FairePlaceRessource(TypeGenreRessource, uint32_t, const TypeDomaine&, uint32_t, uint32_t,
                           uint32_t, TypeForcageSubstitut) override {}
  bool DesannulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                       bool) override {
    // Answers success, unlike the zero and empty answers around it: a caller that looks at the
    // value goes on as if the course had been given its weeks back. A test of the failing path has
    // to override this.
    return true;
  }
  TypeDomaine EnleverDomaineSubstitut(uint32_t, const TypeDomaine&, uint32_t,
                                      TypeForcageSubstitut) override {
    return {};
  }
  uint32_t PoserModeleSubstitutTmp(const TypeModeleSubstitutTmp&, const TypeRecModelesRCRTmp&,
                                   const TypeRecModelePrecisionsDroitsTmp&, uint32_t&, uint32_t,
                                   const TypeDomaine&, bool, TypeForcageSubstitut,
                                   const TypeDomaine&) override {
    // The number passed by reference is left untouched, so a caller that reads it afterwards finds
    // its own value there.
    return 0;
  }
  uint32_t ModifierRessourceSubstitut(uint32_t, TypeGenreRessource, uint32_t, uint32_t, bool,
                                      uint32_t, const TypeDomaine&, const TypeDomaine&, uint32_t,
                                      uint32_t, TypeForcageSubstitut,
                                      TypeOptionsModifRessourceSubstitut) override {
    return 0;
  }
  std::vector<uint32_t> DeplacerCoursSolidairement(const std::vector<uint32_t>&,
                                                   const std::vector<uint32_t>&, const TypeDomaine&,
                                                   const TypeDomaine&, int32_t, bool,
                                                   TypeForcageSubstitut, bool) override {
    // An empty list, whatever the number of courses asked to move. Code that indexes the answer by
    // the courses it passed must be tested with an override.
    return {};
  }
  TRef<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray&,
                                            TypeCauseAnnulationCours, uint32_t,
                                            TypeCardinalDomaineDynArray&,
                                            TypeOptionOperationTableau) override {
    // An empty reference, so there is no result object to question and a caller has to test it
    // before use. The list of failed pairs is not cleared either: entries the caller left in it
    // are still there afterwards.
    return {};
  }
  TRef<IResultat> DesannulerListeCours(const std::vector<uint32_t>&, const TypeDomaine&,
                                       TypeCauseAnnulationCours, uint32_t,
                                       TypeOptionOperationTableau) override {
    return {};
  }
  TRef<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray&,
                                         TypeCauseAnnulationCours, uint32_t,
                                         TypeCardinalDomaineDynArray&,
                                         TypeOptionOperationTableau) override {
    return {};
  }
  void SupprimerAmenagementsALaSemaine(uint32_t, bool, bool, bool, bool,
                                       const TypeDomaine&) override {}
  uint32_t TransfererElevesVersCours(uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&,
                                     bool, uint32_t, TypeForcageSubstitut) override {
    return 0;
  }
  void ModifierMatiereSubstitut(uint32_t, uint32_t, uint32_t, const TypeDomaine&,
                                uint32_t& ACoursResultat) override {
    // The one output argument written in this struct. Setting it to 0 keeps a caller from reading
    // an old or uninitialised number as the course that carries the new subject.
    ACoursResultat = 0;
  }
  TRef<IResultat> ModifierMatiereSeances(const TypeCardinalDomaineDynArray&, uint32_t, uint32_t,
                                         TypeCardinalDomaineDynArray&,
                                         TypeCardinalDomaineDynArray&,
                                         TypeOptionOperationTableau) override {
    return {};
  }
  TRef<IResultat> ModifierDureeSeances(const TypeCardinalDomaineDynArray&, uint32_t,
                                       TypeCardinalDomaineDynArray&, TypeCardinalDomaineDynArray&,
                                       TypeOptionOperationTableau) override {
    return {};
  }
  TRef<IResultat> SupprimerRessourceSubstitutSeances(const TypeCardinalDomaineDynArray&,
                                                     TypeGenreRessource, uint32_t,
                                                     TypeForcageSubstitut,
                                                     TypeCardinalDomaineDynArray&,
                                                     TypeCardinalDomaineDynArray&,
                                                     TypeOptionOperationTableau) override {
    return {};
  }
  TRef<IResultat> MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray&,
                                            TypeCardinalDomaineDynArray&,
                                            TypeCardinalDomaineDynArray&,
                                            TypeOptionOperationTableau) override {
    return {};
  }
  TRef<IResultat> PermanenceSubstitutSeances(const TypeCardinalDomaineDynArray&, bool,
                                             TypeCardinalDomaineDynArray&,
                                             TypeOptionOperationTableau) override {
    return {};
  }
  void SupprimerCoursDeSubstitutionEtAnnulations(const TypeCardinalDomaineDynArray&,
                                                 const TypeCardinalDomaineDynArray&) override {}
  // Neither output number is assigned, so a caller has to initialise both before the call if it
  // reads them afterwards.
  void PermuterSubstituts(uint32_t, uint32_t, bool, bool, const TypeDomaine&, uint32_t&,
                          uint32_t&) override {}
  TypeRefus ReporterDesCours(const std::vector<uint32_t>&, TypeGenreRessource,
                             const std::vector<uint32_t>&, TypeReportGAEV, TDateTime, TDateTime,
                             int32_t, bool, TypeForcageSubstitut, bool) override {
    return {};
  }
  TypeRefusMultiple AnnulerReportEntreDeuxDates(const std::vector<uint32_t>&, TypeGenreRessource,
                                                TDateTime, TDateTime, bool) override {
    // No entry at all, whereas the real service's tests get one entry back even when there is
    // nothing to undo. Code that reads the first entry needs an override.
    return {};
  }
  std::vector<uint32_t> CreerMaintienDeCoursAnnuleParConseil(uint32_t, const TypeDomaine&,
                                                             const std::vector<uint32_t>&,
                                                             uint32_t) override {
    return {};
  }
  void ModifierDomaineSubstitut(uint32_t, const TypeDomaine&) override {}
  void PermanenceSubstitut(uint32_t, const TypeDomaine&, bool) override {}
  void ModifierPonderationSubstitut(uint32_t, uint32_t, const TypeDomaine&) override {}
  uint32_t FractionnerSubstitutNumero(uint32_t, const TypeDomaine&, uint32_t) override { return 0; }
  void CompacterSubstitut(uint32_t) override {}
  void CompacterTousSubstituts(bool) override {}
  void TransfererAmenagementsCours(uint32_t, uint32_t, const TypeDomaine&,
                                   TypeTransfertAmenagements) override {}
  void TransformerCoursDeSubstitutionEnExceptionnels(const TypeCardinalDomaineDynArray&) override {}
  uint32_t RemplacerRessource(uint32_t, TypeGenreRessource, uint32_t,
                              TypeGenreAnnulationRemplacementProfesseur, uint32_t, uint32_t,
                              const TypeDomaine&, const TypePlaceEtDuree&,
                              TypeOptionForcageRemplacement) override {
    // Again 0 for no new course, an answer the real operation also gives when the replaced course
    // is cancelled and nothing is left to keep.
    return 0;
  }
};

}  // namespace calvane::essai
