/*
 * Holds the motives of pupils' absences, where rows made by users live beside predefined ones
 * recognised by their origin. A single range test on the origin decides which rows enter the
 * origin index, which origins can be searched and which receive fixed properties, so the three
 * agree. Searches go through the indexes built in the constructor, while the getters by row number
 * first check that the row exists and otherwise return a neutral value.
 */
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"

#include <array>

#include "foundation/serialisation/Comparaisons.h"
#include "foundation/xi/IndexXi.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The table below fills these four flags by position. Swapping two of them still compiles but
// changes the meaning of every row.
struct TProprietesMotifPredefini {
  bool Recevable;
  bool Sante;
  bool HorsEtablissement;
  bool ADispositionParents;
};

// Indexed by origin - 1.
constexpr std::array<TProprietesMotifPredefini, 19> kProprietesMotifsPredefinis = {{
    {true, true, false, false},   // Infirmerie
    {true, true, true, true},     // MaladieAvecCertificat
    {true, true, true, true},     // MaladieSansCertificat
    {true, true, true, false},    // RDVMedicalExterieur
    {true, true, false, false},   // VisiteMedicale
    {true, false, false, false},  // ConvocationAdministrative
    {true, false, true, true},    // Divers
    {true, false, true, false},   // ExclusionTemporaire
    {true, false, true, true},    // ProblemeDeTransport
    {true, false, true, true},    // RaisonFamilliale
    {true, false, false, false},  // RDVAssistanteSociale
    {true, false, false, false},  // RDVCOP
    {true, false, true, false},   // ReunionAutre
    {true, false, false, false},  // ReunionDelegues
    {true, false, false, false},  // ReunionFSE
    {false, false, true, false},  // SansExcuses
    {true, false, true, false},   // SortieScolaire
    {true, false, true, false},   // StageEntreprise
    {false, false, true, false},  // MotifNonEncoreConnu
}};

// Relies on the predefined origins being contiguous, from 1 to 19, with OCMAE_Utilisateur at 0
// outside them. An origin inserted in the enum needs a row at the same rank in the table above;
// one added after the last is not seen as predefined.
bool EstOrigineMotifPredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine) {
  return AOrigine >= OCMAE_Expl_Infirmerie && AOrigine <= OCMAE_Expl_MotifNonEncoreConnu;
}

// A negative result places the first record before the second.
int32_t ComparerMotifsAffichage(const void*, const void* AEnregistrement1,
                                const void* AEnregistrement2, int32_t) {
  const auto& motif1 = *static_cast<const TypeMotifAbsenceEleve*>(AEnregistrement1);
  const auto& motif2 = *static_cast<const TypeMotifAbsenceEleve*>(AEnregistrement2);
  const bool inconnu1 = motif1.OrigineCreation == OCMAE_Expl_MotifNonEncoreConnu;
  const bool inconnu2 = motif2.OrigineCreation == OCMAE_Expl_MotifNonEncoreConnu;
  // Decides only when exactly one of the two is the not-yet-known motive; otherwise the labels
  // decide, and those that differ only by case compare equal.
  if (inconnu1 != inconnu2) return inconnu1 ? -1 : 1;
  int resultat = 0;
  ComparerChainesSansCasse(motif1.Libelle, motif2.Libelle, resultat);
  return resultat;
}

}  // namespace

TXiMotifAbsenceEleve::TXiMotifAbsenceEleve(TXiLettreType& ALettresTypes, TXiSMSType& ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine =
      CreerIndexFiltre({"OrigineCreation"}, &TXiMotifAbsenceEleve::PredicatIndexOrigine);
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
  // Built on a comparator because the display order depends on a condition, not just on the value
  // of a field.
  FIndexAffichage = TIndexComparaison_::CreateSurComparateur(
      *this, TAuxDeclIndex::DeclIndexUnique(), &ComparerMotifsAffichage, nullptr, {});
}

// User motives all share the origin OCMAE_Utilisateur, so a second one would break uniqueness if
// they were indexed. Leaving them out still allows only one row per predefined origin.
int32_t TXiMotifAbsenceEleve::PredicatIndexOrigine(const TypeMotifAbsenceEleve& AMotif) const {
  return EstOrigineMotifPredefini(AMotif.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiMotifAbsenceEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroLettreType", &FLettresTypes, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
}

void TXiMotifAbsenceEleve::InitialiserNouvelArticle(TypeMotifAbsenceEleve& AArticle) const {
  // The base defaults go first so that they cannot overwrite the colour.
  TXiMotifAbsenceEleve_Base::InitialiserNouvelArticle(AArticle);
  AArticle.Couleur = kCouleurNouveauMotifAbsence;
}

uint32_t TXiMotifAbsenceEleve::MotifDOrigine(TypeOrigineCreationMotifAbsenceEleve AOrigine) {
  // User motives are not in the origin index, and no single row could answer for them.
  if (!EstOrigineMotifPredefini(AOrigine)) return 0;
  TypeMotifAbsenceEleve cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiMotifAbsenceEleve::MotifDeLibelle(const std::string& ALibelle) {
  TypeMotifAbsenceEleve cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

// Recognised by its origin, not its label, so renaming the motive does not change the answer.
bool TXiMotifAbsenceEleve::EstMotifNonEncoreConnu(uint32_t ANumero) const {
  return ArticleExiste(ANumero) &&
         Donnees(ANumero).OrigineCreation == OCMAE_Expl_MotifNonEncoreConnu;
}

std::vector<uint32_t> TXiMotifAbsenceEleve::MotifsDeLettreType(uint32_t ANumeroLettreType) {
  TypeMotifAbsenceEleve cle;
  cle.NumeroLettreType = ANumeroLettreType;
  return FIndexLettreType->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiMotifAbsenceEleve::MotifsDeSMSType(uint32_t ANumeroSMSType) {
  TypeMotifAbsenceEleve cle;
  cle.NumeroSMSType = ANumeroSMSType;
  return FIndexSMSType->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiMotifAbsenceEleve::MotifsADispositionParents() {
  std::vector<uint32_t> motifs;
  // Walking the label index gives the rows already in order, with no sort afterwards.
  for (uint32_t numero : FIndexLibelle->ListeNumeros().Items())
    if (Donnees(numero).ADispositionParents) motifs.push_back(numero);
  return motifs;
}

// A missing row and a hidden not-yet-known motive both give an empty string, so the caller cannot
// tell them apart from the result.
std::string TXiMotifAbsenceEleve::LibelleMotif(uint32_t ANumero, bool AAvecNonEncoreConnu) const {
  if (!ArticleExiste(ANumero)) return {};
  if (!AAvecNonEncoreConnu && EstMotifNonEncoreConnu(ANumero)) return {};
  return Donnees(ANumero).Libelle;
}

TColor TXiMotifAbsenceEleve::Couleur(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Couleur : kCouleurMotifAbsenceInexistant;
}

bool TXiMotifAbsenceEleve::Dispense(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).Dispense;
}

bool TXiMotifAbsenceEleve::ADispositionParents(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).ADispositionParents;
}

// AOrigine only selects the properties; it is not copied into AMotif, so setting OrigineCreation
// is left to the caller.
void TXiMotifAbsenceEleve::InitialiserMotifPredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine,
                                                     TypeMotifAbsenceEleve& AMotif) const {
  InitialiserNouvelArticle(AMotif);
  // A user origin keeps the plain new-row defaults. This test also keeps the table index below
  // within 0 to 18.
  if (!EstOrigineMotifPredefini(AOrigine)) return;
  // Origin 0 has no entry, hence the shift by one: OCMAE_Expl_Divers is 7 and reads entry 6, which
  // sets every flag but Sante.
  const TProprietesMotifPredefini& proprietes =
      kProprietesMotifsPredefinis[static_cast<size_t>(AOrigine) - 1];
  AMotif.Recevable = proprietes.Recevable;
  AMotif.Sante = proprietes.Sante;
  AMotif.HorsEtablissement = proprietes.HorsEtablissement;
  AMotif.ADispositionParents = proprietes.ADispositionParents;
  // Not in the table because it is the same for all predefined motives.
  AMotif.Dispense = false;
}

std::unique_ptr<TXiMotifAbsenceEleve> TXiMotifAbsenceEleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMotifAbsenceEleve>(TableDeBase<TXiLettreType>(ABase),
                                            TableDeBase<TXiSMSType>(ABase));
}

}  // namespace calvane
