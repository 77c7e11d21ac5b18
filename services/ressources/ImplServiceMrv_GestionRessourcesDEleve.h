/*
 * Moves pupils in and out of classes, class parts and groups, with forms for one pupil, for a
 * table and for a domain of weeks. Some public verbs return an IResultat; a move that returns
 * nothing has to report a refusal by raising. The private steps below them follow an order that
 * the combined class-and-groups move shows: dates normalised, former groups read, class changed,
 * parts left, groups or parts joined, empty generated parts swept last. No data member is declared
 * here, so the steps share only the tables of the base and the arguments they hand on.
 */
#pragma once

// The only place where a pupil's classes change: the class rows between two dates, merged when
// they touch, with the grades of the classes left, the pupil's marking for the timetable, its
// competences and delegate duty following; and the pupil's class parts and groups, a group
// being joined through the part of the pupil's class among its components. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "schooldata/calendrier/IntervalDateTime.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Forward declarations are enough because these types appear below only as references. A source
// file that calls their methods or reads their fields has to include the full definition, as the
// class-and-groups source does for the relation table.
class TXiRelationRessourceEleve;
struct TypeEvaluation;
struct TypeRelationEvaluationEleve;

// The service methods of the public section are marked override, so changing one of their
// signatures here alone no longer compiles: the interface has to change with it. Many of them take
// several bool or uint32_t arguments side by side, where the compiler accepts two swapped values
// without a word, so check the order at every call.
class TServiceGestionRessourcesDeleve : public TServiceMorvex,
                                        public TServiceGestionRessourcesDeleveNonApplicable,
                                        public virtual IServiceIntegriteRessourcesDEleve {
  CALVANE_CLASSE(TServiceGestionRessourcesDeleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionRessourcesDeleve,
                     IServiceIntegriteRessourcesDEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  // ADatesAjoutees is the answer to AAccepterAjoutPartiel: when a partial entry is accepted, the
  // days given can be fewer than the days asked, and the caller needs the real ones for whatever
  // it does next.
  void AffecterLEleveALaClasseEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                            TDateTime ADateDebut, TDateTime ADateFin,
                                            bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
                                            bool AForcerSuppressionNotes,
                                            TIntervalDatetimeDynArray& ADatesAjoutees) override;
  // Has no ADatesAjoutees, unlike the form for one pupil, so a caller that must know which days a
  // given pupil received has to use that other form. AOption belongs to the table forms, where one
  // element can fail while others succeed.
  TRef<IResultat> AffecterTableauDElevesALaClasseEntreLesDates(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroClasse, TDateTime ADateDebut,
      TDateTime ADateFin, bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
      bool AForcerSuppressionNotes, TypeOptionOperationTableau AOption) override;
  // Takes no class number: the classes concerned are those the pupil has between the two dates,
  // and there can be several of them.
  void EnleverLEleveDeSesClassesEntreLesDates(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                              TDateTime ADateFin, bool AGestionEleveDelegue,
                                              bool AForcerSuppressionNotes) override;
  // A domain names weeks that need not follow one another, for example 3, 4 and 9, which a single
  // pair of dates cannot express. ParSemaines, at the end of the class, is the helper that turns
  // such a domain into one pair of dates per week inside one transaction. The days obtained are
  // not handed back here.
  void AffecterLEleveALaClasseSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                           const TypeDomaine& ADomaine, bool AAccepterAjoutPartiel,
                                           bool AGestionEleveDelegue,
                                           bool AForcerSuppressionNotes) override;
  void EnleverLEleveDeSesClassesSurLeDomaine(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                             bool AGestionEleveDelegue,
                                             bool AForcerSuppressionNotes) override;
  // AAffecterEleveSiSansClasse matters because a part belongs to a class. The combined move passes
  // false for it, having just given the class over the same days, and passes true for
  // AAccepterAjoutPartielPourPresenceClasse.
  void AffecterLEleveALaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                            TDateTime ADateDebut, TDateTime ADateFin,
                                            bool AAccepterAjoutPartielPourPresenceClasse,
                                            bool AAffecterEleveSiSansClasse,
                                            bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
                                            bool ASubstitutsNonBloquants) override;
  // One pupil and several parts: the table holds part numbers here, whereas in the other table
  // forms it may hold pupil numbers. Both are plain vectors of uint32_t, so only the parameter
  // name tells them apart.
  TRef<IResultat> AffecterLEleveAuxPartiesEntreLesDates(
      uint32_t ANumeroEleve, const std::vector<uint32_t>& ATableauParties, TDateTime ADateDebut,
      TDateTime ADateFin, bool AAccepterAjoutPartielPourPresenceClasse,
      bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
      bool ASubstitutsNonBloquants, TypeOptionOperationTableau AOption) override;
  void AffecterLEleveALaPartieSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                           const TypeDomaine& ADomaine,
                                           bool AAccepterAjoutPartielPourPresenceClasse,
                                           bool AAffecterEleveSiSansClasse,
                                           bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
                                           bool ASubstitutsNonBloquants) override;
  // AEnleverAPartirDerniereNote and AForcerSuppressionNotes are separate choices about grades met
  // in the period, and they sit next to each other as bools. The private EnleverElevePartie takes
  // them in the same order, followed by two arguments of its own.
  void EnleverLEleveDeLaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                            TDateTime ADateDebut, TDateTime ADateFin,
                                            bool AEnleverAPartirDerniereNote,
                                            bool AForcerSuppressionNotes) override;
  void EnleverLEleveDeLaPartieSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                           const TypeDomaine& ADomaine,
                                           bool AEnleverAPartirDerniereNote,
                                           bool AForcerSuppressionNotes) override;
  // AForcerSuppressionNotes comes before ASubstitutsNonBloquants here, while
  // VerifierAjoutEleveGroupe takes the same two the other way round. Copying an argument list from
  // one call to the other compiles and swaps their meaning.
  void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                           TDateTime ADateEntree, TDateTime ADateSortie,
                                           bool AAccepterAjoutPartielPourPresenceClasse,
                                           bool AAutoriserCreationParties,
                                           bool AForcerSuppressionNotes,
                                           bool ASubstitutsNonBloquants) override;
  // A single ACausesRefus serves the whole table of pupils, not one per pupil.
  TRef<IResultat> AffecterTableauDElevesAuGroupeEntreLesDates(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateEntree,
      TDateTime ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse,
      bool AAutoriserCreationParties, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
      TypeCausesRefusAjoutEleveGroupe& ACausesRefus, TypeOptionOperationTableau AOption) override;
  void AffecterLEleveAuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                          const TypeDomaine& ADomaine,
                                          bool AAccepterAjoutPartielPourPresenceClasse,
                                          bool AAutoriserCreationParties,
                                          bool AForcerSuppressionNotes,
                                          bool ASubstitutsNonBloquants) override;
  // The creation flag is limited to groups that are not GAEV because the table can mix both kinds.
  // The combined move applies the same rule group by group: with the flag true, a GAEV group is
  // joined with false and another group with true.
  TRef<IResultat> AffecterLEleveAuxGroupesEntreLesDates(
      uint32_t ANumeroEleve, const std::vector<uint32_t>& ATableauGroupes, TDateTime ADateEntree,
      TDateTime ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse,
      bool AAutoriserCreationPartiesNonGAEV, bool AForcerSuppressionNotes,
      bool ASubstitutsNonBloquants, TypeOptionOperationTableau AOption) override;
  void EnleverLEleveDuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                          TDateTime ADateDebut, TDateTime ADateFin,
                                          bool AEnleverAPartirDerniereNote,
                                          bool AForcerSuppressionNotes) override;
  TRef<IResultat> EnleverTableauDElevesDuGroupeEntreLesDates(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateDebut,
      TDateTime ADateFin, bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
      TypeOptionOperationTableau AOption) override;
  void EnleverLEleveDuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                         const TypeDomaine& ADomaine,
                                         bool AEnleverAPartirDerniereNote,
                                         bool AForcerSuppressionNotes) override;
  TRef<IResultat> EnleverTableauDElevesDeLaPartieSurLeDomaine(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroPartie,
      const TypeDomaine& ADomaine, bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverLesElevesDesPartiesEntreLesDates(
      const TypePartiesDEleveDynArray& APartiesEleves, TDateTime ADateDebut, TDateTime ADateFin,
      bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
      TypeOptionOperationTableau AOption) override;
  // Takes no pupil: the membership rows of the part over the dates decide who leaves. There is no
  // AEnleverAPartirDerniereNote here either, unlike the forms that remove named pupils from a
  // part.
  TRef<IResultat> ViderLaPartieEntreLesDates(uint32_t ANumeroPartieDeClasse, TDateTime ADateDebut,
                                             TDateTime ADateFin, bool AForcerSuppressionNotes,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ViderTableauPartiesEntreLesDates(const std::vector<uint32_t>& ATableauParties,
                                                   TDateTime ADateDebut, TDateTime ADateFin,
                                                   bool AForcerSuppressionNotes,
                                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ViderLaPartieSurLeDomaine(uint32_t ANumeroPartieDeClasse,
                                            const TypeDomaine& ADomaine,
                                            bool AForcerSuppressionNotes,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ViderTableauPartiesSurLeDomaine(const std::vector<uint32_t>& ATableauParties,
                                                  const TypeDomaine& ADomaine,
                                                  bool AForcerSuppressionNotes,
                                                  TypeOptionOperationTableau AOption) override;
  // Offers neither a partial entry nor a change counted from the last grade, both of which the
  // group counterpart below has as parameters.
  void ChangerLEleveDePartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartieAvant,
                                          uint32_t ANumeroPartieApres, TDateTime ADateDebut,
                                          TDateTime ADateFin, bool AForcerSuppressionNotes,
                                          bool ASubstitutsNonBloquants) override;
  TRef<IResultat> EnleverTableauDElevesDuGroupeSurLeDomaine(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroGroupe,
      const TypeDomaine& ADomaine, bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
      TypeOptionOperationTableau AOption) override;
  // Five bools follow the dates, and the third, AChangerAPartirDerniereNote, exists in no joining
  // method. Keep it in mind when adapting a call written for AffecterLEleveAuGroupeEntreLesDates.
  void ChangerLEleveDeGroupeEntreLesDates(
      uint32_t ANumeroEleve, uint32_t ANumeroGroupeAvant, uint32_t ANumeroGroupeApres,
      TDateTime ADateDebut, TDateTime ADateFin, bool AAccepterAjoutPartielPourPresenceClasse,
      bool AAutoriserCreationParties, bool AChangerAPartirDerniereNote,
      bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) override;
  // AGenreRessources says what the numbers of both tables are, groups or class parts; any other
  // kind raises EOperationNonApplicable. The first table is what the pupil joins, the second what
  // he keeps if he is already there. ADatesAjoutees receives the days the class was given, and
  // groups and parts are changed over those days only.
  void AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
      uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
      const std::vector<uint32_t>& ATableauRessources, TDateTime ADateDebut, TDateTime ADateFin,
      bool AAccepterAjoutClassePartiel, bool AAutoriserCreationPartiesNonGAEV,
      bool AAjoutGroupesPossibles, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
      bool ASubstitutsNonBloquants, bool AConserverGroupesGAEVSiPasChangementClasse,
      const std::vector<uint32_t>& ATableauRessourcesNonGAEVAConserver,
      TIntervalDatetimeDynArray& ADatesAjoutees) override;
  // AAccepterAjoutClassePartiel has a second effect here: besides being passed down for each
  // interval, it lets the run go on to the next interval when one of them raises. Without it the
  // first failure ends the whole run.
  void AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
      uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
      const std::vector<uint32_t>& ATableauRessources,
      const TIntervalDatetimeDynArray& ATableauIntervalles, bool AAccepterAjoutClassePartiel,
      bool AAutoriserCreationPartiesNonGAEV, bool AAjoutGroupesPossibles, bool AGestionEleveDelegue,
      bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
      bool AConserverGroupesGAEVSiPasChangementClasse,
      const std::vector<uint32_t>& ATableauRessourcesNonGAEVAConserver,
      TIntervalDatetimeDynArray& ADatesAjoutees) override;
  // Departures and arrivals are given together for the same weeks, and PartiesGAEVDuCours answers
  // for either direction through its AAjout argument. The parts concerned depend on the pupil, so
  // they cannot be worked out once for the whole course.
  void ModifierLesElevesDuCoursGAEVSurLeDomaine(uint32_t ANumeroCours,
                                                const TypeDomaine& ADomaineModification,
                                                const std::vector<uint32_t>& AElevesAEnlever,
                                                const std::vector<uint32_t>& AElevesAAjouter,
                                                bool AForcerSuppressionNotes) override;
  void TraiterLesRessourcesDesElevesPourFabricationBaseExempleCV(TDateTime ADecalage,
                                                                 TDateTime AAncienneDerniereDate,
                                                                 TDateTime ADerniereDate) override;

  // The output arguments match the fields of TAjoutGroupe below, except Erreur, which has no
  // counterpart here. A new cause or list therefore needs a place in both.
  void VerifierAjoutEleveGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                const TIntervalDatetimeDynArray& AIntervalles,
                                bool AAutoriserCreationParties, bool ASubstitutsNonBloquants,
                                bool AForcerSuppressionNotes,
                                TypeCausesRefusAjoutEleveGroupe& ACauses, bool& ACreationPartie,
                                std::vector<uint32_t>& APartiesGenantes,
                                std::vector<uint32_t>& APartiesSubstituts,
                                TIntervalDatetimeDynArray& AIntervallesAjoutes) override;
  // The eleven output arguments correspond one to one to the fields of TVerificationAjoutPartie,
  // but in a different order: AHorsPresence and AClassePartielle come last here and stand among
  // the flags there. Match them by name when copying.
  void VerifierAjoutElevePartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut,
                                TDateTime ADateFin, bool AAccepterAjoutPartiel,
                                bool& ADatesIncoherentes, bool& ASansClasse, bool& AMauvaiseClasse,
                                std::vector<uint32_t>& APartiesGenantes,
                                std::vector<uint32_t>& APartiesSubstituts,
                                TIntervalDatetimeDynArray& AIntervallesGenants,
                                TIntervalDatetimeDynArray& AIntervallesSubstituts,
                                TDateTime& ADateNoteGenantes, TDateTime& ADateNoteSubstituts,
                                bool& AHorsPresence, bool& AClassePartielle) override;

  // What a pupil's entry into a part meets, found without changing anything.
  struct TVerificationAjoutPartie {
    // The flags start false, meaning nothing found, and are independent, so one check can report
    // several obstacles at once.
    bool DatesIncoherentes = false;
    bool SansClasse = false;
    bool MauvaiseClasse = false;
    bool HorsPresence = false;
    bool ClassePartielle = false;
    std::vector<uint32_t> PartiesGenantes;
    // Kept apart from PartiesGenantes because ASubstitutsNonBloquants lets a caller treat
    // substitutes differently from parts that are truly in the way. The intervals and grade dates
    // below are split the same way.
    std::vector<uint32_t> PartiesSubstituts;
    TTableauIntervalDateTime IntervallesGenants;
    TTableauIntervalDateTime IntervallesSubstituts;
    // Starts at 0, the value DerniereEvaluationDeLEleve also uses for no date found, so test for 0
    // before treating it as a day.
    TDateTime DateNoteGenantes = 0;
    TDateTime DateNoteSubstituts = 0;
  };
  // Takes no AForcerSuppressionNotes: grades in the way are reported through their dates, and
  // whether they may go is left to the caller. The result comes back by value, so nothing from an
  // earlier check can remain in it.
  TVerificationAjoutPartie VerifierAjoutDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1,
                                                   TDateTime AD2, bool AAccepterAjoutPartiel);

  // What a pupil's entry into a group gave, or would give in a trial.
  struct TAjoutGroupe {
    TypeCausesRefusAjoutEleveGroupe Causes;
    bool Erreur = false;  // a part check stopped the entry
    // In a trial this tells that a part would have to be created, and no number is given for it.
    bool CreationPartie = false;
    std::vector<uint32_t> PartiesGenantes;
    std::vector<uint32_t> PartiesSubstituts;
    // The periods of the entry, which can be shorter or more numerous than the ones asked for when
    // a partial entry is accepted.
    TTableauIntervalDateTime Ajoutees;
  };
  // AAjout is filled also when the entry is refused.
  void AjouterEleveGroupe(uint32_t AGroupe, uint32_t AEleve,
                          const TTableauIntervalDateTime& AIntervalles,
                          bool AAutoriserCreationParties, bool ASubstitutsNonBloquants,
                          bool AAccepterAjoutPartielPourPresenceClasse,
                          bool AForcerSuppressionNotes, bool AEssai, bool AMiseAJourServices,
                          TAjoutGroupe& AAjout);

 protected:
  void DeclarerProxies() override;

 private:
  // The method is const but the reference is not, so even a const member can change relation rows
  // through it. The const on a method of this class is no promise that the pupil's rows stay
  // untouched.
  TXiRelationRessourceEleve& Liens() const;
  // Both dates are read and written. Call it before any other step and use the adjusted pair from
  // then on; mixing raw and adjusted bounds would make the reading of former groups and the class
  // change cover different days.
  void NormaliserDatesPresence(uint32_t AEleve, bool AOuvert, TDateTime& ADebut,
                               TDateTime& AFin) const;
  void ModifierDateDebutRelation(uint32_t ARelation, bool APropagerAuxParties, TDateTime ADate);
  // Kind and resource are both needed because numbers are only meaningful within a kind, and two
  // rows that touch but point to different resources have to remain two rows.
  void FusionnerRelationsContigues(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                   TDateTime AD1, TDateTime AD2);
  void AffecterClasseEntreDates(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2,
                                bool AAccepterAjoutPartiel, bool AForcerSuppressionNotes);
  // Adds to AffecterClasseEntreDates the delegate duty, the fate of emptied parts and the days
  // obtained. Pass ASupprimerPartiesVides as false when other joins follow in the same operation,
  // as the combined move does: a generated part emptied by the class change may be wanted again a
  // moment later.
  void ChangerClasseEntreDates(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2,
                               bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
                               bool AForcerSuppressionNotes, bool ASupprimerPartiesVides,
                               TIntervalDatetimeDynArray& ADatesAjoutees);
  void TraiterNotes(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2,
                    bool AForcerSuppressionNotes);
  // Needed after a class change because a part belongs to one class: a membership in a part of the
  // former class would otherwise outlive the pupil's presence in that class.
  void EnleverPartiesHorsClasse(uint32_t AEleve, bool AForcerSuppressionNotes, TDateTime AD1,
                                TDateTime AD2, bool ASupprimerPartiesVides);
  // AGAEV defaults to false, so a call made for a GAEV change has to say so explicitly.
  void MarquerEleveModifie(uint32_t AEleve, TDateTime AD1, TDateTime AD2, bool AGAEV = false);
  // Internship sessions follow the pupil to the resource he joins; when he joins none, the
  // sessions that no longer reach him go to his class of the year, else his internships go.
  void TraiterStagesApresChangement(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                    const std::vector<uint32_t>& AAnciennes,
                                    const TTableauIntervalDateTime& AIntervalles);
  // The pupil's booklet correspondences after a class change.
  void TraiterCorrespondancesLivret(uint32_t AEleve, uint32_t AClasseAvant, uint32_t AClasseApres);
  // Takes only the pupil, so no date or group narrows what goes. The next two methods are the
  // narrower choices.
  void SupprimerCorrespondancesLivret(uint32_t AEleve);
  void SupprimerCorrespondancesInactives(uint32_t AEleve);
  // Those of the pupil's correspondences whose grading service belongs to one of the groups.
  void SupprimerCorrespondancesDeGroupes(uint32_t AEleve, const std::vector<uint32_t>& AGroupes);
  TTableauIntervalDateTime PeriodesDansClasses(uint32_t AEleve, uint32_t AClasse, TDateTime AD1,
                                               TDateTime AD2);
  // An empty result means the pupil is not in the resource at any moment of the dates;
  // GroupesDeLEleve relies on exactly that to decide on membership.
  TTableauIntervalDateTime PeriodesDansRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                                 uint32_t ARessource, TDateTime AD1, TDateTime AD2);
  // Gives class numbers without their dates. Use the period methods above when the moment of each
  // class matters.
  std::vector<uint32_t> ClassesEntre(uint32_t AEleve, TDateTime AD1, TDateTime AD2);
  // Those of AGroupes the pupil is in at some moment of [AD1, AD2].
  std::vector<uint32_t> GroupesDeLEleve(uint32_t AEleve, const std::vector<uint32_t>& AGroupes,
                                        TDateTime AD1, TDateTime AD2);
  // The combined move asks this for each part the pupil follows, to leave GAEV parts alone when
  // the caller wants them kept.
  bool PartieEstGaev(uint32_t APartie) const;
  // The school-year weeks in which the pupil is in the resource.
  TypeDomaine SemainesDansRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                    uint32_t ARessource);
  // The weeks travel with the part because a pupil's class can change inside the domain. If he is
  // in one class for weeks 1 to 10 and in another for 11 to 20, joining concerns parts of both
  // classes, each over its own weeks.
  struct TPartieGAEVDuCours {
    uint32_t Partie = 0;
    TypeDomaine Semaines;
  };
  // Leaving (AAjout false): the course's GAEV parts the pupil follows it through within the
  // weeks, ABloquant when he also follows it through his class or a part that is not GAEV.
  // Joining: the course's GAEV parts of his classes of those weeks, each with its weeks there.
  std::vector<TPartieGAEVDuCours> PartiesGAEVDuCours(uint32_t ACours, const TypeDomaine& ASemaines,
                                                     uint32_t AEleve, bool AAjout, bool& ABloquant);
  // Takes several intervals but returns one date, so the answer does not tell which interval it
  // came from.
  TDateTime DerniereNoteDansGroupes(uint32_t AEleve, const std::vector<uint32_t>& AGroupes,
                                    const TTableauIntervalDateTime& AIntervalles);
  // The days, ascending, of the pupil's grades and evaluations in the group over [AD1, AD2],
  // absences left out.
  std::vector<TDateTime> JoursNotesEtEvaluationsDansGroupe(uint32_t AEleve, uint32_t AGroupe,
                                                           TDateTime AD1, TDateTime AD2);
  // The pupil's periods in the group's components over [AD1, AD2].
  TTableauIntervalDateTime PeriodesDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime AD1,
                                              TDateTime AD2);
  // The counterpart of DerniereNoteDansGroupes with part numbers instead of group numbers. The
  // signatures are otherwise identical, so passing the wrong kind of list still compiles.
  TDateTime DerniereNoteDansParties(uint32_t AEleve, const std::vector<uint32_t>& AParties,
                                    const TTableauIntervalDateTime& AIntervalles);
  // The pupil's grades, then his evaluations, in the groups over the days: refused unless
  // forced when they are not absences, deleted otherwise.
  void TraiterNotesGroupes(uint32_t AEleve, const std::vector<uint32_t>& AGroupes, TDateTime AD1,
                           TDateTime AD2, bool AForcerSuppressionNotes);
  // The second half of the handling of grades in groups. Since a refusal can come from the
  // evaluations after the grades were dealt with, both belong in one transaction.
  void TraiterEvaluationsGroupes(uint32_t AEleve, const std::vector<uint32_t>& AGroupes,
                                 TDateTime AD1, TDateTime AD2, bool AForcerSuppressionNotes);
  // Each of the pupil's evaluation results dated within [AD1, AD2], with its evaluation.
  void PourEvaluationsDeLEleve(
      uint32_t AEleve, TDateTime AD1, TDateTime AD2,
      const std::function<void(uint32_t, const TypeRelationEvaluationEleve&,
                               const TypeEvaluation&)>& AAction);
  // The group an evaluation is made in: its own resource, or its grading service's group; 0.
  uint32_t GroupeDEvaluation(const TypeEvaluation& AEvaluation);
  // The day of the pupil's last evaluation within [AD1, AD2] that is not an absence; 0 if none.
  TDateTime DerniereEvaluationDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2);
  // The pupil's evaluations within [AD1, AD2] whose evaluation AConcernee accepts: refused
  // unless forced when they are not absences, deleted otherwise.
  void TraiterEvaluations(uint32_t AEleve,
                          const std::function<bool(const TypeEvaluation&)>& AConcernee,
                          TDateTime AD1, TDateTime AD2, bool AForcerSuppressionNotes);
  // AVerifier sits in the middle of six consecutive bools, where a shifted argument goes
  // unnoticed. Passing false puts the burden on the caller: what VerifierAjoutDansPartie would
  // have found must already be known.
  void AjouterElevePartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1, TDateTime AD2,
                          bool AAccepterAjoutPartielPourPresenceClasse,
                          bool AAffecterEleveSiSansClasse, bool AVerifier,
                          bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
                          bool ASubstitutsNonBloquants);
  // AGroupes is supplied by the caller because the former groups have to be read before anything
  // is removed. The combined move takes them before the class change, and passes false for
  // ASupprimerPartiesVides so that its single sweep comes at the end.
  void EnleverElevePartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1, TDateTime AD2,
                          bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
                          bool ASupprimerPartiesVides, const std::vector<uint32_t>& AGroupes);
  // Generated parts live as long as they hold pupils: every one left without a membership row
  // goes, in ascending number.
  void SupprimerPartiesGenereesVides();
  void AppliquerSubstitutionsParties(uint32_t AEleve, uint32_t APartie, TDateTime AD1,
                                     TDateTime AD2);
  // The new part has no membership row yet, and SupprimerPartiesGenereesVides removes every
  // generated part in that state. Give the part its pupil before the next sweep, or the returned
  // number points to nothing.
  uint32_t CreerPartieGeneree(const std::string& ANom, uint32_t AClasse, bool AGAEV);
  // Works for one class because a group is joined through a part of the pupil's class: a pupil who
  // changes class within the period needs another part on each side of the change. The pupil comes
  // first here, whereas AjouterEleveGroupe takes the group first; both are uint32_t, so a swap
  // compiles.
  void AjouterEleveGroupePourClasse(uint32_t AEleve, uint32_t AGroupe, uint32_t AClasse,
                                    const TTableauIntervalDateTime& AIntervalles,
                                    bool AAutoriserCreationParties, bool ASubstitutsNonBloquants,
                                    bool AAccepterAjoutPartiel, bool AForcerSuppressionNotes,
                                    bool AEssai, bool AMiseAJourServices, TAjoutGroupe& AAjout);
  // Returns one part for all of AIntervalles together, so a candidate has to be judged on the
  // whole set and not on the first interval.
  uint32_t ChoisirPartieDuGroupe(uint32_t AEleve, bool AGAEV,
                                 const std::vector<uint32_t>& ACandidates,
                                 const TTableauIntervalDateTime& AIntervalles,
                                 bool AAccepterAjoutPartiel, bool AForcerSuppressionNotes,
                                 bool ASubstitutsNonBloquants, TAjoutGroupe& AAjout);
  // The kind is needed beside the number because a group's component is identified by both.
  TTableauIntervalDateTime EnleverEleveComposante(uint32_t AEleve, TypeGenreRessource AGenre,
                                                  uint32_t AComposante, TDateTime ADebut,
                                                  TDateTime AFin, bool AForcerSuppressionNotes);
  // Runs AOperation over the dates of each week of ADomaine, in order, in one transaction.
  void ParSemaines(const TypeDomaine& ADomaine,
                   const std::function<void(TDateTime, TDateTime)>& AOperation);
};

}  // namespace calvane
