#include "foundation/invocation/InvocateurMultiple.h"

#include "foundation/invocation/InfoServiceInvocableAuto.h"

namespace calvane {

void TConcentrateurInvocateurMultiple::Invoquer(int32_t indice, const TCadreAppel& cadre) {
  TRef<IInterface> garde(static_cast<IInterface*>(&FProprietaire));
  if (FProprietaire.FBlocage != 0) return;
  // Subscribers added during the call do not receive it; those removed still do.
  const std::vector<TObjInvocateurMultipleInterface::TAbonne> copie = FProprietaire.FAbonnes;
  for (const auto& abonne : copie) TransmettreAppel(abonne.Typee, indice, cadre);
}

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(
    TRef<IInfoServiceInvocable> description)
    : FConcentrateur(CreerPossede<TConcentrateurInvocateurMultiple>(*this)),
      FDescription(std::move(description)) {
  FConcentrateur->SetConteneur(static_cast<IInterface*>(this), false);
  FConcentrateur->Initialiser(FDescription);
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface() {
  FAbonnes.clear();
  FConcentrateur.reset();
}

TRef<IInterface> TObjInvocateurMultipleInterface::GetInvocateur() {
  return FConcentrateur->GetInterfaceConcentree();
}

TObjInvocateurMultipleInterface::TAbonne TObjInvocateurMultipleInterface::Typer(
    const TRef<IInterface>& abonne) {
  const TTableServiceInvocable* table = FDescription->GetTable();
  if (!table)
    throw Exception("Interface inconnue de ce programme : " +
                    FDescription->GetGuidService().Texte());
  void* typee = nullptr;
  if (!abonne || abonne->QueryInterface(table->Guid, &typee) != S_OK_ || !typee) return {};
  return {TRef<IInterface>::Adopter(table->VersIInterface(typee)), typee};
}

void TObjInvocateurMultipleInterface::Abonner(const TRef<IInterface>& abonne) {
  if (!abonne) return;
  TAbonne typee = Typer(abonne);
  if (!typee.Typee) throw EIntfCastError("Interface non supportée");
  for (const TAbonne& a : FAbonnes)
    if (a.Typee == typee.Typee) return;
  FAbonnes.push_back(std::move(typee));
}

void TObjInvocateurMultipleInterface::Desabonner(const TRef<IInterface>& abonne) {
  TAbonne typee = Typer(abonne);
  if (!typee.Typee) return;
  for (auto it = FAbonnes.begin(); it != FAbonnes.end(); ++it)
    if (it->Typee == typee.Typee) {
      FAbonnes.erase(it);
      return;
    }
}

TRef<IInterface> TInvocateurMultiple::CreerInvocateurMultiple(const TInfoTypeEvenement& type) {
  switch (type.Genre) {
    case TypeGenreTypeEvenement::PtrMethode:
      return type.CreerPtrMethode ? type.CreerPtrMethode() : nullptr;
    case TypeGenreTypeEvenement::Interface:
      if (!type.Table) return nullptr;
      return Interroger<IInterface>(
          CreerInvocateurMultipleDepuisInfo(Creer<TInfoServiceInvocableAuto>(type.Table())));
    case TypeGenreTypeEvenement::Autre:
      break;
  }
  return nullptr;
}

TRef<IInvocateurMultipleInterface> TInvocateurMultiple::CreerInvocateurMultipleDepuisInfo(
    TRef<IInfoServiceInvocable> description) {
  return Creer<TObjInvocateurMultipleInterface>(std::move(description));
}

TRef<IInterface> TGestionnaireInvocateursMultiples::GetInvocateur(const TInfoTypeEvenement& type) {
  if (auto it = FDictParTypeInfo.find(&type); it != FDictParTypeInfo.end()) return it->second;
  TRef<IInterface> invocateur;
  if (type.Genre == TypeGenreTypeEvenement::Interface && type.Table) {
    const TGUID guid = type.Table().Guid;
    if (auto it = FDictParGuid.find(guid); it != FDictParGuid.end()) {
      invocateur = it->second;
    } else {
      invocateur = TInvocateurMultiple::CreerInvocateurMultiple(type);
      if (!guid.EstNul()) FDictParGuid.emplace(guid, invocateur);
    }
  } else {
    invocateur = TInvocateurMultiple::CreerInvocateurMultiple(type);
  }
  if (invocateur) FDictParTypeInfo.emplace(&type, invocateur);
  return invocateur;
}

TRef<IInvocateurMultipleInterface> TGestionnaireInvocateursMultiples::GetInvocateurDeInfo(
    const TRef<IInfoServiceInvocable>& description) {
  const TGUID guid = description->GetGuidService();
  if (auto it = FDictParGuid.find(guid); it != FDictParGuid.end())
    return Interroger<IInvocateurMultipleInterface>(it->second);
  TRef<IInvocateurMultipleInterface> invocateur =
      TInvocateurMultiple::CreerInvocateurMultipleDepuisInfo(description);
  FDictParGuid.emplace(guid, Interroger<IInterface>(invocateur));
  return invocateur;
}

}  // namespace calvane
