/*
 * Stores the motives and gives two separate ways to reach a predefined one. FPredefinis remembers
 * a row number per origin, written by DefinirMotifPredefini and read back without looking at the
 * rows, while EstMotifPredefini and MotifDOrigine rely on the origin stored in the row itself.
 * Setting one does not set the other; Vider clears both.
 */
#pragma once

// The motives of resource absences, each with the status it gives to the
// absence of each kind of resource.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

// The values serve as indexes into FPredefinis, whose size follows OCMAR_Pre_Stage. An origin
// added after that one would fall outside the array unless the size changes too.
enum TypeOrigineCreationMotifAbsenceRessource : uint8_t {
  OCMAR_Utilisateur,
  OCMAR_Pre_Maladie,
  OCMAR_Pre_GardeEnfant,
  OCMAR_Pre_EvenementFamilial,
  OCMAR_Pre_ConvenancePersonnel,
  OCMAR_Pre_Examens,
  OCMAR_Pre_Autres,
  OCMAR_Pre_FormationEtConcours,
  OCMAR_Pre_Syndicat,
  OCMAR_Pre_FunctionsElectives,
  OCMAR_Pre_ReunionsInternes,
  OCMAR_Pre_SortiePedagogique,
  OCMAR_Pre_ActiviteSportive,
  OCMAR_Pre_ActiviteCulturelle,
  OCMAR_Pre_Metierama,
  OCMAR_Pre_Stage
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMotifAbsenceRessource, OCMAR_Utilisateur, OCMAR_Pre_Maladie,
                    OCMAR_Pre_GardeEnfant, OCMAR_Pre_EvenementFamilial,
                    OCMAR_Pre_ConvenancePersonnel, OCMAR_Pre_Examens, OCMAR_Pre_Autres,
                    OCMAR_Pre_FormationEtConcours, OCMAR_Pre_Syndicat, OCMAR_Pre_FunctionsElectives,
                    OCMAR_Pre_ReunionsInternes, OCMAR_Pre_SortiePedagogique,
                    OCMAR_Pre_ActiviteSportive, OCMAR_Pre_ActiviteCulturelle, OCMAR_Pre_Metierama,
                    OCMAR_Pre_Stage)

enum TypeStatutMotif : uint8_t { SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve };
BOOST_DESCRIBE_ENUM(TypeStatutMotif, SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve)

enum TypeStatutDEP : uint8_t {
  depAucun,
  depFormationContinue,
  depSystemeEducatif,
  depRaisonIndividuelle
};
BOOST_DESCRIBE_ENUM(TypeStatutDEP, depAucun, depFormationContinue, depSystemeEducatif,
                    depRaisonIndividuelle)

// One status per kind of resource, indexed by TypeGenreRessource.
using TypeTableauStatutsMotifs = std::array<TypeStatutMotif, 5>;

struct TypeMotifAbsenceRessource {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceRessource OrigineCreation = OCMAR_Utilisateur;
  TColor CouleurMotif = 0;
  // The empty braces set each kind to SMAucun, which holds as long as SMAucun stays the first
  // value of its enum.
  TypeTableauStatutsMotifs StatutMotif{};
  std::string Libelle;
  TypeStatutDEP StatutDEP = depAucun;
};
BOOST_DESCRIBE_STRUCT(TypeMotifAbsenceRessource, (),
                      (Ident, OrigineCreation, CouleurMotif, StatutMotif, Libelle, StatutDEP))

class TXiMotifAbsenceRessource : public TXiMrv<TypeMotifAbsenceRessource> {
  CALVANE_CLASSE(TXiMotifAbsenceRessource, TXiMrv<TypeMotifAbsenceRessource>)

 public:
  TXiMotifAbsenceRessource();

  // User motives share one origin, so indexing them as unique would allow just one; only
  // predefined rows are held to one per origin.
  int32_t PredicatIndex(const TypeMotifAbsenceRessource& AMotif) const {
    return AMotif.OrigineCreation == OCMAR_Utilisateur ? modeNonIndexe : modeUnique;
  }
  // A predefined motive may change but not go.
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstMotifPredefini(ANumero); }
  void Vider() override;
  // Copies the remembered numbers, not the rows, so they are meaningful only if the same motives
  // bear the same numbers in both tables.
  void Assigner(const TXiMotifAbsenceRessource& AAutre) { FPredefinis = AAutre.FPredefinis; }

  // Read from the row's origin.
  bool EstMotifPredefini(uint32_t ANumero) const {
    return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation != OCMAR_Utilisateur;
  }
  // SMAucun stands both for a missing motive and for one that gives no status to that kind. AGenre
  // must be a valid index of the five statuses, as the access does not check it.
  TypeStatutMotif StatutMotifDeGenre(uint32_t ANumero, TypeGenreRessource AGenre) const {
    return ArticleExiste(ANumero) ? Donnees(ANumero).StatutMotif[AGenre] : SMAucun;
  }
  // Replaces any earlier number for this origin, without checking that the row exists.
  void DefinirMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine, uint32_t ANumero) {
    FPredefinis[AOrigine] = ANumero;
  }
  // Gives 0 until a number is recorded, and again after Vider.
  uint32_t MotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine) const {
    return FPredefinis[AOrigine];
  }
  // The rows of a predefined origin and of an exact label; 0 when none.
  uint32_t MotifDOrigine(TypeOrigineCreationMotifAbsenceRessource AOrigine);
  uint32_t MotifDeLibelle(const std::string& ALibelle);

 private:
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  // The last origin is 15, so there are 16 slots and an origin indexes its own slot directly; slot
  // 0 belongs to OCMAR_Utilisateur.
  std::array<uint32_t, OCMAR_Pre_Stage + 1> FPredefinis{};
};

}  // namespace calvane
