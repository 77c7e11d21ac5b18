#pragma once

// The short label that tells why a course differs from the normal timetable
// over some weeks: cancelled, teacher or class absent, cancelled for a
// council, moved, exceptional, maintained, modified, replaced, room changed,
// to be dealt with, or the label the school attached to the course.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"

namespace calvane {

class TRequetesJourFerie;
class TRequetesSubstituts;
class TRequetesVisuProfesseur;
class TXiAbsenceRessource;
class TXiMotifAbsenceRessource;
class TXiCours;
class TXiRelationCoursEtiquette;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

struct TSourcesVisuEtiquetteCours {
  TXiEtiquetteCours& Etiquettes;
  TXiCours& Cours;
  TXiAnnulationCours& Annulations;
  TXiAbsenceRessource& Absences;
  TXiMotifAbsenceRessource& Motifs;
  TRequetesSubstituts& Substituts;
  TXiRelationCoursEtiquette& RelationsEtiquettes;
  TXiRelationCoursRessource& RelationsRessources;
  TXiRelationCoursSubstitut& RelationsSubstituts;
  const TRequetesVisuProfesseur& Professeurs;
  // The weeks on which a course falls on a bank holiday; none without it.
  TRequetesJourFerie* JoursFeries = nullptr;
};

class TRequetesVisuEtiquetteCours : public TRequetesXi {
  CALVANE_CLASSE(TRequetesVisuEtiquetteCours, TRequetesXi)

 public:
  // Keeps the references; owns nothing.
  explicit TRequetesVisuEtiquetteCours(const TSourcesVisuEtiquetteCours& ASources)
      : FSources(ASources) {}

  // The standard label that applies to the course over the weeks;
  // OCEC_Utilisateur for none. AAbsenceProfesseurSansMotifCommun tells that
  // teachers' absences with different motives cancel it.
  TypeOrigineCreationEtiquetteCours OrigineEtiquette(uint32_t ACours, const TypeDomaine& ASemaines,
                                                     bool AAvecDetail,
                                                     bool& AAbsenceProfesseurSansMotifCommun);
  // The text of that label: with AParGenre the variant of the kind whose
  // timetable is shown, else its reason. With AAvecDetail a replacement names
  // the teachers it replaces.
  std::string LibelleEtiquette(uint32_t ACours, const TypeDomaine& ASemaines, bool AAvecDetail,
                               bool AParGenre, TypeGenreRessource AGenre);
  // Groups and class parts are shown with the classes' variant.
  std::string LibelleEtiquetteParGenre(uint32_t ACours, const TypeDomaine& ASemaines,
                                       TypeGenreRessource AGenre, bool AAvecDetail);
  std::string LibelleEtiquetteStandard(uint32_t ACours, const TypeDomaine& ASemaines,
                                       bool AAvecDetail);
  // A label the school attached to the course for the first week wins over
  // the computed one.
  std::string LibelleEtiquetteCours(uint32_t ACours, const TypeDomaine& ASemaines,
                                    TypeGenreRessource AGenre, bool AAvecDetail);

  // The label of a replacement from the kind of its substitution and the flags of its
  // comparison with the course it replaces.
  static TypeOrigineCreationEtiquetteCours OrigineDeSubstitution(int32_t AGenreSubstitution,
                                                                 uint16_t AComparaison,
                                                                 bool AAvecDetail);
  // The kind whose variant shows the timetable of a resource of AGenre.
  static TypeGenreRessource GenreAffiche(TypeGenreRessource AGenre);
  // In at least one of the weeks the course does not take place as planned
  // for one of the causes.
  bool AucuneSemaineEffective(uint32_t ACours, const TypeDomaine& ASemaines,
                              TypeCausesAnnulationCours ACauses);
  // The course does not take place that week, whatever the cause: the only weeks on which a
  // normal or historical course bears a label.
  bool SemaineSansCours(uint32_t ACours, int32_t ASemaine);

 private:
  TypeOrigineCreationEtiquetteCours OrigineCoursNormal(uint32_t ACours,
                                                       const TypeDomaine& ASemaines,
                                                       bool& AAbsenceProfesseurSansMotifCommun);
  TypeOrigineCreationEtiquetteCours OrigineRemplacement(uint32_t ACours,
                                                        const TypeDomaine& ASemaines,
                                                        bool AAvecDetail);
  std::string LibelleDOrigine(TypeOrigineCreationEtiquetteCours AOrigine, bool AParGenre,
                              TypeGenreRessource AGenre);

  TSourcesVisuEtiquetteCours FSources;
};

// Declares the unit's resource strings.
void EnregistrerRequetesVisu_EtiquetteCours();

}  // namespace calvane
