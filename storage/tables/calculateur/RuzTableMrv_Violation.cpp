/*
 * Converts violations between stored rows and rows in memory: the kind of resource picks the table
 * in which its ident or number is looked up, and the kind with the diagnostic decides whether a
 * subject constraint is converted too. A group has no conversion, and a row that names one is
 * reported as an error in both directions. InstancierTableStockee picks the row reader by the
 * base's version and offers the rebuild converter in the same call, so that dropping the old rows
 * and arranging their rebuild stay together.
 */
#include "storage/tables/calculateur/RuzTableMrv_Violation.h"

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSRessourceInvalideViolation{
    "RuzTableMrv_Violation_SRessourceInvalide", 81500,
    "Ressource invalide dans identité violation"};
// Takes two values, the stored table's name and its class name; the writing text below takes the
// name alone. SignalerGroupe must pass matching lists.
constexpr TChaineRessource kSParentLectureViolation{"RuzTableMrv_Violation_SParentLecture", 81501,
                                                    "Erreur conversion déserialisation %s (%s)"};
constexpr TChaineRessource kSParentEcritureViolation{"RuzTableMrv_Violation_SParentEcriture", 81502,
                                                     "Erreur conversion sérialisation %s"};
constexpr TChaineRessource kSViolationsIgnorees{
    "RuzTableMrv_Violation_SIgnorees", 81503,
    "Violations : articles ignorables car seront reconstruits"};

// Kinds are compared with this limit by value, so the order of TypeGenreRessource matters: a kind
// placed after Salle would be converted with neither resource nor constraint.
constexpr uint8_t kDernierGenreRessourceViolation = Salle;

}  // namespace

// Reading and writing both depend on this list, through ContrainteMatiereMappee. A diagnostic left
// out of it has its constraint set to 0 in both directions, so a new diagnostic that carries a
// constraint must be added here.
bool TRuzViolation::DiagnosticAvecContrainteMatiere(uint8_t ADiagnostic) {
  switch (ADiagnostic) {
    case DiagSuccessionMatiere:
    case DiagMatieresIncompatiblesJournee:
    case DiagMatieresIncompatiblesMatin:
    case DiagMatieresIncompatiblesSoir:
    case DiagMatieresIncompatiblesMatinOuSoir:
    case DiagMatieresIncompatiblesDeuxJours:
    case DiagMaximumHoraireMatiereJourneeAB:
    case DiagMaximumHoraireMatiereMatinAB:
    case DiagMaximumHoraireMatiereSoirAB:
    case DiagMaximumHoraireMatiereMatinOuSoirAB:
    case DiagMaximumHoraireMatiereJourneeQ:
    case DiagMaximumHoraireMatiereMatinQ:
    case DiagMaximumHoraireMatiereSoirQ:
    case DiagMaximumHoraireMatiereMatinOuSoirQ:
    case DiagOrdreHebdo:
    case DiagEnchainementImposeJournee:
    case DiagEnchainementImposeDemiJournee:
      return true;
    default:
      return false;
  }
}

namespace {

// Both conditions are needed: the constraint table searched is that of classes, so other kinds of
// resource have no constraint to convert, whatever the diagnostic.
bool ContrainteMatiereMappee(uint8_t AGenre, uint8_t ADiagnostic) {
  return (AGenre == Classe || AGenre == PartieDivision) &&
         TRuzViolation::DiagnosticAvecContrainteMatiere(ADiagnostic);
}

}  // namespace

// Callers rule out groups and kinds beyond the limit before asking for a table.
TXiClientServeur_* TRuzViolation::TableDeRessource(uint8_t AGenre) const {
  return BaseXiMrv().AssocParGenre().Table(&InfoType<TypeGenreRessource>(),
                                           static_cast<int64_t>(AGenre));
}

// Builds the error in two levels: the detail says that the resource is invalid, the parent text
// says in which conversion and for which table.
void TRuzViolation::SignalerGroupe(bool ALecture, TRef<IErreur>& AErreur) const {
  const TRef<IErreur> detail =
      calvane::Creer<TErreur>(ChaineRessource(kSRessourceInvalideViolation));
  // The qualified call takes the name from TCustomRuzDonnee itself, even if a derived class has
  // its own GetNom.
  const std::string nom = TCustomRuzDonnee::GetNom();
  if (ALecture)
    AjouterErreurFormat(detail, AErreur, ChaineRessource(kSParentLectureViolation),
                        {nom, std::string(Classe().Nom)});
  else
    AjouterErreurFormat(detail, AErreur, ChaineRessource(kSParentEcritureViolation), {nom});
}

void TRuzViolation::RuzVersArticle(const TypeRuzViolation& ARuz, TypeViolation& AArticle,
                                   uint8_t AMode, TRef<IErreur>& AErreur) {
  // For a deletion nothing is copied, not even the ident: AArticle stays as the caller passed it.
  if (AMode == kModeSuppression) return;
  AArticle.Ident = ARuz.Ident;
  AArticle.FDomaineViole = ARuz.FDomaineViole;
  AArticle.FQuantiteHebdo = ARuz.FQuantiteHebdo;
  AArticle.FNbComplicesHebdo = ARuz.FNbComplicesHebdo;
  AArticle.FDebutDP = ARuz.FDebutDP;
  AArticle.FDureeDP = ARuz.FDureeDP;
  const TypeRuzIdentiteViolation& ruz = ARuz.FRuzIdentite;
  TypeIdentiteViolation& identite = AArticle.FIdentite;
  // The kind is copied even when out of range, so the article still shows it; the tests below use
  // the stored byte.
  identite.FGenreRessource = static_cast<TypeGenreRessource>(ruz.FGenreRessource);
  identite.FPremierJour = ruz.FPremierJour;
  identite.FDernierJour = ruz.FDernierJour;
  identite.FPlage = ruz.FPlage;
  identite.FDiagnostic = ruz.FDiagnostic;
  // Set to zero first, because the paths below that convert nothing would otherwise leave the
  // caller's old values in place.
  identite.FNumeroRessource = 0;
  identite.FNumeroContrainteMatiere = 0;
  // A kind beyond the rooms stops the conversion here.
  if (ruz.FGenreRessource > kDernierGenreRessourceViolation) return;
  // A group's ident is kept as the number without any lookup: 7 gives number 7 and an error, 0
  // gives 0 and no error.
  if (ruz.FGenreRessource == Groupe) {
    identite.FNumeroRessource = ruz.FIdentRessource;
    if (ruz.FIdentRessource != 0) SignalerGroupe(true, AErreur);
  } else {
    identite.FNumeroRessource =
        IdentVersNumero(TableDeRessource(ruz.FGenreRessource), ruz.FIdentRessource, true, AErreur);
  }
  // A Classe with DiagOrdreHebdo gets its constraint looked up; a Professeur with the same
  // diagnostic keeps 0, even if the stored ident is not zero.
  if (ContrainteMatiereMappee(ruz.FGenreRessource, ruz.FDiagnostic))
    identite.FNumeroContrainteMatiere =
        IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiContrainteMatiereClasse>(),
                        ruz.FIdentContrainteMatiere, true, AErreur);
}

// The mode is not looked at, so the whole record is filled on each call.
void TRuzViolation::ArticleVersRuz(const TypeViolation& AArticle, TypeRuzViolation& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.FDomaineViole = AArticle.FDomaineViole;
  ARuz.FQuantiteHebdo = AArticle.FQuantiteHebdo;
  ARuz.FNbComplicesHebdo = AArticle.FNbComplicesHebdo;
  ARuz.FDebutDP = AArticle.FDebutDP;
  ARuz.FDureeDP = AArticle.FDureeDP;
  const TypeIdentiteViolation& identite = AArticle.FIdentite;
  TypeRuzIdentiteViolation& ruz = ARuz.FRuzIdentite;
  // The byte is stored whole, high bit included, and is masked only to choose the table: 0x83 is
  // written as 0x83 and looked up as kind 3.
  ruz.FGenreRessource = static_cast<uint8_t>(identite.FGenreRessource);
  ruz.FPremierJour = identite.FPremierJour;
  ruz.FDernierJour = identite.FDernierJour;
  ruz.FPlage = identite.FPlage;
  ruz.FDiagnostic = identite.FDiagnostic;
  // Zero stands in the record for a reference that the paths below do not convert.
  ruz.FIdentRessource = 0;
  ruz.FIdentContrainteMatiere = 0;
  // The low seven bits of the kind choose the table.
  const uint8_t genre = ruz.FGenreRessource & 0x7F;
  if (genre > kDernierGenreRessourceViolation) return;
  // Mirrors the reading: the group's number goes out unchanged, and the error is raised only when
  // it is not zero.
  if (genre == Groupe) {
    ruz.FIdentRessource = identite.FNumeroRessource;
    if (identite.FNumeroRessource != 0) SignalerGroupe(false, AErreur);
  } else {
    ruz.FIdentRessource =
        NumeroVersIdent(TableDeRessource(genre), identite.FNumeroRessource, true, AErreur);
  }
  if (ContrainteMatiereMappee(genre, identite.FDiagnostic))
    ruz.FIdentContrainteMatiere =
        NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiContrainteMatiereClasse>(),
                        identite.FNumeroContrainteMatiere, true, AErreur);
}

// Gives up each row through the error alone; the stored row is not looked at and the article is
// not filled.
void TRuzViolationAvant2400::RuzVersArticle(const TypeRuzViolationAvant2400&, TypeViolation&,
                                            uint8_t, TRef<IErreur>& AErreur) {
  AErreur = calvane::Creer<TErreurAbandonLectureArticle>(ChaineRessource(kSViolationsIgnorees));
}

// Acts only when the calculator parameters exist and violations are active. The flag is switched
// off before the table is attached again under its own class; without a violations table, only the
// flag changes.
void TConvertisseurReconstruireViolations::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* parametres = ParametresDeBaseSiPresent<TParametresCalculateur>(FBase);
  if (!parametres || !parametres->GetViolationsActives()) return;
  parametres->SetViolationsActives(false);
  if (auto* violations = FBase.GetTableFromType(TXiViolation::ClasseStatique()))
    FBase.AttacherObjet(TXiViolation::ClasseStatique(), violations, false);
}

TRuzXi* InstancierTableStockee(const TXiViolation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  // Only the row layout depends on the version here; the converter is offered in both cases, and
  // its own test turns recent bases away.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 0, 0}))
    table = ARuzBase.AjouterTable<TRuzViolationAvant2400, TXiViolation>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzViolation, TXiViolation>(APremiereVersion, ANom);
  // Until the school network base registers it itself.
  AjouterConvertisseurReconstruireViolations(ARuzBase);
  return table;
}

// Does nothing when the base has no converter dictionary. The converter keeps a reference to the
// base in memory, which must therefore outlive it.
void AjouterConvertisseurReconstruireViolations(TRuzBaseMrv& ARuzBase) {
  TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
  if (!convertisseurs || !VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24})) return;
  convertisseurs->AjouterConvertisseur(
      kNomConvertisseurViolation,
      CreerPossede<TConvertisseurReconstruireViolations>(ARuzBase.BaseXi()));
}

void EnregistrerRuzTableMrv_Violation() {
  static constexpr TChaineRessource chaines[] = {kSRessourceInvalideViolation,
                                                 kSParentLectureViolation,
                                                 kSParentEcritureViolation, kSViolationsIgnorees};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
