#pragma once

#include <functional>

#include "sessions/ent/RequeteHttpAccueilENT.h"

namespace calvane {

class TBaseXi;

// The ENT home data's view of a loaded school base: the school year, the children of a
// responsible person with their logins, the pupil's grades, absences, lateness and infirmary
// visits, punitions, sanctions and observations with the school-life publication settings, the
// homework book and the competence levels. Main thread.
class TDonneesAccueilENTBase : public TObjetInterfacable, public virtual IDonneesAccueilENT {
  CALVANE_CLASSE(TDonneesAccueilENTBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDonneesAccueilENT)

 public:
  using TypeMaintenant = std::function<TDateTime()>;

  // AMaintenant null: the current date and time.
  explicit TDonneesAccueilENTBase(TBaseXi& ABase, TypeMaintenant AMaintenant = nullptr)
      : FBase(ABase), FMaintenant(std::move(AMaintenant)) {}

  TDateTime PremiereDateAnnee() override;
  TDateTime DerniereDateAnnee() override;
  // In the order of the links, children whose row cannot be read left out.
  std::vector<TypeEnfantAccueilENT> Enfants(uint32_t AResponsable) override;
  // One entry per grade row of the pupil whose assessment can be read, in the order of the
  // grade table; the grade and the scale as the web client writes them, the grading service's
  // label, the assessment's main period and whether it is one of the pupil's classes' periods.
  std::vector<TypeDevoirAccueilENT> Devoirs(uint32_t AEleve) override;
  // The pupil's acquisition levels, in the order of their tables: domains, competence items,
  // sub-items, then the levels of assessments; each with its pillar, its label, the subject of
  // the pupil's pillar relation (of the assessment's service for an assessment) and the page's
  // step, pillar and service. A row without a readable level is left out.
  std::vector<TypeAcquisitionAccueilENT> Acquisitions(uint32_t AEleve) override;
  // The homework-book rows of the pupil's courses (placed or imposed, of the timetable's
  // teaching kinds), course by course and week by week over the weeks of the dates, each with
  // its course's subject and date in that week, its course contents and whether the pupils see
  // it (published, or its course has begun).
  std::vector<TypeCahierDeTextesAccueilENT> CahiersDeTextesDesCours(uint32_t AEleve,
                                                                    TDateTime ADebut,
                                                                    TDateTime AFin) override;
  // A row dated by its first week.
  std::optional<TypeCahierDeTextesAccueilENT> CahierDeTextes(uint32_t ANumero) override;
  // The work due between the days, in the order of its table, of rows the pupils see, given to
  // the pupil by name or, when it names nobody, to those who follow its course in the row's
  // weeks.
  std::vector<TypeTravailAFaireAccueilENT> TravauxAFaire(uint32_t AEleve, TDateTime ADebut,
                                                         TDateTime AFin) override;
  // Absences, lateness, punitions (the exclusions from lessons, then the others), sanctions,
  // observations (by date, signed by their teacher or staff author; the base keeps no subject
  // nor private flag for them) and infirmary visits of the period, each punition, sanction and
  // observation with its publication flag.
  TypeVieScolaireAccueilENT VieScolaire(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) override;
  // The options of the school-life tab; observations for the parents' space only.
  TypePublicationVieScolaireAccueilENT PublicationVieScolaire(TypeGenreEspace AEspace) override;
  // Every kind is shown by the school-life tab, whose settings publish it.
  TypeGenreOngletInternet OngletVieScolaire(const std::string&) override {
    return TypeGenreOngletInternet::Onglet_Absences;
  }

 private:
  std::optional<TypeCahierDeTextesAccueilENT> LireCahierDeTextes(uint32_t ANumero,
                                                                 int32_t ASemaine);
  std::vector<TypeDocumentJointAccueilENT> DocumentsDeLElement(int32_t AGenre, uint32_t AElement);

  TBaseXi& FBase;
  TypeMaintenant FMaintenant;
};

}  // namespace calvane
