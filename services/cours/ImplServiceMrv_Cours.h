/*
 * Gives code in this process one object on which to create, change, place, split, duplicate and
 * delete courses, and passes the work on to the record-level services of the base. Results leave
 * in three ways: a refusal value, the numbers of created courses, or a parameter taken by
 * non-const reference. Several operations exist both for a list of courses and for a single one,
 * with the same name and a different refusal type. Work that must run with compaction and
 * make-room updates held back goes through a private wrapper, which releases both when the work
 * ends. The facade's own state is one connection number, set at construction.
 */
#pragma once

// The course facade of a school base: the entry through which course
// operations are asked for in this process. It does none of the record work:
// each operation runs the matching operation of the base's record-level
// services, looked up in the facade's list at the call and not kept, framed by
// the change events of the courses concerned (CrochetApiCours.h).
// Registered through a local proxy, so it cannot be invoked remotely.
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// IServiceCours is a virtual base, so the most derived class constructs it, and a pointer to the
// interface can be brought back to this class by dynamic_cast but not by static_cast. The public
// operations are marked override: changing a parameter or its constness here without the same
// change in the interface stops the build.
class TAPICoursNormal : public TServiceMorvex, public virtual IServiceCours {
  CALVANE_CLASSE(TAPICoursNormal, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCours)

 public:
  // AIdentifiantConnexionVuDuServeur: the connection, as the data server sees
  // it, for which the facade works (0 for a base's own list).
  TAPICoursNormal(TListeProxiesServicesInvocables& AListe,
                  uint32_t AIdentifiantConnexionVuDuServeur, TRuzBase& ARuzBase, TBaseXi& ABase)
      : TServiceMorvex(AListe, ARuzBase, ABase),
        FIdentifiantConnexionVuDuServeur(AIdentifiantConnexionVuDuServeur) {}

  // Fixed for the life of the facade as far as the public interface goes: there is no setter, so
  // working for another connection takes another facade. A result of 0 is a normal value, not a
  // failure.
  uint32_t IdentifiantConnexionVuDuServeur() const { return FIdentifiantConnexionVuDuServeur; }

  // Returns nothing, so the courses that could not be adapted are learned from ACoursRefuses
  // alone. A caller that ignores that vector cannot tell a partial result from a full one.
  void AdapterCoursALaGrille(const std::vector<uint32_t>& ANumerosCours,
                             std::vector<uint32_t>& ACoursRefuses, int32_t AGenre) override;

  // The duration comes before the subject here, and both are plain uint32_t, so the compiler does
  // not notice a swap. For a duration of 4 and subject 120 the fourth and fifth arguments are 4,
  // 120.
  std::vector<uint32_t> CreerCoursSimples(int32_t ANombreCours,
                                          TypeGenrePeriode AQuinzainesPotentielles,
                                          const TypeDomaine& ADomainePotentiel, uint32_t ADuree,
                                          uint32_t AMatiere,
                                          const std::vector<uint32_t>& ANumerosRessources,
                                          TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                          const std::vector<uint32_t>& ASousFamilles) override;
  // The reverse of CreerCoursSimples: subject first, then duration. The same duration of 4 and
  // subject 120 are passed here as 120, 4. Code moved from one method to the other has to exchange
  // them by hand.
  std::vector<uint32_t> CreerCoursSimplesAvecPPs(uint32_t AMatiere, uint32_t ADuree,
                                                         const TypeDomaine& ADomaine,
                                                         const std::vector<uint32_t>& AClasses,
                                                         uint32_t ACalendrier) override;
  // One duration serves the whole call, and it comes before the generic subject. The three vectors
  // that follow share a type, so only their position tells classes, teachers and detailed subjects
  // apart.
  std::vector<uint32_t> CreerCoursImportCoenseignement(
      uint32_t ADureeAGenerer, uint32_t AMatiereGenerique, const std::vector<uint32_t>& AClasses,
      const std::vector<uint32_t>& AProfs, const std::vector<uint32_t>& AMatieresPrecisees,
      uint32_t AModalite, const std::string& ANomGroupeGEP) override;
  // Unlike the co-teaching import, this one takes a single subject, placed first, and a vector of
  // durations, placed after the teachers. The third vector therefore means durations here and
  // subjects there, although both have the same C++ type.
  std::vector<uint32_t> CreerCoursImportNonCoenseignement(
      uint32_t AMatiere, const std::vector<uint32_t>& AClasses,
      const std::vector<uint32_t>& AProfs, const std::vector<uint32_t>& ADurees,
      uint32_t AModalite, const std::string& ANomGroupeGEP) override;
  // Has exactly the parameter list and return type of CreerCoursSimples, so exchanging the two
  // names still compiles. The choice between them has to be made on the name, since no argument or
  // type will reveal a mistake.
  std::vector<uint32_t> CreerCoursSimplesParRessource(
      int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
      const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
      const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenreRessources,
      uint32_t ACalendrier, const std::vector<uint32_t>& ASousFamilles) override;
  // Makes one course and returns its number directly, so there is no count. The last argument is a
  // course identifier, where the plural forms end with a vector of sub-families.
  uint32_t CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles,
                            const TypeDomaine& ADomainePotentiel, uint32_t ADuree,
                            uint32_t AMatiere, const std::vector<uint32_t>& ANumerosRessources,
                            TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                            uint32_t AIdentifiantCours) override;
  // Seven of the eight arguments after the date are not all distinct types: the parent, relative
  // place, duration, subject, alternation and weighting are each a uint32_t. Keep the declared
  // order, as a shifted argument is accepted silently.
  uint32_t CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                     TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                     uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) override;

  // Refusals for the list come back together in one TypeRefusMultiple, so a caller has to read the
  // result to know which deletions were turned down.
  TypeRefusMultiple Supprimer(const TypeDateEffet& ADateEffet,
                              const std::vector<uint32_t>& AListeCours,
                              TypeOptionsSuppressionCours AOptions) override;
  // A braced argument can select this overload instead of the list one, because converting to an
  // integer ranks above building a vector. Supprimer(date, {12}, options) deals with course 12
  // alone, {12, 15} selects the list form, and {} selects this form with course 0, not an empty
  // list. Pass a named vector when a list is meant. The same holds for the other pairs that differ
  // only in this argument.
  TypeRefus Supprimer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                      TypeOptionsSuppressionCours AOptions) override;
  TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                        const std::vector<uint32_t>& AListeCours,
                                        const TypeDomaine& ADomaine) override;

  TypeRefusMultiple ModifierLibelle(const std::vector<uint32_t>& AListeCours,
                                    const TypeDomaine& ADomaine, uint32_t ALibelle) override;
  TypeRefusMultiple ModifierVerrou(const std::vector<uint32_t>& AListeCours,
                                   TypeVerrou AVerrou) override;
  TypeRefus ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) override;
  TypeRefusMultiple SetVerrouJaune(const std::vector<uint32_t>& AListeCours, bool AVal) override;
  TypeRefus SetVerrouJaune(uint32_t ACours, bool AVal) override;

  TypeRefusMultiple ModifierSite(const TypeDateEffet& ADateEffet,
                                 const std::vector<uint32_t>& AListeCours,
                                 const TypeDomaine& ADomaine, uint32_t ASite) override;
  // Takes an effective date, which the plain ModifierCoEnseignement lacks; otherwise the arguments
  // are the same. Choosing between them decides whether the change carries a date.
  TypeRefusMultiple ModifierCoEnseignementAvecHistorisation(
      const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
      const TypeDomaine& ADomaine, bool AValeur) override;
  TypeRefus ModifierCoEnseignementAvecHistorisation(const TypeDateEffet& ADateEffet,
                                                    uint32_t ACours, const TypeDomaine& ADomaine,
                                                    bool AValeur) override;
  TypeRefusMultiple ModifierAvecInterClasse(const std::vector<uint32_t>& AListeCours,
                                            const TypeDomaine& ADomaine, bool AValeur) override;
  TypeRefusMultiple ModifierMatiere(const TypeDateEffet& ADateEffet,
                                    const std::vector<uint32_t>& AListeCours, uint32_t AMatiere,
                                    TypeModaliteDElection AModaliteDElection) override;
  TypeRefus ModifierMatiere(const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t AMatiere,
                            TypeModaliteDElection AModaliteDElection) override;
  TypeRefusMultiple ModifierPonderation(const std::vector<uint32_t>& AListeCours,
                                        const TypeDomaine& ADomaine,
                                        uint32_t APonderation) override;
  TypeRefus ModifierPonderation(uint32_t ACours, const TypeDomaine& ADomaine,
                                uint32_t APonderation) override;
  TypeRefusMultiple ModifierAlternance(const std::vector<uint32_t>& AListeCours,
                                       const TypeDomaine& ADomaine, uint32_t AAlternance) override;
  TypeRefus ModifierAlternance(uint32_t ACours, const TypeDomaine& ADomaine,
                               uint32_t AAlternance) override;
  TypeRefusMultiple ModifierModalite(const std::vector<uint32_t>& AListeCours,
                                     const TypeDomaine& ADomaine, uint32_t AModalite) override;
  TypeRefus ModifierChoixSemaine(uint32_t ACours, TypeChoixSemaine AValeur,
                                 const TypeDomaine& ADomaine) override;

  std::vector<uint32_t> Dupliquer(const std::vector<uint32_t>& AListeCoursModeles,
                                  const TypeDomaine& ADomaine, bool ASansLesSalles) override;
  std::vector<uint32_t> DupliquerPermuter(uint32_t ACours, const TypeDomaine& ADomaine) override;
  uint32_t DupliquerUnique(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ADuree,
                           bool ASansLesSalles) override;
  uint32_t DupliquerCoursEnSimple(uint32_t ACours, const TypeDomaine& ADomaine) override;
  // Course, teacher and subject are three uint32_t in a row, and nothing is returned, so neither a
  // wrong order nor a refusal shows at the call.
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;
  // ANoGroupeRemplacant is a non-const reference between two const inputs, so the call needs a
  // variable there. The returned refusal and that variable have to be read together.
  TypeRefus DifferencierGaev(const TypeDateEffet& ADateEffet, uint32_t ANoCours,
                             uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                             const std::string& ANouveauNom, bool AGroupeCreeDansZAV) override;
  TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet& ADateEffet,
                                           const std::vector<uint32_t>& ANosCours) override;
  TypeRefus AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
  uint32_t DupliquerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils) override;
  TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet& ADateEffet,
                                        const std::vector<uint32_t>& AListeCoursPeres,
                                        bool AAutoriserDepose,
                                        const TypeDomaine& ADomaine) override;
  TypeRefus CoursPeresEnSimples(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                                bool AAutoriserDepose, const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierStatutExportationSTS(const std::vector<uint32_t>& AListeCours,
                                                 TypeStatutExportationSTSWEB AValeur,
                                                 const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierVerrouSurDomaine(const std::vector<uint32_t>& AListeCours,
                                             const TypeDomaine& ADomaine,
                                             TypeVerrou AVerrou) override;
  TypeRefus ModifierVerrouSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                     TypeVerrou AVerrou) override;
  TypeRefusMultiple ModifierModeRepartitionReel(const std::vector<uint32_t>& AListeCours,
                                                TypeModeRepartition AMode) override;
  TypeRefus ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) override;
  TypeRefusMultiple ModifierStatutExportationCalVane(
      const std::vector<uint32_t>& AListeCours,
      TypeStatusExportationCalVane AStatutExport) override;
  TypeRefusMultiple ModifierCoEnseignement(const std::vector<uint32_t>& AListeCours,
                                           const TypeDomaine& ADomaine, bool AValeur) override;
  TypeRefus ModifierCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine,
                                   bool AValeur) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(const std::vector<uint32_t>& AListeCours,
                                               TypeImpsMonoBloc AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(const std::vector<uint32_t>& AListeCours,
                                                   TypeImpSeancesProfs AMode) override;
  TypeRefusMultiple ModifierCalendrier(const std::vector<uint32_t>& AListeCours,
                                       uint32_t ACalendrier) override;
  void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                       bool ASaisieProfesseur) override;
  void AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                    const TypeDomaine& ADomaineAppelSaisieProf) override;
  TypeRefusMultiple ModifierRaisonEchec(const std::vector<uint32_t>& AListeCours,
                                        TypeRaisonEchec ARaison) override;
  TypeRefus ModifierRaisonEchec(uint32_t ACours, TypeRaisonEchec ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(const std::vector<uint32_t>& AListeCours,
                                             bool AFractionnable) override;
  TypeRefus ModifierFractionnabilite(uint32_t ACours, bool AFractionnable) override;
  // The four domains alternate old and new: old 1, new 1, old 2, new 2. All have the same type, so
  // grouping them as old 1, old 2, new 1, new 2 would compile and pair the wrong domains.
  void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                  const TypeDomaine& AAncienDomaine1,
                                                  const TypeDomaine& ANouveauDomaine1,
                                                  const TypeDomaine& AAncienDomaine2,
                                                  const TypeDomaine& ANouveauDomaine2,
                                                  bool AForcerSuppressionSubstituts) override;
  // Takes no course list: the initial calendar is what designates the courses concerned. Both
  // arguments are numbers of the same type, and swapping them asks for the opposite replacement.
  TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial,
                                        uint32_t ACalendrierRemplacant) override;
  // Gives two results at once: the refusals as the return value, and the resulting simple courses
  // in ACoursSimplesFinaux.
  TypeRefusMultiple CoursFilsEnSimples(const std::vector<uint32_t>& AListeCoursPeres,
                                       std::vector<uint32_t>& ACoursSimplesFinaux) override;
  // The change is expressed as a part to add and a part to remove, which lets one call serve
  // courses whose domains differ.
  TypeRefusMultiple ModifierDomaine(const TypeDateEffet& ADateEffet,
                                    const std::vector<uint32_t>& AListeCours,
                                    const TypeDomaine& ADomainePotentielAjoute,
                                    const TypeDomaine& ADomainePotentielEnleve,
                                    uint32_t ACalendrier, TypeModeModifDomaine AMode) override;
  // Takes one domain instead of an added and a removed part. The two overloads therefore differ in
  // argument count, five against six, and a braced {12} cannot select the wrong one here.
  TypeRefus ModifierDomaine(const TypeDateEffet& ADateEffet, uint32_t ACours,
                            const TypeDomaine& ADomaine, uint32_t ACalendrier,
                            TypeModeModifDomaine AMode) override;
  // The new course number comes back through ANumeroCree, beside the refusal. Read the refusal
  // first, since the number has a meaning only when a course was created.
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaine& ADomaine,
                        TypeModeAuto AModeAutomatique, uint32_t& ANumeroCree) override;
  // Designates the split by a period number instead of a domain, and returns course numbers
  // without any refusal value.
  std::vector<uint32_t> FractionnerPlusieursCours(const std::vector<uint32_t>& ATableauCours,
                                                  uint32_t ANumeroPeriodeFraction) override;
  bool DomaineCoupeCours(const std::vector<uint32_t>& AListeCours,
                         const TypeDomaine& ADomaine) override;

  // Returns void: success or failure has to be read in AResultat, so a call that ignores it gives
  // no sign of a refused placement.
  void Placer(const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t APlace,
              TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine& ADomaine,
              TypeOptionsPlacementCours AOptions, TypeResultatPlacement& AResultat) override;
  // The result comes before the options here, and after them in the other overload. Place and
  // duration travel together in one TypePlaceEtDuree.
  void Placer(const TypeDateEffet& ADateEffet, uint32_t ACours, TypeResultatPlacement& AResultat,
              TypeOptionsPlacementCours AOptions, const TypePlaceEtDuree& APlaceEtDuree) override;
  // The place is relative, unlike the APlace of Placer, so a value taken from one call should not
  // be handed to the other unconverted.
  void PoserFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils, uint32_t APlaceRelative,
                 TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine& ADomaine,
                 TypeOptionsPlacementCours AOptions, TypeResultatPlacement& AResultat) override;
  TypeRefusMultiple Deposer(const TypeDateEffet& ADateEffet,
                            const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine,
                            TypeOptionsDeposeCours AOptions) override;
  TypeRefus Deposer(const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& ADomaine,
                    TypeOptionsDeposeCours AOptions) override;
  // A question answered through ADomaine, the only non-const reference in the list; the return
  // type carries nothing.
  void DomaineAnnulationSurPlace(uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree,
                                 TypeDomaine& ADomaine, TypeCausesAnnulationCours ACauses) override;

  // Replaced and replacing resources are two separate vectors of the same type, with the outgoing
  // ones first. Reversing them compiles and asks for the opposite change.
  TypeRefusMultiple ModifierRessources(const TypeDateEffet& ADateEffet,
                                       const std::vector<uint32_t>& AListeCours,
                                       TypeGenreRessource AGenreRessources,
                                       const std::vector<uint32_t>& ARessourcesRemplacees,
                                       const std::vector<uint32_t>& ARessourcesRemplacantes,
                                       const TypeDomaine& ADomaine,
                                       TypeOptionsModifRessource AOptions) override;
  // The list form has the same number of arguments, so braces matter in three places. With {12},
  // {3} and {4} for course, replaced and replacing, this form is chosen; with {12}, {3, 5} and {4}
  // only the list form fits.
  TypeRefus ModifierRessources(const TypeDateEffet& ADateEffet, uint32_t ACours,
                               TypeGenreRessource AGenreRessources, uint32_t ARessourceRemplacee,
                               uint32_t ARessourceRemplacante, const TypeDomaine& ADomaine,
                               TypeOptionsModifRessource AOptions) override;
  // Addressed by the number of a course-resource relation, not by a course number. Both are
  // uint32_t, so the compiler cannot tell them apart.
  TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet& ADateEffet, uint32_t ARelation,
                                             const TypeDomaine& ADomaine,
                                             TypeOptionsModifRessource AOptions) override;

  // Nothing ties this call to a scope. Code that locks by hand has to reach an unlock on each way
  // out, early returns and exceptions included; SousVerrousCompactageEtFairePlace does so by
  // itself.
  void VerrouillerCompactage() override;
  void DeverrouillerCompactage(const std::vector<uint32_t>& ACours) override;
  // A distinct overload from the one with a list: DeverrouillerCompactage({}) passes an empty
  // vector to that one and does not reach this one.
  void DeverrouillerCompactage() override;
  void CompacterCours(const std::vector<uint32_t>& ACours) override;
  // An integer converts silently to bool, so CompacterTousCours(12) means true and not course 12.
  // Use CompacterCours for chosen courses.
  void CompacterTousCours(bool ATous) override;
  void ActiverViolations(TypeOptionViolation AAction) override;
  void MettreAJourViolations(const std::vector<uint32_t>& ACours,
                             const TypeDomaine& ADomaineModifie, uint32_t AAnciennePlaceVraie,
                             TypeModeAuto AModeAutomatique) override;

 protected:
  // The local-only registration depends on what is declared here: adding a remote proxy would open
  // the course operations to calls from outside the process.
  void DeclarerProxies() override;

 private:
  // The substitute facade of the list; null for a base without one, which then has no
  // make-room cancellation to defer.
  TRef<IServiceSubstitut> SubstitutDeLaBase() const;
  // AOperation with the compaction and the make-room updates locked, both released in every
  // case.
  template <class F>
  auto SousVerrousCompactageEtFairePlace(F&& AOperation) -> decltype(AOperation());
  // A duplication of one course meant to make one copy: the copy, 0 when none.
  uint32_t DupliquerUniqueSelon(const char* ANomOperation, uint32_t ACours,
                                const TypeDomaine& ADomaine, uint32_t ADuree,
                                TypeModeDuplicationCours AMode);

  // The constructor's initialiser takes precedence over this default, so 0 here remains only if
  // the constructor is given 0.
  uint32_t FIdentifiantConnexionVuDuServeur = 0;
};

}  // namespace calvane
