/*
 * Prepares the table that lists grading services: its sort orders and the starting values of a new
 * line. The constructor installs the ordinal text comparison before it creates the indexes, of
 * which the sort index is the longest and decides the display order.
 */
#include "web/impression/TableAffCvl_AffichageService.h"

#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/texte/Utf16.h"

namespace calvane {

namespace {

// The sort texts compare code unit by code unit, case included, whatever the user's locale.
int32_t ComparerTexteOrdinal(const void* AGauche, const void* ADroite) {
  // The casts hold only for std::string fields, so this comparer must not be put on a field of
  // another type.
  return ComparerUtf16(*static_cast<const std::string*>(AGauche),
                       *static_cast<const std::string*>(ADroite));
}

// Each display makes this table anew: they share one set of changed descriptions.
void ChampsAffichageService(TInfosChamps& AChamps) {
  for (const char* champ : {"ChampDuTri", "ChampDuTri2"})
    AChamps.GetInfoChamp(champ)->FComparateur = &ComparerTexteOrdinal;
}

}  // namespace

// The base is kept by reference and must outlive the table.
TXiAffichageService::TXiAffichageService(TBaseXiMrv& ABase) : FBase(ABase) {
  PartagerInfosChampsChangees(&ChampsAffichageService);
  // Visible lines come first, and among lines with the same parent ranks the information line
  // precedes the others.
  FIndexTri =
      CreerIndex(true, {"!Visible", "ValeurDuTri", "ChampDuTri", "ValeurduTri2", "ChampDuTri2",
                        "RangMatiereDuPere", "RangGroupeDuPere", "RangClasseDuPere",
                        "RangProfesseurDuPere", "!EstInfo", "NumeroServicePere", "RangMatiere",
                        "RangClasse", "RangGroupe", "RangProfesseur", "RangSousMatiere"});
  FIndexService = CreerIndex(false, {"NumeroService"});
  FIndexActivite = CreerIndex(false, {"Actif", "EstInfo"});
  FIndexVisibilite = CreerIndex(false, {"Visible"});
  FIndexLigne = CreerIndex(
      false, {"Actif", "EstInfo", "RangMatiere", "RangClasse", "RangGroupe", "RangProfesseur"});
}

void TXiAffichageService::InitialiserNouvelArticle(TypeAffichageService& ALigne) const {
  // The reset must come first: the struct's own defaults are false for both flags and would undo
  // the values set below.
  ALigne = TypeAffichageService{};
  ALigne.Actif = true;
  ALigne.Visible = true;
  ALigne.SeuilECTS = 0xFFFE;
}

}  // namespace calvane
