/*
 * Gives the labels of the predefined courses of study and the queries that find or classify a
 * course. Searches go through one of two indexes, or through a scan when only the short label is
 * known, and return 0 when nothing matches. The classification methods take a row number, answer
 * false for a missing row, and judge by the row's origin, with the short label as a second
 * criterion for STMG and vocational courses.
 */
#include "schooldata/niveaux/TableMrv_Filiere.h"

#include "foundation/texte/Chaine.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// Position is the origin's enum value, so entries must stay in enum order: 9 is "1ère S", 41 is
// "1ère STMG".
const std::string_view kLibellesFilieres[kNombreOriginesFiliere] = {
    "",
    "6ème",
    "5ème",
    "4ème (y.c. technologiques)",
    "3ème (y.c. technologiques et projet professionnel)",
    "Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)",
    "Total des SEGPA",
    "Seconde de détermination",
    "Autres secondes (techno spécifique, BT et spéciale)",
    "1ère S",
    "1ère L",
    "1ère ES",
    "1ère STI2D",
    "1ère STL",
    "1ère ST2S",
    "1ère STD2A",
    "Autres 1ère technologiques",
    "1ère d'adaptation",
    "Terminale S",
    "Terminale L",
    "Terminale ES",
    "Terminale STI2D",
    "Terminale STL",
    "Terminale ST2S",
    "Terminale STD2A",
    "Autres terminales technologiques",
    "1ère année de CAP (en 2 ans) production",
    "1ère année de CAP (en 2 ans) services",
    "2ème année de CAP (en 2 ans) production",
    "2ème année de CAP (en 2 ans) services",
    "2nde professionnelle (BEP en 2 ans) production",
    "2nde professionnelle (BEP en 2 ans) services",
    "Terminale professionnelle (BEP en 2 ans) production",
    "Terminale professionnelle (BEP en 2 ans) services",
    "1ère professionnelle (BAC PRO en 3 ans) production",
    "1ère professionnelle (BAC PRO en 3 ans) services",
    "Terminale professionnelle (BAC PRO en 3 ans) production",
    "Terminale professionnelle (BAC PRO en 3 ans) services",
    "4ème technologique",
    "3ème technologique et à voie professionnelle",
    "Autres niveaux de second cycle professionnel",
    "1ère STMG",
    "Terminale STMG"};

TXiFiliere::TXiFiliere() {
  FIndexGenreLibelle = CreerIndex(true, {"Genre", "LibelleCourt"});
  // PredicatIndex keeps user rows out of this index, so their shared origin cannot collide.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiFiliere::PredicatIndex);
}

uint32_t TXiFiliere::FiliereDeGenreEtLibelle(TypeGenreFiliere AGenre,
                                             const std::string& ALibelleCourt) {
  TypeFiliere cle;
  cle.Genre = AGenre;
  cle.LibelleCourt = ALibelleCourt;
  // Both fields take part in the key: the same label under another genre is not a match.
  return FIndexGenreLibelle->ChercherNumero(cle);
}

uint32_t TXiFiliere::FiliereDOrigine(TypeOrigineCreationFiliere AOrigine) {
  TypeFiliere cle;
  cle.OrigineCreation = AOrigine;
  // The user origin is not indexed and designates no single row, so it gives 0 without a search.
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiFiliere::FiliereDeLibelle(std::string_view ALibelleCourt) const {
  // A scan, because the label index starts with the genre, which the caller does not give. If two
  // genres carry the same label, the first row met wins.
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).LibelleCourt == ALibelleCourt) return numero;
  return 0;
}

std::string TXiFiliere::LibelleCourt(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).LibelleCourt : std::string();
}

bool TXiFiliere::EstCycleTerminalHorsST2SEtSTMG(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return false;
  // Only the listed origins count. The "Autres" technological origins and the adaptation year fall
  // to the default, as do user rows whatever their label.
  switch (Donnees(ANumero).OrigineCreation) {
    case OCF_Pre_Lycee_1ereS:
    case OCF_Pre_Lycee_1ereL:
    case OCF_Pre_Lycee_1ereES:
    case OCF_Pre_Lycee_1ereSTI2D:
    case OCF_Pre_Lycee_1ereSTL:
    case OCF_Pre_Lycee_1ereSTD2A:
    case OCF_Pre_Lycee_TerS:
    case OCF_Pre_Lycee_TerL:
    case OCF_Pre_Lycee_TerES:
    case OCF_Pre_Lycee_TerSTI2D:
    case OCF_Pre_Lycee_TerSTL:
    case OCF_Pre_Lycee_TerST2DA:
      return true;
    default:
      return false;
  }
}

bool TXiFiliere::EstST2SOuSTMG(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return false;
  const TypeFiliere& filiere = Donnees(ANumero);
  // ST2S is recognised by origin and STMG by label, so a user row labelled "1ère STMG" also
  // counts.
  if (filiere.OrigineCreation == OCF_Pre_Lycee_1ereST2S ||
      filiere.OrigineCreation == OCF_Pre_Lycee_TerST2S)
    return true;
  // The locale comparison, case counting.
  return ComparerChainesSelon(filiere.LibelleCourt, "1ère STMG", 0) == 0 ||
         ComparerChainesSelon(filiere.LibelleCourt, "Terminale STMG", 0) == 0;
}

bool TXiFiliere::EstFiliereProfessionnelle(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return false;
  const TypeFiliere& filiere = Donnees(ANumero);
  // Relies on the vocational origins being contiguous in the enum, values 26 to 40; the STMG
  // origins, 41 and 42, fall outside.
  if (filiere.OrigineCreation >= OCF_Pre_Pro_CAP1Production &&
      filiere.OrigineCreation <= OCF_Pre_Pro_AutresPro)
    return true;
  // Catches rows outside that range, such as user rows, whose label contains this text at any
  // position, in this exact case.
  return filiere.LibelleCourt.find("2nde professionnelle") != std::string::npos;
}

}  // namespace calvane
