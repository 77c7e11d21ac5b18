/*
 * Keeps the school bases in a vector indexed by rank, where a rank is free when its couple has no
 * base object. CreerBase fills a rank and SupprimerBase empties it without shrinking the vector,
 * so the other bases keep their ranks. Both tell the observer first, then the subscribers of the
 * publisher. The questions by rank go through Couple, which turns a bad or free rank into null,
 * hence into false or an empty string.
 */
#include "application/bases/ListeRuzBases.h"

#include <any>
#include <filesystem>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

TListeRuzBases::TListeRuzBases(TRef<IInstanciateurBase> AInstanciateur,
                               TObservateurListeRuzBases AObservateur)
    : FInstanciateur(std::move(AInstanciateur)), FObservateur(std::move(AObservateur)) {}

// The bases still present leave through SupprimerBase, so the observer and the subscribers hear of
// each while the members still exist.
TListeRuzBases::~TListeRuzBases() {
  LibererTout();
}

// The pointer goes into FBases: do not keep it across a creation, which may grow the vector and
// move its elements.
TypeCoupleBaseXiRuzBase* TListeRuzBases::Couple(int32_t ARang) {
  if (ARang < 0 || static_cast<size_t>(ARang) >= FBases.size()) return nullptr;
  TypeCoupleBaseXiRuzBase& couple = FBases[static_cast<size_t>(ARang)];
  return couple.RuzBase ? &couple : nullptr;
}

TRuzBase* TListeRuzBases::CreerBase(int32_t ARang, const TRef<IInstanciateurBase>& AInstanciateur) {
  if (ARang < 0) throw Exception("Rang de base incorrect");
  // An instantiator passed by the caller serves for this creation only; the list's own remains the
  // default.
  const TRef<IInstanciateurBase> instanciateur = AInstanciateur ? AInstanciateur : FInstanciateur;
  if (!instanciateur) throw Exception("Aucun instanciateur de base");
  // The old base goes before the new one is made: if the creation then fails, the rank stays free.
  if (Couple(ARang)) SupprimerBase(ARang);
  // Creating rank 3 in an empty list gives four elements, of which 0 to 2 are free ranks.
  if (FBases.size() < static_cast<size_t>(ARang) + 1) FBases.resize(static_cast<size_t>(ARang) + 1);
  // Built aside, so that the rank is seen as free until the services are wired, and stays so if a
  // step throws.
  TypeCoupleBaseXiRuzBase nouveau;
  instanciateur->InstancierBase(ARang, nouveau.BaseXi, nouveau.RuzBase);
  if (!nouveau.RuzBase) throw Exception("Aucune base instanciée");
  if (nouveau.BaseXi) nouveau.RuzBase->SetBaseXi(nouveau.BaseXi.get());
  instanciateur->CablerServices(*nouveau.RuzBase);
  TypeCoupleBaseXiRuzBase& couple = FBases[static_cast<size_t>(ARang)];
  couple = std::move(nouveau);
  if (FObservateur) FObservateur(ARang, couple.BaseXi.get());
  FPublisher.NotifierListeBases(ELB_AjoutCreation, couple);
  return couple.RuzBase.get();
}

TRuzBase* TListeRuzBases::GetRuzBase(int32_t ARang) {
  TypeCoupleBaseXiRuzBase* couple = Couple(ARang);
  return couple ? couple->RuzBase.get() : nullptr;
}

TBaseXi* TListeRuzBases::GetBaseXi(int32_t ARang) {
  TypeCoupleBaseXiRuzBase* couple = Couple(ARang);
  return couple ? couple->BaseXi.get() : nullptr;
}

void TListeRuzBases::SupprimerBase(int32_t ARang) {
  TypeCoupleBaseXiRuzBase* couple = Couple(ARang);
  if (!couple) return;
  // Reset before the notifications, so that a subscriber asking for the displayed rank no longer
  // gets this one.
  if (ARang == FRangBaseAffichee) FRangBaseAffichee = -1;
  // The observer gets null while the stored base is still alive, and so can drop its pointer in
  // time.
  if (FObservateur) FObservateur(ARang, nullptr);
  FPublisher.NotifierListeBases(ELB_Suppression, *couple);
  if (FInstanciateur) FInstanciateur->SignalerDechargementBase(*couple->RuzBase);
  // The couple releases its stored base before the base object it refers to.
  couple->Liberer();
}

int32_t TListeRuzBases::RangDeRuzBase(const TRuzBase* ARuzBase) {
  // Free ranks hold a null base object: without this test, null would match the first of them.
  if (!ARuzBase) return -1;
  for (size_t rang = 0; rang < FBases.size(); ++rang)
    if (FBases[rang].RuzBase.get() == ARuzBase) return static_cast<int32_t>(rang);
  return -1;
}

bool TListeRuzBases::EstOuverte(int32_t ARang) {
  const TRuzBase* base = GetRuzBase(ARang);
  return base && base->GetFichierReseau() != nullptr;
}

bool TListeRuzBases::EstChargee(int32_t ARang) {
  const TRuzBase* base = GetRuzBase(ARang);
  return base && base->EstChargee();
}

// For a base stored as "/bases/ecole.dat", this gives "ecole.dat" and GetRepertoire gives
// "/bases".
std::string TListeRuzBases::GetNomFichier(int32_t ARang) {
  const TRuzBase* base = GetRuzBase(ARang);
  return base ? std::filesystem::path(base->GetNomBase()).filename().string() : std::string();
}

// Returns the display name, whereas the base's own method of this name gives the path used by
// GetNomFichier and GetRepertoire.
std::string TListeRuzBases::GetNomBase(int32_t ARang) {
  const TRuzBase* base = GetRuzBase(ARang);
  return base ? base->GetNomAffichage() : std::string();
}

std::string TListeRuzBases::GetRepertoire(int32_t ARang) {
  const TRuzBase* base = GetRuzBase(ARang);
  return base ? std::filesystem::path(base->GetNomBase()).parent_path().string() : std::string();
}

// With ranks 0 and 1 taken the answer is 2, or 3 when AExclu is 2. It may lie past the end of the
// vector, which CreerBase then grows.
int32_t TListeRuzBases::PremierRangLibre(int32_t AExclu) {
  const auto longueur = static_cast<int32_t>(FBases.size());
  for (int32_t rang = 0; rang < longueur; ++rang)
    if (rang != AExclu && !Couple(rang)) return rang;
  return longueur == AExclu ? longueur + 1 : longueur;
}

void TListeRuzBases::LibererTout() {
  for (size_t rang = FBases.size(); rang-- > 0;) SupprimerBase(static_cast<int32_t>(rang));
  FBases.clear();
}

}  // namespace calvane
