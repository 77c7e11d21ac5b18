#pragma once

#include <string>

// A school base holding the parameter blocks of this layer and every table of
// the catalogue, references declared.

#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane::essai {

class TBaseTablesEssai : public TBaseXi {
 public:
  // ANumeroBase: the place of the base among the open bases.
  explicit TBaseTablesEssai(int32_t ANumeroBase = 0) : TBaseXi(ANumeroBase) {}

  template <class X>
  X& Table() {
    return TableDeBase<X>(*this);
  }

  // A secondary establishment of the base, named ANom.
  uint32_t CreerEtablissementBaseSecondaire(std::string ANom) {
    auto& etablissements = Table<TXiEtablissement>();
    TypeEtablissement etablissement = etablissements.NouvelArticle();
    etablissement.Nom = std::move(ANom);
    auto& bases = Table<TXiEtablissementBase>();
    TypeEtablissementBase base = bases.NouvelArticle();
    base.NumeroEtablissement = etablissements.Creer(etablissement);
    base.Rang = Et_Secondaire;
    return bases.Creer(base);
  }

  // The rows a loaded base always holds and new rows of other tables point to:
  // the principal establishment and its letterhead, the empty contract and
  // subject, the first teacher profile.
  void CreerLignesSpeciales() {
    auto& entetes = Table<TXiEntete>();
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = "Principal";
    entete.OrigineCreation = OCE_Pre_Principal;
    entetes.SetEntetePrincipal(entetes.Creer(entete));
    auto& etablissements = Table<TXiEtablissement>();
    TypeEtablissement etablissement = etablissements.NouvelArticle();
    etablissement.Nom = "Principal";
    const uint32_t numero = etablissements.Creer(etablissement);
    auto& bases = Table<TXiEtablissementBase>();
    TypeEtablissementBase base = bases.NouvelArticle();
    base.NumeroEtablissement = numero;
    base.Rang = Et_Principal;
    bases.Creer(base);
    auto& contrats = Table<TXiContrat>();
    contrats.SetContratVide(contrats.Creer(TypeContrat{}));
    auto& matieres = Table<TXiMatiere>();
    matieres.SetMatiereVide(matieres.Creer(matieres.NouvelArticle()));
    auto& profils = Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.OrigineCreation = OCAPr_Pre_Profil1;
    profil.Libelle = "Profil 1";
    profils.Creer(profil);
  }

 protected:
  void CreerParametres() override { FBlocs.Creer(*this); }
  void CreerTables() override { CatalogueTablesMrv().CreerTables(*this); }

 private:
  TBlocsParametresMrv FBlocs;
};

// A base of every table holding its special rows, its blocks at their defaults.
inline std::unique_ptr<TBaseTablesEssai> BaseAvecLignesSpeciales() {
  auto base = CreerBaseXi<TBaseTablesEssai>();
  TBlocsParametresMrv::Reinitialiser(*base);
  base->CreerLignesSpeciales();
  return base;
}

}  // namespace calvane::essai
