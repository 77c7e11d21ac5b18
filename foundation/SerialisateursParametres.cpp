#include "foundation/SerialisateursParametres.h"

#include "foundation/SerialisateurParametreRaw.h"

namespace calvane {

namespace {

constexpr std::align_val_t kAlignement{alignof(std::max_align_t)};

}  // namespace

TConteneurParametreNatif::TConteneurParametreNatif(std::string nom, const TTypeParametre& type)
    : TConteneurParametre(std::move(nom), ::operator new(type.TailleNative, kAlignement)),
      FType(type) {
  try {
    FType.Construire(FAdresseValeur);
  } catch (...) {
    ::operator delete(FAdresseValeur, kAlignement);
    throw;
  }
}

TConteneurParametreNatif::~TConteneurParametreNatif() {
  FType.Detruire(FAdresseValeur);
  ::operator delete(FAdresseValeur, kAlignement);
}

const TTypeParametre& TSerialisateurParametre::TypeRequis() const {
  if (!FType)
    throw Exception("Le sérialiseur " + std::string(Classe().Nom) +
                    " ne décrit pas un type de ce programme");
  return *FType;
}

std::unique_ptr<TConteneurParametre> TSerialisateurParametre::CreerConteneur(
    const std::string& nom) {
  return std::make_unique<TConteneurParametreNatif>(nom, TypeRequis());
}

void TSerialisateurParametre::DetruireConteneur(std::unique_ptr<TConteneurParametre> conteneur,
                                                bool liberer) {
  if (!conteneur) return;
  ReinitialiserMemoire(conteneur->AdresseValeur(), liberer);
  conteneur.reset();
}

void TSerialisateurParametre::CopierMemoire(const void* source, void* destination,
                                            bool libererDestination) {
  if (source == destination) return;
  if (libererDestination) ReinitialiserMemoire(destination, true);
  TypeRequis().Copier(source, destination);
}

void TSerialisateurParametre::ReinitialiserMemoire(void* valeur, bool liberer) {
  TypeRequis().Reinitialiser(valeur, liberer);
}

TSerialisateurParametreRecord::TSerialisateurParametreRecord(const TTypeParametre& type)
    : TSerialisateurParametre(&type), FTaille(type.Taille) {
  for (const TChampRecord& champ : type.Champs)
    FInfoChamps.FInfoParametres.push_back(std::make_unique<TInfoParametreServiceInvocable>(
        champ.Nom, champ.Offset, TypeModesParametre{}, CreerSerialisateurParametre(*champ.Type)));
}

TSerialisateurParametreTableau::TSerialisateurParametreTableau(
    const TTypeParametre* type, TRef<ISerialisateurParametre> element)
    : TSerialisateurParametre(type) {
  FInfoElement.CreerInfoParametres(1);
  TInfoParametreServiceInvocable* info = FInfoElement.Item(0);
  info->FNom = "Elements";
  info->FPlusieursParametres = true;
  info->FSerialisateur = std::move(element);
}

TRef<ISerialisateurParametre> CreerSerialisateurParametre(const TTypeParametre& type) {
  switch (type.Genre) {
    case TypeGenreParametre::Ordinal:
    case TypeGenreParametre::Flottant:
    case TypeGenreParametre::Ensemble:
    case TypeGenreParametre::Int64:
    case TypeGenreParametre::Guid:
    case TypeGenreParametre::RecordBrut:
      return Creer<TSerialisateurParametreRaw>(type.Taille, &type);
    case TypeGenreParametre::Chaine:
      return Creer<TSerialisateurParametreString>(&type);
    case TypeGenreParametre::ChaineLarge:
      return Creer<TSerialisateurParametreWideString>(&type);
    case TypeGenreParametre::Interface:
      return Creer<TSerialisateurParametreInterface>(*type.Guid, &type);
    case TypeGenreParametre::Objet:
      return Creer<TSerialisateurParametreObject>(&type);
    case TypeGenreParametre::Record:
      return Creer<TSerialisateurParametreRecord>(type);
    case TypeGenreParametre::TableauDynamique:
      return Creer<TSerialisateurParametreTableauDynamique>(
          &type, CreerSerialisateurParametre(*type.Element));
    case TypeGenreParametre::TableauOuvert:
      return Creer<TSerialisateurParametreTableauOuvert>(
          &type, CreerSerialisateurParametre(*type.Element));
    case TypeGenreParametre::TableauTailleFixe:
      return Creer<TSerialisateurParametreTableauTailleFixe>(
          &type, CreerSerialisateurParametre(*type.Element), type.NombreElements);
  }
  return nullptr;
}

}  // namespace calvane
