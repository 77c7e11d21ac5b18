/*
 * Works out who receives a predefined template, what its file is called and which integers its row
 * stores. An origin gives a recipient kind, and that kind with a label gives a file name; the
 * directories come from the external files table. Most of these methods are static and need no
 * table, only the order of the enumerations, on which the range tests and the code array both
 * rest.
 */
#include "schooldata/courriers/TableMrv_LettreType.h"

#include <array>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/valeurs/OrdinalEnumere.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

namespace {

// The blanks and control characters around a label go.
std::string_view LibelleLettreTypeSansBords(std::string_view ALibelle) {
  // Without the cast, bytes of accented UTF-8 letters would be negative where char is signed, and
  // would be cut as blanks. A label made of blanks alone ends up empty.
  while (!ALibelle.empty() && static_cast<unsigned char>(ALibelle.front()) <= ' ')
    ALibelle.remove_prefix(1);
  while (!ALibelle.empty() && static_cast<unsigned char>(ALibelle.back()) <= ' ')
    ALibelle.remove_suffix(1);
  return ALibelle;
}

}  // namespace

TypeGenreIndividu TXiLettreType::GenreDestinataireDOrigine(TypeOrigineCreationLettreType AOrigine) {
  // Tests the bounds only, ordinals 1 to 21, so it holds as long as the enumerators between them
  // all concern guardians.
  if (AOrigine >= OCLT_Pre_RespAbsenceEleve1erEnvoi &&
      AOrigine <= OCLT_Pre_RespConvocationsConseils)
    return GI_Responsable;
  if (AOrigine >= OCLT_Pre_MDSAbsencesStagiaire && AOrigine <= OCLT_Pre_MDSConventionStageLP)
    return GI_MaitreDeStage;
  // A second run of guardian letters, ordinals 38 to 41, separated from the first by other
  // recipients.
  if (AOrigine >= OCLT_Pre_RespSanctionMesureResponsabilisation &&
      AOrigine <= OCLT_Pre_RespInfoSignalementAcad)
    return GI_Responsable;
  switch (AOrigine) {
    case OCLT_Pre_IPREspaceAcademie:
      return GI_IPR;
    case OCLT_Pre_EleveConvocationConseils:
    case OCLT_Pre_EleveCertifScoDouble:
      return GI_Eleve;
    case OCLT_Pre_PersonnelConvocationConseils:
    case OCLT_Pre_ModeVS:
      return GI_Personnel;
    // Ordinal 34 lies outside the range 27 to 29 tested above, hence its own case.
    case OCLT_Pre_MDSEspaceEntreprise:
      return GI_MaitreDeStage;
    case OCLT_Pre_PrsENT_TaxeApprentissage:
      return GI_PersonnelEntreprise;
    case OCLT_Pre_AcadSignalementAcademie:
    case OCLT_Pre_AcadDossierIndividuel:
      return GI_Academie;
    // Takes the professors' origins (22 to 26, 35 and 44), but also OCLT_Utilisateur and any
    // origin that has no case of its own.
    default:
      return GI_Professeur;
  }
}

std::string TXiLettreType::PrefixeGenreDestinataire(TypeGenreIndividu AGenre) {
  // Indexed by ordinal, so the order must follow TypeGenreIndividu: GI_MaitreDeStage is 4 and
  // gives "MDS".
  static constexpr std::array<std::string_view, 9> kCodesGenreIndividu = {
      "PROF", "RESP", "ELEVE", "PERS", "MDS", "IPR", "RPENT", "PRSENT", "ACAD"};
  const auto ordinal = static_cast<size_t>(AGenre);
  // A kind past the last code gives "_" alone instead of reading beyond the array.
  if (ordinal >= kCodesGenreIndividu.size()) return "_";
  return std::string(kCodesGenreIndividu[ordinal]) + "_";
}

std::string TXiLettreType::NomFichierLettreType(std::string_view ALibelle,
                                                TypeGenreIndividu AGenre) {
  std::string nom;
  // With no application information, or with another product, the name starts at the recipients'
  // code.
  if (auto information = InformationApplication()) {
    const TypeProduitQuelmSorbalint produit = information->ProduitQuelm();
    if (produit == PQS_ZAV) nom = "ZAV_";
    if (produit == PQS_CALVANE) nom = "CALV_";
  }
  nom += PrefixeGenreDestinataire(AGenre);
  // Only the ends are trimmed. Under PQS_CALVANE, " Convocation " for GI_Responsable gives
  // "CALV_RESP_Convocation.COU".
  nom += LibelleLettreTypeSansBords(ALibelle);
  nom += ".COU";
  return nom;
}

std::string TXiLettreType::RepertoireFichiersGenre2() const {
  return Fichiers().GetRepertoireRacine(2);
}

std::string TXiLettreType::RepertoireFichiersGenre11() const {
  return Fichiers().GetRepertoireRacine(11);
}

int32_t TXiLettreType::OrdinalCategorie(TypeCategorieMessage AValeur) {
  // Unlike a plain cast, this refuses a value past the last category, such as 26.
  return OrdinalEnumereVerifie(AValeur);
}

int32_t TXiLettreType::OrdinalGenreIndividu(TypeGenreIndividu AValeur) {
  return OrdinalEnumereVerifie(AValeur);
}

int32_t TXiLettreType::OrdinalOrigine(TypeOrigineCreationLettreType AValeur) {
  return OrdinalEnumereVerifie(AValeur);
}

std::unique_ptr<TXiLettreType> TXiLettreType::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiLettreType>(TableDeBase<TXiEntete>(ABase),
                                     TableDeBase<TXiFichierExterne>(ABase));
}

}  // namespace calvane
