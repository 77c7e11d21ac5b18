#pragma once

#include "foundation/SerialisationGenerique.h"
#include "foundation/TypeParametre.h"

namespace calvane {

// The parameter serialisers of remote invocations, one class per kind of value.
// A serialiser built here for a C++ type knows that type (TypeNatif) and works on
// its native values; one read from a peer only describes the peer's value and
// can be written back, not used on values of this process (raw ones excepted:
// their values are plain bytes).

// A container that owns one native value of its type.
class TConteneurParametreNatif : public TConteneurParametre {
 public:
  TConteneurParametreNatif(std::string nom, const TTypeParametre& type);
  ~TConteneurParametreNatif() override;

 private:
  const TTypeParametre& FType;
};

class TSerialisateurParametre : public TObjetInterfacable, public virtual ISerialisateurParametre {
  CALVANE_CLASSE(TSerialisateurParametre, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ISerialisateurParametre)

 public:
  explicit TSerialisateurParametre(const TTypeParametre* type = nullptr) : FType(type) {}

  std::unique_ptr<TConteneurParametre> CreerConteneur(const std::string& nom) override;
  void DetruireConteneur(std::unique_ptr<TConteneurParametre> conteneur, bool liberer) override;
  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool liberer) override;
  int32_t TailleMemoire() override { return 4; }

  // The C++ type whose values this serialiser handles; null when it came from a peer.
  const TTypeParametre* TypeNatif() const { return FType; }

 protected:
  // The native type; an exception for a serialiser that has none.
  const TTypeParametre& TypeRequis() const;

  const TTypeParametre* FType;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  CALVANE_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
};

class TSerialisateurParametreWideString : public TSerialisateurParametre {
  CALVANE_CLASSE(TSerialisateurParametreWideString, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  CALVANE_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre)
 public:
  TSerialisateurParametreInterface() = default;
  TSerialisateurParametreInterface(const TGUID& guid, const TTypeParametre* type)
      : TSerialisateurParametre(type), FGuid(guid) {}

  TGUID FGuid;
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
  CALVANE_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
};

class TSerialisateurParametreRecord : public TSerialisateurParametre,
                                      public virtual ISerialisateurAvecSousParametres {
  CALVANE_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametre)
  CALVANE_INTERFACES(TSerialisateurParametre, ISerialisateurAvecSousParametres)

 public:
  TSerialisateurParametreRecord() = default;
  // One field description per field of the type: its name, its offset in the
  // peers' layout and the serialiser of its type.
  explicit TSerialisateurParametreRecord(const TTypeParametre& type);

  int32_t FTaille = 0;
  TypeListeInfoParametresServiceInvocable FInfoChamps;

  int32_t TailleMemoire() override { return FTaille; }
  TInfoParametreServiceInvocable* GetIemeInfoChamp(int32_t indice) const {
    return FInfoChamps.Item(indice);
  }
  void CreerInfoChamps(int32_t nombre) { FInfoChamps.CreerInfoParametres(nombre); }
  TListeInfoParametres GetListeInfoParametreDeNom(std::string_view nom) override {
    return FInfoChamps.GetListeInfoParametreDeNom(nom);
  }
};

// Arrays: one element description named "Elements", standing for every element.
class TSerialisateurParametreTableau : public TSerialisateurParametre,
                                       public virtual ISerialisateurAvecSousParametres {
  CALVANE_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)
  CALVANE_INTERFACES(TSerialisateurParametre, ISerialisateurAvecSousParametres)

 public:
  explicit TSerialisateurParametreTableau(const TTypeParametre* type = nullptr,
                                          TRef<ISerialisateurParametre> element = nullptr);

  TypeListeInfoParametresServiceInvocable FInfoElement;

  void SetSerialisateurElement(TRef<ISerialisateurParametre> serialisateur) {
    FInfoElement.Item(0)->SetSerialisateur(std::move(serialisateur));
  }
  ISerialisateurParametre* SerialisateurElement() const {
    return FInfoElement.Item(0)->FSerialisateur.get();
  }
  TListeInfoParametres GetListeInfoParametreDeNom(std::string_view nom) override {
    return FInfoElement.GetListeInfoParametreDeNom(nom);
  }
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  CALVANE_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
 public:
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  int32_t TailleMemoire() override { return 4; }
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
  CALVANE_CLASSE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)
 public:
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  int32_t TailleMemoire() override { return 8; }
  // An open array holds the caller's elements: nothing to release.
  void ReinitialiserMemoire(void*, bool) override {}
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  CALVANE_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
 public:
  TSerialisateurParametreTableauTailleFixe() = default;
  TSerialisateurParametreTableauTailleFixe(const TTypeParametre* type,
                                           TRef<ISerialisateurParametre> element, int32_t nombre)
      : TSerialisateurParametreTableau(type, std::move(element)), FNombreElements(nombre) {}

  int32_t FNombreElements = 0;
  int32_t TailleMemoire() override {
    return FNombreElements * (SerialisateurElement() ? SerialisateurElement()->TailleMemoire() : 0);
  }
};

// The serialiser of a C++ type, by its kind.
TRef<ISerialisateurParametre> CreerSerialisateurParametre(const TTypeParametre& type);

}  // namespace calvane
