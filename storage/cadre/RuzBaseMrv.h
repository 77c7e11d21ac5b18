#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/basestockee/RuzBaseTrans.h"
#include "foundation/objet/ConversionParClasse.h"
#include "storage/cadre/RuzDatabaseFormatter.h"

namespace calvane {

class TObjetSerialisable;
class TRuzBaseMrv;
class TRuzFichierParametresMorvex;
class TRuzParametresBase;
class TRuzXi;

// One stored table's registration step: given the base image being prepared
// for reading, registers the table (or nothing when the base read has none),
// its converters and its default-rows manager.
struct TInstanciateurTable {
  std::string_view Nom;
  std::function<TRuzXi*(TRuzBaseMrv& ARuzBase)> Instancier;
};

// The registration steps an image runs, held by every image given the same list: a school base's
// image keeps the few hundred of its tables', whose functions would otherwise be copied into
// each image that a load makes. Made from a list of its own (one image's), or from one shared.
class TInstanciateursTables {
 public:
  TInstanciateursTables(
      std::vector<TInstanciateurTable> AListe)  // NOLINT(google-explicit-constructor)
      : FListe(std::make_shared<const std::vector<TInstanciateurTable>>(std::move(AListe))) {}
  explicit TInstanciateursTables(std::shared_ptr<const std::vector<TInstanciateurTable>> AListe)
      : FListe(std::move(AListe)) {}

  const std::vector<TInstanciateurTable>& Liste() const { return *FListe; }

 private:
  std::shared_ptr<const std::vector<TInstanciateurTable>> FListe;
};

// A post-read converter that the base registers by name when the product
// and the version of the base read call for it; Creer makes the object.
struct TFabriqueConvertisseurPostLecture {
  std::string_view Nom;
  std::unique_ptr<TObjetInterfacable> (*Creer)(TRuzBaseMrv& ARuzBase);
};

// The stored image of a school base: the version and the product of the base
// being read decide which stored table reads each table; the converters of a
// read from another version live in its dictionary until the read ends.
class TRuzBaseMrv : public TRuzBaseTrans, public virtual IParametresImageBase {
  CALVANE_CLASSE(TRuzBaseMrv, TRuzBaseTrans)
  CALVANE_INTERFACES(TRuzBaseTrans, IParametresImageBase)

 public:
  // AInstanciateurs: run in order each time the stored tables are made.
  TRuzBaseMrv(TBaseXi& ABaseXi, int32_t AModeBase, TRef<IListeRuzFormatterClass> AListeFormatters,
              TypeVersion AVersionProgramme, TInstanciateursTables AInstanciateurs,
              uint32_t AEtats = 0);
  ~TRuzBaseMrv() override;

  TBaseXi& BaseXi() const { return FBaseXiMrv; }
  // The product that wrote the base being read.
  uint8_t ProduitLu() const { return GetProduit(); }
  void SetProduitLu(uint8_t AProduit) { FProduitForce = AProduit; }
  uint8_t GetProduit() const;
  // Null outside a read from another version than the current one.
  TDictionnaireConvertisseurs* Convertisseurs() const { return GetConvertisseurs(); }
  // Default-rows managers only find their rows (never create them) in a base
  // loaded from the data server; a base this program makes gets them created.
  bool CreationArticlesInterdite() { return ChargementFichierComplet(); }

  // The objects of the post-read converters, found by name.
  void SetFabriquesConvertisseurs(std::vector<TFabriqueConvertisseurPostLecture> AFabriques) {
    FFabriquesConvertisseurs = std::move(AFabriques);
  }
  // Written in the order of registration: the parameters' holder first, the
  // tables in load order, the notifications last.
  std::vector<TCustomRuzDonnee*> DonneesAEcrire() const override {
    return FichierRuzBase().GetDonnees();
  }
  // The stored parameter records, in their order in the base file; empty
  // before the version is set or when the base read has none.
  std::vector<TRuzParametresBase*> RuzParametres();
  // The parameter block of a base file: read as the version read holds it
  // (a base later than the program is refused first), written whole.
  void LireParametres(IFormatter& AFormateur);
  void EcrireParametres(IFormatter& AFormateur);
  // The image's PARAM block is this base's parameter block.
  void LireParametresImage(IFormatter& AFormateur) override { LireParametres(AFormateur); }
  void EcrireParametresImage(IFormatter& AFormateur) override { EcrireParametres(AFormateur); }
  // The grade-book product's deletion lists, which travel with the records
  // when the base keeps them; this base keeps none.
  virtual TObjetSerialisable* ArticlesSupprimesDalvarin() { return nullptr; }
  // The support site named when a later base is refused.
  void SetSiteWebSupport(std::string ASiteWeb);
  // Gives a school file object made for this base (by its instantiator or
  // by the base itself) what it reads with this base's records.
  void PreparerFichier(TRuzFichierParametresMorvex& AFichier);

  // The in-memory table of the class named ANomClasse (the first of that name in the base's
  // order); null when the base has none. For what names a table from data (a class name a row
  // stores): the base's own tables by name, which it keeps as its tables are added.
  TXiClientServeur_* TableParNomClasse(std::string_view ANomClasse) const;
  // The in-memory table of the class; null when the base has none.
  TXiClientServeur_* TableDeClasse(const TClasse& AClasse) const {
    return FBaseXiMrv.GetTableFromType(AClasse);
  }
  template <class X>
  TXiClientServeur_* TableDeClasse() const {
    return TableDeClasse(X::ClasseStatique());
  }

  // Registers the stored table R of the in-memory table X when the version
  // read is not below APremiereVersion (an empty first version always passes);
  // otherwise X only numbers its new rows and null is answered.
  template <class R, class X>
  R* AjouterTable(const TypeVersion& APremiereVersion, const std::string& ANom) {
    auto* xi = CommeClasse<X>(FBaseXiMrv.GetTableFromType(X::ClasseStatique()));
    return DeclarerRuzTable<R>(APremiereVersion, xi, *this, ANom, APremiereVersion, xi);
  }

 protected:
  void AfterConstruction() override;
  // The stored data registered before the tables (the parameters' holder).
  virtual void CreerElements();
  void InstancierParametres() override;
  // The school file object: ".cvl" files and the parameter records.
  TRef<TFichierRuzBase> CreerFichierRuzBase() override;
  // Each transaction carries the snapshots of the school base's caches.
  TRef<ITransactionBase> NouvelleTransaction(bool ASimulation) override;

 private:
  TBaseXi& FBaseXiMrv;
  TInstanciateursTables FInstanciateurs;
  std::vector<TFabriqueConvertisseurPostLecture> FFabriquesConvertisseurs;
  int32_t FProduitForce = -1;
};

// "Below" for base versions: strictly lower, byte by byte, a prefix being lower.
inline bool VersionAvant(const TypeVersion& AVersion, const TypeVersion& ASeuil) {
  return AVersion < ASeuil;
}

}  // namespace calvane
