#pragma once

// Stored classes for reading tests: an image that reads the class tables of a given version,
// the rows a class refers to, and a 23.x class row as stored.

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/classes/RuzTableMrv_Classe.h"
#include "storage/tables/classes/RuzTableMrv_ClasseHistorique.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane::essai {

inline TBaseEtImage ImageClasses(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("CLASSE"), InstanciateurTableMrv("CLASSEHISTORIQUE")});
}

inline Octets ReelClasseStocke(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// The rows a class refers to: a base establishment (Ident 500), class
// constraints (600), a level (700) and a teacher (57).
struct TReferencesClasse {
  uint32_t EtablissementBase = 0;
  uint32_t Contraintes = 0;
  uint32_t Niveau = 0;
  uint32_t Professeur = 0;

  explicit TReferencesClasse(TBaseEtImage& AImage) {
    auto& base = *AImage.Base;
    TypeEtablissementBase etablissement = base.Table<TXiEtablissementBase>().NouvelArticle();
    etablissement.Ident = 500;
    etablissement.Rang = Et_Principal;
    EtablissementBase = base.Table<TXiEtablissementBase>().TCustomXi::Creer(&etablissement);
    TypeContraintesClasse contraintes = base.Table<TXiContraintesClasse>().NouvelArticle();
    contraintes.Ident = 600;
    Contraintes = base.Table<TXiContraintesClasse>().TCustomXi::Creer(&contraintes);
    TypeNiveau niveau = base.Table<TXiNiveau>().NouvelArticle();
    niveau.Ident = 700;
    niveau.Libelle = "Seconde";
    Niveau = base.Table<TXiNiveau>().TCustomXi::Creer(&niveau);
    TypeProfesseur professeur = base.Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 57;
    professeur.Nom = "Morel";
    Professeur = base.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    auto& maquettes = base.Table<TXiMaquetteReleve>();
    maquettes.MaquetteStandard = maquettes.Creer(maquettes.NouvelArticle());
  }
  // A user's class the tables accept.
  TypeClasse NouvelleClasse(TBaseEtImage& AImage, const std::string& ANom) const {
    TypeClasse classe = AImage.Base->Table<TXiClasse>().NouvelArticle();
    classe.Nom = ANom;
    classe.NumeroContraintes = Contraintes;
    return classe;
  }
};

// A 23.x class row as stored: the principal teachers follow the level.
inline Octets LigneClasseAvant2400(uint32_t AIdent, uint8_t AOrigine, const char* ANom,
                                   uint32_t AIdentNiveau, uint32_t APP1, uint32_t APP2) {
  return Entier(int32_t(AIdent)) + Octets{AOrigine} + Chaine(ANom) + Entier(0) + Octets{1} +
         Entier(int32_t(AIdentNiveau)) + Entier(int32_t(APP1)) + Entier(int32_t(APP2)) +
         Octets{0, 1} + Entier(0) + Entier(0) + Chaine("") + Entier(28) + Entier(0) + Chaine("") +
         Entier(500) + Entier(0x00FF8000) + Entier(600) +
         // six orientation dates, three publication flags
         Octets(48, 0) + Octets{1, 0, 1} +
         // brevet, competences, transcript model, group suffix
         Octets{1} + ReelClasseStocke(45000.0) + Octets{0} + Octets(8, 0) + Entier(0) +
         Chaine("-g");
}

}  // namespace calvane::essai
