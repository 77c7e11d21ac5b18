/*
 * Converts precisions of rights between row and stored form. Each holds two references, Pour for
 * the beneficiary and Sur for the object, made of a kind and a number or ident whose table depends
 * on that kind. The kind selects a class name, and the base finds the table by that name. An
 * unknown beneficiary kind is reported, whereas an unknown object kind just gives a reference of
 * 0.
 */
#include "storage/tables/droits/RuzTableMrv_PrecisionDroit.h"

#include <exception>
#include <string>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSValeurHorsBornesPour{
    "RuzTableMrv_PrecisionDroit_SValeurHorsBornesPour", 97100,
    "Valeur hors bornes TypeGenrePrecisionDroitPour (%d)"};

// A new beneficiary kind needs a case here, or both conversions report it as out of range and
// leave its reference at 0.
const char* NomTableBeneficiaire(uint8_t AGenre) {
  switch (AGenre) {
    case GPDP_GroupeUtilisateur:
      return "TXiCopieGroupeUtilisateur";
    case GPDP_Utilisateur:
      return "TXiCopieUtilisateur";
    case GPDP_ProfilProfesseur:
      return "TXiAutorisationProfesseur";
    case GPDP_Professeur:
      return "TXiProfesseur";
    default:
      return nullptr;
  }
}

// Null is not an error here: the callers then store 0 without a report, while the kind itself is
// still copied.
const char* NomTableObjet(uint8_t AGenre) {
  switch (AGenre) {
    case GPDS_Cours:
      return "TXiCours";
    case GPDS_Salle:
      return "TXiSalle";
    default:
      return nullptr;
  }
}

// The beneficiary's table by its kind; null for a kind outside the known
// ones, after reporting it.
TXiClientServeur_* TableBeneficiaire(const TRuzXiMrv& ATable, bool ALecture, uint8_t AGenre,
                                     TRef<IErreur>& AErreur) {
  const char* nom = NomTableBeneficiaire(AGenre);
  if (!nom) {
    // ALecture tells the report whether the failure came while reading or writing; the text shows
    // the kind as a number.
    AjouterErreurGenreConversion(
        ALecture, ATable.GetXi(),
        Formater(ChaineRessource(kSValeurHorsBornesPour), {static_cast<int64_t>(AGenre)}), AErreur);
    return nullptr;
  }
  return ATable.RuzBaseMrv().TableParNomClasse(nom);
}

}  // namespace

void TRuzPrecisionDroit::RuzVersArticle(const TypeRuzPrecisionDroit& ARuz,
                                        TypePrecisionDroit& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Genre = ARuz.Genre;
  AArticle.Pour.Genre = ARuz.RuzPour.Genre;
  // Set before the try so that an unknown kind or a lookup that throws leaves the beneficiary at 0
  // instead of an old value.
  AArticle.Pour.NumeroPour = 0;
  try {
    // A beneficiary that left its table reads as nobody, silently.
    if (TXiClientServeur_* table = TableBeneficiaire(*this, true, ARuz.RuzPour.Genre, AErreur))
      AArticle.Pour.NumeroPour =
          ARuz.RuzPour.IdentPour == 0 ? 0 : table->NumeroDIdent(ARuz.RuzPour.IdentPour);
  } catch (const std::exception&) {
    // A standard exception from the lookup becomes an entry in AErreur, so the conversion goes on
    // to the object part.
    AjouterErreurGenreConversion(true, GetXi(),
                                 Formater(ChaineRessource(kSValeurHorsBornesPour),
                                          {static_cast<int64_t>(ARuz.RuzPour.Genre)}),
                                 AErreur);
  }
  AArticle.Sur.Genre = ARuz.RuzSur.Genre;
  const char* objet = NomTableObjet(ARuz.RuzSur.Genre);
  // The object is stricter than the beneficiary: for a known kind the reference is required, so an
  // ident without a row is reported through AErreur.
  AArticle.Sur.NumeroSur = objet ? IdentVersNumero(RuzBaseMrv().TableParNomClasse(objet),
                                                   ARuz.RuzSur.IdentSur, true, AErreur)
                                 : 0;
}

void TRuzPrecisionDroit::ArticleVersRuz(const TypePrecisionDroit& AArticle,
                                        TypeRuzPrecisionDroit& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Genre = AArticle.Genre;
  ARuz.RuzPour.Genre = AArticle.Pour.Genre;
  // As on reading, 0 is set first and stays if the kind is unknown or the lookup throws.
  ARuz.RuzPour.IdentPour = 0;
  try {
    if (TXiClientServeur_* table = TableBeneficiaire(*this, false, AArticle.Pour.Genre, AErreur))
      ARuz.RuzPour.IdentPour = table->IdentDeNumero(AArticle.Pour.NumeroPour);
  } catch (const std::exception&) {
    AjouterErreurGenreConversion(false, GetXi(),
                                 Formater(ChaineRessource(kSValeurHorsBornesPour),
                                          {static_cast<int64_t>(AArticle.Pour.Genre)}),
                                 AErreur);
  }
  ARuz.RuzSur.Genre = AArticle.Sur.Genre;
  const char* objet = NomTableObjet(AArticle.Sur.Genre);
  ARuz.RuzSur.IdentSur = objet ? NumeroVersIdent(RuzBaseMrv().TableParNomClasse(objet),
                                                 AArticle.Sur.NumeroSur, true, AErreur)
                               : 0;
}

void EnregistrerRuzTableMrv_PrecisionDroit() {
  // A text constant added to this code must join this array, as only its entries are declared.
  static constexpr TChaineRessource chaines[] = {kSValeurHorsBornesPour};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
