#pragma once

// The only place where a pupil's classes change: the class rows between two dates, merged when
// they touch, with the grades of the classes left, the pupil's marking for the timetable, its
// competences and delegate duty following. The class parts and groups are not served yet and
// refuse as not applicable. Main thread only.

#include <cstdint>
#include <vector>

#include "schooldata/calendrier/IntervalDateTime.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiRelationRessourceEleve;

class TServiceGestionRessourcesDeleve : public TServiceMorvex,
                                        public TServiceGestionRessourcesDeleveNonApplicable {
  CALVANE_CLASSE(TServiceGestionRessourcesDeleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionRessourcesDeleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void AffecterLEleveALaClasseEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                            TDateTime ADateDebut, TDateTime ADateFin,
                                            bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
                                            bool AForcerSuppressionNotes,
                                            TIntervalDatetimeDynArray& ADatesAjoutees) override;
  TRef<IResultat> AffecterTableauDElevesALaClasseEntreLesDates(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroClasse, TDateTime ADateDebut,
      TDateTime ADateFin, bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
      bool AForcerSuppressionNotes, TypeOptionOperationTableau AOption) override;
  void EnleverLEleveDeSesClassesEntreLesDates(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                              TDateTime ADateFin, bool AGestionEleveDelegue,
                                              bool AForcerSuppressionNotes) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationRessourceEleve& Liens() const;
  void NormaliserDatesPresence(uint32_t AEleve, bool AOuvert, TDateTime& ADebut,
                               TDateTime& AFin) const;
  void ModifierDateDebutRelation(uint32_t ARelation, bool APropagerAuxParties, TDateTime ADate);
  void FusionnerRelationsContigues(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                   TDateTime AD1, TDateTime AD2);
  void AffecterClasseEntreDates(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2,
                                bool AAccepterAjoutPartiel, bool AForcerSuppressionNotes);
  void ChangerClasseEntreDates(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2,
                               bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
                               bool AForcerSuppressionNotes,
                               TIntervalDatetimeDynArray& ADatesAjoutees);
  void TraiterNotes(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2,
                    bool AForcerSuppressionNotes);
  void RefuserPartiesHorsClasse(uint32_t AEleve, TDateTime AD1, TDateTime AD2);
  void MarquerEleveModifie(uint32_t AEleve, TDateTime AD1, TDateTime AD2);
  void RefuserEtapesNonServies(uint32_t AEleve, uint32_t AClasseAvant, uint32_t AClasseApres);
  TTableauIntervalDateTime PeriodesDansClasses(uint32_t AEleve, uint32_t AClasse, TDateTime AD1,
                                               TDateTime AD2);
};

}  // namespace calvane
