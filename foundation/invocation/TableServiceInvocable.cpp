#include "foundation/invocation/TableServiceInvocable.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "foundation/erreurs/Exception.h"
#include "foundation/invocation/TypeParametre.h"

namespace calvane {

namespace {

bool ResultatDansEax(const TTypeParametre& type) {
  switch (type.Genre) {
    case TypeGenreParametre::Ordinal:
    case TypeGenreParametre::Objet:
      return true;
    case TypeGenreParametre::Ensemble:
      return type.Taille <= 4;
    case TypeGenreParametre::Record:
    case TypeGenreParametre::RecordBrut:
      return type.Taille <= 4 && !type.ChampsGeres;
    default:
      return false;
  }
}

TypeModesParametre ModesDe(TypeDeclarationParametre declaration, const TTypeParametre& type) {
  const bool tableauOuvert = type.Genre == TypeGenreParametre::TableauOuvert;
  switch (declaration) {
    case TypeDeclarationParametre::Valeur:
      // An open array passed by value has no mode at all.
      if (tableauOuvert) return {};
      return {mpEntrant};
    case TypeDeclarationParametre::Adresse:
      return {mpEntrant, mpSortant};
    case TypeDeclarationParametre::Var:
      return {mpEntrant, mpSortant, mpParReference};
    case TypeDeclarationParametre::Const:
      if (!tableauOuvert && !type.EstFlottant() && type.Taille > 4)
        return {mpEntrant, mpParReference};
      return {mpEntrant};
    case TypeDeclarationParametre::Sortie:
      return {mpSortant, mpParReference};
  }
  return {};
}

// The next slot of the frame: offset = frame size + 8; the frame grows by 4 for a
// parameter passed by reference, by its memory size rounded up to 4 otherwise.
int32_t Placer(TMethodeTable& methode, TypeModesParametre modes, const TTypeParametre& type) {
  const int32_t offset = methode.TaillePile + 8;
  methode.TaillePile += modes.Contient(mpParReference) ? 4 : (type.Taille + 3) / 4 * 4;
  return offset;
}

std::mutex& VerrouRegistre() {
  static std::mutex verrou;
  return verrou;
}

std::unordered_map<TGUID, const TTableServiceInvocable*>& Registre() {
  static std::unordered_map<TGUID, const TTableServiceInvocable*> registre;
  return registre;
}

}  // namespace

const TMethodeTable* TTableServiceInvocable::MethodeDeNom(std::string_view nom) const {
  for (const TMethodeTable& m : Methodes)
    if (m.Nom == nom) return &m;
  return nullptr;
}

void TTableServiceInvocable::Commencer(const TGUID& guid, std::string nom) {
  Guid = guid;
  Nom = std::move(nom);
  Methodes.clear();
  Methodes.push_back({"QueryInterface", 12, false, 0, 0, {}});
  Methodes.push_back({"_AddRef", 4, false, 0, 0, {}});
  Methodes.push_back({"_Release", 4, false, 0, 0, {}});
}

void TTableServiceInvocable::AjouterMethode(std::string_view nom, const TTypeParametre* resultat,
                                            std::span<const TDeclarationParametre> parametres) {
  TMethodeTable methode;
  methode.Nom = nom;
  if (resultat) {
    methode.ResultatDansEax = ResultatDansEax(*resultat);
    TParametreTable r;
    r.Nom = "Result";
    r.Type = resultat;
    if (methode.ResultatDansEax) {
      r.Modes = {mpSortant};  // in the result register: no slot of the frame
    } else {
      r.Modes = ModesDe(TypeDeclarationParametre::Sortie, *resultat);
      r.Offset = Placer(methode, r.Modes, *resultat);
    }
    methode.Parametres.push_back(std::move(r));
  }
  // The interface pointer's slot.
  methode.OffsetInterface = methode.TaillePile + 8;
  methode.TaillePile += 4;
  for (const TDeclarationParametre& d : parametres) {
    TParametreTable p;
    p.Nom = d.Nom;
    p.Type = d.Type;
    p.Modes = ModesDe(d.Declaration, *d.Type);
    p.PlusieursParametres = d.Type->Genre == TypeGenreParametre::TableauOuvert;
    p.Offset = Placer(methode, p.Modes, *d.Type);
    methode.Parametres.push_back(std::move(p));
  }
  Methodes.push_back(std::move(methode));
}

void TTableServiceInvocable::DefinirAutorisations(std::string_view nom, uint32_t autorisations) {
  for (TMethodeTable& m : Methodes)
    if (m.Nom == nom) {
      m.AutorisationsSpeciales = autorisations;
      return;
    }
  throw std::logic_error("Méthode inconnue : " + std::string(nom));
}

void TRegistreInterfacesInvocables::Enregistrer(const TTableServiceInvocable& table) {
  std::lock_guard verrou(VerrouRegistre());
  Registre()[table.Guid] = &table;
}

const TTableServiceInvocable* TRegistreInterfacesInvocables::Trouver(const TGUID& guid) {
  std::lock_guard verrou(VerrouRegistre());
  auto it = Registre().find(guid);
  return it == Registre().end() ? nullptr : it->second;
}

namespace detail {
void MethodeInconnue(const TGUID& guid, int32_t indice) {
  throw Exception("Méthode " + std::to_string(indice) + " inconnue dans l'interface " +
                  guid.Texte());
}
}  // namespace detail

}  // namespace calvane
