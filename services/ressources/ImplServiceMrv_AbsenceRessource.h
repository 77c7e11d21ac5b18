#pragma once

// The absences of teachers, groups, classes, class parts and rooms. Within a resource the
// absences never overlap: a creation first carves its range out of the resource's absences.
// An absence cancels the courses under it, or takes the absent resource out of a substitute
// that has others; an outing of pupils links its accompanying teachers, who get absences of
// their own. The timetable-change listener is told after every change. Main thread only.

#include <functional>
#include <map>
#include <vector>

#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRequetesAbsenceRessource;
struct TypeInfoCoursSousAbsence;
class TXiRelationAbsenceRessourceProf;
struct IServiceRelationAbsenceRessourceProf;

class TServiceAbsenceRessource : public TServiceMorvex,
                                 public virtual IServiceAbsenceRessource,
                                 public virtual IServiceCorrectionAbsenceRessource {
  CALVANE_CLASSE(TServiceAbsenceRessource, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAbsenceRessource, IServiceCorrectionAbsenceRessource)

 public:
  using TServiceMorvex::TServiceMorvex;

  bool TesterSuperpositions(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                            bool& ASuperpositionsMotifsDifferents, bool& ASuperpositionsMemeMotif,
                            TRef<IErreur>& AErreur) override;
  void CorrigerSuperpositions(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                              bool& ACorrection, bool AMemeMotif) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiAbsenceRessource& Absences() const;
  TXiRelationAbsenceRessourceProf& Liens() const;
  // The links are made and removed through their own service.
  TRef<IServiceRelationAbsenceRessourceProf> Relations() const;
  TRequetesAbsenceRessource& Requetes() const;

  // A new row over ADebut..AFin, with the cancellations of its courses when AAvecAnnulations;
  // AAnnulerAussi cancels substitutes too instead of taking the resource out of them.
  uint32_t CreerLigne(uint32_t ADebut, uint32_t AFin, uint32_t AMotif, TypeGenreRessource AGenre,
                      uint32_t ARessource, bool AAvecAnnulations, bool AAnnulerAussi);
  // The row keeps its Ident and takes the new places and resource.
  void ReecrireLigne(uint32_t AAbsence, uint32_t ADebut, uint32_t AFin, uint32_t AMotif,
                     TypeGenreRessource AGenre, uint32_t ARessource, bool AAnnulerAussi);
  void CreerAnnulations(uint32_t AAbsence, bool AAnnulerAussi);
  void Desannuler(uint32_t AAbsence, bool ASupprimerSubstitutsStandard);
  // Takes ADebut..AFin out of the resource's absences, keeping the parts outside.
  void Decouper(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin);
  void Lier(uint32_t AAbsence, uint32_t AProf);
  void SupprimerLiens(uint32_t AAbsence);
  void VerifierRessource(TypeGenreRessource AGenre, uint32_t ARessource) const;
  // Finds and corrects the resource's overlaps of one kind; true when it found some, each one
  // recorded under AErreur.
  bool CorrigerSuperpositionsDeGenre(TypeGenreRessource AGenre, uint32_t ARessource,
                                     bool AMemeMotif, TRef<IErreur>& AErreur);

  // The substitutes of the courses under an absence about to go: those the absence alone
  // made lose the weeks, the others get the absent resources back afterwards.
  struct TRendu {
    uint32_t Substitut;
    int32_t Semaine;
    std::vector<TypeGenreRessourceEtNumero> Ressources;
  };
  struct TSubstitutsLies {
    std::map<uint32_t, TypeDomaine> Perdues;
    std::vector<TRendu> Rendus;
  };
  TSubstitutsLies CollecterSubstitutsLies(
      uint32_t AAbsence, const std::function<bool(const TypeInfoCoursSousAbsence&)>& AFiltre);
  void EnleverSemainesPerdues(const TSubstitutsLies& ALies);
  void RendreRessources(const TSubstitutsLies& ALies);
  // Takes the week places AP1..AP2 of the weeks ADomaine out of the absence, re-creating what
  // is left of it week by week.
  void RetirerPlacesSemaine(uint32_t AAbsence, uint32_t AP1, uint32_t AP2,
                            const TypeDomaine& ADomaine, bool AGererSubstitutsLies,
                            bool ASupprimerSubstitutsStandard);

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_ABSENCE_RESSOURCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceAbsenceRessource(CALVANE_PP_DECLARER_OPERATION_ABSENCE_RESSOURCE)
#undef CALVANE_PP_DECLARER_OPERATION_ABSENCE_RESSOURCE
};

}  // namespace calvane
