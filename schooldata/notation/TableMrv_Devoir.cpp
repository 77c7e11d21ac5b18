/*
 * Keeps the assessment rows and answers queries on them by filling the leading fields of a key
 * record and searching an index created in the constructor. The row readers test that the row
 * exists first, so a stale number yields a default. Questions of visibility and of sub-subjects
 * pass through the service table, held by reference, which must outlive this one. Creation stamps
 * are made distinct within a service by stepping a record forward until the creation index shows
 * no rival.
 */
#include "schooldata/notation/TableMrv_Devoir.h"

#include <algorithm>
#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The weight and the scale of a missing assessment: one.
constexpr uint16_t kUnDevoir = 256;

}  // namespace

TXiDevoir::TXiDevoir(TXiService& AServices, TXiFichierExterne& AFichiers)
    : FServices(AServices), FFichiers(AFichiers) {
  // Service comes first so that a search on one field returns a service's rows already sorted by
  // date.
  FIndexServiceDate = CreerIndex(false, {"NumeroService", "DateDevoir"});
  FIndexDate = CreerIndex(false, {"DateDevoir"});
  FIndexExtraits = CreerIndex(false, {"!EstExtraitPeriode", "!EstExtraitListe"});
  // Not unique: the index accepts two equal stamps in a service, and it is
  // RendreDateCreationUnique that separates them before the record is written.
  FIndexCreation = CreerIndex(false, {"DateCreation", "NumeroService"});
  // One row per assessment identity; a GUID is compared field by field.
  CreerIndex(true, {"IdentifiantGUID.D1", "IdentifiantGUID.D2", "IdentifiantGUID.D3",
                    "IdentifiantGUID.D4[0]", "IdentifiantGUID.D4[1]", "IdentifiantGUID.D4[2]",
                    "IdentifiantGUID.D4[3]", "IdentifiantGUID.D4[4]", "IdentifiantGUID.D4[5]",
                    "IdentifiantGUID.D4[6]", "IdentifiantGUID.D4[7]"});
  FIndexFichier = CreerIndex(false, {"NumeroFichierExterneCorrige"});
}

void TXiDevoir::DeclarerReferencements() {
  DeclarerReferencement("NumeroFichierExterneCorrige", &FFichiers, true);
  DeclarerReferencement("NumeroService", &FServices, false);
}

void TXiDevoir::InitialiserNouvelArticle(TypeDevoir& AArticle) const {
  // Runs first, so that nothing the base sets can replace the values below.
  TXiMrv<TypeDevoir>::InitialiserNouvelArticle(AArticle);
  AArticle.IdentifiantGUID = TGUID::Nouveau();
  AArticle.Moyenne = KNoteSansValeur;
  AArticle.EcartSup = 0;
  AArticle.EcartInf = 0;
  AArticle.EstExtraitListe = true;
  AArticle.EstExtraitPeriode = true;
  AArticle.DateOrigine = 0;
}

TDateTime TXiDevoir::GetDateDevoir(uint32_t ADevoir) const {
  return ArticleExiste(ADevoir) ? Donnees(ADevoir).DateDevoir : 0;
}

uint32_t TXiDevoir::GetService(uint32_t ADevoir) const {
  return ArticleExiste(ADevoir) ? Donnees(ADevoir).NumeroService : 0;
}

uint16_t TXiDevoir::GetCoefficient(uint32_t ADevoir) const {
  return ArticleExiste(ADevoir) ? Donnees(ADevoir).Coefficient : kUnDevoir;
}

uint16_t TXiDevoir::GetBareme(uint32_t ADevoir) const {
  return ArticleExiste(ADevoir) ? Donnees(ADevoir).Bareme : kUnDevoir;
}

bool TXiDevoir::GetRamenerSur20(uint32_t ADevoir) const {
  return ArticleExiste(ADevoir) && Donnees(ADevoir).RamenerSur20;
}

bool TXiDevoir::GetAPSABrevet(uint32_t ADevoir) const {
  return ArticleExiste(ADevoir) && Donnees(ADevoir).APSABrevet;
}

uint32_t TXiDevoir::GetFichierCorrige(uint32_t ADevoir) const {
  return ArticleExiste(ADevoir) ? Donnees(ADevoir).NumeroFichierExterneCorrige : 0;
}

bool TXiDevoir::EstPublie(uint32_t ADevoir, TDateTime ADate) const {
  // Tested before the row is looked up, so date 0 answers true even for a missing row, while any
  // other date answers false for it.
  if (ADate == 0) return true;
  return ArticleExiste(ADevoir) && ADate >= Donnees(ADevoir).DatePublication;
}

bool TXiDevoir::EstVisibleDansReleve(uint32_t ADevoir, uint32_t AClasse) const {
  if (!ArticleExiste(ADevoir)) return false;
  uint32_t service = Donnees(ADevoir).NumeroService;
  // Without a child in the class, the group service itself is asked. The list of children is
  // obtained once, before service is reassigned, so the loop still walks the group's children.
  if (FServices.EstUnServiceDeGroupe(service))
    for (uint32_t enfant : FServices.ListerEnfants(service))
      if (FServices.GetClasse(enfant) == AClasse) service = enfant;
  return FServices.EstVisibleDansReleve(service);
}

bool TXiDevoir::ServiceADesDevoirs(uint32_t AService) {
  if (!FServices.ArticleExiste(AService)) return false;
  if (!ListerDevoirsDuService(AService).empty()) return true;
  // Sub-services are searched only for a subject service whose own list is empty, and the first
  // one with an assessment settles the answer.
  if (!FServices.EstUnServiceDeMatiere(AService)) return false;
  for (uint32_t sousService : FServices.ListerServicesDeSousMatiere(AService))
    if (!ListerDevoirsDuService(sousService).empty()) return true;
  return false;
}

std::vector<uint32_t> TXiDevoir::ListerDevoirsDuService(uint32_t AService) {
  TypeDevoir cle;
  cle.NumeroService = AService;
  // Only the service is compared; the date left at 0 in the key plays no part.
  return FIndexServiceDate->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDevoir::ListerParDate() {
  return FIndexDate->ListeNumeros().Items();
}

uint32_t TXiDevoir::ChercherParDateCreation(uint32_t AService, TDateTime ADateCreation) {
  TypeDevoir cle;
  cle.DateCreation = ADateCreation;
  cle.NumeroService = AService;
  const std::vector<uint32_t> numeros = FIndexCreation->NumerosPourCle(cle, 2);
  return numeros.empty() ? 0 : numeros.front();
}

TDateTime TXiDevoir::Maintenant() const {
  // Calling an empty std::function throws, hence the test before use.
  return FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
}

void TXiDevoir::RendreDateCreationUnique(TypeDevoir& AArticle, uint32_t ADevoir) {
  constexpr double kMillisecondesParJour = 86400000.0;
  for (;;) {
    TypeDevoir cle;
    cle.DateCreation = AArticle.DateCreation;
    cle.NumeroService = AArticle.NumeroService;
    const std::vector<uint32_t> memes = FIndexCreation->NumerosPourCle(cle, 2);
    // The record's own row is ignored, otherwise an assessment already stored would collide with
    // itself and be moved needlessly.
    if (std::none_of(memes.begin(), memes.end(),
                     [ADevoir](uint32_t ANumero) { return ANumero != ADevoir; }))
      return;
    // Stamps are fractions of a day, so the taken one is rounded to whole milliseconds before
    // stepping. With 0.5 taken (43200000 ms), a clock at 43205000 gives 43205000, while a clock
    // still at 43200000 gives 43200001. Each pass moves at least one millisecond past the taken
    // stamp, so the loop ends once it has passed the occupied ones.
    const double pris = std::round(AArticle.DateCreation * kMillisecondesParJour);
    const double present = std::floor(Maintenant() * kMillisecondesParJour);
    AArticle.DateCreation = std::max(present, pris + 1) / kMillisecondesParJour;
  }
}

std::unique_ptr<TXiDevoir> TXiDevoir::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDevoir>(TableDeBase<TXiService>(ABase),
                                 TableDeBase<TXiFichierExterne>(ABase));
}

}  // namespace calvane
