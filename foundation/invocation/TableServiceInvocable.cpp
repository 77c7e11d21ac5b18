#include "foundation/invocation/TableServiceInvocable.h"

#include <stdexcept>
#include <unordered_map>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/TypeParametre.h"
#include "platform/threads/Mutex.h"

namespace calvane {

namespace {

bool ResultatDansEax(const TTypeParametre& AType) {
  switch (AType.Genre) {
    case TypeGenreParametre::Ordinal:
    case TypeGenreParametre::Objet:
    case TypeGenreParametre::Flux:
      return true;
    case TypeGenreParametre::Ensemble:
      return AType.Taille <= 4;
    case TypeGenreParametre::Record:
    case TypeGenreParametre::RecordBrut:
      return AType.Taille <= 4 && !AType.ChampsGeres;
    default:
      return false;
  }
}

TypeModesParametre ModesDe(TypeDeclarationParametre ADeclaration, const TTypeParametre& AType) {
  const bool tableauOuvert = AType.Genre == TypeGenreParametre::TableauOuvert;
  switch (ADeclaration) {
    case TypeDeclarationParametre::Valeur:
      // An open array passed by value has no mode at all.
      if (tableauOuvert) return {};
      return {mpEntrant};
    case TypeDeclarationParametre::Adresse:
      return {mpEntrant, mpSortant};
    case TypeDeclarationParametre::Var:
      return {mpEntrant, mpSortant, mpParReference};
    case TypeDeclarationParametre::Const:
      if (!tableauOuvert && !AType.EstFlottant() && AType.Taille > 4)
        return {mpEntrant, mpParReference};
      return {mpEntrant};
    case TypeDeclarationParametre::Sortie:
      return {mpSortant, mpParReference};
  }
  return {};
}

// The next slot of the frame: offset = frame size + 8; the frame grows by 4 for a
// parameter passed by reference, by its memory size rounded up to 4 otherwise.
int32_t Placer(TMethodeTable& AMethode, TypeModesParametre AModes, const TTypeParametre& AType) {
  const int32_t offset = AMethode.TaillePile + 8;
  AMethode.TaillePile += AModes.Contient(mpParReference) ? 4 : (AType.Taille + 3) / 4 * 4;
  return offset;
}

struct TRegistreTables {
  TMutex Verrou;
  std::unordered_map<TGUID, const TTableServiceInvocable*> Tables CALVANE_GARDE_PAR(Verrou);
};

TRegistreTables& RegistreTables() {
  static TRegistreTables registre;
  return registre;
}

}  // namespace

const TMethodeTable* TTableServiceInvocable::MethodeDeNom(std::string_view ANom) const {
  for (const TMethodeTable& m : Methodes)
    if (m.Nom == ANom) return &m;
  return nullptr;
}

void TTableServiceInvocable::Commencer(const TGUID& AGuid, std::string ANom) {
  Guid = AGuid;
  Nom = std::move(ANom);
  Methodes.clear();
  Methodes.push_back({"QueryInterface", 12, false, 0, 0, {}, {}});
  Methodes.push_back({"_AddRef", 4, false, 0, 0, {}, {}});
  Methodes.push_back({"_Release", 4, false, 0, 0, {}, {}});
}

void TTableServiceInvocable::AjouterMethode(std::string_view ANom, const TTypeParametre* AResultat,
                                            std::span<const TDeclarationParametre> AParametres) {
  TMethodeTable methode;
  methode.Nom = ANom;
  if (AResultat) {
    methode.ResultatDansEax = ResultatDansEax(*AResultat);
    TParametreTable r;
    r.Nom = "Result";
    r.Type = AResultat;
    if (methode.ResultatDansEax) {
      r.Modes = {mpSortant};  // in the result register: no slot of the frame
    } else {
      r.Modes = ModesDe(TypeDeclarationParametre::Sortie, *AResultat);
      r.Offset = Placer(methode, r.Modes, *AResultat);
    }
    methode.Parametres.push_back(std::move(r));
  }
  // The interface pointer's slot.
  methode.OffsetInterface = methode.TaillePile + 8;
  methode.TaillePile += 4;
  for (const TDeclarationParametre& d : AParametres) {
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

void TTableServiceInvocable::DefinirAutorisations(std::string_view ANom, uint32_t AAutorisations) {
  for (TMethodeTable& m : Methodes)
    if (m.Nom == ANom) {
      m.AutorisationsSpeciales = AAutorisations;
      return;
    }
  throw std::logic_error("Méthode inconnue : " + std::string(ANom));
}

void TRegistreInterfacesInvocables::Enregistrer(const TTableServiceInvocable& ATable) {
  TRegistreTables& registre = RegistreTables();
  TVerrouMutex verrou(registre.Verrou);
  registre.Tables[ATable.Guid] = &ATable;
}

const TTableServiceInvocable* TRegistreInterfacesInvocables::Trouver(const TGUID& AGuid) {
  TRegistreTables& registre = RegistreTables();
  TVerrouMutex verrou(registre.Verrou);
  auto it = registre.Tables.find(AGuid);
  return it == registre.Tables.end() ? nullptr : it->second;
}

namespace detail {
void MethodeInconnue(const TGUID& AGuid, int32_t AIndice) {
  throw Exception("Méthode " + std::to_string(AIndice) + " inconnue dans l'interface " +
                  AGuid.Texte());
}
}  // namespace detail

}  // namespace calvane
