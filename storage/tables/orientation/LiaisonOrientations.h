#pragma once

// The national list of orientation choices shipped beside the program as
// "Orientations.xml": by school level, the orientations with their cycle and
// nature, their specialities and the options of each speciality. A base whose
// orientation table is empty gets every level, orientation, speciality,
// option and nature the file names and it lacks, with their links.
//
//   <ORIENTATIONS VERSION="...">
//     <NIVEAU Libelle="3E">
//       <ORIENTATION Libelle="..." Cycle="C|L" Nature="...">
//         <SPECIALITE Libelle="...">
//           <OPTION Libelle="..." Libelle2="..." Libelle3="..."/>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/orientation/TableMrv_Orientation.h"

namespace calvane {

class TBaseXi;

struct TypeOptionFichierOrientations {
  std::string Libelle;
  std::string Libelle2;
  std::string Libelle3;
};

struct TypeSpecialiteFichierOrientations {
  std::string Libelle;
  std::vector<TypeOptionFichierOrientations> Options;
};

struct TypeOrientationFichierOrientations {
  std::string Libelle;
  std::string Cycle;
  std::string Nature;
  std::vector<TypeSpecialiteFichierOrientations> Specialites;
};

struct TypeNiveauFichierOrientations {
  std::string Libelle;
  std::vector<TypeOrientationFichierOrientations> Orientations;
};

// The file's name, beside the program.
inline constexpr std::string_view kNomFichierOrientations = "Orientations.xml";
// The file is small; anything larger is refused before it is parsed.
inline constexpr size_t kTailleMaxFichierOrientations = size_t{4} << 20;
// The elements of the five kinds together, at most.
inline constexpr size_t kNombreMaxElementsOrientations = 100000;

// The levels of the text of the file, in document order. Elements of other
// names are ignored; an absent attribute reads as empty text. Raises an
// Exception for a text that is not XML, whose document element is not
// ORIENTATIONS, or that exceeds the bounds above.
std::vector<TypeNiveauFichierOrientations> LireFichierOrientations(std::string_view AContenu);

// "C" a short cycle, "L" a long one (either case); anything else undetermined.
TypeCycle CycleDepuisTexteOrientations(std::string_view ACycle);

// What the loading asks of the school base: the lookups of the rows the file
// names and their creation. Each creation answers the number of the row made.
struct IBaseOrientations : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{508C23FE-C8BE-45FF-9645-B6BD7B4FC502}");
  virtual uint32_t NiveauDeLibelle(const std::string& ALibelle) = 0;
  virtual uint32_t CreerNiveau(const std::string& ALibelle) = 0;
  virtual uint32_t OrientationDeLibelle(const std::string& ALibelle) = 0;
  virtual uint32_t CreerOrientation(const std::string& ALibelle, TypeCycle ACycle) = 0;
  virtual uint32_t SpecialiteDOrientation(uint32_t AOrientation, const std::string& ALibelle) = 0;
  virtual uint32_t CreerSpecialite(const std::string& ALibelle, uint32_t AOrientation) = 0;
  virtual uint32_t OptionDeLibelles(const TypeOptionFichierOrientations& AOption) = 0;
  virtual uint32_t CreerOption(const TypeOptionFichierOrientations& AOption) = 0;
  virtual bool SpecialiteEtOptionLiees(uint32_t ASpecialite, uint32_t AOption) = 0;
  virtual void LierSpecialiteOption(uint32_t AOption, uint32_t ASpecialite) = 0;
  virtual uint32_t NatureDeLibelle(const std::string& ALibelle) = 0;
  virtual uint32_t CreerNature(const std::string& ALibelle) = 0;
  // Requested for every orientation of the file, linked already or not.
  virtual void LierOrientationNiveau(uint32_t AOrientation, uint32_t ANiveau, uint32_t ANature) = 0;
};

// The school base's own tables. Their services are not in this program yet:
// rows are created in the tables directly, and an orientation already linked
// to a level with that nature is not linked a second time.
TRef<IBaseOrientations> CreerBaseOrientationsLocale(TBaseXi& ABase);

// Loads the levels of the file into the base, in document order. The first
// failure ends the loading; what was created before it stays.
void ChargerOrientations(const std::vector<TypeNiveauFichierOrientations>& ANiveaux,
                         IBaseOrientations& ABase);

// Reads AFichier and loads it. A missing file creates nothing and says
// nothing: a program may be shipped without it. Any other failure is written
// to the event journals with the file's name, and what was created before it
// stays. Answers whether the whole file was loaded.
bool ChargerFichierOrientations(const std::string& AFichier, IBaseOrientations& ABase);

// The orientation choices a base gets when its orientation table was empty,
// from "Orientations.xml" of the program's folder.
class TGestionnaireArticlesInitiauxOrientation : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxOrientation, TGestionnaireArticlesInitiaux)

 public:
  // AFichier empty: the file of the program's folder.
  TGestionnaireArticlesInitiauxOrientation(TBaseXi& ABase, std::string AFichier = {})
      : FBase(ABase), FFichier(std::move(AFichier)) {}
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;

 private:
  TBaseXi& FBase;
  std::string FFichier;
};

}  // namespace calvane
