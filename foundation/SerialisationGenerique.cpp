#include "foundation/SerialisationGenerique.h"

#include <algorithm>

namespace calvane {

bool MemeNomSansCasse(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto bas = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return bas(x) == bas(y);
  });
}

std::unique_ptr<TConteneurParametre> TInfoParametreServiceInvocable::CreerConteneurEx() {
  return FSerialisateur->CreerConteneur(FNom);
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* source, void* destination,
                                                     bool libererDestination) {
  FSerialisateur->CopierMemoire(source, destination, libererDestination);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* valeur, bool liberer) {
  FSerialisateur->ReinitialiserMemoire(valeur, liberer);
}

void TInfoParametreServiceInvocable::DetruireConteneurEx(
    std::unique_ptr<TConteneurParametre> conteneur, bool liberer) {
  FSerialisateur->DetruireConteneur(std::move(conteneur), liberer);
}

int32_t TInfoParametreServiceInvocable::TailleMemoireEx() {
  return FSerialisateur->TailleMemoire();
}

int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t nombre) {
  const int32_t premier = Nombre();
  for (int32_t i = 0; i < nombre; ++i)
    FInfoParametres.push_back(std::make_unique<TInfoParametreServiceInvocable>());
  return premier;
}

TListeInfoParametres TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(
    std::string_view nom) const {
  const size_t point = nom.find('.');
  const std::string_view tete = nom.substr(0, point);
  TInfoParametreServiceInvocable* trouve = nullptr;
  for (const auto& p : FInfoParametres)
    if (MemeNomSansCasse(p->FNom, tete)) {
      trouve = p.get();
      break;
    }
  if (!trouve) return {nullptr};
  if (point == std::string_view::npos) return {trouve};
  TListeInfoParametres liste;
  if (TRef<ISerialisateurAvecSousParametres> sous =
          Interroger<ISerialisateurAvecSousParametres>(trouve->FSerialisateur))
    liste = sous->GetListeInfoParametreDeNom(nom.substr(point + 1));
  else
    liste = {nullptr};
  liste.push_back(trouve);
  return liste;
}

TRef<ISerialisateurParametre> TInfoMethodeServiceInvocable::GetSerialisateurParametre(
    std::string_view nom) const {
  TInfoParametreServiceInvocable* p = GetInfoParametre(nom);
  return p ? p->FSerialisateur : nullptr;
}

bool TInfoMethodeServiceInvocable::SetSerialisateurParametre(
    std::string_view nom, TRef<ISerialisateurParametre> serialisateur) {
  TInfoParametreServiceInvocable* p = GetInfoParametre(nom);
  if (!p) return false;
  p->SetSerialisateur(std::move(serialisateur));
  return true;
}

TInfoServiceInvocable::~TInfoServiceInvocable() {
  SetNombreMethodes(0);
}

void TInfoServiceInvocable::SetNombreMethodes(int32_t nombre) {
  const size_t n = static_cast<size_t>(std::max(nombre, 0));
  const size_t avant = FMethodes.size();
  FMethodes.resize(n);
  for (size_t i = avant; i < n; ++i)
    FMethodes[i] = std::make_unique<TInfoMethodeServiceInvocable>();
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDeNom(std::string_view nom) {
  for (const auto& m : FMethodes)
    if (MemeNomSansCasse(m->FNom, nom)) return m.get();
  return nullptr;
}

bool TInfoServiceInvocable::EstAsynchronePossible(bool strict) {
  for (const auto& m : FMethodes)
    for (const auto& p : m->FInfoParametres.FInfoParametres) {
      if (!p->FModes.Contient(mpSortant)) continue;
      if (!strict && p->FModes.Contient(mpEntrant)) continue;
      return false;
    }
  return true;
}

const TTableServiceInvocable* TInfoServiceInvocable::GetTable() {
  if (!FTable || FTable->Guid != FGuid) FTable = TRegistreInterfacesInvocables::Trouver(FGuid);
  return FTable;
}

}  // namespace calvane
