/*
 * Defines the course-of-study row, its genre and origin enums, and the table that indexes and
 * protects the rows. The origin is the pivot: zero marks a row the user made, which may be edited
 * and deleted but is left out of the origin index, while any other value marks a predefined row,
 * locked and found by its origin. Enum values also serve as positions in the label array and as
 * bounds of a range test, so their order matters.
 */
#pragma once

// Courses of study of the national nomenclature (collège, lycée, vocational),
// or ones the user made; the predefined ones stay.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeGenreFiliere : uint8_t { College, Lycee, Professionnel };
BOOST_DESCRIBE_ENUM(TypeGenreFiliere, College, Lycee, Professionnel)

enum TypeOrigineCreationFiliere : uint8_t {
  // Zero, and the default of a new TypeFiliere; the tests for a user row compare with this value.
  OCF_Utilisateur,
  OCF_Pre_College_6eme,
  OCF_Pre_College_5eme,
  OCF_Pre_College_4eme,
  OCF_Pre_College_3eme,
  OCF_Pre_College_Autres,
  OCF_Pre_College_Segpa,
  OCF_Pre_Lycee_2ndDetermination,
  OCF_Pre_Lycee_Autres2nd,
  OCF_Pre_Lycee_1ereS,
  OCF_Pre_Lycee_1ereL,
  OCF_Pre_Lycee_1ereES,
  OCF_Pre_Lycee_1ereSTI2D,
  OCF_Pre_Lycee_1ereSTL,
  OCF_Pre_Lycee_1ereST2S,
  OCF_Pre_Lycee_1ereSTD2A,
  OCF_Pre_Lycee_Autres1ereTechno,
  OCF_Pre_Lycee_1ereAdaptation,
  OCF_Pre_Lycee_TerS,
  OCF_Pre_Lycee_TerL,
  OCF_Pre_Lycee_TerES,
  OCF_Pre_Lycee_TerSTI2D,
  OCF_Pre_Lycee_TerSTL,
  OCF_Pre_Lycee_TerST2S,
  OCF_Pre_Lycee_TerST2DA,
  OCF_Pre_Lycee_AutresTerTechno,
  // First value of the range EstFiliereProfessionnelle tests. A value inserted between here and
  // OCF_Pre_Pro_AutresPro would count as vocational.
  OCF_Pre_Pro_CAP1Production,
  OCF_Pre_Pro_CAP1Services,
  OCF_Pre_Pro_CAP2Production,
  OCF_Pre_Pro_CAP2Services,
  OCF_Pre_Pro_2ndProBEPProduction,
  OCF_Pre_Pro_2ndProBEPServices,
  OCF_Pre_Pro_TerProBEPProduction,
  OCF_Pre_Pro_TerProBEPServices,
  OCF_Pre_Pro_1ereProBacProduction,
  OCF_Pre_Pro_1ereProBacServices,
  OCF_Pre_Pro_TerProBacProproduction,
  OCF_Pre_Pro_TerProBacServices,
  OCF_Pre_Pro_4emeTechno,
  OCF_Pre_Pro_3emeTechno,
  // Last value of the vocational range.
  OCF_Pre_Pro_AutresPro,
  // These two lycée origins come after the vocational block rather than beside the other lycée
  // ones. Moving them up would shift the later values and the matching positions in
  // kLibellesFilieres.
  OCF_Pre_Lycee_1ereSTMG,
  OCF_Pre_Lycee_TermSTMG
};
// Repeats the enumerators by hand, so a new origin has to be added here, in the enum, in
// kNombreOriginesFiliere and in the label array.
BOOST_DESCRIBE_ENUM(
    TypeOrigineCreationFiliere, OCF_Utilisateur, OCF_Pre_College_6eme, OCF_Pre_College_5eme,
    OCF_Pre_College_4eme, OCF_Pre_College_3eme, OCF_Pre_College_Autres, OCF_Pre_College_Segpa,
    OCF_Pre_Lycee_2ndDetermination, OCF_Pre_Lycee_Autres2nd, OCF_Pre_Lycee_1ereS,
    OCF_Pre_Lycee_1ereL, OCF_Pre_Lycee_1ereES, OCF_Pre_Lycee_1ereSTI2D, OCF_Pre_Lycee_1ereSTL,
    OCF_Pre_Lycee_1ereST2S, OCF_Pre_Lycee_1ereSTD2A, OCF_Pre_Lycee_Autres1ereTechno,
    OCF_Pre_Lycee_1ereAdaptation, OCF_Pre_Lycee_TerS, OCF_Pre_Lycee_TerL, OCF_Pre_Lycee_TerES,
    OCF_Pre_Lycee_TerSTI2D, OCF_Pre_Lycee_TerSTL, OCF_Pre_Lycee_TerST2S, OCF_Pre_Lycee_TerST2DA,
    OCF_Pre_Lycee_AutresTerTechno, OCF_Pre_Pro_CAP1Production, OCF_Pre_Pro_CAP1Services,
    OCF_Pre_Pro_CAP2Production, OCF_Pre_Pro_CAP2Services, OCF_Pre_Pro_2ndProBEPProduction,
    OCF_Pre_Pro_2ndProBEPServices, OCF_Pre_Pro_TerProBEPProduction, OCF_Pre_Pro_TerProBEPServices,
    OCF_Pre_Pro_1ereProBacProduction, OCF_Pre_Pro_1ereProBacServices,
    OCF_Pre_Pro_TerProBacProproduction, OCF_Pre_Pro_TerProBacServices, OCF_Pre_Pro_4emeTechno,
    OCF_Pre_Pro_3emeTechno, OCF_Pre_Pro_AutresPro, OCF_Pre_Lycee_1ereSTMG, OCF_Pre_Lycee_TermSTMG)
inline constexpr int kNombreOriginesFiliere = 43;

// The label of each predefined course (empty for the user origin).
extern const std::string_view kLibellesFilieres[kNombreOriginesFiliere];

// One row of the table. The defaults describe a hidden collège course made by the user, and the
// lookup methods also use a fresh instance as a search key, filling only the fields their index
// reads.
struct TypeFiliere {
  uint32_t Ident = 0;
  TypeOrigineCreationFiliere OrigineCreation = OCF_Utilisateur;
  TypeGenreFiliere Genre = College;
  std::string LibelleCourt;
  std::string LibelleLong;
  bool Visible = false;
};
// The table's constructor names its index fields as text, such as "LibelleCourt", so renaming a
// member means changing that text too.
BOOST_DESCRIBE_STRUCT(TypeFiliere, (),
                      (Ident, OrigineCreation, Genre, LibelleCourt, LibelleLong, Visible))

class TXiFiliere : public TXiMrv<TypeFiliere> {
  CALVANE_CLASSE(TXiFiliere, TXiMrv<TypeFiliere>)

 public:
  TXiFiliere();

  // Decides which rows enter the origin index, and is also called on search keys to refuse the
  // user origin before a lookup.
  int32_t PredicatIndex(const TypeFiliere& AFiliere) const {
    return AFiliere.OrigineCreation == OCF_Utilisateur ? modeNonIndexe : modeUnique;
  }
  // Editing and deletion follow the same rule, read from the row's current origin; a number
  // without a row is refused.
  bool ArticleModifiable(uint32_t ANumero) override { return EstFiliereUtilisateur(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstFiliereUtilisateur(ANumero); }

  // Returns 0 when no row has both this genre and this label.
  uint32_t FiliereDeGenreEtLibelle(TypeGenreFiliere AGenre, const std::string& ALibelleCourt);
  // Gives 0 for the user origin, which can belong to many rows.
  uint32_t FiliereDOrigine(TypeOrigineCreationFiliere AOrigine);
  // The first row by number whose short label is exactly the text (case counts).
  uint32_t FiliereDeLibelle(std::string_view ALibelleCourt) const;
  // Empty text for a missing row, so it cannot be told from a row with an empty label.
  std::string LibelleCourt(uint32_t ANumero) const;
  bool EstCycleTerminalHorsST2SEtSTMG(uint32_t ANumero) const;
  bool EstST2SOuSTMG(uint32_t ANumero) const;
  bool EstFiliereProfessionnelle(uint32_t ANumero) const;

  TIndex* IndexGenreLibelle() const { return FIndexGenreLibelle; }

 private:
  bool EstFiliereUtilisateur(uint32_t ANumero) const {
    // Existence is tested first, since the row is read right after.
    return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation == OCF_Utilisateur;
  }

  TIndex* FIndexGenreLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
