/*
 * Declares four services over four tables: evaluations, historical evaluations, the links from an
 * evaluation to what it assesses, and the pupils' results. A result is created on the number of a
 * link, and a link on the number of an evaluation, so the order of creation is evaluation, link,
 * result. The single creations give the new number back through ANumeroCree, while the CreerListe
 * methods give none back. The methods ending in Tableau take a vector of row numbers and an option
 * that governs errors along the way.
 */
#pragma once

// The competence evaluations, their links to what they assess and the pupils' results, over
// the base's tables. Each reaches the others through the base's accessors for its cascades.
// "Today" comes from an injectable clock. Main thread only.

#include <functional>

#include "services/interfaces/competences/ServiceEvaluation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Declares no field of its own: the rows live in the base's table, reached through Evaluations().
class TServiceEvaluation : public TServiceMorvex, public virtual IServiceEvaluation {
  CALVANE_CLASSE(TServiceEvaluation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEvaluation)

 public:
  using TServiceMorvex::TServiceMorvex;

  // AEvaluation is a non-const reference, so the caller's record may come back changed.
  void CreerSurModele(TypeEvaluation& AEvaluation, uint32_t& ANumeroCree) override;
  // The author is passed as a kind and a number, which have to be kept together. The evaluation is
  // attached to a service here, whereas CreerDePersonnel takes a resource and a subject instead.
  void CreerDeProfesseur(TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
                         uint32_t ANumeroService, const std::string& ALibelle,
                         uint32_t& ANumeroCree) override;
  // The resource, like the author, is a kind followed by a number. The numbers share the type
  // uint32_t, so the compiler does not notice two of them swapped at a call.
  void CreerDePersonnel(TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
                        TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                        uint32_t ANumeroMatiere, const std::string& ALibelle,
                        uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroEvaluation, const std::string& ALibelle) override;
  void ModifierDescriptif(uint32_t ANumeroEvaluation, const std::string& ADescriptif) override;
  void ModifierDateValidation(uint32_t ANumeroEvaluation, TDateTime ADateValidation) override;
  void ModifierAcquiseParDefaut(uint32_t ANumeroEvaluation, bool AAcquiseParDefaut) override;
  void ModifierServiceLVE(uint32_t ANumeroEvaluation, uint32_t ANumeroServiceLVE) override;
  void ModifierDatePublication(uint32_t ANumeroEvaluation, TDateTime ADatePublication) override;
  void ModifierPrive(uint32_t ANumeroEvaluation, bool APrive) override;
  void ModifierGroupe(uint32_t ANumeroEvaluation, uint32_t ANumeroGroupe) override;
  // Returns nothing, unlike SupprimerTableau, so a caller gets no IResultat to look at after a
  // group change.
  void ModifierGroupeTableau(const std::vector<uint32_t>& ATableauEvaluation,
                             uint32_t ANumeroGroupe, TypeOptionOperationTableau AOption) override;
  void Antidater(uint32_t ANumeroEvaluation, TDateTime ADate) override;
  void AntidaterTableau(const std::vector<uint32_t>& ATableauEvaluations, TDateTime ADate,
                        TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroEvaluation) override;
  // The IResultat returned is the caller's account of the array operation; the single Supprimer
  // has none.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEvaluations,
                                   TypeOptionOperationTableau AOption) override;
  void ModifierService(uint32_t ANumeroEvaluation, uint32_t ANumeroService) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The accessor is const yet returns a modifiable table, so a const method of the service can
  // still write rows through it.
  TXiEvaluation& Evaluations() const;
  // The change comes in as a function that edits a TypeEvaluation in place, which lets setters of
  // different fields share one path.
  void Modifier(uint32_t ANumero, const std::function<void(TypeEvaluation&)>& AChangement);
};

// Works on TXiEvaluationHistorique, a table apart from TXiEvaluation, so a number from one service
// means nothing to the other.
class TServiceEvaluationHistorique : public TServiceMorvex,
                                     public virtual IServiceEvaluationHistorique {
  CALVANE_CLASSE(TServiceEvaluationHistorique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEvaluationHistorique)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeEvaluationHistorique& AEvaluationHistorique,
                      uint32_t& ANumeroCree) override;
  // Takes a whole record, where ModifierNumeroIndividu takes just the individual and its kind.
  void ModifierSurModele(uint32_t ANumeroEvaluationHistorique,
                         TypeEvaluationHistorique& AEvaluationHistorique) override;
  // The number comes before the kind here, the reverse of the order in TServiceEvaluation's
  // creation methods.
  void ModifierNumeroIndividu(uint32_t ANumeroEvaluationHistorique, uint32_t ANumeroIndividu,
                              TypeGenreIndividuAuteur AGenreIndividu) override;
  TRef<IResultat> ModifierNumeroIndividuTableau(
      const std::vector<uint32_t>& ATableauEvaluationHistorique, uint32_t ANumeroIndividu,
      TypeGenreIndividuAuteur AGenreIndividu, TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroEvaluationHistorique) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEvaluationsHistoriques,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiEvaluationHistorique& Evaluations() const;
};

// Holds the links between an evaluation and a sub-item, a competence or a pillar element. It is
// the one service here with a field of its own, the clock.
class TServiceRelationEvaluationSousItem : public TServiceMorvex,
                                           public virtual IServiceRelationEvaluationSousItem {
  CALVANE_CLASSE(TServiceRelationEvaluationSousItem, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEvaluationSousItem)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Declared on the concrete class and not as an override, so the code that installs a clock needs
  // the class itself and not just its interface. The function is kept for later calls, so what it
  // captures must live as long as the service or until another clock is set.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // The three CreerAvec methods differ in the target of the link and share one parameter list, so
  // passing a competence number to this one compiles without complaint. The evaluation is given by
  // kind as well as number, since this header has two evaluation tables.
  void CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation,
                         uint32_t ANumeroSousItem, uint32_t& ANumeroCree) override;
  void CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation,
                           uint32_t ANumeroCompetence, uint32_t& ANumeroCree) override;
  void CreerAvecElementPilier(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation,
                              uint32_t ANumeroElementPilier, uint32_t& ANumeroCree) override;
  // The links arrive as const records and no numbers are returned, so a caller that needs the new
  // numbers has to look them up afterwards.
  void CreerListe(const std::vector<TypeRelationEvaluationSousItem>&
                      ATableauRelationsEvaluationSousItem) override;
  void PostTraitementSurAcquisParDefaut(TypeGenreEvaluation AGenreEvaluation,
                                        uint32_t ANumeroEvaluation,
                                        uint32_t ANumeroRelationESI) override;
  void Supprimer(uint32_t ANumeroRelationEvaluationSousItem) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEvaluationSousItem,
                                   TypeOptionOperationTableau AOption) override;
  // Takes no TypeOptionOperationTableau, unlike SupprimerTableau, so the caller has no say in how
  // errors are handled.
  TRef<IResultat> SupprimerRelationsEtNettoyerEvaluations(
      const std::vector<uint32_t>& ATableauRelationsEvaluationSousItem) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationEvaluationSousItem& Relations() const;
  // Takes the link by non-const reference and returns a row number, so the record passed in may be
  // changed on the way.
  uint32_t CreerLien(TypeRelationEvaluationSousItem& ALien);

  // Empty until SetMaintenant is called, as the inherited constructors do not fill it. Calling an
  // empty std::function throws std::bad_function_call.
  std::function<TDateTime()> FMaintenant;
};

// A result ties a pupil and an acquisition level to a link, not directly to an evaluation.
class TServiceRelationEvaluationEleve : public TServiceMorvex,
                                        public virtual IServiceRelationEvaluationEleve {
  CALVANE_CLASSE(TServiceRelationEvaluationEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEvaluationEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The first three numbers have the same type, so their order at the call matters: link, pupil,
  // level.
  void Creer(uint32_t ANumeroRelationEvaluationSousItem, uint32_t ANumeroEleve,
             uint32_t ANumeroNiveauDAcquisition, TDateTime ADateEvaluation,
             uint32_t& ANumeroCree) override;
  void ModifierNiveauDAcquisition(uint32_t ANumeroRelationEvaluationEleve,
                                  uint32_t ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(
      const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
      uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) override;
  void ModifierDateEvaluation(uint32_t ANumeroRelationEvaluationEleve,
                              TDateTime ADateEvaluation) override;
  TRef<IResultat> ModifierDateEvaluationTableau(
      const std::vector<uint32_t>& ATableauRelationsEvaluationEleve, TDateTime ADateEvaluation,
      TypeOptionOperationTableau AOption) override;
  void ModifierObservation(uint32_t ANumeroRelationEvaluationEleve,
                           const std::string& AObservation) override;
  TRef<IResultat> ModifierObservationTableau(
      const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
      const std::string& AObservation, TypeOptionOperationTableau AOption) override;
  void CreerListe(
      const std::vector<TypeRelationEvaluationEleve>& ATableauRelationsEvaluationEleve) override;
  void Supprimer(uint32_t ANumeroRelationEvaluationEleve) override;
  // Deleting an acquisition level calls this with the results that carry it and
  // OOT_ContinuerSiErreur, so a change here also affects TServiceNiveauDAcquisition::Supprimer.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationEvaluationEleve& Resultats() const;
};

}  // namespace calvane
