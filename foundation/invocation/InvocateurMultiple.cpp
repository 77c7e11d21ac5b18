/*
 * Fans a call on an event interface out to its subscribers, and finds or creates the invoker for
 * an event type. A call made on the interface that GetInvocateur returns arrives in Invoquer,
 * which passes the same frame to the subscribers in turn. The manager files invokers by descriptor
 * address and by GUID, so both routes to an interface can lead to one invoker.
 */
#include "foundation/invocation/InvocateurMultiple.h"

#include "foundation/invocation/InfoServiceInvocableAuto.h"

namespace calvane {

void TConcentrateurInvocateurMultiple::Invoquer(int32_t AIndice, const TCadreAppel& ACadre) {
  // A subscriber may drop the last outside reference to the owner during the call; this one keeps
  // the owner, and the concentrator it holds, alive until the loop ends.
  TRef<IInterface> garde(static_cast<IInterface*>(&FProprietaire));
  if (FProprietaire.FBlocage != 0) return;
  // Subscribers added during the call do not receive it; those removed still do.
  const std::vector<TObjInvocateurMultipleInterface::TAbonne> copie = FProprietaire.FAbonnes;
  for (const auto& abonne : copie) TransmettreAppel(abonne.Typee, AIndice, ACadre);
}

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(
    TRef<IInfoServiceInvocable> ADescription)
    : FConcentrateur(CreerPossede<TConcentrateurInvocateurMultiple>(*this)),
      FDescription(std::move(ADescription)) {
  FConcentrateur->SetConteneur(static_cast<IInterface*>(this), false);
  FConcentrateur->Initialiser(FDescription);
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface() {
  // Members die in reverse order of declaration, which would release the description before the
  // concentrator initialised with it. Clearing by hand lets subscribers go first, then the
  // concentrator, while FDescription is still held.
  FAbonnes.clear();
  FConcentrateur.reset();
}

TRef<IInterface> TObjInvocateurMultipleInterface::GetInvocateur() {
  return FConcentrateur->GetInterfaceConcentree();
}

TObjInvocateurMultipleInterface::TAbonne TObjInvocateurMultipleInterface::Typer(
    const TRef<IInterface>& AAbonne) {
  const TTableServiceInvocable* table = FDescription->GetTable();
  if (!table)
    throw Exception("Interface inconnue de ce programme : " +
                    FDescription->GetGuidService().Texte());
  void* typee = nullptr;
  if (!AAbonne || AAbonne->QueryInterface(table->Guid, &typee) != S_OK_ || !typee) return {};
  // QueryInterface has already counted this reference, so it is adopted rather than counted again.
  return {TRef<IInterface>::Adopter(table->VersIInterface(typee)), typee};
}

void TObjInvocateurMultipleInterface::Abonner(const TRef<IInterface>& AAbonne) {
  if (!AAbonne) return;
  TAbonne typee = Typer(AAbonne);
  if (!typee.Typee) throw EIntfCastError("Interface non supportée");
  // Typed pointers are compared, not the references passed in: an object handed over through two
  // different interfaces is still one subscriber when both yield the same event pointer.
  for (const TAbonne& a : FAbonnes)
    if (a.Typee == typee.Typee) return;
  FAbonnes.push_back(std::move(typee));
}

void TObjInvocateurMultipleInterface::Desabonner(const TRef<IInterface>& AAbonne) {
  TAbonne typee = Typer(AAbonne);
  // Unlike Abonner, an object without the event interface is ignored here: it cannot be in the
  // list.
  if (!typee.Typee) return;
  for (auto it = FAbonnes.begin(); it != FAbonnes.end(); ++it)
    if (it->Typee == typee.Typee) {
      FAbonnes.erase(it);
      return;
    }
}

TRef<IInterface> TInvocateurMultiple::CreerInvocateurMultiple(const TInfoTypeEvenement& AType) {
  switch (AType.Genre) {
    case TypeGenreTypeEvenement::PtrMethode:
      return AType.CreerPtrMethode ? AType.CreerPtrMethode() : nullptr;
    case TypeGenreTypeEvenement::Interface:
      if (!AType.Table) return nullptr;
      return Interroger<IInterface>(
          CreerInvocateurMultipleDepuisInfo(Creer<TInfoServiceInvocableAuto>(AType.Table())));
    case TypeGenreTypeEvenement::Autre:
      break;
  }
  return nullptr;
}

TRef<IInvocateurMultipleInterface> TInvocateurMultiple::CreerInvocateurMultipleDepuisInfo(
    TRef<IInfoServiceInvocable> ADescription) {
  return Creer<TObjInvocateurMultipleInterface>(std::move(ADescription));
}

TRef<IInterface> TGestionnaireInvocateursMultiples::GetInvocateur(const TInfoTypeEvenement& AType) {
  // The key is the descriptor's address, so a descriptor must outlive the manager; those of
  // InfoTypeEvenement are static.
  if (auto it = FDictParTypeInfo.find(&AType); it != FDictParTypeInfo.end()) return it->second;
  TRef<IInterface> invocateur;
  if (AType.Genre == TypeGenreTypeEvenement::Interface && AType.Table) {
    const TGUID guid = AType.Table().Guid;
    if (auto it = FDictParGuid.find(guid); it != FDictParGuid.end()) {
      invocateur = it->second;
    } else {
      invocateur = TInvocateurMultiple::CreerInvocateurMultiple(AType);
      // A null GUID identifies nothing: filed under it, unrelated interfaces would share one
      // invoker.
      if (!guid.EstNul()) FDictParGuid.emplace(guid, invocateur);
    }
  } else {
    invocateur = TInvocateurMultiple::CreerInvocateurMultiple(AType);
  }
  // Null is not kept, so an unsupported type is examined again at the next request.
  if (invocateur) FDictParTypeInfo.emplace(&AType, invocateur);
  return invocateur;
}

TRef<IInvocateurMultipleInterface> TGestionnaireInvocateursMultiples::GetInvocateurDeInfo(
    const TRef<IInfoServiceInvocable>& ADescription) {
  const TGUID guid = ADescription->GetGuidService();
  if (auto it = FDictParGuid.find(guid); it != FDictParGuid.end())
    return Interroger<IInvocateurMultipleInterface>(it->second);
  TRef<IInvocateurMultipleInterface> invocateur =
      TInvocateurMultiple::CreerInvocateurMultipleDepuisInfo(ADescription);
  // Filed by GUID only; a later GetInvocateur for the same interface finds it there and then adds
  // its own descriptor entry.
  FDictParGuid.emplace(guid, Interroger<IInterface>(invocateur));
  return invocateur;
}

}  // namespace calvane
